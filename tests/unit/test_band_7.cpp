// The band plan of 7000-7999 kHz, run whole at fixed clocks with seeded
// random sources: its stored texts, its telling entries, its background
// table and a sweep of the dial.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "background/background.h"
#include "band_test_fixture.h"
#include "bandplan/band_7/texts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "state/receiver_state.h"
#include "stations/services/wartime_tables.h"

namespace {

using traffic_test::count;
using traffic_test::count_overlapping;
using traffic_test::count_words;
using traffic_test::ends_with;
using traffic_test::has;
using traffic_test::starts_with;
using traffic_test::trim;

// Sent as they stand: no formatting fields, the stated length, opening and close.
TEST(Band7Texts, FormAndLength)
{
    struct text_case {
        const char* name;
        const char* text;
        size_t length;
        const char* head;
        const char* tail;
    };
    const text_case cases[] = {
        {"pap", pap, 759, "VVV = ", "= = +"},
        {"philips_code_uspx_1", philips_code_uspx_1, 517, "WSHDC UP ", " = = =  "},
        {"tass_press_001", tass_press_001, 167, "TASS 13 FEB 1967 = = NEW YORK = = ", " = +"},
        {"rcc_667_message", rcc_667_message, 178, "RCC 667 23 6 0730 667 = FM RCC FOR RMEG = ", " = + RCC K "},
        {"nrui_weather", nrui_weather, 164, "A  A  A  ", " + KK"},
        {"d4jax_msg_01", d4jax_msg_01, 441, "< NR 1 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_02", d4jax_msg_02, 306, "< NR 2 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_03", d4jax_msg_03, 279, "< NR 3 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_04", d4jax_msg_04, 320, "< NR 4 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_05", d4jax_msg_05, 244, "< NR 5 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_06", d4jax_msg_06, 195, "< NR 6 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_07", d4jax_msg_07, 223, "< NR 7 = ", " + DE D4JAX HW? K"},
        {"d4jax_msg_08", d4jax_msg_08, 268, "< NR 8 = ", " + DE D4JAX HW? K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string s = c.text;
        EXPECT_EQ(s.size(), c.length);
        EXPECT_EQ(s.find('%'), std::string::npos);
        EXPECT_TRUE(starts_with(s, c.head));
        EXPECT_TRUE(ends_with(s, c.tail));
    }
    // the bulletin's three items stand between its section heading and the close
    const std::string p = pap;
    EXPECT_TRUE(has(p, "LUTEGO 1993"));
    EXPECT_EQ(count_overlapping(p, " = = "), 3u);
    EXPECT_EQ(count_words(rcc_667_message, 5, [](int c) { return std::isdigit(c); }), 21);
}

// The dated formats: their length and their fields.
TEST(Band7Texts, DatedFormats)
{
    struct format_case {
        const char* text;
        size_t length;
        int fields;
        const char* head;
        const char* tail;
    };
    const format_case cases[] = {
        {rmp_navip_171.format, 292, 2, "REO REO REO DE RMP RMP qtc 983 71 %u %02u00 983 = ", " +"},
        {rcv_nawip.format, 805, 2, "RGX94 RGX94 RGX94 DE RCV RCV QTC 899 151 %u %02u00 899 = ", " = +"},
        {rhv42_weather.format, 153, 4, "RHV42 186 17 %u %02u00 186 = FOR RJH45 RJE73 = %02u211", "%02u014 = ar RHV42 k"},
    };
    for (const auto& c : cases) {
        const std::string s = c.text;
        SCOPED_TRACE(s.substr(0, 20));
        EXPECT_EQ(s.size(), c.length);
        EXPECT_EQ(count(s, "%"), static_cast<size_t>(c.fields));
        EXPECT_TRUE(starts_with(s, c.head));
        EXPECT_TRUE(ends_with(s, c.tail));
    }
}

// The first pair of each kHz in the band's background table holds the kind
// the background block gives it; 290 pairs are filled, the rest are empty.
TEST(Band7Background, TableHoldsTheKindsOfTheBlock)
{
    const std::map<int, int> kinds = {
    {7508, 0}, {7345, 2}, {7480, 2}, {7350, 2}, {7920, 2}, {7402, 3}, {7677, 3}, {7685, 3}, {7688, 3},
    {7770, 3}, {7862, 3}, {7555, 3}, {7915, 4}, {7368, 4}, {7680, 4}, {7710, 4}, {7963, 4}, {7510, 4},
    {7440, 5}, {7442, 5}, {7548, 5}, {7390, 5}, {7479, 5}, {7642, 5}, {7980, 5}, {7430, 5}, {7645, 5},
    {7890, 5}, {7610, 5}, {7342, 5}, {7530, 5}, {7567, 5}, {7747, 5}, {7653, 5}, {7905, 6}, {7932, 6},
    {7965, 6}, {7990, 6}, {7404, 6}, {7835, 6}, {7865, 6}, {7894, 6}, {7458, 6}, {7580, 6}, {7474, 6},
    {7529, 6}, {7305, 6}, {7385, 6}, {7469, 6}, {7500, 6}, {7507, 6}, {7595, 6}, {7360, 7}, {7365, 7},
    {7407, 7}, {7448, 7}, {7682, 7}, {7748, 7}, {7763, 7}, {7782, 7}, {7938, 8}, {7465, 8}, {7922, 8},
    {7995, 8}, {7790, 8}, {7512, 8}, {7564, 8}, {7908, 8}, {7971, 8}, {7453, 9}, {7441, 9}, {7692, 9},
    {7762, 9}, {7842, 9}, {7460, 9}, {7756, 9}, {7730, 10}, {7318, 10}, {7945, 10}, {7589, 10}, {7910, 10},
    {7870, 10}, {7525, 10}, {7545, 11}, {7450, 11}, {7635, 11}, {7629, 11}, {7497, 11}, {7885, 11},
    {7587, 12}, {7960, 12}, {7607, 12}, {7812, 12}, {7706, 13}, {7956, 13}, {7615, 13}, {7760, 13},
    {7785, 14}, {7389, 14}, {7820, 14}, {7666, 14}, {7608, 15}, {7840, 15}, {7880, 15}, {7914, 16},
    {7552, 16}, {7637, 16}, {7475, 16}, {7878, 17}, {7935, 17}, {7804, 17}, {7658, 17}, {7276, 17},
    {7749, 18}, {7654, 18}, {7850, 18}, {7565, 18}, {7800, 18}, {7605, 18}, {7765, 18}, {7301, 19},
    {7348, 19}, {7357, 19}, {7428, 19}, {7477, 19}, {7533, 19}, {7799, 19}, {7802, 19}, {7805, 19},
    {7639, 61}, {7375, 61}, {7398, 61}, {7570, 61}, {7600, 61}, {7630, 61}, {7646, 61}, {7750, 61},
    {7856, 61}, {7907, 61}, {7478, 62}, {7473, 62}, {7993, 62}, {7617, 62}, {7683, 62}, {7729, 62},
    {7659, 62}, {7673, 62}, {7892, 62}, {7929, 160}, {7845, 160}, {7975, 160}, {7655, 160}, {7304, 160},
    {7902, 160}, {7425, 163}, {7716, 164}, {7934, 165}, {7940, 165}, {7484, 165}, {7535, 165}, {7554, 165},
    {7864, 165}, {7988, 165}, {7996, 166}, {7970, 166}, {7777, 166}, {7900, 166}, {7684, 167}, {7626, 167},
    {7401, 167}, {7532, 168}, {7827, 168}, {7603, 168}, {7584, 169}, {7524, 169}, {7817, 170}, {7495, 171},
    {7420, 172}, {7726, 172}, {7983, 173}, {7733, 174}, {7597, 175}, {7628, 175}, {7947, 176}, {7913, 177},
    {7844, 220}, {7767, 220}, {7614, 220}, {7759, 220}, {7806, 220}, {7998, 220}, {7381, 220}, {7416, 220},
    {7792, 220}, {7824, 224}, {7672, 224}, {7943, 225}, {7773, 225}, {7775, 225}, {7405, 225}, {7830, 226},
    {7866, 227}, {7873, 227}, {7482, 227}, {7872, 228}, {7942, 228}, {7585, 228}, {7312, 229}, {7321, 229},
    {7930, 230}, {7379, 230}, {7848, 231}, {7863, 231}, {7919, 340}, {7621, 400}, {7857, 400}, {7417, 400},
    {7307, 400}, {7308, 400}, {7987, 400}, {7997, 402}, {7419, 405}, {7861, 406}, {7310, 462}, {7351, 462},
    {7418, 462}, {7643, 462}, {7843, 462}, {7634, 465}, {7968, 465}, {7976, 472}, {7776, 520}, {7337, 520},
    {7513, 520}, {7572, 520}, {7488, 520}, {7609, 520}, {7681, 520}, {7816, 520}, {7823, 520}, {7702, 520},
    {7962, 520}, {7953, 520}, {7957, 520},
    };
    std::map<int, int> first;
    int filled = 0;
    for (int i = 0; i < 304; i++) {
        if (background_tab_07[i] == 0) {
            EXPECT_EQ(prob_tab_07[i], 0) << i;
            continue;
        }
        EXPECT_LT(i, 290) << "a filled pair past the count";
        filled++;
        first.emplace(background_tab_07[i], prob_tab_07[i]);
    }
    EXPECT_EQ(filled, 290);
    EXPECT_EQ(first, kinds);
}

class Band7 : public BandPlanTest {
protected:
    Band7() : BandPlanTest(band_7) {}

    // Slot k without its parameter blocks and the blanks that close it.
    static std::string text(int k) { return traffic_test::trim_end(BandPlanTest::text(k)); }
    // The keys of the rows at kHz f under `heading` whose schedule holds at m
    // (rows with no schedule of their own are left out).
    static std::multiset<std::string> keys_holding(const char* heading, int f, const moment& m)
    {
        fix_utc(m);
        std::multiset<std::string> out;
        std::string under;
        for (int i = 0; i < plan_size(band_7_plan); i++) {
            const band_row& r = plan_row(band_7_plan, i);
            if (r.kind == row_kind::heading) under = r.key;
            if (r.kind != row_kind::entry || under != heading || !names_khz(r.khz, f) || !r.when_test) continue;
            if (r.when_test()) out.insert(r.key);
        }
        return out;
    }
};

// 7766 kHz, 07:00-13:59 in minutes 30-59: with chance 1/6, figure groups while
// a fresh draw of 10 + rand() % 50 exceeds the count, closed with " K".
TEST_F(Band7, FigureGroupsWhileAFreshDrawExceedsTheCount)
{
    hist = 0;
    int heard = 0, fewest = 100, most = 0;
    for (uint32_t seed = 1; seed <= 300; seed++) {
        tune(7766, june(10, 10, 45), seed);
        ASSERT_LE(send_call, 1);
        if (send_call == 0) continue;
        heard++;
        const std::string s = text(0);
        EXPECT_TRUE(ends_with(s, " K")) << s;
        int groups = count_words(s, 4, [](int c) { return std::isdigit(c); });
        fewest = std::min(fewest, groups);
        most = std::max(most, groups);
    }
    EXPECT_GT(heard, 30);   // about 6 in 32
    EXPECT_LT(heard, 90);
    EXPECT_GE(fewest, 10);
    EXPECT_LE(most, 59);
    EXPECT_GT(most, 15);
    // outside the window: before minute 30 (on an odd day, without its other
    // station) and after 13:59
    for (const moment& m : {moment{2026, 6, 11, 10, 15, 0, 0, 4}, june(10, 14, 45)}) {
        for (uint32_t seed = 1; seed <= 40; seed++) {
            tune(7766, m, seed);
            EXPECT_EQ(send_call, 0) << m.hour << ":" << m.minute;
        }
    }
}

// Saturdays bring contests to 7001-7004, 7012-7019 and 7021-7023 kHz; 7017
// and 7022 carry a contest every day, so two on Saturdays.
TEST_F(Band7, AmateurBandContestsOnSaturdays)
{
    hist = 0;
    const moment saturday{2026, 6, 13, 12, 5, 0, 0, 6};
    for (int f : {7002, 7015, 7021}) {
        tune(f, saturday, 3);
        EXPECT_EQ(slots_with("CQ TEST"), 1) << f;
        tune(f, june(10, 12, 5), 3);
        EXPECT_EQ(slots_with("CQ TEST"), 0) << f;
    }
    tune(7017, saturday, 3);
    EXPECT_EQ(slots_with("CQ TEST"), 2);
    tune(7017, june(10, 12, 5), 3);
    EXPECT_EQ(slots_with("CQ TEST"), 1);
    // the upper part of the band has everyday traffic only
    for (uint32_t seed = 1; seed <= 20; seed++) {
        tune(7031, saturday, seed);
        EXPECT_EQ(slots_with("CQ TEST"), 0);
    }
}

// 7009-7011 kHz in odd hours: five pile-up signals, and with what else the
// kHz carries never more than the seven slots.
TEST_F(Band7, PileUpsWithinTheSevenSlots)
{
    for (int f : {7009, 7010, 7011}) {
        for (int sw = 0; sw < 4; sw++) {
            hist = sw & 1;
            bkgnd = sw >> 1;
            tune(f, june(10, 9, 5), 7);
            EXPECT_GE(send_call, 5) << f;
            EXPECT_LE(send_call, SEND_SLOTS) << f;
        }
        hist = 0;
        bkgnd = 0;
        tune(f, june(10, 10, 5), 7);
        EXPECT_LT(send_call, 5) << f;
    }
    hist = 1;
    bkgnd = 0;
}

// The exile network's members by kHz, hour, weekday and month.
TEST_F(Band7, ExileNetRotaByHourAndDay)
{
    const moment tue_even{2026, 6, 9, 10, 15, 0, 0, 2}, tue_odd{2026, 5, 12, 10, 15, 0, 0, 2};
    const moment sun_even{2026, 6, 14, 15, 0, 0, 0, 0}, sun_odd{2026, 5, 10, 10, 0, 0, 0, 0};
    struct rota_case {
        int khz;
        moment when;
        std::multiset<std::string> codes;
    };
    const rota_case cases[] = {
        {7281, june(10, 9, 15), {"0", "3"}},
        {7026, tue_even, {"60", "71"}},
        {7026, tue_odd, {"60"}},
        {7139, june(10, 9, 10), {"3"}},     // the window 0810-0910 has ended
        {7010, june(10, 8, 55), {"85"}},    // and 0840-0855 too
        {7010, june(10, 10, 0), {"80"}},
        {7040, sun_even, {"21"}},
        {7040, {2026, 6, 14, 10, 0, 0, 0, 0}, {}},
        {7582, sun_odd, {"21"}},
        {7026, {2026, 6, 14, 14, 20, 0, 0, 0}, {"70"}},
        {7960, {2026, 6, 14, 14, 20, 0, 0, 0}, {"4"}},
        {7960, {2026, 6, 8, 14, 20, 0, 0, 1}, {}},
        {7040, june(10, 17, 0), {"20"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys_holding("exile-government network", c.khz, c.when), c.codes)
            << c.khz << " at " << c.when.hour << ":" << c.when.minute << " day " << c.when.day;
    }
    // with HIST off the kHz is silent in this block
    hist = 0;
    tune(7281, june(10, 9, 15), 1);
    EXPECT_EQ(send_call, 0);
}

// 7290 kHz asks the security-service net for row 30 of 30: the last row is keyed.
TEST_F(Band7, SecurityNetRowPastTheTableKeysTheLastRow)
{
    bkgnd = 0;
    tune(7290, june(10, 10, 0), 5);
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), nkvd_net_hq[NKVD_ROWS - 1])) << text(0);
    EXPECT_TRUE(has(text(0), nkvd_net_reg[NKVD_ROWS - 1])) << text(0);
}

