// The helpers of the band plan of 6000-6999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

#include "stations/maritime/dated_text.h"

// EAT's call: its CQ marker when the minute's chance holds, else its small-station call.
void eat_call();
// RMP's navigational warning, dated with the day and the hour + 3.
void rmp_warning_qtc();
// 9GX's list of the current ship, hand keyed.
void gx9_list();
// UCW4's blind broadcast: announcement, chat, the blind list and the close, one signal.
void ucw4_blind();
// Samsun Radio's weather bulletin, dated twice.
void ymb25_weather();

// coast stations A to P (coast_a_p.cpp)
void lyl_coast_6mhz();
void ccs_vvv();
void dhj59_tape();
void kph_coast();

// coast stations R to 9 (coast_r_9.cpp)
void vis_coast();
// XSG's hours at 6454 kHz: one test over its three branches.
int xsg_hours();
void sxa_tape();
void vff_tape();
void xsq_tape();
void zlo_tape();
void _6va_tape();
void vix_tape();
void ufm3_still();
void rjs_exchange();
void rgr35_call();
void uon_message();

// the first historical block (hist.cpp)
// A press station's call: the QRA, two pauses, the rest at 24 wpm; the five
// pauses after the close open the next signal of the pass.
void press_call(const char* qra, const char* rest);
// The chat of a commercial station, bug keyed.
void bug_chat(const char* call);
// RPX and WFA in two voices, one signal.
void polar_exchange();
void chronicle_12();
void chronicle_13();
void philips_speech();
// A five-figure broadcast: its call-up, a header with a digit of 2 to 4
// (NR), nr's low six bits (NR2) and gr's low five (NR3), exactly gr groups,
// then the close.
void figures_broadcast(const char* call_up, const dated_text& header, const char* end);
void soe_at(const char* call);
int minutes(int from, int to);
int hours(int from, int to);

// aeronautical and military stations (military.cpp)
void khmer_test();
void rjc38_met();

// navies and the ships' channels (navies.cpp)
void rmp_units();
void rjd99_units();
void ry_tape();

// military nets, numbers and diplomatic stations (nets.cpp)
void bcn_tape();
void bkg_tape();
void nw_line();
void kkn50_tape();
// The Morse lesson: a header, 99 letter groups counted in nr, the close.
void fav22_training();
void rrq6_call();

// telecom, press, weather and time signals (services.cpp)
void rzt71_call();
void rpb_call();

// wartime and cold-war nets, beacons (wartime.cpp)
// X5W's group broadcast (letter_group_broadcast) at speed 17 after fresh parameters.
void x5w_message();
void wlm_bulletin();
void zzw_call();
