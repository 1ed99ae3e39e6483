// The debug log "RX_LOG.TXT": written only while `debug` is on.
#pragma once
#include <cstdio>

extern int debug;

// The receiver's state that a record shows besides its texts.
struct log_state {
    int freq, spd, ton, qsa, qrh, rto, f1, sz, hand, spacing;
};
// The state as it stands, read on the window thread that writes it.
log_state log_state_now();

// One record, with the time and tick count as it is written; the clock
// record `t` is left alone. The first form shows the state as it stands and
// is for the window thread; a worker passes the state of the work it was
// given. Records of several threads are appended one at a time.
void Log(const char* function, const char* info, unsigned long number);
void Log(const log_state& frame, const char* function, const char* info, unsigned long number);
void Error_Code(int code);
// Appends what `write` puts in the log file. Nothing is written, and that is
// told once on stderr, when something other than a regular file stands at
// the log's name.
void append_debug_log(void (*write)(FILE* log));
void save_file();
void noise_generation();
