// The 7 MHz band plan: the exile-government network that ends the first hist block.
#include <cstdlib>

#include "bandplan/band_7_actions.h"
#include "bandplan/band_7_parts.h"
#include "bandplan/band_7_texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"
#include "stations/services/diplomatic_nets.h"

namespace {

// Each member works in its windows; the control station's call-ups stand at
// fixed times (the generator keys the ten minutes from each).
constexpr band_row rows[] = {
    heading("exile-government network"),
    hist_section(),
    at(7004, "63").act([] { pol_gov_ldn_net_clg(545, 63); }),
    at(7008, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
    at(7008, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
    at(7008, "12").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),
    at(7010, "83").when([] { return ct(550, 600); }).act([] { pol_gov_ldn_net_wrk(83); }),
    at(7010, "81").when([] { return ct(650, 705); }).act([] { pol_gov_ldn_net_wrk(81); }),
    at(7010, "82").when([] { return ct(715, 750); }).act([] { pol_gov_ldn_net_wrk(82); }),
    at(7010, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
    at(7010, "85").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(85); }),
    at(7010, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
    at(7010, "80").when([] { return ct(1000, 1200) || ct(840, 855); }).act([] { pol_gov_ldn_net_wrk(80); }),
    at(7020, "83").act([] { pol_gov_ldn_net_clg(545, 83); }),
    at(7020, "84").act([] { pol_gov_ldn_net_clg(800, 84); }),
    at(7020, "82").act([] { pol_gov_ldn_net_clg(705, 82); }),
    at(7020, "83").act([] { pol_gov_ldn_net_clg(815, 83); }),
    at(7020, "86").act([] { pol_gov_ldn_net_clg(930, 86); }),
    at(7020, "1").when([] { return t.wDayOfWeek == 5 && ct(1210, 1400); }).act([] { pol_gov_ldn_net_wrk(1); }),
    at(7020, "2").when([] { return t.wDayOfWeek == 4 && ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
    at(7020, "4").when([] { return om() && t.wDayOfWeek == 2 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(4); }),
    at(7020, "5").when([] { return t.wDayOfWeek == 1 && (ct(840, 855) || ct(1010, 1100)); }).act([] { pol_gov_ldn_net_wrk(5); }),
    at(7024, "66").act([] { pol_gov_ldn_net_clg(600, 66); }),
    at(7024, "64").act([] { pol_gov_ldn_net_clg(700, 64); }),
    at(7024, "65").act([] { pol_gov_ldn_net_clg(800, 65); }),
    at(7024, "63").act([] { pol_gov_ldn_net_clg(815, 63); }),
    at(7024, "66").act([] { pol_gov_ldn_net_clg(930, 66); }),
    at(7026, "61").when([] { return ct(640, 700); }).act([] { pol_gov_ldn_net_wrk(61); }),
    at(7026, "54").act([] { pol_gov_ldn_net_clg(715, 54); }),
    at(7026, "54").when([] { return ct(725, 745); }).act([] { pol_gov_ldn_net_wrk(54); }),
    at(7026, "71").when([] { return em() && t.wDayOfWeek == 2 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(71); }),
    at(7026, "70").when([] { return t.wDayOfWeek == 0 && ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(70); }),
    at(7026, "60").when([] { return ct(1010, 1200) || ct(1210, 1410); }).act([] { pol_gov_ldn_net_wrk(60); }),
    at(7026, "63").when([] { return ct(825, 840); }).act([] { pol_gov_ldn_net_wrk(63); }),
    at(7030, "71").when([] { return em() && t.wDayOfWeek == 5 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(71); }),
    at(7030, "70").when([] { return om() && t.wDayOfWeek == 4 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(70); }),
    at(7038, "40").when([] { return ct(735, 750) || ct(1200, 1400); }).act([] { pol_gov_ldn_net_wrk(40); }),
    at(7038, "41").when([] { return ct(610, 630) || ct(720, 730); }).act([] { pol_gov_ldn_net_wrk(41); }),
    at(7038, "42").when([] { return ct(840, 930); }).act([] { pol_gov_ldn_net_wrk(42); }),
    at(7038, "43").when([] { return ct(650, 715); }).act([] { pol_gov_ldn_net_wrk(43); }),
    at(7038, "44").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(44); }),
    at(7040, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
    at(7040, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
    at(7040, "12").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),
    at(7040, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7040, "21").when([] { return em() && t.wDayOfWeek == 0 && ct(1455, 1625); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7040, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7052, "54").when([] { return ct(725, 745); }).act([] { pol_gov_ldn_net_wrk(54); }),
    at(7052, "50").when([] { return ct(1310, 1510); }).act([] { pol_gov_ldn_net_wrk(50); }),
    at(7052, "52").when([] { return ct(540, 630) || ct(1100, 1200); }).act([] { pol_gov_ldn_net_wrk(52); }),
    at(7052, "51").when([] { return ct(640, 705) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(51); }),
    at(7059, "90").when([] { return ct(635, 700); }).act([] { pol_gov_ldn_net_wrk(90); }),
    at(7059, "91").when([] { return ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(91); }),
    at(7059, "92").when([] { return ct(900, 930); }).act([] { pol_gov_ldn_net_wrk(92); }),
    at(7059, "93").when([] { return ct(805, 830); }).act([] { pol_gov_ldn_net_wrk(93); }),
    at(7059, "94").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(94); }),
    at(7067, "30").when([] { return ct(810, 900) || ct(1110, 1200); }).act([] { pol_gov_ldn_net_wrk(30); }),
    at(7067, "31").when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
    at(7067, "32").when([] { return ct(1210, 1300) || ct(630, 715); }).act([] { pol_gov_ldn_net_wrk(32); }),
    at(7067, "33").when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),
    at(7070, "40").when([] { return t.wDayOfWeek == 5 && ct(1210, 1400); }).act([] { pol_gov_ldn_net_wrk(40); }),
    at(7070, "41").when([] { return ct(610, 630) || ct(720, 730); }).act([] { pol_gov_ldn_net_wrk(41); }),
    at(7070, "42").when([] { return ct(840, 930); }).act([] { pol_gov_ldn_net_wrk(42); }),
    at(7070, "43").when([] { return ct(650, 715); }).act([] { pol_gov_ldn_net_wrk(43); }),
    at(7070, "44").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(44); }),
    at(7076, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7076, "21").when([] { return em() && t.wDayOfWeek == 3 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7076, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7101, "71").when([] { return om() && t.wDayOfWeek == 5 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(71); }),
    at(7101, "70").when([] { return om() && t.wDayOfWeek == 2 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(70); }),
    at(7102, "13").act([] { pol_gov_ldn_net_clg(600, 13); }),
    at(7102, "10").act([] { pol_gov_ldn_net_clg(810, 10); }),
    at(7102, "13").act([] { pol_gov_ldn_net_clg(930, 13); }),
    at(7127, "44").act([] { pol_gov_ldn_net_clg(810, 44); }),
    at(7135, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7135, "21").when([] { return em() && t.wDayOfWeek == 2 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7135, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7139, "0").when([] { return ct(1110, 1200) || ct(810, 910); }).act([] { pol_gov_ldn_net_wrk(0); }),
    at(7139, "1").when([] { return ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(1); }),
    at(7139, "2").when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
    at(7139, "3").when([] { return ct(1210, 1300) || ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(3); }),
    at(7139, "4").when([] { return t.wDayOfWeek == 6 && ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(4); }),
    at(7139, "6").when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
    at(7187, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7187, "21").when([] { return om() && t.wDayOfWeek == 4 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7187, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7213, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
    at(7213, "13").when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(13); }),
    at(7213, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
    at(7281, "0").when([] { return ct(810, 930); }).act([] { pol_gov_ldn_net_wrk(0); }),
    at(7281, "1").when([] { return ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(1); }),
    at(7281, "2").when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
    at(7281, "3").when([] { return ct(1210, 1300) || ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(3); }),
    at(7281, "4").when([] { return ct(1410, 1455) || ct(1110, 1200); }).act([] { pol_gov_ldn_net_wrk(4); }),
    at(7281, "5").when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(5); }),
    at(7281, "6").when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
    at(7299, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7299, "21").when([] { return t.wDayOfWeek == 6 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7299, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7396, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7396, "21").when([] { return em() && t.wDayOfWeek == 4 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7396, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7582, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
    at(7582, "21").when([] { return om() && t.wDayOfWeek == 0 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(21); }),
    at(7582, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),
    at(7790, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
    at(7790, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
    at(7790, "12").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),
    at(7960, "0").when([] { return ct(1110, 1200); }).act([] { pol_gov_ldn_net_wrk(0); }),
    at(7960, "1").when([] { return ct(735, 750) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(1); }),
    at(7960, "2").when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
    at(7960, "3").when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(3); }),
    at(7960, "4").when([] { return t.wDayOfWeek == 0 && ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(4); }),
    at(7960, "5").when([] { return ct(840, 855) || ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(5); }),
    at(7960, "6").when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),
    // the closing V run
    at(7701, "FAT").when([] { return t.wHour == 12; }).set(KEEP, KEEP, 1).act([] { send_vvv("FAT"); }),
    end_section(),
};
// Checks the table while compiling, against band 7, so a row layout that well_formed rejects stops
// the build. In every net row the call string matches the member number passed to
// pol_gov_ldn_net_wrk or pol_gov_ldn_net_clg, as "82" with 82. The clg rows have no when() test
// and pass their time as the first argument instead. Each wrk row is gated by ct windows, some
// joined with ||, and some also by t.wDayOfWeek and om() or em().
static_assert(well_formed<rows, 7>());

}  // namespace

// Gives the table external linkage as a band_rows object while the array stays in the anonymous
// namespace. One member often works several frequencies in the same window: member 10 has ct(815,
// 830) at 7008, 7010, 7040, 7213 and 7790, so changing a member's window means changing each of
// its rows. The FAT row runs only while t.wHour is 12, passes KEEP for the first two settings and
// changes only the third, to 1.
const band_rows band_7_exile(rows);
