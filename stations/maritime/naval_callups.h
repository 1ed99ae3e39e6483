// Naval call-ups and short exchanges of many navies and periods: a ship
// calls its shore station, a net control calls a member, short cipher and
// drill messages. Each queues at most one signal.
#pragma once

// Call tables of this family (NUL-padded rows; every listed row can be drawn).
const int USN_STN_ROWS = 8;
const int USN_STN2_ROWS = 8;
const int US_NAVY_TAC_ROWS = 37;
const int US_NAVY_OLD_ROWS = 78;
const int US_NAVY_OLD_TAC_ROWS = 78;
const int CANADIAN_NAVY_ROWS = 24;
const int POL_NAVY2_ROWS = 41;
const int GREEK_NAVY_3_ROWS = 19;
const int SPANISH_NAVY1_ROWS = 25;
const int GER_NAVY_ROWS = 10;
const int TAI_NAVY_ROWS = 51;  // rows 48..50 empty
const int USN_NORTHWESTERN_NET_ROWS = 6;
extern const char usn_stn[USN_STN_ROWS][5];
extern const char usn_stn2[USN_STN2_ROWS][5];
extern const char us_navy_tac[US_NAVY_TAC_ROWS][4];
extern const char us_navy_old[US_NAVY_OLD_ROWS][5];
extern const char us_navy_old_tac[US_NAVY_OLD_TAC_ROWS][4];
extern const char canadian_navy[CANADIAN_NAVY_ROWS][5];
extern const char pol_navy2[POL_NAVY2_ROWS][5];
extern const char pol_navy3[1][5];
extern const char pol_navy4[1][5];
extern const char greek_navy_3[GREEK_NAVY_3_ROWS][4];
extern const char spanish_navy1[SPANISH_NAVY1_ROWS][6];
extern const char ger_navy[GER_NAVY_ROWS][4];
extern const char tai_navy[TAI_NAVY_ROWS][5];
// Row 0 is the net control; passed to usn_fixed_net with n = 6.
extern const char usn_northwestern_net[USN_NORTHWESTERN_NET_ROWS][5];

// The fixed letters of uboot_mf's short signal.
extern const char uboot_mf_letters[9];

// With cond(3): a French naval ship calls `coast`.
void fn(const char* coast);
// With cond(3): a US Navy ship calls a shore station.
void usn();
// With cond(3): a wartime US Navy ship calls a shore station (V procedure).
void usn_old();
// With cond(3): a ship (era 1: wartime, era 2: modern) calls `shore`.
void usn_ship2shore_sx(const char* shore, int era);
// With cond(3): a Canadian naval ship calls `coast`.
void rcn(const char* coast);
// At seconds divisible by 3: mode 0 a figure message (broadcast or ship to
// coast), mode 1 the coast receives one.
void polish_navy(int mode);
// At minutes divisible by 3: a Greek naval ship calls `coast`.
void hellenic_navy(const char* coast);
// At seconds divisible by 7: a call (odd minute) or figure groups, bug-keyed.
void spanish_navy();
// With cond(7): a ship and DHJ58/DHJ59 in two voices.
void german_navy();
// At seconds divisible by 3: net control (row 0) and a member of rows
// 1..n-2 (n at least 3), bug-keyed, in voice 1.
void usn_fixed_net(const char (*table)[5], int n);
// With cond(6): a wartime exchange with a three-letter group message.
void royal_navy_old();
// With cond(3): a drill message between two random calls.
void rn_drill_msg();
// At even seconds: a four-letter group message or a short signal.
void uboot();
// The short signal of uboot on medium frequency.
void uboot_mf();
// With cond(8): two random calls, speed 13, strength 1.
void undef_naval_nato();
// With cond(7): figure groups and a call of the Taiwanese table.
void taiwan_navy();
// With cond(8): `coast` calls a random ship, bug-keyed, caller's parameters.
void jap_coast_guard(const char* coast);
// KI and LU call each other; speed 16, tone 1800, strength 1.
void bangladesh_navy();
// Three stations send F, T and G.
void ftg();
// A burst of NQF PQT at 600 words per minute with the keying left in force.
void courier();
// A wartime operator chat between a and b in two voices.
void usn_old_ochat(const char* a, const char* b);
// Does nothing.
void rn_wrk();
