// The band plan of 3000-3999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries, its stored texts and a sweep of the
// dial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_2/texts.h"
#include "bandplan/band_3/texts.h"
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
    Band3() : BandPlanTest(band_3) {}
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
    const moment m = june(10, 14, 35);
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
        tune(3072, june(10, 10, 24), seed);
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
    tune(3072, june(10, 10, 25));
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
        tune(f, june(10, 10, 21, 4, 8));
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(traffic_test::count(slot(send_call), "\x04\x04\x04\x04\x04"), 1u);
        tune(f, june(10, 10, 21, 4, 9));
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(send_len[0], 0);
        tune(f, june(10, 10, 22, 4, 8));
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
        {3560, june(10, 1, 11), 1, {"DE CLX CLX CLX NX *"}, "WX"},
        {3560, june(10, 1, 47), 1, {"DE CLX CLX CLX WX *"}, "NX"},
        {3560, june(10, 1, 35), 0, {}, ""},
        {3560, june(10, 2, 11), 0, {}, ""},
        {3619, june(10, 9, 40), 1, {"NAWS NAWS DE CTH CTH CTH HR N/W *"}, ""},
        {3619, june(10, 9, 10), 1, {"NAWS NAWS DE CTH CTH CTH          NAWS"}, "HR"},
        {3619, june(10, 14, 40), 1, {"NAWS NAWS DE CTH CTH CTH          NAWS"}, "HR"},
        {3685, june(10, 10, 0), 1, {"NAWS NAWS NAWS DE SXA SXA SXA K13A K13A K13A"}, "K13G"},
        {3685, june(10, 13, 0), 1, {"SZAB SZAB SZAB DE SXA SXA SXA K13G K13G K13G"}, "K13A"},
        {3685, june(10, 14, 0), 1, {"VVV VVV K13A/K13G K13A/K13G DE SXA2 SXA2 + "}, "NAWS"},
        {3245, june(10, 11, 3), 2, {"HR TFC LIST", "DE UCE5 UCE5 K"}, ""},
        {3245, june(10, 11, 6), 1, {"DE UCE5 UCE5 K"}, "TFC"},
        {3070, june(10, 10, 3), 1, {"WBC"}, "WRK"},
        {3070, june(10, 10, 30), 2, {"WRK", ""}, ""},
        {3703, june(10, 9, 35), 1, {"CQ CQ CQ DE 3XM 3XM 3XM WX"}, ""},
        {3703, june(10, 9, 41), 0, {}, ""},
        {3297, june(10, 10, 10), 1, {"V GKVZ GKVZ GKVZ DE Q7NW Q7NW     V"}, ""},
        {3297, june(10, 10, 12), 1, {""}, "GKVZ"},
        {3738, june(10, 10, 10, 0, 1), 2, {"OKL OKL OKL DE FNB FNB FNB K", "LNF LNF DE DDF DDF QTC K"}, ""},
        {3142, {2026, 2, 10, 10, 10, 0, 0, 2}, -1, {"VVV VVV VVV DE FDG FDG FDG AR"}, ""},
        {3142, {2026, 4, 10, 10, 10, 0, 0, 5}, -1, {}, "FDG"},
        {3626, {2026, 4, 10, 10, 10, 0, 0, 5}, 1, {"VVV VVV VVV DE FDG FDG FDG AR"}, ""},
        {3626, {2026, 6, 10, 10, 10, 0, 0, 3}, 0, {}, ""},
        // the night window of the division nets ends before 04:00
        {3252, june(10, 3, 59), 1, {"4YXR 4YXR 4YXR QTC"}, ""},
        {3252, june(10, 4, 0), 0, {}, ""},
        {3252, june(10, 19, 0), -1, {}, "4YXR"},
        // 3815 kHz in the Russian night: one call-up a window, two at minute 57
        {3815, june(10, 1, 47, 0, 1), 1, {"CQ CQ CQ DE UYJ UYJ UYJ TAF *"}, ""},
        {3815, june(10, 1, 32, 0, 1), 1, {"UBB2"}, "TAF"},
        {3815, june(10, 1, 57, 0, 1), 2, {"CQ CQ CQ DE UBB2 UBB2 UBB2 TAF *", "RLAP"}, ""},
        // 3312 kHz: the calling and the called station by the hour's parity
        {3312, june(10, 3, 10), -1, {"CXC3", "CXC5"}, "CXC7"},
        {3312, june(10, 4, 10), -1, {"CXC7", "CXC2"}, "CXC3"},
        // four entries at 3160 kHz, in the plan's order
        {3160, june(10, 10, 51, 0, 1), 4, {"DE UGH2 K", "TIA3", "", "PZL31 PZL31 DE PZM31 PZM31 ZOH K"}, ""},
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
    tune(3198, june(10, 10, 16));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), nato_qtc_1 + pauses(5));
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(qsa_table[0], 1);
    tune(3198, june(10, 10, 18));
    EXPECT_EQ(send_call, 0);
    tune(3383, june(10, 10, 18));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(text(0), nato_qtc_2 + pauses(5));
    // the division's message takes the settings of the group's head
    tune(3252, june(10, 3, 59));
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
        tune(3593, june(10, 14, 10, 2), seed);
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
        tune(3593, june(10, 9, 10, 2), seed);
        EXPECT_EQ(slot_with("B3A"), -1);
    }
}

