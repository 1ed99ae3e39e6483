// Army fixed nets and training traffic on a fixed clock.
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "military_test_util.h"
#include "stations/services/usarmy_nets.h"
#include "traffic/procedures.h"

namespace {

using traffic_test::pauses;

// A MilitaryTest fixture for the army net functions. first_line takes station 1's text from
// segment 1 and cuts it at the first run of three spaces, which ends one text in a slot. With
// fewer than two segments it falls back to the whole plain slot.
class UsArmyNet : public MilitaryTest {
protected:
    // The first text of station 1 in a slot.
    static std::string first_line(const std::string& s)
    {
        auto seg = segments(s);
        if (seg.size() < 2) return traffic_test::plain(s);
        std::string t = seg[1].text;
        return t.substr(0, t.find("   "));
    }
};

// Pairs a net table with its row count, because usarmy_fixed_net takes both.
struct net5 {
    const net_row5* rows;
    int n;
};

TEST_F(UsArmyNet, StoredTextsAndTables)
{
    // The stored texts have fixed lengths. The WVT message starts with the NR201 header and has no
    // '%'. Its GR count, read by stoi from the digits after " GR", equals the number of words
    // after the last " = ".
    EXPECT_EQ(std::strlen(usarmy_wvt_001), 273u);
    EXPECT_EQ(std::strlen(usarmy_qtc_001), 67u);
    EXPECT_EQ(std::strlen(usarmy_qtc_002), 91u);
    EXPECT_EQ(std::strlen(usarmy_qtc_003), 81u);
    // The header's group count is the number of words of the text.
    std::string wvt = usarmy_wvt_001;
    EXPECT_EQ(wvt.rfind("NR201 ii Z ii ", 0), 0u);
    EXPECT_EQ(wvt.find('%'), std::string::npos);
    size_t gr = wvt.find(" GR");
    ASSERT_NE(gr, std::string::npos);
    int count = std::stoi(wvt.substr(gr + 3));
    std::istringstream text(wvt.substr(wvt.rfind(" = ") + 3));
    int words = 0;
    for (std::string w; text >> w;) words++;
    EXPECT_EQ(words, count);

    const net5 nets[] = {{usarmy_fixed_net_01, 21}, {usarmy_fixed_net_02, 18}, {usarmy_fixed_net_27, 6},
                         {usarmy_fixed_net_31, 1}, {usarmy_fixed_net_43, 2}};
    // Every row of these tables is a call of W and two or three capitals.
    for (const net5& net : nets)
        for (int i = 0; i < net.n; i++) EXPECT_TRUE(matches(net.rows[i], "W[A-Z]{2,3}")) << net.rows[i];
    EXPECT_STREQ(usarmy_fixed_net_01[15], "WZAB");
    EXPECT_STREQ(usarmy_fixed_net_31[0], "WVT");
    EXPECT_STREQ(usarmy_fixed_net_37[0], "WVB");
}

// At second 16, which is not divisible by three, even a one-row net sends nothing. At second 15, a
// net given zero rows also sends nothing.
TEST_F(UsArmyNet, OnlyWhenTheSecondIsDivisibleByThree)
{
    fix_utc(2026, 12, 7, 12, 30, 16, 500);
    fresh();
    usarmy_fixed_net(usarmy_fixed_net_31, 1);
    EXPECT_EQ(send_call, 0);
    fix_utc(2026, 12, 7, 12, 30, 15, 500);
    fresh();
    usarmy_fixed_net(usarmy_fixed_net_31, 0);
    EXPECT_EQ(send_call, 0);
}

TEST_F(UsArmyNet, SingleStationBroadcastForms)
{
    // A net without WVT queues nothing in the three cases of eight that go to
    // the special message; WVT alone sends its stored message there.
    for (const net5& net : {net5{usarmy_fixed_net_32, 1}, net5{usarmy_fixed_net_31, 1}}) {
        const std::string c = net.rows[0];
        std::map<std::string, int> seen;
        // 160 seeds all at second 15. Each one sends nothing or exactly one slot, closed whole.
        // The body is what is left after the trailing pauses, 45 when rto_table[0] is set and
        // otherwise 5.
        for (int seed = 1; seed <= 160; seed++) {
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh(seed);
            usarmy_fixed_net(net.rows, 1);
            if (send_call == 0) {
                seen["nothing"]++;
                continue;
            }
            ASSERT_EQ(send_call, 1);
            EXPECT_TRUE(closed_whole(0));
            std::string s = traffic_test::plain(slot(0));
            std::string tail = pauses(rto_table[0] ? 45 : 5);
            ASSERT_GE(s.size(), tail.size());
            std::string body = s.substr(0, s.size() - tail.size());
            if (body.rfind("< NR201", 0) == 0) {
                EXPECT_TRUE(matches(body, "< " + std::string(usarmy_wvt_001) + " \\+ WVT K   ( {4}){4,6}\\] WVT"));
                seen["special"]++;
                continue;
            }
            const std::set<std::string> forms = {" " + c + " QMM K", "VVVVVV  WAR WAR V " + c + " " + c + " K",
                                                 "WAR V " + c + " QHR K", "WAR WAR V " + c + " " + c + " K"};
            EXPECT_TRUE(forms.count(body)) << body;
            seen[body]++;
        }
        // The WVT net never sends nothing, and the other net never sends the special message.
        EXPECT_EQ(seen.count(c == "WVT" ? "nothing" : "special"), 0u) << c;
        EXPECT_EQ(seen.size(), 5u) << c;  // four call forms and one of the two above
        int other = seen[c == "WVT" ? "special" : "nothing"];
        // Three cases in eight of 160 seeds is about 60, so the count of the other outcome must
        // fall between 30 and 90.
        EXPECT_GT(other, 30);
        EXPECT_LT(other, 90);
    }
}

TEST_F(UsArmyNet, OutstationRows)
{
    const struct {
        net5 net;
        std::set<std::string> reachable;
    } cases[] = {
        {{usarmy_fixed_net_42, 2}, {"WXP"}},
        {{usarmy_fixed_net_23, 3}, {"WVB"}},
        {{usarmy_fixed_net_07, 7}, {"WUM", "WYG", "WYN", "WYO", "WYY"}},
    };
    // Across 200 seeds, the three-letter W calls in station 1's first line, other than WAR and the
    // control at row 0, must be exactly the reachable set. Rows outside it are never worked. The
    // size filter drops four-letter calls.
    for (const auto& c : cases) {
        std::set<std::string> seen;
        for (int seed = 1; seed <= 200; seed++) {
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh(seed);
            usarmy_fixed_net(c.net.rows, c.net.n);
            if (send_call == 0) continue;
            std::string line = first_line(slot(0));
            // The outstation's calls in the line, the control's removed.
            std::istringstream words(line);
            for (std::string w; words >> w;)
                if (w[0] == 'W' && w != "WAR" && w != c.net.rows[0] && w.size() == 3) seen.insert(w);
        }
        EXPECT_EQ(seen, c.reachable) << c.net.rows[0];
    }

    // 21 rows: rows 1-19 are worked, row 20 never.
    std::set<std::string> seen;
    // Here every W call but WAR counts, the control included. Over 600 seeds exactly 19 distinct
    // calls appear, and WZP, the row never worked, is not among them.
    for (int seed = 1; seed <= 600; seed++) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh(seed);
        usarmy_fixed_net(usarmy_fixed_net_01, 21);
        if (send_call == 0) continue;
        std::istringstream words(first_line(slot(0)));
        for (std::string w; words >> w;)
            if (w[0] == 'W' && w != "WAR") seen.insert(w);
    }
    EXPECT_EQ(seen.size(), 19u);
    EXPECT_EQ(seen.count("WZP"), 0u);
}

