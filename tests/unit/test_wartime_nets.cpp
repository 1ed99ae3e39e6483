// Wartime and intelligence nets on a fixed clock and a fixed random source,
// and the invariants of their generated tables.
#include <cstring>
#include <set>

#include "net_test_fixture.h"
#include "state/text_buffers.h"
#include "stations/services/wartime_nets.h"

namespace {

// Alias of NetFamilyTest, so these tests use its helpers under their own suite name.
class WartimeNet : public NetFamilyTest {};

// The filled rows of each army net as the band plans need them.
const int army_rows[WEHRMACHT_NETS] = {
    8, 9, 6, 6, 9, 6, 9, 6, 9, 6, 9, 9, 9, 6, 9, 7, 9, 9, 6, 9, 9, 9, 6, 9, 9, 9, 7, 6, 6, 9, 6, 9, 6, 9, 9, 6, 9,
    9, 9, 9, 9, 6, 9, 6, 6, 6, 7, 9, 9, 6, 6, 6, 9, 9, 9, 6, 9, 9, 9, 5, 6, 9, 6, 6, 9, 6, 6, 6, 9, 9, 9, 9, 5, 6,
    7, 9, 9, 9, 9, 9,
};

// True when c has 1 to width characters, each a capital letter, a digit or one of !, $ and @. An
// empty or overlong call fails.
bool call_chars(const char* c, size_t width)
{
    size_t n = std::strlen(c);
    if (n == 0 || n > width) return false;
    for (size_t i = 0; i < n; i++)
        if (!std::strchr("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$@", c[i])) return false;
    return true;
}

// The figure of `keyed` at place i with the day key's figure taken off again.
int unkeyed(const std::string& keyed, int i) { return (keyed[i] - '0' - (kbuf[i] - '0') + 10) % 10; }

}  // namespace

TEST(WartimeTables, SecurityServiceCalls)
{
    // The first five rows of the headquarters and regional tables are pinned.
    const char* hq[5] = {"YIEG", "KOQO", "YSWO", "PKOH", "VLGV"};
    const char* reg[5] = {"PGQC", "SPRS", "PRCM", "HVGD", "KIDU"};
    std::set<std::string> all;
    for (int i = 0; i < NKVD_ROWS; i++) {
        if (i < 5) {
            EXPECT_STREQ(nkvd_net_hq[i], hq[i]);
            EXPECT_STREQ(nkvd_net_reg[i], reg[i]);
        }
        for (const char* c : {nkvd_net_hq[i], nkvd_net_reg[i]}) {
            EXPECT_EQ(std::strlen(c), 4u);
            // strspn counts the leading characters found in LETTERS, so 4 means the call has no
            // digit or sign.
            EXPECT_EQ(std::strspn(c, LETTERS.c_str()), 4u);
            all.insert(c);
        }
    }
    // NKVD_ROWS is 30 (the clamp test maps n = 30 to row 29), so 60 means that no call repeats
    // within or across the two tables.
    EXPECT_EQ(all.size(), 60u);
}

