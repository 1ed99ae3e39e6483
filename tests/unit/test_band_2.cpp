// The band plan of 2000-2999 kHz run whole at fixed clocks with seeded
// random sources: its telling entries on what they queue and a sweep of
// the dial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_2/texts.h"
#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

#include "engine_test_util.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::pauses;
using traffic_test::slot;

// Every test here runs the band_2 plan through the shared BandPlanTest fixture. Its helpers tune,
// text, slot_with and the settings tables read what the last pass queued.
class Band2 : public BandPlanTest {
protected:
    Band2() : BandPlanTest(band_2, 2654435761u) {}
};

// ---- alternatives and settings made before the schedule -----------------

TEST_F(Band2, NavalBroadcastInItsHoursElseTheMarkerTapeWithThePreSettings)
{
    // At 05:10 on the 15th the naval broadcast runs, and find must return 0: its call-up has to
    // open the text, not just appear somewhere in it.
    tune(2755, june(15, 5, 10, 0, 1));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find("CGNS CGNS CGNS DE CKN CKN CKN"), 0u);

    // At 10:10 the marker tape runs instead. The speed, tone and strength checked below are the
    // ones made before the schedule, read from slot 0.
    tune(2755, june(15, 10, 10, 0, 1));
    ASSERT_EQ(send_call, 1);
    EXPECT_NE(text(0).find("VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E"), std::string::npos);
    EXPECT_EQ(spd_table[0], 23);
    EXPECT_EQ(ton_table[0], 1200);
    EXPECT_EQ(qsa_table[0], 2);
}

TEST_F(Band2, NatoBroadcastAtNightInThreeHoursTheTapeInTheOtherNightHours)
{
    struct Case {
        int hour;
        const char* head;  // nullptr: nothing
    };
    // Hours 0, 4 and 18 give the broadcast, hours 2 and 21 give the tape, and daytime hour 10
    // gives nothing.
    const Case cases[] = {{0, "NAWS NAWS NAWS DE PBC"}, {4, "NAWS NAWS NAWS DE PBC"}, {18, "NAWS NAWS NAWS DE PBC"},
                          {2, "VVV VVV VVV DE PBC"},    {21, "VVV VVV VVV DE PBC"},   {10, nullptr}};
    for (const Case& c : cases) {
        tune(2581, june(15, c.hour, 20, 0, 1));
        if (!c.head) {
            EXPECT_EQ(send_call, 0) << c.hour;
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.hour;
        EXPECT_NE(text(0).find(c.head), std::string::npos) << c.hour;
        // One comparison checks both branches: speed 23 together with tone 1500 must hold exactly
        // when the head starts with V. So hour 2 expects true, and hour 0 expects at least one of
        // the two to differ.
        EXPECT_EQ(spd_table[0] == 23 && ton_table[0] == 1500, c.head[0] == 'V') << c.hour;
    }
}

TEST_F(Band2, ThreeCoastStationsShare2050kHzInFiveMinuteWindows)
{
    const struct {
        int minute;
        const char* call;
    } cases[] = {{32, "DE HLP HLP HLP QRU? QSX 2T91 K"}, {37, "DE HLK HLK HLK QRU? QSX 2T91"},
                 {47, "DE HLC HLC HLC QRU? QSX U T N A K"}, {42, nullptr}};
    // Minute 32 falls to HLP, 37 to HLK and 47 to HLC; minute 42 lies in none of their windows.
    for (const auto& c : cases) {
        tune(2050, june(15, 12, c.minute, 0, 1));
        if (!c.call) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.minute;
        EXPECT_NE(text(0).find(c.call), std::string::npos) << c.minute;
    }
}

TEST_F(Band2, DominicanCoastFromItsFilledRowsWithItsOwnSettings)
{
    // Thirty seeds vary the drawn station. Each call must be one of the first DOM_COAST_FILLED
    // rows of dom_coast, so a call from a later row fails.
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(2046, june(15, 12, 0, 0, 1), seed);
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = text(0);
        ASSERT_TRUE(std::regex_search(s, m, std::regex("CQ CQ CQ DE (\\w+) \\1 \\1 QRU\\? K"))) << s;
        bool filled = false;
        for (int r = 0; r < DOM_COAST_FILLED; r++) filled = filled || m[1] == dom_coast[r];
        EXPECT_TRUE(filled) << m[1];
        EXPECT_EQ(spd_table[0], 20);
        EXPECT_EQ(qsa_table[0], 2);
    }
}

