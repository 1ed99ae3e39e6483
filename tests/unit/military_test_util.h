// Shared fixture of the military net tests: a fixed clock, a fixed random
// source, an empty send stack, and a reader that splits a slot into the
// voices of its parameter blocks.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

using namespace traffic_test;

class MilitaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(2026, 12, 7, 12, 30, 15, 500);
        fresh();
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
        debug = 0;
    }

    // Fixes the random source, draws fresh parameters and empties the send stack.
    static void fresh(int seed = 1) { fresh_draws(myrand_seed(seed), static_cast<unsigned>(seed)); }
    // Seeds both random sources only.
    static void reseed(int seed) { seed_draws(myrand_seed(seed), static_cast<unsigned>(seed)); }
    static uint32_t myrand_seed(int seed) { return 52183u + static_cast<uint32_t>(seed); }

    // The slot ends with its closing pauses: 5, or 45 when hand- or bug-keyed.
    static bool closed_whole(int k)
    {
        int pauses = (hand_table[k] || rto_table[k] || spacing_table[k] > 2) ? 45 : 5;
        std::string s = slot(k);
        std::string tail = traffic_test::pauses(pauses);
        return send_len[k] < SLOT_MAX && s.size() >= tail.size() &&
               s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    // The text between one parameter block and the next, with that block's voice.
    struct segment {
        int spd, ton, qsa;  // -1 before the first block
        std::string text;
    };
    static std::vector<segment> segments(const std::string& s)
    {
        std::vector<segment> out{{-1, -1, -1, ""}};
        for (size_t i = 0; i < s.size(); i++) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == 0x01 && i + 6 < s.size()) {
                auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
                out.push_back({b(1), b(3) | (b(4) << 8), b(6), ""});
                i += 6;
            } else {
                out.back().text += s[i];
            }
        }
        return out;
    }

    // The speed, tone and strength that slot k carries.
    static void expect_voice(int k, int speed, int tone, int strength)
    {
        EXPECT_EQ(spd_table[k], speed);
        EXPECT_EQ(ton_table[k], tone);
        EXPECT_EQ(qsa_table[k], strength);
    }

    // Runs a chance-gated generator over seeds 1..40 until it has queued
    // `want` signals, checking each; returns how often it queued nothing.
    template <class Run, class Check>
    static int until_queued(int want, Run run, Check check)
    {
        int queued = 0, skipped = 0;
        for (int seed = 1; seed <= 40 && queued < want; seed++) {
            fix_utc(2026, 12, 7, 12, 30, 15, 500);
            fresh(seed);
            run();
            if (send_call == 0) {
                skipped++;
                continue;
            }
            queued++;
            check();
        }
        EXPECT_EQ(queued, want);
        return skipped;
    }

    static bool matches(const std::string& s, const std::string& pattern)
    {
        return std::regex_match(s, std::regex(pattern));
    }
    static int groups_of(const std::string& s, const std::string& group)
    {
        int n = 0;
        std::regex re(group);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) n++;
        return n;
    }
};
