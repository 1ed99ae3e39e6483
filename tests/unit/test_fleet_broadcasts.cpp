// Fleet broadcasts and naval coast tapes on a fixed clock.
#include "naval_test_fixture.h"

#include "state/text_buffers.h"
#include "stations/maritime/fleet_broadcasts.h"

namespace {

class FleetBroadcast : public NavalTest {};

// The NBA tape that the coast-case test feeds to naval_coast. Its blank tail is part of the tape,
// so every repeat(tape, n) check includes it.
const char nba_tape[] = "VVV VVV VVV DE NBA NBA NBA            ";
// The longest tape a band plan passes to these generators.
const char npn_tape[] =
    "VVV VVV VVV DE NPN NPN NPN GM GM GM VVV VVV VVV DE NPN NPN NPN GM GM GM            ";

// One broadcast message: letter, number, addressee, precedence, date-time
// group with month, group count, four phonetic words, a number word, groups.
const std::regex message_re(
    "    (.) NR(\\d{3})  \\1 NR\\2 II (\\S*)  \\3 II (.)  \\4 II (\\d{6})Z ([A-Z]{3})  \\5Z \\6 II "
    "GR (\\d\\d)  GR \\7 = (\\S*) (\\S*) (\\S*) (\\S*) (\\S+) = ((?:[A-Z]{5} )*) = \\+");

// One parsed message_re match. nr and gr hold the numeric captures, and groups is worked out from
// the length of the group block rather than parsed.
struct message {
    std::string letter, addressee, precedence, dtg, month, words[4], number;
    int nr, gr, groups;
};

// Walks the non-overlapping message_re matches of s from left to right. Text between the messages,
// such as the header and the QRU closing, is skipped, so the vector's size counts whole messages
// only.
std::vector<message> messages(const std::string& s)
{
    std::vector<message> out;
    for (std::sregex_iterator it(s.begin(), s.end(), message_re), end; it != end; ++it) {
        const std::smatch& m = *it;
        message x;
        x.letter = m[1];
        x.nr = std::stoi(m[2]);
        x.addressee = m[3];
        x.precedence = m[4];
        x.dtg = m[5];
        x.month = m[6];
        x.gr = std::stoi(m[7]);
        for (int i = 0; i < 4; i++) x.words[i] = m[8 + i];
        x.number = m[12];
        // Each group is five letters and one blank, so the capture length divided by 6 gives the
        // count. For example, "ABCDE FGHIJ " is 12 characters, which makes 2 groups.
        x.groups = static_cast<int>(m[13].length() / 6);
        out.push_back(x);
    }
    return out;
}

// Tries every row of alfabet, and that includes its empty row 24. An empty word therefore passes,
// which the empty_word check in BuiltInListAndLastRowNeverDrawn relies on.
bool alfabet_word(const std::string& w)
{
    for (const auto& a : alfabet)
        if (w == a) return true;
    return false;
}

TEST_F(FleetBroadcast, TablesHoldTheirCalls)
{
    EXPECT_STREQ(rn_vsl_2[35], "FVKA");
    EXPECT_STREQ(us_navy[36], "NZXF");
    EXPECT_STREQ(french_navy[49], "FUAP");
    EXPECT_STREQ(danish_navy[7], "OVAA");
    // Only rows 0 to 7 of danish_navy hold calls. The remaining rows up to DANISH_NAVY_ROWS are
    // empty strings, which the Danish draw later shows are never picked.
    for (int i = 8; i < DANISH_NAVY_ROWS; i++) EXPECT_STREQ(danish_navy[i], "");
    EXPECT_STREQ(alfabet[23], "ZULU");
    EXPECT_STREQ(alfabet[24], "");
    EXPECT_STREQ(digits[9], "NINE");
    EXPECT_EQ(std::strlen(npm_telegram), 753u);
    EXPECT_EQ(std::strchr(npm_telegram, '%'), nullptr);
}

TEST_F(FleetBroadcast, BroadcastNumbersPrecedenceAndGroups)
{
    struct when {
        int day, hour;
        unsigned first;
    };
    // Each entry gives a day, an hour and the NR expected on that clock's first message. The four
    // messages then number first to first+3; for example, day 1 at hour 0 gives NR001 to NR004.
    for (when w : {when{31, 23, 744}, when{1, 0, 1}, when{15, 10, 165}}) {
        SCOPED_TRACE(w.day * 100 + w.hour);
        fix_utc(1985, 6, w.day, w.hour, 7, 14);
        reseed();
        spd = 23;
        ton = 1500;
        nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 36);
        ASSERT_EQ(send_call, 1);
        // The queued speed is 19 even though spd was set to 23 first, so the broadcast keys at a
        // fixed speed. The tone, by contrast, follows ton.
        EXPECT_EQ(spd_table[0], 19);
        EXPECT_EQ(ton_table[0], 1500);
        std::string s = slot(0);
        // rfind with position 0 succeeds only if the header sits at the very start of the slot.
        // The slot opens with the coast's call line followed by the broadcast call N13A sent three
        // times.
        EXPECT_EQ(s.rfind("NAWS NAWS NAWS DE PBC PBC PBC N13A N13A N13A         ", 0), 0u);
        EXPECT_TRUE(ends_with(body(s), pauses(1) + "NAWS NAWS NAWS DE PBC PBC PBC QRU +"));
        // Exactly four messages must match the strict message_re. A single malformed message would
        // lower the count below 4.
        std::vector<message> ms = messages(s);
        ASSERT_EQ(ms.size(), 4u);
        char dtg[8];
        // The date-time group is day, hour and minute 07, each written with two digits. Day 31 at
        // hour 23 gives "312307", and the minute comes from fix_utc.
        std::snprintf(dtg, sizeof dtg, "%02d%02d07", w.day, w.hour);
        for (unsigned k = 0; k < 4; k++) {
            const message& m = ms[k];
            EXPECT_EQ(m.letter, "A");
            EXPECT_EQ(static_cast<unsigned>(m.nr), w.first + k);
            // Only the first 35 rows are searched, even though the call passed 36. The last row,
            // "FVKA" at index 35, is never an addressee.
            EXPECT_TRUE(in_rows(m.addressee, rn_vsl_2, 35)) << m.addressee;
            EXPECT_EQ(m.dtg, dtg);
            EXPECT_EQ(m.month, "JUN");
            EXPECT_GE(m.gr, 10);
            EXPECT_LE(m.gr, 69);
            // The group count stated in the GR field is one more than the number of five-letter
            // groups that follow it.
            EXPECT_EQ(m.groups, m.gr - 1);
            // The precedence comes from GR. If GR is not a multiple of 5 the precedence is O. If
            // it is an odd multiple, such as 15, it is P. If it is an even multiple, such as 20,
            // it is R.
            std::string p = m.gr % 5 ? "O" : m.gr % 2 ? "P" : "R";
            EXPECT_EQ(m.precedence, p);
            for (const std::string& x : m.words) EXPECT_TRUE(alfabet_word(x)) << x;
            EXPECT_TRUE(in_rows(m.number, digits, 9)) << m.number;
        }
    }
}