TEST_F(Band2, FourSignalsAt2052kHzInTheirOrderAndTheBuoyWithBgnd)
{
    // With bkgnd on, the buoy joins the four signals, giving five slots in the order checked
    // below.
    bkgnd = 1;
    tune(2052, june(15, 12, 0, 15, 1));
    ASSERT_EQ(send_call, 5);
    std::vector<std::string> all = texts();
    EXPECT_NE(all[0].find("CQ CQ CQ DE KHK KHK KHK K"), std::string::npos);
    std::smatch m;
    // The net's call is KW, one letter and two digits, repeated once. It must be one of the first
    // NET_2052_FILLED rows of net_2052.
    ASSERT_TRUE(std::regex_search(all[1], m, std::regex("(KW[A-Z]\\d\\d) \\1 QSA\\? "))) << all[1];
    bool listed = false;
    for (int r = 0; r < NET_2052_FILLED; r++) listed = listed || m[1] == net_2052[r];
    EXPECT_TRUE(listed);
    EXPECT_NE(all[2].find("CQ CQ CQ DE WNE WNE WNE K"), std::string::npos);
    EXPECT_NE(all[3].find("CQ CQ CQ DE WPR WPR WPR K"), std::string::npos);
    EXPECT_NE(all[4].find("YP6"), std::string::npos);

    // the V run of the net only in seconds divisible by 3, the buoy only in 15
    bkgnd = 0;
    tune(2052, june(15, 12, 0, 16, 1));
    // At second 16 with bkgnd off, the net's slot and the buoy both drop, leaving 5 − 2 = 3 slots,
    // and no slot may hold the net's QSA?.
    EXPECT_EQ(send_call, 3);
    EXPECT_EQ(slot_with("QSA?"), -1);
}

// ---- composed texts -----------------------------------------------------

TEST_F(Band2, WeatherTelegramOfRhi86InOneSignalWithTheHourPlusThree)
{
    // The %02d field is hour + 3 in two figures followed by 00, so hour 18 gives 2100 and hour 0
    // gives 0300.
    for (int hour : {0, 6, 12, 18}) {
        tune(2631, june(9, hour, 40, 0, 1));
        ASSERT_EQ(send_call, 1) << hour;
        char wx[48];
        std::snprintf(wx, sizeof wx, "RHI86 172 16 9 %02d00 172 =", hour + 3);
        // The whole prefix must start the text: the call-up, pauses(12), then the composed weather
        // line.
        std::string expect = std::string("RJD52 RJD52 RJD52 DE RHI86 RHI86 QSA? QTC K") + pauses(12) + wx;
        std::string s = text(0);
        EXPECT_EQ(s.find(expect), 0u) << s;
        EXPECT_NE(s.find("= FM RHI86 FOR RJE70 = 09211 99430"), std::string::npos);
        EXPECT_NE(s.find("20000 09013 = + RHI86 K" + pauses(7) + "RHI86 OK SK"), std::string::npos);
        EXPECT_EQ(spd_table[0], 18);
    }
    tune(2631, june(15, 7, 40, 0, 1));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, BalticWarningDatedInMoscowTimeWrapsPastMidnight)
{
    struct Case {
        int khz, day, hour, minute;
        const char* group;  // day, Moscow hour and minute
    };
    // The Moscow hour is the clock's hour plus three. So 16:14 gives 1914, while 22:05 and 23:10
    // wrap to 0105 and 0210, since 22 + 3 − 24 = 1.
    const Case cases[] = {
        {2261, 15, 22, 5, " 71 150105 = navip"},
        {2556, 15, 16, 14, " 71 151914 = navip"},
        {2394, 16, 23, 10, " 71 160210 = navip"},
        {2394, 16, 3, 0, " 71 160600 = navip"},
    };
    for (const Case& c : cases) {
        tune(c.khz, june(c.day, c.hour, c.minute, 0, 1));
        ASSERT_EQ(send_call, 1) << c.khz << " " << c.hour;
        std::string s = text(0);
        EXPECT_EQ(s.find(std::string("REO REO REO DE RMP RMP qtc 983") + c.group), 0u) << s;
        EXPECT_NE(s.find("+ rmp sk"), std::string::npos);
        EXPECT_EQ(spd_table[0], 20);
        EXPECT_EQ(ton_table[0], 1222);
    }
    // at 301 characters with a two-figure day, and not on the other parity of days
    tune(2261, june(15, 22, 5, 0, 1));
    EXPECT_EQ(std::string(compose_rmp_navip()).size(), 301u);
    tune(2261, june(16, 22, 5, 0, 1));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, GroupMessageOfAyefWithTheTimeAsItsGroup)
{
    // first_seed tries seeds until the predicate holds after a pass, and a zero return is taken as
    // none found. The text(0) call below then reads the pass that first_seed stopped at.
    uint32_t seed = first_seed(2248, june(15, 23, 7, 0, 1), [] { return send_call == 1; });
    ASSERT_NE(seed, 0u);
    std::string s = text(0);
    // The group 2307 is the clock's 23:07, and pauses(5) separates the call-up from the message.
    EXPECT_EQ(s.find("QALM QALM DE AYEF AYEF QTC" + pauses(5) + "NR428 GR20 2307 = BFQYZ OVXDD"), 0u) << s;
    EXPECT_NE(s.find("HKBFP TUSOH  +"), std::string::npos);
}

