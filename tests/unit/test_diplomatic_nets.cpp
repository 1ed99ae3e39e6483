// Diplomatic nets on a fixed clock and a fixed random source, the exile
// net's station codes and the stored texts.
#include <cstdio>
#include <cstring>

#include "net_test_fixture.h"
#include "state/text_buffers.h"
#include "stations/services/diplomatic_nets.h"

namespace {

// Fixture for the diplomatic generators that adds firing() on top of NetFamilyTest; each test
// below sets the clock with fix_utc and then calls fresh before each generator run.
class DiplomaticNet : public NetFamilyTest {
protected:
    // Runs gen once for each seed 1..n on the same fixed clock and returns, in ascending order,
    // the seeds whose run queued at least one send. For example, a generator that always fires
    // with n = 40 yields 1..40, size 40.
    template <class F>
    static std::vector<unsigned> firing(int hour, int minute, int second, F gen, int n = 40, int ms = 0)
    {
        std::vector<unsigned> out;
        for (unsigned s = 1; s <= static_cast<unsigned>(n); s++) {
            // The clock is set before fresh(s) in every round, so each seed sees the same instant
            // and only the random draws differ.
            fix_utc(1943, 6, 15, hour, minute, second, ms);
            fresh(s);
            gen();
            // The seed itself is kept, not just a count, so a caller can replay a firing run, as
            // PortugueseIsTheFigureRun does with fired[0].
            if (send_call > 0) out.push_back(s);
        }
        return out;
    }
};

// True when c ends in "+K", "+ K" or "+KK". The size() > 3 guard keeps c.size() - strlen(end) from
// wrapping, since the longest ending is three characters. For example, "AB + K" matches, while a
// bare "+K" of size 2 does not.
bool ends_with_any(const std::string& c)
{
    for (const char* end : {"+K", "+ K", "+KK"})
        if (c.size() > 3 && c.compare(c.size() - std::strlen(end), std::string::npos, end) == 0) return true;
    return false;
}

}  // namespace

// Joins each exile net's call rows with single blanks and compares the result with the expected
// line. The row counts 7+4+3+8+5+5+7+2+7+5+1 give the 54 checked at the end.
TEST(DiplomaticTables, ExileNetsAsGiven)
{
    const char* calls[EXILE_NETS] = {
        "FV WQ 9T ML RP KV LC", "TC JW Z6 HF", "HY AF K3", "OQ BV 7Q S6 YB VC CB DG", "YR NP JK 2O GL", "MW F4 BX SQ GO",
        "7L UR YW 5V Q7 SK I3", "UG X3",       "KW PI 8S TM 3Z EA 6K", "Q2 YJ LK AH K8", "LF",
    };
    int total = 0;
    for (int net = 0; net < EXILE_NETS; net++) {
        std::string joined;
        // The separator goes only between rows, so a one-row net such as the last one joins to
        // just "LF".
        for (int i = 0; i < exile_nets[net].rows; i++) joined += (i ? " " : "") + std::string(exile_nets[net].calls[i]);
        EXPECT_EQ(joined, calls[net]) << net;
        total += exile_nets[net].rows;
    }
    EXPECT_EQ(total, 54);
    // EXPECT_EQ on two pointers compares addresses, so the last net's table must be the very array
    // plg_qg321_net, not just an equal copy.
    EXPECT_EQ(exile_nets[10].calls, plg_qg321_net);
}

