// Shared fixture of the naval generator tests: a fixed clock (milliseconds
// included), a fixed random source, and readers of the queued slots.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

class NavalTest : public ::testing::Test {
protected:
    void SetUp() override { at(10, 7, 14); }
    void TearDown() override { fix_clock(nullptr); }

public:
    // Fixes the clock (June 1985 unless given), the random sources, fresh
    // parameters and an empty send stack.
    static void at(int hour, int minute, int second, int ms = 0, int day = 15, int month = 6)
    {
        fix_utc(1985, month, day, hour, minute, second, ms);
        seed(0);
        stn();
        clear_send_stack();
    }
    static void seed(int k)
    {
        rand_seed = 52183u + 7919u * static_cast<uint32_t>(k);
        std::srand(static_cast<unsigned>(k) + 1);
    }

    static std::string slot(int k) { return traffic_test::slot(k); }
    static std::string plain(const std::string& s) { return traffic_test::plain(s); }
    static std::string pauses(int n) { return traffic_test::pauses(n); }
    static size_t count(const std::string& s, const std::string& what) { return traffic_test::count(s, what); }
    static bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    static std::string repeat(const std::string& s, int n)
    {
        std::string out;
        for (int i = 0; i < n; i++) out += s;
        return out;
    }
    // The text without its closing pauses.
    static std::string body(const std::string& s)
    {
        size_t e = s.find_last_not_of(' ');
        return e == std::string::npos ? "" : s.substr(0, e + 1);
    }
    static bool ends_with(const std::string& s, const std::string& tail)
    {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    static bool matches(const std::string& s, const std::string& re) { return std::regex_match(s, std::regex(re)); }

    // Runs `gen` with seeds first, first + 1, ... on an empty stack until it
    // queues a signal; the text of slot 0, or "" when none of `tries` queued one.
    template <class F>
    static std::string until_queued(F gen, int tries = 400, int first = 0)
    {
        for (int k = first; k < first + tries; k++) {
            seed(k);
            stn();
            clear_send_stack();
            gen();
            if (send_call > 0) return slot(0);
        }
        return "";
    }
    // The texts of slot 0 over `runs` seeds, each on an empty stack (an empty
    // string where nothing was queued).
    template <class F>
    static std::vector<std::string> over_seeds(F gen, int runs)
    {
        std::vector<std::string> out;
        for (int k = 0; k < runs; k++) {
            seed(k);
            stn();
            clear_send_stack();
            gen();
            out.push_back(send_call > 0 ? slot(0) : "");
        }
        return out;
    }
    // True when call (as text) is one of the first n rows of table.
    template <size_t W>
    static bool in_rows(const std::string& call, const char (*table)[W], int n)
    {
        for (int i = 0; i < n; i++)
            if (call == table[i]) return true;
        return false;
    }
};
