// The background chooser at a fixed clock: what a kHz of each kind starts,
// the first pair deciding, BGND off, the kind encoding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "background/background.h"
#include "engine/send_stack.h"
#include "engine/wave_writer.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "engine_test_util.h"
#include "traffic_test_util.h"

namespace {

using namespace traffic_test;

const char* const background_files[] = {"rtt-001.wav", "rtt-001.mp3", "rtt-002.wav", "ssb-002.wav",
                                        "sitorb.wav",  "fax-001.wav", "othr-001.wav"};

// In a directory of its own: the carriers write their file.
class Background : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        bkgnd = 1;
        std::srand(11);
        sound_record_start();
    }
    void TearDown() override
    {
        sound_record_stop();
        bkgnd = 1;
        TempDirTest::TearDown();
    }

    // Tunes f at hh:mm:ss and runs the chooser with the band's table.
    static void choose(int f, int hour, int minute, int second)
    {
        static const int* const khz[10] = {nullptr, background_tab_01, background_tab_02, background_tab_03,
                                           background_tab_04, background_tab_05, background_tab_06,
                                           background_tab_07, background_tab_08, background_tab_09};
        static const int* const kinds[10] = {nullptr, prob_tab_01, prob_tab_02, prob_tab_03, prob_tab_04,
                                             prob_tab_05, prob_tab_06, prob_tab_07, prob_tab_08, prob_tab_09};
        static const int counts[10] = {0, 116, 333, 233, 385, 476, 323, 291, 328, 235};
        freq = f;
        fix_utc(2026, 12, 7, hour, minute, second, 500);
        stn();
        clear_send_stack();
        sound_record_clear();
        get_background(counts[f / 1000], khz[f / 1000], kinds[f / 1000]);
    }

    // The background recordings started (clips left out), and carriers.
    static std::string started()
    {
        wave_files_written();  // carriers are looped on the slot file worker
        std::string out;
        for (const std::string& line : sound_record_log()) {
            if (line.rfind("loop: ", 0) == 0 && line != "loop: stop") out += out.empty() ? "carrier" : " carrier";
            size_t p = line.find("play fone/");
            if (p == std::string::npos) continue;
            std::string file = line.substr(p + 10);
            for (const char* b : background_files)
                if (file == b) out += (out.empty() ? "" : " ") + file;
        }
        return out;
    }
};

TEST_F(Background, EachKindAtItsKhz)
{
    struct Case {
        int khz, hour, minute, second;
        const char* starts;
    };
    const Case cases[] = {
        {1915, 9, 30, 20, "ssb-002.wav"},   // voice every 10 seconds
        {1915, 9, 30, 21, ""},              // and its later SITOR pair is never reached
        {1650, 9, 31, 7, "ssb-002.wav"},    // voice always
        {2628, 9, 30, 7, "fax-001.wav"},    // the last pair of its table
        {1607, 9, 30, 3, "sitorb.wav"},     // SITOR when the second is a multiple of 3
        {1607, 9, 30, 4, ""},
        {3915, 9, 30, 4, "carrier"},        // strength-5 carrier
        {8035, 13, 30, 4, "carrier"},       // odd hours
        {8035, 12, 30, 4, ""},              // even: nothing, the data pair below is not looked at
        {3960, 12, 30, 4, "carrier"},       // even hours
        {3960, 13, 30, 4, ""},
        {5800, 9, 35, 4, "rtt-001.wav"},    // kind 525 passed over: 50 Bd 850 Hz every 5 minutes
        {5800, 9, 36, 4, ""},
        {1364, 9, 33, 4, "rtt-001.mp3"},    // 50 Bd 425 Hz every 3 minutes
        {3276, 9, 31, 4, "rtt-002.wav"},    // 75 Bd 170 Hz, every minute
        {4320, 9, 33, 4, "rtt-002.wav"},    // 75 Bd 425 Hz every 3 minutes
        {4320, 9, 34, 4, ""},
        {3190, 9, 31, 4, "rtt-002.wav"},    // 75 Bd 850 Hz
        {3694, 9, 34, 4, "rtt-002.wav"},    // ARQ every 2 minutes
        {3694, 9, 35, 4, ""},
        {2209, 22, 22, 4, "rtt-001.mp3"},   // night only, minutes 0, 11, 22 ...
        {2209, 5, 55, 4, "rtt-001.mp3"},
        {2209, 12, 22, 4, ""},
        {2209, 22, 23, 4, ""},
        {4497, 2, 36, 4, "rtt-002.wav"},    // night only, 75 Bd 425 Hz every 18 minutes
        {4497, 14, 36, 4, ""},
        {4050, 9, 33, 22, "ssb-002.wav"},   // the first of three pairs
        {1999, 9, 30, 0, ""},               // not in the table
    };
    for (const Case& c : cases) {
        choose(c.khz, c.hour, c.minute, c.second);
        EXPECT_EQ(started(), c.starts) << c.khz << " at " << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_EQ(send_call, 0) << c.khz;
    }
    choose(3915, 9, 30, 4);
    EXPECT_EQ(qsa, 5);
    choose(8035, 13, 30, 4);
    EXPECT_GE(qsa, 1);
    EXPECT_LE(qsa, 4);
}

