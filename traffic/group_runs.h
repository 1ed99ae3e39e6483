// Runs of cipher groups, random pauses, and a copy of a call or group that
// the next toolkit call would overwrite.
#pragma once

typedef char* (*group_maker)();

// n groups of `group`.
void send_group_run(group_maker group, int n);
// Before each group a fresh bound low .. low + span - 1 is drawn; the group is
// sent while the count stays below it (low to low + span - 1 groups).
void send_group_run_bounded(group_maker group, int low, int span);

// A pause of base + r(0 .. span - 1).
void wait_random(int base, int span);

char* letters5();   // group5l(2): A-Z
char* letters30();  // group5l(3): the 30-letter alphabet

struct held_text {
    char text[16];
};
// A copy of a call or group of up to 15 characters.
held_text hold(const char* s);
