// The band plan of 2000-2999 kHz.
#include <algorithm>
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_2_stations.h"
#include "bandplan/band_2_texts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "bandplan/plan_actions.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/wartime_nets.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// Rows of the 2000-2999 kHz plan. Each at() row gives a kHz value or a one_of<> list, often a call
// sign, and then optional .when() or .within() clock tests. It may add .set() or .pre() with up to
// three numbers, and .act() for what is keyed. heading() rows carry a label text. section() takes
// a test, hist_section() may take one, and these groups and bkgnd_section() all close with
// end_section(). otherwise() rows name no frequency. Several kHz values hold more than one row,
// such as 2048 kHz with five. For example, (t.wHour + 2) % 4 == 0 holds at hours 2, 6, 10, 14, 18
// and 22.
constexpr band_row rows[] = {
    heading("coast and naval stations, weather and navigational warnings"),
    at(2457, "AQP").when([] { return (t.wHour + 2) % 4 == 0; }).set(21, 1400, 1).act([] { send_still("CQ CQ CQ DE AQP AQP AQP nav wngs and wx *            "); }),
    at(2457, "AQP").when([] { return ct(400, 430) || ct(1200, 1230); }).set(KEEP, 1220, 1).act([] { navarea_ix("AQP"); }),
    otherwise("AQP2/4/5/6/7/8/10").when([] { return (t.wHour + 2) % 4 != 0; }).set(21, 1400, 1).act([] { send_still("VVV VVV VVV AQP2/4/5/6/7/8/10                                            "); }),
    at(2643, "a9m").set(KEEP, KEEP, 3).act([] { sitor_marker(1000, 20, "a9m"); }),
    at(2067, "CCM").when([] { return reg2_night() && od(); }).set(18, 1250, 2).act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2996, "CCM").when([] { return reg2_night() && ed(); }).set(18, 1250, 2).act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2806, "CCS").pre(15, 1800, 1).when([] { return ct(630, 700) || ct(2000, 2030); }).act([] { send_still("CQ CQ CQ DE CCS CCS CCS WX           "); }),
    otherwise("CCS").when([] { return !h(7); }).act([] { send_still("VVV     VVV     VVV     DE     CCS     CCS     CCS         "); }),
    at(2841, "CCV").when([] { return ct(130, 145) || ct(640, 655) || ct(1330, 1345); }).set(15, 1700, 1).act([] { send_still("CQ  CQ  CQ  DE  CCV  CCV  CCV  NURNAV  *      "); }),
    otherwise("CCV").when(reg2_night).set(15, 1700, 1).act([] { send_still("VVV     VVV     VVV     DE     CCV     CCV     CCV         "); }),
    at(2755, "CKN").pre(23, 1200, 2).when([] { return in_span(t.wHour, 4, 8) || in_span(t.wHour, 12, 15) || in_span(t.wHour, 20, 23); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CKN CKN CKN", "C13E", canadian_navy_2, 25); }),
    otherwise("CKN").act([] { send_still("VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E  C13E  C13E  "); }),
    at(2503, "CTH").when(od).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2566, "CTH").when(ed).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2667, "CTD").set(20, 950, 2).act([] { send_still("VVV VVV VVV DE CTD CTD CTD         "); }),
    at(2316, "CTD").act([] { send_cond_bug("CQ CQ CQ DE CTD CTD CTD K"); }),
    at(2060, "COB3").set(24, 1350, 2).act([] { send_cq("COB3"); }),
    at(2848, "DAN").when([] { return night() && t.wMinute <= 4; }).set(25, 880, 3).act([] { send_cond("CQ CQ CQ DE DAN DAN DAN QSX 2 4 6 MHZ K"); }),
    at(2101, "g23a").when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2365, "g23a").when(od).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2745, "g23a").when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2594, "g23b").when(od).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2830, "g23b").when(ed).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2310, "DHO26").when(night).act([] { send_vvv("DHO26"); }),
    at(2429, "DHO35").when(night).act([] { send_vvv("DHO35"); }),
    at(2080, "DZI").when(reg3f_night).set(21, 700, 1).act([] { send_cond("CQ CQ CQ DE DZI DZI DZI K"); }),
    at(2841).when([] { return ct(50, 120); }).set(KEEP, 750, 4).act(navarea_iii),
    at(2359, "ESA").when([] { return t.wMinute <= 29; }).set(24, 1040, 3).act([] { coast_station_ex("CQ CQ CQ DE ESA ESA ESA PSE K            ", "ESA", "TALLINN"); }),
    at(2795, "ESA").set(KEEP, KEEP, 4).act([] { sitor_marker(1111, 24, "ESA"); }),
    at(2780, "FUC").set(21, 1000, 4).act([] { french_navy_coast("VVV VVV VVV DE FUC FUC FUC 2/4/6/8            ", "FUC"); }),
    at(2607, "FUO").set(23, 850, 3).act([] { french_navy_coast("VVV  VVV  VVV  DE  FUO  FUO  FUO  2/4/6   ", "FUO"); }),
    at(2150, "FUE").when(om).set(20, 1300, 4).act([] { french_navy_coast("VVV VVV VVV DE FUE FUE FUE 2/4/6/8/12          ", "FUE"); }),
    at(2789, "FUE").when(em).set(20, 1300, 4).act([] { french_navy_coast("VVV VVV VVV DE FUE FUE FUE 2/4/6/8/12          ", "FUE"); }),
    at(2825, "GYU").when(night).set(24, 1600, 3).act([] { send_still("VVV VVV VVV DE GYU GYU GYU            "); }),
    at(2810, "GYC").set(25, 1000, 4).act([] { send_still("VVV VVV VVV DE GYC GYC GYC GYC2/3/4          "); }),
    at(2767, "MGJ").set(26, 1150, 3).act([] { send_still("VVV VVV VVV DE MGJ MGJ MGJ 2/4/6/8            "); }),
    at(2833, "GNK1").set(22, 780, 2).act([] { send_still("VVV VVV VVV DE GNK1 GNK1 GNK1           "); }),
    at(2589, "GXH").when([] { return t.wDay <= 7; }).set(23, 850, 4).act([] { send_still("VVV VVV VVV DE GXH GXH GXH K     "); }),
    at(2046).act([] {
        // stn() runs before the two assignments below. Because they come after it, spd and qsa
        // hold 20 and 2 for the send, whatever they held before.
        stn();
        // spd and qsa are set by plain assignment inside the action, not by a .set() on the row.
        // Nothing here restores them, so they keep these values after the action returns.
        spd = 20;
        qsa = 2;
        // std::rand() % DOM_COAST_FILLED picks an index from 0 to DOM_COAST_FILLED - 1. For
        // example, with DOM_COAST_FILLED at 10, rand() = 1234 gives index 4. DOM_COAST_FILLED must
        // be nonzero, since modulo by zero is undefined, and no larger than the filled part of
        // dom_coast. A new call sign is drawn each time this action runs.
        send_cq_anm_bug(dom_coast[std::rand() % DOM_COAST_FILLED], "QRU? K");
    }),
    at(one_of<2040, 2157>, "HLN").set(24, 1800, 2).act([] { send_cq_anm_bug("HLN", "QSX 2091 KHZ K"); }),
    at(one_of<2050, 2590>, "HLC").when([] { return ms(45); }).set(26, 1600, 2).act([] { send_cq_anm_bug("HLC", "QRU? QSX U T N A K"); }),
    at(one_of<2050, 2332>, "HLP").when([] { return ms(30); }).set(25, 1400, 2).act([] { send_cq_anm_bug("HLP", "QRU? QSX 2T91 K"); }),
    at(one_of<2050, 2583>, "HLK").when([] { return ms(35); }).set(25, 1850, 1).act([] { send_cq_anm_bug("HLK", "QRU? QSX 2T91"); }),
    at(2583, "HLE").when([] { return ms(40); }).set(25, 1600, 2).act([] { send_cq_anm_bug("HLE", "QSX 2T91 K"); }),
    at(2560, "HLY").set(27, 1500, 2).act([] { send_cq_anm_bug("HLY", "QSX UTNA KHZ K"); }),
    at(2400, "HSY").when(reg3f_night).set(19, 1450, 2).act([] { send_cond("CQ CQ CQ DE HSY HSY HSY K"); }),
    at(2608, "HZH").when([] { return cond(8); }).set(22, 1200, 3).act([] { rcvg_obs_msg("HZH"); }),
    at(2616, "HZG").when([] { return cond(8); }).set(20, 1050, 2).act([] { rcvg_obs_msg("HZG"); }),
    at(one_of<2291, 2725>, "IDQ").within([] { return ct(1600, 448); }).pre(23, 1000, 4)
        .when([] { return ct(600, 630) || ct(1800, 1830) || ct(2130, 2200); }).act([] { send_still("CQ CQ CQ DE IDQ IDQ IDQ WX *  "); }),
    otherwise("IDQ/2/3/6").act([] { italian_naval("IDQ/2/3/6   ", "IDR"); }),
    at(2750, "IDQ/2/3/6").when([] { return ct(1600, 448); }).set(22, 1322, 4).act([] { italian_naval("IDQ/2/3/6   ", "IDR"); }),
    at(2652, "IGJ").when(om).set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IGJ IGJ IGJ            ", "IGJ"); }),
    at(2802, "IGJ").when(em).set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IGJ IGJ IGJ            ", "IGJ"); }),
    at(2301, "IDM").when([] { return night() && cond(7); }).set(18, 900, 2).act([] { send_stack("CQ CQ CQ DE IDM IDM IDM K"); }),
    at(2442, "JFX").when([] { return reg3f_night() && ms(30); }).set(23, 1650, 2).act([] { jap_fishery("JFX", 4); }),
    at(2037, "KTK").act([] { send_cond_bug("CQ CQ CQ DE KTK KTK KTK K"); }),
    at(2052, "KHK").act([] { send_cond_bug("CQ CQ CQ DE KHK KHK KHK K"); }),
    at(2063, "KLB").act([] { send_cond_bug("CQ CQ CQ DE KLB KLB KLB K"); }),
    at(2063, "KLC").act([] { send_cond_bug("CQ CQ CQ DE KLC KLC KLC K"); }),
    at(2045, "KPH").pre(26, 1040, 3).when([] { return oh_sked(0); }).act([] {
        // tfc_list runs ahead of the same coast_station_ex call that the otherwise("KPH") row
        // makes on its own. This branch therefore only adds the list in front of the usual KPH
        // text. The arguments 1 and 5 match the ones WCC passes below.
        tfc_list(1, 5, "KPH");
        // This text, padding spaces included, is repeated word for word on the otherwise("KPH")
        // row. A change to one should be made to both.
        coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO");
    }),
    otherwise("KPH").act([] { coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO"); }),
    at(2052).act([] { send_vvv(net_2052[std::rand() % NET_2052_FILLED]); }),
    at(2511, "LBG").when([] { return night() && t.wMinute % 3 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE LBG LBG LBG K"); }),
    at(2065, "L4N").when([] { return t.wMinute % 4 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE L4N L4N L4N K"); }),
    at(2477, "LOL").when([] { return ct(600, 630) || ct(1730, 1800); }).set(18, 1444, 1).act([] { send_stack("TTT TTT TTT DE LOL LOL LOL AVISOS A LOS NAVEGANTES"); }),
    at(2282, "MTO").set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2817, "MTO").when(em).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2992, "MTO").when(om).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2268, "NMA").act([] { send_cond_bug("CQ CQ CQ DE NMA NMA NMA K"); }),
    at(2589, "NDT").when([] { return t.wDay > 21; }).set(24, 850, 2).act([] { naval_coast("VVV VVV VVV NERK NERK NERK DE NDT NDT NDT            ", "NDT", us_navy, 37); }),
    at(2048).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 2); }),
    at(2192).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 1); }),
    at(2660, "OFV").when([] { return night() && t.wHour % 4 == 0; }).set(19, 1380, 2).act([] { send_still("VVV VVV VVV DE OFV OFV OFV QSX 2/4/6/8 MHZ          "); }),
    at(2669, "OSN").when([] { return night() && t.wHour % 3 == 0; }).set(21, 980, 3).act([] { send_still("VVV VVV VVV DE OSN OSN OSN           "); }),
    at(2815, "OST").when([] { return night() && cond(5); }).set(23, 1150, 2).act([] { rcvg_obs_msg("OST"); }),
    at(2357, "OVK").when(night).set(21, 1000, 3).act([] { send_still(ovk_bcst_header); }),
    at(2230, "OVK").when([] { return night() && em(); }).set(21, 1000, 3).act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2311, "OVK").when([] { return night() && om(); }).set(21, 1000, 3).act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2622, "OVK").when([] { return night() && t.wMonth % 3 == 0; }).set(19, 1100, 2).act([] { send_still("VVV VVV VVV DE OVK OVK OVK 2/4/6/8/12            "); }),
    at(2581, "PBC").within(night).pre(23, 1500, 4).when([] { return in_set(t.wHour, {4, 18, 0}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    otherwise("PBC").act([] { send_still("VVV VVV VVV DE PBC PBC PBC N13A N13A N13A                  "); }),
    at(2160, "RMAE").when([] { return reg1rus_night() && cond(7); }).set(18, 760, 2).act([] { send_stack("CQ CQ CQ DE RMAE RMAE RMAE K"); }),
    at(one_of<2261, 2556>).when([] { return reg1rus_night() && od() && ml(15); }).set(20, 1222, 4).act([] { send_stack(compose_rmp_navip()); }),
    at(2394).when([] { return reg1rus_night() && ed() && ml(15); }).set(20, 1222, 4).act([] { send_stack(compose_rmp_navip()); }),
    at(2643, "SPS/TOR").set(KEEP, KEEP, 2).act([] { sitor_marker(1200, 22, "SPS/TOR"); }),
    at(2829, "SPB").set(KEEP, KEEP, 3).act([] { sitor_marker(900, 18, "SPB"); }),
    at(2630, "TBH2").when(reg1rus_night).set(23, 1000, 4).act([] { turkish_naval("VVV VVV VVV DE TBH2 TBH2 TBH2 T23B T23B T23B            ", "TBH"); }),
    at(2645, "TBO").when(reg1rus_night).set(24, 700, 4).act([] { turkish_naval("VVV VVV VVV DE TBO TBO TBO T23C T23C T23C            ", "TBO"); }),
    at(2525, "UCT2").set(28, 1120, 3).act([] { send_cond("CQ CQ CQ DE UCT2 UCT2 UCT2 K"); }),
    at(2620, "UCW4/RJFY").when([] { return t.wMinute <= 29 && t.wHour == 17; }).set(27, 940).act([] {
        // tfc_anmt runs before spd is changed, so it sees whatever spd held on entry. Every call
        // from the next send on sees 36. The .when() test limits this row to 17:00 through 17:29.
        tfc_anmt("CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *            ");
        spd = 36;
        // The long fixed announcement goes out through send. rus_blind_tfc follows it directly,
        // with no wait call in between.
        send("CQ CQ CQ DE UCW4/RJFY = ZDR  POWESTKA I BLIND NA 2TTT MSK = POGODA W PITERE FB SONXCE TEMP 27 GRAD = ZDESX BLIND FOR  ");
        // The traffic from rus_blind_tfc falls between the fixed announcement above and the QRU
        // sign-off below. The three calls run in that order.
        rus_blind_tfc();
        // send_stack closes the action with a sign-off listing the QSX frequencies. Nothing here
        // puts spd back, so it is still 36 when the action returns.
        send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K  ");
    }),
    at(2557, "UDK2").pre(30, 1000, 4).when([] { return in_span(t.wMinute, 25, 29) || in_span(t.wMinute, 55, 59); })
        .act([] { send_still("VVV VVV VVV DE UDK2 UDK2 UDK2 QSX 2/4/6/8/12 MHZ      "); }),
    at(2605, "UFL").set(26, 1450, 3).act([] { send_still("VVV VVV VVV DE UFL UFL UFL           "); }),
    at(2590, "UFM3").when([] { return t.wHour == 10; }).set(25, 1050, 2).act([] { send_still("VVV VVV VVV DE UFM3 UFM3 UFM3 QSX 2590 KHZ         "); }),
    at(2730, "UGE2").when([] { return ms(30); }).set(29, 890, 3).act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 K"); }),
    at(2790, "UGE2").when([] { return t.wHour == 6 && t.wMinute <= 44; }).set(29, 890, 3).act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 QSX 2790 K"); }),
    at(2555, "UGH2").when([] { return t.wMinute <= 14; }).set(31, 1270, 4).act([] { send_stack("CQ CQ CQ DE UGH2 UGH2 UGH2 K"); }),
    at(2580, "UIW").when([] { return t.wMinute <= 14; }).set(27, 940, 5).act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
    at(2703, "UIW9").when([] { return ms(15); }).set(26, 1010, 3).act([] { send_stack("CQ CQ CQ DE UIW9 UIW9 UIW9 K"); }),
    at(2130, "UZC2").when([] { return cond(4); }).set(35, 1300, 2).act([] { send_cond_f1("CQ CQ CQ DE UZC2 UZC2 UZC2 K"); }),
    at(2292, "VAI").act([] { send_cond_bug("CQ CQ CQ DE VAI VAI VAI K"); }),
    at(2048, "VCA").when([] { return cond(3); }).set(23, 1120, 2).act([] { send_cq("VCA"); }),
    at(2048, "VCF").when([] { return cond(4); }).set(21, 860, 1).act([] { send_cq("VCF"); }),
    at(2582, "VFN").when(oh).set(22, 1550, 3).act([] { send_still("VVV VVV VVV DE VFN VFN VFN QSX 2 MHZ          "); }),
    at(2072, "VTG").when([] { return (h(5) || h(9) || h(15)) && ml(30); }).set(KEEP, 555, 1).act([] { navarea_viii("VTG"); }),
    otherwise("VTG3/4").when(eh).set(21, 500, 1).act([] { send_still("VVV VVV VVV DE VTG3/4 VTG3/4 WX *    "); }),
    at(2808, "VTG3/4").when(oh).set(21, 500, 1).act([] { send_still("VVV VVV VVV DE VTG3/4 VTG3/4 VTG3/4 K     "); }),
    at(2295, "VTP3").when(eh).set(20, 620, 2).act([] { send_still("VVV VVV VVV DE VTP3 VTP3 VTP3          "); }),
    at(2036, "WCC").pre(22, 888, 2).when([] { return eh_sked(50); }).act([] {
        // The KPH and WLO rows go straight to tfc_list. This row first sends an announcement
        // through tfc_anmt, and only this branch does so. The .pre() and eh_sked(50) test decide
        // when it runs instead of the otherwise("WCC") row.
        tfc_anmt("CQ CQ CQ DE WCC WCC WCC HR TFC LIST QSW 436 AND HF *            ");
        // This call uses the same arguments, 1 and 5, as the KPH row. WLO passes 6 as the second
        // argument instead.
        tfc_list(1, 5, "WCC");
        // This text gives QSX 6 8 12 16, while the otherwise("WCC") row that follows gives QSX 2.
        // The two strings differ on purpose and should stay distinct when edited.
        coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 6 8 12 16 = K             ", "WCC", "CHATHAM");
    }),
    otherwise("WCC").act([] { coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 2 = K             ", "WCC", "CHATHAM"); }),
    at(2055, "WLO").within([] { return ml(10); }).pre(24, 1000, 2).when([] { return oh_sked(0); }).act([] {
        // tfc_list gets 6 here, where KPH and WCC pass 5. This branch is also narrowed by
        // .within(ml(10)) before its .pre() and oh_sked(0) test.
        tfc_list(1, 6, "WLO");
        // The C 3/4 in this text is its only difference from the string on the otherwise("WLO")
        // row.
        coast_station_ex("CQ CQ CQ DE WLO WLO QSX 2 MHZ C 3/4 K               ", "WLO", "MOBILE");
    }),
    otherwise("WLO").act([] { coast_station_ex("CQ CQ CQ DE WLO WLO QSX 2 MHZ  K               ", "WLO", "MOBILE"); }),
    at(2039, "WOE").set(23, 1420, 2).act([] { send_cq("WOE"); }),
    at(2048, "WNU").when([] { return cond(2); }).set(24, 700, 2).act([] { send_cq("WNU"); }),
    at(2048, "WAX").when([] { return cond(5); }).set(26, 1480, 1).act([] { send_cq_anm_bug("WAX", "QSX 2048 KHZ K"); }),
    at(2060, "WSL").set(22, 1700, 2).act([] { send_cq("WSL"); }),
    at(2063, "WMN").set(25, 980, 3).act([] { send_cq("WMN"); }),
    at(2052, "WNE").set(20, 1230, 2).act([] { send_cq("WNE"); }),
    at(2052, "WPR").set(18, 1060, 1).act([] { send_stack("CQ CQ CQ DE WPR WPR WPR K"); }),
    at(2847, "XFJ").when([] { return t.wHour <= 11 && t.wMinute <= 14; }).set(16, 1150, 2).act([] { send_cond("CQ CQ CQ DE XFJ XFJ XFJ K"); }),
    at(2298, "XFY").when([] { return t.wHour <= 11 && t.wMinute > 44; }).set(17, 930, 1).act([] { send_cond("CQ CQ CQ DE XFY XFY XFY K"); }),
    at(2280, "XFK").when([] { return t.wMinute > 44 && t.wHour > 12; }).set(15, 1320, 2).act([] { send_cond("CQ CQ CQ DE XFK XFK XFK K"); }),
    at(2290, "XFH").when([] { return t.wMinute > 44 && t.wHour > 12; }).set(16, 820, 1).act([] { send_cond("CQ CQ CQ DE XFH XFH XFH K"); }),
    at(2685, "XFM").when([] { return t.wHour > 20; }).set(18, 1000, 2).act([] { send_still("VVV VVV VVV DE XFM XFM XFM           "); }),
    at(2688, "ZLB").act([] { send_cond_bug("CQ CQ CQ DE ZLB ZLB ZLB K"); }),
    at(one_of<2493, 2733, 2993>, "ZLO").set(24, 1900, 1).act([] { send_still("DE ZLO QSX A1A 4 6 8 F1B 4 8 22 +              "); }),
    at(2020, "ZOE33").act([] { clg_cond("ZOE33", "ZRS", 4); }),
    at(2680).act(_4xz),
    at(2800).when(od).act(_4xz),
    at(2627, "9KA").when([] { return night() && t.wMinute % 4 == 0; }).set(20, 1540, 2).act([] { send_still("VVV VVV VVV DE 9KA 9KA 9KA           "); }),
    heading("stations that call coast stations and navies"),
    at(2201, "FUE").when(night).act([] { fn("FUE"); }),
    at(2259, "FUE").when(night).act([] { fn("FUE"); }),
    at(2575, "FUO").when(night).act([] { fn("FUO"); }),
    at(2082, "FUC").when(night).act([] { fn("FUC"); }),
    at(2316, "CKG").when(reg2_night).act([] { rcn("CKG"); }),
    at(2822, "CFH").when(reg2_night).act([] { rcn("CFH"); }),
    at(2631, "RHI86").when([] { return t.wHour % 6 == 0; }).set(18).act([] {
        // The exchange runs in this order: the call to RJD52, wait(12), the weather text, wait(7),
        // and the closing send_stack. The .when() test t.wHour % 6 == 0 passes at hours 0, 6, 12
        // and 18. The single number in .set(18) is the row's only setting.
        send("RJD52 RJD52 RJD52 DE RHI86 RHI86 QSA? QTC K");
        // wait takes values in one unit throughout this file. The 12 here is therefore a longer
        // gap than the 7 before the sign-off.
        wait(12);
        // The message content comes from compose_rhi86_wx when the action runs, not from a string
        // in this table.
        send(compose_rhi86_wx());
        // sz is shared with other actions. The 2558 kHz row sets it to 1 for its groups and
        // returns it to 0 afterwards. Zeroing it here, after the weather text, leaves it at 0 for
        // the sign-off and for whatever runs next.
        sz = 0;
        // wait(7) separates the weather message from the sign-off.
        wait(7);
        // RHI86 closes its own exchange with OK SK. No reply from RJD52 is keyed.
        send_stack("RHI86 OK SK");
    }),
    at(2279, "SXA").when([] { return night() && eh(); }).act([] { hellenic_navy("SXA"); }),
    at(2002, "IAR").when(night).act([] { coast_qsx("IAR"); }),
    at(2042, "GKR").when(night).act([] { coast_qsx("GKR"); }),
    at(2075, "VCS").when(reg2_night).act([] { coast_qsx("VCS"); }),
    at(2091).act(korean_maritime),
    at(2107, "HZG").when([] { return cond(8); }).set(22, 1200, 2).act([] { obs_tfc("HZG", "METEO JEDDAH"); }),
    at(2113, "HZH").when([] { return cond(8); }).set(21, 1350, 2).act([] { obs_tfc("HZH", "METEO JEDDAH"); }),
    at(2464, "UCW4").when(night).act([] { coast_qsx("UCW4"); }),
    at(2513, "OST").when([] { return cond(5) && night(); }).set(20, 1000, 3).act([] { obs_tfc("OST", "METEO BRUXELLES"); }),
    at(2516, "LYL").when(night).act([] { coast_qsx("LYL"); }),
    at(2540, "RKLM").when(night).act([] { coast_qsx("RKLM"); }),
    heading("SITOR and the distress frequency"),
    at(one_of<2043, 2045, 2064, 2066, 2113, 2148, 2149, 2150, 2153, 2156, 2159, 2162>).act(sitor),
    at(2182).when([] { return t.wSecond % 13 == 0; }).act(rt_alarm),
    at(2182).when([] { return in_span(t.wMinute, 3, 29) || in_span(t.wMinute, 33, 59); }).act([] { fone_cond(0); }),

    heading("naval stations and navies"),
    at(2935, "RFFN").when(od).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFN RFFN K"); }),
    at(2932, "RFFM").when(ed).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFM RFFM K"); }),
    at(2346).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(5, 3); }),
    at(2827).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(5, 3); }),
    at(2314).when(em).act([] { polish_navy(0); }),
    at(2456).when(em).act([] { polish_navy(1); }),
    at(2312).when([] { return reg1rus_night() && cond(7); }).act(russian_navy_2ww_nf_bf),
    at(2019).when(reg1rus_night).act(russian_navy_2ww),
    at(2901).when(night).act(old_polish_navy_rcvr),
    at(one_of<2369, 2752>).when([] { return cond(9); }).act(rand_jap_mil_call),
    at(2638).when([] { return night() && eh(); }).act(rn_drill_msg),
    at(2854).when([] { return night() && oh(); }).act(rn_drill_msg),
    at(2138).when(night).act(german_navy),
    at(2716).act(ftg),
    at(2231).when([] { return night() && t.wDayOfWeek == 2; }).act(undef_naval_nato),
    at(2232).act(rus_acft_sos),
    heading("night stations, most of them aeronautical fixed stations"),
    at(2783, "5VX").when(night).set(20, 1250, 2).act([] { send_cond("VVVV DE 5VX 5VX K"); }),
    at(2703, "YRN").when(night).set(18, 870, 1).act([] { send_cond("VVVV DE YRN YRN K"); }),
    at(2889, "YUAFF").when(night).set(21, 1480, 2).act([] { send_cond("VVVV DE YUAFF YUAFF K"); }),
    at(2891, "YUL").when(night).set(19, 1020, 3).act([] { send_cond("VVVV DE YUL YUL K"); }),
    at(2722, "TXC5").when([] { return night() && ms10(0); }).act([] { aero_fixed("TXC5", "TXE", 3); }),
    at(2722, "TXF2").when([] { return night() && ms10(20); }).act([] { aero_fixed("TXF2", "TXE", 3); }),
    at(2722, "TXE4").when([] { return night() && ms10(30); }).act([] { aero_fixed("TXE4", "TXE", 3); }),
    at(2680, "UXH").when(reg1rus_night).act([] { aeroflot("UXH", "RBUW"); }),
    at(2720, "UDI").when(reg1rus_night).act([] { aeroflot("UDI", "RBDT"); }),
    at(2061, "HIH2").when(reg2_night).act([] { send_vvv("HIH2"); }),
    at(2382, "CXC3").when(reg2_night).act([] { send_cond_bug("VVVV DE CXC3 CXC3 K"); }),
    at(2488, "CXO22").when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2682, "OAA4").when(reg2_night).act([] { aero_fixed("OAA4", "OAA", 4); }),
    at(2688, "CHP").when(reg2_night).act([] { send_cond_bug("VVVV DE CHP CHP K"); }),
    at(2725, "YSX").when(reg2_night).act([] { send_cond_bug("VVVV DE YSX YSX K"); }),
    at(2735, "CXC4").when([] { return reg2_night() && ms10(0); }).act([] { send_vvv("CXC4"); }),
    at(2735, "PVJ").when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("PVJ", "YNP", 5); }),
    at(2735, "YNP").when([] { return reg2_night() && ms10(30); }).act([] { aero_fixed("YNP", "PVJ", 5); }),
    at(2735, "TIKS").when([] { return reg2_night() && ms10(50); }).act([] { send_cond_bug("VVVV DE TIKS TIKS K"); }),
    at(2758, "CXO6").when([] { return reg2_night() && ms10(5); }).act([] { aero_fixed("CXO6", "CXO", 5); }),
    at(2758, "CXO4").when([] { return reg2_night() && ms10(25); }).act([] { aero_fixed("CXO4", "CXO", 5); }),
    at(2758, "CXO24").when([] { return reg2_night() && ms10(45); }).act([] { aero_fixed("CXO24", "CXO", 6); }),
    at(2788, "CMH").when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CMH", "CMA", 5); }),
    at(2790, "YNZ").when(reg2_night).act([] { send_vvv("YNZ"); }),
    at(2793, "CXO22").when([] { return reg2_night() && ms10(50); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2793, "CXO2").when([] { return reg2_night() && ms10(20); }).act([] { aero_fixed("CXO2", "CXO", 5); }),
    at(2793, "CXO20").when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CXO20", "CXO", 4); }),
    at(2793, "CXO3").when([] { return reg2_night() && ms10(0); }).act([] { aero_fixed("CXO3", "CXO", 5); }),
    at(2562, "AWD").when(reg3m_night).act([] { aero_fixed("AWD", "AWB", 5); }),
    at(2570, "AWB").when(reg3m_night).act([] { aero_fixed("AWB", "AWD", 5); }),
    at(2662, "WRB").when(oh).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
    heading("French naval tapes"),
    // French naval tapes, keyed with the settings made for them
    step().set(19, 1000, 4),
    at(one_of<2103, 2700>, "FDC").when(od).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(one_of<2246, 2929>, "FDC").when(ed).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(2803, "FDE5").act([] { send_still("VVV VVV VVV DE FDE5 FDE5 FDE5 2/4          "); }),
    at(one_of<2533, 2798>, "FDG").act([] { send_still("VVV VVV VVV DE FDG FDG FDG           "); }),
    at(2819, "FDI").act([] { send_still("VVV VVV VVV DE FDI FDI FDI 3/5/8          "); }),
    at(2815, "FDI8").act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8           "); }),
    at(2793, "FDI22").act([] { send_still("VVV VVV VVV DE FDI22 FDI22 FDI22           "); }),
    at(2239, "FDY").act([] { send_still("VVV VVV VVV DE FDY FDY FDY 2/4/6          "); }),
    heading("military air and fixed networks"),
    step(stn),
    at(2429).when([] { return in_set(t.wHour, {10, 5, 8, 9, 20, 23}); }).set(17, 1000, 4).act([] {
        // send_times receives 3 for this METAR header. The EXG4 and OUFL rows pass 10, 20 and 30
        // to the same function. The .when() test passes only at hours 5, 8, 9, 10, 20 and 23.
        send_times("CQ CQ CQ DE MKL MKL MKL METAR *            ", 3);
        // mkl_broadcast follows the header with no wait between them. The MKL call sign also
        // appears on the raf_qso row at 2428 and 2824 kHz.
        mkl_broadcast();
    }),
    at(2322, "OWF").act([] { send_cond_bug("VVVV DE OWF OWF K"); }),
    at(2531, "OWK").act([] { send_cond_bug("VVVV DE OWK OWK K"); }),
    at(one_of<2316, 2738>).set(24, 1400, 4).act(time_strings),
    at(2721).when(od).act(rea4),
    at(2737).when(ed).act(rea4),
    at(one_of<2278, 2317, 2718>).act([] { pvo(0); }),
    at(2341, "FAD").when([] { return cond(4); }).set(20, 1100, 3).act([] { send_still("VVV VVV VVV DE FAD FAD FAD           "); }),
    at(one_of<2428, 2824>, "MKL").when([] { return cond(4); }).act([] { raf_qso("MKL"); }),
    at(2671).when([] { return cond(3); }).act([] { simplex_fix_radiocheck(jasdf_net_2, 5, 22); }),
    at(2374).act([] {
        // f1() is called ahead of usaf_fixed_net. The 2800 kHz row uses the same pairing with
        // usaf_net_2, and both pass 21 as the second argument.
        f1();
        usaf_fixed_net(usaf_net_1, 21);
    }),
    at(2796, "AHD").when(od).act([] { clg_cond_bug("AHD", "AHA", 2); }),
    at(2800, "AHA").when([] { return ed() && eh(); }).act([] { clg_cond_bug("AHA", "AHD", 3); }),
    at(2800).when([] { return ed() && oh(); }).act([] {
        // This row shares 2800 kHz with the AHA row just above. Their tests differ only in the
        // second term: eh() there and oh() here.
        f1();
        usaf_fixed_net(usaf_net_2, 21);
    }),
    at(2536, "23B").act([] { Air_Warning_Message("23B"); }),
    at(2907).when([] { return cond(6); }).act([] {
        // group6f() is called once per pass, so each group is the result of a separate call. The
        // loop runs gr times. If gr is 0 or below, no groups are sent and only the closing text
        // goes out.
        for (int i = 0; i < gr; i++) send(group6f());
        // The closing " ]" is sent after the loop, so it goes out once and not once per group.
        send_stack(" ]");
    }),
    at(2812).act(RAF_Main_Weather_Code),
    at(one_of<2169, 2739, 2843>).when(oh).act(asp),
    at(one_of<2021, 2698, 2982>).when(eh).act(asp),
    at(2952).when(night).act([] { aeaf_msg(2); }),
    heading("two military stations after a fresh draw"),
    step(stn),
    at(2592).when([] { return reg2_night() && cond(3); }).act([] { simplex_fix_radiocheck(argentinian_army, 3, 25); }),
    at(2825, "ONY27").act([] { send_cond_bug("VVVV DE ONY27 ONY27 K"); }),
    at(one_of<2659, 2787>, "MUY").when(night).act([] { send_cond_bug("VVVV DE MUY MUY K"); }),
    heading("hist: old Commonwealth radio checks at night"),
    hist_section([] { return reg2_night(); }),
        step().set(19, 1200, 2),
        at(2828, "CIE").when([] { return mh(39); }).act([] { old_commonwealth_rc_dx("CIE", "CIV"); }),
        at(2828, "CIN").when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc_dx("CIN", "CIP"); }),
        at(2828, "CIK").when([] { return ml(20); }).act([] { old_commonwealth_rc_dx("CIK", "CIN"); }),
        at(2216, "CIJ").when([] { return mh(44); }).act([] { old_commonwealth_rc("CIJ", "VEU"); }),
        at(2216, "CIH").when([] { return min_period(30, 45); }).act([] { old_commonwealth_rc("CIH", "CIT"); }),
        at(2216, "CIT").when([] { return min_period(15, 30); }).act([] { old_commonwealth_rc("CIT", "VEU"); }),
        at(2216, "VEU").when([] { return ml(15); }).act([] { old_commonwealth_rc("VEU", "CIT"); }),
        at(2426, "VEK").when([] { return mh(39); }).act([] { old_commonwealth_rc("VEK", "VEO"); }),
        at(2426, "VEP").when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc("VEP", "VEO"); }),
        at(2426, "VEO").when([] { return ml(20); }).act([] { old_commonwealth_rc("VEO", "VEP"); }),
        at(2378, "VED").act([] { send_cond_bug_f1("VVVV DE VED VED K"); }),
        at(2034, "CIK").act([] { send_cond_bug_f1("vvvv CIV CIV DE CIK CIK K"); }),
        at(2400, "CIV").act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(2848, "CIR").act([] { send_cond_bug("vvv DE CIR CIR K"); }),
    end_section(),
    heading("exchanges, radio checks, telegraph and operator nets"),
    section(night),
        step().set(19, 1600, 3),
        at(2611, "I4N5").act([] {
            // I4N5 reports QSA4 and asks S8BD for QSA? in a single send.
            send("S8BD DE I4N5 QSA4 QSA? K");
            // wait(8) separates the call from the reply. The same 8 is used between each pair of
            // lines in the I4N5, F2TM and A8B5 exchanges.
            wait(8);
            // send_stack closes with RK, the same close as the F2TM row at 2504 kHz.
            send_stack("RK");
        }),
        at(2599, "I4N5").when([] { return ms(40); }).act([] {
            // stn_ext() runs before the three dialog calls. The same opening comes before the A8B5
            // exchange at 2731 kHz.
            stn_ext();
            // Three stations each confirm the same message, OMYL 601, one through each of dialog1,
            // dialog2 and dialog3, with wait(8) between them. The first ends with + and the other
            // two with K.
            dialog1("I4N5 CFM OMYL 601 +");
            wait(8);
            dialog2("AJV5 CFM OMYL 601 K");
            wait(8);
            dialog3("U5NR CFM OMYL 601 K");
            // send_stack is called with an empty string once the third reply is out, as in the
            // A8B5 row.
            send_stack("");
        }),
        at(2504, "F2TM").when([] { return ms10(0); }).act([] {
            // F2TM calls U4NP with QSA4 in the same call, wait(8), RK shape as the I4N5 row at
            // 2611 kHz. This row is gated by ms10(0).
            send("U4NP DE F2TM QSA4 K");
            wait(8);
            send_stack("RK");
        }),
        at(2731, "A8B5").when([] { return ms(31); }).act([] {
            // This row has the same stn_ext, three dialogs and empty send_stack shape as the I4N5
            // row at 2599 kHz. Here each reply is R 28 K.
            stn_ext();
            dialog1("A8B5 R 28 K");
            wait(8);
            dialog2("JG8F R 28 K");
            wait(8);
            dialog3("A4PK R 28 K");
            send_stack("");
        }),
    end_section(),
    at(2851, "FCQR").set(18, 950, 3).act([] { send_still_f1("F C Q R F C Q R F C Q R ar "); }),
    at(2616).when([] { return ed() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(2665).when([] { return od() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(one_of<2508, 2788>).when([] { return ed() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 23); }),
    at(2506).when([] { return od() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 23); }),
    at(2672, "3M1G").set(17, 1330, 2).act([] { send_cond("VVVV DE 3M1G 3M1G K"); }),
    at(2212).when([] { return t.wDay == 16; }).act(fav22),
    at(2168, "TMW").when(night).set(16, 900, 1).act([] { send_cond("VVVV DE TMW TMW K"); }),
    at(2514, "25I").when(night).set(18, 1560, 2).act([] { send_cond("VVVV DE 25I 25I K"); }),
    at(2125, "B9A5").within([] { return ct(1900, 400); }).when([] { return t.wMinute % 2 == 1; }).act([] {
        // The .when() test passes only on odd minutes, since t.wMinute % 2 == 1 holds at 1, 3, and
        // so on up to 59. .within(ct(1900, 400)) narrows the row further. The otherwise() row
        // after it has no call sign and runs a radiocheck with ddr_fn_36_110_night.
        send("B9A5 B9A5 B9A5 QTC");
        wait(2);
        // The second argument is 10 + std::rand() % 40, which ranges from 10 to 49. For example,
        // rand() = 97 gives 97 % 40 = 17, so 27. The 2146 kHz row calls qtc5l with a fixed 20, and
        // with 3 and 131 in place of 2 and 129.
        qtc5l(nr, 10 + std::rand() % 40, 2, 129);
        // send_stack with an empty string ends the message after the groups.
        send_stack("");
    }),
    otherwise().act([] { simplex_fix_radiocheck(ddr_fn_36_110_night, 19, 21); }),
    at(2459, "DHJ48").when(night).act([] { send_vvv("DHJ48"); }),
    at(2775).when(night).act(a2a_network_rc_ncs),
    at(2810, "NW").act([] { send_cond("VVVVV NW NW ! ! ! 6 II NW ! 79324 83968 7T972 KKK"); }),
    at(2349, "AEA").act([] { send_vvv("AEA"); }),
    at(2839, "WJT9").when([] { return night() && ms(35); }).set(22, 1250, 3).act([] { send_cond("VVVV DE WJT9 WJT9 K"); }),
    at(2670).when([] { return ct(800, 2000); }).act([] { simplex_fix_radiocheck(rtk_net, 8, 25); }),
    at(one_of<2070, 2072, 2651>).act(wpc),
    at(2683).within([] { return t.wHour > 22 || t.wHour <= 8; }).when([] { return t.wSecond % 3 == 0; }).set(24, 1700, 2).act([] {
        // qtc_501 is sent as it stands, and send_stack then adds the closing request from CLI.
        // .within() limits the row to t.wHour above 22 or at most 8, which is 23:00 through 08:59.
        // .when() further limits it to seconds divisible by 3.
        send(qtc_501);
        // CLI also keys at 1951 kHz in band 1's call-ups, under a .when() test covering the same
        // hours, 23 and 0 to 8.
        send_stack(" = + HW? DE CLI K");
    }),
    at(2565, "LH").when([] { return t.wHour > 10; }).act([] { send_cond_bug("VVV VVV DE LH LH K"); }),
    at(2542, "LH").when([] { return t.wHour > 10; }).act([] { send_cond_bug("VVVV DE LH LH K"); }),
    at(2580, "BALIKPAPAN").when([] { return h(12); }).act([] { indonesian_intr_ptt("BALIKPAPAN", "TARAKAN"); }),
    at(2590, "BANDOENG").when([] { return h(13); }).act([] { indonesian_intr_ptt("BANDOENG", "DJAMBI"); }),
    at(2590, "BANDOENG").when([] { return h(14); }).act([] { indonesian_intr_ptt("BANDOENG", "PANGKALPINANG"); }),
    at(2790, "DENPASSAR").when([] { return h(15); }).act([] { indonesian_intr_ptt("DENPASSAR", "AMPENAN"); }),
    at(2790, "DENPASSAR").when([] { return h(16); }).act([] { indonesian_intr_ptt("DENPASSAR", "MAKASSER"); }),
    at(2805, "AMPENAN").when([] { return h(17); }).act([] { indonesian_intr_ptt("AMPENAN", "MAKASSER"); }),
    at(2822, "DJAKARTA").when([] { return h(16); }).act([] { indonesian_intr_ptt("DJAKARTA", "BANGKA"); }),
    at(2822, "DJAKARTA").when([] { return h(17); }).act([] { indonesian_intr_ptt("DJAKARTA", "BILLITON"); }),
    at(2822, "DJAKARTA").when([] { return h(18); }).act([] { indonesian_intr_ptt("DJAKARTA", "PADANG"); }),
    at(2822, "DJAKARTA").when([] { return h(19); }).act([] { indonesian_intr_ptt("DJAKARTA", "PALEMBANG"); }),

    heading("telecom and post-and-telegraph operators"),
    at(2750, "CRE").when(reg3f_night).set(KEEP, 1300, 1).act([] { telecom_opchat_dx("CRE", "CRZ", ""); }),
    at(2110).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(2115).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    at(2122).when([] { return hh(9) && ms10(25); }).act(chinese_ptt),
    at(2147).when([] { return hh(9) && ms10(15); }).act(chinese_ptt),
    at(2167).when([] { return hh(9) && ms10(5); }).act(chinese_ptt),
    at(2200).when([] { return ct(1400, 2200) && ms20(30); }).act(chinese_ptt),
    at(2210).when([] { return hh(9) && ms20(55); }).act(chinese_ptt),
    at(2217).when([] { return hh(9) && ms30(10); }).act(chinese_ptt),
    at(2227).when([] { return hh(9) && ms10(20); }).act(chinese_ptt),
    at(2232).when([] { return hh(9) && ms10(40); }).act(chinese_ptt),
    at(2237).when([] { return hh(11) && ms20(55); }).act([] { chinese_ptt2(0); }),
    at(2247).when([] { return ct(600, 2000) && ms10(15); }).act(chinese_ptt),
    at(2250).when([] { return ct(1100, 100) && ms20(20); }).act(chinese_ptt),
    at(2255).when([] { return ct(1100, 100) && ms30(35); }).act(chinese_ptt),
    at(2265).when([] { return ct(1100, 100) && ms10(25); }).act(chinese_ptt),
    at(2267).when([] { return hh(9) && ms20(55); }).act(chinese_ptt),
    at(2270).when([] { return ct(1100, 100) && ms10(5); }).act(chinese_ptt),
    at(2272).when([] { return hh(9) && ms30(35); }).act(chinese_ptt),
    at(2275).when([] { return ct(1100, 100) && ms30(15); }).act(chinese_ptt),
    at(2280).when([] { return ct(1100, 100) && ms30(30); }).act(chinese_ptt),
    at(2285).when([] { return ct(1100, 100) && ms10(0); }).act([] { chinese_ptt2(1); }),
    at(2285).when([] { return ct(1100, 100) && min_period(10, 15); }).act(chinese_ptt),
    at(2285).when([] { return ct(1200, 100) && ms10(15); }).act([] { chinese_ptt2(3); }),
    at(2285).when([] { return ct(1100, 100) && min_period(25, 30); }).act(chinese_ptt),
    at(2285).when([] { return hh(9) && ms20(55); }).act(chinese_ptt),
    at(2290).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(2292).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    at(2297).when([] { return hh(9) && ms20(25); }).act(chinese_ptt),
    at(2300).when([] { return ct(400, 1600) && ms10(0); }).act(chinese_ptt),
    at(2342).when([] { return hh(9) && ms30(45); }).act(chinese_ptt),
    at(2352).when([] { return ct(1000, 2300) && ms10(0); }).act(chinese_ptt),
    at(2370).when([] { return hh(9) && ms10(15); }).act(chinese_ptt),
    at(2377).when([] { return hh(9) && ms10(5); }).act(chinese_ptt),
    at(2407).when([] { return hh(9) && ms10(25); }).act(chinese_ptt),
    at(2430).when([] { return ct(1100, 100) && ms10(0); }).act(chinese_ptt),
    at(2432).when([] { return hh(9) && ms30(30); }).act(chinese_ptt),
    at(2452).when([] { return ct(1100, 100) && ms10(0); }).act(chinese_ptt),
    at(2455).when([] { return ct(1100, 100) && ms10(0); }).act(chinese_ptt),
    at(2465).when([] { return ct(1100, 100) && ms10(15); }).act([] { chinese_ptt2(6); }),
    at(2467).when([] { return hh(9) && ms30(30); }).act(chinese_ptt),
    at(2475).when([] { return ct(1100, 100) && ms10(10); }).act(chinese_ptt),
    at(2477).when([] { return hh(9) && ms30(0); }).act(chinese_ptt),
    at(2507).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2512).when([] { return hh(9) && ms20(10); }).act(chinese_ptt),
    at(2517).when([] { return hh(9) && ms10(30); }).act(chinese_ptt),
    at(2520).when([] { return hh(9) && ms30(40); }).act(chinese_ptt),
    at(2522).when([] { return hh(9) && ms30(20); }).act(chinese_ptt),
    at(2525).when([] { return hh(9) && ms30(0); }).act([] { chinese_ptt2(4); }),
    at(2530).when([] { return ct(1100, 100) && ms20(15); }).act(chinese_ptt),
    at(2532).when([] { return ct(1100, 100) && ms30(5); }).act(chinese_ptt),
    at(2537).when([] { return ct(1100, 100) && ms20(15); }).act(chinese_ptt),
    at(2537).when([] { return ct(1100, 100) && ms20(45); }).act(chinese_ptt),
    at(2542).when([] { return ct(1100, 100) && ms20(15); }).act(chinese_ptt),
    at(2547).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2550).when([] { return hh(9) && ms30(50); }).act(chinese_ptt),
    at(2552).when([] { return ct(1200, 100) && ms10(15); }).act([] { chinese_ptt2(2); }),
    at(2557).when([] { return ct(1000, 100) && ms30(0); }).act(chinese_ptt),
    at(2560).when([] { return ct(1000, 2000) && ms10(15); }).act([] { chinese_ptt2(7); }),
    at(2562).when([] { return ct(1100, 100) && ms20(15); }).act(chinese_ptt),
    at(2565).when([] { return ct(1200, 2000) && ms30(15); }).act(chinese_ptt),
    at(2567).when([] { return ct(1000, 100) && ms20(0); }).act(chinese_ptt),
    at(2570).when([] { return ct(1100, 100) && ms20(45); }).act(chinese_ptt),
    at(2572).when([] { return ct(1100, 100) && ms20(35); }).act(chinese_ptt),
    at(2577).when([] { return ct(1100, 100) && ms20(25); }).act(chinese_ptt),
    at(2582).when([] { return hh(9) && ms10(50); }).act(chinese_ptt),
    at(2585).when([] { return ct(1100, 100) && ms30(45); }).act(chinese_ptt),
    at(2587).when([] { return ct(400, 1600) && ms30(15); }).act(chinese_ptt),
    at(2588).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2590).when([] { return ct(1100, 100) && ms10(15); }).act(chinese_ptt),
    at(2592).when([] { return ct(1100, 100) && ms10(25); }).act(chinese_ptt),
    at(2595).when([] { return ct(1100, 100) && ms20(35); }).act(chinese_ptt),
    at(2600).when([] { return ct(1100, 100) && ms20(45); }).act(chinese_ptt),
    at(2602).when([] { return hh(9) && ms30(0); }).act(chinese_ptt),
    at(2605).when([] { return hh(9) && ms30(10); }).act(chinese_ptt),
    at(2607).when([] { return hh(9) && ms20(20); }).act(chinese_ptt),
    at(2610).when([] { return hh(9) && ms10(30); }).act(chinese_ptt),
    at(2615).when([] { return hh(9) && ms10(40); }).act(chinese_ptt),
    at(2617).when([] { return hh(9) && ms10(50); }).act(chinese_ptt),
    at(2620).when([] { return hh(9) && ms30(0); }).act(chinese_ptt),
    at(2622).when([] { return hh(9) && ms10(20); }).act(chinese_ptt),
    at(2622).when([] { return hh(9) && ms10(40); }).act(chinese_ptt),
    at(2622).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2625).when([] { return hh(9) && ms30(10); }).act(chinese_ptt),
    at(2627).when([] { return hh(9) && ms10(20); }).act(chinese_ptt),
    at(2630).when([] { return hh(9) && ms10(30); }).act(chinese_ptt),
    at(2632).when([] { return hh(9) && ms10(40); }).act(chinese_ptt),
    at(2633).when([] { return hh(9) && ms10(50); }).act(chinese_ptt),
    at(2642).when([] { return hh(9) && ms10(15); }).act(chinese_ptt),
    at(2645).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2647).when([] { return hh(9) && ms10(50); }).act(chinese_ptt),
    at(2650).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2652).when([] { return hh(9) && ms10(10); }).act(chinese_ptt),
    at(2655).when([] { return hh(9) && ms10(20); }).act(chinese_ptt),
    at(2657).when([] { return hh(9) && ms30(0); }).act(chinese_ptt),
    at(2662).when([] { return ct(1100, 100) && ms20(15); }).act(chinese_ptt),
    at(2665).when([] { return hh(9) && ms30(30); }).act(chinese_ptt),
    at(2667).when([] { return hh(9) && ms30(30); }).act(chinese_ptt),
    at(2670).when([] { return hh(9) && ms10(0); }).act(chinese_ptt),
    at(2672).when([] { return hh(9) && ms10(50); }).act(chinese_ptt),
    at(2675).when([] { return hh(9) && ms30(0); }).act(chinese_ptt),
    at(2677).when([] { return ct(1100, 100) && ms10(10); }).act(chinese_ptt),
    at(2680).when([] { return ct(1100, 100) && ms20(40); }).act(chinese_ptt),
    at(2680).when([] { return hh(9) && ms20(20); }).act(chinese_ptt),
    at(2680).when([] { return ct(1100, 100) && ms20(0); }).act(chinese_ptt),
    at(2682).when([] { return ct(1400, 2000) && ms30(10); }).act(chinese_ptt),
    at(2687).when([] { return hh(9) && ms20(40); }).act(chinese_ptt),
    at(2690).when([] { return hh(9) && ms20(20); }).act(chinese_ptt),
    at(2692).when([] { return hh(9) && ms10(15); }).act(chinese_ptt),
    at(2695).when([] { return ct(1200, 200) && mh(9); }).act(chinese_ptt),
    at(2697).when([] { return ct(1200, 200) && ms10(10); }).act(chinese_ptt),
    at(2700).when([] { return hh(9) && ml(30); }).act(chinese_ptt),
    at(2705).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2707).when([] { return hh(9) && mh(39); }).act(chinese_ptt),
    at(2710).when([] { return hh(9) && ms30(10); }).act(chinese_ptt),
    at(2712).when([] { return ct(1100, 100) && ml(40); }).act(chinese_ptt),
    at(2715).when([] { return hh(9) && ms20(30); }).act(chinese_ptt),
    at(2717).when([] { return hh(9); }).act(chinese_ptt),
    at(2720).when([] { return ct(1200, 200) && mh(19); }).act(chinese_ptt),
    at(2722).when([] { return hh(9) && ms10(25); }).act(chinese_ptt),
    at(2725).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2730).when([] { return hh(9) && mh(39); }).act(chinese_ptt),
    at(2732).when([] { return hh(9) && ml(20); }).act(chinese_ptt),
    at(2735).when([] { return ct(1100, 100) && mh(39); }).act(chinese_ptt),
    at(2737).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    at(2740).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2742).when([] { return hh(9) && mh(39); }).act(chinese_ptt),
    at(2747).when([] { return hh(9) && ms20(45); }).act(chinese_ptt),
    at(2750).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2757).when([] { return hh(11) && ms30(5); }).act(chinese_ptt),
    at(2762).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2770).when([] { return ct(1100, 100) && ms20(30); }).act(chinese_ptt),
    at(2772).when([] { return hh(9); }).act(chinese_ptt),
    at(2775).when([] { return hh(9) && ml(50); }).act(chinese_ptt),
    at(2777).when([] { return ms10(20); }).act(chinese_ptt),
    at(2780).when([] { return hh(1); }).act(chinese_ptt),
    at(2781).when([] { return hh(9) && ms20(0); }).act(chinese_ptt),
    at(2782).when([] { return ct(1100, 100) && ms10(50); }).act(chinese_ptt),
    at(2789).when([] { return hh(9); }).act(chinese_ptt),
    at(2790).when([] { return hh(9); }).act(chinese_ptt),
    at(2792).when([] { return hh(11) && ms10(40); }).act(chinese_ptt),
    at(2797).when([] { return hh(9) && ms20(15); }).act(chinese_ptt),
    at(2800).when([] { return hh(0) && ms20(0); }).act(chinese_ptt),
    at(2807).when([] { return ct(1100, 100) && mh(39); }).act(chinese_ptt),
    at(2810).when([] { return hh(9); }).act([] { chinese_ptt2(5); }),
    at(2815).when([] { return hh(9) && ms10(55); }).act(chinese_ptt),
    at(2817).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2822).when([] { return hh(9) && ms20(20); }).act(chinese_ptt),
    at(2825).when([] { return ct(1200, 200) && ml(40); }).act(chinese_ptt),
    at(2830).when([] { return hh(9) && ms10(35); }).act(chinese_ptt),
    at(2835).when([] { return ct(1100, 100) && ms10(25); }).act(chinese_ptt),
    at(2837).when([] { return ct(1100, 100); }).act(chinese_ptt),
    at(2840).when([] { return hh(9) && ms10(45); }).act(chinese_ptt),
    at(2842).when([] { return ct(800, 2200) && ms10(5); }).act(chinese_ptt),
    at(2844).when([] { return hh(7); }).act(chinese_ptt),
    at(2845).when([] { return ct(1100, 100) && mh(29); }).act(chinese_ptt),
    at(2847).when([] { return hh(9) && ms10(15); }).act(chinese_ptt),
    heading("hist: ship exchanges"),
    hist_section(),
        at(2540, "XGR").when(reg3f_night).set(21, 777, 1).act([] { send_still("QRA QRA QRA DE XGR XGR XGR "); }),
        at(2885, "LMO").when(night).act([] { qsa_exchange("LMO", "LMB", 4); }),
        at(2191, "WOB").when([] { return ms(35); }).act([] { qsa_exchange("WOB", "WOY", 2); }),
        at(2191, "WJBF").when([] { return ms(5); }).act([] { qsa_exchange("WJBF", "WOY", 2); }),
        at(2111, "WOY").when([] { return ms(5); }).act([] { qsa_exchange("WOY", "WJBF", 2); }),
    end_section(),
    heading("night and regional day and night groups"),
    section(night),
        at(2362, "EXG4").set(16, KEEP, 2).act([] {
            // The EXG4 text, trailing spaces included, goes through send_times first with 10 and
            // later with 20. LQFI's QTN call to EXG4 sits between the two.
            send_times("EXG4              ", 10);
            wait(3);
            // This is the only line from LQFI in the exchange. A wait(3) comes on each side of it.
            send("EXG4 DE LQFI QTN");
            wait(3);
            // The second send_times gets 20 where the first got 10. OUFL at 2852 kHz passes 30.
            send_times("EXG4              ", 20);
            // send_stack with an empty string closes the exchange.
            send_stack("");
        }),
        at(2650, "GTK").act([] { send_cond_bug("VVVV DE GTK GTK K"); }),
        at(2676).when(od).act(qtc_5f_undef),
        at(2849).when(ed).act(qtc_5f_undef),
        at(2852, "OUFL").set(16, KEEP, 2).act([] {
            // This row opens the same way as EXG4, with send_times, but passes 30 and has no call
            // from another station.
            send_times("OUFL              ", 30);
            send_stack("");
        }),
    end_section(),
    section(reg1rus_night),
        at(2002, "KD7X").act([] { send_cond("W3ZV W3ZV W3ZV DE KD7X KD7X KD7X K"); }),
        at(2847, "UFC").set(24, KEEP, 4).act([] { send_cond_par("UAL UAL DE UFC UFC K", 3); }),
    end_section(),
    section(reg2_night),
        at(2112, "XFIG").act([] { send_cond_bug("XFID XFID DE XFIG K"); }),
        at(2180, "WBF").when(od).act([] { ufc("WBF", "YNQ"); }),
        at(2280, "WBF").when(ed).act([] { ufc("WBF", "YNQ"); }),
        at(2305, "XFIL").act([] { send_cond_bug("XFAJ XFAJ DE XFIL XFIL  2 K"); }),
        at(2315, "PJB").when(oh).act([] { send_cond_bug("PJI2 PJI2 DE PJB PJB K"); }),
        otherwise("PJL2").act([] { send_cond_bug("PJB PJB DE PJL2 PJL2 K"); }),
        at(2612, "KKH41").when(oh).act([] {
            // In this reg2_night section, each row that uses send_cond_bug_f1 (KKH41, KEA35, KKA35
            // and NHB) calls stn() first. The other rows here use send_cond_bug without it.
            stn();
            send_cond_bug_f1("vvvv KKH41 KKH41 K");
        }),
        otherwise("KEA35").act([] {
            // KEA35 is an otherwise() row placed directly after the KKH41 row at 2612 kHz. It
            // names no frequency of its own.
            stn();
            send_cond_bug_f1("vvvv KEA35 KEA35 K");
        }),
        at(2612, "KKA35").act([] {
            // KKA35 also sits at 2612 kHz, with no .when() test.
            stn();
            send_cond_bug_f1("vvvv KKA35 KKA35 K");
        }),
        at(2740, "HJS91").act([] { send_vvv("HJS91"); }),
        at(2746, "VPM").act([] { send_vvv("VPM"); }),
        at(2790, "CLH").act([] { send_vvv("CLH"); }),
        at(2795, "HRV").when([] { return ml(30); }).act([] { send_cond_bug("HRT HRT DE HRV HRV ZOH K"); }),
        at(2795, "HRK").when([] { return mh(29); }).act([] { send_cond_bug("HRP HRP DE HRK HRK K"); }),
        at(2842, "NHB").act([] {
            // NHB at 2842 kHz follows the same stn() then send_cond_bug_f1 order. The double space
            // before K is part of the keyed text.
            stn();
            send_cond_bug_f1("VVVV DE NHB NHB  K");
        }),
        at(2847, "VRZ5").act([] { send_cond_bug("VQH5 VQH5 DE VRZ5 VRZ5 K"); }),
    end_section(),
    section(reg3m_night),
        at(2151, "HD").when(oh).act([] { send_cond_bug("AD AD DE HD HD K"); }),
        otherwise("WR").act([] { send_cond_bug("OD OD DE WR WR K"); }),
        at(2372, "RG").act([] { send_cond_bug("RG3 RG3 DE RG RG K"); }),
        at(2494, "RG").act([] { send_cond_bug("RG4 RG4 DE RG RG K"); }),
    end_section(),
    section(reg3m_day),
        at(one_of<2257, 2528, 2820>, "KC").act([] { send_cond_bug("LH LH DE KC KC K"); }),
        at(one_of<2355, 2768>, "KC").act([] { send_cond_bug("QT QT DE KC KC K"); }),
        at(one_of<2377, 2837>, "KC").act([] { send_cond_bug("KM KM DE KC KC K"); }),
        at(2221, "KC").act([] { send_cond_bug("KC4 KC4 DE KC KC K"); }),
        at(2776, "KC").act([] { send_cond_bug("KC6 KC6 DE KC KC K"); }),
        at(2248, "KC").act([] { send_cond_bug("KC7 KC7 DE KC KC K"); }),
        at(2552, "QT").act([] { send_cond_bug("QT5 QT5 DE QT QT K"); }),
    end_section(),
    heading("weather calls"),
    at(2422, "LOK").when([] { return ct(1625, 1645); }).set(19, 900, 1).act([] { send_still("CQ CQ CQ DE LOK LOK LOK  NAV WNG AND WX *        "); }),
    at(2636, "CAN6D").when([] { return t.wHour % 3 == 0 || !ml(30); }).set(23, 2222, 1).act([] { send_still("CQ CQ CQ DE CAN6D CAN6D CAN6D WX *            "); }),
    at(2895).when([] { return t.wHour % 4 == 0; }).act(meteo_warszawa),
    at(2954, "7XR").when([] { return t.wHour % 4 == 0 && ml(30); }).set(21, 1600, 2).act([] { send_still("CQ CQ CQ DE 7XR 7XR 7XR WX *            "); }),
    heading("the time signal station at 2500 kHz"),
    at(2500).set(KEEP, KEEP, 2).act([] { n0n(1500); }),
    at(2500, "OMA").set(14, 800, 4).act([] { send_still("OMA   "); }),
    at(2500, "MSF").set(KEEP, KEEP, 3).act([] { ts3("MSF"); }),

    heading("military traffic, cipher and number groups, radio checks"),
    step(stn),
    at(2571).when([] { return t.wMinute % 4 == 0 && oh(); }).act(nato_qso),
    at(2834).when([] { return t.wMinute % 4 == 0 && eh(); }).act(nato_qso),
    at(2402).act(nato_radio_silence),
    at(2330).act([] { british_army(british_army_army_net_9, 4); }),
    at(2570).act([] { british_army(british_army_div_net_2, 6); }),
    at(2640).act([] { british_army(british_army_div_net_7, 6); }),
    at(2347, "F8C").when([] { return t.wMinute % 11 == 0; }).set(17).act([] { letter_group_broadcast("F8C F8C F8C QTC", "F8C = "); }),
    at(2372).when([] { return t.wMinute % 8 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(2898).when([] { return t.wMinute % 9 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(2373, "JIH").when(reg3f_night).act([] { aussie_tng_net("JIH"); }),
    at(2886).when(reg3f_night).act([] { katokana_qtc(4, 100); }),
    at(2431, "6jT").when([] { return reg3f_night() && cond(9); }).set(17, KEEP, 1).katokana(1).act([] {
        // This is the only row in the table with .katokana(1) in its chain. The send and the empty
        // send_stack make up its whole call.
        send("ZX5 ZX5 DE 6jT 6jT K");
        send_stack("");
    }),
    at(2248, "AYEF").when([] { return night() && cond(3); }).act([] {
        // AYEF calls QALM with QTC and waits 5. send_stack then carries the message built by
        // compose_ayef_qtc.
        send("QALM QALM DE AYEF AYEF QTC");
        wait(5);
        send_stack(compose_ayef_qtc());
    }),
    at(2023).when([] { return night() && eh(); }).act(pol_mil_qtc5l),
    at(2142).when([] { return night() && oh(); }).act(pol_mil_qtc5l),
    at(2053, "RPR1").when([] { return night() && cond(4); }).set(KEEP, KEEP, 4).act([] {
        // The call goes out in three pieces: the fixed RPR1 DE prefix, the text call4l() returns,
        // and K through send_stack.
        send("RPR1 DE ");
        send(call4l());
        send_stack("K");
    }),
    at(one_of<2011, 2322>).when([] { return t.wMinute % 3 == 0 && cond(3); }).act([] {
        // call4l() opens this message with no DE and no fixed call sign. The 2558 and 2146 kHz
        // rows, and the qsl() row at 2546 and 2955 kHz, also use call4l().
        send(call4l());
        wait(1);
        // With rand() = 100, 100 % 50 = 0 and std::max lifts it to 1. With rand() = 123 the count
        // is 23. The range is therefore 1 to 49.
        qtc5f(nr, std::max(1, std::rand() % 50));  // at least one group
        // send_stack closes with +, as the 2558 kHz row does.
        send_stack("+");
    }),
    at(2558).when([] { return t.wMinute % 3 == 0 && cond(2); }).act([] {
        send(call4l());
        wait(1);
        // sz is set to 1 only around this message. Its reset to 0 comes after send_stack, so the
        // closing + is also sent while sz is 1.
        sz = 1;
        // 30 + std::rand() % 70 gives from 30 to 99 groups. For example, rand() = 145 gives 145 %
        // 70 = 5, so 35.
        qtc5f(nr, 30 + std::rand() % 70);
        send_stack("+");
        // Returning sz to 0 leaves it at the value RHI86 also sets, for whatever runs next.
        sz = 0;
    }),
    at(2146).when([] { return t.wMinute % 3 == 0 && cond(2); }).act([] {
        // This row opens with call4l() like the 2011 and 2558 kHz rows but leaves sz untouched.
        send(call4l());
        wait(1);
        // The second argument is a fixed 20, unlike B9A5's draw from 10 to 49. The third and
        // fourth arguments, 3 and 131, also differ from B9A5's 2 and 129.
        qtc5l(nr, 20, 3, 131);
        send_stack("");
    }),
    at(2107).when([] { return t.wMinute % 4 == 0; }).act([] { simplex_qtc(3, 2); }),
    at(2772).when([] { return t.wMinute % 4 == 0; }).act([] { simplex_qtc(3, 3); }),
    at(one_of<2546, 2955>).act([] { qsl(call4l()); }),
    at(2358).when([] { return t.wSecond % 3 == 0; }).act([] { duplex_osn(8, 1); }),
    at(2413).when([] { return t.wSecond % 3 == 0; }).act([] { duplex_radiocheck(7, 2); }),
    at(2753, "DE").when([] { return cond(4); }).set(16, 500, 3).spacing(7).act(random_call_qrk),
    at(2807).when([] { return oh_sked(0); }).act([] { duplex_fix_osn(7, hungarian_army_9inf_div); }),
    // a net of linear call signs
    section([] { return t.wMinute % 4 == 0; }),
        at(2700, "OJN").when(oh).act([] { linear_call("OJN"); }),
        at(2700, "OM1").when(eh).act([] { linear_call("OM1"); }),
        at(2207, "LVK").act([] { linear_call("LVK"); }),
        at(2777, "FK5").act([] { linear_call("FK5"); }),
        at(2217, "D4H").act([] { linear_call("D4H"); }),
        at(2705, "NQN").act([] { linear_call("NQN"); }),
        at(2410, "DYA").act([] { linear_call("DYA"); }),
        at(2418, "BRT").act([] { linear_call("BRT"); }),
        at(2528, "NKD").act([] { linear_call("NKD"); }),
        at(2588, "AUX").act([] { linear_call("AUX"); }),
        at(2644, "OV1").act([] { linear_call("OV1"); }),
        at(2692, "LYX").act([] { linear_call("LYX"); }),
        at(2781, "WE2").act([] { linear_call("WE2"); }),
        at(2838, "WBT").act([] { linear_call("WBT"); }),
        at(2865, "MHA").act([] { linear_call("MHA"); }),
        at(2866, "ZQD").act([] { linear_call("ZQD"); }),
        at(2876, "APC").act([] { linear_call("APC"); }),
        at(2883, "Y5B").act([] { linear_call("Y5B"); }),
        at(2912, "FN1").act([] { linear_call("FN1"); }),
        at(2949, "GQB").act([] { linear_call("GQB"); }),
    end_section(),
    heading("hist: wartime nets"),
    // hist: wartime nets, all of them on the air or none in a pass
    hist_section([] { return cond(3); }),
        at(2942).act([] { wehrmacht_net(wehrmacht_net_50, 5, 1); }),
        at(2887).act([] { wehrmacht_net(wehrmacht_net_51, 5, 1); }),
        at(2507).act([] { wehrmacht_net(wehrmacht_net_52, 8, 1); }),
        at(2609).act([] { wehrmacht_net(wehrmacht_net_53, 8, 1); }),
        at(2711).act([] { wehrmacht_net(wehrmacht_net_54, 8, 1); }),
        at(one_of<2010, 2165, 2281, 2329, 2405, 2520, 2576, 2601, 2666, 2757, 2785, 2861, 2890, 2922, 2967>).act(wehrmacht_low_level),
        at(2976).when(night).act([] { luftwaffe(luftwaffe_net_09); }),
        at(one_of<2505, 2510, 2574, 2579>).act([] { n0n(1400); }),
        at(one_of<2587, 2593, 2626, 2647>).act([] { n0n(1400); }),
        at(one_of<2719, 2724, 2726, 2758>).act([] { n0n(1400); }),
        at(one_of<2783, 2805, 2900, 2909>).act([] { n0n(1400); }),
        at(one_of<2932, 2950, 2955, 2998>).act([] { n0n(1400); }),
        at(2530, "GK").when(od).act([] { vvs_2ww_ground("GK", "CVG"); }),
        at(2509, "GK").when(ed).act([] { vvs_2ww_ground("GK", "CVG"); }),
        at(2544, "MO").when(od).act([] { vvs_2ww_ground("MO", "JCV"); }),
        at(2504, "MO").when(ed).act([] { vvs_2ww_ground("MO", "JCV"); }),
        at(2632, "BX").when(od).act([] { vvs_2ww_ground("BX", "BN"); }),
        at(2532, "BX").when(ed).act([] { vvs_2ww_ground("BX", "BN"); }),
        at(2646, "DC").when(od).act([] { vvs_2ww_ground("DC", "BAF"); }),
        at(2799, "DC").when(ed).act([] { vvs_2ww_ground("DC", "BAF"); }),
        at(2671, "WO").when(od).act([] { vvs_2ww_ground("WO", "SQH"); }),
        at(2502, "WO").when(ed).act([] { vvs_2ww_ground("WO", "SQH"); }),
        at(2686, "CV").when(od).act([] { vvs_2ww_ground("CV", "MPX"); }),
        at(2875, "CV").when(ed).act([] { vvs_2ww_ground("CV", "MPX"); }),
        at(2811, "NM").when(od).act([] { vvs_2ww_ground("NM", "AHI"); }),
        at(2754, "NM").when(ed).act([] { vvs_2ww_ground("NM", "AHI"); }),
        at(2974, "OV").when(od).act([] { vvs_2ww_ground("OV", "SMW"); }),
        at(2748, "OV").when(ed).act([] { vvs_2ww_ground("OV", "SMW"); }),
        at(2973, "DHF").when(night).act([] { rus_air_army_corps("DHF", "LRY"); }),
        at(2729, "PGJ").when(night).act([] { rus_air_army_corps("PGJ", "NTY"); }),
        at(2605, "WZK").when(od).act([] { send_cond_bug("WAR WAR V WZK WZK K"); }),
        otherwise("WXK").act([] { send_cond_bug("WAR WAR V WXK WXK K"); }),
        at(2460).act([] { usa_linear_net(usarmy_6army_groups_net, 3); }),
        at(2575).act([] { usa_linear_net(usarmy_15corps_net, 5); }),
        at(2235).act([] { usa_linear_net(french_army_2corps_net, 2); }),
        at(2121).act(royal_navy_old),
        at(2951, "SZK").when(night).act([] { polish_army_old("SZK", "ECY"); }),
    end_section(),
    heading("military nets"),
    at(2273).act([] { duplex_fix_ncs_f1(5, _1ta, 3); }),
    at(2051).act([] { duplex_fix_ncs_f1(4, _3ta, 3); }),
    at(2262).act([] { duplex_fix_osn(4, _3ta); }),
    at(2137).act([] { duplex_fix_osn(6, _2ta); }),
    at(2479).act([] { duplex_fix_osn(5, _1ta); }),
    at(2215).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _11tank_div, 3); }),
    at(one_of<2096, 2170, 2274, 2348, 2422>).when(night).act(low_pwr_mil),
    at(one_of<2529, 2549, 2573, 2625, 2675, 2726, 2749, 2775, 2801, 2824, 2876, 2945>).when(night).act(low_pwr_mil),
    at(2398, "MTY").act([] { nkvd_3("MTY"); }),
    at(2448, "N3B").act([] { nkvd_3("N3B"); }),
    at(2476, "2AH").act([] { nkvd_3("2AH"); }),
    at(2524, "67L").act([] { nkvd_3("67L"); }),
    at(2624, "53P").act([] { nkvd_3("53P"); }),
    at(2626, "T6P").act([] { nkvd_3("T6P"); }),
    at(2723, "4OB").act([] { nkvd_3("4OB"); }),
    at(2752, "3RK").act([] { nkvd_3("3RK"); }),
    at(2777, "3VC").act([] { nkvd_3("3VC"); }),
    at(2826, "9UQ").act([] { nkvd_3("9UQ"); }),
    at(2900, "CDW").act([] { nkvd_3("CDW"); }),
    at(2925, "7BI").act([] { nkvd_3("7BI"); }),
    at(2975, "3IM").act([] { nkvd_3("3IM"); }),
    at(2249, "LPD").act([] { mil_low_level_2("LPD"); }),
    at(2302, "EV").act([] { mil_low_level_2("EV"); }),
    at(2449, "MTL").act([] { mil_low_level_2("MTL"); }),
    at(2548, "WLG").act([] { mil_low_level_2("WLG"); }),
    at(2674, "SKL").act([] { mil_low_level_2("SKL"); }),
    at(2774, "ZWZ").act([] { mil_low_level_2("ZWZ"); }),
    at(2804, "MRK").act([] { mil_low_level_2("MRK"); }),
    at(2949, "AND").act([] { mil_low_level_2("AND"); }),
    at(2972, "BRZ").act([] { mil_low_level_2("BRZ"); }),

    heading("background"),
    bkgnd_section(),
        // tuning carriers and V runs at night
        section(night),
            at(one_of<2014, 2766>).when(oh).act(tuning),
            at(one_of<2258, 2509, 2951>).when(eh).act(tuning),
            at(2104).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv),
            at(2376).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv),
            at(one_of<2451, 2858>).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
            at(2687).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        end_section(),
        // teleprinter, hell and data stations at night
        section(night),
            at(one_of<2122, 2142, 2200, 2720>, "OVK").act([] { rtlx_cond_75_850("OVK", 6); }),
            at(one_of<2205, 2250, 2395, 2506, 2575, 2702, 2733, 2796>, "OVK").act([] { rtlx_cond_75_850("OVK", 6); }),
            at(one_of<2078, 2117, 2278, 2608, 2614, 2797>, "5ST").act([] { rtlx_cond_50_850("5ST", 7); }),
            at(one_of<2163, 2550, 2661, 2710, 2759, 2815, 2835, 2892>).act([] { rtlx_cond("GYA", 1000, 75, 3); }),
            at(one_of<2261, 2787, 2823, 2845>).act([] { rtlx_cond("GYA", 1000, 75, 4); }),
            at(2203).act([] { rtlx_cond("GYA", 1000, 75, 5); }),
            at(2828).act([] { rtlx_cond("7XJ", 850, 50, 7); }),
            at(2557).act([] { rtlx_cond("7XA", 850, 50, 5); }),
            at(one_of<2290, 2678>, "ZUJ").act([] { rtlx_cond_50_425("ZUJ", 7); }),
            at(2301).act([] { rtlx_cond("FIT535", 425, 50, 3); }),
            at(2306).act([] { rtlx("ICS", 850, 75); }),
            at(2595).act([] { rtlx("ICH", 850, 75); }),
            at(2256).act([] { rtlx("ICT", 850, 75); }),
            at(one_of<2213, 2245, 2535>).act([] { rtlx("ICN", 850, 75); }),
            at(one_of<2436, 2463, 2467>).act([] { rtlx("IDR", 850, 75); }),
            at(2266).act([] { rtlx_cond("DHJ58", 425, 75, 5); }),
            at(one_of<2177, 2187>).act([] { rtlx_cond("OXB", 425, 75, 3); }),
            at(2202).act([] { rtlx("MGJ", 425, 75); }),
            at(2790).act([] { rtlx("FUE", 425, 75); }),
            at(2474).act([] { rtlx("PBC32", 425, 75); }),
            at(2822).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DHN37", 850, 50); }),
            at(2720).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RDE73", 850, 50); }),
            at(one_of<2592, 2691>).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DHJ51", 850, 50); }),
            at(2195).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DHM44", 850, 50); }),
            at(2840).act([] { rtlx_cond("OEQ", 425, 50, 7); }),
            at(2669).act([] { rtlx_cond("CTD", 850, 75, 3); }),
            at(2584).act([] { rtlx_cond("MTI", 850, 75, 3); }),
            at(2895).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("SOWR", 850, 50); }),
            at(one_of<2822, 2950>).act([] { rtlx_cond("5AF", 425, 50, 6); }),
            at(one_of<2398, 2673, 2736>).act([] { rtlx_cond("5AH", 425, 50, 9); }),
            at(2657).act([] { rtlx_cond("FDG5", 850, 50, 6); }),
            at(one_of<2458, 2771, 2783, 2799, 2840>).act([] { rtlx_cond("ONY70", 850, 50, 9); }),
            at(one_of<2488, 2492>).act([] { rtlx_cond("MTO", 850, 75, 5); }),
            at(one_of<2310, 2693, 2839>, "CRR").act([] { rtlx_cond_50_425("CRR", 8); }),
            at(2386).act([] { rtlx_cond("HFVHH", 125, 96, 5); }),
            at(one_of<2800, 2825, 2871>).act([] { rtlx_cond("SUC", 425, 50, 5); }),
            at(one_of<2024, 2152, 2271, 2454, 2567, 2641, 2776, 2836, 2994>).act(hell),
            at(one_of<2523, 2786>).when(eh).act([] { data(200, 1); }),
            at(one_of<2677, 2831>).when(oh).act([] { data(200, 1); }),
            at(2515).act([] { rtlx_cond("RTQGDBCY", 1000, 75, 3); }),
            at(one_of<2022, 2962>).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        end_section(),
        section(reg2_night),
            at(2655, "CCM").act([] { rtlx_cond_50_850("CCM", 3); }),
            at(2806).when([] { return h(7); }).act([] { rtlx_cond("CCS", 425, 75, 5); }),
            at(2683).act([] { rtlx("FUX", 850, 75); }),
            at(2422).when([] { return !h(16); }).act([] { rtlx_cond("LOK", 425, 50, 9); }),
            at(2430).when([] { return t.wHour % 5 == 0; }).act([] { rtlx("LQB", 850, 50); }),
            at(2534, "VEL").act([] { rtlx_cond_50_850("VEL", 3); }),
        end_section(),
        section(day),
            at(2352).act([] { rtlx("FUM", 850, 75); }),
            at(2555).when([] { return mh(29); }).act(qyt4),
        end_section(),
        at(one_of<2285, 2317, 2456, 2461, 2524, 2596>).act([] { rtlx("ryryry", 850, 75); }),
        at(2510).act([] { rtlx_cond("RYRYRY", 250, 75, 4); }),
        step([] { get_background(333, background_tab_02, prob_tab_02); }),
        // fax and carriers
        at(2628).when([] { return t.wHour > 8 && t.wHour <= 18; }).act([] { fax(120, 576); }),
        at(2056).when([] { return t.wHour == 18 || t.wHour == 10; }).act([] { fax(120, 576); }),
        at(2122).when([] { return h(5) || h(12) || h(18) || h(19) || h(0) || h(6) || h(22); }).act([] { fax(120, 576); }),
        step().set(KEEP, KEEP, 1),
        at(one_of<2320, 2340, 2437>).when(night).act([] { n0n(1700); }),
        at(one_of<2330, 2350, 2370, 2390, 2420, 2430, 2440, 2460, 2480, 2490>).when([] { return ct(2200, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(2376).when([] { return h(12); }).act([] { n0n(1900); }),
        at(one_of<2430, 2490, 2850>).when(night).set(KEEP, KEEP, 1).act([] { n0n(1500); }),
        at(2450).when([] { return h(11); }).act([] { n0n(1800); }),
        at(2738).when(oh).set(KEEP, KEEP, 3).act([] { n0n(1500); }),
        at(2390).when([] { return h(0); }).set(KEEP, KEEP, 0).act([] { n0n(1400); }),
        at(2410).when([] { return h(12); }).set(KEEP, KEEP, 0).act([] { n0n(1600); }),
        at(2485).when([] { return h(12); }).set(KEEP, KEEP, 0).act([] { n0n(1600); }),
        // a marker, a beacon and the drift-net buoys
        at(2160, "NU").when([] { return t.wMinute % 5 == 0; }).set(16, 1500, 1).act([] { send_stack("NU  MO MO MO MO MO MO MO MO MO MO MO MO MO NU +"); }),
        at(2331, "P").set(12, 900, 3).act([] { send_still("P       "); }),
        at(2037, "XO3").act([] { drift_net_buoys("XO3"); }),
        at(2043, "P8").act([] { drift_net_buoys("P8"); }),
        at(2052, "YP6").act([] { drift_net_buoys("YP6"); }),
        at(2113, "DY68").act([] { drift_net_buoys("DY68"); }),
        at(2116, "DK05").act([] { drift_net_buoys("DK05"); }),
        at(2119, "DY75").act([] { drift_net_buoys("DY75"); }),
        at(2155, "AU7").act([] { drift_net_buoys("AU7"); }),
        at(2199, "E2").act([] { drift_net_buoys("E2"); }),
    end_section(),
};

}  // namespace

// band_2_plan is built from this single table, while band_1_plan in plan.cpp joins seven parts.
// The 2 and 4 stand where band_1_plan passes 1 and 4.
const band_plan band_2_plan = one_part_plan<rows, 2, 4>;

// band_2() hands band_2_plan to run_band_plan, the same call band_1() makes with band_1_plan.
void band_2() { run_band_plan(band_2_plan); }
