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

using namespace traffic_test;

class WeatherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hist = 1;
        fix_utc(2026, 3, 5, 8, 20, 0, 0, 4);
        fresh();
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
    }
    // Fixes the random source, draws fresh parameters and empties the send stack.
    static void fresh() { fresh_draws(); }
    // The widest date values: two-figure days, hours, minutes and numbers, an
    // eight-letter weekday; the hour and minute pass every gate.
    static void at_widest() { fix_utc(2026, 12, 30, 20, 14, 59, 999, 3); fresh(); }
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