TEST(WartimeTables, ArmyAndAirForceNets)
{
    const char* first[8] = {"K$L", "!KA", "HQ!", "L38", "EVU", "J9M", "THL", "ABG"};
    for (int i = 0; i < 8; i++) EXPECT_STREQ(wehrmacht_net_00[i], first[i]);
    std::set<std::string> all;
    int calls = 0;
    for (int k = 0; k < WEHRMACHT_NETS; k++) {
        SCOPED_TRACE(k);
        // Each net's filled row count must match army_rows, since later lookups stop at rows.
        EXPECT_EQ(wehrmacht_nets[k].rows, army_rows[k]);
        for (int i = 0; i < wehrmacht_nets[k].rows; i++) {
            EXPECT_TRUE(call_chars(wehrmacht_nets[k].calls[i], 3)) << wehrmacht_nets[k].calls[i];
            all.insert(wehrmacht_nets[k].calls[i]);
            calls++;
        }
    }
    // This compares pointers, so the entry must refer to the net_00 array itself rather than a
    // copy.
    EXPECT_EQ(wehrmacht_nets[0].calls, wehrmacht_net_00);
    EXPECT_EQ(wehrmacht_nets[79].calls, wehrmacht_net_79);
    // Net 22's array is exactly six rows long, matching its short row count.
    EXPECT_EQ(sizeof wehrmacht_net_22 / sizeof wehrmacht_net_22[0], 6u);
    // 619 is the sum of army_rows.
    EXPECT_EQ(calls, 619);

    const char* air[5] = {"U2W", "4TG", "EHV", "VUZ", "FQU"};
    for (int i = 0; i < 5; i++) EXPECT_STREQ(luftwaffe_net_01[i], air[i]);
    const char (*nets[15])[4] = {luftwaffe_net_01, luftwaffe_net_02, luftwaffe_net_03, luftwaffe_net_04,
                                 luftwaffe_net_05, luftwaffe_net_06, luftwaffe_net_07, luftwaffe_net_08,
                                 luftwaffe_net_09, luftwaffe_net_10, luftwaffe_net_11, luftwaffe_net_12,
                                 luftwaffe_net_13, luftwaffe_net_14, luftwaffe_net_15};
    for (auto net : nets)
        for (int i = 0; i < LUFTWAFFE_ROWS; i++) {
            EXPECT_TRUE(call_chars(net[i], 3)) << net[i];
            EXPECT_EQ(std::strlen(net[i]), 3u);
            all.insert(net[i]);
        }
    // The set size requires every army and air call to be distinct, which also makes 540 equal to
    // 15 nets of 36 rows each.
    EXPECT_EQ(all.size(), 619u + 540u);  // no call twice
}

TEST(WartimeTables, DayKeysAndFrequencies)
{
    // 31 distinct keys, one for each day of the month, since the direction-finding net uses
    // dkt[day - 1].
    std::set<int> keys(dkt, dkt + DKT_KEYS);
    EXPECT_EQ(keys.size(), 31u);
    for (int k : dkt) {
        EXPECT_GE(k, 10000);  // five figures, so the keyed figures line up
        EXPECT_LE(k, 99999);
    }
    // 108 distinct frequencies from 2010 to 5920. The first three entries in table order are
    // pinned, and they show that the table is not sorted.
    std::set<int> f(peleng_freq_tab, peleng_freq_tab + PELENG_FREQS);
    EXPECT_EQ(f.size(), 108u);
    EXPECT_EQ(*f.begin(), 2010);
    EXPECT_EQ(*f.rbegin(), 5920);
    EXPECT_EQ(peleng_freq_tab[0], 2047);
    EXPECT_EQ(peleng_freq_tab[1], 2741);
    EXPECT_EQ(peleng_freq_tab[2], 2361);
}

