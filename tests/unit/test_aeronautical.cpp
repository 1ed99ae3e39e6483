// The aeronautical stations: weather, ground answers, the Australian route,
// bearings, the fixed network, flying boats, the Soviet telegram, distress,
// air-ground tests, the Norwegian and ocean-route stations and the rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "stations/maritime/soviet_names.h"
#include "state/text_buffers.h"
#include "stations/services/aeronautical.h"
#include "station_test_util.h"
#include "traffic_test_util.h"

using namespace station_test;
using namespace traffic_test;

namespace {


// The signal's text, or "" when nothing was queued.
std::string queued()
{
    // send_call of zero stands for no signal, so the empty string means nothing was queued; only
    // slot 0 is read, which is why the test that queues two signals reads slot(1) itself.
    return send_call == 0 ? "" : plain(slot(0));
}

// Every test starts at 10:20:15.500 with both random sources seeded (52183 and 5) through
// fresh_draws, so the chance gates and drawn calls repeat from run to run.
class Aero : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        fresh_draws(52183, 5);
    }
    // Releases the fixed clock so a later test is not left at this moment.
    void TearDown() override { fix_clock(nullptr); }
};

// ---- tables ------------------------------------------------------------------

TEST(AeroTables, RowsAsGiven)
{
    // Each table is pinned by a first or last row, the last through its ROWS constant minus one,
    // so a change of row count shows up here.
    EXPECT_STREQ(acft[0], "DAGAR");
    EXPECT_STREQ(acft[52], "GABVG");
    EXPECT_STREQ(acft[ACFT_ROWS - 1], "ZKAMP");
    EXPECT_STREQ(acft_flying_boats[FLYING_BOAT_ROWS - 1], "ZKAMP");
    EXPECT_STREQ(acft_flying_boats2[0], "DAANE");
    EXPECT_STREQ(panam_grace[PANAM_GRACE_ROWS - 1], "KHYNM");
    EXPECT_STREQ(aust_gnd[AUST_GND_ROWS - 1], "VZWM");
    EXPECT_STREQ(aust_gnd_fb[AUST_GND_FB_ROWS - 1], "VZTZ");
    EXPECT_STREQ(aust_iata[AUST_IATA_ROWS - 1], "WYN");
    EXPECT_STREQ(aero_6210kcs[AERO_6210_ROWS - 1], "WCY");
    EXPECT_STREQ(aero_333kcs[1], "VTE");
    EXPECT_STREQ(nor[NOR_ROWS - 1], "NZ");
    EXPECT_STREQ(aerodromes[AERODROME_ROWS - 1], "ZW");
    EXPECT_STREQ(calling_333[CALLING_333_ROWS - 1], "YIA");
    EXPECT_STREQ(calling_327[CALLING_327_ROWS - 1], "DDX3");
    EXPECT_STREQ(gonio_375_sx[GONIO_375_ROWS - 1], "YLH");
    // The five-letter form matters: the abbreviated call built later takes the first, fourth and
    // fifth letters of an aircraft call.
    for (int i = 0; i < ACFT_ROWS; i++) EXPECT_EQ(std::strlen(acft[i]), 5u) << i;
    for (int i = 0; i < FLYING_BOAT2_ROWS; i++) EXPECT_EQ(std::string(acft_flying_boats2[i]).substr(0, 2), "DA");
    for (int i = 0; i < GONIO_375_ROWS; i++) EXPECT_GE(std::strlen(gonio_375_sx[i]), 3u) << i;
    // The abbreviation keeps the first letter and the last two: DAGAR gives DAR, the same rule the
    // tests rebuild by hand.
    create_short_call("DAGAR");
    EXPECT_STREQ(abr, "DAR");
}

// ---- weather and ground answers -------------------------------------------------

