// Radio checks on a fixed clock: duplex checks over 5-byte nets and random
// calls, the simplex check over 6-byte nets in its modes, and the receipts.
#include <cstring>
#include <regex>
#include <set>
#include <type_traits>

#include "military_test_util.h"
#include "stations/services/radio_checks.h"
#include "traffic/procedures.h"

namespace {

using traffic_test::pauses;

// A table of one width is refused where the other is read.
static_assert(std::is_invocable_v<decltype(duplex_fix_ncs), int, decltype(_9tank_div)&, int>);
// The two-width tables are checked at compile time. The 5-byte duplex entry points reject 6-byte
// tables. The simplex check rejects 5-byte tables and a bare `const char*`, so it only takes an
// array of rows, not a single call string.
static_assert(!std::is_invocable_v<decltype(duplex_fix_ncs), int, decltype(czech_army_net1)&, int>);
static_assert(!std::is_invocable_v<decltype(duplex_fix_ncs_f1), int, decltype(tunisia_diplo)&, int>);
static_assert(!std::is_invocable_v<decltype(duplex_fix_osn), int, decltype(rtk_net)&>);
static_assert(std::is_invocable_v<decltype(simplex_fix_radiocheck), decltype(rtk_net)&, int, int>);
static_assert(!std::is_invocable_v<decltype(simplex_fix_radiocheck), decltype(hq_th)&, int, int>);
static_assert(!std::is_invocable_v<decltype(simplex_fix_radiocheck), const char*, int, int>);

// The report figures masked: "QSA3" -> "QSA#".
std::string mask(const std::string& s)
{
    // Only one digit from 2 to 5 after the prefix is replaced. Expected strings can therefore
    // write `#` where the drawn strength figure varies, while queries such as `QSA?` pass through
    // untouched.
    return std::regex_replace(s, std::regex("(QSA|QRK|ZSA)[2-5]"), "$1#");
}

// An empty fixture: every test gets the `MilitaryTest` setup and the shared send buffers, counters
// and parameter tables it exposes.
class RadioCheck : public MilitaryTest {};

// A table pointer paired with the number of rows to read, because the checks take a net as rows
// plus count. The count must not exceed the table's real length.
struct net5 {
    const net_row5* rows;
    int n;
};
// The same pairing for 6-byte tables, which hold calls of up to five characters.
struct net6 {
    const net_row6* rows;
    int n;
};

// Every sampled row must be a 3 to 5 character call of letters, digits or `$`. A 5-byte row holds
// at most four characters, leaving room for its terminator.
TEST_F(RadioCheck, NetTablesHoldCallsOfTheirWidth)
{
    const net5 duplex[] = {{_10tank_div, 7}, {_1ta, 5}, {_2ta, 6}, {_3ta, 4}, {central_th, 8},
                           {hungarian_army_7inf_div, 9}, {russian_af_net_1, 3}, {west_th, 6}};
    const net6 simplex[] = {{ddr_fn_36_110_day, 19}, {ddr_fn_63_122_day, 4}, {oer_moi_net, 9},
                            {tunisia_diplo, 18}, {nato_net_01_, 10}, {jasdf_net_3, 8}};
    std::regex call("[A-Z0-9$]{3,5}");
    for (const net5& t5 : duplex)
        for (int i = 0; i < t5.n; i++) {
            EXPECT_LE(std::strlen(t5.rows[i]), 4u);
            EXPECT_TRUE(std::regex_match(t5.rows[i], call)) << t5.rows[i];
        }
    for (const net6& t6 : simplex)
        for (int i = 0; i < t6.n; i++) EXPECT_TRUE(std::regex_match(t6.rows[i], call)) << t6.rows[i];
    // Fixed entries pin the table contents, including a `$` call, a three-character call and a
    // five-character call in the 6-byte tables.
    EXPECT_STREQ(_7tank_div[0], "AWYL");
    EXPECT_STREQ(_207_mr_div[6], "XWSC");
    EXPECT_STREQ(ddr_fn_63_122_day[3], "$TDZ");
    EXPECT_STREQ(tunisia_diplo[17], "5VE");
    EXPECT_STREQ(oer_moi_net[8], "OER91");
}

// The net control's side of a duplex check: every outstation in table order.
std::string ncs_expected(const net_row5* net, int n, int mode)
{
    // Row 0 is the net control and rows 1..n-1 are the outstations. Modes 1 to 3 repeat the
    // outstation call once, twice or three times before the report line. For calls AAAA, BBBB in
    // mode 1 the result is "BBBB DE AAAA QSA? K" + 5 pauses + "BBBB DE AAAA QSA# K" + 5 pauses +
    // "RK" + 2 pauses, then 5 closing pauses.
    std::string out;
    const std::string c = net[0];
    for (int i = 1; i < n; i++) {
        const std::string o = net[i];
        if (mode == 1) out += o + " DE " + c + " QSA? K" + pauses(5);
        if (mode == 2) out += o + " " + o + " DE " + c + " " + c + " QSA? K" + pauses(8);
        if (mode == 3) out += o + " " + o + " " + o + " DE " + c + " " + c + " QSA? K" + pauses(11);
        out += o + " DE " + c + " QSA# K" + pauses(5) + "RK" + pauses(2);
    }
    // The closing pauses are appended even when the loop adds nothing, so n=1 yields only
    // `pauses(5)`.
    return out + pauses(5);
}

TEST_F(RadioCheck, DuplexNetControlWorksTheOutstationsInOrder)
{
    const net5 nets[] = {{_9tank_div, 7}, {_2ta, 6}, {hungarian_army_7inf_div, 9}};
    for (const net5& net : nets)
        for (int mode : {1, 2, 3}) {
            SCOPED_TRACE(std::string(net.rows[0]) + " mode " + std::to_string(mode));
            // The same clock and a fresh state for every net and mode keep each run reproducible
            // and independent of the one before.
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh();
            hand = 1;  // duplex_fix_ncs draws fresh parameters first
            duplex_fix_ncs(net.n, net.rows, mode);
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(mask(text(0)), ncs_expected(net.rows, net.n, mode));
            // Unmasked, every report figure the net control sends is 3 or 4. So exactly one such
            // report appears per outstation, n-1 in all.
            EXPECT_EQ(traffic_test::count(text(0), "QSA3 K") + traffic_test::count(text(0), "QSA4 K"),
                      static_cast<size_t>(net.n - 1));
            EXPECT_GE(spd_table[0], 18);
            EXPECT_LE(spd_table[0], 23);
            // `hand` was 1 before the call, yet the recorded keying is 0, and F1 is not set for
            // the plain duplex check.
            EXPECT_EQ(hand_table[0], 0);
            EXPECT_EQ(f1_table[0], 0);
        }
}

TEST_F(RadioCheck, DuplexF1KeepsTheCallersKeying)
{
    hand = 1;
    sz = 1;
    // Three rows in mode 3 mean two outstations, each queried with the call repeated three times.
    duplex_fix_ncs_f1(3, russian_af_net_1, 3);
    ASSERT_EQ(send_call, 1);
    // The F1 form keys the same exchange as the plain check plus 40 extra pauses at its end.
    EXPECT_EQ(mask(text(0)), ncs_expected(russian_af_net_1, 3, 3) + pauses(40));
    EXPECT_GE(spd_table[0], 18);
    EXPECT_LE(spd_table[0], 23);
    expect_voice(0, spd_table[0], 1300, 3);
    // Unlike the plain check, the F1 variant records F1 and keeps the caller's `hand` and `sz`
    // values of 1 rather than resetting them.
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(sz_table[0], 1);
}

TEST_F(RadioCheck, DuplexOutstationsAnswerInTheirOwnVoices)
{
    const net5 nets[] = {{_12tank_div, 7}, {_3ta, 4}};
    for (const net5& net : nets) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        duplex_fix_osn(net.n, net.rows);
        ASSERT_EQ(send_call, 1);
        // The outstation side is one segment per row. Segment 0 belongs to the net control and
        // stays silent; segments 1..n-1 are the answers.
        auto seg = segments(slot(0));
        ASSERT_EQ(seg.size(), static_cast<size_t>(net.n));
        EXPECT_EQ(seg[0].text, "");
        for (int i = 1; i < net.n; i++) {
            SCOPED_TRACE(net.rows[i]);
            EXPECT_GE(seg[i].ton, 1000);
            EXPECT_LE(seg[i].ton, 1599);
            EXPECT_GE(seg[i].spd, 17);
            EXPECT_LE(seg[i].spd, 24);
            EXPECT_GE(seg[i].qsa, 1);
            EXPECT_LE(seg[i].qsa, 3);
            // Each outstation answers the net control with its own report. The final answer also
            // carries the 5 closing pauses, so the slot ends on the last outstation.
            std::string expected = std::string(net.rows[0]) + " DE " + net.rows[i] + " QSA# K" + pauses(6) + "RK" +
                                   pauses(8) + (i == net.n - 1 ? pauses(5) : "");
            EXPECT_EQ(mask(seg[i].text), expected);
        }
    }
}

