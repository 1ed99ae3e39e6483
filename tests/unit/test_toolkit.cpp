/*
 * Tests the random call and group makers of the toolkit, and the qtc5l and qtc5f messages built
 * from them. Each maker is drawn many times to check the shape of its output and which shared
 * buffer it returns. Over tens of thousands of draws, the tests also check how often letters,
 * figures or signs appear. For the messages, the open slot is split into preamble, five-character
 * groups and tail. The last group is a check made from the day and the number of groups before it,
 * so day 7 with 20 groups gives 07019. SetUp sets the clock and empties the send stack, and the
 * message tests set their own time before calling.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "traffic/toolkit.h"
#include "traffic_test_util.h"

namespace {

using namespace traffic_test;

class Toolkit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The qtc5l and qtc5f tests set 09:05 themselves, which shows as 0905 in their preamble.
        fix_utc(2026, 12, 7, 9, 30, 14, 501);
        clear_send_stack();
    }
    void TearDown() override { fix_clock(nullptr); }
};

// ASCII-only checks, so the locale cannot change what counts as a letter or a figure.
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

TEST_F(Toolkit, Call4lHasNoAdjacentEqualLetters)
{
    int digit_second = 0, digit_third = 0;
    for (int i = 0; i < 20000; i++) {
        const char* c = call4l();
        // call4l returns the shared buffer str, so each draw overwrites the one before.
        ASSERT_EQ(c, str);
        ASSERT_EQ(std::strlen(c), 5u);
        ASSERT_EQ(c[4], ' ');
        ASSERT_TRUE(is_upper(c[0]) && is_upper(c[3])) << c;
        for (int k = 1; k <= 2; k++) ASSERT_TRUE(is_upper(c[k]) || is_digit(c[k])) << c;
        // Only a letter is compared with the character after it, so two equal figures side by side
        // are allowed.
        for (int k = 0; k < 3; k++) {
            if (is_upper(c[k])) { ASSERT_NE(c[k], c[k + 1]) << c; }
        }
        digit_second += is_digit(c[1]);
        digit_third += is_digit(c[2]);
    }
    // About 2 in 26 draws need the second place mended, 1 in 26 the third.
    EXPECT_GT(digit_second, 1000);
    EXPECT_GT(digit_third, 500);
}

TEST_F(Toolkit, Call4lRusNeverStartsWithROrU)
{
    int digit_first = 0;
    for (int i = 0; i < 20000; i++) {
        const char* c = call4l_rus();
        ASSERT_EQ(std::strlen(c), 5u);
        ASSERT_NE(c[0], 'R') << c;
        ASSERT_NE(c[0], 'U') << c;
        for (int k = 0; k < 3; k++) {
            if (is_upper(c[k])) { ASSERT_NE(c[k], c[k + 1]) << c; }
        }
        digit_first += is_digit(c[0]);
    }
    // 2 in 26 of 20000 draws is about 1538, well above 900.
    EXPECT_GT(digit_first, 900);  // 2 in 26
}

TEST_F(Toolkit, Group5lAlphabets)
{
    std::map<char, int> seen;
    const int draws = 30000;
    for (int i = 0; i < draws; i++) {
        // With 3 the alphabet is the 26 letters plus four signs; with 2 it is letters only, as the
        // loop at the end checks.
        const char* g = group5l(3);
        ASSERT_EQ(std::strlen(g), 6u);
        ASSERT_EQ(g[5], ' ');
        for (int k = 0; k < 5; k++) seen[g[k]]++;
    }
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$";
    ASSERT_EQ(seen.size(), alphabet.size());
    for (char c : alphabet) {
        // Each symbol is expected 5 × 30000 / 30 = 5000 times, and the bounds are 4000 and 6000.
        EXPECT_GT(seen[c], 5 * draws / 30 * 8 / 10) << c;
        EXPECT_LT(seen[c], 5 * draws / 30 * 12 / 10) << c;
    }
    for (int i = 0; i < 5000; i++) {
        const char* g = group5l(2);
        for (int k = 0; k < 5; k++) ASSERT_TRUE(is_upper(g[k])) << g;
    }
}

TEST_F(Toolkit, LetterAndFigureGroupsGoToTheirBuffers)
{
    struct Case { char* (*fn)(); char* buf; size_t n; bool letters; };
    // Letter groups go to str2 and figure groups to str; each call returns that buffer holding the
    // group and one blank.
    const Case cases[] = {
        {group4l, str2, 4, true}, {group3l, str2, 3, true}, {group6f, str, 6, false},
        {group5f, str, 5, false}, {group4f, str, 4, false}, {group3f, str, 3, false},
        {group2f, str, 2, false},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 200; i++) {
            char* g = c.fn();
            ASSERT_EQ(g, c.buf);
            ASSERT_EQ(std::strlen(g), c.n + 1);
            ASSERT_EQ(g[c.n], ' ');
            for (size_t k = 0; k < c.n; k++) ASSERT_TRUE(c.letters ? is_upper(g[k]) : is_digit(g[k])) << g;
        }
    }
}

TEST_F(Toolkit, GroupMixUsesThirtySevenSymbols)
{
    std::set<char> seen;
    for (int i = 0; i < 5000; i++) {
        const char* g = group_mix_mw();
        ASSERT_EQ(std::strlen(g), 6u);
        for (int k = 0; k < 5; k++) {
            // The 26 letters, 10 figures and the byte 0x14 make 37 symbols, and all of them must
            // appear.
            ASSERT_TRUE(is_upper(g[k]) || is_digit(g[k]) || g[k] == 0x14) << int(g[k]);
            seen.insert(g[k]);
        }
    }
    EXPECT_EQ(seen.size(), 37u);
    EXPECT_TRUE(seen.count(0x14));
}

TEST_F(Toolkit, NatoCall3)
{
    // nato_call3 writes its result to str2, which holds "GM" beforehand.
    std::strcpy(str2, "GM");
    for (int i = 0; i < 2000; i++) {
        nato_call3();
        ASSERT_EQ(std::strlen(str2), 3u) << str2;
        ASSERT_TRUE(is_upper(str2[0]) && is_upper(str2[2])) << str2;
        // The middle character is a figure from 1 to 9, never 0.
        ASSERT_TRUE(str2[1] >= '1' && str2[1] <= '9') << str2;
    }
}

// The preamble, the groups and the last group of a qtc5l message.
struct Message {
    // Everything up to and including the first " = ".
    std::string preamble;
    std::vector<std::string> groups;
    std::string tail;  // what follows the last group
};

// Takes five-character groups while every sixth character is a blank. For "... = ABCDE 07019 +"
// the groups are ABCDE and 07019 and the tail is "+".
Message split_message(const std::string& text)
{
    Message m;
    size_t eq = text.find(" = ");
    m.preamble = text.substr(0, eq + 3);
    std::string rest = text.substr(eq + 3);
    size_t pos = 0;
    while (pos + 6 <= rest.size() && rest[pos + 5] == ' ') {
        m.groups.push_back(rest.substr(pos, 5));
        pos += 6;
    }
    m.tail = rest.substr(pos);
    return m;
}

TEST_F(Toolkit, Qtc5lLayouts)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    // last: the check group (day 07, 19 groups) in figures or lettered by
    // the flag's row, or "group" for one more letter group in its place.
    struct Case { int flags; std::string last; std::string tail; };
    // Cases with 128 end in "+" and the others in "K". With 0, a letter group takes the place of
    // the check and the tail keeps a blank.
    const Case cases[] = {
        {128, "07019", "+"}, {150, "07019", "+"}, {0, "group", "K "},
        {1, "PUPQO", "K"}, {2, "ZVZML", "K"}, {3, "PUPQ@", "K"}, {129, "PUPQO", "+"},
    };
    for (const Case& c : cases) {
        clear_send_stack();
        qtc5l(123, 20, 2, c.flags);
        EXPECT_EQ(send_call, 0) << "the signal stays open";
        Message m = split_message(open_slot());
        // The preamble holds the number, the group count, day 7 without a leading zero, time 0905
        // and the number again.
        EXPECT_EQ(m.preamble, " 123 20 7 0905 123 = ") << c.flags;
        ASSERT_EQ(m.groups.size(), 20u) << c.flags;
        EXPECT_EQ(m.tail, c.tail) << c.flags;
        for (size_t i = 0; i < 19; i++)
            for (char ch : m.groups[i]) EXPECT_TRUE(is_upper(ch)) << m.groups[i];
        const std::string& g = m.groups.back();
        if (c.last == "group") {
            for (char ch : g) EXPECT_TRUE(is_upper(ch)) << g;
        } else {
            EXPECT_EQ(g, c.last) << c.flags;
        }
    }
}

TEST_F(Toolkit, Qtc5lCheckRowsOneAndThreeDifferOnlyForNine)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    qtc5l(123, 20, 2, 1);
    std::string one = split_message(open_slot()).groups.back();
    clear_send_stack();
    qtc5l(123, 20, 2, 3);
    std::string three = split_message(open_slot()).groups.back();
    // The check group 07019 ends in 9, and only that place differs between the two rows; row 3
    // letters it with one of !@#$.
    EXPECT_EQ(one.substr(0, 4), three.substr(0, 4));
    EXPECT_NE(one[4], three[4]);
    EXPECT_NE(std::string("!@#$").find(three[4]), std::string::npos) << three;
}

TEST_F(Toolkit, Qtc5lIndicatorAndThirtyLetterGroups)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    // 0x100 puts Z, the two characters of str3, a blank, three figures and " = " before the
    // groups. As with 128 above, the check stays in figures and ends in "+".
    qtc5l(45, 60, 3, 0x100 | 0x80);
    std::string text = open_slot();
    std::string after = text.substr(std::string(" 045 60 7 0905 045 = ").size());
    ASSERT_GE(after.size(), 10u);
    EXPECT_EQ(after[0], 'Z');
    EXPECT_EQ(after.substr(1, 2), std::string(str3));
    EXPECT_EQ(after[3], ' ');
    for (int k = 4; k < 7; k++) EXPECT_TRUE(is_digit(after[k]));
    EXPECT_EQ(after.substr(7, 3), " = ");
    // 59 groups of the 30-letter alphabet, then the check group.
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$";
    std::string groups = after.substr(10);
    ASSERT_GE(groups.size(), 59u * 6);
    int extra = 0;
    for (size_t i = 0; i < 59; i++) {
        std::string g = groups.substr(6 * i, 6);
        ASSERT_EQ(g[5], ' ') << g;
        for (int k = 0; k < 5; k++) {
            ASSERT_NE(alphabet.find(g[k]), std::string::npos) << g;
            extra += alphabet.find(g[k]) >= 26;
        }
    }
    // The chance of no sign among 295 draws from 30 symbols is (26/30)^295, about 5 × 10^-19.
    EXPECT_GT(extra, 0) << "no letter past Z in 295";
    // 60 groups: 59 of letters and the check 07059, for day 07 and 59 groups.
    EXPECT_EQ(groups.substr(59 * 6), "07059 +");
}

TEST_F(Toolkit, Qtc5lIndicatorFromTheCallersText)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    std::strcpy(str2, "QX");
    // With 0x200, the two indicator characters come from str2 instead of str3.
    qtc5l(45, 12, 2, 0x200 | 0x80);
    std::string after = open_slot().substr(std::string(" 045 12 7 0905 045 = ").size());
    ASSERT_GE(after.size(), 10u);
    EXPECT_EQ(after.substr(0, 4), "ZQX ");
    for (int k = 4; k < 7; k++) EXPECT_TRUE(is_digit(after[k])) << after;
    EXPECT_EQ(after.substr(7, 3), " = ");
    // The 21-character preamble is joined to the groups after the indicator, so split_message sees
    // an ordinary message.
    Message m = split_message(open_slot().substr(0, 21) + after.substr(10));
    ASSERT_EQ(m.groups.size(), 12u);
    EXPECT_EQ(m.groups.back(), "07011");
    EXPECT_EQ(m.tail, "+");
}

TEST_F(Toolkit, Qtc5lGroupCountOutsideTheRangeStaysInBounds)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    qtc5l(1, 0, 2, 1);  // check group of a negative count: only figures are lettered
    std::string text = open_slot();
    EXPECT_NE(text.find('-'), std::string::npos);
    clear_send_stack();
    qtc5l(1, 1500, 2, 128);
    // With 1500 the count part takes four figures, 1499, after day 07.
    EXPECT_NE(open_slot().find("071499 +"), std::string::npos);
}

TEST_F(Toolkit, Qtc5fLayout)
{
    fix_utc(2026, 12, 7, 9, 5, 14, 501);
    qtc5f(45, 10);
    EXPECT_EQ(send_call, 0);
    std::string text = open_slot();
    const std::string pre = " 045 10 7 0905 045 = ";
    ASSERT_EQ(text.substr(0, pre.size()), pre);
    std::vector<std::string> w = words(text.substr(pre.size()));
    ASSERT_EQ(w.size(), 10u);
    for (size_t i = 0; i < 9; i++) {
        ASSERT_EQ(w[i].size(), 5u);
        for (char ch : w[i]) EXPECT_TRUE(is_digit(ch));
    }
    // Nine figure groups, then the check 07009 for day 07 and nine groups.
    EXPECT_EQ(w[9], "07009");
    // The signal stays open, and the text ends with a blank.
    EXPECT_EQ(text.back(), ' ');
}

TEST_F(Toolkit, MonthNames)
{
    EXPECT_STREQ(months[0], "JAN");
    EXPECT_STREQ(months[11], "DEC");
    EXPECT_STREQ(mon_rus[0], "!NWARI!");
    EXPECT_STREQ(mon_rus[11], "DEKABR!");
}

}  // namespace