// ---- groups, steps and loops --------------------------------------------

TEST_F(Band2, NightGroupHeadSettingsKeyTheRowsThatSetNothing)
{
    // At 02:03 the night group's head sets speed 19, tone 1600 and strength 3. The row under it
    // keeps these because it sets none of its own, and at noon the group is silent.
    tune(2504, june(15, 2, 3, 0, 1));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find("U4NP DE F2TM QSA4 K" + pauses(8) + "RK"), 0u);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1600);
    EXPECT_EQ(qsa_table[0], 3);
    tune(2504, june(15, 12, 3, 0, 1));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, CipherGroupsAfterTheParameterDrawAreRandomAndCountGr)
{
    // the French tapes' settings made for every kHz do not reach this row
    uint32_t seed = first_seed(2907, june(15, 12, 0, 0, 1), [] { return send_call == 1; });
    ASSERT_NE(seed, 0u);
    std::string s = text(0);
    std::smatch m;
    // regex_match needs the whole text to be six-figure groups, each followed by one space, then a
    // space, a ] and trailing spaces.
    ASSERT_TRUE(std::regex_match(s, m, std::regex("((?:\\d{6} )+) \\] *")));
    // Each group takes 7 characters, so a capture of 105 characters is 15 groups, the lower bound
    // checked below.
    size_t groups = m[1].length() / 7;
    EXPECT_GE(groups, 15u);
    EXPECT_LE(groups, 34u);
    EXPECT_FALSE(spd_table[0] == 19 && ton_table[0] == 1000 && qsa_table[0] == 4);
}

