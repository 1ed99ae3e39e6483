// National army nets on a fixed clock and a fixed random source.
#include <cstdio>
#include <cstring>

#include "net_test_fixture.h"
#include "stations/services/army_nets.h"

namespace {

class ArmyNet : public NetFamilyTest {
protected:
    // Runs `gen` over seeds 1..n and returns the seeds on which it queued a signal.
    template <class F>
    static std::vector<unsigned> firing(int hour, int minute, int second, F gen, int n = 40)
    {
        std::vector<unsigned> out;
        for (unsigned s = 1; s <= static_cast<unsigned>(n); s++) {
            // The clock is fixed again before each seed so every run sees the same time.
            fix_utc(1943, 6, 15, hour, minute, second);
            fresh(s);
            gen();
            // This only records whether anything was queued. A test can then replay the first
            // firing seed with fresh(seed) and inspect the signal.
            if (send_call > 0) out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST_F(ArmyNet, VorlanBroadcastLettersOrFigures)
{
    struct {
        // In mode 3 the speed must be 17..19 with sz 0. In mode 1 it must be 19..21 with sz 1.
        int mode, flags;
    } cases[] = {{1, 0}, {3, 130}, {3, 131}};
    for (auto c : cases)
        for (unsigned seed = 1; seed <= 20; seed++) {
            SCOPED_TRACE(::testing::Message() << c.mode << "/" << c.flags << " seed " << seed);
            fix_utc(1943, 6, 15, 10, 7, 14);
            fresh(seed);
            vorlan_broadcast(c.mode, c.flags);
            ASSERT_EQ(send_call, 1);
            EXPECT_GE(qsa_table[0], 3);  // never below 3
            std::string s = body(0);
            std::vector<std::string> w = words(s);
            // The first three words are the same 4-character word, followed by "QTC AR", and the
            // signal ends with '+'.
            ASSERT_GE(w.size(), 6u);
            EXPECT_EQ(w[0].size(), 4u);
            EXPECT_EQ(w[0], w[1]);
            EXPECT_EQ(w[0], w[2]);
            EXPECT_EQ(w[3] + " " + w[4], "QTC AR");
            EXPECT_EQ(s.back(), '+');
            if (c.mode == 3) {
                EXPECT_GE(spd_table[0], 17);
                EXPECT_LE(spd_table[0], 19);
                EXPECT_EQ(sz_table[0], 0);
            } else {
                EXPECT_GE(spd_table[0], 19);  // 17-19, then 2 faster for figures
                EXPECT_LE(spd_table[0], 21);
                EXPECT_EQ(sz_table[0], 1);
            }
        }
}

TEST_F(ArmyNet, FrenchTelegramOrGroups)
{
    EXPECT_EQ(std::strlen(french_mil_telegram), 154u);
    fix_utc(1943, 6, 15, 9, 7);
    fresh();
    // At 09:07 the fixed telegram is sent, framed by the QTC call and "R ICI NIL ]EE".
    french_mil_tfc();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).rfind("TWP V TWB QTC K" + traffic_test::pauses(4) + french_mil_telegram +
                                traffic_test::pauses(8) + "R ICI NIL ]EE",
                            0),
              0u);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(qsa_table[0], 1);

    fix_utc(1943, 6, 3, 9, 8);
    fresh();
    french_mil_tfc();
    std::string s = text(0);
    // 030908 carries the day (03) and the time (09:08) fixed above.
    const std::string head = "NR 8227 W 101 = NOVATEUR 030908 CIGOGNE = 03 99 = ";
    ASSERT_TRUE(has(s, head));
    std::string groups = s.substr(s.find(head) + head.size());
    // The group text runs from the end of the header up to " + K".
    groups = groups.substr(0, groups.find(" + K"));
    EXPECT_EQ(groups_of(groups, 5, LETTERS), 99);
    // The word count also equals 99, so nothing but the 99 letter groups lies in that span.
    EXPECT_EQ(words(groups).size(), 99u);
}

TEST_F(ArmyNet, PvoOnlyInTheFirstHalfMinute)
{
    // At 31 seconds nothing is sent, while at 10 seconds the signal goes out.
    fix_utc(1943, 6, 15, 12, 34, 31);
    fresh();
    pvo(8);
    EXPECT_EQ(send_call, 0);
    fix_utc(1943, 6, 15, 12, 34, 10);
    fresh();
    pvo(8);
    ASSERT_EQ(send_call, 1);
    // The 1234 in the body is the hour and minute fixed above, and the 8 is the argument passed to
    // pvo.
    EXPECT_EQ(body(0), "=991234??8?????");
    EXPECT_EQ(sz_table[0], 1);  // zeros keyed as T
    EXPECT_EQ(spd_table[0], 25);
    EXPECT_EQ(ton_table[0], 1000);
    EXPECT_EQ(qsa_table[0], 3);
}

TEST_F(ArmyNet, NorwegianHeaderAndGroups)
{
    EXPECT_EQ(std::strlen(norwegian_header), 139u);
    // The header is 139 characters and holds seven "%0" conversions.
    EXPECT_EQ(count(norwegian_header, "%0"), 7u);
    auto fired = firing(8, 5, 0, norwegian_army);
    ASSERT_FALSE(fired.empty());
    ASSERT_LT(fired.size(), 40u);  // cond(7)
    fix_utc(1943, 6, 15, 8, 5);
    fresh(fired[0]);
    norwegian_army();
    std::string s = text(0);
    // nr and gr as the signal's own stn drew them: read back from the header.
    size_t p = s.find("NR 15");
    ASSERT_NE(p, std::string::npos);
    // The digit six characters after "NR 15" must be below 8.
    int nr_mod8 = s[p + 6] - '0';
    EXPECT_LT(nr_mod8, 8);
    EXPECT_TRUE(has(s, "FRA LAO TIL LAK = 150805 = "));
    size_t g = s.find("GR 15");
    ASSERT_NE(g, std::string::npos);
    // The three characters after "GR 15" give the group count, which must be 15..34. It must also
    // equal the number of letter groups between '&' and " + QRU K".
    int groups = std::stoi(s.substr(g + 5, 3));
    EXPECT_GE(groups, 15);
    EXPECT_LE(groups, 34);
    std::string tail = s.substr(s.find("&") + 1);
    tail = tail.substr(0, tail.find(" + QRU K"));
    EXPECT_EQ(groups_of(tail, 5, LETTERS), groups);
    EXPECT_TRUE(has(s, "LAO DE LAK R OK QRU K"));
    EXPECT_TRUE(has(s, "R R OK + ]"));
}

TEST_F(ArmyNet, DanishMessageHasItsGroupCount)
{
    auto fired = firing(14, 2, 0, [] { danish_army("JR"); });
    ASSERT_FALSE(fired.empty());
    fix_utc(1943, 6, 15, 14, 2);
    fresh(fired[0]);
    danish_army("JR");
    std::string s = body(0);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(qsa_table[0], 2);
    EXPECT_EQ(s.rfind("DE JR +", 0), 0u);
    EXPECT_TRUE(ends_with(s, "] ] JR ese"));
    size_t p = s.find("R JR ");
    ASSERT_NE(p, std::string::npos);
    std::vector<std::string> w = words(s.substr(p));
    // The fourth word after "R JR " is the group count k, from 1 to 20. The fifth word is the day
    // 15 followed by the time 1402.
    int k = std::stoi(w[3]);
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 20);
    EXPECT_EQ(w[4], "15" + std::string("1402"));
    std::string groups = s.substr(p, s.find(" +  K") - p);
    // groups_of counts only the 5-letter groups in the span, so the words "R JR" and the numbers
    // do not count towards k.
    EXPECT_EQ(groups_of(groups, 5, LETTERS), k);
}

TEST_F(ArmyNet, PolishArmyBranchesByMinute)
{
    struct {
        int minute;
        const char* mark;
        const char* end;
        int sz;
    } cases[] = {
        {15, "vvvvvvvvvvv   KRA KRA KRA KRA KRA DE LOM LOM +", "KRA KRA DE LOM LOM +", 0},  // 3 is tested first
        {10, "KRA DE LOM  GDZIE SA SZWABY ? +", "OK ] EE", 0},
        {7, "KRA DE LOM QTC K", "OK ] EE", 1},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.minute);
        auto fired = firing(11, c.minute, 0, [] { polish_army_old("KRA", "LOM"); });
        ASSERT_FALSE(fired.empty());
        fix_utc(1943, 6, 15, 11, c.minute);
        fresh(fired[0]);
        polish_army_old("KRA", "LOM");
        std::string s = body(0);
        EXPECT_EQ(s.rfind(c.mark, 0), 0u);
        EXPECT_TRUE(ends_with(s, c.end));
        // Only the minute 7 form expects sz 1.
        EXPECT_EQ(sz_table[0], c.sz);
        EXPECT_EQ(hand_table[0], 1);
        if (c.minute == 10) {
            EXPECT_TRUE(has(s, "NASTEPNA \x15" "ACZNOSC JUTRO O 1"));
        }
        if (c.minute == 7) {
            size_t p = s.find("QTC NR ");
            ASSERT_NE(p, std::string::npos);
            std::vector<std::string> w = words(s.substr(p));
            // The fifth word after "QTC NR " is the count the comment below explains, and the two
            // 222 groups that follow are identical.
            int gr3 = std::stoi(w[4]);
            EXPECT_EQ(w[6].substr(0, 3), "222");
            EXPECT_EQ(w[6], w[7]);
            std::string groups = s.substr(p, s.find("  = QSL?") - p);
            // gr groups, the two 222 groups and the closing number: gr + 3
            EXPECT_EQ(groups_of(groups, 5, FIGURES), gr3);
        }
    }
}

