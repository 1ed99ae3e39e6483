// Military message traffic on a fixed clock: the NATO message and its
// exchange, indicator messages, the numbers broadcast, V-run calls, simplex
// and Polish messages, the linear net and the weak call-up.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "military_test_util.h"
#include "platform/kernel.h"
#include "state/text_buffers.h"
#include "stations/services/military_traffic.h"
#include "temp_dir.h"

namespace {

using traffic_test::pauses;

class MilitaryTraffic : public MilitaryTest {};

const char* const letters5 = "[A-Z]{5} ";

TEST_F(MilitaryTraffic, NatoQsoQueuesTheExchangeAndTheReceipt)
{
    nato_qso();
    // Two sends means the exchange and the receipt are queued as separate signals; slot 0 holds
    // the exchange and slot 1 the receipt.
    ASSERT_EQ(send_call, 2);
    auto seg = segments(slot(0));
    ASSERT_EQ(seg.size(), 8u);
    const std::string call = "[A-Z][1-9][A-Z]";
    std::smatch m;
    // Captures the two calls from the opening call: b is the station called and a the caller, and
    // every later line must reuse the same pair in the stated order.
    ASSERT_TRUE(std::regex_match(seg[1].text, m, std::regex("(" + call + ") DE (" + call + ") &QSA K   ")));
    std::string b = m[1], a = m[2];
    EXPECT_TRUE(matches(seg[2].text, a + " DE " + b + " QSA[2-4] K   "));
    EXPECT_TRUE(matches(seg[3].text, b + " DE " + a + " QSA[2-4] ZUJ K   "));
    EXPECT_EQ(seg[4].text, b + " R +   " + pauses(30));
    EXPECT_EQ(seg[5].text, b + " DE " + a + " ZBO 1 O K    ");
    EXPECT_EQ(seg[6].text, a + " DE " + b + " QRV K     ");
    // Segments 1, 3, 5 and 7 all start "b DE a", so they are station a's lines and must share the
    // speed of the first call, which is drawn in 16 to 22.
    for (int v : {1, 3, 5, 7}) EXPECT_EQ(seg[v].spd, seg[1].spd);
    EXPECT_GE(seg[1].spd, 16);
    EXPECT_LE(seg[1].spd, 22);

    // The message in voice 1: a header of the clock's day, time, month and year.
    std::string msg = seg[7].text;
    // The date-time group 071230Z DEC 26 is the fixed clock's day 07, 12:30Z, December and year
    // 26; group 1 captures the GR count and group 2 the body of five-letter groups.
    ASSERT_TRUE(std::regex_match(msg, m, std::regex(b + " DE " + a + "   NR [1-8] II O II 071230Z DEC 26 GR ([0-9]+) = "
                                                    "((?:[A-Z]{5} )+) = K  " + pauses(5))))
        << msg;
    int groups = std::stoi(m[1]);
    EXPECT_GE(groups, 10);
    EXPECT_LE(groups, 39);
    // The announced GR count must equal the number of groups actually keyed; for example, GR 12
    // requires exactly twelve "XXXXX " groups.
    EXPECT_EQ(groups_of(m[2], letters5), groups);

    // The second signal: the receipt in voice 2.
    auto second = segments(slot(1));
    ASSERT_EQ(second.size(), 2u);
    // The receipt signal opens with a two-unit pause before station b's "R +".
    EXPECT_EQ(second[0].text, pauses(2));
    EXPECT_EQ(second[1].text, a + " DE " + b + " R +    " + pauses(5));
}

TEST_F(MilitaryTraffic, IndicatorMessages)
{
    // Sets a known speed, tone and strength so that expect_voice can show the indicator message is
    // keyed in the band plan's voice.
    spd = 21;
    ton = 1234;
    qsa = 2;
    indicator_qtc(2, 24, "");
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string s = text(0);
    // Twenty-four groups in all: an indicator pair, twenty message groups, and the same pair again
    // before K and twenty spaces.
    ASSERT_TRUE(std::regex_match(s, m, std::regex("([A-Z]{5} [A-Z]{5} )((?:[A-Z]{5} ){20})([A-Z]{5} [A-Z]{5} ) K {20}")))
        << s;
    EXPECT_EQ(m[1], m[3]);
    // str2 keeps the indicator pair as keyed, and str3 keeps its first group with the trailing
    // space, which is six characters.
    EXPECT_EQ(m[1], std::string(str2));
    EXPECT_EQ(std::string(str3), std::string(m[1]).substr(0, 6));
    expect_voice(0, 21, 1234, 2);

    // With a word, each indicator is the word joined to a drawn group with no space, so it counts
    // as two five-letter units; 2 + 16 + 2 gives the requested 20.
    for (const char* word : {"KAMOZ", "BAWAR"}) {
        // Clock and state are reset for each word so that every run starts from the same draw.
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        indicator_qtc(2, 20, word);
        s = text(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex("(" + std::string(word) + "[A-Z]{5} )((?:[A-Z]{5} ){16})(" +
                                                      word + "[A-Z]{5} ) K {20}")))
            << s;
        EXPECT_EQ(m[1], m[3]);
    }

