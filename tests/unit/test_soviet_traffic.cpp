// Soviet merchant traffic on a fixed clock: the radiograms of russian_vsl, the
// blind broadcast, the tracking net and the river fleet, and their tables.
#include "test_radiotelegram_fixture.h"

#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "stations/maritime/soviet_names.h"
#include "stations/maritime/soviet_traffic.h"

namespace {

// Declares nothing beyond MaritimeTest; it only gives the tests below a suite name of their own.
class SovietTraffic : public MaritimeTest {};

// Words of a radiogram as its check counts them: "=" is no word.
int check_words(const std::string& s)
{
    // Splits on any run of whitespace, so "NINA  =  OLEG TKS" counts 3 and an empty string counts
    // 0; an "=" glued to a word still counts as part of that word.
    std::istringstream in(s);
    std::string w;
    int n = 0;
    while (in >> w) n += w != "=";
    return n;
}

// Conversions of a format; field codes of a list.
int conversions(const char* f)
{
    // Counts every percent sign, so "%02u" counts once and a literal "%%" counts twice; the test
    // compares this count with the field codes of the same variant.
    int n = 0;
    for (const char* p = f; *p; p++)
        if (*p == '%') n++;
    return n;
}
int codes(const char* fields)
{
    // Counts whitespace-separated codes, so "A S" gives 2 and an empty list gives 0.
    std::istringstream in(fields);
    std::string w;
    int n = 0;
    while (in >> w) n++;
    return n;
}

// A Soviet ship call: four characters of the table's rows, or empty.
int rus_row(const std::string& call)
{
    // Scans the first 140 rows of rus_vsl_cs and returns the first equal one. A repeated call
    // therefore gives its lowest row, and an empty string matches a row whose call is empty; -1
    // means no row matched.
    for (int i = 0; i < 140; i++)
        if (call == rus_vsl_cs[i]) return i;
    return -1;
}

// Letters, figures and the signs that key the Russian letters.
bool keyable_russian(const char* s)
{
    // True for the empty string; a lowercase letter, a comma or a percent sign makes it false. The
    // loop stops at the terminator, so strchr never sees it.
    for (const char* p = s; *p; p++)
        if (!std::isupper(static_cast<unsigned char>(*p)) && !std::isdigit(static_cast<unsigned char>(*p)) &&
            !std::strchr("#$!@ /?>=", *p))
            return false;
    return true;
}

}  // namespace

TEST(SovietTables, NameTablesOneWordEach)
{
    for (auto table : {rus_qtc_name, rus_qtc_sender}) {
        // Reset for each table, so a name may repeat between rus_qtc_name and rus_qtc_sender but
        // not within one of them.
        std::set<std::string> seen;
        for (int i = 0; i < RUS_QTC_NAMES; i++) {
            std::string n = table[i];
            // Together with the next check, this allows names of 3 to 15 characters.
            EXPECT_GT(n.size(), 2u) << i;
            EXPECT_LT(n.size(), 16u) << i;
            EXPECT_EQ(n.find(' '), std::string::npos) << n;
            EXPECT_TRUE(keyable_russian(n.c_str())) << n;
            EXPECT_TRUE(seen.insert(n).second) << n;
        }
    }
}