TEST_F(ArmyNet, FigureRuns)
{
    // qtc_5f and qtc_4f: 10 to 49 groups, zeros as T; qtc_5f_undef: 99, F1-keyed.
    struct {
        void (*gen)();
        size_t width;
    } runs[] = {{qtc_5f, 5}, {qtc_4f, 4}};
    for (auto r : runs) {
        // Sixty seeds at 06:01. Some must fire and some must not, and every firing seed is
        // checked.
        auto fired = firing(6, 1, 0, r.gen, 60);
        ASSERT_FALSE(fired.empty());
        ASSERT_LT(fired.size(), 60u);
        for (unsigned seed : fired) {
            fix_utc(1943, 6, 15, 6, 1);
            fresh(seed);
            r.gen();
            std::string s = body(0);
            EXPECT_TRUE(ends_with(s, " K"));
            int n = groups_of(s, r.width, FIGURES);
            EXPECT_GE(n, 10);
            EXPECT_LE(n, 49);
            EXPECT_EQ(sz_table[0], 1);
        }
    }
    // qtc_5f_undef is silent at minute 4. At minute 3 it sends 99 groups with F1 keying at tone
    // 1100 and speed 24.
    fix_utc(1943, 6, 15, 6, 4);
    fresh();
    qtc_5f_undef();
    EXPECT_EQ(send_call, 0);
    fix_utc(1943, 6, 15, 6, 3);
    fresh();
    qtc_5f_undef();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(groups_of(body(0), 5, FIGURES), 99);
    EXPECT_TRUE(ends_with(body(0), " +"));
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(ton_table[0], 1100);
    EXPECT_EQ(spd_table[0], 24);
}

