// Naval odds and fixed nets on a fixed clock.
#include "naval_test_fixture.h"

#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/naval_odds.h"

namespace {

class NavalOdds : public NavalTest {
protected:
    void SetUp() override
    {
        NavalTest::SetUp();
        // Cleared after the base setup so each test starts with it at zero, whatever an earlier
        // test left.
        anm_sent = 0;
    }
};

// The same helper as in the call-up tests, repeated here because each file keeps its own anonymous
// namespace.
std::string line_of(const std::string& s) { return NavalTest::body(traffic_test::plain(s)); }

TEST_F(NavalOdds, StoredTextsAndSchedule)
{
    // Fixed lengths catch any change to the stored texts. Neither text may contain a '%'
    // character.
    EXPECT_EQ(std::strlen(kor_msg_001), 322u);
    EXPECT_EQ(std::strlen(philips_code_uspx_2), 572u);
    EXPECT_EQ(std::strchr(kor_msg_001, '%'), nullptr);
    EXPECT_EQ(std::strchr(philips_code_uspx_2, '%'), nullptr);
    EXPECT_TRUE(matches(kor_msg_001, "\\d{4} \\d{4} \\d{4} = (?:[A-Z]{5} )*[A-Z]{5}"));
    int last = -1;
    // Rows must run in strictly rising last_hour order and end at 23.
    for (const rn_coast_row& r : rn_coast_schedule) {
        EXPECT_GT(r.last_hour, last);
        last = r.last_hour;
        // Each row's calls are two or more three-letter calls separated by single spaces.
        EXPECT_TRUE(matches(r.calls, "[A-Z]{3}(?: [A-Z]{3})+")) << r.calls;
    }
    EXPECT_EQ(last, 23);
    // The last row of skorea_net_2 is HRCB. The Korean test below leaves that row out of the ship
    // check.
    EXPECT_STREQ(skorea_net_2[SKOREA_NET_2_ROWS - 1], "HRCB");
}

// For each hour, the coasts called over 150 seeds must be exactly the listed set, and
// rn_coast_count must equal listed.
TEST_F(NavalOdds, BritishShipCallsACoastOfTheHour)
{
    const struct {
        int hour, minute;
        std::set<std::string> coasts;
        int listed;
    } cases[] = {
        {2, 30, {"ARM", "CKN", "VHK", "VHM", "VIS"}, 6},
        {13, 10, {"CFH", "GKS", "GXO"}, 4},
        {0, 5, {"CKN", "VHK", "VHM", "VIS"}, 5},
        {7, 5, {"ARL", "ARM", "GKS", "GXO", "VTF"}, 6},
        {23, 59, {"CFH", "CKN", "VHM", "VIS"}, 5},
    };
    void (*const procs[])() = {rn_4mhz, rn_6mhz, rn_8mhz};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        fix_utc(1985, 6, 15, c.hour, c.minute, 14);
        reseed();
        std::set<std::string> seen;
        for (int k = 0; k < 150; k++) {
            // Each pass gets its own seed and an empty stack, so the one-call assertion counts
            // only this pass.
            seed(k);
            clear_send_stack();
            // k%3 cycles through the 4, 6 and 8 MHz procedures, 50 passes each.
            procs[k % 3]();
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(rn_coast_count, c.listed);
            std::smatch m;
            std::string l = line_of(slot(0));
            ASSERT_TRUE(std::regex_match(l, m, std::regex("([A-Z]{3})  \\1  \\1  DE (\\S+) \\2 \\2 K"))) << l;
            seen.insert(m[1]);
            // The ship must come from rn_vsl with its last row left out.
            EXPECT_TRUE(in_rows(m[2], rn_vsl, RN_VSL_ROWS - 1)) << m[2];
            EXPECT_GE(spd_table[0], 16);
            EXPECT_LE(spd_table[0], 22);
        }
        EXPECT_EQ(seen, c.coasts);
    }
}

