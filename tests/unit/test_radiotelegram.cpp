// Ship and coast radiotelegrams on a fixed clock: the signals queued, their
// texts and parameters, and the branches by minute and second.
#include "test_radiotelegram_fixture.h"

#include <cctype>
#include <set>
#include <vector>

#include "stations/maritime/radiotelegram.h"
#include "traffic/toolkit.h"

namespace {

// An empty fixture over the maritime setup, giving access to the ship tables, current-ship buffers
// and send state.
class Radiotelegram : public MaritimeTest {};

std::string lower(const char* s)
{
    std::string out(s);
    // Casting to `unsigned char` keeps `tolower` defined for characters with the high bit set.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Runs vsl_qtc from the ship at `row` `runs` times and returns the signals
// sent plainly (not through the keying-error correction).
std::vector<std::string> plain_ship_telegrams(int row, const char* coast, int runs)
{
    std::vector<std::string> out;
    for (int i = 0; i < runs; i++) {
        // The stack is cleared so slot 0 holds only this run's transmission.
        clear_send_stack();
        // `vsl_qtc` sends from the current ship, so its call and name are copied in before every
        // run.
        std::strcpy(__vsl, vsl[row]);
        std::strcpy(__qra, qra[row]);
        vsl_qtc(coast);
        EXPECT_EQ(send_call, 1);
        std::string s(send_buf[0], static_cast<size_t>(send_len[0]));
        // A run counts as corrected when it holds "II II" or a double quote, and such runs are
        // dropped. Callers therefore see only uninterrupted telegrams and must allow for the
        // result being empty.
        if (s.find("II II") == std::string::npos && s.find('"') == std::string::npos) out.push_back(s);
    }
    return out;
}

}  // namespace

TEST_F(Radiotelegram, StoredTelegramShipSendsItsOwnTelegram)
{
    for (int k : {0, 11, 36}) {
        SCOPED_TRACE(qtc_700_cs[k]);
        int plain = 0;
        for (int i = 0; i < 12; i++) {
            clear_send_stack();
            // The lower-cased call is also what the telegram header must echo back.
            std::string call = lower(qtc_700_cs[k]);  // looked up without regard to case
            std::strcpy(__vsl, call.c_str());
            std::strcpy(__qra, "TEST SHIP");
            vsl_qtc("DAN");
            ASSERT_EQ(send_call, 1);
            std::string s = slot(0);
            // `rfind` from position 0 only matches at the start, so this asserts a prefix.
            EXPECT_EQ(s.rfind("< TEST SHIP/" + call + " ", 0), 0u);
            EXPECT_FALSE(has(s, " FM "));  // no preamble, no type prefix
            if (corrected(s)) continue;
            plain++;
            EXPECT_TRUE(has(s, qtc_700_tab[k]));
        }
        // Among twelve runs at least one must be plain, so the stored text is checked at least
        // once.
        EXPECT_GT(plain, 0);
    }
}

TEST_F(Radiotelegram, CorrectedLineResumesFromItsOwnText)
{
    // The keying-error correction resends the end of the very line it cut; the
    // line must not be overwritten by the correction's own use of the buffers.
    const int k = 2;
    const char* endings[] = {" + K", " + HW", " + HW? K", " = + NIL K", " + NIL K"};
    int corrected_runs = 0;
    for (int i = 0; i < 40; i++) {
        clear_send_stack();
        std::strcpy(__vsl, qtc_700_cs[k]);
        std::strcpy(__qra, "TEST SHIP");
        vsl_qtc("DAN");
        std::string s = slot(0);
        if (!corrected(s)) continue;
        corrected_runs++;
        // The resumed text starts after "II II" plus four spaces (9 characters), or else after the
        // quote plus four spaces (5 characters). It runs to the next eight spaces.
        size_t mark = s.find("II II    ");
        size_t from = mark != std::string::npos ? mark + 9 : s.find("\"    ") + 5;
        std::string resumed = s.substr(from, s.find("        ", from) - from);
        bool suffix = false;
        for (const char* e : endings) {
            std::string line = std::string(qtc_700_tab[k]) + e;
            // The resumed text must be a suffix longer than 4 characters of the stored line with
            // one of the usual endings. This rules out trivially short matches.
            suffix |= resumed.size() > 4 && line.size() >= resumed.size() &&
                      line.compare(line.size() - resumed.size(), resumed.size(), resumed) == 0;
        }
        // The "NIL DE" ending embeds the ship's call, so it is built separately and matched
        // without the length floor.
        std::string line = std::string(qtc_700_tab[k]) + " + NIL DE " + qtc_700_cs[k] + " K";
        suffix |= line.size() >= resumed.size() &&
                  line.compare(line.size() - resumed.size(), resumed.size(), resumed) == 0;
        EXPECT_TRUE(suffix) << "'" << resumed << "'";
    }
    EXPECT_GT(corrected_runs, 0);
}

TEST_F(Radiotelegram, PassengerShipAlwaysSendsMessage38)
{
    // An empty prefix lets any passenger ship's row match.
    int row = find_ship("", VSL_MOTORPASSANGER);
    ASSERT_GE(row, 0);
    auto plain = plain_ship_telegrams(row, "GKA", 15);
    ASSERT_FALSE(plain.empty());
    for (const std::string& s : plain) {
        EXPECT_TRUE(has(s, qtc_table[38]));
        // Besides the message text, its check figure 143 must appear in the preamble.
        EXPECT_TRUE(has(s, " 143 ")) << s.substr(0, 80);  // its check in the preamble
        EXPECT_TRUE(has(s, vsl[row]));
    }
}

TEST_F(Radiotelegram, TypePrefixOfThePreamble)
{
    struct Case {
        const char* prefix;
        int type;
        const char* coast;
        std::set<std::string> want;
    };
    const Case cases[] = {
        {"G", VSL_NO_TYPE, "GKA", {""}},
        {"K", VSL_NO_TYPE, "WCC", {"S/S"}},
        {"DA", VSL_NO_TYPE, "DAN", {"MS"}},
        {"I", VSL_NO_TYPE, "IAR", {"M/N"}},
        {"I", VSL_NO_TYPE, "DAN", {"M/V"}},
        {"LA", VSL_NO_TYPE, "LGB", {"M/S"}},
        {"SV", VSL_NO_TYPE, "SVA", {"M/V"}},
        {"", VSL_MOTORTANKER, "GKA", {"MT", "M/T"}},
        {"", VSL_STEAMCARGO, "GKA", {"SS", "S/S"}},
        {"", VSL_TRAWLER, "GKA", {"FV", "F/V"}},
    };
    // Each case pairs a call prefix, a vessel type and a coast station with the set of type
    // prefixes allowed after "FM ". A two-element set accepts either spelling.
    for (const Case& c : cases) {
        int row = find_ship(c.prefix, c.type);
        if (row < 0) continue;  // the vessel table holds no such ship
        SCOPED_TRACE(vsl[row]);
        int seen = 0;
        for (const std::string& s : plain_ship_telegrams(row, c.coast, 30)) {
            std::string mark = std::string("/") + vsl[row] + " NR ";
            size_t at_call = s.find(mark);
            size_t fm = s.find("FM ");
            if (at_call == std::string::npos || fm > at_call) continue;  // preamble form 5
            // The prefix is the text between "FM " and the space before the ship's name.
            std::string pfx = s.substr(fm + 3, s.find(qra[row], fm) - fm - 4);
            EXPECT_EQ(c.want.count(pfx), 1u) << "prefix '" << pfx << "'";
            seen++;
        }
        // At least one telegram in thirty must use the preamble form that carries a prefix.
        EXPECT_GT(seen, 0);
    }
}

TEST_F(Radiotelegram, NationalShipsSendTheirOwnTelegramsHalfTheTime)
{
    struct Case {
        const char* prefix;
        std::vector<std::string> marks;  // fixed words of the national messages
    } cases[] = {
        {"DA", {"ANKOMME NAECHSTE WOCHE"}},
        {"SP", {qtc_table[80], "PRZYBYCIE", qtc_table[82]}},
        {"TC", {"OGLE %02d00", "OGLE RAPORU"}},
        {"9V", {}},
    };
    const char* all[] = {"ANKOMME", "wszystko", "PRZYBYCIE", "najlepsze", "OGLE"};
    for (auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        int row = find_ship(c.prefix, VSL_NO_TYPE);
        if (row < 0) continue;
        int national = 0, runs = 0;
        for (const std::string& s : plain_ship_telegrams(row, "DAN", 60)) {
            runs++;
            bool mine = false;
            for (std::string m : c.marks) {
                // A mark with a format is cut at `%`, so "OGLE %02d00" is matched as "OGLE ".
                m = m.substr(0, m.find('%'));
                mine |= has(s, m);
            }
            national += mine;
            if (!mine) {
                // A telegram that is not national must contain none of the national words of any
                // country.
                for (const char* w : all) EXPECT_FALSE(has(s, w)) << s;
            }
            // The private telegrams carry an address line between two "=".
            for (int k : {80, 82}) {
                size_t at = s.find(qtc_table[k]);
                if (at == std::string::npos) continue;
                // The address ends three characters before the message, before its " = ". It
                // starts after the previous " = ", searched from four characters before the
                // message.
                size_t eq = s.rfind(" = ", at - 4);
                ASSERT_NE(eq, std::string::npos);
                std::string address = s.substr(eq + 3, at - 3 - (eq + 3));
                bool listed = false;
                // The address must equal one of the `ADR_ROWS` rows of `adr`.
                for (int a = 0; a < ADR_ROWS; a++) listed |= address == adr[a];
                EXPECT_TRUE(listed) << "'" << address << "'";
            }
        }
        // A prefix with no marks must never send a national telegram. The others must send both
        // kinds within sixty runs.
        if (c.marks.empty()) {
            EXPECT_EQ(national, 0);
        } else {
            EXPECT_GT(national, 0);
            EXPECT_LT(national, runs);
        }
    }
}

TEST_F(Radiotelegram, ArrivalDateStaysInTheCalendar)
{
    struct Case {
        int day, month, year;
        // `d1`/`m1` is the next day, except that from the 30th on it is the 1st of the next month.
        // `d4`/`m4` is four calendar days after that. For 30/1 this gives 1/2, then 5/2; for 27/1
        // it gives 28/1, then 1/2 across January's 31 days. Leap years follow the Gregorian rule,
        // as 2000 and 1900 show.
        int d1, m1, d4, m4;
    } cases[] = {
        {15, 6, 1985, 16, 6, 20, 6},  {29, 6, 1985, 30, 6, 4, 7},  {30, 6, 1985, 1, 7, 5, 7},
        {31, 12, 1985, 1, 1, 5, 1},   {30, 12, 1985, 1, 1, 5, 1},  {26, 2, 1985, 27, 2, 3, 3},
        {26, 2, 1988, 27, 2, 2, 3},   {27, 1, 1985, 28, 1, 1, 2},  {26, 11, 1985, 27, 11, 1, 12},
        // The end of February moves the arrival into March; a leap year has its 29th.
        {28, 2, 1985, 1, 3, 5, 3},    {28, 2, 1988, 29, 2, 4, 3},  {29, 2, 1988, 1, 3, 5, 3},
        {28, 2, 2000, 29, 2, 4, 3},   {28, 2, 1900, 1, 3, 5, 3},
        // After the 30th the 1st, also in a month of 31 days.
        {30, 1, 1985, 1, 2, 5, 2},    {30, 4, 1985, 1, 5, 5, 5},
    };
    for (auto& c : cases) {
        fix_utc(c.year, c.month, c.day, 10, 0);
        fresh();
        int d1, m1, d4, m4;
        arrival_date(&d1, &m1, &d4, &m4);
        EXPECT_EQ(d1, c.d1) << c.day << "/" << c.month;
        EXPECT_EQ(m1, c.m1) << c.day << "/" << c.month;
        EXPECT_EQ(d4, c.d4) << c.day << "/" << c.month;
        EXPECT_EQ(m4, c.m4) << c.day << "/" << c.month;
    }
    // No telegram names a thirteenth month on New Year's Eve, nor a 29 February
    // in a common year.
    int row = find_ship("9V", VSL_NO_TYPE);
    ASSERT_GE(row, 0);
    fix_utc(1985, 12, 31, 10, 0);
    fresh();
    // Sixty telegrams on 31 December must not name month 13.
    for (const std::string& s : plain_ship_telegrams(row, "9VG", 60)) EXPECT_FALSE(has(s, "/13")) << s;
    fix_utc(1985, 2, 28, 10, 0);
    fresh();
    // Sixty telegrams on 28 February 1985 must not name a 29 February.
    for (const std::string& s : plain_ship_telegrams(row, "9VG", 60)) EXPECT_FALSE(has(s, "29/2")) << s;
}

TEST_F(Radiotelegram, ShipTelegramFormAndCurrentShipKept)
{
    int row = find_ship("9V", VSL_NO_TYPE);
    ASSERT_GE(row, 0);
    // Twenty runs from the same ship, each restarting from its row.
    auto plain = plain_ship_telegrams(row, "9VG", 20);
    ASSERT_FALSE(plain.empty());
    for (const std::string& s : plain) {
        // Preamble and text are parted by "=", the sign-off follows after the ending.
        EXPECT_TRUE(has(s, std::string(qra[row]))) << s;
        EXPECT_TRUE(has(s, " = ")) << s;
        EXPECT_TRUE(has(s, " + ") || has(s, "= + NIL K")) << s;
    }
    EXPECT_STREQ(__vsl, vsl[row]);  // vsl_qtc keeps the current ship
}

TEST_F(Radiotelegram, CoastTelegramLeavesTheSlotOpen)
{
    struct Case {
        int second, spd_in, spd_out, spacing;
        const char* place;
        const char* station;
    } cases[] = {
        {15, 15, 17, 3, "ATHENS", " ATHENSRADIO "},
        {14, 30, 24, 2, "", " SVA "},
        {14, 22, 19, 2, "", " SVA "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.second);
        int plain = 0;
        for (int i = 0; i < 10; i++) {
            // The second and the incoming speed choose the form. Second 15 with a place name gives
            // the place+RADIO station and a spacing of 3. Second 14 without one names the coast
            // call with a spacing of 2. The incoming speed is changed to the listed value.
            fix_utc(1985, 6, 15, 10, 7, c.second);
            fresh();
            spd = c.spd_in;
            coast_qtc(0, "SVA", c.place);
            // The telegram is left in the open slot rather than sent, so it can be continued.
            EXPECT_EQ(send_call, 0);
            EXPECT_EQ(spd, c.spd_out);
            EXPECT_EQ(spacing, c.spacing);
            std::string s = slot(0);
            EXPECT_EQ(s.rfind(std::string(__vsl) + " ", 0), 0u);
            EXPECT_TRUE(has(s, " QTC1 GA?"));
            EXPECT_GE(vsl_nr, 0);
            EXPECT_STREQ(__vsl, vsl[vsl_nr]);  // a fresh current ship
            if (corrected(s)) continue;
            plain++;
            EXPECT_TRUE(has(s, c.station)) << s;
            EXPECT_TRUE(has(s, std::string(opchat_tail[opchat_nr]) + " ")) << s;
            EXPECT_TRUE(has(s, __qra)) << s;
        }
        EXPECT_GT(plain, 0);
        // Flushing the open slot afterwards turns it into exactly one send call.
        send_stack("");
        EXPECT_EQ(send_call, 1);
    }
}

TEST_F(Radiotelegram, CoastTelegramNationalTexts)
{
    struct Case {
        const char* coast;
        char c0, lo, hi;
        const char* words;
    } cases[] = {
        {"LGB", 'L', 'A', 'N', "ALT VEL HJEMME"},
        {"OXZ", 'O', 'U', 'Z', "TILLYKKE MED"},
        {"PCH", 'P', 'A', 'J', "ALLES GOED THUIS"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.coast);
        bool found = false;
        // The ship is drawn at random, so up to 3000 runs are allowed to hit one with the national
        // call prefix.
        for (int i = 0; i < 3000 && !found; i++) {
            clear_send_stack();
            coast_qtc(0, c.coast, "");
            std::string s = slot(0);
            // A ship is national when its first call character matches and its second falls in the
            // given letter range, inclusive.
            bool national = __vsl[0] == c.c0 && __vsl[1] >= c.lo && __vsl[1] <= c.hi;
            if (!national) {
                EXPECT_FALSE(has(s, c.words));
                continue;
            }
            if (corrected(s)) continue;
            EXPECT_TRUE(has(s, c.words)) << s;
            EXPECT_TRUE(has(s, std::string(__vsl) + " ")) << s;
            found = true;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(Radiotelegram, SignOffIsOneOfTheThirtyFour)
{
    std::set<std::string> want;
    // Each format is filled with the coast call. Repeated forms end in 3 to 6 pauses of four
    // spaces each, then "ee" when the repeat flag is 1 and "e e" otherwise.
    for (int i = 0; i < MARITIME_BYE_COUNT; i++) {
        char text[64];
        std::snprintf(text, sizeof text, maritime_bye_table[i].format, "DAN");
        if (!maritime_bye_repeat[i]) {
            want.insert(text);
            continue;
        }
        for (int p = 3; p <= 6; p++)
            want.insert(std::string(text) + std::string(4 * p, ' ') +
                        (maritime_bye_repeat[i] == 1 ? "ee" : "e e"));
    }
    EXPECT_TRUE(want.count("R FB 73 DE DAN ] ee"));
    std::set<std::string> seen;
    for (int i = 0; i < 100; i++) {
        clear_send_stack();
        maritime_bye("DAN");
        EXPECT_EQ(send_call, 0);
        std::string s = slot(0);
        EXPECT_EQ(want.count(s), 1u) << "'" << s << "'";
        seen.insert(s);
    }
    // Over 100 runs, more than ten distinct sign-offs must appear, so the choice is not fixed.
    EXPECT_GT(seen.size(), 10u);
}

TEST_F(Radiotelegram, ReceivingOperatorByMinuteAndSecond)
{
    struct Case {
        int minute, second;
        bool pbl, ads, sig;
        const char* end;
    } cases[] = {
        {0, 15, true, true, true, "qsl "},     {7, 14, false, false, false, "rr qsl1 "},
        {9, 15, true, false, false, "qsl "},   {20, 14, false, true, true, "rr qsl1 "},
        {12, 15, true, false, true, "qsl "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.minute);
        fix_utc(1985, 6, 15, 10, c.minute, c.second);
        fresh();
        rcvg_qtc();
        EXPECT_EQ(send_call, 0);
        std::string s = slot(0);
        EXPECT_EQ(has(s, "\" RPT PBL K"), c.pbl);
        EXPECT_EQ(has(s, "\" RPT ADS K"), c.ads);
        EXPECT_EQ(has(s, "\" RPT SIG K"), c.sig);
        EXPECT_EQ(s.substr(s.size() - std::strlen(c.end)), c.end);
        EXPECT_EQ(s.rfind("                            ", 0), 0u);  // at least 7 pauses first
        bool word = false;
        // One of the sixteen receiving words must appear as a query after a quote and "ii",
        // optionally followed by "AA".
        for (int w = 0; w < 16; w++)
            word |= has(s, std::string("\" ii ") + rcvg_words[w] + " ?") ||
                    has(s, std::string("\" ii AA ") + rcvg_words[w] + " ?");
        EXPECT_TRUE(word) << s;
    }
}

TEST_F(Radiotelegram, ReceivingShipAndCoast)
{
    for (int i = 0; i < 6; i++) {
        clear_send_stack();
        vsl_rcvg_qtc();
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        // The ship's call-up names the ship chosen as current, either as a "vvv" call to the coast
        // or as a short "ga" reply.
        EXPECT_STREQ(__vsl, vsl[vsl_nr]);
        std::string a = std::string("vvv   ") + coast[coast_nr] + "  de " + __vsl + " qrv k";
        std::string b = std::string("^  de ") + __vsl + " ga";
        EXPECT_TRUE(s.rfind(a, 0) == 0 || s.rfind(b, 0) == 0) << s.substr(0, 40);

        clear_send_stack();
        // The coast side answers the current ship with the same two forms, naming the coast chosen
        // by `coast_nr`.
        coast_rcvg_qtc();
        ASSERT_EQ(send_call, 1);
        s = slot(0);
        a = std::string(__vsl) + "  de " + coast[coast_nr] + " qrv k";
        b = std::string("^ ") + __vsl + " ga";
        EXPECT_TRUE(s.rfind(a, 0) == 0 || s.rfind(b, 0) == 0) << s.substr(0, 40);
    }
}

TEST_F(Radiotelegram, HistoricShipTelegram)
{
    struct Case {
        int hist_on, minute, second, signals;
    } cases[] = {
        {0, 20, 7, 0}, {1, 16, 7, 0}, {1, 46, 13, 0}, {1, 16, 12, 1}, {1, 20, 7, 1}, {1, 47, 0, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.minute * 100 + c.second);
        fix_utc(1985, 6, 15, 10, c.minute, c.second);
        fresh();
        hist = c.hist_on;
        old_vsl_qtc();
        ASSERT_EQ(send_call, c.signals);
        if (!c.signals) {
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        std::string s = slot(0);
        EXPECT_TRUE(has(s, qtc_table[36]));
        char ck[64];
        // The preamble carries count 1, the stored check figure of message 36, the date 15/6 and
        // the time as hour 10 plus the minute.
        std::snprintf(ck, sizeof ck, " 1    %d 15/6 10%02d = ", qtc_ck[36], c.minute);
        EXPECT_TRUE(has(s, ck)) << s;
        bool coast_ok = false;
        for (int k = 0; k < 4; k++) {
            std::string cs = old_coast[k];
            // The telegram must open with one of the four historic coast calls, given twice and
            // followed by "de".
            coast_ok |= s.rfind(cs + " " + cs + " de ", 0) == 0;
        }
        EXPECT_TRUE(coast_ok) << s.substr(0, 30);
        std::string body = trim(s);
        // The sending ship is the text after the last "] " of the trimmed telegram. It must be one
        // of the historic ships.
        size_t sk = body.rfind("] ");
        ASSERT_NE(sk, std::string::npos);
        std::string ship = body.substr(sk + 2);
        bool historic = false;
        for (int k = 0; k < OLD_VSL_ROWS; k++) historic |= ship == old_vsl[k];
        EXPECT_TRUE(historic) << ship;
    }
}
