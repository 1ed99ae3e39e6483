// The Soviet and Russian navy on a fixed clock: call-ups over the unit
// tables, the strength rule, the coded dialog, the figure messages, the FM 13
// telegrams and the aircraft reports.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/soviet_navy.h"
#include "weather_test_util.h"

using traffic_test::pauses;

namespace {

// Test fixture that adds nothing to WeatherTest; each test below sets its own clock and send stack
// before calling the generator it checks.
class SovietNavy : public WeatherTest {};

// Linear search of fm13_reports by number; a number that is not listed returns the first entry's
// text rather than failing, so this needs a non-empty table and a listed number to check the
// telegram that is meant.
const dated_text& fm13_by_nr(int nr)
{
    for (const fm13_report& r : fm13_reports)
        if (r.nr == nr) return r.text;
    return fm13_reports[0].text;
}

// The speeds of the parameter blocks in a slot, in order.
std::vector<int> block_speeds(const std::string& s)
{
    // Walks the slot as control bytes mixed with text: 0x01 opens a block whose next byte is its
    // speed, 0x03 skips one byte, and 0x02 skips two. For example, "\x01\x16ab\x02xy\x01\x10"
    // yields {22, 16}, and the text bytes between blocks are ignored.
    std::vector<int> out;
    for (size_t i = 0; i < s.size(); i++) {
        char c = s[i];
        // The speed byte is read as unsigned so that values above 127 do not turn negative.
        if (c == 0x01) out.push_back(static_cast<unsigned char>(s[i + 1]));
        if (c == 0x01 || c == 0x03) i += 1;
        else if (c == 0x02) i += 2;
    }
    return out;
}

// Builds a set from the first n rows, so duplicate call signs collapse and order is lost; callers
// pass fewer than the full count to exclude trailing rows.
std::set<std::string> rows(unit_table table, int n)
{
    std::set<std::string> out;
    for (int i = 0; i < n; i++) out.insert(table[i]);
    return out;
}

// The calls of a call-up: called and caller, and the form (calls thrice or once, then the ending).
struct Callup {
    std::string to, from, form;
};

// Tries the thrice form first, then the once form; on no match it returns false and leaves *c
// unchanged.
bool parse(const std::string& s, Callup* c)
{
    // The called sign must repeat exactly, with one or two spaces between repeats, and the caller
    // appears twice after DE.
    static const std::regex three("(\\S+)  ?\\1  ?\\1  ?DE (\\S+) \\2 (K|QTC QSA\\? K|QYT4 QSA\\? K|ZZD2 ZZD\\? K)");
    static const std::regex one("(\\S+) DE (\\S+) (K|RPT K|ZZD1 ZVP K|QYT9 SK)");
    std::smatch m;
    // This assumes the text ends with pauses(5) and cuts that many characters without checking
    // them, so a text with a different tail loses real characters and will not match.
    std::string line = s.substr(0, s.size() - pauses(5).size());
    bool thrice = std::regex_match(line, m, three);
    if (!thrice && !std::regex_match(line, m, one)) return false;
    c->to = m[1];
    c->from = m[2];
    // The prefix and ending together make the form key, e.g. "RIT RIT RIT DE RMP RMP K" gives to
    // RIT, from RMP, form "3x K".
    c->form = (thrice ? "3x " : "1x ") + m[3].str();
    return true;
}

}  // namespace