TEST_F(WartimeNet, SecurityServiceRowsAndClamp)
{
    fix_utc(1943, 6, 15, 7, 8);
    fresh();
    // At minute 8 neither of the two generators sends.
    nkvd_2(9);
    nkvd_3("5FC");
    EXPECT_EQ(send_call, 0);  // minute not divisible by 5

    // n is the row asked for and row is the one expected: 30 clamps to 29 and -3 to 0.
    struct {
        int n, row;
    } cases[] = {{0, 0}, {9, 9}, {29, 29}, {30, 29}, {-3, 0}};
    for (auto c : cases) {
        SCOPED_TRACE(c.n);
        fix_utc(1943, 6, 15, 7, 10);
        fresh();
        nkvd_2(c.n);
        ASSERT_EQ(send_call, 1);
        std::string hq = nkvd_net_hq[c.row], reg = nkvd_net_reg[c.row];
        std::string s = body(0);
        // The exact call-up and five pauses come first, and the headquarters call with PR NR must
        // follow them.
        std::string call = hq + " " + hq + " " + hq + " DE " + reg + " " + reg + " QRK? QTC K" + traffic_test::pauses(5);
        ASSERT_EQ(s.rfind(call + hq + " PR NR ", 0), 0u) << s.substr(0, 60);
        // After the call-up, w[3] is the number (below 63), w[5] the sent group count and w[7] the
        // clock time, 0710.
        std::vector<std::string> w = words(s.substr(call.size()));
        EXPECT_LT(std::stoi(w[3]), 63);
        int gr_sent = std::stoi(w[5]);
        EXPECT_EQ(w[7], "0710");
        // The five-figure groups actually sent must match the count given in the header.
        EXPECT_EQ(groups_of(s, 5, FIGURES), gr_sent);
        EXPECT_TRUE(ends_with(s, " + DK K"));
        EXPECT_EQ(sz_table[0], 1);
    }

    fix_utc(1943, 6, 15, 7, 15);
    fresh();
    // Minute 15, where nkvd_3 sends a message to CPD.
    nkvd_3("CPD");
    std::string s = body(0);
    ASSERT_EQ(s.rfind("CPD PR NR ", 0), 0u);
    std::vector<std::string> w = words(s);
    EXPECT_LT(std::stoi(w[3]), 90);
    EXPECT_EQ(w[6], "WR");
    EXPECT_EQ(w[7] + w[8], "0715<");
    EXPECT_EQ(groups_of(s, 2, FIGURES), std::stoi(w[5]) + 2);  // the groups, NR and GR
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_EQ(qsa_table[0], 1);
}

TEST_F(WartimeNet, ArmyNetRadioCheck)
{
    fix_utc(1943, 6, 15, 16, 7, 3);
    fresh();
    wehrmacht_net(wehrmacht_net_00, 7, 1);
    ASSERT_EQ(send_call, 1);
    std::string s = body(0);
    // Each outstation in rows 1 to 6 is called by K$L and answered.
    for (int i = 1; i <= 6; i++) {
        std::string row = wehrmacht_net_00[i];
        EXPECT_TRUE(has(s, row + " DE K$L QSA? K")) << row;  // odd second: no HH
        EXPECT_TRUE(has(s, "K$L DE " + row + " QSA"));
    }
    EXPECT_FALSE(has(s, "ABG"));  // row 7 sends messages only
    // Control acknowledges each of the six outstations once.
    EXPECT_EQ(count(s, "K$L OK +"), 6u);
    EXPECT_TRUE(ends_with(s, "K$L QZZ + ]"));
    EXPECT_GE(spd_table[0], 20);
    EXPECT_LE(spd_table[0], 23);
    EXPECT_GE(qsa_table[0], 1);
    EXPECT_LE(qsa_table[0], 2);

    fix_utc(1943, 6, 15, 16, 7, 6);  // even second: every outstation with HH
    fresh();
    wehrmacht_net(wehrmacht_net_00, 7, 1);
    s = body(0);
    EXPECT_EQ(count(s, "HH QSA? K"), 6u);
    // Both counts are six, so every QSA? call carries HH.
    EXPECT_EQ(count(s, " QSA? K"), 6u);

    // At second 4 of the same minute nothing is queued.
    fix_utc(1943, 6, 15, 16, 7, 4);
    fresh();
    wehrmacht_net(wehrmacht_net_00, 7, 1);
    EXPECT_EQ(send_call, 0);
}