TEST(SovietTables, StoredRadiogramsAndTheirChecks)
{
    // Expected check figures in table order. The first expectation below pins rus_qtc_ck to them,
    // and the second recounts the words of each text.
    const int checks[RUS_QTC_STORED] = {35, 18, 10, 9, 21, 35, 12};
    size_t shortest = 9999, longest = 0;
    for (int i = 0; i < RUS_QTC_STORED; i++) {
        std::string s = rus_qtc_tab[i];
        EXPECT_EQ(rus_qtc_ck[i], checks[i]);
        EXPECT_EQ(check_words(s), rus_qtc_ck[i]) << i;
        // No percent sign, so the stored texts carry no conversion.
        EXPECT_EQ(s.find('%'), std::string::npos) << i;
        EXPECT_TRUE(keyable_russian(s.c_str())) << i;
        shortest = std::min(shortest, s.size());
        longest = std::max(longest, s.size());
    }
    // The extreme lengths, 61 and 243 characters, are pinned, so an edited text that changes
    // either one fails here.
    EXPECT_EQ(shortest, 61u);
    EXPECT_EQ(longest, 243u);
    EXPECT_STREQ(rus_qtc_orig[5], "KER$");
    EXPECT_STREQ(rus_trkcst[4], "CMU967");
    EXPECT_STREQ(rus_trknet[9], "UZZV");
    EXPECT_STREQ(uws3_fleet[13], "UZBY");
}

TEST(SovietTables, RadiogramBodiesTakeTheirFieldsAndCheck)
{
    // Expected check figures per variant. Variant 7 holds -1 because it is skipped below, and
    // variants past 8 have no entry.
    const int checks[] = {11, 15, 12, 14, 27, 26, 19, -1, 8};
    for (int v = 0; v < RUS_VSL_VARIANTS; v++) {
        SCOPED_TRACE(v);
        // Runs for every variant, including those skipped below: each conversion in the body needs
        // exactly one field code.
        EXPECT_EQ(conversions(rus_vsl_body[v]), codes(rus_vsl_fields[v]));
        if (v > 8 || v == 7) continue;
        // " CK d m hh00 MSK = ..." : the words after the date group, each name one word.
        std::string body = rus_vsl_body[v];
        std::smatch m;
        // The body opens with a blank and its check figure, then two %u conversions, the hour as
        // %02u followed by 00, and MSK; group 2 is all that follows.
        ASSERT_TRUE(std::regex_search(body, m, std::regex("^ (\\d+) %u %u %02u00 MSK (.*)$")));
        EXPECT_EQ(std::stoi(m[1]), checks[v]);
        // For variant 0, both the figure after the leading blank and the word count of the text
        // after MSK must be 11, with "=" not counted.
        EXPECT_EQ(check_words(m[2]), checks[v]);
    }
    // The addressee goes to 0, 3, 4 and 8; a further signature ends 1 and 8.
    for (int v : {0, 3, 4, 8}) EXPECT_NE(std::string(rus_vsl_fields[v]).find('A'), std::string::npos) << v;
    for (int v : {1, 8}) EXPECT_EQ(std::string(rus_vsl_fields[v]).back(), 'S') << v;
}

