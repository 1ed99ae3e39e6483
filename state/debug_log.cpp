#include "state/debug_log.h"

#include <cstdio>

#include "platform/kernel.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

int debug = 0;

void Log(const char* function, const char* info, unsigned long number)
{
    if (!debug) return;
    FILE* log = std::fopen("RX_LOG.TXT", "a");
    read_clock();
    unsigned long ticks = get_tick_count();
    if (!log) return;
    std::fprintf(log,
                 "\n Function: %s \n Info: %s \n Time: %02d:%02d:%02d:%02d  Ticks:%d \n freq: %d  \n"
                 " spd: %d  \n ton: %d \n qsa: %d \n qrh: %d \n rto: %d \n f1: %d \n sz: %d \n"
                 " hand: %d \n  spacing: %d \n additional param: %u\n",
                 function, info, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds,
                 static_cast<int>(ticks), freq, spd, ton, qsa, qrh, rto, _f1, sz, hand, spacing,
                 static_cast<unsigned>(number));
    std::fclose(log);
}

void Error_Code(int code)
{
    char text[32];
    std::snprintf(text, sizeof text, "Error code: %d", code);
    Log("ERROR", text, static_cast<unsigned long>(code));
}

void save_file()
{
    read_clock();
    char name[64];
    std::snprintf(name, sizeof name, "%05dkHz_%04d%02d%02d%02d%02d.wav", freq, t.wYear, t.wMonth, t.wDay,
                  t.wHour, t.wMinute);
    FILE* f = std::fopen(name, "w");
    if (f) std::fclose(f);
}

void noise_generation() {}