TEST_F(Aero, QCodeWeatherTwiceWithTheCallersParameters)
{
    // The caller's speed, tone and strength are set before the call so the slot tables can be
    // checked for carrying them unchanged.
    spd = 22;
    ton = 1100;
    qsa = 4;
    aero_wx("RDFG");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 22);
    EXPECT_EQ(ton_table[0], 1100);
    EXPECT_EQ(qsa_table[0], 4);
    std::string s = slot(0);
    std::smatch m;
    // Group 1 spans the whole report from QAM to the plus, and \1 after "ii ii" demands the report
    // be sent a second time identically; groups 2 to 6 are the wind direction, wind speed, QBA
    // hundreds, QFE and QFF.
    const std::regex form(
        "^CQ CQ CQ DE RDFG RDFG RDFG METEO \\* {12}"
        "(QAM = QAN RDFG / 1020 / ([0-9]{3}) DEG / ([0-9]+) KTS = QBA RDFG / 1020 / ([0-9]+)00 M = QNY NIL = "
        "QBB RDFG / 1020 / 2 / 300 FT / 3 / 1500 FT / 6 / 9000 FT = QFE RDFG ([0-9]+) MB = QFF RDFG ([0-9]+) MB \\+)"
        " {8}ii ii {4}\\1   \\+ DE RDFG \\] {20}$");
    ASSERT_TRUE(std::regex_match(s, m, form)) << s;
    EXPECT_LE(std::stoi(m[2]), 358);
    EXPECT_GE(std::stoi(m[3]), 100);
    EXPECT_LE(std::stoi(m[3]), 299);
    EXPECT_GE(std::stoi(m[4]), 10);
    EXPECT_LE(std::stoi(m[4]), 39);
    int qfe = std::stoi(m[5]), qff = std::stoi(m[6]);
    EXPECT_GE(qfe, 975);
    EXPECT_LE(qfe, 1049);
    // QFF lies one or two above QFE: a QFE of 1012 allows only 1013 or 1014.
    EXPECT_TRUE(qff == qfe + 1 || qff == qfe + 2);
}

// Second 7 queues nothing; second 9 always queues one answer. The loop runs without reseeding, so
// each call draws a new aircraft until both a German and a foreign one have been seen, or 200
// tries pass.
TEST_F(Aero, GroundAnswersAircraft)
{
    fix_utc(2026, 12, 7, 10, 20, 7, 500);
    clear_send_stack();
    gnd_ans_acft("PZP");
    EXPECT_EQ(send_call, 0);
    bool german = false, other = false;
    for (int k = 0; k < 200 && !(german && other); k++) {
        fix_utc(2026, 12, 7, 10, 20, 9, 500);
        clear_send_stack();
        gnd_ans_acft("DXX");
        ASSERT_EQ(send_call, 1);
        // str3 holds the aircraft call the generator drew, read here to rebuild the expected text.
        std::string a = str3, s = queued();
        // The search covers every row but the last, so the check also holds that the last row is
        // never drawn.
        ASSERT_GE(row_of(acft, ACFT_ROWS - 1, a), 0);
        if (a[0] == 'D') {
            german = true;
            EXPECT_EQ(s, a + " DXX QSL K" + pauses(6) + "TU ] EE" + pauses(5));
        } else {
            other = true;
            // A foreign aircraft is answered by its abbreviated call sent three times: GABVG
            // becomes GVG.
            std::string b = std::string(1, a[0]) + a[3] + a[4];
            EXPECT_TRUE(std::regex_match(s, std::regex(b + " " + b + " " + b + " DE DXX GM QRK([3-5] QSA[3-5])? K" +
                                                       pauses(6) + "TU \\] EE" + pauses(5))))
                << s;
        }
    }
    EXPECT_TRUE(german && other);
}