// At some minutes an announcement is queued before the exchange. At minute 31 only the exchange is
// queued.
TEST_F(NavalOdds, KoreanCoastAnnouncementThenExchange)
{
    const struct {
        int minute;
        const char* cq;  // nullptr: no announcement
    } cases[] = {
        {30, "CQ CQ CQ DE HLU HLU HLU QSS NO K"},
        {0, "CQ CQ CQ DE HLC HLC HLC QSS 2T5T 259T QSX 2T91 K"},
        {25, "CQ CQ CQ DE HLE HLE HLE QSS U583 QSX UTNA K"},
        {50, "CQ CQ CQ DE HLK HLK HLK QSS 2T5T QSX 2T91 KHZ PSE K"},
        {55, "CQ CQ CQ DE HLY HLY HLY QSS ANT7 U56T QSX UTNA + K"},
        {31, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        fix_utc(1985, 6, 15, 10, c.minute, 14);
        reseed();
        korean_maritime();
        // ex is the slot index of the exchange: 1 after an announcement, otherwise 0.
        int ex = c.cq ? 1 : 0;
        ASSERT_EQ(send_call, ex + 1);
        if (c.cq) {
            EXPECT_EQ(line_of(slot(0)).find(c.cq) != std::string::npos, true) << slot(0);
            EXPECT_EQ(spd_table[0], 27);
            EXPECT_EQ(ton_table[0], 1800);
            EXPECT_EQ(qsa_table[0], 2);
        }
        std::string s = slot(ex);
        // The ship's voice: the exchange's own tone, raised by 500.
        ASSERT_EQ(s[0], 0x01);
        // The tone sits at bytes 3 and 4, low byte first. Example: 0xDC and 0x05 give 220 + 1280 =
        // 1500.
        int tone = static_cast<unsigned char>(s[3]) + 256 * static_cast<unsigned char>(s[4]);
        EXPECT_GE(tone, 1300);
        EXPECT_LE(tone, 2499);
        std::string l = line_of(s);
        std::smatch m;
        // Odd minutes use the HR 1 call and even minutes use the QTC call. The message stamp is
        // 15/6 with the minute in two figures.
        std::string call = c.minute & 1 ? "(\\S+) \\1 DE (\\S+) \\2 HR 1 K" : "(\\S+) \\1 \\1 DE (\\S+) \\2 \\2 QTC K";
        ASSERT_TRUE(std::regex_search(l, m, std::regex("^" + call + " {3}\\2 DE \\1 GA {3}< \\2 NR[1-5] >NC 15/6 10" +
                                                       std::to_string(c.minute / 10) + std::to_string(c.minute % 10) +
                                                       " = ")))
            << l;
        EXPECT_TRUE(in_rows(m[1], skorea_net_1, SKOREA_NET_1_ROWS));
        EXPECT_TRUE(in_rows(m[2], skorea_net_2, SKOREA_NET_2_ROWS - 1));
        // The exchange ends with kor_msg_001, the QSL and TUee.
        EXPECT_TRUE(ends_with(l, std::string(kor_msg_001) + " + K   DE " + std::string(m[1]) + " QSL K   TUee"));
    }
}

TEST_F(NavalOdds, AirForceNetControlAndStation)
{
    std::set<std::string> stations;
    for (int minute : {7, 9}) {
        fix_utc(1985, 6, 15, 10, minute, 3);
        reseed();
        // Minute 7 gives the control's call and minute 9 gives the station's call. Together they
        // must reach 20 distinct stations.
        for (const std::string& s : over_seeds([] { usaf_fixed_net(usaf_net_2, 21); }, 300)) {
            std::smatch m;
            std::string re = minute == 7 ? "AFC2 AFC2 V (\\S+) \\1 K" : "VVV (\\S+) \\1 V AFC2 AFC2 K";
            std::string l = line_of(s);
            ASSERT_TRUE(std::regex_match(l, m, std::regex(re))) << s;
            stations.insert(m[1]);
        }
    }
    EXPECT_EQ(stations.size(), 20u);  // rows 1..20: row 0 is the control, row 21 past n
    EXPECT_FALSE(stations.count("AFC2"));
    EXPECT_FALSE(stations.count("AKC5"));
    fix_utc(1985, 6, 15, 10, 7, 4);
    reseed();
    // At second 4 the net stays silent for every seed.
    for (const std::string& s : over_seeds([] { usaf_fixed_net(usaf_net_1, 21); }, 20)) EXPECT_EQ(s, "");
}

TEST_F(NavalOdds, OldPolishNavyLeavesItsCallOpenAtSecondsZeroAndThirty)
{
    fix_utc(1985, 6, 15, 10, 7, 30);
    reseed();
    // At second 30 nothing is queued. Hand keying at spd1-2 stays set, and the call is left open.
    old_polish_navy();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(hand, 1);
    EXPECT_EQ(spd, spd1 - 2);
    std::string open = traffic_test::open_slot();
    std::smatch m;
    // The open call is repeated after 8 or 9 pauses.
    ASSERT_TRUE(std::regex_match(open, m, std::regex("(P[A-Z]{2} P[A-Z]{2} DE P[A-Z]{2} P[A-Z]{2} QTC K)(?: {4}){8,9}\\1")))
        << open;
    // The next signal of the pass carries it with the keying left in force.
    int left = spd;
    // Queuing an empty signal shows the open call is carried with hand keying and the speed that
    // was left in force.
    send_stack("");
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(spd_table[0], left);

    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    old_polish_navy();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(sz_table[0], 1);
    std::string l = line_of(slot(0));
    ASSERT_TRUE(std::regex_match(l, m,
                                 std::regex("P[A-Z]{2} P[A-Z]{2} DE P[A-Z]{2} P[A-Z]{2} QTC K(?: {4}){8,9}NR [1-4]\\d GR "
                                            "(\\d\\d) 1506 1000 =  ((?:\\d{4} )+) \\+ OK\\?(?: {4}){5}OK \\] ee")))
        << l;
    int g = std::stoi(m[1]);
    EXPECT_GE(g, 20);
    EXPECT_LE(g, 49);
    // Groups are four figures plus a space. Example: GR 25 needs 125 characters.
    EXPECT_EQ(m[2].length() / 5, static_cast<size_t>(g));

    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    old_polish_navy_rcvr();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_TRUE(matches(line_of(slot(0)),
                        "(P[A-Z]{2}) DE (P[A-Z]{2}) QRV K(?: {4}){40,59}\\1 DE \\2 OK QSL NR [1-4]\\d K {12}\\] ee"));
    fix_utc(1985, 6, 15, 10, 7, 4);
    reseed();
    // At second 4 neither the sender nor the receiver queues anything.
    old_polish_navy();
    old_polish_navy_rcvr();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(NavalOdds, ChineseNavyMessage)
{
    fix_utc(1985, 6, 10, 10, 7, 14);
    reseed();
    chinese_navy();
    ASSERT_EQ(send_call, 1);
    std::smatch m;
    std::string l = line_of(slot(0));
    ASSERT_TRUE(std::regex_match(
        l, m, std::regex("HR MSGS GA PSE CY {8}NR \\d+ CK 550 35 0610 1007 = = ((?:[TAU34567D]{3} )+)AR")))
        << l;
    // The group count lies between 29 and 298; each three-character group takes 4 characters.
    EXPECT_GE(m[1].length() / 4, 29u);
    EXPECT_LE(m[1].length() / 4, 298u);
}

TEST_F(NavalOdds, SpwByMinute)
{
    fix_utc(1985, 6, 15, 14, 32, 14);
    reseed();
    // At minute 32 SPW sends its traffic list at speed 24.
    spw("8404,0");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(slot(0).rfind("CQ CQ CQ DE SPW SPW SPW TFC LIST *", 0), 0u);
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 1200);
    EXPECT_EQ(qsa_table[0], 4);

    fix_utc(1985, 6, 15, 14, 35, 14);
    reseed();
    spw("8404,0");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 27);
    // At minute 35 the exchange runs at speed 27 and has 40 to 69 pauses before the QSL.
    EXPECT_TRUE(matches(line_of(slot(0)), "QRZ\\? DE SPW K {24}3ZL301 DE SPW WITAM QRV K(?: {4}){40,69}3ZL301 DE SPW "
                                          "QSL K {24}R QRU  73 GB DE SPW \\]EE"));

    fix_utc(1985, 6, 15, 14, 36, 14);
    reseed();
    spw("4201,0");
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    // Each pair is a 0x01 control byte followed by a speed value. There are ten of each, one for
    // every QSX line.
    EXPECT_EQ(count(s, std::string("\x01\x20", 2)), 10u);  // speed 32 before each line
    EXPECT_EQ(count(s, std::string("\x01\x50", 2)), 10u);  // speed 80 before each run of e
    std::string p = plain(s);
    static const std::regex qsx("DE SPW SPW   QSX 4201,0 KHZ  AZIM (\\d\\d) e{31}(?: {4}){15}");
    std::vector<int> az;
    for (std::sregex_iterator it(p.begin(), p.end(), qsx), end; it != end; ++it) az.push_back(std::stoi((*it)[1]));
    ASSERT_EQ(az.size(), 10u);
    EXPECT_EQ(az[0] % 2, 0);
    EXPECT_LE(az[0], 10);
    // The azimuths start even at 10 or below and climb by 2. Example: 4, 6, ... 22.
    for (size_t i = 1; i < az.size(); i++) EXPECT_EQ(az[i], az[i - 1] + 2);
}

