// The fixture of the band-plan tests: the receiver as it starts, in a
// directory of its own, sound recorded, HIST on and BGND off unless a test
// switches it; a pass at a kHz as the band dispatch starts it.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "band_keys.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine_test_util.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

// A UTC moment; dow 0 is Sunday.
struct moment {
    int year, month, day, hour, minute, second, ms, dow;
};

class BandPlanTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        hist = 1;
        bkgnd = 0;
        debug = 0;
        sound_record_start();
    }
    void TearDown() override
    {
        sound_record_stop();
        hist = bkgnd = 1;
        TempDirTest::TearDown();
    }

    // One pass of `plan` at kHz f: the carrier stopped, fresh parameters, an
    // empty stack, the random source and the library's generator seeded (the
    // clock is the caller's).
    static void pass(void (*plan)(), int f, uint32_t seed) { pass(plan, f, seed, seed); }
    static void pass(void (*plan)(), int f, uint32_t seed, unsigned lib_seed)
    {
        rand_seed = seed;
        std::srand(lib_seed);
        sndPlaySoundA(nullptr, 0);  // the tuning stops the carrier
        sound_record_clear();
        freq = f;
        stn();
        clear_send_stack();
        plan();
    }
    // Every kHz from `first` to first + 999 at each clock, HIST and BGND on
    // and off: at most seven closed slots, none over its limit, and every
    // `every`th closed slot renders. Returns the slots rendered.
    static int sweep(void (*plan)(), int first, const moment* clocks, int n, int every)
    {
        int closed = 0, rendered = 0;
        for (int c = 0; c < n; c++) {
            const moment& m = clocks[c];
            for (int sw = 0; sw < 4; sw++) {
                hist = sw & 1;
                bkgnd = sw >> 1;
                for (int f = first; f < first + 1000; f++) {
                    fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow);
                    pass(plan, f, static_cast<uint32_t>(f * 31 + sw));
                    EXPECT_LE(send_call, SEND_SLOTS) << f;
                    for (int k = 0; k <= SEND_SLOTS; k++) EXPECT_LE(send_len[k], SLOT_MAX) << f << " slot " << k;
                    for (int k = 0; k < send_call && k < SEND_SLOTS; k++) {
                        if (++closed % every != 0) continue;
                        emission_nr = k;
                        load_cw_param();
                        EXPECT_GT(CreateWave(k, send_buf[k], send_len[k]), 0) << f << " slot " << k;
                        rendered++;
                    }
                }
            }
        }
        return rendered;
    }

    // Slot k without its parameter blocks, and every closed slot so.
    static std::string text(int k) { return traffic_test::plain(traffic_test::slot(k)); }
    static std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (int k = 0; k < send_call && k < SEND_SLOTS; k++) out.push_back(text(k));
        return out;
    }
};