TEST_F(SovietNavy, PrimaryStationCallsItsUnits)
{
    std::set<std::string> seen, stations, forms;
    for (int i = 0; i < 600; i++) {
        clear_send_stack();
        russian_navy_primary();
        // Each call must push exactly one text onto the send stack.
        ASSERT_EQ(send_call, 1);
        Callup c;
        ASSERT_TRUE(parse(text(0), &c)) << text(0);
        EXPECT_GE(spd_table[0], 18);
        EXPECT_LE(spd_table[0], 22);
        // The unit calls its station, from all but the last row of the station's table.
        std::set<std::string> units = c.to == "RIW"   ? rows(rus_navy_riw, 24)
                                      : c.to == "RIT" ? rows(rus_navy_rit, 25)
                                                      : rows(rus_navy_rcv, 32);
        // The ternary above sends any unknown station to the rcv rows, so it is this assert that
        // catches a station outside RIW, RIT and RCV.
        ASSERT_TRUE(c.to == "RIW" || c.to == "RIT" || c.to == "RCV") << c.to;
        EXPECT_TRUE(units.count(c.from)) << c.to << " " << c.from;
        EXPECT_TRUE(c.form == "3x K" || c.form == "1x K" || c.form == "3x QTC QSA? K" || c.form == "3x QYT4 QSA? K")
            << c.form;
        seen.insert(c.from);
        stations.insert(c.to);
        forms.insert(c.form);
    }
    // These counts depend on 600 random draws reaching every station and all four primary forms; a
    // generator that stops drawing one of them fails here.
    EXPECT_EQ(stations.size(), 3u);
    EXPECT_EQ(forms.size(), 4u);
    EXPECT_FALSE(seen.count("RMZW"));  // the last rows are never drawn
    EXPECT_FALSE(seen.count("RMYZ"));
}

TEST_F(SovietNavy, CoastStrengthByThirdLetter)
{
    struct Case {
        const char* coast;
        unit_table table;
        int n, strength;
    };
    // RJS keys at 2: the letter rule holds.
    const Case cases[] = {{"RCC", rus_navy_rcc, 21, 1}, {"RJS", rus_navy_rjs, 11, 2}, {"RIT", rus_navy_rit, 26, 3},
                          {"RMP", rus_navy_rmp, 30, 4}, {"RIW", rus_navy_riw, 25, 4}, {"RCV", rus_navy_rcv, 33, 4},
                          {"RJD69", rus_navy_rjd69, 1, 4}};
    // Each coast call sign maps to one fixed strength in the cases table, from 1 for RCC up to 4
    // for the last four coasts.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.coast);
        std::set<std::string> forms;
        for (int i = 0; i < 120; i++) {
            // Minute 7 is odd, so every call sends; the second and the following field step with i
            // so that the 120 calls differ.
            fix_utc(2026, 3, 5, 10, 7, i % 60, i, 4);
            clear_send_stack();
            russian_navy_coast(k.coast, k.table, k.n);
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(qsa_table[0], k.strength);
            EXPECT_EQ(ton_table[0], 1500);
            EXPECT_GE(spd_table[0], 18);
            EXPECT_LE(spd_table[0], 21);
            Callup c;
            ASSERT_TRUE(parse(text(0), &c)) << text(0);
            EXPECT_EQ(c.from, k.coast);  // the coast calls the unit
            // Unlike the primary station, the coast may pick from the full n rows, the last row
            // included.
            EXPECT_TRUE(rows(k.table, k.n).count(c.to)) << c.to;
            forms.insert(c.form);
        }
        // The coast has six forms, the four primary ones plus the two once-only endings RPT K and
        // QYT9 SK, and all six must turn up within 120 calls.
        EXPECT_EQ(forms, (std::set<std::string>{"3x K", "1x K", "3x QTC QSA? K", "3x QYT4 QSA? K", "1x RPT K",
                                                "1x QYT9 SK"}));
    }
    fix_utc(2026, 3, 5, 10, 8, 0, 0, 4);
    fresh();
    russian_navy_coast("RCC", rus_navy_rcc, 21);
    EXPECT_EQ(send_call, 0);  // even minute: nothing
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(SovietNavy, UnitsCallTheStation)
{
    std::set<std::string> forms;
    // The loop ends early once 8 forms are seen; 8 is every ending that parse accepts, four sent
    // thrice and four sent once.
    for (int i = 0; i < 1000 && forms.size() < 8; i++) {
        fix_utc(2026, 3, 5, 10, 59, i % 60, i, 4);
        clear_send_stack();
        russian_navy_qsx("RJD69", rus_navy_rjd69, 1);
        ASSERT_EQ(send_call, 1);
        Callup c;
        ASSERT_TRUE(parse(text(0), &c)) << text(0);
        EXPECT_EQ(c.to, "RJD69");
        EXPECT_EQ(c.from, "RFH61");  // one row: always the same unit
        EXPECT_GE(qsa_table[0], 1);
        EXPECT_LE(qsa_table[0], 3);
        EXPECT_EQ(ton_table[0], 1500);
        forms.insert(c.form);
    }
    EXPECT_EQ(forms.size(), 8u);
    // Minute 58 is even, so the station sends nothing.
    fix_utc(2026, 3, 5, 10, 58, 0, 0, 4);
    fresh();
    russian_navy_qsx("RMP", rus_navy_rmp, 30);
    EXPECT_EQ(send_call, 0);
}

