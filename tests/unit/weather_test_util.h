// Shared fixture of the weather, warning and navy tests: a fixed clock with
// its weekday, a fixed random source, and checks of the stored dated texts.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "traffic_test_util.h"

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hist = 1;
        at(2026, 3, 5, 4, 8, 20);
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
    }
    // Fixes the clock (dow: 0 Sunday), the random source and an empty send stack.
    static void at(int year, int month, int day, int dow, int hour, int minute, int second = 0, int ms = 0)
    {
        clock_at(year, month, day, dow, hour, minute, second, ms);
        rand_seed = 52183;
        std::srand(1);
        stn();
        clear_send_stack();
    }
    // Fixes the clock alone; the random source runs on.
    static void clock_at(int year, int month, int day, int dow, int hour, int minute, int second = 0, int ms = 0)
    {
        fix_utc(year, month, day, hour, minute, second, ms, dow);
    }
    // The widest date values: two-figure days, hours, minutes and numbers, an
    // eight-letter weekday; the hour and minute pass every gate.
    static void at_widest() { at(2026, 12, 30, 3, 20, 14, 59, 999); }

    static std::string slot(int k) { return traffic_test::slot(k); }
    static std::string text(int k) { return traffic_test::plain(slot(k)); }
    static bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    static bool ends_with(const std::string& s, const std::string& tail)
    {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    static bool starts_with(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
};

// Every character keys (blank to tilde) and no conversion is left.
inline ::testing::AssertionResult keyable(const std::string& s)
{
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c > 0x7E || c == '%')
            return ::testing::AssertionFailure() << "byte " << int(c) << " at " << i << ": " << s.substr(i, 20);
    }
    return ::testing::AssertionSuccess();
}

// The format's conversions match its field codes one for one, every code is
// known, and "%%" is the only other use of the percent sign.
inline ::testing::AssertionResult fields_match(const dated_text& d)
{
    static const std::regex conv("%(%|[-0-9]*[sdu])");
    static const char* known[] = {"D", "N", "M", "MM", "Y", "YY", "h", "mi", "SH", "NR", "S"};
    int convs = 0, percents = 0;
    for (const char* p = d.format; *p; p++) percents += *p == '%';
    std::string f = d.format;
    int escaped = 0;
    for (auto it = std::sregex_iterator(f.begin(), f.end(), conv); it != std::sregex_iterator(); ++it) {
        if ((*it)[1] == "%") escaped++;
        else convs++;
    }
    if (percents != convs + 2 * escaped) return ::testing::AssertionFailure() << "stray percent sign";
    std::istringstream in(d.fields);
    std::string code;
    int codes = 0;
    while (in >> code) {
        bool ok = false;
        for (const char* k : known) ok |= code == k;
        if (!ok) return ::testing::AssertionFailure() << "unknown field " << code;
        codes++;
    }
    if (codes != convs) return ::testing::AssertionFailure() << convs << " conversions, " << codes << " fields";
    return ::testing::AssertionSuccess();
}

// A stored text of a given length: sent as stored, keyable.
inline ::testing::AssertionResult stored_text(const char* s, size_t length)
{
    if (std::strlen(s) != length)
        return ::testing::AssertionFailure() << std::strlen(s) << " characters, not " << length;
    return keyable(s);
}
