// The numbered naval broadcasts of 4XZ and HFV on a fixed clock.
#include "naval_test_fixture.h"

#include "stations/maritime/naval_numbered.h"

namespace {

// Adds nothing to NavalTest, so these tests get their own suite name.
class NumberedBroadcast : public NavalTest {};

// The numbers of the announcement lines: the QQL run (first and last, as
// keyed) or the message number of a call line, in order.
struct announcement {
    // True for a QQL run line, where nr and last are the run's first and last numbers. False for a
    // call line, where only nr and gr are set.
    bool run;
    std::string nr, last;
    // The group count with its two keyed digits swapped back. Example: GR 52 is read as 25.
    int gr;
};

// Collects the run and call lines in the order they appear. Any other text in the signal is
// skipped.
std::vector<announcement> announcements(const std::string& s)
{
    // The first branch fills groups 1 and 2. The second fills groups 3 to 6, where group 3 (the
    // call) is matched but not kept.
    static const std::regex line(
        "NR (\\d{3}) TO NR (\\d{3}) QQL == |([A-Z]{2}\\d[A-Z]) NR (\\d{3}) [A-Z]{2} GR (\\d)(\\d) == ");
    std::vector<announcement> out;
    for (std::sregex_iterator it(s.begin(), s.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        // m[1].matched tells which branch of the alternation matched.
        if (m[1].matched) out.push_back({true, m[1], m[2], 0});
        else out.push_back({false, m[4], "", std::stoi(std::string(m[6]) + std::string(m[5]))});
    }
    return out;
}

// Three-figure numbers are keyed with their digits reversed: 126 becomes 621, 136 becomes 631 and
// 127 becomes 721. 7 is padded to 007 and keyed as 700.
TEST_F(NumberedBroadcast, AnnouncementNumbersReversedByPosition)
{
    // One- to four-figure numbers; from the 24th the message number has four
    // figures and shifts the run's last number.
    const struct {
        int first, ms;
        bool run;
        const char *first_nr, *run_last, *second_nr;
    } cases[] = {
        {126, 0, true, "621", "631", "721"},  // the 3rd: 126 to 136
        {7, 0, true, "700", "710", "800"},
        {42, 0, true, "240", "250", "340"},
        {1008, 0, true, "001", "018", "001"},  // the 24th
        {1050, 0, true, "501", "010", "501"},  // the 25th
        {126, 1, false, "621", "", "721"},     // odd milliseconds: no run
    };
    for (const auto& c : cases) {
        // Labels the case as first*10 + ms. Example: 1261 for first 126 with odd milliseconds.
        SCOPED_TRACE(c.first * 10 + c.ms);
        fix_utc(1985, 6, 3, 12, 2, 14, c.ms);
        reseed();
        anouncements_4xz(10, c.first);
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        // Every case must end with ten 4XZ markers and five pauses.
        EXPECT_TRUE(ends_with(s, repeat(marker_4xz, 10) + pauses(5)));
        std::vector<announcement> a = announcements(s);
        // Nine lines: the first (a run or a call line) and eight call lines.
        ASSERT_EQ(a.size(), 9u);
        EXPECT_EQ(a[0].run, c.run);
        EXPECT_EQ(a[0].nr, c.first_nr);
        EXPECT_EQ(a[0].last, c.run_last);
        EXPECT_EQ(a[1].nr, c.second_nr);
        for (size_t i = 1; i < a.size(); i++) {
            EXPECT_FALSE(a[i].run);
            // Only call lines after the first are checked; their reversed counts lie between 10
            // and 39.
            EXPECT_GE(a[i].gr, 10);
            EXPECT_LE(a[i].gr, 39);
        }
    }
    // The 3rd, 12:02, even milliseconds: eight lines from 127 upwards.
    fix_utc(1985, 6, 3, 12, 2, 14);
    reseed();
    anouncements_4xz(10, 126);
    std::vector<announcement> a = announcements(slot(0));
    // 127 to 134 reversed. Example: 130 gives 031.
    const char* numbers[] = {"721", "821", "921", "031", "131", "231", "331", "431"};
    for (size_t i = 0; i < 8; i++) EXPECT_EQ(a[i + 1].nr, numbers[i]);
}

TEST_F(NumberedBroadcast, QtcMessagesReversed)
{
    const struct {
        int first;
        const char* nr;
    } cases[] = {{7, "700"}, {42, "240"}, {126, "621"}, {1008, "001"}, {1050, "501"}};
    // Group 2 is the reversed date-time, group 3 the sender's call, groups 4 and 5 the keyed count
    // digits, group 6 the mark group, and group 8 the groups between the two seventh-group
    // matches.
    static const std::regex msg(
        "  NW QTC 1 NR (\\d{3}) = = NR \\1 [A-Z]{2} V [A-Z]{2}[0-8][A-Z] (\\d{6}) ([A-Z]{2}[0-8][A-Z]) GR (\\d)(\\d) "
        "= = ([A-Z]{5}) ([A-Z]{5}) ((?:[A-Z]{5} )*)\\7 = = ");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        fix_utc(1985, 6, 3, 12, 10, 14);
        reseed();
        _4xz_qtc_v_format(12, c.first);
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        std::vector<std::smatch> ms;
        for (std::sregex_iterator it(s.begin(), s.end(), msg), end; it != end; ++it) ms.push_back(*it);
        ASSERT_EQ(ms.size(), 11u);
        EXPECT_EQ(ms[0][1], c.nr);
        for (const std::smatch& m : ms) {
            // Day 03 at 12:10 gives 031210, which is keyed backwards.
            EXPECT_EQ(m[2], "012130");  // 031210 reversed
            std::string c2 = m[3];
            // The mark alternates the call's first and fourth characters. Example: call AB3C gives
            // ACACA.
            std::string mark = {c2[0], c2[3], c2[0], c2[3], c2[0]};
            EXPECT_EQ(m[6], mark);
            int gr_ = std::stoi(std::string(m[5]) + std::string(m[4]));
            EXPECT_GE(gr_, 10);
            EXPECT_LE(gr_, 39);
            // The middle run holds gr_-4 groups of 6 characters. Example: GR 52 means 25 groups,
            // so 21 sit in the middle.
            EXPECT_EQ(m[8].length() / 6, static_cast<size_t>(gr_ - 4));
        }
        EXPECT_TRUE(ends_with(s, repeat(marker_4xz, 10) + pauses(5)));
    }
}

TEST_F(NumberedBroadcast, Fm46Analysis)
{
    // Fixes the template's length so any change to the stored format is caught.
    EXPECT_EQ(std::strlen(fm46_template.format), 483u);
    fix_utc(1985, 6, 14, 7, 50, 14);
    reseed();
    spd = 24;
    fm46_4xz_msg(588);
    EXPECT_EQ(spd_table[0], 24);
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    std::smatch m;
    const std::string header = "nr 588 qm z ([A-Z]{2}[0-8][A-Z]) 037041 ([A-Z]{2}[0-8][A-Z]) wnc";
    ASSERT_TRUE(std::regex_match(s, m,
                                 std::regex("  nw qtc 1 nr 588 ==  " + header + " ==  (.*) ==  nr 588 qm z \\1 037041 \\2 "
                                            "wnc \\+\\+ {2}(?: {4}){4}((?:VVV VVV VVV DE 4XZ 4XZ 4XZ = = {2}){10}) {20}")))
        << s;
    std::string body_ = m[3];
    std::vector<size_t> sizes;
    const std::regex separator(" =  ");
    std::sregex_token_iterator it(body_.begin(), body_.end(), separator, -1), end;
    for (; it != end; ++it) {
        std::string sec = *it;
        EXPECT_TRUE(matches(sec, "\\d{5}(?: \\d{5})*")) << sec;
        // The last group in a section has no trailing space, hence the +1. Example: 3 groups make
        // 17 characters, and 18/6 = 3.
        sizes.push_back((sec.size() + 1) / 6);
    }
    // Seven sections of fixed group counts, in this order.
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 5, 19, 14, 10, 9, 1}));
    EXPECT_TRUE(has(body_, "10001 33330 01412 = "));
}

