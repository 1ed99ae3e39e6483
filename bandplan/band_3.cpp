// The band plan of 3000-3999 kHz.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_2_texts.h"
#include "bandplan/band_3_texts.h"
#include "bandplan/plan_actions.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/weather_broadcasts.h"
#include "stations/services/aeronautical.h"
#include "stations/services/amateur_dx.h"
#include "stations/services/amateur_qso.h"
#include "stations/services/army_nets.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "stations/services/wartime_tables.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// A stored text with the day and the time of the clock as last refreshed.
void send_dated(const char* form)
{
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute;
    format_text(str, form, d, h, m);
    send_stack(str);
}

void lyl_coast()
{
    coast_station_ex("CQ CQ CQ DE LYL LYL LYL QSX 16672.5/12423.5/8346.5/6292.5/2516 KHZ LYL SAT INTER TLX "
                     "539/278121 LRC LT. FAX/3709/340085  K              ",
                     "LYL", "KLAIPEDA");
}
void pbc_broadcast() { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }
void pbc_tape() { send_still("VVV VVV VVV DE PBC PBC PBC N13A N13A N13A                  "); }
void uce5_coast() { coast_station_ex("DE UCE5 UCE5 K         ", "UCE5", ""); }

const char fdg_tape[] = "VVV VVV VVV DE FDG FDG FDG AR                  ";
const char fdi22_tape[] = "VVV VVV VVV DE FDI22 FDI22 FDI22 AR             ";

// A call, a pause and a qtc5l message of base + rand() % span groups (span 0: base).
void qtc_after(const char* call, int pause, int base, int span, int mode, int flags)
{
    send(call);
    wait(pause);
    int groups = base + (span > 0 ? std::rand() % span : 0);
    qtc5l(nr, groups, mode, flags);
    send_stack("");
}

// The cipher school's lesson: 99 letter groups, counted in nr.
void fav22_lesson()
{
    send("VVV VVV VVV DE FAV22 FAV22 FAV22 QLH 3881/6825 KHZ. vitesses annoncees l%gerement superieure. "
         "lecon 01-1/1 vitesse 480 cod% BT ");
    for (nr = 1; nr <= 99; nr++) send(group5l(2));
    send_stack(" + ]");
}

// A message of the training net: 4 + rand() % 10 figure groups under a
// header numbered 1 + rand() % numbers.
void training_qtc(const char* call, int pause, int numbers)
{
    send(call);
    if (pause > 0) wait(pause);
    gr = 4 + std::rand() % 10;
    int number = 1 + std::rand() % numbers;
    format_text(str, "QTC NR %02d W%d = ", number, gr);
    send(str);
    send_group_run(group5f, gr);
    send_stack(" K");
}

void lgd_calls()
{
    call_of_the_day_up("LGD LGD LGD LGD LGD DE %s %s %s QSA? QTC K", 8);
    format_text(str, "%s = AFRCS KSWNC YSJUK DLSAM LURID CUCKQ = QSL? K", call_of_the_day());
    send(str);
    wait(7);
    send_stack("OK ]ee");
}

void opk_message()
{
    call_of_the_day_up("OPK OPK OPK OPK OPK DE %s %s %s QSA? K", 7);
    send(intel_qtc_466);
    send(" + K");
    wait(7);
    send_stack("]ee");
}

void lgd_answer()
{
    call_of_the_day_up("%s %s %s DE LGD LGD LGD QSA2 QRV K", 60);
    send("LGD RR QRU K");
    wait(4);
    send_stack("]EE");
}

// CLV's cipher message: 10 + rand() % 70 figure groups.
void clv_message()
{
    gr = 10 + std::rand() % 70;
    int number = nr % 64;
    int d = t.wDay, h = t.wHour;
    format_text(str, "CLV = NR %02d GR %d %d %02d00 = ", number, gr, d, h);
    send(str);
    send_group_run(group5f, gr);
    send(" + DE CLV K");
    wait(5);
    send_stack("CLV ]");
}

// The weather bulletin of Istanbul Radio, dated twice.
void tah_weather()
{
    unsigned d = t.wDay, h = t.wHour;
    format_text(str, tah_bulletin, d, h, d, h, months[(t.wMonth + 11) % 12]);
    send_stack(str);
}

// The artillery weather message: fifteen fresh numbers, five to a part.
void artillery_weather()
{
    int v[15];
    for (int part = 0; part < 3; part++) {
        int* f = v + 5 * part;
        f[0] = 700 + std::rand() % 900;
        f[1] = 70 + std::rand() % 90;
        f[2] = std::rand() % 5;
        f[3] = 1000 + std::rand() % 300;
        f[4] = 200 + std::rand() % 200;
    }
    format_text(str, artillery_met, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11],
                v[12], v[13], v[14]);
    send_cond_par(str, 3);
}

// V2F's message: letter groups while the count stays within 10 + rand() % 5,
// the bound drawn afresh at every test (11 to 15 groups).
void v2f_message()
{
    send("V2F V2F V2F QTC");
    wait(3);
    send("V2F = ");
    for (int i = 0; i <= 10 + std::rand() % 5; i++) send(group5l(2));
    send_stack(" + +");
}

void vmow_qtc()
{
    send("BAPX BAPX DE VMOW VMOW QTC");
    wait(5);
    unsigned h = t.wHour, m = t.wMinute;
    format_text(str, vmow_message, h, m);
    send_stack(str);
}

// RJP99 passes its weather report to RJD56, one signal in two voices.
void rjp99_exchange()
{
    dialog1("RJD56 RJD56 RJD56 DE RJP99 RJP99 QTC QSA? K");
    dialog2("RJP99 DE RJD56 QSA4 QRV K");
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute;
    format_text(str, rjp99_report, d, h, m, d, d);
    sz = 1;
    dialog1(str);
    sz = 0;
    dialog2("RJD56 R422 K");
    dialog1("OK SK");
    send_stack("");
}

// A ship's weather report filed three hours ahead, then the close.
void ship_report(const char* form, const char* close)
{
    unsigned d = t.wDay, h = t.wHour + 3u;
    format_text(str, form, d, h, d, d);
    send(str);
    wait(8);
    send_stack(close);
}

