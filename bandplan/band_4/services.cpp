// The 4 MHz diplomatic, number, utility, weather and time-signal stations.
#include "bandplan/band_4/parts.h"

namespace {

// Rows run from diplomatic nets through number, utility and weather stations to time signals.
// Several frequencies carry more than one row, split by time. At 4281, minutes 40-59 go to RKPB
// and 0-19 to RVKG, so minutes 20-39 have neither. 4962 keys SPP314 at hour 18 and AND6 at hour
// 22. WOGL runs when t.wDay % 5 == 0, that is on days 5, 10, 15, 20, 25 and 30. t.wHour % 6 == 3
// gives YTN hours 3, 9, 15 and 21, and t.wHour % 11 == 9 gives FLE hours 9 and 20.
constexpr band_row rows[] = {
    heading("diplomatic, number, utility, weather and time signals"),
    // diplomatic nets
    at(4500, "OMZ").when([] { return t.wHour == 8; }).set(27, 950).act([] { send_still("QRA QRA QRA DE OMZ OMZ OMZ "); }),
    at(4745, "HGX26").when([] { return night() && oh(); }).act([] { clg_cond("HGX21", "HGX26", 3); }),
    at(4050, "IPG22").when([] { return night() && oh(); }).act([] { clg_cond("IPG20", "IPG22", 4); }),
    at(4040, "USU8").when([] { return night() && eh(); }).act([] { clg_cond("USU", "USU8", 3); }),
    at(4912).when([] { return hl(6); }).act(snn299),
    at(4912, "SPP348").when([] { return t.wHour == 23; }).act([] { polish_diplo("SPP348"); }),
    at(4600).when([] { return ct(1200, 1800); }).act(snn299),
    at(4962, "SPP314").when([] { return t.wHour == 18; }).act([] { polish_diplo("SPP314"); }),
    at(4962, "AND6").when([] { return t.wHour == 22; }).act([] { polish_diplo("AND6"); }),
    at(4623, "SRT52").when([] { return t.wHour == 7; }).act([] { polish_diplo("SRT52"); }),
    at(4439, "MSV").when([] { return od() && t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(4755, "MSV").when([] { return ed() && t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(4886).within(night).pre(15, 1400, 2).when([] { return t.wMinute % 6 == 0; }).act(us_diplo_qtc),
    otherwise("KKN44").act([] { send_still(plus_blanks<"QRA QRA QRA DE KKN44 KKN44 KKN44 QSX 4/10/11 K", 28>); }),
    at(4942).when([] { return cond(8); }).act([] { indicator_qtc(2, std::rand() % 10 + 20, ""); }),
    at(4193).when([] { return ct(100, 500); }).act(vietnamese_diplo),
    at(4204).when([] { return ct(1000, 1400); }).act(vietnamese_diplo),
    at(4601).when([] { return ct(600, 1200); }).act(olx),
    at(4887, "WOGL").when([] { return t.wDay % 5 == 0; }).act([] { simplex_fix_radiocheck(wogl_net, 5, 25); }),
    at(4550, "OMD3").when([] { return ct(700, 1300); }).act([] { simplex_fix_radiocheck(cssr_min_tran, 3, 25); }),
    at(4932).act([] { spw("4201,0"); }),
    at(4947, "OER56").when([] { return ct(500, 1100); }).act([] { simplex_fix_radiocheck(oer_moi_net, 9, 12); }),
    at(4816, "DATZ").when(od).act([] { send("VFGK DE DATZ K"); wait(5); send_stack("QSY 79134 K"); }),
    at(4538, "VFGK").when(od).act([] { send("DATZ DE VFGK K"); wait(5); send_stack("QSA1 QSY 78239 K"); }),
    // number and agent stations
    at(one_of<4073, 4503>).act(time_strings),
    at(4027).when([] { return reg2_night() && ed() && eh(); }).act(cuban_cut_numbers),
    at(4477).when([] { return reg2_night() && oh() && ed(); }).act(cuban_cut_numbers),
    at(4173).when([] { return reg2_night() && od() && eh(); }).act(cuban_cut_numbers),
    at(4506).when([] { return reg2_night() && oh() && od(); }).act(cuban_cut_numbers),
    at(4595).when([] { return sked(1600); }).act(m12),
    at(4636).act([] { rus_intel_14(1, "186"); }),
    at(4828).when([] { return min_period(15, 20); }).set(21, 900, 5).act([] { send_still(plus_blanks<"272/00 = = 000", 6>); }),
    at(4828).when([] { return min_period(20, 25); }).set(21, 900, 5).act([] { send_still(plus_blanks<"761/00 = = 000", 6>); }),
    at(4761).when([] { return min_period(20, 25); }).set(22, 999, 5).act([] {
        // The groups are a fixed string, so each time this row fires it keys the same text. WKZK
        // shares 4761 under a different min_period test.
        send("748 142 15 = 53748 46289 46376 48956 14256 74890 54638 95248 28459 91483 61824 36490 32478  74923 59305 = 142 15 00000");
        // The pause divides the message from the closing QSY line. The DATZ row at 4816 sends the
        // same QSY text after the same wait(5).
        wait(5);
        // send_stack goes last, as in five_figure_broadcast, whose header says the sign-off it
        // sends ends the signal.
        send_stack("QSY 79134 K");
    }),
    at(4761, "WKZK").when([] { return min_period(10, 15); })
        .act([] { clg_cond("2R2M", "WKZK", 3); wait(12); send_cond("2R2M DE WKZK QSY 45809 K"); }),
    at(4278, "AJU").when([] { return ms(25); }).set(20, 1100, 3).act([] { send_still(plus_blanks<"VVV VVV DE AJU AJU AJU", 8>); }),
    at(4945, "SXN8").when([] { return ms(40); }).set(19, 1000, 4).act([] { send_still(plus_blanks<"SXN8 SXN8 SXN8 DE SXN SXN QTC", 8>); }),
    // utility stations
    at(4850, "RII2").set(24, 1000, 4).act([] {
        // RII2, RTW54 and RFT6 share one pattern: f1(), a call-up line, a pause, then rtlx_stack
        // with "RYRYRY" and 50. Only the call-up text and the pause (5, 10 and 8) differ, so a
        // change to the pattern has to be made in all three rows.
        f1();
        send("RBI RBI RBI DE RII2 RII2  WA#U RABOTU POLU$A@ HORO#O  NW QJG QOG2");
        wait(5);
        rtlx_stack("RYRYRY", 50);
    }),
    at(4053, "EEQ16").set(24, 800, 3).act([] { send_cond_par("EEQ EEQ DE EEQ16 EEQ16 K", 3); }),
    at(4540, "RTW54").when([] { return ml(15); }).set(24, 800, 4).act([] {
        // Unlike RII2 and RFT6, which have no when() test, RTW54 runs only when ml(15) holds.
        f1();
        send("VVV RVR39 RVR39 RVR39 DE RTW54 RTW54 QSX 5225 ZHC? K");
        wait(10);
        // This is the longest pause of the three rows: 10, against 5 for RII2 and 8 for RFT6.
        rtlx_stack("RYRYRY", 50);
    }),
    at(4970, "RFT6").set(24, 1000, 4).act([] {
        // Like RII2, RFT6 has no when() test of its own.
        f1();
        send("VVV RND79 RND79 RND79 DE RFT6 RFT6 QSX 5325 ZHC? K");
        wait(8);
        rtlx_stack("RYRYRY", 50);
    }),
    at(4632, "OEQ/ONA20/7XA20")
        .act([] { qsa_exchange("GMP", "OEQ", 4); qsa_exchange("FSB", "ONA20", 2); qsa_exchange("CNT", "7XA20", 2); }),
    at(4223, "NPX").when(night).act([] { qsa_exchange("NPX", "NPG", 3); }),
    at(4040, "VLV").when(day).act([] { qsa_exchange("VLV", "VLW", 3); }),
    at(4550, "RKB").set(25, 800, 4).act([] { send_cond_f1("UAKG UAKG UAKG DE RKB RKB K"); }),
    at(4447, "UFC").when(night).set(24, 900, 3).act([] { send_cond("UFB UFB UFB DE UFC UFC QSA? K"); }),
    at(4080, "MF3").when(oh).set(18, 1200, 2).act([] { send_cond("MF1 MF1 DE MF3 MF3 K"); }),
    at(4837, "AIFH").when(day).set(22, 1500, 3).act([] { send_cond("AIFA AIFA DE AIFH AIFH QTC K"); }),
    at(4134, "KRT").when(eh).set(20, 1000, 2).act([] { send_cond("KRP KRP KRP DE KRT KRT K"); }),
    at(4697, "7RA20").act([] { send_cond_bug("7RA7 7RA7 DE 7RA20 7RA20 K"); }),
    at(4868, "3NA").when([] { return t.wMinute % 5 == 0; }).set(22, KEEP, 3).act([] { send_still(plus_blanks<"1FR DE 3NA K", 12>); }),
    at(one_of<4169, 4551, 4765>).when(em).act(wpc),
    at(one_of<4555, 4154, 4455>).when(om).act(wpc),
    at(4274, "DFS").when([] { return mh(54) && t.wDay % 3 == 0; }).set(28, 800, 4)
        .act([] { send_still(plus_blanks<"VVV  VVV  VVV  DFS  DFS  DFS", 6>); }),
    at(4281, "RKPB").when([] { return t.wMinute >= 40; }).act([] { send_vvv("RKPB"); }),
    at(4281, "RVKG").when([] { return t.wMinute <= 19; }).act([] { send_vvv("RVKG"); }),
    at(4900, "RJO").when(night).act([] { send_vvv("RJO"); }),
    at(4380, "RQG").when(oh).act([] { send_vvv("RQG"); }),
    at(4805, "5GV8").act([] { send_vvv("5GV8"); }),
    at(4460, "4MO").when([] { return od() && mh(29); }).set(19, 1800, 2)
        .act([] { send_stack(plus_blanks<"VVV VVV VVV DE 4MO 4MO 4MO", 12>); }),
    at(4022, "WHY912").when([] { return cond(10); }).set(20, KEEP, 2)
        .act([] { send("VVV DE WHY912 WHY912 QTC"); wait(2); figure_groups({"< < %d %d %02d %02d%02d = ", "NR NR2 D h mi"}, "  +"); }),
    at(4779, "WGY912").when([] { return cond(10); }).set(20, KEEP, 2)
        .act([] { send("VVV DE WGY912 WGY912 QTC"); wait(2); letter_groups({"< < %d %d %02d %02d%02d = ", "NR NR2 D h mi"}, "  +"); }),
    at(4258).when([] { return od() && night(); }).act(qtc_5f_undef),
    at(4531).when([] { return ed() && night(); }).act(qtc_5f_undef),
    at(4869).when([] { return ct(1800, 1830); }).act([] { p7x(1); }),
    at(4440).when([] { return ct(300, 330); }).act([] { p7x(2); }),
    at(4839).when([] { return ct(400, 430); }).act([] { p7x(2); }),
    at(4740).when([] { return ct(2200, 2230); }).act([] { p7x(2); }),
    at(4016, "LZC3").when([] { return ct(2100, 0); }).set(KEEP, 1200, 3).act([] { telecom_opchat_dx("", "LZC3", ""); }),
    at(4414, "VSZ").when([] { return ct(745, 800); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VKT", "VSZ", ""); }),
    // weather broadcasts and their markers
    at(one_of<4002, 4045>, "YRR").when([] { return t.wHour % 3 == 0; }).set(21, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV DE YRR YRR YRR WX *", 8>); }),
    at(4016).act(gfa),
    at(4497).when([] { return t.wHour % 4 == 0; }).act(meteo_warszawa),
    at(4285, "OHU").when([] { return t.wHour == 19 && t.wMinute >= 50; }).set(20, 1000, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OHU OHU OHU WX *", 41>); }),
    at(4580, "YTN").when([] { return t.wHour % 6 == 3; }).set(21, 1300, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE YTN YTN YTN WX *", 12>); }),
    at(4081, "FLE").when([] { return t.wHour % 11 == 9; }).set(23, 1500, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FLE FLE FLE METEO NORD ATLANTIQUE *", 11>); }),
    at(4545, "IDA").when([] { return sked(355) || sked(655) || sked(1255) || sked(1555) || sked(1755); }).set(17, 850, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE IDA IDA IDA  METEO", 12>); }),
    at(4545, "IRN").when([] { return sked(705) || sked(1305) || sked(1605) || sked(1805); }).set(17, 850, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE IRN IRN IRN  METEO", 12>); }),
    at(4800, "XDP").when([] { return ct(300, 330) || ct(1500, 1530) || ct(2000, 2030); }).set(17, 1800, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE XDP XDP XDP WX *", 12>); }),
    at(4200, "RMGI").when([] { return ct(100, 130) || ct(700, 730) || ct(1300, 1330); }).set(24, 1400, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE RMGI/RGA RMGI/RGA WX *", 12>); }),
    at(4885, "YIW21").when([] { return ct(1000, 1030); }).set(18, 1200, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE YIW21 YIW21 WX *", 12>); }),
    at(4414, "ZQD").when([] { return ct(1200, 1215); }).set(19, 1800, 0).act([] { wx_collect("ZQD", "VSZ", 0); }),
    // time signals
    at(4500).set(KEEP, KEEP, 2).act(ts),
    at(4525).set(KEEP, KEEP, 4).act(ts),
    at(4797, "W9XAM").when([] { return sked(1555) || sked(1755) || sked(1355) || sked(1955); }).set(KEEP, 1500, 2)
        .act([] { ts2("W9XAM"); }),
    at(4800, "XDP").when([] { return ct(154, 155) || ct(1354, 1355) || ct(1754, 1755); }).set(21, 1000, 2)
        .act([] { send_still(plus_blanks<"VVV DE XDP", 12>); }),
    at(4800, "XDP").when([] { return sked(1555) || sked(1755) || sked(1355) || sked(155); }).set(KEEP, 1800, 2).act([] { ts2("XDP"); }),
    at(4856).when([] { return sked(1255) || sked(55) || sked(2055); }).set(KEEP, KEEP, 2).act(ts),
    at(4996, "RWM").set(18, 1000, 4).act([] { send(plus_blanks<"RWM RWM RWM RWM RWM", 6>); ts(); }),
};

}  // namespace

// plan.cpp places this object after band_4_military and before band_4_hist, so in a pass these
// services come ahead of the historical blocks and the nets.
const band_rows band_4_services = plan_part<rows, 4>;
