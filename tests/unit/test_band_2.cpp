// The band plan of 2000-2999 kHz run whole at fixed clocks with seeded
// random sources: its telling entries on what they queue, the listing of
// its frequencies and a sweep of the dial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_2_stations.h"
#include "bandplan/band_2_texts.h"
#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

#include "engine_test_util.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::pauses;
using traffic_test::slot;

// 15 June 2026 is a Monday, an odd day of an even month.
constexpr moment at_time(int hour, int minute, int second = 0, int ms = 1, int day = 15)
{
    return {2026, 6, day, hour, minute, second, ms, (day - 14 + 7 * 5) % 7};
}

class Band2 : public BandPlanTest {
protected:
    // One pass at kHz f at the moment m, from the given seed.
    static void tune(int f, const moment& m, uint32_t seed = 1)
    {
        fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
        pass(band_2, f, seed * 2654435761u, seed);
    }
    // The first closed slot that holds `part`, or -1.
    static int slot_with(const std::string& part)
    {
        std::vector<std::string> all = texts();
        for (size_t k = 0; k < all.size(); k++)
            if (all[k].find(part) != std::string::npos) return static_cast<int>(k);
        return -1;
    }
    // Recorded sound lines that start with `head`.
    static int sound_lines(const std::string& head)
    {
        int n = 0;
        for (const std::string& line : sound_record_log()) n += line.rfind(head, 0) == 0;
        return n;
    }
    // Tunes with seeds 1, 2, ... until `holds` is true after a pass; the seed, or 0.
    template <class F>
    static uint32_t first_seed(int f, const moment& m, F holds, uint32_t tries = 200)
    {
        for (uint32_t seed = 1; seed <= tries; seed++) {
            tune(f, m, seed);
            if (holds()) return seed;
        }
        return 0;
    }
};

// ---- alternatives and settings made before the schedule -----------------

TEST_F(Band2, NavalBroadcastInItsHoursElseTheMarkerTapeWithThePreSettings)
{
    tune(2755, at_time(5, 10));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find("CGNS CGNS CGNS DE CKN CKN CKN"), 0u);

    tune(2755, at_time(10, 10));
    ASSERT_EQ(send_call, 1);
    EXPECT_NE(text(0).find("VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E"), std::string::npos);
    EXPECT_EQ(spd_table[0], 23);
    EXPECT_EQ(ton_table[0], 1200);
    EXPECT_EQ(qsa_table[0], 2);
}

TEST_F(Band2, NatoBroadcastAtNightInThreeHoursTheTapeInTheOtherNightHours)
{
    struct Case {
        int hour;
        const char* head;  // nullptr: nothing
    };
    const Case cases[] = {{0, "NAWS NAWS NAWS DE PBC"}, {4, "NAWS NAWS NAWS DE PBC"}, {18, "NAWS NAWS NAWS DE PBC"},
                          {2, "VVV VVV VVV DE PBC"},    {21, "VVV VVV VVV DE PBC"},   {10, nullptr}};
    for (const Case& c : cases) {
        tune(2581, at_time(c.hour, 20));
        if (!c.head) {
            EXPECT_EQ(send_call, 0) << c.hour;
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.hour;
        EXPECT_NE(text(0).find(c.head), std::string::npos) << c.hour;
        EXPECT_EQ(spd_table[0] == 23 && ton_table[0] == 1500, c.head[0] == 'V') << c.hour;
    }
}

TEST_F(Band2, ThreeCoastStationsShare2050kHzInFiveMinuteWindows)
{
    const struct {
        int minute;
        const char* call;
    } cases[] = {{32, "DE HLP HLP HLP QRU? QSX 2T91 K"}, {37, "DE HLK HLK HLK QRU? QSX 2T91"},
                 {47, "DE HLC HLC HLC QRU? QSX U T N A K"}, {42, nullptr}};
    for (const auto& c : cases) {
        tune(2050, at_time(12, c.minute));
        if (!c.call) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.minute;
        EXPECT_NE(text(0).find(c.call), std::string::npos) << c.minute;
    }
}

TEST_F(Band2, DominicanCoastFromItsFilledRowsWithItsOwnSettings)
{
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(2046, at_time(12, 0), seed);
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = text(0);
        ASSERT_TRUE(std::regex_search(s, m, std::regex("CQ CQ CQ DE (\\w+) \\1 \\1 QRU\\? K"))) << s;
        bool filled = false;
        for (int r = 0; r < DOM_COAST_FILLED; r++) filled = filled || m[1] == dom_coast[r];
        EXPECT_TRUE(filled) << m[1];
        EXPECT_EQ(spd_table[0], 20);
        EXPECT_EQ(qsa_table[0], 2);
    }
}