TEST_F(WartimeNet, ArmyNetMessageKeepsBothGroups)
{
    // Ten seeds at 16:09, the minute in which row 7 sends its message.
    for (unsigned seed = 1; seed <= 10; seed++) {
        fix_utc(1943, 6, 15, 16, 9, 3);
        fresh(seed);
        wehrmacht_net(wehrmacht_net_00, 7, 1);
        std::string s = body(0);
        // The message sender ABG opens with the clock time 1609.
        ASSERT_EQ(s.rfind("ABG ABG ABG QTC" + traffic_test::pauses(2) + "ABG  1609 = ", 0), 0u);
        std::vector<std::string> w = words(s.substr(s.find("1609 = ") + 7));
        ASSERT_GE(w.size(), 4u);
        // The first two words after "1609 = " must be three-letter groups.
        EXPECT_EQ(groups_of(w[0] + " " + w[1], 3, LETTERS), 2);
        EXPECT_EQ(w[2], "=");
        // Two draws, two groups: a shared buffer would give the second one twice.
        EXPECT_NE(w[0], w[1]);
        // Apart from the two three-letter groups, the "=" and the closing "+ ]", every remaining
        // word is a five-letter group.
        EXPECT_EQ(groups_of(s, 5, LETTERS), static_cast<int>(w.size()) - 5);
        EXPECT_TRUE(ends_with(s, " + ]"));
        // The control station's call does not appear in a message round.
        EXPECT_FALSE(has(s, "K$L"));
    }
}

TEST_F(WartimeNet, ShortArmyNetsHoldTheCountToTheirRows)
{
    struct {
        const char (*table)[4];
        int rows;
    } cases[] = {{wehrmacht_net_22, 6}, {wehrmacht_net_26, 7}, {wehrmacht_net_28, 6}};
    for (auto c : cases) {
        SCOPED_TRACE(c.rows);
        // The last filled row is the one that sends the message.
        std::string last = c.table[c.rows - 1];
        fix_utc(1943, 6, 15, 4, 10);  // the radio check: rows 1 .. rows - 2
        fresh();
        wehrmacht_net(c.table, 8, 1);
        std::string s = body(0);
        // Row 0 is control and the last row only sends messages, so a 6-row net calls 4
        // outstations.
        EXPECT_EQ(count(s, "QSA? K"), static_cast<size_t>(c.rows - 2));
        EXPECT_FALSE(has(s, last));
        for (int i = 1; i < c.rows - 1; i++) EXPECT_TRUE(has(s, std::string(c.table[i]) + " DE ")) << i;

        fix_utc(1943, 6, 15, 4, 12);  // the message: the last filled row
        fresh();
        wehrmacht_net(c.table, 8, 1);
        // At minute 12 the message comes from the last filled row, called three times.
        EXPECT_EQ(body(0).rfind(last + " " + last + " " + last + " QTC", 0), 0u);
    }
}

TEST_F(WartimeNet, LowLevelSignal)
{
    // At second 8 nothing is sent; at second 14 the signal is sent.
    fix_utc(1943, 6, 15, 2, 2, 8);
    fresh();
    wehrmacht_low_level();
    EXPECT_EQ(send_call, 0);
    fix_utc(1943, 6, 15, 2, 2, 14);
    fresh();
    wehrmacht_low_level();
    ASSERT_EQ(send_call, 1);
    std::string s = body(0);
    EXPECT_TRUE(ends_with(s, " + K"));
    int n = groups_of(s, 3, LETTERS);
    // Every word except the closing "+ K" must be a three-letter group.
    EXPECT_EQ(static_cast<size_t>(n), words(s).size() - 2);
    EXPECT_GE(n, 15);
    EXPECT_LE(n, 34);
    // The signal is expected with strength 0, a tone from 1500 to 1999 and a speed from 18 to 21.
    EXPECT_EQ(qsa_table[0], 0);
    EXPECT_GE(ton_table[0], 1500);
    EXPECT_LE(ton_table[0], 1999);
    EXPECT_GE(spd_table[0], 18);
    EXPECT_LE(spd_table[0], 21);
}

