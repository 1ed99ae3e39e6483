// The band plan of 5000-5999 kHz, run whole at fixed clocks with seeded
// random sources, and its stored texts.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "band_test_fixture.h"
#include "bandplan/band_5_texts.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "traffic_test_util.h"

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// 2026-06-10, a Wednesday, at hh:mm:ss.ms.
moment june10(int hour, int minute, int second = 0, int ms = 0) { return {2026, 6, 10, hour, minute, second, ms, 3}; }

class Band5 : public BandPlanTest {
protected:
    static void tune(int f, const moment& m, uint32_t seed = 1)
    {
        fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
        pass(band_5, f, seed);
    }
    static int slots_with(const std::string& part)
    {
        int n = 0;
        for (int k = 0; k < send_call; k++) n += has(text(k), part);
        return n;
    }
    static int slot_with(const std::string& part)
    {
        for (int k = 0; k < send_call; k++)
            if (has(text(k), part)) return k;
        return -1;
    }
    static bool carrier_loops()
    {
        for (const std::string& line : sound_record_log())
            if (line.rfind("loop:", 0) == 0) return true;
        return false;
    }
    // The first seed from 1 up at which a pass at f queues a slot holding `part`.
    static uint32_t seed_for(int f, const moment& m, const std::string& part)
    {
        for (uint32_t s = 1; s < 400; s++) {
            tune(f, m, s);
            if (slot_with(part) >= 0) return s;
        }
        return 0;
    }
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
    snprintf(buf, sizeof buf, rmp_navip, 15u, 12u, 30u);
    EXPECT_EQ(strlen(buf), 303u);
    EXPECT_TRUE(std::string(buf).rfind("REO REO REO DE RMP RMP qtc 983 71 15 1230 983 = ", 0) == 0);
    snprintf(buf, sizeof buf, rcv_navip, 15u, 12u, 30u);
    EXPECT_EQ(strlen(buf), 814u);
    snprintf(buf, sizeof buf, rcv_storm, 123, 15u, 12u, 123);
    EXPECT_EQ(strlen(buf), 184u);
    EXPECT_EQ(strlen(flight_message_5460), 190u);
    EXPECT_STREQ(bolivia_aero[14], "CPMV");
}

// 5000 kHz by the clock: the tick and the carrier always; MSF, BSF, IAM and IBF by window.
TEST_F(Band5, TimeSignalsOf5000ByTheClock)
{
    tune(5000, june10(9, 7));
    EXPECT_EQ(send_call, 3);
    EXPECT_EQ(slots_with("MSF"), 1);
    EXPECT_EQ(slots_with("BSF"), 1);
    EXPECT_TRUE(carrier_loops());

    tune(5000, june10(8, 0));
    EXPECT_EQ(slots_with("MSF"), 0);
    EXPECT_EQ(slots_with("BSF"), 0);
    EXPECT_EQ(slots_with("IAM IAM IAM  0800"), 1);
    EXPECT_EQ(slots_with("IBF IBF IBF  0800"), 1);
    EXPECT_EQ(send_call, 3);
    EXPECT_TRUE(carrier_loops());

    // MSF's gap 07:30-08:29 and BSF's minutes
    tune(5000, june10(7, 45));
    EXPECT_EQ(slots_with("MSF"), 0);
    tune(5000, june10(11, 59));
    EXPECT_EQ(slots_with("BSF"), 0);
    EXPECT_EQ(slots_with("MSF"), 1);
    tune(5000, june10(11, 58));
    EXPECT_EQ(slots_with("BSF"), 1);
}

// 5235 kHz: the dated header and the stored report close one signal.
TEST_F(Band5, VaiReportIsOneSignal)
{
    tune(5235, june10(23, 40));
    int k = slot_with("DE VAI WBCN7 CWVR 102300 = ");
    ASSERT_GE(k, 0);
    EXPECT_TRUE(has(text(k), std::string("DE VAI WBCN7 CWVR 102300 = ") + vai_wx));
    EXPECT_EQ(spd_table[k], 24);
    EXPECT_EQ(ton_table[k], 740);
    EXPECT_EQ(qsa_table[k], 3);
    tune(5235, june10(23, 20));
    EXPECT_LT(slot_with("DE VAI"), 0);
}

// 5769 kHz: the Bolivian call by the fresh message number modulo 14.
TEST_F(Band5, BolivianCallByTheMessageNumber)
{
    uint32_t s = seed_for(5769, june10(10, 0), "hr wx on rq + k");
    ASSERT_NE(s, 0u);
    std::string line = text(slot_with("hr wx on rq"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, std::regex("de (CPM[A-Z0-9]+) (CPM[A-Z0-9]+) hr wx on rq \\+ k")));
    EXPECT_EQ(m[1], m[2]);
    EXPECT_NE(m[1], "CPMV");
    // never in hour 8
    for (uint32_t seed = 1; seed < 60; seed++) {
        tune(5769, june10(8, 10), seed);
        EXPECT_LT(slot_with("hr wx on rq"), 0);
    }
}

// 5638 kHz: YRIMM's open lines are heard at the head of the next signal
// (YRITD's call, whose own text may be left out, or YRA's marker).
TEST_F(Band5, OpenTextClosedByALaterSection)
{
    int heads = 0;
    for (uint32_t seed = 1; seed < 80; seed++) {
        tune(5638, june10(8, 10), seed);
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
        tune(5626, june10(10, 28), seed);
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