TEST_F(Band2, FourSignalsAt2052kHzInTheirOrderAndTheBuoyWithBgnd)
{
    bkgnd = 1;
    tune(2052, at_time(12, 0, 15));
    ASSERT_EQ(send_call, 5);
    std::vector<std::string> all = texts();
    EXPECT_NE(all[0].find("CQ CQ CQ DE KHK KHK KHK K"), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(all[1], m, std::regex("(KW[A-Z]\\d\\d) \\1 QSA\\? "))) << all[1];
    bool listed = false;
    for (int r = 0; r < NET_2052_FILLED; r++) listed = listed || m[1] == net_2052[r];
    EXPECT_TRUE(listed);
    EXPECT_NE(all[2].find("CQ CQ CQ DE WNE WNE WNE K"), std::string::npos);
    EXPECT_NE(all[3].find("CQ CQ CQ DE WPR WPR WPR K"), std::string::npos);
    EXPECT_NE(all[4].find("YP6"), std::string::npos);

    // the V run of the net only in seconds divisible by 3, the buoy only in 15
    bkgnd = 0;
    tune(2052, at_time(12, 0, 16));
    EXPECT_EQ(send_call, 3);
    EXPECT_EQ(slot_with("QSA?"), -1);
}

// ---- composed texts -----------------------------------------------------

TEST_F(Band2, WeatherTelegramOfRhi86InOneSignalWithTheHourPlusThree)
{
    for (int hour : {0, 6, 12, 18}) {
        tune(2631, at_time(hour, 40, 0, 1, 9));
        ASSERT_EQ(send_call, 1) << hour;
        char wx[48];
        std::snprintf(wx, sizeof wx, "RHI86 172 16 9 %02d00 172 =", hour + 3);
        std::string expect = std::string("RJD52 RJD52 RJD52 DE RHI86 RHI86 QSA? QTC K") + pauses(12) + wx;
        std::string s = text(0);
        EXPECT_EQ(s.find(expect), 0u) << s;
        EXPECT_NE(s.find("= FM RHI86 FOR RJE70 = 09211 99430"), std::string::npos);
        EXPECT_NE(s.find("20000 09013 = + RHI86 K" + pauses(7) + "RHI86 OK SK"), std::string::npos);
        EXPECT_EQ(spd_table[0], 18);
    }
    tune(2631, at_time(7, 40));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, BalticWarningDatedInMoscowTimeWrapsPastMidnight)
{
    struct Case {
        int khz, day, hour, minute;
        const char* group;  // day, Moscow hour and minute
    };
    const Case cases[] = {
        {2261, 15, 22, 5, " 71 150105 = navip"},
        {2556, 15, 16, 14, " 71 151914 = navip"},
        {2394, 16, 23, 10, " 71 160210 = navip"},
        {2394, 16, 3, 0, " 71 160600 = navip"},
    };
    for (const Case& c : cases) {
        tune(c.khz, at_time(c.hour, c.minute, 0, 1, c.day));
        ASSERT_EQ(send_call, 1) << c.khz << " " << c.hour;
        std::string s = text(0);
        EXPECT_EQ(s.find(std::string("REO REO REO DE RMP RMP qtc 983") + c.group), 0u) << s;
        EXPECT_NE(s.find("+ rmp sk"), std::string::npos);
        EXPECT_EQ(spd_table[0], 20);
        EXPECT_EQ(ton_table[0], 1222);
    }
    // at 301 characters with a two-figure day, and not on the other parity of days
    tune(2261, at_time(22, 5, 0, 1, 15));
    EXPECT_EQ(std::string(compose_rmp_navip()).size(), 301u);
    tune(2261, at_time(22, 5, 0, 1, 16));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, GroupMessageOfAyefWithTheTimeAsItsGroup)
{
    uint32_t seed = first_seed(2248, at_time(23, 7), [] { return send_call == 1; });
    ASSERT_NE(seed, 0u);
    std::string s = text(0);
    EXPECT_EQ(s.find("QALM QALM DE AYEF AYEF QTC" + pauses(5) + "NR428 GR20 2307 = BFQYZ OVXDD"), 0u) << s;
    EXPECT_NE(s.find("HKBFP TUSOH  +"), std::string::npos);
}

