/*
 * Writes the debug log. Each record opens the file for appending, writes under one mutex and
 * closes the file again, so records from several threads never interleave and no handle stays open
 * between records. Log and Error_Code write only while debug is nonzero, but append_debug_log
 * writes whenever it is called and leaves that check to its callers. A record snapshots the
 * receiver and signal state through log_state. save_file creates or empties a file named from freq
 * and the clock.
 */
#include "state/debug_log.h"

#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

#include "platform/error_output.h"
#include "platform/kernel.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

int debug = 0;

namespace {

const char log_name[] = "RX_LOG.TXT";

// One append at a time, from any thread.
std::mutex log_lock;

// Opens the log for appending, never through what stands at its name.
// Under log_lock.
FILE* open_log()
{
    const char* found = nullptr;
    int fd = open_regular_file(log_name, O_WRONLY | O_APPEND | O_CREAT, 0666, &found);
    // Only a non-regular file is reported; other open failures return null quietly.
    if (fd == NOT_REGULAR_FILE) tell_once("%s is %s: the debug log is not written", log_name, found);
    if (fd < 0) return nullptr;
    FILE* log = fdopen(fd, "a");
    // Closing the descriptor means a failed fdopen leaks nothing.
    if (!log) close(fd);
    return log;
}

}  // namespace

void append_debug_log(void (*write)(FILE* log))
{
    std::lock_guard<std::mutex> hold(log_lock);
    FILE* log = open_log();
    if (!log) return;
    write(log);
    std::fclose(log);
}

log_state log_state_now()
{
    // The initialiser is positional, so its order must follow log_state's fields; _f1 fills f1.
    return {freq, spd, ton, qsa, qrh, rto, _f1, sz, hand, spacing};
}

void Log(const char* function, const char* info, unsigned long number)
{
    if (debug) Log(log_state_now(), function, info, number);
}

void Log(const log_state& frame, const char* function, const char* info, unsigned long number)
{
    // Tested again because workers call this form directly.
    if (!debug) return;
    // Time and ticks are read before the lock, so a record shows when it was asked for, not when
    // the lock came free.
    system_time now;
    get_system_time(&now);
    unsigned long ticks = get_tick_count();
    std::lock_guard<std::mutex> hold(log_lock);
    FILE* log = open_log();
    if (!log) return;
    std::fprintf(log,
                 "\n Function: %s \n Info: %s \n Time: %02d:%02d:%02d:%02d  Ticks:%d \n freq: %d  \n"
                 " spd: %d  \n ton: %d \n qsa: %d \n qrh: %d \n rto: %d \n f1: %d \n sz: %d \n"
                 " hand: %d \n  spacing: %d \n additional param: %u\n",
                 function, info, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
                 static_cast<int>(ticks), frame.freq, frame.spd, frame.ton, frame.qsa, frame.qrh, frame.rto,
                 frame.f1, frame.sz, frame.hand, frame.spacing, static_cast<unsigned>(number));
    std::fclose(log);
}

void Error_Code(int code)
{
    char text[32];
    std::snprintf(text, sizeof text, "Error code: %d", code);
    // Code 110 gives "Error code: 110" with 110 as the number. It goes through the first Log, so
    // the record shows the state as it stands.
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
