// The band plan of 3000-3999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries, the listing of its kHz and a sweep
// of the dial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_2_texts.h"
#include "bandplan/band_3_texts.h"
#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "engine_test_util.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::has;
using traffic_test::pauses;
using traffic_test::slot;

// 2026-06-10, a Wednesday, at hh:mm:ss.ms.
moment june10(int hour, int minute, int second = 0, int ms = 0) { return {2026, 6, 10, hour, minute, second, ms, 3}; }

// A parameter block of a slot text: the voice that speaks from there on.
struct voice_block {
    int spd, ton, qsa;
    bool operator==(const voice_block&) const = default;
};

std::vector<voice_block> blocks(const std::string& s)
{
    std::vector<voice_block> out;
    for (size_t i = 0; i + 6 < s.size(); i++) {
        if (s[i] != 0x01) continue;
        auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        out.push_back({byte(i + 1), byte(i + 3) | byte(i + 4) << 8, byte(i + 6)});
        i += 6;
    }
    return out;
}

class Band3 : public BandPlanTest {
protected:
    // One pass at kHz f, the clock fixed at m and both random sources seeded.
    static void tune(int f, const moment& m, uint32_t seed = 1)
    {
        fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
        pass(band_3, f, seed);
    }
    // The closed slots whose text holds `part`.
    static int slots_with(const std::string& part)
    {
        int n = 0;
        for (int k = 0; k < send_call; k++) n += has(text(k), part);
        return n;
    }
    // The first closed slot whose text holds `part`, or -1.
    static int slot_with(const std::string& part)
    {
        for (int k = 0; k < send_call; k++)
            if (has(text(k), part)) return k;
        return -1;
    }
    // The first seed from 1 up at which a pass at f queues a slot holding `part`.
    static uint32_t seed_for(int f, const moment& m, const std::string& part)
    {
        for (uint32_t s = 1; s < 400; s++) {
            tune(f, m, s);
            if (slot_with(part) >= 0) return s;
        }
        return 0;
    }
};


// The call of the day, by the weekday of the 5th: Monday row 0 .. Sunday row 6.
TEST_F(Band3, CallOfTheDayByTheWeekday)
{
    struct Case {
        int month, dow;
        const char* call;
    };
    const Case cases[] = {{1, 1, "KEL"}, {5, 2, "KER"}, {8, 3, "ADO"}, {2, 4, "KET"},
                          {6, 5, "KET"}, {9, 6, "ATO"}, {4, 0, "ALE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string k = c.call;
        const std::string three = k + " " + k + " " + k;
        tune(3874, {2026, c.month, 5, 15, 10, 0, 0, c.dow});
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(text(0), "LGD LGD LGD LGD LGD DE " + three + " QSA? QTC K" + pauses(8) + k +
                               " = AFRCS KSWNC YSJUK DLSAM LURID CUCKQ = QSL? K" + pauses(7) + "OK ]ee" + pauses(45));
        EXPECT_EQ(hand_table[0], 1);
        EXPECT_EQ(spd_table[0], 17);
        EXPECT_EQ(ton_table[0], 1700);
        EXPECT_EQ(qsa_table[0], 1);

        // the answer on the same day, after a wait of 60 units
        tune(3977, {2026, c.month, 5, 15, 10, 0, 0, c.dow});
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(text(0), three + " DE LGD LGD LGD QSA2 QRV K" + pauses(60) + "LGD RR QRU K" + pauses(4) + "]EE" + pauses(45));
        EXPECT_EQ(spd_table[0], 18);
        EXPECT_EQ(ton_table[0], 1500);
        EXPECT_EQ(qsa_table[0], 3);
        EXPECT_EQ(hand_table[0], 1);
    }
    // the 20th: the stored groups
    tune(3977, {2026, 5, 20, 15, 29, 0, 0, 3});
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), "OPK OPK OPK OPK OPK DE ADO ADO ADO QSA? K" + pauses(7) + intel_qtc_466 + " + K" + pauses(7) + "]ee" +
                           pauses(45));
    // other days and times: nothing
    for (const moment& m : {moment{2026, 5, 6, 15, 10, 0, 0, 3}, moment{2026, 6, 5, 15, 30, 0, 0, 5},
                            moment{2026, 6, 5, 14, 59, 0, 0, 5}, moment{2026, 6, 20, 16, 0, 0, 0, 6}}) {
        tune(3874, m);
        EXPECT_EQ(send_call, 0);
        tune(3977, m);
        EXPECT_EQ(send_call, 0);
    }
}