TEST_F(Band2, FiveLetterGroupsWhileTheCountIsAtMostABoundDrawnBeforeEachGroup)
{
    int seen[16] = {};
    const int passes = 300;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2347, june(15, 12, 22, 0, 1), seed);
        ASSERT_EQ(send_call, 1);
        std::string s = text(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s, m, std::regex("F8C F8C F8C QTC {12}F8C = ((?:[A-Z]{5} )+) \\+ \\+ *"))) << s;
        // Five letters and a space make 6 characters per group, so 66 characters give 11 groups
        // and 90 give 15.
        size_t groups = m[1].length() / 6;
        ASSERT_GE(groups, 11u);
        ASSERT_LE(groups, 15u);
        seen[groups]++;
        EXPECT_EQ(spd_table[0], 17);
    }
    for (int n = 11; n <= 15; n++) EXPECT_GT(seen[n], 0) << n;
    // a bound drawn once would give 15 groups in a fifth of the passes; drawn
    // afresh, 15 needs four lucky draws in a row (about 4 in 100)
    EXPECT_LT(seen[15], passes / 10);
    tune(2347, june(15, 12, 21, 0, 1));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, FigureMessageHasAtLeastOneGroup)
{
    int messages = 0, single = 0;
    // The \1 makes the three-figure number repeat after the time group. Capture 2 is the group
    // count the message declares.
    const std::regex preamble("^[A-Z0-9]{4} {5} (\\d{3}) (\\d+) 15 1203 \\1 = ");
    for (uint32_t seed = 1; seed <= 1500; seed++) {
        tune(2011, june(15, 12, 3, 0, 1), seed);
        // Passes that queue nothing are skipped, not failed, but more than 300 of the 1500 seeds
        // must still queue a message.
        if (send_call == 0) continue;
        ASSERT_EQ(send_call, 1);
        std::string s = text(0);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(s, m, preamble)) << s;
        int groups = std::stoi(m[2]);
        ASSERT_GE(groups, 1) << s;
        ASSERT_LE(groups, 49);
        EXPECT_EQ(s.find('-'), std::string::npos) << s;
        messages++;
        single += groups == 1;
    }
    EXPECT_GT(messages, 300);
    EXPECT_GT(single, 0) << "no draw of 0 or 1 groups was met";
}

TEST_F(Band2, LinearCallsShareOneMinuteTestAndTakeTurnsByTheHour)
{
    // At minute 8 on the 16th the hour picks the station: hour 3 gives OJN and hour 4 gives OM1,
    // each without the other. Minute 9 queues nothing.
    tune(2700, june(16, 3, 8, 0, 1));
    EXPECT_NE(slot_with("OJN  OJN"), -1);
    EXPECT_EQ(slot_with("OM1"), -1);
    tune(2700, june(16, 4, 8, 0, 1));
    EXPECT_NE(slot_with("OM1  OM1"), -1);
    EXPECT_EQ(slot_with("OJN"), -1);
    tune(2700, june(16, 4, 9, 0, 1));
    EXPECT_EQ(send_call, 0);
}

TEST_F(Band2, TwoSignalsAt2612kHzUnderTheRegionalNight)
{
    // In both night hours two slots are queued. Slot 0 follows the hour's parity, KKH41 at odd
    // hour 3 and KEA35 at even hour 4, while slot 1 holds KKA35 in both.
    for (int hour : {3, 4}) {
        tune(2612, june(15, hour, 30, 0, 1));
        ASSERT_EQ(send_call, 2) << hour;
        EXPECT_NE(text(0).find(hour % 2 ? "KKH41" : "KEA35"), std::string::npos);
        EXPECT_NE(text(1).find("KKA35"), std::string::npos);
        EXPECT_EQ(f1_table[0], 1);
    }
    tune(2612, june(15, 14, 30, 0, 1));
    EXPECT_EQ(send_call, 0);
}

// ---- hist sections -----------------------------------------------------

TEST_F(Band2, CommonwealthChecksOnlyWithHistAndUnderTheRegionalNight)
{
    struct Case {
        int hist, hour, minute;
        const char* pair;
    };
    // At hour 03, minutes 45, 25 and 5 give three different pairs. Hour 13, or hist 0, gives
    // nothing.
    const Case cases[] = {{1, 3, 45, "CIE CIE V CIV CIV"}, {1, 3, 25, "CIN CIN V CIP CIP"},
                          {1, 3, 5, "CIK CIK V CIN CIN"},  {1, 13, 45, nullptr},
                          {0, 3, 45, nullptr}};
    for (const Case& c : cases) {
        hist = c.hist;
        tune(2828, june(15, c.hour, c.minute, 0, 1));
        if (!c.pair) {
            EXPECT_EQ(send_call, 0) << c.hour;
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.minute;
        EXPECT_NE(text(0).find(c.pair), std::string::npos) << c.minute;
    }
}

TEST_F(Band2, WartimeNetsHangOnOneCoinAtTheHeadOfTheirSection)
{
    // the carrier of the wartime band starts in the passes whose coin holds
    int started = 0;
    // hist is not set before the first loop, so that loop runs with the fixture's starting value.
    // The started count must lie strictly between 96 / 5 = 19 and 96 / 2 = 48.
    const int passes = 96;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2505, june(15, 12, 0, 0, 1), seed);
        started += sound_lines("loop: ") > 0;
    }
    EXPECT_GT(started, passes / 5);
    EXPECT_LT(started, passes / 2);
    hist = 0;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(2505, june(15, 12, 0, 0, 1), seed);
        EXPECT_EQ(sound_lines("loop: "), 0);
    }
}

