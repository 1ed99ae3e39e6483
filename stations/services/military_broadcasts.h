// Military and government broadcasts and air defence: a test broadcast, air
// raid warnings, a low-level net, an army roll-call net, the Warsaw SYNOP
// broadcast, an air-force broadcast, a radio-silence order, air-defence nets,
// an aircraft in distress, single-letter beacons, wartime air-force ground
// stations and aircraft, a local net and a kana-coded message.
#pragma once

#include "stations/maritime/dated_text.h"

// Outstations of the army roll-call net (rows 0..37 answer; row 38 never).
const int A2A_NET_ROWS = 39;
extern const char a2a_net[A2A_NET_ROWS][4];

// Stored SYNOP reports of the Polish network for meteo_warszawa: 6, 18, 5 and 1 stations.
extern const char synop_data1[595];
extern const char synop_data2[1704];
extern const char synop_data3[408];
extern const char synop_data4[78];

// MKL's aerodrome forecasts; its one field is the current UTC hour.
extern const dated_text mkl_taf;

// The signs of the figures 0..8 in japanese_msg's groups.
extern const char japanese_msg_digits[10];

// Twenty five-figure groups, each twice, zeros keyed as T. One signal.
void vde();
// An air-raid warning to `call`, at seconds divisible by 5. One signal.
void Air_Warning_Message(const char* call);
// Two-figure groups of a low-level net to `call`, at minutes divisible by 6. One signal.
void mil_low_level_2(const char* call);
// The roll-call net's control and its outstations' answers, on even milliseconds. One signal each.
void a2a_network_rc_ncs();
void a2a_network_rc_osn();
// Four SYNOP bulletins of SOWR. One signal.
void meteo_warszawa();
// MKL's call list and aerodrome forecasts. One signal.
void mkl_broadcast();
// A radio-silence order, at minutes divisible by 4. One signal.
void nato_radio_silence();
// Ten rows of cut-number groups and the local time, on even milliseconds. One signal.
void chinese_air_def();
void chinese_air_def_60wpm();
// A bomber's distress with a relay and the rescue station, at minutes divisible by 5. One signal.
void mil_acft_sos();
// The single-letter beacons of the UTC hour: up to three signals.
void cluster_beacon();
// A wartime ground station g works an aircraft of prefix p, and an aircraft
// of prefix p calls its ground station g. One signal each.
void vvs_2ww_ground(const char* p, const char* g);
void vvs_2ww_aircraft(const char* g, const char* p);
// Station b calls a (n 0) or both twice (n 1), on even seconds. One signal.
void prewi_local(const char* a, const char* b, int n);
// A kana-coded message dated at UTC+7. One signal.
void japanese_msg();
// Cuts the figures among the first n characters of str (1 A, 2 U, 8 D, 9 N, 0 T).
void a2cut(int n);
// Sends nothing.
void rt_alarm();
