// The debug log "RX_LOG.TXT": written only while `debug` is on.
#pragma once

extern int debug;

void Log(const char* function, const char* info, unsigned long number);
void Error_Code(int code);
void save_file();
void noise_generation();
