// Military and government broadcasts on a fixed clock: the test broadcast,
// warnings, the roll-call net, the SYNOP and TAF broadcasts, air defence,
// the distress scenario, beacons, wartime air-force traffic, the local net
// and the kana-coded message.
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "queued_signal_fixture.h"
#include "state/text_buffers.h"
#include "stations/services/military_broadcasts.h"

namespace {

using MilitaryBroadcast = QueuedSignalTest;

// The parameter blocks of a slot: speed, tone and strength of each.
struct voice {
    // One parameter block: speed, tone in the range 0–65535, and strength.
    int spd, ton, qsa;
};
// Scans the slot for 7-byte blocks shaped 0x01 spd 0x02 tone-low tone-high 0x03 qsa. The tone is
// little-endian, so bytes 0x84 0x03 give 132 + 3×256 = 900. The bound i + 6 < size keeps s[i+6] in
// range, and i += 6 plus the loop step skips the whole block.
std::vector<voice> voices(const std::string& s)
{
    std::vector<voice> out;
    for (size_t i = 0; i + 6 < s.size(); i++) {
        if (s[i] != 0x01 || s[i + 2] != 0x02 || s[i + 5] != 0x03) continue;
        auto b = [&](size_t k) { return static_cast<int>(static_cast<unsigned char>(s[k])); };
        out.push_back({b(i + 1), b(i + 3) | b(i + 4) << 8, b(i + 6)});
        i += 6;
    }
    return out;
}

}  // namespace

TEST_F(MilitaryBroadcast, CutFiguresOfStr)
{
    // a2cut(3) cuts only the first three figures: 2→U, 0→T, 1→A. The call with 100 then cuts the
    // rest, 9→N and 8→D, leaves the space alone and stops at the terminator.
    format_text(str, "%s", "2019 8");
    a2cut(3);
    EXPECT_STREQ(str, "UTA9 8");
    a2cut(100);  // stops at the end of the text
    EXPECT_STREQ(str, "UTAN D");
}

TEST_F(MilitaryBroadcast, VdeGroupsEachTwiceZerosCut)
{
    fix_utc(1985, 6, 3, 14, 5, 9);
    reseed();
    vde();
    ASSERT_EQ(send_call, 1);
    // Every header figure is doubled. 03 and 1405 are the day and HHMM from the clock.
    std::string head = "VVV VVV DE VDE VDE VVV VVV DE VDE VDE = = 09 09 20 20 03 03 1405 1405 = = ";
    std::string s = body(0);
    ASSERT_TRUE(starts_with(s, head)) << s;
    // Twenty five-figure groups follow, each sent twice in a row, which the back-reference
    // enforces.
    EXPECT_TRUE(matches(s.substr(head.size()), "(([0-9]{5}) \\2 ){20}\\+")) << s;
    EXPECT_EQ(sz_table[0], 1);  // the header's zeros are cut as well
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(ton_table[0], 1500);
    EXPECT_EQ(qsa_table[0], 4);
}