constexpr band_row rows[] = {
    heading("coast stations and navies"),
    // coast stations and navies, by call sign
    at(3288, "CKN").set(24, 1000, 3).act([] { send_still("NAWS NAWS NAWS VVV VVV VVV DE CKN CKN CKN "); }),
    at(3560, "CLX").when([] { return t.wHour == 1 && t.wMinute <= 29; }).set(21, 1540, 2).act([] { send_still("CQ CQ CQ DE CLX CLX CLX NX *               "); }),
    at(3560, "CLX").when([] { return t.wHour == 1 && t.wMinute >= 45; }).set(21, 1540, 2).act([] { send_still("CQ CQ CQ DE CLX CLX CLX WX *               "); }),
    at(3782, "CTP").set(20, 1300, 4).act([] { send_still("NAWS NAWS DE CTP CTP CTP QSX 4 6 8 12 16 MHZ K         "); }),
    at(3619, "CTH").pre(20, 1300, 4).when([] { return t.wHour == 9 && t.wMinute >= 30; }).act([] { send_still("NAWS NAWS DE CTH CTH CTH HR N/W *         "); }),
    otherwise("CTH").act([] { send_still("NAWS NAWS DE CTH CTH CTH          "); }),
    at(3665, "CTD").when(night).set(21, 1200, 4).act([] { send_still("VVV VVV VVV DE CTD CTD CTD QSX 4 6 8 12 16 MHZ          "); }),
    at(3838, "CTH/33/37").when([] { return ct(2120, 2130); }).set(19, 1200, 4).act([] { send_still("VVV VVV VVV DE CTH/33/37 CTH/33/37 CTH/33/37             "); }),
    at(3838, "CTH/33/37").when([] { return ct(2130, 2200); }).set(19, 1200, 4).act([] { send_still("CQ CQ CQ DE CTH/33/37 CTH/33/37 CTH/33/37 BOLETIM METEOROLOGICO            "); }),
    at(3750, "CTQ2/3").when([] { return ml(30) && (h(0) || h(2) || h(7) || h(18)); }).set(21, 1200, 4).act([] { send_still("CQ CQ CQ DE CTQ2/3 CTQ2/3 CTQ2/3 WX *          "); }),
    at(one_of<3042, 3399>, "g23b").when(em).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3183, "g23b").when(om).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3790, "EBA").set(24, 750, 4).act([] { send_still("CQ CQ CQ DE EBA EBA EBA = = WX *              "); }),
    at(3256, "FUG").set(26, 1600, 4).act([] { french_navy_coast("VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16   ", "FUG"); }),
    at(3119, "FXZ").when([] { return hist; }).act([] { send_cond_bug("WOY WOY DE FXZ FXZ K"); }),
    at(3188, "GXW").when(om).set(15, 500, 4).act([] { send_still("DE GXW QSX 2A            "); }),
    at(3862, "GXW").when(om).set(15, 500, 4).act([] { send_still("DE GXW QSX 2A            "); }),
    at(3516, "GNI1").set(15, 940, 5).act([] { send_still("GNI1                          "); }),
    at(3616, "GND1").set(15, 940, 5).act([] { send_still("GND1                          "); }),
    at(3543, "GNK2").set(15, 900, 4).act([] { send_still("GNK2                          "); }),
    at(3608, "GHD2").set(15, 940, 4).act([] { send_still("GHD2                          "); }),
    at(3725, "GXH").set(23, 850, 4).act([] { send_still("VVV VVV VVV DE GXH GXH GXH K     "); }),
    at(3375, "HLK").when([] { return mh(30) && ml(35); }).set(25, 1850, 1).act([] { send_cq_anm("HLK", "QRU?"); }),
    at(3039, "IDR2").set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IDR2 IDR2 IDR2            ", "IDR"); }),
    at(3990, "JJF").when(night).act([] { send_cond("VVVV DE JJF K"); }),
    at(3240, "LOR").when([] { return ms10(0); }).act([] { send_vvv("LOR"); }),
    at(3774, "LOR").when([] { return ms10(10); }).act([] { send_vvv("LOR"); }),
    at(3798, "LOR").when([] { return ms10(20); }).act([] { send_vvv("LOR"); }),
    at(3855, "LOR").when([] { return ms10(30); }).act([] { send_vvv("LOR"); }),
    at(3914, "LOR").when([] { return ms10(40); }).act([] { send_vvv("LOR"); }),
    at(3967, "LOR").when([] { return ms10(50); }).act([] { send_vvv("LOR"); }),
    at(3215, "LYL").when([] { return ml(15) && ml(5); }).set(26, 1222, 4).act([] { tfc_list(1, 18, "LYL"); }),
    at(3215, "LYL").when([] { return ml(15) && !ml(5); }).act(lyl_coast),
    at(3730, "LYL").when([] { return t.wHour == 13; }).set(26, 1222, 4).act([] { send_still("CQ CQ CQ DE LYL LYL LYL WX *            "); }),
    otherwise("LYL").when([] { return ml(15) && ml(5); }).set(26, 1222, 4).act([] { tfc_list(1, 18, "LYL"); }),
    at(3730, "LYL").when([] { return t.wHour != 13 && ml(15) && !ml(5); }).act(lyl_coast),
    at(3694, "LZS").act([] { send_cond("LZSN LZSN LZSN DE LZS LZS K"); }),
    at(3676, "MGJ").when([] { return night() && od(); }).set(15, 500, 5).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3318, "MGJ").when(night).set(15, 500, 4).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3794, "MGJ").when([] { return night() && ed(); }).set(15, 500, 4).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3082, "NBA").set(23, 850, 2).act([] { naval_coast("VVV VVV VVV DE NBA NBA NBA            ", "NBA", us_navy, 37); }),
    at(3900, "NDT").set(24, 850, 1).act([] { naval_coast("VVV VVV VVV NERK NERK NERK DE NDT NDT NDT     ", "NDT", us_navy, 37); }),
    at(3268, "NPG").set(23, 850, 1).act([] { naval_coast("VVV VVV VVV DE NPG NPG NPG            ", "NPG", us_navy, 37); }),
    at(3770, "NST").set(21, 850, 3).act([] { naval_coast("VVV VVV VVV DE NST NST NST     ", "NST", us_navy, 37); }),
    at(3230, "OVK").when(em).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    at(3379, "OVK").when(om).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    at(3829, "OVK").when([] { return t.wMonth % 3 == 0; }).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    // PBC: the broadcast at hours 3, 17 and 23, the tape at other night hours, by day neither
    at(3156, "PBC").within(em).pre(23, 1500, 4).when([] { return in_set(t.wHour, {3, 17, 23}); }).act(pbc_broadcast),
    otherwise("PBC").when([] { return !in_set(t.wHour, {3, 17, 23}) && night(); }).act(pbc_tape),
    at(3259, "PBC").within(om).pre(23, 1500, 4).when([] { return in_set(t.wHour, {3, 17, 23}); }).act(pbc_broadcast),
    otherwise("PBC").when([] { return !in_set(t.wHour, {3, 17, 23}) && night(); }).act(pbc_tape),
    // Soviet naval traffic
    at(3747, "RAL2").when([] { return reg1rus_night() && cond(5); }).set(26, 1400, 3).act([] { dialog1("RBY46 RBY46 RBY46 DE RAL2 RAL2 K"); send_stack(""); }),
    at(3759, "RAS92").when([] { return cond(5); }).set(23, KEEP, 2).act([] { send_stack("RIQ88 DE RAS92 QTC K"); }),
    at(3379, "RCV").when([] { return cond(6); }).set(25, 1400, 3).act([] { dialog1("RMBB DE RCV QSA4 K"); send_stack(""); }),
    at(3395).when([] { return t.wMinute >= 40; }).set(22, 1300, 3).act([] { send_dated(qtc_899); }),
    at(3832, "RCV").when([] { return cond(6); }).set(24, 1300, 3).act([] { dialog1("RJT22 DE RCV QYT9 K"); send_stack(""); }),
    at(3826, "RCV").when([] { return cond(5); }).set(24, 1300, 3).act([] { dialog1("RCJG DE RCV K"); send_stack(""); }),
    at(3933, "RFF$").when([] { return cond(7); }).set(25, 1400, 3).act([] {
        dialog1("RFFN DE RFF$ QSA? K");
        wait(1);
        dialog2("RFF$ DE RFFN QSA4 QSA? K");
        dialog1("RFFN DE RFF$ OK QSA4  ]");
        send_stack("");
    }),
    at(3175, "RIW").within([] { return reg1rus_night() && cond(5); }).pre(22, 1000, 4).when([] { return cond(2); }).act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(3339, "RJD56").when([] { return reg1rus_night() && mh(39) && oh() && em(); }).set(21, 750, 2).act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3875, "RJD56").when([] { return reg1rus_night() && mh(39) && oh() && om(); }).set(21, 750, 2).act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3808, "RJD69").when([] { return reg1rus_night() && oh() && mh(29); }).set(20, 1000, 3).act([] { send_stack("REO REO REO DE RJD69 RJD69 QTC"); }),
    at(3500, "RJD99").when([] { return t.wHour % 6 == 0 && od(); }).set(18, KEEP, 1).act([] { send("RBE99 DE RJD99 QSA3 QRV K"); wait(60); send_stack("RJD99 R956 K"); }),
    at(3891, "rjd99").when([] { return t.wMinute <= 9; }).set(21, 1800, 1).act([] { send_stack("rmu rmu rmu de rjd99 rjd99 qtc 285 85 2 17 10 285 = prognoz pogody = * * "); }),
    at(3890, "RJD99").when([] { return oh() && cond(5); }).set(21, 1800, 2).act([] { send_stack("RJP50 DE RJD99 QSA3 QRV K"); }),
    at(3890, "RJD99").when([] { return eh() && cond(4); }).set(22, 1600, 3).act([] {
        dialog1("RBHV DE RJD99 QSO RJP71 ? K");
        dialog2("RJD99 DE RBHV QSO NO K");
        dialog1("RJD99 OK SK");
        send_stack("");
    }),
    at(3875, "RJP99").when([] { return eh() && cond(4); }).set(20, KEEP, 2).act(rjp99_exchange),
    at(one_of<3192, 3714>).when([] { return in_span(t.wMinute, 30, 44) && oh(); }).set(20, 1200, 4).act([] { send_dated(qtc_983); }),
    at(one_of<3693, 3952>).when([] { return in_span(t.wMinute, 30, 44) && eh(); }).set(20, 1200, 4).act([] { send_dated(qtc_983); }),
    at(3755, "RTS").within([] { return reg3f_night() && cond(4); }).pre(21, 1900, 1).when(od).act([] { send_stack("RBN3 DE RTS K"); }),
    otherwise("RTS").act([] { send_stack("UGU2 UGU2 UGU2 DE RTS RTS QTC1 K"); }),
    at(3159, "SAB").set(KEEP, KEEP, 4).act([] { sitor_marker(1111, 15, "SAB"); }),
    at(3097, "SXA32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3651, "SXA32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3712, "SXA33").set(22, 1088, 5).act([] { send_still("VVV VVV DE SXA33 SXA33 + "); }),
    at(3685, "SXA").pre(22, 1088, 4).when([] { return t.wHour % 5 == 0; }).act([] { nato_broadcast("NAWS NAWS NAWS DE SXA SXA SXA", "K13A", rn_vsl_2, 167); }),
    otherwise("SXA").when([] { return in_set(t.wHour, {7, 13, 22}); }).act([] { nato_broadcast("SZAB SZAB SZAB DE SXA SXA SXA", "K13G", greek_navy_2, 20); }),
    otherwise("SXA2").act([] { send_still("VVV VVV K13A/K13G K13A/K13G DE SXA2 SXA2 + "); }),
    at(3678, "SXH32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXH32 SXH32 + "); }),
    at(3359, "TBH3").pre(23, 1000, 4).when([] { return t.wHour % 8 != 0; }).act([] { turkish_naval("VVV VVV VVV DE TBH3 TBH3 TBH3 T43B T43B T43B            ", "TBH"); }),
    otherwise("TBH3").act([] { nato_broadcast("TBDJ TBDJ TBDJ DE TBH3 TBH3 TBH3", "T43B", trk_navy2, 7); }),
    at(3190, "UDC/UBN").when([] { return oh_sked(30); }).set(35, 1100, 3).act([] { send_stack("CQ CQ DE UDC/UBN UDC/UBN QSW 473/319T/862T/12732/17T85 TFCLIST QTC SR$ FOR UOVT UOVT ULYU ULYU UWEM UWEM UMYV UMYV + PSE K"); }),
    at(3245, "UCE5").pre(35, 1000, 4).when([] { return in_set(t.wHour, {11, 17, 20}) && t.wMinute <= 4; }).act([] { tfc_list(1, 18, "UCE5"); uce5_coast(); }),
    otherwise("UCE5").act(uce5_coast),
    at(3160, "UCY2/UCY4").when([] { return in_span(t.wHour, 17, 18); }).set(27, 800, 2).act([] { send_stack("DE UCY2/UCY4 UCY2/UCY4 K"); }),
    at(3530, "UPB/UCZ").when([] { return ct(400, 430) || ct(500, 530); }).set(KEEP, 1440, 1).act([] { navarea_xiii("UPB/UCZ"); }),
    at(3625, "UFJ").when([] { return min_period(30, 45); }).set(36, 940, 3).act([] { coast_station_ex("DE UFJ UFJ K                ", "UFJ", ""); }),
    at(3165, "UFL").when([] { return t.wHour % 3 == 0; }).set(35, 1999, 1).act([] { send_still("CQ CQ DE UFL UFL QSS 3165/8595/12729/22656.5 KGC K               "); }),
    at(3195, "UGE2").when([] { return t.wHour == 12 && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3280, "UGE2").when([] { return t.wHour == 18 && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3735, "UGE2").when([] { return in_set(t.wHour, {6, 12, 18}) && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3160, "UGH2").when(reg3f_night).set(27, 1600, 1).act([] { send_cond("DE UGH2 K                   "); }),
    at(3737, "UIW").when([] { return t.wMinute <= 14; }).set(27, 940, 5).act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
    at(3620, "UJY").when([] { return ct(2030, 2100); }).set(23, 1000, 4).act([] { send_cq_anm("UJY", "NAWIP"); }),
    at(one_of<3190, 3237>, "USU").when([] { return t.wMinute <= 14; }).set(35, 940, 4).act([] { send_still("4KF 4KF DE USU USU K            "); }),
    at(3880, "UWS3").set(35, 940, 3).act([] { coast_station_ex("CQ CQ CQ DE UWS3 UWS3  QSS 4189/6292/8357.7 KGC K            ", "UWS3", "KIEW"); }),
    at(3215, "UZC2").when([] { return mh(30); }).act([] { send_cond_f1("UWG2 de UZC2 QRU 73 SK"); }),
    at(3185, "UZC2").set(21, 1100, 3).act([] { send_cond("UTN7 DE UZC2 QRU 73 SK"); }),
    at(3975, "VIX").set(26, 940, 1).act([] { send_still("VVV VVV VVV DE VIX 2/3/4/5/6 "); }),
    at(3842, "VPS").within([] { return in_span(t.wHour, 10, 20); }).pre(24, 1540, 1).when([] { return t.wMinute <= 4 && oh(); }).act([] { tfc_list(1, 8, "VPS"); }),
    otherwise("VPS8").act([] { coast_station_ex("CQ CQ CQ DE VPS8 VPS8 VPS8 QSX CH 5/6/7/8 4MHZ K                          ", "VPS", "HONGKONG"); }),
    at(3605, "VQA").when([] { return hl(10); }).set(20, 1100, 1).act([] { send_cond("?  QRZ? DE VQA K"); }),
    at(3610, "XSF2").when([] { return eh_sked(0); }).set(24, 1940, 1).act([] { send_still("CQ CQ CQ DE XSF2 XSF2 XSF2 K            "); }),
    at(3535, "6YI").when([] { return oh() && ml(10) && hl(12); }).set(21, 844, 1).qrh(2).act([] { send_stack("CQ CQ CQ DE 6YI 6YI 6YI K             "); }),
    at(3287, "CFH").act([] { rcn("CFH"); }),
    at(3192, "ZMBE").set(19, 1600, 0).act([] { send_cond_par("ZLO ZLO ZLO DE ZMBE ZMBE ZMBE K", 6); }),
    at(3201, "RCC").act([] { russian_navy_qsx("RCC", rus_navy_rcc, 21); }),
    at(3309, "RJI39").when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 1).act([] { ship_report(rji39_report, "RJI39 OK SK"); }),
    at(3337, "RMBB").when([] { return cond(5); }).set(27, KEEP, 3).act([] { send_stack("RCV RCV RCV DE RMBB RMBB K"); }),
    at(3350, "TT132").when([] { return cond(5); }).set(24, KEEP, 3).act([] { send_stack("TT132 2T317 T5858 T1432 T8121 = + RJC60 K"); }),
    at(3353, "REL5").when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 3).act([] { send("RJE65 RJE65 RJE65 de REL5 REL5 K"); wait(10); ship_report(rel5_report, "REL5 SK"); }),
    at(3372, "RJD99").act([] { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }),
    at(3511, "RFH61").when(eh).set(24, 550, 3).act([] { send_stack("RCV RCV RCV DE RFH61 RFH61 QTC K"); }),
    at(3547, "RCV").act([] { russian_navy_qsx("RCV", rus_navy_rcv, 33); }),
    at(3563, "RCRE").when([] { return cond(5); }).set(25, KEEP, 3).act([] { send_stack("RCV RCV RCV DE RCRE RCRE K"); }),
    at(3719, "RJD93").act([] { russian_navy_qsx("RJD93", rus_navy_rjd93, 5); }),
    at(3792, "RMP").act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(3876, "RJD52").act([] { russian_navy_qsx("RJD52", rus_navy_rjd52, 5); }),
    at(3809, "RGV87").act([] { qrr3("RGV87", "RJD52"); }),
    at(3816, "RJC30").act([] { qrr3("RJC30", "RMP"); }),
    // the port station
    at(3000).act([] { port_wave(3000); }),

    heading("naval odds and the night call-up groups"),
    // a search for an aircraft
    at(3105).when([] { return hist; }).set(17).act(bug),
    at(3105, "A").when([] { return hist && cond(6); }).act([] { send_stack("A A A A A A A A A A A A A A A A A A   NRUI  NRUI  NRUI  KK"); }),
    at(3105, "NRUI").when([] { return hist && cond(7); }).act([] { send_stack("KHAQQ DE NRUI WE CAN HEAR U GOOD ON 3105 SO PSE GVE US YOUR PSN ES GA ON 3105 + KKK"); }),
    // cut numbers and naval stations
    at(one_of<3142, 3530, 3733, 3774, 3777, 3878>).when([] { return cond(5); }).set(21, 1800, 1).act(cut_message),
    at(3132, "RFFN").when([] { return cond(4); }).set(23, 900, 4).act([] { dialog1("RFFP RFFP RFFP DE RFFN RFFN RFFN K"); }),
    at(3753).act(algerian_navy),
    at(3936).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(3, 3); }),
    at(3282).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(3, 3); }),
    at(3590, "UMS").pre(22, 940, 4).when([] { return cond(9); }).act([] { send_stack("UMS UMS UMS 25614 16319 25614 16319 25614 16319 "); }),
    otherwise("P").act([] { send_still("P        "); }),
    at(one_of<3081, 3842>).when([] { return reg1rus_night() && cond(7); }).act(russian_navy_2ww_nf_bf),
    at(3003).when(night).act(old_polish_navy),
    at(3928).act([] { polish_navy(0); }),
    at(3257).act(spanish_navy),
    at(3518).when(od).act(spanish_navy),
    at(3521).when(ed).act(spanish_navy),
    at(one_of<3296, 3681>).when([] { return cond(9); }).act(rand_jap_mil_call),
    at(3265).when(night).act(german_navy),
    at(one_of<3420, 3985>).when([] { return cond(4); }).act([] { data(150, 1); }),
    at(3141, "PVB").act([] { send_cond_bug("PVQ PVQ PVQ DE PVB PVB PVB K"); }),
    at(3738, "FNB").act([] { send_cond_bug("OKL OKL OKL DE FNB FNB FNB K"); }),
    at(3738, "DDF").act([] { stn(); ton = 1200; send_cond_bug_f1("LNF LNF DE DDF DDF QTC K"); }),
    at(3677, "LNS").when(oh).act([] { stn(); bug(); send_cond_par("LNV LNV DE LNS K", 3); }),
    otherwise("LNF").act([] { stn(); bug(); send_cond_par("LIT  LIT  LIT  DE  LNF K", 3); }),

    // night: aeronautical fixed stations, air-to-ground calls, V runs
    section(night),
        at(3144, "YUH").act([] { send_cond("YUAFF DE YUH K"); }),
        at(3160, "ZUJ").when([] { return ms10(15); }).act([] { send_cond_bug("VVV DE ZUJ ZUJ K"); }),
        at(3160, "5ST").when([] { return ms10(25); }).act([] { aero_fixed("5ST", "CRR", 6); }),
        at(3160, "3BN").when([] { return ms10(45); }).act([] { send_cond("5ST  5ST  5ST DE 3BN K"); }),
        at(3180, "CRR").when([] { return ms10(35); }).act([] { aero_fixed("CRR", "ZUJ", 6); }),
        at(3248, "CSY").act([] { a2g_sx("CSY"); }),
        at(3297, "FSR").when(eh).act([] { send_vvv("FSR"); }),
        at(3488, "YTL").act([] { send_vvv("YTL"); }),
        at(3490, "HAP").act([] { send_vvv("HAP"); }),
        at(3750, "FSR").when(oh).act([] { send_vvv("FSR"); }),
        at(3869, "5VX").act([] { send_cond("vvv 5VX 5VX K"); }),
        at(3885, "ZAT").when(oh).act([] { aero_fixed("ZAT", "HAM", 4); }),
        at(3885, "HAM").when([] { return !oh(); }).act([] { aero_fixed("HAM", "ZAT", 5); }),
    end_section(),

    // Russian night: aerodrome weather call-ups, aviation calls, V runs
    section(reg1rus_night),
        at(3407, "UIJ5").when([] { return ms(5) || ms(35); }).set(30, 1600).act([] { send_still("CQ CQ CQ DE UIJ5 UIJ5 UIJ5 TAF *            "); }),
        at(3407, "UUB").when([] { return ms(15) || ms(45); }).set(30, 2000).act([] { send_still("CQ CQ CQ DE UUB UUB UUB TAF *            "); }),
        at(3407, "RDFG").when([] { return ms(20) || ms(50); }).set(30, 1800).act([] { send_still("CQ CQ CQ DE RDFG RDFG RDFG TAF *            "); }),
        at(3422, "ROMW").act([] { clg_cond("ROMW", "RNIG", 3); }),
        at(3422, "RNIG").act([] { clg_cond("RNIG", "ROFN", 3); }),
        at(3815, "RFFQ").when([] { return ms(10) || ms(40); }).set(30, 1600).act([] { send_still("CQ CQ CQ DE RFFQ RFFQ RFFQ TAF *            "); }),
        at(3815, "UYJ").when([] { return ms(15) || ms(45); }).set(30, 1200).act([] { send_still("CQ CQ CQ DE UYJ UYJ UYJ TAF *            "); }),
        at(3815, "UBB2").when([] { return ms(25) || ms(55); }).set(30, 1400).act([] { send_still("CQ CQ CQ DE UBB2 UBB2 UBB2 TAF *            "); }),
        at(3815, "RFNG").when([] { return ms(0); }).act([] { clg_cond("RFNG", "UCIJ", 3); }),
        at(3815, "RFNG").when([] { return ms(5); }).act([] { clg_cond("RFNG", "UHI", 3); }),
        at(3815, "RFNG").when([] { return ms(20); }).act([] { clg_cond("RFNG", "RTW7", 3); }),
        at(3815, "RFNG").when([] { return ms(30); }).act([] { clg_cond("RFNG", "UBB2", 3); }),
        at(3815, "RFFQ").when([] { return ms(35); }).act([] { clg_cond("RFFQ", "UYG", 3); }),
        at(3815, "RLAP").when([] { return ms(55); }).act([] { clg_cond("RLAP", "RQCI", 3); }),
        at(3415, "UZW").act([] { send_vvv("UZW"); }),
        at(3435, "UIR").act([] { send_vvv("UIR"); }),
        at(3460, "UAF").act([] { send_vvv("UAF"); }),
        at(3470, "RLAQ").act([] { send_vvv("RLAQ"); }),
        at(3490, "UHJ").act([] { send_vvv("UHJ"); }),
        at(3690, "7OC").act([] { send_cond_bug("VVV  5AH 5AH DE 7OC 7OC K"); }),
        at(one_of<3850, 3950>, "7OC").set(19, 1700, 3).act([] { send_cond_bug("QRK? DE 7OC 7OC 7OC K"); }),
        at(3770, "AWM").set(24, 1900, 2).act([] { bug(); send_cond_par("AVO2 AVO2 AVO2 DE AWM AWM AWM K", 3); }),
        at(3690, "ETS").act([] { send_cond_bug("ETD3  ETD3  DE  ETS  ETS  QTC K"); }),
    end_section(),

    // Latin American night: the aeronautical fixed network, V runs
    section(reg2_night),
        at(3040, "XACF").when(ed).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3076, "OAA4").when(od).act([] { aero_fixed("OAA4", "OAG2", 6); }),
        at(3156, "XACF").when(od).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3158, "OAA3").when(ed).act([] { aero_fixed("OAA3", "OAG2", 6); }),
        at(3165, "XACF").when(oh).act([] { aero_fixed("XACF", "XACX", 7); }),
        at(3165, "XACF").when([] { return !oh(); }).act([] { aero_fixed("XACF", "XACP", 7); }),
        at(3189, "HIV").act([] { send_vvv("HIV"); }),
        at(3189, "YND2").act([] { send_vvv("YND2"); }),
        at(3225, "XACF").when([] { return ms(5); }).act([] { aero_fixed("XACF", "XACB", 5); }),
        at(3225, "XACF").when([] { return ms(15); }).act([] { aero_fixed("XACF", "XACH", 6); }),
        at(3225, "XACF").when([] { return ms(25); }).act([] { aero_fixed("XACF", "XACI", 8); }),
        at(3225, "XACF").when([] { return ms(35); }).act([] { aero_fixed("XACF", "XACG", 6); }),
        at(3225, "XACF").when([] { return ms(45); }).act([] { aero_fixed("XACF", "XACT", 7); }),
        at(3231, "WHZ").act([] { send_cond_bug("VVVV  DE WHZ WHZ K"); }),
        at(3233, "VP3XY").act([] { send_vvv("VP3XY"); }),
        at(3285, "WRW").when([] { return ml(30); }).act([] { a2g_sx("WRW"); }),
        at(3312, "CXC4").when(oh).act([] { aero_fixed("CXC4", "CXC3", 5); }),
        at(3312, "CXC").when([] { return !oh(); }).act([] { aero_fixed("CXC", "CXC7", 6); }),
        at(3312, "CXC").when(oh).act([] { aero_fixed("CXC", "CXC5", 7); }),
        at(3312, "CXC4").when([] { return !oh(); }).act([] { aero_fixed("CXC4", "CXC2", 8); }),
        at(3325, "TIT").when(od).act([] { send_vvv("TIT"); }),
        at(3340, "HIV5").when([] { return ms10(0); }).act([] { aero_fixed("HIV5", "CMM", 6); }),
        at(3340, "OAP4").when([] { return ms10(10); }).act([] { aero_fixed("OAP4", "OAH3", 6); }),
        at(3340, "OAQ3").when([] { return ms10(20); }).act([] { aero_fixed("OAQ3", "OAS3", 6); }),
        at(3340, "OAA3").when([] { return ms10(30); }).act([] { aero_fixed("OAA3", "OAX3", 7); }),
        at(3340, "OAA3").when([] { return ms10(40); }).act([] { aero_fixed("OAA3", "OAC4", 8); }),
        at(3340, "OAA4").when([] { return ms10(50); }).act([] { aero_fixed("OAA4", "OAM3", 5); }),
        at(3360, "VFG").act([] { send_cond_bug_f1("VVVV EIP EIP EIP DE VFG VFG VFG K"); }),
        at(3387, "CXN").act([] { send_vvv("CXN"); }),
        at(3390, "HC1Q").act([] { send_cond_bug("VVVVV DE HC1Q HC1Q K"); }),
        at(3550, "PJG").act([] { send_cond_bug_f1("VVV DE PJG PJG K"); }),
        at(3730, "TIT").when(ed).act([] { send_vvv("TIT"); }),
        at(3732, "TGB").act([] { send_vvv("TGB"); }),
        at(one_of<3485, 3773>, "CAK").act([] { send_vvv("CAK"); }),
    end_section(),
    section(reg2_day),
        at(3411, "HRTA").when(od).act([] { send_vvv("HRTA"); }),
        at(3915, "HRTA").when(ed).act([] { send_vvv("HRTA"); }),
    end_section(),
    section(reg3f_night),
        at(3170, "GADHM").act([] { send_cond_bug("VZCY VZCY DE GADHM GADHM GADHM K"); }),
        at(3175, "GAETV").act([] { send_cond_bug("VZCY VZCY DE GAETV GAETV GAETV K"); }),
        at(3175, "AWB").when(reg3m_night).act([] { a2g_sx("AWB"); }),
    end_section(),

    heading("aeronautical, weather and air force stations"),
    // aeronautical stations
    at(3233, "ZDY").when([] { return t.wHour <= 12; }).act([] { aero_fixed("ZDY", "ZDZ", 8); }),
    at(3127, "OAA3").when([] { return in_span(t.wHour, 1, 10); }).act([] { aero_fixed("OAA3", "WHZ", 4); }),
    at(3189, "HKG46").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HKG46"); }),
    at(3620, "HC1Q").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HC1Q"); }),
    at(3170, "HKG27").when([] { return t.wHour >= 10; }).act([] { send_cond_bug("VVVV   WHZ WHZ DE HKG27 HKG27 K"); }),
    at(3720, "HXI").when([] { return (t.wHour < 12 || t.wHour > 21) && od(); }).act([] { send_vvv("HXI"); }),
    at(3935, "HXI").when([] { return (t.wHour < 12 || t.wHour > 21) && ed(); }).act([] { send_vvv("HXI"); }),
    at(3070, "WRB").when([] { return ml(5); }).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
    at(3070).when([] { return mh(4); }).act(panam_grace_net),
    at(3333, "DENNE").when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(3298, "ZKAMI").act([] { send_cond("ZLF ZLF ZLF DE ZKAMI K"); }),
    at(3500, "RBFI").when(oh).act([] { aeroflot("RBFI", "RBDT"); }),
    at(3470, "RBFI").when(eh).act([] { aeroflot("RBFI", "RBFC"); }),
    at(3300, "ULA").when(oh).act([] { aeroflot("ULA", "RBUW"); }),
    at(3490, "UDI").when(eh).act([] { aeroflot("UDI", "RBOW"); }),
    at(3285, "EIP").when([] { return mh(29); }).act([] { aero_qte(2, "EIP"); }),
    at(3985, "OXS").act([] { aero_qte(2, "OXS"); }),
    at(3995, "A9C").act([] { aero_qte(2, "A9C"); }),
    // weather call-ups
    at(3195, "SAW/SMA3/SMA7").when([] { return ct(848, 900) || ct(1148, 1200) || ct(2048, 2100); }).set(22, 1000, 3).act([] { send_still("QRA QRA QRA DE SAW/SMA3/SMA7 QSW 86/6 3195 7732/5            "); }),
    at(3340, "9GC").when([] { return ms10(5); }).set(22, 1400, 2).act([] { send_still("CQ CQ CQ DE 9GC 9GC 9GC WX            "); }),
    at(3703, "3XM").when([] {
        return ct(20, 30) || ct(330, 340) || ct(630, 640) || ct(745, 755) || ct(930, 940) || ct(1245, 1255) ||
               ct(1540, 1550) || ct(1840, 1850) || ct(2120, 2130);
    }).set(21, 1400, 1).act([] { send_still("CQ CQ CQ DE 3XM 3XM 3XM WX            "); }),
    at(3630, "5TN").when([] { return ms10(20) && (h(0) || h(3) || h(6) || h(21)); }).set(20, 1500, 1).act([] { send_still("CQ CQ CQ DE 5TN 5TN 5TN WX            "); }),
    at(3822, "TSE").when([] {
        return ct(1825, 1835) || ct(1855, 1905) || ct(2125, 2135) || ct(2155, 2205) || ct(25, 35) || ct(55, 105) ||
               ct(130, 140) || ct(325, 335) || ct(355, 405);
    }).set(20, 1500, 2).act([] { send_still("CQ CQ CQ DE TSE TSE TSE WX            "); }),
    // French military tapes, keyed with these settings unless a close came first
    step().set(19, 1000, 4),
    at(3248, "FDC").when(em).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3768, "FDC").when(om).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3683, "FDC23").act([] { send_still("VVV VVV VVV DE FDC23 FDC23 FDC23 AR                "); }),
    at(3306, "FDE2").act([] { send_still("VVV VVV VVV DE FDE2 FDE2 FDE2 AR                "); }),
    at(3347, "FDE14").act([] { send_still("VVV VVV VVV DE FDE14 FDE14 FDE14 AR               "); }),
    at(3656, "FDI7").act([] { send_still("VVV VVV VVV DE FDI7 FDI7 FDI7 AR               "); }),
    at(3142, "FDG").when([] { return t.wMonth <= 3; }).act([] { send_still(fdg_tape); }),
    at(3626, "FDG").when([] { return in_span(t.wMonth, 4, 5); }).act([] { send_still(fdg_tape); }),
    at(3061, "FDG").when([] { return in_span(t.wMonth, 6, 7); }).act([] { send_still(fdg_tape); }),
    at(3218, "FDG").when([] { return in_span(t.wMonth, 8, 9); }).act([] { send_still(fdg_tape); }),
    at(3814, "FDG").when([] { return t.wMonth >= 10; }).act([] { send_still(fdg_tape); }),
    at(3180, "FDG2").act([] { send_vvv("FDG2"); }),
    at(3341, "FDI8").act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8 AR               "); }),
    at(3124, "FDI22").when([] { return t.wMonth <= 4; }).act([] { send_still(fdi22_tape); }),
    at(3300, "FDI22").when([] { return in_span(t.wMonth, 5, 8); }).act([] { send_still(fdi22_tape); }),
    at(3940, "FDI22").when([] { return t.wMonth >= 9; }).act([] { send_still(fdi22_tape); }),
    at(3269, "FZA").when(oh).set(KEEP, 700, 1).act([] { send_still("VVV VVV VVV DE FZA FZA FZA AR                "); }),
    at(3755).when([] { return night() && od(); }).act(faf),
    at(3965).when([] { return night() && ed(); }).act(faf),
    // air defence and air force stations
    step(stn),
    at(3466).when(em).act(rea4),
    at(3476).when(om).act(rea4),
    at(3410).act(vde),
    at(3141).act(ins),
    at(one_of<3228, 3281, 3386, 3651, 3838>).when(ed).act([] { pvo(0); }),
    at(one_of<3213, 3271, 3361, 3430, 3802>).when(od).act([] { pvo(0); }),
    at(3073, "MPU").within(night).when([] { return t.wMinute % 3 == 0; }).act([] { raf_qso("MPU"); }),
    otherwise("MPU").set(25, 1400, 3).act([] { send_still("MPU MPU KKK KKK  "); }),
    at(3850, "RCB").set(21, 1300, 3).act([] { send_cond("RMU51 de RCB qly2 qsx 1949 qwh 2530.5 +"); }),
    at(3698).act(chinese_air_def),
    at(3214, "ONY77").when(oh).act([] { send_cond_bug("DE ONY77 ZKJ2 + ]"); }),
    at(3023).act(mil_acft_sos),
    at(3116, "ZSS7").act([] { send_cond_bug("ZRB2 ZRB2 DE ZSS7 ZSS7 K"); }),
    at(3650).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_1, 6, 25); }),
    at(3195).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_3, 8, 25); }),
    at(3320).when(odd_minute).act([] { duplex_fix_ncs(3, russian_af_net_1, 3); }),
    at(3305, "REA").act([] { clg_cond_f1("REA", "RUH", 3); }),
    at(3370, "REA").act([] { clg_cond_f1("REA", "RNM2", 3); }),
    at(3265, "CFQ").act([] { send_cond_bug_f1("VVVV CHP CHP CHP DE CFQ CFQ CFQ K"); }),
    // hist: wartime air stations
    hist_section(),
        at(3333, "H7H").when([] { return cond(5); }).set(12, 750, 3).act([] { send_stack("7AW 7AW 7AW V H7H H7H H7H K"); }),
        at(3439, "34D").act([] { Air_Warning_Message("34D"); }),
        at(3861, "C4F").act([] { Air_Warning_Message("C4F"); }),
        at(3019).when([] { return cond(6); }).act([] { send_group_run(group6f, gr); send_stack(" +"); }),
        at(3258).act(RAF_Main_Weather_Code),
        at(3249).act([] { aeaf_msg(0); }),
        at(3804).act([] { aeaf_msg(1); }),
        at(3746).when(eh).act(asp),
        at(3652).when(oh).act(asp),
        at(3451).act(pol_af),
    end_section(),
    at(3745, "ONY27").act([] { send_cond("DE ONY27 K"); }),
    at(one_of<3240, 3815>, "MUY").when([] { return night() && eh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    at(3522, "MUY").when([] { return night() && oh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    // before noon: bug-keyed call-ups on frequency-shift keying
    section([] { return t.wHour <= 11; }),
        at(3159, "CIV").act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(3233, "VEV").act([] { send_cond_bug_f1("VED VED DE VEV VEV K"); }),
        at(3237, "CIC").act([] { send_cond_bug_f1("VED VED DE CIC CIC K"); }),
        at(3273, "VED").act([] { send_cond_bug_f1("VEY VEY DE VED VED K"); }),
        at(3273, "VEA").act([] { send_cond_bug_f1("VVVV  VEB VEB DE VEA VEA K"); }),
        at(3293, "VYJ").act([] { send_cond_bug_f1("VVVV  CHP CHP DE VYJ VYJ K"); }),
        at(3317, "CIJ").act([] { send_cond_bug_f1("VVV  CIH CIH CIH DE CIJ CIJ CIJ K"); }),
        at(3370, "CIH").act([] { send_cond_bug_f1("VVV  VER VER VER DE CIH CIH CIH K"); }),
        at(3370, "CID").act([] { send_cond_bug_f1("VEL VEL VEL DE CID CID CID K"); }),
        at(3374, "VXA").act([] { send_cond_bug_f1("CHP CHP DE VXA VXA K"); }),
        at(3378, "CIH").act([] { send_cond_bug_f1("VVV CIY CIY CIY DE CIH CIH CIH K"); }),
        at(3382, "CGR").act([] { send_cond_bug_f1("VVVV  CHP CHP DE CGR CGR K"); }),
        at(3390, "VYB").act([] { send_cond_bug_f1("CIH CIH DE VYB VYB K"); }),
        at(3394, "VYB").act([] { send_cond_bug_f1("CGR CGR DE VYB VYB K"); }),
        at(3394, "CFF").act([] { send_cond_bug_f1("VVVV   CFH CFH CFH DE CFF CFF CFF K"); }),
        at(3398, "VEL").act([] { send_cond_bug_f1("VED VED DE VEL VEL K"); }),
        at(3398, "CFQ").act([] { send_cond_bug_f1("VVV CFH CFH CFH DE CFQ CFQ CFQ K"); }),
    end_section(),

    heading("call-up tapes, the night net, intelligence and fixed nets"),
    // call-up tapes
    at(3446, "ZBL").act([] { cuban_army("EGZ DE ZBL K"); }),
    step().set(21, 1900, 1),
    at(3380, "4XML").act([] { send_still("V BFR7 BFR7 BFR7 DE 4XML 4XML     "); }),
    at(3397, "QF3K").act([] { send_still("V T3AP T3AP T3AP DE QF3K QF3K     "); }),
    at(3440, "6PXJ").act([] { send_still("V ABYZ ABYZ ABYZ DE 6PXJ 6PXJ     "); }),
    at(3547, "L9CC").act([] { send_still("V CP17 CP17 CP17 DE L9CC L9CC     "); }),
    at(3562, "SSC5").act([] { send_still("V TLU1 TLU1 TLU1 de SSC5 SSC5     "); }),
    at(3642, "3A7D").act([] { send_still("V DKG6 DKG6 DKG6 DE 3A7D 3A7D     "); }),
    at(3797, "DRV8").act([] { send_still("V H2FL H2FL H2FL DE DRV8 DRV8     "); }),
    at(3297, "Q7NW").when([] { return t.wMinute % 3 != 0; }).act([] { send_still("V GKVZ GKVZ GKVZ DE Q7NW Q7NW     "); }),
    otherwise().act(cut_message),
    at(3330, "2SLC").when([] { return t.wMinute % 3 != 0; }).act([] { send_still("V MW3D MW3D MW3D DE 2SLC 2SLC     "); }),
    otherwise().act(cut_message),
    at(3820, "NR").act([] { send_cond("NR 72 2130 RMKS 3892 TO 3326/3842 = COMM/215/LZ229A2/3897/3326 AGN  NR 72 2130 RMKS 3892 TO 3326/3842 = COMM/215/LZ229A2/3897/3326 AR"); }),
    // night: the exchange net of clandestine stations, two tapes, the Czech army nets
    section(night),
        step().set(22, 1300, 3),
        at(3485, "J7XD").set(18, 1500).act([] { send_still("J7XD J7XD J7XD = D3QK D3QK D3QK +  "); }),
        at(3808, "S8BD").when([] { return ms(40); }).act([] { send_stack("C6CP C6CP C6CP de S8BD S8BD XXX OMYL 601  OMYL 601 K"); }),
        at(3843, "U4NP").when([] { return ms10(10); }).set(KEEP, 800).act([] { send_stack("HRT6 HRT6 HRT6 de U4NP U4NP XXX MOSAZ 432  MOSAZ 432 K"); }),
        at(3388, "F2TM").when([] { return ms10(10); }).act([] {
            dialog1("F2TM CFM MOSAZ 432 K");
            wait(4);
            dialog2("M5DT CFM MOSAZ 432 K");
            wait(4);
            dialog3("V2LG CFM MOSAZ 432 K");
        }),
        at(3838, "JG8F").when([] { return ms(0); }).act([] { call_rk("CH8N DE JG8F QSA4 K", 4); }),
        at(3232, "CH8N").when([] { return ms(0); }).act([] { qsa_rk("JG8F JG8F JG8F DE CH8N CH8N QSA? K", "CH8N OK QSA4 K"); }),
        at(3895, "A4PK").when([] { return ms(55); }).act([] { call_rk("CH8N DE A4PK QSA4 K", 4); }),
        at(3803, "CH8N").when([] { return ms10(15); }).act([] { send_stack("TR2F TR2F TR2F de CH8N CH8N XXX PERLA 517  PERLA 517 K"); }),
        at(3337, "S8BD").when([] { return ms10(30); }).act([] { qsa_rk("U5NR U5NR U5NR DE S8BD S8BD S8BD QSA? K", "S8BD OK QSA4 K"); wait(4); }),
        at(3849, "U5NR").when([] { return ms10(30); }).act([] { call_rk("S8BD DE U5NR QSA4 QSA? K", 6); }),
        at(3397, "S8BD").when([] { return ms10(45); }).act([] { qsa_rk("I4N5 I4N5 I4N5 DE S8BD S8BD S8BD QSA? K", "S8BD OK QSA4 K"); wait(4); }),
        at(3158, "S8BD").when([] { return ms(55); }).act([] { send_stack("C6CP C6CP C6CP de S8BD S8BD XXX NOCLEH 578  NOCLEH 578 K"); }),
        at(3273, "U4NP").when([] { return ms10(0); }).act([] { qsa_rk("F2TM F2TM F2TM DE U4NP U4NP QSA? K", "U4NP OK QSA4 K"); }),
        at(3334, "U4NP").when([] { return ms10(20); }).act([] { qsa_rk("M5DT M5DT M5DT DE U4NP U4NP QSA? K", "U4NP OK QSA4 K"); }),
        at(3843, "M5DT").when([] { return ms10(20); }).act([] { call_rk("U4NP DE M5DT QSA4 K", 5); }),
        at(3247).when([] { return ms(30); }).act([] { send_stack(ch8n_message); }),
        at(3381, "H").set(18, 950, 3).act([] { send_still_f1("H K V H H K V H H K V H = N V K L N V K L N V K L + "); }),
        at(3487, "F").set(18, 950, 3).act([] { send_still_f1("F C Q R F C Q R F C Q R = A 7 K G A 7 K G A 7 K G + "); }),
        at(one_of<3848, 3935, 3972>).when([] { return t.wMinute % 4 == 0 && od(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(one_of<3737, 3876, 3953>).when([] { return t.wMinute % 4 == 0 && ed(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(3169).when([] { return t.wMinute % 4 == 0 && od() && eh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3398).when([] { return t.wMinute % 4 == 0 && od() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3214).when([] { return t.wMinute % 4 == 0 && ed() && eh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3951).when([] { return t.wMinute % 4 == 0 && ed() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    end_section(),
    // the cipher school
    at(3409, "FCQ").act([] { send_vvv("FCQ"); }),
    at(3881, "FAV22").when(od).set(23, 1200, 4).act(fav22_lesson),
    at(3753).when([] { return t.wDay == 22; }).act(fav22),
    at(3819).when([] { return t.wDay == 23; }).act(fav22),
    at(3824).when([] { return t.wDay == 26; }).act(fav22),
    // the night nets of four divisions: a message in odd minutes, a radio check in even ones
    section([] { return ct(1900, 400); }),
        step().set(21, 900, 4),
        at(3252, "4YXR").when(odd_minute).act([] { qtc_after("4YXR 4YXR 4YXR QTC", 2, 10, 40, 2, 129); }),
        at(3252).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_60_111_3_night, 8, 21); }),
        at(3361, "7BAN").when(odd_minute).act([] { qtc_after("7BAN 7BAN 7BAN QTC", 2, 10, 40, 2, 129); }),
        at(3361).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_61_112_night, 12, 21); }),
        at(3524, "8C1H").when(odd_minute).act([] { qtc_after("8C1H 8C1H 8C1H QTC", 2, 10, 40, 2, 129); }),
        at(3524).when(even_minute).act([] { simplex_fix_radiocheck(ddr38_111_1_night, 8, 21); }),
        at(3699, "AVKB").when(odd_minute).act([] { qtc_after("AVKB AVKB AVKB QTC", 2, 10, 40, 2, 129); }),
        at(3699).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_39_121_night, 5, 21); }),
    end_section(),
    at(3506, "USI").when([] { return cond(5); }).set(22, KEEP, 4).act([] { send_stack("3O5 3O5 3O5 DE USI USI QSA? K"); }),
    at(3390, "DHJ48").when([] { return t.wDayOfWeek == 1; }).act([] { send_vvv("DHJ48"); }),
    at(3541, "DHJ48").when([] { return t.wDayOfWeek == 2; }).act([] { send_vvv("DHJ48"); }),
    at(3908, "MSF").set(19, 750, 3).act([] { send_cond("DE MSF"); }),
    at(3895, "IEA20").when([] { return cond(6); }).set(17).act([] { send_stack("IEA88 IEA88 DE IEA20 IEA20  K"); }),
    at(3286, "YMH").when([] { return cond(2); }).act([] { clg_cond_bug("YMH", "IBA", 4); }),
    otherwise("IBA").act([] { clg_cond("IBA", "IBH", 4); }),
    // a training net in the afternoon: one coin for the four stations
    section([] { return t.wHour >= 12 && cond(4); }),
        step().set(KEEP, 1700, 1),
        at(one_of<3593, 3764>, "B3A").act([] { training_qtc("NIS NIS NIS DE B3A B3A B3A  QSA 5 QTC", 3, 88); }),
        at(3640, "LNK").act([] { training_qtc("AJC AJC AJC DE LNK LNK LNK ", 0, 11); }),
        at(one_of<3639, 3777>, "8RI").act([] { send_stack("VVV  PK2 DE 8RI QSL QTC"); }),
        at(3690, "H722").act([] { send_stack("H761 H761 H761 DE H722 H722 K"); }),
    end_section(),
    at(3892).when([] { return cond(3); }).act([] { simplex_fix_radiocheck(nato_net_01_, 10, 23); }),
    // intelligence: the call of the day on the 5th and the 20th
    at(3874).when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute <= 29; }).set(17, 1700, 1).hand(1).act(lgd_calls),
    at(3977).when([] { return t.wDay == 20 && t.wHour == 15 && t.wMinute <= 29; }).set(17, 1700, 1).hand(1).act(opk_message),
    at(3977, "LGD").when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute <= 29; }).set(18, 1500, 3).hand(1).act(lgd_answer),
    at(3235).when(od).act(a2a_network_rc_ncs),
    at(3394).when(ed).act(a2a_network_rc_ncs),
    at(3185).when(od).act(a2a_network_rc_osn),
    at(3325).when(ed).act(a2a_network_rc_osn),
    // flash messages and cipher broadcasts
    at(one_of<3333, 3354>, "WEGI").act([] { xxx_flash("XXX XXX XXX WEGI WEGI 07982 WERSTANNY 1345 9277 k", 2); }),
    at(3216, "VUOZ").act([] { xxx_flash("XXX XXX XXX VUOZ VUOZ 54046 ZEMLEWED 4097 5573 K", 2); }),
    at(3207, "NW").act([] { send_cond("VVVV NW NW NW ! 69T22 444T5 365T9 KKK"); }),
    at(3835, "LDBO").when([] { return oh() && om(); }).set(21, KEEP, 4).act([] { qtc_after("LDBO LDBO LDBO QTC", 3, 20, 30, 3, 150); }),
    at(3866, "LDBO").when([] { return oh() && em(); }).set(21, KEEP, 4).act([] { qtc_after("LDBO LDBO LDBO QTC", 3, 20, 30, 3, 150); }),
    at(3207, "OVNC").act([] { send_cond("OVNC QJG QYT6 K"); }),
    at(3284).when(night).act(swiss_army),
    at(3261).when([] { return cond(5); }).act([] { duplex_fix_ncs(6, ukrainian_army_1, 3); }),
    at(3211, "K4AP").act([] { send_cond("2O2D DE K4AP OK ZBY ZMB ZZU QYT6 K"); }),
    at(3863, "2O2D").act([] { send_cond("2O2D RK"); }),
    at(3852, "FAN").when([] { return t.wHour == 21; }).act([] { send_vvv("FAN"); }),
    // fixed radio-check nets and the rest, with fresh parameters
    step(stn),
    at(3174).act([] { simplex_fix_radiocheck(zhp_net_, 6, 80); }),
    at(one_of<3157, 3175>, "YNJ").act([] { send_vvv("YNJ"); }),
    at(3186, "KWS78").set(12, 1000, 5).act([] { send_still("QRA QRA QRA DE KWS78 KWS78 KWS78 QSX 3/4/7/10/14 K                                         "); }),
    at(3310, "KRH50").set(12, 1200, 4).act([] { send_still("QRA QRA QRA DE KRH50 KRH50 KRH50 QSX 5/7/13 K                            "); }),
    at(one_of<3275, 3299, 3372>).when([] { return t.wDay % 5 == 0; }).act([] { simplex_fix_radiocheck(wogl_net, 5, 25); }),
    at(3170, "OLB5").set(15, 700, 5).act([] { send_still("OLB5  "); }),
    at(3239).when([] { return em() && ct(1800, 600); }).act(olx),
    at(3280).when([] { return om() && ct(1800, 600); }).act(olx),
    at(3312, "UFC").when([] { return cond(7); }).set(24, 1000, 4).act([] { send_cond("UAL UAL UAL DE UFC UFC K"); }),
    at(3314, "hep3").set(32, 1000, 3).act([] { send_still("vvv vvv vvv de hep3 hep3 hep3 +                                       "); }),
    at(one_of<3332, 3869>).when([] { return ct(500, 1100); }).act([] { simplex_fix_radiocheck(oer_moi_net, 9, 12); }),
    at(3326, "LKS2").when([] { return t.wHour % 3 == 0; }).set(21, 800, 3).act([] { send_still("VVV DE LKS2 LKS2 LKS2         "); }),
    at(3319, "CKR2").when([] { return t.wMinute % 6 == 0; }).set(21, 800, 2).act([] { send_still("VVV VVV VVV DE CKR2 CKR2 CKR2        "); }),
    at(3815, "PGB11").when(od).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE PGB11 PGB11 PGB11 K               "); }),
    at(3801, "DEK23").when([] { return night() && oh(); }).act([] { clg_cond(" DEK23 ", " DEK32 ", 4); }),
    at(3801, "ONC88").when([] { return night() && eh(); }).act([] { clg_cond("ONC88", "PGA88", 4); }),
    // cut numbers
    at(3025).when([] { return ed() && eh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3244).when([] { return ed() && oh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3389).when([] { return od() && eh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3926).when([] { return od() && oh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3803).act(time_strings),
    at(3326, "U34D").when([] { return in_span(t.wMinute, 20, 29) || in_span(t.wMinute, 50, 59); }).set(21, 800).act([] { send_still("U34D         "); }),
    at(3515, "322").when([] { return t.wHour % 10 == 0; }).set(18, 1000).act([] { send_stack("322 322 307304 307304"); }),
    at(3848, "FIT37").when([] { return cond(4); }).act([] { clg_cond("FIT37", "FIT75", 4); }),
    at(3628, "PLXW").act([] { send_cond("PZAK PZAK PZAK DE PLXW PLXW K"); }),
    at(3838, "VGKE").act([] { send_cond("NLAT DE VGKE QSA NO QSY92516 QSA SK"); }),
    at(3593, "GMP").act([] { qsa_exchange("GMP", "OEQ", 4); }),
    at(3593, "FSB").act([] { qsa_exchange("FSB", "ONA20", 4); }),
    at(3593, "FSB").act([] { qsa_exchange("FSB", "CSJ", 4); }),
    at(3831).when([] { return t.wHour == 22; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(3838).when([] { return t.wHour == 23; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(one_of<3165, 3175, 3245, 3345>).when([] { return ct(2200, 400); }).act(wpc),
    // bug-keyed nets on frequency-shift keying
    at(3728, "7RA20").act([] { send_cond_bug("VVV 7RA20 7RA20 K"); }),
    at(3237, "NHB").act([] { send_cond_bug_f1("VVVV NHB NHB  K"); }),
    at(3261, "CKK").act([] { send_cond_bug_f1("VVVV CKF CKF DE CKK CKK  K"); }),
    at(3261, "CKE").act([] { send_cond_bug_f1("CKK CKK CKK DE CKE CKE CKE K"); }),
    at(3320, "HRX3").when(oh).act([] { send_cond_bug_f1("VVVVV   HRG3 HRG3 HRG3 DE HRX3 HRX3 HRX3 ZOH K"); }),
    otherwise("HRF3").act([] { send_cond_bug_f1("HRX3 HRX3 DE HRF3 HRF3 ZHC? K"); }),
    at(3265, "HRF3").when(eh).set(KEEP, 1500, 2).act([] { send_cond_bug_f1("HRQ4 DE HRF3 K"); }),

    heading("army call-up nets, telecom and inter-island radiotelegraph"),
    // army call-ups by day
    section([] { return in_span(t.wHour, 11, 20); }),
        at(3640, "PZK36").act([] { clg_cond("PZK36", "PZJ36", 2); }),
        at(3640, "PZW36").act([] { clg_cond("PZW36", "PZL36", 2); }),
        at(3640, "PZK36").act([] { clg_cond("PZK36", "PZM36", 0); }),
    end_section(),
    // bug-keyed army nets and V runs
    at(3505, "PJI5").act([] { send_cond_bug("PJL5 PJL5 DE PJI5 PJI5 K"); }),
    at(3600, "PJL5").when([] { return cond(7); }).set(24).act([] { send_stack_f1("PJI5 PJI5 DE PJL5 PJL5 K"); }),
    at(3600, "ZFW").when([] { return in_span(t.wHour, 11, 21) && cond(8); }).set(16).act([] { send_stack("VVVV   ZES DE ZFW K"); }),
    at(one_of<3180, 3635>, "YNQ").act([] { send_vvv("YNQ"); }),
    at(one_of<3215, 3587>, "ZFR").act([] { send_vvv("ZFR"); }),
    at(one_of<3350, 3520>, "YSX").act([] { send_vvv("YSX"); }),
    at(one_of<3520, 3630>, "XFIR").set(20).act([] { send_cond_bug("XFIG XFIG XFIG DE XFIR XFIR XFIR K"); }),
    at(3606, "XFIU").act([] { send_cond_bug("XFIR XFIR XFIR DE XFIU XFIU XFIU K"); }),
    at(3997, "XFII").act([] { clg_cond_bug("XFII", "XFIV", 2); }),
    at(3160, "TIA3").act([] { send_vvv("TIA3"); }),
    at(3640, "TIA").act([] { send_cond_bug("VVVV  YNQ YNQ DE TIA TIA ZOH K"); }),
    // the CL net
    at(3525, "CLU").act([] { send_cond_bug("VVVV CLU CLU K"); }),
    at(3525, "CLM").act([] { send_cond_bug("CLA CLA CLA DE CLM K"); }),
    at(3540, "CLE").when(oh).act([] { send_cond_bug("VVVV    CLI  CLI  CLI  DE  CLE CLE K"); }),
    otherwise("CLB").act([] { send_cond_bug("CLF CLF CLF DE CLB CLB CLB K"); }),
    at(3530, "CLA").act([] { send_cond_bug("CLI CLI CLI DE CLA K"); }),
    at(3555, "CLA").act([] { send_cond_bug("CLM  CLM CLM  DE CLA CLA K"); }),
    at(3600, "CLA").when(oh).act([] { send_cond_bug("CLF  CLF  CLF  DE CLA CLA K"); }),
    otherwise("CLC").act([] { send_cond_bug("VVVV CLA  CLA  CLA  CLA  DE CLC CLC K"); }),
    at(3625, "CLD").act([] { send_cond_bug("VVVV CLA  CLA  CLA  CLA  DE CLD CLD K"); }),
    at(3600, "CLQ").when(od).act([] { send_cond_bug("CLA CLA DE CLQ CLQ K"); }),
    otherwise("CLK").act([] { send_cond_bug("CLA CLA DE CLK CLK K"); }),
    at(3600, "CLF").when([] { return t.wMinute <= 19; }).act([] { send_cond_bug("CLA CLA CLA DE CLF CLF CLF K"); }),
    at(3600, "GRS").when([] { return t.wMinute >= 40; }).act([] { send_cond_bug("GRS HOMBRE 73 ] EE"); }),
    at(3515, "CLI").when([] { return ml(5); }).act([] { send_cond_bug("VVVV  CLB  CLB  CLB  CLB  DE CLI CLI K"); }),
    at(3635, "HJS81").act([] { send_cond_bug("HKX35  HKX35  HKX35  DE HJS81 HJS81 HJS81 K"); }),
    at(3340, "HJV31").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_cond_bug("HKQ29 HKQ29 DE HJV31 HJV31 ZOH K"); }),
    at(3635, "QRA?").act([] { send_vvv("QRA?"); }),
    at(3570, "CLZ").when(oh).act([] { send_cond_bug("CLZ   CLZ   CLZ   "); }),
    otherwise("CLZ").act([] { send_cond_bug("CLG CLG CLG DE CLZ ZOH URG K"); }),
    at(3570, "CLN").when(od).act([] { send_cond_bug("CLZ  CLZ  CLZ  DE CLN CLN K"); }),
    otherwise("CLJ").act([] { send_cond_bug("CLZ CLZ DE CLJ CLJ K"); }),
    at(3570, "CLG").act([] { send_cond_bug("CLZ DE CLG K"); }),
    at(3570, "CLE").act([] { send_cond_bug("VVV   CLZ  CLZ  CLZ DE CLE CLE K"); }),
    at(3590, "CLV").when([] { return t.wHour < 4 || t.wHour > 11; }).act([] { send_vvv("CLV"); }),
    at(one_of<3320, 3603>, "TEQ4").act([] { send_vvv("TEQ4"); }),
    // telecom operators
    at(3730, "VSZ").when([] { return ct(630, 645); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "VQN23", ""); }),
    at(3730, "VSZ").when([] { return ct(730, 745); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "ZJU", ""); }),
    at(3745, "VSZ").when([] { return ct(800, 1000); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "VQK", ""); }),
    at(3752, "KTN").when([] { return ct(1200, 2200); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTN", "KTJ", ""); }),
    at(3890, "CRZ").when(reg3f_night).set(KEEP, 1800, 1).act([] { telecom_opchat_dx("CRZ", "CRE", ""); }),
    // the inter-island radiotelegraph, one circuit an hour
    at(3695, "MAKASSER").when([] { return h(18); }).act([] { indonesian_intr_ptt("MAKASSER", "BORNEO"); }),
    at(3695, "MAKASSER").when([] { return h(19); }).act([] { indonesian_intr_ptt("MAKASSER", "CELEBES"); }),
    at(3695, "MAKASSER").when([] { return h(20); }).act([] { indonesian_intr_ptt("MAKASSER", "TIMOR"); }),
    at(3710, "AMBOINA").when([] { return h(14); }).act([] { indonesian_intr_ptt("AMBOINA", "LARAT"); }),
    at(3710, "AMBOINA").when([] { return h(15); }).act([] { indonesian_intr_ptt("AMBOINA", "SAMLAKI"); }),
    at(3710, "AMBOINA").when([] { return h(16); }).act([] { indonesian_intr_ptt("AMBOINA", "TEPA"); }),
    at(3710, "AMBOINA").when([] { return h(17); }).act([] { indonesian_intr_ptt("AMBOINA", "WONRELI"); }),
    at(3725, "BANDOENG").when([] { return h(21); }).act([] { indonesian_intr_ptt("BANDOENG", "DJAMBI"); }),
    at(3725, "BANDOENG").when([] { return h(22); }).act([] { indonesian_intr_ptt("BANDOENG", "PANGKALPINANG"); }),
    at(3725, "BANDOENG").when([] { return h(15); }).act([] { indonesian_intr_ptt("BANDOENG", "TANJ PANDAN"); }),
    at(3725, "BANDOENG").when([] { return h(16); }).act([] { indonesian_intr_ptt("BANDOENG", "TANJ PINANG"); }),
    at(3745, "MAKASSER").when([] { return h(16); }).act([] { indonesian_intr_ptt("MAKASSER", "DENPASSAR"); }),
    at(3745, "MAKASSER").when([] { return h(17); }).act([] { indonesian_intr_ptt("MAKASSER", "AMPENAN"); }),
    at(3745, "MAKASSER").when([] { return h(18); }).act([] { indonesian_intr_ptt("MAKASSER", "BALIKPAPAN"); }),
    at(3745, "MAKASSER").when([] { return h(19); }).act([] { indonesian_intr_ptt("MAKASSER", "KOEPANG"); }),
    at(3745, "MAKASSER").when([] { return h(20); }).act([] { indonesian_intr_ptt("MAKASSER", "BANJERMASIN"); }),
    at(3745, "MAKASSER").when([] { return h(21); }).act([] { indonesian_intr_ptt("MAKASSER", "SAMARINDA"); }),
    at(3752, "DJAKARTA").when([] { return h(8); }).act([] { indonesian_intr_ptt("DJAKARTA", "BANGKA"); }),
    at(3752, "DJAKARTA").when([] { return h(6); }).act([] { indonesian_intr_ptt("DJAKARTA", "PADANG"); }),
    at(3752, "DJAKARTA").when([] { return h(7); }).act([] { indonesian_intr_ptt("DJAKARTA", "PALEMBANG"); }),
    at(3752, "DJAKARTA").when([] { return h(9) || h(21); }).act([] { indonesian_intr_ptt("DJAKARTA", "BANDOENG"); }),
    at(3752, "DJAKARTA").when([] { return h(10) || h(22); }).act([] { indonesian_intr_ptt("DJAKARTA", "SEMARANG"); }),
    at(3752, "DJAKARTA").when([] { return h(11) || h(23); }).act([] { indonesian_intr_ptt("DJAKARTA", "SOERABAJA"); }),
    at(3785, "DJAKARTA").when([] { return h(19); }).act([] { indonesian_intr_ptt("DJAKARTA", "BANJERMASIN"); }),
    at(3790, "MEDAN").when([] { return h(13); }).act([] { indonesian_intr_ptt("MEDAN", "SUMATRA"); }),
    at(3810, "MAKASSER").when([] { return h(14); }).act([] { indonesian_intr_ptt("MAKASSER", "CELEBES"); }),
    at(3810, "MAKASSER").when([] { return h(15); }).act([] { indonesian_intr_ptt("MAKASSER", "MOLUCCAS"); }),
    at(3870, "BALIKPAPAN").when([] { return h(17); }).act([] { indonesian_intr_ptt("BALIKPAPAN", "KOEPANG"); }),
    at(3870, "BANJERMASIN").when([] { return h(18); }).act([] { indonesian_intr_ptt("BANJERMASIN", "MENADO"); }),
    at(3870, "BANJERMASIN").when([] { return h(19); }).act([] { indonesian_intr_ptt("BANJERMASIN", "DJAKARTA"); }),
    // the coastal telegraph of China
    at(3157).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(3160).when([] { return hh(9) && ms20(45); }).act(chinese_ptt),
    at(3162).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(3165).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(3170).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(3172).when([] { return ct(1100, 100) && ms10(45); }).act(chinese_ptt),
    at(3175).when([] { return hh(9); }).act(chinese_ptt),
    at(3177).when([] { return hh(9); }).act(chinese_ptt),
    at(3180).when([] { return ct(1100, 100) && ms10(45); }).act(chinese_ptt),
    at(3182).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(3185).when([] { return ct(1100, 100) && ms10(45); }).act(chinese_ptt),
    at(3190).when([] { return ms10(45); }).act(chinese_ptt),
    at(3195).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(3197).when([] { return ct(1100, 100) && ms30(0); }).act(chinese_ptt),
    at(3202).when([] { return ct(1100, 100) && ms30(15); }).act(chinese_ptt),
    at(3204).when([] { return ct(1200, 200) && ms30(15); }).act(chinese_ptt),
    at(3207).when([] { return hh(11) && ms10(15); }).act(chinese_ptt),
    at(3209).when([] { return ct(1100, 100) && ms30(15); }).act(chinese_ptt),
    at(3212).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    at(3215).when([] { return ct(1100, 100) && ms30(55); }).act(chinese_ptt),
    at(3218).when([] { return ct(1200, 300) && ms10(25); }).act(chinese_ptt),
    at(3220).when([] { return hh(11) && ms10(5); }).act(chinese_ptt),
    at(3226).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    // call-ups by day
    section(reg2_day),
        step().set(KEEP, KEEP, 2),
        at(3798, "QT").act([] { send_cond_bug("QT5 QT5 DE QT QT K"); }),
        at(3745, "KC").act([] { send_cond_bug("KC7 KC7 DE KC KC K"); }),
        at(3760, "KC").act([] { send_cond_bug("KC8 KC8 DE KC KC K"); }),
        at(3800, "KM").act([] { send_cond_bug("KM4 KM4 DE KM KM K"); }),
        at(3841, "KC").act([] { send_cond_bug("KC4 KC4 DE KC KC K"); }),
        at(3170, "KC").act([] { send_cond_bug("KC6 KC6 DE KC KC K"); }),
        at(3512, "KC").act([] { send_cond_bug("LH LH DE KC KC K"); }),
    end_section(),
    at(3584, "W").when(reg2_night).set(15, 700, 1).act([] { send_still("W            "); }),
    // a number station that moves with the month
    at(3060).when([] { return t.wMonth % 6 == 1; }).act(m3),
    at(3392).when([] { return t.wMonth % 6 == 2; }).act(m3),
    at(3828).when([] { return t.wMonth % 6 == 3; }).act(m3),
    at(3250).when([] { return t.wMonth % 6 == 4; }).act(m3),
    at(3450).when([] { return t.wMonth % 6 == 5; }).act(m3),
    at(3923).when([] { return t.wMonth % 6 == 0; }).act(m3),
    at(3232, "XFIG").when(ed).act([] { send_cond_bug("vvvv XFIG XFIG radiogramma k"); }),
    at(3235, "XFIG").when(od).act([] { send_cond_bug("vvvv XFIG XFIG radiogramma k"); }),

    heading("message stations, weather, time signals and the amateur band"),
    // cipher and message stations
    at(3848, "CLV").when([] { return cond(4); }).set(24, KEEP, 3).act(clv_message),
    at(3497, "WLM").set(23, KEEP, 1).act([] { send("QST QST QST DE WLM WLM WLM"); wait(2); send_stack(aars_msg_01); }),
    at(one_of<3330, 3355>, "HJZ25").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HJZ25"); }),
    at(3305, "TEG").when(od).act([] { send_vvv("TEG"); }),
    at(3330, "TEG").when(ed).act([] { send_vvv("TEG"); }),
    at(3158, "VRZ9").act([] { send_cond_bug("ZBB9 ZBB9 ZBB9 DE VRZ9 VRZ9 VRZ9 K"); }),
    at(3162, "HKG34").act([] { send_cond_bug("HKG23 HKG23 DE HKG34 HKG34 ZOH K"); }),
    at(3168, "HIC20").when(oh).act([] { send_cond_bug("HIA22 HIA22 DE HIC20 HIC20 ZOH K"); }),
    otherwise("HIA22").act([] { send_cond_bug("HIP24 HIP24 DE HIA22 HIA22 ZOH? K"); }),
    at(3240, "HIA21").when(oh).act([] { send_cond_bug("HIP22 HIP22 DE HIA21 HIA21 ZHC? ZOH ZOH? K"); }),
    otherwise("HIM20").act([] { send_cond_bug("HIA21 HIA21 DE HIM20 HIM20 K"); }),
    at(3360, "TES2").act([] { send_vvv("TES2"); }),
    at(3500, "TDA3").when([] { return t.wHour < 6 || t.wHour > 11; }).act([] { send_vvv("TDA3"); }),
    at(3160, "PZK31").when(oh).act([] { send_cond_bug("PZJ31 PZJ31 DE PZK31 PZK31 ZOH K"); }),
    at(3160, "PZM31").when([] { return !oh(); }).act([] { send_cond_bug("PZL31 PZL31 DE PZM31 PZM31 ZOH K"); }),
    at(3171, "FYC").when([] { return t.wMinute <= 39; }).set(KEEP, 1222, 3).act([] { telecom_opchat_dx("FYC", "FQN", ""); }),
    at(3171, "HIA24").when([] { return t.wMinute >= 45 && oh(); }).act([] { clg_cond("HIA24", "HIO20", 2); }),
    at(3171, "HIA24").when([] { return t.wMinute >= 45 && !oh(); }).act([] { clg_cond("HIA24", "HIO21", 2); }),
    at(3229).when([] { return cond(8); }).act([] { indicator_qtc(2, 20 + std::rand() % 10, ""); }),
    at(3255).when([] { return od() && night(); }).act(qtc_5f_undef),
    at(3893).when([] { return ed() && night(); }).act(qtc_5f_undef),
    // FPX and its six callers, by the minute
    section([] { return t.wHour < 4 || t.wHour > 9; }),
        at(3840, "FPR").when([] { return t.wMinute <= 9; }).act([] { send_cond_bug("FPX FPX DE FPR FPR K"); }),
        at(3840, "FPS").when([] { return in_span(t.wMinute, 10, 19); }).act([] { send_cond_bug("FPX FPX DE FPS FPS K"); }),
        at(3840, "FPT").when([] { return in_span(t.wMinute, 20, 29); }).act([] { send_cond_bug("FPX FPX DE FPT FPT K"); }),
        at(3840, "FPU").when([] { return t.wMinute >= 50; }).act([] { send_cond_bug("FPX FPX DE FPU FPU K"); }),
        at(3915, "FPV").when([] { return in_span(t.wMinute, 30, 39); }).act([] { send_cond_bug("FPX FPX DE FPV FPV K"); }),
        at(3915, "FPW").when([] { return in_span(t.wMinute, 40, 49); }).act([] { send_cond_bug("FPX FPX DE FPW FPW K"); }),
    end_section(),
    at(3737, "ZOE").act([] { send_vvv("ZOE"); }),
    at(3112, "WJV").act([] { send_vvv("WJV"); }),
    at(3148, "KZU").act([] { send_vvv("KZU"); }),
    // weather call-ups and bulletins
    at(3156, "HMA").when([] { return t.wHour % 6 == 0; }).set(21, 1800, 1).act([] { send_still("VVV VVV CP DE HMA HMA HMA            "); }),
    at(3160, "FQN").when([] { return t.wHour % 4 == 0 && t.wMinute <= 14; }).set(27, 1800, 1).act([] { send_still("CQ CQ CQ DE FQN FQN FQN METEO *          "); }),
    at(3232, "CNO").when([] { return ct(1935, 1955); }).set(17, 1400, 2).act([] { send_still("CQ CQ CQ DE CNO CNO CNO METEO            "); }),
    at(3247, "ZKLF").when([] { return t.wHour % 4 == 0; }).set(21, 1700, 1).act([] { send_still("CQ CQ CQ DE ZKLF ZKLF ZKLF WX *          "); }),
    at(3636).when([] { return in_set(t.wHour, {7, 19, 21}) && ml(30); }).set(21, 800, 3).act(tah_weather),
    at(3641).when([] { return t.wHour % 6 == 4; }).set(24, 1900, 2).act(bmb_wx),
    otherwise("BMB").act([] { send_still("VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *                    "); }),
    at(3770, "RTK2").act([] { send_vvv("RTK2"); }),
    at(3823, "IMA").when([] { return t.wHour % 6 == 0; }).set(24, 1200, 4).act([] { send_still("CQ CQ CQ DE IMA IMA IMA WX *             "); }),
    at(3826).when([] { return t.wHour % 6 == 0; }).act(meteo_warszawa),
    at(3890, "HCQ").when([] { return in_set(t.wHour, {13, 19}); }).set(20, 1200, 2).act([] { send_still("CQ CQ CQ DE HCQ HCQ HCQ WX *             "); }),
    at(3220, "LSV/2/4/5").set(18, 1200, 2).act([] { send_still("VVV VVV VVV DE LSV/2/4/5 LSV/2/4/5 LSV/2/4/5            "); }),
    at(3218, "JMB/2/3").when([] { return t.wHour == 10; }).set(24, 1240, 2).act([] { send_still("CQ CQ CQ DE JMB/2/3 JMB/2/3 JMB/2/3 WX *               "); }),
    at(3730, "VSZ").when([] { return ct(1140, 1145); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZJU26", 0); }),
    at(3730, "VSZ").when([] { return ct(1145, 1200); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZIT25", 0); }),
    at(3745, "VSZ").when([] { return ct(1145, 1200); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "VQK", 0); }),
    at(3517, "VQA").when([] { return hl(10); }).set(20, 1100, 1).act([] { send_cond("VSP  VSP  VSP DE VQA QTC1 K"); }),
    // time signals
    at(3330).set(KEEP, KEEP, 2).act(ts),
    at(3810, "HD2IOA").when([] { return t.wMinute == 59 && hl(12); }).set(13, 1000, 1).act([] { send_times("HD2IOA   ", 12); }),
    at(3810).when([] { return hl(12); }).act(ts),
    // the amateur band
    at(3505).when([] { return night() && oh(); }).act(amateur_dx),
    at(range(3509, 3511)).when([] { return night() && oh(); }).act(dx_pileup),
    at(3510).when([] { return night() && eh(); }).act(amateur_dx),
    at(one_of<3504, 3515, 3516>).when([] { return night() && eh(); }).act(dx_pileup),
    at(3510).when([] { return day() && eh(); }).act(spe_event),
    at(3515).when([] { return day() && oh(); }).act(spe_event),
    at(3501).when(night).act(cq_dx),
    at(range(3511, 3549)).when([] { return t.wDayOfWeek <= 5 && !(t.wDayOfWeek == 4 && ct(1500, 1700)); }).act(amateur_tfc),
    otherwise().when([] { return t.wDayOfWeek == 6; }).act(contest_qso),
    at(range(3550, 3559)).act(amateur_tfc),
    at(3560).act(qrp_qso),
    at(range(3561, 3578)).when([] { return t.wDayOfWeek == 6; }).act(amateur_tfc),
    at(range(3511, 3549)).when([] { return t.wDayOfWeek == 4 && ct(1500, 1700); }).act(spk),
    at(one_of<3517, 3523, 3529>).act(contest_qso),
    section(odd_minute),
        at(3520, "Q7QQQQ").when([] { return not_3r5_test() && cond(3); }).set(40, KEEP, 4).act([] { send_still("CQ CQ CQ DE Q7QQQQ Q7QQQQ Q7QQQQ K            "); }),
        at(3544, "SQ4ZXJ/QRPP").when([] { return not_3r5_test() && cond(6); }).set(18, 2000, 0).act([] { send_still("CQ CQ CQ DE SQ4ZXJ/QRPP SQ4ZXJ/QRPP SQ4ZXJ/QRPP K                         "); }),
        at(3569, "SO5KZW").when([] { return night() && cond(4); }).set(50, KEEP, 4).act([] { send_stack("SN2QXT  SN2QXT  SN2QXT  DE  SO5KZW  SO5KZW  SO5KZW  K"); }),
        at(3570, "UR8XZ").when([] { return night() && cond(6); }).set(30, KEEP, 3).act([] { send_still("CQ CQ CQ DE UR8XZ UR8XZ PSE K                 "); }),
        at(3575, "UA1QZX").when([] { return night() && cond(4); }).set(22, KEEP, 3).act([] { send_cond_bug("CQ QUA CQ QUA CQ QUA DE UA1QZX UA1QZX UA1QZX PSE K"); }),
        at(3597, "UA4XJQ").when([] { return night() && cond(8); }).set(23).act([] { send_still("CQ CQ CQ DE UA4XJQ UA4XJQ UA4XJQ PSE K            "); }),
        at(3722, "YU8QZ").when([] { return night() && cond(9); }).set(22).act([] { send_still("CQ CQ CQ DE YU8QZ YU8QZ YU8QZ K            "); }),
    end_section(),
    at(3555).when([] { return cond(5); }).act(german_qso),
    at(3519).when([] { return not_3r5_test() && cond(5); }).act(polish_qso),
    at(3579).when([] { return ct(620, 800) || ct(1500, 1800); }).act(propagation_info),
    at(3581, "K6XV").when([] { return night() && eh(); }).set(21, 1400, 1).act([] { send_still("QST QST QST DE K6XV K6XV K6XV *             "); }),
    at(3643).when([] { return ml(30) && (h(12) || h(15)); }).set(24, 1300, 1).act([] { send_stack(tcn_opening); }),
    at(3844, "TIFI").when([] { return hist && sked(223); }).act([] { send_cq_anm("TIFI", " K"); }),

    heading("background: teleprinter, fax and voice ranges"),
    // background: teleprinter, fax and voice over ranges
    bkgnd_section(),
        at(range(3581, 3599)).when([] { return t.wSecond % 5 == 0; }).act([] { rtlx("RYRYRY", 170, 45); }),
        at(range(3731, 3739)).when([] { return t.wSecond % 7 == 0; }).act([] { fax(120, 576); }),
        at(range(3602, 3799)).act([] { fone_cond(3); }),
        at(range(3801, 3998)).when(night).with([] { qsa = std::rand() % 2; }).act([] { fone_cond(10); }),
    end_section(),

    heading("the hist sections and the odd-minute group"),
    // hist: a telecom chat, early Canadian stations, the Polish government net, ciphers, RAF nets
    hist_section(),
        at(3332).when([] { return ct(1100, 2000); }).set(27, 1555, 0).act([] { telecom_opchat_dx("", "KIO", ""); }),
        at(3302, "WOY").when([] { return ms(35); }).act([] { qsa_exchange("WOY", "WOB", 2); }),
        at(one_of<3409, 3846>, "FLD").when(night).act([] { send_cond_bug("VVV FBH2 FBH2 DE FLD FLD K"); }),
        section([] { return t.wHour <= 11; }),
            at(3222, "CIV").when(oh).act([] { qsa_exchange("CIV", "CIK", 200); }),
            at(3222, "CIE").when([] { return eh() && ed(); }).act([] { qsa_exchange("CIE", "CIV", 200); }),
            at(3222, "CIP").when([] { return eh() && od(); }).act([] { qsa_exchange("CIP", "CIV", 200); }),
            at(3280, "CIW").when(oh).act([] { clg_cond("CIW", "CIH", 200); }),
            at(3280, "VEK").when(eh).act([] { clg_cond("VEK", "CIH", 200); }),
            at(3280, "CIJ").when([] { return eh() && ed(); }).act([] { qsa_exchange("CIJ", "CIH", 200); }),
            at(3280, "VER").when([] { return oh() && ed(); }).act([] { qsa_exchange("VER", "CIH", 200); }),
            at(3280, "CIY").when([] { return eh() && od(); }).act([] { qsa_exchange("CIY", "CIH", 200); }),
            at(3280, "CIT").when([] { return oh() && od(); }).act([] { qsa_exchange("CIT", "CIH", 200); }),
            at(3335, "VEK").when([] { return eh() && ed(); }).act([] { qsa_exchange("VEK", "VEN", 200); }),
            at(3335, "CIY").when([] { return oh() && ed(); }).act([] { qsa_exchange("CIY", "CII", 200); }),
            at(3335, "VEK").when([] { return eh() && od(); }).act([] { qsa_exchange("VEK", "VEP", 200); }),
            at(3335, "VEO").when([] { return oh() && od(); }).act([] { qsa_exchange("VEO", "VEP", 200); }),
            at(3335, "VEE").when([] { return eh() && cond(9); }).act([] { qsa_exchange("VEE", "VEE2", 200); }),
            at(3335, "CIH").when(oh).act([] { clg_cond("CIH", "VEK", 200); }),
            at(3335, "CIH").when([] { return !oh(); }).act([] { clg_cond("CIH", "CIW", 200); }),
        end_section(),
        at(3435, "BAF").when([] { return in_span(t.wHour, 21, 22); }).set(17, 2666).act([] { qsy_call("VVV VVV BAF BAF BAF QSA? K", "BAF QSA 5 K", "BAF  R QSY 08 ]"); }),
        at(3320, "UGJ").when([] { return in_span(t.wHour, 21, 22); }).set(20, 1000).act([] { qsy_call("UGJ UGJ UGJ QSA3 K", "UGJ QSY 08 K", "UGJ ]"); }),
        at(3080, "BSK").when(ed).act([] { send_vvv("BSK"); }),
        at(3456).when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
        at(3456).when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
        at(3456).when([] { return ct(855, 910); }).act([] { pol_gov_ldn_net_wrk(12); }),
        at(3456).when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(13); }),
        at(3698).when([] { return t.wDayOfWeek == 1 && em() && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
        at(3698).when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
        at(3791).when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
        at(3791).when([] { return t.wDayOfWeek == 2 && om() && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
        at(3791).when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
        at(3798).when([] { return t.wDayOfWeek == 5 && om() && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(4); }),
        at(3798).when([] { return ct(1730, 1830); }).act([] { pol_gov_ldn_net_wrk(6); }),
        at(3895).when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
        at(3895).when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
        at(3895).when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),
        at(3130).act([] { enigma(10 + rnd(30)); }),
        at(3140).act([] { enigma(10 + rnd(30)); }),
        at(3450).act([] { enigma(10 + rnd(30)); }),
        at(3480, "O$L").act([] { send_cond("VVV O$L O$L QSV K"); }),
        at(3650).act([] { enigma(10 + rnd(30)); }),
        at(3890).act([] { simplex_fix_radiocheck(raf_hfdf_net, 5, 24); }),
        at(3240).when(oh).act([] { simplex_fix_radiocheck(raf_net_001, 8, 24); }),
        at(3440).act([] { simplex_fix_radiocheck(raf_net_014, 8, 24); }),
        at(3860).act([] { simplex_fix_radiocheck(raf_net_024, 7, 24); }),
    end_section(),
    // odd minutes: wartime aircraft, carriers, an air army corps, an artillery weather message
    section(odd_minute),
        at(3007, "SMW").when(od).act([] { vvs_2ww_aircraft("SMW", "OV"); }),
        at(3152, "SMW").when(ed).act([] { vvs_2ww_aircraft("SMW", "OV"); }),
        at(3172, "BN").when(od).act([] { vvs_2ww_aircraft("BN", "BX"); }),
        at(3266, "BN").when(ed).act([] { vvs_2ww_aircraft("BN", "BX"); }),
        at(3343, "CVG").when(od).act([] { vvs_2ww_aircraft("CVG", "GK"); }),
        at(3385, "CVG").when(ed).act([] { vvs_2ww_aircraft("CVG", "GK"); }),
        at(3350, "BAF").when(od).act([] { vvs_2ww_aircraft("BAF", "DC"); }),
        at(3362, "BAF").when(ed).act([] { vvs_2ww_aircraft("BAF", "DC"); }),
        at(3432, "AHI").when(od).act([] { vvs_2ww_aircraft("AHI", "NM"); }),
        at(3113, "AHI").when(ed).act([] { vvs_2ww_aircraft("AHI", "NM"); }),
        at(3460, "SQH").when(od).act([] { vvs_2ww_aircraft("SQH", "WO"); }),
        at(3227, "SQH").when(ed).act([] { vvs_2ww_aircraft("SQH", "WO"); }),
        at(3682, "JCV").when(od).act([] { vvs_2ww_aircraft("JCV", "MO"); }),
        at(3100, "JCV").when(ed).act([] { vvs_2ww_aircraft("JCV", "MO"); }),
        step().set(KEEP, KEEP, 2),
        at(one_of<3063, 3116, 3121, 3123, 3132, 3193>).act([] { n0n(1400); }),
        at(one_of<3200, 3212, 3270, 3279, 3294>).act([] { n0n(1400); }),
        at(one_of<3315, 3356, 3408, 3450, 3468, 3497>).act([] { n0n(1400); }),
        at(one_of<3512, 3563, 3673>).act([] { n0n(1400); }),
        at(3428, "STA").when(night).act([] { rus_air_army_corps("STA", "4FC"); }),
        at(3851, "INR").when(day).act([] { rus_air_army_corps("INR", "HCO"); }),
        at(one_of<3442, 3871>).sz(1).with([] { spd -= 4; }).act(artillery_weather),
    end_section(),
    at(3741, "JFI").act([] { aussie_tng_net("JFI"); }),
    // hist: the Second World War
    hist_section(),
        at(3090).act([] { wehrmacht_net(wehrmacht_net_60, 5, 1); }),
        at(3415).act([] { wehrmacht_net(wehrmacht_net_61, 8, 1); }),
        at(3556).act([] { wehrmacht_net(wehrmacht_net_62, 5, 1); }),
        at(3879).act([] { wehrmacht_net(wehrmacht_net_63, 5, 1); }),
        at(3360).act([] { wehrmacht_net(wehrmacht_net_64, 8, 1); }),
        at(3724).act([] { wehrmacht_net(wehrmacht_net_65, 5, 1); }),
        at(3047).act([] { wehrmacht_net(wehrmacht_net_66, 5, 1); }),
        at(3441).act([] { wehrmacht_net(wehrmacht_net_67, 5, 1); }),
        at(3980).act([] { wehrmacht_net(wehrmacht_net_68, 8, 1); }),
        at(3508).act([] { wehrmacht_net(wehrmacht_net_69, 8, 1); }),
        at(3695).act([] { wehrmacht_net(wehrmacht_net_30, 5, 1); }),
        at(3010).act([] { wehrmacht_net(wehrmacht_net_31, 6, 1); }),
        at(3529).act([] { wehrmacht_net(wehrmacht_net_32, 5, 1); }),
        at(3679).act([] { wehrmacht_net(wehrmacht_net_33, 8, 1); }),
        at(3486).act([] { wehrmacht_net(wehrmacht_net_34, 8, 1); }),
        at(3992).act([] { wehrmacht_net(wehrmacht_net_35, 5, 1); }),
        at(3789).act([] { wehrmacht_net(wehrmacht_net_36, 8, 1); }),
        at(3384).act([] { wehrmacht_net(wehrmacht_net_37, 8, 1); }),
        at(3238).act([] { wehrmacht_net(wehrmacht_net_38, 7, 1); }),
        at(3223).act([] { wehrmacht_net(wehrmacht_net_39, 8, 1); }),
        at(3166).act([] { wehrmacht_net(wehrmacht_net_55, 5, 1); }),
        at(3709).act([] { wehrmacht_net(wehrmacht_net_56, 6, 1); }),
        at(3263).act([] { wehrmacht_net(wehrmacht_net_57, 8, 1); }),
        at(3338).act([] { wehrmacht_net(wehrmacht_net_58, 8, 1); }),
        at(3947).act([] { wehrmacht_net(wehrmacht_net_59, 4, 1); }),
        at(one_of<3029, 3071, 3131, 3194, 3224, 3285, 3311, 3358, 3448, 3456, 3527, 3535, 3661, 3749, 3896, 3962>).act(wehrmacht_low_level),
        at(3444).when(night).act([] { luftwaffe(luftwaffe_net_04); }),
        at(3887).when(night).act([] { luftwaffe(luftwaffe_net_11); }),
        at(one_of<3058, 3274, 3423, 3631, 3872>).when(oh).act(luftwaffe_acft),
        at(one_of<3108, 3364, 3564, 3739, 3983>).when(eh).act(luftwaffe_acft),
        at(3237, "WTJ").act([] { send_cond_bug_f1("WTU WTU DE WTJ WTJ QTC K"); }),
        at(3830, "WYZ").act([] { send_cond_bug_f1("WAR WAR V WYZ WYZ K"); }),
        at(3250, "K60").act([] { send_vvv("K60"); }),
        at(3260, "Y98").when(od).act([] { send_vvv("Y98"); }),
        otherwise("85A").act([] { send_vvv("85A"); }),
        at(3243).act(us_mil_tng_tfc),
        at(3585, "NXZ").when([] { return in_span(t.wHour, 10, 17); }).set(21, 1850, 1).act([] { send_still("VVV VVV VVV LOTE LOTE V NXZ NXZ                "); }),
        at(3195, "NCO").when([] { return cond(7); }).set(16, 1850, 1).act([] {
            send("NZW NZW V NCO NCO  Z  K");
            wait(5);
            send_stack("NZW V NCO  NR1/NSS  F  NR977 ii Z ii 0F2 1830 0F3 0F4 1F0 ii O ii = AIR RAID ON PEARL HARBOR  X THIS IS NOT DRILL + K");
        }),
        at(3200, "DYN").when(night).act([] { polish_army_old("DYN", "JEZ"); }),
        at(3748, "OBL").act([] { polish_army_old("OBL", "WAD"); }),
    end_section(),

    heading("military nets, cipher and low-power stations"),
    // military traffic: a cipher station, fleet texts, British army nets, a coded weather bulletin
    at(3072, "V2F").when([] { return t.wMinute % 12 == 0; }).set(17).act(v2f_message),
    at(3198).when([] { return t.wMinute % 8 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(3383).when([] { return t.wMinute % 9 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(3210).act([] { british_army(british_army_div_net_1, 6); }),
    at(3344).act([] { british_army(british_army_div_net_6, 6); }),
    at(3225, "E3C").when([] { return ms(30); }).act([] { stn(); spd = 21; wx_code("E3C", "METEO AREA DOG", 111, test_obs_stn, 4); }),
    at(3236, "VMOW").when([] { return cond(4); }).act(vmow_qtc),
    at(3221).when(night).act(pol_mil_qtc5l),
    at(3918).when(eh).act(pol_mil_qtc5l),
    at(3219, "RPR1").when([] { return night() && cond(4); }).set(KEEP, KEEP, 4).act([] { send("RPR1 DE "); send(call4l()); send_stack("K"); }),
    // night radio checks, NATO exchanges, kana, direction finding
    at(3234).when([] { return night() && eh_sked(0); }).act([] { army_short_rc(2); }),
    at(3751).when([] { return night() && eh_sked(0); }).act([] { army_short_rc(2); }),
    at(3191).when([] { return night() && eh_sked(5); }).act([] { army_short_rc(2); }),
    at(3374).when([] { return night() && eh_sked(5); }).act([] { army_short_rc(2); }),
    at(3565).when([] { return night() && eh_sked(10); }).act([] { army_short_rc(2); }),
    at(3811).when([] { return night() && eh_sked(10); }).act([] { army_short_rc(2); }),
    at(3056).when([] { return t.wMinute % 4 == 0 && eh(); }).act(nato_qso),
    at(3921).when([] { return t.wMinute % 4 == 0 && oh(); }).act(nato_qso),
    at(3184).act(nato_radio_silence),
    at(3351).when([] { return in_span(t.wHour, 12, 19); }).act([] { katokana_qtc(4, 100); }),
    at(3919, "8Ya").when([] { return cond(8); }).set(17, KEEP, 1).katokana(1).act([] { send("f!2 f!2 f!2 DE 8Ya 8Ya 8Ya K"); send_stack(""); }),
    at(3087).when(night).act(peleng_network),
    // cipher stations with four-letter calls: one coin for the five
    section([] { return cond(3); }),
        step().set(KEEP, KEEP, 4),
        at(3882).act([] { qtc_after(call4l(), 1, 10, 40, 3, 130); }),
        at(3897).set(20, 1000).act([] { f1(); send(call4l()); wait(1); qtc5f(nr, 10 + std::rand() % 50); send_stack("+"); }),
        at(3951).act([] { qtc_after(call4l(), 1, 10, 40, 3, 131); }),
        at(3217).act([] { qtc_after(call4l(), 1, 20, 0, 3, 131); }),
        at(3267).act([] { send(call4l()); wait(1); sz = 1; qtc5f(nr, 10 + std::rand() % 50); send_stack(" +"); sz = 0; }),
    end_section(),
    at(3258).act([] { qsl(call4l()); }),
    // radio-check nets
    at(3376).when([] { return t.wMinute % 3 == 0 && oh(); }).act([] { simplex_qtc(3, 1); }),
    at(3920).when([] { return t.wMinute % 3 == 0 && eh(); }).act([] { simplex_qtc(3, 1); }),
    at(3254).act([] { duplex_osn(7, 2); }),
    at(3592).act([] { duplex_osn(5, 1); }),
    at(3894).act([] { duplex_osn(5, 1); }),
    at(3231).act([] { duplex_radiocheck(5, 1); }),
    at(3241).act([] { duplex_radiocheck(5, 1); }),
    at(3538).act([] { duplex_radiocheck(8, 1); }),
    at(3826).act([] { duplex_radiocheck(4, 2); }),
    at(3246, "DE").when([] { return cond(4); }).set(16, 500, 4).spacing(7).act([] { send(call4l()); send("DE "); send(call4l()); send_stack("QRK ? QSA ? QRI ? K"); }),
    at(3278).when([] { return oh_sked(0); }).act([] { duplex_fix_ncs(7, hungarian_army_9inf_div, 1); }),
    // linear calls
    at(3236, "AUX").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("AUX"); }),
    at(3257, "Y5B").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("Y5B"); }),
    at(3355, "NKD").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("NKD"); }),
    at(3363, "OV1").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("OV1"); }),
    at(3400, "LYX").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("LYX"); }),
    at(3404, "OJN").when([] { return t.wMinute % 4 == 0 && oh(); }).act([] { linear_call("OJN"); }),
    at(3414, "NQN").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("NQN"); }),
    at(3421, "MHA").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("MHA"); }),
    at(3548, "ZQD").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("ZQD"); }),
    at(3588, "D4H").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("D4H"); }),
    at(3663, "OM1").when([] { return t.wMinute % 4 == 0 && eh(); }).act([] { linear_call("OM1"); }),
    at(3691, "LVK").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("LVK"); }),
    at(3703, "DYA").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("DYA"); }),
    at(3718, "WBT").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("WBT"); }),
    at(3847, "GQB").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("GQB"); }),
    at(3857, "BRT").when([] { return t.wMinute % 4 == 0; }).act([] { linear_call("BRT"); }),
    // the night nets of tank and motor-rifle divisions, an air army night net
    at(3040).when([] { return night() && oh(); }).act([] { duplex_fix_ncs(7, _10tank_div, 3); }),
    at(3209).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _9tank_div, 3); }),
    at(3242).when([] { return night() && oh(); }).act([] { duplex_fix_ncs(7, _207_mr_div, 3); }),
    at(3262).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _47tank_div, 3); }),
    at(3348).when([] { return night() && oh(); }).act([] { duplex_fix_ncs(7, _27_mr_div, 3); }),
    at(3618).when([] { return night() && oh(); }).act([] { duplex_fix_ncs(7, _16tank_div, 3); }),
    at(3624).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _7tank_div, 1); }),
    at(3932).when([] { return night() && oh(); }).act([] { duplex_fix_ncs(7, _21_mr_div, 3); }),
    at(3941).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _12tank_div, 3); }),
    at(3110).when([] { return night() && eh(); }).act([] { duplex_fix_osn(7, _11tank_div); }),
    at(3226).when([] { return night() && eh(); }).act([] { duplex_fix_osn(7, _94_mr_div); }),
    at(3763).when([] { return night() && eh(); }).act([] { duplex_fix_osn(7, _25tank_div); }),
    at(3879).when([] { return night() && eh(); }).act([] { duplex_fix_osn(7, _9tank_div); }),
    at(3840).when([] { return night() && oh(); }).act([] { duplex_fix_osn(7, _27_mr_div); }),
    at(3886).when([] { return night() && eh(); }).act([] { duplex_fix_osn(7, _7tank_div); }),
    at(3986).when([] { return night() && oh(); }).act([] { duplex_fix_osn(7, _16tank_div); }),
    at(3117).when(night).act([] { simplex_fix_radiocheck(rus_17_air_army_night_net, 7, 22); }),
    // low-power military stations: their own test decides
    at(one_of<3051, 3073, 3125, 3145, 3176, 3224, 3251, 3276, 3298, 3349, 3370, 3477, 3497>).act(low_pwr_mil),
    at(one_of<3551, 3575, 3621, 3650, 3674, 3701, 3721, 3795, 3827, 3873, 3904, 3924, 3950>).act(low_pwr_mil),
    // wartime security stations and low-level stations
    at(3001, "J5D").act([] { nkvd_3("J5D"); }),
    at(3024, "4QI").act([] { nkvd_3("4QI"); }),
    at(3074, "6FZ").act([] { nkvd_3("6FZ"); }),
    at(3123, "1YU").act([] { nkvd_3("1YU"); }),
    at(3224, "L8B").act([] { nkvd_3("L8B"); }),
    at(3226, "3DO").act([] { nkvd_3("3DO"); }),
    at(3250, "O5R").act([] { nkvd_3("O5R"); }),
    at(3275, "P8D").act([] { nkvd_3("P8D"); }),
    at(3324, "A5K").act([] { nkvd_3("A5K"); }),
    at(3425, "KVP").act([] { nkvd_3("KVP"); }),
    at(3574, "12C").act([] { nkvd_3("12C"); }),
    at(3726, "8YA").act([] { nkvd_3("8YA"); }),
    at(3753, "KGL").act([] { nkvd_3("KGL"); }),
    at(3799, "XDZ").act([] { nkvd_3("XDZ"); }),
    at(3974, "47A").act([] { nkvd_3("47A"); }),
    at(3049, "M$T").act([] { mil_low_level_2("M$T"); }),
    at(3072, "!HT").act([] { mil_low_level_2("!HT"); }),
    at(3127, "KRT").act([] { mil_low_level_2("KRT"); }),
    at(3202, "BSL").act([] { mil_low_level_2("BSL"); }),
    at(3373, "BLG").act([] { mil_low_level_2("BLG"); }),
    at(3424, "ORH").act([] { mil_low_level_2("ORH"); }),
    at(3552, "KLN").act([] { mil_low_level_2("KLN"); }),
    at(3671, "LDG").act([] { mil_low_level_2("LDG"); }),
    at(3778, "ZKT").act([] { mil_low_level_2("ZKT"); }),
    at(3799, "GRM").act([] { mil_low_level_2("GRM"); }),
    at(3026, "ARN").act([] { mil_low_level_2("ARN"); }),
    at(3274, "TGR").act([] { mil_low_level_2("TGR"); }),
    at(3248, "$JK").act([] { mil_low_level_2("$JK"); }),
    at(3299, "FKR").act([] { mil_low_level_2("FKR"); }),
    at(3323, "M!K").act([] { mil_low_level_2("M!K"); }),
    at(3050, "WTK").act([] { mil_low_level_2("WTK"); }),
    at(3154, "CPL").act([] { mil_low_level_2("CPL"); }),
    at(one_of<3253, 3584>).when(reg1rus_night).act(rus_army_tng),

    heading("background"),
    // background: tuning carriers, V runs, teleprinters, the band's table, carriers
    bkgnd_section(),
        at(3077).when(oh).act(tuning),
        at(3138).when(eh).act(tuning),
        at(one_of<3284, 3647>).when([] { return t.wSecond % 10 == 0 && oh(); }).act(random_vvv_bug),
        at(one_of<3342, 3758>).when([] { return t.wSecond % 10 == 0 && eh(); }).act(random_vvv_bug),
        at(one_of<3472, 3868>).when([] { return t.wSecond % 10 == 0 && oh(); }).act(random_vvv),
        at(one_of<3542, 3943>).when([] { return t.wSecond % 10 == 0 && eh(); }).act(random_vvv),
        at(3235).when([] { return ct(2030, 1400); }).act([] { rtlx("WBR", 425, 50); }),
        at(3025).when(night).act([] { rtlx_cond("ODT", 425, 50, 14); }),
        at(3836).when(night).act([] { rtlx_cond("5HD", 425, 50, 15); }),
        step([] { get_background(233, background_tab_03, prob_tab_03); }),
        at(3957).when(night).act([] { fax(120, 288); }),
        at(3377).when([] { return ct(445, 615) || ct(1545, 30); }).act([] { fax(90, 576); }),
        at(one_of<3027, 3129, 3331, 3447, 3779, 3884, 3944>).act(hell),
        at(one_of<3283, 3391>).when(oh).act([] { data(100, 1); }),
        at(one_of<3833, 3911>).when(eh).act([] { data(100, 1); }),
        step().with([] { qsa = night() ? 1 + rnd(2) : 1; }),
        at(3200).when([] { return h(3); }).act([] { n0n(1400); }),
        at(3220).when([] { return h(12); }).act([] { n0n(1600); }),
        at(3395).when([] { return h(11); }).set(KEEP, KEEP, 0).act([] { n0n(1500); }),
        at(3255).act([] { n0n(1300); }),
        at(3322).when([] { return h(9); }).act([] { n0n(1700); }),
        at(one_of<3324, 3359>).when([] { return h(1); }).act([] { n0n(1600); }),
        at(one_of<3325, 3365, 3385>).when([] { return h(10); }).set(KEEP, KEEP, 0).act([] { n0n(1600); }),
        at(one_of<3205, 3223, 3232, 3305, 3935>).when([] { return ct(2200, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(one_of<3241, 3259>).when([] { return ct(200, 500) || ct(900, 1500) || hh(20); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3214).when([] { return ct(2100, 1500); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(one_of<3250, 3295, 3355, 3375>).when([] { return ct(2200, 100) || ct(300, 600) || ct(1000, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3277).when([] { return ct(2200, 100) || ct(300, 500) || ct(1000, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3325).when([] { return ct(2200, 900); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3395).when([] { return ct(2300, 1700); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3335).when([] { return h(9); }).act([] { n0n(1800); }),
        at(3608).when(ed).act(undef_qrm),
        at(3956).when(od).act(undef_qrm),
        at(3053).act(courier),
    end_section(),
};

static_assert(well_formed<rows, 3>());

}  // namespace

const band_plan band_3_plan(3, 4, rows);

void band_3() { run_band_plan(band_3_plan); }