TEST_F(SovietNavy, CodedDialogInTwoVoices)
{
    fix_utc(2026, 3, 5, 10, 7, 13, 0, 4);
    fresh();
    qrr3("RMZW", "RIT");
    EXPECT_EQ(send_call, 0);  // second 13: nothing
    EXPECT_EQ(send_len[0], 0);

    // At second 12 qrr3 sends the full exchange between RIQ97 and RMP.
    fix_utc(2026, 3, 5, 10, 7, 12, 0, 4);
    fresh();
    qrr3("RIQ97", "RMP");
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    // Voice 1 at 22, voice 2 at its speed + 4, then 6 slower; strengths 2 to 4.
    ASSERT_EQ(s[0], 0x01);
    EXPECT_GE(s[6], 2);
    EXPECT_LE(s[6], 4);
    // These are the nine figure words, with $ escaped for the regex; the outer group 1 captures
    // three of them, and \1 later requires the same three words to be sent again after the second
    // ZN%.
    std::string words = "(NULX|ODINX|DWA|TRI|\\$ETYRE|P!TX|#ESTX|SEMX|WOSEMX)";
    std::string w3 = words + " " + words + " " + words;
    std::regex form("RIQ97 RIQ97 RIQ97 DE RMP RMP ZGR\\? ZZD\\? K {8}"
                    "RMP DE RIQ97 ZZD3 ZN% (" + w3 + ") K {6}ZSS K {3}" + pauses(2) +
                    "ZN% \\1 K {3}ZKM KLKMLVLMVVLKVLVVLLVVLVV K {3}" + pauses(2) +
                    "F J W M V   \\$ C E L  K   A EQ L LK Q #   C S {8}"
                    "C W Q I ! R T H Y  YU X @ N  J C H Q W A # D  DG @ D W G F {3}RIQ97 OK SK {3}" + pauses(5));
    EXPECT_TRUE(std::regex_match(text(0), form)) << text(0);
    EXPECT_FALSE(has(text(0), "DEW!TX"));  // the tenth word is never drawn
    // The second voice's two speeds differ by 6.
    std::vector<int> speeds = block_speeds(s);
    // At least four blocks are needed because index 3 is read below.
    ASSERT_GE(speeds.size(), 4u);
    EXPECT_EQ(speeds[0], 22);
    EXPECT_EQ(speeds[1] - speeds[3], 6);
}

