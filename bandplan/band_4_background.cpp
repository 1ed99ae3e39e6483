// The 4 MHz background block: recordings, data bursts, the background table,
// single-letter markers and carriers.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_2_texts.h"
#include "bandplan/band_3_texts.h"
#include "bandplan/band_4_actions.h"
#include "bandplan/band_4_parts.h"
#include "bandplan/band_4_texts.h"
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
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_reports.h"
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
#include "stations/services/wartime_tables.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// All rows sit in one bkgnd_section. t.wSecond % 10 == 0 holds at seconds 0, 10 and so on to 50,
// and t.wHour % 6 == 0 holds at hours 0, 6, 12 and 18. The BAC row's t.wHour % 8 != 0 excludes
// only hours 0, 8 and 16. in_set<"0..9,22..23"> admits hours 0-9 and 22-23. t.wDay & 2 is nonzero
// on days 2, 3, 6, 7, 10, 11 and so on. step rows carry no frequency: one calls get_background
// with 385 and the _04 tables, and step().set(KEEP, KEEP, 1) stands before the letter markers.
// Some frequencies hold two rows, such as 4870 under h(16) and under oh().
constexpr band_row rows[] = {
    heading("background"),
    // background recordings, data bursts, markers and carriers
    bkgnd_section(),
        at(one_of<4049, 4513>).when(oh).act(tuning),
        at(one_of<4204, 4756>).when(eh).act(tuning),
        at(one_of<4472, 4881>).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        at(4589).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        at(one_of<4103, 4952>).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(4621).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(one_of<4014, 4048>, "HXX").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("HXX", 850, 50); }),
        at(4905, "BSB22").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BSB22", 850, 50); }),
        at(4903, "DHM44").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("DHM44", 850, 50); }),
        at(4794, "BLM66").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BLM66", 850, 50); }),
        at(4788, "6VU23").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("6VU23", 850, 50); }),
        at(4570, "HZN46").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("HZN46", 850, 50); }),
        at(4560, "RKR74").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RKR74", 850, 50); }),
        at(4530, "RGJ62").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RGJ62", 850, 50); }),
        at(4482, "BJZ25").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BJZ25", 850, 50); }),
        at(4445, "RYP26").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RYP26", 850, 50); }),
        at(4442, "RGC72").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RGC72", 850, 50); }),
        at(4060, "VVD55").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("VVD55", 850, 50); }),
        at(4051, "JEC").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("JEC", 850, 50); }),
        at(4018, "ZRO5").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("ZRO5", 850, 50); }),
        at(one_of<4630, 4531>, "YZA").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("YZA", 850, 50); }),
        at(one_of<4890, 4920>, "BJZ").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BJZ", 850, 50); }),
        at(4470, "BZC").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BZC", 850, 50); }),
        at(4497, "SOWR").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("SOWR", 850, 50); }),
        at(4813, "LZA8").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("LZA8", 425, 50); }),
        at(4785, "DHJ51").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DHJ51", 850, 50); }),
        at(4002, "YRR2").when([] { return t.wHour == 23; }).act([] { rtlx("YRR2", 850, 50); }),
        at(one_of<4922, 4800, 4530, 4741, 4954>, "BAC").when([] { return t.wHour % 8 != 0; }).act([] { rtlx("BAC", 850, 50); }),
        at(4815, "TCY").when([] { return t.wHour == 9; }).act([] { rtlx("TCY AA ANKARA RYRYRY", 425, 50); }),
        at(4004, "LQB").when([] { return t.wHour % 5 == 0; }).act([] { rtlx("LQB", 850, 50); }),
        at(one_of<4617, 4563>).act([] { data(200, 1); }),
        at(4467, "RFFXI").act([] { rtlx_cond("RFFXI", 850, 100, 6); }),
        at(4970, "BRUHF").act([] { rtlx_cond("BRUHF", 125, 96, 5); }),
        at(4275).when([] { return mh(29); }).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        at(4699).when([] { return ml(30); }).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        at(4055, "WSY").when([] { return reg2_night() && ed(); }).act([] { rtlx("WSY", 425, 50); }),
        at(4315, "UGC").when(night).act([] { rtlx_cond_50_425("UGC", 2); }),
        at(one_of<4545, 4005, 4807>).when([] { return t.wHour % 4 == 0; }).act([] { fax(120, 576); }),
        at(4704).when(night).act([] { fax(120, 576); }),
        at(4271).when([] { return in_set<"0..9,22..23">(t.wHour); }).act([] { fax(120, 576); }),
        at(4014).when([] { return h(17) || h(4) || h(5) || h(22); }).act([] { fax(120, 576); }),
        at(4346).when([] { return ct(245, 315) || h(8) || h(11) || ct(1430, 1500); }).act([] { fax(120, 576); }),
        at(4855).when([] { return h(5) || h(22) || h(0) || h(6) || h(12) || h(18) || h(19); }).act([] { fax(120, 576); }),
        at(4560).when([] { return ct(700, 1320); }).act([] { fax(90, 576); }),
        at(4930).when([] { return ct(1700, 500); }).act([] { fax(120, 576); }),
        step([] { get_background(385, background_tab_04, prob_tab_04); }),
        at(one_of<4022, 4129, 4486, 4507, 4624, 4754, 4823, 4906>).act(hell),
        at(one_of<4453, 4871>).when(oh).act([] { data(100, 1); }),
        at(one_of<4009, 4543, 4989>).when(eh).act([] { data(100, 1); }),
        step().set(KEEP, KEEP, 1),
        at(one_of<4031, 4476>, "P").set(25, 900, 3).act([] { send_still(plus_blanks<"P", 8>); }),
        at(4150, "V").when(om).set(16, 1000, 2).act([] { send_still(plus_blanks<"V", 6>); }),
        at(4505, "V").when(em).set(16, 1000, 2).act([] { send_still(plus_blanks<"V", 6>); }),
        at(4325, "V").pre(16, 1000, 2).when([] { return t.wDay & 2; }).act([] { send_still(plus_blanks<"V", 6>); }),
        otherwise("R").act([] { send_still(plus_blanks<"R", 6>); }),
        at(4558).act(cluster_beacon),
        at(4425, "L").set(12, 1000, 2).act([] { send_still(plus_blanks<"L", 8>); }),
        at(4005, "K").set(12, 1200).act([] { send_still(plus_blanks<"K", 20>); }),
        at(4466, "U").set(18, 1300).act([] { send_still(plus_blanks<"U", 12>); }),
        at(4030).when([] { return t.wHour % 3 != 0; }).set(KEEP, KEEP, 0).act([] { n0n(1700); }),
        at(4050).when([] { return oh(); }).set(KEEP, KEEP, 1).act([] { n0n(1300); }),
        at(4080).when([] { return t.wHour % 3 != 0; }).set(KEEP, KEEP, 1).act([] { n0n(1500); }),
        at(4485).when([] { return t.wHour == 13; }).set(KEEP, KEEP, 1).act([] { n0n(1700); }),
        at(4760).when([] { return t.wHour == 23; }).set(KEEP, KEEP, 2).act([] { n0n(1700); }),
        at(4775).when([] { return t.wHour == 5; }).act([] { n0n(1700); }),
        at(4777).when([] { return eh(); }).act([] { n0n(1400); }),
        at(4800).when([] { return t.wHour <= 15; }).set(KEEP, KEEP, 2).act([] { n0n(1800); }),
        at(4835).when([] { return t.wHour <= 12; }).act([] { n0n(1600); }),
        at(4840).when([] { return in_span(t.wHour, 8, 12); }).act([] { n0n(1800); }),
        at(4844).when([] { return t.wHour == 2; }).act([] { n0n(1700); }),
        at(4845).when([] { return t.wHour == 10; }).act([] { n0n(1800); }),
        at(4850).when([] { return night(); }).act([] { n0n(1600); }),
        at(4870).when([] { return h(16); }).set(KEEP, KEEP, 2).act([] { n0n(1500); }),
        at(4870).when([] { return oh(); }).act([] { n0n(1900); }),
        at(4890).when([] { return eh(); }).set(KEEP, KEEP, 0).act([] { n0n(2000); }),
        at(4900).when([] { return h(3); }).act([] { n0n(1700); }),
        at(4904).when([] { return h(21) || h(5); }).set(KEEP, KEEP, 2).act([] { n0n(1400); }),
        at(4905).when([] { return ct(0, 2230); }).act([] { n0n(1900); }),
        at(4910).when([] { return eh(); }).act([] { n0n(1900); }),
        at(4915).when([] { return oh(); }).act([] { n0n(1700); }),
        at(4920).when([] { return h(12); }).set(KEEP, KEEP, 0).act([] { n0n(1900); }),
        at(4920).when([] { return h(9); }).act([] { n0n(1500); }),
        at(4923).when([] { return oh(); }).act([] { n0n(1800); }),
        at(4930).when([] { return h(2); }).act([] { n0n(1600); }),
        at(4940).when([] { return eh(); }).set(KEEP, KEEP, 2).act([] { n0n(1900); }),
        at(4940).when([] { return h(2); }).act([] { n0n(1500); }),
        at(4950).when([] { return h(1); }).act([] { n0n(1600); }),
        at(4953).when([] { return h(4); }).act([] { n0n(1400); }),
        at(4960).when([] { return t.wHour == 6; }).act([] { n0n(1700); }),
        at(4970).when([] { return hl(4); }).act([] { n0n(1800); }),
        at(4972).when([] { return oh(); }).act([] { n0n(1900); }),
        at(4975).when([] { return h(10); }).act([] { n0n(1600); }),
        at(4980).when([] { return h(1); }).act([] { n0n(1700); }),
        at(4990).when([] { return t.wHour % 3 == 0; }).act([] { n0n(1500); }),
    end_section(),
};

}  // namespace

// This object is the last entry of band_4_parts in plan.cpp, so the background block closes each
// pass over the band.
const band_rows band_4_background = plan_part<rows, 4>;
