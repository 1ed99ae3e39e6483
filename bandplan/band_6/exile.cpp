// The 6 MHz band plan: the rest of the first historical block, the exile
// government's net with its stations at home, an old army net, V runs and a
// short exchange.
#include "bandplan/band_6/parts.h"

namespace {

// These numbers are compared with t.wDayOfWeek. In the Windows SYSTEMTIME convention, that field
// counts Sunday as 0 through Saturday as 6, so monday must stay 1 and saturday 6. Only the four
// days that the rows below test are named.
constexpr int monday = 1, thursday = 4, friday = 5, saturday = 6;

// Times are hhmm numbers, so ct(1630, 1830) on 6025 kHz means 16:30 up to 18:30. Station numbers
// recur across frequencies. Stations 80 to 85 have the same windows on 6300, 6380 and 6610 kHz,
// with two exceptions: on 6610, station 80 also needs Monday and uses 1010 to 1100 instead of 1000
// to 1200. On 6300, the 855 to 930 span that station 85 has elsewhere is split into 85 until 900
// and 86 from 900. Two rows give 6175's station 30 its three windows. Further down, AC's call is
// limited to t.wMinute 0 to 4.
constexpr band_row rows[] = {
    heading("exile-government network"),
    hist_section(),
        // the net's stations, each in its windows (a window ends before its second time)
        at(6025, "20").when([] { return ct(1630, 1830); }).act([] { pol_gov_ldn_net_wrk(20); }),
        at(6025, "21").when([] { return em() && t.wDayOfWeek == friday && (ct(925, 1025) || ct(1455, 1625)); })
            .act([] { pol_gov_ldn_net_wrk(21); }),
        at(6025, "22").when([] { return ct(1340, 1445); }).act([] { pol_gov_ldn_net_wrk(22); }),

        at(6060, "1").when([] { return ct(735, 750) || ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(1); }),
        at(6060, "2").when([] { return ct(1410, 1500); }).act([] { pol_gov_ldn_net_wrk(2); }),
        at(6060, "3").when([] { return ct(910, 930) || ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(3); }),
        at(6060, "4").when([] { return ct(1110, 1200); }).act([] { pol_gov_ldn_net_wrk(4); }),
        at(6060, "5").when([] { return ct(840, 855) || ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(5); }),
        at(6060, "6").when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),

