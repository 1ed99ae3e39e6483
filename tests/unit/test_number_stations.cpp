// Number and agent stations on a fixed clock: the cut-number maps, the flash
// messages, the figure stations and their call-up tapes, the agent station
// and the kana groups.
#include <cstring>
#include <set>

#include "queued_signal_fixture.h"
#include "stations/services/number_stations.h"
#include "traffic/toolkit.h"

namespace {

using NumberStation = QueuedSignalTest;

// Builds a pattern for n five-digit groups, each followed by a blank. For example, n = 2 gives
// "[0-9]{5} [0-9]{5} ".
std::string five_figures(int n)
{
    std::string g;
    for (int i = 0; i < n; i++) g += "[0-9]{5} ";
    return g;
}

}  // namespace

// cut_figures rewrites its buffer in place, and only the first n characters. Digit d becomes the
// d-th sign of "TAU34567DN", so 3 to 7 stay figures. "2890" with n = 2 becomes "UD90", leaving 9
// and 0 as they were.
TEST_F(NumberStation, CutNumberMaps)
{
    char digits[] = "0123456789";
    cut_figures(digits, 10);
    EXPECT_STREQ(digits, "TAU34567DN");
    char partial[] = "2890";
    cut_figures(partial, 2);
    EXPECT_STREQ(partial, "UD90");

    // Over many groups every figure of its map turns up, and no other sign.
    std::set<char> seen1, seen2;
    // Each group ends with a blank, which end() - 1 keeps out of the seen sets. Ten distinct signs
    // after 400 draws means every entry of each map appeared.
    for (int i = 0; i < 400; i++) {
        std::string g = cut_group(4);
        ASSERT_TRUE(matches(g, "[TAU34567DN]{4} ")) << g;
        seen1.insert(g.begin(), g.end() - 1);
        g = cut_group2(4);
        ASSERT_TRUE(matches(g, "[TAUV4E6BDN]{4} ")) << g;
        seen2.insert(g.begin(), g.end() - 1);
    }
    EXPECT_EQ(seen1.size(), 10u);
    EXPECT_EQ(seen2.size(), 10u);
    EXPECT_TRUE(matches(cut_group(7), "[TAU34567DN]{7} "));
    // A group of zero signs is only the trailing blank.
    EXPECT_STREQ(cut_group(0), " ");
    // A request of 2^20 signs is clipped so that the result is exactly STR_SIZE - 1 characters
    // long.
    EXPECT_EQ(std::strlen(cut_group(1 << 20)), static_cast<size_t>(STR_SIZE - 1));  // within str
}

TEST_F(NumberStation, CutGroupsStayInTheOpenSignal)
{
    // Both cut senders only append their groups to the open slot and close no signal. The stack is
    // cleared between them so the second check sees only its own five groups.
    qtc4f_cut(15);
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(matches(slot(0), "([TAU34567DN]{4} ){15}"));
    clear_send_stack();
    qtc4f_cut2(5);
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(matches(slot(0), "([TAUV4E6BDN]{4} ){5}"));
}

TEST_F(NumberStation, FlashOnlyAtMinutesOfFive)
{
    // At 10:07 xxx_flash queues nothing and adds no open text.
    fix_utc(1985, 6, 15, 10, 7);
    reseed();
    xxx_flash("RDL RDL", 1);
    expect_nothing();
}