TEST_F(MilitaryBroadcast, AirWarningByMinute)
{
    fix_utc(1985, 6, 15, 10, 7, 12);
    reseed();
    // At second 12 nothing is sent, and the cases below use second 15.
    Air_Warning_Message("A8K");
    expect_nothing();
    const std::string calls = "A8K  A8K   A8K  " + pauses(2);
    struct Case {
        int minute;
        std::string form;
    } cases[] = {
        {7, "QTC NR ([0-9]{2}) = 1[0-9]{5} ([1-8])000 SW ([0-9]{1,2})0 ME 110 1007 = QSL\\?"},
        {8, "QTC NR ([0-9]{2}) = SAMOLET PROTIWNIKA ME 110 KWADRAT 1[0-9]{5} WYSOTA ([1-8])000 KURS @GO ZAP "
            "([0-9]{1,2})0 GRADUSOW WREM! 1008 = QSL\\?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        // Twenty-nine seeds make the random fields take many values under the same clock.
        for (uint32_t seed = 1; seed < 30; seed++) {
            fix_utc(1985, 6, 15, 10, c.minute, 15);
            reseed();
            reseed(seed);
            Air_Warning_Message("A8K");
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(spd_table[0], 15);
            std::string s = body(0);
            ASSERT_TRUE(starts_with(s, calls));
            std::smatch m;
            std::string w = s.substr(calls.size());
            ASSERT_TRUE(std::regex_match(w, m, std::regex(c.form))) << w;
            EXPECT_LE(std::stoi(m[1].str()), 31);
            EXPECT_LE(std::stoi(m[3].str()), 34);
        }
    }
}

TEST_F(MilitaryBroadcast, LowLevelNetNeverKeysZeroOneOrNine)
{
    fix_utc(1985, 6, 15, 10, 7);
    reseed();
    mil_low_level_2("LPD");
    expect_nothing();
    size_t fewest = 100, most = 0;
    for (uint32_t seed = 1; seed < 40; seed++) {
        fix_utc(1985, 6, 15, 10, 12);
        reseed();
        reseed(seed);
        // reseed and std::srand are both set from seed, so each round repeats whichever source the
        // net draws from.
        std::srand(seed);
        mil_low_level_2("M$T");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
        EXPECT_EQ(qrh_table[0], 1);
        EXPECT_EQ(qsa_table[0], 1);
        EXPECT_GE(spd_table[0], 12);
        EXPECT_LE(spd_table[0], 19);
        std::smatch m;
        std::string s = body(0);
        // Only the figures 2–8 and the letters W, G and O are allowed, so 0, 1 and 9 never appear.
        ASSERT_TRUE(std::regex_match(s, m, std::regex("M\\$T =  (([2-8WGO]{2} )+) K"))) << s;
        // Each pair and its space take three characters, so n is the number of pairs; it must stay
        // between 7 and 29 and vary across seeds.
        size_t n = m[1].str().size() / 3;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
    }
    EXPECT_GE(fewest, 7u);
    EXPECT_LE(most, 29u);
    EXPECT_GT(most, fewest);
}

TEST_F(MilitaryBroadcast, RollCallNetControl)
{
    fix_utc(1985, 6, 15, 10, 8, 0, 1);
    reseed();
    a2a_network_rc_ncs();
    expect_nothing();

    // Odd minute: the bulletin line, then the teleprinter part as a pause.
    fix_utc(1985, 6, 15, 10, 9, 0, 2);
    reseed();
    a2a_network_rc_ncs();
    ASSERT_EQ(send_call, 1);
    // The call line is 36 characters plus 12 spaces of padding, so v.substr(0, 36) below is the
    // line without its padding.
    const std::string v = "VVV QRA DE A2A QRA DE A2A QRA DE A2A            ";
    std::vector<voice> block = voices(slot(0));
    ASSERT_EQ(block.size(), 1u);
    EXPECT_EQ(block[0].spd, 24);
    EXPECT_EQ(block[0].ton, 900);
    EXPECT_EQ(body(0), v + v + "NW HR QTC 1 FOR ALL= NW WFI");
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 900);

    // Even minute: the call line and every other row by the hour.
    for (int hour : {10, 11}) {
        SCOPED_TRACE(hour);
        fix_utc(1985, 6, 15, hour, 8, 0, 2);
        reseed();
        a2a_network_rc_ncs();
        ASSERT_EQ(send_call, 1);
        std::string s = text(0);
        const std::string line = v + v.substr(0, 36) + " = GM NW FOR ALL HR WRW NR 1733 GR 150 WRW NR 1733 = PSE QSL 1 IND WRW =";
        EXPECT_EQ(line.size(), 156u);
        ASSERT_TRUE(starts_with(s, line + pauses(2)));
        // The skip of 8 is the length of pauses(2) after the line.
        std::string rest = s.substr(line.size() + 8);
        std::string expect;
        // The hour's parity picks the rows. At hour 10 the even rows 0–18 are sent, 10 rows, and
        // at hour 11 the odd rows 1–17, 9 rows, which the TU EE count checks.
        for (int row = hour & 1; row <= 18; row += 2)
            expect += std::string(a2a_net[row]) + pauses(3) + "GM K " + pauses(10) + "1[0-9]{3} R 2 R 3 TU EE" + pauses(4);
        EXPECT_TRUE(matches(rest, expect + pauses(5)));
        EXPECT_EQ(count(rest, "TU EE"), hour & 1 ? 9u : 10u);
    }
}