// The expected calls fit code = 10 × net + row. For example, 37 is net 3, row 7 (DG), and 23 is
// net 2, row 3, which lies past that net's three rows and so names no station; 110 lies past the
// last net, and negative codes name none either.
TEST(DiplomaticTables, StationCodes)
{
    struct {
        int code;
        const char* call;  // nullptr: no station
    } cases[] = {
        {0, "FV"},      {6, "LC"},      {7, nullptr},  {21, "AF"},     {22, "K3"},     {23, nullptr}, {37, "DG"},
        {63, "5V"},     {71, "X3"},     {72, nullptr}, {94, "K8"},     {95, nullptr},  {100, "LF"},   {101, nullptr},
        {110, nullptr}, {1000, nullptr}, {-1, nullptr}, {-10, nullptr},
    };
    for (auto c : cases) {
        const char* got = exile_call(c.code);
        if (c.call) {
            // ASSERT stops at the first code that wrongly finds no station, before its text is
            // compared.
            ASSERT_NE(got, nullptr) << c.code;
            EXPECT_STREQ(got, c.call) << c.code;
        } else {
            EXPECT_EQ(got, nullptr) << c.code;
        }
    }
}

// Reads every US cable by fixed offsets: "NR " at 0, six figures at 3..8, " II " at 9..12, the
// precedence letter R or P at 13, " II " at 14..17 and 'Z' at 24. None of the cables holds a '%'.
TEST(DiplomaticTables, StoredTexts)
{
    const size_t lengths[US_DIPLO_CABLES] = {410, 720, 593, 177, 359, 346};
    int priority = 0;
    for (int i = 0; i < US_DIPLO_CABLES; i++) {
        SCOPED_TRACE(i);
        std::string c = us_diplo_cables[i];
        EXPECT_EQ(c.size(), lengths[i]);
        ASSERT_EQ(c.rfind("NR ", 0), 0u);
        // The first non-figure at or after position 3 is at 9, so positions 3 through 8 are all
        // figures.
        EXPECT_EQ(c.find_first_not_of(FIGURES, 3), 9u);  // six figures
        EXPECT_EQ(c.substr(9, 4), " II ");
        EXPECT_TRUE(c[13] == 'R' || c[13] == 'P');
        // Counts the 'P' cables; exactly one of the six may carry it.
        priority += c[13] == 'P';
        EXPECT_EQ(c.substr(14, 4), " II ");
        EXPECT_EQ(c[24], 'Z');  // day, hour and minute, then month and year
        EXPECT_NE(c.find(" STOP SIG "), std::string::npos);
        EXPECT_TRUE(ends_with_any(c));
        EXPECT_EQ(c.find('%'), std::string::npos);
    }
    EXPECT_EQ(priority, 1);
    // Pointer equality again: cable 3 is the same array as us_diplo_qtc004.
    EXPECT_EQ(us_diplo_cables[3], us_diplo_qtc004);

    std::string m = qtc_managua_001;
    EXPECT_EQ(m.size(), 386u);
    // One expectation per character, so every capital letter is reported on its own.
    for (char ch : m) EXPECT_FALSE(ch >= 'A' && ch <= 'Z');
    EXPECT_NE(m.find(" = fin = "), std::string::npos);
    EXPECT_TRUE(m.size() > 4 && m.substr(m.size() - 4) == " + k");

    // Each '%' must be followed by 'c', and 11 fields are counted. If a '%' were the last
    // character, f[p + 1] would read the string's terminating null and the check would fail.
    std::string f = morrocan_diplo_001.format;
    EXPECT_EQ(f.size(), 364u);
    size_t fields = 0;
    for (size_t p = f.find('%'); p != std::string::npos; p = f.find('%', p + 1)) {
        EXPECT_EQ(f[p + 1], 'c');
        fields++;
    }
    EXPECT_EQ(fields, 11u);
}

