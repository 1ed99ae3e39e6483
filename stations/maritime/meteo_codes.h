// Meteorological code groups: the synoptic hour, the figure groups of one
// observing station, the coded weather broadcasts over a station list and the
// SYNOP bulletin header.
#pragma once

// A station list: rows of OBS_ROW bytes (a station's number or code, NUL padded).
const int OBS_ROW = 4;
typedef const char (*obs_station_list)[OBS_ROW];

extern const char sxa_obs_stn[15][OBS_ROW];
extern const char rus_obs_stn[39][OBS_ROW];
extern const char parag_obs_stn[9][OBS_ROW];
extern const char urug_obs_stn[17][OBS_ROW];
extern const char test_obs_stn[4][OBS_ROW];
extern const char china_obs_stn[60][OBS_ROW];
extern const char derna_obs_stn[7][OBS_ROW];
extern const char rhodes_obs_stn[4][OBS_ROW];

// Code types of wx_code.
const int WX_FM11 = 11;
const int WX_FM13 = 13;
const int WX_FM111 = 111;
const int WX_UKR = 253;
const int WX_CHINA = 255;

// 0, 6, 12 or 18: the synoptic hour of the UTC hour.
int meteo_hour();

// Figure groups of one station, composed in str and appended (no end).
void f13_code(const char* stn);   // 3 groups, the first led by the station
void f11_code(const char* stn);   // 5 groups
void f111_code(const char* stn);  // 6 groups
void china_code(const char* stn); // the code and 2 groups
void ukr_code(const char* stn);   // the number, 5 groups and " = "

// A coded weather broadcast of `call` over the first n rows of `list`. One
// signal at 19 words per minute; type 253 ends through send_spark (without
// HIST its text stays in the open slot).
void wx_code(const char* call, const char* head, int type, obs_station_list list, int n);
// The Italian naval weather bulletin over n rows of `list`; one signal while
// HIST is on, else nothing.
void italian_naval_code(const char* call, obs_station_list list, int n);
// A SYNOP bulletin: its header (mode 0, or mode 1 with RRA), then the station
// groups that the caller left in str2 and a pause; advances nr; sets sz for the
// caller's signal, which stays open. Other modes send str as it stands.
void synop(const char* head, const char* centre, int mode);
