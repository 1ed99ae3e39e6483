// The 4 MHz navies, Soviet naval traffic and the ships' calling and
// working channels.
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

// Rows at one frequency often split the clock between them. At 4619 kHz, RJQ56 needs ed() and
// RBE99 needs od(), each only in hours divisible by six (0, 6, 12 and 18). At 4199 kHz, odd
// minutes carry vessel traffic and even minutes carry UNQ. The assigned_series rows from 4189 to
// 4215 kHz all require reg2_night, each with its own series number. The two SITOR ranges test
// t.wMilliseconds % 3 == 0, which holds for 334 of the 1000 millisecond values.
constexpr band_row rows[] = {
    heading("navies and the ships' channels"),
    // navies calling their shore stations
    at(4155, "CFH").act([] { rcn("CFH"); }),
    at(4167, "FUF").act([] { fn("FUF"); }),
    at(one_of<4115, 4160>).act(usn),
    at(4370).act(usn_old),
    at(4235).when([] { return mh(5); }).act(usn_old),
    at(4178).act(rn_4mhz),
    at(4158, "SXA32").act([] { hellenic_navy("SXA32"); }),
    at(4504).act([] { polish_navy(0); }),
    at(4909).act([] { polish_navy(1); }),
    at(4338).when([] { return ms(50) && ed() && reg3m_night(); }).act(bangladesh_navy),
    at(4614).when([] { return od() && ms(50) && reg3m_night(); }).act(bangladesh_navy),
    // Soviet naval traffic
    at(4117, "RDA97").act([] { send_cond("RMP RMP RMP DE RDA97 RDA97 QTC K"); }),
    at(4104, "RHP86").act([] {
        // The runs of blanks inside this one string separate its three parts: the ZHC? call, "ZOH2
        // K", and RHP86's ZZU 4556.5/4556.5 line.
        send_cond("RJD99 DE RHP86 ZHC? K                     ZOH2 K            RHP86 ZZU 4556.5/4556.5 ZBR K");
    }),
    at(4095, "RJI50").act([] { send_cond("RJD99 RJD99 DE RJI50 RJI50 QSA? K"); }),
    at(4157, "RGZ58").when([] { return mh(54); }).set(21, KEEP, 1).act([] { send_stack("RCV DE RGZ58 ZZU ZZT 3229 3229 OK? K"); }),
    at(4482, "RMP").act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(4537, "RFE75").when([] { return t.wHour % 6 == 0; }).set(19).act(rfe75_exchange),
    at(4619, "RJQ56").when([] { return ed() && t.wHour % 6 == 0; }).act(rjq56_exchange),
    at(4619, "RBE99").when([] { return od() && t.wHour % 6 == 0; }).set(18).act(rbe99_exchange),
    at(4635, "RJD99").act([] { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }),
    at(4580, "RJD99").when(od).act([] { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }),
    at(4416, "RJD99").when(ed).act([] { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }),
    at(4874, "RJE65").act([] { russian_navy_qsx("RJE65", rus_navy_rje65, 6); }),
    at(4940, "RIQ88").when([] { return t.wMinute % 2 != 0; }).act(riq88_exchange),
    at(4011, "RHV44").act([] { qrr3("RHV44", "RJE65"); }),
    at(4162, "RMHV").act([] { qrr3("RMHV", "RMP"); }),
    at(4304, "RGR66").act([] { qrr3("RGR66", "RJD99"); }),
    at(4604, "RFK77").act([] { qrr3("RFK77", "RCV"); }),
    at(4785, "RJL99").act([] { qrr3("RJL99", "RJE65"); }),
    at(4821, "RMXV").act([] { qrr3("RMXV", "RMP"); }),
    at(4844, "RMLZ").act([] { qrr3("RMLZ", "RIW"); }),
    at(4948, "RFH76").act([] { qrr3("RFH76", "RCV"); }),
    at(4988, "RAL36").act([] { qrr3("RAL36", "RJD99"); }),
    // ships on the calling and working channels
    at(4172, "HZG").when([] { return ct(500, 700) || ct(1400, 1600) || h(18); }).act([] { vsl_tfc("HZG"); }),
    at(4178, "JCK").when([] { return ct(900, 2300) && cond(8); }).act([] { obs_tfc("JCK", "METEO TOKYO"); }),
    at(above_up_to(4181, 4186)).act(vsl_clg_coast),
    at(4187, "URV9").when([] { return t.wMinute % 2 == 0; }).act([] { coast_qsx("URV9"); }),
    at(4188).act([] { vsl_tfc(""); }),
    at(4188, "CTH").when(night).act([] { coast_qsx("CTH"); }),
    at(4189).when([] { return t.wMinute % 3 == 0; }).act(uws3),
    at(4189).when(reg2_night).act([] { assigned_series(2); }),
    at(4190).when(night).act([] { vsl_tfc(""); }),
    at(4190).within(reg2_night).when(oh).act([] { assigned_series(4); }),
    otherwise().act([] { assigned_series(5); }),
    at(4191, "TAH").when(night).act([] { coast_qsx("TAH"); }),
    at(4191).when(reg2_night).act([] { assigned_series(6); }),
    at(4192).when([] { return t.wMinute % 2 != 0; }).act(russian_vsl),
    otherwise("UDK2").act([] { coast_qsx("UDK2"); }),
    at(4192).when([] { return reg2_night() && ml(20); }).act([] { assigned_series(7); }),
    at(4192).when([] { return reg2_night() && min_period(20, 40); }).act([] { assigned_series(8); }),
    at(4192).when([] { return reg2_night() && mh(39); }).act([] { assigned_series(9); }),
    at(4193).when(day).act([] { vsl_tfc(""); }),
    at(4193).within(reg2_night).when(oh).act([] { assigned_series(10); }),
    otherwise().act([] { assigned_series(11); }),
    at(4194, "GKB").when([] { return t.wMinute % 3 == 0; }).act([] { coast_qsx("GKB"); }),
    at(4194).within(reg2_night).when(oh).act([] { assigned_series(12); }),
    otherwise().act([] { assigned_series(13); }),
    at(4195, "SAA").when(eh).act([] { vsl_tfc("SAA"); }),
    at(4195).within(reg2_night).when(oh).act([] { assigned_series(14); }),
    otherwise().act([] { assigned_series(15); }),
    at(4196).when(oh).act([] { vsl_tfc(""); }),
    at(4196).within(reg2_night).when(oh).act([] { assigned_series(16); }),
    otherwise().act([] { assigned_series(17); }),
    at(4197).when([] { return t.wMinute % 3 != 0; }).act(russian_vsl),
    otherwise("UBF2").act([] { coast_qsx("UBF2"); }),
    at(4198).when([] { return t.wMinute % 4 != 0; }).act(russian_vsl),
    otherwise("UCW4").act([] { coast_qsx("UCW4"); }),
    at(4199).when([] { return t.wMinute % 2 != 0; }).act([] { vsl_tfc(""); }),
    at(4199, "UNQ").when([] { return t.wMinute % 2 == 0; }).act([] { coast_qsx("UNQ"); }),
    at(4199).when([] { return reg2_night() && oh(); }).act([] { assigned_series(23); }),
    at(4200).when(night).act([] { vsl_tfc(""); }),
    at(4201).when(day).act([] { vsl_tfc(""); }),
    at(4202).when([] { return t.wMinute % 4 != 0; }).act([] { vsl_tfc(""); }),
    otherwise().act(vsl2vsl_tfc),
    at(4203).when([] { return reg2_night() && oh(); }).act([] { assigned_series(30); }),
    at(4204).when([] { return reg2_night() && oh(); }).act([] { assigned_series(33); }),
    at(4205).when([] { return reg2_night() && oh(); }).act([] { assigned_series(35); }),
    at(4207).when(reg2_night).act([] { assigned_series(38); }),
    at(4210).when([] { return reg2_night() && oh(); }).act([] { assigned_series(45); }),
    at(4215).when([] { return reg2_night() && oh(); }).act([] { assigned_series(55); }),
    at(4218, "A9M").when(night).act([] { vsl_tfc("A9M"); }),
    // SITOR over the channels, and an F1 data burst
    at(above_up_to(4171, 4181)).when([] { return t.wMilliseconds % 3 == 0; }).act(sitor),
    at(above_up_to(4202, 4221)).when([] { return t.wMilliseconds % 3 == 0; }).act(sitor),
    at(4161).set(300, KEEP, 0).f1(1).act([] { send_still("ZZZZZZZZZZZZZZZ"); }),
};

}  // namespace

// Built through plan_part with the table and band number 4. The same pattern is used by
// band_5_coast with 5, unlike band_4_naval_signals, which constructs band_rows directly.
const band_rows band_4_navies = plan_part<rows, 4>;