TEST_F(DiplomaticNet, ExileWorkingTrafficByTime)
{
    // Within 0530-1730 always, outside about half of the time.
    EXPECT_EQ(firing(12, 0, 0, [] { pol_gov_ldn_net_wrk(21); }).size(), 40u);
    // At 20:00 the generator fires only on some seeds; the 5..35 bounds out of 40 are loose limits
    // that hold whichever seeds fire.
    size_t night = firing(20, 0, 0, [] { pol_gov_ldn_net_wrk(21); }).size();
    EXPECT_GT(night, 5u);
    EXPECT_LT(night, 35u);

    // seed & 1 alternates the second between 0 and 1, so the odd and even forms of the working
    // traffic are each seen fifteen times.
    for (unsigned seed = 1; seed <= 30; seed++) {
        fix_utc(1943, 6, 15, 12, 0, seed & 1);
        fresh(seed);
        pol_gov_ldn_net_wrk(21);
        std::string s = body(0);
        // The working traffic is always hand-keyed in its first slot.
        EXPECT_EQ(hand_table[0], 1);
        // Every character before the first blank is a V, so the body opens with a run of V's. An
        // empty body passes too, since both finds then give npos.
        EXPECT_EQ(s.find_first_not_of('V'), s.find(' '));
        // Code 21 is AF in the exile table, so AF is the call that appears; an odd second sends it
        // once, an even second three times.
        EXPECT_TRUE(has(s, (seed & 1) ? "^ VVVVVVVVVV GA AF QA" : "^ VVVVVVVVVV GA AF AF AF QA")) << s;
        EXPECT_TRUE(has(s, (seed & 1) ? " HR QBW K" : " QBV K"));
        // The " + k" groups appear exactly when an "NR" header does, so the two flags must agree.
        bool header = has(s, "^ NR ");
        bool groups = has(s, " + k");
        EXPECT_EQ(header, groups);  // kinds 0 and 1 send no header
        if (header) {
            EXPECT_TRUE(has(s, (seed & 1) ? " QBW 1200 15 W " : " QBV 1200 15 W "));
            EXPECT_TRUE(ends_with(s, "^ TKS QBT GB 88/73 GN ]"));
        } else {
            // Without a header, the body closes either in the sign-off or in an AF QCL call.
            EXPECT_TRUE(ends_with(s, "^ TKS QBT GB 88/73 GN ]") || ends_with(s, " AF QCL K"));
        }
    }
}

// The codes cover the gaps after nets 0, 2, 7, 9 and 10, the space past the last net, and negative
// values. An unchanged rand_seed shows that nothing was drawn for them.
TEST_F(DiplomaticNet, ExileCodeThatNamesNoStationQueuesNothing)
{
    for (int code : {7, 23, 72, 95, 101, 110, 255, -1}) {
        SCOPED_TRACE(code);
        fix_utc(1943, 6, 15, 12, 0);
        fresh();
        uint32_t before = rand_seed;
        pol_gov_ldn_net_wrk(code);
        EXPECT_EQ(rand_seed, before);  // nothing drawn either
        // 05:47 lies inside the 05:45–05:54 window in which code 63 gets its call-up below, so
        // silence here comes from the code and not from the clock.
        fix_utc(1943, 6, 15, 5, 47);
        fresh();
        before = rand_seed;
        pol_gov_ldn_net_clg(545, code);
        EXPECT_EQ(rand_seed, before);
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(send_len[0], 0);
    }
}

// The cases bracket the call-up window: 05:44 and 05:55 stay silent, while 05:45 and 05:54 both
// call, so the window runs from minute 45 through 54 inclusive.
TEST_F(DiplomaticNet, ExileCallUpWithinTenMinutes)
{
    struct {
        int hour, minute;
        bool on;
    } cases[] = {{5, 44, false}, {5, 45, true}, {5, 54, true}, {5, 55, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.minute);
        // Second 3 is odd, which selects QBW in the call-up line; the check after the loop uses an
        // even second.
        fix_utc(1943, 6, 15, c.hour, c.minute, 3);
        fresh();
        pol_gov_ldn_net_clg(545, 63);
        ASSERT_EQ(send_call, c.on ? 1 : 0);
        if (!c.on) continue;
        std::string s = body(0);
        // 5V is code 63's call, sent five times in a line that appears twice, each followed by a V
        // run and K.
        const std::string line = "^ VVVVVVVVVV 5V 5V 5V 5V 5V GN QAB QBW QBG ";
        EXPECT_EQ(count(s, line), 2u);
        EXPECT_EQ(count(s, " VVVVVVV K"), 2u);
        // Two characters are taken after the line, and stoi stops at a blank, so a one-digit
        // number such as "7 " still parses to 7.
        int r = std::stoi(s.substr(s.find(line) + line.size(), 2));
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 20);
        EXPECT_EQ(hand_table[0], 1);
    }
    // At second 4, an even second, QBV takes the place of QBW.
    fix_utc(1943, 6, 15, 5, 50, 4);  // even second
    fresh();
    pol_gov_ldn_net_clg(545, 63);
    EXPECT_EQ(count(body(0), "5V GN QAB QBV QBG "), 2u);
}

