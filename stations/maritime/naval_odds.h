// Naval odds and fixed nets: ship-shore traffic of several navies, a US Air
// Force fixed net, a local press net, a direction-finding station, a clock
// time group, drift-net buoys. Each queues at most one signal (the Korean
// coast two).
#pragma once

const int SKOREA_NET_1_ROWS = 8;
const int SKOREA_NET_2_ROWS = 29;  // the last row is never drawn
const int RN_VSL_ROWS = 36;        // the last row is never drawn
const int USAF_NET_1_ROWS = 21;
const int USAF_NET_2_ROWS = 22;
extern const char skorea_net_1[SKOREA_NET_1_ROWS][4];
extern const char skorea_net_2[SKOREA_NET_2_ROWS][6];
extern const char rn_vsl[RN_VSL_ROWS][5];
// Row 0 is the net control; passed to usaf_fixed_net with n = 21.
extern const char usaf_net_1[USAF_NET_1_ROWS][6];
extern const char usaf_net_2[USAF_NET_2_ROWS][6];

// The Korean ship's stored message (322 characters).
extern const char kor_msg_001[];
// A speech in abbreviated telegraphic press code (572 characters); the band
// plans send it too.
extern const char philips_code_uspx_2[];

// The coast stations a British naval ship may call: the first row whose last
// hour is at or above the UTC hour applies; its calls are blank-separated.
struct rn_coast_row {
    int last_hour;
    const char* calls;
};
const int RN_COAST_ROWS = 14;
extern const rn_coast_row rn_coast_schedule[RN_COAST_ROWS];
// The length of the hour's list and the entry drawn from it by the last
// British ship's call (read by nothing else).
extern int rn_coast_count;
extern int rn_coast_index;

// INS works a random ship, bug-keyed. One signal.
void ins();
// At seconds divisible by 3: a Thai naval ship sends a letter message.
void th_navy_ship();
// At seconds divisible by 3: a Thai naval coast receives a message.
void th_navy_coast();
// At minutes divisible by 5 a Korean coast's CQ (its own signal) first; then
// a ship's message to a Korean coast in two voices. 1 or 2 signals.
void korean_maritime();
// At seconds divisible by 3: the net control (row 0) and the station of row
// nr mod n (row 1 for 0); n at least 2. Bug-keyed.
void usaf_fixed_net(const char (*table)[6], int n);
// At seconds divisible by 3: a Polish naval QTC call, hand-keyed 2 wpm
// slower. At seconds 0 and 30 the call line is left open (no signal ends).
void old_polish_navy();
// At seconds divisible by 3: the receiving side of old_polish_navy.
void old_polish_navy_rcvr();
// At minutes divisible by 3: one Algerian naval call.
void algerian_navy();
// A British naval ship calls a coast of the hour's list; one procedure
// under the name of each band plan that calls it. One signal.
void rn_4mhz();
void rn_6mhz();
void rn_8mhz();
// At seconds divisible by 3: the press text (minutes divisible by 3) or the
// ZOK/ZOH exchanges with KGWA (mode 0 from KGWA, mode 1 to it).
void prewi_local2(const char* call, int mode);
// At milliseconds divisible by 3: a Danish naval ship calls `coast` (send_cond_bug).
void dan_navy(const char* coast);
// A three-character code message; gr = day x 55. One signal.
void chinese_navy();
// SPW: its traffic list, a QRZ exchange or ten QSX lines naming `qsx` kHz.
void spw(const char* qsx);
// The UTC hour and minute, zero keyed as T. One signal.
void time_strings();
// At seconds divisible by 15: the buoy's id, faint. One signal.
void drift_net_buoys(const char* id);
// Does nothing.
void buzzer();
