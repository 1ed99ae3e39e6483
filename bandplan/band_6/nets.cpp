// The 6 MHz band plan: military nets, numbers and diplomatic stations.
#include "bandplan/band_6/parts.h"

namespace {

// The four BCN rows each test a different pairing of od or ed with oh or eh, one frequency per
// pairing. fav22 moves with t.wDay: day 10 on 6880, 11 on 6891, 13 on 6956 and 18 on 6922.
// managua_msg takes Monday on 6798, Tuesday on 6707 and Wednesday on 6867. It plays in minutes
// where t.wMinute % 9 == 0, which are 0, 9 and so on up to 54, seven per hour. On 6924 the minute
// tests cover all 60 minutes: us_diplo_qtc 0 to 9, KNA27 41 to 44, and KKN50 10 to 40 and 45 to
// 59. indicator_qtc gets 20 + std::rand() % 10, which is 20 to 29.
constexpr band_row rows[] = {
    heading("military nets, numbers and diplomatic stations"),
    // cut numbers and markers
    at(one_of<6666, 6575>).when([] { return cond(5); }).with([] { ton += 800; })
        .act([] { qtc4f_cut(100); send_stack(" +"); }),
    at(6832, "BCN").when([] { return od() && oh(); }).set(24, 1800, 2).act(bcn_tape),
    at(6885, "BCN").when([] { return od() && eh(); }).set(24, 1800, 2).act(bcn_tape),
    at(6265, "BCN").when([] { return ed() && eh(); }).set(24, 1800, 2).act(bcn_tape),
    at(6874, "BCN").when([] { return ed() && oh(); }).set(24, 1800, 2).act(bcn_tape),
    section([] { return in_set(t.wHour, {1, 13}); }),
        step().set(24, 1800, 2),
        at(6355, "BKG").act(bkg_tape),
        at(6465, "BKG").when(od).set(24, 1800, 2).act(bkg_tape),
        at(6468, "BKG").when(ed).set(24, 1800, 2).act(bkg_tape),
    end_section(),
    at(6468, "BKG").when([] { return t.wHour == 6; }).set(24, 1800, 2).act(bkg_tape),
    // the French Morse lesson and its schedule
    at(6825, "FAV22").when(eh).set(23, 1200, 4).act(fav22_training),
    at(6880).when([] { return t.wDay == 10; }).act(fav22),
    at(6891).when([] { return t.wDay == 11; }).act(fav22),
    at(6922).when([] { return t.wDay == 18; }).act(fav22),
    at(6956).when([] { return t.wDay == 13; }).act(fav22),
    at(6801).when([] { return cond(6); }).act(french_mil_tfc),
    at(6807, "DHJ48").when(oh).act([] { send_vvv("DHJ48"); }),
    at(6820, "DHJ48").when(eh).act([] { send_vvv("DHJ48"); }),
    // fixed call lines and markers
    at(6768, "FHA50").when(day).act([] { send_cond("FHA40 FHA40 DE FHA50 FHA50 QSA? K"); }),
    at(one_of<6925, 6620, 6908>, "IBA").act([] { send_cond("YMH YMH YMH DE IBA IBA IBA K"); }),
    at(6763, "A2A").when([] { return in_span(t.wMinute, 0, 9); }).set(22, 900, 3).act([] {
        // The whole bulletin is one literal handed to a single send_stack call: the call from A2A,
        // then three notices separated by = and closed with +. Changing one notice means editing
        // this string.
        send_stack("CQ CQ CQ DE A2A A2A = NW FOR ALL QSY 501 PLUS 2 = A2A QSW 605 MINUS 5 = B4G QSW 608 PLUS 4 +");
    }),
    at(6205, "CP2").when([] { return ml(15) && oh(); }).act([] { send_cond("CP1 CP1 DE CP2 CP2 QSA? K"); }),
    at(6283, "JAA").when([] { return cond(5); }).act([] { send_cond("JAB JAB DE JAA JAA K"); }),
    at(6494, "W6J").when(night).act([] { send_cond("W4R W4R DE W6J W6J QRK? K"); }),
    at(6975, "Y7C24").when(od).act([] { send_vvv("Y7C24"); }),
    at(6953, "Y7L36").when(ed).act([] { send_vvv("Y7L36"); }),
    at(6935, "CLP1").when([] { return sked(1300); }).set(20, 1100, 3).act([] { send_stack("CLP2 CLP2 CLP2 DE CLP1 CLP1 QTC K"); }),
    // flash messages and radio checks of fixed nets
    at(6351, "RGT77").act([] { xxx_flash("xxx xxx RGT77 RGT77 RGT77 83795 waloprowod 8067 4649", 2); }),
    at(6771, "N1DX").act([] { xxx_flash("XXX XXX N1DX N1DX 89449 WREDNYJ 5869 5097 K", 2); }),
    at(6877, "RLO").act([] { xxx_flash("XXX XXX RLO RLO PODAROK 01 1310 315 090 1502", 2); }),
    at(6902, "RDL").act([] { xxx_flash("RDL RDL", 1); }),
    at(6836, "RMW46").when([] { return t.wMinute % 2 != 0; }).act([] { simplex_fix_radiocheck(rmw_net_2, 8, 32); }),
    at(6840, "RRQ6").act(rrq6_call),
    at(6840, "OMZ").when(oh).set(22, 1300, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OMZ OMZ OMZ", 12>); }),
    at(one_of<6243, 6374, 6810, 6825, 6934, 6973>, "NW").when(od).act(nw_line),
    at(one_of<6423, 6874, 6263, 6812, 6951>, "NW").when(ed).act(nw_line),
    at(6956, "RFH46").when(reg1rus_night).act([] { send_cond("RFH47 RFH47 DE RFH46 RFH46 QSA? K"); }),
    at(6866, "EYA31").when([] { return cond(4); }).act([] { send_cond("EYA30 EYA30 DE EYA31 EYA31 K"); }),
    at(one_of<6858, 6884>, "ZAF").when(oh).act([] { send_cond("ZAE ZAE DE ZAF ZAF QRV K"); }),
    at(6343, "PWZW").when([] { return t.wDay % 5 == 0; }).set(24, KEEP, 4).act([] { send_still("= PWZW = T34175261961TT3"); }),
    at(6921, "PWZW").when([] { return t.wDay % 4 == 0; }).set(24, KEEP, 4).act([] { send_still(plus_blanks<"VVV PWZW PWZW =", 13>); }),
    at(6987, "DBV").when([] { return t.wHour % 6 == 4; }).set(20, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE DBV DBV DBV", 10>); }),
    at(6905, "RQO61").when([] { return t.wDay % 7 == 0; }).act([] { simplex_fix_radiocheck(rqo61_net, 7, 27); }),
    at(6886, "SJY23/SJV23").when([] { return night() && cond(5); }).act([] { qsa_exchange("SJY23", "SJV23", 2); }),
    at(6475).when([] { return ct(2300, 300); }).act(japanese_msg),
    at(6811).when([] { return day() && cond(3); }).act(norwegian_army),
    // diplomatic networks
    at(6761, "HGX21/HGX41").when(eh).act([] { clg_cond("HGX21", "HGX41", 3); }),
    at(6767, "HGX21/HGX23").when(oh).act([] { clg_cond("HGX21", "HGX23", 3); }),
    at(6778, "HGX21/HGX26").when(eh).act([] { clg_cond("HGX21", "HGX26", 0); }),
    at(6812, "V5G/ONN33").when([] { return cond(4); }).act([] { clg_cond("V5G", "ONN33", 2); }),
    at(6771).when(ed).act(italian_diplo),
    at(one_of<6763, 6814>).when(od).act(italian_diplo),
    at(6707).when([] { return t.wDayOfWeek == 2 && t.wMinute % 9 == 0; }).act(managua_msg),
    at(6798).when([] { return t.wDayOfWeek == 1 && t.wMinute % 9 == 0; }).act(managua_msg),
    at(6867).when([] { return t.wDayOfWeek == 3 && t.wMinute % 9 == 0; }).act(managua_msg),
    at(6528).when(od).act(snn299),
    at(6782).when(ed).act(snn299),
    at(6935).when(night).act(snn299),
    at(one_of<6984, 6800>, "SPP339").when(oh).act([] { polish_diplo("SPP339"); }),
    at(6836, "SRT52").when(eh).act([] { polish_diplo("SRT52"); }),
    at(6937, "SRT52").when(oh).act([] { polish_diplo("SRT52"); }),
    at(6983, "SPP353").when([] { return ct(800, 1600); }).act([] { polish_diplo("SPP353"); }),
    at(one_of<6742, 6770, 6868>, "MSV").when([] { return t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(6924).when([] { return in_span(t.wMinute, 0, 9); }).set(15, 800, 4).act(us_diplo_qtc),
    at(6924, "KNA27").pre(15, 800, 4).when([] { return in_span(t.wMinute, 41, 44); })
        .act([] { send_stack("KNA27 KNA27 KNA27 DE KKN50 KKN50 KKN50 K"); }),
    otherwise("KKN50").when([] { return in_set<"10..40,45..59">(t.wMinute); }).act(kkn50_tape),
    at(6855, "KKN50").set(15, 800, 4).act(kkn50_tape),
    at(6843).when([] { return t.wMinute % 8 == 0; }).act([] { indicator_qtc(2, 20 + std::rand() % 10, ""); }),
    at(6758).when([] { return om() && ct(1200, 600); }).act(olx),
    at(6958).when([] { return ed() && ct(1200, 600); }).act(olx),
    at(6865).when([] { return em() && ct(1200, 600); }).act(olx),
    at(6282).when([] { return em() && ct(600, 1200); }).act(olx),
    at(6250).when([] { return od() && ct(1200, 600); }).act(olx),
};

}  // namespace

// plan.cpp lists this part fifth, after band_6_military and before band_6_services. Unlike the
// hist and exile tables, it has no hist_section at its top level. Its only section is the BKG
// group for hours 1 and 13. The object exposes the anonymous-namespace table to the plan, with 6
// as the megahertz, as in band_6_plan.
const band_rows band_6_nets = plan_part<rows, 6>;
