// Ship working procedures on a fixed clock: a ship working its coast, the
// operators' remarks, AMVER, the calling channel, weather observations, ships
// chatting and playing chess, and the historic bearing request.
#include "engine_test_util.h"
#include "test_radiotelegram_fixture.h"
#include "traffic_test_util.h"

#include <map>
#include <regex>
#include <set>
#include <vector>

#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/ship_working.h"

namespace {

// Fixture for the ship-working procedures, which read and change globals such as
// national_fleet_flag and marine_band; TearDown puts these back.
class ShipWorking : public MaritimeTest {
protected:
    void TearDown() override
    {
        // Several tests set the flag and the band; restoring 0 and 4 keeps later tests from
        // starting in their state.
        national_fleet_flag = 0;
        marine_band = 4;
        MaritimeTest::TearDown();
    }
    // A fresh pass at hh:mm:ss.ms with a seed of its own.
    static void pass(int k, int hour = 10, int day = 15, int month = 6)
    {
        // Minute, second and millisecond come from k: k = 4 on the default day gives 10:04:28.052;
        // the millisecond decides branches such as whether a remark opens the traffic.
        fix_utc(1985, month, day, hour, k % 60, (k * 7) % 60, (k * 13) % 1000);
        // A seed of its own for each k keeps the runs repeatable and distinct.
        fresh_draws(1000u + 7919u * static_cast<uint32_t>(k), static_cast<unsigned>(k));
    }
    // Row of a coast call sign in the coast table by linear search, or -1 when it is not there.
    static int coast_row(const char* call)
    {
        for (int i = 0; i < COAST_ROWS; i++)
            if (std::strcmp(coast[i], call) == 0) return i;
        return -1;
    }
    // The plain text of every queued signal, slots 0 to send_call - 1, in queue order.
    static std::vector<std::string> closed()
    {
        std::vector<std::string> out;
        for (int k = 0; k < send_call; k++) out.push_back(traffic_test::plain(slot(k)));
        return out;
    }
    // A remark is either a table row equal after trimming both sides, or the QRC form that starts
    // "de " and holds " my QRC ".
    static bool is_remark(const std::string& s)
    {
        std::string text = trim(s);
        for (auto& r : vsl_opchat_tab)
            if (text == trim(r)) return true;
        return starts_with(text, "de ") && has(text, " my QRC ");
    }
};

// Parameter blocks (speed, tone, strength) in a slot text: one per speech.
int voices(const std::string& s)
{
    int n = 0;
    for (size_t i = 0; i + 6 < s.size(); i++)
        if (s[i] == 0x01 && s[i + 2] == 0x02 && s[i + 5] == 0x03) {
            n++;
            i += 6;
        }
    return n;
}

// The kind of exchange that vsl_tfc queued as its last signal.
std::string exchange_kind(const std::string& s, const std::string& ship, const std::string& c)
{
    // An all-space string has no first non-space character and is kept whole.
    std::string t = s.substr(s.find_first_not_of(' ') == std::string::npos ? 0 : s.find_first_not_of(' '));
    if (t.rfind("vvv   ", 0) == 0 || t.rfind("^  de ", 0) == 0) return "receives";
    // The coast may be called once or twice before DE.
    if (t.find(c + " DE " + ship) != std::string::npos || t.find(c + " " + c + " DE " + ship) != std::string::npos)
        return t.find(" TR K") != std::string::npos ? "position" : "telegram";
    if (t.rfind("ii ii", 0) == 0) return "receipt";
    if (t.rfind("PSE QSJ TO ", 0) == 0 || t.rfind("PSE CC LL TO ", 0) == 0) return "charges";
    if (t.rfind("VVV VVV +", 0) == 0 || t.rfind("vvv  vvv  vvv test de " + ship + " +", 0) == 0) return "test";
    if (t.find(" AMVER K") != std::string::npos) return "amver";
    return "?" + t.substr(0, 40);
}

}  // namespace

