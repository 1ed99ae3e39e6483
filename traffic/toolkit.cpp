#include "traffic/toolkit.h"

char str[STR_SIZE];
char str2[STR_SIZE];
char str3[STR_SIZE];

const char months[12][4] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char mon_rus[12][10] = {"!NWARI!", "FEWRAL!", "MARTA",    "APRIL!",  "MAJA",   "I@N!",
                              "I@L!",    "AWGUSTA", "SENTABR!", "OKTABR!", "NO!BR!", "DEKABR!"};

char rand_lat() { return 'A'; }
char rand_fig() { return '0'; }
char* call4l() { return str; }
char* call4l_rus() { return str; }
char* group5l(int) { return str; }
char* group4l() { return str2; }
char* group3l() { return str2; }
char* group6f() { return str; }
char* group5f() { return str; }
char* group4f() { return str; }
char* group3f() { return str; }
char* group2f() { return str; }
char* group_mix_mw() { return str; }
void nato_call3() {}
void qtc5l(int, int, int, int) {}
void qtc5f(int, int) {}