    // Without the close the signal stays open.
    fix_utc(2026, 12, 7, 12, 30, 15, 500);
    fresh();
    // The nosend variant builds the same text but leaves it in the open slot, so nothing is
    // counted as sent.
    indicator_qtc_nosend(2, 4, "");
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(matches(traffic_test::open_slot(), "([A-Z]{5} ){4}"));
}

TEST_F(MilitaryTraffic, Fav22SundayToThursday)
{
    for (int weekday = 0; weekday <= 6; weekday++) {
        SCOPED_TRACE(weekday);
        // The last argument fixes the weekday; weekdays 0 to 4 key the four messages, and 5 and 6
        // queue nothing.
        fix_utc(2026, 12, 13, 21, 5, 9, 500, weekday);
        // Clearing the stack per weekday makes send_call count only this iteration's signal.
        clear_send_stack();
        fav22();
        if (weekday > 4) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1);
        expect_voice(0, 24, 900, 4);
        std::string s = text(0);
        std::string messages;
        // Each of the four messages is numbered 01 to 04, carries the same fixed header, and has
        // exactly 100 five-letter groups.
        for (int k = 1; k <= 4; k++) messages += "  BT NR 0" + std::to_string(k) + " J 13 21:05:09 1983 BT (?:[A-Z]{5} ){100}";
        EXPECT_TRUE(matches(s, messages + " {20}"));
        EXPECT_TRUE(closed_whole(0));
    }
}

TEST_F(MilitaryTraffic, LinearCallJoinsTheCallAndQsa)
{
    linear_call("WE2");
    ASSERT_EQ(send_call, 1);
    // The second call runs straight into QSA?QTC1 with no space, and the closing V run is 3 to 12
    // letters long.
    EXPECT_TRUE(matches(text(0), "VVV  WE2  WE2QSA\\?QTC1  V{3,12}  K {20}")) << text(0);
}