TEST_F(FleetBroadcast, BuiltInListAndLastRowNeverDrawn)
{
    std::set<std::string> list;
    // Each table row is a char[5], which is a four-letter call plus its terminator. n is how many
    // rows of that table belong to the built-in addressee list.
    const struct {
        const char (*t)[5];
        int n;
    } parts[] = {{rn_vsl_2, 36}, {us_navy_2, 37}, {canadian_navy_2, 25}, {trk_navy2, 7},
                 {greek_navy_2, 20}, {por_navy_2, 23}, {dutch_navy_2, 12}, {danish_navy_2, 7}};
    for (const auto& p : parts)
        for (int i = 0; i < p.n; i++) list.insert(p.t[i]);
    // seen collects the addressees from the calls that ignore their table. seen_arg collects the
    // addressees drawn from the Danish table passed in.
    std::set<std::string> seen, seen_arg;
    bool empty_word = false, empty_danish = false;
    for (int k = 0; k < 300; k++) {
        seed(k);
        clear_send_stack();
        nato_broadcast("NAWS", "N13A", arg_navy, BROADCAST_CALLS);  // the table is ignored
        for (const message& m : messages(slot(0))) {
            seen.insert(m.addressee);
            for (const std::string& w : m.words) empty_word |= w.empty();
        }
        clear_send_stack();
        nato_broadcast("OVAA", "D23A", danish_navy, DANISH_NAVY_ROWS);
        for (const message& m : messages(slot(0))) {
            seen_arg.insert(m.addressee);
            empty_danish |= m.addressee.empty();
        }
    }
    for (const std::string& a : seen) EXPECT_TRUE(list.count(a)) << a;
    EXPECT_EQ(seen.count(danish_navy_2[6]), 0u);  // the list's last row
    EXPECT_TRUE(seen.count(danish_navy_2[5]));    // its last drawable row
    // After 300 seeds the draw must have reached more than 150 distinct calls. This shows it spans
    // the whole list and does not stick to a few rows.
    EXPECT_GT(seen.size(), 150u);
    EXPECT_TRUE(empty_word);     // the empty phonetic row is drawn
    EXPECT_FALSE(empty_danish);  // rows 8..10 of the Danish table are empty: never drawn
    for (const std::string& a : seen_arg) EXPECT_TRUE(in_rows(a, danish_navy, 8)) << a;
    EXPECT_EQ(seen_arg.size(), 8u);  // each filled row, OVAA the last of them
}

