// Actions of the 6 MHz band plan that several of its rows share.
#include "bandplan/band_6/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/band_2/texts.h"
#include "bandplan/band_3/texts.h"

void eat_call()
{
    // the chance's divisor is the minute's parity: cond(0) holds false
    if (cond(t.wMinute & 1)) send_still(plus_blanks<"CQ CQ CQ DE EAT EAT EAT QRX", 10>);
    else small_coast_station("EAT", 0);
}

void rmp_warning_qtc()
{
    fill_dated(str, STR_SIZE, rmp_warning);
    send_stack(str);
}

void gx9_list()
{
    get_vsl();
    format_text(str, "VVV VVV CQ CQ DE 9GX 9GX QRUIZ NW HR QTC FOR %s %s QSX 6276/6276.5 + K", __vsl, __vsl);
    send_cond_bug(str);
}

void ucw4_blind()
{
    tfc_anmt(plus_blanks<"CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *", 12>);
    spd = 36;
    send("CQ CQ CQ DE UCW4/RJFY = ZDR  POWESTKA I BLIND NA 2TTT MSK = POGODA W PITERE FB SONXCE TEMP 27 GRAD = "
         "ZDESX BLIND FOR  ");
    rus_blind_tfc();
    send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K  ");
}

void ymb25_weather()
{
    fill_dated(str, STR_SIZE, ymb25_bulletin);
    send_stack(str);
}

// ---- coast stations A to P (coast_a_p.cpp)

void lyl_coast_6mhz() { coast_station_ex(plus_blanks<"CQ CQ CQ DE LYL LYL LYL QSX 6 MHZ CH 2/5 K", 12>, "LYL", "KLAIPEDA"); }

void ccs_vvv() { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }

void dhj59_tape() { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }

void kph_coast()
{
    coast_station_ex(plus_blanks<"CQ CQ CQ DE KPH KPH QSX 4 6 12 16 MHZ K", 19>, "KPH", "SANFRANCISCO");
}

// ---- coast stations R to 9 (coast_r_9.cpp)

void vis_coast() { coast_station_ex(plus_blanks<"VVV  DE  VIS  *", 60>, "VIS", "SYDNEY"); }
int xsg_hours() { return in_set<"0..9,22..23">(t.wHour); }

void sxa_tape() { send_still("VVV VVV K13A/K13G K13A/K13G DE SXA4 SXA4 + "); }

void vff_tape() { send_still(plus_blanks<"CQ CQ CQ DE VFF VFF VFF WX *", 12>); }

