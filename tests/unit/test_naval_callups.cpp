// Naval call-ups and short exchanges on a fixed clock.
#include "naval_test_fixture.h"

#include <functional>

#include "engine_test_util.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/vessels.h"

namespace {

// Adds nothing to NavalTest, so these tests get their own suite name and keep the base fixture's
// setup and teardown.
class NavalCallup : public NavalTest {};

// The signal's text without parameter blocks and closing pauses.
std::string line_of(const std::string& s) { return NavalTest::body(traffic_test::plain(s)); }

// One call form: the clock, the generator, the form of its line and a check
// of the calls it holds.
struct form_case {
    // Passed to SCOPED_TRACE, so a failure report names the form that failed and not just the loop
    // pass.
    const char* name;
    // Passed to fix_utc with year 1985 and month 6. The case names tie the odd and even forms to
    // the minute's parity, except the Hellenic pair, which differ only in ms (1 versus 2).
    int hour, minute, second, ms, day;
    // Called through until_queued on each pass. The loop then asserts send_call == 1, so one
    // successful call must queue exactly one signal.
    std::function<void()> gen;
    // Matched with std::regex_match, so it must cover the whole line. The groups it captures are
    // the ones that calls reads by number.
    std::string re;
    // Checks the captured calls against the station tables. Cases whose calls are fixed or not
    // drawn from a table pass a lambda that always returns true.
    std::function<bool(const std::smatch&)> calls;
};

// Deduces the row width W from the table's type and checks only the first n rows. Example: rows(1,
// &usn_northwestern_net[1], 4) compares m[1] with rows 1 to 4 and leaves row 0 out.
template <size_t W>
std::function<bool(const std::smatch&)> rows(int group, const char (*table)[W], int n)
{
    // Captures group, the table pointer and n by value. The predicate keeps only the pointer, so
    // the table must outlive it; the tables passed here are named arrays, not temporaries.
    return [=](const std::smatch& m) {
        // Linear scan that compares the sub_match with each C string. With n 0 the loop body never
        // runs.
        for (int i = 0; i < n; i++)
            if (m[group] == table[i]) return true;
        // Also the result when the group did not take part in the match, since an unmatched
        // sub_match compares as an empty string.
        return false;
    };
}

// Joins two row checks for forms that capture both the called and the calling station, such as usn
// with usn_stn and us_navy.
std::function<bool(const std::smatch&)> both(std::function<bool(const std::smatch&)> a,
                                             std::function<bool(const std::smatch&)> b)
{
    // Short-circuits: b is not evaluated when a fails, so a failure trace says nothing about the
    // second group.
    return [=](const std::smatch& m) { return a(m) && b(m); };
}

// Every form is checked on 40 passes, so one lucky draw cannot hide a table or layout error.
TEST_F(NavalCallup, CallFormsAndTables)
{
    // The era cases run usn_ship2shore_sx with era 1 (V forms, old tables) or era 2 (DE forms). At
    // minute 12 the station is drawn from the tac table and is three characters; at minutes 14
    // (era 1) and 15 (era 2) it is four characters.
    const form_case cases[] = {
        {"fn odd", 10, 7, 14, 0, 15, [] { fn("FUC"); }, "FUC DE (F[A-Z]{3}) BJR QSA\\? K", rows(1, french_navy, 49)},
        {"fn even", 20, 8, 14, 0, 15, [] { fn("FUC"); }, "FUC FUC FUC DE (\\S+) \\1 \\1 BSR QTC K",
         rows(1, french_navy, 49)},
        {"usn odd", 10, 7, 14, 0, 15, [] { usn(); }, "(\\S+) \\1 DE (\\S+) \\2 QSA\\? K",
         both(rows(1, usn_stn, 8), rows(2, us_navy, 37))},
        {"usn even", 10, 8, 14, 0, 15, [] { usn(); }, "(\\S+) \\1 \\1 DE (\\S+) \\2 \\2 ZBO1 ii O K",
         both(rows(1, usn_stn, 8), rows(2, us_navy, 37))},
        {"usn_old odd", 10, 7, 14, 0, 15, [] { usn_old(); }, "(\\S+) \\1 V (\\S+) \\2 ZSF\\? K",
         both(rows(1, usn_stn2, 8), rows(2, us_navy_old, 78))},
        {"usn_old even", 10, 8, 14, 0, 15, [] { usn_old(); }, "(\\S+) \\1 \\1 V (\\S+) \\2 \\2 ZOY K",
         both(rows(1, usn_stn2, 8), rows(2, us_navy_old, 78))},
        {"era 1 minute 13", 10, 13, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 1); },
         "NPN NPN NPN V (\\S+) \\1 \\1 ZOY K", rows(1, us_navy_old, 78)},
        {"era 1 minute 12", 10, 12, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 1); }, "NPN NPN V (\\S{3}) \\1 ZSF\\? K",
         rows(1, us_navy_old_tac, 78)},
        {"era 1 minute 14", 10, 14, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 1); }, "NPN NPN V (\\S{4}) \\1 ZSF\\? K",
         rows(1, us_navy_old, 78)},
        {"era 2 minute 14", 10, 14, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 2); },
         "NPN NPN NPN DE (\\S+) \\1 \\1 K", rows(1, us_navy, 37)},
        {"era 2 minute 15", 10, 15, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 2); }, "NPN NPN DE (\\S{4}) \\1 K",
         rows(1, us_navy, 37)},
        {"era 2 minute 12", 10, 12, 14, 0, 15, [] { usn_ship2shore_sx("NPN", 2); }, "NPN NPN DE (\\S{3}) \\1 K",
         rows(1, us_navy_tac, 37)},
        {"rcn zec", 10, 15, 7, 0, 10, [] { rcn("CKG"); }, "CKG CKG DE (\\S+) \\1 ZEC ZEE L237 K",
         rows(1, canadian_navy, 24)},
        {"rcn odd", 10, 7, 14, 0, 15, [] { rcn("CKG"); }, "CKG CKG DE (\\S+) \\1 QSA\\? K", rows(1, canadian_navy, 24)},
        {"rcn even", 10, 8, 14, 0, 15, [] { rcn("CKG"); }, "CKG CKG CKG DE (\\S+) \\1 \\1 QTC K",
         rows(1, canadian_navy, 24)},
        {"hellenic odd", 10, 9, 14, 1, 15, [] { hellenic_navy("SXA"); }, "SXA DE (\\S+) K", rows(1, greek_navy_3, 19)},
        {"hellenic even", 10, 9, 14, 2, 15, [] { hellenic_navy("SXA"); }, "SXA SXA DE (\\S+) \\1 P K",
         rows(1, greek_navy_3, 19)},
        {"german", 10, 9, 14, 0, 15, [] { german_navy(); }, "(\\S+) \\1 DE (DHJ5[89]) \\2 P K {3}\\2 DE \\1 \\* \\+ {3}R\\+",
         rows(1, ger_navy, 10)},
        {"fixed net even", 10, 8, 3, 0, 15, [] { usn_fixed_net(usn_northwestern_net, 6); }, "(\\S+) \\1 V NBT NBT K",
         rows(1, &usn_northwestern_net[1], 4)},
        {"fixed net 12", 10, 12, 3, 0, 15, [] { usn_fixed_net(usn_northwestern_net, 6); },
         "VVVVVV  NBT NBT V (\\S+) \\1 K", rows(1, &usn_northwestern_net[1], 4)},
        {"fixed net odd", 10, 7, 3, 0, 15, [] { usn_fixed_net(usn_northwestern_net, 6); },
         "NBT NBT V (\\S+) \\1 P K", rows(1, &usn_northwestern_net[1], 4)},
        {"spanish odd", 10, 7, 14, 0, 15, [] { spanish_navy(); }, "(\\S+) ZBO ([5-9]|1[0-4]) [2-6]R & QRV F1B K",
         rows(1, spanish_navy1, 25)},
        {"taiwan", 10, 7, 14, 0, 15, [] { taiwan_navy(); }, "(?:\\d{5} ){15,34} = \\+ de (\\S*) k",
         rows(1, tai_navy, 51)},
        {"jap coast guard", 10, 7, 14, 0, 15, [] { jap_coast_guard("JGC"); }, "\\^  (\\S+) de JGC GM k",
         [](const std::smatch& m) { return m[1] == __vsl; }},
        {"undef nato", 10, 7, 14, 0, 15, [] { undef_naval_nato(); },
         "vvvv    <  ([A-Z][1-9][A-Z]) \\1 de ([A-Z][1-9][A-Z]) \\2 k", [](const std::smatch&) { return true; }},
        {"bangladesh", 10, 7, 14, 0, 15, [] { bangladesh_navy(); }, "KI KI KI DE LU LU LU K|LU LU LU DE KI KI KI K",
         [](const std::smatch&) { return true; }},
        {"ftg", 10, 7, 14, 0, 15, [] { ftg(); }, "F {5}T {5}G", [](const std::smatch&) { return true; }},
        {"ochat", 10, 7, 14, 0, 15, [] { usn_old_ochat("NAA", "NSS"); },
         "> NAA NAA v NSS zoy 0 zoz \\+ {3}NSS v NAA zoy0 \\+ {3}zag \\]", [](const std::smatch&) { return true; }},
    };
    for (const form_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass resets the clock and the seed, so between passes only the third argument to
        // until_queued changes, through 0, 50, ... 1950.
        for (int k = 0; k < 40; k++) {
            // Re-fixed on every pass so that no pass sees the clock as an earlier pass left it.
            fix_utc(1985, 6, c.day, c.hour, c.minute, c.second, c.ms);
            reseed();
            std::string s = until_queued(c.gen, 400, 50 * k);
            // An empty result means nothing was queued within the limits given to until_queued.
            ASSERT_FALSE(s.empty());
            // Exactly one call must have been queued. A generator that queued two signals would
            // pass the regex on the first and still fail here.
            ASSERT_EQ(send_call, 1);
            std::string l = line_of(s);
            std::smatch m;
            // A fresh std::regex is built on every pass. The line is streamed so the failing text
            // shows up in the report.
            ASSERT_TRUE(std::regex_match(l, m, std::regex(c.re))) << l;
            // EXPECT rather than ASSERT, so a bad call still lets the remaining passes and cases
            // run.
            EXPECT_TRUE(c.calls(m)) << l;
        }
    }
}