// What naval_coast queued: the case and the parts of its text.
struct coast_case {
    int kind = -1;  // 0 tape, 3 ship worked, 4 figure message, 5 nothing
    std::string text;
};

// The checks run in a fixed order. No queued call at all gives kind 5. A leading digit marks the
// figure message. An RRR or a QRV K marks a worked ship. Anything else is the tape alone. The kind
// numbers are this test's own labels.
coast_case classify(const std::string& s, int calls)
{
    coast_case c;
    c.text = s;
    if (calls == 0) c.kind = 5;
    else if (s[0] >= '0' && s[0] <= '9') c.kind = 4;
    else if (s.find("RRR") != std::string::npos || s.find("QRV K") != std::string::npos) c.kind = 3;
    else c.kind = 0;
    return c;
}

TEST_F(FleetBroadcast, NavalCoastCases)
{
    std::string tape = nba_tape;
    std::set<int> kinds;
    std::set<std::string> ships;
    bool random_call = false, open_call = false;
    for (int k = 0; k < 400; k++) {
        fix_utc(1985, 6, 15, 10, 7, 14, k % 8);
        reseed();
        seed(k);
        spd = 23;
        std::strcpy(str, tape.c_str());  // the tape may come in str
        naval_coast(str, "NBA", us_navy, US_NAVY_ROWS);
        // slot(0) is read only when something was queued. Otherwise an empty text is classified as
        // kind 5.
        coast_case c = classify(send_call ? slot(0) : "", send_call);
        kinds.insert(c.kind);
        SCOPED_TRACE(c.text.substr(0, 200));
        std::string s = c.text;
        switch (c.kind) {
        case 0:
            EXPECT_EQ(spd_table[0], 23);
            // In the tape-only case the tape runs 20 times at the caller's speed of 23.
            EXPECT_TRUE(has(s, repeat(tape, 20)));
            break;
        case 3: {
            // When a ship is worked the whole slot is queued at 26, which is the caller's 23 plus
            // 3.
            EXPECT_EQ(spd_table[0], 26);
            std::smatch m;
            std::string head = s;
            // One to five tapes, then its first 5 to 14 characters and a pause.
            int n = 0;
            while (head.compare(0, tape.size(), tape) == 0) head = head.substr(tape.size()), n++;
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 5);
            // This scans for the cut point, from 5 to 14 characters of the tape, where the text
            // goes on with one pause and then a non-blank. pauses(1) is compared as four
            // characters.
            size_t cut = 5;
            while (cut <= 14 && !(head.compare(0, cut, tape, 0, cut) == 0 && head.compare(cut, 4, pauses(1)) == 0 &&
                                  head[cut + 4] != ' '))
                cut++;
            // If no cut point in 5 to 14 fits, the loop leaves cut at 15 and this assertion fails.
            ASSERT_LE(cut, 14u);
            std::string rest = head.substr(cut + 4);
            // A three-character call of the form letter, digit 0 to 8, letter belongs to the RRR
            // exchange. That exchange ends with a QRU, then the tape 20 times.
            if (std::regex_search(rest, m, std::regex("^([A-Z][0-8][A-Z]) \\1 DE NBA RRR QSA[2-4] K"))) {
                random_call = true;
                EXPECT_TRUE(has(rest, pauses(6) + "OK QRU ]ee" + pauses(4) + repeat(tape, 20)));
            } else {
                // Otherwise the call must be N plus three letters. The ship sends QRV, there is a
                // long pause, and then the coast sends QSL and OK.
                ASSERT_TRUE(std::regex_search(rest, m, std::regex("^(N[A-Z]{3}) \\1 DE NBA QSA[2-4] K")));
                open_call = true;
                ships.insert(m[1]);
                EXPECT_TRUE(has(rest, pauses(8) + "QRV K" + pauses(60) + "QSL K" + pauses(4) + "OK " +
                                          std::string(m[1]) + " DE NBA ]EE"));
            }
            break;
        }
        case 4: {
            EXPECT_TRUE(std::regex_search(s, std::regex("^((\\d{5} ){10,49}) \\+ DE NBA QRU \\]")));
            EXPECT_TRUE(has(s, "QRU ]" + pauses(2) + repeat(tape, 20)));
            break;
        }
        default: break;
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 3, 4, 5}));
    EXPECT_TRUE(random_call);
    EXPECT_TRUE(open_call);
    // The ships called all come from us_navy minus its last row. As with the broadcasts, the final
    // row passed is never drawn.
    for (const std::string& s : ships) EXPECT_TRUE(in_rows(s, us_navy, US_NAVY_ROWS - 1)) << s;
}

