// Ship working procedures: ships working and calling coast stations, weather
// observations, AMVER reports, ships chatting, a chess move by radio and a
// historic ship asking for a bearing.
#pragma once

// Positions and places as a ship reports them (rows 0..20 are drawn), the
// countries of a charges question, the operators' remarks and the chess moves.
// (The remarks and moves are named apart from the generators that send them.)
const int VSL_QTH_ROWS = 22;
const int COUNTRY_ROWS = 61;
const int VSL_OPCHAT_ROWS = 36;
const int CHESS_MOVES = 6;
extern const char vsl_qth[VSL_QTH_ROWS][20];
extern const char country[COUNTRY_ROWS][16];
extern const char vsl_opchat_tab[VSL_OPCHAT_ROWS][41];
extern const char chess_moves[CHESS_MOVES][10];

// Rows of the two ships of the last vsl2vsl_tfc.
extern int vsl_nr1, vsl_nr2;

// A ship works the coast station `coast` ("" : the coast drawn with the ship);
// 0 to 2 signals. A ship handed over by national_fleet or assigned_series is kept.
void vsl_tfc(const char* coast);
// One short remark of a ship's operator; one signal.
void vsl_opchat();
// The current ship's AMVER report to coast[coast_row]; one signal or none.
// The second argument is not read.
void amver(int coast_row, int other);
// Ships call coast stations on the calling channel: 2 to 4 signals.
void vsl_clg_coast();
// A ship calls `coast` once, hand keyed; one signal, carrying its text half the time.
void coast_qsx(const char* coast);
// A ship's weather observation to `coast` for `address`; one signal or none.
void obs_tfc(const char* coast, const char* address);
// Two ships chat; one signal in two voices.
void vsl2vsl_tfc();
// Two ships exchange a chess move; one signal in two voices.
void chess();
// A historic ship asks the direction-finding station `station` for a bearing;
// one signal in two voices or none. Mode 3 (the station given) is the only mode.
void marine_qte(int mode, const char* station);

// The receipt a ship or coast gives for a message: appended and ended.
void qsl_receipt();

// A ship's report to a weather service, as obs_tfc and the scientific reports
// send it: the head draws the ship and sends the call ("%s DE %s <kind> K" or
// " DE %s <kind> K") and the NR line for `address`; the caller sends the report
// and report_end pauses, signs off and ends the signal.
void report_head(const char* coast, const char* address, const char* kind);
void report_end();
// True when a ship's report may go now: never in the hours 2, 5, ..., 23, and
// half the time in the hours 3-4, 9-10, 15-16 and 21-22.
bool report_hour();
