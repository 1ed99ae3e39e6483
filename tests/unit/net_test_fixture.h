// Shared fixture of the army, wartime and diplomatic net tests: a fixed
// clock, a fixed random source, an empty send stack and slot readers.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "traffic_test_util.h"

using namespace traffic_test;

class NetFamilyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(1943, 6, 15, 10, 7, 14);
        fresh();
    }
    void TearDown() override { fix_clock(nullptr); }

    // Fixes the random source (seed), draws fresh parameters and empties the send stack.
    static void fresh(unsigned seed = 52183) { fresh_draws(seed, seed); }

    // The slot text without its opening and closing pauses.
    static std::string body(int k) { return trim(text(k)); }
    // The words of s of n characters drawn from `chars`.
    static int groups_of(const std::string& s, size_t n, const std::string& chars)
    {
        int k = 0;
        for (const std::string& w : words(s))
            if (w.size() == n && w.find_first_not_of(chars) == std::string::npos) k++;
        return k;
    }

    // Runs `gen` on every clock and seed given; each run queues at most one
    // signal, and every closed slot ends within the slot with its pauses.
    static void within_slot(const std::function<void()>& gen, const std::vector<std::vector<int>>& clocks,
                            int seeds = 12)
    {
        for (const auto& c : clocks)
            for (int s = 1; s <= seeds; s++) {
                fix_utc(1943, 6, c.size() > 4 ? c[4] : 15, c[0], c[1], c[2], c.size() > 3 ? c[3] : 0);
                fresh(static_cast<unsigned>(s));
                gen();
                ASSERT_LE(send_call, 1) << c[0] << ":" << c[1] << ":" << c[2] << " seed " << s;
                if (send_call == 1) {
                    ASSERT_LT(send_len[0], SLOT_MAX) << c[0] << ":" << c[1] << ":" << c[2];
                    ASSERT_TRUE(ends_with(traffic_test::slot(0), traffic_test::pauses(5)));
                }
            }
    }
};

const std::string LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string FIGURES = "0123456789";
