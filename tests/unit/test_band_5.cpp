// The band plan of 5000-5999 kHz, run whole at fixed clocks with seeded
// random sources, and its stored texts.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "band_test_fixture.h"
#include "bandplan/band_5/texts.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::has;

class Band5 : public BandPlanTest {
protected:
    Band5() : BandPlanTest(band_5) {}
};

// The coastal weather: twelve reports split by two blanks and the closing sign.
TEST(Band5Texts, CoastalWeatherHoldsTwelveReports)
{
    const std::string wx = vai_wx;
    EXPECT_EQ(wx.size(), 743u);
    EXPECT_FALSE(has(wx, "%"));
    const std::string close = "  +  = DE VAI +";
    ASSERT_GE(wx.size(), close.size());
    EXPECT_EQ(wx.substr(wx.size() - close.size()), close);
    const std::string body = wx.substr(0, wx.size() - close.size());
    const std::regex report(R"(([A-Z]+ )+(CLDY|OVC) \d+(\S+ -)? [NESW]+\d+(G\d+)? \d+FT [A-Z]+ .*2330 CLD EST( \d+ [A-Z]{3})+ \d\d/\d\d)");
    int n = 0;
    for (size_t from = 0; from <= body.size(); n++) {
        size_t to = body.find("  ", from);
        if (to == std::string::npos) to = body.size();
        const std::string one = body.substr(from, to - from);
        EXPECT_TRUE(std::regex_match(one, report)) << one;
        from = to + 2;
    }
    EXPECT_EQ(n, 12);
}

// The composed Russian texts at their stated lengths, filled at a two-digit day.
TEST(Band5Texts, ComposedTextsAtTheirLengths)
{
    char buf[2048];
    snprintf(buf, sizeof buf, rmp_navip_152.format, 15u, 12u, 30u);
    EXPECT_EQ(strlen(buf), 303u);
    EXPECT_TRUE(std::string(buf).rfind("REO REO REO DE RMP RMP qtc 983 71 15 1230 983 = ", 0) == 0);
    snprintf(buf, sizeof buf, rcv_navip.format, 15u, 12u, 30u);
    EXPECT_EQ(strlen(buf), 814u);
    snprintf(buf, sizeof buf, rcv_storm.format, 123, 15u, 12u, 123);
    EXPECT_EQ(strlen(buf), 184u);
    EXPECT_EQ(strlen(flight_message_5460), 190u);
    EXPECT_STREQ(bolivia_aero[14], "CPMV");
}

// 5000 kHz by the clock: the tick and the carrier always; MSF, BSF, IAM and IBF by window.
TEST_F(Band5, TimeSignalsOf5000ByTheClock)
{
    tune(5000, june(10, 9, 7));
    EXPECT_EQ(send_call, 3);
    EXPECT_EQ(slots_with("MSF"), 1);
    EXPECT_EQ(slots_with("BSF"), 1);
    EXPECT_GT(sound_lines("loop:"), 0);

    tune(5000, june(10, 8, 0));
    EXPECT_EQ(slots_with("MSF"), 0);
    EXPECT_EQ(slots_with("BSF"), 0);
    EXPECT_EQ(slots_with("IAM IAM IAM  0800"), 1);
    EXPECT_EQ(slots_with("IBF IBF IBF  0800"), 1);
    EXPECT_EQ(send_call, 3);
    EXPECT_GT(sound_lines("loop:"), 0);

    // MSF's gap 07:30-08:29 and BSF's minutes
    tune(5000, june(10, 7, 45));
    EXPECT_EQ(slots_with("MSF"), 0);
    tune(5000, june(10, 11, 59));
    EXPECT_EQ(slots_with("BSF"), 0);
    EXPECT_EQ(slots_with("MSF"), 1);
    tune(5000, june(10, 11, 58));
    EXPECT_EQ(slots_with("BSF"), 1);
}

// 5235 kHz: the dated header and the stored report close one signal.
TEST_F(Band5, VaiReportIsOneSignal)
{
    tune(5235, june(10, 23, 40));
    int k = slot_with("DE VAI WBCN7 CWVR 102300 = ");
    ASSERT_GE(k, 0);
    EXPECT_TRUE(has(text(k), std::string("DE VAI WBCN7 CWVR 102300 = ") + vai_wx));
    EXPECT_EQ(spd_table[k], 24);
    EXPECT_EQ(ton_table[k], 740);
    EXPECT_EQ(qsa_table[k], 3);
    tune(5235, june(10, 23, 20));
    EXPECT_LT(slot_with("DE VAI"), 0);
}

// 5769 kHz: the Bolivian call by the fresh message number modulo 14.
TEST_F(Band5, BolivianCallByTheMessageNumber)
{
    uint32_t s = seed_for(5769, june(10, 10, 0), "hr wx on rq + k");
    ASSERT_NE(s, 0u);
    std::string line = text(slot_with("hr wx on rq"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("de (CPM[A-Z0-9]+) (CPM[A-Z0-9]+) hr wx on rq \\+ k")));
    EXPECT_EQ(m[1], m[2]);
    EXPECT_NE(m[1], "CPMV");
    // never in hour 8
    for (uint32_t seed = 1; seed < 60; seed++) {
        tune(5769, june(10, 8, 10), seed);
        EXPECT_LT(slot_with("hr wx on rq"), 0);
    }
}

