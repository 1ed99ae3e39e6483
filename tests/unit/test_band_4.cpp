// The band plan of 4000-4999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries and a sweep of the dial.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "traffic_test_util.h"

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// 2026-06-10, a Wednesday, at hh:mm:ss.ms.
moment june10(int hour, int minute, int second = 0, int ms = 0) { return {2026, 6, 10, hour, minute, second, ms, 3}; }

class Band4 : public BandPlanTest {
protected:
    static void tune(int f, const moment& m, uint32_t seed = 1)
    {
        fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
        pass(band_4, f, seed);
    }
    static int slot_with(const std::string& part)
    {
        for (int k = 0; k < send_call && k < SEND_SLOTS; k++)
            if (has(text(k), part)) return k;
        return -1;
    }
};

// RUX6 in odd minutes: one F1 signal of twenty numbered messages, each
// followed by " +" and the call-up again; even minutes nothing.
TEST_F(Band4, TwentyMessagesInOneSignal)
{
    tune(4824, june10(10, 31));
    int k = slot_with("O8S3 DE RUX6 QTC");
    ASSERT_GE(k, 0);
    const std::string s = text(k);
    int calls = 0;
    for (size_t p = s.find("O8S3 DE RUX6 QTC"); p != std::string::npos; p = s.find("O8S3 DE RUX6 QTC", p + 1)) calls++;
    EXPECT_EQ(calls, 21);
    int closes = 0;
    for (size_t p = s.find(" +"); p != std::string::npos; p = s.find(" +", p + 1)) closes++;
    EXPECT_GE(closes, 20);
    EXPECT_EQ(f1_table[k], 1);
    EXPECT_EQ(spd_table[k], 21);
    EXPECT_EQ(ton_table[k], 1000);
    EXPECT_EQ(qsa_table[k], 4);
    tune(4824, june10(10, 32));
    EXPECT_EQ(slot_with("RUX6"), -1);
}

// B6F's net: four voices and the tuning steps inside one signal, one pass.
TEST_F(Band4, FourVoiceNetWithTuningStepsInOneSignal)
{
    tune(4451, june10(3, 7));
    int k = slot_with("A7W A7W DE B6F B6F ZRF ZRC2");
    ASSERT_GE(k, 0);
    const std::string raw = traffic_test::slot(k);
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\x04'), 25);  // five steps of five dashes
    const std::string s = text(k);
    for (const char* part : {"B6F DE F3D F3D K", "B6F DE N5J N5J K", "B6F DE E6T E6T K", "E6T DE B6F ZRA1 +"})
        EXPECT_TRUE(has(s, part)) << part;
    int nets = 0;
    for (int i = 0; i < send_call && i < SEND_SLOTS; i++) nets += has(text(i), "ZRF ZRC2");
    EXPECT_EQ(nets, 1);
}

// W6C and B6F: both date-time groups from the clock, the quoted one fixed.
TEST_F(Band4, DateTimeGroupsWithTheMonthAndTheYear)
{
    tune(4776, {2026, 3, 9, 14, 5, 0, 0, 1});
    int k = slot_with("W6C DE B6F J");
    ASSERT_GE(k, 0);
    const std::string s = text(k);
    EXPECT_TRUE(has(s, "W6C DE B6F J 091405ZMAR 26 K")) << s;
    EXPECT_TRUE(has(s, "B6F DE W6C C 091405ZMAR 26 ii B6F DE W6C NR1 R 241255Z NOV 17 = SEND TROOPS TO POINT BRAVO = K")) << s;
}

// The group loop redraws its bound before every group: 11 to 15 groups.
TEST_F(Band4, GroupBroadcastsOfElevenToFifteenGroups)
{
    int seen[16] = {};
    for (uint32_t seed = 1; seed <= 200; seed++) {
        tune(seed % 2 ? 4374 : 4998, june10(10, seed % 2 ? 20 : 26), seed);
        int k = slot_with(" QTC");
        ASSERT_GE(k, 0);
        std::smatch got;
        const std::string s = text(k);
        ASSERT_TRUE(std::regex_match(s, got, std::regex("(C3A|A4P) \\1 \\1 QTC +\\1 = ((?:[A-Z]{5} )+) \\+ \\+ *"))) << s;
        int groups = static_cast<int>(got[2].length() / 6);
        ASSERT_GE(groups, 11);
        ASSERT_LE(groups, 15);
        seen[groups]++;
    }
    EXPECT_GT(seen[11], seen[15]);
}

// "always; X / else": CFH's broadcast in its hours, its marker otherwise,
// both at the settings made under the kHz test.
TEST_F(Band4, BroadcastOrMarkerUnderOneSetting)
{
    tune(4255, june10(9, 10));
    EXPECT_EQ(slot_with("C13L   C13L   C13L   VVV"), -1);
    tune(4255, june10(12, 10));
    int k = slot_with("C13L   C13L   C13L   VVV   VVV   VVV   DE   CFH   CFH   CFH    ");
    ASSERT_GE(k, 0);
    EXPECT_EQ(spd_table[k], 23);
    EXPECT_EQ(ton_table[k], 1200);
    EXPECT_EQ(qsa_table[k], 4);
}

// VCS on 4285 kHz: the weather marker in its windows, the list in minutes
// 0-4 of odd hours 0-9, the call in the other minutes of those hours.
TEST_F(Band4, ThreeWayChainOfTheCoastList)
{
    tune(4285, june10(9, 40));
    EXPECT_GE(slot_with("CQ CQ CQ DE VCS VCS VCS WX *"), 0);
    tune(4285, june10(12, 10));
    EXPECT_EQ(slot_with("VCS"), -1);
    tune(4285, june10(3, 2));
    int k = slot_with("VCS");
    ASSERT_GE(k, 0);
    EXPECT_EQ(slot_with("WX *"), -1);
    EXPECT_EQ(spd_table[k], 21);
    EXPECT_EQ(ton_table[k], 800);
}

// HIST off: the historical markers at 4235 kHz and 4725 kHz are silent.
TEST_F(Band4, HistoricalMarkersOnlyWithHist)
{
    tune(4235, june10(10, 2));
    EXPECT_GE(slot_with("VVV VVV VVV V NPG NPG NPG"), 0);
    hist = 0;
    tune(4235, june10(10, 2));
    EXPECT_EQ(slot_with("NPG"), -1);
    tune(4725, june10(10, 2));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band4, SweepOfTheDial)
{
    const moment clocks[] = {
        {2026, 3, 1, 0, 0, 0, 0, 0},        {2026, 6, 15, 5, 31, 15, 504, 1}, {2026, 6, 30, 11, 44, 33, 333, 2},
        {2026, 7, 1, 16, 5, 0, 777, 3},     {2026, 12, 31, 21, 59, 59, 998, 4}, {2026, 7, 31, 15, 12, 30, 112, 5},
        {2026, 2, 28, 8, 20, 45, 250, 6},
    };
    EXPECT_GT(sweep(band_4, 4000, clocks, 7, 13), 200);
}

}  // namespace
