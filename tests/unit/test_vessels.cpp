// The vessel tables and the ship pickers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <strings.h>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"
#include "traffic_test_util.h"

using traffic_test::slot;

namespace {

// Keeps at most the first two characters, stopping early at a terminator. The prefix can then be
// compared as a std::string against bounds such as "GA" and "GZ", where std::string ordering is
// byte-wise, so "AT" < "AU" < "AW".
std::string two(const char* call) { return std::string(call, strnlen(call, 2)); }

// Linear scan that returns the first vsl row whose first two characters equal px, or -1 when no
// row has that prefix. The table check requires vsl in strictly rising byte order, so all rows
// sharing a prefix follow on from the returned row.
int first_row(const char* px)
{
    for (int i = 0; i < VSL_ROWS; i++)
        if (std::strncmp(vsl[i], px, 2) == 0) return i;
    return -1;
}

// Exact-match scan returning the row of call, or -1. The tests use it both ways: >= 0 asserts a
// call is registered and < 0 asserts it is absent.
int row_of(const char* call)
{
    for (int i = 0; i < VSL_ROWS; i++)
        if (std::strcmp(vsl[i], call) == 0) return i;
    return -1;
}

// True when the vsl_tfc of the last pick handed over to a telegram receipt,
// which draws a ship of its own.
bool ship_redrawn()
{
    // Looks at every slot queued since the last clear_send_stack; any match with either marker
    // means __vsl no longer holds the ship under test, so callers skip that round.
    for (int k = 0; k < send_call; k++) {
        // Each slot is built from its stored length rather than read as a C string.
        std::string s(send_buf[k], static_cast<size_t>(send_len[k]));
        if (s.find(" qrv k") != std::string::npos || s.find("^  de ") != std::string::npos) return true;
    }
    return false;
}

// Gives each picker test a pinned clock, fresh station state and an empty send stack, and puts
// coast_nr back afterwards.
class Vessels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Later comments rely on this clock's second being 14 (not divisible by 3) and its
        // milliseconds being 7 (odd).
        fix_utc(1987, 6, 16, 8, 20, 14, 7);
        stn();
        // Starts send_call and send_len[0] at zero, which tests check to show that nothing was
        // queued.
        clear_send_stack();
        // Saved so that TearDown can undo tests such as the find_fleet one, which store -1 in
        // coast_nr.
        coast_row_ = coast_nr;
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        coast_nr = coast_row_;  // a test may mark it unset (-1); later texts index coast[] with it
    }

private:
    // Holds the coast_nr value seen in SetUp until TearDown writes it back.
    int coast_row_ = 0;
};

// ---- data ------------------------------------------------------------------

TEST(VesselTable, CallsSortedUniqueAndNamed)
{
    // Pins both ends of the call table. The empty qra[VSL_ROWS] shows that the name table runs one
    // row past the last call.
    EXPECT_STREQ(vsl[0], "2ETI8");
    EXPECT_STREQ(qra[0], "PIXY MARZO");
    EXPECT_STREQ(vsl[VSL_ROWS - 1], "ZUCV");
    EXPECT_STREQ(qra[VSL_ROWS], "");
    int four = 0;
    for (int i = 0; i < VSL_ROWS; i++) {
        SCOPED_TRACE(vsl[i]);
        // The cap of 6 keeps the scan in bounds; an overlong or unterminated call reads as 6 and
        // fails the 4-or-5 check.
        size_t len = strnlen(vsl[i], 6);
        ASSERT_TRUE(len == 4 || len == 5);
        four += len == 4;
        if (i > 0) {
            EXPECT_LT(std::strcmp(vsl[i - 1], vsl[i]), 0);  // byte order, hence unique
        }
        // Likewise, the cap of 25 makes any name longer than 24 characters fail the upper bound.
        size_t nlen = strnlen(qra[i], 25);
        ASSERT_GT(nlen, 0u);
        ASSERT_LE(nlen, 24u);
        for (size_t k = 0; k < nlen; k++) {
            char c = qra[i][k];
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') << qra[i];
        }
    }
    // Four-letter calls must make up more than 80% and less than 90% of the table. Integer
    // division rounds both bounds down; with 1000 rows, for example, the count must lie strictly
    // between 800 and 900.
    EXPECT_GT(four, VSL_ROWS * 80 / 100);
    EXPECT_LT(four, VSL_ROWS * 90 / 100);
}