// The odd second 7 makes the sender append a repetition. The parse after " = nr " reads w[5] as
// the count gr30 (45..64), w[7] as one five-figure group, and then collects the letter groups up
// to "+k".
TEST_F(DiplomaticNet, BritishRepeatsTheGroupItSent)
{
    for (unsigned seed = 1; seed <= 30; seed++) {
        SCOPED_TRACE(seed);
        fix_utc(1943, 6, 15, 9, 12, 7);  // odd second: the repetition
        fresh(seed);
        british_diplo_old();
        std::string s = body(0);
        // a is the body's first word, which the query line repeats.
        std::string a = words(s)[0];
        size_t p = s.find(" = nr ");
        ASSERT_NE(p, std::string::npos);
        std::vector<std::string> w = words(s.substr(p));
        int gr30 = std::stoi(w[5]);
        EXPECT_GE(gr30, 45);
        EXPECT_LE(gr30, 64);
        EXPECT_EQ(groups_of(w[7], 5, FIGURES), 1);
        // Then gr + 29 letter groups.
        std::vector<std::string> groups;
        for (size_t i = 8; i < w.size() && w[i] != "+k"; i++) groups.push_back(w[i]);
        // For example, gr30 = 50 gives 49 letter groups and allows k up to 18, so groups[k] always
        // indexes within the list.
        ASSERT_EQ(static_cast<int>(groups.size()), gr30 - 1);
        for (const std::string& g : groups) EXPECT_EQ(groups_of(g, 5, LETTERS), 1) << g;
        size_t q = s.find("  gr ", s.find("+k"));
        ASSERT_NE(q, std::string::npos);
        std::vector<std::string> r = words(s.substr(q));
        int k = std::stoi(r[1]);
        EXPECT_LE(k, gr30 - 32);  // 0 .. gr - 2
        // After "  gr " the words are k, "?", "k", a, "gr", k again, one word not checked, and
        // then the repeated group itself.
        EXPECT_EQ(r[2] + r[3] + r[4] + r[5], "?k" + a + "gr");
        EXPECT_EQ(std::stoi(r[6]), k);
        EXPECT_EQ(r[8], groups[static_cast<size_t>(k)]);
        EXPECT_TRUE(ends_with(s, "]"));
    }

    // At the even second 8 no query is sent, and the body carries " r nr " instead.
    fix_utc(1943, 6, 15, 9, 12, 8);  // even second: no repetition
    fresh();
    british_diplo_old();
    EXPECT_FALSE(has(body(0), " ? k"));
    EXPECT_TRUE(has(body(0), " r nr "));
}

