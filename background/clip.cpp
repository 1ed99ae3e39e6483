/*
 * Picks and plays the audio clip scheduled for the tuned kHz. clip() first resets clip_ind, then
 * runs the schedule of band freq / 1000 through one of clip_01..clip_09. In each schedule every
 * matching row overwrites clip_ind, so the last row that holds wins. Unless cond(2) is true,
 * clip() then plays fone/<name> and leaves the matching close command in fbuf.
 */
#include "background/clip.h"

#include <cstdio>

#include "engine/playback.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"

int clip_ind = CLIP_NONE;

namespace {

bool names(const clip_row& r)
{
    for (int k : r.khz)
        if (k == freq) return true;
    return false;
}

void run_schedule(const clip_schedule& s)
{
    for (int i = 0; i < s.count; i++) {
        const clip_row& r = s.rows[i];
        if (names(r) && (!r.when || r.when())) clip_ind = r.clip;
    }
}

}  // namespace

void clip_01() { run_schedule(clip_schedules[0]); }
void clip_02() { run_schedule(clip_schedules[1]); }
void clip_03() { run_schedule(clip_schedules[2]); }
void clip_04() { run_schedule(clip_schedules[3]); }
void clip_05() { run_schedule(clip_schedules[4]); }
void clip_06() { run_schedule(clip_schedules[5]); }
void clip_07() { run_schedule(clip_schedules[6]); }
void clip_08() { run_schedule(clip_schedules[7]); }
void clip_09() { run_schedule(clip_schedules[8]); }

void clip()
{
    static void (*const schedules[9])() = {clip_01, clip_02, clip_03, clip_04, clip_05,
                                           clip_06, clip_07, clip_08, clip_09};
    clip_ind = CLIP_NONE;
    int b = freq / 1000;
    // Example: freq 1618 gives b = 1 and runs clip_01. A freq below 1000, or from 10000 up, runs
    // no schedule, so clip_ind stays CLIP_NONE and nothing plays.
    if (b >= 1 && b <= 9) schedules[b - 1]();
    if (clip_ind == CLIP_NONE) return;
    if (cond(2)) return;
    std::snprintf(fbuf, sizeof fbuf, "fone/%s", clip_table[clip_ind]);
    play_recording(fbuf);
    std::snprintf(fbuf, sizeof fbuf, "close fone/%s", clip_table[clip_ind]);
}