TEST_F(MilitaryTraffic, SimplexQtcOnEvenMilliseconds)
{
    // At an odd millisecond (501) simplex_qtc queues nothing, whatever the flags.
    fix_utc(2026, 12, 7, 12, 30, 15, 501);
    fresh();
    simplex_qtc(3, 2);
    EXPECT_EQ(send_call, 0);

    for (int flags : {1, 2, 3}) {
        SCOPED_TRACE(flags);
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        simplex_qtc(3, flags);
        ASSERT_EQ(send_call, 1);
        auto seg = segments(slot(0));
        ASSERT_EQ(seg.size(), 6u);
        std::smatch m;
        // Each captured call includes its trailing space, so " DE " between two captures yields a
        // double space in the keyed text.
        const std::string call = "([A-Z0-9]{4} )";
        ASSERT_TRUE(std::regex_match(seg[1].text, m, std::regex(call + " DE " + call + " QTC K   ")));
        std::string x = m[1], y = m[2];
        EXPECT_EQ(seg[2].text, y + " DE " + x + " QRV K   " + pauses(1));
        // The message of 10-49 groups and its check group once more.
        ASSERT_TRUE(std::regex_match(seg[3].text, m,
                                     std::regex(y + "      ([0-9]{3}) ([0-9]+) 7 1230 \\1 = ((?:\\S{5} )+)(\\S{5} K) \\4" +
                                                pauses(2))))
            << seg[3].text;
        int groups = std::stoi(m[2]);
        EXPECT_GE(groups, 10);
        EXPECT_LE(groups, 49);
        // m[3] stops before the final group captured in \4, so it holds one group fewer than the
        // announced count.
        EXPECT_EQ(groups_of(m[3], "\\S{5} "), groups - 1);
        // The receipt repeats the three-digit message number taken from the message line.
        EXPECT_EQ(seg[4].text, x + " R " + std::string(m[1]) + " K   " + pauses(1));
        EXPECT_EQ(seg[5].text, "RK   " + pauses(5));
    }
}

TEST_F(MilitaryTraffic, PolishMessageIsHandKeyedWithLongGaps)
{
    // The lambda checks the signal that pol_mil_qtc5l finally queues; skipped is the count that
    // the last expectation requires to be above zero.
    int skipped = until_queued(5, pol_mil_qtc5l, [] {
        std::smatch m;
        std::string s = text(0);
        // The header is the number, group count, day 07, month 12 and time 1230, the number again,
        // then a Z-prefixed three-letter group and three digits before the message groups.
        ASSERT_TRUE(std::regex_match(s, m, std::regex("[A-Z0-9]{4}  ([0-9]{3}) ([0-9]+) 07 12 1230 \\1 = Z[A-Z]{2} "
                                                     "[0-9]{3} = ((?:[A-Z]{5} )+) K {180}")))
            << s;
        int number = std::stoi(m[1]), groups = std::stoi(m[2]);
        EXPECT_GE(number, 100);
        EXPECT_LE(number, 998);
        EXPECT_GE(groups, 20);
        EXPECT_LE(groups, 59);
        EXPECT_EQ(groups_of(m[3], letters5), groups);
        // Slot 0 must be hand keyed, with spacing 3, strength 4 and speed at most 23.
        EXPECT_EQ(hand_table[0], 1);
        EXPECT_EQ(spacing_table[0], 3);
        EXPECT_EQ(qsa_table[0], 4);
        EXPECT_LE(spd_table[0], 23);
    });
    EXPECT_GT(skipped, 0);  // cond(3) fails about two times in three
}