// RJP99 and RJD56: one signal in two voices, the composed report dated from
// the clock; the cut zero is switched off again before the close.
TEST_F(Band3, TwoVoiceExchangeWithItsComposedReport)
{
    const moment m = june10(14, 35);
    ASSERT_NE(seed_for(3875, m, "RJP99 RJP99 QTC"), 0u);
    ASSERT_EQ(send_call, 1);
    const std::string s = text(0);
    const std::string lead = "RJD56 RJD56 RJD56 DE RJP99 RJP99 QTC QSA? K   RJP99 DE RJD56 QSA4 QRV K   ";
    ASSERT_EQ(s.substr(0, lead.size()), lead);
    const std::string tail = "   RJD56 R422 K   OK SK   " + pauses(5);
    ASSERT_GE(s.size(), lead.size() + tail.size());
    EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
    const std::string report = s.substr(lead.size(), s.size() - lead.size() - tail.size());
    EXPECT_TRUE(std::regex_match(report, std::regex("RJP99 422 16 10 1435 = RJH94 RJD90 = 10121( \\d{5}){14} 91012 = RJP99 QRU PSE K")))
        << report;
    // voice 1, voice 2, voice 1 (the report), voice 2, voice 1
    std::vector<voice_block> v = blocks(slot(0));
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0], v[2]);
    EXPECT_EQ(v[0], v[4]);
    EXPECT_EQ(v[1], v[3]);
    EXPECT_EQ(spd_table[0], v[4].spd);
    EXPECT_EQ(sz_table[0], 0);

    // in odd hours only the call of RJD56 at night in odd months after minute 39
    for (uint32_t seed = 1; seed < 30; seed++) {
        tune(3875, {2026, 7, 10, 1, 45, 0, 0, 5}, seed);
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(text(0), "RCP RCP RCP DE RJD56 RJD56 QTC" + pauses(5));
        tune(3875, {2026, 6, 10, 1, 45, 0, 0, 3}, seed);
        EXPECT_EQ(send_call, 0);
    }
}

// The loop of V2F's groups tests a bound drawn afresh before every group:
// 11 to 15 groups, 15 much rarer than 11.
TEST_F(Band3, LetterGroupsWhileTheCountStaysWithinAFreshBound)
{
    int seen[16] = {};
    const int passes = 400;
    for (uint32_t seed = 1; seed <= passes; seed++) {
        tune(3072, june10(10, 24), seed);
        int k = slot_with("V2F V2F V2F QTC");
        ASSERT_GE(k, 0);
        const std::string s = text(k);
        EXPECT_EQ(spd_table[k], 17);
        std::smatch got;
        ASSERT_TRUE(std::regex_match(s, got, std::regex("V2F V2F V2F QTC {12}V2F = ((?:[A-Z]{5} )+) \\+ \\+ *"))) << s;
        int groups = static_cast<int>(got[1].length() / 6);
        ASSERT_GE(groups, 11);
        ASSERT_LE(groups, 15);
        seen[groups]++;
    }
    // drawn once the bound would give 15 groups in one pass of five
    EXPECT_GT(seen[11], passes / 8);
    EXPECT_LT(seen[15], passes / 10);
    EXPECT_GT(seen[15], 0);
    tune(3072, june10(10, 25));
    EXPECT_EQ(slot_with("V2F"), -1);
}

