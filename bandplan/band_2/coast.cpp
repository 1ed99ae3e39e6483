// The band plan of 2000-2999 kHz: coast and naval stations, weather and
// navigational warnings; stations that call coast stations and navies; SITOR
// and the distress frequency.
#include "bandplan/band_2/parts.h"

namespace {

// Builds the band 2 table of coast, naval, SITOR and distress rows as band_row entries, each made
// by chaining at() or otherwise() with optional when(), within(), pre() or set() calls and ending
// in act() with the code to run. The three heading() rows split the table into the groups named in
// the file comment. Many tests read fields of the shared clock t (wHour, wMinute, wSecond, wDay,
// wMonth), so rows on one frequency can divide time between them. For example, the first AQP row
// tests (t.wHour + 2) % 4 == 0, which holds at hours 2, 6, 10, 14, 18 and 22 (hour 2 gives 4 % 4 =
// 0). The otherwise row for AQP tests the opposite, so in each hour exactly one of the two holds.
// Some actions assign the shared variables spd, qsa or sz between sends, so the order of calls
// inside those lambdas matters.
constexpr band_row rows[] = {
    heading("coast and naval stations, weather and navigational warnings"),
    at(2457, "AQP").when([] { return (t.wHour + 2) % 4 == 0; }).set(21, 1400, 1)
        .act([] { send_still("CQ CQ CQ DE AQP AQP AQP nav wngs and wx *            "); }),
    at(2457, "AQP").when([] { return ct(400, 430) || ct(1200, 1230); }).set(KEEP, 1220, 1).act([] { navarea_ix("AQP"); }),
    otherwise("AQP2/4/5/6/7/8/10").when([] { return (t.wHour + 2) % 4 != 0; }).set(21, 1400, 1)
        .act([] { send_still("VVV VVV VVV AQP2/4/5/6/7/8/10                                            "); }),
    at(2643, "a9m").set(KEEP, KEEP, 3).act([] { sitor_marker(1000, 20, "a9m"); }),
    at(2067, "CCM").when([] { return reg2_night() && od(); }).set(18, 1250, 2)
        .act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2996, "CCM").when([] { return reg2_night() && ed(); }).set(18, 1250, 2)
        .act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2806, "CCS").pre(15, 1800, 1).when([] { return ct(630, 700) || ct(2000, 2030); })
        .act([] { send_still("CQ CQ CQ DE CCS CCS CCS WX           "); }),
    otherwise("CCS").when([] { return !h(7); }).act([] { send_still("VVV     VVV     VVV     DE     CCS     CCS     CCS         "); }),
    at(2841, "CCV").when([] { return ct(130, 145) || ct(640, 655) || ct(1330, 1345); }).set(15, 1700, 1)
        .act([] { send_still("CQ  CQ  CQ  DE  CCV  CCV  CCV  NURNAV  *      "); }),
    otherwise("CCV").when(reg2_night).set(15, 1700, 1)
        .act([] { send_still("VVV     VVV     VVV     DE     CCV     CCV     CCV         "); }),
    at(2755, "CKN").pre(23, 1200, 2).when([] { return in_span(t.wHour, 4, 8) || in_span(t.wHour, 12, 15) || in_span(t.wHour, 20, 23); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CKN CKN CKN", "C13E", canadian_navy_2, 25); }),
    otherwise("CKN").act([] { send_still("VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E  C13E  C13E  "); }),
    at(2503, "CTH").when(od).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2566, "CTH").when(ed).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2667, "CTD").set(20, 950, 2).act([] { send_still("VVV VVV VVV DE CTD CTD CTD         "); }),
    at(2316, "CTD").act([] { send_cond_bug("CQ CQ CQ DE CTD CTD CTD K"); }),
    at(2060, "COB3").set(24, 1350, 2).act([] { send_cq("COB3"); }),
    at(2848, "DAN").when([] { return night() && t.wMinute <= 4; }).set(25, 880, 3)
        .act([] { send_cond("CQ CQ CQ DE DAN DAN DAN QSX 2 4 6 MHZ K"); }),
    at(2101, "g23a").when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2365, "g23a").when(od).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2745, "g23a").when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2594, "g23b").when(od).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2830, "g23b").when(ed).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2310, "DHO26").when(night).act([] { send_vvv("DHO26"); }),
    at(2429, "DHO35").when(night).act([] { send_vvv("DHO35"); }),
    at(2080, "DZI").when(reg3f_night).set(21, 700, 1).act([] { send_cond("CQ CQ CQ DE DZI DZI DZI K"); }),
    at(2841).when([] { return ct(50, 120); }).set(KEEP, 750, 4).act(navarea_iii),
    at(2359, "ESA").when([] { return t.wMinute <= 29; }).set(24, 1040, 3)
        .act([] { coast_station_ex("CQ CQ CQ DE ESA ESA ESA PSE K            ", "ESA", "TALLINN"); }),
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
        // Called before the two assignments below, so any value stn() itself leaves in spd or qsa
        // is overwritten rather than kept for the send on the last line.
        stn();
        // This row has no set() in its chain, so spd is given here inside the action; spd is a
        // shared variable, so the 20 stays in place after the lambda returns, until other code
        // assigns it again.
        spd = 20;
        // qsa is fixed at 2 in the same way, before the send, so the call below runs with it.
        qsa = 2;
        // Picks a random dom_coast entry. std::rand() % DOM_COAST_FILLED gives an index from 0 to
        // DOM_COAST_FILLED - 1; with 4 filled entries, a draw of 10 gives index 2.
        // DOM_COAST_FILLED must be above zero, or the modulo is undefined.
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
        // Runs only on the branch where oh_sked(0) holds, and sends the traffic list before the
        // station call; the otherwise row below makes the same coast_station_ex call without this
        // list.
        tfc_list(1, 5, "KPH");
        // Same text, callsign and place as the otherwise row, so the scheduled and unscheduled
        // branches differ only in the tfc_list call before it.
        coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO");
    }),
    otherwise("KPH").act([] { coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO"); }),
    at(2052).act([] { send_vvv(net_2052[std::rand() % NET_2052_FILLED]); }),
    at(2511, "LBG").when([] { return night() && t.wMinute % 3 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE LBG LBG LBG K"); }),
    at(2065, "L4N").when([] { return t.wMinute % 4 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE L4N L4N L4N K"); }),
    at(2477, "LOL").when([] { return ct(600, 630) || ct(1730, 1800); }).set(18, 1444, 1)
        .act([] { send_stack("TTT TTT TTT DE LOL LOL LOL AVISOS A LOS NAVEGANTES"); }),
    at(2282, "MTO").set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2817, "MTO").when(em).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2992, "MTO").when(om).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2268, "NMA").act([] { send_cond_bug("CQ CQ CQ DE NMA NMA NMA K"); }),
    at(2589, "NDT").when([] { return t.wDay > 21; }).set(24, 850, 2)
        .act([] { naval_coast("VVV VVV VVV NERK NERK NERK DE NDT NDT NDT            ", "NDT", us_navy, 37); }),
    at(2048).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 2); }),
    at(2192).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 1); }),
    at(2660, "OFV").when([] { return night() && t.wHour % 4 == 0; }).set(19, 1380, 2)
        .act([] { send_still("VVV VVV VVV DE OFV OFV OFV QSX 2/4/6/8 MHZ          "); }),
    at(2669, "OSN").when([] { return night() && t.wHour % 3 == 0; }).set(21, 980, 3)
        .act([] { send_still("VVV VVV VVV DE OSN OSN OSN           "); }),
    at(2815, "OST").when([] { return night() && cond(5); }).set(23, 1150, 2).act([] { rcvg_obs_msg("OST"); }),
    at(2357, "OVK").when(night).set(21, 1000, 3).act([] { send_still(ovk_bcst_header); }),
    at(2230, "OVK").when([] { return night() && em(); }).set(21, 1000, 3)
        .act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2311, "OVK").when([] { return night() && om(); }).set(21, 1000, 3)
        .act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2622, "OVK").when([] { return night() && t.wMonth % 3 == 0; }).set(19, 1100, 2)
        .act([] { send_still("VVV VVV VVV DE OVK OVK OVK 2/4/6/8/12            "); }),
    at(2581, "PBC").within(night).pre(23, 1500, 4).when([] { return in_set(t.wHour, {4, 18, 0}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    otherwise("PBC").act([] { send_still("VVV VVV VVV DE PBC PBC PBC N13A N13A N13A                  "); }),
    at(2160, "RMAE").when([] { return reg1rus_night() && cond(7); }).set(18, 760, 2)
        .act([] { send_stack("CQ CQ CQ DE RMAE RMAE RMAE K"); }),
    at(one_of<2261, 2556>).when([] { return reg1rus_night() && od() && ml(15); }).set(20, 1222, 4)
        .act([] { send_stack(compose_rmp_navip()); }),
    at(2394).when([] { return reg1rus_night() && ed() && ml(15); }).set(20, 1222, 4).act([] { send_stack(compose_rmp_navip()); }),
    at(2643, "SPS/TOR").set(KEEP, KEEP, 2).act([] { sitor_marker(1200, 22, "SPS/TOR"); }),
    at(2829, "SPB").set(KEEP, KEEP, 3).act([] { sitor_marker(900, 18, "SPB"); }),
    at(2630, "TBH2").when(reg1rus_night).set(23, 1000, 4)
        .act([] { turkish_naval("VVV VVV VVV DE TBH2 TBH2 TBH2 T23B T23B T23B            ", "TBH"); }),
    at(2645, "TBO").when(reg1rus_night).set(24, 700, 4)
        .act([] { turkish_naval("VVV VVV VVV DE TBO TBO TBO T23C T23C T23C            ", "TBO"); }),
    at(2525, "UCT2").set(28, 1120, 3).act([] { send_cond("CQ CQ CQ DE UCT2 UCT2 UCT2 K"); }),
    at(2620, "UCW4/RJFY").when([] { return t.wMinute <= 29 && t.wHour == 17; }).set(27, 940).act([] {
        // Sent before the assignment on the next line, so this announcement is not affected by spd
        // becoming 36; only the three calls after that line are.
        tfc_anmt("CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *            ");
        // From here on spd is 36 for the body, the blind traffic and the sign-off, and it stays 36
        // after the lambda returns until other code assigns it again.
        spd = 36;
        // The body text is fixed in the table; the QSX list of working frequencies is sent later,
        // in the closing send_stack, after the blind traffic.
        send("CQ CQ CQ DE UCW4/RJFY = ZDR  POWESTKA I BLIND NA 2TTT MSK = POGODA W PITERE FB SONXCE TEMP 27 GRAD = ZDESX BLIND FOR  ");
        // Placed between the fixed body and the sign-off, so whatever rus_blind_tfc sends lands in
        // the middle of the message.
        rus_blind_tfc();
        // Last send of the action; it closes the message after the blind traffic and carries the
        // station's QSX list.
        send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K  ");
    }),
    at(2557, "UDK2").pre(30, 1000, 4).when([] { return in_span(t.wMinute, 25, 29) || in_span(t.wMinute, 55, 59); })
        .act([] { send_still("VVV VVV VVV DE UDK2 UDK2 UDK2 QSX 2/4/6/8/12 MHZ      "); }),
    at(2605, "UFL").set(26, 1450, 3).act([] { send_still("VVV VVV VVV DE UFL UFL UFL           "); }),
    at(2590, "UFM3").when([] { return t.wHour == 10; }).set(25, 1050, 2)
        .act([] { send_still("VVV VVV VVV DE UFM3 UFM3 UFM3 QSX 2590 KHZ         "); }),
    at(2730, "UGE2").when([] { return ms(30); }).set(29, 890, 3).act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 K"); }),
    at(2790, "UGE2").when([] { return t.wHour == 6 && t.wMinute <= 44; }).set(29, 890, 3)
        .act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 QSX 2790 K"); }),
    at(2555, "UGH2").when([] { return t.wMinute <= 14; }).set(31, 1270, 4).act([] { send_stack("CQ CQ CQ DE UGH2 UGH2 UGH2 K"); }),
    at(2580, "UIW").when([] { return t.wMinute <= 14; }).set(27, 940, 5)
        .act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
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
        // Scheduled branch, taken when eh_sked(50) holds: an announcement that a traffic list
        // follows, then the list, then the closing call, in that order.
        tfc_anmt("CQ CQ CQ DE WCC WCC WCC HR TFC LIST QSW 436 AND HF *            ");
        // Given 1, 5 and the callsign, the same arguments as the KPH row; the WLO row passes 6 in
        // place of 5.
        tfc_list(1, 5, "WCC");
        // Ends with QSX 6 8 12 16, while the otherwise row for WCC sends QSX 2, so the scheduled
        // and unscheduled calls name different frequencies.
        coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 6 8 12 16 = K             ", "WCC", "CHATHAM");
    }),
    otherwise("WCC").act([] { coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 2 = K             ", "WCC", "CHATHAM"); }),
    at(2055, "WLO").within([] { return ml(10); }).pre(24, 1000, 2).when([] { return oh_sked(0); }).act([] {
        // Reached only when both the within(ml(10)) test and the when(oh_sked(0)) test pass; here
        // the second tfc_list value is 6, one more than for KPH and WCC.
        tfc_list(1, 6, "WLO");
        // Differs from the otherwise row's text for WLO only by the added C 3/4 before K.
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
    at(2847, "XFJ").when([] { return t.wHour <= 11 && t.wMinute <= 14; }).set(16, 1150, 2)
        .act([] { send_cond("CQ CQ CQ DE XFJ XFJ XFJ K"); }),
    at(2298, "XFY").when([] { return t.wHour <= 11 && t.wMinute > 44; }).set(17, 930, 1)
        .act([] { send_cond("CQ CQ CQ DE XFY XFY XFY K"); }),
    at(2280, "XFK").when([] { return t.wMinute > 44 && t.wHour > 12; }).set(15, 1320, 2)
        .act([] { send_cond("CQ CQ CQ DE XFK XFK XFK K"); }),
    at(2290, "XFH").when([] { return t.wMinute > 44 && t.wHour > 12; }).set(16, 820, 1).act([] { send_cond("CQ CQ CQ DE XFH XFH XFH K"); }),
    at(2685, "XFM").when([] { return t.wHour > 20; }).set(18, 1000, 2).act([] { send_still("VVV VVV VVV DE XFM XFM XFM           "); }),
    at(2688, "ZLB").act([] { send_cond_bug("CQ CQ CQ DE ZLB ZLB ZLB K"); }),
    at(one_of<2493, 2733, 2993>, "ZLO").set(24, 1900, 1).act([] { send_still("DE ZLO QSX A1A 4 6 8 F1B 4 8 22 +              "); }),
    at(2020, "ZOE33").act([] { clg_cond("ZOE33", "ZRS", 4); }),
    at(2680).act(_4xz),
    at(2800).when(od).act(_4xz),
    at(2627, "9KA").when([] { return night() && t.wMinute % 4 == 0; }).set(20, 1540, 2)
        .act([] { send_still("VVV VVV VVV DE 9KA 9KA 9KA           "); }),
    heading("stations that call coast stations and navies"),
    at(2201, "FUE").when(night).act([] { fn("FUE"); }),
    at(2259, "FUE").when(night).act([] { fn("FUE"); }),
    at(2575, "FUO").when(night).act([] { fn("FUO"); }),
    at(2082, "FUC").when(night).act([] { fn("FUC"); }),
    at(2316, "CKG").when(reg2_night).act([] { rcn("CKG"); }),
    at(2822, "CFH").when(reg2_night).act([] { rcn("CFH"); }),
    at(2631, "RHI86").when([] { return t.wHour % 6 == 0; }).set(18).act([] {
        // Opens the exchange with a call to RJD52 asking QSA? QTC; the weather text is sent only
        // after the wait(12) below.
        send("RJD52 RJD52 RJD52 DE RHI86 RHI86 QSA? QTC K");
        // Puts a pause of 12 between the call and the report, so the two sends do not follow each
        // other directly.
        wait(12);
        // compose_rhi86_wx() is called each time the row fires, so the report text is built anew
        // on every run rather than fixed in the table.
        send(compose_rhi86_wx());
        // sz is cleared after the report and before the closing send_stack, so the sign-off runs
        // with sz at zero, and the shared value is still zero when the action ends.
        sz = 0;
        // A shorter pause than the first one, 7 against 12, between the report and the sign-off.
        wait(7);
        // Last call of the action; it is sent after sz has been reset.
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
};

}  // namespace

// Publishes the coast rows as band_rows through plan_part with band number 2; hist.cpp,
// hist_ships.cpp and military.cpp pass 2 with their own rows in the same way.
const band_rows band_2_coast = plan_part<rows, 2>;
