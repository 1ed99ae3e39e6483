// The audio clips: the clip table, the nine clip schedules and the player.
#pragma once

const int CLIP_ROWS = 340;
const int CLIP_NONE = 65535;

extern const char clip_table[CLIP_ROWS][16];  // file names in fone/, 14 rows empty
extern int clip_ind;                          // the scheduled clip, CLIP_NONE: none

// Each sets clip_ind by its rows: the last row that holds at freq wins.
void clip_01();
void clip_02();
void clip_03();
void clip_04();
void clip_05();
void clip_06();
void clip_07();
void clip_08();
void clip_09();

// The schedule of freq's band, then with chance 1/2 "play fone/<name>",
// leaving "close fone/<name>" in fbuf for the next stop of all sound.
void clip();

// A schedule's rows, for tests: the kHz (0 pads), the condition, the clip.
struct clip_row {
    int khz[6];
    int (*when)();
    int clip;
};
struct clip_schedule {
    const clip_row* rows;
    int count;
};
extern const clip_schedule clip_schedules[9];  // clip_01 .. clip_09
