/*
 * Sends runs of generated groups, of fixed or randomly bounded length, draws random waits, and
 * copies short texts into a fixed buffer before they are overwritten.
 */
#include "traffic/group_runs.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "traffic/toolkit.h"

void send_group_run(group_maker group, int n)
{
    for (int i = 0; i < n; i++) send(group());
}

void send_group_run_bounded(group_maker group, int low, int span)
{
    for (int i = 0;; i++) {  // ends at low + span - 1 groups at the latest
        int bound = low + rnd(span);
        if (i >= bound) break;
        send(group());
    }
}

void wait_random(int base, int span) { wait(base + rnd(span)); }

char* letters5() { return group5l(2); }
char* letters30() { return group5l(3); }

held_text hold(const char* s)
{
    held_text h{};
    // The zeroed struct and the bound of size - 1 keep the copy NUL-terminated, cutting it at 15
    // characters.
    std::strncpy(h.text, s, sizeof h.text - 1);
    return h;
}