TEST_F(MilitaryTraffic, LinearNetDrawsTheControlBelowTheLastRow)
{
    // Each case pairs a net table and a row count with the set of controls that may be drawn for
    // it.
    struct Case {
        const net_row5* net;
        int n;
        std::set<std::string> allowed;
    };
    const Case cases[] = {
        {usarmy_6corps_net, 2, {"TKH"}},
        {french_army_2corps_net, 2, {"VEK"}},
        {usarmy_6army_groups_net, 3, {"JECU", "JEAZ"}},
        {usarmy_6corps_net, 6, {"TKH", "HAJ", "RPA", "RYQ", "MYJ"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> seen;
        // Sixty seeds give every allowed control a chance to appear, which the size check at the
        // end of the case requires.
        for (int seed = 1; seed <= 60; seed++) {
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh(seed);
            usa_linear_net(c.net, c.n);
            ASSERT_EQ(send_call, 1);
            auto seg = segments(slot(0));
            ASSERT_EQ(seg.size(), 7u);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(seg[1].text, m, std::regex("VVV  < <  ([A-Z]+) \\1 P K   ")));
            std::string ctl = m[1];
            seen.insert(ctl);
            EXPECT_EQ(seg[2].text, ctl + " K   ");
            // The count field must cover the two leading groups (\2), the middle groups, and the
            // repeat of the leading pair at the end.
            ASSERT_TRUE(std::regex_match(seg[3].text, m, std::regex("< " + ctl + " NR[0-9]+ ([0-9]+) 071230Z   "
                                                                    "(([A-Z]{5} ){2})((?:[A-Z]{5} )*)\\2")))
                << seg[3].text;
            // The announced count equals the middle groups plus 4; for example, 10 middle groups
            // require count 14.
            EXPECT_EQ(groups_of(m[4], letters5) + 4, std::stoi(m[1]));
            EXPECT_EQ(seg[4].text, " K   ");
            EXPECT_EQ(seg[5].text, ctl + " QZM 071230Z +   ");
            // The closing pause is 45 units when rto_table[0] is nonzero and 5 otherwise.
            EXPECT_EQ(seg[6].text, "R +   " + pauses(rto_table[0] ? 45 : 5));
            EXPECT_LT(rto_table[0], 40);
        }
        for (const std::string& s : seen) EXPECT_TRUE(c.allowed.count(s)) << s;
        // Together with the membership check above, equal sizes mean every allowed control was
        // seen at least once.
        EXPECT_EQ(seen.size(), c.allowed.size());
    }

    // Off-second, or fewer than two rows: nothing, and the open slot stays.
    for (int n : {1, 0, -1}) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        send("OPEN");
        usa_linear_net(usarmy_6corps_net, n);
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(traffic_test::open_slot(), "OPEN");
    }
    // At second 16 nothing is queued, even for the six-row net.
    fix_utc(2026, 12, 7, 12, 30, 16, 500);
    fresh();
    usa_linear_net(usarmy_6corps_net, 6);
    EXPECT_EQ(send_call, 0);
}

// Each test runs in its own temporary directory, so the RX_LOG.TXT that the code under test writes
// can be read back and then removed.
class LowPowerMilitary : public MilitaryTest {
protected:
    void SetUp() override
    {
        MilitaryTest::SetUp();
        // The old working directory is saved first so TearDown can restore it before deleting the
        // temporary directory.
        old_dir_ = std::filesystem::current_path();
        dir_ = test_tmp::make_temp_dir("zelvarin_military_");
        ASSERT_FALSE(dir_.empty());
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(old_dir_);
        test_tmp::remove_temp_dir(dir_);
        MilitaryTest::TearDown();
    }
    // Counts "Function: band start" entries in the log; when the file is missing the stream yields
    // nothing, so the count is 0.
    static int band_starts()
    {
        std::ifstream f("RX_LOG.TXT");
        std::stringstream all;
        all << f.rdbuf();
        return static_cast<int>(traffic_test::count(all.str(), "Function: band start"));
    }

private:
    std::filesystem::path old_dir_, dir_;
};

TEST_F(LowPowerMilitary, OddMinuteTunesInTheOpenSignal)
{
    // At odd minute 31 with millisecond 505 the call does nothing and leaves the open slot as it
    // was.
    fix_utc(2026, 12, 7, 12, 31, 15, 505);
    fresh();
    send("OPEN");
    low_pwr_mil();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(traffic_test::open_slot(), "OPEN");

    for (int seed : {1, 2, 3}) {
        fix_utc(2026, 12, 7, 12, 31, 15, 512);
        fresh(seed);
        debug = 1;
        int keep_ton = ton;
        send("AB DE CD ");
        low_pwr_mil();
        EXPECT_EQ(send_call, 0);  // no signal ended
        EXPECT_EQ(band_starts(), 0) << "the band plan must not run again";
        std::string s = traffic_test::open_slot();
        // The added text is appended after the open signal, not in place of it.
        EXPECT_EQ(s.rfind("AB DE CD ", 0), 0u);
        auto seg = segments(s);
        // Three segments: the original text, a burst at a tone drawn in 2000 to 3499, and a run of
        // four-space pauses back at the original tone.
        ASSERT_EQ(seg.size(), 3u);
        EXPECT_GE(seg[1].ton, 2000);
        EXPECT_LE(seg[1].ton, 3499);
        EXPECT_EQ(seg[1].text, "\x04\x04\x04\x04\x04");
        EXPECT_EQ(seg[2].ton, keep_ton);
        EXPECT_TRUE(matches(seg[2].text, "( {4}){2,11}"));
        // The global tone is restored after the burst.
        EXPECT_EQ(ton, keep_ton);
    }
}