// PBC's broadcast in three hours, the tape in the other night hours, by
// day neither; the first branch's settings are made whenever the month holds.
TEST_F(Band3, PbcBroadcastOrTapeOrNeither)
{
    struct Case {
        int khz, month, hour;
        const char* part;  // nullptr: no PBC signal
    };
    const Case cases[] = {
        {3156, 6, 3, "NAWS NAWS NAWS DE PBC PBC PBC N13A N13A N13A"},
        {3156, 6, 23, "NAWS NAWS NAWS DE PBC PBC PBC N13A N13A N13A"},
        {3156, 6, 1, "VVV VVV VVV DE PBC PBC PBC N13A N13A N13A"},
        {3156, 6, 20, "VVV VVV VVV DE PBC PBC PBC N13A N13A N13A"},
        {3156, 6, 13, nullptr},
        {3156, 7, 3, nullptr},
        {3156, 7, 1, nullptr},
        {3259, 7, 17, "NAWS NAWS NAWS DE PBC PBC PBC N13A N13A N13A"},
        {3259, 7, 22, "VVV VVV VVV DE PBC PBC PBC N13A N13A N13A"},
        {3259, 7, 9, nullptr},
        {3259, 6, 17, nullptr},
        {3259, 6, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.khz << " month " << c.month << " hour " << c.hour);
        tune(c.khz, {2026, c.month, 9, c.hour, 10, 1, 1, 2});
        int k = slot_with("PBC");
        if (!c.part) {
            EXPECT_EQ(k, -1);
            continue;
        }
        ASSERT_GE(k, 0);
        EXPECT_TRUE(has(text(k), c.part));
        // the broadcast keys at its own speed; the tape has the first branch's settings
        EXPECT_EQ(spd_table[k], has(c.part, "NAWS") ? 19 : 23);
        EXPECT_EQ(ton_table[k], 1500);
        EXPECT_EQ(qsa_table[k], 4);
    }
}

// The low-power stations: in odd minutes the operator's tuning dashes go
// into the open signal, once, and nothing is closed or run again.
TEST_F(Band3, LowPowerStationsTuneInTheOpenSignal)
{
    for (int f : {3051, 3145, 3551, 3904}) {
        SCOPED_TRACE(f);
        tune(f, june10(10, 21, 4, 8));
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(traffic_test::count(slot(send_call), "\x04\x04\x04\x04\x04"), 1u);
        tune(f, june10(10, 21, 4, 9));
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(send_len[0], 0);
        tune(f, june10(10, 22, 4, 8));
        EXPECT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
    }
}