// 5638 kHz: YRIMM's open lines are heard at the head of the next signal
// (YRITD's call, whose own text may be left out, or YRA's marker).
TEST_F(Band5, OpenTextClosedByALaterSection)
{
    int heads = 0;
    for (uint32_t seed = 1; seed < 80; seed++) {
        tune(5638, june(10, 8, 10), seed);
        int k = slot_with("YRA DE YRIMM IMM K");
        if (k < 0) continue;
        heads++;
        const std::string s = text(k);
        EXPECT_EQ(s.find("YRA DE YRIMM K"), s.find_first_not_of(' '));
    }
    EXPECT_GT(heads, 0);
}

// 5626 kHz: the group count's bound is drawn before every group (11 to 15 groups).
TEST_F(Band5, GroupBroadcastWithABoundRedrawnBeforeEveryGroup)
{
    std::set<int> counts;
    for (uint32_t seed = 1; seed < 60; seed++) {
        tune(5626, june(10, 10, 28), seed);
        int k = slot_with("Q7V = ");
        ASSERT_GE(k, 0);
        const std::string s = text(k);
        size_t from = s.find("Q7V = ") + 6, to = s.find(" + +");
        ASSERT_NE(to, std::string::npos);
        std::istringstream groups(s.substr(from, to - from));
        std::string g;
        int n = 0;
        while (groups >> g) {
            EXPECT_EQ(g.size(), 5u) << g;
            n++;
        }
        EXPECT_GE(n, 11);
        EXPECT_LE(n, 15);
        counts.insert(n);
    }
    EXPECT_GT(counts.size(), 1u);
}

// The two coin heads (the Czechoslovak radio checks, the army broadcast net)
// are drawn on every pass, whatever the kHz: at a kHz that no row names a
// pass draws them and the five fresh parameter sets (the dispatch's and the
// four steps between the sections), and nothing else.
TEST_F(Band5, CoinHeadsDrawnOnEveryPass)
{
    expect_only_sets_and_coins(band_5_plan, {june(10, 10, 0), june(10, 23, 31, 7, 77)}, 5);
}

// The tone of the first tone block of a raw slot, 0 when it has none.
int first_tone(const std::string& raw)
{
    for (size_t i = 0; i + 2 < raw.size(); i++) {
        unsigned char c = static_cast<unsigned char>(raw[i]);
        if (c == 0x01 || c == 0x03) i += 1;
        else if (c == 0x02) return static_cast<unsigned char>(raw[i + 1]) | static_cast<unsigned char>(raw[i + 2]) << 8;
    }
    return 0;
}

// 5947 kHz: the dashes that low_pwr_mil leaves in the open slot in odd
// minutes (at their own tone, 2000 Hz and up) are heard at the head of the
// tuning signal of odd hours; in even hours, or with BGND off, nothing
// closes them.
TEST_F(Band5, LowPowerDashesHeadTheTuningSignal)
{
    const std::string dashes(5, '\x04');
    bkgnd = 1;
    tune(5947, june(10, 13, 7, 0, 8));
    ASSERT_EQ(send_call, 1);
    EXPECT_GE(first_tone(traffic_test::slot(0)), 2000);
    EXPECT_EQ(text(0).rfind(dashes + "        ", 0), 0u);  // then at least two pauses

    // milliseconds not divisible by 8: the tuning signal alone, at the signal's own tone
    tune(5947, june(10, 13, 7, 0, 9));
    ASSERT_EQ(send_call, 1);
    EXPECT_LT(first_tone(traffic_test::slot(0)), 2000);

    tune(5947, june(10, 12, 7, 0, 8));
    EXPECT_EQ(send_call, 0);
    bkgnd = 0;
    tune(5947, june(10, 13, 7, 0, 8));
    EXPECT_EQ(send_call, 0);
}

// The ground markers key at the section's settings whatever the pass left
// in force; three of FDE2's set their own tone.
TEST_F(Band5, AirForceMarkersAtTheSectionSettings)
{
    struct Case { int khz; moment m; const char* call; int ton; };
    const Case cases[] = {
        {5730, june(10, 10, 0), "DE FDC FDC FDC AR", 1000},
        {5465, june(10, 3, 30), "DE FDE14 FDE14 FDE14 AR", 1000},
        {5257, june(10, 10, 0), "DE FDE2 FDE2 FDE2 AR", 888},
        {5810, {2026, 11, 4, 10, 0, 0, 0, 3}, "DE FDE2 FDE2 FDE2 AR", 1000},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            tune(c.khz, c.m, seed);
            int k = slot_with(c.call);
            ASSERT_GE(k, 0) << c.khz;
            EXPECT_EQ(spd_table[k], 19) << c.khz;
            EXPECT_EQ(ton_table[k], c.ton) << c.khz;
            EXPECT_EQ(qsa_table[k], 4) << c.khz;
        }
    }
    // no FDE2 marker in April
    for (int f : {5021, 5257, 5350, 5810}) {
        tune(f, {2026, 4, 8, 10, 0, 0, 0, 3});
        EXPECT_LT(slot_with("DE FDE2"), 0) << f;
    }
}

