// The helpers of the band plan of 9000-9999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

// the background block and the broadcast carriers (background.cpp)
int every_3rd_hour();
int every_4th_hour();
int every_5th_hour();
int every_6th_hour();
int hour_is(int h0);
// A teleprinter at 850 Hz and 50 Bd, as long as BGND is on.
void rtlx_850(const char* text);
// The 300-baud circuits: no recording plays.
void rtlx_300(const char* text);
void gya(int period);

// maritime and naval stations (coast.cpp)
// RCC calls RAA, which answers with its listening frequency: one signal in two voices.
void rcc_raa_dialog();
// 100 cut-number groups, closed with " K".
void cut_broadcast();
int npg_window();

// diplomatic, numbers and agent stations (diplomatic.cpp)
int dow();
int spp321_hours();

// historical and wartime stations (hist.cpp)
int ms_odd();
// KEI's radiotelegram with its filing number and time, the call and the receipt.
void kei_radiotelegram();
// WJA's press-code item and its sign-off.
void wja_press();
// WJT's call, then its high-speed tape as a signal of its own.
void wjt_call_and_tape();

// aeronautical and military stations (military.cpp)
int wx_minutes_10();
int qso_minute();
// The air-army net's outstations, keyed in F1.
void af_net_osn();

// dated cipher exchanges and military cipher nets (nets.cpp)
// A random call, then 10 to 39 figure groups; the cut zeros are cleared
// again before the close, where they would count.
void figure_message();
int day_hour(int d, int h);

// telecom, press, cipher, weather and time signals (services.cpp)
// RUU70 calls RRF30 for the teleprinter, keyed in F1.
void ruu70_callup();
void k8vr_callup();
void vnj_callup();
void chinese_wx(const char* call);