TEST_F(MilitaryBroadcast, RollCallAnswersFitTheSlot)
{
    fix_utc(1985, 6, 15, 16, 8, 0, 1);
    reseed();
    a2a_network_rc_osn();
    expect_nothing();
    fix_utc(1985, 6, 15, 16, 8, 0, 4);
    reseed();
    a2a_network_rc_osn();
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    // 38 answers, each with its own voice block, must pass 4500 characters and still stay below
    // SLOT_MAX.
    EXPECT_GT(s.size(), 4500u);
    EXPECT_LT(s.size(), static_cast<size_t>(SLOT_MAX));
    std::vector<voice> v = voices(s);
    ASSERT_EQ(v.size(), 38u);
    std::set<int> tones;
    for (const voice& x : v) {
        EXPECT_GE(x.spd, 20);
        EXPECT_LE(x.spd, 27);
        EXPECT_GE(x.ton, 700);
        EXPECT_LE(x.ton, 1399);
        tones.insert(x.ton);
    }
    // More than 20 distinct tones among the 38 voices shows the tones are drawn per answer, not
    // shared.
    EXPECT_GT(tones.size(), 20u);
    std::string p = text(0), expect;
    for (int row = 0; row < 38; row++)
        expect += std::string(a2a_net[row]) + " " + pauses(3) + "GA R 1383 WRW 1723 TO 1733 WRK 3 OP [1-5][0-9]{2} TKS K  " +
                  pauses(10) + "TU EE" + pauses(4);
    EXPECT_TRUE(matches(p, expect + pauses(5)));
}

TEST_F(MilitaryBroadcast, SynopReportsInTheirForm)
{
    struct Case {
        const char* text;
        size_t length, stations;
    } cases[] = {{synop_data1, 594, 6}, {synop_data2, 1703, 18}, {synop_data3, 407, 5}, {synop_data4, 77, 1}};
    for (const Case& c : cases) {
        std::string t(c.text);
        SCOPED_TRACE(t.substr(0, 5));
        EXPECT_EQ(t.size(), c.length);
        // A report that ends in a bare '=' gets a space so its last station is counted and matched
        // like the others.
        if (t.back() == '=') t += ' ';
        EXPECT_EQ(count(t, " = "), c.stations);
        // Each station is a 12xxx index, then either NIL or figure groups with a 333 section,
        // closed by " = ".
        EXPECT_TRUE(matches(t, "(12[0-9]{3} (NIL|([0-9][0-9/]{4} )+333( [0-9][0-9/]{4})*) = )+")) << t;
        EXPECT_EQ(t.find('%'), std::string::npos);
    }
}

TEST_F(MilitaryBroadcast, WarsawSynopBulletins)
{
    fix_utc(1985, 3, 7, 14, 20, 5);
    reseed();
    meteo_warszawa();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(ton_table[0], 1200);
    EXPECT_EQ(qsa_table[0], 4);
    // nr = 7 x 3 + 14 / 6 = 23, one more per bulletin.
    std::string expect = "VVV = ";
    const char* heads[] = {"NR 023 SMPL01 SOWR 071200 AAXX 07121 = ", "NR 024 SMPL20 SOWR 071200 AAXX 07121 = ",
                           "NR 025 SMPL30 SOWR 071200 AAXX 07121 = ", "NR 026 SMPL20 SOWR 071200 RRA AAXX 07121 = "};
    // The reports go out in the order 1, 3, 2, 4, not in numeric order, under the heads SMPL01,
    // SMPL20, SMPL30 and SMPL20 RRA.
    const char* reports[] = {synop_data1, synop_data3, synop_data2, synop_data4};
    for (int i = 0; i < 4; i++) expect += std::string(heads[i]) + reports[i] + pauses(5);
    EXPECT_EQ(text(0), expect + " ]" + pauses(5));
}