// Degenerate inputs still make exactly one send call, but key nothing beyond the 5 closing pauses.
// These are a net with only its control row, and modes outside each check's set. Captureless
// lambdas convert to the plain function pointer in `Case`.
TEST_F(RadioCheck, OneRowNetsAndUnknownModesKeyOnlyTheClosingPauses)
{
    struct Case {
        const char* what;
        void (*run)();
    };
    const Case cases[] = {
        {"ncs n=1", [] { duplex_fix_ncs(1, _7tank_div, 1); }},
        {"ncs mode 4", [] { duplex_fix_ncs(7, _7tank_div, 4); }},
        {"ncs_f1 n=1", [] { duplex_fix_ncs_f1(1, russian_af_net_1, 3); }},
        {"osn n=1", [] { duplex_fix_osn(1, _10tank_div); }},
        {"radiocheck mode 0", [] { duplex_radiocheck(3, 0); }},
        {"osn random mode 4", [] { duplex_osn(3, 4); }},
        {"simplex n=1", [] { simplex_fix_radiocheck(rtk_net, 1, 21); }},
        {"simplex mode 1", [] { simplex_fix_radiocheck(rjf94_net_01_, 5, 1); }},
        {"simplex mode 26", [] { simplex_fix_radiocheck(umi2_net_, 4, 26); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        // Keying is forced to 0 so every case starts from the same `hand` value.
        hand = 0;
        c.run();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(slot(0), pauses(5));
    }
}

TEST_F(RadioCheck, RandomDuplexChecks)
{
    // The calls that each mode keys, with the report's figures masked.
    const struct {
        int mode;
        const char* ncs;  // the net control heard: call and report
        const char* osn;  // the outstation heard
    } forms[] = {
        {1, "(O)DE (C)QSA\\? K {28}(O)DE (C)QSA# K {20}RK {8}", "(C)DE (O)QSA# K {32}"},
        {2, "(O)(O)(O)DE (C)(C)QSA\\? QRK\\? QXS K {28}(O)DE (C)QSA# QRK# K {20}RK {8}",
         "(C)(C)(C)DE (O)(O)QSA# QRK# K {32}"},
        {3, "(O)DE (C) K {16}(O)DE (C) K {20}RK {8}", "(C)DE (O) K {32}"},
    };
    // A net-control call is any four letters or digits. An outstation call may not start with R or
    // U. Both patterns include the trailing space.
    const std::string call = "[A-Z0-9]{4} ", out = "[A-QSTV-Z0-9][A-Z0-9]{3} ";
    // One outstation and thirteen cover the shortest and the largest net the random checks are run
    // with here.
    for (int n : {1, 13})
        for (const auto& f : forms) {
            SCOPED_TRACE("n " + std::to_string(n) + " mode " + std::to_string(f.mode));
            auto form = [&](std::string p) {
                p = std::regex_replace(p, std::regex("\\(O\\)"), "(" + out + ")");
                return std::regex_replace(p, std::regex("\\(C\\)"), "(" + call + ")");
            };
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh();
            duplex_radiocheck(n, f.mode);
            ASSERT_EQ(send_call, 1);
            std::string got = mask(text(0));
            std::string one = form(f.ncs);
            // The whole net-control transmission must be the mode's exchange repeated n times,
            // then twenty closing spaces.
            EXPECT_TRUE(matches(got, "(" + one + "){" + std::to_string(n) + "} {20}")) << got;
            EXPECT_GE(ton_table[0], 1000);
            EXPECT_LE(ton_table[0], 1599);
            EXPECT_LE(spd_table[0], 23);
            // One net control for all outstations.
            std::set<std::string> controls;
            std::smatch m;
            std::string rest = got;
            // Every call following "DE " is collected. All exchanges must name the same net
            // control, so the set holds exactly one call.
            while (std::regex_search(rest, m, std::regex("DE (" + call + ")"))) {
                controls.insert(m[1]);
                rest = m.suffix();
            }
            EXPECT_EQ(controls.size(), 1u);

            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh();
            duplex_osn(n, f.mode);
            ASSERT_EQ(send_call, 1);
            auto seg = segments(slot(0));
            // The outstation side has one segment per outstation plus segment 0. Only the last
            // answer carries the twenty closing spaces.
            ASSERT_EQ(seg.size(), static_cast<size_t>(n + 1));
            for (int i = 1; i <= n; i++) {
                std::string expected = form(f.osn) + (i == n ? " {20}" : "");
                EXPECT_TRUE(matches(mask(seg[i].text), expected)) << seg[i].text;
                EXPECT_GE(seg[i].ton, 900);
                EXPECT_LE(seg[i].ton, 1599);
                EXPECT_GE(seg[i].qsa, 2);
                EXPECT_LE(seg[i].qsa, 5);
            }
            // The random outstation answers must still fit the slot as a whole.
            EXPECT_TRUE(closed_whole(0));
        }
}

// The lines of one simplex exchange, with {O}, {C} and {G} filled and the
// strength figures masked.
struct SimplexCase {
    // Lines alternate between speakers: even indexes are the net control and odd ones the
    // outstation. `pause` is the pause count after the last line of each exchange.
    int mode;
    std::vector<std::string> lines;  // net control, outstation, net control, [outstation]
    int pause;
};

void replace_all(std::string& s, const std::string& what, const std::string& with)
{
    // The search resumes after the inserted text, so a replacement that itself contains `what` is
    // not expanded again.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size())) s.replace(p, what.size(), with);
}

// `{O}` is the outstation, `{C}` the net control and `{G}` the greeting expected at the fixed
// hour.
std::string fill(std::string s, const std::string& o, const std::string& c, const std::string& g)
{
    replace_all(s, "{O}", o);
    replace_all(s, "{C}", c);
    replace_all(s, "{G}", g);
    return s;
}

TEST_F(RadioCheck, SimplexModesSpeakInTwoVoices)
{
    const SimplexCase cases[] = {
        {10, {"{O} DE {C} QSA? K", "{C} DE {O} QSA# K", "{O} DE {C} OK QSA# ZNN ]", "ZNN ]"}, 3},
        {12, {"{O} DE {C} GM QRK? K", "DE {O} R GM LB FR QRK# QRU + K", "{O} DE {C} R QRK# AWDH + ]"}, 2},
        {22, {"{O} {O} {O} DE {C} {C} QSA? K", "{C} DE {O} QSA# K", "{O} DE {C} OK QSA# RK"}, 2},
        {24, {"{O} {O} V {C} {C} &X257 K", "{C} V {O} X257 K", "{O} V {C} OK R +"}, 3},
        {25, {"{O} DE {C} QRK? K", "{C} DE {O} {G} QRK# K", "{O} DE {C} {G} QRK# ]"}, 3},
        {32, {"{O} DE {C} ZSA? K", "{C} DE {O} ZSA# K", "{O} DE {C} OK ZSA# ]"}, 3},
        {41, {"{O} DE {C} QSA QRK? K", "{C} DE {O} BJR AMI QSA QRK 4/4 VCI NIL K", "R BJR RECU 4/4 MCI VS ] EE", "EE"}, 2},
        {80, {"{O} DE {C} QSA? K", "{C} DE {O} QSA# ZDD QDW K", "{O} DE {C} QSA# ]"}, 5},
    };
    const net6 nets[] = {{czech_army_net1, 5}, {jasdf_net_1, 6}, {ddr_fn_63_122_day, 4}};
    for (const SimplexCase& c : cases)
        for (const net6& net : nets) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " " + net.rows[0]);
            fix_utc(2026, 12, 7, 7, 30, 15, 500);  // "GM"
            fresh();
            // Drawing the station parameters with `stn()` under seed 3, then reseeding with 3
            // before the check, makes the check's first draw equal the captured speed, tone and
            // strength.
            reseed(3);
            stn();
            int spd1_drawn = spd1, ton1_drawn = ton1, qsa1_drawn = qsa1;
            fix_utc(2026, 12, 7, 7, 30, 15, 500);
            fresh();
            reseed(3);
            simplex_fix_radiocheck(net.rows, net.n, c.mode);
            ASSERT_EQ(send_call, 1);
            auto seg = segments(slot(0));
            size_t per = c.lines.size();
            // One silent lead segment, then one segment per line for each outstation. For example,
            // mode 41 has 4 lines and a 5-row net has 4 outstations, giving 1 + 4·4 = 17 segments.
            ASSERT_EQ(seg.size(), 1 + per * static_cast<size_t>(net.n - 1));
            for (int i = 1; i < net.n; i++) {
                size_t first = 1 + per * static_cast<size_t>(i - 1);
                for (size_t k = 0; k < per; k++) {
                    const segment& s = seg[first + k];
                    bool control = k % 2 == 0;
                    // Every line ends in three spaces. The last line of an exchange adds the
                    // mode's pauses, and for the final outstation also the 5 closing pauses.
                    std::string expected = fill(c.lines[k], net.rows[i], net.rows[0], "GM") + "   ";
                    if (k == per - 1) expected += pauses(c.pause) + (i == net.n - 1 ? pauses(5) : "");
                    EXPECT_EQ(mask(s.text), expected);
                    if (control) {
                        // The net control keys at the drawn speed lowered by 2, or by 3 in mode
                        // 24, with the drawn tone and strength unchanged.
                        EXPECT_EQ(s.spd, spd1_drawn - (c.mode == 24 ? 3 : 2));
                        EXPECT_EQ(s.ton, ton1_drawn);
                        EXPECT_EQ(s.qsa, qsa1_drawn);
                    } else {
                        // Outstation voices are drawn per line. The speed range is 17 to 23, or 14
                        // to 20 in mode 24, and the tone is a multiple of 10 from 900 to 1490.
                        EXPECT_GE(s.spd, c.mode == 24 ? 14 : 17);
                        EXPECT_LE(s.spd, c.mode == 24 ? 20 : 23);
                        EXPECT_EQ(s.ton % 10, 0);
                        EXPECT_GE(s.ton, 900);
                        EXPECT_LE(s.ton, 1490);
                        EXPECT_GE(s.qsa, 1);
                        EXPECT_LE(s.qsa, 3);
                    }
                }
            }
        }
}