TEST_F(NumberedBroadcast, ScheduleByHourAndMinute)
{
    const struct {
        int hour, minute;
        // An empty form means no seed may queue anything at that time.
        const char* form;  // "" : nothing queued
    } cases[] = {
        {12, 2, "NR 036 TO NR 046 QQL"}, {12, 10, "  NW QTC 1 NR 036"}, {12, 32, "NR 036 TO NR 046 QQL"},
        {12, 37, "  NW QTC 1 NR 036"},   {12, 42, ""},                  {12, 50, "  nw qtc 1 nr 630 =="},
        {13, 10, "VVV VVV VVV DE 4XZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        fix_utc(1985, 6, 15, c.hour, c.minute, 14);  // the 15th: nr 630
        reseed();
        // Silent slots are checked over 40 seeds and then skipped.
        if (*c.form == 0) {
            for (const std::string& s : over_seeds(_4xz, 40)) EXPECT_EQ(s, "");
            continue;
        }
        std::string s = until_queued(_4xz);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(spd_table[0], 24);
        EXPECT_EQ(ton_table[0], 1000);
        EXPECT_EQ(qsa_table[0], 4);
        // On odd hours only the 20 markers are checked. On even hours the signal must start with
        // the form, which rfind(form, 0) == 0 tests.
        EXPECT_TRUE(c.hour & 1 ? has(s, repeat(marker_4xz, 20)) : s.rfind(c.form, 0) == 0) << s.substr(0, 80);
    }
    // cond(13) keeps some passes silent.
    fix_utc(1985, 6, 15, 13, 10, 14);
    reseed();
    int silent = 0;
    // At 13:10 between 1 and 59 of 200 seeds must stay silent.
    for (const std::string& s : over_seeds(_4xz, 200)) silent += s.empty();
    EXPECT_GT(silent, 0);
    EXPECT_LT(silent, 60);
}

TEST_F(NumberedBroadcast, HfvListNumbersAndMessages)
{
    fix_utc(1985, 6, 31, 14, 5, 14);
    reseed();
    // 31*42 is 1302, so the list numbers run from 1302 to 1308.
    hfv_tfclist(31 * 42, 7);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 4);
    std::string s = slot(0);
    size_t qxf = s.find(" QXF =");
    ASSERT_NE(qxf, std::string::npos);
    // The traffic list comes before " QXF =" and the messages come after it.
    std::string list = s.substr(0, qxf), rest = s.substr(qxf);
    ASSERT_EQ(list.rfind(" DE HFV QTC FOR ", 0), 0u);
    static const std::regex entry("([A-Z0-9]{4} )\\1 NR (\\d+) GR (\\d+) = ");
    // Each message repeats its list entry's call, number and count, and carries the date-time 31
    // 1400.
    static const std::regex message("([A-Z0-9]{4} )\\1 NR (\\d+) GR (\\d+) 31 1400 = ((?:[A-Z]{5} )*)= \\+");
    std::vector<std::smatch> es, ms;
    for (std::sregex_iterator it(list.begin(), list.end(), entry), end; it != end; ++it) es.push_back(*it);
    for (std::sregex_iterator it(rest.begin(), rest.end(), message), end; it != end; ++it) ms.push_back(*it);
    ASSERT_EQ(es.size(), 7u);
    ASSERT_EQ(ms.size(), 7u);
    for (size_t i = 0; i < 7; i++) {
        EXPECT_EQ(std::stoi(es[i][2]), 1302 + static_cast<int>(i));
        EXPECT_EQ(ms[i][1], es[i][1]);
        EXPECT_EQ(ms[i][2], es[i][2]);
        EXPECT_EQ(ms[i][3], es[i][3]);
        int g = std::stoi(es[i][3]);
        EXPECT_GE(g, 8);
        EXPECT_LE(g, 37);
        // Each message holds exactly its listed number of five-letter groups, 6 characters each.
        EXPECT_EQ(ms[i][4].length() / 6, static_cast<size_t>(g));
    }
    // The signal ends with 5 pauses, 12 HFV markers and 5 more pauses.
    EXPECT_TRUE(ends_with(s, pauses(5) + repeat(marker_hfv, 12) + pauses(5)));
}

TEST_F(NumberedBroadcast, HfvAtMostTwentyRowsWithinTheSlot)
{
    // 20, 25 and 1000 requested rows must all give exactly 20 list entries.
    for (int n : {20, 25, 1000}) {
        SCOPED_TRACE(n);
        fix_utc(1985, 6, 31, 14, 5, 14);
        reseed();
        hfv_tfclist(1, n);
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        std::string list = s.substr(0, s.find(" QXF ="));
        EXPECT_EQ(count(list, " NR "), 20u);
        // With first 1 the twentieth entry is NR 020.
        EXPECT_TRUE(has(list, " NR 020 GR "));
        // The signal must stay shorter than SLOT_MAX, and its closing markers must still be there.
        EXPECT_LT(send_len[0], SLOT_MAX);
        EXPECT_TRUE(ends_with(s, repeat(marker_hfv, 12) + pauses(5)));  // nothing cut
    }
}

TEST_F(NumberedBroadcast, HfvTape)
{
    // Runs without fixing the clock; only the keying values and the ending are checked.
    hfv_tape();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 26);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 4);
    EXPECT_TRUE(ends_with(slot(0), repeat(marker_hfv, 20) + pauses(5)));
}

}  // namespace