// Each case fixes one time of day; the second decides which reply, if any, follows the opening
// call.
TEST_F(Aero, AustralianRouteReplyBySecond)
{
    struct Case {
        int hour, minute, second;
        const char* reply;  // "" when nothing is queued
    };
    // The QAA digits follow the hour plus one: 10:20 gives 1120, and 23:20 wraps to 0020.
    const Case cases[] = {
        {10, 20, 15, ""},          {10, 20, 20, "QDL QDM"}, {10, 20, 30, "again"},
        {10, 20, 40, "QAA 11"},    {23, 20, 48, "QAA 00"},  {10, 20, 50, "QAH 10"},
        {10, 21, 20, "QDL QDM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + ":" + std::to_string(c.second));
        fix_utc(2026, 12, 7, c.hour, c.minute, c.second, 500);
        clear_send_stack();
        australian_aero();
        std::string s = queued();
        if (!*c.reply) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        EXPECT_EQ(qsa_table[0], 1);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, std::regex("^(\\S+) \\1 DE (\\S+) \\2 \\2 K")));
        std::string gnd = m[1], a = m[2];
        // Minutes divisible by three use the flying-boat ground and aircraft tables: minute 21
        // does, minute 20 does not.
        bool boats = c.minute % 3 == 0;
        if (boats) {
            EXPECT_GE(row_of(aust_gnd_fb, AUST_GND_FB_ROWS - 1, gnd), 0);
            EXPECT_GE(row_of(acft_flying_boats, FLYING_BOAT_ROWS - 1, a), 0);
        } else {
            EXPECT_GE(row_of(aust_gnd, AUST_GND_ROWS - 1, gnd), 0);
            EXPECT_GE(row_of(acft, ACFT_ROWS - 1, a), 0);
        }
        std::string b = std::string(1, a[0]) + a[3] + a[4];
        std::string r = c.reply, want;
        // For "again" the expected reply is the opening call itself, so the find below requires it
        // to appear a second time between pauses.
        if (r == "again") want = m[0].str();
        else if (r == "QDL QDM") want = gnd + " DE " + b + " QDL QDM " + iata + "? QDO 399 K";
        else if (r.rfind("QAA", 0) == 0) want = gnd + " DE " + b + " QAA " + iata + " " + r.substr(4) + "20 K";
        else want = gnd + " DE " + a + " QAH " + iata + " " + r.substr(4) + "20 K";
        EXPECT_GE(row_of(aust_iata, AUST_IATA_ROWS - 1, iata), 0);
        EXPECT_NE(s.find("    " + want + "    "), std::string::npos) << s;
        // The 26 characters are the six of "TU ]EE" and the 20 that pauses(5) must then take.
        EXPECT_EQ(s.substr(s.size() - 26), "TU ]EE" + pauses(5));
    }
}

// ---- bearings ----------------------------------------------------------------