// One minute shows the clock gating both ways: 14:20:15 sends only the query, 14:20:16 sends
// nothing, and 14:21:15 sends the indicators.
TEST_F(DiplomaticNet, ItalianIndicatorsOrQuery)
{
    fix_utc(1943, 6, 15, 14, 20, 15);
    fresh();
    italian_diplo();
    EXPECT_EQ(body(0), "QSA NO QSP ESTERI? K");
    fix_utc(1943, 6, 15, 14, 20, 16);
    fresh();
    italian_diplo();
    EXPECT_EQ(send_call, 0);
    fix_utc(1943, 6, 15, 14, 21, 15);
    fresh();
    italian_diplo();
    std::string s = body(0);
    size_t p = s.find(" = =  1421  ");
    ASSERT_NE(p, std::string::npos);
    // After the marker the words are "=", "=", "1421" and then the two indicators twice over, so
    // w[3] equals w[5] and w[4] equals w[6].
    std::vector<std::string> w = words(s.substr(p));
    EXPECT_EQ(w[3], w[5]);
    EXPECT_EQ(w[4], w[6]);
    // The indicators sent are the first words left in str2 and str3.
    EXPECT_EQ(w[3], words(str2)[0]);
    EXPECT_EQ(w[4], words(str3)[0]);
    // Before the marker come between 25 and 44 five-letter groups.
    int n = groups_of(s.substr(0, p), 5, LETTERS);
    EXPECT_GE(n, 25);
    EXPECT_LE(n, 44);
    EXPECT_TRUE(ends_with(s, "= + + K"));
}

// At second 4 nothing is queued, yet rand_seed has moved, so the draws come before the gate that
// decides whether to send.
TEST_F(DiplomaticNet, SimplexDrawsBeforeItsGate)
{
    fix_utc(1943, 6, 15, 8, 0, 4);
    fresh();
    uint32_t seed_before = rand_seed;
    diplo_simplex("HBD20", "HBD60", "");
    EXPECT_EQ(send_call, 0);
    EXPECT_NE(rand_seed, seed_before);  // fresh parameters even so
    fix_utc(1943, 6, 15, 8, 0, 3);
    fresh();
    diplo_simplex("HBD20", "HBD60", "");
    ASSERT_EQ(send_call, 1);
    std::string s = body(0);
    EXPECT_EQ(s.rfind("HBD60 K", 0), 0u);
    EXPECT_TRUE(has(s, "HBD60  QSA4 ERE NIL QRU? K"));
    EXPECT_TRUE(has(s, " NIL TKS 73 ]EE"));
    // text(0) is checked, not body(0), because the closing "]ee" is followed by three blanks and 2
    // + 5 pauses there.
    EXPECT_TRUE(ends_with(text(0), "]ee   " + traffic_test::pauses(2 + 5)));
}

// The milliseconds follow the seed 1..20, and only odd milliseconds carry a cable, giving 10 of
// 20. Every run still queues exactly one slot.
TEST_F(DiplomaticNet, UsCableHandKeyed)
{
    int carried = 0;
    for (unsigned seed = 1; seed <= 20; seed++) {
        fix_utc(1943, 6, 15, 18, 0, 0, static_cast<int>(seed));
        fresh(seed);
        // spd is set to 22 beforehand, and the slot still shows 20, so the generator sets its own
        // speed.
        spd = 22;
        us_diplo_qtc();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 20);
        EXPECT_EQ(hand_table[0], 1);
        std::string s = body(0);
        if (s.empty()) continue;
        carried++;
        bool known = false;
        // std::string == const char* compares the text, so each carried body must equal one of the
        // six stored cables.
        for (const char* c : us_diplo_cables) known |= s == c;
        EXPECT_TRUE(known);
    }
    EXPECT_EQ(carried, 10);  // odd milliseconds carry the text
}