TEST_F(Background, TheDataBurstIsTheOneQueuedSignal)
{
    freq = 4322;
    fix_utc(2026, 12, 7, 9, 30, 4, 500);
    stn();
    clear_send_stack();
    send("OPEN ");
    get_background(385, background_tab_04, prob_tab_04);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(traffic_test::plain(slot(0)).substr(0, 7), "OPEN ZZ");
    EXPECT_EQ(spd_table[0], 200);
    EXPECT_EQ(qsa_table[0], 3);
    EXPECT_EQ(f1_table[0], 1);
}

TEST_F(Background, FreshParametersOnlyWhileBgndIsOn)
{
    choose(1999, 9, 30, 0);
    spd = 99;
    qsa = 9;
    sound_record_clear();
    bkgnd = 0;
    uint32_t before = rand_seed;
    get_background(116, background_tab_01, prob_tab_01);
    EXPECT_TRUE(sound_record_log().empty());
    EXPECT_EQ(rand_seed, before);
    EXPECT_EQ(spd, 99);
    freq = 1650;  // voice always, and a clip in minutes 0-9
    fix_utc(2026, 12, 7, 9, 5, 0, 500);
    get_background(116, background_tab_01, prob_tab_01);
    EXPECT_TRUE(sound_record_log().empty());

    bkgnd = 1;
    freq = 1999;
    get_background(116, background_tab_01, prob_tab_01);
    EXPECT_GE(spd, 18);
    EXPECT_LE(spd, 25);
    EXPECT_LE(qsa, 3);
}

TEST_F(Background, TheKindEncoding)
{
    struct Case {
        int kind, hour, minute, second;
        int acts;
        const char* starts;
    };
    const Case cases[] = {
        {0, 9, 30, 7, 1, "ssb-002.wav"},     {59, 9, 30, 58, 1, ""},
        {61, 9, 30, 7, 1, "fax-001.wav"},    {62, 9, 30, 9, 1, "sitorb.wav"},
        {91, 9, 30, 7, 1, "carrier"},        {92, 9, 30, 7, 1, "carrier"},
        {93, 9, 30, 7, 1, ""},               {100, 9, 30, 7, 1, "rtt-001.wav"},
        {113, 9, 39, 7, 1, "rtt-001.wav"},   {113, 9, 40, 7, 1, ""},
        {160, 9, 30, 7, 1, "rtt-001.mp3"},   {220, 9, 30, 7, 1, "rtt-001.wav"},
        {280, 9, 30, 7, 1, "rtt-002.wav"},   {340, 9, 30, 7, 1, "rtt-002.wav"},
        {400, 9, 30, 7, 1, "rtt-002.wav"},   {460, 9, 30, 7, 1, "rtt-002.wav"},
        {519, 9, 59, 7, 1, "rtt-002.wav"},   {520, 9, 30, 7, 1, ""},
        {2000, 9, 30, 7, 1, "rtt-001.wav"},  {2000, 22, 30, 7, 1, ""},
        {2060, 22, 30, 7, 1, "rtt-001.wav"}, {2060, 9, 30, 7, 1, ""},
        {2125, 9, 30, 7, 1, "rtt-001.mp3"},  {2185, 22, 30, 7, 1, "rtt-001.mp3"},
        {2240, 9, 30, 7, 1, "rtt-001.wav"},  {2300, 22, 30, 7, 1, "rtt-001.wav"},
        {2360, 9, 30, 7, 1, "rtt-002.wav"},  {2719, 22, 59, 7, 1, "rtt-002.wav"},
        {60, 9, 30, 0, 0, ""},               {63, 9, 30, 0, 0, ""},
        {90, 9, 30, 0, 0, ""},               {94, 9, 30, 0, 0, ""},
        {99, 9, 30, 0, 0, ""},               {521, 9, 30, 0, 0, ""},
        {525, 9, 30, 0, 0, ""},              {1999, 9, 30, 0, 0, ""},
        {2720, 9, 30, 0, 0, ""},             {-1, 9, 30, 0, 0, ""},
    };
    freq = 1999;
    for (const Case& c : cases) {
        fix_utc(2026, 12, 7, c.hour, c.minute, c.second, 500);
        stn();
        clear_send_stack();
        sound_record_clear();
        EXPECT_EQ(background_kind(c.kind), c.acts) << c.kind;
        EXPECT_EQ(started(), c.starts) << c.kind << " at " << c.hour << ":" << c.minute;
        EXPECT_EQ(send_call, c.kind == 520 ? 1 : 0) << c.kind;
    }
}

}  // namespace
