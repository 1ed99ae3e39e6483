// The band plan of 3000-3999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries, the listing of its kHz and a sweep
// of the dial.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_3_texts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::pauses;
using traffic_test::plain;
using traffic_test::slot;

// A UTC moment; dow 0 is Sunday.
struct moment {
    int year, month, day, hour, minute, second, ms, dow;
};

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

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

class Band3 : public ::testing::Test {
protected:
    void SetUp() override
    {
        hist = 1;
        bkgnd = 0;
        debug = 0;
        sound_record_start();
    }
    void TearDown() override
    {
        sound_record_stop();
        hist = bkgnd = 1;
        fix_clock(nullptr);
    }

    // One pass at kHz f as the dispatch starts it, the clock fixed at m and
    // both random sources seeded.
    static void tune(int f, const moment& m, uint32_t seed = 1)
    {
        fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
        rand_seed = seed;
        std::srand(seed);
        freq = f;
        stn();
        clear_send_stack();
        run_band_plan(band_3_plan);
    }
    static std::string text(int k) { return plain(slot(k)); }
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

}  // namespace