TEST_F(SovietTraffic, RussianVslVariants)
{
    // Group 1 is the name up to the slash and group 2 the four-character call. Group 3 is either
    // an NR number followed by ">" or the SVC form.
    const std::regex header("^NW FM T/H ([^/]*)/(\\w{4}) (NR\\d+ >|SVC \\d+ t\\$k)");
    std::set<std::string> kinds;
    for (int k = 0; k < 400; k++) {
        // Day 1 + k % 28 stays inside every month, while minute and second both follow k % 60.
        fix_utc(1985, 6, 1 + k % 28, 9, k % 60, k % 60);
        fresh();
        // Seeds step by 7919 per run, so no two of the 400 runs share a seed.
        seed_myrand(1000u + static_cast<uint32_t>(k) * 7919u);
        // Set before the call, so the check after it can see that russian_vsl leaves __vsl as it
        // was.
        std::strcpy(__vsl, "GBTT");
        russian_vsl();
        ASSERT_EQ(send_call, 1);
        EXPECT_STREQ(__vsl, "GBTT");  // the current call stays
        ASSERT_GE(vsl_nr, 0);
        ASSERT_LT(vsl_nr, RUS_VSL_ROWS);
        const std::string call = rus_vsl_cs[vsl_nr];
        std::string s = slot(0);
        // The accepted speed range is 30 to 37.
        EXPECT_GE(spd_table[0], 18 + 12);
        EXPECT_LE(spd_table[0], 25 + 12);
        // The parity of wMinute picks which farewell the signal must end with.
        std::string close = t.wMinute % 2 == 0 ? "R NIL 73 GB SU DE " + call + " EE"
                                                : "EN SPB OMIK NIL 73 DE " + call + " ]EE";
        EXPECT_EQ(trim(s).substr(trim(s).size() - close.size()), close);
        std::smatch m;
        // A header match means a full radiogram with preamble and text; anything else must be one
        // of the short blind forms.
        if (std::regex_search(s, m, header)) {
            EXPECT_EQ(m[1], rus_vsl_qra[vsl_nr]);
            EXPECT_EQ(m[2], call);
            EXPECT_TRUE(has(s, " = + ?K"));
            EXPECT_TRUE(has(s, " MSK = "));
            // Records "NR" or "SV" from group 3.
            kinds.insert(m[3].str().substr(0, 2));
        } else {
            // Variants 9 and 10: one short line and the farewell.
            EXPECT_FALSE(has(s, " = + ?K"));
            bool blind = s.rfind("OM UTO$NITE BLIND > 36 NR ? K", 0) == 0 ||
                         s.rfind("DE " + call + " QSL BLIND NR ", 0) == 0;
            EXPECT_TRUE(blind) << s;
            // Records "OM" or "DE" from the opening.
            kinds.insert(s.substr(0, 2));
        }
    }
    // Over 400 runs all four openings must appear, so each kind of variant is reached at least
    // once.
    EXPECT_EQ(kinds, (std::set<std::string>{"NR", "SV", "OM", "DE"}));
}

TEST_F(SovietTraffic, ServiceMessageArrivalDateStaysInTheCalendar)
{
    struct Case {
        int day, month;
        const char* arrival;
    } cases[] = {{31, 12, "01/01"}, {30, 12, "01/01"}, {29, 12, "30/12"}, {28, 2, "01/03"}, {14, 7, "15/07"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrival);
        bool seen = false;
        // Stops at the first run that yields a service message, or after 300 seeds.
        for (int k = 0; k < 300 && !seen; k++) {
            fix_utc(1985, c.month, c.day, 9, 5, k % 60);
            fresh();
            seed_myrand(77u + static_cast<uint32_t>(k) * 104729u);
            russian_vsl();
            std::string s = slot(0);
            // Other variants carry no arrival date to check.
            if (!has(s, " SVC ")) continue;
            seen = true;
            EXPECT_TRUE(has(s, std::string("RADIO MOSKWA #RM = ") + c.arrival + " 0300 MSK QTP")) << s;
        }
        // Fails the case if no seed produced a service message, so a case cannot pass without
        // checking a date.
        EXPECT_TRUE(seen);
    }
}