TEST_F(SovietNavy, WartimeFigureMessages)
{
    int sent = 0;
    // The loop stops after 20 sends; at other seconds the generator may skip, and a skipped call
    // must leave the first slot empty.
    for (int i = 0; i < 200 && sent < 20; i++) {
        fix_utc(2026, 3, 5, 14, 5, i % 60, i, 4);
        clear_send_stack();
        russian_navy_2ww();
        if (send_call == 0) {
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        sent++;
        EXPECT_EQ(sz_table[0], 1);
        std::smatch m;
        std::string s = text(0);
        // Group 1 is a four-digit figure sent three times and group 2 one sent twice, both
        // repeated as the header; group 4 is the group count, and 1405 is the fixed clock's hour
        // and minute.
        ASSERT_TRUE(std::regex_match(s, m, std::regex("(\\d{4} )\\1\\1 (\\d{4} )\\2" + pauses(4) +
                                                      "\\1\\2 ([0-4]\\d) (\\d\\d) 1405 = ((\\d{3} )+) QSL\\? \\+" +
                                                      pauses(5))))
            << s;
        // Each three-digit group ends with a space, so the number of spaces equals the number of
        // groups, e.g. "123 456 " holds two.
        EXPECT_EQ(traffic_test::count(m[5], " "), static_cast<size_t>(std::stoi(m[4])));
        EXPECT_GE(std::stoi(m[4]), 15);
        EXPECT_LE(std::stoi(m[4]), 34);
    }
    // At least one of the 200 seconds must produce a message.
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, 200);
    // An even minute ends with DK?.
    clear_send_stack();
    for (int i = 0; i < 200 && send_call == 0; i++) {
        fix_utc(2026, 3, 5, 14, 6, i % 60, i, 4);
        clear_send_stack();
        russian_navy_2ww();
    }
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(ends_with(text(0), " DK? +" + pauses(5)));

    fix_utc(2026, 3, 5, 14, 6, 0, 0, 4);
    fresh();
    // The nf_bf variant at 14:06 sends four-digit groups and a lowercase ending, and is expected
    // to send on the first call.
    russian_navy_2ww_nf_bf();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_GE(spd_table[0], 15);
    EXPECT_LE(spd_table[0], 22);
    std::smatch m;
    std::string s = text(0);
    ASSERT_TRUE(std::regex_match(s, m, std::regex("((\\d{4} )+)dk \\? \\+ K" + pauses(5)))) << s;
    size_t groups = traffic_test::count(m[1], " ");
    EXPECT_GE(groups, 15u);
    EXPECT_LE(groups, 34u);
}

