// The 6 MHz band plan: navies and the ships' calling and working channels.
#include "bandplan/band_6_parts.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/vessels.h"
#include "stations/services/army_nets.h"
#include "stations/services/radio_checks.h"
#include "traffic/procedures.h"

namespace {

// Shared by the four quarterly RMP rows, so RMP's call and its arguments (rus_navy_rmp and 30)
// live in one place. Only the month test on each row changes which kHz is used: month 5, for
// example, falls only in the span 4 to 6, which gives 6324.
void rmp_units() { russian_navy_qsx("RMP", rus_navy_rmp, 30); }
// Shared by the two RJD99 rows, 6876 under em and 6971 under om, which send the same call with
// rus_navy_rjd99 and 6.
void rjd99_units() { russian_navy_qsx("RJD99", rus_navy_rjd99, 6); }
// The ry tape used by the three kHz ranges that close the ship channels: 6281-6284, 6262-6275 and
// 6300-6331. Each range is gated on t.wMilliseconds % 3 == 0, which holds for milliseconds 0, 3, 6
// and so on, about one value in three.
void ry_tape() { rtlx("ry", 170, 100); }

// The rows form one constexpr array, fixed at compile time. Several kHz carry more than one row,
// such as 6283 (CTH and series 2), 6285, 6290 (RKH80 and the ship rows) and 6304. The list is not
// in kHz order: 6304 comes before 6303. The clock tests split time like this: t.wSecond % 3 != 0
// holds in seconds 1, 2, 4, 5 and fails in 0, 3, 6; t.wMinute % 4 != 0 fails in minutes 0, 4, ...
// 56, fifteen an hour; t.wSecond % 2 != 0 holds in odd seconds only.
constexpr band_row rows[] = {
    heading("navies and ships"),
    // Soviet and Russian naval stations
    at(6423, "RJS").act([] { russian_navy_qsx("RJS", rus_navy_rjs, 11); }),
    at(6128, "RMP").when([] { return in_span(t.wMonth, 1, 3); }).act(rmp_units),
    at(6324, "RMP").when([] { return in_span(t.wMonth, 4, 6); }).act(rmp_units),
    at(6769, "RMP").when([] { return in_span(t.wMonth, 7, 9); }).act(rmp_units),
    at(6452, "RMP").when([] { return in_span(t.wMonth, 10, 12); }).act(rmp_units),
    at(6876, "RJD99").when(em).act(rjd99_units),
    at(6971, "RJD99").when(om).act(rjd99_units),
    at(6290, "RKH80").when([] { return reg1rus_night() && cond(5); }).act([] { send_cond("RCV RCV RCV DE RKH80 RKH80 QTC K"); }),
    at(6521, "RLD67").when(oh).act([] { send_cond("RCV RCV RCV DE RLD67 RLD67 ZZD1 ZVP K"); }),
    otherwise("RFI35").act([] { send_cond("RCV RCV RCV DE RFI35 RFI35 ZZD2 ZZD? K"); }),
    at(6860, "RMD99").when([] { return ml(15) && ed(); }).act([] { send_cond("RJD99 RJD99 DE RMD99 RMD99 ZZD2 K"); }),
    at(6994, "RHY73").when(reg1rus_day).act([] { send_cond("RIT RIT RIT DE RHY73 RHY73 QYT4 QSX 10756.5 K"); }),
    at(6037, "RJP29").act([] { qrr3("RJP29", "RMP"); }),
    at(6227, "RIQ97").act([] { qrr3("RIQ97", "RMP"); }),
    at(6959, "RIQ97").when(em).act([] { qrr3("RIQ97", "RMP"); }),
    at(6321, "RLP81").act([] { qrr3("RLP81", "RJD52"); }),
    // naval coasts working their ships
    at(6248, "CFH").when([] { return cond(4); }).act([] { rcn("CFH"); }),
    at(6257, "FUF").when([] { return min_period(0, 20); }).act([] { fn("FUF"); }),
    at(6258, "FUO").act([] { fn("FUO"); }),
    at(6265, "FUG").when(eh).act([] { fn("FUG"); }),
    at(6267).when([] { return cond(3); }).act(rn_6mhz),
    at(6261, "SXA24").act([] { hellenic_navy("SXA24"); }),
    at(6261).set(300, KEEP, 0).f1(1).act([] { send_still("ZZZZZZZZZZZZZZZ"); }),
    at(6856).when(om).act([] { polish_navy(1); }),
    // the ships' calling and working channels
    at(6260, "HZG").when([] { return ct(500, 700) || ct(1400, 1600) || h(18); }).act([] { vsl_tfc("HZG"); }),
    at(6272, "6YI").when([] { return ct(18, 45) || ct(218, 245); }).act([] { obs_tfc("6YI", "METEO KINGSTON"); }),
    at(above_up_to(6275, 6281)).act(vsl_clg_coast),
    at(6283, "CTH").act([] { coast_qsx("CTH"); }),
    at(6283).act([] { assigned_series(2); }),
    at(6285).act([] { vsl_tfc(""); }),
    at(6285).act([] { assigned_series(4); }),
    at(6286, "UCW4").when([] { return t.wSecond % 3 != 0; }).act([] { coast_qsx("UCW4"); }),
    otherwise().act(russian_vsl),
    at(6386).within(reg2_night).when(oh).act([] { assigned_series(5); }),
    otherwise().act([] { assigned_series(6); }),
    at(6287, "UDK2").when([] { return t.wSecond % 3 != 0; }).act([] { coast_qsx("UDK2"); }),
    otherwise().act(russian_vsl),
    at(6287).when(reg2_night).act([] { assigned_series(7); }),
    at(6288, "USO5").within([] { return !h(17); }).when([] { return t.wSecond % 3 != 0; }).act([] { coast_qsx("USO5"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(6288, "UVA").when([] { return ct(1700, 1730); }).act([] { coast_qsx("UVA"); }),
    at(6288).when(reg2_night).act([] { assigned_series(8); }),
    at(6289, "UHP5").when([] { return t.wSecond % 3 != 0; }).act([] { coast_qsx("UHP5"); }),
    otherwise().act(russian_vsl),
    at(6289).when([] { return cond(2); }).act([] { assigned_series(9); }),
    otherwise().act([] { assigned_series(10); }),
    at(6290).act([] { vsl_tfc(""); }),
    at(6290).act([] { assigned_series(11); }),
    at(6292).when([] { return mh(29); }).act(uws3),
    otherwise("SAA").act([] { vsl_tfc("SAA"); }),
    at(6292).when(oh).act([] { assigned_series(13); }),
    otherwise().act([] { assigned_series(14); }),
    at(6293, "LYL").when([] { return t.wSecond % 2 != 0; }).act([] { vsl_tfc("LYL"); }),
    otherwise().act([] { assigned_series(15); }),
    at(6294).act([] { vsl_tfc(""); }),
    at(6294).when(eh).act([] { assigned_series(16); }),
    at(6295).act([] { vsl_tfc(""); }),
    at(6295).when(oh).act([] { assigned_series(17); }),
    at(6296).act([] { vsl_tfc(""); }),
    at(6297, "UFM3").when([] { return t.wHour == 10; }).act([] { vsl_tfc("UFM3"); }),
    otherwise("TAH").act([] { vsl_tfc("TAH"); }),
    at(6298, "UTQ").when([] { return t.wSecond % 3 != 0; }).act([] { vsl_tfc("UTQ"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(6299).when([] { return t.wMinute % 4 != 0; }).act([] { vsl_tfc(""); }),
    otherwise().act(vsl2vsl_tfc),
    at(6299).when(oh).act([] { assigned_series(23); }),
    at(6300).when([] { return t.wSecond % 2 != 0; }).act([] { vsl_tfc(""); }),
    otherwise("4JGB").set(33).act([] { send_cond("UON UON UON DE 4JGB 4JGB 4JGB QTC K"); }),
    at(6301, "ROD9").act([] { vsl_tfc("ROD9"); }),
    at(6302).when([] { return ml(2); }).act(chess),
    otherwise().when([] { return cond(4); }).act([] { vsl_tfc(""); }),
    at(6304, "UCE").act([] { coast_qsx("UCE"); }),
    at(6303).when([] { return cond(4); }).act([] { vsl_tfc(""); }),
    at(6304).when(oh).act([] { assigned_series(30); }),
    at(6304).when([] { return cond(4); }).act([] { vsl_tfc(""); }),
    at(6307).when(oh).act([] { assigned_series(33); }),
    at(6308).when(eh).act([] { assigned_series(35); }),
    at(6310).act([] { assigned_series(38); }),
    at(above_up_to(6281, 6284)).when([] { return t.wMilliseconds % 3 == 0; }).act(ry_tape),
    at(above_up_to(6262, 6275)).when([] { return t.wMilliseconds % 3 == 0; }).act(ry_tape),
    at(above_up_to(6300, 6331)).when([] { return t.wMilliseconds % 3 == 0; }).act(ry_tape),
    // further naval stations
    at(6365, "P5O").when([] { return od() && t.wDayOfWeek == 4; }).set(21, 1600, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV P5O P5O P5O K K K", 6>); }),
    at(6880, "XCEJ").when([] { return t.wHour % 4 == 1; }).act([] { send_vvv("XCEJ"); }),
    at(6468).when([] { return ct(700, 1500) && ms(25); }).act(bangladesh_navy),
    at(6745).when([] { return ms(25) && ct(1500, 2300); }).act(bangladesh_navy),
    at(6960).when([] { return ms(25) && ct(2300, 600); }).act(bangladesh_navy),
    at(6753, "RFFR").act([] { send_cond("rffn de rffr qsa4 k"); }),
    at(6655, "RFFO").when([] { return cond(3); }).act([] { send_cond("rffn de rffo qsa3 k"); }),
    at(one_of<6730, 6767, 6898>).act(spanish_navy),
    at(6157).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(5, 3); }),
    at(6774).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(5, 3); }),
    at(6764).when([] { return cond(5); }).act(russian_navy_2ww_nf_bf),
    at(6819).when(reg1rus_day).act(russian_navy_2ww),
    at(one_of<6136, 6919>).when([] { return cond(5); }).act(rand_jap_mil_call),
    at(6520).when([] { return cond(4); }).act(rand_jap_mil_call),
    at(6384).when(eh).act(rn_drill_msg),
    at(6969).when(oh).act(rn_drill_msg),
    at(6644, "Y2L").when([] { return t.wDayOfWeek == 1; }).act([] { send_cond("65Z DE Y2L K"); }),
    at(6644, "Z3F").when([] { return t.wDayOfWeek == 2; }).act([] { send_cond("NEN DE Z3F K"); }),
    at(6644, "M3M").when([] { return t.wDayOfWeek == 3; }).act([] { send_cond("MCJ DE M3M K"); }),
    at(6788).when([] { return ct(800, 1600); }).act(german_navy),
    at(6066).when([] { return t.wDayOfWeek == 1; }).act(taiwan_navy),
    at(6659).when([] { return t.wDayOfWeek == 3; }).act(taiwan_navy),
    at(6747).when([] { return t.wDayOfWeek == 5; }).act(taiwan_navy),
    at(6403).when([] { return night() && t.wDayOfWeek == 6; }).act(undef_naval_nato),
};

}  // namespace

// Turns the rows into the navies part of the 6 MHz plan. band_6_parts.h declares this part extern
// so the plan can take its parts from other files. The 7 MHz parts pass 7 here instead of 6.
const band_rows band_6_navies = plan_part<rows, 6>;