TEST_F(Aero, BearingRequestByMode)
{
    // Off the second the parameters are drawn afresh and nothing is queued.
    fix_utc(2026, 12, 7, 10, 20, 16, 500);
    clear_send_stack();
    spd = 99;
    aero_qte(2, "EIP");
    EXPECT_EQ(send_call, 0);
    EXPECT_NE(spd, 99);
    struct Case {
        int mode;
        const char* df;
        bool queued;
    };
    // Modes 5 and 0 queue nothing; modes 2 and 6 use the direction finder given, the rest draw one
    // from the table of their mode.
    const Case cases[] = {{1, "", true}, {2, "EIP", true}, {3, "", true}, {4, "", true},
                          {5, "", false}, {6, "CSE9", true}, {0, "X", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        clear_send_stack();
        aero_qte(c.mode, c.df);
        ASSERT_EQ(send_call, c.queued ? 1 : 0);
        if (!c.queued) {
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        std::string s = queued();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, std::regex("^(\\S+) \\1 DE (\\S+) \\2 QTE\\? K")));
        std::string df = m[1], a = m[2];
        EXPECT_GE(row_of(acft, ACFT_ROWS, a), 0);
        if (c.mode == 1) {
            EXPECT_GE(row_of(gonio_375_sx, GONIO_375_ROWS, df), 0);
        }
        if (c.mode == 2 || c.mode == 6) {
            EXPECT_EQ(df, c.df);
        }
        if (c.mode == 3) {
            EXPECT_GE(row_of(aero_6210kcs, AERO_6210_ROWS, df), 0);
        }
        if (c.mode == 4) {
            EXPECT_GE(row_of(aust_gnd, AUST_GND_ROWS, df), 0);
        }
        // The bearing captured here, at most 358, must be repeated in the direction finder's
        // reply.
        ASSERT_TRUE(std::regex_search(s, m, std::regex(a + " DE " + df + " QTE ([0-9]{3})/A/1020/" + df + " K")));
        std::string b = m[1];
        EXPECT_LE(std::stoi(b), 358);
        bool six = c.mode == 6;
        // Every mode but 6 sends the run of 55 A's to be bearing-taken and then the reply; mode 6
        // instead moves the aircraft with QSY to another frequency and waits through long pauses.
        EXPECT_EQ(s.find(std::string(55, 'A')) != std::string::npos, !six);
        EXPECT_EQ(s.find(df + " R " + b + "/A/1020/" + df + " K") != std::string::npos, !six);
        EXPECT_EQ(s.find("QSY 6210/6563 K") != std::string::npos, six);
        if (six) {
            EXPECT_NE(s.find("QSY EE   " + pauses(20) + "GA   " + pauses(60)), std::string::npos);
        }
        // The 25 characters are "EE   " and the 20 of pauses(5).
        EXPECT_EQ(s.substr(s.size() - 25), "EE   " + pauses(5));
    }
}

// In the older procedure \1 is the direction finder, \2 the aircraft and \3 the bearing, which the
// ground sends twice and the aircraft reads back twice.
TEST_F(Aero, OlderBearingProcedure)
{
    struct Case {
        int mode;
        const char* df;
    };
    for (const Case& c : {Case{1, ""}, Case{2, "IRG"}, Case{3, ""}, Case{4, ""}, Case{5, ""}}) {
        SCOPED_TRACE(c.mode);
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        clear_send_stack();
        old_aero_qte(c.mode, c.df);
        ASSERT_EQ(send_call, 1);
        std::string s = queued();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            s, m,
            std::regex("(\\S+) \\1 DE (\\S+) \\2 A{55} \\2 \\+   "
                       "\\2 \\2 DE \\1 \\1 ([0-9]{3}) \\3 \\+   \\1 \\3 \\3 \\+   " +
                       pauses(5))))
            << s;
        std::string df = m[1];
        if (c.mode == 2) {
            EXPECT_EQ(df, "IRG");
        }
        if (c.mode == 3) {
            EXPECT_GE(row_of(aero_6210kcs, AERO_6210_ROWS, df), 0);
        }
        if (c.mode == 5) {
            EXPECT_GE(row_of(aero_333kcs, AERO_333_ROWS, df), 0);
        }
    }
    // Mode 6 has no older form and queues nothing.
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    clear_send_stack();
    old_aero_qte(6, "X");
    EXPECT_EQ(send_call, 0);
}

// ---- the fixed network ---------------------------------------------------------