TEST_F(RadioCheck, LongestChecksStayWithinTheSlot)
{
    // Each of the four calls is among the longest forms shown here. These are the 19-row simplex
    // net in mode 41, thirteen outstations in mode 2, and nine rows in mode 3.
    simplex_fix_radiocheck(ddr_fn_36_110_night, 19, 41);
    duplex_radiocheck(13, 2);
    duplex_osn(13, 2);
    duplex_fix_ncs(9, hungarian_army_7inf_div, 3);
    // Each check queues exactly one transmission, so four checks fill slots 0 to 3.
    ASSERT_EQ(send_call, 4);
    for (int k = 0; k < 4; k++) EXPECT_TRUE(closed_whole(k)) << k;
}

TEST_F(RadioCheck, QslOnlyWhenTheSecondIsDivisibleByFive)
{
    fix_utc(2026, 12, 7, 12, 30, 14, 500);
    fresh();
    // At second 14 the receipt does nothing. The slot opened by `send` keeps its text and no send
    // call is made.
    send("OPEN");
    qsl("ABCD ");
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(traffic_test::open_slot(), "OPEN");

    for (int seed : {1, 2, 3, 4}) {
        fix_utc(2026, 12, 7, 12, 30, 20, 500);
        // Several seeds cover the optional leading pause before the call.
        fresh(seed);
        qsl("ABCD ");
        ASSERT_EQ(send_call, 1);
        EXPECT_TRUE(matches(text(0), "( {4})?ABCD R [0-9]{3} K {8}RK {20}")) << text(0);
        EXPECT_GE(spd_table[0], 18);  // drawn by stn, never capped
        EXPECT_LE(spd_table[0], 25);
    }
}

