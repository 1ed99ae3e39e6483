// Fleet broadcasts and naval coast tapes: shore stations that key a marker
// tape and now and then break it for traffic. The naval call tables of the
// band plans live here.
#pragma once

// Naval call tables of 5-byte rows (NUL padded). The generators that take a
// table with a row count n draw rows 0..n-2; naval_coast prints rows past the
// filled ones as nothing, nato_broadcast draws only the filled ones.
const int RN_VSL_2_ROWS = 36;
const int US_NAVY_2_ROWS = 37;
const int CANADIAN_NAVY_2_ROWS = 27;
const int TRK_NAVY2_ROWS = 7;
const int GREEK_NAVY_2_ROWS = 22;
const int POR_NAVY_2_ROWS = 23;
const int DUTCH_NAVY_2_ROWS = 12;
const int DANISH_NAVY_2_ROWS = 8;
const int DANISH_NAVY_ROWS = 12;  // rows 8..11 empty
const int POR_NAVY_ROWS = 23;
const int US_NAVY_ROWS = 37;
const int ARG_NAVY_ROWS = 2;
const int FRENCH_NAVY_ROWS = 50;
extern const char rn_vsl_2[RN_VSL_2_ROWS][5];
extern const char us_navy_2[US_NAVY_2_ROWS][5];
extern const char canadian_navy_2[CANADIAN_NAVY_2_ROWS][5];
extern const char trk_navy2[TRK_NAVY2_ROWS][5];
extern const char greek_navy_2[GREEK_NAVY_2_ROWS][5];
extern const char por_navy_2[POR_NAVY_2_ROWS][5];
extern const char dutch_navy_2[DUTCH_NAVY_2_ROWS][5];
extern const char danish_navy_2[DANISH_NAVY_2_ROWS][5];
extern const char danish_navy[DANISH_NAVY_ROWS][5];
extern const char por_navy[POR_NAVY_ROWS][5];
extern const char us_navy[US_NAVY_ROWS][5];
extern const char arg_navy[ARG_NAVY_ROWS][5];
extern const char french_navy[FRENCH_NAVY_ROWS][5];

// The phonetic and number words of the fleet broadcast's messages.
const int ALFABET_ROWS = 25;  // the last row is empty
const int DIGITS_ROWS = 10;
extern const char alfabet[ALFABET_ROWS][10];
extern const char digits[DIGITS_ROWS][6];

// The addressee list that nato_broadcast builds when it is passed n = 167.
const int BROADCAST_CALLS = 167;

// The stored plain-language telegram of naval_coast_old's NPM case.
extern const char npm_telegram[];

// Four numbered cipher messages between the intro (collective call and
// shore call) and the broadcast id (4 characters) three times; addressees
// from the filled rows of rows 0..n-2 of table (n at least 2), or from the
// built-in list when n = 167. One signal at speed 19.
void nato_broadcast(const char* intro, const char* id, const char (*table)[5], int n);
// The marker tape (three cases in six), a ship worked from rows 0..n-2 of
// table, a figure message, or nothing. 0 or 1 signal.
void naval_coast(const char* tape, const char* coast, const char (*table)[5], int n);
// naval_coast of an earlier period; NPM sends its stored telegram in the empty case.
void naval_coast_old(const char* tape, const char* coast, const char (*table)[5], int n);
// Odd second: naval_coast; even second: the coast takes a ship's weather report.
void usn_pg(const char* tape, const char* coast, const char (*table)[5], int n);
// A French naval ship and the coast exchange QRV and QSL between tapes. One signal.
void french_navy_coast(const char* tape, const char* coast);
// The tape, now and then cut for a ship or broken for letter groups. One signal.
void italian_naval(const char* tape, const char* coast);
// The tape, broken at minutes 50-54 of even hours for letter groups; coast is not read.
void turkish_naval(const char* tape, const char* coast);
// The direction-finding marker "F". One signal.
void rcn_df();
// A VVV marker or a figure message of `call`. One signal.
void brasilian_navy(const char* call);
// Five messages to all of YWX's ships. One signal.
void venezuelian_navy();