// Setting bit 0x80 in the mode only adds the closing " K"; the low bits choose the layout, as the
// paired cases 1/0x81, 2/0x82 and 4/0x84 show.
TEST_F(NumberStation, FlashModes)
{
    const std::string words = "(ABORIGEN|ACETOFEN|AKKURATNYJ|BEZDELICA|BOLDYRX|DEZENA|DRUGOGAM|FINITIZM|GADATELX|"
                              "GEODIA|GONNARDIT|KARNOTIT|KOKTEL|KRAUZIT|KR@#KA|KUPEL!CI!|NEPREMENT|OPISKA|PREDMET|"
                              "SIMOKAIR|SKORBUTNYJ|SKOT\\$|SKOWORDA|SLOMQIK|SPEHOLOM)";
    struct Case {
        int mode;
        std::string flash;  // the flash text as a pattern
        bool k;
    } cases[] = {
        {1, "XXX XXX RDL RDL [0-9]{5} [0-9]{5} " + words + " [0-9]{4} [0-9]{4} ", false},
        {0x81, "XXX XXX RDL RDL [0-9]{5} [0-9]{5} " + words + " [0-9]{4} [0-9]{4} ", true},
        {2, "RDL RDL", false},
        {0x82, "RDL RDL", true},
        {3, "XXX XXX RDL RDL [0-9]{5} " + words + " [0-9]{4} [0-9]{4} ", false},
        {4, "U U U U U  RDL RDL RDL RDL ([0-9]{5} ){6}", false},
        {0x84, "U U U U U  RDL RDL RDL RDL ([0-9]{5} ){6}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each second gives a different seed from the fixed clock, so across the thirty draws
        // different code words and figures are picked.
        for (int draw = 0; draw < 30; draw++) {  // the code words vary with the draws
            fix_utc(1985, 6, 15, 10, 25, draw);
            reseed();
            xxx_flash("RDL RDL", c.mode);
            ASSERT_EQ(send_call, 1);
            // The flash text, a pause of 10, the text again, the K, a pause of 10.
            std::string s = slot(0);
            std::string rest = (c.k ? " K" : "") + pauses(10) + pauses(5);
            ASSERT_GT(s.size(), rest.size() + 40);
            EXPECT_EQ(s.substr(s.size() - rest.size()), rest);
            // The signal is flash + pauses(10) + flash + rest, and pauses(10) is 40 characters, so
            // the flash is half of what remains. For example, a 60-character flash gives (60 + 40
            // + 60 − 40) / 2 = 60. The assert above ensures the flash is not empty.
            size_t n = (s.size() - rest.size() - 40) / 2;
            std::string flash = s.substr(0, n);
            EXPECT_EQ(s.substr(0, s.size() - rest.size()), flash + pauses(10) + flash);
            ASSERT_TRUE(matches(flash, c.flash)) << flash;
        }
        // These keying values are checked once per mode, on the signal from the last draw.
        EXPECT_EQ(spd_table[0], 17);
        EXPECT_EQ(ton_table[0], 1200);
        EXPECT_EQ(qsa_table[0], 4);
        EXPECT_EQ(f1_table[0], 1);
    }
}

TEST_F(NumberStation, FlashModeFiveRepeatsWhatStr2Held)
{
    fix_utc(1985, 6, 15, 10, 25, 3);
    reseed();
    // Mode 5 builds no new text. It sends what str2 held before the call, once after a fixed
    // lead-in and once more after a pause of 10.
    format_text(str2, "%s", "LEFT OVER");
    xxx_flash("RDL RDL", 5);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(slot(0), "UUUUU XXX XXXLEFT OVER" + pauses(10) + "LEFT OVER" + pauses(10) + pauses(5));
}

TEST_F(NumberStation, EnigmaHeaderGroupsAndClosingPair)
{
    // The header is the clock's hhmm/dd followed by the count: 09:04 on the 3rd with count 10
    // gives "0904/03 10". The ten four-letter groups are two opening groups, six more, and a
    // closing pair that must repeat the opening two. A "+" and 20 blanks follow.
    fix_utc(1985, 6, 3, 9, 4, 30);
    reseed();
    enigma(10);
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string s = slot(0);
    ASSERT_TRUE(std::regex_match(s, m, std::regex("0904/03 10 ([A-Z]{4} )([A-Z]{4} )(([A-Z]{4} ){6})([A-Z]{4} [A-Z]{4} ) \\+ {20}")))
        << s;
    EXPECT_EQ(m[5].str(), m[1].str() + m[2].str());
}

TEST_F(NumberStation, CubanCodeAndCutNumbers)
{
    // cuban_code is ten distinct capital letters, and every group in the message is drawn from
    // them.
    std::set<char> letters(cuban_code, cuban_code + std::strlen(cuban_code));
    EXPECT_EQ(std::strlen(cuban_code), 10u);
    EXPECT_EQ(letters.size(), 10u);
    for (char c : letters) EXPECT_TRUE(c >= 'A' && c <= 'Z');

    // At second 3 cuban_cut_numbers queues nothing; at second 8 it sends the full message.
    fix_utc(1985, 6, 15, 1, 2, 3);
    reseed();
    cuban_cut_numbers();
    expect_nothing();

    fix_utc(1985, 6, 15, 1, 2, 8);
    reseed();
    cuban_cut_numbers();
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    const std::string g = "[" + std::string(cuban_code) + "]{5} ";
    std::smatch m;
    // The three indicators are drawn afresh on each run, so they are captured from the opening and
    // the rest of the message is checked against them.
    std::string opening = "(" + g + ") (" + g + ") (" + g + ") ";
    ASSERT_TRUE(std::regex_search(s, m, std::regex("^" + opening))) << s.substr(0, 40);
    std::string ind[3] = {m[1].str(), m[2].str(), m[3].str()};
    std::string line = ind[0] + " " + ind[1] + " " + ind[2] + " ";
    std::string expect;
    for (int i = 0; i < 13; i++) expect += line;
    expect += pauses(5);
    ASSERT_EQ(s.substr(0, expect.size()), expect);
    size_t p = expect.size();
    for (const std::string& i : ind) {
        std::string head;
        for (int k = 0; k < 5; k++) head += i;
        head += " = = =  ";
        ASSERT_EQ(s.substr(p, head.size()), head);
        p += head.size();
        // Each part holds 150 groups of five letters plus a blank, so it is 150 × 6 characters
        // long.
        ASSERT_TRUE(matches(s.substr(p, 150 * 6), "(" + g + "){150}"));
        p += 150 * 6;
        ASSERT_EQ(s.substr(p, 8), " + + +  ");
        p += 8;
    }
    EXPECT_EQ(s.substr(p), " ] ] ]" + pauses(5));
    EXPECT_EQ(spd_table[0], 17);
    EXPECT_EQ(qsa_table[0], 2);
}

TEST_F(NumberStation, M3ByTheClock)
{
    struct Case {
        int hour, minute;
        int signals;
        bool tape;
    } cases[] = {
        {6, 45, 0, false}, {13, 30, 0, false}, {7, 29, 0, false}, {7, 32, 1, true},
        {12, 34, 1, true}, {7, 40, 1, false},  {12, 59, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        fix_utc(1985, 6, 15, c.hour, c.minute, 10);
        reseed();
        m3();
        ASSERT_EQ(send_call, c.signals);
        // An empty slot after the last closed signal means m3 leaves no unfinished text behind.
        EXPECT_EQ(send_len[send_call], 0);  // nothing left open
        if (!c.signals) continue;
        EXPECT_EQ(spd_table[0], 17);
        EXPECT_EQ(ton_table[0], 1100);
        EXPECT_EQ(qsa_table[0], 5);
        if (c.tape) {
            // The looped tape: a tail of it, then 20 whole copies.
            const std::string tape = "044/00            ";
            std::string loop;
            for (int i = 0; i < 20; i++) loop += tape;
            std::string s = slot(0);
            ASSERT_GE(s.size(), loop.size() + 20);
            // The signal is lead + loop + pauses(5), and pauses(5) is 20 characters. Whatever
            // precedes the 20 copies must be a tail of one tape copy, so the loop may start
            // partway through the tape.
            std::string lead = s.substr(0, s.size() - loop.size() - 20);
            EXPECT_EQ(s.substr(lead.size()), loop + pauses(5));
            EXPECT_EQ(tape.substr(tape.size() - lead.size()), lead);
            EXPECT_EQ(sz_table[0], 0);
        } else {
            // A blank is added because the pattern from five_figures expects one after the last
            // group. The signal size is 1 with groups and 0 with the tape.
            EXPECT_TRUE(matches(body(0) + " ", five_figures(54))) << body(0);
            EXPECT_EQ(sz_table[0], 1);
        }
    }
}

TEST_F(NumberStation, M12AndM24BothBranchesKeepTheCallersKeying)
{
    // gr as the last stn left it; hand keying set by the caller stays.
    int seen[2][2] = {};
    // Each run fixes the clock, reseeds from it, then reseeds with the loop's seed, so the 59
    // seeds produce different draws at the same time. gr and nr are read after reseeding, because
    // the message sends gr + 50 groups and m24 uses nr as its call.
    for (uint32_t seed = 1; seed < 60; seed++) {
        for (int which = 0; which < 2; which++) {
            fix_utc(1985, 6, 15, 10, 7, 14);
            reseed();
            reseed(seed);
            int g = gr, n = nr;
            hand = 1;
            if (which == 0) m12(); else m24();
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(hand_table[0], 1);
            EXPECT_EQ(spd_table[0], which == 0 ? 30 : 27);
            EXPECT_EQ(ton_table[0], which == 0 ? 1100 : 1200);
            EXPECT_EQ(qsa_table[0], 5);
            std::string s = text(0);  // closing pauses included
            std::smatch m;
            std::string line = which == 0 ? "000" : "00000";
            // The back-reference \2 forces the same three-digit call, between 101 and 999, three
            // times on a line. Five such lines with no message make up the short form.
            if (std::regex_match(s, m, std::regex("(([0-9]{3}) \\2 \\2 " + line + " {20}){5} *"))) {
                int c = std::stoi(m[2].str());
                EXPECT_GE(c, 101);
                EXPECT_LE(c, 999);
                seen[which][0]++;
                continue;
            }
            seen[which][1]++;
            std::string groups = five_figures(g + 50);
            if (which == 0) {
                // m12's full message has call-up lines ending in "1", then a header between 1000
                // and 5999 and the count gr + 50, both sent twice. The groups follow, and the
                // message ends with "000 000".
                ASSERT_TRUE(std::regex_match(s, m, std::regex("(([0-9]{3}) \\2 \\2 1 {20}){5}" + pauses(2) +
                                                              "([0-9]{4}) " + std::to_string(g + 50) + " \\3 " +
                                                              std::to_string(g + 50) + "   " + groups + pauses(2) +
                                                              "000 000 *")))
                    << s.substr(0, 200);
                int h = std::stoi(m[3].str());
                EXPECT_GE(h, 1000);
                EXPECT_LE(h, 5999);
            } else {
                char call[8];
                // m24's call-up is nr padded to three digits, so nr 7 gives "007".
                std::snprintf(call, sizeof call, "%03d", n);
                std::string hh = "([0-9]{3}) \\2 " + std::to_string(g + 50) + " " + std::to_string(g + 50);
                ASSERT_TRUE(std::regex_match(s, m, std::regex("(" + std::string(call) + " {21}){5}" + pauses(2) + hh +
                                                              " = = " + groups + pauses(2) + " = = \\2 \\2 " +
                                                              std::to_string(g + 50) + " " + std::to_string(g + 50) +
                                                              " 00000 *")))
                    << s.substr(0, 200);
            }
            EXPECT_EQ(sz_table[0], 1);
        }
    }
    // Across the seeds both forms must appear, and the full message must come up more often than
    // the call-up alone.
    for (auto& w : seen) {
        EXPECT_GT(w[0], 0);
        EXPECT_GT(w[1], w[0]);
    }
}

TEST_F(NumberStation, M1bAndMxx)
{
    // m1b sends five copies of the tape, 54 groups and "000" as one signal, with speed 24 and tone
    // 1140.
    m1b();
    ASSERT_EQ(send_call, 1);
    std::string tape;
    for (int i = 0; i < 5; i++) tape += "044/00            ";
    EXPECT_TRUE(matches(body(0), tape + five_figures(54) + "000"));
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 1140);
    EXPECT_EQ(sz_table[0], 1);

    clear_send_stack();
    mxx();
    ASSERT_EQ(send_call, 1);
    // Two parameter blocks: the call-up at 20 wpm, the groups at 35.
    std::string s = slot(0);
    // The blocks contain non-printing bytes and are given with an explicit length of 7. They
    // differ only in their second byte.
    const std::string b20("\x01\x14\x02\x14\x05\x03\x05", 7), b35("\x01\x23\x02\x14\x05\x03\x05", 7);
    ASSERT_TRUE(starts_with(s, b20));
    size_t second = s.find(b35);
    ASSERT_NE(second, std::string::npos);
    std::string callup;
    for (int i = 0; i < 5; i++) callup += "1 654 654 654            ";
    // The text between the two parameter blocks is the call-up alone, five copies. After it come
    // 30 groups and "000 000".
    EXPECT_EQ(s.substr(7, second - 7), callup);
    EXPECT_TRUE(matches(body(0).substr(callup.size()), five_figures(30) + "000 000"));
    EXPECT_EQ(spd_table[0], 35);
}

TEST_F(NumberStation, AgentStationBySecond)
{
    struct Case {
        int second;
        std::string form;
    } cases[] = {
        {12, "VVV SAM SAM QUO QUO ]   "},
        {42, "VVV SAM SAM QUO QUO ]   "},
        {14, "VVVVVV SAM SAM SAM QRJ QRJ \\+   "},
        {11, "VVVV  SAM SAM SAM QRK\\? QTO \\+   SAM SAM SAM GM QRK[23] QRI GA K   "
              "VVV SAM = NR ([0-9]+) GR ([0-9]+)  ([0-9]{5} )+ \\+ K   SAM R \\1 QRU K   "
              "OK QRU CU GB \\] EE   GL \\] E E   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        fix_utc(1985, 6, 15, 10, 7, c.second);
        reseed();
        soe("SAM");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
        std::string s = text(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s, m, std::regex(c.form + pauses(45)))) << s;
        if (c.second == 11) {
            // In the full message the NR value is below 64, and the GR value equals the number of
            // five-digit groups actually sent.
            EXPECT_LT(std::stoi(m[1].str()), 64);
            int groups = std::stoi(m[2].str());
            EXPECT_EQ(matches_in(s, "[0-9]{5} "), static_cast<size_t>(groups));
        }
    }
}

TEST_F(NumberStation, P7xModes)
{
    fix_utc(1985, 6, 9, 18, 3, 5);
    reseed();
    // Both modes must keep rto 5 in the queued signal.
    rto = 5;  // the caller's keying stays
    p7x(1);
    p7x(2);
    ASSERT_EQ(send_call, 2);
    std::string letters;
    for (int i = 0; i < 120; i++) letters += "[A-Z]{5} ";
    // Mode 1 sends 120 letter groups and mode 2 sends 120 figure groups. The date-time group
    // 091800Z is day 9 and hour 18 with minutes 00, even though the clock reads 18:03.
    EXPECT_TRUE(matches(body(0), "VVV VVV VVV DE P7X P7X P7X" + pauses(3) + "QRA DE P7X ii P ii 091800Z GR 120 = " +
                                     letters + " \\+ \\]"));
    EXPECT_TRUE(
        matches(body(1), "VVV VVV VVV DE P7X P7X P7X" + pauses(3) + "de p7x 88088 91800x gr120 = " + five_figures(120) + " \\+ \\]"));
    EXPECT_EQ(rto_table[0], 5);
    EXPECT_EQ(spd_table[0], 12);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 2);
}

