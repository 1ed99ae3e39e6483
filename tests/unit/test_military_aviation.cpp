// Air-force nets on a fixed clock: the weather code, the net control's call,
// the tactical message, the Polish and French exchanges, the synoptic
// broadcast and the Australian calls.
#include <cstring>
#include <set>

#include "military_test_util.h"
#include "stations/services/military_aviation.h"
#include "traffic/procedures.h"

namespace {

using traffic_test::pauses;

class AirForce : public MilitaryTest {};

TEST_F(AirForce, WeatherCodeInItsMinutes)
{
    // The code goes out only in the first five minutes of each half hour, minutes 0–4 and 30–34.
    const struct {
        int minute;
        bool on;
    } cases[] = {{0, true}, {4, true}, {5, false}, {29, false}, {30, true}, {34, true}, {35, false}, {59, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minute);
        fix_utc(2026, 12, 7, 12, c.minute, 15, 500);
        fresh();
        // stn() and the weather code both start from seed 7, so the gr left by stn() gives the
        // group count the broadcast is checked against.
        reseed(7);
        stn();
        int groups = gr;
        reseed(7);
        RAF_Main_Weather_Code();
        if (!c.on) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 16);
        std::string s = text(0);
        std::string figures;
        for (int i = 0; i < groups; i++) figures += "[0-9]{5} ";
        // The expected text is a five-letter group, then gr five-figure groups, then the QRU
        // trailer and 20 spaces.
        EXPECT_TRUE(matches(s, "[A-Z]{5} " + figures + " \\+  QRU  \\] {20}")) << s;
    }
}

TEST_F(AirForce, NetControlCallsAnOutstation)
{
    for (const char* ncs : {"MKL", "MPU", "MQP"}) {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
        raf_qso(ncs);
        ASSERT_EQ(send_call, 1);
        auto seg = segments(slot(0));
        ASSERT_EQ(seg.size(), 4u);
        std::smatch m;
        const std::string c = ncs;
        // The outstation call is letter, digit, letter. Each ZNB pair is sent twice, which \2 \2
        // and \3 \3 enforce.
        ASSERT_TRUE(std::regex_match(seg[1].text, m,
                                     std::regex("([A-Z][1-9][A-Z]) DE " + c +
                                                " QSA\\? ZNB ([A-Z]{2}) \\2 &ZNB ([A-Z]{2}) \\3 K   " + pauses(3))))
            << seg[1].text;
        std::string out = m[1];
        EXPECT_TRUE(matches(seg[2].text, c + " DE " + out + " QSA[2-4] ZNB  ([A-Z]{2}) \\1 K   "));
        EXPECT_TRUE(matches(seg[3].text, "OK \\]   ( {4})+"));
        EXPECT_GE(seg[1].ton, 1300);
        EXPECT_LE(seg[1].ton, 1599);
        EXPECT_GE(seg[1].spd, 20);
        EXPECT_LE(seg[1].spd, 23);
        // The outstation answers at a fixed 22, while the net control keys at 20 to 23 with a tone
        // of 1300 to 1599.
        EXPECT_EQ(seg[2].spd, 22);
        EXPECT_LT(rto_table[0], 40);
    }
}

TEST_F(AirForce, TacticalMessageAnnouncesOneGroupMore)
{
    fix_utc(2026, 12, 7, 12, 10, 13, 500);
    fresh();
    // At 12:10 nothing is sent; the message belongs to minute 9.
    aeaf_msg(2);
    EXPECT_EQ(send_call, 0);

    const struct {
        int pair, second;
        const char* call;
    } cases[] = {
        {2, 13, "Y69 V C13 QMM K"},
        {2, 14, "Y69 V C13 K"},
        {0, 15, "J51 V A83 QMM K"},
        {3, 16, "F78 V B23 K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        fix_utc(2026, 12, 7, 12, 9, c.second, 500);
        fresh();
        aeaf_msg(c.pair);
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
        // For "Y69 V C13" the called station is characters 0–2 and the calling station is
        // characters 6–8.
        std::string called(c.call, 3), calling(c.call + 6, 3);
        std::smatch m;
        std::string s = text(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex(std::string(c.call) + pauses(4) + called + " V " + calling +
                                                      "  NR 2 ii P ii T " + called +
                                                      " W 95 071209A GR ([0-9]+) = ((?:[0-9]{4} )*) = 071209A K {180}")))
            << s;
        // GR counts one group more than is sent: GR 12 comes with eleven four-figure groups.
        EXPECT_EQ(groups_of(m[2], "[0-9]{4} "), std::stoi(m[1]) - 1);
    }
}

