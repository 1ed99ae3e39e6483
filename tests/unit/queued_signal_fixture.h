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

class QueuedSignalTest : public ::testing::Test {
protected:
    void SetUp() override { at(10, 7, 14); }
    void TearDown() override { fix_clock(nullptr); }

    // Fixes the clock, seeds both random sources, draws fresh parameters and
    // empties the stack.
    static void at(int hour, int minute, int second, int ms = 0, int day = 15, int month = 6, int year = 1985)
    {
        fix_utc(year, month, day, hour, minute, second, ms);
        reseed();
    }
    static void reseed(uint32_t seed = 52183)
    {
        rand_seed = seed;
        std::srand(1);
        stn();
        clear_send_stack();
    }

    static std::string slot(int k) { return traffic_test::slot(k); }
    static std::string plain(int k) { return traffic_test::plain(slot(k)); }
    static size_t count(const std::string& s, const std::string& what) { return traffic_test::count(s, what); }
    static std::string pauses(int n) { return traffic_test::pauses(n); }
    static bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    static bool matches(const std::string& s, const std::string& re) { return std::regex_match(s, std::regex(re)); }
    static size_t matches_in(const std::string& s, const std::string& re)
    {
        std::regex r(re);
        return static_cast<size_t>(std::distance(std::sregex_iterator(s.begin(), s.end(), r), std::sregex_iterator()));
    }
    static bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
    // The slot text without its closing pauses.
    static std::string body(int k)
    {
        std::string s = plain(k);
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