TEST_F(Aero, FixedNetworkCancellations)
{
    // Second 7 is off the station's second and queues nothing.
    fix_utc(2026, 12, 7, 10, 20, 7, 500);
    clear_send_stack();
    aero_fixed("CXO22", "CXO", 5);
    EXPECT_EQ(send_call, 0);
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    aero_fixed("CXO22", "CXO", 0);  // no period: nothing, no fault
    EXPECT_EQ(send_call, 0);

    // Groups: 1 message number, 2 airport, 3 route figure, 4 minute of the time group, 5
    // addressees, 6 flight number, 7 suffix of the originator, 8 filing time; the closing "CXO
    // R\1" acknowledges the same message number.
    const std::regex msg_form(
        "([0-9]+)/1CXO = CNL (KMIA|KLGA) 0A(24|16) 5 0710(05|20) = (CMHA CCAOA|LWMO PPBE PABOA) FLIGHT ([0-9]+) CNLD = "
        "PAA(OA|PA) 07(1002|1017) \\+ K   CXO R\\1 \\+   " +
        pauses(5) + "$");
    int tests = 0, messages = 0;
    std::set<std::string> airports;
    for (int k = 0; k < 400; k++) {
        // Alternating minutes 5 and 20 checks that the time groups follow the clock: minute 5
        // gives 071005 and a filing time of 1002.
        int minute = k % 2 ? 20 : 5;
        fix_utc(2026, 12, 7, 10, minute, 10, 500);
        clear_send_stack();
        aero_fixed("CXO22", "CXO", 5);
        ASSERT_EQ(send_call, 1);
        std::string s = queued();
        if (s == "VVVV test de CXO +" + pauses(5)) {
            tests++;
            continue;
        }
        messages++;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, msg_form)) << s;
        airports.insert(m[2]);
        // The airport decides the rest of the message: KMIA goes with 24, CMHA CCAOA and OA, the
        // other airport with the other three.
        bool r0 = m[2] == "KMIA";
        EXPECT_EQ(m[3] == "24", r0);
        EXPECT_EQ(m[5] == "CMHA CCAOA", r0);
        EXPECT_EQ(m[7] == "OA", r0);
        EXPECT_EQ(m[4] == "20", minute == 20);
        EXPECT_EQ(m[8] == "1017", minute == 20);  // filed three minutes earlier
        int flight = std::stoi(m[6]);
        EXPECT_GE(flight, 2);
        EXPECT_LE(flight, 21);
        // The call preamble may open with three or more V's and repeat the called station; the
        // cancelled-route call sign follows the airport as well.
        const std::regex call("^(VVV+ )? CXO22 (CXO22 )?DE CXO CNL (CTI|TRU2) K   (CXO22 )?K   ");
        EXPECT_TRUE(std::regex_search(s, call)) << s;
        EXPECT_NE(s.find(r0 ? "CNL CTI K" : "CNL TRU2 K"), std::string::npos);
    }
    EXPECT_EQ(airports.size(), 2u);
    // cond(9) holds for 4 of 32 draws.
    EXPECT_GT(tests, 20);
    // Over 400 runs four in 32 gives 50 test lines expected; the bounds 20 and 90 leave room for
    // chance.
    EXPECT_LT(tests, 90);
}

// ---- flying boats, the Soviet telegram and distress ------------------------------

TEST_F(Aero, FlyingBoatAndSovietTelegramAndDistress)
{
    // Second 11 queues nothing; second 10 queues the flying-boat call.
    fix_utc(2026, 12, 7, 10, 20, 11, 500);
    clear_send_stack();
    german_fb("DORM");
    EXPECT_EQ(send_call, 0);
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    german_fb("DORM");
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string s = queued();
    ASSERT_TRUE(std::regex_match(s, m, std::regex("DORM DORM DE (\\S+) \\1 \\1 K   \\1 DE DORM K   " + pauses(5))));
    EXPECT_GE(row_of(acft_flying_boats2, FLYING_BOAT2_ROWS - 1, m[1]), 0);

    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    aeroflot("UXH", "RBUW");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 1);  // zeros keyed as T
    s = queued();
    // Pauses of three to seven groups separate the exchanges; group 6 holds five-figure groups
    // each followed by a blank, six characters apiece, so 15 groups make 90 characters.
    const std::regex form("^UXH UXH UXH DE RBUW RBUW K( {4}){3,7}ZDR TOW WAM RG1 K ( {4}){3,7}"
                          "IZ RBUW ([0-9]{2}) ([0-9]{2}) 0712 1020 = MSK (\\S+) = ((?:[0-9]{5} )+) = (\\S+) = DK \\? K"
                          "( {4}){3,7}R ZNN DSW \\]EE");
    ASSERT_TRUE(std::regex_search(s, m, form)) << s;
    EXPECT_LE(std::stoi(m[3]), 63);
    EXPECT_LE(std::stoi(m[4]), 63);
    // Both name tables are searched over 32 rows.
    EXPECT_GE(row_of(rus_qtc_name, 32, m[5]), 0);
    EXPECT_GE(row_of(rus_qtc_sender, 32, m[7]), 0);
    EXPECT_GE(m[6].length() / 6, 15u);
    EXPECT_LE(m[6].length() / 6, 34u);

    // Minute 21 queues nothing; minute 20 queues a text with no drawn part, so it is compared
    // whole, with a fixed speed of 15 and strength 1.
    fix_utc(2026, 12, 7, 10, 21, 10, 500);
    clear_send_stack();
    rus_acft_sos();
    EXPECT_EQ(send_call, 0);
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    rus_acft_sos();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 15);
    EXPECT_EQ(qsa_table[0], 1);
    EXPECT_EQ(queued(), "\x12  \x12  \x12  DE  RPLMD  RPLMD  RPLMD  QUG  SOS  QTH SEWER MYS $UKOTKA  + K" + pauses(5));
}

