// The band plan of 3000-3999 kHz: coast stations and navies.
#include "bandplan/band_3/parts.h"

namespace {

// A frequency or call sign may recur on several rows. LOR has six rows that differ only in
// frequency and in the ms10 argument, which runs from 0 to 50 in steps of 10. The two CLX rows at
// 3560 test minute <= 29 and minute >= 45 of hour 1, so minutes 30 to 44 match neither row. set
// takes three settings, and some slots get KEEP. otherwise rows give no frequency, so keep each
// one right after the row it follows. SXA has two such rows after it, and VPS is followed by one
// named VPS8.
constexpr band_row rows[] = {
    heading("coast stations and navies"),
    // coast stations and navies, by call sign
    at(3288, "CKN").set(24, 1000, 3).act([] { send_still("NAWS NAWS NAWS VVV VVV VVV DE CKN CKN CKN "); }),
    at(3560, "CLX").when([] { return t.wHour == 1 && t.wMinute <= 29; }).set(21, 1540, 2)
        .act([] { send_still("CQ CQ CQ DE CLX CLX CLX NX *               "); }),
    at(3560, "CLX").when([] { return t.wHour == 1 && t.wMinute >= 45; }).set(21, 1540, 2)
        .act([] { send_still("CQ CQ CQ DE CLX CLX CLX WX *               "); }),
    at(3782, "CTP").set(20, 1300, 4).act([] { send_still("NAWS NAWS DE CTP CTP CTP QSX 4 6 8 12 16 MHZ K         "); }),
    at(3619, "CTH").pre(20, 1300, 4).when([] { return t.wHour == 9 && t.wMinute >= 30; })
        .act([] { send_still("NAWS NAWS DE CTH CTH CTH HR N/W *         "); }),
    otherwise("CTH").act([] { send_still("NAWS NAWS DE CTH CTH CTH          "); }),
    at(3665, "CTD").when(night).set(21, 1200, 4).act([] { send_still("VVV VVV VVV DE CTD CTD CTD QSX 4 6 8 12 16 MHZ          "); }),
    at(3838, "CTH/33/37").when([] { return ct(2120, 2130); }).set(19, 1200, 4)
        .act([] { send_still("VVV VVV VVV DE CTH/33/37 CTH/33/37 CTH/33/37             "); }),
    at(3838, "CTH/33/37").when([] { return ct(2130, 2200); }).set(19, 1200, 4)
        .act([] { send_still("CQ CQ CQ DE CTH/33/37 CTH/33/37 CTH/33/37 BOLETIM METEOROLOGICO            "); }),
    at(3750, "CTQ2/3").when([] { return ml(30) && (h(0) || h(2) || h(7) || h(18)); }).set(21, 1200, 4)
        .act([] { send_still("CQ CQ CQ DE CTQ2/3 CTQ2/3 CTQ2/3 WX *          "); }),
    at(one_of<3042, 3399>, "g23b").when(em).set(27, 800, 4)
        .act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3183, "g23b").when(om).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 7/8/10/11/16                 "); }),
    at(3790, "EBA").set(24, 750, 4).act([] { send_still("CQ CQ CQ DE EBA EBA EBA = = WX *              "); }),
    at(3256, "FUG").set(26, 1600, 4)
        .act([] { french_navy_coast("VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16   ", "FUG"); }),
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
    at(3215, "LYL").when([] { return ml(15) && !ml(5); }).act(lyl_coast_telex),
    at(3730, "LYL").when([] { return t.wHour == 13; }).set(26, 1222, 4).act([] { send_still("CQ CQ CQ DE LYL LYL LYL WX *            "); }),
    otherwise("LYL").when([] { return ml(15) && ml(5); }).set(26, 1222, 4).act([] { tfc_list(1, 18, "LYL"); }),
    at(3730, "LYL").when([] { return t.wHour != 13 && ml(15) && !ml(5); }).act(lyl_coast_telex),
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
    at(3747, "RAL2").when([] { return reg1rus_night() && cond(5); }).set(26, 1400, 3)
        .act([] { dialog1("RBY46 RBY46 RBY46 DE RAL2 RAL2 K"); send_stack(""); }),
    at(3759, "RAS92").when([] { return cond(5); }).set(23, KEEP, 2).act([] { send_stack("RIQ88 DE RAS92 QTC K"); }),
    at(3379, "RCV").when([] { return cond(6); }).set(25, 1400, 3).act([] { dialog1("RMBB DE RCV QSA4 K"); send_stack(""); }),
    at(3395).when([] { return t.wMinute >= 40; }).set(22, 1300, 3).act([] { send_dated(qtc_899); send_stack(""); }),
    at(3832, "RCV").when([] { return cond(6); }).set(24, 1300, 3).act([] { dialog1("RJT22 DE RCV QYT9 K"); send_stack(""); }),
    at(3826, "RCV").when([] { return cond(5); }).set(24, 1300, 3).act([] { dialog1("RCJG DE RCV K"); send_stack(""); }),
    at(3933, "RFF$").when([] { return cond(7); }).set(25, 1400, 3).act([] {
        // RFF$ opens by calling RFFN, so the RFF$ side of this exchange is carried by dialog1, as
        // the text shows.
        dialog1("RFFN DE RFF$ QSA? K");
        // This pause sits between the call and the answer. The RJD99 dialog at 3890 has no wait
        // between its lines.
        wait(1);
        // dialog2 carries RFFN's answer, addressed back to RFF$, giving QSA4 and asking the
        // question in return.
        dialog2("RFF$ DE RFFN QSA4 QSA? K");
        // RFF$ replies to that question and ends its text with ]. The ONY77 call in the military
        // rows ends the same way.
        dialog1("RFFN DE RFF$ OK QSA4  ]");
        // send_stack("") follows the last dialog line here, as it does after every other dialog1
        // row in this list.
        send_stack("");
    }),
    at(3175, "RIW").within([] { return reg1rus_night() && cond(5); }).pre(22, 1000, 4).when([] { return cond(2); })
        .act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(3339, "RJD56").when([] { return reg1rus_night() && mh(39) && oh() && em(); }).set(21, 750, 2)
        .act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3875, "RJD56").when([] { return reg1rus_night() && mh(39) && oh() && om(); }).set(21, 750, 2)
        .act([] { send_stack("RCP RCP RCP DE RJD56 RJD56 QTC"); }),
    at(3808, "RJD69").when([] { return reg1rus_night() && oh() && mh(29); }).set(20, 1000, 3)
        .act([] { send_stack("REO REO REO DE RJD69 RJD69 QTC"); }),
    at(3500, "RJD99").when([] { return t.wHour % 6 == 0 && od(); }).set(18, KEEP, 1)
        .act([] { send("RBE99 DE RJD99 QSA3 QRV K"); wait(60); send_stack("RJD99 R956 K"); }),
    at(3891, "rjd99").when([] { return t.wMinute <= 9; }).set(21, 1800, 1)
        .act([] { send_stack("rmu rmu rmu de rjd99 rjd99 qtc 285 85 2 17 10 285 = prognoz pogody = * * "); }),
    at(3890, "RJD99").when([] { return oh() && cond(5); }).set(21, 1800, 2).act([] { send_stack("RJP50 DE RJD99 QSA3 QRV K"); }),
    at(3890, "RJD99").when([] { return eh() && cond(4); }).set(22, 1600, 3).act([] {
        // RJD99 calls RBHV about RJP71. This row needs eh() and cond(4), while the RJD99 row just
        // above at the same frequency needs oh() and cond(5).
        dialog1("RBHV DE RJD99 QSO RJP71 ? K");
        // RBHV's negative answer, carried by dialog2, comes straight after the call without a wait
        // between them.
        dialog2("RJD99 DE RBHV QSO NO K");
        // RJD99 acknowledges and signs off, the third and last line of the exchange.
        dialog1("RJD99 OK SK");
        // send_stack("") after the last line matches the RFF$ and RCV dialog rows.
        send_stack("");
    }),
    at(3875, "RJP99").when([] { return eh() && cond(4); }).set(20, KEEP, 2).act(rjp99_exchange),
    at(one_of<3192, 3714>).when([] { return in_span(t.wMinute, 30, 44) && oh(); }).set(20, 1200, 4)
        .act([] { send_dated(qtc_983); send_stack(""); }),
    at(one_of<3693, 3952>).when([] { return in_span(t.wMinute, 30, 44) && eh(); }).set(20, 1200, 4)
        .act([] { send_dated(qtc_983); send_stack(""); }),
    at(3755, "RTS").within([] { return reg3f_night() && cond(4); }).pre(21, 1900, 1).when(od).act([] { send_stack("RBN3 DE RTS K"); }),
    otherwise("RTS").act([] { send_stack("UGU2 UGU2 UGU2 DE RTS RTS QTC1 K"); }),
    at(3159, "SAB").set(KEEP, KEEP, 4).act([] { sitor_marker(1111, 15, "SAB"); }),
    at(3097, "SXA32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3651, "SXA32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(3712, "SXA33").set(22, 1088, 5).act([] { send_still("VVV VVV DE SXA33 SXA33 + "); }),
    at(3685, "SXA").pre(22, 1088, 4).when([] { return t.wHour % 5 == 0; })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE SXA SXA SXA", "K13A", rn_vsl_2, 167); }),
    otherwise("SXA").when([] { return in_set(t.wHour, {7, 13, 22}); })
        .act([] { nato_broadcast("SZAB SZAB SZAB DE SXA SXA SXA", "K13G", greek_navy_2, 20); }),
    otherwise("SXA2").act([] { send_still("VVV VVV K13A/K13G K13A/K13G DE SXA2 SXA2 + "); }),
    at(3678, "SXH32").set(22, 1000, 5).act([] { send_still("VVV VVV DE SXH32 SXH32 + "); }),
    at(3359, "TBH3").pre(23, 1000, 4).when([] { return t.wHour % 8 != 0; })
        .act([] { turkish_naval("VVV VVV VVV DE TBH3 TBH3 TBH3 T43B T43B T43B            ", "TBH"); }),
    otherwise("TBH3").act([] { nato_broadcast("TBDJ TBDJ TBDJ DE TBH3 TBH3 TBH3", "T43B", trk_navy2, 7); }),
    at(3190, "UDC/UBN").when([] { return oh_sked(30); }).set(35, 1100, 3)
        .act([] { send_stack("CQ CQ DE UDC/UBN UDC/UBN QSW 473/319T/862T/12732/17T85 TFCLIST QTC SR$ FOR UOVT UOVT ULYU ULYU UWEM UWEM "
            "UMYV UMYV + PSE K"); }),
    at(3245, "UCE5").pre(35, 1000, 4).when([] { return in_set(t.wHour, {11, 17, 20}) && t.wMinute <= 4; })
        .act([] { tfc_list(1, 18, "UCE5"); uce5_coast(); }),
    otherwise("UCE5").act(uce5_coast),
    at(3160, "UCY2/UCY4").when([] { return in_span(t.wHour, 17, 18); }).set(27, 800, 2).act([] { send_stack("DE UCY2/UCY4 UCY2/UCY4 K"); }),
    at(3530, "UPB/UCZ").when([] { return ct(400, 430) || ct(500, 530); }).set(KEEP, 1440, 1).act([] { navarea_xiii("UPB/UCZ"); }),
    at(3625, "UFJ").when([] { return min_period(30, 45); }).set(36, 940, 3)
        .act([] { coast_station_ex("DE UFJ UFJ K                ", "UFJ", ""); }),
    at(3165, "UFL").when([] { return t.wHour % 3 == 0; }).set(35, 1999, 1)
        .act([] { send_still("CQ CQ DE UFL UFL QSS 3165/8595/12729/22656.5 KGC K               "); }),
    at(3195, "UGE2").when([] { return t.wHour == 12 && t.wMinute <= 44; }).set(27, 1888, 1)
        .act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3280, "UGE2").when([] { return t.wHour == 18 && t.wMinute <= 44; }).set(27, 1888, 1)
        .act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3735, "UGE2").when([] { return in_set(t.wHour, {6, 12, 18}) && t.wMinute <= 44; }).set(27, 1888, 1)
        .act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 K"); }),
    at(3160, "UGH2").when(reg3f_night).set(27, 1600, 1).act([] { send_cond("DE UGH2 K                   "); }),
    at(3737, "UIW").when([] { return t.wMinute <= 14; }).set(27, 940, 5)
        .act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
    at(3620, "UJY").when([] { return ct(2030, 2100); }).set(23, 1000, 4).act([] { send_cq_anm("UJY", "NAWIP"); }),
    at(one_of<3190, 3237>, "USU").when([] { return t.wMinute <= 14; }).set(35, 940, 4)
        .act([] { send_still("4KF 4KF DE USU USU K            "); }),
    at(3880, "UWS3").set(35, 940, 3)
        .act([] { coast_station_ex("CQ CQ CQ DE UWS3 UWS3  QSS 4189/6292/8357.7 KGC K            ", "UWS3", "KIEW"); }),
    at(3215, "UZC2").when([] { return mh(30); }).act([] { send_cond_f1("UWG2 de UZC2 QRU 73 SK"); }),
    at(3185, "UZC2").set(21, 1100, 3).act([] { send_cond("UTN7 DE UZC2 QRU 73 SK"); }),
    at(3975, "VIX").set(26, 940, 1).act([] { send_still("VVV VVV VVV DE VIX 2/3/4/5/6 "); }),
    at(3842, "VPS").within([] { return in_span(t.wHour, 10, 20); }).pre(24, 1540, 1).when([] { return t.wMinute <= 4 && oh(); })
        .act([] { tfc_list(1, 8, "VPS"); }),
    otherwise("VPS8")
        .act([] { coast_station_ex("CQ CQ CQ DE VPS8 VPS8 VPS8 QSX CH 5/6/7/8 4MHZ K                          ", "VPS", "HONGKONG"); }),
    at(3605, "VQA").when([] { return hl(10); }).set(20, 1100, 1).act([] { send_cond("?  QRZ? DE VQA K"); }),
    at(3610, "XSF2").when([] { return eh_sked(0); }).set(24, 1940, 1).act([] { send_still("CQ CQ CQ DE XSF2 XSF2 XSF2 K            "); }),
    at(3535, "6YI").when([] { return oh() && ml(10) && hl(12); }).set(21, 844, 1).qrh(2)
        .act([] { send_stack("CQ CQ CQ DE 6YI 6YI 6YI K             "); }),
    at(3287, "CFH").act([] { rcn("CFH"); }),
    at(3192, "ZMBE").set(19, 1600, 0).act([] { send_cond_par("ZLO ZLO ZLO DE ZMBE ZMBE ZMBE K", 6); }),
    at(3201, "RCC").act([] { russian_navy_qsx("RCC", rus_navy_rcc, 21); }),
    at(3309, "RJI39").when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 1).act([] { ship_report(rji39_report, "RJI39 OK SK"); }),
    at(3337, "RMBB").when([] { return cond(5); }).set(27, KEEP, 3).act([] { send_stack("RCV RCV RCV DE RMBB RMBB K"); }),
    at(3350, "TT132").when([] { return cond(5); }).set(24, KEEP, 3).act([] { send_stack("TT132 2T317 T5858 T1432 T8121 = + RJC60 K"); }),
    at(3353, "REL5").when([] { return t.wHour % 6 == 0; }).set(20, KEEP, 3)
        .act([] { send("RJE65 RJE65 RJE65 de REL5 REL5 K"); wait(10); ship_report(rel5_report, "REL5 SK"); }),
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
};

}  // namespace

// Published under its own name while rows stays internal. plan_part gets the same second argument,
// 3, that the background, military and navies parts pass.
const band_rows band_3_coast = plan_part<rows, 3>;