TEST_F(Band2, WarStationByTheParityOfTheDay)
{
    for (int day : {15, 16}) {
        // first_seed looks for a pass with the war call-up, and slot_with then reads that same
        // pass. Odd day 15 gives WZK and even day 16 gives WXK.
        ASSERT_NE(first_seed(2605, june(day, 12, 0, 0, 1), [] { return slot_with("WAR WAR V") >= 0; }), 0u);
        EXPECT_NE(slot_with(day % 2 ? "WAR WAR V WZK WZK K" : "WAR WAR V WXK WXK K"), -1);
    }
}

// ---- exchanges, telegrams and circuits ---------------------------------

TEST_F(Band2, TelegramOfCliInTheNightHoursOnlyAtSecondsDivisibleByThree)
{
    // At 05:00:03 the telegram runs. Second 4 is not divisible by three, and noon lies outside the
    // night hours, so both later passes queue nothing.
    tune(2683, june(15, 5, 0, 3, 1));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0).find(std::string(qtc_501) + " = + HW? DE CLI K"), 0u);
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 1700);
    tune(2683, june(15, 5, 0, 4, 1));
    EXPECT_EQ(send_call, 0);
    tune(2683, june(15, 12, 0, 3, 1));
    EXPECT_EQ(send_call, 0);
    // The stored lengths pin these texts, so a change of one character in any of them fails here.
    EXPECT_EQ(std::string(qtc_501).size(), 154u);
    EXPECT_EQ(std::string(nato_qtc_1).size(), 31u);
    EXPECT_EQ(std::string(nato_qtc_2).size(), 91u);
    EXPECT_EQ(std::string(ovk_bcst_header).size(), 195u);
}

TEST_F(Band2, IndonesianCircuitsOnePerHour)
{
    const struct {
        int hour;
        const char* city;
    } cases[] = {{16, "BANGKA"}, {17, "BILLITON"}, {18, "PADANG"}, {19, "PALEMBANG"}, {20, nullptr}};
    for (const auto& c : cases) {
        tune(2822, june(15, c.hour, 0, 0, 1));
        if (!c.city) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        ASSERT_EQ(send_call, 1) << c.hour;
        EXPECT_NE(text(0).find(std::string("for ") + c.city + " ga?k"), std::string::npos);
    }
}

TEST_F(Band2, TimeStationAndWeatherCallsByTheHour)
{
    for (int hour : {3, 14}) {
        tune(2500, june(15, hour, 0, 0, 1));
        // At both hour 3 and hour 14 the time station and MSF run together, with strengths 4 and 3
        // and one loop line in the sound log.
        ASSERT_EQ(send_call, 2);
        EXPECT_NE(text(0).find("OMA   OMA   "), std::string::npos);
        EXPECT_EQ(qsa_table[0], 4);
        EXPECT_NE(text(1).find("MSF MSF"), std::string::npos);
        EXPECT_EQ(qsa_table[1], 3);
        EXPECT_EQ(sound_lines("loop: "), 1);
    }
    const struct {
        int hour, minute;
        bool on;
    } wx[] = {{3, 10, true}, {4, 10, false}, {4, 40, true}, {0, 29, true}};
    // 03:10 keys the weather call and 04:10 does not; 04:40 and 00:29 both key it, each with tone
    // 2222.
    for (const auto& c : wx) {
        tune(2636, june(15, c.hour, c.minute, 0, 1));
        EXPECT_EQ(send_call, c.on ? 1 : 0) << c.hour << ":" << c.minute;
        if (c.on) {
            EXPECT_EQ(ton_table[0], 2222);
        }
    }
}