// Every block that the fleet rules and national_fleet address: the n rows from
// the first call with the prefix are ships of one nation (calls from lo to hi);
// `exact` blocks hold every ship of that call range.
TEST(VesselTable, FleetBlocksHoldOneNation)
{
    // px is the prefix that first_row looks up, n is the number of rows taken from that row, lo
    // and hi are two-character prefix bounds, and exact demands that no other row in the table
    // falls within lo..hi.
    struct Block {
        const char* px;
        int n;
        const char *lo, *hi;
        bool exact;
    };
    // A non-exact entry such as {"EP", 3, "EP", "EQ", false} only checks the three rows starting
    // at the first EP call; further EP or EQ ships may follow elsewhere.
    const Block blocks[] = {
        {"5A", 6, "5A", "5A", true},   {"7T", 6, "7T", "7T", true},   {"9M", 6, "9M", "9M", true},
        {"9W", 3, "9W", "9W", true},   {"AQ", 4, "AP", "AS", true},   {"CB", 7, "CA", "CE", true},
        {"CL", 16, "CL", "CO", true},  {"DA", 80, "DA", "DN", true},  {"DU", 20, "DU", "DZ", true},
        {"EA", 22, "EA", "EH", true},  {"EP", 3, "EP", "EQ", false},  {"FN", 60, "FA", "FZ", true},
        {"GB", 172, "GA", "GZ", true}, {"HC", 5, "HC", "HD", true},   {"HK", 3, "HJ", "HK", true},
        {"HL", 2, "HL", "HL", true},   {"6K", 6, "6K", "6N", true},   {"HM", 5, "HM", "HM", true},
        {"P5", 3, "P5", "P5", true},   {"HS", 5, "HS", "HS", true},   {"HZ", 3, "HZ", "HZ", true},
        {"IB", 32, "IA", "IZ", true},  {"JA", 92, "JA", "JS", true},  {"KA", 114, "KA", "KZ", true},
        {"WA", 41, "WA", "WZ", true},  {"LA", 39, "LA", "LN", true},  {"LO", 13, "LO", "LW", true},
        {"LY", 4, "LY", "LY", true},   {"LZ", 13, "LZ", "LZ", true},  {"OJ", 5, "OF", "OJ", true},
        {"ON", 11, "ON", "OT", true},  {"OU", 21, "OU", "OZ", true},  {"PC", 34, "PA", "PI", true},
        {"PL", 2, "PK", "PO", false},  {"YB", 7, "YB", "YH", true},   {"PP", 17, "PP", "PY", true},
        {"SD", 21, "SA", "SM", true},  {"SP", 69, "SP", "SR", true},  {"SS", 5, "SS", "SU", true},
        {"SV", 72, "SV", "SZ", true},  {"TC", 31, "TA", "TC", true},  {"TF", 6, "TF", "TF", true},
        {"UA", 119, "UA", "UQ", true}, {"UR", 19, "UR", "UZ", true},  {"VJ", 9, "VH", "VN", true},
        {"AT", 12, "AT", "AW", true},  {"VV", 27, "VT", "VW", true},  {"XC", 4, "XA", "XI", true},
        {"XV", 5, "XV", "XV", true},   {"BA", 31, "BA", "BZ", true},  {"HN", 2, "HN", "HN", true},
        {"YQ", 9, "YO", "YR", true},   {"YT", 12, "YT", "YU", true},  {"YV", 5, "YV", "YY", true},
        {"ZA", 2, "ZA", "ZA", true},   {"ZK", 6, "ZK", "ZM", true},   {"ZS", 6, "ZS", "ZU", true},
        {"OL", 4, "OL", "OL", true},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(b.px);
        int f = first_row(b.px);
        // Strictly above 0 because find_base_vsl never searches row 0, so a block starting there
        // could not be reached.
        ASSERT_GT(f, 0);
        // The block must fit inside the table, so indexing vsl[i] below stays in range.
        ASSERT_LE(f + b.n, VSL_ROWS);
        for (int i = f; i < f + b.n; i++) {
            EXPECT_GE(two(vsl[i]), b.lo) << vsl[i];
            EXPECT_LE(two(vsl[i]), b.hi) << vsl[i];
        }
        if (!b.exact) continue;
        int in_range = 0;
        // Counts every row whose prefix lies in lo..hi. For an exact block this count must equal
        // n, so no ship of that range sits outside the block.
        for (int i = 0; i < VSL_ROWS; i++) in_range += two(vsl[i]) >= b.lo && two(vsl[i]) <= b.hi;
        EXPECT_EQ(in_range, b.n);
    }
}