TEST_F(LowPowerMilitary, EvenMinuteCallUpBySecond)
{
    // Second 16 gives the short exchange, 15 adds QSW2, and 25 adds a figure message; "|" in tail
    // separates the lines of A and B.
    const struct {
        int second;
        const char* tail;  // after the two calls, with A and B
    } cases[] = {
        {16, "OK RK"},
        {15, "QSW2 K|OK QSW2 RK"},
        {25, "B QTC K|A QRV K"},
    };
    for (const auto& c : cases)
        for (int seed : {1, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(c.second);
            fix_utc(2026, 12, 7, 12, 30, c.second, 504);
            fresh(seed);
            // Reseeding to the same value before stn() and before low_pwr_mil makes the speeds and
            // tones recorded here the ones low_pwr_mil is checked against.
            reseed(seed + 100);
            stn();
            int spd1_drawn = spd1, spd2_drawn = spd2, ton2_drawn = ton2, ton_drawn = ton;
            reseed(seed + 100);
            low_pwr_mil();
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(hand_table[0], 1);
            auto seg = segments(slot(0));
            EXPECT_EQ(ton_table[0], seg.back().ton);  // the voice in force at the close
            std::smatch m;
            const std::string call = "([A-Z0-9]{4} )";
            ASSERT_TRUE(std::regex_match(seg[1].text, m, std::regex(call + " DE " + call + " K   ")));
            std::string a = m[1], b = m[2];
            EXPECT_EQ(seg[2].text, b + " DE " + a + " K   ");
            // Lines alternate between the two stations from segment 1; each line's speed is its
            // station's drawn speed minus 6 and its tone is the drawn tone plus 500, so a drawn
            // speed of 22 is keyed at 16.
            for (size_t i = 1; i < seg.size(); i++) {
                EXPECT_EQ(seg[i].qsa, 1);
                bool one = i % 2 == 1;
                EXPECT_EQ(seg[i].spd, (one ? spd1_drawn : spd2_drawn) - 6);
                EXPECT_EQ(seg[i].ton, one ? ton_drawn + 500 : ton2_drawn + 500);
            }
            if (c.second == 16) {
                ASSERT_EQ(seg.size(), 4u);
                EXPECT_EQ(seg[3].text, "OK RK   " + pauses(45));
            } else if (c.second == 15) {
                ASSERT_EQ(seg.size(), 5u);
                EXPECT_EQ(seg[3].text, "QSW2 K   ");
                EXPECT_EQ(seg[4].text, "OK QSW2 RK   " + pauses(45));
            } else {
                ASSERT_EQ(seg.size(), 8u);
                EXPECT_EQ(seg[3].text, b + " QTC K   ");
                EXPECT_EQ(seg[4].text, a + " QRV K   " + pauses(1));
                ASSERT_TRUE(std::regex_match(seg[5].text, m, std::regex(b + " = ((?:[0-9]{3} )+) K" + pauses(1))))
                    << seg[5].text;
                // The figure message holds 4 to 19 three-digit groups.
                int groups = groups_of(m[1], "[0-9]{3} ");
                EXPECT_GE(groups, 4);
                EXPECT_LE(groups, 19);
                EXPECT_EQ(seg[6].text, a + " R K   ");
                EXPECT_EQ(seg[7].text, "RK   " + pauses(45));
            }
        }
}

}  // namespace