// 7980 (odd hours, minutes 0-14) and 7696 kHz run radio checks of a mode no
// procedure has: one signal of pauses only.
TEST_F(Band7, RadioChecksWithNoValidModeQueueSilence)
{
    hist = 0;
    tune(7980, june(10, 13, 5), 2);
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(trim(text(0)).empty());
    tune(7696, {2026, 6, 11, 13, 5, 0, 0, 4}, 2);  // an odd day: RIW's row of 7696 is off
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(trim(text(0)).empty());
    // in even hours 7980 carries RJF94's message at speed 22
    tune(7980, june(10, 12, 5), 2);
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(starts_with(text(0), "RCH84 DE RJF94 QTC"));
    EXPECT_EQ(spd_table[0], 22);
}

// 7346 kHz: the bound is drawn afresh before every group, 11 to 15 groups.
TEST_F(Band7, GroupLoopWithItsBoundRedrawn)
{
    int fewest = 100, most = 0;
    for (uint32_t seed = 1; seed <= 60; seed++) {
        tune(7346, june(10, 10, 16), seed);
        ASSERT_EQ(send_call, 1);
        const std::string s = text(0);
        ASSERT_TRUE(starts_with(s, "P5G P5G P5G QTC")) << s;
        ASSERT_TRUE(ends_with(s, " + +")) << s;
        int groups = count_words(s.substr(s.find("P5G = ") + 6), 5, [](int c) { return std::isalpha(c); });
        fewest = std::min(fewest, groups);
        most = std::max(most, groups);
        EXPECT_EQ(spd_table[0], 17);
        EXPECT_EQ(qsa_table[0], 1);
    }
    EXPECT_EQ(fewest, 11);
    EXPECT_GE(most, 14);
    EXPECT_LE(most, 15);
    tune(7346, june(10, 10, 17), 1);
    EXPECT_EQ(send_call, 0);
}