TEST_F(WartimeNet, AirForceGroundNet)
{
    // Second 3 sends nothing; second 4 sends.
    fix_utc(1943, 6, 15, 21, 5, 3);
    fresh();
    luftwaffe(luftwaffe_net_03);
    EXPECT_EQ(send_call, 0);

    fix_utc(1943, 6, 15, 21, 5, 4);  // odd minute: call-up only
    fresh();
    luftwaffe(luftwaffe_net_03);
    std::string s = body(0);
    // str3 holds the station that was called, which must be a row of the net passed in.
    std::string c = str3;
    bool in_table = false;
    for (int i = 0; i < LUFTWAFFE_ROWS; i++) in_table |= c == luftwaffe_net_03[i];
    EXPECT_TRUE(in_table) << c;
    EXPECT_EQ(s.rfind("vvvvv   " + c + " " + c + " " + c + " +", 0), 0u);
    EXPECT_TRUE(ends_with(s, "OK NIL +"));

    fix_utc(1943, 6, 9, 21, 6, 4);  // even minute: the message
    fresh();
    luftwaffe(luftwaffe_net_15);
    s = body(0);
    c = str3;
    // The text opens with a run of V letters that reaches up to the first space.
    EXPECT_EQ(s.find_first_not_of('V'), s.find(' '));  // a V run first
    EXPECT_TRUE(has(s, c + " " + c + " " + c + " K"));
    size_t p = s.find("< 0906 0906 = 2106 2106 = ");
    ASSERT_NE(p, std::string::npos);
    std::vector<std::string> w = words(s.substr(p));
    // w[7] is the count and w[8] repeats it.
    int count5 = std::stoi(w[7]);
    EXPECT_EQ(w[8], w[7]);
    // The count must have the form 5 × groups + 3; 23, for example, gives groups = 4, and the run
    // must then hold five five-letter groups and one three-letter group.
    int groups = (count5 - 3) / 5;
    EXPECT_EQ(count5, 5 * groups + 3);
    std::string run = s.substr(p, s.find(" + ] k ") - p);
    EXPECT_EQ(groups_of(run, 5, LETTERS), groups + 1);
    EXPECT_EQ(groups_of(run, 3, LETTERS), 1);
    // The receipt repeats the date, the time and the count.
    EXPECT_TRUE(has(s, "= r 0906 2106 " + w[7] + " = ]"));
    EXPECT_TRUE(ends_with(s, "R = ]"));
}

TEST_F(WartimeNet, AircraftExchange)
{
    for (unsigned seed = 1; seed <= 10; seed++) {
        fix_utc(1943, 6, 15, 13, 30, 8);
        fresh(seed);
        luftwaffe_acft();
        ASSERT_EQ(send_call, 1);
        std::string s = body(0);
        std::vector<std::string> w = words(s);
        // a is the sender's three-character call and b the four-character call it names; the digit
        // ranges of both are checked.
        std::string a = w[0], b = w[2];
        ASSERT_EQ(a.size(), 3u);
        EXPECT_TRUE(a[0] >= '0' && a[0] <= '8');
        ASSERT_EQ(b.size(), 4u);
        EXPECT_TRUE(b[0] >= '1' && b[0] <= '8');
        EXPECT_TRUE(b[2] >= '0' && b[2] <= '8');
        EXPECT_TRUE(has(s, b + " DE " + a + " K"));
        size_t p = s.find("= 1330 = ");
        ASSERT_NE(p, std::string::npos);
        std::string run = s.substr(p, s.find(" = ]") - p);
        // The exchange carries 10 to 19 three-letter groups.
        int n = groups_of(run, 3, LETTERS);
        EXPECT_GE(n, 10);
        EXPECT_LE(n, 19);
        EXPECT_TRUE(has(s, "R K"));
        EXPECT_TRUE(ends_with(s, "R = ]"));
    }
}