// ---- air-ground tests, Norway and the ocean route --------------------------------

TEST_F(Aero, AirGroundTests)
{
    fix_utc(2026, 12, 7, 10, 21, 10, 500);
    clear_send_stack();
    spd = 99;
    a2g_sx("AWB");
    EXPECT_EQ(send_call, 0);
    EXPECT_NE(spd, 99);  // odd minute: fresh parameters, no signal
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    a2g_sx("AWB");
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string s = queued();
    // The first exchange is the aircraft's test call, the second the ground AWB answering it with
    // a strength and readability report.
    ASSERT_TRUE(std::regex_match(s, m,
                                 std::regex("VVV VVV TEST DE (\\S+) \\1 \\1 QSA\\? QRK\\? \\+   \\^ \\1 DE AWB "
                                            "QSA[2-5] QRK[3-5] \\+   OK NW NIL \\]EE   EE   " +
                                            pauses(5))))
        << s;
    EXPECT_GE(row_of(acft, ACFT_ROWS, m[1]), 0);

    // Twenty calls with the random source running on give the same text, so the letters GA select
    // GABVG without a draw.
    for (int k = 0; k < 20; k++) {
        fix_utc(2026, 12, 7, 10, 20, 10, 500);
        clear_send_stack();
        a2g_dx_acft("GA", "VZCY");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(queued(), "VVV VVV TEST DE GABVG GABVG GABVG QSA? QRK? +" + pauses(12) +
                                "^VZCY DE GABVG GM TKS HR NW NIL ]EE " + pauses(5));
    }
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    a2g_dx_acft("QQ", "VZCY");  // no such letters: a drawn aircraft
    EXPECT_TRUE(std::regex_search(queued(), std::regex("^VVV VVV TEST DE [A-Z]{5} ")));
    fix_utc(2026, 12, 7, 10, 20, 10, 500);
    clear_send_stack();
    a2g_dx_gnd("AWB");
    EXPECT_TRUE(std::regex_match(queued(), std::regex("\\^ [A-Z]{5} DE AWB QSA[2-5] QRK[3-5] \\+" + pauses(4) + "EE" +
                                                      pauses(5))));
    // An odd minute queues nothing from the ground side either.
    fix_utc(2026, 12, 7, 10, 21, 10, 500);
    clear_send_stack();
    a2g_dx_gnd("AWB");
    EXPECT_EQ(send_call, 0);
}