TEST(ShipWorkingTables, RemarksMovesPlacesAndCountries)
{
    EXPECT_STREQ(vsl_opchat_tab[0], "VVV K");
    // Row 3 is exactly 40 characters, two replies with a run of spaces between them.
    EXPECT_EQ(std::strlen(vsl_opchat_tab[3]), 40u);
    EXPECT_STREQ(vsl_opchat_tab[3], "RPT SIG K                          QSL K");
    EXPECT_STREQ(vsl_opchat_tab[25], "FFL DE FNZU SRI C EST UN CHAT QRV\xA0?\xA0?");
    EXPECT_STREQ(vsl_opchat_tab[26], "?\xA0?\xA0? CA VA\xA0? PSE K");
    EXPECT_STREQ(vsl_opchat_tab[35], "TU SU ee");
    // Every row is longer than one character, and only rows 25 and 26 hold bytes of 0x80 or above;
    // the cast to unsigned char keeps such bytes from reading as negative.
    for (int i = 0; i < VSL_OPCHAT_ROWS; i++) {
        bool high = false;
        for (const char* p = vsl_opchat_tab[i]; *p; p++) high |= static_cast<unsigned char>(*p) >= 0x80;
        EXPECT_EQ(high, i == 25 || i == 26) << i;
        EXPECT_GT(std::strlen(vsl_opchat_tab[i]), 1u) << i;
    }
    EXPECT_STREQ(chess_moves[0], "E4E5");
    EXPECT_STREQ(chess_moves[5], "NC3 NF6");
    EXPECT_STREQ(country[0], "ALBANIA");
    EXPECT_STREQ(country[COUNTRY_ROWS - 1], "IRAN");
    std::set<std::string> seen;
    // No country appears twice.
    for (auto& c : country) EXPECT_TRUE(seen.insert(c).second) << c;
    EXPECT_STREQ(vsl_qth[0], "18,08,4N 17,39,4E");
    EXPECT_STREQ(vsl_qth[1], "3121N/03221E");
    seen.clear();
    // Positions are all longer than three characters and all distinct.
    for (auto& q : vsl_qth) {
        EXPECT_GT(std::strlen(q), 3u);
        EXPECT_TRUE(seen.insert(q).second) << q;
    }
}

class RemarkKeying : public TempDirTest {};

TEST_F(RemarkKeying, NonBreakingSpaceKeysALetterGap)
{
    // The keyer reads the byte unsigned: 0xA0 keys only the letter gap.
    plain(20, 1000, 1);
    // Row 26 splits at each 0xA0 byte into four parts; the expected keying is each part keyed
    // alone with 2n silent samples between neighbours, and the whole row must key to the same
    // samples.
    const int n = 16;
    std::vector<unsigned char> want;
    const char* parts[] = {"?", "?", "? CA VA", "? PSE K"};
    for (int i = 0; i < 4; i++) {
        if (i) {
            Samples gap;
            gap.silent(2 * n);
            want.insert(want.end(), gap.v.begin(), gap.v.end());
        }
        std::vector<unsigned char> part = key(parts[i], n);
        want.insert(want.end(), part.begin(), part.end());
    }
    EXPECT_EQ(key(vsl_opchat_tab[26], n), want);
}