TEST_F(FleetBroadcast, ArgentineCoastAlwaysCallsLrab)
{
    // Only the texts that carry a QSA exchange are checked. Tape-only texts are skipped by the
    // continue.
    for (const std::string& s : over_seeds([] { naval_coast("VVV DE LOL   ", "LOL", arg_navy, 2); }, 200)) {
        if (!has(s, " DE LOL QSA")) continue;
        EXPECT_TRUE(has(s, "LRAB LRAB DE LOL QSA")) << s;
        EXPECT_FALSE(has(s, "RRR"));  // the coast call does not begin with N
    }
}

TEST_F(FleetBroadcast, OldNavalCoastForms)
{
    bool telegram = false, figures = false, open = false;
    for (int k = 0; k < 300; k++) {
        fix_utc(1985, 6, 15, 10, 7, 14, 1 + k % 3);
        reseed();
        seed(k);
        naval_coast_old("VVV DE NPM   ", "npm", us_navy, US_NAVY_ROWS);
        if (send_call == 0) continue;
        std::string s = slot(0);
        EXPECT_FALSE(has(s, "QSA"));
        // The telegram text must then close the slot, followed by " + npm K" in the lower-case
        // call given.
        if (has(s, npm_telegram)) {
            telegram = true;
            EXPECT_TRUE(ends_with(body(s), std::string(npm_telegram) + " + npm K"));
        }
        figures |= has(s, " + NM ] npm");
        // Either form of open call counts: one with QRK K or one with RRR K.
        open |= has(s, " DE npm QRK K") || has(s, " DE npm RRR K");
    }
    EXPECT_TRUE(telegram && figures && open);
    // Another coast's empty case sends nothing.
    for (const std::string& s : over_seeds([] { naval_coast_old("VVV DE NSS  ", "NSS", us_navy, 37); }, 200))
        EXPECT_FALSE(has(s, npm_telegram));
}

TEST_F(FleetBroadcast, UsnPgBySecond)
{
    fix_utc(1985, 6, 15, 10, 7, 13);  // odd second: the naval coast
    reseed();
    std::vector<std::string> odd = over_seeds([] { usn_pg("CQ CQ CQ DE NBA NBA NBA   ", "NBA", us_navy, 37); }, 30);
    bool any = false;
    for (const std::string& s : odd) any |= has(s, "CQ CQ CQ DE NBA");
    EXPECT_TRUE(any);
    fix_utc(1985, 6, 15, 9, 7, 14);  // even second, hour divisible by 3: the weather report
    reseed();
    // On an even second in an hour divisible by 3, the CQ tape must not appear and something must
    // still be queued.
    std::string s = until_queued([] { usn_pg("CQ CQ CQ DE NBA NBA NBA   ", "NBA", us_navy, 37); });
    EXPECT_FALSE(has(s, "CQ CQ CQ DE NBA"));
    EXPECT_FALSE(s.empty());
}

