/*
 * Writes a debug log by appending to RX_LOG.TXT, opening and closing the file on every call so
 * that each entry is written out on its own. Log, Error_Code, get_statistics and List_Resources
 * write only while debug is set. Log records the receiver's tuning state and the clock with each
 * entry, and Error_Code sends its code through Log. save_file creates an empty file whose name
 * holds the frequency and the clock.
 */
#include "receiver/debug_log.h"

#include <cstdio>

#include "engine/send_stack.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "stations/maritime/vessels.h"

// Set to 1 by the --debug option.
int debug = 0;

namespace {
// Counts reported by the statistics record.
const int background_entries = 0;
const int beacon_count = 0;

// Appends text to the log; a log that cannot be opened is simply lost.
void append(const char* text)
{
    FILE* f = std::fopen("RX_LOG.TXT", "a");
    if (!f) return;
    std::fputs(text, f);
    std::fclose(f);
}
}  // namespace

void Log(const char* function, const char* info, unsigned long number)
{
    if (!debug) return;
    FILE* log = std::fopen("RX_LOG.TXT", "a");
    // Fills t, which the entry's time fields read.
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
    // "Error code: " and any int fit in 32 bytes.
    std::snprintf(text, sizeof text, "Error code: %d", code);
    Log("ERROR", text, static_cast<unsigned long>(code));
}

void get_statistics()
{
    if (!debug) return;
    char text[160];
    // The minor version is padded to two digits: major 1 and minor 5 give "1.05".
    std::snprintf(text, sizeof text, "\n RX1 Version: %d.%02d\n Resource statistics\n Background: %d\n Beacons: %d",
                  ZELVARIN_VERSION_MAJOR, ZELVARIN_VERSION_MINOR, background_entries, beacon_count);
    append(text);
}

void List_Resources()
{
    if (!debug) return;
    FILE* f = std::fopen("RX_LOG.TXT", "a");
    if (!f) return;
    std::fputs("\n Main Vessel Database\n", f);
    // Each row is written with a four-digit number, and its two texts are cut to 24 and 5
    // characters.
    for (int row = 0; row < VSL_ROWS; row++) std::fprintf(f, "\n %04d  %.24s/%.5s ", row, qra[row], vsl[row]);
    // The amateur rows and the navy counts join the listing with their tables.
    std::fputs("\n Amateur Database\n", f);
    std::fclose(f);
}

void save_file()
{
    read_clock();
    char name[64];
    std::snprintf(name, sizeof name, "%05dkHz_%04d%02d%02d%02d%02d.wav", freq, t.wYear, t.wMonth, t.wDay,
                  t.wHour, t.wMinute);
    // Opening with "w" leaves an empty file and empties any file of the same name.
    FILE* f = std::fopen(name, "w");
    if (f) std::fclose(f);
}

void noise_generation() {}