// At these minute and second values every listed generator must queue nothing, whatever the seed.
TEST_F(NavalCallup, GatesQueueNothing)
{
    // gen is a plain function pointer, which works only because every lambda below captures
    // nothing.
    const struct {
        const char* name;
        int minute, second;
        void (*gen)();
    } cases[] = {
        {"polish", 7, 13, [] { polish_navy(0); }},
        {"hellenic", 8, 12, [] { hellenic_navy("SXA"); }},
        {"spanish", 7, 13, [] { spanish_navy(); }},
        {"fixed net", 7, 13, [] { usn_fixed_net(usn_northwestern_net, 6); }},
        {"uboot", 7, 13, [] { uboot(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Milliseconds are left out here, unlike the form cases.
        fix_utc(1985, 6, 15, 10, c.minute, c.second);
        reseed();
        // over_seeds runs the generator 30 times. Any non-empty result means the gate let a signal
        // through.
        for (const std::string& s : over_seeds(c.gen, 30)) EXPECT_EQ(s, "");
    }
}

// Six hundred seeds must reach all 10 rows of ger_navy, the same row count the german form case
// checks.
TEST_F(NavalCallup, GermanNavyDrawsEveryRow)
{
    std::set<std::string> seen;
    for (const std::string& s : over_seeds(german_navy, 600)) {
        std::smatch m;
        std::string l = line_of(s);
        // Takes the line's first word, which in the german form is the called station. Lines
        // without a leading word are skipped.
        if (std::regex_search(l, m, std::regex("^(\\S+) "))) seen.insert(m[1]);
    }
    // Ten distinct first words. V9X is checked by name as one of them.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_TRUE(seen.count("V9X"));
}

// At minute 8 the Spanish form carries between 10 and 59 five-figure groups and then a bare K,
// with no call and no ZBO line.
TEST_F(NavalCallup, SpanishEvenMinuteEndsWithKAlone)
{
    fix_utc(1985, 6, 15, 10, 8, 14);
    reseed();
    for (const std::string& s : over_seeds(spanish_navy, 20)) {
        ASSERT_FALSE(s.empty());
        // Checked on every seed: the first queued signal must carry an rto of 30.
        EXPECT_EQ(rto_table[0], 30);
        EXPECT_TRUE(matches(line_of(s), "(?:\\d{5} ){10,59} K")) << s;
    }
}

// The millisecond parity picks the form: 1 gives the ACMF broadcast and 2 gives the ship-to-coast
// call. polish_navy(1) gives the reply form.
TEST_F(NavalCallup, PolishNavyModes)
{
    fix_utc(1985, 6, 15, 10, 7, 3, 1);  // odd milliseconds: the broadcast of ACMF
    reseed();
    polish_navy(0);
    std::smatch m;
    std::string l = line_of(slot(0));
    ASSERT_TRUE(std::regex_match(
        l, m, std::regex("ACMF ACMF ACMF QTC {9}\\d{3} (\\d+) 15 1007 \\d{3} = ((?:\\d{5} )*)15(\\d{3}) \\+")))
        << l;
    // g is the group count from the header, kept between 10 and 31.
    int g = std::stoi(m[1]);
    EXPECT_GE(g, 10);
    EXPECT_LE(g, 31);
    // Each listed group takes 6 characters. Example: g 12 gives 11 groups and 66 characters, and
    // 66/6 + 1 = 12, the +1 being the final group.
    EXPECT_EQ(m[2].length() / 6 + 1, static_cast<size_t>(g));
    // The final group is 15 followed by g-1 in three figures. Example: g 12 ends the text with
    // 15011.
    EXPECT_EQ(std::stoi(m[3]), g - 1);

    fix_utc(1985, 6, 15, 10, 7, 3, 2);  // even: a ship to the coast
    reseed();
    polish_navy(0);
    l = line_of(slot(0));
    ASSERT_TRUE(std::regex_match(l, m,
                                 std::regex("(\\S+) \\1 \\1 DE CVF2 CVF2 QTC K {32}CVF2 {5}\\d{3} \\d+ 15 1007 \\d{3} = "
                                            "(?:\\d{5} )*15\\d{3} K {24}RK")))
        << l;
    // The calling ship must come from the first 41 rows of pol_navy2.
    EXPECT_TRUE(in_rows(m[1], pol_navy2, 41));

    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    polish_navy(1);
    l = line_of(slot(0));
    // The reply carries between 60 and 119 four-space pauses between QRV K and the ship's R, and
    // repeats the ship's call.
    ASSERT_TRUE(std::regex_match(l, m, std::regex("CVF2 DE (\\S+) QRV K(?: {4}){60,119}\\1 R \\d{3} K"))) << l;
}

TEST_F(NavalCallup, RoyalNavyOldGroups)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    std::string l = line_of(until_queued(royal_navy_old));
    std::smatch m;
    ASSERT_TRUE(std::regex_match(l, m,
                                 std::regex("2XLY V MTN OP K {3}MTN V 2XLY K {3}2XLY V MTN OP A  3HBM 151007 2XLY GR "
                                            "(\\d\\d) = LOXO {4}((?:[A-Z]{3} )+) = K {3}MTN V 2XLY R A 3HBM 151007 "
                                            "GR \\1  \\+")))
        << l;
    // Each three-letter group takes 4 characters. Example: GR 05 needs 20 characters of groups.
    EXPECT_EQ(m[2].length() / 4, static_cast<size_t>(std::stoi(m[1])));
}

TEST_F(NavalCallup, DrillMessageKeepsTheCalledStation)
{
    // The called station b stays the same through the exchange, though the
    // three-letter groups are drawn in the buffer that held it.
    for (int minute : {7, 9}) {
        SCOPED_TRACE(minute);
        fix_utc(1985, 6, 15, 10, minute, 14, 1);
        reseed();
        // Some seeds queue nothing at these times, so empty results are skipped rather than
        // failed.
        for (const std::string& s : over_seeds(rn_drill_msg, 200)) {
            if (s.empty()) continue;
            std::string l = line_of(s);
            // Minute 7 draws three-letter groups and minute 9 draws five-letter groups. w below is
            // the group width plus its space.
            std::string group = minute == 7 ? "[A-Z]{3}" : "[A-Z]{5}";
            std::smatch m;
            ASSERT_TRUE(std::regex_match(
                l, m,
                std::regex("([A-Z][1-9][A-Z]) DE ([A-Z][1-9][A-Z]) ZBO ZDJ(\\d+) K {6}\\2 DE \\1 K {3}\\1 DE \\2 ii G "
                           "ii GR \\3 = DRILL ((?:" + group + " )+)DRILL = 10" + std::to_string(minute / 10) +
                           std::to_string(minute % 10) + "Z K {8}\\2 DE \\1 \\? GR (\\d+) K {11}DE \\2 (" + group +
                           ")  K {7}\\2 DE \\1 C \\+ {3}\\+")))
                << l;
            // gr_ is the announced group count. The DRILL text carries gr_-2 groups between its
            // two DRILL words.
            int gr_ = std::stoi(m[3]);
            std::string groups = m[4];
            size_t w = minute == 7 ? 4 : 6;
            EXPECT_EQ(groups.size() / w, static_cast<size_t>(gr_ - 2));
            // The repeat request asks for group gr_/2 + 2. Example: gr_ 12 asks GR 8.
            EXPECT_EQ(std::stoi(m[5]), gr_ / 2 + 2);
            // The answer is the body group at 0-based index gr_/2, without its trailing space.
            // Example: gr_ 12 at minute 7 takes substr(24, 3).
            EXPECT_EQ(groups.substr(static_cast<size_t>(gr_ / 2) * w, w - 1), std::string(m[6]));
        }
    }
    // Milliseconds divisible by 3: no repetition request.
    fix_utc(1985, 6, 15, 10, 7, 14, 3);
    reseed();
    std::string l = line_of(until_queued(rn_drill_msg));
    EXPECT_FALSE(has(l, " ? GR "));
    EXPECT_TRUE(matches(l, ".*DRILL = 1007Z K {4}[A-Z][1-9][A-Z] DE [A-Z][1-9][A-Z] C \\+ {3}\\+"));
}

TEST_F(NavalCallup, UbootForms)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    std::smatch m;
    std::string l = line_of(until_queued(uboot));
    ASSERT_TRUE(std::regex_match(
        l, m, std::regex("vvv {4}1007/15 (\\d+) ([A-Z]{4} )([A-Z]{4} )((?:[A-Z]{4} )*)\\2\\3 \\+ \\]")))
        << l;
    // The count covers the first two groups, the middle groups (5 characters each) and the two
    // groups repeated at the end. Example: 10 means 6 middle groups, or 30 characters.
    EXPECT_EQ(m[4].length() / 5 + 4, static_cast<size_t>(std::stoi(m[1])));
    fix_utc(1985, 6, 15, 10, 8, 14);
    reseed();
    // At minute 8 the form uses tabs, and the first three-letter group is repeated after 18
    // letters.
    EXPECT_TRUE(matches(line_of(until_queued(uboot)), "vvv {4}\t \t \t ([A-Z]{3} )[A-Z]{18}\\1 \\]"));
    fix_utc(1985, 6, 15, 10, 10, 14);
    reseed();
    // At minute 10 the form is WWJ followed by 10 more letters.
    EXPECT_TRUE(matches(line_of(until_queued(uboot)), "vvv {4}WWJ[A-Z]{10} \\]"));
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    // uboot_mf at minute 7 uses three-space padding and repeats a three-letter group around 18
    // letters.
    EXPECT_TRUE(matches(line_of(until_queued(uboot_mf)), "vvv {3}\t \t ([A-Z]{3}) [A-Z]{18}\\1 {3}\\]"));
    fix_utc(1985, 6, 15, 10, 8, 14);
    reseed();
    EXPECT_TRUE(matches(line_of(until_queued(uboot_mf)), "vvv {3}WWJQVBKRMZT[A-Z]{2} \\]"));
}

// spd is set to 20 first, yet the Bangladesh signal records 16, so the generator sets its own
// speed, tone and qsa.
TEST_F(NavalCallup, FixedParametersAndKeying)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    spd = 20;
    bangladesh_navy();
    EXPECT_EQ(spd_table[0], 16);
    EXPECT_EQ(ton_table[0], 1800);
    EXPECT_EQ(qsa_table[0], 1);
    undef_naval_nato();
    // undef_naval_nato does not queue on every call, so it is retried up to 200 times until a
    // second signal is on the stack.
    for (int k = 0; k < 200 && send_call < 2; k++) undef_naval_nato();
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(spd_table[1], 13);
    EXPECT_EQ(qsa_table[1], 1);
    // At this time rn_wrk must queue nothing: the call count stays at 2 and slot 2 stays empty.
    rn_wrk();
    EXPECT_EQ(send_call, 2);
    EXPECT_EQ(send_len[2], 0);
}