TEST(VesselTable, NamedCallsPresentAndMissingOnesAbsent)
{
    // Calls that the series and picker tests below take as registered; each must have a vsl row.
    const char* present[] = {
        "C6NW6", "WLCP", "KAKL", "KYFX", "KCMV", "KSGK", "WELN", "KAAQ", "KEHL", "WOOH", "WJNA",
        "WLDP",  "KAEE", "KCOJ", "KCNX", "KAFV", "KCOA", "WMBK", "KAAH", "WLBO", "WZJF", "KHRC",
        "WHDN",  "KGBD", "KGXA", "KFCV", "WCHF", "KHRD", "KNKW", "KIRF", "WKGM", "KIRH", "WHML",
        "UACX",  "SMFU", "SPKB", "FNAH", "HNZW", "GBTT",
    };
    for (const char* call : present) EXPECT_GE(row_of(call), 0) << call;
    // KGYE and YTFZ must stay unregistered, because the assigned_series tests expect them to come
    // with an empty name.
    EXPECT_LT(row_of("KGYE"), 0);
    EXPECT_LT(row_of("YTFZ"), 0);
    // No call may start with CQ, because find_base_vsl("CQ", 16) is expected to return 0.
    EXPECT_LT(first_row("CQ"), 0);
}

TEST(VesselTable, TypeListsHoldRegisteredShips)
{
    // calls points to rows of 6 chars. rows is how many rows are checked; the first filled of them
    // must be registered calls and the rest must be empty.
    struct List {
        const char (*calls)[6];
        int rows, filled;
    };
    // vsl_type_steamtanker is the only list here with an empty trailing row: 24 calls and then one
    // "" entry. The type test below checks that an empty ship does not match it.
    const List lists[] = {
        {vsl_type_motorcargo, 190, 190},     {vsl_type_ore, 92, 92},
        {vsl_type_motortanker, 51, 51},      {vsl_type_steamcargo, 16, 16},
        {vsl_type_cc, 9, 9},                 {vsl_type_refrigatedcargo, 16, 16},
        {vsl_type_steamtanker, 25, 24},      {vsl_type_motorpassanger, 13, 13},
        {vsl_type_steampassanger, 18, 18},   {vsl_type_trawler, 23, 23},
    };
    for (const List& l : lists) {
        for (int i = 0; i < l.rows; i++) {
            // Every listed call must have a row in vsl, so type lookups refer only to registered
            // ships.
            if (i < l.filled) EXPECT_GE(row_of(l.calls[i]), 0) << l.calls[i];
            else EXPECT_STREQ(l.calls[i], "");
        }
    }
}

