// The telecom operators: the stored texts, the operators' chat and its
// tapes, the test tape, the Russian circuit and the national operators.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/services/telecom.h"
#include "traffic_test_util.h"

using namespace traffic_test;

namespace {

// Every test starts from the same clock instant and the same fresh_draws arguments; looping tests
// set the clock again on each run.
class Telecom : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh_draws(52183, 3);
    }
    void TearDown() override { fix_clock(nullptr); }
    // Fresh parameters and an empty send stack.
    static void fresh()
    {
        // Calls stn() and then empties the send stack, so a run sees no earlier signal.
        stn();
        clear_send_stack();
    }
};

// The case of telecom_opchat_dx that a signal shows.
std::string chat_case(const std::string& s)
{
    // Maps a text found in the signal to the case, or range of cases, it stands for in the tests
    // below; two marks both name 30-35.
    static const std::pair<const char*, const char*> marks[] = {
        {"RQ ", "0-1"},          {"SRI AYTAG", "2"},        {"HR ZOH", "3"},         {"AZKEG", "4"},
        {"BUCOD", "5"},          {"BADPO", "6"},            {"ZAR ZHS", "7"},        {"ZUA DAHPA", "8"},
        {"DEFTU", "10"},         {"DIDAW", "11"},           {"ROK BABSO", "12"},     {"BABBA", "13"},
        {"ZOH K", "14"},         {"ZSU PSE ZTH", "15"},     {"ZFB ZFA", "16"},       {"ZAL? ZAP", "17"},
        {"= + HW? DE", "18"},    {"= + ? DE", "19"},        {"GUHOR", "20"},         {"NW ZHS?", "21"},
        {"ZNR", "22"},           {"QTT QTT QTT", "23"},     {"QRA QRA QRA", "24-29"}, {"AUTOMATIC MORSE", "30-35"},
        {"= CDE =", "30-35"},    {"R NW NIL K", "36-49"},   {" ZRT", "9"},
    };
    // The first mark found in table order decides, so " ZRT" at the end names case 9 only when no
    // earlier mark is present.
    for (const auto& m : marks)
        if (s.find(m.first) != std::string::npos) return m.second;
    // No mark matched; OperatorsChatCases requires that this never happens.
    return "?";
}

// ---- texts -------------------------------------------------------------------

TEST(TelecomTexts, Telegrams)
{
    // EXPECT_EQ on two pointers: row 0 must be the very entry at index 35 of qtc_table. It is a
    // format with %s, which is why the loop starts at row 1.
    EXPECT_EQ(qtc_ptt_table[0], qtc_table[35]);
    EXPECT_NE(std::string(qtc_ptt_table[0]).find("%s"), std::string::npos);
    // Office and serial, place, words, day, time filed; addressee, text and signature.
    const std::regex form("^[A-Z]{3}[0-9]{3,4} [A-Z]+ [0-9]+ [0-9]{1,2} [0-9]{4}( [A-Z]+)? = "
                          "[^=]+ = [^=]+ = [A-Z0-9 ]+$");
    size_t shortest = 1000, longest = 0;
    std::set<std::string> seen;
    for (int i = 1; i < QTC_PTT_ROWS; i++) {
        SCOPED_TRACE(i);
        std::string s = qtc_ptt_table[i];
        // No two rows may hold the same text.
        EXPECT_TRUE(seen.insert(s).second);
        EXPECT_EQ(s.find('%'), std::string::npos);
        // The last row is the night letter, which is checked against its own pattern below.
        if (i < QTC_PTT_ROWS - 1) {
            EXPECT_TRUE(std::regex_match(s, form)) << s;
        }
        shortest = std::min(shortest, s.size());
        longest = std::max(longest, s.size());
    }
    // The extreme lengths over rows 1 to the end, night letter included, are pinned at 122 and
    // 317.
    EXPECT_EQ(shortest, 122u);
    EXPECT_EQ(longest, 317u);
    // Pointer identity again: the last row is qtc_202 itself, 300 characters long with no
    // conversion.
    EXPECT_EQ(qtc_ptt_table[QTC_PTT_ROWS - 1], qtc_202);
    EXPECT_EQ(std::strlen(qtc_202), 300u);
    EXPECT_EQ(std::strchr(qtc_202, '%'), nullptr);
    // NLT follows the filing time, and the text ends in two figure words after the letters of the
    // signature.
    const std::regex night_letter("^NR 202 [A-Z]+ [0-9]+ [0-9]+ [0-9]{4} NLT = [^=]+ = [^=]+ = [A-Z ]+ [0-9]+ [0-9]+$");
    EXPECT_TRUE(std::regex_match(std::string(qtc_202), night_letter));
}