TEST_F(DiplomaticNet, PolishEmbassyBranches)
{
    // Minute 4 sends nothing; every case below uses minute 3.
    fix_utc(1943, 6, 15, 10, 4, 1);
    fresh();
    polish_diplo("SRT52");
    EXPECT_EQ(send_call, 0);
    struct {
        int second, ms;
        std::string first, then;
    } cases[] = {
        {1, 1, "SRT52  SRT52  K", "SRT52  SRT52  K"},
        {1, 2, "SRT52  SRT52  QTC K", "SRT52  SRT52  QTC K"},
        {3, 0, "SRT52 WITAM QSL NR ", "r tks do milego ]ee"},
        {6, 0, " + DE SRT52 NIL K", "tks om u nas pogoda fb 73 gb ] ee"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.first);
        fix_utc(1943, 6, 15, 10, 3, c.second, c.ms);
        fresh();
        // ton is set before the call and found unchanged in the slot, so this generator keeps the
        // tone in force.
        ton = 1234;
        polish_diplo("SRT52");
        ASSERT_EQ(send_call, 1);
        std::string s = body(0);
        // When the second is not a multiple of 3 (second 1), the opening and the reply are joined
        // by eight pauses. At seconds 3 and 6 the opening is checked alone, and the reply only as
        // the ending.
        EXPECT_TRUE(has(s, c.first + (c.second % 3 ? traffic_test::pauses(8) + c.then : "")));
        EXPECT_TRUE(ends_with(s, c.then));
        EXPECT_EQ(ton_table[0], 1234);  // the band plan's tone
        EXPECT_GE(qsa_table[0], 1);
        EXPECT_LE(qsa_table[0], 2);
        // Second 6 sends 20..49 five-letter groups at 18..23; the other cases go at 21..26.
        if (c.second == 6) {
            int n = groups_of(s, 5, LETTERS);
            EXPECT_GE(n, 20);
            EXPECT_LE(n, 49);
            EXPECT_GE(spd_table[0], 18);
            EXPECT_LE(spd_table[0], 23);
        } else {
            EXPECT_GE(spd_table[0], 21);
            EXPECT_LE(spd_table[0], 26);
        }
    }
    // The two-call form uses the same seconds: second 3 sends the WITAM reply, and second 1 with
    // millisecond 1 sends the triple call.
    fix_utc(1943, 6, 15, 10, 3, 3);
    fresh();
    polish_diplo2("SPP321", "AND6");
    EXPECT_TRUE(has(body(0), "SPP321 de AND6 WITAM QSL NR "));
    EXPECT_TRUE(ends_with(body(0), "r tks om do milego ]ee"));
    fix_utc(1943, 6, 15, 10, 3, 1, 1);
    fresh();
    polish_diplo2("SPP321", "AND6");
    EXPECT_TRUE(has(body(0), "SPP321  SPP321  SPP321  de  AND6  AND6  k"));
}

