// The Soviet and Russian navy: primary broadcast stations and their units,
// naval coast stations and units on listening frequencies, a coded two-station
// dialog, wartime figure messages, FM 13 ship weather telegrams, an
// intelligence figure broadcast and naval aircraft reports. Each queues at
// most one signal.
#pragma once
#include "stations/maritime/dated_text.h"

// Unit tables: rows of UNIT_ROW bytes, NUL padded, passed with their row count.
const int UNIT_ROW = 6;
typedef const char (*unit_table)[UNIT_ROW];

extern const char rus_navy_riw[25][UNIT_ROW];
extern const char rus_navy_rit[26][UNIT_ROW];
extern const char rus_navy_rcv[33][UNIT_ROW];
extern const char rus_navy_rmp[30][UNIT_ROW];
extern const char rus_navy_rjs[11][UNIT_ROW];
extern const char rus_navy_rcc[21][UNIT_ROW];
extern const char rus_navy_rjd69[1][UNIT_ROW];
extern const char rus_navy_rjd99[6][UNIT_ROW];
extern const char rus_navy_rje65[6][UNIT_ROW];
extern const char rus_navy_rjd93[5][UNIT_ROW];
extern const char rus_navy_rjd52[5][UNIT_ROW];

// The Russian number words as keyed (qrr3 draws from the first nine).
extern const char russian_figs[10][8];
// Five-figure numbers of the naval aircraft.
extern const char rusnaval_air_acft[17][UNIT_ROW];

// The stored FM 13 ship weather telegrams by message number; the first
// stands for any number not in the table.
const int FM13_REPORTS = 7;
struct fm13_report {
    int nr;
    dated_text text;  // D h mi (the header), D SH (YYGGi), D (the closing group)
};
extern const fm13_report fm13_reports[FM13_REPORTS];

// RIW, RIT or RCV and a unit of its table; stn, speed 18-22.
void russian_navy_primary();
// In odd minutes: `coast` calls a unit of `table` (n rows, at least 1); strength
// 1, 2 or 3 when the coast call's third letter is C, S or T, else 4.
void russian_navy_coast(const char* coast, unit_table table, int n);
// In odd minutes: a unit of `table` (n rows, at least 1) calls `station`.
void russian_navy_qsx(const char* station, unit_table table, int n);
// At seconds divisible by 4: unit `a` and station `b` in two voices.
void qrr3(const char* a, const char* b);
// With cond(6): a wartime message of three-figure groups.
void russian_navy_2ww();
// Four-figure groups, zeros keyed as T.
void russian_navy_2ww_nf_bf();
// The FM 13 telegram of message number nr (154 with its call-up and reply).
void fm_13(int nr);
// At milliseconds divisible by 3: `call`, an indicator and gr five-figure groups.
void rus_intel_14(int mode, const char* call);
// A naval aircraft reports to RJC38 and RJF94, two voices.
void Rus_Naval_Air_8816();
