// Random call signs, cipher groups and the two group-message builders.
// Results live in the shared buffers: copy one before the next call that
// writes the same buffer.
#pragma once
#include "state/text_buffers.h"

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