TEST_F(ArmyNet, JapaneseCallLastDivisorWins)
{
    struct {
        int minute;
        // The odd and even cases expect "a a DE b b" ending in " K" for an odd minute and " eZ K"
        // for an even one.
        const char* form;  // after the first call
    } cases[] = {
        {36, " DE %s V 2 K"}, {35, " DE %s L+ K"}, {1, "odd"}, {2, "even"}, {4, " DE %s eZ UR K"}, {40, " DE %s BW K"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.minute);
        fix_utc(1943, 6, 15, 3, c.minute);
        fresh();
        rand_jap_mil_call();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(katokana_table[0], 1);
        EXPECT_EQ(qsa_table[0], 1);
        std::vector<std::string> w = words(body(0));
        ASSERT_GE(w.size(), 3u);
        const std::string& a = w[0];
        ASSERT_EQ(a.size(), 3u);
        // The first call is three characters: a digit from 1 to 8, then a lowercase letter.
        EXPECT_TRUE(a[0] >= '1' && a[0] <= '8');
        EXPECT_TRUE(a[1] >= 'a' && a[1] <= 'z');
        std::string s = body(0);
        if (std::string(c.form) == "odd" || std::string(c.form) == "even") {
            const std::string& b = w[3];
            std::string want = a + " " + a + " DE " + b + " " + b + (c.minute & 1 ? " K" : " eZ K");
            EXPECT_EQ(s, want);
        } else {
            // In the fixed forms the second call is the third word, as in "a DE b V 2 K".
            std::string b = w[2];
            char want[64];
            std::snprintf(want, sizeof want, c.form, b.c_str());
            EXPECT_EQ(s, a + want);
        }
    }
}

