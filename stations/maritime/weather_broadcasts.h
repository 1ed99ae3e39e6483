// Weather broadcasts of coast and naval services: plain and coded bulletins
// dated from the clock, weather announcements, the calls of a weather
// collection net and reports composed from random values. Each queues at
// most one signal.
#pragma once
#include "stations/maritime/dated_text.h"

// Weekday names as the bulletins print them, Monday first (index (wDayOfWeek + 6) % 7).
extern const char dayname[7][10];
// Wind directions (the random reports draw from the first 15) and cloud words.
extern const char wind_dir[16][4];
extern const char clouds[2][4];
// The places of the Apia weather report.
const int PLACE_ROW = 16;
extern const char apia_obs_stn[8][PLACE_ROW];

// The stored bulletins; a dated_text is filled from the clock, the others are sent as stored.
extern const dated_text nss_part_one;  // D h D SH h M D M D
extern const char nss_1[];
extern const char nss_2[];
extern const char gfa_wx[];
extern const char brasil_wx_4[];
extern const char brasil_wx_5[];
extern const dated_text bmb_bulletin;  // NR D N D D N
extern const dated_text japan_wx_tokyo;
extern const dated_text japan_wx_nagoya;
extern const dated_text japan_wx_kobe;
extern const dated_text japan_wx_sendai;
extern const dated_text gka_wx_txt;    // D D N N
extern const dated_text rlo_template;  // D h mi D
extern const dated_text naa_template;  // M D S (the weekday)
extern const dated_text nph_template;  // M D S
// The Russian naval notices of rcv_bcst.
extern const char rcv_forecast[];
extern const char rcv_warning_1[];
extern const dated_text rcv_warning_2;  // D h mi

void nss_wx();
void gfa();        // only in hours divisible by 4
void brasil_wx();
void bmb_wx();
void japan_wx();   // with the band plan's parameters
void gka_wx();
void rlo_wx();     // only in minutes 0 to 14
void uswb(int mode);    // mode 1 ends the signal; other modes end it through send_spark
void uswbsf(int mode);  // the same from NPH
void wx_anm(const char* call);
void wx_anm_hand(const char* call);
void meteo_anm(const char* call);
void meteo_anm_hand(const char* call);
// Weather collection calls; the third argument is not read.
void wx_collect(const char* a, const char* b, int x);
void wx_transmit(const char* a, const char* b, int x);
// Plain-language reports for n places of `list`.
void wx_plain(const char* call, const char (*list)[PLACE_ROW], int n);
void apia_wx();  // ends through send_spark
void vpe_wx();   // ends through send_spark
void jap_code_A(const char* call);
// A Russian naval notice at its hours (12:15-12:34, minutes 0-14, 14:15-14:34); else nothing.
void rcv_bcst();
