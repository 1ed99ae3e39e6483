// The historical stations of 8 MHz, heard only with HIST on: post and
// telecom circuits with their chat, markers and test tapes, a British coast
// station, the US Army and US Navy fixed nets, a wartime agent station's
// daily schedule, the exile government's net and a Soviet security net.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_texts.h"
#include "bandplan/band_6_texts.h"
#include "bandplan/band_7_texts.h"
#include "bandplan/band_8_actions.h"
#include "bandplan/band_8_parts.h"
#include "bandplan/band_8_texts.h"
#include "bandplan/evaluator.h"
#include "bandplan/plan_actions.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/vessels.h"
#include "stations/maritime/weather_broadcasts.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

using namespace band8;

// The rows sit between hist_section() and end_section(), and several frequencies carry more than
// one row whose tests split the clock between them. At 8075 kHz FYD takes ct(1800, 1600) and FZE
// takes ct(1600, 1800), the same bounds reversed. At 8990 kHz KWD and WEC are split by od and ed.
// At 8800 kHz RFG uses hours 1, 7, 13 and 19 for russian_ptt and hours 2, 8, 14 and 20 for
// rfg_repeat, both with mh(29). A test t.wHour % 3 == 0 holds in eight hours (0, 3, ... 21), and
// t.wHour % 4 == 2 holds in six (2, 6, 10, 14, 18, 22).
constexpr band_row rows[] = {
    heading("historical stations"),
    // historical stations
    hist_section(),
        // post and telecom circuits, their markers and tapes
        at(8109, "EPF").when([] { return t.wHour % 3 == 0; }).set(20, 1944, 2).act([] { telecom_opchat_dx("", "EPF", ""); }),
        at(8948, "FBH1").act([] { clg_cond_bug("FLD ", "FBH1", 4); }),
        at(8955, "FLD").act([] { clg_cond_bug("FBH1", "FLD", 4); }),
        at(8955, "FIG").act([] { qsa_exchange("FIG", "FIH", 4); }),
        at(8152, "FIL").when(eh).act([] { send_vvv("FIL"); }),
        at(8000, "FIM").when(oh).act([] { send_vvv("FIM"); }),
        at(8571, "FRK1").act([] { send_vvv("FRK1"); send_vvv("FRK2"); }),
        at(8695, "FRL1").when(day).act([] { send_vvv("FRL1"); }),
        at(8219, "FRV1").when(night).act([] { send_vvv("FRV1"); }),
        at(8333, "FZO3").when([] { return t.wHour % 4 == 2; }).act([] { send_vvv("FZO3"); }),
        at(one_of<8190, 8201>, "FYB").set(KEEP, 900, 4).act([] { french_ptt("", "FYB"); }),
        at(8075, "FYD").when([] { return ct(1800, 1600); }).set(KEEP, 900, 4).act([] { french_ptt("", "FYD"); }),
        at(8075, "FZE").when([] { return ct(1600, 1800); }).set(KEEP, 1400, 2).act([] { french_ptt("FZK", "FZE"); }),
        at(8185, "FZE").when(eh).set(KEEP, 1300, 3).act([] { french_ptt("", "FZE"); }),
        at(8620, "FZV").when([] { return ct(700, 1500); }).set(KEEP, 1000, 3).act([] { french_ptt("", "FZV"); }),
        at(8700, "FZV").when([] { return ct(1600, 1800); }).set(KEEP, 1100, 3).act([] { french_ptt("FZG", "FZV"); }),
        at(one_of<8789, 8771, 8773, 8787>, "GBI").within([] { return ct(2330, 530); }).pre(18, 800, 5).when([] { return mh(49); })
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE GBI GBI GBI", 12>); }),
        otherwise("GBI").act([] { auto_morse(150); }),
        at(8780, "GBI").when([] { return ct(2330, 530); }).set(KEEP, 800, 5).act([] { telecom_opchat_dx("VWZ", "GBI", ""); }),
        at(8700, "VWZ").when([] { return ct(2330, 530); }).set(KEEP, 800, 3).act([] { telecom_opchat_dx("GBI", "VWZ", ""); }),
        at(8820, "GBJ").when([] { return ct(1800, 600); }).set(KEEP, 800, 5).act([] { telecom_opchat_dx("VNB", "GBJ", ""); }),
        at(8900, "VNB").when(night).set(KEEP, 777, 3).act([] { telecom_opchat_dx("GBJ", "VNB", ""); }),
        at(8935, "GOV").pre(18, 1100, 5).when(eh).act([] { send_still(plus_blanks<"VVV VVV VVV DE GOV GOV GOV", 12>); }),
        otherwise("GOV").act([] { auto_morse(60); }),
        at(8855, "GOR").pre(18, 1000, 4).when([] { return t.wHour % 3 == 0; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE GOR GOR GOR", 12>); }),
        otherwise("GOR").act([] { auto_morse(80); }),
        // a British coast station: its exchange or a telegram in even hours, its marker or tape in odd hours
        at(8005, "GLK").when([] { return eh() && odd_minute(); }).set(35, 750, 5).act(glk_exchange),
        otherwise("GLK").when(eh).set(35, 750, 5).act([] { bug(); send_stack(qtc_202); }),
        otherwise("GLK").when([] { return t.wMilliseconds % 3 == 0; }).set(18, 750, 5)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE GLK GLK GLK", 12>); }),
        otherwise("GLK").set(18, 750, 5).act([] { auto_morse(80); }),
        at(8820, "IGA").when(night).set(27, 1899).act([] { send_cond_bug("VVV VVV IGB IGB IGB DE IGA IGA IGA ZOH K"); }),
        at(8010, "JUT").when([] { return ct(900, 1400); }).set(KEEP, 1200, 3).act([] { telecom_opchat_dx("", "JUT", ""); }),
        at(8110, "JNO").when([] { return ct(2200, 600); }).set(KEEP, 1300, 3).act([] { telecom_opchat_dx("", "JNO", ""); }),
        at(8135, "JUE").when([] { return ct(900, 1400); }).set(KEEP, 1100, 2).act([] { telecom_opchat_dx("JAX", "JUE", ""); }),
        at(8700, "JAX").when([] { return ct(900, 1400); }).set(KEEP, 1150, 3).act([] { telecom_opchat_dx("JUE", "JAX", ""); }),
        at(8120, "KTP").when([] { return ct(1400, 2200); }).set(KEEP, 900, 3).act([] { telecom_opchat_dx("", "KTP", ""); }),
        at(8990, "KWD").within(od).pre(24, 777, 2).when(oh).act([] { send_still(plus_blanks<"QRA QRA QRA DE KWD KWD KWD", 12>); }),
        otherwise("KWD").act([] { auto_morse(60); }),
        at(8990, "WEC").within(ed).pre(24, 888, 3).when(oh).act([] { send_still(plus_blanks<"QRA QRA QRA DE WEC WEC WEC", 12>); }),
        otherwise("WEC").act([] { auto_morse(60); }),
        at(8052, "KTY").when(reg3f_night).set(KEEP, 800, 1).act([] { telecom_opchat_dx("", "KTY", ""); }),
        at(8025, "LCL").when(eh).set(20, 1000, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE LCL LCL LCL", 12>); }),
        at(8900, "OFR").when(eh).set(KEEP, 950, 3).act([] { telecom_opchat_dx("", "OFR", ""); }),
        at(8585, "OFP").when([] { return t.wHour % 3 == 0; }).set(KEEP, 1050, 2).act([] { telecom_opchat_dx("", "OFP", ""); }),
        at(8975, "RCL").when([] { return h(22) || ct(1930, 2030); }).act([] { russian_ptt("RGE", "RCL", 2); }),
        at(8800, "RFG").when([] { return mh(29) && in_set(t.wHour, {1, 7, 13, 19}); }).act([] { russian_ptt("RWW", "RFG", 2); }),
        at(8800, "RFG").when([] { return mh(29) && in_set(t.wHour, {2, 8, 14, 20}); }).set(30).act(rfg_repeat),
        at(8200, "RGG").when([] { return in_set(t.wHour, {8, 15}); }).act([] { russian_ptt("UDI", "RGG", 1); }),
        at(8875, "RPK").when([] { return hh(19); }).set(KEEP, 1222, 4).act([] { telecom_opchat_dx("GLP", "RPK", ""); }),
        at(8967, "SDY").when([] { return t.wHour % 3 == 0; }).set(22, 1600, 3).act([] { send_still(plus_blanks<"QRA QRA QRA DE SDY SDY SDY", 12>); }),
        at(8950, "WEL").when([] { return ct(1600, 400); }).set(KEEP, 1700, 3).act([] { telecom_opchat_dx("", "WEL", ""); }),
        at(8106, "WJD").pre(24, 888, 3).when([] { return mh(54); }).act([] { send_still(plus_blanks<"QRA QRA QRA DE WJD WJD WJD", 12>); }),
        otherwise("WJD").act([] { auto_morse(60); }),
        at(8065, "XGZ1").when(oh).set(KEEP, 1500, 2).act([] { telecom_opchat_dx("", "XGZ1", ""); }),
        at(8100, "YAK").when([] { return t.wHour % 3 == 0; }).set(KEEP, 1350, 2).act([] { telecom_opchat_dx("", "YAK", ""); }),
        at(8135, "YIG").when([] { return t.wHour % 3 == 0; }).set(KEEP, 1250, 3).act([] { telecom_opchat_dx("", "YIG", ""); }),
        at(8840, "ZDN").when([] { return sked(830); }).set(17, 1400, 2).act([] { send_stack("<<  VQR VQR VQR DE ZDN ZDN ZDN K"); }),
        at(8901, "ZLT").within([] { return t.wMinute % 3 == 0; }).pre(17, 1511, 2).when([] { return t.wSecond % 2 != 0; })
            .act([] { send_still_f1(plus_blanks<"VVV  VVV  VVV  DE  ZLT  ZLT  ZLT", 13>); }),
        otherwise("ZLT").act([] { auto_morse(60); }),
        // the US Army fixed nets and a US Navy fixed net
        at(8180).act([] { usarmy_fixed_net(usarmy_fixed_net_03, 18); }),
        at(8060).act([] { usarmy_fixed_net(usarmy_fixed_net_06, 4); }),
        at(8600).act([] { usarmy_fixed_net(usarmy_fixed_net_28, 1); }),
        at(8160).act([] { usarmy_fixed_net(usarmy_fixed_net_22, 2); }),
        at(8730).act([] { usarmy_fixed_net(usarmy_fixed_net_10, 4); }),
        at(8610).act([] { usarmy_fixed_net(usarmy_fixed_net_08, 5); }),
        at(8170).act([] { usarmy_fixed_net(usarmy_fixed_net_29, 1); }),
        at(8750).act([] { usarmy_fixed_net(usarmy_fixed_net_30, 1); }),
        at(8860).act([] { usarmy_fixed_net(usarmy_fixed_net_23, 3); }),
        at(8888).act([] { usarmy_fixed_net(usarmy_fixed_net_07, 7); }),
        at(8050).act([] { usarmy_fixed_net(usarmy_fixed_net_24, 2); }),
        at(8880).act([] { usarmy_fixed_net(usarmy_fixed_net_25, 2); }),
        at(8620).act([] { usarmy_fixed_net(usarmy_fixed_net_26, 2); }),
        at(8760).act([] { usarmy_fixed_net(usarmy_fixed_net_31, 1); }),
        at(8040, "WAR").when([] { return hh(10); }).act([] { send_cond_bug("WVC WVC V WAR WAR K"); }),
        at(8510, "WAR").when([] { return hl(11); }).act([] { send_cond_bug("WVC WVC V WAR WAR K"); }),
        at(8820).act([] { usn_fixed_net(usn_northwestern_net, 6); }),
        // the agent station's daily schedule of call signs
        at(8221, "EFS").when([] { return ct(0, 25); }).act([] { soe("EFS"); }),
        at(8221, "HRQ").when([] { return ct(100, 125); }).act([] { soe("HRQ"); }),
        at(8221, "RGJ").when([] { return ct(130, 155); }).act([] { soe("RGJ"); }),
        at(8221, "ZUA").when([] { return ct(600, 625); }).act([] { soe("ZUA"); }),
        at(8221, "NJA").when([] { return ct(700, 725); }).act([] { soe("NJA"); }),
        at(8221, "TFC").when([] { return ct(730, 755); }).act([] { soe("TFC"); }),
        at(8221, "SAM").when([] { return ct(800, 825); }).act([] { soe("SAM"); }),
        at(8221, "QIZ").when([] { return ct(900, 925); }).act([] { soe("QIZ"); }),
        at(8221, "NBO").when([] { return ct(930, 955); }).act([] { soe("NBO"); }),
        at(8221, "WOS").when([] { return ct(1030, 1055); }).act([] { soe("WOS"); }),
        at(8221, "RCJ").when([] { return ct(1100, 1125); }).act([] { soe("RCJ"); }),
        at(8221, "PYM").when([] { return ct(1200, 1225); }).act([] { soe("PYM"); }),
        at(8221, "OWS").when([] { return ct(1300, 1325); }).act([] { soe("OWS"); }),
        at(8221, "ROJ").when([] { return ct(1400, 1425); }).act([] { soe("ROJ"); }),
        at(8221, "OMI").when([] { return ct(1430, 1455); }).act([] { soe("OMI"); }),
        at(8221, "SIA").when([] { return ct(1500, 1525); }).act([] { soe("SIA"); }),
        at(8221, "MEN").when([] { return ct(1530, 1555); }).act([] { soe("MEN"); }),
        at(8221, "OIN").when([] { return ct(1600, 1625); }).act([] { soe("OIN"); }),
        at(8221, "LOP").when([] { return ct(1630, 1655); }).act([] { soe("LOP"); }),
        at(8221, "TFC").when([] { return ct(1700, 1725); }).act([] { soe("TFC"); }),
        at(8221, "RAY").when([] { return ct(1730, 1755); }).act([] { soe("RAY"); }),
        at(8221, "REF").when([] { return ct(1800, 1825); }).act([] { soe("REF"); }),
        at(8221, "OBG").when([] { return ct(1830, 1855); }).act([] { soe("OBG"); }),
        at(8221, "MBM").when([] { return ct(1900, 1925); }).act([] { soe("MBM"); }),
        at(8221, "NBO").when([] { return ct(2000, 2025); }).act([] { soe("NBO"); }),
        at(8221, "AQS").when([] { return ct(2100, 2125); }).act([] { soe("AQS"); }),
        at(8221, "ASJ").when([] { return ct(2200, 2225); }).act([] { soe("ASJ"); }),
        at(8221, "PYM").when([] { return ct(2230, 2255); }).act([] { soe("PYM"); }),
        at(8221, "BMS").when([] { return ct(2300, 2325); }).act([] { soe("BMS"); }),
        at(8221, "OIE").when([] { return ct(2330, 2355); }).act([] { soe("OIE"); }),
        // the exile government's net and a Soviet security net
        at(8058).when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
        at(8058).when([] { return om() && t.wDayOfWeek == 3 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
        at(8058).when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
        at(8099).act([] { nkvd_2(28); }),
        at(8621).act([] { nkvd_2(29); }),
    end_section(),
};

}  // namespace

// The rows are passed as a template argument together with the band number 8, the same number the
// background part gives to well_formed<rows, 8>. band_8_parts.h declares the result extern and
// lists it after band_8_services and before band_8_nets, in the pass order that header gives.
const band_rows band_8_hist = plan_part<rows, 8>;