// One table holds several generators, each with its own minute and second; an empty body means
// that nothing may be queued at that instant.
TEST_F(DiplomaticNet, ShortCallsAndStoredMessages)
{
    struct {
        std::function<void()> gen;
        int minute, second;
        std::string body;  // exact, or a prefix ending in '*'
    } cases[] = {
        {[] { vietnamese_diplo(); }, 0, 1, "WEJ KKU KUW   JUM WT WD KVX k"},
        {[] { vietnamese_diplo(); }, 0, 2, "NIL QRX 14R3O + ]ee"},
        {[] { snn299(); }, 0, 0, "VVV DE SNN299 PSE GA"},
        {[] { bul_emba("KIT"); }, 3, 1, "DOR DOR DOR DE KIT KIT K"},
        {[] { bul_emba("KNY32"); }, 3, 2, "DOR DOR DOR DE KNY32 KNY32 ZOH*"},
        {[] { bul_emba("KIT"); }, 4, 1, ""},
        {[] { algerian_diplo("7RP90"); }, 0, 0, "7RQ20 DE 7RP90 7RP90 SLM MSG K"},
        {[] { managua_msg(); }, 0, 0, qtc_managua_001},
        {[] { cuban_diplo("CLP65"); }, 0, 1, ""},
        {[] { german_diplo(); }, 1, 3, "NW NIL AWDH ] EE"},
        {[] { german_diplo(); }, 2, 3, "QRU AWDH ] EE"},
        {[] { nor_diplo(""); }, 4, 0, "fb om hw wx?"},
        {[] { nor_diplo("LJA"); }, 5, 0, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        fix_utc(1943, 6, 15, 10, c.minute, c.second);
        fresh();
        c.gen();
        if (c.body.empty()) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1);
        // rfind(prefix, 0) == 0 tests for a prefix, and the trailing '*' is dropped first.
        if (c.body.back() == '*') EXPECT_EQ(body(0).rfind(c.body.substr(0, c.body.size() - 1), 0), 0u);
        else EXPECT_EQ(body(0), c.body);
    }
    // The same instant is checked for slot settings: snn299 sends at 27 with f1 1 and qsa 4, and
    // managua_msg at 19 on tone 1700.
    fix_utc(1943, 6, 15, 10, 0);
    fresh();
    snn299();
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(spd_table[0], 27);
    EXPECT_EQ(qsa_table[0], 4);
    fix_utc(1943, 6, 15, 10, 0);
    fresh();
    managua_msg();
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1700);
    EXPECT_LT(rto_table[0], 40);

    // At second 3 the Cuban call takes one of four forms, depending on the seed; qsa stays 2 in
    // each. At second 1 it queues nothing, as the table above shows.
    for (unsigned seed = 1; seed <= 12; seed++) {
        fix_utc(1943, 6, 15, 10, 0, 3);
        fresh(seed);
        ton = 800;
        cuban_diplo("CLP65");
        std::string s = body(0);
        EXPECT_TRUE(s == "CLP1 CLP1 CLP1 DE CLP65 CLP65 K" || s == "CLP1 CLP1 CLP1 DE CLP65 CLP65 QSA? K" ||
                    s == "CLP1 DE CLP65 K" || s == "DE CLP65 K")
            << s;
        EXPECT_EQ(qsa_table[0], 2);
    }
}

TEST_F(DiplomaticNet, HistoricExchangesAndGroupRuns)
{
    fix_utc(1943, 6, 15, 11, 0);
    fresh();
    pol_diplo_old();
    std::string s = body(0);
    // The old Polish exchange opens with a fixed call before its numbered message.
    EXPECT_EQ(s.rfind("SR7 SR7 de 5CM 5CM qrk? k", 0), 0u);
    size_t p = s.find("= = nr ");
    ASSERT_NE(p, std::string::npos);
    std::vector<std::string> w = words(s.substr(p));
    // After "= = nr " the words are "=", "=", "nr", two more, and then the count at w[5]; the
    // figure group 44444 is at w[7].
    int w30 = std::stoi(w[5]);
    EXPECT_EQ(w[7], "44444");
    std::string run = s.substr(p, s.find(" + k") - p);
    EXPECT_EQ(groups_of(run, 5, FIGURES), w30);  // gr + 29 groups and 44444
    EXPECT_TRUE(ends_with(s, "gb tks gb ] ] ee"));

    fix_utc(1943, 6, 15, 11, 0, 3);
    fresh();
    iranian_diplo();
    s = body(0);
    // The Iranian body holds between 10 and 89 three-letter groups and ends in K, six pauses and
    // NIL.
    int n = groups_of(s, 3, LETTERS);
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 89);
    EXPECT_TRUE(ends_with(s, " + K" + traffic_test::pauses(6) + "NIL ]EE"));
    EXPECT_EQ(qsa_table[0], 2);

    fix_utc(1943, 6, 15, 11, 0);
    fresh();
    albanian_diplo("ZAZ");
    s = body(0);
    EXPECT_EQ(s.rfind("VVVV VVVV CQ DE ZAZ ZAZ K", 0), 0u);
    p = s.find("NR34867 34868 34869 GR ");
    ASSERT_NE(p, std::string::npos);
    // The header "NR34867 34868 34869 GR " is 23 characters long, so the group count starts at p +
    // 23; stoi stops at a blank if the count has one digit.
    int g = std::stoi(s.substr(p + 23, 2));
    EXPECT_TRUE(has(s, "GR " + std::to_string(g) + " 15 1100 61/333 ="));
    // The header ends in "=" with no blank, so the first group stands joined to it.
    EXPECT_EQ(groups_of(s.substr(p), 5, FIGURES), g + 28 + 2);  // and 34868 34869
    // words[8] is the header's "=" joined to the first group; substr(1) strips the "=", and the
    // header must then be followed directly by that group.
    EXPECT_TRUE(has(s, "61/333 =" + words(s.substr(p))[8].substr(1)));
    EXPECT_EQ(qrh_table[0], 1);

    // The Moroccan text, its fields filled with the national letter.
    auto fired = firing(11, 1, 3, [] { morrocan_diplo("CNR", "FRP"); });
    ASSERT_EQ(fired.size(), 40u);
    fix_utc(1943, 6, 15, 11, 1, 3);
    fresh();
    morrocan_diplo("CNR", "FRP");
    s = body(0);
    std::string filled = morrocan_diplo_001.format;
    // Each two-character "%c" becomes a single '%', so the 11 fields shrink the 364-character
    // format to 353 characters, and the body must open with that text.
    for (size_t q; (q = filled.find("%c")) != std::string::npos;) filled.replace(q, 2, "%");
    EXPECT_EQ(s.rfind(filled + " + de FRP nil k", 0), 0u);
    EXPECT_TRUE(ends_with(s, "]ee"));
    fix_utc(1943, 6, 15, 11, 5, 3);
    fresh();
    morrocan_diplo("CNR", "FRP");
    // Four minutes later the Moroccan net sends a call-up and a QSY instead of the text.
    EXPECT_EQ(body(0).rfind("CNR CNR CNR DE FRP FRP FRP K" + traffic_test::pauses(6) + "SLM QSY F4 QRM K", 0), 0u);
}