TEST_F(FleetBroadcast, FrenchNavyCoast)
{
    const std::string tape = "VVV  VVV  DE  FUF  FUF  FUF    ";
    for (int hour : {9, 20}) {
        for (int minute : {7, 8}) {
            SCOPED_TRACE(hour * 100 + minute);
            fix_utc(1985, 6, 15, hour, minute, 14);
            reseed();
            std::vector<std::string> all = over_seeds([&] { french_navy_coast(tape.c_str(), "FUF"); }, 120);
            bool exchange = false;
            for (const std::string& s : all) {
                ASSERT_FALSE(s.empty());
                std::smatch m;
                std::string g = hour == 9 ? "BJR" : "BSR";
                // An odd minute calls the ship once, while an even minute sends its call twice.
                // BJR is used at hour 9 and BSR at hour 20.
                std::string re = minute & 1 ? "^(F[A-Z]{3}) DE FUF " + g + " QRV K"
                                            : "^(F[A-Z]{3}) \\1 DE FUF " + g + " QRV K";
                if (!std::regex_search(s, m, std::regex(re))) {
                    EXPECT_TRUE(has(s, repeat(tape, 20)));  // the tape alone
                    continue;
                }
                exchange = true;
                std::string qsl = std::string(m[1]) + " DE FUF QSL K";
                EXPECT_TRUE(in_rows(m[1], french_navy, 49));
                EXPECT_TRUE(has(s, "tuee" + pauses(2) + repeat(tape, 20) + qsl));
                // The QSL line occurs exactly twice, once before the 20 tapes and once after them.
                EXPECT_EQ(count(s, qsl), 2u);
            }
            EXPECT_TRUE(exchange);
        }
    }
}

TEST_F(FleetBroadcast, ItalianAndTurkishBreaks)
{
    const std::string tape = "IDQ/2/3/6   ";
    // Odd hour, minutes 30-34: letter groups at 18 wpm, then the tape 40
    // times at the caller's speed.
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        if (which == 0) { fix_utc(1985, 6, 15, 11, 31, 14); reseed(); }
        else { fix_utc(1985, 6, 15, 12, 50, 14); reseed(); }
        // This is the caller's speed. It appears as the second speed byte and as spd_table[0],
        // while the groups go at a fixed 18.
        spd = 22;
        if (which == 0) italian_naval(tape.c_str(), "IDQ");
        else turkish_naval(tape.c_str(), "TBA");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 22);
        std::string s = slot(0);
        // The slot opens with a 0x01 byte followed by a speed byte. A second 0x01 later switches
        // the speed back to the caller's.
        ASSERT_EQ(s[0], 0x01);
        EXPECT_EQ(static_cast<unsigned char>(s[1]), 18);
        size_t second = s.find('\x01', 1);
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(static_cast<unsigned char>(s[second + 1]), 22);
        std::string p = plain(s);
        std::string closing = which == 0 ? " + QRU ]" : " + ZFG QRU ]";
        // The pattern requires 10 to 19 groups. Turkish differs from Italian only by the ZFG
        // before QRU.
        std::string re = "^(?:[A-Z]{5} ){10,19}" + std::string(which == 0 ? " \\+ QRU \\]" : " \\+ ZFG QRU \\]");
        EXPECT_TRUE(std::regex_search(p, std::regex(re))) << p.substr(0, 150);
        EXPECT_TRUE(ends_with(body(p), closing + pauses(3) + body(repeat(tape, 40))));
    }
    // Otherwise the tape 50 times.
    for (int which : {0, 1}) {
        fix_utc(1985, 6, 15, 13, 10, 15);
        reseed();
        spd = 22;
        if (which == 0) italian_naval(tape.c_str(), "IDQ");
        else turkish_naval(tape.c_str(), "TBA");
        ASSERT_EQ(send_call, 1);
        // Outside the group window the slot is exactly 50 tapes and five pauses, with nothing
        // before them.
        EXPECT_EQ(slot(0), repeat(tape, 50) + pauses(5));
    }
    // Even hour, second divisible by 6: the cut tape, 3 wpm faster, then 50 tapes.
    fix_utc(1985, 6, 15, 12, 10, 12);
    reseed();
    spd = 22;
    italian_naval(tape.c_str(), "IDQ");
    ASSERT_EQ(send_call, 1);
    // The cut-tape case raises the queued speed to 25, which is the caller's 22 plus 3.
    EXPECT_EQ(spd_table[0], 25);
    EXPECT_TRUE(ends_with(slot(0), pauses(1) + repeat(tape, 50) + pauses(5)));
}