// Rows that queue several signals, or that a schedule splits.
TEST_F(Band5, SeveralSignalsAtOneKhz)
{
    // 5166: the dialog and RJF95's call outside the minutes divisible by 3
    tune(5166, june(10, 10, 10));
    EXPECT_EQ(send_call, 2);
    EXPECT_GE(slot_with("RCB DE RJF94 QYT9 QSX 8573 K"), 0);
    tune(5166, june(10, 10, 9));
    EXPECT_EQ(send_call, 1);
    // 5535 keys at strength 0
    tune(5535, june(10, 10, 0));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(qsa_table[0], 0);
    // 5072: the call and, after twelve pauses, the QSY message
    tune(5072, june(10, 10, 0));
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(text(1).rfind(std::string(48, ' '), 0), 0u);
    // 5460 by the Canadian network's parity pairs: three rows an even day in an even hour, three an odd day in an odd hour
    tune(5460, june(10, 14, 0));
    EXPECT_EQ(send_call, 3);
    tune(5460, {2026, 6, 11, 15, 0, 2, 0, 4});  // an even second that the exchange keys in full
    EXPECT_EQ(send_call, 3);
    tune(5460, june(10, 15, 0, 2));  // even day, odd hour: the first row and VEE's exchange
    EXPECT_EQ(send_call, 2);
    // 5315 on an even second: six signals of the local net
    tune(5315, june(10, 10, 0, 2));
    EXPECT_EQ(send_call, 6);
}

// 5325 and 5440: an F1 marker in its minutes, a data burst in the others; 5325 only in odd hours.
TEST_F(Band5, F1MarkersAndDataBursts)
{
    tune(5325, june(10, 11, 35));
    EXPECT_GE(slot_with("VVV RFT6 DE RND79 QSX 4970 K"), 0);
    tune(5325, june(10, 11, 10));
    EXPECT_LT(slot_with("RND79"), 0);
    EXPECT_GE(send_call, 1);
    tune(5440, june(10, 10, 5));
    EXPECT_GE(slot_with("RAH65 RAH65 DE RND75 RND75 ZHC? K"), 0);
    tune(5440, june(10, 10, 15));
    EXPECT_LT(slot_with("RND75"), 0);
}

// 5607 from 06:00 to 08:59: YTN's message carries as many figure groups as its header says.
TEST_F(Band5, YtnMessageOfItsGroupCount)
{
    for (uint32_t seed = 1; seed < 6; seed++) {
        tune(5607, june(10, 7, 20), seed);
        int k = slot_with("HR NR ");
        ASSERT_GE(k, 0);
        EXPECT_EQ(rto_table[k], 20);
        const std::string s = text(k);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, std::regex("HR NR (\\d+) W (\\d+) 10 0700 = ((\\d{5} )*)\\+ K")));
        int groups = std::stoi(m[2]);
        EXPECT_GE(groups, 15);
        EXPECT_LE(groups, 34);
        EXPECT_EQ(static_cast<int>(m[3].length()), groups * 6);
    }
}

// With HIST off the historic block is silent; the dated exchanges still run,
// each side on its own kHz.
TEST_F(Band5, HistoricBlockAndTheDatedExchanges)
{
    hist = 0;
    tune(5460, june(10, 14, 0));
    EXPECT_EQ(send_call, 0);
    const moment the16th{2026, 6, 16, 19, 20, 0, 0, 2};
    tune(5088, the16th);
    EXPECT_GE(slot_with("GVK GVK GVK DE PFL PFL PFL QTC QSA? K"), 0);
    EXPECT_GE(slot_with("AKAPA PAVNZ + K"), 0);
    tune(5666, the16th);
    EXPECT_GE(slot_with("PFL DE GVK QSL K"), 0);
    tune(5666, {2026, 6, 16, 18, 20, 0, 0, 2});
    EXPECT_LT(slot_with("GVK"), 0);
    hist = 1;
}

// Every kHz at the clocks of both hour parities, day and night, each weekday
// and the month's first and last day, HIST and BGND on and off.
TEST_F(Band5, SweepOfTheDial)
{
    const moment clocks[] = {
        {2026, 6, 1, 0, 5, 1, 100, 1},    {2026, 6, 2, 7, 31, 12, 333, 2}, {2026, 6, 10, 13, 0, 30, 1, 3},
        {2026, 1, 15, 19, 46, 45, 999, 4}, {2026, 2, 13, 22, 59, 3, 500, 5}, {2026, 10, 31, 12, 59, 59, 0, 6},
        {2026, 12, 6, 4, 20, 0, 7, 0},
    };
    int rendered = sweep(band_5, 5000, clocks, static_cast<int>(std::size(clocks)), 97);
    EXPECT_GT(rendered, 0);
}

}  // namespace