TEST_F(RadioCheck, SecondReceiptFormByMinute)
{
    // At minute 31, second 20 and millisecond 501, the receipt sends nothing, while millisecond
    // 500 below does send. The sub-second part takes part in the choice.
    fix_utc(2026, 12, 7, 12, 31, 20, 501);
    fresh();
    qsl(0, 0, 0);
    EXPECT_EQ(send_call, 0);

    const std::string b = "([A-Z0-9]{4} )";
    fix_utc(2026, 12, 7, 12, 31, 20, 500);
    fresh();
    qsl(0, 0, 0);
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string odd = text(0);
    // In an odd minute the call is sent twice, identically, with a seventeen-space gap after K.
    ASSERT_TRUE(std::regex_match(odd, m, std::regex(b + b + "R ([0-9]{3}) K {17}RK {20}"))) << odd;
    EXPECT_EQ(m[1], m[2]);
    int number = std::stoi(m[3]);
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 998);
    EXPECT_LE(ton_table[0], 1700);

    // In an even minute the call appears once and the gap after K is fifteen spaces.
    fix_utc(2026, 12, 7, 12, 30, 20, 500);
    fresh();
    qsl(0, 0, 0);
    EXPECT_TRUE(matches(text(0), b + "R [0-9]{3} K {15}RK {20}")) << text(0);
}

}  // namespace
