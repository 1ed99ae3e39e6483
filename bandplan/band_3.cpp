// The band plan of 3000-3999 kHz.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_3_texts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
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

int odd_minute() { return t.wMinute & 1; }

// n groups of the group generator, appended.
void send_groups(char* (*group)(), int n)
{
    for (int i = 0; i < n; i++) send(group());
}

const char fdg_tape[] = "VVV VVV VVV DE FDG FDG FDG AR                  ";
const char fdi22_tape[] = "VVV VVV VVV DE FDI22 FDI22 FDI22 AR             ";

// A cut-number message, closed.
void cut_message()
{
    qtc4f_cut(100);
    send_stack(" +");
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
    // coast stations and navies, by call sign
    at(3288).set(24, 1000, 3).act([] { send_still("NAWS NAWS NAWS VVV VVV VVV DE CKN CKN CKN "); }),
    at(3560).when([] { return t.wHour == 1 && t.wMinute <= 29; }).set(21, 1540, 2).act([] { send_still("CQ CQ CQ DE CLX CLX CLX NX *               "); }),
    at(3560).when([] { return t.wHour == 1 && t.wMinute >= 45; }).set(21, 1540, 2).act([] { send_still("CQ CQ CQ DE CLX CLX CLX WX *               "); }),
    at(3782).set(20, 1300, 4).act([] { send_still("NAWS NAWS DE CTP CTP CTP QSX 4 6 8 12 16 MHZ K         "); }),
    at(3619).pre(20, 1300, 4).when([] { return t.wHour == 9 && t.wMinute >= 30; }).act([] { send_still("NAWS NAWS DE CTH CTH CTH HR N/W *         "); }),
    otherwise().act([] { send_still("NAWS NAWS DE CTH CTH CTH          "); }),
    at(3665).when(night).set(21, 1200, 4).act([] { send_still("VVV VVV VVV DE CTD CTD CTD QSX 4 6 8 12 16 MHZ          "); }),
    at(3838).when([] { return ct(2120, 2130); }).set(19, 1200, 4).act([] { send_still("VVV VVV VVV DE CTH/33/37 CTH/33/37 CTH/33/37             "); }),
    at(3838).when([] { return ct(2130, 2200); }).set(19, 1200, 4).act([] { send_still("CQ CQ CQ DE CTH/33/37 CTH/33/37 CTH/33/37 BOLETIM METEOROLOGICO            "); }),
    at(3750).when([] { return ml(30) && (h(0) || h(2) || h(7) || h(18)); }).set(21, 1200, 4).act([] { send_still("CQ CQ CQ DE CTQ2/3 CTQ2/3 CTQ2/3 WX *          "); }),
    at(one_of<3042, 3399>).when(em).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3183).when(om).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3790).set(24, 750, 4).act([] { send_still("CQ CQ CQ DE EBA EBA EBA = = WX *              "); }),
    at(3256).set(26, 1600, 4).act([] { french_navy_coast("VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16   ", "FUG"); }),
    at(3119).when([] { return hist; }).act([] { send_cond_bug("WOY WOY DE FXZ FXZ K"); }),
    at(3188).when(om).set(15, 500, 4).act([] { send_still("DE GXW QSX 2A            "); }),
    at(3862).when(om).set(15, 500, 4).act([] { send_still("DE GXW QSX 2A            "); }),
    at(3516).set(15, 940, 5).act([] { send_still("GNI1                          "); }),
    at(3616).set(15, 940, 5).act([] { send_still("GND1                          "); }),
    at(3543).set(15, 900, 4).act([] { send_still("GNK2                          "); }),
    at(3608).set(15, 940, 4).act([] { send_still("GHD2                          "); }),
    at(3725).set(23, 850, 4).act([] { send_still("VVV VVV VVV DE GXH GXH GXH K     "); }),
    at(3375).when([] { return mh(30) && ml(35); }).set(25, 1850, 1).act([] { send_cq_anm("HLK", "QRU?"); }),
    at(3039).set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IDR2 IDR2 IDR2            ", "IDR"); }),
    at(3990).when(night).act([] { send_cond("VVVV DE JJF K"); }),
    at(3240).when([] { return ms10(0); }).act([] { send_vvv("LOR"); }),
    at(3774).when([] { return ms10(10); }).act([] { send_vvv("LOR"); }),
    at(3798).when([] { return ms10(20); }).act([] { send_vvv("LOR"); }),
    at(3855).when([] { return ms10(30); }).act([] { send_vvv("LOR"); }),
    at(3914).when([] { return ms10(40); }).act([] { send_vvv("LOR"); }),
    at(3967).when([] { return ms10(50); }).act([] { send_vvv("LOR"); }),
    at(3215).when([] { return ml(15) && ml(5); }).set(26, 1222, 4).act([] { tfc_list(1, 18, "LYL"); }),
    at(3215).when([] { return ml(15) && !ml(5); }).act(lyl_coast),
    at(3730).when([] { return t.wHour == 13; }).set(26, 1222, 4).act([] { send_still("CQ CQ CQ DE LYL LYL LYL WX *            "); }),
    otherwise().when([] { return ml(15) && ml(5); }).set(26, 1222, 4).act([] { tfc_list(1, 18, "LYL"); }),
    at(3730).when([] { return t.wHour != 13 && ml(15) && !ml(5); }).act(lyl_coast),
    at(3694).act([] { send_cond("LZSN LZSN LZSN DE LZS LZS K"); }),
    at(3676).when([] { return night() && od(); }).set(15, 500, 5).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3318).when(night).set(15, 500, 4).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3794).when([] { return night() && ed(); }).set(15, 500, 4).act([] { send_still("DE MGJ QSX 2/3/4/6 K           "); }),
    at(3082).set(23, 850, 2).act([] { naval_coast("VVV VVV VVV DE NBA NBA NBA            ", "NBA", us_navy, 37); }),
    at(3900).set(24, 850, 1).act([] { naval_coast("VVV VVV VVV NERK NERK NERK DE NDT NDT NDT     ", "NDT", us_navy, 37); }),
    at(3268).set(23, 850, 1).act([] { naval_coast("VVV VVV VVV DE NPG NPG NPG            ", "NPG", us_navy, 37); }),
    at(3770).set(21, 850, 3).act([] { naval_coast("VVV VVV VVV DE NST NST NST     ", "NST", us_navy, 37); }),
    at(3230).when(em).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    at(3379).when(om).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    at(3829).when([] { return t.wMonth % 3 == 0; }).set(21, 999, 3).act([] { send_still("VVV VVV VVV OVK  "); }),
    // PBC: the broadcast at hours 3, 17 and 23, the tape at other night hours, by day neither
    at(3156).within(em).pre(23, 1500, 4).when([] { return in_set(t.wHour, {3, 17, 23}); }).act(pbc_broadcast),
    otherwise().when([] { return !in_set(t.wHour, {3, 17, 23}) && night(); }).act(pbc_tape),
    at(3259).within(om).pre(23, 1500, 4).when([] { return in_set(t.wHour, {3, 17, 23}); }).act(pbc_broadcast),
    otherwise().when([] { return !in_set(t.wHour, {3, 17, 23}) && night(); }).act(pbc_tape),
    // Soviet naval traffic
    at(3747).when([] { return reg1rus_night() && cond(5); }).set(26, 1400, 3).act([] { dialog1("RBY46 RBY46 RBY46 DE RAL2 RAL2 K"); send_stack(""); }),
    at(3759).when([] { return cond(5); }).set(23, KEEP, 2).act([] { send_stack("RIQ88 DE RAS92 QTC K"); }),
    at(3379).when([] { return cond(6); }).set(25, 1400, 3).act([] { dialog1("RMBB DE RCV QSA4 K"); send_stack(""); }),
    at(3395).when([] { return t.wMinute >= 40; }).set(22, 1300, 3).act([] { send_dated(qtc_899); }),
    at(3832).when([] { return cond(6); }).set(24, 1300, 3).act([] { dialog1("RJT22 DE RCV QYT9 K"); send_stack(""); }),
    at(3826).when([] { return cond(5); }).set(24, 1300, 3).act([] { dialog1("RCJG DE RCV K"); send_stack(""); }),
    at(3933).when([] { return cond(7); }).set(25, 1400, 3).act([] {
        dialog1("RFFN DE RFF$ QSA? K");
        wait(1);
        dialog2("RFF$ DE RFFN QSA4 QSA? K");
        dialog1("RFFN DE RFF$ OK QSA4  ]");
        send_stack("");
    }),
    at(3175).within([] { return reg1rus_night() && cond(5); }).pre(22, 1000, 4).when([] { return cond(2); }).act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    otherwise().act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(3339).when([] { return reg1rus_night() && mh(39) && oh() && em(); }).set(21, 750, 2).act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3875).when([] { return reg1rus_night() && mh(39) && oh() && om(); }).set(21, 750, 2).act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3808).when([] { return reg1rus_night() && oh() && mh(29); }).set(20, 1000, 3).act([] { send_stack("REO REO REO DE RJD69 RJD69 QTC"); }),
    at(3500).when([] { return t.wHour % 6 == 0 && od(); }).set(18, KEEP, 1).act([] { send("RBE99 DE RJD99 QSA3 QRV K"); wait(60); send_stack("RJD99 R956 K"); }),
    at(3891).when([] { return t.wMinute <= 9; }).set(21, 1800, 1).act([] { send_stack("rmu rmu rmu de rjd99 rjd99 qtc 285 85 2 17 10 285 = prognoz pogody = * * "); }),
    at(3890).when([] { return oh() && cond(5); }).set(21, 1800, 2).act([] { send_stack("RJP50 DE RJD99 QSA3 QRV K"); }),
    at(3890).when([] { return eh() && cond(4); }).set(22, 1600, 3).act([] {
        dialog1("RBHV DE RJD99 QSO RJP71 ? K");
        dialog2("RJD99 DE RBHV QSO NO K");
        dialog1("RJD99 OK SK");
        send_stack("");
    }),
    at(3875).when([] { return eh() && cond(4); }).set(20, KEEP, 2).act(rjp99_exchange),
    at(one_of<3192, 3714>).when([] { return in_span(t.wMinute, 30, 44) && oh(); }).set(20, 1200, 4).act([] { send_dated(qtc_983); }),
    at(one_of<3693, 3952>).when([] { return in_span(t.wMinute, 30, 44) && eh(); }).set(20, 1200, 4).act([] { send_dated(qtc_983); }),
    at(3755).within([] { return reg3f_night() && cond(4); }).pre(21, 1900, 1).when(od).act([] { send_stack("RBN3 DE RTS K"); }),
    otherwise().act([] { send_stack("UGU2 UGU2 UGU2 DE RTS RTS QTC1 K"); }),
    at(3159).set(KEEP, KEEP, 4).act([] { sitor_marker(1111, 15, "SAB"); }),
    at(3097).set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3651).set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3712).set(22, 1088, 5).act([] { send_still("VVV VVV DE SXA33 SXA33 + "); }),
    at(3685).pre(22, 1088, 4).when([] { return t.wHour % 5 == 0; }).act([] { nato_broadcast("NAWS NAWS NAWS DE SXA SXA SXA", "K13A", rn_vsl_2, 167); }),
    otherwise().when([] { return in_set(t.wHour, {7, 13, 22}); }).act([] { nato_broadcast("SZAB SZAB SZAB DE SXA SXA SXA", "K13G", greek_navy_2, 20); }),
    otherwise().act([] { send_still("VVV VVV K13A/K13G K13A/K13G DE SXA2 SXA2 + "); }),
    at(3678).set(22, 1000, 5).act([] { send_still("VVV VVV DE SXH32 SXH32 + "); }),
    at(3359).pre(23, 1000, 4).when([] { return t.wHour % 8 != 0; }).act([] { turkish_naval("VVV VVV VVV DE TBH3 TBH3 TBH3 T43B T43B T43B            ", "TBH"); }),
    otherwise().act([] { nato_broadcast("TBDJ TBDJ TBDJ DE TBH3 TBH3 TBH3", "T43B", trk_navy2, 7); }),
    at(3190).when([] { return oh_sked(30); }).set(35, 1100, 3).act([] { send_stack("CQ CQ DE UDC/UBN UDC/UBN QSW 473/319T/862T/12732/17T85 TFCLIST QTC SR$ FOR UOVT UOVT ULYU ULYU UWEM UWEM UMYV UMYV + PSE K"); }),
    at(3245).pre(35, 1000, 4).when([] { return in_set(t.wHour, {11, 17, 20}) && t.wMinute <= 4; }).act([] { tfc_list(1, 18, "UCE5"); uce5_coast(); }),
    otherwise().act(uce5_coast),
    at(3160).when([] { return in_span(t.wHour, 17, 18); }).set(27, 800, 2).act([] { send_stack("DE UCY2/UCY4 UCY2/UCY4 K"); }),
    at(3530).when([] { return ct(400, 430) || ct(500, 530); }).set(KEEP, 1440, 1).act([] { navarea_xiii("UPB/UCZ"); }),
    at(3625).when([] { return min_period(30, 45); }).set(36, 940, 3).act([] { coast_station_ex("DE UFJ UFJ K                ", "UFJ", ""); }),
    at(3165).when([] { return t.wHour % 3 == 0; }).set(35, 1999, 1).act([] { send_still("CQ CQ DE UFL UFL QSS 3165/8595/12729/22656.5 KGC K               "); }),
    at(3195).when([] { return t.wHour == 12 && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3280).when([] { return t.wHour == 18 && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3735).when([] { return in_set(t.wHour, {6, 12, 18}) && t.wMinute <= 44; }).set(27, 1888, 1).act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3160).when(reg3f_night).set(27, 1600, 1).act([] { send_cond("DE UGH2 K                   "); }),
    at(3737).when([] { return t.wMinute <= 14; }).set(27, 940, 5).act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
    at(3620).when([] { return ct(2030, 2100); }).set(23, 1000, 4).act([] { send_cq_anm("UJY", "NAWIP"); }),
    at(one_of<3190, 3237>).when([] { return t.wMinute <= 14; }).set(35, 940, 4).act([] { send_still("4KF 4KF DE USU USU K            "); }),
    at(3880).set(35, 940, 3).act([] { coast_station_ex("CQ CQ CQ DE UWS3 UWS3  QSS 4189/6292/8357.7 KGC K            ", "UWS3", "KIEW"); }),
    at(3215).when([] { return mh(30); }).act([] { send_cond_f1("UWG2 de UZC2 QRU 73 SK"); }),
    at(3185).set(21, 1100, 3).act([] { send_cond("UTN7 DE UZC2 QRU 73 SK"); }),
    at(3975).set(26, 940, 1).act([] { send_still("VVV VVV VVV DE VIX 2/3/4/5/6 "); }),
    at(3842).within([] { return in_span(t.wHour, 10, 20); }).pre(24, 1540, 1).when([] { return t.wMinute <= 4 && oh(); }).act([] { tfc_list(1, 8, "VPS"); }),
    otherwise().act([] { coast_station_ex("CQ CQ CQ DE VPS8 VPS8 VPS8 QSX CH 5/6/7/8 4MHZ K                          ", "VPS", "HONGKONG"); }),
    at(3605).when([] { return hl(10); }).set(20, 1100, 1).act([] { send_cond("?  QRZ? DE VQA K"); }),
    at(3610).when([] { return eh_sked(0); }).set(24, 1940, 1).act([] { send_still("CQ CQ CQ DE XSF2 XSF2 XSF2 K            "); }),
    at(3535).when([] { return oh() && ml(10) && hl(12); }).set(21, 844, 1).qrh(2).act([] { send_stack("CQ CQ CQ DE 6YI 6YI 6YI K             "); }),
    at(3287).act([] { rcn("CFH"); }),
    at(3192).set(19, 1600, 0).act([] { send_cond_par("ZLO ZLO ZLO DE ZMBE ZMBE ZMBE K", 6); }),
    at(3201).act([] { russian_navy_qsx("RCC", rus_navy_rcc, 21); }),
    at(3309).when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 1).act([] { ship_report(rji39_report, "RJI39 OK SK"); }),
    at(3337).when([] { return cond(5); }).set(27, KEEP, 3).act([] { send_stack("RCV RCV RCV DE RMBB RMBB K"); }),
    at(3350).when([] { return cond(5); }).set(24, KEEP, 3).act([] { send_stack("TT132 2T317 T5858 T1432 T8121 = + RJC60 K"); }),
    at(3353).when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 3).act([] { send("RJE65 RJE65 RJE65 de REL5 REL5 K"); wait(10); ship_report(rel5_report, "REL5 SK"); }),
    at(3372).act([] { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }),
    at(3511).when(eh).set(24, 550, 3).act([] { send_stack("RCV RCV RCV DE RFH61 RFH61 QTC K"); }),
    at(3547).act([] { russian_navy_qsx("RCV", rus_navy_rcv, 33); }),
    at(3563).when([] { return cond(5); }).set(25, KEEP, 3).act([] { send_stack("RCV RCV RCV DE RCRE RCRE K"); }),
    at(3719).act([] { russian_navy_qsx("RJD93", rus_navy_rjd93, 5); }),
    at(3792).act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(3876).act([] { russian_navy_qsx("RJD52", rus_navy_rjd52, 5); }),
    at(3809).act([] { qrr3("RGV87", "RJD52"); }),
    at(3816).act([] { qrr3("RJC30", "RMP"); }),
    // the port station
    at(3000).act([] { port_wave(3000); }),

    // a search for an aircraft
    at(3105).when([] { return hist; }).set(17).act(bug),
    at(3105).when([] { return hist && cond(6); }).act([] { send_stack("A A A A A A A A A A A A A A A A A A   NRUI  NRUI  NRUI  KK"); }),
    at(3105).when([] { return hist && cond(7); }).act([] { send_stack("KHAQQ DE NRUI WE CAN HEAR U GOOD ON 3105 SO PSE GVE US YOUR PSN ES GA ON 3105 + KKK"); }),
    // cut numbers and naval stations
    at(one_of<3142, 3530, 3733, 3774, 3777, 3878>).when([] { return cond(5); }).set(21, 1800, 1).act(cut_message),
    at(3132).when([] { return cond(4); }).set(23, 900, 4).act([] { dialog1("RFFP RFFP RFFP DE RFFN RFFN RFFN K"); }),
    at(3753).act(algerian_navy),
    at(3936).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(3, 3); }),
    at(3282).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(3, 3); }),
    at(3590).pre(22, 940, 4).when([] { return cond(9); }).act([] { send_stack("UMS UMS UMS 25614 16319 25614 16319 25614 16319 "); }),
    otherwise().act([] { send_still("P        "); }),
    at(one_of<3081, 3842>).when([] { return reg1rus_night() && cond(7); }).act(russian_navy_2ww_nf_bf),
    at(3003).when(night).act(old_polish_navy),
    at(3928).act([] { polish_navy(0); }),
    at(3257).act(spanish_navy),
    at(3518).when(od).act(spanish_navy),
    at(3521).when(ed).act(spanish_navy),
    at(one_of<3296, 3681>).when([] { return cond(9); }).act(rand_jap_mil_call),
    at(3265).when(night).act(german_navy),
    at(one_of<3420, 3985>).when([] { return cond(4); }).act([] { data(150, 1); }),
    at(3141).act([] { send_cond_bug("PVQ PVQ PVQ DE PVB PVB PVB K"); }),
    at(3738).act([] { send_cond_bug("OKL OKL OKL DE FNB FNB FNB K"); }),
    at(3738).act([] { stn(); ton = 1200; send_cond_bug_f1("LNF LNF DE DDF DDF QTC K"); }),
    at(3677).when(oh).act([] { stn(); bug(); send_cond_par("LNV LNV DE LNS K", 3); }),
    otherwise().act([] { stn(); bug(); send_cond_par("LIT  LIT  LIT  DE  LNF K", 3); }),

    // night: aeronautical fixed stations, air-to-ground calls, V runs
    section(night),
        at(3144).act([] { send_cond("YUAFF DE YUH K"); }),
        at(3160).when([] { return ms10(15); }).act([] { send_cond_bug("VVV DE ZUJ ZUJ K"); }),
        at(3160).when([] { return ms10(25); }).act([] { aero_fixed("5ST", "CRR", 6); }),
        at(3160).when([] { return ms10(45); }).act([] { send_cond("5ST  5ST  5ST DE 3BN K"); }),
        at(3180).when([] { return ms10(35); }).act([] { aero_fixed("CRR", "ZUJ", 6); }),
        at(3248).act([] { a2g_sx("CSY"); }),
        at(3297).when(eh).act([] { send_vvv("FSR"); }),
        at(3488).act([] { send_vvv("YTL"); }),
        at(3490).act([] { send_vvv("HAP"); }),
        at(3750).when(oh).act([] { send_vvv("FSR"); }),
        at(3869).act([] { send_cond("vvv 5VX 5VX K"); }),
        at(3885).when(oh).act([] { aero_fixed("ZAT", "HAM", 4); }),
        at(3885).when([] { return !oh(); }).act([] { aero_fixed("HAM", "ZAT", 5); }),
    end_section(),

    // Russian night: aerodrome weather call-ups, aviation calls, V runs
    section(reg1rus_night),
        at(3407).when([] { return ms(5) || ms(35); }).set(30, 1600).act([] { send_still("CQ CQ CQ DE UIJ5 UIJ5 UIJ5 TAF *            "); }),
        at(3407).when([] { return ms(15) || ms(45); }).set(30, 2000).act([] { send_still("CQ CQ CQ DE UUB UUB UUB TAF *            "); }),
        at(3407).when([] { return ms(20) || ms(50); }).set(30, 1800).act([] { send_still("CQ CQ CQ DE RDFG RDFG RDFG TAF *            "); }),
        at(3422).act([] { clg_cond("ROMW", "RNIG", 3); }),
        at(3422).act([] { clg_cond("RNIG", "ROFN", 3); }),
        at(3815).when([] { return ms(10) || ms(40); }).set(30, 1600).act([] { send_still("CQ CQ CQ DE RFFQ RFFQ RFFQ TAF *            "); }),
        at(3815).when([] { return ms(15) || ms(45); }).set(30, 1200).act([] { send_still("CQ CQ CQ DE UYJ UYJ UYJ TAF *            "); }),
        at(3815).when([] { return ms(25) || ms(55); }).set(30, 1400).act([] { send_still("CQ CQ CQ DE UBB2 UBB2 UBB2 TAF *            "); }),
        at(3815).when([] { return ms(0); }).act([] { clg_cond("RFNG", "UCIJ", 3); }),
        at(3815).when([] { return ms(5); }).act([] { clg_cond("RFNG", "UHI", 3); }),
        at(3815).when([] { return ms(20); }).act([] { clg_cond("RFNG", "RTW7", 3); }),
        at(3815).when([] { return ms(30); }).act([] { clg_cond("RFNG", "UBB2", 3); }),
        at(3815).when([] { return ms(35); }).act([] { clg_cond("RFFQ", "UYG", 3); }),
        at(3815).when([] { return ms(55); }).act([] { clg_cond("RLAP", "RQCI", 3); }),
        at(3415).act([] { send_vvv("UZW"); }),
        at(3435).act([] { send_vvv("UIR"); }),
        at(3460).act([] { send_vvv("UAF"); }),
        at(3470).act([] { send_vvv("RLAQ"); }),
        at(3490).act([] { send_vvv("UHJ"); }),
        at(3690).act([] { send_cond_bug("VVV  5AH 5AH DE 7OC 7OC K"); }),
        at(one_of<3850, 3950>).set(19, 1700, 3).act([] { send_cond_bug("QRK? DE 7OC 7OC 7OC K"); }),
        at(3770).set(24, 1900, 2).act([] { bug(); send_cond_par("AVO2 AVO2 AVO2 DE AWM AWM AWM K", 3); }),
        at(3690).act([] { send_cond_bug("ETD3  ETD3  DE  ETS  ETS  QTC K"); }),
    end_section(),

    // Latin American night: the aeronautical fixed network, V runs
    section(reg2_night),
        at(3040).when(ed).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3076).when(od).act([] { aero_fixed("OAA4", "OAG2", 6); }),
        at(3156).when(od).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3158).when(ed).act([] { aero_fixed("OAA3", "OAG2", 6); }),
        at(3165).when(oh).act([] { aero_fixed("XACF", "XACX", 7); }),
        at(3165).when([] { return !oh(); }).act([] { aero_fixed("XACF", "XACP", 7); }),
        at(3189).act([] { send_vvv("HIV"); }),
        at(3189).act([] { send_vvv("YND2"); }),
        at(3225).when([] { return ms(5); }).act([] { aero_fixed("XACF", "XACB", 5); }),
        at(3225).when([] { return ms(15); }).act([] { aero_fixed("XACF", "XACH", 6); }),
        at(3225).when([] { return ms(25); }).act([] { aero_fixed("XACF", "XACI", 8); }),
        at(3225).when([] { return ms(35); }).act([] { aero_fixed("XACF", "XACG", 6); }),
        at(3225).when([] { return ms(45); }).act([] { aero_fixed("XACF", "XACT", 7); }),
        at(3231).act([] { send_cond_bug("VVVV  DE WHZ WHZ K"); }),
        at(3233).act([] { send_vvv("VP3XY"); }),
        at(3285).when([] { return ml(30); }).act([] { a2g_sx("WRW"); }),
        at(3312).when(oh).act([] { aero_fixed("CXC4", "CXC3", 5); }),
        at(3312).when([] { return !oh(); }).act([] { aero_fixed("CXC", "CXC7", 6); }),
        at(3312).when(oh).act([] { aero_fixed("CXC", "CXC5", 7); }),
        at(3312).when([] { return !oh(); }).act([] { aero_fixed("CXC4", "CXC2", 8); }),
        at(3325).when(od).act([] { send_vvv("TIT"); }),
        at(3340).when([] { return ms10(0); }).act([] { aero_fixed("HIV5", "CMM", 6); }),
        at(3340).when([] { return ms10(10); }).act([] { aero_fixed("OAP4", "OAH3", 6); }),
        at(3340).when([] { return ms10(20); }).act([] { aero_fixed("OAQ3", "OAS3", 6); }),
        at(3340).when([] { return ms10(30); }).act([] { aero_fixed("OAA3", "OAX3", 7); }),
        at(3340).when([] { return ms10(40); }).act([] { aero_fixed("OAA3", "OAC4", 8); }),
        at(3340).when([] { return ms10(50); }).act([] { aero_fixed("OAA4", "OAM3", 5); }),
        at(3360).act([] { send_cond_bug_f1("VVVV EIP EIP EIP DE VFG VFG VFG K"); }),
        at(3387).act([] { send_vvv("CXN"); }),
        at(3390).act([] { send_cond_bug("VVVVV DE HC1Q HC1Q K"); }),
        at(3550).act([] { send_cond_bug_f1("VVV DE PJG PJG K"); }),
        at(3730).when(ed).act([] { send_vvv("TIT"); }),
        at(3732).act([] { send_vvv("TGB"); }),
        at(one_of<3485, 3773>).act([] { send_vvv("CAK"); }),
    end_section(),
    section(reg2_day),
        at(3411).when(od).act([] { send_vvv("HRTA"); }),
        at(3915).when(ed).act([] { send_vvv("HRTA"); }),
    end_section(),
    section(reg3f_night),
        at(3170).act([] { send_cond_bug("VZCY VZCY DE GADHM GADHM GADHM K"); }),
        at(3175).act([] { send_cond_bug("VZCY VZCY DE GAETV GAETV GAETV K"); }),
        at(3175).when(reg3m_night).act([] { a2g_sx("AWB"); }),
    end_section(),

    // aeronautical stations
    at(3233).when([] { return t.wHour <= 12; }).act([] { aero_fixed("ZDY", "ZDZ", 8); }),
    at(3127).when([] { return in_span(t.wHour, 1, 10); }).act([] { aero_fixed("OAA3", "WHZ", 4); }),
    at(3189).when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HKG46"); }),
    at(3620).when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HC1Q"); }),
    at(3170).when([] { return t.wHour >= 10; }).act([] { send_cond_bug("VVVV   WHZ WHZ DE HKG27 HKG27 K"); }),
    at(3720).when([] { return (t.wHour < 12 || t.wHour > 21) && od(); }).act([] { send_vvv("HXI"); }),
    at(3935).when([] { return (t.wHour < 12 || t.wHour > 21) && ed(); }).act([] { send_vvv("HXI"); }),
    at(3070).when([] { return ml(5); }).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise().act([] { aero_fixed("WBC", "WRK", 5); }),
    at(3070).when([] { return mh(4); }).act(panam_grace_net),
    at(3333).when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(3298).act([] { send_cond("ZLF ZLF ZLF DE ZKAMI K"); }),
    at(3500).when(oh).act([] { aeroflot("RBFI", "RBDT"); }),
    at(3470).when(eh).act([] { aeroflot("RBFI", "RBFC"); }),
    at(3300).when(oh).act([] { aeroflot("ULA", "RBUW"); }),
    at(3490).when(eh).act([] { aeroflot("UDI", "RBOW"); }),
    at(3285).when([] { return mh(29); }).act([] { aero_qte(2, "EIP"); }),
    at(3985).act([] { aero_qte(2, "OXS"); }),
    at(3995).act([] { aero_qte(2, "A9C"); }),
    // weather call-ups
    at(3195).when([] { return ct(848, 900) || ct(1148, 1200) || ct(2048, 2100); }).set(22, 1000, 3).act([] { send_still("QRA QRA QRA DE SAW/SMA3/SMA7 QSW 86/6 3195 7732/5            "); }),
    at(3340).when([] { return ms10(5); }).set(22, 1400, 2).act([] { send_still("CQ CQ CQ DE 9GC 9GC 9GC WX            "); }),
    at(3703).when([] {
        return ct(20, 30) || ct(330, 340) || ct(630, 640) || ct(745, 755) || ct(930, 940) || ct(1245, 1255) ||
               ct(1540, 1550) || ct(1840, 1850) || ct(2120, 2130);
    }).set(21, 1400, 1).act([] { send_still("CQ CQ CQ DE 3XM 3XM 3XM WX            "); }),
    at(3630).when([] { return ms10(20) && (h(0) || h(3) || h(6) || h(21)); }).set(20, 1500, 1).act([] { send_still("CQ CQ CQ DE 5TN 5TN 5TN WX            "); }),
    at(3822).when([] {
        return ct(1825, 1835) || ct(1855, 1905) || ct(2125, 2135) || ct(2155, 2205) || ct(25, 35) || ct(55, 105) ||
               ct(130, 140) || ct(325, 335) || ct(355, 405);
    }).set(20, 1500, 2).act([] { send_still("CQ CQ CQ DE TSE TSE TSE WX            "); }),
    // French military tapes, keyed with these settings unless a close came first
    step().set(19, 1000, 4),
    at(3248).when(em).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3768).when(om).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3683).act([] { send_still("VVV VVV VVV DE FDC23 FDC23 FDC23 AR                "); }),
    at(3306).act([] { send_still("VVV VVV VVV DE FDE2 FDE2 FDE2 AR                "); }),
    at(3347).act([] { send_still("VVV VVV VVV DE FDE14 FDE14 FDE14 AR               "); }),
    at(3656).act([] { send_still("VVV VVV VVV DE FDI7 FDI7 FDI7 AR               "); }),
    at(3142).when([] { return t.wMonth <= 3; }).act([] { send_still(fdg_tape); }),
    at(3626).when([] { return in_span(t.wMonth, 4, 5); }).act([] { send_still(fdg_tape); }),
    at(3061).when([] { return in_span(t.wMonth, 6, 7); }).act([] { send_still(fdg_tape); }),
    at(3218).when([] { return in_span(t.wMonth, 8, 9); }).act([] { send_still(fdg_tape); }),
    at(3814).when([] { return t.wMonth >= 10; }).act([] { send_still(fdg_tape); }),
    at(3180).act([] { send_vvv("FDG2"); }),
    at(3341).act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8 AR               "); }),
    at(3124).when([] { return t.wMonth <= 4; }).act([] { send_still(fdi22_tape); }),
    at(3300).when([] { return in_span(t.wMonth, 5, 8); }).act([] { send_still(fdi22_tape); }),
    at(3940).when([] { return t.wMonth >= 9; }).act([] { send_still(fdi22_tape); }),
    at(3269).when(oh).set(KEEP, 700, 1).act([] { send_still("VVV VVV VVV DE FZA FZA FZA AR                "); }),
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
    at(3073).within(night).when([] { return t.wMinute % 3 == 0; }).act([] { raf_qso("MPU"); }),
    otherwise().set(25, 1400, 3).act([] { send_still("MPU MPU KKK KKK  "); }),
    at(3850).set(21, 1300, 3).act([] { send_cond("RMU51 de RCB qly2 qsx 1949 qwh 2530.5 +"); }),
    at(3698).act(chinese_air_def),
    at(3214).when(oh).act([] { send_cond_bug("DE ONY77 ZKJ2 + ]"); }),
    at(3023).act(mil_acft_sos),
    at(3116).act([] { send_cond_bug("ZRB2 ZRB2 DE ZSS7 ZSS7 K"); }),
    at(3650).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_1, 6, 25); }),
    at(3195).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_3, 8, 25); }),
    at(3320).when(odd_minute).act([] { duplex_fix_ncs(3, russian_af_net_1, 3); }),
    at(3305).act([] { clg_cond_f1("REA", "RUH", 3); }),
    at(3370).act([] { clg_cond_f1("REA", "RNM2", 3); }),
    at(3265).act([] { send_cond_bug_f1("VVVV CHP CHP CHP DE CFQ CFQ CFQ K"); }),
    // hist: wartime air stations
    hist_section(),
        at(3333).when([] { return cond(5); }).set(12, 750, 3).act([] { send_stack("7AW 7AW 7AW V H7H H7H H7H K"); }),
        at(3439).act([] { Air_Warning_Message("34D"); }),
        at(3861).act([] { Air_Warning_Message("C4F"); }),
        at(3019).when([] { return cond(6); }).act([] { send_groups(group6f, gr); send_stack(" +"); }),
        at(3258).act(RAF_Main_Weather_Code),
        at(3249).act([] { aeaf_msg(0); }),
        at(3804).act([] { aeaf_msg(1); }),
        at(3746).when(eh).act(asp),
        at(3652).when(oh).act(asp),
        at(3451).act(pol_af),
    end_section(),
    at(3745).act([] { send_cond("DE ONY27 K"); }),
    at(one_of<3240, 3815>).when([] { return night() && eh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    at(3522).when([] { return night() && oh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    // before noon: bug-keyed call-ups on frequency-shift keying
    section([] { return t.wHour <= 11; }),
        at(3159).act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(3233).act([] { send_cond_bug_f1("VED VED DE VEV VEV K"); }),
        at(3237).act([] { send_cond_bug_f1("VED VED DE CIC CIC K"); }),
        at(3273).act([] { send_cond_bug_f1("VEY VEY DE VED VED K"); }),
        at(3273).act([] { send_cond_bug_f1("VVVV  VEB VEB DE VEA VEA K"); }),
        at(3293).act([] { send_cond_bug_f1("VVVV  CHP CHP DE VYJ VYJ K"); }),
        at(3317).act([] { send_cond_bug_f1("VVV  CIH CIH CIH DE CIJ CIJ CIJ K"); }),
        at(3370).act([] { send_cond_bug_f1("VVV  VER VER VER DE CIH CIH CIH K"); }),
        at(3370).act([] { send_cond_bug_f1("VEL VEL VEL DE CID CID CID K"); }),
        at(3374).act([] { send_cond_bug_f1("CHP CHP DE VXA VXA K"); }),
        at(3378).act([] { send_cond_bug_f1("VVV CIY CIY CIY DE CIH CIH CIH K"); }),
        at(3382).act([] { send_cond_bug_f1("VVVV  CHP CHP DE CGR CGR K"); }),
        at(3390).act([] { send_cond_bug_f1("CIH CIH DE VYB VYB K"); }),
        at(3394).act([] { send_cond_bug_f1("CGR CGR DE VYB VYB K"); }),
        at(3394).act([] { send_cond_bug_f1("VVVV   CFH CFH CFH DE CFF CFF CFF K"); }),
        at(3398).act([] { send_cond_bug_f1("VED VED DE VEL VEL K"); }),
        at(3398).act([] { send_cond_bug_f1("VVV CFH CFH CFH DE CFQ CFQ CFQ K"); }),
    end_section(),

    // background
    bkgnd_section(),
        step([] { get_background(233, background_tab_03, prob_tab_03); }),
    end_section(),
};

}  // namespace

const band_plan band_3_plan(3, 4, rows);

void band_3() { run_band_plan(band_3_plan); }
