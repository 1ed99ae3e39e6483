// Random call signs, cipher groups and the two group-message builders.
// Results live in the shared buffers: copy one before the next call that
// writes the same buffer.
#pragma once

const int STR_SIZE = 4096;

// Shared scratch buffers of the whole program.
extern char str[STR_SIZE];   // calls, figure groups, qtc5l/qtc5f lines
extern char str2[STR_SIZE];  // greetings, group4l, group3l, nato_call3
extern char str3[STR_SIZE];  // qtc5l indicator letters, qtc_qsk

// Month names, indexed by month - 1.
extern const char months[12][4];
extern const char mon_rus[12][10];

char rand_lat();  // 'A'..'Z'
char rand_fig();  // '0'..'9'

char* call4l();        // "XXXX " in str
char* call4l_rus();    // the same, never starting with R or U
char* group5l(int mode);  // five letters and a blank in str; mode 3: 30-letter alphabet
char* group4l();       // in str2
char* group3l();       // in str2
char* group6f();       // figure groups in str
char* group5f();
char* group4f();
char* group3f();
char* group2f();
char* group_mix_mw();  // five of 37 symbols and a blank in str
void nato_call3();     // letter, digit 1..9, letter in str2 (no blank)

// Append a cipher message to the open signal; the caller ends it.
void qtc5l(int number, int groups, int mode, int flags);
void qtc5f(int number, int groups);

// Formats into a buffer of STR_SIZE bytes, truncating what does not fit.
int format_text(char* buf, const char* format, ...) __attribute__((format(printf, 2, 3)));
