// The band plan of 2000-2999 kHz.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_2_stations.h"
#include "bandplan/band_2_texts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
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

constexpr band_row rows[] = {
    // coast and naval stations, weather and navigational warnings
    at(2457).when([] { return (t.wHour + 2) % 4 == 0; }).set(21, 1400, 1).act([] { send_still("CQ CQ CQ DE AQP AQP AQP nav wngs and wx *            "); }),
    at(2457).when([] { return ct(400, 430) || ct(1200, 1230); }).set(KEEP, 1220, 1).act([] { navarea_ix("AQP"); }),
    otherwise().when([] { return (t.wHour + 2) % 4 != 0; }).set(21, 1400, 1).act([] { send_still("VVV VVV VVV AQP2/4/5/6/7/8/10                                            "); }),
    at(2643).set(KEEP, KEEP, 3).act([] { sitor_marker(1000, 20, "a9m"); }),
    at(2067).when([] { return reg2_night() && od(); }).set(18, 1250, 2).act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2996).when([] { return reg2_night() && ed(); }).set(18, 1250, 2).act([] { send_still("VVV VVV VVV DE CCM CCM CCM QSX 2/4/6 MHZ          "); }),
    at(2806).pre(15, 1800, 1).when([] { return ct(630, 700) || ct(2000, 2030); }).act([] { send_still("CQ CQ CQ DE CCS CCS CCS WX           "); }),
    otherwise().when([] { return !h(7); }).act([] { send_still("VVV     VVV     VVV     DE     CCS     CCS     CCS         "); }),
    at(2841).when([] { return ct(130, 145) || ct(640, 655) || ct(1330, 1345); }).set(15, 1700, 1).act([] { send_still("CQ  CQ  CQ  DE  CCV  CCV  CCV  NURNAV  *      "); }),
    otherwise().when(reg2_night).set(15, 1700, 1).act([] { send_still("VVV     VVV     VVV     DE     CCV     CCV     CCV         "); }),
    at(2755).pre(23, 1200, 2).when([] { return in_span(t.wHour, 4, 8) || in_span(t.wHour, 12, 15) || in_span(t.wHour, 20, 23); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CKN CKN CKN", "C13E", canadian_navy_2, 25); }),
    otherwise().act([] { send_still("VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E  C13E  C13E  "); }),
    at(2503).when(od).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2566).when(ed).set(22, 1100, 3).act([] { send_still("VVV VVV VVV DE CTH CTH CTH 2/4/6/8           "); }),
    at(2667).set(20, 950, 2).act([] { send_still("VVV VVV VVV DE CTD CTD CTD         "); }),
    at(2316).act([] { send_cond_bug("CQ CQ CQ DE CTD CTD CTD K"); }),
    at(2060).set(24, 1350, 2).act([] { send_cq("COB3"); }),
    at(2848).when([] { return night() && t.wMinute <= 4; }).set(25, 880, 3).act([] { send_cond("CQ CQ CQ DE DAN DAN DAN QSX 2 4 6 MHZ K"); }),
    at(2101).when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2365).when(od).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2745).when(ed).set(27, 900, 4).act([] { send_still("vvv vvv vvv g23a g23a dhj58 2/3                 "); }),
    at(2594).when(od).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2830).when(ed).set(27, 800, 4).act([] { send_still("vvv vvv vvv g23b g23b dhj59 2/3/4                 "); }),
    at(2310).when(night).act([] { send_vvv("DHO26"); }),
    at(2429).when(night).act([] { send_vvv("DHO35"); }),
    at(2080).when(reg3f_night).set(21, 700, 1).act([] { send_cond("CQ CQ CQ DE DZI DZI DZI K"); }),
    at(2841).when([] { return ct(50, 120); }).set(KEEP, 750, 4).act(navarea_iii),
    at(2359).when([] { return t.wMinute <= 29; }).set(24, 1040, 3).act([] { coast_station_ex("CQ CQ CQ DE ESA ESA ESA PSE K            ", "ESA", "TALLINN"); }),
    at(2795).set(KEEP, KEEP, 4).act([] { sitor_marker(1111, 24, "ESA"); }),
    at(2780).set(21, 1000, 4).act([] { french_navy_coast("VVV VVV VVV DE FUC FUC FUC 2/4/6/8            ", "FUC"); }),
    at(2607).set(23, 850, 3).act([] { french_navy_coast("VVV  VVV  VVV  DE  FUO  FUO  FUO  2/4/6   ", "FUO"); }),
    at(2150).when(om).set(20, 1300, 4).act([] { french_navy_coast("VVV VVV VVV DE FUE FUE FUE 2/4/6/8/12          ", "FUE"); }),
    at(2789).when(em).set(20, 1300, 4).act([] { french_navy_coast("VVV VVV VVV DE FUE FUE FUE 2/4/6/8/12          ", "FUE"); }),
    at(2825).when(night).set(24, 1600, 3).act([] { send_still("VVV VVV VVV DE GYU GYU GYU            "); }),
    at(2810).set(25, 1000, 4).act([] { send_still("VVV VVV VVV DE GYC GYC GYC GYC2/3/4          "); }),
    at(2767).set(26, 1150, 3).act([] { send_still("VVV VVV VVV DE MGJ MGJ MGJ 2/4/6/8            "); }),
    at(2833).set(22, 780, 2).act([] { send_still("VVV VVV VVV DE GNK1 GNK1 GNK1           "); }),
    at(2589).when([] { return t.wDay <= 7; }).set(23, 850, 4).act([] { send_still("VVV VVV VVV DE GXH GXH GXH K     "); }),
    at(2046).act([] {
        stn();
        spd = 20;
        qsa = 2;
        send_cq_anm_bug(dom_coast[std::rand() % DOM_COAST_FILLED], "QRU? K");
    }),
    at(one_of<2040, 2157>).set(24, 1800, 2).act([] { send_cq_anm_bug("HLN", "QSX 2091 KHZ K"); }),
    at(one_of<2050, 2590>).when([] { return ms(45); }).set(26, 1600, 2).act([] { send_cq_anm_bug("HLC", "QRU? QSX U T N A K"); }),
    at(one_of<2050, 2332>).when([] { return ms(30); }).set(25, 1400, 2).act([] { send_cq_anm_bug("HLP", "QRU? QSX 2T91 K"); }),
    at(one_of<2050, 2583>).when([] { return ms(35); }).set(25, 1850, 1).act([] { send_cq_anm_bug("HLK", "QRU? QSX 2T91"); }),
    at(2583).when([] { return ms(40); }).set(25, 1600, 2).act([] { send_cq_anm_bug("HLE", "QSX 2T91 K"); }),
    at(2560).set(27, 1500, 2).act([] { send_cq_anm_bug("HLY", "QSX UTNA KHZ K"); }),
    at(2400).when(reg3f_night).set(19, 1450, 2).act([] { send_cond("CQ CQ CQ DE HSY HSY HSY K"); }),
    at(2608).when([] { return cond(8); }).set(22, 1200, 3).act([] { rcvg_obs_msg("HZH"); }),
    at(2616).when([] { return cond(8); }).set(20, 1050, 2).act([] { rcvg_obs_msg("HZG"); }),
    at(one_of<2291, 2725>).within([] { return ct(1600, 448); }).pre(23, 1000, 4)
        .when([] { return ct(600, 630) || ct(1800, 1830) || ct(2130, 2200); }).act([] { send_still("CQ CQ CQ DE IDQ IDQ IDQ WX *  "); }),
    otherwise().act([] { italian_naval("IDQ/2/3/6   ", "IDR"); }),
    at(2750).when([] { return ct(1600, 448); }).set(22, 1322, 4).act([] { italian_naval("IDQ/2/3/6   ", "IDR"); }),
    at(2652).when(om).set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IGJ IGJ IGJ            ", "IGJ"); }),
    at(2802).when(em).set(21, 1000, 4).act([] { italian_naval("VVV VVV VVV DE IGJ IGJ IGJ            ", "IGJ"); }),
    at(2301).when([] { return night() && cond(7); }).set(18, 900, 2).act([] { send_stack("CQ CQ CQ DE IDM IDM IDM K"); }),
    at(2442).when([] { return reg3f_night() && ms(30); }).set(23, 1650, 2).act([] { jap_fishery("JFX", 4); }),
    at(2037).act([] { send_cond_bug("CQ CQ CQ DE KTK KTK KTK K"); }),
    at(2052).act([] { send_cond_bug("CQ CQ CQ DE KHK KHK KHK K"); }),
    at(2063).act([] { send_cond_bug("CQ CQ CQ DE KLB KLB KLB K"); }),
    at(2063).act([] { send_cond_bug("CQ CQ CQ DE KLC KLC KLC K"); }),
    at(2045).pre(26, 1040, 3).when([] { return oh_sked(0); }).act([] {
        tfc_list(1, 5, "KPH");
        coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO");
    }),
    otherwise().act([] { coast_station_ex("V V V DE KPH KPH KPH K            ", "KPH", "SANFRANCISCO"); }),
    at(2052).act([] { send_vvv(net_2052[std::rand() % NET_2052_FILLED]); }),
    at(2511).when([] { return night() && t.wMinute % 3 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE LBG LBG LBG K"); }),
    at(2065).when([] { return t.wMinute % 4 == 0; }).act([] { send_cond_bug("CQ CQ CQ DE L4N L4N L4N K"); }),
    at(2477).when([] { return ct(600, 630) || ct(1730, 1800); }).set(18, 1444, 1).act([] { send_stack("TTT TTT TTT DE LOL LOL LOL AVISOS A LOS NAVEGANTES"); }),
    at(2282).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2817).when(em).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2992).when(om).set(20, 1700, 3).act([] { send_still("VVV VVV VVV DE MTO MTO MTO 2/4/6/8/12            "); }),
    at(2268).act([] { send_cond_bug("CQ CQ CQ DE NMA NMA NMA K"); }),
    at(2589).when([] { return t.wDay > 21; }).set(24, 850, 2).act([] { naval_coast("VVV VVV VVV NERK NERK NERK DE NDT NDT NDT            ", "NDT", us_navy, 37); }),
    at(2048).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 2); }),
    at(2192).act([] { usn_ship2shore_sx(usn_pacnet[std::rand() % USN_PACNET_ROWS], 1); }),
    at(2660).when([] { return night() && t.wHour % 4 == 0; }).set(19, 1380, 2).act([] { send_still("VVV VVV VVV DE OFV OFV OFV QSX 2/4/6/8 MHZ          "); }),
    at(2669).when([] { return night() && t.wHour % 3 == 0; }).set(21, 980, 3).act([] { send_still("VVV VVV VVV DE OSN OSN OSN           "); }),
    at(2815).when([] { return night() && cond(5); }).set(23, 1150, 2).act([] { rcvg_obs_msg("OST"); }),
    at(2357).when(night).set(21, 1000, 3).act([] { send_still(ovk_bcst_header); }),
    at(2230).when([] { return night() && em(); }).set(21, 1000, 3).act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2311).when([] { return night() && om(); }).set(21, 1000, 3).act([] { send_still("VVV VVV VVV DE OVK OVK OVK NAWS NAWS          "); }),
    at(2622).when([] { return night() && t.wMonth % 3 == 0; }).set(19, 1100, 2).act([] { send_still("VVV VVV VVV DE OVK OVK OVK 2/4/6/8/12            "); }),
    at(2581).within(night).pre(23, 1500, 4).when([] { return in_set(t.wHour, {4, 18, 0}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    otherwise().act([] { send_still("VVV VVV VVV DE PBC PBC PBC N13A N13A N13A                  "); }),
    at(2160).when([] { return reg1rus_night() && cond(7); }).set(18, 760, 2).act([] { send_stack("CQ CQ CQ DE RMAE RMAE RMAE K"); }),
    at(one_of<2261, 2556>).when([] { return reg1rus_night() && od() && ml(15); }).set(20, 1222, 4).act([] { send_stack(compose_rmp_navip()); }),
    at(2394).when([] { return reg1rus_night() && ed() && ml(15); }).set(20, 1222, 4).act([] { send_stack(compose_rmp_navip()); }),
    at(2643).set(KEEP, KEEP, 2).act([] { sitor_marker(1200, 22, "SPS/TOR"); }),
    at(2829).set(KEEP, KEEP, 3).act([] { sitor_marker(900, 18, "SPB"); }),
    at(2630).when(reg1rus_night).set(23, 1000, 4).act([] { turkish_naval("VVV VVV VVV DE TBH2 TBH2 TBH2 T23B T23B T23B            ", "TBH"); }),
    at(2645).when(reg1rus_night).set(24, 700, 4).act([] { turkish_naval("VVV VVV VVV DE TBO TBO TBO T23C T23C T23C            ", "TBO"); }),
    at(2525).set(28, 1120, 3).act([] { send_cond("CQ CQ CQ DE UCT2 UCT2 UCT2 K"); }),
    at(2620).when([] { return t.wMinute <= 29 && t.wHour == 17; }).set(27, 940).act([] {
        tfc_anmt("CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *            ");
        spd = 36;
        send("CQ CQ CQ DE UCW4/RJFY = ZDR  POWESTKA I BLIND NA 2TTT MSK = POGODA W PITERE FB SONXCE TEMP 27 GRAD = ZDESX BLIND FOR  ");
        rus_blind_tfc();
        send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K  ");
    }),
    at(2557).pre(30, 1000, 4).when([] { return in_span(t.wMinute, 25, 29) || in_span(t.wMinute, 55, 59); })
        .act([] { send_still("VVV VVV VVV DE UDK2 UDK2 UDK2 QSX 2/4/6/8/12 MHZ      "); }),
    at(2605).set(26, 1450, 3).act([] { send_still("VVV VVV VVV DE UFL UFL UFL           "); }),
    at(2590).when([] { return t.wHour == 10; }).set(25, 1050, 2).act([] { send_still("VVV VVV VVV DE UFM3 UFM3 UFM3 QSX 2590 KHZ         "); }),
    at(2730).when([] { return ms(30); }).set(29, 890, 3).act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 K"); }),
    at(2790).when([] { return t.wHour == 6 && t.wMinute <= 44; }).set(29, 890, 3).act([] { send_stack("CQ CQ CQ DE UGE2 UGE2 UGE2 QSX 2790 K"); }),
    at(2555).when([] { return t.wMinute <= 14; }).set(31, 1270, 4).act([] { send_stack("CQ CQ CQ DE UGH2 UGH2 UGH2 K"); }),
    at(2580).when([] { return t.wMinute <= 14; }).set(27, 940, 5).act([] { coast_station_ex("CQ CQ CQ DE UIW UIW UIW PSE K                  ", "UIW", "KALININGRAD"); }),
    at(2703).when([] { return ms(15); }).set(26, 1010, 3).act([] { send_stack("CQ CQ CQ DE UIW9 UIW9 UIW9 K"); }),
    at(2130).when([] { return cond(4); }).set(35, 1300, 2).act([] { send_cond_f1("CQ CQ CQ DE UZC2 UZC2 UZC2 K"); }),
    at(2292).act([] { send_cond_bug("CQ CQ CQ DE VAI VAI VAI K"); }),
    at(2048).when([] { return cond(3); }).set(23, 1120, 2).act([] { send_cq("VCA"); }),
    at(2048).when([] { return cond(4); }).set(21, 860, 1).act([] { send_cq("VCF"); }),
    at(2582).when(oh).set(22, 1550, 3).act([] { send_still("VVV VVV VVV DE VFN VFN VFN QSX 2 MHZ          "); }),
    at(2072).when([] { return (h(5) || h(9) || h(15)) && ml(30); }).set(KEEP, 555, 1).act([] { navarea_viii("VTG"); }),
    otherwise().when(eh).set(21, 500, 1).act([] { send_still("VVV VVV VVV DE VTG3/4 VTG3/4 WX *    "); }),
    at(2808).when(oh).set(21, 500, 1).act([] { send_still("VVV VVV VVV DE VTG3/4 VTG3/4 VTG3/4 K     "); }),
    at(2295).when(eh).set(20, 620, 2).act([] { send_still("VVV VVV VVV DE VTP3 VTP3 VTP3          "); }),
    at(2036).pre(22, 888, 2).when([] { return eh_sked(50); }).act([] {
        tfc_anmt("CQ CQ CQ DE WCC WCC WCC HR TFC LIST QSW 436 AND HF *            ");
        tfc_list(1, 5, "WCC");
        coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 6 8 12 16 = K             ", "WCC", "CHATHAM");
    }),
    otherwise().act([] { coast_station_ex("V V V CQ CQ CQ DE WCC WCC WCC QSX 2 = K             ", "WCC", "CHATHAM"); }),
    at(2055).within([] { return ml(10); }).pre(24, 1000, 2).when([] { return oh_sked(0); }).act([] {
        tfc_list(1, 6, "WLO");
        coast_station_ex("CQ CQ CQ DE WLO WLO QSX 2 MHZ C 3/4 K               ", "WLO", "MOBILE");
    }),
    otherwise().act([] { coast_station_ex("CQ CQ CQ DE WLO WLO QSX 2 MHZ  K               ", "WLO", "MOBILE"); }),
    at(2039).set(23, 1420, 2).act([] { send_cq("WOE"); }),
    at(2048).when([] { return cond(2); }).set(24, 700, 2).act([] { send_cq("WNU"); }),
    at(2048).when([] { return cond(5); }).set(26, 1480, 1).act([] { send_cq_anm_bug("WAX", "QSX 2048 KHZ K"); }),
    at(2060).set(22, 1700, 2).act([] { send_cq("WSL"); }),
    at(2063).set(25, 980, 3).act([] { send_cq("WMN"); }),
    at(2052).set(20, 1230, 2).act([] { send_cq("WNE"); }),
    at(2052).set(18, 1060, 1).act([] { send_stack("CQ CQ CQ DE WPR WPR WPR K"); }),
    at(2847).when([] { return t.wHour <= 11 && t.wMinute <= 14; }).set(16, 1150, 2).act([] { send_cond("CQ CQ CQ DE XFJ XFJ XFJ K"); }),
    at(2298).when([] { return t.wHour <= 11 && t.wMinute > 44; }).set(17, 930, 1).act([] { send_cond("CQ CQ CQ DE XFY XFY XFY K"); }),
    at(2280).when([] { return t.wMinute > 44 && t.wHour > 12; }).set(15, 1320, 2).act([] { send_cond("CQ CQ CQ DE XFK XFK XFK K"); }),
    at(2290).when([] { return t.wMinute > 44 && t.wHour > 12; }).set(16, 820, 1).act([] { send_cond("CQ CQ CQ DE XFH XFH XFH K"); }),
    at(2685).when([] { return t.wHour > 20; }).set(18, 1000, 2).act([] { send_still("VVV VVV VVV DE XFM XFM XFM           "); }),
    at(2688).act([] { send_cond_bug("CQ CQ CQ DE ZLB ZLB ZLB K"); }),
    at(one_of<2493, 2733, 2993>).set(24, 1900, 1).act([] { send_still("DE ZLO QSX A1A 4 6 8 F1B 4 8 22 +              "); }),
    at(2020).act([] { clg_cond("ZOE33", "ZRS", 4); }),
    at(2680).act(_4xz),
    at(2800).when(od).act(_4xz),
    at(2627).when([] { return night() && t.wMinute % 4 == 0; }).set(20, 1540, 2).act([] { send_still("VVV VVV VVV DE 9KA 9KA 9KA           "); }),
    // stations that call coast stations and navies
    at(2201).when(night).act([] { fn("FUE"); }),
    at(2259).when(night).act([] { fn("FUE"); }),
    at(2575).when(night).act([] { fn("FUO"); }),
    at(2082).when(night).act([] { fn("FUC"); }),
    at(2316).when(reg2_night).act([] { rcn("CKG"); }),
    at(2822).when(reg2_night).act([] { rcn("CFH"); }),
    at(2631).when([] { return t.wHour % 6 == 0; }).set(18).act([] {
        send("RJD52 RJD52 RJD52 DE RHI86 RHI86 QSA? QTC K");
        wait(12);
        send(compose_rhi86_wx());
        sz = 0;
        wait(7);
        send_stack("RHI86 OK SK");
    }),
    at(2279).when([] { return night() && eh(); }).act([] { hellenic_navy("SXA"); }),
    at(2002).when(night).act([] { coast_qsx("IAR"); }),
    at(2042).when(night).act([] { coast_qsx("GKR"); }),
    at(2075).when(reg2_night).act([] { coast_qsx("VCS"); }),
    at(2091).act(korean_maritime),
    at(2107).when([] { return cond(8); }).set(22, 1200, 2).act([] { obs_tfc("HZG", "METEO JEDDAH"); }),
    at(2113).when([] { return cond(8); }).set(21, 1350, 2).act([] { obs_tfc("HZH", "METEO JEDDAH"); }),
    at(2464).when(night).act([] { coast_qsx("UCW4"); }),
    at(2513).when([] { return cond(5) && night(); }).set(20, 1000, 3).act([] { obs_tfc("OST", "METEO BRUXELLES"); }),
    at(2516).when(night).act([] { coast_qsx("LYL"); }),
    at(2540).when(night).act([] { coast_qsx("RKLM"); }),
    at(one_of<2043, 2045, 2064, 2066, 2113, 2148, 2149, 2150, 2153, 2156, 2159, 2162>).act(sitor),
    at(2182).when([] { return t.wSecond % 13 == 0; }).act(rt_alarm),
    at(2182).when([] { return in_span(t.wMinute, 3, 29) || in_span(t.wMinute, 33, 59); }).act([] { fone_cond(0); }),

    // naval stations and navies
    at(2935).when(od).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFN RFFN K"); }),
    at(2932).when(ed).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFM RFFM K"); }),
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
    // night stations, most of them aeronautical fixed stations
    at(2783).when(night).set(20, 1250, 2).act([] { send_cond("VVVV DE 5VX 5VX K"); }),
    at(2703).when(night).set(18, 870, 1).act([] { send_cond("VVVV DE YRN YRN K"); }),
    at(2889).when(night).set(21, 1480, 2).act([] { send_cond("VVVV DE YUAFF YUAFF K"); }),
    at(2891).when(night).set(19, 1020, 3).act([] { send_cond("VVVV DE YUL YUL K"); }),
    at(2722).when([] { return night() && ms10(0); }).act([] { aero_fixed("TXC5", "TXE", 3); }),
    at(2722).when([] { return night() && ms10(20); }).act([] { aero_fixed("TXF2", "TXE", 3); }),
    at(2722).when([] { return night() && ms10(30); }).act([] { aero_fixed("TXE4", "TXE", 3); }),
    at(2680).when(reg1rus_night).act([] { aeroflot("UXH", "RBUW"); }),
    at(2720).when(reg1rus_night).act([] { aeroflot("UDI", "RBDT"); }),
    at(2061).when(reg2_night).act([] { send_vvv("HIH2"); }),
    at(2382).when(reg2_night).act([] { send_cond_bug("VVVV DE CXC3 CXC3 K"); }),
    at(2488).when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2682).when(reg2_night).act([] { aero_fixed("OAA4", "OAA", 4); }),
    at(2688).when(reg2_night).act([] { send_cond_bug("VVVV DE CHP CHP K"); }),
    at(2725).when(reg2_night).act([] { send_cond_bug("VVVV DE YSX YSX K"); }),
    at(2735).when([] { return reg2_night() && ms10(0); }).act([] { send_vvv("CXC4"); }),
    at(2735).when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("PVJ", "YNP", 5); }),
    at(2735).when([] { return reg2_night() && ms10(30); }).act([] { aero_fixed("YNP", "PVJ", 5); }),
    at(2735).when([] { return reg2_night() && ms10(50); }).act([] { send_cond_bug("VVVV DE TIKS TIKS K"); }),
    at(2758).when([] { return reg2_night() && ms10(5); }).act([] { aero_fixed("CXO6", "CXO", 5); }),
    at(2758).when([] { return reg2_night() && ms10(25); }).act([] { aero_fixed("CXO4", "CXO", 5); }),
    at(2758).when([] { return reg2_night() && ms10(45); }).act([] { aero_fixed("CXO24", "CXO", 6); }),
    at(2788).when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CMH", "CMA", 5); }),
    at(2790).when(reg2_night).act([] { send_vvv("YNZ"); }),
    at(2793).when([] { return reg2_night() && ms10(50); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2793).when([] { return reg2_night() && ms10(20); }).act([] { aero_fixed("CXO2", "CXO", 5); }),
    at(2793).when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CXO20", "CXO", 4); }),
    at(2793).when([] { return reg2_night() && ms10(0); }).act([] { aero_fixed("CXO3", "CXO", 5); }),
    at(2562).when(reg3m_night).act([] { aero_fixed("AWD", "AWB", 5); }),
    at(2570).when(reg3m_night).act([] { aero_fixed("AWB", "AWD", 5); }),
    at(2662).when(oh).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise().act([] { aero_fixed("WBC", "WRK", 5); }),
    // French naval tapes, keyed with the settings made for them
    step().set(19, 1000, 4),
    at(one_of<2103, 2700>).when(od).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(one_of<2246, 2929>).when(ed).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(2803).act([] { send_still("VVV VVV VVV DE FDE5 FDE5 FDE5 2/4          "); }),
    at(one_of<2533, 2798>).act([] { send_still("VVV VVV VVV DE FDG FDG FDG           "); }),
    at(2819).act([] { send_still("VVV VVV VVV DE FDI FDI FDI 3/5/8          "); }),
    at(2815).act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8           "); }),
    at(2793).act([] { send_still("VVV VVV VVV DE FDI22 FDI22 FDI22           "); }),
    at(2239).act([] { send_still("VVV VVV VVV DE FDY FDY FDY 2/4/6          "); }),
    // military air and fixed networks
    step(stn),
    at(2429).when([] { return in_set(t.wHour, {10, 5, 8, 9, 20, 23}); }).set(17, 1000, 4).act([] {
        send_times("CQ CQ CQ DE MKL MKL MKL METAR *            ", 3);
        mkl_broadcast();
    }),
    at(2322).act([] { send_cond_bug("VVVV DE OWF OWF K"); }),
    at(2531).act([] { send_cond_bug("VVVV DE OWK OWK K"); }),
    at(one_of<2316, 2738>).set(24, 1400, 4).act(time_strings),
    at(2721).when(od).act(rea4),
    at(2737).when(ed).act(rea4),
    at(one_of<2278, 2317, 2718>).act([] { pvo(0); }),
    at(2341).when([] { return cond(4); }).set(20, 1100, 3).act([] { send_still("VVV VVV VVV DE FAD FAD FAD           "); }),
    at(one_of<2428, 2824>).when([] { return cond(4); }).act([] { raf_qso("MKL"); }),
    at(2671).when([] { return cond(3); }).act([] { simplex_fix_radiocheck(jasdf_net_2, 5, 22); }),
    at(2374).act([] {
        f1();
        usaf_fixed_net(usaf_net_1, 21);
    }),
    at(2796).when(od).act([] { clg_cond_bug("AHD", "AHA", 2); }),
    at(2800).when([] { return ed() && eh(); }).act([] { clg_cond_bug("AHA", "AHD", 3); }),
    at(2800).when([] { return ed() && oh(); }).act([] {
        f1();
        usaf_fixed_net(usaf_net_2, 21);
    }),
    at(2536).act([] { Air_Warning_Message("23B"); }),
    at(2907).when([] { return cond(6); }).act([] {
        for (int i = 0; i < gr; i++) send(group6f());
        send_stack(" ]");
    }),
    at(2812).act(RAF_Main_Weather_Code),
    at(one_of<2169, 2739, 2843>).when(oh).act(asp),
    at(one_of<2021, 2698, 2982>).when(eh).act(asp),
    at(2952).when(night).act([] { aeaf_msg(2); }),
    step(stn),
    at(2592).when([] { return reg2_night() && cond(3); }).act([] { simplex_fix_radiocheck(argentinian_army, 3, 25); }),
    at(2825).act([] { send_cond_bug("VVVV DE ONY27 ONY27 K"); }),
    at(one_of<2659, 2787>).when(night).act([] { send_cond_bug("VVVV DE MUY MUY K"); }),
    // hist: old Commonwealth radio checks at night
    hist_section([] { return reg2_night(); }),
        step().set(19, 1200, 2),
        at(2828).when([] { return mh(39); }).act([] { old_commonwealth_rc_dx("CIE", "CIV"); }),
        at(2828).when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc_dx("CIN", "CIP"); }),
        at(2828).when([] { return ml(20); }).act([] { old_commonwealth_rc_dx("CIK", "CIN"); }),
        at(2216).when([] { return mh(44); }).act([] { old_commonwealth_rc("CIJ", "VEU"); }),
        at(2216).when([] { return min_period(30, 45); }).act([] { old_commonwealth_rc("CIH", "CIT"); }),
        at(2216).when([] { return min_period(15, 30); }).act([] { old_commonwealth_rc("CIT", "VEU"); }),
        at(2216).when([] { return ml(15); }).act([] { old_commonwealth_rc("VEU", "CIT"); }),
        at(2426).when([] { return mh(39); }).act([] { old_commonwealth_rc("VEK", "VEO"); }),
        at(2426).when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc("VEP", "VEO"); }),
        at(2426).when([] { return ml(20); }).act([] { old_commonwealth_rc("VEO", "VEP"); }),
        at(2378).act([] { send_cond_bug_f1("VVVV DE VED VED K"); }),
        at(2034).act([] { send_cond_bug_f1("vvvv CIV CIV DE CIK CIK K"); }),
        at(2400).act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(2848).act([] { send_cond_bug("vvv DE CIR CIR K"); }),
    end_section(),
    // exchanges, radio checks, telegraph and operator nets
    section(night),
        step().set(19, 1600, 3),
        at(2611).act([] {
            send("S8BD DE I4N5 QSA4 QSA? K");
            wait(8);
            send_stack("RK");
        }),
        at(2599).when([] { return ms(40); }).act([] {
            stn_ext();
            dialog1("I4N5 CFM OMYL 601 +");
            wait(8);
            dialog2("AJV5 CFM OMYL 601 K");
            wait(8);
            dialog3("U5NR CFM OMYL 601 K");
            send_stack("");
        }),
        at(2504).when([] { return ms10(0); }).act([] {
            send("U4NP DE F2TM QSA4 K");
            wait(8);
            send_stack("RK");
        }),
        at(2731).when([] { return ms(31); }).act([] {
            stn_ext();
            dialog1("A8B5 R 28 K");
            wait(8);
            dialog2("JG8F R 28 K");
            wait(8);
            dialog3("A4PK R 28 K");
            send_stack("");
        }),
    end_section(),
    at(2851).set(18, 950, 3).act([] { send_still_f1("F C Q R F C Q R F C Q R ar "); }),
    at(2616).when([] { return ed() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(2665).when([] { return od() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(one_of<2508, 2788>).when([] { return ed() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 23); }),
    at(2506).when([] { return od() && t.wMinute % 4 == 0; }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 23); }),
    at(2672).set(17, 1330, 2).act([] { send_cond("VVVV DE 3M1G 3M1G K"); }),
    at(2212).when([] { return t.wDay == 16; }).act(fav22),
    at(2168).when(night).set(16, 900, 1).act([] { send_cond("VVVV DE TMW TMW K"); }),
    at(2514).when(night).set(18, 1560, 2).act([] { send_cond("VVVV DE 25I 25I K"); }),
    at(2125).within([] { return ct(1900, 400); }).when([] { return t.wMinute % 2 == 1; }).act([] {
        send("B9A5 B9A5 B9A5 QTC");
        wait(2);
        qtc5l(nr, 10 + std::rand() % 40, 2, 129);
        send_stack("");
    }),
    otherwise().act([] { simplex_fix_radiocheck(ddr_fn_36_110_night, 19, 21); }),
    at(2459).when(night).act([] { send_vvv("DHJ48"); }),
    at(2775).when(night).act(a2a_network_rc_ncs),
    at(2810).act([] { send_cond("VVVVV NW NW ! ! ! 6 II NW ! 79324 83968 7T972 KKK"); }),
    at(2349).act([] { send_vvv("AEA"); }),
    at(2839).when([] { return night() && ms(35); }).set(22, 1250, 3).act([] { send_cond("VVVV DE WJT9 WJT9 K"); }),
    at(2670).when([] { return ct(800, 2000); }).act([] { simplex_fix_radiocheck(rtk_net, 8, 25); }),
    at(one_of<2070, 2072, 2651>).act(wpc),
    at(2683).within([] { return t.wHour > 22 || t.wHour <= 8; }).when([] { return t.wSecond % 3 == 0; }).set(24, 1700, 2).act([] {
        send(qtc_501);
        send_stack(" = + HW? DE CLI K");
    }),
    at(2565).when([] { return t.wHour > 10; }).act([] { send_cond_bug("VVV VVV DE LH LH K"); }),
    at(2542).when([] { return t.wHour > 10; }).act([] { send_cond_bug("VVVV DE LH LH K"); }),
    at(2580).when([] { return h(12); }).act([] { indonesian_intr_ptt("BALIKPAPAN", "TARAKAN"); }),
    at(2590).when([] { return h(13); }).act([] { indonesian_intr_ptt("BANDOENG", "DJAMBI"); }),
    at(2590).when([] { return h(14); }).act([] { indonesian_intr_ptt("BANDOENG", "PANGKALPINANG"); }),
    at(2790).when([] { return h(15); }).act([] { indonesian_intr_ptt("DENPASSAR", "AMPENAN"); }),
    at(2790).when([] { return h(16); }).act([] { indonesian_intr_ptt("DENPASSAR", "MAKASSER"); }),
    at(2805).when([] { return h(17); }).act([] { indonesian_intr_ptt("AMPENAN", "MAKASSER"); }),
    at(2822).when([] { return h(16); }).act([] { indonesian_intr_ptt("DJAKARTA", "BANGKA"); }),
    at(2822).when([] { return h(17); }).act([] { indonesian_intr_ptt("DJAKARTA", "BILLITON"); }),
    at(2822).when([] { return h(18); }).act([] { indonesian_intr_ptt("DJAKARTA", "PADANG"); }),
    at(2822).when([] { return h(19); }).act([] { indonesian_intr_ptt("DJAKARTA", "PALEMBANG"); }),

    // background
    bkgnd_section(),
        step([] { get_background(333, background_tab_02, prob_tab_02); }),
    end_section(),
};

}  // namespace

const band_plan band_2_plan(2, 4, rows);

void band_2() { run_band_plan(band_2_plan); }
