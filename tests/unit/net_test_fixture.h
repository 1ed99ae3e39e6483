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

class NetFamilyTest : public ::testing::Test {
protected:
    void SetUp() override { at(10, 7, 14); }
    void TearDown() override { fix_clock(nullptr); }

    // Fixes the clock, the random source (seed) and an empty send stack.
    static void at(int hour, int minute, int second, int ms = 0, int day = 15, unsigned seed = 52183)
    {
        fix_utc(1943, 6, day, hour, minute, second, ms);
        rand_seed = seed;
        std::srand(seed);
        stn();
        clear_send_stack();
    }

    static std::string text(int k) { return traffic_test::plain(traffic_test::slot(k)); }
    static bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    static size_t count(const std::string& s, const std::string& what) { return traffic_test::count(s, what); }
    static bool ends_with(const std::string& s, const std::string& end)
    {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }
    // The slot text without its opening and closing pauses.
    static std::string body(int k)
    {
        std::string s = text(k);
        size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    // The blank-separated words of s.
    static std::vector<std::string> words(const std::string& s)
    {
        std::vector<std::string> out;
        size_t p = 0;
        while ((p = s.find_first_not_of(' ', p)) != std::string::npos) {
            size_t e = s.find(' ', p);
            out.push_back(s.substr(p, e == std::string::npos ? std::string::npos : e - p));
            p = e;
        }
        return out;
    }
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
                at(c[0], c[1], c[2], c.size() > 3 ? c[3] : 0, c.size() > 4 ? c[4] : 15, static_cast<unsigned>(s));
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