// hand and rto are set before courier runs. The tables show it keeps both while forcing speed 600,
// tone 1500 and qsa 4.
TEST_F(NavalCallup, CourierKeepsTheKeyingLeftInForce)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    hand = 1;
    rto = 30;
    courier();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 600);
    EXPECT_EQ(ton_table[0], 1500);
    EXPECT_EQ(qsa_table[0], 4);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(rto_table[0], 30);
    // The burst is one to four pauses, NQF PQT, three spaces and exactly 45 pauses.
    EXPECT_TRUE(matches(slot(0), "(?: {4}){1,4}NQF PQT {3}(?: {4}){45}"));
}

// Rendering the courier's burst with hand and bug keying left in force: at
// 600 wpm the unit is a period or less, so the keyer's random lengths draw
// from an empty range.
class CourierWave : public TempDirTest {};

TEST_F(CourierWave, RendersAfterHandAndBugKeying)
{
    // 2 sampling rates × 2 filter settings × 3 rto values make 12 renders.
    for (int smpl : {4, 2})
        for (int flt : {0, 1})
            for (int bug_rto : {0, 10, 30}) {
                SCOPED_TRACE(testing::Message() << smpl << " " << flt << " " << bug_rto);
                sampling = smpl;
                filter = flt;
                // Each pass clears the stack and calls stn() before setting the keying, so each
                // render starts from the same station setup.
                clear_send_stack();
                stn();
                hand = 1;
                rto = bug_rto;
                courier();
                ASSERT_EQ(send_call, 1);
                emission_nr = 0;
                load_cw_param();
                // CreateWave renders the one queued signal. A negative result fails the pass.
                int ms = CreateWave(0, send_buf[0], send_len[0]);
                EXPECT_GE(ms, 0);
                wave_files_written();
                std::vector<unsigned char> f = read_file("RX010.WAV");
                // 44 bytes is the size of a canonical WAV header, so a shorter file has no audio
                // at all.
                ASSERT_GE(f.size(), 44u);
            }
    // The loop leaves sampling at 2 and filter at 1. Both globals are put back to 4 and 0 here.
    sampling = 4;
    filter = 0;
}

}  // namespace
