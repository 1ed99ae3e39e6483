// The amateur station database, the current pair of stations and the QSO
// script of the amateur bands.
#pragma once

#include "stations/maritime/dated_text.h"

// Row-parallel: call, operator's first name, place. Draws reach rows 0..590.
const int AMATEUR_ROWS = 592;
const int AMATEUR_DRAWN = 591;
extern const char amateur[AMATEUR_ROWS][10];
extern const char amateur_op[AMATEUR_ROWS][16];   // empty where the name is unknown
extern const char amateur_qth[AMATEUR_ROWS][25];  // empty where the place is unknown

extern const char amateur_wx[6][16];    // draws use rows 0-1
extern const char amateur_ant[10][16];  // draws use rows 0-8

// The current pair, shared with the DX, contest and QRP generators; it
// survives tunings.
extern int am1_nr, am2_nr, am_nr;
extern char am_1[10], am_2[10];
extern char name_1[16], name_2[16];
extern char qth_1[25], qth_2[25];

// Pair draws of find_2stns, and of the national QSOs (with 10 or 11 rows of
// a nation a fitting pair comes up once in about 3,200 to 3,900 draws).
const int PAIR_DRAWS = 200;
const int NATIONAL_PAIR_DRAWS = 100000;

// Draws pairs of rows 0..590 into the current pair until both rows differ,
// both have a name and a place and both calls begin with `prefix` ("" for
// any), at most `draws` times; the last draw stays when none fits. Returns 1
// when a pair fits.
int find_pair(const char* prefix, int draws);
// A pair that can work each other becomes current.
void find_2stns();
// Below 7000 kHz a distant station 1 sounds weaker: may set qsa.
void amateur_prop();
// One entry of the amateur band: a tuning or V run at second 13, else a CQ
// or a QSO of a fresh pair (at most one signal, ended).
void amateur_tfc();
// The QSO of the current pair in two voices; ends the signal and leaves
// station 1 with a new partner.
void amateur_qso();

// The closing over of a national QSO: both calls begin with `prefix`; `over`
// and `evening` (from 18 UTC, or null) take am_1, am_2, name_1 as S, S2, S3
// and the temperature T and T - 2 as NR, NR2.
struct national_over {
    const char* prefix;
    dated_text over;
    const dated_text* evening;
};
extern const national_over german_over, polish_over, french_over, swedish_over;

// National QSOs: one over of a fresh national pair, one signal, ended.
void german_qso();
void polish_qso();
void french_qso();
void swedish_qso();

// 0 on Saturdays and on Thursdays from 15:00 to 16:59 UTC, else 1.
int not_3r5_test();
