// The band plan of 5000-5999 kHz: the wartime army, air-force and exile-government nets.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_actions.h"
#include "bandplan/band_5_parts.h"
#include "bandplan/band_2_texts.h"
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

// Every row lies inside one hist_section. Each wehrmacht_net row passes 1 as its last argument and
// 4, 5, 6 or 8 before it. The two luftwaffe_acft rows choose from the first frequency list when eh
// holds and from the second when oh holds. In the exile network, one frequency carries several
// rows whose ct windows pick a different pol_gov_ldn_net_wrk number. For example, at 5272 ct(735,
// 750) gives 1, ct(810, 930) gives 0 and ct(1630, 1730) gives 6. The calling rows at 5000 and 5260
// make two and three pol_gov_ldn_net_clg calls in one action.
constexpr band_row rows[] = {
    heading("wartime nets"),
    hist_section(),
        // the German army nets
        at(5842).act([] { wehrmacht_net(wehrmacht_net_40, 8, 1); }),
        at(5907).act([] { wehrmacht_net(wehrmacht_net_41, 5, 1); }),
        at(5336).act([] { wehrmacht_net(wehrmacht_net_42, 8, 1); }),
        at(5156).act([] { wehrmacht_net(wehrmacht_net_43, 5, 1); }),
        at(5007).act([] { wehrmacht_net(wehrmacht_net_44, 5, 1); }),
        at(5561).act([] { wehrmacht_net(wehrmacht_net_45, 5, 1); }),
        at(5755).act([] { wehrmacht_net(wehrmacht_net_46, 6, 1); }),
        at(5275).act([] { wehrmacht_net(wehrmacht_net_47, 8, 1); }),
        at(5630).act([] { wehrmacht_net(wehrmacht_net_48, 8, 1); }),
        at(5407).act([] { wehrmacht_net(wehrmacht_net_49, 5, 1); }),
        at(5132).act([] { wehrmacht_net(wehrmacht_net_70, 8, 1); }),
        at(5091).act([] { wehrmacht_net(wehrmacht_net_71, 8, 1); }),
        at(5117).act([] { wehrmacht_net(wehrmacht_net_72, 4, 1); }),
        at(5721).act([] { wehrmacht_net(wehrmacht_net_73, 5, 1); }),
        at(5981).act([] { wehrmacht_net(wehrmacht_net_74, 6, 1); }),
        at(5571).act([] { wehrmacht_net(wehrmacht_net_75, 8, 1); }),
        at(5248).act([] { wehrmacht_net(wehrmacht_net_76, 8, 1); }),
        at(5284).act([] { wehrmacht_net(wehrmacht_net_77, 8, 1); }),
        at(5039).act([] { wehrmacht_net(wehrmacht_net_78, 8, 1); }),
        at(5459).act([] { wehrmacht_net(wehrmacht_net_79, 8, 1); }),
        // the air-force ground nets and their aircraft
        at(5675).act([] { luftwaffe(luftwaffe_net_06); }),
        at(5524).act([] { luftwaffe(luftwaffe_net_11); }),
        at(5153).act([] { luftwaffe(luftwaffe_net_14); }),
        at(5464).act([] { luftwaffe(luftwaffe_net_07); }),
        at(5048).act([] { luftwaffe(luftwaffe_net_02); }),
        at(5191).act([] { luftwaffe(luftwaffe_net_09); }),
        at(5633).act([] { luftwaffe(luftwaffe_net_15); }),
        at(5918).act([] { luftwaffe(luftwaffe_net_01); }),
        at(5023).act([] { luftwaffe(luftwaffe_net_08); }),
        at(one_of<5017, 5223, 5462, 5686, 5841>).when(eh).act(luftwaffe_acft),
        at(one_of<5173, 5334, 5543, 5736, 5991>).when(oh).act(luftwaffe_acft),
        at(5500).act([] { usarmy_fixed_net(usarmy_fixed_net_32, 1); }),
        at(5253).act(us_mil_tng_tfc),
        at(5300, "LOM").when(eh).act([] { polish_army_old("KRA", "LOM"); }),
        at(5850, "FOZ").when(oh).act([] { polish_army_old("SUM", "FOZ"); }),
        // the exile government's network
        at(5000).act([] { pol_gov_ldn_net_clg(1000, 51); pol_gov_ldn_net_clg(1200, 51); }),
        at(5060).when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
        at(5060).when([] { return om() && t.wDayOfWeek==1 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
        at(5060).when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
        at(5130).when([] { return ct(1110, 1200); }).act([] { pol_gov_ldn_net_wrk(0); }),
        at(5130).when([] { return ct(735, 750) || ct(1210, 1310); }).act([] { pol_gov_ldn_net_wrk(1); }),
        at(5130).when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
        at(5130).when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(3); }),
        at(5130).when([] { return em() && t.wDayOfWeek==5 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(4); }),
        at(5130).when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
        at(5224).when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(5224).when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(37); }),
        at(5224).when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(5224).when([] { return ct(640, 715) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(5224).when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),
        at(5260).act([] { pol_gov_ldn_net_clg(630, 32); pol_gov_ldn_net_clg(1000, 32); pol_gov_ldn_net_clg(1200, 32); }),
        at(5272).when([] { return ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(1); }),
        at(5272).when([] { return ct(810, 930); }).act([] { pol_gov_ldn_net_wrk(0); }),
        at(5272).when([] { return ct(1010, 1200); }).act([] { pol_gov_ldn_net_wrk(5); }),
        at(5272).when([] { return ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(3); }),
        at(5272).when([] { return ct(1310, 1400) || ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(4); }),
        at(5272).when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
        at(5280).when([] { return ct(735, 750) || ct(1200, 1400); }).act([] { pol_gov_ldn_net_wrk(40); }),
        at(5280).when([] { return ct(610, 630) || ct(720, 730); }).act([] { pol_gov_ldn_net_wrk(41); }),
        at(5280).when([] { return ct(840, 930); }).act([] { pol_gov_ldn_net_wrk(42); }),
        at(5280).when([] { return ct(650, 715); }).act([] { pol_gov_ldn_net_wrk(43); }),
        at(5280).when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(44); }),
        at(5286).when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(5286).when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(5286).when([] { return ct(640, 715) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(5286).when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),
        at(5340).when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
        at(5340).when([] { return om() && t.wDayOfWeek==5 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
        at(5340).when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
        at(5386).when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(5386).when([] { return ct(900, 930); }).act([] { pol_gov_ldn_net_wrk(35); }),
        at(5386).when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(5386).when([] { return ct(640, 715) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(5386).when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),
        at(5769).when([] { return ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(1); }),
        at(5769).when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
        at(5769).when([] { return ct(910, 930) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(3); }),
        at(5769).when([] { return ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(4); }),
        at(5769).when([] { return ct(1010, 1200) || ct(840, 855); }).act([] { pol_gov_ldn_net_wrk(5); }),
        at(5769).when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
        at(5779).when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(5779).when([] { return ct(900, 930); }).act([] { pol_gov_ldn_net_wrk(35); }),
        at(5779).when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(5779).when([] { return ct(640, 715) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(5779).when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),
    end_section(),
};


}  // namespace

// The wartime part of band 5, built by plan_part like the other parts listed in band_5_parts.h.
const band_rows band_5_wartime = plan_part<rows, 5>;
