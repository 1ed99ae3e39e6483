// The band plan of 5000-5999 kHz: the background block.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_actions.h"
#include "bandplan/band_5_parts.h"
#include "bandplan/band_5_texts.h"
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
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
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
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// Every row sits inside the single section opened by bkgnd_section and closed by end_section,
// which takes no guard, unlike the cond-guarded section in the nets part. The get_background step
// splits the table, with the rtlx, data and fax rows before it and the beacons and carriers after.
// The later step().set(KEEP, KEEP, 1) precedes the n0n rows, several of which set their own third
// value: 0 at 5020, and 2 or 3 elsewhere. Guards read the shared clock t. For example, BAC's
// fifteen frequencies skip hours divisible by 8, running 21 of 24 hours, and the random_vvv rows
// pass only at seconds 0, 10, 20, 30, 40 and 50.
constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        // tuning dashes, VVV runs, teleprinter, data and fax recordings
        at(one_of<5004, 5947>).when(oh).act(tuning),
        at(one_of<5495, 5569>).when(eh).act(tuning),
        at(one_of<5159, 5837>).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        at(one_of<5274, 5754>).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        at(5639).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(5332).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(5430, "RVM45").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RVM45", 850, 50); }),
        at(5055, "JYF").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("JYF", 425, 50); }),
        at(5740, "HZN").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("HZN", 850, 50); }),
        at(5731, "YRR4").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("YRR4", 850, 50); }),
        at(5345, "RSW71").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RSW71", 850, 50); }),
        at(5344, "9DM9").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("9DM9", 850, 50); }),
        at(5315, "BJZ27").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BJZ27", 850, 50); }),
        at(5140, "RWW73").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("RWW73", 850, 50); }),
        at(5785, "BJZ").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BJZ", 850, 50); }),
        at(one_of<5269, 5083>, "DHJ51").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DHJ51", 850, 50); }),
        at(5937, "WBR").act([] { rtlx("WBR", 425, 50); }),
        at(5948, "WSY").act([] { rtlx("WSY", 425, 50); }),
        at(5840, "6XM8").when(oh).act([] { rtlx("6XM8", 425, 100); }),
        at(one_of<5750, 5340, 5004, 5352>, "MUY").when(oh).act([] { rtlx("MUY", 425, 50); }),
        at(one_of<5460, 5360>, "RYRYRY").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RYRYRY", 850, 50); }),
        at(5024, "DER").when([] { return t.wHour % 5 == 0; }).act([] { rtlx("DER", 170, 75); }),
        at(one_of<5205, 5844>, "BLM").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BLM", 425, 50); }),
        at(one_of<5240, 5450, 5390>, "YZA").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("YZA", 850, 50); }),
        at(one_of<5780, 5848, 5440, 5285, 5800, 5935, 5839, 5309, 5417, 5473, 5744, 5763, 5772, 5815, 5824>, "BAC")
            .when([] { return t.wHour % 8 != 0; }).act([] { rtlx("BAC", 850, 50); }),
        at(5190, "BZC").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BZC", 850, 50); }),
        at(5328, "OEM").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("OEM", 850, 100); }),
        at(5097, "KYODO").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("KYODO TOKYO", 850, 50); }),
        at(5234, "SOWR").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("SOWR", 850, 50); }),
        at(5828, "JANA").when([] { return t.wHour % 7 == 0; }).act([] { rtlx("JANA", 850, 50); }),
        at(5830, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(5470, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(5410, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(5830, "YOG37").when(oh).act([] { rtlx("YOG37", 425, 50); }),
        at(one_of<5434, 5089, 5787>).act([] { data(200, 1); }),
        at(one_of<5748, 5792, 5117, 5217, 5613>, "SUC").act([] { rtlx_cond("SUC", 425, 50, 5); }),
        at(one_of<5222, 5913>).when(oh).act([] { data(100, 1); }),
        at(one_of<5176, 5339, 5863>).when(eh).act([] { data(100, 1); }),
        at(5461).act(qyt4),
        at(5716, "RYRY").when([] { return t.wMonth != 2; }).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        at(5702, "RYRY").when([] { return mh(29); }).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        at(5405).when([] { return t.wHour % 4 == 0; }).act([] { fax(120, 576); }),
        at(5755).when([] { return in_span(t.wHour, 11, 20); }).act([] { fax(120, 576); }),
        at(5849).when(oh).act([] { fax(120, 576); }),
        at(one_of<5869, 5890>).when([] { return t.wHour % 4 == 0; }).act([] { fax(120, 576); }),
        at(5018).when([] { return h(12) || h(22); }).act([] { fax(120, 576); }),
        // the band's background table
        step([] { get_background(476, background_tab_05, prob_tab_05); }),
        // single-letter beacons
        at(one_of<5069, 5341, 5865>, "V").set(20, 600).act([] { send_still(plus_blanks<"V", 3>); }),
        at(5308, "L").set(12, 600).act([] { send_still(plus_blanks<"L", 4>); }),
        at(5922, "X").set(20, 600).act([] { send_still(plus_blanks<"X", 4>); }),
        at(5466, "R").set(18, 1000).act([] { send_still(plus_blanks<"R", 6>); }),
        at(5982, "P").set(17, 1000, 4).act([] { send_still(plus_blanks<"P", 7>); }),
        at(5154).act(cluster_beacon),
        at(5306, "W").when(ed).set(18, 1200).act([] { send_still(plus_blanks<"W", 12>); }),
        at(5307, "F").when(od).set(18, 1300).act([] { send_still(plus_blanks<"F", 12>); }),
        at(5795, "K").when([] { return in_span(t.wMonth, 6, 12); }).set(18, 1300).act([] { send_still(plus_blanks<"K", 12>); }),
        at(5890, "K").when(od).set(18, 1300).act([] { send_still(plus_blanks<"K", 8>); }),
        at(5920, "K").when(ed).set(18, 1300).act([] { send_still(plus_blanks<"K", 8>); }),
        // carriers, radar and interference
        step().set(KEEP, KEEP, 1),
        at(5004).when([] { return h(5); }).act([] { n0n(1500); }),
        at(5010).when(oh).act([] { n0n(1900); }),
        at(5015).when([] { return h(12); }).act([] { n0n(1700); }),
        at(5020).when(eh).set(KEEP, KEEP, 0).act([] { n0n(1900); }),
        at(5025).when([] { return t.wHour % 3 != 0; }).set(KEEP, KEEP, 2).act([] { n0n(1700); }),
        at(5030).when([] { return t.wHour >= 20; }).act([] { n0n(1700); }),
        at(5038).when(oh).act([] { n0n(1800); }),
        at(5047).when(eh).act([] { n0n(1900); }),
        at(one_of<5745, 5085, 5050>).when([] { return t.wHour <= 6; }).act([] { n0n(1400); }),
        at(5052).when([] { return h(13); }).act([] { n0n(1900); }),
        at(5055).when([] { return t.wHour == 10; }).act([] { n0n(1900); }),
        at(5068).when([] { return h(3); }).act([] { n0n(1700); }),
        at(one_of<5775, 5094, 5256>).when(oh).set(KEEP, KEEP, 2).act([] { n0n(1500); }),
        at(one_of<5134, 5815, 5296>).when(eh).set(KEEP, KEEP, 2).act([] { n0n(1600); }),
        at(5125).when([] { return t.wHour >= 10; }).act([] { n0n(1700); }),
        at(5286).when([] { return h(5); }).act([] { n0n(1500); }),
        at(5435).when([] { return t.wHour % 5 == 0; }).set(KEEP, KEEP, 3).act([] { n0n(1700); }),
        at(5968).when([] { return t.wHour % 3 == 0; }).set(KEEP, KEEP, 3).act([] { n0n(1100); }),
        at(5107).when(oh).act(radar),
        at(5320).when([] { return !h(1); }).act(radar),
        at(5412).when(ed).act(undef_qrm),
        at(5934).when(od).act(undef_qrm),
    end_section(),
};


}  // namespace

// Defines the last part in plan.cpp's band_5_parts, after the military nets, so its rows follow
// every other part of the band. TASS runs here on three frequencies, 5830, 5470 and 5410, at hours
// divisible by 3. That gives hours 0, 3, 6 through 21, eight hours a day, and 5830 also holds
// YOG37 under oh. RYRY at 5716 passes in every month but February, when wMonth is 2.
const band_rows band_5_background = plan_part<rows, 5>;