TEST_F(UsArmyNet, MessageCaseAndKeying)
{
    int messages = 0;
    // Up to three message exchanges are sought in 120 seeds. _f1, hand and sz are set to 1 first,
    // so the tables show that F1 is carried over while hand and sz are reset to 0.
    for (int seed = 1; seed <= 120 && messages < 3; seed++) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh(seed);
        _f1 = 1;
        hand = 1;
        sz = 1;
        usarmy_fixed_net(usarmy_fixed_net_27, 6);
        if (send_call == 0) continue;
        // F1 is kept, the other keying is fresh, and the key is a bug.
        EXPECT_EQ(f1_table[0], 1);
        EXPECT_EQ(hand_table[0], 0);
        EXPECT_EQ(sz_table[0], 0);
        EXPECT_LT(rto_table[0], 40);
        auto seg = segments(slot(0));
        ASSERT_GE(seg.size(), 2u);
        if (seg[1].text.find("QMM K") == std::string::npos) continue;
        messages++;
        ASSERT_EQ(seg.size(), 6u);
        std::smatch m;
        // The capture is the outstation call o. It is repeated here and then used to build the
        // expected texts of segments 2, 3 and 5.
        ASSERT_TRUE(std::regex_match(seg[1].text, m, std::regex("(W[A-Z]{2}) \\1 V WAR WAR QMM K   ")));
        std::string o = m[1];
        EXPECT_EQ(seg[2].text, "WAR V " + o + " K   ");
        ASSERT_TRUE(std::regex_match(seg[3].text, m,
                                     std::regex(o + " V WAR NR([0-9]+) II P II A II WAR 071230E " + o + " GR([0-9]+) =    "
                                                "(([A-Z]{5} ){2})((?:[A-Z]{5} )*)\\3")))
            << seg[3].text;
        // The message body is two groups, the middle groups, and the first two repeated at the end
        // (\3). So the GR count is the number of middle groups plus 4.
        EXPECT_EQ(groups_of(m[5], "[A-Z]{5} ") + 4, std::stoi(m[2]));
        EXPECT_EQ(seg[4].text, " = 071230E K   ");
        EXPECT_TRUE(matches(seg[5].text, "WAR V " + o + " R NR" + std::string(m[1]) + " \\+   ( {4})*"));
        // Voice 1 is 3 wpm faster than voice 2 (16-23).
        EXPECT_EQ(seg[1].spd, seg[2].spd + 3);
        EXPECT_GE(seg[2].spd, 16);
        EXPECT_LE(seg[2].spd, 23);
    }
    EXPECT_EQ(messages, 3);
}

