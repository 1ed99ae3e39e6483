// Diplomatic nets: foreign ministries and their embassies, stored cables,
// and the exile government's net whose stations are chosen by a two-figure
// code. Each queues at most one signal and ends it itself.
#pragma once

#include "stations/maritime/dated_text.h"

// The exile nets: net code / 10, row code % 10 (two-character calls).
extern const char plg_qga_net[7][3];
extern const char plg_qja_net[4][3];
extern const char plg_qkx_net[3][3];
extern const char plg_qgf_net[8][3];
extern const char plg_qgg_net[5][3];
extern const char plg_qgh_net[5][3];
extern const char plg_qgl_net[7][3];
extern const char plg_qgn_net[2][3];
extern const char plg_qgr_net[7][3];
extern const char plg_qgz_net[5][3];
extern const char plg_qg321_net[1][3];
struct exile_net {
    const char (*calls)[3];
    int rows;
};
const int EXILE_NETS = 11;
extern const exile_net exile_nets[EXILE_NETS];
// The call of a station code, or nullptr when the code names no station.
const char* exile_call(int code);

// Stored texts, sent whole.
const int US_DIPLO_CABLES = 6;
extern const char us_diplo_qtc001[], us_diplo_qtc002[], us_diplo_qtc003[];
extern const char us_diplo_qtc004[], us_diplo_qtc005[], us_diplo_qtc006[];
extern const char* const us_diplo_cables[US_DIPLO_CABLES];
extern const char qtc_managua_001[];
// Eleven character fields (NR), each filled with '%'.
extern const dated_text morrocan_diplo_001;

// Second divisible by 5.
void italian_diplo();
// stn, then only at seconds divisible by 3; a is not read.
void diplo_simplex(const char* a, const char* b, const char* c);
void us_diplo_qtc();
// Minute divisible by 3.
void polish_diplo(const char* call);
void pol_diplo_old();
// Second divisible by 3.
void iranian_diplo();
// As qtc_5f.
void portuguese_diplo();
void british_diplo_old();
void vietnamese_diplo();
// Within the ten minutes from hhmm; a code that names no station: nothing.
void pol_gov_ldn_net_clg(int hhmm, int code);
// Always within 0530-1730 UTC, else half of the time; a code that names no
// station: nothing.
void pol_gov_ldn_net_wrk(int code);
void snn299();
// Second divisible by 3.
void cuban_diplo(const char* call);
// Minute divisible by 3.
void bul_emba(const char* call);
void managua_msg();
void algerian_diplo(const char* call);

// Called by no band plan.
// Second divisible by 3.
void german_diplo();
// Minute divisible by 3.
void polish_diplo2(const char* a, const char* b);
// Second divisible by 3.
void morrocan_diplo(const char* a, const char* b);
void albanian_diplo(const char* call);
// Minute divisible by 4.
void nor_diplo(const char* call);