TEST_F(AirForce, PolishExchangeLeavesFiveGroups)
{
    hist = 0;
    pol_af();
    // With hist 0 nothing is sent. With hist 1 the exchange goes out at second 16 but not at
    // second 15.
    EXPECT_EQ(send_call, 0);
    hist = 1;
    fix_utc(2026, 12, 7, 12, 30, 15, 500);
    fresh();
    pol_af();
    EXPECT_EQ(send_call, 0);

    fix_utc(2026, 12, 7, 12, 30, 16, 500);
    fresh();
    pol_af();
    ASSERT_EQ(send_call, 1);
    // gr is left at 5, the number of figure groups in the third segment.
    EXPECT_EQ(gr, 5);
    EXPECT_EQ(hand_table[0], 1);
    auto seg = segments(slot(0));
    ASSERT_EQ(seg.size(), 6u);
    std::smatch m;
    const std::string call = "([A-Z]{2}[1-9])";
    // Both calls are two letters and a digit, sent three times; m[2] is the answering station,
    // reused in every later segment.
    ASSERT_TRUE(std::regex_match(seg[1].text, m,
                                 std::regex(call + " \\1 \\1 DE " + call + " \\2 \\2 = 631 = K   ")));
    std::string a = m[2];
    EXPECT_EQ(seg[2].text, a + " " + a + " " + a + " = 619 = K   ");
    EXPECT_EQ(seg[3].text, a + " = 5 1230 = 516 681 222 504 103 = K   ");
    EXPECT_EQ(seg[4].text, a + " = K   ");
    EXPECT_EQ(seg[5].text, a + " = ]   " + pauses(45));
}

TEST_F(AirForce, SynopticBroadcastKeepsTheCallersKeying)
{
    fix_utc(2026, 12, 7, 12, 31, 15, 500);
    fresh();
    rea4();
    EXPECT_EQ(send_call, 0);

    fix_utc(2026, 12, 7, 12, 35, 15, 500);
    fresh();
    // hand and rto are set by the caller and must come through unchanged in the tables.
    hand = 1;
    rto = 7;
    rea4();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(slot(0), "REA4 REA4 = 07120 99900 11150 27627 64660 63206 10240 20169 70202 83530 93311 = REA4 K" +
                           pauses(45));
    expect_voice(0, 21, 1000, 4);
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(rto_table[0], 7);
}

TEST_F(AirForce, FrenchExchangeInThreeVoices)
{
    int skipped = until_queued(2, faf, [] {
        auto seg = segments(slot(0));
        ASSERT_EQ(seg.size(), 5u);
        EXPECT_EQ(seg[1].text, "FDC de FDC22 ZKE ZUI ZUH QSO FDC9 DJ3 ZBO 1 P FDC9 ii 1R FDC 21 K   ");
        EXPECT_EQ(seg[2].text, "FDC22 de FDC R *   ");
        EXPECT_EQ(seg[3].text, "FDC de FDC 9 ZKE ZUI QRN4 DJ3 ZGN FDC 22 K   ");
        EXPECT_EQ(seg[4].text, "FDC 9 FDC22 DE FDC R QMH DJ5 +   " + pauses(5));
        // Segments 2 and 4 both come from FDC and share one tone.
        EXPECT_EQ(seg[2].ton, seg[4].ton);
    });
    EXPECT_GT(skipped, 0);  // cond(5) fails about four times in five
}

TEST_F(AirForce, AustralianCalls)
{
    EXPECT_EQ(std::strlen(raafqtc001), 88u);
    raaf_a2g();
    ASSERT_EQ(send_call, 1);
    // The ground-to-air call, then eight pauses, the 88-character text and 45 pauses.
    EXPECT_EQ(slot(0), "^ 2YB 2YB 2YB v WN8A +" + pauses(8) + raafqtc001 + pauses(45));
    expect_voice(0, 15, 1700, 1);

    std::set<std::string> called;
    for (int i = 0; i < 200; i++) {
        clear_send_stack();
        raaf_a2a();
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = slot(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex("\\^ WN8A v ([A-Z0-9]{4}) \\+ {180}"))) << s;
        called.insert(m[1]);
    }
    EXPECT_EQ(called.size(), 10u);  // rows 1-10
    EXPECT_EQ(called.count("MP8F"), 0u);
    EXPECT_EQ(called.count("WN8A"), 0u);
}

}  // namespace