// Entries at one kHz by the hour, the minute and the month: alternatives,
// entries that hold together in the plan's order, and silence between.
TEST_F(Band3, EntriesOfOneKhzByTheClock)
{
    struct Case {
        int khz;
        moment at;
        int count;                       // closed slots (-1: not checked)
        std::vector<std::string> want;   // each in a later slot than the one before
        const char* bad;                 // in no slot
    };
    const Case cases[] = {
        {3560, june10(1, 11), 1, {"DE CLX CLX CLX NX *"}, "WX"},
        {3560, june10(1, 47), 1, {"DE CLX CLX CLX WX *"}, "NX"},
        {3560, june10(1, 35), 0, {}, ""},
        {3560, june10(2, 11), 0, {}, ""},
        {3619, june10(9, 40), 1, {"NAWS NAWS DE CTH CTH CTH HR N/W *"}, ""},
        {3619, june10(9, 10), 1, {"NAWS NAWS DE CTH CTH CTH          NAWS"}, "HR"},
        {3619, june10(14, 40), 1, {"NAWS NAWS DE CTH CTH CTH          NAWS"}, "HR"},
        {3685, june10(10, 0), 1, {"NAWS NAWS NAWS DE SXA SXA SXA K13A K13A K13A"}, "K13G"},
        {3685, june10(13, 0), 1, {"SZAB SZAB SZAB DE SXA SXA SXA K13G K13G K13G"}, "K13A"},
        {3685, june10(14, 0), 1, {"VVV VVV K13A/K13G K13A/K13G DE SXA2 SXA2 + "}, "NAWS"},
        {3245, june10(11, 3), 2, {"HR TFC LIST", "DE UCE5 UCE5 K"}, ""},
        {3245, june10(11, 6), 1, {"DE UCE5 UCE5 K"}, "TFC"},
        {3070, june10(10, 3), 1, {"WBC"}, "WRK"},
        {3070, june10(10, 30), 2, {"WRK", ""}, ""},
        {3703, june10(9, 35), 1, {"CQ CQ CQ DE 3XM 3XM 3XM WX"}, ""},
        {3703, june10(9, 41), 0, {}, ""},
        {3297, june10(10, 10), 1, {"V GKVZ GKVZ GKVZ DE Q7NW Q7NW     V"}, ""},
        {3297, june10(10, 12), 1, {""}, "GKVZ"},
        {3738, june10(10, 10, 0, 1), 2, {"OKL OKL OKL DE FNB FNB FNB K", "LNF LNF DE DDF DDF QTC K"}, ""},
        {3142, {2026, 2, 10, 10, 10, 0, 0, 2}, -1, {"VVV VVV VVV DE FDG FDG FDG AR"}, ""},
        {3142, {2026, 4, 10, 10, 10, 0, 0, 5}, -1, {}, "FDG"},
        {3626, {2026, 4, 10, 10, 10, 0, 0, 5}, 1, {"VVV VVV VVV DE FDG FDG FDG AR"}, ""},
        {3626, {2026, 6, 10, 10, 10, 0, 0, 3}, 0, {}, ""},
        // the night window of the division nets ends before 04:00
        {3252, june10(3, 59), 1, {"4YXR 4YXR 4YXR QTC"}, ""},
        {3252, june10(4, 0), 0, {}, ""},
        {3252, june10(19, 0), -1, {}, "4YXR"},
        // 3815 kHz in the Russian night: one call-up a window, two at minute 57
        {3815, june10(1, 47, 0, 1), 1, {"CQ CQ CQ DE UYJ UYJ UYJ TAF *"}, ""},
        {3815, june10(1, 32, 0, 1), 1, {"UBB2"}, "TAF"},
        {3815, june10(1, 57, 0, 1), 2, {"CQ CQ CQ DE UBB2 UBB2 UBB2 TAF *", "RLAP"}, ""},
        // 3312 kHz: the calling and the called station by the hour's parity
        {3312, june10(3, 10), -1, {"CXC3", "CXC5"}, "CXC7"},
        {3312, june10(4, 10), -1, {"CXC7", "CXC2"}, "CXC3"},
        // four entries at 3160 kHz, in the plan's order
        {3160, june10(10, 51, 0, 1), 4, {"DE UGH2 K", "TIA3", "", "PZL31 PZL31 DE PZM31 PZM31 ZOH K"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.khz << " at " << c.at.month << "/" << c.at.day << " " << c.at.hour << ":"
                                        << c.at.minute);
        tune(c.khz, c.at);
        if (c.count >= 0) {
            EXPECT_EQ(send_call, c.count);
        }
        int k = 0;
        for (const std::string& part : c.want) {
            while (k < send_call && !has(text(k), part)) k++;
            EXPECT_LT(k, send_call) << "no later slot holds \"" << part << "\"";
            k++;
        }
        if (*c.bad) {
            EXPECT_EQ(slot_with(c.bad), -1) << c.bad;
        }
    }
    // the fleet texts of the 2 MHz plan in minutes divisible by 8 and by 9
    tune(3198, june10(10, 16));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), nato_qtc_1 + pauses(5));
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(qsa_table[0], 1);
    tune(3198, june10(10, 18));
    EXPECT_EQ(send_call, 0);
    tune(3383, june10(10, 18));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), nato_qtc_2 + pauses(5));
    // the division's message takes the settings of the group's head
    tune(3252, june10(3, 59));
    EXPECT_EQ(spd_table[0], 21);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 4);
}


// The training net hangs on one coin at the head of its group; its message
// has 4 + rand() % 10 figure groups under a composed header. The three
// strength exchanges of 3593 kHz are called in every pass.
TEST_F(Band3, TrainingNetOnOneCoinAndTheExchangesOfEveryPass)
{
    int with = 0, without = 0;
    for (uint32_t seed = 1; seed <= 60; seed++) {
        tune(3593, june10(14, 10, 2), seed);
        EXPECT_EQ(slots_with("OEQ"), 1);
        EXPECT_EQ(slots_with("ONA20"), 1);
        EXPECT_EQ(slots_with("CSJ"), 1);
        int k = slot_with("NIS NIS NIS DE B3A B3A B3A  QSA 5 QTC");
        if (k < 0) {
            without++;
            continue;
        }
        with++;
        std::smatch got;
        const std::string s = text(k);
        ASSERT_TRUE(std::regex_match(s, got, std::regex("NIS NIS NIS DE B3A B3A B3A  QSA 5 QTC {12}QTC NR (\\d\\d) W(\\d+) = ((?:\\d{5} )+) K *")))
            << s;
        int number = std::stoi(got[1].str()), groups = std::stoi(got[2].str());
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 88);
        EXPECT_GE(groups, 4);
        EXPECT_LE(groups, 13);
        EXPECT_EQ(got[3].length(), 6u * groups);
        EXPECT_EQ(ton_table[k], 1700);
        EXPECT_EQ(qsa_table[k], 1);
    }
    EXPECT_GT(with, 5);
    EXPECT_GT(without, 20);
    // before noon the group does not run
    for (uint32_t seed = 1; seed <= 20; seed++) {
        tune(3593, june10(9, 10, 2), seed);
        EXPECT_EQ(slot_with("B3A"), -1);
    }
}

