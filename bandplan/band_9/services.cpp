// The 9 MHz band plan: telecom, press, cipher, weather and time-signal stations.
#include "bandplan/band_9/parts.h"

namespace {

// Several frequencies carry more than one row. 9980 holds ATT and three LCJ rows with different
// time tests. 9825 holds ZIT's three ct() windows, plus ZIT23 at sked(2205) and ZIT25 at
// sked(735), each just past a ZIT window's end of 2200 or 730. LCB, LCP, LCJ, CUC and PLV each
// have a row with pre() and a when() test, followed directly by an otherwise() row; keep each pair
// together when moving rows. The cut-number group and the m3 group each cross od/ed with oh/eh,
// four rows to a group.
constexpr band_row rows[] = {
    heading("telecom, press, cipher, weather and time-signal stations"),
    // telegraph offices: markers, chats and teleprinter call-ups
    at(9905, "ATT").when([] { return in_set<"50..59">(t.wMinute); }).set(20, 800, 4)
        .act([] { send_still(plus_blanks<"QTT DE ATT NY", 12>); }),
    at(9980, "ATT").when([] { return ct(2200, 900); }).set(20, 800, 4).act([] { send_still(plus_blanks<"QTT DE ATT NY", 12>); }),
    at(9140, "RUU70").set(24, 900, 4).act(ruu70_callup),
    at(9062, "DBV36").when(odd_minute).set(28, 1050, 4).act([] { send_still(plus_blanks<"VVV QRA DE DBV36 DBV36 DBV36", 4>); }),
    at(9795, "DGJ79").when(odd_minute).set(28, 1150, 4).act([] { send_still(plus_blanks<"VVV QRA DE DGJ79 DGJ79 DGJ79", 4>); }),
    at(9117, "CUA45").when(day).set(19, 1500, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE CUA45 CUA45 CUA45", 10>); }),
    at(9991, "CUA").set(19, 1500, 4).act([] {
        // One string holds the whole call-up, double spaces included. It runs QRA DE CUA with the
        // slash-joined numbers twice, then a VVV run, and then the same again. Its count is 4,
        // where the CUA45 row at 9117 uses 10.
        send_still(plus_blanks<"QRA  DE  CUA  43/48/69  43/48/69  VVV  VVV  VVV  DE  CUA  43/48/69  VVV  VVV  VVV", 4>);
    }),
    at(9109, "HGG21").when(oh).set(22, 1250, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE HGG21 HGG21 HGG21", 12>); }),
    at(9310, "LCB").pre(25, 1666, 4).when([] { return cond(2); }).act([] { telecom_opchat_dx("", "LCB", ""); }),
    otherwise("LCB").act([] { send_still(plus_blanks<"V V V DE LCB LCB LCB", 12>); }),
    at(9041, "LCP").pre(25, 1666, 4).when([] { return cond(2); }).act([] { telecom_opchat_dx("", "LCP", ""); }),
    otherwise("LCP").act([] { send_still(plus_blanks<"V V V DE LCP LCP LCP", 12>); }),
    at(9980, "LCJ").within([] { return ct(1000, 1800); }).pre(25, 1300, 4).when([] { return cond(2); })
        .act([] { telecom_opchat_dx("", "LCJ", ""); }),
    otherwise("LCJ").act([] { send_still(plus_blanks<"V V V DE LCJ LCJ LCJ", 12>); }),
    at(9980, "LCJ").when([] { return ct(1800, 2100); }).set(24, 1300, 4).act([] { telecom_opchat_dx("FTL", "LCJ", ""); }),
    at(9980, "LCJ").when([] { return h(9) || h(21); }).set(24, 1300, 4)
        .act([] { send_still(plus_blanks<"V V V DE LCJ/9980 LHG/14445 LFX/16928.4", 13>); }),
    at(9865, "CQX35").when([] { return ct(600, 1800); }).set(21, 1400, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CQX35 CQX35 CQX35", 12>); }),
    at(9419, "CUC").pre(17, 1100, 3).when([] { return ct(1930, 2000); })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE CUC CUC CUC PX *", 12>); }),
    otherwise("CUC").set(24).act([] { telecom_opchat_dx("", "CUC", ""); }),
    at(9415, "PLV").pre(20, 1800, 3).when([] { return t.wMinute % 3 == 0; })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE PLV PLV PLV", 13>); }),
    otherwise().act([] { auto_morse(60); }),
    at(9186, "hep9").when(od).set(22, 900, 2).act([] { send_still(plus_blanks<"vvv vvv vvv de hep9 hep9 hep9", 12>); }),
    // press
    at(9320).when([] { return ct(600, 1200); }).act(olx),
    at(9050, "FIT569").when([] { return ml(15) && t.wHour % 5 == 0; }).set(23, 1200, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FIT569 FIT569 FIT569", 16>); }),
    at(9206, "K8VR").when([] { return t.wMilliseconds % 2 != 0; }).set(24, 800, 3).act(k8vr_callup),
    // numbers and cut numbers
    at(one_of<9012, 9323>).when([] { return od() && oh(); }).act(cuban_cut_numbers),
    at(9155).when([] { return od() && eh(); }).act(cuban_cut_numbers),
    at(one_of<9330, 9062>).when([] { return ed() && eh(); }).act(cuban_cut_numbers),
    at(9238).when([] { return ed() && oh(); }).act(cuban_cut_numbers),
    at(9886).when(oh).set(24, 1600, 1).act([] { send_still("8 "); }),
    at(9354).act([] {
        // The row has no when() or set(). Its action sends RPT PBL K and then QTC1 ZZC K, in that
        // order on each run.
        send_cond("RPT PBL K");
        send_cond("QTC1 ZZC K");
    }),
    at(9111, "SNG205").when(eh).act([] { send_cond("ZLG ZLG DE SNG205 SNG205 QTC K"); }),
    at(one_of<9292, 9698>).when([] { return cond(6); }).set(20, 1500).act([] { send_stack(vietnamese_press); }),
    at(9060).when([] { return in_set<"0..9">(t.wMinute); }).set(21, 1100, 5).act([] { send_stack(numbers_554); }),
    at(9150).when([] { return t.wHour == 11 && in_set<"15..19">(t.wMinute); }).set(20, 1113, 4).act([] {
        // This row runs only at hour 11, in minutes 15 to 19. The announcement 275/30 goes first,
        // then the body from numbers_275. That body holds 30 five-figure groups and opens with its
        // own = = separators, so it follows the announcement without a heading of its own.
        tfc_anmt(plus_blanks<"275/30", 11>);
        // The body goes through send_cond, while numbers_554 at 9060 and numbers_555 at 9369 are
        // passed to send_stack.
        send_cond(numbers_275);
    }),
    at(9369).when([] { return cond(9); }).set(20, 1050).act([] { send_stack(numbers_555); }),
    at(9327).when([] { return sked(1750); }).act(m12),
    at(9952).when([] { return sked(700); }).act(m24),
    at(9260).when([] { return sked(1920); }).act(m24),
    at(9412).when(od).act(qtc_5f_undef),
    at(9921).when(ed).act(qtc_5f_undef),
    // military and government calls
    at(9131, "7RA20").when(eh).act([] { send_cond_bug("VVV 7RA20 7RA20 K"); }),
    at(one_of<9225, 9332>, "7RA20").when(oh).act([] { send_cond_bug("VVV 7RA20 7RA20 K"); }),
    at(9200, "7XA20").act([] { qsa_exchange("CNT", "7XA20", 2); }),
    at(9105, "XJD48").act([] { qsa_exchange("FSB", "XJD48", 2); }),
    at(9105, "XAX200").act([] { clg_cond("XAY255", "XAX200", 2); }),
    at(9004, "TJP78").act([] { qsa_exchange("TJP76", "TJP78", 2); }),
    at(9930, "A2P").when(day).act([] { send_vvv("A2P"); }),
    at(9106, "VSD").when(oh).act([] { send_vvv("VSD"); }),
    at(9392, "RUQ").act([] { send_vvv("RUQ"); }),
    at(9990, "AYA").when(ed).act([] { send_vvv("AYA"); }),
    at(9904, "CPN35").when(oh).set(20, 1700, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE CPN35 CPN35 CPN35", 12>); }),
    at(9030).when([] { return od() && oh(); }).act(m3),
    at(9272).when([] { return od() && eh(); }).act(m3),
    at(9180).when([] { return ed() && eh(); }).act(m3),
    at(9950).when([] { return ed() && oh(); }).act(m3),
    at(9050, "9RP").when([] { return ct(800, 1200); }).act([] { clg_cond("9RS", "9RP", 2); }),
    at(9050, "9RP90").when([] { return ct(1200, 1600); }).set(23, 1800, 3).act([] { send_stack("^ ^  vvvv de 9RP90 test +"); }),
    at(9053, "DBV27").when([] { return t.wHour == 15; }).set(27, 1100, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE DBV27 DBV27 DBV27", 28>); }),
    at(9967, "DBV27").when([] { return t.wHour == 12; }).set(27, 1100, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE DBV27 DBV27 DBV27", 28>); }),
    at(9940, "VNJ").when(eh).set(27, 1800, 1).act(vnj_callup),
    at(9110, "RGI24/RDZ77").when([] { return oh() && ct(600, 1200) && mh(44); }).set(33, 1500, 3)
        .act([] { send_still(plus_blanks<"V   V   V   RGI24/RDZ77", 3>); }),
    at(9297, "dfr28").when(oh).set(21, 1300, 2).act([] { send_still(plus_blanks<"vvv vvv vvv de dfr 28 dfr 28 dfr 28", 10>); }),
    // one-letter beacons, and the press texts
    at(9313).set(17, 1200, 2).act([] { send_still_f1(plus_blanks<"U", 4>); }),
    at(9312).when([] { return oh() && min_period(50, 55); }).set(22, 800, 3).act([] { send_still(plus_blanks<"W", 6>); }),
    at(9391).pre(24, 1000, 4).when([] { return t.wHour == 18; }).act([] { send_stack(pap); }),
    at(9391, "SOJ239").when([] { return ct(1750, 1800); })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SOJ239 SOJ239 SOJ239", 12>); }),
    at(9160, "EG5W").when([] { return ct(1000, 1200); }).set(18, 1200, 4)
        .act([] { send_still(plus_blanks<"V      V      V      DE      EG5W", 6>); }),
    at(9043).when(od).set(19, 1400, 1).act([] { send_still(plus_blanks<"K", 8>); }),
    at(9058).when(ed).set(19, 1400, 1).act([] { send_still(plus_blanks<"U", 8>); }),
    at(9395).when([] { return t.wHour == 17; }).act(kcna),
    at(9825, "ZIT").when([] { return ct(245, 345) || ct(630, 730) || ct(2105, 2200); }).set(KEEP, 1800, 0)
        .act([] { telecom_opchat_dx("VSZ", "ZIT", ""); }),
    at(9825, "ZIT23").when([] { return sked(2205); }).act([] { clg_cond("ZIT", "ZIT23", 2); }),
    at(9825, "ZIT25").when([] { return sked(735); }).act([] { clg_cond("ZIT", "ZIT25", 2); }),
    // weather stations
    at(9160, "BFP99").when([] { return ml(30) && t.wHour % 4 == 0; }).set(21, 1777, 2).act([] { chinese_wx("BFP99"); }),
    at(9191, "XNA").when([] { return in_set<"40..59">(t.wMinute) && (t.wHour == 7 || t.wHour == 14 || t.wHour == 23); })
        .set(21, 1777, 2).act([] { chinese_wx("XNA"); }),
    at(9191, "XKD/XKI").when([] { return ml(30) && in_set(t.wHour, {0, 8, 15}); }).set(21, 1777, 2)
        .act([] { chinese_wx("XKD/XKI"); }),
    at(9375, "XJK").when([] { return sked(20) || sked(810) || sked(1510); }).set(21, 1777, 2).act([] { chinese_wx("XJK"); }),
    at(9043, "5YE").when([] { return t.wHour % 4 == 1; }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 5YE 5YE 5YE WX *", 12>); }),
    at(9230, "FLJ").when([] { return t.wHour % 11 == 9; }).set(23, 1500, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FLJ FLJ FLJ METEO NORD ATLANTIQUE *", 11>); }),
    at(9231, "XCH").when([] { return ct(345, 400); }).set(22, 1100, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XCH XCH XCH WX", 12>); }),
    at(9290, "LYT/LYR").when([] { return in_set<"25..59">(t.wMinute) && (t.wHour == 7 || t.wHour == 18 || t.wHour == 13); })
        .set(21, 1200, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE LYT/LYR LYT/LYR LYT/LYR M%T%O LITHUANIA", 17>); }),
    at(9458, "ZKLF").when([] { return t.wHour % 4 == 3; }).set(18, 1000, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZKLF ZKLF ZKLF WX *", 14>); }),
    at(9460, "JFH").when([] { return mh(29) && in_set(t.wHour, {0, 3, 9}); }).set(24, 1600, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE JFH JFH JFH WX", 12>); }),
    at(9360, "OXT").when([] { return in_set<"0..19">(t.wMinute); }).set(18, 1200, 4)
        .act([] { send_still_f1(plus_blanks<"OXT  T", 4>); }),
    at(9983, "LOK").when([] { return ct(1625, 1645); }).set(20, 900, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE LOK LOK LOK", 12>); }),
    at(9990, "STK").when([] {
        // There are eight ct() windows, each running from a value ending in 15 to one ending in 45
        // in the same hundred. Their openings are 300 apart: 115, 415, 715 and so on up to 2215.
        // Adding or dropping a window means editing this one || chain, and every window shares the
        // row's set(20, 1577, 1).
        return ct(115, 145) || ct(415, 445) || ct(715, 745) || ct(1015, 1045) || ct(1315, 1345) || ct(1615, 1645) ||
               ct(1915, 1945) || ct(2215, 2245);
    }).set(20, 1577, 1).act([] { send_still(plus_blanks<"VVV VVV VVV DE STK STK STK METEO", 13>); }),
    at(9493, "CRM5").when([] { return ct(810, 830) || ct(1350, 1410); }).set(17, 1400, 2)
        .act([] { send_stack("< < < CRM5 CRM5 CRM5 national mocambique"); }),
    at(9400, "ZQD").when([] { return ct(620, 630) || ct(1200, 1215); }).set(19, 1800, 0)
        .act([] { wx_transmit("VSZ", "ZQD", 0); }),
    // time signal
    at(9996, "RWM").set(20, 1000, 4).act([] {
        // The call-up goes through send() rather than send_still, unlike the other call-ups here,
        // and ts() follows it. The row has no when() test, so the time signal has no schedule
        // condition of its own.
        send(plus_blanks<"CQ CQ CQ DE RWM RWM RWM", 6>);
        ts();
    }),
    step(stn),
};

}  // namespace

// This is the fourth of the seven parts that plan.cpp lists, between band_9_diplomatic and
// band_9_hist.
const band_rows band_9_services = plan_part<rows, 9>;