TEST(VesselTable, SovietAndHistoricTables)
{
    const char* first[] = {"EMRN", "ENUO", "EOEM", "EOIA"};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(rus_vsl_cs[i], first[i]);
    // Rows 119 and 135 bound the calls that the Russian-fleet draw with n = 19 can reach; rows 136
    // to 139 are empty.
    EXPECT_STREQ(rus_vsl_cs[119], "URCM");
    EXPECT_STREQ(rus_vsl_cs[135], "UZYL");
    for (int i = 136; i < 140; i++) EXPECT_STREQ(rus_vsl_cs[i], "");
    // Pins one name that contains sign characters, which the character check below must accept.
    EXPECT_STREQ(rus_vsl_qra[1], "MAR#AL GRE$KO");
    // Each of the RUS_VSL_ROWS rows must hold a 4-letter call in strictly rising order. Since rows
    // 136 to 139 are empty, RUS_VSL_ROWS can be at most 136.
    for (int i = 0; i < RUS_VSL_ROWS; i++) {
        EXPECT_EQ(strnlen(rus_vsl_cs[i], 5), 4u);
        if (i > 0) {
            EXPECT_LT(std::strcmp(rus_vsl_cs[i - 1], rus_vsl_cs[i]), 0);
        }
    }
    // Names: Latin letters and the signs that key the national letters.
    for (int i = 0; i < 137; i++) {
        SCOPED_TRACE(rus_vsl_qra[i]);
        ASSERT_GT(strnlen(rus_vsl_qra[i], 20), 0u);
        ASSERT_LT(strnlen(rus_vsl_qra[i], 20), 20u);
        // Only capital letters and the six listed signs pass; a digit or a lowercase letter fails.
        for (const char* p = rus_vsl_qra[i]; *p; p++)
            EXPECT_TRUE((*p >= 'A' && *p <= 'Z') || std::strchr(" #$@!\\", *p));
    }

    EXPECT_STREQ(old_vsl[0], "BDZZ");
    // The set removes duplicates, so its size matching OLD_VSL_ROWS proves that every old call is
    // distinct.
    std::set<std::string> calls;
    for (int i = 0; i < OLD_VSL_ROWS; i++) {
        EXPECT_EQ(strnlen(old_vsl[i], 5), 4u);
        EXPECT_GT(strnlen(old_qra[i], 24), 0u);
        EXPECT_LT(strnlen(old_qra[i], 24), 24u);
        calls.insert(old_vsl[i]);
    }
    EXPECT_EQ(calls.size(), static_cast<size_t>(OLD_VSL_ROWS));
    const char* old[] = {"SAB", "KPH", "VCS", "WCC"};
    // The first four old_coast entries must be these three-letter calls, in this order.
    for (int i = 0; i < 4; i++) EXPECT_STREQ(old_coast[i], old[i]);
}

// ---- pickers -----------------------------------------------------------------