TEST_F(SovietNavy, ShipWeatherTelegrams)
{
    struct Case {
        int nr;
        // In every case with a closing, its digits equal groups + 1, the count with the closing
        // group included; for example, 154 has 15 fixed groups, and 09016 makes 16.
        size_t groups;        // the fixed FM 13 groups
        const char* closing;  // after the day, or empty
        const char* head;
        const char* end;
    };
    const Case cases[] = {
        {154, 15, "016", "RHO62 154 21 ", "+  RHO62  K"}, {161, 13, "014", "rit de rjp50 161 19 ", "+  rjp50  k"},
        {257, 12, "013", "rcv de rmez 257 17 ", "+  rmez  k"},    {263, 14, "015", "rit de rjq56 263 18 ", "+  rjq56  k"},
        {292, 12, "", "RJS DE RGL80 QTC 292 17 ", "AR  RGL80"},     {499, 13, "014", "rcv de rbiz 499 19 ", "+  rbiz  k"},
        {810, 13, "014", "rmp de rmfe 810 18 ", "+  rmfe  k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nr);
        at_widest();
        char out[STR_SIZE];
        // The dated template, once filled, must fall between 157 and 176 characters and use only
        // keyable characters.
        size_t n = static_cast<size_t>(fill_dated(out, STR_SIZE, fm13_by_nr(c.nr)));
        EXPECT_GE(n, 157u);
        EXPECT_LE(n, 176u);
        EXPECT_TRUE(keyable(out));
        fix_utc(2026, 3, 9, 4, 27, 0, 0, 1);
        fresh();
        fm_13(c.nr);
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 19);
        std::string s = text(0);
        // For 154 this builds "RHO62 154 21 09 0427 154  =  ", with the day 09 and the time 0427
        // taken from the clock set above.
        std::string want = std::string(c.head) + "09 0427 " + std::to_string(c.nr) + "  =  ";
        size_t at_head = s.find(want);
        ASSERT_NE(at_head, std::string::npos) << s;
        std::smatch m;
        std::string rest = s.substr(at_head);
        // Capture 1 spans from the 99 group to the last five-character group, which includes the
        // closing day group when there is one.
        ASSERT_TRUE(std::regex_search(rest, m, std::regex("  =  09001 ((99\\d{3})( [0-9/]{5})+)")));
        // A space is appended so that each group ends with one, which makes the space count the
        // group count.
        size_t groups = traffic_test::count(m[1].str() + " ", " ");
        if (*c.closing) {
            EXPECT_EQ(groups, c.groups + 1);  // and the closing day group
            EXPECT_TRUE(has(s, std::string(" 09") + c.closing + "  =  " + c.end));
        } else {
            EXPECT_EQ(groups, c.groups);
            EXPECT_TRUE(has(s, "  =  " + std::string(c.end)));
        }
    }
    // 154 comes with its call-up and reply.
    fix_utc(2026, 3, 9, 13, 27, 0, 0, 1);
    // At 13:27 the text of 154 starts with the call-up to RJS and its pause, and ends with the QRU
    // reply.
    fresh();
    fm_13(154);
    std::string s = text(0);
    EXPECT_TRUE(starts_with(s, "RJS RJS RJS DE RHO62 RHO62 QTC QRV? K" + pauses(7) + "RHO62 154 21 09 1327 154"));
    EXPECT_TRUE(has(s, "  =  09121 99431 "));
    EXPECT_TRUE(ends_with(s, pauses(6) + "RHO62 QRU ]" + pauses(5)));
    // Another number sends the first telegram.
    std::string first = slot(0);
    fix_utc(2026, 3, 9, 13, 27, 0, 0, 1);
    fresh();
    // 999 is not a telegram number, and fm_13 must then send exactly what it sends for the first
    // telegram, byte for byte.
    fm_13(999);
    EXPECT_EQ(slot(0), first);
    fix_utc(2026, 3, 9, 13, 27, 0, 0, 1);
    fresh();
    fm_13(292);
    EXPECT_TRUE(has(text(0), "  =  09121 99422 "));
}

TEST_F(SovietNavy, IntelligenceFigures)
{
    fix_utc(2026, 3, 5, 10, 0, 0, 1, 4);
    fresh();
    rus_intel_14(1, "186");
    // With the seventh clock field at 1 nothing is sent, while at 3 the report goes out.
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    for (int mode : {1, 0}) {
        fix_utc(2026, 3, 5, 10, 0, 0, 3, 4);
        fresh();
        // gr sets the group count, so the regex expects exactly 21 five-digit groups and 21 in the
        // header and the ending.
        gr = 21;
        rus_intel_14(mode, "910");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(sz_table[0], 1);
        EXPECT_EQ(spd_table[0], 24);
        EXPECT_EQ(ton_table[0], 1500);
        EXPECT_EQ(qsa_table[0], 4);
        // Mode 1 uses single = separators, while mode 0 doubles them, with a trailing space after
        // the groups.
        std::string sep = mode == 1 ? " = " : " = =";
        std::string tail = mode == 1 ? " = " : " = = ";
        EXPECT_TRUE(std::regex_match(text(0), std::regex("910 (\\d{3}) 21" + sep + "(\\d{5} ){21}" + tail +
                                                         "\\1 21 TTTTT" + pauses(5))))
            << text(0);
    }
}