TEST(TelecomTexts, RussianTemplatesAndTestTape)
{
    // Same pointer: rows 2 and 3 of qtc_rus_rkv_table are one template, so only row 2 goes into
    // the list.
    EXPECT_EQ(qtc_rus_rkv_table[2], qtc_rus_rkv_table[3]);
    // Rows 3 to 5 of qtc_rus_rip_table are null, which leaves three templates from each table.
    for (int i = 3; i < 6; i++) EXPECT_EQ(qtc_rus_rip_table[i], nullptr);
    const char* templates[6] = {qtc_rus_rkv_table[0]->format, qtc_rus_rkv_table[1]->format,
                                qtc_rus_rkv_table[2]->format, qtc_rus_rip_table[0]->format,
                                qtc_rus_rip_table[1]->format, qtc_rus_rip_table[2]->format};
    // Each template opens with IZ and an office word, then two numbers, %02d for the day and
    // %02d%02d for the time. Its three "=" sections hold no further percent sign, so each template
    // has exactly three conversions.
    const std::regex form("^IZ [A-Z$#!@]+ [0-9]+ [0-9]+ %02d %02d%02d = [^=%]+ = [^=%]+ = [^=%]+$");
    size_t shortest = 1000, longest = 0;
    std::set<std::string> seen;
    for (const char* t : templates) {
        std::string s = t;
        SCOPED_TRACE(s);
        EXPECT_TRUE(seen.insert(s).second);
        EXPECT_TRUE(std::regex_match(s, form));
        shortest = std::min(shortest, s.size());
        longest = std::max(longest, s.size());
    }
    EXPECT_EQ(shortest, 114u);
    EXPECT_EQ(longest, 229u);
    // txt must be "= CDE = " followed by 36 five-letter groups, each with a trailing blank, which
    // makes 8 + 36 × 6 = 224 characters.
    EXPECT_TRUE(std::regex_match(std::string(txt), std::regex("^= CDE = ([A-Z]{5} ){36}$")));
}

// ---- the operators' chat -------------------------------------------------------

TEST_F(Telecom, OperatorsChatCases)
{
    std::map<std::string, int> seen;
    std::string last_unknown;
    for (int k = 0; k < 3000; k++) {
        // The milliseconds alternate between 501 and 500, so both values are tried.
        fix_utc(2026, 12, 7, 10, 20, 15, k % 2 ? 501 : 500);
        fresh();
        // Called with empty first and third arguments; case 14 below shows how the empty called
        // office appears.
        telecom_opchat_dx("", "KTY", "");
        ASSERT_EQ(send_call, 1);
        std::string s = plain(slot(0));
        std::string c = chat_case(s);
        seen[c]++;
        // Kept for the failure message of the final check.
        if (c == "?") last_unknown = s;
        SCOPED_TRACE(c + ": " + s.substr(0, 200));
        if (c == "14") {
            // An empty called office prints nothing but keeps its blanks.
            EXPECT_TRUE(s.rfind("   DE KTY KTY KTY ZOH K", 0) == 0 || s.rfind("       DE KTY KTY KTY ZOH K", 0) == 0);
        }
        if (c == "3") {
            // Case 3 carries a figure after ZOH.
            EXPECT_TRUE(std::regex_search(s, std::regex("^ *DE KTY GM HR ZOH [0-9]+ K")));
        }
        if (c == "18" || c == "19") {
            // Case 18 sends letter groups and case 19 figure groups, and 10 to 49 of them must be
            // found. The text then ends with an office code, the clock time 1020 and the HW? or ?
            // request.
            size_t groups = 0;
            const std::regex group(c == "18" ? "[A-Z]{5} " : "[0-9]{5} ");
            for (auto it = std::sregex_iterator(s.begin(), s.end(), group); it != std::sregex_iterator(); ++it) {
                groups++;
            }
            EXPECT_GE(groups, 10u);
            EXPECT_LE(groups, 49u);
            EXPECT_TRUE(std::regex_search(s, std::regex(" = [A-Z]{3}[0-9]{3} 1020 = \\+ (HW\\?|\\?) DE KTY K")));
        }
        if (c == "24-29") {
            // Cases 24 to 29 send at 27, with rto_table at 0.
            EXPECT_EQ(spd_table[0], 27);
            EXPECT_EQ(rto_table[0], 0);
            EXPECT_NE(s.find("QRA QRA QRA DE KTY KTY KTY zhc?"), std::string::npos);
        }
        if (c == "30-35") {
            // The test-tape cases send at 40, 60 or 80.
            EXPECT_TRUE(spd_table[0] == 40 || spd_table[0] == 60 || spd_table[0] == 80);
        }
        if (c == "36-49") {
            // The end is a number, the clock time 1020, DE KTY ?K, four pauses and R NW NIL K.
            const std::regex end(" \\+ [0-9]+ 1020 \\+ DE KTY \\?K" + pauses(4) + "R NW NIL K");
            EXPECT_TRUE(std::regex_search(s, end));
            // These cases must also carry "II II" or a quote mark.
            EXPECT_TRUE(s.find("II II") != std::string::npos || s.find('"') != std::string::npos);
        }
        // Cases 23, 24-29 and 30-35 are left out of the 24 to 37 speed range.
        if (c != "23" && c != "24-29" && c != "30-35") {
            EXPECT_GE(spd_table[0], 24);
            EXPECT_LE(spd_table[0], 37);
        }
        // At least 100 characters of the slot stay unused.
        EXPECT_LT(send_len[0], SLOT_MAX - 100);
    }
    // Over 3000 runs, every case must show at least once.
    for (const char* c : {"0-1", "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12",    "13",    "14",
                          "15",  "16", "17", "18", "19", "20", "21", "22", "23", "24-29", "30-35", "36-49"})
        EXPECT_GT(seen[c], 0) << c;
    EXPECT_EQ(seen["?"], 0) << last_unknown;
}