TEST_F(ShipWorking, VslTfcThroughEachCaseWithAFixedShip)
{
    // The ship OXZE, or row 700 when it is not in the table.
    const int row = vsl_row("OXZE") >= 0 ? vsl_row("OXZE") : 700;
    const std::string ship = vsl[row];
    std::map<std::string, int> kinds;
    for (int k = 0; k < 400; k++) {
        pass(k);
        // Each run starts from the same current ship with flag 1 set; vsl_tfc must clear the flag.
        make_current(row);
        vsl_nr = row;
        national_fleet_flag = 1;
        vsl_tfc("OXZ");
        EXPECT_EQ(national_fleet_flag, 0);
        std::vector<std::string> sig = closed();
        // At most a remark and one exchange.
        ASSERT_LE(sig.size(), 2u);
        // The slot after the last signal is empty: nothing was left open.
        EXPECT_EQ(send_len[send_call], 0);  // nothing left open
        // 13k % 1000 leaves the same remainder by 4 as k, so runs k = 0, 4, 8, ... must open with
        // a remark.
        bool remark = t.wMilliseconds % 4 == 0;
        ASSERT_GE(sig.size(), remark ? 1u : 0u);
        if (remark) {
            EXPECT_TRUE(is_remark(sig[0])) << sig[0];
        }
        // Only the remark, or nothing at all, counts as "none".
        if (sig.size() == (remark ? 1u : 0u)) {
            kinds["none"]++;
            continue;
        }
        // The call goes to OXZ; the position report to the coast drawn with the ship.
        std::string kind = exchange_kind(sig.back(), ship, "OXZ");
        // A signal not addressed to OXZ is tried again against the coast drawn with the ship.
        if (kind[0] == '?') kind = exchange_kind(sig.back(), ship, coast[coast_nr]);
        kinds[kind]++;
        EXPECT_NE(kind, "amver");  // a ship handed over never reports to AMVER
        // The ship handed over stays, the remark's ship notwithstanding; only a
        // telegram receipt draws its own.
        if (kind != "receives") {
            EXPECT_EQ(std::string(__vsl), ship);
            EXPECT_EQ(vsl_nr, row);
        }
        if (kind == "position") {
            // The position report: the coast called, TR K, 16 to 24 spaces, the ship's TR line
            // with a place and a next port, then 16 to 24 spaces and R TU SU.
            std::regex tr("^" + std::string(coast[coast_nr]) + " DE " + ship + " TR K {16,24}DE " + ship +
                          " TR (.+) BND (.+) K {16,24}R TU SU");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(sig.back(), m, tr)) << sig.back();
            bool place = false, port = false;
            // The place must be one of the first 21 rows of vsl_qth and the port one of the first
            // 81 rows of next_port.
            for (int i = 0; i < 21; i++) place |= m[1] == vsl_qth[i];
            for (int i = 0; i < 81; i++) port |= m[2] == next_port[i];
            EXPECT_TRUE(place && port) << sig.back();
        }
        if (kind == "telegram") {
            // A telegram offers its traffic as QTC or as MSG.
            EXPECT_TRUE(has(sig.back(), " QTC K") || has(sig.back(), " MSG K"));
        }
        if (kind == "charges") {
            std::smatch m;
            // The charges request names a country, then 32 to 52 spaces and the closing line; the
            // country must come from the country table.
            ASSERT_TRUE(std::regex_search(sig.back(), m, std::regex("TO (.+) K {32,52}rr tks nw nil gb su ee")));
            bool known = false;
            for (auto& c : country) known |= m[1] == c;
            EXPECT_TRUE(known) << m[1];
        }
    }
    // Every kind shows up within 400 runs, and exactly seven keys means neither "amver" nor a "?"
    // kind was seen.
    for (const char* k : {"none", "receives", "telegram", "position", "receipt", "charges", "test"})
        EXPECT_GT(kinds[k], 0) << k;
    EXPECT_EQ(kinds.size(), 7u) << (--kinds.end())->first;
    // A ship of its own drawing reports to AMVER through the coast drawn with it.
    int amver_reports = 0;
    // Nothing is made current here and the flag was left at 0, so vsl_tfc draws its own ship.
    for (int k = 0; k < 400; k++) {
        pass(k);
        vsl_tfc("OXZ");
        for (const std::string& sig : closed()) {
            if (!has(sig, " AMVER K")) continue;
            amver_reports++;
            // Each AMVER report opens with the coast at coast_nr, DE, the current ship and AMVER
            // K, and that ship's call sign never starts with U.
            EXPECT_EQ(sig.rfind(std::string(coast[coast_nr]) + " DE " + __vsl + " AMVER K", 0), 0u) << sig;
            EXPECT_NE(__vsl[0], 'U');
        }
    }
    EXPECT_GT(amver_reports, 0);
}