TEST_F(MilitaryBroadcast, MklCallsAndForecast)
{
    for (int hour : {0, 9, 23}) {
        SCOPED_TRACE(hour);
        fix_utc(1985, 6, 15, hour, 7, 14);
        reseed();
        mkl_broadcast();
        ASSERT_EQ(send_call, 1);
        std::string s = body(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            s, m,
            std::regex("VVV VVV VVV DE MKL MKL MKL ZNB [A-Z]{2} \\*" + pauses(23) +
                       "([A-Z][1-9][A-Z]) \\1 \\1 DE MKL MKL MKL = O GR 0([5-9]) = (([A-Z][1-9][A-Z] )+)(= PP TAFS.*)")))
            << s;
        // The GR figure, 5 to 9, equals the number of calls that follow, each three characters
        // plus a space.
        EXPECT_EQ(m[3].str().size(), 4u * std::stoul(m[2].str()));
        std::string taf = m[5].str();
        EXPECT_EQ(taf.size(), 198u);
        char hh[8];
        std::snprintf(hh, sizeof hh, "%02d00", hour);
        // The TAF section is exactly 198 characters and opens with the UTC hour as HH00, for
        // example 0900 at hour 9.
        EXPECT_TRUE(starts_with(taf, std::string("= PP TAFS = EGQK ") + hh + " "));
        EXPECT_TRUE(has(taf, " = EGVN "));
        EXPECT_EQ(taf.substr(taf.size() - 8), "+ DE MKL");
    }
}

TEST_F(MilitaryBroadcast, RadioSilenceOrder)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    nato_radio_silence();
    expect_nothing();
    fix_utc(1985, 6, 15, 10, 8, 14);
    reseed();
    nato_radio_silence();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    // The whole call-and-ZNB line, with its three 0x18 bytes, is sent again after five pauses, as
    // \1 enforces.
    EXPECT_TRUE(matches(body(0), "(([A-Z][1-9][A-Z]) \\2 \\2  \x18 \x18 \x18  ZNB [A-Z]{2})" + pauses(5) + "\\1 \\+"));
}

TEST_F(MilitaryBroadcast, AirDefenceLocalTimeInCutFigures)
{
    // At 20:05 UTC the local time is 04:05, using the eight-hour offset that the 11:59 case below
    // shows.
    fix_utc(1985, 6, 15, 20, 5, 3, 1);
    reseed();
    chinese_air_def();
    chinese_air_def_60wpm();
    expect_nothing();

    fix_utc(1985, 6, 15, 20, 5, 3, 2);
    reseed();
    // ton is set to 900 before the call, but the table records 2700, the broadcast's own tone.
    ton = 900;
    chinese_air_def();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(ton_table[0], 2700);
    EXPECT_EQ(spd_table[0], 27);
    EXPECT_EQ(qsa_table[0], 1);
    // Figures appear as cut letters (T, A, U, D, N for 0, 1, 2, 8, 9, as a2cut shows) mixed with
    // the uncut figures 3–7.
    std::string row = "[TAU34567DN]{6}  [TAU34567DN]{7}  T4T5" + pauses(5);
    std::string rows;
    for (int i = 0; i < 10; i++) rows += row;
    EXPECT_TRUE(matches(slot(0), rows + pauses(5))) << slot(0).substr(0, 80);

    fix_utc(1985, 6, 15, 3, 59, 3, 2);  // 11:59 local
    reseed();
    chinese_air_def_60wpm();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 60);
    rows.clear();
    for (int i = 0; i < 10; i++) rows += "NR [TAU34567DN]{4}  [TAU34567DN]{4}  AA5N" + pauses(5);
    EXPECT_TRUE(matches(slot(0), rows + pauses(5))) << slot(0).substr(0, 80);
}

TEST_F(MilitaryBroadcast, BomberDistressInThreeVoices)
{
    fix_utc(1985, 6, 15, 10, 7, 14);
    reseed();
    mil_acft_sos();
    expect_nothing();
    fix_utc(1985, 6, 15, 10, 15, 14);
    reseed();
    mil_acft_sos();
    ASSERT_EQ(send_call, 1);
    std::vector<voice> v = voices(slot(0));
    ASSERT_EQ(v.size(), 7u);
    // Maps each of the seven blocks to one of three voices. Index 0 of speeds and strengths is
    // unused because voices are numbered from 1.
    const int who[7] = {1, 1, 2, 3, 3, 1, 3};
    const int speeds[4] = {0, 16, 18, 19}, strengths[4] = {0, 2, 4, 3};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(v[i].spd, speeds[who[i]]);
        EXPECT_EQ(v[i].qsa, strengths[who[i]]);
    }
    std::string s = text(0);
    const std::string sos = "\x12 \x12 \x12";
    EXPECT_TRUE(starts_with(s, sos + " DE PQ6F PQ6F PQ6F +   " + pauses(5) + sos + " DE PQ6F PQ6F PQ6F QTH 15 NM SE DOVER 1015Z"));
    EXPECT_TRUE(has(s, "DDD " + sos + " DDD AFA3 AFA3 DE RY7Z RY7Z = PQ6F ENGINE FAILURE"));
    EXPECT_TRUE(has(s, "\x12 AFA3 DE PQ6F QTA DISTRESS ENGINES OPERATING QRF BASE K"));
    const std::string last = "\x12 CQ CQ CQ DE AFA3 AFA3 1015Z PQ6F QUM +";
    // Guards the substr below against a body shorter than the expected ending.
    ASSERT_GT(body(0).size(), last.size());
    EXPECT_EQ(body(0).substr(body(0).size() - last.size()), last);
}