// A voice appended and never closed at its kHz is not heard.
TEST_F(Band3, OpenTextWithNoLaterCloseIsLost)
{
    bool opened = false;
    for (uint32_t seed = 1; seed <= 40 && !opened; seed++) {
        tune(3132, june(10, 10, 2), seed);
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
    const Where hist_only[] = {{3105, june(10, 10, 10)}, {3119, june(10, 10, 10, 0, 1)}, {3844, june(10, 2, 25)},
                               {3456, june(10, 8, 20, 2)}, {3090, june(10, 10, 10)}, {3080, june(10, 21, 10, 0)},
                               {3748, june(10, 10, 10)}, {3019, june(10, 10, 10)}};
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
        tune(3105, june(10, 10, 10), seed);
        ASSERT_LE(send_call, 2);
        passes[send_call]++;
        if (send_call > 0) {
            EXPECT_EQ(spd_table[0], 17);
        }
    }
    EXPECT_GT(passes[0], 0);
    EXPECT_GT(passes[1], 0);
    EXPECT_GT(passes[2], 0);
    tune(3844, june(10, 2, 25));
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
    tune(3683, june(10, 10, 10));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1000);
    // the tape of 3269 kHz sets its tone and strength over the step's speed
    tune(3269, june(10, 11, 10));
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
        tune(3442, june(10, 10, 11, 0, 1), seed);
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
        tune(3442, june(10, 10, 12, 0, 1), seed);
        EXPECT_EQ(send_call, 0);
    }
}

// With BGND off no background row runs: no recording, carrier or clip.
TEST_F(Band3, BackgroundOnlyWithBgnd)
{
    const int khz[] = {3590, 3255, 3395, 3735, 3900, 3027, 3077};
    for (int f : khz) {
        bkgnd = 0;
        tune(f, june(10, 11, 30, 10));
        EXPECT_TRUE(sound_record_log().empty()) << f;
    }
    bkgnd = 1;
    tune(3255, june(10, 11, 30, 10));
    bool carrier = false;
    wave_files_written();  // looped on the slot file worker
    for (const std::string& line : sound_record_log()) carrier |= line == "loop: RX019.WAV";
    EXPECT_TRUE(carrier);
}


// The stored texts in their forms and lengths (as stored, fields unfilled).
TEST(Band3Texts, StoredTextsInTheirForms)
{
    const stored_text texts[] = {
        {"qtc_899", qtc_899.format, 805},
        {"qtc_983", qtc_983.format, 305},
        {"intel_qtc_466", intel_qtc_466, 108},
        {"aars_msg_01", aars_msg_01, 1528},
        {"rjp99_report", rjp99_report.format, 160},
        {"rji39_report", rji39_report.format, 152},
        {"rel5_report", rel5_report.format, 171},
        {"ch8n_message", ch8n_message, 194},
        {"tah_bulletin", tah_bulletin.format, 339},
        {"tcn_opening", tcn_opening, 143},
        {"artillery_met", artillery_met.format, 155},
    };
    expect_stored_texts(texts);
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
    EXPECT_GT(sweep(band_3, 3000, sweep_clocks, 13), 200);
}

}  // namespace