TEST_F(ShipWorking, VslTfcEmptyCoastAndSovietCoast)
{
    const int oxz = coast_row("OXZ");
    ASSERT_GE(oxz, 0);
    bool called = false;
    for (int k = 0; k < 300; k++) {
        pass(k);
        std::vector<std::string> sig;
        // An empty coast: the call goes to the coast drawn with the ship.
        make_current(900);
        coast_nr = oxz;
        national_fleet_flag = 2;
        vsl_tfc("");
        sig = closed();
        // has returns bool; the sum is nonzero when the telegram is offered as either QTC or MSG.
        if (!sig.empty() && has(sig.back(), " QTC K   ") + has(sig.back(), " MSG K   ")) {
            // Before OXZ only repeats of "VVV ", "< < " or "^ ^ " may stand.
            EXPECT_TRUE(std::regex_search(sig.back(), std::regex("^(VVV +|< < +|\\^ \\^ +)*OXZ ")))
                << sig.back();
            called = true;
        }
        // A Soviet coast never takes a position report.
        pass(k);
        make_current(900);
        national_fleet_flag = 1;
        vsl_tfc("UAT");
        for (const std::string& s : closed()) EXPECT_FALSE(has(s, " TR K")) << s;
    }
    // At least one run must have reached the telegram branch.
    EXPECT_TRUE(called);
}

TEST_F(ShipWorking, AmverReportKeepsTheDayInTheMonth)
{
    // day, month and hour set the clock; b is the expected B field day and hour, eta the expected
    // ETA day and hour.
    struct Case {
        int day, month, hour;
        const char* b;
        const char* eta;
    } cases[] = {
        {29, 6, 10, "2910", "0211"}, {30, 6, 23, "3023", "0301"}, {28, 2, 5, "2805", "0306"},
        {31, 12, 0, "3100", "0301"}, {12, 3, 14, "1214", "1515"},
    };
    // The ETA day lands three days on, wrapped at the month's length: 29 June gives 02, 28
    // February 1985 gives 03, 31 December gives 03, while the month name stays the clock's month.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        bool seen = false;
        for (int k = 0; k < 200 && !seen; k++) {
            // Clock, seed and send stack are set by hand instead of through pass; ship 400 and
            // coast OXZ are fixed so the whole report can be spelled out.
            fix_utc(1985, c.month, c.day, c.hour, 10, 20, 7);
            seed_myrand(31u + 104729u * static_cast<uint32_t>(k));
            clear_send_stack();
            make_current(400);
            coast_nr = coast_row("OXZ");
            amver(coast_nr, 0);
            ASSERT_EQ(send_call, 1);
            std::string s = slot(0);
            std::smatch m;
            std::string call = vsl[400], name = qra[400];
            // Name, call sign, B as day and hour with 00Z, a fixed position, Port Said with its
            // position, the ETA with the month name, then Z/EOR.
            std::string body = "A/" + name + "/N/" + call + "/+B/" + c.b + "00Z/+C/3121N/03221E/PORT SAID/" +
                               "3102N/03201E/" + c.eta + "00Z " + months[c.month - 1] + "/Z/EOR";
            // Between the call line and NW FM come 16 to 28 spaces; the report ends with + QSL? K.
            std::regex re("^OXZ DE " + call + " AMVER K {16,28}NW FM M/V " + name + "/" + call +
                          " MSG   PR/+" + body + " \\+ QSL\\? K");
            EXPECT_TRUE(std::regex_search(s, m, re)) << s;
            seen = true;
        }
    }
    // No report to a coast beginning H, R or U.
    for (const char* c : {"HKB", "UAT"}) {
        clear_send_stack();
        // Neither coast gets a signal, and slot 0 stays empty.
        amver(coast_row(c), 0);
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(send_len[0], 0);
    }
}

