// The debug log "RX_LOG.TXT": written only while `debug` is on.
#pragma once
#include <cstdio>

extern int debug;

void Log(const char* function, const char* info, unsigned long number);
void Error_Code(int code);
// Appends what `write` puts in the log file. Nothing is written, and that is
// told once on stderr, when something other than a regular file stands at
// the log's name.
void append_debug_log(void (*write)(FILE* log));
void save_file();
void noise_generation();