TEST_F(Aero, NorwayAndOceanRoute)
{
    // Second 13 queues nothing from any of the three; second 12 queues one signal from each
    // Norwegian generator, filling slots 0 and 1.
    fix_utc(2026, 12, 7, 10, 20, 13, 500);
    clear_send_stack();
    norway_aero();
    norway_aero_qsx();
    panam_grace_net();
    EXPECT_EQ(send_call, 0);
    fix_utc(2026, 12, 7, 10, 20, 12, 500);
    clear_send_stack();
    norway_aero();
    norway_aero_qsx();
    ASSERT_EQ(send_call, 2);
    std::smatch m;
    std::string s = plain(slot(0));
    // Slot 0 is a ground station calling an L station whose last two letters come from the
    // Norwegian table; slot 1 is the L station's own call.
    ASSERT_TRUE(std::regex_match(
        s, m, std::regex("\\^ \\^ (\\S+) \\1 DE L(\\S\\S) GM QSA[2-5] QRK[3-5] \\+( {4}){4,7}TUEE" + pauses(5))))
        << s;
    EXPECT_GE(row_of(nor, NOR_ROWS, m[2]), 0);
    s = plain(slot(1));
    ASSERT_TRUE(std::regex_match(
        s, m, std::regex("\\^ (L\\S\\S) \\1 \\1 DE (\\S+) \\2 \\2 GM QRK\\? \\+( {4}){4,7}RNILTUEE" + pauses(5))))
        << s;
    std::set<std::string> grounds;
    // Each run is either one of three grounds calling or a VVV test, so four kinds in the set
    // means every form turned up in 100 runs.
    for (int k = 0; k < 100; k++) {
        fix_utc(2026, 12, 7, 10, 20, 12, 500);
        clear_send_stack();
        panam_grace_net();
        s = queued();
        if (std::regex_match(s, m, std::regex("\\^ (WBC|WRB|WRK) \\1 de (\\S+) \\2 \\2 GM \\+" + pauses(5)))) {
            grounds.insert(m[1]);
        } else {
            ASSERT_TRUE(std::regex_match(s, m, std::regex("\\^ VVV test de (\\S+) \\+" + pauses(5)))) << s;
            grounds.insert("VVV");
        }
        // The aircraft is group 2 in the ground call and group 1 in the test form, which has no
        // second group.
        EXPECT_GE(row_of(panam_grace, PANAM_GRACE_ROWS, m[2].matched ? m[2] : m[1]), 0);
    }
    EXPECT_EQ(grounds.size(), 4u);
}

// ---- the further stations --------------------------------------------------------