// A voice appended and never closed at its kHz is not heard.
TEST_F(Band3, OpenTextWithNoLaterCloseIsLost)
{
    bool opened = false;
    for (uint32_t seed = 1; seed <= 40 && !opened; seed++) {
        tune(3132, june10(10, 2), seed);
        EXPECT_EQ(send_call, 0);
        opened = has(traffic_test::plain(slot(send_call)), "RFFP RFFP RFFP DE RFFN RFFN RFFN K");
    }
    EXPECT_TRUE(opened);
}

// With HIST off the historical stations queue nothing; with it on the
// aircraft search of 3105 kHz queues 0, 1 or 2 signals on two coins, the
// first at the entry's speed.
TEST_F(Band3, HistoricalStationsOnlyWithHist)
{
    struct Where {
        int khz;
        moment at;
    };
    const Where hist_only[] = {{3105, june10(10, 10)}, {3119, june10(10, 10, 0, 1)}, {3844, june10(2, 25)},
                               {3456, june10(8, 20, 2)}, {3090, june10(10, 10)}, {3080, june10(21, 10, 0)},
                               {3748, june10(10, 10)}, {3019, june10(10, 10)}};
    for (const Where& w : hist_only) {
        SCOPED_TRACE(w.khz);
        hist = 0;
        for (uint32_t seed = 1; seed <= 10; seed++) {
            tune(w.khz, w.at, seed);
            EXPECT_EQ(send_call, 0);
            EXPECT_EQ(send_len[0], 0);
        }
        hist = 1;
        bool heard = false;
        for (uint32_t seed = 1; seed <= 60 && !heard; seed++) {
            tune(w.khz, w.at, seed);
            heard = send_call > 0;
        }
        EXPECT_TRUE(heard);
    }
    int passes[3] = {};
    for (uint32_t seed = 1; seed <= 200; seed++) {
        tune(3105, june10(10, 10), seed);
        ASSERT_LE(send_call, 2);
        passes[send_call]++;
        if (send_call > 0) {
            EXPECT_EQ(spd_table[0], 17);
        }
    }
    EXPECT_GT(passes[0], 0);
    EXPECT_GT(passes[1], 0);
    EXPECT_GT(passes[2], 0);
    tune(3844, june10(2, 25));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "CQ CQ CQ DE TIFI TIFI TIFI  K"));
}

// The French tapes set nothing of their own: the step before them keys the
// first of them that closes, even after another entry of the kHz closed.
TEST_F(Band3, TapesKeyedWithTheStepBeforeThem)
{
    tune(3300, {2026, 7, 10, 11, 10, 0, 0, 5});
    int tape = slot_with("VVV VVV VVV DE FDI22 FDI22 FDI22 AR");
    ASSERT_GE(tape, 1);
    EXPECT_EQ(spd_table[tape], 19);
    EXPECT_EQ(ton_table[tape], 1000);
    EXPECT_EQ(qsa_table[tape], 4);
    tune(3683, june10(10, 10));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1000);
    // the tape of 3269 kHz sets its tone and strength over the step's speed
    tune(3269, june10(11, 10));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 700);
    EXPECT_EQ(qsa_table[0], 1);
}

// The artillery weather message in odd minutes: three parts of fields 03
// to 07 with fresh random values, keyed 4 slower with the cut zero.
TEST_F(Band3, ArtilleryWeatherInOddMinutes)
{
    const std::string part = "03-\\d{3,4} 04-\\d{3}0 05-[0-4]00 06-1[0-2]\\d\\d0 07-[23]\\d\\d0 ";
    const std::regex form(" *= PERWA! = " + part + "= WTORA! = " + part + "= TRETX! = " + part + "= \\+ \\] *");
    int heard = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        tune(3442, june10(10, 11, 0, 1), seed);
        int k = slot_with("PERWA!");
        if (k < 0) continue;
        heard++;
        EXPECT_TRUE(std::regex_match(text(k), form)) << text(k);
        EXPECT_EQ(sz_table[k], 1);
        EXPECT_GE(spd_table[k], 18 - 4);
        EXPECT_LE(spd_table[k], 25 - 4);
    }
    EXPECT_GT(heard, 3);
    for (uint32_t seed = 1; seed <= 10; seed++) {
        tune(3442, june10(10, 12, 0, 1), seed);
        EXPECT_EQ(send_call, 0);
    }
}

