// The 7 MHz band plan: military markers, cut numbers, flash messages and diplomatic stations.
#include <cstdlib>

#include "bandplan/band_7_actions.h"
#include "bandplan/band_7_parts.h"
#include "bandplan/band_7_texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"
#include "engine/backgrounds.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"

namespace {

// Rows under a step() are keyed with that step's settings, and KEEP passes a setting through
// unchanged. A one_of list puts one row on several frequencies, and a frequency may carry several
// rows, as 7585, 7766, 7697 and 7923 do. The fav22 rows each hold one day of the month. The
// italian_diplo rows cover each weekday from 0 to 6 exactly once. The four snn299 rows take the
// four pairings of od or ed with ml(30) or mh(29), one frequency each.
constexpr band_row rows[] = {
    heading("military markers and diplomatic stations"),
    // V markers, cut numbers and beacons, keyed with the settings of this step
    step().set(21, 1900, 2),
    at(one_of<7049, 7059, 7068>).act([] { send_still(plus_blanks<"V R7KA R7KA R7KA DE 4MZT 4MZT", 5>); }),
    at(7602).act([] { send_still(plus_blanks<"V P2NW P2NW P2NW DE 7XHR 7XHR", 5>); }),
    at(7074).act([] { send_still(plus_blanks<"V K5LB K5LB K5LB DE M8QA M8QA", 5>); }),
    at(7620).act([] { send_still(plus_blanks<"V 3VDT 3VDT 3VDT DE RZ6F RZ6F", 5>); }),
    at(7310).act([] { send_still(plus_blanks<"V L9CE L9CE L9CE DE 2KWY 2KWY", 5>); }),
    at(7149).act([] { send_still(plus_blanks<"V BM4S BM4S BM4S DE X3GU X3GU", 5>); }),
    at(7582).act([] { send_still(plus_blanks<"V 6TJP 6TJP 6TJP DE HN2D HN2D", 5>); }),
    at(7833).act([] { send_still(plus_blanks<"V WQ8R WQ8R WQ8R DE 5CFL 5CFL", 5>); }),
    at(one_of<7777, 7727, 7767, 7773>).when([] { return cond(6); }).set(21).act([] { qtc4f_cut(100); send_stack(" K"); }),
    at(7740, "DP9J").within([] { return t.wMinute % 4 == 0; }).when([] { return t.wMilliseconds % 2 != 0; }).set(21)
        .act([] { send_cond(plus_blanks<"CQ CQ CQ DE DP9J DP9J HR NIL SK GB", 6>); }),
    otherwise().set(21).act([] { qtc4f_cut(100); send_stack(" +"); }),
    at(7750, "BCN").when(od).set(24, 2000).act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BCN BCN BCN ZNN ZNN ZNN", 4>); }),
    at(7770, "BCN").when(ed).set(24, 2000).act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BCN BCN BCN ZNN ZNN ZNN", 4>); }),
    at(7818, "FGB55").act([] { send_cond("VVV DE FGB55 FGB55 K"); }),
    // the numbers broadcast on its days of the month
    at(7361).when([] { return t.wDay == 1; }).act(fav22),
    at(7409).when([] { return t.wDay == 2; }).act(fav22),
    at(7537).when([] { return t.wDay == 3; }).act(fav22),
    at(7804).when([] { return t.wDay == 4; }).act(fav22),
    at(7881).when([] { return t.wDay == 5; }).act(fav22),
    at(7436).when([] { return t.wDay == 9; }).act(fav22),
    at(7712).when([] { return t.wDay == 13; }).act(fav22),
    at(7585).when([] { return t.wDay == 19; }).act(fav22),
    at(7505, "DHJ48").act([] { send_vvv("DHJ48"); }),
    at(7538, "DHJ49").set(19, 600, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DHJ49 DHJ49 DHJ49 VVV VVV VVV", 16>); }),
    at(7813, "ONN30").when(eh).act([] { send_vvv("ONN30"); }),
    // flash messages
    at(7028, "LCY9").when(od).act([] { xxx_flash("XXX XXX LCY9 LCY9 27539 LORRET 1518 0651 K", 2); }),
    at(7030, "RJI63").when(oh).act([] { xxx_flash("XXX XXX RJI63 RJI63 77777 02208 54085 97067 01745 00222 06900 03000", 2); }),
    at(7056, "8S1Q").when(ed).act([] { xxx_flash("XXX XXX 8S1Q 8S1Q 31072 KASTOR 0915 2240 K", 2); }),
    at(one_of<7122, 7816>, "RDL").when(oh).act([] { xxx_flash("RDL RDL", 1); }),
    at(7657, "RDL").when(eh).act([] { xxx_flash("RDL RDL", 1); }),
    at(7255, "RLO").act([] { xxx_flash("XXX XXX RLO RLO GUBKA 3 PO RAJONAM 6873 K", 2); }),
    at(7922, "SXT4").when(od).act([] { xxx_flash("SXT4 SXT4", 1); }),
    at(7614, "RGT77").act([] { xxx_flash("RGT77 RGT77", 1); }),
    // Russian military calls, at the strength of this step
    step().set(KEEP, KEEP, 3),
    at(7853, "RTH62").set(18).act([] { send_stack("UNP26 UNP26 UNP26 DE RTH62 RTH62 RTH62 K"); }),
    at(7080, "RMW46").when([] { return cond(7); }).set(18).act([] { send_stack("RGR93 DE RMW46 ZSA? K"); }),
    at(one_of<7161, 7815>).when([] { return cond(6); }).act([] { simplex_fix_radiocheck(rmw_net, 5, 32); }),
    at(7523, "RMW32").when([] { return cond(6); }).set(18).act([] { send_stack("RMW34 DE RMW32 ZSA? K"); }),
    at(7172, "RHC94").when([] { return cond(6); }).set(18).act([] { send_stack("RMW46 DE RHC94 ZSA? K"); }),
    at(7002, "RCQ45").when([] { return in_span(t.wMinute, 30, 39); }).set(20)
        .act([] { send_cond("RGR93 RGR93 DE RCQ45 RCQ45 ZSA? K"); }),
    at(7697, "NW").act([] { send_cond("VVV VVV VVV NW ! 26010 ! 09857 ! 54586 K"); }),
    // diplomatic stations
    at(7360).act([] { cuban_diplo("CLP65"); }),
    at(7621, "1X7").when(eh).act([] { send_cond("OMZ OMZ OMZ DE 1X7 1X7 1X7 QSA? QTC K"); }),
    at(7960, "5T3").when(eh).act([] { send_cond("OMZ OMZ OMZ DE 5T3 5T3 5T3 QSA? QTC K"); }),
    at(7623, "OMZ1").when(oh).act([] { send_cond("OMZ OMZ OMZ DE OMZ1 OMZ1 K"); }),
    at(7938, "HGX39").when([] { return ct(800, 1600); }).set(22, 1300).act([] { send_cond("HGX HGX HGX DE HGX39 HGX39 QTC K"); }),
    at(7446).when([] { return t.wDayOfWeek == 1; }).act(italian_diplo),
    at(7885).when([] { return in_set(t.wDayOfWeek, {0, 2}); }).act(italian_diplo),
    at(7457).when([] { return t.wDayOfWeek == 3; }).act(italian_diplo),
    at(7477).when([] { return t.wDayOfWeek == 4; }).act(italian_diplo),
    at(7910).when([] { return in_set(t.wDayOfWeek, {5, 6}); }).act(italian_diplo),
    at(7700, "PCW1").when(ed).set(KEEP, KEEP, 3).act([] { sitor_marker(1600, 15, "PCW1"); }),
    otherwise("PCW2").when(od).act([] { send_cond("PCW1 PCW1 PCW1 DE PCW2 PCW2 PCW2 K"); }),
    at(7714, "PCW2").when(ed).act([] { send_cond("PCW1 PCW1 PCW1 DE PCW2 PCW2 PCW2 K"); }),
    at(7376).when([] { return od() && ml(30); }).act(snn299),
    at(7474).when([] { return ed() && mh(29); }).act(snn299),
    at(7585).when([] { return od() && mh(29); }).act(snn299),
    at(7766).when([] { return ml(30) && ed(); }).act(snn299),
    at(7791, "CYS22").act([] { polish_diplo("CYS22"); }),
    at(7776, "SPP321").when([] { return in_set(t.wHour, {7, 15}); }).act([] { polish_diplo("SPP321"); }),
    at(7383, "SPP339").when(oh).act([] { polish_diplo("SPP339"); }),
    at(7934, "SPP362").when([] { return ed() && h(12); }).act([] { polish_diplo("SPP362"); }),
    at(7933, "SRT52").when([] { return od() && h(12); }).act([] { polish_diplo("SRT52"); }),
    at(7766).when([] { return mh(29) && ct(700, 1400) && cond(6); }).act(figure_group_run),
    at(7824, "V5G").set(22, 1400).act([] { send_cond("DE V5G V5G QRU QRX TKS + ]"); }),
    at(7821, "ONN33").set(22, 1400).act([] { send_cond("V5G V5G V5G DE ONN33 ONN33 K"); }),
    at(7669).when([] { return t.wHour % 6 == 0; }).act([] { diplo_simplex("HBD20", "HBD60", ""); }),
    at(7673).when([] { return ms10(30); }).act([] { diplo_simplex("HBD20", "HBD54", ""); }),
    at(7650).when([] { return ct(700, 1500) && ms10(40); }).act([] { diplo_simplex("HBD20", "ONN38", ""); }),
    at(7677, "HBD20").when([] { return t.wHour % 6 == 3; }).set(21, 1100).act([] { send_cond("HBD60 HBD60 DE HBD20 HBD20 QSA? K"); }),
    at(7627, "KWS78").set(12, 1000, 5).act([] { send_still(plus_blanks<"QRA QRA QRA DE KWS78 KWS78 KWS78 QSX 3/4/7/10/14 K", 41>); }),
    at(7662, "KWL90").when(eh).set(15, 1000, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE KWL90 KWL90 KWL90 QSX 7/10/14 K", 28>); }),
    at(7652, "KKN44").when(od).set(15, 1000, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE KKN44 KKN44 KKN44 QSX 7/13/17 K", 28>); }),
    at(7830, "KKN44").within(od).when([] { return min_period(40, 50); }).set(15, 1000, 4)
        .act([] { send_still(plus_blanks<"KRZ67 DE KKN44 ZBO O QSX 7/13/17 K", 28>); }),
    otherwise("KKN44").set(15, 1000, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE KKN44 KKN44 KKN44 QSX 7/13/17 K", 28>); }),
    at(7742).when([] { return t.wMinute % 5 == 0; }).act(us_diplo_qtc),
    otherwise("KRH50").set(17, 1200, 3).act([] { send_still(plus_blanks<"QRA QRA QRA DE KRH50 KRH50 KRH50 QSX 5/7/13 K", 28>); }),
    at(7724, "KRH50").set(17, 1200, 3).act([] { send_still(plus_blanks<"QRA QRA QRA DE KRH50 KRH50 KRH50 QSX 5/7/13 K", 28>); }),
    at(7629).set(24, 1200).act(rpy_call),
    at(7711).when([] { return t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(7314).when(night).act(portuguese_diplo),
    at(7697).when([] { return od() && t.wMinute % 7 == 0; }).act(managua_msg),
    at(7727).when([] { return ed() && t.wMinute % 7 == 0; }).act(managua_msg),
    at(7717).when([] { return t.wMinute % 8 == 0; }).act([] { indicator_qtc(2, std::rand() % 10 + 20, "KAMOZ"); }),
    at(7968).when(oh).set(20).act([] { send_cond_par("mg de kosutaria to nicaragua urgnet nicaragua k", 8); }),
    otherwise().set(20).act([] { send_cond_par("tl/tks bibi now cu tu", 8); }),
    // fixed stations
    at(7612, "ZAF").when([] { return in_span(t.wMinute, 10, 19); }).set(23, 900, 2).act([] { send_cond("ZAD ZAD ZAD DE ZAF ZAF QTC? K"); }),
    at(7445, "VCS838").when(night).set(18, 1500, 2).act([] { send_cond("VCS VCS VCS DE VCS838 VCS838 QSA? K"); }),
    at(7719, "KNY21").when(oh).set(26, 1000, 3).act([] { send_cond("KNY23 KNY23 DE KNY21 KNY21 ZBO? K"); }),
    at(7600, "GOT").when([] { return t.wSecond % 6 == 0; }).set(25, 777, 4).act([] { send_stack("RPO RPO RPO DE GOT GOT GOT ZOH12 K"); }),
    otherwise("GOT").when(oh).set(21, 777, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE GOT GOT GOT", 12>); }),
    otherwise().set(21, 777, 4).act([] { auto_morse(60); }),
    at(7668, "8BY").when([] { return in_span(t.wMinute, 40, 59); }).set(26, 1133, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV 8BY 8BY 8BY 533/433/459/161/609 AR", 15>); }),
    at(7577).when([] { return em() && ct(1200, 600); }).act(olx),
    at(7665, "UDY").set(32, 1700, 1).act([] { send_cond_par("UUT UUT UUT DE UDY UDY QSA? K", 4); }),
    at(7923).when([] { return t.wMinute % 3 != 0; }).act(group_message_7923),
    at(7923, "ZRP").when([] { return t.wMinute % 2 != 0; }).act([] { qsa_exchange("ZRP", "VLV", 4); }),
    otherwise("VLV").act([] { qsa_exchange("VLV", "VNJ", 4); }),
};

}  // namespace

// Built through the plan_part variable template with 7 as the band. KAMOZ's count is std::rand() %
// 10 + 20, so 20 to 29. At 7923 both minute tests can hold at once: minute 7 gives 7 % 3 = 1 and 7
// % 2 = 1. HBD20's rows split the hours by t.wHour % 6: 0 for the simplex with HBD60 and 3 for the
// call to HBD60.
const band_rows band_7_markers = plan_part<rows, 7>;
