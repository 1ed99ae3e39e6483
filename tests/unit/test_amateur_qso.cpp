// The amateur station database, the pair finder, the band entry, the QSO
// script and the national QSOs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/services/amateur_qso.h"
#include "station_test_util.h"
#include "traffic_test_util.h"

using namespace station_test;
using namespace traffic_test;

namespace {

// A row is workable only when both its operator name and its QTH are non-empty. The pair tests
// hold every drawn station to this, and CountsAndQuotas counts drawn rows that pass it.
bool complete(int row) { return amateur_op[row][0] && amateur_qth[row][0]; }

// Compares only the first strlen(p) characters of s, so an empty p matches any s.
bool begins(const char* s, const char* p) { return std::strncmp(s, p, std::strlen(p)) == 0; }

// The pair globals agree with the rows they name.
void expect_pair_from_rows()
{
    // EXPECT_STREQ compares contents, not pointers. am1_nr and am2_nr must already hold valid row
    // indices when this is called.
    EXPECT_STREQ(am_1, amateur[am1_nr]);
    EXPECT_STREQ(name_1, amateur_op[am1_nr]);
    EXPECT_STREQ(qth_1, amateur_qth[am1_nr]);
    EXPECT_STREQ(am_2, amateur[am2_nr]);
    EXPECT_STREQ(name_2, amateur_op[am2_nr]);
    EXPECT_STREQ(qth_2, amateur_qth[am2_nr]);
}


// Each test starts at 3550 kHz with a fixed clock and fixed draws, so every pair and over comes
// out the same on each run.
class Amateur : public ::testing::Test {
protected:
    void SetUp() override
    {
        freq = 3550;
        // 10:21:15.501 is the first BandEntryByClock case, where the band entry sends nothing.
        fix_utc(2026, 12, 7, 10, 21, 15, 501);
        fresh_draws(52183, 7);
    }
    // Passing a null pointer to fix_clock keeps the fixed time from carrying into later tests.
    void TearDown() override { fix_clock(nullptr); }
};

// ---- data ------------------------------------------------------------------

TEST(AmateurTable, CountsAndQuotas)
{
    // The set folds duplicate calls together, so the size check below proves every call in the
    // table is distinct.
    std::set<std::string> calls;
    int names = 0, places = 0, full = 0, slashed = 0;
    int d = 0, f = 0, sp = 0, sm = 0;
    for (int i = 0; i < AMATEUR_ROWS; i++) {
        ASSERT_TRUE(amateur[i][0]) << i;
        calls.insert(amateur[i]);
        // Operator names are at most 9 characters and QTHs at most 24.
        EXPECT_LE(std::strlen(amateur_op[i]), 9u) << i;
        EXPECT_LE(std::strlen(amateur_qth[i]), 24u) << i;
        names += amateur_op[i][0] != 0;
        places += amateur_qth[i][0] != 0;
        slashed += std::strchr(amateur[i], '/') != nullptr;
        // Only the first AMATEUR_DRAWN rows count towards full and the prefix quotas. Rows past
        // that still add to the name, place and slash counts.
        if (i < AMATEUR_DRAWN && complete(i)) {
            full++;
            d += amateur[i][0] == 'D';
            f += amateur[i][0] == 'F';
            sp += begins(amateur[i], "SP");
            sm += begins(amateur[i], "SM");
        }
    }
    EXPECT_EQ(calls.size(), static_cast<size_t>(AMATEUR_ROWS));
    // These are exact counts over the whole table, so any edit to the rows must update them.
    EXPECT_EQ(names, 457);
    EXPECT_EQ(places, 456);
    EXPECT_EQ(full, 451);
    EXPECT_EQ(slashed, 16);
    // The prefix counts are lower bounds: adding drawn complete rows keeps them passing, and
    // removing rows can break them.
    EXPECT_GE(d, 61);
    EXPECT_GE(f, 15);
    EXPECT_GE(sp, 11);
    EXPECT_GE(sm, 10);
}

// Every call has the amateur form in the prefix block of its country, and
// the calls of the national QSOs belong to their nations' blocks.
TEST(AmateurTable, FormAndPrefixBlocks)
{
    // The prefix that base captures in group 1 must be one of these strings. Calls starting with D
    // are further limited to DA through DR below.
    static const std::set<std::string> blocks = {
        // USA, Canada, Japan, China, Taiwan, Australia, New Zealand
        "K", "W", "N", "KA", "KB", "WA", "WB", "AA", "AB", "VE", "JA", "JH", "JR", "JE", "BY", "BV",
        "VK", "ZL",
        // USSR
        "UA", "RA", "UB", "UT", "UY", "UC", "UP", "UQ", "UR", "UL", "UF",
        // Europe
        "DL", "DK", "DJ", "DF", "DG", "DH", "DB", "DC", "F", "SP", "SM", "SK", "OK", "OL", "HA", "HG",
        "YO", "LZ", "YU", "I", "IK", "EA", "CT", "G", "GM", "GW", "GI", "EI", "PA", "PE", "ON", "LX",
        "HB", "OE", "OZ", "LA", "OH", "TF", "SV", "TA",
        // the Americas, Africa and Asia
        "PY", "PP", "LU", "YV", "CO", "CE", "CX", "XE", "ZS", "HL", "9V", "4X", "4Z", "VU",
    };
    // In a head/tail call whose tail is neither P nor M, the head must be one of these, and the
    // tail is checked as the base call.
    static const std::set<std::string> visited = {"OE", "HB0", "LX", "EI", "LA", "VE"};
    // One or two letters, or a digit and a letter, then one digit and one to three letters. For
    // example K1ABC gives group 1 "K", DL1LE gives "DL", and 9V1IW gives "9V".
    const std::regex base("^([A-Z]{1,2}|[0-9][A-Z])[0-9][A-Z]{1,3}$");
    for (int i = 0; i < AMATEUR_ROWS; i++) {
        std::string c = amateur[i];
        SCOPED_TRACE(c);
        // The 9-character limit covers the whole call, including any slash and suffix.
        ASSERT_LE(c.size(), 9u);
        std::string b = c;
        size_t slash = c.find('/');
        if (slash != std::string::npos) {
            std::string head = c.substr(0, slash), tail = c.substr(slash + 1);
            // A /P or /M suffix leaves the head as the base call.
            if (tail == "P" || tail == "M") {
                b = head;
            } else {
                EXPECT_TRUE(visited.count(head));
                b = tail;
            }
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_match(b, m, base));
        EXPECT_TRUE(blocks.count(m[1].str()));
        // This tests the full call, so a D call carrying /P or /M is held to DA..DR as well.
        if (c[0] == 'D') {
            EXPECT_LE(c[1], 'R');  // Germany: DA..DR
        }
    }
}

TEST(AmateurTable, WeatherAndAntennas)
{
    EXPECT_STREQ(amateur_wx[0], "SUNNY");
    EXPECT_STREQ(amateur_wx[1], "CLOUDY");
    EXPECT_STREQ(amateur_wx[2], "RAIN");
    EXPECT_STREQ(amateur_wx[3], "");
    // Index 9 is FD4. EvenMinuteQso sees exactly nine antennas and never FD4, which fits antennas
    // being drawn from indices 0..8.
    EXPECT_STREQ(amateur_ant[0], "DIPOLE");
    EXPECT_STREQ(amateur_ant[8], "WINDOM");
    EXPECT_STREQ(amateur_ant[9], "FD4");
}

TEST(AmateurTable, NationalOvers)
{
    // Pins the exact lengths of the German evening format and the Polish over format, so any edit
    // to either text shows up here.
    EXPECT_EQ(std::strlen(german_over.evening->format), 181u);
    EXPECT_EQ(std::strlen(polish_over.over.format), 157u);
    for (const national_over* o : {&german_over, &polish_over, &french_over, &swedish_over}) {
        SCOPED_TRACE(o->prefix);
        // The letters match the arguments NationalQsos formats with: am_1, am_2, name_1, temp,
        // temp, am_1, am_2. The evening form adds a second temp, temp-2 pair.
        EXPECT_EQ(conversions(o->over.format), "sssddss");
        EXPECT_EQ(std::string(o->over.format).find("..."), std::string::npos);
        EXPECT_EQ(std::string(o->over.format).find("txt"), std::string::npos);
    }
    EXPECT_EQ(conversions(german_over.evening->format), "sssddddss");
    const std::string opening = "%s DE %s  ALLES OK LBR %s = = HIER TEMP IST %d/%d %d/%d GRAD";
    // rfind(x, 0) == 0 is a starts-with test.
    EXPECT_EQ(std::string(german_over.evening->format).rfind(opening, 0), 0u);
    // The searched tail is 33 characters long, so finding it at 157 - 33 = 124 means it ends the
    // Polish format exactly.
    EXPECT_EQ(std::string(polish_over.over.format).find("73 73 GB GL ES MNI DX  %s DE %s K"), 157u - 33u);
    // With no evening form, polish_qso can only use over.format, which matches NationalQsos
    // expecting the plain over at 19:00.
    EXPECT_EQ(polish_over.evening, nullptr);
}

// ---- pairs -------------------------------------------------------------------

TEST_F(Amateur, FindTwoStationsGivesAWorkablePair)
{
    // Two hundred draws from the fixed seed. Each must give two distinct rows, both below
    // AMATEUR_DRAWN and both complete.
    for (int k = 0; k < 200; k++) {
        find_2stns();
        ASSERT_NE(am1_nr, am2_nr);
        ASSERT_LT(am1_nr, AMATEUR_DRAWN);
        ASSERT_LT(am2_nr, AMATEUR_DRAWN);
        ASSERT_TRUE(complete(am1_nr) && complete(am2_nr));
        expect_pair_from_rows();
    }
}

// No pair fits: the search stops at its cap and keeps its last draw.
TEST_F(Amateur, PairSearchStopsAtItsCap)
{
    // No call begins with QQ, so the search runs out its draws and returns 0. The globals still
    // match the rows of its last draw.
    EXPECT_EQ(find_pair("QQ", PAIR_DRAWS), 0);
    expect_pair_from_rows();
    // Within NATIONAL_PAIR_DRAWS a pair of SP calls is found, and find_pair returns 1.
    EXPECT_EQ(find_pair("SP", NATIONAL_PAIR_DRAWS), 1);
    EXPECT_TRUE(begins(am_1, "SP") && begins(am_2, "SP"));
    EXPECT_NE(am1_nr, am2_nr);
    expect_pair_from_rows();
}

TEST_F(Amateur, DistantStationsWeakerBelowSevenMegahertz)
{
    // Each case puts a call in am_1, sets the band and a starting qsa, and gives the qsa expected
    // after amateur_prop.
    struct Case {
        const char* call;
        int khz, before, after;
    };
    // Below 7000 kHz, distant calls end at 1 whether they start at 2 or 3, so the new value is not
    // a plain subtraction. UA9 ends at 2, UA3 and DL keep 3, and 6999 kHz still counts as below
    // seven megahertz while 7004 does not.
    const Case cases[] = {
        {"K1ABC", 3550, 3, 1}, {"W6XX", 1829, 3, 1},  {"N4AB", 3550, 2, 1},   {"AA2SF", 3550, 3, 1},
        {"JA1DP", 3550, 3, 1}, {"BY4IRT", 3550, 3, 1}, {"VK3LD", 3550, 3, 1}, {"9V1IW", 3550, 3, 1},
        {"CO8CT", 3550, 3, 1}, {"HL1UEN", 3550, 3, 1}, {"LU7VA", 3550, 3, 1}, {"PY5WOM", 3550, 3, 1},
        {"YV1YR", 3550, 3, 1}, {"ZS5TR", 3550, 3, 1},  {"UA9SX", 3550, 3, 2}, {"UA0FX", 3550, 3, 1},
        {"UA3NU", 3550, 3, 3}, {"DL1LE", 3550, 3, 3},  {"K1ABC", 7004, 3, 3}, {"UA9SX", 7000, 0, 0},
        {"ZS5TR", 6999, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " at " + std::to_string(c.khz));
        std::strcpy(am_1, c.call);
        freq = c.khz;
        qsa = c.before;
        amateur_prop();
        EXPECT_EQ(qsa, c.after);
    }
}

// ---- the band entry ----------------------------------------------------------

TEST_F(Amateur, BandEntryByClock)
{
    // signals is the expected send_call, and what selects the check made on slot 0.
    struct Case {
        int hour, minute, second, ms;
        int signals;
        const char* what;  // "none", "tuning", "vvv", "cq", "qso"
    };
    // At 13 seconds the odd minute gives tuning and the even minute gives vvv. At night with 502
    // ms, 22:20:14 still gives the CQ.
    const Case cases[] = {
        {10, 21, 15, 501, 0, "none"},  // by day the milliseconds must divide by 5
        {22, 21, 15, 501, 0, "none"},  // at night they must be even
        {10, 21, 13, 500, 1, "tuning"}, {10, 20, 13, 500, 1, "vvv"},
        {10, 20, 14, 500, 1, "cq"},     {22, 20, 14, 502, 1, "cq"},
        {10, 20, 15, 500, 1, "qso"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        fix_utc(2026, 12, 7, c.hour, c.minute, c.second, c.ms);
        // Clearing first means send_call and slot 0 reflect only this call.
        clear_send_stack();
        amateur_tfc();
        ASSERT_EQ(send_call, c.signals);
        if (c.signals == 0) {
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        std::string s = plain(slot(0));
        std::string what = c.what;
        if (what == "tuning") {
            // The tuning signal holds nothing but \x04 and blanks.
            EXPECT_EQ(s.find_first_not_of(std::string("\x04 ")), std::string::npos);
        } else if (what == "vvv") {
            EXPECT_EQ(s.find("CQ"), std::string::npos);
            EXPECT_EQ(s.find_first_not_of("V "), std::string::npos);
        } else if (what == "cq") {
            // The CQ is five copies of the CQ line, each padded with 17 blanks, followed by
            // pauses(5).
            std::string cq = "CQ CQ CQ DE " + std::string(am_1) + " " + am_1 + " " + am_1 + " K" + std::string(17, ' ');
            EXPECT_EQ(s, cq + cq + cq + cq + cq + pauses(5));
        } else {
            EXPECT_NE(s.find(" UR RST 5"), std::string::npos);
        }
    }
}

// ---- the QSO script ----------------------------------------------------------

TEST_F(Amateur, OddMinuteQsoAndNewPartner)
{
    fix_utc(2026, 12, 7, 10, 21, 15, 501);
    // The pair is copied before amateur_qso runs because the script replaces station 2 afterwards.
    // The copies keep the pair the script actually used.
    find_2stns();
    std::string a = am_1, b = am_2, na = name_1, nb = name_2, qa = qth_1, qb = qth_2;
    int row1 = am1_nr;
    amateur_qso();
    ASSERT_EQ(send_call, 1);
    std::string s = plain(slot(0));
    std::string cq = "CQ CQ CQ DE " + a + " " + a + " " + a + " K";
    // The script in order. Each line is searched for from the end of the previous match, so text
    // may appear between lines, such as the RST digits.
    const std::string lines[] = {
        cq + "  ",
        a + " DE " + b + " " + b + " K",
        b + " DE " + a + " GM UR RST 5",
        "MY NAME " + na + " " + na + " QTH " + qa + " " + qa + " HW? " + b + " DE " + a + " K",
        a + " DE " + b + " CFM " + na + " UR RST 5",
        "NAME " + nb + " " + nb + " ES QTH " + qb + " " + qb + " HW? " + a + " DE " + b + " K",
        b + " DE " + a + " RR TKS FOR INFO AND NICE QSO DR OM " + nb + " HR QRU",
        "ROK " + a + " DE " + b + " TNX FOR QSO " + na + " CUL 73 ES DX + " + a + " DE " + b + " ] ee",
        "TU e e   " + pauses(2) + cq + "            " + cq + "            " + pauses(5),
    };
    size_t at = 0;
    for (const std::string& l : lines) {
        size_t p = s.find(l, at);
        ASSERT_NE(p, std::string::npos) << l;
        at = p + l.size();
    }
    // The last line must end the signal exactly.
    EXPECT_EQ(at, s.size());
    // The backreference ties the two reports together. For example, "UR RST 579 57N MY NAME"
    // passes, while "589 57N" would not.
    EXPECT_TRUE(std::regex_search(s, std::regex("UR RST 5([78])9 5\\1N MY NAME")));
    // The power line belongs only to the even-minute form.
    EXPECT_EQ(s.find("MY PWR"), std::string::npos);
    // Station 1 stays; station 2 is a new row, never station 1's.
    EXPECT_EQ(am1_nr, row1);
    EXPECT_NE(am2_nr, row1);
    EXPECT_TRUE(complete(am2_nr));
    expect_pair_from_rows();
}

TEST_F(Amateur, EvenMinuteQsoGivesPowerAntennaAndWeather)
{
    fix_utc(2026, 12, 7, 10, 20, 15, 500);  // milliseconds divisible by 5: QRZ?
    // Each regex captures power in hundreds of watts, antenna, weather and temperature.
    const std::regex one("MY PWR IS ([0-9]+)00 W ES ANT IS ([A-Z0-9]+) = MY WX IS ([A-Z]+) ES TEMP ([0-9]+) C");
    const std::regex two("HR PWR ([0-9]+)00 WATTS ANT ([A-Z0-9]+) WX ([A-Z]+) TEMP ([0-9]+) C OK\\?");
    std::set<std::string> antennas, weather;
    for (int k = 0; k < 300; k++) {
        clear_send_stack();
        find_2stns();
        amateur_qso();
        std::string s = plain(slot(0));
        // The over must open with QRZ? and station 1's call.
        ASSERT_EQ(s.rfind("QRZ? DE " + std::string(amateur[am1_nr]) + " K", 0), 0u);
        // Both stations' reports obey the same bounds: power 100..600 W and temperature 1..29 C.
        for (const std::regex* r : {&one, &two}) {
            std::smatch m;
            ASSERT_TRUE(std::regex_search(s, m, *r)) << s;
            int pwr = std::stoi(m[1]), temp = std::stoi(m[4]);
            EXPECT_GE(pwr, 1);
            EXPECT_LE(pwr, 6);
            EXPECT_GE(temp, 1);
            EXPECT_LE(temp, 29);
            antennas.insert(m[2]);
            weather.insert(m[3]);
        }
        EXPECT_NE(s.find("SEE U AGN SN ES 73 ES DX = GB + "), std::string::npos);
        // The even-minute form never calls CQ.
        EXPECT_EQ(s.find("CQ CQ CQ"), std::string::npos);
    }
    // Across these 300 runs only SUNNY and CLOUDY come up.
    EXPECT_EQ(weather, (std::set<std::string>{"SUNNY", "CLOUDY"}));
    EXPECT_EQ(antennas.size(), 9u);
    EXPECT_FALSE(antennas.count("FD4"));
}

// ---- national QSOs -----------------------------------------------------------

TEST_F(Amateur, NationalQsos)
{
    // evening says whether the evening format is expected at that hour. For German this is 18:00
    // but not 17:59 or 00:00.
    struct Case {
        void (*qso)();
        const national_over* over;
        int hour;
        bool evening;
    };
    const Case cases[] = {
        {german_qso, &german_over, 17, false}, {german_qso, &german_over, 18, true},
        {german_qso, &german_over, 0, false},  {polish_qso, &polish_over, 19, false},
        {french_qso, &french_over, 9, false},  {swedish_qso, &swedish_over, 21, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.over->prefix) + " at " + std::to_string(c.hour));
        // The minute is 59 only at 17 o'clock, so 17:59 checks that German still uses the plain
        // over one minute before 18:00.
        fix_utc(2026, 12, 7, c.hour, 59 * (c.hour == 17), 7, 3);
        clear_send_stack();
        c.qso();
        ASSERT_EQ(send_call, 1);
        EXPECT_TRUE(begins(am_1, c.over->prefix) && begins(am_2, c.over->prefix));
        EXPECT_NE(am1_nr, am2_nr);
        EXPECT_TRUE(complete(am1_nr) && complete(am2_nr));
        expect_pair_from_rows();
        // The over at one temperature 7..21, and nothing else.
        std::string s = plain(slot(0));
        bool found = false;
        // The test cannot see the temperature drawn, so it tries each value from 7 to 21. The
        // signal must equal one formatted over plus pauses(5) and contain nothing else.
        for (int temp = 7; temp <= 21 && !found; temp++) {
            char want[512];
            if (c.evening)
                std::snprintf(want, sizeof want, c.over->evening->format, am_1, am_2, name_1, temp, temp - 2, temp, temp - 2,
                              am_1, am_2);
            else
                std::snprintf(want, sizeof want, c.over->over.format, am_1, am_2, name_1, temp, temp, am_1, am_2);
            found = s == std::string(want) + pauses(5);
        }
        EXPECT_TRUE(found) << s;
    }
}

TEST(AmateurSchedule, NotThreeAndAHalfTest)
{
    // The cases give 0 on day 6 at 00:00 and 10:00, and on day 4 from 15:00 through 16:59. They
    // give 1 just outside that window and on days 0, 3 and 5.
    struct Case {
        int dow, hour, minute, want;
    };
    const Case cases[] = {
        {6, 10, 0, 0},  {6, 0, 0, 0},   {4, 15, 0, 0}, {4, 16, 59, 0}, {4, 17, 0, 1},
        {4, 14, 59, 1}, {0, 15, 30, 1}, {3, 15, 30, 1}, {5, 16, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dow) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        fix_utc(2026, 12, 10, c.hour, c.minute, 0, 0, c.dow);
        EXPECT_EQ(not_3r5_test(), c.want);
    }
    // A plain TEST with no fixture teardown, so it releases the fixed clock itself.
    fix_clock(nullptr);
}

}  // namespace
