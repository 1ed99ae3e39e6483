// The shared scratch buffers in which texts are composed, the month names
// and the bounded formatter.
#pragma once

const int STR_SIZE = 4096;

extern char str[STR_SIZE];   // calls, figure groups, qtc5l/qtc5f lines
extern char str2[STR_SIZE];  // greetings, group4l, group3l, nato_call3
extern char str3[STR_SIZE];  // qtc5l indicator letters, qtc_qsk

// Month names, indexed by month - 1.
extern const char months[12][4];
extern const char mon_rus[12][10];

// Formats into a buffer of STR_SIZE bytes, truncating what does not fit.
int format_text(char* buf, const char* format, ...) __attribute__((format(printf, 2, 3)));