TEST_F(SovietNavy, NavalAircraftReports)
{
    std::set<std::string> kinds;
    for (int i = 0; i < 300; i++) {
        fix_utc(2026, 3, 5, 22, 41, i % 60, i, 4);
        clear_send_stack();
        Rus_Naval_Air_8816();
        ASSERT_EQ(send_call, 1);
        std::vector<int> speeds = block_speeds(slot(0));
        // The speeds alternate between 17 and 20 over five blocks, one for each turn of the
        // exchange.
        EXPECT_EQ(speeds, (std::vector<int>{17, 20, 17, 20, 17}));
        std::smatch m;
        std::string p = text(0);
        // Capture 1 is the aircraft number and capture 2 is the message, which must be sent once
        // and then repeated word for word after RPT AL.
        ASSERT_TRUE(std::regex_match(p, m, std::regex("RJC38 RJC38 RJC38 RJF94 RJF94 RJF94 DE (\\d{5}) \\1 QTC K   "
                                                      "\\1 DE RJF94 QSA3 QRV K   \\1 (.+)  RPT AL K   "
                                                      "\\1 DE RJF94  \\2 K   \\1 CK   " + pauses(5))))
            << p;
        bool known = false;
        // The aircraft number must be one of the rusnaval_air_acft entries.
        for (const char* a : rusnaval_air_acft) known |= m[1] == a;
        EXPECT_TRUE(known);
        std::string q = m[2];
        // The first three letters name the report kind, and 300 draws must cover all five kinds.
        kinds.insert(q.substr(0, 3));
        // At 22 UTC three hours on is 01.
        if (q.find("QRE") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(q, std::regex("QRE (XUMU )?01(00|15)$"))) << q;
        }
        if (q.find("QTR") != std::string::npos) {
            // QTR carries the clock's own time, 2241.
            EXPECT_TRUE(has(q, "QTR 2241"));
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"QTO", "QTH", "QQM", "QQL", "QAY"}));
}

TEST_F(SovietNavy, Tables)
{
    struct T {
        unit_table rows;
        size_t n;
        const char* first;
        const char* last;
    };
    const T tables[] = {
        {rus_navy_riw, sizeof rus_navy_riw / UNIT_ROW, "RBDE", "RMZW"},
        {rus_navy_rit, sizeof rus_navy_rit / UNIT_ROW, "RAL46", "RMZW"},
        {rus_navy_rcv, sizeof rus_navy_rcv / UNIT_ROW, "RBEG", "RMYZ"},
        {rus_navy_rmp, sizeof rus_navy_rmp / UNIT_ROW, "RAL36", "RMRV"},
        {rus_navy_rjs, sizeof rus_navy_rjs / UNIT_ROW, "RAY95", "RMXV"},
        {rus_navy_rcc, sizeof rus_navy_rcc / UNIT_ROW, "RAL47", "RMM91"},
        {rus_navy_rjd69, sizeof rus_navy_rjd69 / UNIT_ROW, "RFH61", "RFH61"},
        {rus_navy_rjd99, sizeof rus_navy_rjd99 / UNIT_ROW, "RBC89", "RMNN"},
        {rus_navy_rje65, sizeof rus_navy_rje65 / UNIT_ROW, "REL5", "RLD67"},
        {rus_navy_rjd93, sizeof rus_navy_rjd93 / UNIT_ROW, "RAG57", "RJY52"},
        {rus_navy_rjd52, sizeof rus_navy_rjd52 / UNIT_ROW, "RBEP", "RIE83"},
    };
    const size_t counts[] = {25, 26, 33, 30, 11, 21, 1, 6, 6, 5, 5};
    // Row counts come from sizeof divided by UNIT_ROW and must match counts, which is listed in
    // the same order as tables.
    for (size_t k = 0; k < std::size(tables); k++) {
        EXPECT_EQ(tables[k].n, counts[k]);
        EXPECT_STREQ(tables[k].rows[0], tables[k].first);
        EXPECT_STREQ(tables[k].rows[tables[k].n - 1], tables[k].last);
        // Every row must be a call sign of R followed by three or four capitals or digits.
        for (size_t i = 0; i < tables[k].n; i++) EXPECT_TRUE(std::regex_match(tables[k].rows[i], std::regex("R[A-Z0-9]{3,4}")));
    }
    // Index 8 is the ninth and last figure word, matching the last alternative in the dialog's
    // word regex.
    EXPECT_STREQ(russian_figs[8], "WOSEMX");
    EXPECT_STREQ(rusnaval_air_acft[16], "86523");
}
