// Shared fixture of the number-station, broadcast and mixed-station tests: a
// fixed clock, a fixed random source, an empty send stack and readers of
// what was queued.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "traffic_test_util.h"

using namespace traffic_test;

class QueuedSignalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(1985, 6, 15, 10, 7, 14);
        reseed();
    }
    void TearDown() override { fix_clock(nullptr); }

    // Seeds both random sources, draws fresh parameters and empties the stack.
    static void reseed(uint32_t seed = 52183) { fresh_draws(seed); }

    static bool matches(const std::string& s, const std::string& re) { return std::regex_match(s, std::regex(re)); }
    static size_t matches_in(const std::string& s, const std::string& re)
    {
        std::regex r(re);
        return static_cast<size_t>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
    }
    // The slot text without its closing pauses.
    static std::string body(int k)
    {
        std::string s = traffic_test::text(k);
        size_t e = s.find_last_not_of(' ');
        return e == std::string::npos ? "" : s.substr(0, e + 1);
    }
    // Queues nothing at all: no closed slot and an empty open one.
    static void expect_nothing()
    {
        EXPECT_EQ(send_call, 0);
        EXPECT_EQ(send_len[0], 0);
    }
};