// ---- the distress frequency and the background -------------------------

TEST_F(Band2, DistressVoiceOutsideTheSilencePeriodsWithBgndOnOrOff)
{
    for (int on : {0, 1}) {
        bkgnd = on;
        // Minute 31 gives no play line for the distress voice and minute 33 gives one, whether
        // bkgnd is 0 or 1.
        tune(2182, june(15, 12, 31, 1, 1));
        EXPECT_EQ(sound_lines("string: play fone/ssb-002.wav"), 0) << on;
        tune(2182, june(15, 12, 33, 1, 1));
        EXPECT_EQ(sound_lines("string: play fone/ssb-002.wav"), 1) << on;
    }
}

TEST_F(Band2, BackgroundSectionOnlyWithBgnd)
{
    tune(2430, june(15, 2, 30, 0, 1));
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(sound_record_log().empty());

    // both carrier rows run; the carrier call itself keeps the first
    bkgnd = 1;
    tune(2430, june(15, 2, 30, 0, 1));
    // Two loop lines are logged, and exactly one of them is the busy recording.
    EXPECT_EQ(sound_lines("loop: "), 2);
    EXPECT_EQ(sound_lines("loop: RX019.WAV busy"), 1);
    // 2350 kHz: nothing but the carrier of the night window
    tune(2350, june(15, 2, 30, 0, 1));
    EXPECT_EQ(send_call, 0);
    // 2350 kHz logs the plain carrier but not the busy one, and at 16:30 it logs no loop at all.
    EXPECT_EQ(sound_lines("loop: RX019.WAV"), 1);
    EXPECT_EQ(sound_lines("loop: RX019.WAV busy"), 0);
    tune(2350, june(15, 16, 30, 0, 1));
    EXPECT_EQ(sound_lines("loop: "), 0);
}

TEST_F(Band2, BackgroundMarkerFaxAndTeleprinter)
{
    bkgnd = 1;
    tune(2160, june(15, 10, 5, 0, 1));
    // slot_with finds the marker's slot, so its settings are read at index k, not at 0.
    int k = slot_with("NU  MO MO MO MO MO MO MO MO MO MO MO MO MO NU +");
    ASSERT_NE(k, -1);
    EXPECT_EQ(spd_table[k], 16);
    EXPECT_EQ(ton_table[k], 1500);
    tune(2160, june(15, 10, 6, 0, 1));
    EXPECT_EQ(slot_with("NU  MO"), -1);

    // bkgnd is still 1 from above, and at 2122 kHz at 05:00 the fax and teleprinter clips each
    // play once.
    tune(2122, june(15, 5, 0, 0, 1));
    EXPECT_EQ(sound_lines("string: play fone/fax-001.wav"), 1);
    EXPECT_EQ(sound_lines("string: play fone/rtt-002.wav"), 1);
}

// ---- the sweep ---------------------------------------------------------

TEST_F(Band2, SweepOfTheDial)
{
    // each weekday, both hour parities, day and night, first and last days
    const moment clocks[] = {
        {2026, 3, 1, 0, 0, 0, 1, 0},     {2026, 6, 15, 5, 31, 15, 502, 1}, {2026, 6, 30, 11, 44, 33, 333, 2},
        {2026, 7, 1, 16, 5, 0, 777, 3},  {2026, 12, 31, 21, 59, 59, 998, 4}, {2026, 7, 31, 19, 48, 30, 111, 5},
        {2026, 2, 28, 8, 20, 45, 250, 6},
    };
    // sweep runs the plan from the 2000 kHz base at the seven clocks, with 11 as its last
    // argument, and must return more than 100.
    EXPECT_GT(sweep(band_2, 2000, clocks, 7, 11), 100);
}

}  // namespace