// ---- groups, steps and loops --------------------------------------------

TEST_F(Band2, NightGroupHeadSettingsKeyTheRowsThatSetNothing)
{
    tune(2504, at_time(2, 3, 0, 1, 15));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find("U4NP DE F2TM QSA4 K" + pauses(8) + "RK"), 0u);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1600);
    EXPECT_EQ(qsa_table[0], 3);
    tune(2504, at_time(12, 3));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, CipherGroupsAfterTheParameterDrawAreRandomAndCountGr)
{
    // the French tapes' settings made for every kHz do not reach this row
    uint32_t seed = first_seed(2907, at_time(12, 0), [] { return send_call == 1; });
    ASSERT_NE(seed, 0u);
    std::string s = text(0);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(s, m, std::regex("((?:\\d{6} )+) \\] *")));
    size_t groups = m[1].length() / 7;
    EXPECT_GE(groups, 15u);
    EXPECT_LE(groups, 34u);
    EXPECT_FALSE(spd_table[0] == 19 && ton_table[0] == 1000 && qsa_table[0] == 4);
}

TEST_F(Band2, FiveLetterGroupsWhileTheCountIsAtMostABoundDrawnBeforeEachGroup)
{
    int seen[16] = {};
    const int passes = 300;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2347, at_time(12, 22), seed);
        ASSERT_EQ(send_call, 1);
        std::string s = text(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s, m, std::regex("F8C F8C F8C QTC {12}F8C = ((?:[A-Z]{5} )+) \\+ \\+ *"))) << s;
        size_t groups = m[1].length() / 6;
        ASSERT_GE(groups, 11u);
        ASSERT_LE(groups, 15u);
        seen[groups]++;
        EXPECT_EQ(spd_table[0], 17);
    }
    for (int n = 11; n <= 15; n++) EXPECT_GT(seen[n], 0) << n;
    // a bound drawn once would give 15 groups in a fifth of the passes; drawn
    // afresh, 15 needs four lucky draws in a row (about 4 in 100)
    EXPECT_LT(seen[15], passes / 10);
    tune(2347, at_time(12, 21));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, FigureMessageHasAtLeastOneGroup)
{
    int messages = 0, single = 0;
    const std::regex preamble("^[A-Z0-9]{4} {5} (\\d{3}) (\\d+) 15 1203 \\1 = ");
    for (uint32_t seed = 1; seed <= 1500; seed++) {
        tune(2011, at_time(12, 3), seed);
        if (send_call == 0) continue;
        ASSERT_EQ(send_call, 1);
        std::string s = text(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, preamble)) << s;
        int groups = std::stoi(m[2]);
        ASSERT_GE(groups, 1) << s;
        ASSERT_LE(groups, 49);
        EXPECT_EQ(s.find('-'), std::string::npos) << s;
        messages++;
        single += groups == 1;
    }
    EXPECT_GT(messages, 300);
    EXPECT_GT(single, 0) << "no draw of 0 or 1 groups was met";
}

TEST_F(Band2, LinearCallsShareOneMinuteTestAndTakeTurnsByTheHour)
{
    tune(2700, at_time(3, 8, 0, 1, 16));
    EXPECT_NE(slot_with("OJN  OJN"), -1);
    EXPECT_EQ(slot_with("OM1"), -1);
    tune(2700, at_time(4, 8, 0, 1, 16));
    EXPECT_NE(slot_with("OM1  OM1"), -1);
    EXPECT_EQ(slot_with("OJN"), -1);
    tune(2700, at_time(4, 9, 0, 1, 16));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, TwoSignalsAt2612kHzUnderTheRegionalNight)
{
    for (int hour : {3, 4}) {
        tune(2612, at_time(hour, 30));
        ASSERT_EQ(send_call, 2) << hour;
        EXPECT_NE(text(0).find(hour % 2 ? "KKH41" : "KEA35"), std::string::npos);
        EXPECT_NE(text(1).find("KKA35"), std::string::npos);
        EXPECT_EQ(f1_table[0], 1);
    }
    tune(2612, at_time(14, 30));
    EXPECT_EQ(send_call, 0);
}

// ---- hist sections -----------------------------------------------------