TEST_F(WartimeNet, DirectionFindingNetKeysWithTheDayKey)
{
    // Day 31 at minute 1 sends nothing; minute 3 sends for each of the days tested below.
    fix_utc(1943, 6, 31, 5, 1);
    fresh();
    peleng_network();
    EXPECT_EQ(send_call, 0);
    for (int day : {1, 17, 31}) {
        SCOPED_TRACE(day);
        fix_utc(1943, 6, day, 5, 3);
        fresh();
        peleng_network();
        ASSERT_EQ(send_call, 1);
        // kbuf must hold the day key for the date, dkt[day - 1].
        EXPECT_EQ(std::to_string(dkt[day - 1]), kbuf);
        std::string s = body(0);
        std::string keyed = cbuf;
        // Place 0 carries the key's figure, so unkeyed(keyed, 0) = (k - k + 10) % 10 = 0.
        EXPECT_EQ(keyed[0], kbuf[0]);
        // The ordered frequency, unkeyed, is one of the first 107 entries.
        int f = 0;
        // Places 1 to 4, unkeyed, form the four-figure f. A keyed 3 against a key figure of 7, for
        // example, gives (3 - 7 + 10) % 10 = 6.
        for (int i = 1; i < 5; i++) f = f * 10 + unkeyed(keyed, i);
        bool listed = false;
        // % 10000 keeps the last four figures of each entry to compare with f.
        for (int i = 0; i < PELENG_FREQS - 1; i++) listed |= peleng_freq_tab[i] % 10000 == f;
        EXPECT_TRUE(listed) << f;
        EXPECT_EQ(s.rfind("VVV    HCA HCA DE XFN XFN " + keyed + " CFM K", 0), 0u);
        // Each of the three stations confirms the keyed frequency and reports a five-figure
        // bearing.
        for (const char* st : {"AWC", "KCL", "FGD"}) {
            EXPECT_TRUE(has(s, std::string(st) + " CFM " + keyed + " K"));
            size_t p = s.find(std::string(st) + " " + keyed + " ");
            ASSERT_NE(p, std::string::npos) << st;
            std::vector<std::string> w = words(s.substr(p));
            const std::string& b = w[2];
            ASSERT_EQ(b.size(), 5u);
            EXPECT_EQ(b[0], '3');  // keyed bearings begin with 3
            // Unkeyed bearing figures: place 1 at most 2, place 2 at most 4, and place 4 exactly
            // 1.
            EXPECT_LE(unkeyed(b, 1), 2);
            EXPECT_LE(unkeyed(b, 2), 4);
            EXPECT_EQ(unkeyed(b, 4), 1);
            EXPECT_EQ(w[3], "40503");
        }
        EXPECT_TRUE(has(s, "XFN OK +" + std::string("   ") + traffic_test::pauses(50)));
        EXPECT_TRUE(ends_with(s, "XFN OK QAP +"));
    }
}

TEST_F(WartimeNet, UncalledCorpsSetsParametersOnly)
{
    // At second 4 rand_seed stays unchanged, so no random draw was made.
    fix_utc(1943, 6, 15, 9, 9, 4);
    fresh();
    uint32_t before = rand_seed;
    wer_corps("", 0, 0);
    EXPECT_EQ(rand_seed, before);
    // At second 3 nothing is queued, but speed and strength are drawn.
    fix_utc(1943, 6, 15, 9, 9, 3);
    fresh();
    wer_corps("", 0, 0);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    // spd must equal spd1 and qsa must equal qsa1, within the stated ranges.
    EXPECT_EQ(spd, spd1);
    EXPECT_GE(spd, 20);
    EXPECT_LE(spd, 23);
    EXPECT_EQ(qsa, qsa1);
    EXPECT_GE(qsa, 1);
    EXPECT_LE(qsa, 2);
}

TEST_F(WartimeNet, EverySignalWithinItsSlot)
{
    std::vector<std::vector<int>> clocks = {{16, 9, 3}, {16, 10, 0}, {4, 12, 28}, {5, 3, 0, 0, 31}, {0, 0, 0}};
    // Generators that take arguments are wrapped in lambdas; the parameterless ones are passed
    // directly.
    std::function<void()> gens[] = {
        [] { nkvd_2(30); },
        [] { nkvd_3("5FC"); },
        [] { wehrmacht_net(wehrmacht_net_01, 8, 1); },
        [] { wehrmacht_net(wehrmacht_net_26, 8, 1); },
        wehrmacht_low_level,
        [] { luftwaffe(luftwaffe_net_11); },
        luftwaffe_acft,
        peleng_network,
    };
    for (auto& g : gens) within_slot(g, clocks);
}