TEST_F(ShipWorking, OperatorRemark)
{
    std::set<std::string> forms;
    for (int k = 0; k < 200; k++) {
        pass(k);
        vsl_opchat();
        ASSERT_EQ(send_call, 1);
        // The remark's slot must carry strength 1.
        EXPECT_EQ(qsa_table[0], 1);
        std::string s = trim(slot(0));
        // When the current ship has a QRC entry the signal is the QRC form, its code given twice;
        // otherwise a table remark.
        if (find_qrc(__vsl)) {
            std::string code = vsl_qrc_px_2[qrc_nr];
            EXPECT_EQ(s, "de " + std::string(__vsl) + " my QRC " + code + " " + code + " k");
            forms.insert("qrc");
        } else {
            EXPECT_TRUE(is_remark(s)) << s;
            forms.insert("remark");
        }
    }
    // Only the table form is required to come up in the 200 runs.
    EXPECT_TRUE(forms.count("remark"));
}

TEST_F(ShipWorking, ShipsCallCoastsOnTheCallingChannel)
{
    std::set<int> counts;
    int lgw = 0, repeated = 0;
    for (int k = 0; k < 300; k++) {
        pass(k);
        // Band 4 on every run: the coast in the checks below is called LGW there.
        marine_band = 4;
        vsl_clg_coast();
        counts.insert(send_call);
        // Two to four signals a run, each with a strength of 1 to 4; over 300 runs all three
        // counts must occur.
        ASSERT_GE(send_call, 2);
        ASSERT_LE(send_call, 4);
        for (int i = 0; i < send_call; i++) {
            EXPECT_GE(qsa_table[i], 1);
            EXPECT_LE(qsa_table[i], 4);
            std::string s = slot(i);
            EXPECT_FALSE(has(s, "LGB ")) << s;  // called as LGW on marine band 4
            lgw += has(s, "LGW ");
            // Form 7 sends its line twice, then a pause.
            std::smatch m;
            // A line that opens " X DE Y K" must go on with the same call once more.
            if (std::regex_search(s, m, std::regex("^ (\\w+) DE (\\w+) K( \\1 DE \\2 K)?"))) {
                EXPECT_TRUE(m[3].matched) << s;
                repeated++;
            }
            std::regex qsw("R QSW (\\d+) K");
            if (std::regex_search(s, m, qsw)) {
                int ch = std::stoi(m[1]);
                // The working channel given by QSW lies in 4187 to 4198 or in 187 to 198.
                EXPECT_TRUE((ch >= 4187 && ch <= 4198) || (ch >= 187 && ch <= 198)) << s;
            }
        }
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4}));
    EXPECT_GT(lgw, 0);
    EXPECT_GT(repeated, 0);
}

TEST_F(ShipWorking, CoastQsxLooksForAShipOfTheCoastsLetter)
{
    int nines = 0, runs = 0;
    for (int k = 0; k < 100; k++) {
        pass(k);
        fix_utc(1985, 6, 15, 22, k % 60, 7, (k * 13) % 1000);  // a second not divisible by 3
        // Exactly one slot is queued, marked 1 in hand_table, and its text may be blank.
        coast_qsx("9VG");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
        runs++;
        nines += __vsl[0] == '9';
        std::string s = trim(slot(0));
        if (s.empty()) continue;
        std::string v = __vsl;
        // Odd minute: the coast three times and the ship three times; even minute: each once.
        if (t.wMinute & 1) EXPECT_EQ(s, "9VG 9VG 9VG DE " + v + " " + v + " " + v + " K");
        else EXPECT_EQ(s, "9VG DE " + v + " K");
    }
    // Ships whose call starts with the coast's first character 9 must be drawn in more than half
    // the runs.
    EXPECT_GT(nines, runs / 2);
    // No ship of that letter: the search stops and the last ship drawn calls.
    pass(1);
    // Minute 2 is even, so only the single form can appear.
    fix_utc(1985, 6, 15, 22, 2, 7, 1);
    coast_qsx("QQQ");
    ASSERT_EQ(send_call, 1);
    std::string s = trim(slot(0));
    if (!s.empty()) {
        EXPECT_EQ(s, "QQQ DE " + std::string(__vsl) + " K");
    }
}