TEST_F(SovietTraffic, BlindBroadcastStaysOpen)
{
    bool empty_call = false;
    for (int k = 0; k < 300; k++) {
        fix_utc(1985, 6, 15, 17, 10, k % 60);
        fresh();
        seed_myrand(5u + static_cast<uint32_t>(k) * 15485863u);
        // Opened before the call; the prefix check below shows that rus_blind_tfc appends to this
        // text.
        send("CQ DE UCW4 ");
        rus_blind_tfc();
        ASSERT_EQ(send_call, 0);  // the caller ends the signal
        EXPECT_EQ(spd, 30);
        // nr must land in 10 to 898.
        EXPECT_GE(nr, 10);
        EXPECT_LE(nr, 898);
        std::string s = slot(0);
        ASSERT_EQ(s.rfind("CQ DE UCW4 ", 0), 0u);
        // The call list lies between the 11-character prefix and " +  NW BLIND =".
        std::string calls = s.substr(11, s.find(" +  NW BLIND =") - 11);
        // Seven calls, each twice with "1", then the messages in table order.
        std::regex call_re("(\\w{0,4})  (\\w{0,4})  1  ");
        std::vector<std::string> ships;
        for (auto it = std::sregex_iterator(calls.begin(), calls.end(), call_re); it != std::sregex_iterator();
             ++it) {
            EXPECT_EQ((*it)[1], (*it)[2]);
            EXPECT_GE(rus_row((*it)[1]), 0);
            ships.push_back((*it)[1]);
        }
        ASSERT_EQ(ships.size(), 7u) << calls;
        // Each search starts at the previous message's text, so the messages must come in table
        // order, the i-th addressed to the i-th call in the list.
        size_t at_text = 0;
        for (int i = 0; i < RUS_QTC_STORED; i++) {
            std::string head = "NW FOR " + ships[i] + "  " + ships[i] + "   FM ";
            size_t p = s.find(head, at_text);
            ASSERT_NE(p, std::string::npos) << i;
            std::smatch m;
            std::string rest = s.substr(p + head.size());
            // After FM come a word, a three-digit number, the check, and then day 15 and time
            // 1710, which match the clock set for this run.
            const std::regex fields("^(\\S+) (\\d{3}) (\\d+) (\\d\\d) (\\d{4}) = RADIO T/H ");
            ASSERT_TRUE(std::regex_search(rest, m, fields));
            EXPECT_EQ(std::stoi(m[3]), rus_qtc_ck[i]);
            EXPECT_EQ(m[4], "15");
            EXPECT_EQ(m[5], "1710");
            // Each stored text must appear whole, followed by " = + ".
            size_t text = s.find(std::string(rus_qtc_tab[i]) + " = + ", p);
            ASSERT_NE(text, std::string::npos) << i;
            at_text = text;
            if (ships[i].empty()) empty_call = true;
        }
        EXPECT_EQ(std::string(__vsl), ships[6]);  // the last ship broadcast is current
        // Keeps at least 3000 characters of the slot unused.
        EXPECT_LT(send_len[0], SLOT_MAX - 3000);
        // Empties the stack before the next run.
        clear_send_stack();
    }
    EXPECT_TRUE(empty_call);  // the name without a call: two empty call fields
}

TEST_F(SovietTraffic, TrackingNetAndRiverFleet)
{
    for (int sec : {7, 8}) {
        fix_utc(1985, 6, 15, 3, 20, sec);
        fresh();
        rus_tracking_net();
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = slot(0);
        // An odd wSecond expects the ZDR QRV F1B? K tail and an even one KRIPTOGRAMMA K; seconds 7
        // and 8 give one of each.
        const char* tail = t.wSecond & 1 ? "ZDR QRV F1B\\? K" : "KRIPTOGRAMMA K";
        ASSERT_TRUE(std::regex_search(s, m, std::regex(std::string("^(\\w+) DE (\\w{4}) ") + tail)));
        bool control = false, member = false;
        // The calling station must come from rus_trkcst and the called one from rus_trknet.
        for (auto& c : rus_trkcst) control |= m[1] == c;
        for (auto& c : rus_trknet) member |= m[2] == c;
        EXPECT_TRUE(control && member) << s;
    }
    fix_utc(1985, 6, 15, 3, 20, 7);
    fresh();
    uws3();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 35);
    std::smatch m;
    std::string s = slot(0);
    // The back-reference \1 demands that the same four-character call is sent twice; the blank
    // runs of 16 and 12 are exact.
    ASSERT_TRUE(std::regex_search(
        s, m,
        std::regex("^UWS3  UWS3  UWS3  DE  (\\w{4})  \\1 K {16}ZDR QTH GA\\? {12}"
                   "QTH NA 12TT  RENI  (\\d+) KM  K {16}TKS OM NIL 73 GB SK")));
    // The distance in group 2 must fall in 50 to 249.
    int km = std::stoi(m[2]);
    EXPECT_GE(km, 50);
    EXPECT_LE(km, 249);
}
