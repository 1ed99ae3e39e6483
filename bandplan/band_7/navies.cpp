// The 7 MHz band plan: the Russian navy and other navies.
#include "bandplan/band_7/parts.h"

namespace {

// Several entries share a frequency and tell their turns apart only by the condition. On 7640, RIW
// and RMGZ use hour and span tests, and on 7944 both RIW and COY851 use minutes 0–4. RMP and RCV
// send their text in minutes 0–14 of hours 0–20, and no entry here gives them minutes 15–59. In
// the Taiwanese rota, each value of t.wDayOfWeek from 1 to 5 has its own frequency, and days 0 and
// 6 have no entry. Entries that use one_of list two frequencies, and the same condition and action
// apply on both.
constexpr band_row rows[] = {
    heading("navies"),
    // Russian naval coast stations and their units
    at(7406, "RCC").when([] { return cond(5); }).act(rcc_exchange),
    at(7861).act([] { simplex_fix_radiocheck(ral2_net_02_, 5, 10); }),
    at(7664, "RIW").when([] { return cond(4); }).act(cmu967_exchange),
    at(7444, "RMP").when([] { return in_span(t.wHour, 0, 20) && in_span(t.wMinute, 0, 14); }).set(21, 1200, 4)
        .act([] { send_navip(rmp_navip_171); }),
    at(7537, "RCV").when([] { return in_span(t.wHour, 0, 20) && in_span(t.wMinute, 0, 14); }).set(21, 1200, 4)
        .act([] { send_navip(rcv_nawip); }),
    at(7002, "RIW").when([] { return cond(4); }).set(22, 1000, 4).act([] { send_stack("RJT22 RJT22 RJT22 DE RIW RIW K"); }),
    at(7055, "RIW").when([] { return cond(4); }).set(22, 1000, 4).act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    at(7944, "RIW").when([] { return in_span(t.wMinute, 0, 4); }).set(23, 1000, 4).act([] { send_cond("RAA RAA RAA DE RIW RIW K"); }),
    at(7944, "COY851").when([] { return in_span(t.wMinute, 0, 4); }).set(21, 1300, 3)
        .act([] { send_cond("U1K U1K U1K DE COY851 COY851 K"); }),
    at(7467, "RIT").when([] { return cond(5); }).act([] { russian_navy_coast("RIT", rus_navy_rit, 26); }),
    at(7632, "RJS").when([] { return cond(5); }).act([] { russian_navy_coast("RJS", rus_navy_rjs, 11); }),
    at(7838, "RIW").when([] { return em() && cond(4); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(7844, "RIW").when([] { return om() && cond(4); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(7640, "RIW").when([] { return cond(5) && (h(11) || ct(1400, 1600)); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(7640, "RIW").when([] { return h(13) || ct(1700, 2000); }).act([] { russian_navy_qsx("RIW", rus_navy_riw, 25); }),
    at(7640, "RMGZ").when([] { return h(14) || ct(2100, 0); }).act([] { qrr3("RMGZ", "RCV"); }),
    at(7629, "RIW").when([] { return om() && cond(5); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(7622, "RMP").when([] { return cond(5); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(7696, "RIW").when(ed).act([] { russian_navy_qsx("RIW", rus_navy_riw, 25); }),
    at(7765, "UUT").set(32, 2000, 1).act([] { send_cond_par("UDY UDY UDY DE UUT UUT QSA? K ", 4); }),
    at(7825, "VIX").when(od).set(26, 940, 2).act([] { send_still("VVV VVV VVV DE VIX "); }),
    at(7990, "VIX").when(ed).set(26, 940, 2).act([] { send_still("VVV VVV VVV DE VIX "); }),
    at(7864, "3SP").set(22, 1600, 3).act([] { send_still(plus_blanks<"V CQ DE 3SP ZNN", 7>); }),
    at(7525, "LCU").when([] { return in_span(t.wMinute, 20, 29); }).set(20, 1100, 3)
        .act([] { send_cond("RJD52 RJD52 RJD52 DE LCU LCU QTC K"); }),
    at(7114, "RJC23").when(oh).set(24, 1200, 2).act([] { send_cond("RCV RCV RCV DE RJC23 RJC23 QSA? K"); }),
    at(7192, "RGV82").set(19, 1500, 3).act([] { send_cond("RIW RIW DE RGV82 RGV82 QTC K"); }),
    at(7801, "RHV42").when([] { return t.wHour % 6 == 0; }).set(22).act(rhv42_call),
    // two-station dialogs
    at(7213, "RIE83").act([] { qrr3("RIE83", "RJD52"); }),
    at(7522, "RHY48").act([] { qrr3("RHY48", "RJH45"); }),
    at(7549, "RJI63").act([] { qrr3("RJI63", "RMP"); }),
    at(7558, "RMXV").act([] { qrr3("RMXV", "RIT"); }),
    at(7814, "RJE65").act([] { russian_navy_qsx("RJE65", rus_navy_rje65, 6); }),
    at(7083).when([] { return reg1rus_day() && cond(5); }).act(russian_navy_2ww_nf_bf),
    at(7321).when(reg1rus_day).act(russian_navy_2ww),
    at(7500, "NRUI").when([] { return ml(5) || ms(20); }).set(18, KEEP, 1).qrh(1).act([] { send_stack_bug(nrui_weather); }),
    // other navies
    at(one_of<7530, 7954>).when(ed).act(_4xz),
    at(7878).when(od).act(_4xz),
    at(7812).when([] { return ed() && ms(40); }).act(bangladesh_navy),
    at(7915).when([] { return od() && ms(40); }).act(bangladesh_navy),
    at(7647).when(night).act(uboot),
    at(7849).when(om).act([] { polish_navy(0); }),
    at(7909).when(em).act([] { polish_navy(0); }),
    at(7308, "6WW").when(eh).act([] { fn("6WW"); }),
    otherwise("FUG").act([] { fn("FUG"); }),
    at(7675).act(spanish_navy),
    at(one_of<7189, 7526>).when([] { return cond(4); }).act(rand_jap_mil_call),
    at(7357).when([] { return oh() && day(); }).act(rn_drill_msg),
    at(7852).when([] { return eh() && day(); }).act(rn_drill_msg),
    at(7521).when(oh).act(german_navy),
    // the Taiwanese rota, Monday to Friday
    at(7137).when([] { return t.wDayOfWeek == 1; }).act(taiwan_navy),
    at(7216).when([] { return t.wDayOfWeek == 2; }).act(taiwan_navy),
    at(7508).when([] { return t.wDayOfWeek == 3; }).act(taiwan_navy),
    at(7642).when([] { return t.wDayOfWeek == 4; }).act(taiwan_navy),
    at(7841).when([] { return t.wDayOfWeek == 5; }).act(taiwan_navy),
};

}  // namespace

// Exported under this name for the rest of the plan, while the array stays local to this file.
const band_rows band_7_navies = plan_part<rows, 7>;