TEST_F(ShipWorking, WeatherObservationByHour)
{
    for (int hour = 0; hour < 24; hour++) {
        SCOPED_TRACE(hour);
        int sent = 0;
        for (int k = 0; k < 20; k++) {
            pass(k, hour);
            // obs_tfc leaves sz at 0; a run either queues one signal or leaves slot 0 empty.
            obs_tfc("D4A", "METEO SAL");
            EXPECT_EQ(sz, 0);
            if (send_call == 0) {
                EXPECT_EQ(send_len[0], 0);
                continue;
            }
            ASSERT_EQ(send_call, 1);
            sent++;
            std::string s = slot(0);
            std::string v = __vsl, n = __qra;
            char when[16];
            // when is the day and hour of the fixed clock as DDHH, followed in the report by a 3
            // or a 4.
            std::snprintf(when, sizeof when, "%02d%02d", t.wDay, t.wHour);
            std::regex re("^(D4A)? DE " + v + " OBS K {16,24}< " + n + "/" + v + " NR [123] >NO \\d+ \\d{4} = METEO SAL = " +
                          "BBXX " + v + " " + when + "[34] ");
            EXPECT_TRUE(std::regex_search(s, re)) << s;
            // The slot's sz_table entry is 0 or 1.
            EXPECT_TRUE(sz_table[0] == 0 || sz_table[0] == 1);
        }
        // Hours 2, 5, 8, ... send nothing; hours 3, 10, 16 and 21 send on some runs only; hours
        // with hour % 6 of 0 or 1 send on all 20; hours 4, 9, 15 and 22 are not checked.
        if (hour % 3 == 2) EXPECT_EQ(sent, 0);
        else if (hour == 3 || hour == 10 || hour == 16 || hour == 21) {
            EXPECT_GT(sent, 0);
            EXPECT_LT(sent, 20);
        } else if (hour % 3 != 2 && !(hour % 6 == 3 || hour % 6 == 4)) {
            EXPECT_EQ(sent, 20);
        }
    }
}

TEST_F(ShipWorking, ShipsChatAndPlayChessInTwoVoices)
{
    for (int k = 0; k < 40; k++) {
        pass(k);
        make_current(123);
        vsl2vsl_tfc();
        ASSERT_EQ(send_call, 1);
        // Two different ships, neither the table's last row; the current ship 123 is left as it
        // was.
        EXPECT_NE(vsl_nr1, vsl_nr2);
        EXPECT_LT(vsl_nr1, VSL_ROWS - 1);
        EXPECT_LT(vsl_nr2, VSL_ROWS - 1);
        EXPECT_STREQ(__vsl, vsl[123]);  // the current ship stays
        std::string s = traffic_test::plain(slot(0));
        std::string a = vsl[vsl_nr1], b = vsl[vsl_nr2];
        // The chat opens with the first ship called twice by the second, twice, then K and four
        // spaces.
        EXPECT_TRUE(starts_with(s, a + " " + a + " DE " + b + " " + b + " K    ")) << s;
        // Each ship's port is next_port at its row modulo 82.
        EXPECT_TRUE(has(s, "IM QTO " + std::string(next_port[vsl_nr1 % 82]) + " K"));
        EXPECT_TRUE(has(s, "R HR QTP " + std::string(next_port[vsl_nr2 % 82]) + " K"));
        EXPECT_TRUE(has(s, "73 SEE U EE   E E"));
        // Nine speeches, each opened by its voice's parameter block.
        EXPECT_EQ(voices(slot(0)), 9);

        pass(k);
        make_current(123);
        // Chess runs on the same seed as the chat.
        chess();
        ASSERT_EQ(send_call, 1);
        EXPECT_STREQ(__vsl, vsl[123]);
        s = traffic_test::plain(slot(0));
        std::smatch m;
        // The call, then seven spaces and the reply with the roles swapped; the two ships differ.
        ASSERT_TRUE(std::regex_search(s, m, std::regex("^(\\w+) \\1 DE (\\w+) \\2 K {7}\\2 DE \\1 ")));
        EXPECT_NE(m[1], m[2]);
        // The move offered is the one confirmed, it is a row of chess_moves, and chess has eight
        // speeches.
        ASSERT_TRUE(std::regex_search(s, m, std::regex("MY MOVE (.+?) OK\\? K   OK YOUR MOVE (.+?) K   ")));
        EXPECT_EQ(m[1], m[2]);
        bool move = false;
        for (auto& mv : chess_moves) move |= m[1] == mv;
        EXPECT_TRUE(move);
        EXPECT_EQ(voices(slot(0)), 8);
    }
}