TEST_F(MilitaryBroadcast, ClusterBeaconsOverTheHours)
{
    struct Case {
        int hour;
        std::string letters;
    } cases[] = {{7, "SPC"}, {21, "SCA"}, {17, "C"}, {3, "S"}, {4, "SP"}, {10, "PDC"}, {22, "SCA"}, {23, "SA"}, {19, "SC"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        fix_utc(1985, 6, 15, c.hour, 30);
        reseed();
        cluster_beacon();
        ASSERT_EQ(send_call, static_cast<int>(c.letters.size()));
        EXPECT_EQ(spd_table[0], 24);
        for (size_t k = 0; k < c.letters.size(); k++) {
            std::string s = slot(static_cast<int>(k));
            std::string text = s.substr(0, 5);
            // The beacon letter is the first non-space character of its five-character unit.
            EXPECT_EQ(text.find_first_not_of(' '), text.find(c.letters[k]));
            std::string expect;
            for (int i = 0; i < 100; i++) expect += text;
            EXPECT_EQ(s, expect + pauses(5));
            // Each letter has a fixed tone and strength. The first slot keys at 24, and later
            // slots at a speed between 18 and 25.
            const std::map<char, std::pair<int, int>> tq = {
                {'S', {1400, 2}}, {'P', {1300, 3}}, {'D', {1200, 2}}, {'C', {1500, 4}}, {'A', {1600, 1}}};
            EXPECT_EQ(ton_table[k], tq.at(c.letters[k]).first);
            EXPECT_EQ(qsa_table[k], tq.at(c.letters[k]).second);
            if (k > 0) {
                EXPECT_GE(spd_table[k], 18);
                EXPECT_LE(spd_table[k], 25);
            }
        }
    }
}

TEST_F(MilitaryBroadcast, WartimeGroundAndAircraftBySecond)
{
    struct Case {
        int second;
        std::string ground, aircraft;
    } cases[] = {
        {2, "PPPPP (GK[1-4][1-8]) DE CVG QRK 3 \\+",
         "PPPPPPPPP  CVG DE (GK[1-3][1-8]) = QRK\\? \\+" + pauses(8) +
             "PPPP CVG DE \\1 = QRK QTC = 30 7000 11 11 001 39 QSL\\? \\+"},
        {1, "PPPP (GK[1-4][1-8]) \\1 \\1 DE CVG CVG \\+", "PPPPP  CVG DE (GK[1-3][1-8]) = PSE AAA AAA AAA AAA AAA AAA AAA \\+"},
        {9, "PPPP (GK[1-4][1-8]) DE CVG AAA [0-3][0-9]{2} OK\\? \\+", "PPPPPPPPPP  CVG DE (GK[1-3][1-8]) QTR\\? \\+"},
        {6, "PPPP (GK[1-4][1-8]) DE CVG AAA [0-3][0-9]{2} OK\\? \\+", "PPPPPPPPPP  CVG DE (GK[1-3][1-8]) QTR\\? \\+"},
        {12, "PPPP (GK[1-4][1-8]) DE CVG QTR 1007 QSL\\? \\+", "PPPPPPPPPP  CVG DE (GK[1-3][1-8]) QTR\\? \\+"},
        {4, "PPPP (GK[1-4][1-8]) DE CVG QTR 1007 QSL\\? \\+",
         "PPPPPPPPP  CVG DE (GK[1-3][1-8]) = QRK\\? \\+" + pauses(8) +
             "PPPP CVG DE \\1 = QRK QTC = 30 7000 11 11 001 39 QSL\\? \\+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        fix_utc(1985, 6, 15, 10, 7, c.second);
        reseed();
        vvs_2ww_ground("GK", "CVG");
        vvs_2ww_aircraft("CVG", "GK");
        ASSERT_EQ(send_call, 2);
        // \1 in the closing line refers back to the GK call captured in the ground form, so both
        // exchanges must name the same aircraft.
        EXPECT_TRUE(matches(body(0), c.ground + pauses(8) + "PPPPP \\1 DE CVG OK RD OK \\+")) << body(0);
        EXPECT_TRUE(matches(body(1), c.aircraft + pauses(8) + "PPPP CVG DE \\1 OK RDOK \\+")) << body(1);
        EXPECT_GE(spd_table[0], 19);
        EXPECT_LE(spd_table[0], 24);
        EXPECT_GE(spd_table[1], 18);
        EXPECT_LE(spd_table[1], 23);
    }
}

TEST_F(MilitaryBroadcast, LocalNetEndsStraightKeyed)
{
    fix_utc(1985, 6, 15, 10, 7, 15);
    reseed();
    // At second 15 nothing is sent. At second 16 the third argument picks which of the two
    // exchanges is written.
    prewi_local("KGWB", "KGWA", 0);
    expect_nothing();
    fix_utc(1985, 6, 15, 10, 7, 16);
    reseed();
    prewi_local("KGWB", "KGWA", 0);
    prewi_local("KGWA", "KGWE", 1);
    ASSERT_EQ(send_call, 2);
    // The first station's exchange includes a long pause of 61 units before R CFM.
    EXPECT_EQ(body(0), "KGWB DE KGWA ZOK ZOH? K" + pauses(6) + "OK GA" + pauses(61) + "R CFM K" + pauses(3) + "]EE");
    EXPECT_TRUE(matches(body(1), "KGWA KGWA DE KGWE KGWE ZOH ZOK\\? K" + pauses(5) + "ZOH[12] K"));
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(rto_table[k], 0);
        EXPECT_GE(spd_table[k], 23);
        EXPECT_LE(spd_table[k], 30);
    }
}

TEST_F(MilitaryBroadcast, JapaneseDigitMap)
{
    std::set<char> signs(japanese_msg_digits, japanese_msg_digits + 9);
    EXPECT_EQ(std::strlen(japanese_msg_digits), 9u);
    EXPECT_EQ(signs.size(), 9u);
    for (char c : signs) {
        // The nine digit signs must all be distinct.
        EXPECT_GT(c, ' ');  // never a control byte (0x01 would swallow the next byte)
        // No digit sign falls in 'a'..'~'.
        EXPECT_FALSE(c >= 'a' && c <= '~');
    }
}

TEST_F(MilitaryBroadcast, JapaneseMessageAcrossMidnightAndMonthEnd)
{
    struct Case {
        int year, month, day, hour, minute;
        std::string stamp;
    } cases[] = {
        {1985, 6, 15, 10, 5, "151705"},  {1985, 6, 15, 16, 59, "152359"}, {1985, 6, 15, 17, 0, "160000"},
        {1985, 1, 31, 17, 30, "010030"}, {1985, 2, 28, 20, 1, "010301"},  {1984, 2, 28, 20, 1, "290301"},
        {1984, 2, 29, 23, 59, "010659"}, {1985, 4, 30, 18, 10, "010110"}, {1985, 12, 31, 22, 0, "010500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        fix_utc(c.year, c.month, c.day, c.hour, c.minute, 20);
        reseed();
        japanese_msg();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(katokana_table[0], 0);
        EXPECT_LE(spd_table[0], 27);
        std::smatch m;
        std::string s = body(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex("hr m# var l\\$ f p@@r w([0-9]+) b d@@o nr ([1-9][0-9]{2}) id & (" +
                                                      c.stamp + ") = (([TWA!K@M$R]{4} )*)\\+ K")))
            << s.substr(0, 90);
        // The figure after w counts the groups, and each group is four signs and a space, so the
        // group text is five times that count.
        EXPECT_EQ(m[4].str().size(), 5 * std::stoul(m[1].str()));
        // The body must contain no 0x01 byte, the byte that opens a parameter block.
        EXPECT_EQ(s.find('\x01'), std::string::npos);
    }
}

TEST_F(MilitaryBroadcast, AlarmSendsNothing)
{
    rt_alarm();
    expect_nothing();
}