TEST_F(FleetBroadcast, LongestTapeStaysWithinTheSlot)
{
    // Every case of the tape generators with the longest tape the band plans
    // pass, and a tape too long for 50 repeats: the slot is cut, its closing
    // pauses stay.
    const std::string longest = npn_tape;
    // 30 repeats of this 11-character text make 330 characters. Fifty tapes would then be 16500
    // characters, more than one slot.
    const std::string too_long = repeat("VVV DE IDR ", 30);
    struct clock {
        int hour, minute, second;
    };
    for (const std::string& tape : {longest, too_long}) {
        size_t worst = 0;
        for (clock c : {clock{12, 10, 12}, clock{11, 31, 14}, clock{12, 50, 14}, clock{13, 10, 15}}) {
            for (int k = 0; k < 40; k++) {
                fix_utc(1985, 6, 15, c.hour, c.minute, c.second, k % 4);
                reseed();
                seed(k);
                italian_naval(tape.c_str(), "IDQ");
                turkish_naval(tape.c_str(), "TBA");
                naval_coast(tape.c_str(), "NPN", us_navy, 37);
                french_navy_coast(tape.c_str(), "FUG");
                for (int i = 0; i < send_call; i++) {
                    worst = std::max(worst, slot(i).size());
                    // send_len is checked against SLOT_MAX for every queued slot, including those
                    // from naval_coast and french_navy_coast.
                    EXPECT_LE(send_len[i], SLOT_MAX);
                    EXPECT_TRUE(ends_with(slot(i), pauses(5)));
                }
            }
        }
        // The longest real tape keeps each slot under 5000 characters. The oversize tape fills
        // exactly SLOT_MAX, and the pauses(5) check above shows the cut keeps the closing pauses.
        if (tape == longest) EXPECT_LT(worst, 5000u);
        else EXPECT_EQ(worst, static_cast<size_t>(SLOT_MAX));
    }
}

TEST_F(FleetBroadcast, DirectionFindingMarker)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    rcn_df();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 17);
    EXPECT_EQ(ton_table[0], 800);
    EXPECT_EQ(qsa_table[0], 4);
    // On an even second the marker is the F unit 20 times, sent at speed 17, tone 800 and strength
    // 4.
    EXPECT_TRUE(ends_with(slot(0), repeat("F         ", 20) + pauses(5)));
    fix_utc(1985, 6, 15, 10, 7, 15);
    reseed();
    rcn_df();
    std::string s = slot(0);
    std::smatch m;
    // On an odd second the text is 10 to 19 F units, then five letter groups between "=" and "+",
    // then a run of F units.
    ASSERT_TRUE(std::regex_match(s, m, std::regex("^((?:F {9}){10,19}) =  = {3}(?:[A-Z]{5} ){5} \\+ {8}((?:F {9})+) *$")));
    // The trailing run is 400 characters, which makes 40 F units of ten characters each.
    EXPECT_EQ(m[2].length(), 400u);
}

TEST_F(FleetBroadcast, BrazilianAndVenezuelanMessages)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    // nr is set before the call and appears as "NR 40" in the header.
    nr = 40;
    brasilian_navy("PWZ");
    std::string s = slot(0);
    EXPECT_EQ(s.rfind(repeat("VVV VVV VVV DE PWZ PWZ PWZ            ", 3) + "NW NR 40 CK ", 0), 0u);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s, m, std::regex("NW NR 40 CK (\\d+) = ((?:\\d{5} )+) = \\+ de PWZ QRU  \\] \\]")));
    // The CK count equals the number of five-digit groups, each of which is six characters
    // including its blank.
    EXPECT_EQ(m[2].length() / 6, static_cast<size_t>(std::stoi(m[1])));
    fix_utc(1985, 6, 15, 10, 7, 15);
    reseed();
    brasilian_navy("PWZ");
    EXPECT_TRUE(ends_with(slot(0), repeat("VVV VVV VVV DE PWZ PWZ PWZ            ", 20) + pauses(5)));

    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    venezuelian_navy();
    s = slot(0);
    EXPECT_EQ(qsa_table[0], 2);
    // Messages 11 to 15 must each be present, and each one's CK must match its own letter-group
    // count.
    for (int n = 11; n <= 15; n++) {
        std::regex re("NW NR CQ " + std::to_string(n) + " CK (\\d+) = ((?:[A-Z]{5} )+) \\+");
        ASSERT_TRUE(std::regex_search(s, m, re)) << n;
        EXPECT_EQ(m[2].length() / 6, static_cast<size_t>(std::stoi(m[1])));
    }
    EXPECT_TRUE(ends_with(s, "QRU ]" + pauses(5)));
}

}  // namespace