TEST_F(NavalOdds, TimeStringEndsTheSignal)
{
    fix_utc(1985, 6, 15, 14, 5, 14);
    reseed();
    time_strings();
    ASSERT_EQ(send_call, 1);
    // The signal is just the HHMM time followed by 5 pauses.
    EXPECT_EQ(slot(0), "1405" + pauses(5));
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_EQ(spd_table[0], 27);
    EXPECT_EQ(ton_table[0], 800);
    EXPECT_EQ(qsa_table[0], 4);
}

TEST_F(NavalOdds, DriftNetBuoysFaintOnTheQuarterMinute)
{
    fix_utc(1985, 6, 15, 14, 5, 30);
    reseed();
    drift_net_buoys("DY68");
    ASSERT_EQ(send_call, 1);
    // At second 30 the call sits between 20 and 6 pauses, with qsa 0.
    EXPECT_EQ(slot(0), pauses(20) + "DY68" + pauses(6));
    EXPECT_EQ(qsa_table[0], 0);
    EXPECT_EQ(spd_table[0], 15);
    fix_utc(1985, 6, 15, 14, 5, 31);
    reseed();
    drift_net_buoys("DY68");
    // At second 31 neither the buoys nor the buzzer queues anything.
    EXPECT_EQ(send_call, 0);
    buzzer();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(NavalOdds, AlgerianCalls)
{
    fix_utc(1985, 6, 15, 10, 9, 14);
    reseed();
    // Every one of the 40 seeds must queue a QRK? QTC call at minute 9.
    for (const std::string& s : over_seeds(algerian_navy, 40)) {
        ASSERT_FALSE(s.empty());
        EXPECT_TRUE(matches(line_of(s), "([A-Z]{2}[1-8]\\d) \\1 DE ([A-Z]{2}[1-8]\\d) \\2 QRK\\? QTC K")) << s;
    }
    EXPECT_EQ(qsa_table[0], 1);
    // Only the first table entry is checked; its tone must lie between 450 and 649.
    EXPECT_GE(ton_table[0], 450);
    EXPECT_LE(ton_table[0], 649);
    fix_utc(1985, 6, 15, 10, 10, 14);
    reseed();
    algerian_navy();
    EXPECT_EQ(send_call, 0);
}

TEST_F(NavalOdds, PressNetExchanges)
{
    fix_utc(1985, 6, 15, 10, 9, 3);
    reseed();
    prewi_local2("KGWA", 0);
    ASSERT_EQ(send_call, 1);
    // At minute 9 the stored press text is sent, followed by the NEEL call.
    EXPECT_EQ(line_of(slot(0)), std::string(philips_code_uspx_2) + "+ NEEL DE KGWA K");
    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    // At minute 7 with mode 0 the exchange carries 61 pauses before R CFM K.
    for (const std::string& s : over_seeds([] { prewi_local2("KGWA", 0); }, 20))
        EXPECT_TRUE(matches(line_of(s), "KGW[BCDEG] DE KGWA ZOK ZOH\\? K {24}OK GA(?: {4}){61}R CFM K {12}\\]EE")) << s;
    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    prewi_local2("KGWD", 1);
    // Mode 1 is the reply side, ending in ZOH1 or ZOH2.
    EXPECT_TRUE(matches(line_of(slot(0)), "KGWA KGWA DE KGWD KGWD ZOH ZOK\\? K {20}ZOH[12] K"));
    fix_utc(1985, 6, 15, 10, 7, 4);
    reseed();
    prewi_local2("KGWD", 1);
    // At second 4 mode 1 queues nothing.
    EXPECT_EQ(send_call, 0);
}

TEST_F(NavalOdds, DanishNavyCall)
{
    for (int second : {15, 16}) {
        fix_utc(1985, 6, 15, 10, 7, second, 3);  // odd milliseconds: the line is carried
        reseed();
        std::set<std::string> ships;
        for (const std::string& s : over_seeds([] { dan_navy("OVC"); }, 200)) {
            std::smatch m;
            // An odd second gives the QSA? call and an even second gives the QTC call. The line
            // may begin with one pause.
            std::string re = second & 1 ? "OVC OVC DE (\\S+) \\1 QSA\\? K" : "OVC OVC OVC DE (\\S+) \\1 \\1 QTC K";
            std::string l = line_of(s);
            ASSERT_TRUE(std::regex_match(l, m, std::regex("(?: {4})?" + re))) << l;
            ships.insert(m[1]);
            EXPECT_EQ(hand_table[0], 1);
        }
        // Seven distinct ships over 200 seeds, and OVAA is never among them.
        EXPECT_EQ(ships.size(), 7u);
        EXPECT_FALSE(ships.count("OVAA"));
    }
    // Even milliseconds (4) queue nothing.
    fix_utc(1985, 6, 15, 10, 7, 15, 4);
    reseed();
    dan_navy("OVC");
    EXPECT_EQ(send_call, 0);
}

TEST_F(NavalOdds, IndianAndThaiNavies)
{
    fix_utc(1985, 6, 15, 10, 7, 14, 2);
    reseed();
    ins();
    // With milliseconds 2 the short call is queued with rto 30.
    EXPECT_EQ(rto_table[0], 30);
    EXPECT_TRUE(matches(line_of(slot(0)), "([A-Z]{2}[0-8]) \\1 DE INS INS K"));
    fix_utc(1985, 6, 15, 10, 7, 14, 3);
    reseed();
    // With milliseconds 3 the full exchange is queued, ending in the QTR, QTH and QRD lines.
    ins();
    EXPECT_TRUE(matches(line_of(slot(0)),
                        "INS INS DE ([A-Z]{2}[0-8]) \\1 QTC K {3}\\1 \\1 DE INS INS QRV K {3}INS DE \\1 QTR 1007  QTH "
                        "XBB22  QRD XFD33 RPT AL K {3}\\1 DE INS = QTR 1007 QTH XBB22 QRD XFD33 K {3}\\1 >"));

    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    th_navy_ship();
    std::smatch m;
    std::string l = line_of(slot(0));
    ASSERT_TRUE(std::regex_match(l, m,
                                 std::regex("([A-Z0-9]{4} )\\1DE ([A-Z0-9]{4} )\\2 QSA\\? QTC K {32}\\2 NR \\d+ GR (\\d+) "
                                            "15 1007 = ((?:[A-Z]{5} )+) = \\+ K {24}QRU 73 \\] ee")))
        << l;
    // The message holds exactly its GR count of five-letter groups.
    EXPECT_EQ(m[4].length() / 6, static_cast<size_t>(std::stoi(m[3])));
    fix_utc(1985, 6, 15, 10, 7, 3);
    reseed();
    th_navy_coast();
    // The coast waits 60 to 119 pauses before the QSL.
    EXPECT_TRUE(matches(line_of(slot(0)),
                        "([A-Z0-9]{4} )DE ([A-Z0-9]{4} ) QSA[2-4] QRV K(?: {4}){60,119}\\1DE \\2 QSL NR \\d+ K {24}73 \\] EE"));
    fix_utc(1985, 6, 15, 10, 7, 4);
    reseed();
    // At second 4 neither the Thai ship nor the Thai coast queues anything.
    th_navy_ship();
    th_navy_coast();
    EXPECT_EQ(send_call, 0);
}

}  // namespace