TEST_F(ArmyNet, CubanArmyByMinute)
{
    fix_utc(1943, 6, 15, 20, 2);
    fresh();
    // At 20:02 an empty text sends nothing. The call below, made without fresh(), then sends its
    // text unchanged.
    cuban_army("");
    EXPECT_EQ(send_call, 0);
    cuban_army("EGZ DE ZBL K");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(body(0), "EGZ DE ZBL K");
    fix_utc(1943, 6, 15, 20, 3);
    fresh();
    cuban_army("");
    ASSERT_EQ(send_call, 1);
    std::string s = body(0);
    EXPECT_TRUE(ends_with(s, " + ]"));
    // Every word except the closing "+" and "]" must be a 5-character group of letters, figures or
    // \x14, with 15..34 groups in all.
    size_t groups = words(s).size() - 2;
    EXPECT_EQ(static_cast<int>(groups), groups_of(s, 5, LETTERS + FIGURES + "\x14"));
    EXPECT_GE(groups, 15u);
    EXPECT_LE(groups, 34u);
}

TEST_F(ArmyNet, FixedExchanges)
{
    struct {
        std::function<void()> gen;
        std::vector<std::string> parts;  // in order
        // hour defaults to 10. The swiss_army cases set 11 and 12, which give different exchanges.
        int hour = 10;
    } cases[] = {
        {[] { old_commonwealth_rc("CIH", "VEK"); },
         {"^ CIH CIH V VEK VEK ] +", "^ VEK VEK V CIH CIH +", "^ CIH V VEK ii & X 257 +", "^ VEK V CIH ii X 257 +",
          "^ R +"}},
        {[] { old_commonwealth_rc_dx("CIH", "VEK"); },
         {"^ CIH CIH V VEK VEK ] +" + traffic_test::pauses(12) + "^ CIH V VEK ii & X 257 +" +
          traffic_test::pauses(12) + "^ R +"}},
        {[] { swiss_army(); }, {"MAN V NDR K"}, 11},
        {[] { swiss_army(); }, {"RDA V MAN K"}, 12},
        {[] { aussie_tng_net("JEC"); }, {"JEC JEC  NR1 151007 = CONVOY WAS TORPEDOED TODAY AT NOON + K"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.parts[0]);
        std::vector<unsigned> fired = firing(c.hour, 7, 14, c.gen, 30);
        ASSERT_FALSE(fired.empty());
        fix_utc(1943, 6, 15, c.hour, 7, 14);
        fresh(fired[0]);
        c.gen();
        std::string s = text(0);
        size_t p = 0;
        // Parts are searched for in order, each from the end of the last match. The DX case puts
        // its pauses inside one part, so those pieces must be adjacent.
        for (const std::string& part : c.parts) {
            size_t q = s.find(part, p);
            ASSERT_NE(q, std::string::npos) << part;
            p = q + part.size();
        }
    }
}

TEST_F(ArmyNet, RandomCallExchanges)
{
    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh();
    army_short_rc(2);
    std::vector<std::string> w = words(body(0));
    // Nine words: two reversed call exchanges of four words each, then RK.
    ASSERT_EQ(w.size(), 9u);  // X DE Y K, Y DE X K, RK
    EXPECT_EQ(body(0).find(w[0] + " DE " + w[2] + " K"), 0u);
    EXPECT_TRUE(has(body(0), w[2] + " DE " + w[0] + " K"));
    EXPECT_TRUE(ends_with(body(0), "RK"));

    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh();
    rus_army_tng();
    std::string s = body(0);
    EXPECT_EQ(hand_table[0], 1);
    // The quote-and-blanks marker separates the seven cipher groups before it from the call
    // exchange after it.
    size_t p = s.find("\"  ");
    ASSERT_NE(p, std::string::npos);
    std::vector<std::string> v = words(s.substr(p));
    std::string a = v[1] + " ", b = v[3] + " ";  // the calls keep call4l's blank
    EXPECT_EQ(v[2] + v[4] + v[5], "deQKKK");
    // The calls keep a trailing blank, so a + " =  " requires two blanks before '='.
    EXPECT_TRUE(has(s, a + " =  "));
    EXPECT_TRUE(has(s, "= " + a + " K"));
    EXPECT_TRUE(has(s, a + " de " + b + " R "));
    EXPECT_EQ(groups_of(s.substr(0, p), 5, LETTERS + "!@#$"), 7);

    auto fired = firing(10, 7, 14, [] { rus_air_army_corps("YQW", "ACT"); });
    ASSERT_FALSE(fired.empty());
    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh(fired[0]);
    rus_air_army_corps("YQW", "ACT");
    s = body(0);
    EXPECT_TRUE(has(s, "YQW YQW YQW DE ACT ACT K"));
    EXPECT_TRUE(has(s, "ACT DE YQW K"));
    EXPECT_TRUE(has(s, "YQW DE ACT PR QRV? K"));
    EXPECT_TRUE(ends_with(s, "R *M"));
}

TEST_F(ArmyNet, UncalledMembers)
{
    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh();
    vorlan_broadcast_qsl(1, 0);
    ASSERT_EQ(send_call, 1);
    std::string s = body(0);
    // The broadcast opens with "VVV K  \x1C" and carries " QTC Z" exactly twice.
    EXPECT_EQ(s.rfind("VVV K  \x1C", 0), 0u);
    EXPECT_EQ(count(s, " QTC Z"), 2u);
    EXPECT_GE(qsa_table[0], 3);
    EXPECT_LE(qsa_table[0], 4);
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_TRUE(has(s, "? K"));

    // british_army() leaves its signal open.
    auto fired = firing(10, 7, 14, [] {
        british_army();
        // Inside firing the signal is closed with send_stack("") so that send_call reflects it.
        // The replay below leaves it open and reads open_slot instead.
        if (send_len[0] > 0) send_stack("");
    });
    ASSERT_FALSE(fired.empty());
    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh(fired[0]);
    british_army();
    EXPECT_EQ(send_call, 0);
    std::string open = traffic_test::plain(traffic_test::open_slot());
    EXPECT_EQ(open.find("2XLY V MTN OP A  3HBM 151007 2XLY GR "), 0u);
    EXPECT_TRUE(ends_with(open, " + QRU K     "));
    // The two digits after " GR " must equal the number of 4-figure groups in the open signal.
    int groups = std::stoi(open.substr(open.find(" GR ") + 4, 2));
    EXPECT_EQ(groups_of(open, 4, FIGURES), groups);

    fired = firing(10, 7, 14, [] { brusa("ABC", "DEF"); });
    ASSERT_FALSE(fired.empty());
    fix_utc(1943, 6, 15, 10, 7, 14);
    fresh(fired[0]);
    brusa("ABC", "DEF");
    s = body(0);
    EXPECT_EQ(s.rfind("^  ABC V DEF K", 0), 0u);
    // 1510 carries the day 15 and the hour 10.
    EXPECT_TRUE(has(s, "GC ii T ii A ii ABC DEF QJM 1510"));
    EXPECT_TRUE(ends_with(s, "0Z AA = K"));
    EXPECT_LT(rto_table[0], 40);  // bug keying
}

TEST_F(ArmyNet, EverySignalWithinItsSlot)
{
    // Each of the 21 generators below is passed to within_slot with all five clocks.
    std::vector<std::vector<int>> clocks = {{10, 7, 14}, {10, 8, 0}, {23, 15, 30}, {0, 36, 3}, {12, 0, 0}};
    std::function<void()> gens[] = {
        [] { vorlan_broadcast(3, 131); },
        [] { vorlan_broadcast(1, 0); },
        french_mil_tfc,
        [] { pvo(9); },
        norwegian_army,
        [] { danish_army("J"); },
        [] { polish_army_old("WLK", "BMD"); },
        [] { aussie_tng_net("JFD"); },
        qtc_5f,
        qtc_5f_undef,
        rand_jap_mil_call,
        rus_army_tng,
        [] { cuban_army("ABRAZOS Y SALUDOS ]EE"); },
        [] { old_commonwealth_rc("VEE", "CIH"); },
        [] { old_commonwealth_rc_dx("CIH", "CIT"); },
        [] { army_short_rc(2); },
        swiss_army,
        [] { rus_air_army_corps("YQW", "ACT"); },
        [] { vorlan_broadcast_qsl(3, 130); },
        qtc_4f,
        [] { brusa("A", "B"); },
    };
    for (auto& g : gens) within_slot(g, clocks);
}