TEST_F(NumberStation, KanaGroupLengths)
{
    struct Case {
        int len;
        std::string group;
    } cases[] = {
        {4, "[a-~]{4} "}, {5, "[a-~]{5} "}, {6, "[a-~]{4}   "}, {7, "[a-~]{5}   "},
        {3, "[a-~]{5} "}, {8, "[a-~]{5} "}, {0x84, "[a-~]{4} "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.len);
        clear_send_stack();
        katokana = 0;
        kato_groups(c.len, 9);
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(katokana, 1);
        EXPECT_TRUE(matches(slot(0), "(" + c.group + "){10}")) << slot(0);
    }
}

TEST_F(NumberStation, KanaMessageKeepsTheBugSetting)
{
    // With rto 0 and with 17, the bug setting passes through unchanged. A count of 20 yields 21
    // groups followed by " K".
    for (int keep : {0, 17}) {
        SCOPED_TRACE(keep);
        fix_utc(1985, 6, 15, 10, 7, 14);
        reseed();
        rto = keep;
        katokana_qtc(4, 20);
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(rto_table[0], keep);
        EXPECT_EQ(katokana_table[0], 1);
        EXPECT_TRUE(qsa_table[0] == 1 || qsa_table[0] == 2);
        EXPECT_TRUE(matches(body(0), "([a-~]{4} ){21} K"));
    }
    // Above 127: the caller's parameters, no closing K.
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    spd = 21;
    ton = 1234;
    qsa = 5;
    // 0x84 has the high bit set, so the caller's speed, tone and strength are kept and the message
    // ends without K. A count of 3 yields four groups.
    katokana_qtc(0x84, 3);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 21);
    EXPECT_EQ(ton_table[0], 1234);
    EXPECT_EQ(qsa_table[0], 5);
    EXPECT_TRUE(matches(body(0), "([a-~]{4} ){3}[a-~]{4}"));

    // With the clock still at 10:07:14, cuban_msg closes no further signal.
    cuban_msg();
    EXPECT_EQ(send_call, 1);
}
