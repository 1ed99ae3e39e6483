/*
 * Tests the time-of-day predicates, the clock helpers, the random draw and the month length
 * against a clock pinned by fix_utc. A table pairs a fixed hour and minute with a predicate, its
 * argument and the 0 or 1 it must return, with small wrappers making two-argument predicates fit
 * the table. Other tests sweep all 24 hours for complementary pairs, check that bad ct windows
 * leave two code-110 records in the debug log, and compare the rates of cond over many draws.
 * Tests that pin the clock release it with fix_clock(nullptr) so later tests read the real clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "fixed_clock.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "temp_dir.h"

namespace {

// One row: the hour and minute to fix, the predicate with its argument, the expected result, and
// the label printed on failure.
struct Case {
    const char* what;
    int hour, minute;
    int (*pred)(int);
    int arg;
    int expected;
};

// These bind fixed bounds so ct and min_period fit the int(int) pointer; the int they receive is
// ignored.
int ct_2200_200(int) { return ct(2200, 200); }
int ct_800_1700(int) { return ct(800, 1700); }
int ct_1200_1200(int) { return ct(1200, 1200); }
int min_period_10_0(int) { return min_period(10, 0); }
int min_period_20_10(int) { return min_period(20, 10); }
int min_period_5_10(int) { return min_period(5, 10); }

// ct(2200, 200) spans midnight: 22:00 and 01:59 are in, 02:00 and 21:59 out, so the start is
// included and the end excluded, while equal bounds hold at any minute. sked(30) holds 00:30 to
// 00:34 and sked(1415) holds 14:15 to 14:19, a five-minute span that does not wrap, since
// sked(2358) gives 0 at 00:00.
const Case cases[] = {
    {"ct across midnight, 23:59", 23, 59, ct_2200_200, 0, 1},
    {"ct across midnight, 01:59", 1, 59, ct_2200_200, 0, 1},
    {"ct across midnight, end excluded", 2, 0, ct_2200_200, 0, 0},
    {"ct across midnight, before start", 21, 59, ct_2200_200, 0, 0},
    {"ct across midnight, start included", 22, 0, ct_2200_200, 0, 1},
    {"ct day window, start", 8, 0, ct_800_1700, 0, 1},
    {"ct day window, end excluded", 17, 0, ct_800_1700, 0, 0},
    {"ct day window, last minute", 16, 59, ct_800_1700, 0, 1},
    {"ct equal bounds always", 3, 17, ct_1200_1200, 0, 1},
    {"sked(30) start", 0, 30, sked, 30, 1},
    {"sked(30) end", 0, 34, sked, 30, 1},
    {"sked(30) after", 0, 35, sked, 30, 0},
    {"sked(30) other hour", 1, 30, sked, 30, 0},
    {"sked(1415)", 14, 19, sked, 1415, 1},
    {"sked(1415) after", 14, 20, sked, 1415, 0},
    {"sked(2358) 23:59", 23, 59, sked, 2358, 1},
    {"sked(2358) no wrap", 0, 0, sked, 2358, 0},
    {"min_sked(57) at 59", 5, 59, min_sked, 57, 1},
    {"min_sked(57) at 56", 5, 56, min_sked, 57, 0},
    {"min_period(10, 0) never", 5, 5, min_period_10_0, 0, 0},
    {"min_period(20, 10) never", 5, 15, min_period_20_10, 0, 0},
    {"min_period(5, 10) last", 5, 9, min_period_5_10, 0, 1},
    {"min_period(5, 10) end excluded", 5, 10, min_period_5_10, 0, 0},
    {"ms10(0) minute 9", 7, 9, ms10, 0, 1},
    {"ms30(30) minute 59", 7, 59, ms30, 30, 1},
    {"oh_sked(1900) never", 19, 0, oh_sked, 1900, 0},
    {"oh_sked(10) odd hour", 19, 12, oh_sked, 10, 1},
    {"oh_sked(10) even hour", 18, 12, oh_sked, 10, 0},
    {"eh_sked(10) even hour", 18, 14, eh_sked, 10, 1},
    {"mh(-1) always", 0, 0, mh, -1, 1},
    {"ml(0) never", 0, 0, ml, 0, 0},
    {"h(24) never", 0, 0, h, 24, 0},
    {"h_6(8) at 58", 3, 58, h_6, 8, 1},
    {"h_6(8) at 8", 3, 8, h_6, 8, 1},
    {"h_6(8) at 9", 3, 9, h_6, 8, 0},
    {"hh(5) at 6", 6, 0, hh, 5, 1},
    {"hl(6) at 6", 6, 0, hl, 6, 0},
};

// The predicates read a fixed clock.
class Predicates : public ::testing::Test {
protected:
    // Releases the pinned clock after each test so no later test reads a stale time.
    void TearDown() override { fix_clock(nullptr); }
};

}  // namespace

// Only the time of day changes between rows; the date is the same for all.
TEST_F(Predicates, TableOfEdges)
{
    for (const Case& c : cases) {
        fix_utc(2026, 12, 15, c.hour, c.minute);
        EXPECT_EQ(c.pred(c.arg), c.expected) << c.what;
    }
}

// At every hour each day/night pair, and oh/eh, must sum to exactly 1, so one holds and the other
// does not.
TEST_F(Predicates, DayNightFamiliesAreComplements)
{
    for (int hour = 0; hour < 24; ++hour) {
        fix_utc(2026, 12, 15, hour, 0);
        EXPECT_EQ(day() + night(), 1) << hour;
        EXPECT_EQ(reg1rus_day() + reg1rus_night(), 1) << hour;
        EXPECT_EQ(reg2_day() + reg2_night(), 1) << hour;
        EXPECT_EQ(reg3m_day() + reg3m_night(), 1) << hour;
        EXPECT_EQ(reg3f_day() + reg3f_night(), 1) << hour;
        EXPECT_EQ(oh() + eh(), 1) << hour;
    }
    // At minute 0, day() is 1 at 06:00 and 17:00 and 0 at 05:00 and 18:00.
    const int bounds[][2] = {{5, 0}, {6, 1}, {17, 1}, {18, 0}};
    for (const auto& b : bounds) {
        fix_utc(2026, 12, 15, b[0], 0);
        EXPECT_EQ(day(), b[1]) << b[0];
    }
    fix_utc(2026, 12, 15, 9, 0);
    EXPECT_EQ(reg3f_day(), 1);
    fix_utc(2026, 12, 15, 10, 0);
    EXPECT_EQ(reg3f_day(), 0);
}

// The debug records go to RX_LOG.TXT in the working directory, so the test runs in a fresh
// temporary directory and reads the log before switching back to the old one.
TEST_F(Predicates, InvalidCtWindowReportsCode110)
{
    const std::string dir = test_tmp::make_temp_dir("zv_sched");
    ASSERT_FALSE(dir.empty());
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    debug = 1;
    fix_utc(2026, 12, 15, 1, 0);
    // An hour of 2400 and a minute of 60 in 1260 are both out of range: each call returns 0 and
    // should leave one code-110 record.
    int late_hour = ct(2400, 100);
    fix_utc(2026, 12, 15, 1, 0);
    int late_minute = ct(1260, 1300);
    debug = 0;
    std::ifstream in("RX_LOG.TXT");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(chdir(old), 0);
    test_tmp::remove_temp_dir(dir);

    EXPECT_EQ(late_hour, 0);
    EXPECT_EQ(late_minute, 0);
    std::string log = text.str();
    size_t first = log.find("Error code: 110");
    ASSERT_NE(first, std::string::npos);
    // The second search starts one byte past the first match, so two separate records are
    // required.
    EXPECT_NE(log.find("Error code: 110", first + 1), std::string::npos);
}

// The date fixed is in February, yet 28 goes to 29 and 29 to 30 while both 30 and 31 go to 1.
// Clearing t first shows that next_day fills t.wDay with the current day.
TEST(Clock, NextDayIgnoresTheMonth)
{
    const int days[][2] = {{29, 30}, {30, 1}, {31, 1}, {28, 29}, {1, 2}};
    for (const auto& d : days) {
        fix_utc(2026, 2, d[0], 12, 0);
        t = system_time{};
        EXPECT_EQ(next_day(), d[1]) << d[0];
        EXPECT_EQ(t.wDay, d[0]);
    }
    fix_clock(nullptr);
}

TEST(Random, DrawsDifferAndRefreshTheClock)
{
    // Clearing t before the draws shows that myrand reads the fixed clock into t, giving hour 10
    // and second 30 afterwards.
    fix_utc(2026, 12, 15, 10, 20, 30, 400, 2);
    t = system_time{};
    uint32_t a = myrand();
    uint32_t b = myrand();
    EXPECT_NE(a, b);
    EXPECT_EQ(t.wHour, 10);
    EXPECT_EQ(t.wSecond, 30);
    fix_clock(nullptr);
}

TEST(Random, CondRates)
{
    EXPECT_EQ(cond(0), 0);
    const int draws = 32000;
    int ones = 0, halves = 0, quarters = 0, thirteenths = 0;
    for (int i = 0; i < draws; ++i) {
        ones += cond(1);
        halves += cond(2);
        quarters += cond(4);
        thirteenths += cond(13);
    }
    EXPECT_EQ(ones, draws);
    EXPECT_NEAR(halves / double(draws), 16 / 32.0, 0.02);
    EXPECT_NEAR(quarters / double(draws), 8 / 32.0, 0.02);
    EXPECT_NEAR(thirteenths / double(draws), 3 / 32.0, 0.02);
}

TEST(Calendar, DaysInMonth)
{
    struct Case { int month, year, days; };
    // Any int month is taken modulo 12 with 0 as December: -1 gives November, INT_MAX (7 above a
    // multiple of 12) gives July, and INT_MIN (4 modulo 12) gives April; 1900 is not a leap year,
    // 2000 is.
    const Case cases[] = {{1, 2026, 31}, {2, 2026, 28}, {2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29},
                          {4, 2026, 30}, {12, 2026, 31}, {13, 2026, 31}, {0, 2026, 31},
                          // any month modulo 12, February of a leap year too, at the ends of int
                          {14, 2024, 29}, {-10, 2024, 29}, {-1, 2026, 30}, {-12, 2026, 31},
                          {INT_MAX, 2026, 31}, {INT_MAX - 1, 2026, 30}, {INT_MAX - 5, 2024, 29},
                          {INT_MIN, 2026, 30}, {INT_MIN + 1, 2026, 31}};
    for (const Case& c : cases) EXPECT_EQ(days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
}
