#include "bandplan/band_9/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_9/texts.h"
#include "bandplan/band_7/texts.h"

// ---- the background block and the broadcast carriers (background.cpp)

int every_3rd_hour() { return t.wHour % 3 == 0; }

int every_4th_hour() { return t.wHour % 4 == 0; }

int every_5th_hour() { return t.wHour % 5 == 0; }

int every_6th_hour() { return t.wHour % 6 == 0; }

int hour_is(int h0) { return t.wHour == h0; }

// A teleprinter at 850 Hz and 50 Bd, as long as BGND is on.
void rtlx_850(const char* text) { rtlx(text, 850, 50); }

// The 300-baud circuits: no recording plays.
void rtlx_300(const char* text) { rtlx(text, 6000, 300); }

void gya(int period) { rtlx_cond("GYA", 1000, 75, period); }

// ---- maritime and naval stations (coast.cpp)

// RCC calls RAA, which answers with its listening frequency: one signal in two voices.
void rcc_raa_dialog()
{
    dialog1("RAA RAA RAA DE RCC RCC K");
    wait(1);
    dialog2("RCC DE RAA QYT9 QSX 12202 K");
    wait(1);
    dialog1("RAA DE RCC OK QWH 12202 RK");
    send_stack("");
}

// 100 cut-number groups, closed with " K".
void cut_broadcast()
{
    qtc4f_cut(100);
    send_stack(" K");
}

int npg_window() { return sked(700) || sked(1300) || sked(1900) || sked(100); }

// ---- diplomatic, numbers and agent stations (diplomatic.cpp)

int dow() { return t.wDayOfWeek; }

int spp321_hours() { return h(7) || h(15); }

// ---- historical and wartime stations (hist.cpp)

int ms_odd() { return t.wMilliseconds % 2 != 0; }

// KEI's radiotelegram with its filing number and time, the call and the receipt.
void kei_radiotelegram()
{
    bug();
    send(qtc_203);
    ptt_nr_time(1255);
    send("de KEI ?K");
    wait(4);
    send_stack("R TKS NW NIL GB ]EE");
}

// WJA's press-code item and its sign-off.
void wja_press()
{
    send(philips_code_uspx_1);
    send_stack("++ de WJA ]");
}

// WJT's call, then its high-speed tape as a signal of its own.
void wjt_call_and_tape()
{
    send_stack("DE WJT ZNS ZAR ZHS 200 ZRT");
    wait(3);
    auto_morse(200);
}

// ---- aeronautical and military stations (military.cpp)

int wx_minutes_10() { return min_period(10, 14) || min_period(40, 44); }

int qso_minute() { return t.wMinute % 3 == 0; }

// The air-army net's outstations, keyed in F1.
void af_net_osn()
{
    f1();
    duplex_fix_osn(3, russian_af_net_1);
}

// ---- dated cipher exchanges and military cipher nets (nets.cpp)

// A random call, then 10 to 39 figure groups; the cut zeros are cleared
// again before the close, where they would count.
void figure_message()
{
    send(call4l());
    wait(1);
    sz = 1;
    qtc5f(nr, std::rand() % 30 + 10);
    sz = 0;
    send_stack("+");
}

int day_hour(int d, int h) { return t.wDay == d && t.wHour == h; }

// ---- telecom, press, cipher, weather and time signals (services.cpp)

// RUU70 calls RRF30 for the teleprinter, keyed in F1.
void ruu70_callup()
{
    f1();
    send(plus_blanks<"RRF30 RRF30 RRF30 DE RUU70 RUU70 ZHC? ZHC? K", 15>);
    rtlx_stack("ryryry", 50);
}

void k8vr_callup()
{
    send("NX6G DE K8VR K");
    wait(4);
    send("QTC1 ZZC K");
    wait(3);
    rtlx_stack("RYRYRY", 50);
}

void vnj_callup()
{
    send("vvvv VLV de VNJ QRV F1 ?? KK");
    rtlx_stack("ryryryry VNJ", 50);
}

void chinese_wx(const char* call) { wx_code(call, "HR WX", 255, china_obs_stn, 60); }