TEST_F(Band2, CommonwealthChecksOnlyWithHistAndUnderTheRegionalNight)
{
    struct Case {
        int hist, hour, minute;
        const char* pair;
    };
    const Case cases[] = {{1, 3, 45, "CIE CIE V CIV CIV"}, {1, 3, 25, "CIN CIN V CIP CIP"},
                          {1, 3, 5, "CIK CIK V CIN CIN"},  {1, 13, 45, nullptr},
                          {0, 3, 45, nullptr}};
    for (const Case& c : cases) {
        hist = c.hist;
        tune(2828, at_time(c.hour, c.minute));
        if (!c.pair) {
            EXPECT_EQ(send_call, 0) << c.hour;
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.minute;
        EXPECT_NE(text(0).find(c.pair), std::string::npos) << c.minute;
    }
}

TEST_F(Band2, WartimeNetsHangOnOneCoinAtTheHeadOfTheirSection)
{
    // the carrier of the wartime band starts in the passes whose coin holds
    int started = 0;
    const int passes = 96;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2505, at_time(12, 0), seed);
        started += sound_lines("loop: ") > 0;
    }
    EXPECT_GT(started, passes / 5);
    EXPECT_LT(started, passes / 2);
    hist = 0;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2505, at_time(12, 0), seed);
        EXPECT_EQ(sound_lines("loop: "), 0);
    }
}

TEST_F(Band2, WarStationByTheParityOfTheDay)
{
    for (int day : {15, 16}) {
        ASSERT_NE(first_seed(2605, at_time(12, 0, 0, 1, day), [] { return slot_with("WAR WAR V") >= 0; }), 0u);
        EXPECT_NE(slot_with(day % 2 ? "WAR WAR V WZK WZK K" : "WAR WAR V WXK WXK K"), -1);
    }
}

// ---- exchanges, telegrams and circuits ---------------------------------

TEST_F(Band2, TelegramOfCliInTheNightHoursOnlyAtSecondsDivisibleByThree)
{
    tune(2683, at_time(5, 0, 3));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find(std::string(qtc_501) + " = + HW? DE CLI K"), 0u);
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 1700);
    tune(2683, at_time(5, 0, 4));
    EXPECT_EQ(send_call, 0);
    tune(2683, at_time(12, 0, 3));
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(std::string(qtc_501).size(), 154u);
    EXPECT_EQ(std::string(nato_qtc_1).size(), 31u);
    EXPECT_EQ(std::string(nato_qtc_2).size(), 91u);
    EXPECT_EQ(std::string(ovk_bcst_header).size(), 195u);
}

TEST_F(Band2, IndonesianCircuitsOnePerHour)
{
    const struct {
        int hour;
        const char* city;
    } cases[] = {{16, "BANGKA"}, {17, "BILLITON"}, {18, "PADANG"}, {19, "PALEMBANG"}, {20, nullptr}};
    for (const auto& c : cases) {
        tune(2822, at_time(c.hour, 0));
        if (!c.city) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.hour;
        EXPECT_NE(text(0).find(std::string("for ") + c.city + " ga?k"), std::string::npos);
    }
}

TEST_F(Band2, TimeStationAndWeatherCallsByTheHour)
{
    for (int hour : {3, 14}) {
        tune(2500, at_time(hour, 0));
        ASSERT_EQ(send_call, 2);
        EXPECT_NE(text(0).find("OMA   OMA   "), std::string::npos);
        EXPECT_EQ(qsa_table[0], 4);
        EXPECT_NE(text(1).find("MSF MSF"), std::string::npos);
        EXPECT_EQ(qsa_table[1], 3);
        EXPECT_EQ(sound_lines("loop: "), 1);
    }
    const struct {
        int hour, minute;
        bool on;
    } wx[] = {{3, 10, true}, {4, 10, false}, {4, 40, true}, {0, 29, true}};
    for (const auto& c : wx) {
        tune(2636, at_time(c.hour, c.minute));
        EXPECT_EQ(send_call, c.on ? 1 : 0) << c.hour << ":" << c.minute;
        if (c.on) {
            EXPECT_EQ(ton_table[0], 2222);
        }
    }
}

// ---- the distress frequency and the background -------------------------

TEST_F(Band2, DistressVoiceOutsideTheSilencePeriodsWithBgndOnOrOff)
{
    for (int on : {0, 1}) {
        bkgnd = on;
        tune(2182, at_time(12, 31, 1));
        EXPECT_EQ(sound_lines("string: play fone/ssb-002.wav"), 0) << on;
        tune(2182, at_time(12, 33, 1));
        EXPECT_EQ(sound_lines("string: play fone/ssb-002.wav"), 1) << on;
    }
}