// 7351 kHz carries exactly one of its four stations at every minute of the day.
TEST_F(Band7, OneStationOf7351AtEveryMinute)
{
    for (int minute = 0; minute < 24 * 60; minute += 5) {
        auto keys = keys_holding("coast stations", 7351, june(10, minute / 60, minute % 60));
        EXPECT_EQ(keys.size(), 1u) << minute / 60 << ":" << minute % 60;
    }
    EXPECT_EQ(keys_holding("coast stations", 7351, june(10, 9, 45)), std::multiset<std::string>{"CTH/37/70"});
    EXPECT_EQ(keys_holding("coast stations", 7351, june(10, 11, 0)), std::multiset<std::string>{"CTD"});
}

// 7964 kHz: two bug-keyed calls in odd hours, three in even hours, each
// carrying its text with chance 1/2.
TEST_F(Band7, BugKeyedCallsByTheHour)
{
    hist = 0;
    tune(7964, june(10, 9, 5), 4);
    EXPECT_EQ(send_call, 2);
    tune(7964, june(10, 10, 5), 4);
    EXPECT_EQ(send_call, 3);
}

// The markers of the French air force keep the settings of the step before
// them, whatever the rows before did.
TEST_F(Band7, FrenchAirForceMarkersKeyedWithTheSharedSettings)
{
    hist = 0;
    tune(7488, june(10, 9, 5), 4);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1000);
    EXPECT_EQ(qsa_table[0], 4);
    tune(7408, june(10, 12, 5), 4);
    ASSERT_GE(send_call, 1);
    EXPECT_EQ(qsa_table[0], 3);
}