TEST_F(Aero, FurtherStations)
{
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    clear_send_stack();
    aerodrome_freq("DORM");
    ASSERT_EQ(send_call, 1);
    std::string s = queued();
    // The exchange is fixed apart from the three-letter aerodrome, which \1 holds through every
    // repetition.
    EXPECT_TRUE(std::regex_match(s, std::regex("DORM DORM DE ([A-Z]{3}) QEK\\? K   \\1 QEK K   DORM QEL K   \\1 C QEL "
                                               "\\+   " +
                                               pauses(60) +
                                               "DORM QTO K   \\1 DE DORM OK QRU GL TU \\] EE   TU \\] EE   " +
                                               pauses(5))))
        << s;

    // An aircraft of the ground's nation when one is drawn within ten.
    int same = 0;
    for (int k = 0; k < 50; k++) {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        clear_send_stack();
        acft_clg_gnd("PHA");
        ASSERT_EQ(send_call, 1);
        s = queued();
        // An aircraft call starting with P, the nation of PHA, counts here; more than 10 of 50 is
        // required.
        same += std::regex_search(s, std::regex(" P[A-Z]{4} "));
        const std::regex answer("[A-Z]{5} DE PHA R (TKS QRU GB \\] EE|QSY EE)   " + pauses(5) + "$");
        EXPECT_TRUE(std::regex_search(s, answer)) << s;
    }
    EXPECT_GT(same, 10);
    // Two German stations: the departure with an aerodrome.
    std::smatch m;
    int departures = 0;
    for (int k = 0; k < 20; k++) {
        fix_utc(2026, 12, 7, 10, 20, 15, 500);
        clear_send_stack();
        acft_clg_gnd("DDX");
        s = queued();
        // Runs without the departure form are skipped; more than 15 of 20 must carry one.
        if (!std::regex_search(s, m, std::regex("^DDX (D[A-Z]{4}) DEP 1020 ([A-Z]{2}) K   \\1 DE DDX R TKS"))) continue;
        departures++;
        EXPECT_GE(row_of(aerodromes, AERODROME_ROWS, m[2]), 0);
    }
    EXPECT_GT(departures, 15);
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    clear_send_stack();
    int_clg_333();
    EXPECT_EQ(send_call, 2);  // odd second: a second call
    fix_utc(2026, 12, 7, 10, 20, 16, 500);
    clear_send_stack();
    clg_327();
    EXPECT_EQ(send_call, 1);

    // Only the millisecond differs, 501 against 500, and it switches aero_wx_au between the MVL
    // and the QFA report; both leave their text in str.
    fix_utc(2026, 12, 7, 10, 20, 15, 501);
    clear_send_stack();
    aero_wx_au();
    const std::regex mvl("MVL QAM [5-9][0-9] F / [0-3][0-9]{2} / [12][0-9]{2} KTS "
                         "QNH [0-9]{3,4} QBA [12][0-9]00 FT QBB [1-4][0-9]00 FT \\+ K");
    EXPECT_TRUE(std::regex_match(std::string(str), mvl)) << str;
    fix_utc(2026, 12, 7, 10, 20, 15, 500);
    clear_send_stack();
    aero_wx_au();
    const std::regex qfa("QFA CBR SYD QBI QAM [5-9][0-9] F / [0-3][0-9]{2} / [12][0-9]{2} "
                         "KTS QBA [12][0-9]00 FT QBB [1-4][0-9]00 FT  \\+ K");
    EXPECT_TRUE(std::regex_match(std::string(str), qfa)) << str;
    // The QFA report is built without queuing a signal.
    EXPECT_EQ(send_call, 0);

    // aero_message returns the msg buffer itself, as the equality below shows.
    EXPECT_TRUE(std::regex_match(std::string(aero_message()), std::regex("QTO QAY [A-Z]{5}  [0-3][0-9]{2} 1020")));
    EXPECT_STREQ(aero_message(), msg);

    // Three kinds come from australian_gnd and four from aero_stn, so seven in 60 runs means each
    // form was reached.
    std::set<std::string> kinds;
    for (int k = 0; k < 60; k++) {
        fix_utc(2026, 12, 7, 10, 20, 16, 500);
        clear_send_stack();
        australian_gnd();
        ASSERT_EQ(send_call, 1);
        s = queued();
        ASSERT_TRUE(std::regex_search(s, m, std::regex("^([A-Z]{3}) \\1 \\1 DE (VZ[A-Z]{2}) QRK [3-5] K( {4}){5,10}")))
            << s;
        std::string rest = m.suffix();
        if (rest.find(" QDM ") != std::string::npos) kinds.insert("QDM");
        else if (rest.find("QAZ") != std::string::npos) kinds.insert("QAZ");
        else if (rest.find(" QAM ") != std::string::npos) kinds.insert("wx");

        fix_utc(2026, 12, 7, 10, 20, 16, 500);
        clear_send_stack();
        aero_stn("VZSY", "VZML");
        ASSERT_EQ(send_call, 1);
        // The station's speed is one of two fixed values, 16 or 21.
        EXPECT_TRUE(spd_table[0] == 16 || spd_table[0] == 21);
        s = queued();
        if (s.find("QDM") != std::string::npos) kinds.insert("stn QDM");
        else if (s.find("QGN VZML") != std::string::npos) kinds.insert("stn QGN");
        else if (s.find("QGO VZML STORM") != std::string::npos) kinds.insert("stn QGO");
        else if (s.find("VVV VVV DE VZSY VZSY VZSY") != std::string::npos) kinds.insert("stn marker");
    }
    EXPECT_EQ(kinds.size(), 7u);
}

}  // namespace