TEST_F(Vessels, GetVslDrawsAllButTheLastShipAndCoast)
{
    // 4000 draws make hitting either end of the ranges likely. In all of them the drawn ship must
    // be below the final vsl row and the coast below the final coast row.
    for (int k = 0; k < 4000; k++) {
        get_vsl();
        ASSERT_GE(vsl_nr, 0);
        ASSERT_LT(vsl_nr, VSL_ROWS - 1);
        ASSERT_GE(coast_nr, 0);
        ASSERT_LT(coast_nr, COAST_ROWS - 1);
        // __vsl and __qra must match the drawn row exactly.
        ASSERT_STREQ(__vsl, vsl[vsl_nr]);
        ASSERT_STREQ(__qra, qra[vsl_nr]);
    }
    // Drawing a ship queues no text.
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(Vessels, FindBaseVslStaysInItsBlockAndTheTable)
{
    int ol = first_row("OL");
    std::set<int> rows;
    // With 400 draws from the four-row OL block, every row must turn up, so the pick covers the
    // whole block rather than only its first row.
    for (int k = 0; k < 400; k++) {
        int r = find_base_vsl("OL", 4);
        ASSERT_GE(r, ol);
        ASSERT_LT(r, ol + 4);
        rows.insert(r);
    }
    EXPECT_EQ(rows.size(), 4u);
    // A prefix with no rows yields 0.
    EXPECT_EQ(find_base_vsl("CQ", 16), 0);
    EXPECT_EQ(find_base_vsl("2E", 1), 1);  // row 0 is never searched
    // A count running past the end of the table stops at its last row.
    for (int k = 0; k < 200; k++) {
        // ZT with a count of 50 reaches past the end of the table; every result must still be a
        // row from the first ZT call up to the last row.
        int r = find_base_vsl("ZT", 50);
        ASSERT_GE(r, first_row("ZT"));
        ASSERT_LT(r, VSL_ROWS);
    }
    // The ZU block closes the table, so a count of six reaches past its end, and the expected
    // result is the last row.
    EXPECT_EQ(find_base_vsl("ZU", 6), VSL_ROWS - 1);
}

TEST_F(Vessels, FindFleetPicksTheCoastsFleetOrFallsBack)
{
    // For each coast, the picked ship's prefix must lie within lo..hi.
    struct Case {
        const char* coast;
        const char *lo, *hi;  // ship prefixes; nullptr: a random ship through get_vsl
    };
    // 9AR, DHS and CUL have no fleet of their own here and must fall back to get_vsl.
    const Case cases[] = {
        {"GKB", "GA", "GZ"}, {"DAN", "DA", "DN"}, {"SVA", "SV", "SZ"}, {"OXZ", "OU", "OZ"},
        {"UAT", "UA", "UQ"}, {"USU", "UR", "UZ"}, {"LGB", "LA", "LN"}, {"JCS", "JA", "JS"},
        {"XSG", "BA", "BZ"}, {"9AR", nullptr, nullptr}, {"DHS", nullptr, nullptr},
        {"CUL", nullptr, nullptr}, {"VWB", "AT", "VW"}, {"OFJ", "OJ", "OJ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coast);
        for (int k = 0; k < 50; k++) {
            // Storing -1 in coast_nr before each call shows which path ran: a fleet pick leaves it
            // at -1, while the get_vsl fallback draws a coast.
            coast_nr = -1;
            find_fleet(c.coast);
            // On both paths __vsl must equal vsl[vsl_nr], so find_fleet records the row of the
            // ship it picks.
            ASSERT_STREQ(__vsl, vsl[vsl_nr]);
            if (c.lo == nullptr) {
                ASSERT_GE(coast_nr, 0);  // get_vsl drew a coast as well
                ASSERT_LT(vsl_nr, VSL_ROWS - 1);
                continue;
            }
            ASSERT_EQ(coast_nr, -1);
            std::string px = two(__vsl);
            // VWB's block spans AT to VW, but only the AT, AU, VV and VW prefixes are accepted; a
            // prefix such as AV or BA between those bounds fails.
            if (std::strcmp(c.coast, "VWB") == 0) ASSERT_TRUE(px == "AT" || px == "AU" || px == "VV" || px == "VW");
            else ASSERT_TRUE(px >= c.lo && px <= c.hi) << __vsl;
        }
    }
}

TEST_F(Vessels, NationalFleetAndAssignedSeriesSetTheShip)
{
    // Twenty rounds, because the pick is random and some rounds hand over to a telegram receipt.
    for (int k = 0; k < 20; k++) {
        clear_send_stack();
        // A sentinel row that national_fleet must leave untouched.
        vsl_nr = 77;
        national_fleet("OLP44", "OL", 4);
        // vsl_tfc works the ship: closed signals only, at most two.
        EXPECT_LE(send_call, 2);
        // The entry just past the last queued slot stays empty, so nothing was written beyond
        // send_call.
        EXPECT_EQ(send_len[send_call], 0);
        if (ship_redrawn()) continue;
        EXPECT_EQ(two(__vsl), "OL");
        // The name must come from the picked call's own row.
        EXPECT_STREQ(__qra, qra[row_of(__vsl)]);
        EXPECT_EQ(vsl_nr, 77);  // the row is not recorded
    }

    // A known ship is preset; with the prefix QQ absent from the table, national_fleet must leave
    // it as it is.
    std::strcpy(__vsl, "GBTT");
    national_fleet("XXX", "QQ", 3);  // no such block: nothing happens
    EXPECT_STREQ(__vsl, "GBTT");

    // calls is the exact set of calls the series may give; named says whether __qra must be the
    // vsl name or empty.
    struct Series {
        int series;
        std::set<std::string> calls;
        bool named;
    };
    // Series 6, for example, must produce each of KCMV, KSGK and WELN within 60 tries and no other
    // call. Series 4 and 35 both give KGYE, which has no vsl row and so no name.
    const Series cases[] = {
        {14, {"KAAH", "WLBO"}, true},
        {6, {"KCMV", "KSGK", "WELN"}, true},
        {2, {"C6NW6", "WLCP"}, true},
        {4, {"KGYE"}, false},
        {35, {"KGYE"}, false},
    };
    for (const Series& s : cases) {
        SCOPED_TRACE(s.series);
        std::set<std::string> seen;
        for (int k = 0; k < 60; k++) {
            clear_send_stack();
            assigned_series(s.series);
            // Rounds in which a receipt replaced the ship are not checked.
            if (ship_redrawn()) continue;
            ASSERT_TRUE(s.calls.count(__vsl)) << __vsl;
            seen.insert(__vsl);
            if (s.named) ASSERT_STREQ(__qra, qra[row_of(__vsl)]);
            else ASSERT_STREQ(__qra, "");
        }
        // Equality requires that every listed call was seen, not just a subset.
        EXPECT_EQ(seen, s.calls);
    }
    // Series 22: one of its calls is not registered, and then has no name.
    for (int k = 0; k < 40; k++) {
        clear_send_stack();
        assigned_series(22);
        if (ship_redrawn()) continue;
        // YTFZ has no row and so gets an empty name; any other call in series 22 must carry KGBD's
        // name.
        if (std::strcmp(__vsl, "YTFZ") == 0) EXPECT_STREQ(__qra, "");
        else EXPECT_STREQ(__qra, qra[row_of("KGBD")]);
    }
    // A series without calls keeps the random ship.
    assigned_series(3);
    // Series 3 has no calls, so the ship still matches row vsl_nr in both call and name.
    EXPECT_STREQ(__vsl, vsl[vsl_nr]);
    EXPECT_STREQ(__qra, qra[vsl_nr]);
}

TEST_F(Vessels, ShipTypeAndAccountingCode)
{
    struct Case {
        const char* call;
        int code;
    };
    // Each case uses the last or an inner entry of its list; vsl_type_ore[91], for example, is the
    // 92nd and final ore row, so the search must run to the end of each list.
    const Case cases[] = {
        {vsl_type_motorcargo[0], VSL_MOTORCARGO},       {vsl_type_ore[91], VSL_ORE},
        {vsl_type_motortanker[5], VSL_MOTORTANKER},     {vsl_type_steamcargo[15], VSL_STEAMCARGO},
        {vsl_type_cc[8], VSL_CC},                       {vsl_type_refrigatedcargo[3], VSL_REFRIGATEDCARGO},
        {vsl_type_steamtanker[23], VSL_STEAMTANKER},    {vsl_type_motorpassanger[12], VSL_MOTORPASSANGER},
        {vsl_type_steampassanger[17], VSL_STEAMPASSANGER}, {vsl_type_trawler[22], VSL_TRAWLER},
        {"GBTT", VSL_NO_TYPE},
        {"", VSL_NO_TYPE},  // an empty ship never matches the empty row of a list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        std::strcpy(__vsl, c.call);
        EXPECT_EQ(find_specialistic_vsl(), c.code);
        // The call is lowercased in place so that the lookup is repeated in lowercase.
        for (char* p = __vsl; *p; p++) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        EXPECT_EQ(find_specialistic_vsl(), c.code);  // case does not count
    }

    // qrc_nr is reset so the checks below show which lookups store their code.
    qrc_nr = 0;
    EXPECT_EQ(find_qrc("5AAN"), 1);
    EXPECT_EQ(find_qrc("TCAB"), 9);
    // A matching lookup also stores its code in qrc_nr.
    EXPECT_EQ(qrc_nr, 9);
    EXPECT_EQ(find_qrc("YYBC"), 11);
    EXPECT_EQ(find_qrc("GBTT"), 0);
    EXPECT_EQ(find_qrc(""), 0);
    // Lookups without a match (GBTT and the empty call) return 0 and leave qrc_nr at the last
    // match, 11.
    EXPECT_EQ(qrc_nr, 11);
}

TEST_F(Vessels, InternationalHello)
{
    // The clock is pinned at 08:00, so hello() yields one fixed hour greeting, which is kept as
    // the expected text.
    fix_utc(1987, 6, 16, 8, 0);
    hello();
    const std::string hour(str2);
    // The French greeting at the same time is kept for the cases that expect it.
    french_hello();
    const std::string french(str2);

    struct Case {
        const char *coast, *ship;
        std::string greeting;
    };
    // The greeting depends on coast and ship together: UACX gets ZDR from UAT but the French
    // greeting from FFL, and SMFU and SPKB get different greetings from SAG.
    const Case cases[] = {
        {"UAT", "UACX", "ZDR"},  {"SAG", "SMFU", "HEJ"},  {"SAG", "SPKB", hour},
        {"9HD", "FNAH", french}, {"FFL", "UACX", french}, {"HZG", "HNZW", "SLM"},
        {"5AT", "7TAG", "SLM"},  {"HNA", "HZAB", hour},   {"GKB", "GBTT", hour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.coast) + " " + c.ship);
        // str2 is cleared so that a call which writes nothing cannot pass on the previous case's
        // text.
        str2[0] = 0;
        international_hello(c.coast, c.ship);
        EXPECT_EQ(std::string(str2), c.greeting);
    }
}

TEST_F(Vessels, FleetStyleByNationAndSecond)
{
    struct Case {
        const char* ship;
        int second;
        int spd_lo, spd_hi;  // expected speed range from a starting speed of 20
        bool bug;
        int qrh;             // -1: not fixed by the rule
    };
    // GBTT shows the split by second: at second 12 (divisible by 3) the speed moves within 16..23,
    // while at seconds 13 and 14 it stays at 20 and bug keying is set.
    const Case cases[] = {
        {"GBTT", 12, 16, 23, false, -1},  // second divisible by 3: the British speed
        {"GBTT", 14, 20, 20, true, -1},   // other seconds: bug keying
        {"GBTT", 13, 20, 20, true, 2},
        {"KAAH", 26, 20, 20, true, 1},
        {"3FAF3", 10, 21, 26, false, -1},
        {"5AAN", 12, 16, 16, false, -1},
        {"UACX", 12, 25, 25, false, -1},
        {"SPKB", 12, 20, 24, false, -1},
        {"HLAB", 12, 20, 20, true, -1},
        {"SVAB", 12, 20, 28, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ship) + " at second " + std::to_string(c.second));
        // Only the second changes between cases; the milliseconds stay at 5.
        fix_utc(1987, 6, 16, 8, 20, c.second, 5);
        std::strcpy(__vsl, c.ship);
        for (int k = 0; k < 20; k++) {
            stn();
            // The inputs are reset each round so that changes made by fleet_style show against
            // known starting values.
            spd = 20;
            rto = -1;  // bug keying draws a fresh value
            qrh = -1;
            fleet_style(__vsl);
            ASSERT_GE(spd, c.spd_lo);
            ASSERT_LE(spd, c.spd_hi);
            // An rto still at -1 means bug keying was not chosen.
            ASSERT_EQ(rto != -1, c.bug);
            if (c.qrh >= 0) {
                ASSERT_EQ(qrh, c.qrh);
            }
        }
    }
    // South Asian ships: slow, low tone, hand keyed.
    fix_utc(1987, 6, 16, 8, 20, 12, 5);
    // A VW call; the checks below expect a speed of 15 to 20, a tone from 500 up to 700, hand
    // keying and qrh 2.
    std::strcpy(__vsl, "VWAB");
    fleet_style(__vsl);
    EXPECT_GE(spd, 15);
    EXPECT_LE(spd, 20);
    EXPECT_GE(ton, 500);
    EXPECT_LT(ton, 700);
    EXPECT_EQ(hand, 1);
    EXPECT_EQ(qrh, 2);
    // Setting the fleet style queues no text.
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(Vessels, RussianFleetCallsTheCoast)
{
    // Sentinel tone and strength values; the queued slot must carry them unchanged.
    const int tone = 1234, strength = 2;
    std::set<std::string> forms;
    // 300 rounds, so that each of the four outcomes turns up; the set check after the loop
    // requires all four.
    for (int k = 0; k < 300; k++) {
        clear_send_stack();
        stn();
        ton = tone;
        qsa = strength;
        // With n = 4 the ship is expected among the first four rus_vsl_cs rows, which the loop
        // below tries in turn.
        russian_fleet("UAT", "ignored", 4);
        // A round may queue nothing at all; in that case the first slot must stay empty.
        if (send_call == 0) {
            EXPECT_EQ(send_len[0], 0);
            forms.insert("none");
            continue;
        }
        ASSERT_EQ(send_call, 1);
        EXPECT_GE(spd_table[0], 23);
        EXPECT_LE(spd_table[0], 33);
        EXPECT_EQ(ton_table[0], tone);
        EXPECT_EQ(qsa_table[0], strength);
        std::string text = slot(0);
        bool known = false;
        for (int r = 0; r < 4 && !known; r++) {
            std::string s = rus_vsl_cs[r];
            if (text.rfind("UAT UAT de " + s + " " + s + " k", 0) == 0) forms.insert("call"), known = true;
            // second 14 is not divisible by 3: no VVV; milliseconds 7 are odd
            else if (text.rfind("UAT DE " + s + " ", 0) == 0) forms.insert("qtc"), known = true;
        }
        // The receipt form names no ship, so it is recognised by its opening and its sign-off
        // instead.
        if (text.rfind(" ii ii", 0) == 0) {
            forms.insert("qsl");
            known = text.find("R TKS HR NIL 73 SU EE") != std::string::npos;
        }
        EXPECT_TRUE(known) << text;
    }
    // Every form, including the silent round, must appear at least once in the 300 rounds.
    EXPECT_EQ(forms, (std::set<std::string>{"none", "call", "qtc", "qsl"}));

    // n = 19 draws the last calls and the two empty rows after them.
    fix_utc(1987, 6, 16, 8, 20, 15, 8);
    // Only texts that open with the VVV call-up are examined; other forms are skipped.
    for (int k = 0; k < 200; k++) {
        clear_send_stack();
        russian_fleet("UAT", "", 19);
        std::string text = slot(0);
        if (text.rfind("VVV     UAT UAT UAT DE ", 0) != 0) continue;
        // The call starts at offset 23, the length of "VVV     UAT UAT UAT DE ". An empty row
        // gives an empty call because a space follows at once.
        std::string ship = text.substr(23, text.find(' ', 23) - 23);
        // The 17 calls in rows 119..135 plus the two empty rows make up the 19 draws, so an empty
        // call is accepted.
        bool ok = ship.empty();
        for (int r = 119; r < 136; r++) ok = ok || ship == rus_vsl_cs[r];
        EXPECT_TRUE(ok) << text;
    }
}

TEST_F(Vessels, CurrentShipSurvivesATuning)
{
    // Draws a ship and a coast and records them, to compare after the steps a tuning performs.
    get_vsl();
    const std::string call(__vsl), name(__qra);
    const int row = vsl_nr, coast_row = coast_nr;
    // What a tuning does before the band plan runs.
    stn();
    clear_send_stack();
    EXPECT_EQ(std::string(__vsl), call);
    EXPECT_EQ(std::string(__qra), name);
    EXPECT_EQ(vsl_nr, row);
    EXPECT_EQ(coast_nr, coast_row);
    // National-fleet picks replace the call and name but keep the row.
    national_fleet("LZW", "LZ", 13);
    if (ship_redrawn()) return;  // a telegram receipt drew its own ship
    EXPECT_EQ(two(__vsl), "LZ");
    EXPECT_EQ(vsl_nr, row);
    EXPECT_EQ(coast_nr, coast_row);
}

}  // namespace