// The navigational warning of 7444 kHz, dated with the day and the hour + 3.
TEST_F(Band7, NavigationalWarningDatedFromTheClock)
{
    hist = 0;
    tune(7444, june(10, 9, 5), 4);
    ASSERT_GE(send_call, 1);
    EXPECT_TRUE(starts_with(text(0), "REO REO REO DE RMP RMP qtc 983 71 10 1200 983 = ")) << text(0);
    tune(7444, june(10, 21, 5), 4);
    EXPECT_EQ(slots_with("REO REO REO"), 0);
}

// The yacht's messages in hour 2 by the last digit of the minute.
TEST_F(Band7, VoyageMessagesByTheMinute)
{
    tune(7220, june(10, 2, 0), 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), "CQ CQ CQ DE D4JAX D4JAX D4JAX K");
    EXPECT_EQ(spd_table[0], 20);
    tune(7220, june(10, 2, 23), 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), d4jax_msg_03);
    tune(7220, june(10, 2, 39), 1);
    EXPECT_EQ(send_call, 0);
    tune(7220, june(10, 3, 3), 1);
    EXPECT_EQ(send_call, 0);
    hist = 0;
    tune(7220, june(10, 2, 3), 1);
    EXPECT_EQ(send_call, 0);
}

// The press bulletin in hour 21, its marker in every other hour.
TEST_F(Band7, PressBulletinOrItsMarker)
{
    hist = 0;
    tune(7562, june(10, 21, 5), 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), pap);
    tune(7562, june(10, 20, 5), 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "QRA QRA QRA DE SOH256/SOK269/SOL353/SOO236"));
}

// Every kHz at clocks of both hour parities, day and night, each weekday and
// the month's first and last day, HIST and BGND on and off.
TEST_F(Band7, SweepOfTheDial)
{
    const moment clocks[] = {
        {2026, 3, 1, 3, 7, 12, 345, 0},     // Sunday, first of the month, night
        {2026, 6, 8, 10, 30, 30, 10, 1},    // Monday
        {2026, 6, 9, 15, 0, 0, 0, 2},       // Tuesday, even month
        {2026, 6, 10, 12, 59, 59, 999, 3},  // Wednesday
        {2026, 6, 11, 21, 16, 6, 500, 4},   // Thursday
        {2026, 7, 31, 18, 5, 5, 5, 5},      // Friday, last of the month
        {2026, 1, 31, 2, 23, 40, 0, 6},     // Saturday, last of the month
    };
    EXPECT_GT(sweep(band_7, 7000, clocks, 7, 13), 200);
}

}  // namespace
