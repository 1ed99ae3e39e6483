// The band plan of 1000-1999 kHz at fixed clocks with seeded random sources:
// the daily tape, the GND entry and its alternative, the 1630 kHz weather
// calls, the amateur band, the spark ships, the beacons and their draws, the
// carrier rasters, the switches and a sweep of the dial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "bandplan/band_1/texts.h"
#include "bandplan/evaluator.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "stations/maritime/coast_broadcasts.h"
#include "engine_test_util.h"
#include "traffic_test_util.h"
#include "unchecked_plan.h"
#include "wave_bytes.h"

namespace {

using traffic_test::count;
using traffic_test::slot;

// In a directory of its own: carriers and rendered slots write files.
class Band1 : public BandPlanTest {
protected:
    Band1() : BandPlanTest(band_1) {}

    void SetUp() override
    {
        BandPlanTest::SetUp();
        bkgnd = 1;
        anm_sent = 0;
    }

    // The carrier requests of the pass: "RX019.WAV" or "RX019.WAV busy".
    static std::vector<std::string> carriers()
    {
        wave_files_written();  // written and looped on the slot file worker
        std::vector<std::string> out;
        for (const std::string& line : sound_record_log())
            if (line.rfind("loop: ", 0) == 0 && line != "loop: stop") out.push_back(line.substr(6));
        return out;
    }
    // The tone of the carrier file last written.
    static int carrier_tone()
    {
        wave_files_written();
        return static_cast<int>(le32(read_file("RX019.WAV"), 24)) / sampling;
    }
    // Runs only the nth entry (from 0, with its alternatives) that names kHz f.
    static void run_entry(int f, int nth)
    {
        int found[16];
        int n = rows_naming(band_1_plan, f, found, 16);
        int i = 0;
        for (int seen = -1; i < n; i++)
            if (plan_row(band_1_plan, found[i]).kind == row_kind::entry && ++seen == nth) break;
        ASSERT_LT(i, n);
        int rows = 1;
        while (i + rows < n && plan_row(band_1_plan, found[i + rows]).kind == row_kind::otherwise) rows++;
        freq = f;
        run_band_plan(unchecked_plan::of(1, 4, &plan_row(band_1_plan, found[i]), rows));
    }
};

TEST_F(Band1, TheNavalTapeIsOnOneKhzEachWeekdayButSunday)
{
    bkgnd = 0;
    const int tape_khz[7] = {0, 1679, 1745, 1830, 1680, 1830, 1953};  // by weekday, Sunday none
    for (int dow = 0; dow < 7; dow++) {
        for (int f : {1679, 1745, 1830, 1680, 1953}) {
            tune(f, june(7 + dow, 10, 3, 7, 500));  // the 7th is a Sunday
            SCOPED_TRACE(testing::Message() << "weekday " << dow << " at " << f);
            EXPECT_EQ(slots_with(dow < 4 ? "g23a g23a dhj58 1/2" : "g23b g23b dhj59 1/2"), f == tape_khz[dow] ? 1 : 0);
            if (f != tape_khz[dow]) continue;
            EXPECT_EQ(spd_table[0], 27);
            EXPECT_EQ(ton_table[0], dow < 4 ? 900 : 800);
            EXPECT_EQ(qsa_table[0], 3);
        }
    }
}

TEST_F(Band1, GndListInItsHoursOtherwiseTheCoastStationInOddHours)
{
    bkgnd = 0;
    struct Case {
        int hour, minute;
        bool list, coast;
    };
    const Case cases[] = {
        {13, 50, true, false}, {13, 47, true, false}, {13, 52, true, false}, {13, 53, false, true},
        {13, 10, false, true}, {5, 50, false, true},  {12, 50, false, false}, {22, 50, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        tune(1618, june(3, c.hour, c.minute, 7, 500));
        int gnd = -1;
        for (int k = 0; k < send_call; k++)
            if (text(k).find("GND") != std::string::npos) gnd = k;
        ASSERT_EQ(gnd >= 0, c.list || c.coast);
        if (gnd < 0) continue;
        EXPECT_EQ(text(gnd).find("HR TFC LIST") != std::string::npos, c.list);
        // the settings made before the schedule carry the signal in either branch
        EXPECT_EQ(ton_table[gnd], 888);
        EXPECT_EQ(qsa_table[gnd], 4);
        if (c.list) {
            EXPECT_EQ(spd_table[gnd], 20);
        }
    }
}

TEST_F(Band1, SettingsOfEntriesThatQueueNothingStay)
{
    // GND's settings are made before its hours are tested
    fix_utc(2026, 6, 3, 12, 50, 7, 500, 3);
    stn();
    clear_send_stack();
    run_entry(1618, 1);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(spd, 20);
    EXPECT_EQ(ton, 888);
    EXPECT_EQ(qsa, 4);

    // with HIST off the spark ship at 1200 kHz queues nothing and leaves its
    // settings and the bug key in force
    hist = 0;
    stn();
    clear_send_stack();
    run_entry(1200, 0);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    EXPECT_EQ(spd, 16);
    EXPECT_EQ(ton, 666);
    EXPECT_EQ(qsa, 3);
    EXPECT_NE(rto, 0);
}

TEST_F(Band1, TheObservationCallOnlyInEvenHoursWithItsCoin)
{
    bkgnd = 0;
    int heard[2] = {0, 0};
    for (int hour : {12, 15})
        for (uint32_t s = 1; s <= 96; s++) {
            tune(1618, june(3, hour, 10, 7, 500), s * 7919);
            heard[hour == 15] += slots_with("EJM") > 0;
        }
    EXPECT_GE(heard[0], 6);  // about 6 in 32
    EXPECT_LE(heard[0], 36);
    EXPECT_EQ(heard[1], 0);
}

TEST_F(Band1, GroundStationCallUpAndBeaconAtEveryHour)
{
    bkgnd = 0;
    for (int hour = 0; hour < 24; hour++) {
        SCOPED_TRACE(hour);
        tune(1618, june(3, hour, 30, 15, 501));  // second 15: the ground station and the beacon; odd ms: the call's text
        std::vector<std::string> s = texts();
        ASSERT_GE(s.size(), 3u);
        size_t n = s.size();
        EXPECT_NE(s[n - 3].find("PZP"), std::string::npos);
        EXPECT_NE(s[n - 2].find("KIS KIS DE KCZ KCZ K"), std::string::npos);
        EXPECT_NE(s[n - 1].find("YPT"), std::string::npos);
    }
}

TEST_F(Band1, WeatherCallsAt1630ByTheirHoursAndMinutes)
{
    bkgnd = 0;
    struct Case {
        int hour, minute;
        int vaf, vac;
    };
    const Case cases[] = {
        {5, 10, 1, 0},  {17, 29, 1, 0}, {17, 30, 0, 0}, {1, 0, 0, 1},   {1, 29, 0, 1}, {1, 30, 0, 0},
        {4, 19, 0, 1},  {16, 0, 0, 1},  {18, 19, 0, 1}, {18, 20, 0, 0}, {20, 50, 0, 1}, {20, 49, 0, 0},
        {2, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        tune(1630, june(3, c.hour, c.minute, 7, 500));
        EXPECT_EQ(slots_with("CQ CQ CQ DE VAF VAF VAF WX *"), c.vaf);
        EXPECT_EQ(slots_with("CQ CQ CQ DE VAC VAC VAC WX *"), c.vac);
        EXPECT_EQ(slots_with("alert bay"), 0);
        EXPECT_EQ(send_call, c.vaf + c.vac);
        for (int k = 0; k < send_call; k++) {
            EXPECT_EQ(spd_table[k], 19);
            EXPECT_EQ(ton_table[k], 1300);
            EXPECT_EQ(qsa_table[k], 1);
        }
    }
    // the announcement has its own hours and coin, whatever the weather call did
    int heard = 0;
    for (uint32_t s = 1; s <= 64; s++) {
        tune(1630, june(3, 19, 10, 7, 500), s * 104729);
        heard += slots_with("CQ CQ CQ DE VAF VAF VAF  = alert bay/vaf gd hr wx on request for cape lazo  merry island  and "
                            "alert bay  ans w/t on 500 kcs and fone on 1650 kcs + k");
    }
    EXPECT_GT(heard, 0);
    EXPECT_LT(heard, 32);
}

TEST_F(Band1, AmateurTrafficOnWeekdaysAndAContestOnSaturday)
{
    bkgnd = 0;
    for (int dow = 0; dow < 7; dow++) {
        SCOPED_TRACE(dow);
        for (int f : {1811, 1815, 1829}) {
            tune(f, june(7 + dow, 10, 4, 10, 500));  // by day, ms divisible by 5: the amateur call goes out
            ASSERT_GE(send_call, 1) << f;
            EXPECT_EQ(text(0).find("CQ TEST") != std::string::npos, dow == 6) << f;
        }
    }
    // outside the sub-band nothing of it
    tune(1810, june(13, 10, 4, 10, 500));
    EXPECT_EQ(send_call, 0);
    tune(1830, june(13, 10, 4, 10, 500));
    EXPECT_EQ(slots_with("CQ TEST"), 0);
}

TEST_F(Band1, SparkShipsAt1000KhzEachWithItsCoin)
{
    int most = 0, least = 99;
    for (uint32_t s = 1; s <= 40; s++) {
        tune(1000, june(3, 23, 10, 7, 500), s * 2654435761u);
        int sparks = 0;
        for (int k = 0; k < send_call; k++) sparks += spark_table[k];
        EXPECT_EQ(sparks, send_call);
        most = std::max(most, sparks);
        least = std::min(least, sparks);
        EXPECT_LE(sparks, 6);
        // at night 1000 kHz is on the 10 kHz raster
        EXPECT_EQ(carriers().size(), 1u);
    }
    EXPECT_EQ(least, 0);
    EXPECT_GE(most, 3);

    hist = 0;
    for (uint32_t s = 1; s <= 20; s++) {
        tune(1000, june(3, 23, 10, 7, 500), s * 2654435761u);
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(carriers().size(), 1u);
    }
}

TEST_F(Band1, BeaconsLoopTheirIdentifierInSecondsDivisibleByFive)
{
    bkgnd = 0;
    struct Case {
        int khz, second;
        std::vector<std::string> idents;
    };
    const Case cases[] = {
        {1627, 10, {"NPA", "SAC"}}, {1670, 55, {"PAH", "ESM"}}, {1610, 0, {"TDA"}}, {1180, 20, {"Y"}},
        {1734, 5, {"XPC"}},         {1627, 11, {}},             {1610, 14, {}},      {1005, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.khz << " second " << c.second);
        tune(c.khz, june(3, 10, 31, c.second, 500));
        int first = send_call - static_cast<int>(c.idents.size());
        ASSERT_GE(first, 0);
        for (size_t i = 0; i < c.idents.size(); i++) {
            int k = first + static_cast<int>(i);
            std::string s = text(k);
            EXPECT_GE(count(s, c.idents[i] + std::string(15, ' ')), 20u);
            EXPECT_EQ(qsa_table[k], 0);
            EXPECT_GE(spd_table[k], 12);
            EXPECT_LE(spd_table[k], 14);
            EXPECT_GE(ton_table[k], 1500);
            EXPECT_LE(ton_table[k], 1999);
        }
        if (c.idents.empty()) {
            EXPECT_EQ(send_call, 0);
        }
    }
}

// How many draws of the runtime generator `fn` makes from seed s (it makes
// fewer than 200).
template <class F>
int rand_draws(uint32_t s, F fn)
{
    seed_draws(s, s);
    fn();
    int next = std::rand();
    std::srand(s);
    for (int k = 0; k < 200; k++)
        if (std::rand() == next) return k;
    return -1;
}

TEST_F(Band1, EachBeaconDrawsThreeTimesAndReadsTheSecondAfresh)
{
    bkgnd = hist = 0;
    const moment at = june(3, 10, 31, 10, 500);
    fix_utc(at);
    const uint32_t s = 4242;
    std::srand(s);
    int r[64];
    for (int& v : r) v = std::rand();

    // the dispatch's own parameter draw comes first
    int start = rand_draws(s, [] {
        stn();
        clear_send_stack();
    });
    // one beacon: speed and tone from its first two draws, the third unused
    int single = rand_draws(s, [&] { tune(1610, at, 4242); });
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 12 + r[start] % 3);
    EXPECT_EQ(ton_table[0], 1500 + r[start + 1] % 500);
    int closing = rand_draws(s, [] {
        stn();
        clear_send_stack();
        send_still("TDA               ");
    });
    EXPECT_EQ(single - closing, 3);

    // two beacons: the second draws after the first one's draws and close
    int twice = rand_draws(s, [&] { tune(1627, at, 4242); });
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(twice - start, 2 * (single - start));
    EXPECT_EQ(spd_table[0], 12 + r[start] % 3);
    EXPECT_EQ(ton_table[0], 1500 + r[start + 1] % 500);
    EXPECT_EQ(spd_table[1], 12 + r[single] % 3);
    EXPECT_EQ(ton_table[1], 1500 + r[single + 1] % 500);

    // the second is read again for the second row, after the first one's
    // close has read the clock (here at second 11)
    fix_utc(2026, 6, 3, 10, 31, 11, 500, 3);
    freq = 1627;
    stn();
    clear_send_stack();
    t.wSecond = 10;
    band_1();
    ASSERT_EQ(send_call, 1);
    EXPECT_NE(text(0).find("NPA"), std::string::npos);
}

TEST_F(Band1, CarrierRastersAndTheirRandomStrengths)
{
    struct Case {
        int khz, hour;
        int starts;             // carrier requests; later ones find the first playing
        int tone_lo, tone_hi;   // of the carrier last written
        std::set<int> strengths;
    };
    const Case cases[] = {
        {1008, 12, 1, 900, 1199, {2, 3, 4, 5}},  {1593, 12, 1, 900, 1199, {2, 3, 4, 5}},
        {1010, 23, 1, 1300, 1899, {0, 1}},       {1690, 2, 1, 1300, 1899, {0, 1}},
        {1080, 23, 2, 1300, 1899, {0, 1}},       {1080, 12, 1, 900, 1199, {2, 3, 4, 5}},
        {1010, 12, 0, 0, 0, {}},                 {1700, 23, 0, 0, 0, {}},
        {1602, 12, 1, 1500, 1500, {1}},          {1602, 23, 1, 1500, 1500, {1}},
        {1734, 23, 1, 1300, 1300, {0}},          {1009, 23, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.khz << " at " << c.hour);
        std::set<int> seen;
        for (uint32_t s = 1; s <= 24; s++) {
            tune(c.khz, june(3, c.hour, 20, 7, 500), s * 40503);
            std::vector<std::string> loops = carriers();
            ASSERT_EQ(static_cast<int>(loops.size()), c.starts);
            if (!c.starts) continue;
            EXPECT_EQ(loops[0], "RX019.WAV");
            for (size_t i = 1; i < loops.size(); i++) EXPECT_EQ(loops[i], "RX019.WAV busy");
            EXPECT_GE(carrier_tone(), c.tone_lo);
            EXPECT_LE(carrier_tone(), c.tone_hi);
            seen.insert(carrier_strength());
        }
        EXPECT_EQ(seen, c.strengths);
    }
    // with BGND off no raster, no background carrier
    bkgnd = 0;
    for (int f : {1008, 1080, 1602, 1734}) {
        tune(f, june(3, 23, 20, 7, 500));
        EXPECT_TRUE(carriers().empty()) << f;
    }
}

TEST_F(Band1, BothBackgroundSectionsAndBothHistSectionsFollowTheirSwitch)
{
    struct Case {
        int khz, hour;
        bool hist_only;  // else BGND only
    };
    const Case cases[] = {{1175, 10, true}, {1724, 10, true}, {1780, 3, true}, {1853, 10, false}, {1874, 22, false}};
    for (const Case& c : cases)
        for (int on = 0; on < 2; on++) {
            SCOPED_TRACE(testing::Message() << c.khz << (c.hist_only ? " hist " : " bkgnd ") << on);
            hist = c.hist_only ? on : 1;
            bkgnd = c.hist_only ? 1 : on;
            tune(c.khz, june(3, c.hour, 20, 7, 500));
            EXPECT_EQ(send_call, on);
        }
    // the voice recording of the first background section (its 45-baud
    // teleprinter row has no recording)
    const std::string voice = "string: play fone/ssb-002.wav";
    for (int on = 0; on < 2; on++) {
        bkgnd = on;
        for (int second : {12, 13}) {
            tune(1900, june(3, 10, 20, second, 500));
            wave_files_written();  // recordings are played on the slot file worker
            std::vector<std::string> log = sound_record_log();
            EXPECT_EQ(std::count(log.begin(), log.end(), voice), on && second % 4 == 0) << second;
        }
    }
}

TEST_F(Band1, TheFigureGroupsAt1933StayOpenAndAreNeverHeard)
{
    bkgnd = 0;
    tune(1933, june(3, 10, 21, 7, 500));
    EXPECT_EQ(send_call, 0);
    EXPECT_GT(send_len[0], 400);
    tune(1933, june(3, 10, 22, 7, 500));
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
}

// Every kHz at clocks of both hour parities, day and night, each weekday,
// the first and the last day of a month, with HIST and BGND on and off.
TEST_F(Band1, SweepOfTheDial)
{
    // June 2026: the 1st is a Monday.
    const moment clocks[] = {
        {2026, 6, 1, 0, 5, 0, 0, 1},      {2026, 6, 2, 13, 47, 10, 501, 2}, {2026, 6, 3, 6, 30, 15, 250, 3},
        {2026, 6, 4, 21, 51, 25, 999, 4}, {2026, 6, 5, 17, 12, 30, 500, 5}, {2026, 6, 6, 1, 0, 35, 1, 6},
        {2026, 6, 7, 12, 59, 55, 77, 0},  {2026, 6, 30, 23, 59, 40, 640, 2},
    };
    EXPECT_GT(sweep(band_1, 1000, clocks, 8, 7), 50);
}

}  // namespace