TEST_F(Telecom, OfficeTapesByCall)
{
    // The French burst: the office at 30 wpm, 31 dots at 80 wpm, twenty times.
    const std::string burst = "\x01\x1e  FYM  \x01\x50" + std::string(31, 'e');
    std::set<std::string> kinds;
    // Each round tries all three offices, and the loop stops once three kinds are seen or after
    // 3000 rounds. A kind counts whichever office produced it.
    for (int k = 0; k < 3000 && kinds.size() < 3; k++) {
        for (const char* b : {"FYM", "VSZ", "WIZ"}) {
            // The clock is set to 12:20 on each run; the greeting check below expects BJR at this
            // hour.
            fix_utc(2026, 12, 7, 12, 20, 15, 500);
            fresh();
            telecom_opchat_dx("FZH", b, "");
            std::string raw = slot(0);
            if (raw.find(burst) != std::string::npos) {
                // The burst form is nothing but twenty bursts and five pauses, and the comparison
                // below builds exactly that.
                EXPECT_EQ(count(raw, burst), 20u);
                EXPECT_EQ(raw, [&] {
                    std::string w;
                    for (int i = 0; i < 20; i++) w += burst;
                    return w + pauses(5);
                }());
                // The burst must be sent with rto_table at 0.
                EXPECT_EQ(rto_table[0], 0);
                kinds.insert("burst");
            } else if (plain(raw).find("VVV VVV VVV DE VSZ VSZ VSZ") != std::string::npos) {
                kinds.insert("vvv");
            } else if (plain(raw).find("QRA QRA QRA DE WIZ WIZ WIZ zhc?") != std::string::npos) {
                kinds.insert("qra");
            }
            // Whenever an HR ZOH line appears, it must name the calling office FZH and greet with
            // BJR.
            if (plain(raw).find("HR ZOH") != std::string::npos) {
                EXPECT_NE(plain(raw).find("FZH DE " + std::string(b) + " BJR HR ZOH"), std::string::npos);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    // The French greeting by night.
    for (int k = 0; k < 3000; k++) {
        // At 20:20 the greeting must be BSR instead.
        fix_utc(2026, 12, 7, 20, 20, 15, 500);
        fresh();
        telecom_opchat_dx("FZH", "FYM", "");
        std::string s = plain(slot(0));
        // Runs without the greeting are skipped, and the loop ends after the first run that has
        // it.
        if (s.find("HR ZOH") == std::string::npos) continue;
        EXPECT_NE(s.find("FZH DE FYM BSR HR ZOH"), std::string::npos);
        break;
    }
}

TEST_F(Telecom, HighSpeedTestTape)
{
    // Odd milliseconds expect the header as the repeated tape, and even milliseconds expect txt.
    for (int ms : {501, 500}) {
        fix_utc(2026, 12, 7, 10, 20, 15, ms);
        fresh();
        // Set before the call, so the test can check that ton_table[0] carries it.
        ton = 1234;
        auto_morse(200);
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 200);
        EXPECT_EQ(rto_table[0], 0);
        EXPECT_EQ(ton_table[0], 1234);
        std::string s = slot(0);
        const std::string header =
            "= THIS IS HIGH SPEED AUTOMATIC MORSE TRANSMISSION AT 200 WPM FOR TESTING PURPOSES = ";
        std::string tape = ms & 1 ? header : std::string(txt);
        // The header is 84 characters long, so the odd run's length bound is 21 × 84 + 20 = 1784;
        // for txt the bound is 21 × 224 + 20 = 4724.
        EXPECT_GE(count(s, tape), 20u);
        EXPECT_LE(send_len[0], static_cast<int>(21 * tape.size() + 20));
    }
}

// ---- the Russian circuit -------------------------------------------------------

TEST_F(Telecom, RussianCircuit)
{
    fix_utc(2026, 12, 7, 10, 21, 15, 500);
    fresh();
    // At minute 21 with 1, the signal carries the test tape at 80, not the traffic of the cases
    // below.
    russian_ptt("RKV", "RIP", 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 80);
    EXPECT_NE(plain(slot(0)).find(txt), std::string::npos);

    struct Case {
        int n, minute;
        // Expected message ends in the order they are sent. Only the first count entries are read,
        // so the nullptr in the second case is never used.
        const char* ends[4];
        int count;
    };
    const Case cases[] = {
        {1, 20, {" = NINA = +", " = OLEG = +", " = WASILIJ = +", " = WASILIJ = +"}, 4},
        {2, 20, {" = TAN! I WOLOD! = +", " = MAMA = +", " = TWO! VENA GALINA = +", nullptr}, 3},
        {1, 0, {" = NINA = +", " = OLEG = +", " = WASILIJ = +", " = WASILIJ = +"}, 4},  // no earlier minute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " at minute " + std::to_string(c.minute));
        fix_utc(2026, 12, 7, 10, c.minute, 15, 500);
        fresh();
        russian_ptt("RKV", "RIP", c.n);
        ASSERT_EQ(send_call, 1);
        EXPECT_GE(spd_table[0], 24);
        EXPECT_LE(spd_table[0], 31);
        std::string s = plain(slot(0));
        // The opening carries the message count after ZOH, as in ZOH4 for the first case.
        EXPECT_EQ(s.rfind("^ ^ RKV RKV RKV DE RIP RIP ZDR ZHC? ZOH" + std::to_string(c.count) + " ZOH?K" + pauses(6) +
                              "R QRK4 QSG QRV? K" + pauses(3) + "<  QSG3 = =" + pauses(2),
                          0),
                  0u);
        size_t at_ = 0;
        for (int i = 0; i < c.count; i++) {
            // Each end must be followed by two pauses, and the search starts where the previous
            // one was found.
            at_ = s.find(c.ends[i] + pauses(2), at_);
            ASSERT_NE(at_, std::string::npos) << c.ends[i];
        }
        const std::string end = "   ^ NW NIL PSE ? K" + pauses(6) + "R FB ZOK PSE QSG GA" + pauses(5);
        // The signal must end with this fixed closing.
        EXPECT_EQ(s.substr(s.size() - end.size()), end);
        // Filed today, this hour, a minute earlier (at minute 0: minute 0).
        const std::regex filed(" 07 10([0-9]{2}) = ");
        for (auto it = std::sregex_iterator(s.begin(), s.end(), filed); it != std::sregex_iterator(); ++it) {
            int m = std::stoi((*it)[1]);
            // At minute 20 any filing minute from 00 to 19 passes; at minute 0 only 00 passes.
            EXPECT_TRUE(c.minute == 0 ? m == 0 : m < c.minute) << m;
        }
        // At least one filing group must be present, or the loop above would check nothing.
        EXPECT_TRUE(std::regex_search(s, std::regex(" 07 10[0-9]{2} = ")));
    }
}

// ---- the national operators and the rest -----------------------------------------

TEST_F(Telecom, NationalOperatorsAndMarkers)
{
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    fresh();
    // kcna sends a fixed line at 21, with tone 1700 and qsa_table at 2.
    kcna();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 21);
    EXPECT_EQ(ton_table[0], 1700);
    EXPECT_EQ(qsa_table[0], 2);
    EXPECT_EQ(slot(0), "VVV = KCNA, PYONGYANG = " + pauses(5));

    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    fresh();
    indonesian_intr_ptt("PKX", "MAKASSER");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(qsa_table[0], 0);
    // Three to twelve V, then the fixed line with the place that was passed in.
    EXPECT_TRUE(std::regex_match(slot(0), std::regex("V{3,12}  nw hr 1 for MAKASSER ga\\?k" + pauses(5))));

    fix_utc(2026, 12, 7, 10, 20, 16, 500);
    fresh();
    ufc("WBF", "KTY");
    EXPECT_EQ(send_call, 0);  // send_vvv only at seconds divisible by 3
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    fresh();
    ufc("WBF", "KTY");
    ASSERT_EQ(send_call, 1);
    EXPECT_NE(slot(0).find("KTY KTY QSA? "), std::string::npos);

    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    fresh();
    // Leaves the signal open and writes the number, then the clock time 1020, between plus signs.
    ptt_nr_time(1255);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(slot(0), " + 1255 1020 + ");

    std::set<std::string> ends;
    for (int k = 0; k < 400; k++) {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh();
        chinese_ptt();
        // Runs that send nothing are skipped.
        if (send_call == 0) continue;
        EXPECT_GE(spd_table[0], 19);
        EXPECT_LE(spd_table[0], 22);
        EXPECT_GE(ton_table[0], 1600);
        EXPECT_LE(ton_table[0], 1799);
        EXPECT_LE(qsa_table[0], 1);
        std::string s = slot(0);
        std::smatch m;
        // Three forms are accepted: 5 to 20 four-character groups from that alphabet, "pse cpy k",
        // or "hr? hr?", each followed by five pauses. Anything else fails the test.
        if (std::regex_match(s, m, std::regex("(([AU34567DNT]{4} ){5,20}) \\+ k" + pauses(5)))) ends.insert("groups");
        else if (s == "pse cpy k" + pauses(5)) ends.insert("pse");
        else if (s == "hr? hr?" + pauses(5)) ends.insert("hr");
        else ADD_FAILURE() << s;
    }
    // All three forms must turn up in 400 runs.
    EXPECT_EQ(ends.size(), 3u);

    int pairs = 0;
    for (int k = 0; k < 100; k++) {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh();
        // Odd k passes 3 and expects the BSL BSL de BSO call line; even k passes 9 and expects
        // none.
        chinese_ptt2(k % 2 ? 3 : 9);
        if (send_call == 0) continue;
        pairs++;
        EXPECT_EQ(slot(0), std::string("vvvvvvvv   ") + (k % 2 ? "BSL BSL de BSO" : "") + " hr hr k" + pauses(5));
    }
    // More than five of the 100 runs must send.
    EXPECT_GT(pairs, 5);
}

TEST_F(Telecom, UncalledChats)
{
    std::set<int> forms;
    for (int k = 0; k < 100; k++) {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh();
        telecom_opchat_sx("A", "B");
        ASSERT_EQ(send_call, 1);
        std::string s = plain(slot(0));
        std::smatch m;
        // The back-reference \1 makes the three-digit figure sent first come back in the reply.
        const std::regex zero("AZKEG ([0-9]{3}) K   " + pauses(2) + "ROK BABSO \\1 K   TU   " + pauses(5));
        const std::regex one("ATNED ([0-9]{3}) K   R \\*   " + pauses(12) +
                             "SRI AYTAG K   AZHAY K   OK BABSO \\1 K   R   " + pauses(5));
        if (std::regex_match(s, m, zero)) forms.insert(0);
        else if (std::regex_match(s, m, one)) forms.insert(1);
        else if (spd_table[0] == 80) forms.insert(2);
        else ADD_FAILURE() << s;
        // m is empty after a failed match, so the figure is checked only for the two regex forms.
        if (!m.empty()) {
            // The figure must be 100 to 998.
            EXPECT_GE(std::stoi(m[1]), 100);
            EXPECT_LE(std::stoi(m[1]), 998);
        }

        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh();
        radiophoto_opchat("RPA", "RPB");
        EXPECT_EQ(spd_table[0], 25);
        s = plain(slot(0));
        // The photo chat opens with RPA de RPB followed by Z or QRM, or with a ^.
        EXPECT_TRUE(s.rfind("RPA de RPB Z", 0) == 0 || s.rfind("RPA de RPB QRM", 0) == 0 || s[0] == '^') << s;
        EXPECT_EQ(s.find('%'), std::string::npos);
    }
    // All three forms of the uncalled chat must appear in 100 runs.
    EXPECT_EQ(forms.size(), 3u);
}

}  // namespace