TEST_F(UsArmyNet, SpecialMessageOnlyForWvt)
{
    // The call is matched without regard to case. Only WVT itself sends the one closed slot, while
    // shorter, longer, different and empty calls send nothing.
    for (const char* call : {"WVT", "wvt", "WvT"}) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        usarmy_fixed_spec_msg(call);
        ASSERT_EQ(send_call, 1) << call;
        EXPECT_TRUE(closed_whole(0));
    }
    for (const char* call : {"WVU", "WV", "WVTX", ""}) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        usarmy_fixed_spec_msg(call);
        EXPECT_EQ(send_call, 0) << call;
    }
}

TEST_F(UsArmyNet, TrainingTrafficExchanges)
{
    fix_utc(2026, 12, 7, 12, 30, 15, 500);
    fresh();
    us_mil_tng_tfc();
    // At second 15 training traffic sends nothing. At second 18 each seed sends one closed slot
    // with one of exactly three openings across 60 seeds.
    EXPECT_EQ(send_call, 0);

    std::set<std::string> openings;
    for (int seed = 1; seed <= 60; seed++) {
        fix_utc(2026, 12, 7, 12, 30, 18, 500);
        fresh(seed);
        us_mil_tng_tfc();
        ASSERT_EQ(send_call, 1);
        EXPECT_TRUE(closed_whole(0));
        auto seg = segments(slot(0));
        std::string first = seg[1].text.substr(0, seg[1].text.find("   "));
        openings.insert(first);
        EXPECT_EQ(seg[1].qsa, 2);
        for (size_t i = 1; i < seg.size(); i++) {
            // Every segment keys at 13 to 18 wpm with qsa 1 or 2, and the opening at qsa 2.
            EXPECT_GE(seg[i].spd, 13);
            EXPECT_LE(seg[i].spd, 18);
            EXPECT_TRUE(seg[i].qsa == 1 || seg[i].qsa == 2);
        }
        std::string s = traffic_test::plain(slot(0));
        if (first == "S7P V MB6 QPA RT 1230Z K") {
            EXPECT_TRUE(matches(s, "S7P V MB6 QPA RT 1230Z K   MB6 V S7P ZZ QPA BN 1230Z K   S7P V MB6 GG QHF 8 K   "
                                   "MB6 V S7P & QMF K   S7P V MB6 QMF \\+    {20}"))
                << s;
        } else if (first == "MRM V D8A AVR XX QPA RT 1230Z K") {
            // In this opening the AR3 exchange appears three times, which gives ten segments in
            // all.
            EXPECT_EQ(traffic_test::count(s, "AR3 V D8A PRL WW QPA SW 1230Z K   " + pauses(6)), 3u);
            EXPECT_EQ(segments(slot(0)).size(), 10u);
        } else {
            EXPECT_EQ(first, "3MY 3MY V MB6 MB6 & QJS & QSA QMM 1 O K");
            int stored = 0;
            for (const char* text : {usarmy_qtc_001, usarmy_qtc_002, usarmy_qtc_003})
                stored += s.find("3MY V MB6 ii O ii =  " + std::string(text) + " = 071230D K") != std::string::npos;
            EXPECT_EQ(stored, 1);
        }
    }
    EXPECT_EQ(openings.size(), 3u);
}

TEST_F(UsArmyNet, UncalledFourStationNet)
{
    usarmy_net();
    ASSERT_EQ(send_call, 1);
    auto seg = segments(slot(0));
    // The four-station net gives seven segments. Segment 1 is three calls, V and a fourth call,
    // and segment 5 ends in QMG.
    ASSERT_EQ(seg.size(), 7u);
    EXPECT_TRUE(matches(seg[1].text, "([A-Z0-9]{3} ){3}V [A-Z0-9]{3} K   "));
    EXPECT_TRUE(matches(seg[5].text, "[A-Z0-9]{3} V [A-Z0-9]{3} QMG K   "));
}

}  // namespace