// With BGND off no background row runs: no recording, carrier or clip.
TEST_F(Band3, BackgroundOnlyWithBgnd)
{
    const int khz[] = {3590, 3255, 3395, 3735, 3900, 3027, 3077};
    for (int f : khz) {
        bkgnd = 0;
        tune(f, june10(11, 30, 10));
        EXPECT_TRUE(sound_record_log().empty()) << f;
    }
    bkgnd = 1;
    tune(3255, june10(11, 30, 10));
    bool carrier = false;
    for (const std::string& line : sound_record_log()) carrier |= line == "loop: RX019.WAV";
    EXPECT_TRUE(carrier);
}


// Every kHz that the plan's table names, one by one, and its ranges.
const int named_khz[] = {
    3000, 3001, 3003, 3007, 3010, 3019, 3023, 3024, 3025, 3026, 3027, 3029, 3039, 3040,
    3042, 3047, 3049, 3050, 3051, 3053, 3056, 3058, 3060, 3061, 3063, 3070, 3071, 3072,
    3073, 3074, 3076, 3077, 3080, 3081, 3082, 3087, 3090, 3097, 3100, 3105, 3108, 3110,
    3112, 3113, 3116, 3117, 3119, 3121, 3123, 3124, 3125, 3127, 3129, 3130, 3131, 3132,
    3138, 3140, 3141, 3142, 3144, 3145, 3148, 3152, 3154, 3156, 3157, 3158, 3159, 3160,
    3162, 3165, 3166, 3168, 3169, 3170, 3171, 3172, 3174, 3175, 3176, 3177, 3180, 3182,
    3183, 3184, 3185, 3186, 3188, 3189, 3190, 3191, 3192, 3193, 3194, 3195, 3197, 3198,
    3200, 3201, 3202, 3204, 3205, 3207, 3209, 3210, 3211, 3212, 3213, 3214, 3215, 3216,
    3217, 3218, 3219, 3220, 3221, 3222, 3223, 3224, 3225, 3226, 3227, 3228, 3229, 3230,
    3231, 3232, 3233, 3234, 3235, 3236, 3237, 3238, 3239, 3240, 3241, 3242, 3243, 3244,
    3245, 3246, 3247, 3248, 3249, 3250, 3251, 3252, 3253, 3254, 3255, 3256, 3257, 3258,
    3259, 3260, 3261, 3262, 3263, 3265, 3266, 3267, 3268, 3269, 3270, 3271, 3273, 3274,
    3275, 3276, 3277, 3278, 3279, 3280, 3281, 3282, 3283, 3284, 3285, 3286, 3287, 3288,
    3293, 3294, 3295, 3296, 3297, 3298, 3299, 3300, 3302, 3305, 3306, 3309, 3310, 3311,
    3312, 3314, 3315, 3317, 3318, 3319, 3320, 3322, 3323, 3324, 3325, 3326, 3330, 3331,
    3332, 3333, 3334, 3335, 3337, 3338, 3339, 3340, 3341, 3342, 3343, 3344, 3345, 3347,
    3348, 3349, 3350, 3351, 3353, 3354, 3355, 3356, 3358, 3359, 3360, 3361, 3362, 3363,
    3364, 3365, 3370, 3372, 3373, 3374, 3375, 3376, 3377, 3378, 3379, 3380, 3381, 3382,
    3383, 3384, 3385, 3386, 3387, 3388, 3389, 3390, 3391, 3392, 3394, 3395, 3397, 3398,
    3399, 3400, 3404, 3407, 3408, 3409, 3410, 3411, 3414, 3415, 3420, 3421, 3422, 3423,
    3424, 3425, 3428, 3430, 3432, 3435, 3439, 3440, 3441, 3442, 3444, 3446, 3447, 3448,
    3450, 3451, 3456, 3460, 3466, 3468, 3470, 3472, 3476, 3477, 3480, 3485, 3486, 3487,
    3488, 3490, 3497, 3500, 3501, 3504, 3505, 3506, 3508, 3510, 3511, 3512, 3515, 3516,
    3517, 3518, 3519, 3520, 3521, 3522, 3523, 3524, 3525, 3527, 3529, 3530, 3535, 3538,
    3540, 3541, 3542, 3543, 3544, 3547, 3548, 3550, 3551, 3552, 3555, 3556, 3560, 3562,
    3563, 3564, 3565, 3569, 3570, 3574, 3575, 3579, 3581, 3584, 3585, 3587, 3588, 3590,
    3592, 3593, 3597, 3600, 3603, 3605, 3606, 3608, 3610, 3616, 3618, 3619, 3620, 3621,
    3624, 3625, 3626, 3628, 3630, 3631, 3635, 3636, 3639, 3640, 3641, 3642, 3643, 3647,
    3650, 3651, 3652, 3656, 3661, 3663, 3665, 3671, 3673, 3674, 3676, 3677, 3678, 3679,
    3681, 3682, 3683, 3685, 3690, 3691, 3693, 3694, 3695, 3698, 3699, 3701, 3703, 3709,
    3710, 3712, 3714, 3718, 3719, 3720, 3721, 3722, 3724, 3725, 3726, 3728, 3730, 3732,
    3733, 3735, 3737, 3738, 3739, 3741, 3745, 3746, 3747, 3748, 3749, 3750, 3751, 3752,
    3753, 3755, 3758, 3759, 3760, 3763, 3764, 3768, 3770, 3773, 3774, 3777, 3778, 3779,
    3782, 3785, 3789, 3790, 3791, 3792, 3794, 3795, 3797, 3798, 3799, 3800, 3801, 3802,
    3803, 3804, 3808, 3809, 3810, 3811, 3814, 3815, 3816, 3819, 3820, 3822, 3823, 3824,
    3826, 3827, 3828, 3829, 3830, 3831, 3832, 3833, 3835, 3836, 3838, 3840, 3841, 3842,
    3843, 3844, 3846, 3847, 3848, 3849, 3850, 3851, 3852, 3855, 3857, 3860, 3861, 3862,
    3863, 3866, 3868, 3869, 3870, 3871, 3872, 3873, 3874, 3875, 3876, 3878, 3879, 3880,
    3881, 3882, 3884, 3885, 3886, 3887, 3890, 3891, 3892, 3893, 3894, 3895, 3896, 3897,
    3900, 3904, 3908, 3911, 3914, 3915, 3918, 3919, 3920, 3921, 3923, 3924, 3926, 3928,
    3932, 3933, 3935, 3936, 3940, 3941, 3943, 3944, 3947, 3950, 3951, 3952, 3953, 3956,
    3957, 3962, 3965, 3967, 3972, 3974, 3975, 3977, 3980, 3983, 3985, 3986, 3990, 3992,
    3995, 3997,
};
const int range_ends[][2] = {{3509, 3511}, {3511, 3549}, {3550, 3559}, {3561, 3578},
                             {3581, 3599}, {3602, 3799}, {3731, 3739}, {3801, 3998}};