TEST_F(Band2, BackgroundSectionOnlyWithBgnd)
{
    tune(2430, at_time(2, 30));
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(sound_record_log().empty());

    // both carrier rows run; the carrier call itself keeps the first
    bkgnd = 1;
    tune(2430, at_time(2, 30));
    EXPECT_EQ(sound_lines("loop: "), 2);
    EXPECT_EQ(sound_lines("loop: RX019.WAV busy"), 1);
    // 2350 kHz: nothing but the carrier of the night window
    tune(2350, at_time(2, 30));
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(sound_lines("loop: RX019.WAV"), 1);
    EXPECT_EQ(sound_lines("loop: RX019.WAV busy"), 0);
    tune(2350, at_time(16, 30));
    EXPECT_EQ(sound_lines("loop: "), 0);
}

TEST_F(Band2, BackgroundMarkerFaxAndTeleprinter)
{
    bkgnd = 1;
    tune(2160, at_time(10, 5));
    int k = slot_with("NU  MO MO MO MO MO MO MO MO MO MO MO MO MO NU +");
    ASSERT_NE(k, -1);
    EXPECT_EQ(spd_table[k], 16);
    EXPECT_EQ(ton_table[k], 1500);
    tune(2160, at_time(10, 6));
    EXPECT_EQ(slot_with("NU  MO"), -1);

    tune(2122, at_time(5, 0));
    EXPECT_EQ(sound_lines("string: play fone/fax-001.wav"), 1);
    EXPECT_EQ(sound_lines("string: play fone/rtt-002.wav"), 1);
}

// ---- the listing and the sweep -----------------------------------------

