// The vessel registry, the current ship and the ship pickers.
#pragma once

// Merchant-ship table: row-parallel calls and names, calls in byte order so that
// the calls sharing their first two characters form one block.
const int VSL_ROWS = 1857;
extern const char vsl[VSL_ROWS][6];
extern const char qra[VSL_ROWS + 1][25];  // the extra row is empty

// Coast-station calls; a call that stands more than once is drawn more often.
const int COAST_ROWS = 112;
extern const char coast[COAST_ROWS][5];

// Soviet ships: rows 0..135 filled, the rest empty; row 136 of the names has no call.
const int RUS_VSL_ROWS = 136;
extern const char rus_vsl_cs[140][5];
extern const char rus_vsl_qra[137][20];

// Historic ships and coasts (HIST).
const int OLD_VSL_ROWS = 137;
extern const char old_vsl[OLD_VSL_ROWS][5];
extern const char old_qra[OLD_VSL_ROWS][24];
extern const char old_coast[4][16];

// Accounting codes by call prefix (row 0 empty, rows 1..11 used).
const int VSL_QRC_ROWS = 12;
extern const char vsl_qrc_px_1[VSL_QRC_ROWS][3];
extern const char vsl_qrc_px_2[VSL_QRC_ROWS][5];

// Ship-type lists, searched in this order up to their row counts.
extern const char vsl_type_motorcargo[190][6];
extern const char vsl_type_ore[92][6];
extern const char vsl_type_motortanker[51][6];
extern const char vsl_type_steamcargo[16][6];
extern const char vsl_type_cc[9][6];
extern const char vsl_type_refrigatedcargo[16][6];
extern const char vsl_type_steamtanker[25][6];  // the 25th row is empty
extern const char vsl_type_motorpassanger[13][6];
extern const char vsl_type_steampassanger[18][6];
extern const char vsl_type_trawler[23][6];

// Type codes of find_specialistic_vsl.
const int VSL_MOTORCARGO = 1;
const int VSL_STEAMCARGO = 2;
const int VSL_ORE = 6;
const int VSL_REFRIGATEDCARGO = 11;
const int VSL_MOTORPASSANGER = 14;
const int VSL_STEAMPASSANGER = 15;
const int VSL_STEAMTANKER = 21;
const int VSL_MOTORTANKER = 22;
const int VSL_TRAWLER = 24;
const int VSL_CC = 25;
const int VSL_NO_TYPE = 255;

// The current ship: every picker overwrites it, nothing clears it.
extern char __vsl[6];
extern char __qra[25];
extern int vsl_nr;               // its row in the table it came from
extern int coast_nr;             // row of coast drawn by the last get_vsl (0..110)
extern int national_fleet_flag;  // 1: national_fleet, 2: assigned_series made the ship
extern int qrc_nr;               // row found by the last successful find_qrc

// A random ship (rows 0..1855) and coast (rows 0..110) become current.
void get_vsl();
// First row (from row 1) whose call begins with prefix's two characters, plus
// rand() % n; a run that would pass the end of the table stops at its last row.
// 0 when no call has the prefix.
int find_base_vsl(const char* prefix, int n);
// A ship of the fleet that coast station `coast` works becomes current.
void find_fleet(const char* coast);
// A ship of one nation's block works `coast` (vsl_tfc).
void national_fleet(const char* coast, const char* prefix, int n);
// A Soviet ship calls `coast`; `other` is not read.
void russian_fleet(const char* coast, const char* other, int n);
// A US ship on a channel of an assigned series.
void assigned_series(int series);
// Type code of the current ship, VSL_NO_TYPE when it is in no list.
int find_specialistic_vsl();
// Row 1..11 of the accounting-code prefixes that call begins with, or 0.
int find_qrc(const char* call);
// The greeting between coast and ship, left in str2.
void international_hello(const char* coast, const char* ship);
// The greeting of `coast` to the current ship (French to a French ship), in str2.
void coast_greeting(const char* coast);
// Row `row` of the vessel table becomes the current ship (vsl_nr is left as it was).
void make_current(int row);
// The keying style of the current ship's nation for the signal being composed.
void fleet_style(const char* call);