TEST(Band3Listing, EveryNamedKhzHasAnEntryAndNoneLiesOutside)
{
    EXPECT_EQ(plan_fault(band_3_plan), -1);
    int rows[64];
    for (int f : named_khz) {
        EXPECT_GT(rows_naming(band_3_plan, f, rows, 64), 0) << f;
    }
    for (const auto& r : range_ends)
        for (int f : {r[0], (r[0] + r[1]) / 2, r[1]}) EXPECT_GT(rows_naming(band_3_plan, f, rows, 64), 0) << f;
    // kHz that no entry names
    for (int f : {3002, 3004, 3999}) EXPECT_EQ(rows_naming(band_3_plan, f, rows, 64), 0) << f;
}

// The stored texts in their forms and lengths (as stored, fields unfilled).
TEST(Band3Texts, StoredTextsInTheirForms)
{
    struct Text {
        const char* name;
        const char* text;
        size_t length;
    };
    const Text texts[] = {
        {"qtc_899", qtc_899, 805},          {"qtc_983", qtc_983, 305},          {"intel_qtc_466", intel_qtc_466, 108},
        {"aars_msg_01", aars_msg_01, 1528}, {"rjp99_report", rjp99_report, 160}, {"rji39_report", rji39_report, 152},
        {"rel5_report", rel5_report, 171},  {"ch8n_message", ch8n_message, 194}, {"tah_bulletin", tah_bulletin, 339},
        {"tcn_opening", tcn_opening, 143},  {"artillery_met", artillery_met, 155},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(std::strlen(t.text), t.length);
        // every sign has a Morse code
        for (const char* p = t.text; *p; p++) {
            unsigned c = static_cast<unsigned char>(*p);
            EXPECT_TRUE(c == ' ' || (c < 128 && cw_table[c] != 0)) << "'" << *p << "'";
        }
    }
    EXPECT_TRUE(std::regex_match(intel_qtc_466, std::regex("([A-Z]{5} ){18}")));
    std::string aars = aars_msg_01;
    EXPECT_EQ(traffic_test::count(aars, " STOP "), 9u);
    EXPECT_TRUE(std::regex_search(aars, std::regex("^<NR 1 WLM [^>]+>")));
    EXPECT_TRUE(aars.ends_with(" WLM"));
    EXPECT_TRUE(std::string(tcn_opening).ends_with(" " + std::string(21, 'V')));
    const char* calls[7] = {"KEL", "KER", "ADO", "KET", "KET", "ATO", "ALE"};
    for (int i = 0; i < 7; i++) EXPECT_STREQ(spy_464_call[i], calls[i]);
}