// Every kHz that the plan's tables name.
const int named_khz[] = {
    2002, 2010, 2011, 2014, 2019, 2020, 2021, 2022, 2023, 2024, 2034, 2036, 2037, 2039, 2040, 2042,
    2043, 2045, 2046, 2048, 2050, 2051, 2052, 2053, 2055, 2056, 2060, 2061, 2063, 2064, 2065, 2066,
    2067, 2070, 2072, 2075, 2078, 2080, 2082, 2091, 2096, 2101, 2103, 2104, 2107, 2110, 2111, 2112,
    2113, 2115, 2116, 2117, 2119, 2121, 2122, 2125, 2130, 2137, 2138, 2142, 2146, 2147, 2148, 2149,
    2150, 2151, 2152, 2153, 2155, 2156, 2157, 2159, 2160, 2162, 2163, 2165, 2167, 2168, 2169, 2170,
    2177, 2180, 2182, 2187, 2191, 2192, 2195, 2199, 2200, 2201, 2202, 2203, 2205, 2207, 2210, 2212,
    2213, 2215, 2216, 2217, 2221, 2227, 2230, 2231, 2232, 2235, 2237, 2239, 2245, 2246, 2247, 2248,
    2249, 2250, 2255, 2256, 2257, 2258, 2259, 2261, 2262, 2265, 2266, 2267, 2268, 2270, 2271, 2272,
    2273, 2274, 2275, 2278, 2279, 2280, 2281, 2282, 2285, 2290, 2291, 2292, 2295, 2297, 2298, 2300,
    2301, 2302, 2305, 2306, 2310, 2311, 2312, 2314, 2315, 2316, 2317, 2320, 2322, 2329, 2330, 2331,
    2332, 2340, 2341, 2342, 2346, 2347, 2348, 2349, 2350, 2352, 2355, 2357, 2358, 2359, 2362, 2365,
    2369, 2370, 2372, 2373, 2374, 2376, 2377, 2378, 2382, 2386, 2390, 2394, 2395, 2398, 2400, 2402,
    2405, 2407, 2410, 2413, 2418, 2420, 2422, 2426, 2428, 2429, 2430, 2431, 2432, 2436, 2437, 2440,
    2442, 2448, 2449, 2450, 2451, 2452, 2454, 2455, 2456, 2457, 2458, 2459, 2460, 2461, 2463, 2464,
    2465, 2467, 2474, 2475, 2476, 2477, 2479, 2480, 2485, 2488, 2490, 2492, 2493, 2494, 2500, 2502,
    2503, 2504, 2505, 2506, 2507, 2508, 2509, 2510, 2511, 2512, 2513, 2514, 2515, 2516, 2517, 2520,
    2522, 2523, 2524, 2525, 2528, 2529, 2530, 2531, 2532, 2533, 2534, 2535, 2536, 2537, 2540, 2542,
    2544, 2546, 2547, 2548, 2549, 2550, 2552, 2555, 2556, 2557, 2558, 2560, 2562, 2565, 2566, 2567,
    2570, 2571, 2572, 2573, 2574, 2575, 2576, 2577, 2579, 2580, 2581, 2582, 2583, 2584, 2585, 2587,
    2588, 2589, 2590, 2592, 2593, 2594, 2595, 2596, 2599, 2600, 2601, 2602, 2605, 2607, 2608, 2609,
    2610, 2611, 2612, 2614, 2615, 2616, 2617, 2620, 2622, 2624, 2625, 2626, 2627, 2628, 2630, 2631,
    2632, 2633, 2636, 2638, 2640, 2641, 2642, 2643, 2644, 2645, 2646, 2647, 2650, 2651, 2652, 2655,
    2657, 2659, 2660, 2661, 2662, 2665, 2666, 2667, 2669, 2670, 2671, 2672, 2673, 2674, 2675, 2676,
    2677, 2678, 2680, 2682, 2683, 2685, 2686, 2687, 2688, 2690, 2691, 2692, 2693, 2695, 2697, 2698,
    2700, 2702, 2703, 2705, 2707, 2710, 2711, 2712, 2715, 2716, 2717, 2718, 2719, 2720, 2721, 2722,
    2723, 2724, 2725, 2726, 2729, 2730, 2731, 2732, 2733, 2735, 2736, 2737, 2738, 2739, 2740, 2742,
    2745, 2746, 2747, 2748, 2749, 2750, 2752, 2753, 2754, 2755, 2757, 2758, 2759, 2762, 2766, 2767,
    2768, 2770, 2771, 2772, 2774, 2775, 2776, 2777, 2780, 2781, 2782, 2783, 2785, 2786, 2787, 2788,
    2789, 2790, 2792, 2793, 2795, 2796, 2797, 2798, 2799, 2800, 2801, 2802, 2803, 2804, 2805, 2806,
    2807, 2808, 2810, 2811, 2812, 2815, 2817, 2819, 2820, 2822, 2823, 2824, 2825, 2826, 2827, 2828,
    2829, 2830, 2831, 2833, 2834, 2835, 2836, 2837, 2838, 2839, 2840, 2841, 2842, 2843, 2844, 2845,
    2847, 2848, 2849, 2850, 2851, 2852, 2854, 2858, 2861, 2865, 2866, 2871, 2875, 2876, 2883, 2885,
    2886, 2887, 2889, 2890, 2891, 2892, 2895, 2898, 2900, 2901, 2907, 2909, 2912, 2922, 2925, 2929,
    2932, 2935, 2942, 2945, 2949, 2950, 2951, 2952, 2954, 2955, 2962, 2967, 2972, 2973, 2974, 2975,
    2976, 2982, 2992, 2993, 2994, 2996, 2998,
};

TEST(Band2Listing, EveryNamedKhzHasAnEntryAndNoneLiesOutside)
{
    int rows[32];
    for (int f : named_khz) EXPECT_GT(rows_naming(band_2_plan, f, rows, 32), 0) << f;
    EXPECT_EQ(plan_fault(band_2_plan), -1);
    EXPECT_EQ(sizeof named_khz / sizeof named_khz[0], 551u);
    // a kHz the tables do not name
    EXPECT_EQ(rows_naming(band_2_plan, 2001, rows, 32), 0);
}

TEST_F(Band2, SweepOfTheDial)
{
    // each weekday, both hour parities, day and night, first and last days
    const moment clocks[] = {
        {2026, 3, 1, 0, 0, 0, 1, 0},     {2026, 6, 15, 5, 31, 15, 502, 1}, {2026, 6, 30, 11, 44, 33, 333, 2},
        {2026, 7, 1, 16, 5, 0, 777, 3},  {2026, 12, 31, 21, 59, 59, 998, 4}, {2026, 7, 31, 19, 48, 30, 111, 5},
        {2026, 2, 28, 8, 20, 45, 250, 6},
    };
    EXPECT_GT(sweep(band_2, 2000, clocks, 7, 11), 100);
}

}  // namespace