TEST_F(DiplomaticNet, PortugueseIsTheFigureRun)
{
    // Sixty seeds at 07:00 must fire some but not all, so the draw decides whether the figure run
    // is sent.
    auto fired = firing(7, 0, 0, portuguese_diplo, 60);
    ASSERT_FALSE(fired.empty());
    ASSERT_LT(fired.size(), 60u);
    fix_utc(1943, 6, 15, 7, 0);
    // Replaying the first firing seed on the same clock reproduces a run that sends.
    fresh(fired[0]);
    portuguese_diplo();
    EXPECT_TRUE(ends_with(body(0), " K"));
    EXPECT_EQ(sz_table[0], 1);
}

TEST_F(DiplomaticNet, EverySignalWithinItsSlot)
{
    // Each clock is hour, minute, second and an optional millisecond. 05:46 falls inside the exile
    // call-up window, and 23:59:45 is fifteen seconds before midnight.
    std::vector<std::vector<int>> clocks = {{12, 0, 0}, {20, 3, 3, 1}, {5, 46, 6}, {9, 21, 15}, {23, 59, 45}};
    std::function<void()> gens[] = {
        italian_diplo,
        [] { diplo_simplex("HBD20", "HBD60", ""); },
        us_diplo_qtc,
        [] { polish_diplo("CYS22"); },
        pol_diplo_old,
        iranian_diplo,
        portuguese_diplo,
        british_diplo_old,
        vietnamese_diplo,
        [] { pol_gov_ldn_net_clg(545, 63); },
        [] { pol_gov_ldn_net_wrk(37); },
        snn299,
        [] { cuban_diplo("CLP65"); },
        [] { bul_emba("KIT"); },
        managua_msg,
        [] { algerian_diplo("7RP90"); },
        german_diplo,
        [] { polish_diplo2("A", "B"); },
        [] { morrocan_diplo("A", "B"); },
        [] { albanian_diplo("ZAZ"); },
        [] { nor_diplo("LJB"); },
    };
    // Every generator is run under each of the five clocks by within_slot.
    for (auto& g : gens) within_slot(g, clocks);
}
