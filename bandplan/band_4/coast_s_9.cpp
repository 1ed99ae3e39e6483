// The 4 MHz maritime list, coast stations S to 9.
#include "bandplan/band_4/parts.h"

namespace {

// The array is constexpr and sits in an anonymous namespace, so every row is built at compile time
// and the name rows stays private to this file, which lets the historical file reuse it. Rows run
// by call sign, with letters first and digit-led calls (3BM to 9VG) last. Rows made by otherwise
// carry no frequency of their own, so when reordering, keep each one directly after the at row or
// otherwise row it follows. One frequency can serve several rows: 4245 appears for UDB2 twice,
// UFN, VIS and ZRQ, so a frequency alone does not pick a row.
constexpr band_row rows[] = {
    heading("coast stations S to 9"),
    // coast stations S to 9, by call sign
    at(4231, "S3E").when(night).act([] { send_cond_bug("S3D S3D S3D DE S3E S3E S3E K"); }),
    at(4349, "S7Q").when(day).act([] { send_cond_bug("4SO 4SO 4SO DE S7Q S7Q S7Q K"); }),
    at(4247, "SAB").set(KEEP, KEEP, 3).act([] { sitor_marker(950, 15, "SAB"); }),
    at(4299, "SAG").pre(22, 1240, 4).when([] { return eh_sked(20); }).act([] { tfc_list(2, 19, "SAG"); }),
    otherwise("SAG").act([] {
        // coast_station_ex takes the text wrapped in plus_blanks, then the call, then a place
        // name; most coast rows below use this same three-argument form. The number after the text
        // varies by station: 9 here, 12 for most CQ rows, 46 for UDB2 and 47 for WKM. This
        // otherwise row repeats SAG from the at row above. Elsewhere the call can differ from the
        // row it follows, as with VTH after VTG, so the call is always written out here and never
        // inherited.
        coast_station_ex(plus_blanks<"CQ DE SAG2/4/6/8/9 QSX CH 11 ON 4 8 12 16 MHZ CH 7 ON 22 MHZ AND COMMON +", 9>, "SAG", "GOTHEBORG");
    }),
    at(4217, "SPB").set(KEEP, KEEP, 4).act([] { sitor_marker(850, 15, "SPB"); }),
    at(4272, "SPH").when([] { return ms(0) && t.wHour % 4 == 0; }).set(24, 900, 4).act([] { tfc_list(3, 12, "SPH"); }),
    otherwise("SPH").set(24, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"DE SPH22/32 QSX 454 AND 4/6 MHZ CH 3/4/6 K", 12>, "SPH", "GDYNIA"); }),
    at(4337, "SPH").when(ed).set(24, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"DE SPH21/32 QSX 454 AND 4/6 MHZ CH 3/4/6 K", 12>, "SPH", "GDYNIA"); }),
    at(4319, "SPH").when(od).set(24, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"DE SPH23/32 QSX 454 AND 4/6 MHZ CH 3/4/6 K", 12>, "SPH", "GDYNIA"); }),
    at(4223, "SVB").set(35, 1240, 4).act([] { coast_station_ex(plus_blanks<"DE SVB 2", 6>, "SVB", "ATHINAI"); }),
    at(4327, "SVF2").set(35, 1240, 4).act([] { coast_station_ex(plus_blanks<"DE SVF 2", 6>, "SVF2", "ATHINAI"); }),
    at(4213, "SVT").set(KEEP, KEEP, 5).act([] { sitor_marker(1000, 17, "SVT"); }),
    at(4545, "SXA32").set(24, 1000, 4).act([] { send_still("VVV VVV DE SXA32 SXA32 + "); }),
    at(4294, "SXA34").set(24, 1088, 4).act([] { send_still("VVV VVV DE SXA34 SXA34 + "); }),
    at(4560, "SXB").set(24, 1000, 4).act([] { send_still("VVV VVV DE SXB SXB + "); }),
    at(4527, "SXA33").set(24, 1000, 4).act([] { send_still("VVV VVV DE SXA33 SXA33 + "); }),
    at(4610, "SXH").pre(24, 1000, 3).when([] { return in_set(t.wHour, {8, 14, 18}); })
        .act([] { nato_broadcast("SZAB SZAB SZAB DE SXH SXH SXH", "K13C", greek_navy_2, 20); }),
    otherwise("SXH3").act([] { send_still("VVV VVV K13C K13C DE SXH3 SXH3 + "); }),
    at(4253, "TAH").pre(25, 1100, 4).when([] { return oh_sked(40); }).act([] { tfc_list(1, 11, "TAH"); }),
    otherwise("TAH").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TAH TAH TAH QSX 4 6 8 MHZ K", 12>, "TAH", "ISTANBUL"); }),
    at(4209, "TAH").set(KEEP, KEEP, 4).act([] { sitor_marker(1050, 15, "TAH"); }),
    at(one_of<4275, 4547>, "TBA").pre(26, 1200, 4).when([] { return t.wHour % 4 != 0; })
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBA TBA TBA T13A T13A", 17>, "TBA"); }),
    otherwise("TBA").act([] { nato_broadcast("NAWS NAWS NAWS DE TBA TBA TBA", "T13A", rn_vsl_2, 167); }),
    at(4260, "TBA2").pre(26, 1200, 4).when([] { return t.wHour % 4 != 0; })
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBA2 TBA2 TBA2 T13A T13A", 17>, "TBA"); }),
    otherwise("TBA").act([] { nato_broadcast("NAWS NAWS NAWS DE TBA TBA TBA", "T13A", rn_vsl_2, 167); }),
    at(4354, "TBB").set(24, 1200, 4).act([] { turkish_naval(plus_blanks<"VVV VVV VVV TBDJ TBDJ DE TBB5/7 TBB5/7 QAP/QAP K", 18>, "TBB"); }),
    at(4065, "TBO").when(eh).set(24, 1100, 3).act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBO TBO TBO", 17>, "TBO"); }),
    at(4551, "TBU").when(oh).set(25, 1300, 3).act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBU TBU TBU", 17>, "TBU"); }),
    at(4224, "TCR").pre(23, 1000, 3).when([] { return eh_sked(15); }).act([] { tfc_list(1, 8, "TCR"); }),
    otherwise("TCR").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TCR TCR TCR K", 13>, "TCR", "TURK"); }),
    at(4480, "TJC").when([] { return day() && t.wMinute <= 4; }).set(24, 1940, 1)
        .act([] { cq_current_ship({"CQ CQ CQ DE TJC TJC TJC QRU? QTC NW %s %s %s QSS 4 MCS K", "S S S"}); }),
    at(4343, "TUA").when(oh).act([] { send_cond_bug("TUA TUA DE TUA QRU? K"); }),
    at(4275, "UBA").when([] { return t.wMinute <= 4; }).set(26, 1999, 0)
        .act([] { send_cond(plus_blanks<"CQ CQ CQ DE UBA UBA TFC LIST *", 12>); }),
    at(4417, "UBF2").pre(25, 900, 3).when([] { return sked(905); }).act([] { tfc_list(1, 19, "UBF2"); }),
    at(4349, "UCE5").pre(35, 1000, 4).when([] { return t.wMinute <= 4 && (t.wHour == 20 || t.wHour == 17 || t.wHour == 11); })
        .act([] { tfc_list(1, 18, "UCE5"); }),
    otherwise("UCE5").act([] { coast_station_ex(plus_blanks<"DE UCE5 UCE5 K", 9>, "UCE5", "ARKHANGELSK"); }),
    at(4245, "UDB2").when([] { return oh_sked(0); }).set(33, 1700, 1)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 TFC LIST *", 46>, 2); tfc_list(1, 19, "UDB2"); }),
    at(4245, "UDB2").when([] { return oh() && min_period(5, 30); }).set(33, 1700, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 qsx 8 mhz k", 46>, "UDB2", "KHOLMSK"); }),
    at(4315, "UFH").when(night).set(30, 1400, 2).act([] { send_still(plus_blanks<"CQ CQ DE UFH UFH QSS 4315 KGC K", 11>); }),
    at(4290, "UFJ").when([] { return in_set<"0..9,22..23">(t.wHour); }).set(38, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"DE UFJ UFJ K", 16>, "UFJ", ""); }),
    at(4241, "UFL").when(reg3f_night).set(34, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE UFL UFL QSS 4241 KGC K", 12>, "UFL", "VLADIVOSTOK"); }),
    at(4345, "UFM3").pre(30, 1100, 2).when([] { return sked(30); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE UFM3 UFM3 QSS 6297/4345/6334aaa5  12425/12684AAA5 KGC K", 11>); }),
    otherwise("UFM3").when([] { return cond(5); }).act([] { coast_station_ex("   ", "UFM3", "NEVELSK"); }),
    at(4245, "UFN").pre(32, 1000, 3).when([] { return eh_sked(30); }).act([] { tfc_list(1, 16, "UFN"); }),
    otherwise("UFN").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UFN UFN QSS 4245 KGC K", 12>, "UFN", "NOVOROSSIYSK"); }),
    at(4223, "UGH2").when(reg3f_night).set(27, 1600, 1).act([] { send_cond(plus_blanks<"DE UGH2 K", 19>); }),
    at(4361, "UGQ").when([] { return t.wMinute % 8 == 0; }).set(32, 1800, 1).act([] { send_stack("CQ CQ CQ DE UGQ UGQ QSX 4 MGC  K"); }),
    at(one_of<4350, 4290>, "UMA4").when([] { return t.wHour % 6 == 0 && t.wMinute <= 44; }).set(27, 999, 1)
        .act([] { send_cond("CQ CQ CQ DE UMA4 UMA4 QSX 8373 K"); }),
    at(4307, "UMN/UMV").when([] { return t.wHour % 11 == 6; }).set(24, 1000, 4)
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE UMN/UMV UMN/UMV WX *", 12>); metarea_xx(); }),
    at(4319, "UPV").when([] { return t.wMinute >= 30; }).set(30, 1200, 2).act([] { send_cond("CQ CQ CQ DE UPV UPV QSX 4 MHZ K"); }),
    at(4277, "USO5").set(35, 940, 4).act([] {
        // The 4277 inside the text is the same figure as this row's at value, but nothing links
        // the two: the literal is a constant. Changing the frequency therefore means editing the
        // text as well. The same hand-kept match appears in UFL (4241), UFN (4245), UFH (4315),
        // USU (4265) and UUI (4330). The text names USO5/USO6, while the call argument stays USO5.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE USO5 USO5 QSS 525/468 4277/4182 6386/6277 8586/8366 12965/12550  KGC DE USO5/USO6 K", 10>,
                         "USO5", "IZMAIL");
    }),
    at(4265, "USU").pre(35, 940, 3).when([] { return oh_sked(10); }).act([] { tfc_list(1, 14, "USU"); }),
    otherwise("USU").when([] { return t.wMinute <= 29; })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE USU USU QSS 4265 KGC K", 12>, "USU", "MARIUPOL"); }),
    at(4330, "UUI").when(night).set(34, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UUI UUI QSS 4330 KGC K", 12>, "UUI", "ODESSA"); }),
    at(4020, "UWG2").when(oh).act([] { stn(); spd = 22; send_cond_f1("UZC2 UZC2 de UWG2 UWG2 OK QRU 73 SK"); }),
    at(4235, "VAI").within([] { return oh() && mh(5); }).pre(24, 866, 2).when([] { return oh_sked(30); })
        .act([] { tfc_list(1, 15, "VAI"); }),
    otherwise("VAI").act([] {
        // The compiler joins the two adjacent literals into one before plus_blanks receives them.
        // The trailing space after SITOR is therefore the only gap between the two pieces. A comma
        // between them would pass two template arguments instead of one.
        send_still(plus_blanks<"CQ CQ CQ DE VAI VAI VAI QSX 4/6/8/12/16 MHZ CH7/CH8 CH3/CH4 22 MHZ ON REQUEST OBS/AMVER/QRJ? VAI SITOR "
                               "SELCALL 1.00581 QRU? K", 13>);
    }),
    at(4285, "VCS").when([] { return ct(130, 200) || ct(930, 1000) || ct(1530, 1600) || ct(2030, 2100); }).set(21, 800, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VCS VCS VCS WX *", 12>); }),
    otherwise("VCS").when([] { return t.wHour <= 9 && oh_sked(0); }).set(21, 800, 3).act([] { tfc_list(1, 12, "VCS"); }),
    otherwise("VCS").when([] { return t.wHour <= 9; }).set(21, 800, 3).act([] { vcs_coast(); }),
    at(4293, "VCS").within([] { return t.wHour <= 9; }).pre(21, 800, 3).when([] { return oh_sked(0); }).act([] { tfc_list(1, 12, "VCS"); }),
    otherwise("VCS").act([] { vcs_coast(); }),
    at(4316, "VHI").when(night).set(22, 900, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE VHI VHI VHI", 12>); }),
    at(4272, "VID").when(night).set(24, 900, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VID VID VID QSX 4 6 8 MHZ K", 12>, "VID", "DARWIN"); }),
    at(4228, "VIM").when([] { return ct(800, 2000); }).set(22, 1000, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VIM VIM VIM QSX 4 6 8 12 MHZ K", 12>, "VIM", "MELBOURNE"); }),
    at(4229, "VIP").pre(26, 1555, 2).when([] { return oh_sked(15); }).act([] { tfc_list(1, 9, "VIP"); }),
    otherwise("VIP").when(reg3f_night).act([] { coast_station_ex("VVV DE VIP QSX CH 5 6 K ", "VIP", "PERTH"); }),
    at(4323, "VIP").when([] { return (h(1) && mh(48)) || (h(11) && mh(48)) || (ml(30) && oh() && mh(17)); }).set(26, 1555, 2)
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE VIP VIP VIP NAV WRNGS AND WEATHER *", 12>); }),
    otherwise("VIP").when([] { return eh_sked(45); }).set(26, 1555, 2).act([] { tfc_list(1, 9, "VIP"); }),
    otherwise("VIP").set(26, 1555, 2).act([] { coast_station_ex("VVV DE VIP QSX CH 5 6 K ", "VIP", "PERTH"); }),
    at(4256, "VIR").when([] { return ct(48, 103); }).set(24, 840, 1).act([] { send_cq_anm("VIR", "WX AND NAV WNG"); }),
    at(4256, "VIT").when([] { return ct(930, 945); }).set(24, 840, 1).act([] { send_cq_anm("VIT", "WX AND NAV WNG"); }),
    at(4245, "VIS").set(24, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VIS VIS VIS QSX 4 6 8 12 MHZ K", 12>, "VIS", "SYDNEY"); }),
    at(4318, "VIT").within([] { return in_span(t.wHour, 8, 22); }).pre(25, 1500, 2)
        .when([] { return t.wMinute >= 48 && (t.wHour == 22 || t.wHour == 9); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VIT VIT VIT HR NAVAREA X/NX/WX PSE *", 15>); }),
    otherwise("VIT").act([] { send_still(plus_blanks<"CQ CQ CQ DE VIT VIT VIT K", 15>); }),
    at(4286, "VIX").when(night).set(26, 940, 1).act([] { send_still("VVV VVV VVV DE VIX 2/3/4/5/6 "); }),
    at(4233, "VRX").pre(24, 1540, 1).when([] { return oh_sked(20); }).act([] { tfc_list(1, 8, "VRX"); }),
    otherwise("VRX").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VRX VRX VRX QSX CH 5/6/7/8 K", 12>, "VRX", "HONGKONG"); }),
    at(4268, "VTG").when([] { return ml(30) && (h(5) || h(9) || h(15)); }).set(KEEP, 555, 3).act([] { navarea_viii("VTG"); }),
    otherwise("VTH").when([] { return ct(1000, 2100); }).set(21, 555, 2)
        .act([] { send_still("VVV VVV VVV DE VTH 1/4/5/7 VTH 1/4/5/7 + "); }),
    at(4238, "VTP").when(day).set(21, 600, 2).act([] { send_still("VVV VVV VVV DE VTP VTP VTP + "); }),
    at(4301, "VWM").when(night).set(20, 700, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VWM VWM VWM K", 12>, "VWM", "MADRAS"); }),
    at(4295, "WAX").when([] { return reg2_night() && ms10(15); }).set(30, 1400, 1).act([] { small_coast_station("WAX", 1); }),
    at(4238, "WCC").pre(22, 888, 2).when([] { return eh_sked(50); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE WCC WCC WCC HR TFC LIST QSW 436 AND HF *", 12>); tfc_list(1, 5, "WCC"); }),
    otherwise("WCC").act([] { coast_station_ex(plus_blanks<"V V V CQ CQ CQ DE WCC WCC WCC QSX 6 8 12 16 = K", 13>, "WCC", "CHATHAM"); }),
    at(4244, "WKM").within([] { return in_set<"0..1,10..23">(t.wHour); }).pre(25, 1400, 1).when([] { return oh_sked(35); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE WKM WKM WKM TFC LIST QSW 442 AND HF *", 12>); tfc_list(3, 15, "WKM"); }),
    otherwise("WKM").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WKM WKM QSX 4/6 MHZ QRU? NW K", 47>, "WKM", "WESTHAVEN"); }),
    at(4257, "WLO").pre(24, 1200, 2).when([] { return oh_sked(25); }).act([] { tfc_list(3, 12, "WLO"); }),
    otherwise("WLO").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WLO WLO WLO QSX 4 6 8 12 16 22 MHZ K", 12>, "WLO", "MOBILE"); }),
    at(4215, "WLO").set(KEEP, KEEP, 3).act([] { sitor_marker(1111, 15, "WLO"); }),
    at(4343, "WLO").when(night).set(24, 1200, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE WLO WLO WLO", 12>); }),
    at(4346, "WMH").within(oh).pre(25, 800, 2).when([] { return min_period(30, 35); }).act([] { tfc_list(3, 14, "WMH"); }),
    otherwise("WMH").act([] { coast_station_ex(plus_blanks<"VVV DE WMH WMH WMH OBS? QSX 8 12 MHZ", 7>, "WMH", "BALTIMORE"); }),
    at(4294, "WNU").pre(25, 1300, 2).when([] { return eh_sked(30); }).act([] { tfc_list(3, 10, "WNU"); }),
    otherwise("WNU").when(night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WNU WNU WNU QSX 4 6 8 MHZ K", 12>, "WNU", "SLIDELL"); }),
    at(4310, "WNU").pre(25, 1300, 2).when([] { return oh_sked(30); }).act([] { tfc_list(3, 10, "WNU"); }),
    otherwise("WNU").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WNU WNU WNU QSX 4 6 8 MHZ K", 12>, "WNU", "SLIDELL"); }),
    at(4322, "WPA").pre(22, 844, 2).when([] {
        // Nine sked values are joined with ||, so evaluation stops at the first one that returns
        // true. The values step by 200 from 18 but leave out 818, 1018 and 2018, so a new slot
        // needs its own term here. Unlike most rows, which pass three numbers to set or pre, this
        // row's set takes only the single value 25.
        return sked(18) || sked(218) || sked(418) || sked(618) || sked(1218) || sked(1418) || sked(1618) || sked(1818) || sked(2218);
    }).set(25).act([] { tfc_list(3, 17, "WPA"); }),
    otherwise("WPA").act([] { coast_station_ex(plus_blanks<"VVV VVV VVV DE WPA WPA WPA K", 11>, "WPA", "PORTARTHUR"); }),
    at(4270, "WPD").pre(22, 900, 2).when([] { return eh_sked(10); }).act([] { tfc_list(3, 8, "WPD"); }),
    otherwise("WPD").when(night).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WPD WPD WPD QSX 4 6 8 MHZ K", 12>, "WPD", "TAMPA"); }),
    at(4268, "XFC").when([] { return ed() && ct(200, 1000); }).set(12, 1700, 1)
        .act([] { send_still(plus_blanks<"CQ DE XFC XFC XFC QSX 4/6/8/12 MHZ K", 20>); }),
    at(4268, "XFQ").within([] { return od() && ct(200, 1000); }).pre(12, 1740, 1).when([] { return oh_sked(0); }).set(18)
        .act([] { tfc_list(1, 18, "XFQ"); }),
    otherwise("XFQ").act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFQ XFQ XFQ QRU? 4/6 K", 12>, "XFQ", "SALINACRUZ"); }),
    at(4225, "XFM").when(od).set(14, 1500, 1).act([] { send_still(plus_blanks<"CQ DE XFM XFM XFM QSX 4/6/8 MHZ K", 20>); }),
    at(4285, "XFU").when(ed).set(15, 1650, 1).act([] { send_still(plus_blanks<"CQ DE XFU XFU XFU QSX 4/6/8/12 MHZ K", 20>); }),
    at(4346, "XFU").when(oh).set(15, 1650, 1).act([] { send_still(plus_blanks<"CQ DE XFU XFU XFU QSX 4/6/8/12 MHZ K", 20>); }),
    at(4331, "XSA2").act([] { send_cond_bug("XSA XSA DE XSA2 XSA2 K"); }),
    at(4343, "XSD").when([] { return t.wMinute == 22; }).set(25, 1444, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSD XSD XSD K", 21>, "XSD", "YINGKOU"); }),
    at(4259, "XSG").when([] { return in_span(t.wHour, 10, 21); }).set(24, 1966, 2).act(xsg_coast),
    at(one_of<4271, 4342>, "XSG").set(24, 1966, 2).act(xsg_coast),
    at(4290, "XSG").within([] { return in_span(t.wHour, 10, 21); }).pre(24, 1966, 2).when([] { return eh() && t.wMinute <= 14; })
        .act(xsg_nw),
    otherwise("XSG").when([] { return eh_sked(30); }).act([] { tfc_list(1, 6, "XSG"); }),
    otherwise("XSG").act(xsg_coast),
    at(4310, "XSI").when([] { return t.wMinute == 12; }).set(25, 1444, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSI XSI XSI K", 21>, "XSI", "SANYA"); }),
    at(4295, "XSJ").when([] { return t.wHour == 3; }).set(25, 1500, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSJ XSJ XSJ K", 21>, "XSJ", "ZHANJIANG"); }),
    at(4314, "XSM").when([] { return t.wMinute == 37; }).set(24, 1400, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSM XSM XSM K", 21>, "XSM", "XIAMEN"); }),
    at(4222, "XSN").when(reg3f_day).set(23, 1700, 2)
        .act([] { coast_station_ex(plus_blanks<"DE XSN XSN XSN QRU? K", 14>, "XSN", "NINGBO"); }),
    at(4293, "XSO").when([] { return t.wHour == 14; }).set(25, 1300, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSO XSO XSO K", 21>, "XSO", "WENZHOU"); }),
    at(4228, "XSP").when([] { return t.wMinute == 8; }).set(25, 1444, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSP XSP XSP K", 21>, "XSP", "SHANTOU"); }),
    at(4340, "XSQ").when(oh).set(24, 1600, 2).act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSQ XSQ QRU? K", 14>, "XSQ", "GUANGZHOU"); }),
    at(4266, "XSR").when([] { return t.wHour == 11; }).set(25, 1444, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSR XSR XSR K", 21>, "XSR", "HAIKOU"); }),
    at(4274, "XSU").when([] { return t.wMinute == 45; }).set(26, 1200, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSU XSU XSU K", 21>, "XSU", "YANTAI"); }),
    at(4283, "XSV").set(26, 1900, 2).act([] { coast_station_ex(plus_blanks<"DE XSV PSE UP 196 E  E  QRZ? K", 15>, "XSV", "TIANJIN"); }),
    at(4338, "XSW").pre(24, 1800, 2).when([] { return eh_sked(25); }).act([] { tfc_list(1, 7, "XSW"); }),
    otherwise("XSW").when(reg3f_night).act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSW XSW QRU? K", 14>, "XSW", ""); }),
    at(4315, "XVG").when(night).set(22, 1250, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XVG XVG XVG K", 12>, "XVG", "HAIPHONG"); }),
    at(4343, "YJM").when(eh).act([] { send_cond_bug("YJA YJA DE YJM YJM K"); }),
    at(4263, "YKI").when([] { return t.wMinute % 11 == 0; }).set(KEEP, 1200).act([] { port_radio("YKI"); }),
    at(4335, "YLQ").when([] { return mh(29) && (h(8) || h(19)); }).set(27, 1275, 3).act(ylq_coast_de),
    otherwise("YLQ").when([] { return night() && mh(29); }).set(27, 1275, 3).act(ylq_coast_de),
    at(4986, "YPO").act([] { send_vvv("YPO"); }),
    at(4346, "YUR").pre(23, 1400, 2).when([] { return eh_sked(40); }).act([] { tfc_list(1, 10, "YUR"); }),
    otherwise("YUR").when(eh).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE YUR YUR YUR QSX 4 6 8 MHZ K", 12>, "YUR", "RIJEKA"); }),
    at(4222, "YVG").when([] { return ct(2300, 1100); }).set(20, 1700, 1).act(yvg_coast),
    at(4352, "YVG").when([] { return ct(1100, 2300); }).set(20, 1700, 1).act(yvg_coast),
    at(4302, "ZAD").when(day).set(21, 1100, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZAD ZAD ZAD K", 12>, "ZAD", "DURRES"); }),
    at(4313, "ZBH").when([] { return ct(1718, 1728) || ct(2118, 2128); }).set(19, 1800, 1).act([] { send_cq_anm("ZBH", "WX *"); }),
    at(4313, "ZBH").when([] { return ct(2330, 2345); }).set(19, 1800, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZBH ZBH ZBH IAC FLEET *", 12>); }),
    at(4605, "ZLO").when(eh).set(20, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZLO ZLO ZLO", 12>); }),
    at(4277, "ZLW").when(reg3f_night).set(22, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZLW ZLW ZLW QSX 4 6 8 MHZ K", 12>, "ZLW", "WELLINGTON"); }),
    at(4301, "ZPK").when(night).set(20, 1300, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE ZPK ZPK ZPK QSX 4 MHZ", 11>); }),
    at(4352, "ZRH2").when(od).set(22, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZRH2 ZRH2 ZRH2", 12>); }),
    at(4245, "ZRQ").set(21, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZRQ ZRQ ZRQ", 12>); }),
    at(4291, "ZSC").when([] { return t.wMinute >= 30 && (t.wHour == 17 || t.wHour == 9); }).set(18, 940, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZSC ZSC ZSC HR WX *", 14>); }),
    at(4291, "ZSC").when([] { return ct(630, 645) || ct(900, 915) || ct(1700, 1715); }).set(KEEP, 940, 3).act([] { navarea_vii("ZSC"); }),
    at(4317, "ZSC").pre(18, 940, 3).when([] { return oh_sked(50); }).act([] { tfc_list(1, 12, "ZSC"); }),
    otherwise("ZSC").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZSC ZSC ZSC QSX 4 6 8 12 MHZ K", 12>, "ZSC", "CAPETOWN"); }),
    at(4283, "ZSJ2").when(night).set(19, 900, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZSJ2 ZSJ2 ZSJ2", 11>); }),
    at(4282, "3BM").pre(22, 840, 2).when([] { return t.wMinute >= 30 && (t.wHour == 1 || t.wHour == 20); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 3BM 3BM 3BM NAV WRNGS AND WEATHER *", 11>); }),
    otherwise("3BM").when(night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 3BM 3BM 3BM QSX CH 3/5 8/12/22 MHZ + K", 10>, "3BM", "MAURITIUS"); }),
    at(4251, "3VP").when([] { return t.wMinute == 15; }).set(KEEP, 1300).act([] { port_radio("3VP"); }),
    at(4765, "3VU").when([] { return t.wMinute <= 4; }).set(21, 1440, 3).act([] {
        // The announcement is sent before the figure groups, and the closing DE 3VU text is passed
        // to figure_groups. Swapping these two calls would reverse that order.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE 3VU 3VU 3VU", 12>);
        // The first string has five printf-style conversions (%d %d %02d %02d%02d), and the second
        // names five fields (NR NR2 D h mi), one for each. The 9GX and TJC rows pair their %s
        // fields with S words in the same way. The last two conversions have no space between
        // them. Read as printf formats, %02d pads to two digits, so 7 and 5 would print as 0705.
        figure_groups({"%d %d %02d %02d%02d = ", "NR NR2 D h mi"}, "  + DE 3VU ");
    }),
    at(4230, "4WD").when([] { return t.wMinute % 15 == 0; }).set(27, 1955, 1).qrh(2)
        .act([] { bug(); send_stack("CQ CQ CQ DE 4WD 4WD 4WD QRU QRU? K"); }),
    at(4331).act(_4xz),
    at(one_of<4351, 4219>, "5OW").when([] { return t.wMinute <= 4; }).set(22, 1444, 1).qrh(1)
        .act([] { send_stack_bug("V V V  CQ  CQ  CQ  DE  5OW  5OW  QRU  IMI  ANS  NW  AR  K"); }),
    at(4287, "5RS").act([] { send_cond_bug("5RR 5RR DE 5RS 5RS K"); }),
    at(4304, "6WW").when(om).set(21, 1300, 3).act([] { send_still(plus_blanks<"vvv de 6ww", 3>); }),
    at(4575, "6WW").when(em).set(21, 1300, 3).act([] { send_still(plus_blanks<"vvv de 6ww", 3>); }),
    at(4346, "9AR").pre(22, 1300, 2).when([] { return oh_sked(45); }).act([] { tfc_list(1, 9, "9AR"); }),
    otherwise("9AR").when([] { return ml(20); })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9AR 9AR 9AR QSX 4 6 8 MHZ K", 12>, "9AR", "RIJEKA"); }),
    at(4340, "9GX").when([] { return in_span(t.wHour, 4, 5) && t.wMinute <= 4; }).set(27, 940, 1)
        .act([] { cq_current_ship({"VVV VVV CQ CQ DE 9GX 9GX QRUIZ NW HR QTC FOR %s %s QSX 4184/4184.5 + K", "S S"}); }),
    at(4239, "9MB").when(reg3f_night).set(24, 1000, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE 9MB 9MB 9MB", 12>); }),
    at(4322, "9VG").pre(24, 1100, 3).when([] { return eh_sked(35); }).act([] { tfc_list(1, 13, "9VG"); }),
    otherwise("9VG").when(reg3f_night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9VG 9VG 9VG QSX 4 6 8 12 MHZ K", 12>, "9VG", "SINGAPORE"); }),
};

}  // namespace

// plan_part receives the array itself as a template argument, which a constexpr object with static
// storage allows, plus 4, the same value band_4_hist uses. A const object at namespace scope has
// internal linkage unless an extern declaration of it is visible. Other files can therefore reach
// band_4_coast_s_9 only through such a declaration.
const band_rows band_4_coast_s_9 = plan_part<rows, 4>;