TEST_F(ShipWorking, HistoricShipAsksForABearing)
{
    struct Case {
        const char* station;
        const char* run;
    } cases[] = {{"VRT", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
                 {"NMF", "MOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMOMO"}};
    for (const Case& c : cases) {
        for (int k = 0; k < 30; k++) {
            pass(k);
            // With hist set the exchange is sent on every run; the seconds check below covers hist
            // = 0.
            hist = 1;
            marine_qte(3, c.station);
            ASSERT_EQ(send_call, 1);
            std::string s = traffic_test::plain(slot(0));
            std::smatch m;
            std::string d = c.station;
            // The opening: the station three times, DE, a four-character call three times, then
            // QTE? +.
            ASSERT_TRUE(std::regex_search(s, m, std::regex("^< " + d + " " + d + " " + d + " DE (\\w{4}) \\1 \\1 \\1 = QTE\\? \\+")))
                << s;
            std::string h = m[1];
            bool old = false;
            // The calling ship must be one of old_vsl.
            for (auto& o : old_vsl) old |= h == o;
            EXPECT_TRUE(old) << h;
            // The ship repeats QTE? with its call three times and the station's own long run from
            // cases.
            EXPECT_TRUE(has(s, "QTE? " + h + " " + h + " " + h + " " + c.run + " = " + h + " +"));
            // The station answers a three-digit bearing no larger than 358 and a four-digit time;
            // the ship reads both back with ?.
            ASSERT_TRUE(std::regex_search(s, m, std::regex("DE " + d + " (\\d{3}) AT (\\d{4}) = " + d + " \\+")));
            EXPECT_LE(std::stoi(m[1]), 358);
            EXPECT_TRUE(has(s, "< " + d + " DE " + h + " < " + m[1].str() + " AT " + m[2].str() + " ? +"));
            // The signal must end with the ship's R ] and the station.
            std::string last = "< " + h + " DE " + d + " R ] " + d;
            EXPECT_EQ(trim(s).substr(trim(s).size() - last.size()), last);
        }
    }
    // Without HIST the ship is heard only when the second is not divisible by 3.
    hist = 0;
    // Second 3 sends nothing, second 4 sends one signal.
    for (int sec : {3, 4}) {
        clear_send_stack();
        fix_utc(1985, 6, 15, 10, 7, sec, 1);
        marine_qte(3, "VRT");
        EXPECT_EQ(send_call, sec % 3 == 0 ? 0 : 1) << sec;
    }
    clear_send_stack();
    marine_qte(1, "VRT");  // only mode 3 is defined
    EXPECT_EQ(send_call, 0);
}

TEST_F(ShipWorking, NationalFleetAndAssignedSeriesNowQueueTraffic)
{
    int signals = 0;
    for (int k = 0; k < 60; k++) {
        for (int pick = 0; pick < 2; pick++) {
            pass(k);
            if (pick == 0) national_fleet("LZW", "LZ", 13);
            else assigned_series(14);
            // Either way the flag ends at 0, at most two signals are queued, all closed, none an
            // AMVER.
            EXPECT_EQ(national_fleet_flag, 0);
            EXPECT_LE(send_call, 2);
            EXPECT_EQ(send_len[send_call], 0);  // every signal closed
            signals += send_call;
            for (const std::string& s : closed()) EXPECT_FALSE(has(s, "AMVER")) << s;
        }
    }
    // Over the 120 calls more than 60 signals in all, so the routines do queue traffic.
    EXPECT_GT(signals, 60);
}