// The dated texts as composed: their fields in order, within str.
TEST_F(Band3, DatedTextsComposedFromTheClock)
{
    struct Case {
        int khz;
        moment at;
        const char* head;  // the composed text begins so
    };
    const Case cases[] = {
        {3395, {2026, 6, 9, 14, 45, 0, 0, 2}, "RJC50 RJC50 RJC50 DE RCV RCV QTC 899 112 9 1445 899 = NAWIP 231 "},
        {3192, {2026, 6, 19, 13, 31, 0, 0, 5}, "rjd38 rjd38 rjd38 de rmp rmp qtc 983 41 19 1331 983 = nawip 148 "},
        {3952, {2026, 6, 19, 14, 44, 0, 0, 5}, "rjd38 rjd38 rjd38 de rmp rmp qtc 983 41 19 1444 983 = nawip 148 "},
        {3309, {2026, 6, 30, 18, 5, 0, 0, 2}, "RJI39 NR 110 30 2100 = RJH45 RJH48/RJE60 = 30001 "},
        {3636, {2026, 12, 31, 21, 10, 0, 0, 4}, "cq cq cq de tah tah tah istanbul radio qsx 478 3636 6965 khz = WEATHER BULLETIN 312100 = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.khz);
        tune(c.khz, c.at);
        int k = slot_with(c.head);
        ASSERT_GE(k, 0) << (send_call > 0 ? text(0) : std::string("nothing queued"));
    }
    tune(3636, {2026, 12, 31, 21, 10, 0, 0, 4});
    EXPECT_TRUE(has(text(0), "FOR ALL AREAS 312100 UTC DEC = NR 2143 = "));
    EXPECT_TRUE(has(text(0), "ISTANBUL RADIO TAH"));
    tune(3309, {2026, 6, 30, 18, 5, 0, 0, 2});
    EXPECT_TRUE(has(text(0), " 93006 = KAPITAN RJI39 QRU 73 QSL? K" + pauses(8) + "RJI39 OK SK"));
    tune(3353, {2026, 6, 30, 12, 5, 0, 0, 2});
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "RJE65 RJE65 RJE65 de REL5 REL5 K" + pauses(10) + "REL5 RJE65 551 19 30 1500 = RJH45 RJE73 RJE65 = 30061 "));
    EXPECT_TRUE(has(text(0), " 93006 = KAPITAN REL5 AR +" + pauses(8) + "REL5 SK"));
}


// Every kHz at clocks of each weekday, both hour parities, day and night
// and the month's first and last days, with HIST and BGND on and off: no
// slot over its limit, at most seven closed, and a sample of them renders.
TEST_F(Band3, SweepOfTheDial)
{
    const moment clocks[] = {
        {2026, 3, 1, 0, 0, 0, 0, 0},        {2026, 6, 15, 5, 31, 15, 504, 1}, {2026, 6, 30, 11, 44, 33, 333, 2},
        {2026, 7, 1, 16, 5, 0, 777, 3},     {2026, 12, 31, 21, 59, 59, 998, 4}, {2026, 7, 31, 15, 12, 30, 112, 5},
        {2026, 2, 28, 8, 20, 45, 250, 6},
    };
    EXPECT_GT(sweep(band_3, 3000, clocks, 7, 13), 200);
}

}  // namespace
