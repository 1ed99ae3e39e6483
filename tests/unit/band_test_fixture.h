// The fixture of the band-plan tests: the receiver as it starts, in a
// directory of its own, sound recorded, HIST on and BGND off unless a test
// switches it; a pass at a kHz as the band dispatch starts it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "band_keys.h"
#include "bandplan/evaluator.h"
#include "engine/carrier.h"
#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine_test_util.h"
#include "fixed_clock.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

// A moment of June 2026, the month of the band tests; the 1st is a Monday.
constexpr moment june(int day, int hour, int minute, int second = 0, int ms = 0)
{
    return {2026, 6, day, hour, minute, second, ms, day % 7};
}

// Whether c keys: a blank or a sign with a Morse code.
inline bool keyable(unsigned char c) { return c == ' ' || (c < 128 && cw_table[c] != 0); }

// A stored text of a plan, as stored (fields unfilled), and its length.
struct stored_text {
    const char* name;
    const char* text;
    size_t length;
};
// Each text at its length, every sign of it keyable.
template <size_t N>
void expect_stored_texts(const stored_text (&texts)[N])
{
    for (const stored_text& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(std::strlen(t.text), t.length);
        for (const char* p = t.text; *p; p++) EXPECT_TRUE(keyable(static_cast<unsigned char>(*p))) << "'" << *p << "'";
    }
}

class BandPlanTest : public TempDirTest {
protected:
    // The tests tune `plan`; a pass from seed s seeds the random source with
    // s * seed_factor and the library's generator with s.
    explicit BandPlanTest(void (*plan)(), uint32_t seed_factor = 1) : plan_(plan), seed_factor_(seed_factor) {}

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
        sndPlaySoundA(nullptr, 0);  // the tuning stops the carrier
        sound_record_clear();
        freq = f;
        fresh_draws(seed, lib_seed);
        plan();
    }
    // One pass of the plan under test at kHz f, the clock fixed at m.
    void tune(int f, const moment& m, uint32_t seed = 1) const
    {
        fix_utc(m);
        pass(plan_, f, seed * seed_factor_, seed);
    }
    // Tunes with seeds 1, 2, ... until `holds` is true after a pass; the seed, or 0.
    template <class F>
    uint32_t first_seed(int f, const moment& m, F holds, uint32_t tries = 200) const
    {
        for (uint32_t seed = 1; seed <= tries; seed++) {
            tune(f, m, seed);
            if (holds()) return seed;
        }
        return 0;
    }
    // The first seed from 1 up at which a pass at f queues a slot holding `part`, or 0.
    uint32_t seed_for(int f, const moment& m, const std::string& part) const
    {
        return first_seed(f, m, [&] { return slot_with(part) >= 0; }, 399);
    }

    // Clocks for a sweep: each weekday, both hour parities, day and night,
    // the first and the last day of a month.
    static constexpr moment sweep_clocks[] = {
        {2026, 3, 1, 0, 0, 0, 0, 0},        {2026, 6, 15, 5, 31, 15, 504, 1}, {2026, 6, 30, 11, 44, 33, 333, 2},
        {2026, 7, 1, 16, 5, 0, 777, 3},     {2026, 12, 31, 21, 59, 59, 998, 4}, {2026, 7, 31, 15, 12, 30, 112, 5},
        {2026, 2, 28, 8, 20, 45, 250, 6},
    };
    // Every kHz from `first` to first + 999 at each clock, HIST and BGND on
    // and off: at most seven closed slots, none over its limit, and every
    // `every`th closed slot renders. Returns the slots rendered.
    static int sweep(void (*plan)(), int first, const moment* clocks, int n, int every)
    {
        int closed = 0, rendered = 0;
        for (int c = 0; c < n; c++) {
            for (int sw = 0; sw < 4; sw++) {
                hist = sw & 1;
                bkgnd = sw >> 1;
                for (int f = first; f < first + 1000; f++) {
                    fix_utc(clocks[c]);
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
    template <std::size_t N>
    static int sweep(void (*plan)(), int first, const moment (&clocks)[N], int every)
    {
        return sweep(plan, first, clocks, static_cast<int>(N), every);
    }

    // Slot k without its parameter blocks, and every closed slot so.
    static std::string text(int k) { return traffic_test::text(k); }
    static std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (int k = 0; k < send_call && k < SEND_SLOTS; k++) out.push_back(text(k));
        return out;
    }
    // The first closed slot that holds `part`, or -1; and how many hold it.
    static int slot_with(const std::string& part)
    {
        std::vector<std::string> all = texts();
        for (size_t k = 0; k < all.size(); k++)
            if (traffic_test::has(all[k], part)) return static_cast<int>(k);
        return -1;
    }
    static int slots_with(const std::string& part)
    {
        int n = 0;
        for (const std::string& s : texts()) n += traffic_test::has(s, part);
        return n;
    }
    // Recorded sound lines that start with `head`.
    static int sound_lines(const std::string& head)
    {
        wave_files_written();  // carriers are looped on the slot file worker
        int n = 0;
        for (const std::string& line : sound_record_log()) n += traffic_test::starts_with(line, head);
        return n;
    }
    // The strength the carrier file was written at: 0 when none was, -1 when unknown.
    static int carrier_strength()
    {
        wave_files_written();
        FILE* f = std::fopen(slot_file_name(CARRIER_FILE), "rb");
        if (!f) return 0;
        std::fseek(f, WAVE_HEADER_SIZE, SEEK_SET);
        int high = std::fgetc(f);
        std::fclose(f);
        for (int q = 0; q <= 5; q++)
            if (high == 128 + qsa_tab[q]) return q;
        return -1;
    }
    // How many draws one fresh parameter set takes at the moment m.
    static int draws_per_stn(const moment& m)
    {
        fix_utc(m);
        seed_draws(7, 7);
        stn();
        return draws_to(7, rand_seed);
    }
    // At the first six kHz of the band that no row of `rows` names, a pass at
    // each moment, HIST on and off, queues nothing and draws only `sets`
    // fresh parameter sets and two coins.
    void expect_only_sets_and_coins(const band_plan& rows, std::initializer_list<moment> at, int sets) const
    {
        const int per_stn = draws_per_stn(june(10, 10, 0));
        ASSERT_GT(per_stn, 0);
        int tested = 0;
        for (int f = rows.mhz * 1000; f < rows.mhz * 1000 + 1000 && tested < 6; f++) {
            int out[1];
            if (rows_naming(rows, f, out, 1) != 0) continue;
            tested++;
            for (int h : {0, 1}) {
                hist = h;
                for (const moment& m : at) {
                    tune(f, m, 11);
                    EXPECT_EQ(send_call, 0) << f;
                    EXPECT_EQ(draws_to(11, rand_seed), sets * per_stn + 2) << f << " hist " << h;
                }
            }
        }
        EXPECT_EQ(tested, 6);
    }
    // How many draws of the random source lead from its state after seeding
    // (`seed`, and the library's generator seeded alike) to `to`, under the
    // fixed clock; -1 when none of the first thousand do.
    static int draws_to(uint32_t seed, uint32_t to)
    {
        seed_draws(seed, seed);
        for (int n = 0; n < 1000; n++) {
            if (rand_seed == to) return n;
            myrand();
        }
        return -1;
    }

private:
    void (*plan_)();
    uint32_t seed_factor_;
};