void xsq_tape() { send_still(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ K", 16>); }

void zlo_tape() { send_still(plus_blanks<"CQ CQ CQ DE ZLO ZLO ZLO K", 14>); }

void _6va_tape() { send_still(plus_blanks<"VVV VVV VVV DE 6VA 6VA 6VA", 11>); }

void vix_tape() { send_still(plus_blanks<"VVV VVV VVV DE VIX VIX VIX", 16>); }

void ufm3_still()
{
    send_still(plus_blanks<"CQ CQ CQ DE UFM3 UFM3 QSS 6297/4345/6334aaa5  12425/12684AAA5 KGC K", 11>);
}

void rjs_exchange()
{
    qsa1 = 1;
    qsa = qsa1;
    dialog1("RMUE RMUE RMUE DE RJS RJS QYT4 QWH 11076 QSX 10492 K ");
    dialog2("RJS DE RMUE OK QYT4 QWH 10492 QSX 11076 K");
    dialog1("RJS RK");
    send_stack("");
}

void rgr35_call()
{
    send_cond("RGR35 RGR35 RGR35 DE RMP RMP K");
    wait(10);
    send_cond("RGR35 DE RMP QYT4 QSX 6324/6324 QCM OK? K");
}

void uon_message()
{
    send_times(plus_blanks<"4KK 4KK DE UON UON K", 20>, 3);
    send("NW POWESTKA #RM KOTOW = QTC  4JFW  4JDL  4JDR  4JGY  4JGZ = QSS 64TT QSX 6277.5 8366.5 K");
    send_stack("");
}

// ---- the first historical block (hist.cpp)

// A press station's call: the QRA, two pauses, the rest at 24 wpm; the five
// pauses after the close open the next signal of the pass.
void press_call(const char* qra, const char* rest)
{
    send(qra);
    wait(2);
    spd = 24;
    send_stack(rest);
    wait(5);
}

// The chat of a commercial station, bug keyed.
void bug_chat(const char* call)
{
    bug();
    telecom_opchat_dx("", call, "");
}

// RPX and WFA in two voices, one signal.
void polar_exchange()
{
    stn();
    spd = 21;
    qsa1 = 2;
    qsa = qsa1;
    qsa2 = 1;
    dialog1("CQ CQ CQ DE RPX RPX RPX K");
    wait(1);
    ton2 = ton2 + 500;
    dialog2("RPX RPX RPX DE WFA WFA WFA QSA 4 FB QRA? K");
    dialog1("WFA DE RPX OK MANY THANKS HERE RUSSIAN POLAR STATION ON FRANZ JOSEF LAND HOOKER ISLAND CALM BAY PSE QRA? K K");
    dialog2(wfa_reply);
    dialog1(rpx_reply);
    dialog2("RPX DE WFA ROK FB OM VY TKS = WE WILL TRY QSO TOMORROW = 73 GB ES GL + ] ee");
    dialog1("73 ] ee");
    send_stack("");
}

void chronicle_12()
{
    stn();
    spd = 22;
    qsa = 2;
    send(rpx_chronicle_12);
    send_stack(rpx_chronicle_12_end);
}

void chronicle_13()
{
    stn();
    spd = 22;
    qsa = 2;
    send_stack(rpx_chronicle_13);
}

void philips_speech()
{
    bug();
    send(philips_code_uspx_2);
    send_stack("++ DE WEE ]");
}

// A five-figure broadcast: its call-up, a header with a digit of 2 to 4
// (NR), nr's low six bits (NR2) and gr's low five (NR3), exactly gr groups,
// then the close.
void figures_broadcast(const char* call_up, const dated_text& header, const char* end)
{
    stn();
    spd = 23;
    bug();
    qsa = 1;
    send(call_up);
    wait(8);
    int digit = 2 + std::rand() % 3;
    fill_dated(str, STR_SIZE, header, {{}, {digit, nr & 63, gr & 31}});
    send(str);
    for (int i = 0; i < gr; i++) send(group5f());
    send(end);
    wait(9);
    send_stack("] ee");
}

void soe_at(const char* call) { soe(call); }

int minutes(int from, int to) { return in_span(t.wMinute, from, to); }

int hours(int from, int to) { return in_span(t.wHour, from, to); }

// ---- aeronautical and military stations (military.cpp)

void khmer_test()
{
    stn();
    spd = 21;
    send_stack("VVV VVV TEST DE KHMER KHMER KHMER QSA? QRK? +");
}

void rjc38_met()
{
    stn();
    spd = 23;
    send("RZG DE RJC38 QLC QLV? K");
    wait(5 + std::rand() % 5);
    send("RJC38 QBB 10/270 QBA 0200 QAN 130/6 QFE 746.4 QMU 1 K");
    wait(4);
    send_stack("RJC38 OK QRU");
}

// ---- navies and the ships' channels (navies.cpp)

void rmp_units() { russian_navy_qsx("RMP", rus_navy_rmp, 30); }

void rjd99_units() { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }

void ry_tape() { rtlx("ry", 170, 100); }

// ---- military nets, numbers and diplomatic stations (nets.cpp)

void bcn_tape() { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BCN BCN BCN ZNN ZNN ZNN", 4>); }

void bkg_tape() { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BKG BKG BKG NW HR NW HR NW HR + +", 6>); }

void nw_line() { send_cond("VVV NW NW"); }

void kkn50_tape() { send_still(plus_blanks<"QRA QRA QRA DE KKN50 KKN50 KKN50 QSX 6/10/11 K", 28>); }

// The Morse lesson: a header, 99 letter groups counted in nr, the close.
void fav22_training()
{
    nr = 1;
    send("VVV VVV VVV DE FAV22 FAV22 FAV22 QLH 3881/6825 KHZ. vitesses annoncees l%gerement superieure. "
         "lecon 01-1/1 vitesse 480 cod% = ");
    while (nr <= 99) {
        send(group5l(2));
        nr++;
    }
    send_stack(" + ]");
}

void rrq6_call()
{
    send_cond("RNQ4 RNQ4 RNQ4 DE RRQ6 RRQ6 QSA4 K");
    wait(11);
    send_cond("RK");
}

// ---- telecom, press, weather and time signals (services.cpp)

void rzt71_call()
{
    f1();
    send("RCZ32 RCZ32 RCZ32 DE RZT71 RZT71 ZHC?");
    wait(3);
    rtlx_stack("RYRYRY", 100);
}

void rpb_call()
{
    send("RCL76 de RPB QSA 4 OP 1 QSA\xA0? K");
    wait(11);
    send_stack_f1("OK ZZV K");
}

// ---- wartime and cold-war nets, beacons (wartime.cpp)

// X5W's group broadcast (letter_group_broadcast) at speed 17 after fresh parameters.
void x5w_message()
{
    stn();
    spd = 17;
    letter_group_broadcast("X5W X5W X5W QTC", "X5W = ");
}

void wlm_bulletin()
{
    send("QST QST QST DE WLM WLM WLM *");
    wait(3);
    send_stack(aars_msg_01);
}

void zzw_call()
{
    send("ZZW ZZW ZZW  QSA4 QRV K");
    wait(60);
    send("ZZW QSL QRU K");
    wait(6);
    send_stack("OK ]");
}