        at(6175, "30").when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(6175, "30").when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(6175, "31").when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(6175, "32").when([] { return ct(1210, 1300) || ct(630, 715); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(6175, "33").when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),

        at(6300, "80").when([] { return ct(840, 855) || ct(1000, 1200); }).act([] { pol_gov_ldn_net_wrk(80); }),
        at(6300, "81").when([] { return ct(650, 705); }).act([] { pol_gov_ldn_net_wrk(81); }),
        at(6300, "82").when([] { return ct(715, 750); }).act([] { pol_gov_ldn_net_wrk(82); }),
        at(6300, "83").when([] { return ct(550, 600) || ct(820, 830); }).act([] { pol_gov_ldn_net_wrk(83); }),
        at(6300, "84").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(84); }),
        at(6300, "85").when([] { return ct(855, 900); }).act([] { pol_gov_ldn_net_wrk(85); }),
        at(6300, "86").when([] { return ct(900, 930); }).act([] { pol_gov_ldn_net_wrk(86); }),

        at(6380, "80").when([] { return ct(840, 855) || ct(1000, 1200); }).act([] { pol_gov_ldn_net_wrk(80); }),
        at(6380, "81").when([] { return ct(650, 705); }).act([] { pol_gov_ldn_net_wrk(81); }),
        at(6380, "82").when([] { return ct(715, 750); }).act([] { pol_gov_ldn_net_wrk(82); }),
        at(6380, "83").when([] { return ct(550, 600) || ct(820, 830); }).act([] { pol_gov_ldn_net_wrk(83); }),
        at(6380, "84").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(84); }),
        at(6380, "85").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(85); }),

        at(6557, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
        at(6557, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
        at(6557, "12").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),

        at(6610, "80").when([] { return t.wDayOfWeek == monday && (ct(840, 855) || ct(1010, 1100)); })
            .act([] { pol_gov_ldn_net_wrk(80); }),
        at(6610, "81").when([] { return ct(650, 705); }).act([] { pol_gov_ldn_net_wrk(81); }),
        at(6610, "82").when([] { return ct(715, 750); }).act([] { pol_gov_ldn_net_wrk(82); }),
        at(6610, "83").when([] { return ct(550, 600) || ct(820, 830); }).act([] { pol_gov_ldn_net_wrk(83); }),
        at(6610, "84").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(84); }),
        at(6610, "85").when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(85); }),

        at(6800, "40").when([] { return ct(1200, 1400) || ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(40); }),
        at(6800, "41").when([] { return ct(610, 630) || ct(720, 730); }).act([] { pol_gov_ldn_net_wrk(41); }),
        at(6800, "42").when([] { return ct(840, 930); }).act([] { pol_gov_ldn_net_wrk(42); }),
        at(6800, "43").when([] { return ct(650, 715); }).act([] { pol_gov_ldn_net_wrk(43); }),
        at(6800, "44").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(44); }),

        at(6896, "71").when([] { return om() && t.wDayOfWeek == monday && (ct(925, 1025) || ct(1455, 1625)); })
            .act([] { pol_gov_ldn_net_wrk(71); }),
        at(6896, "70").when([] { return t.wDayOfWeek == saturday && ct(1410, 1455); }).act([] { pol_gov_ldn_net_wrk(70); }),

        at(6912, "10").when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
        at(6912, "11").when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
        at(6912, "13").when([] { return ct(900, 930); }).act([] { pol_gov_ldn_net_wrk(13); }),

        at(6949, "30").when([] { return ct(1110, 1200) || ct(810, 900); }).act([] { pol_gov_ldn_net_wrk(30); }),
        at(6949, "31").when([] { return ct(610, 630) || ct(725, 800); }).act([] { pol_gov_ldn_net_wrk(31); }),
        at(6949, "32").when([] { return ct(1210, 1300) || ct(630, 715); }).act([] { pol_gov_ldn_net_wrk(32); }),
        at(6949, "33").when([] { return ct(1010, 1100); }).act([] { pol_gov_ldn_net_wrk(33); }),

        at(6989, "0").when([] { return ct(1110, 1200) || ct(810, 930); }).act([] { pol_gov_ldn_net_wrk(0); }),
        at(6989, "1").when([] { return ct(735, 750); }).act([] { pol_gov_ldn_net_wrk(1); }),
        at(6989, "2").when([] { return ct(1310, 1400); }).act([] { pol_gov_ldn_net_wrk(2); }),
        at(6989, "3").when([] { return ct(1210, 1300); }).act([] { pol_gov_ldn_net_wrk(3); }),
        at(6989, "4").when([] { return om() && t.wDayOfWeek == thursday && (ct(1410, 1455) || ct(1040, 1400)); })
            .act([] { pol_gov_ldn_net_wrk(4); }),
        at(6989, "6").when([] { return ct(1630, 1730); }).act([] { pol_gov_ldn_net_wrk(6); }),

        // an old army net by day (day() draws nothing: its test after the kHz's is the same)
        at(6021, "WLK/BMD").when(day).act([] { polish_army_old("WLK", "BMD"); }),
        // V runs and calls
        at(6954, "AC").when([] { return in_span(t.wMinute, 0, 4); }).set(19, 1800, 1)
            .act([] { send_cond_bug("CQ CQ CQ DE AC AC AC K"); }),
        at(6929, "TRS").when(od).act([] { send_vvv("TRS"); }),
        at(6929, "BSK").when(eh).act([] { send_vvv("BSK"); }),
        at(6180, "TRS").when(od).act([] { send_vvv("TRS"); }),
        at(6860, "KRW").when([] { return ed() && ct(800, 1100); }).act([] { send_vvv("KRW"); }),
        // a short exchange composed from the clock
        at(6859).when([] { return od() && ct(800, 1100); }).set(KEEP, KEEP, 1).qrh(2).act([] { bug(); qae_or_thanks(); }),
    end_section(),
};

}  // namespace

// The table sits in an anonymous namespace, so this object is the plan's only way to reach it.
// parts.h declares it extern, and plan.cpp lists it right after band_6_hist and ahead of
// band_6_wartime. rows can be a template argument because it is a constexpr array at namespace
// scope with static storage. The 6 matches the megahertz that band_6_plan is built with.
const band_rows band_6_exile = plan_part<rows, 6>;
