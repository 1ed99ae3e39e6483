// The fixture of the band-plan tests: the receiver as it starts, in a
// directory of its own, sound recorded, HIST on and BGND off unless a test
// switches it; a pass at a kHz as the band dispatch starts it.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "engine_test_util.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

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
    // Slot k without its parameter blocks, and every closed slot so.
    static std::string text(int k) { return traffic_test::plain(traffic_test::slot(k)); }
    static std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (int k = 0; k < send_call && k < SEND_SLOTS; k++) out.push_back(text(k));
        return out;
    }
};
