// The band plan of 5000-5999 kHz: diplomatic, numbers and other fixed stations.
#include "bandplan/band_5/parts.h"

namespace {

// Each entry is one row built by chained calls. at() takes a kHz in 5000-5999 and, for most rows,
// a call. when() takes a predicate, mostly over the fields of t or helpers such as ct() and ml().
// set(), pre() and with() carry settings, and act() takes a lambda, none of which captures
// anything. A kHz may recur under other calls or predicates, as 5302 does for olx, FIT75 and
// CAN6D. In the month rota every month from 1 to 12 has an m3 row, and months 4 and 7 name two kHz
// through one_of. At 5741, rand() % 10 + 20 gives 20 to 29.
constexpr band_row rows[] = {
    heading("diplomatic and fixed stations"),
    // fresh parameters, then the ministries calling their embassies
    step(stn),
    at(5378, "ZAF").when(eh).act([] { send_cond("VVV DE ZAF ZAF QSA? K"); }),
    at(5401, "ZAF").when(oh).act([] { send_cond("VVV DE ZAF ZAF QSA? K"); }),
    at(5070, "5T3").when(eh).act([] { send_cond("OMZ OMZ OMZ DE 5T3 5T3 5T3 QSA? QTC K"); }),
    at(5086, "OLZ60").act([] { send_cond("OLZ60 OLZ60 K"); }),
    at(5745, "KEH34").act([] { send_cond("AEZ7 AEZ7 DE KEH34 KEH34 K"); }),
    at(5092, "LENJ").set(23, 1000).act([] { send_cond("VVV VVV LTJQ DE LENJ QSA4 QSA? QTC1 ZZC ZVP K"); }),
    at(5732, "ONN31").when([] { return ct(0, 600); }).act([] { clg_cond("KKN50", "ONN31", 4); }),
    at(5204, "OMZ").when(eh).set(27, 950, 3).act([] { send_still("QRA QRA QRA DE OMZ OMZ OMZ "); }),
    at(5475, "HGX23").when(oh).act([] { clg_cond("HGX21", "HGX23", 0); }),
    at(5477, "HGX26").when(eh).act([] { clg_cond("HGX21", "HGX26", 0); }),
    at(5289).act(italian_diplo),
    at(5145).when(managua_slot<5>).act(managua_msg),
    at(5792).when(managua_slot<4>).act(managua_msg),
    at(5830).when(managua_slot<6>).act(managua_msg),
    at(5041).when([] { return night() && ed() && oh(); }).act(snn299),
    at(5218).when([] { return od() && night() && oh(); }).act(snn299),
    at(5376).when([] { return night() && ed(); }).act(snn299),
    at(5432).when([] { return ct(600, 1200); }).act(snn299),
    at(5774).when([] { return eh() && ed(); }).act(snn299),
    at(5923).when([] { return eh() && od(); }).act(snn299),
    at(5433, "SRT52").when([] { return h(12); }).act([] { polish_diplo("SRT52"); }),
    at(5790, "SPP348").when([] { return t.wHour == 23; }).act([] { polish_diplo("SPP348"); }),
    at(5254, "ONN33").when(eh).act([] { clg_cond("V5G", "ONN33", 3); }),
    at(5251, "V5G").when(oh).act([] { clg_cond("CAM", "V5G", 3); }),
    at(5434, "V5G").when([] { return t.wMinute % 6 != 0; }).act([] { clg_cond("PHG", "V5G", 3); }),
    at(5853, "YPM21").when(night).act([] { clg_cond("YPM20", "YPM21", 2); }),
    // simplex exchanges of one ministry, one five-minute slot each
    at(5273, "HBD47").when([] { return ms(10); }).act([] { diplo_simplex("HBD20", "HBD47", ""); }),
    at(5752, "HBD47").when([] { return ms(50); }).act([] { diplo_simplex("HBD20", "HBD47", ""); }),
    at(5757, "HBD60").when([] { return ms(30); }).act([] { diplo_simplex("HBD20", "HBD60", ""); }),
    at(5773, "HBD60").when([] { return ms(20); }).act([] { diplo_simplex("HBD20", "HBD60", ""); }),
    at(5773, "HBD25").when([] { return ms(0); }).act([] { diplo_simplex("HBD20", "HBD25", ""); }),
    at(5370, "MSV").when([] { return t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(5426, "KRH50").when([] { return t.wHour % 3 == 0; }).set(17, 1300)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KRH50 KRH50 KRH50 QSX 4/10/11 K", 28>); }),
    at(5443, "KWL90").when(reg3f_night).set(15, 1900, 1)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KWL90 KWL90 KWL90 QSX 5/7/10/14 K", 41>); }),
    at(5741).when([] { return cond(8); }).act([] { indicator_qtc(2, std::rand() % 10 + 20, ""); }),
    at(5302).when([] { return ct(1200, 600); }).act(olx),
    // F1 markers with a data burst in the other minutes
    at(5325, "RND79").within(oh).pre(23, 1000, 4).when([] { return min_period(30, 40); })
        .act([] { send_still_f1(plus_blanks<"VVV RFT6 DE RND79 QSX 4970 K", 12>); }),
    otherwise().act([] { data(200, 1); }),
    at(5440, "RND75").pre(22, 1200, 4).when([] { return ml(10); })
        .act([] { send_still_f1(plus_blanks<"RAH65 RAH65 DE RND75 RND75 ZHC? K", 20>); }),
    otherwise().act([] { data(200, 1); }),
    at(5195).act(propagation_info),
    at(5268, "hep5").set(32, 1000, 3).act([] { send_still(plus_blanks<"vvv vvv vvv de hep5 hep5 hep5 +", 41>); }),
    at(5201, "OER56").when([] { return cond(6); }).act([] { simplex_fix_radiocheck(oer_moi_net, 9, 12); }),
    at(5732, "UFC").when(reg1rus_day).set(24, 1000).act([] { send_cond("UAL UAL UAL DE UFC UFC K"); }),
    at(5085, "FIT35").when(day).act([] { send_cond("FIT75 FIT75 FIT75 DE FIT35 FIT35 FIT35 K"); }),
    at(5302, "FIT75").when(day).act([] { send_cond("FIT37 FIT37 FIT37 DE FIT75 FIT75 FIT75 K"); }),
    at(5302, "CAN6D").when([] { return ct(600, 1000); }).act([] { send_cond_bug("CBV CBV CBV DE CAN6D CAN6D CAN6D QSA? K"); }),
    at(5779, "FSB").when([] { return hh(11) && ml(30); }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FSB FSB FSB", 8>); }),
    // numbers: cut numbers, five-figure messages and the month rota
    at(5116).when([] { return eh() && ed(); }).act(cuban_cut_numbers),
    at(5134).when([] { return ed() && oh(); }).act(cuban_cut_numbers),
    at(5758).when(od).act(cuban_cut_numbers),
    at(5225, "RVR39").when([] { return ml(15); }).set(24, 800, 4).with(f1).act([] {
        // The row runs only when ml(15) holds, and it carries with(f1). plus_blanks takes 13 here,
        // while other rows give it other counts. The characters $, @ and # in the literal are
        // passed on as written. This call comes first in the lambda, so the pattern handed to
        // rtlx_stack on the next line is only issued after send() has returned.
        send(plus_blanks<"VVV RTW54 RTW54 RTW54 DE RVR39 RVR39 WAS POLU$A@ HORO#O", 13>);
        // RYRY is the usual teleprinter test sequence, and rtlx_stack receives it with 50.
        // Swapping this line with the send above would reverse the order of the two.
        rtlx_stack("RYRYRY", 50);
    }),
    at(5005).set(15, 1900).act([] { send_cond("0Q7XK"); }),
    at(5072, "V1SD").act([] { clg_cond("8NED", "V1SD", 3); }),
    at(5072, "V1SD").act([] {
        // This row shares kHz 5072 and call V1SD with the row above, which calls clg_cond for
        // 8NED. It has no when(), so nothing in this row limits when it runs. wait(12) comes
        // before the text, and dropping it would start the QSY text with no pause.
        wait(12);
        // The reply names 8NED, the station the clg_cond row above calls, so the two 5072 rows
        // address the same pair of calls. The digits after QSY are passed on as written.
        send_cond("8NED DE V1SD QSY 45290 K");
    }),
    at(5461, "WNLR").when(eh).act([] { clg_cond("WNLQ", "WNLR", 2); }),
    at(5469, "AIFH").set(23, 1000).act([] { send_cond("CDAP DE AIFH QSA NO QSY 92722 K"); }),
    // two markers left in the open slot: nothing at this kHz closes them
    at(5471, "LN2A").when([] { return in_set<"8..11,28..31,48..51">(t.wMinute); }).set(16, 800, 4).with(f1)
        .act([] { send_times(plus_blanks<"LN2A", 22>, 20); }),
    at(5471, "VL8IPS").when([] { return in_set<"16..19,36..39">(t.wMinute); }).set(16, 1200, 1).with(f1)
        .act([] { send_times(plus_blanks<"VL8IPS", 46>, 20); }),
    at(5430, "BPV").act([] { send_cond("VVV VVV VVV VVV DE BPV K"); }),
    at(5431).when([] { return ct(0, 30); }).act([] { p7x(1); }),
    at(5396).when([] { return ct(100, 130); }).act([] { p7x(1); }),
    at(5256).when(od).act(qtc_5f_undef),
    at(5892).when(ed).act(qtc_5f_undef),
    at(5208, "FSB").when([] { return oh() && ml(20); }).act([] { qsa_exchange("FSB", "ONA20", 4); }),
    at(one_of<5355, 5910>).when(ed).act(wpc),
    at(one_of<5150, 5851>).when(od).act(wpc),
    at(5140, "ZLK").when([] { return t.wHour == 10; }).act([] { send_cond_bug("VVVV ZLK ZLK ZLK VVVVV QSV K"); }),
    at(5552, "7RA20").set(22, 1500).act([] { send_cond_bug("VVV 7RA20 7RA20 K"); }),
    at(5793, "GFT26").when(oh).act([] { send_cond_bug("C7L C7L C7L DE GFT26 GFT26 GFT26 K"); }),
    at(5792, "CNA").act([] { clg_cond_bug("7RA20", "CNA", 2); }),
    at(5205, "SNJ30").when([] { return t.wSecond >= 50; }).act([] {
        // The row runs only in seconds 50 to 59 of a minute, since t.wSecond >= 50. rand() % 10 +
        // 10 gives 10 to 19. For example, a rand() of 37 gives 7, plus 10 is 17, and that value
        // goes to qtc5f together with nr.
        qtc5f(nr, std::rand() % 10 + 10);
        // This is called after qtc5f, so the DE SNJ30 + tail comes last. The leading blank is part
        // of the literal and is passed on with it.
        send_stack(" DE SNJ30 +");
    }),
    at(5670).when(month_is<1>).act(m3),
    at(5830).when(month_is<2>).act(m3),
    at(5150).when(month_is<3>).act(m3),
    at(one_of<5860, 5180>).when(month_is<4>).act(m3),
    at(5220).when(month_is<5>).act(m3),
    at(5360).when(month_is<6>).act(m3),
    at(one_of<5870, 5365>).when(month_is<7>).act(m3),
    at(5409).when(month_is<8>).act(m3),
    at(5550).when(month_is<9>).act(m3),
    at(5520).when(month_is<10>).act(m3),
    at(5610).when(month_is<11>).act(m3),
    at(5625).when(month_is<12>).act(m3),
    at(5120).when([] { return sked(730); }).act(m3),
    at(5788).when([] { return sked(1840); }).act(m12),
    at(5428).when([] { return sked(1900); }).act(m12),
    // utility markers and fixed calls
    at(5358).when([] { return in_span(t.wMinute, 40, 44); }).set(21, 900, 4).act([] { send_still(plus_blanks<"786/00 = = 000", 6>); }),
    at(5861, "LYNX").set(KEEP, KEEP, 1).act([] { sitor_marker(1850, 16, "LYNX"); }),
    at(5870, "9RP").when([] { return ct(800, 1200); }).act([] { clg_cond("9RS", "9RP", 2); }),
    at(5870, "9RP").when([] { return ct(1200, 1600) && cond(5); }).set(23, 1800, 1).act([] { send_stack("^ ^  vvvv de 9RP test +"); }),
    at(5265, "RQG").when([] { return t.wHour == 19; }).act([] { send_stack("CQ CQ CQ DE RQG RQG ZDR WSEM QRU? PSE K"); }),
    at(5835, "VLV").set(KEEP, KEEP, 1).act([] { send_cond("RUZU RUZU DE VLV VLV K"); }),
    at(5100, "RUZU").set(KEEP, KEEP, 1).act([] { send_cond("VLV VLV DE RUZU RUZU K"); }),
    at(5885, "UKS").act([] { send_cond("ULV ULV ULV DE UKS UKS K"); }),
    at(5299, "5J45/59").when(od).set(20, 1400, 1).act([] { send_still(plus_blanks<"V V DE 5J45/59", 12>); }),
    at(5114, "JMW9").when(od).set(20, 1400, 1).act([] { send_still(plus_blanks<"AQH4 DE JMW9", 12>); }),
    at(5905, "LCJ").when([] { return h(21) || h(9); }).set(24, 1300, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LCJ/5905 LCJ/9980", 14>); }),
    // hand-keyed VVV calls
    at(5263, "FZS").when(reg3f_night).act([] { send_vvv("FZS"); }),
    at(5435, "HSM5").act([] { send_vvv("HSM5"); }),
    at(5400, "LPR").act([] { send_vvv("LPR"); }),
    at(5826, "H4C1").act([] { send_vvv("H4C1"); }),
    at(5869, "RLAV").act([] { send_vvv("RLAV"); }),
    at(5665, "ICU").act([] { send_vvv("ICU"); }),
    at(5855, "YGE").act([] { send_vvv("YGE"); }),
    at(5085, "5HF").when([] { return ct(1600, 700); }).act([] { send_vvv("5HF"); }),
    at(5310, "JPS").act([] { send_vvv("JPS"); }),
};

}  // namespace

// rows sits in an unnamed namespace, so each band_5 file can name its own array rows without a
// clash. band_5_diplomatic is what plan_part builds from this array and 5, the same 5 as in the
// band_5 path.
const band_rows band_5_diplomatic = plan_part<rows, 5>;
