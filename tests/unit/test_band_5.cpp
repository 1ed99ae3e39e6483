// The band plan of 5000-5999 kHz, run whole at fixed clocks with seeded
// random sources, and its stored texts.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "bandplan/band_5_texts.h"

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The coastal weather: twelve reports split by two blanks and the closing sign.
TEST(Band5Texts, CoastalWeatherHoldsTwelveReports)
{
    const std::string wx = vai_wx;
    EXPECT_EQ(wx.size(), 743u);
    EXPECT_FALSE(has(wx, "%"));
    const std::string close = "  +  = DE VAI +";
    ASSERT_GE(wx.size(), close.size());
    EXPECT_EQ(wx.substr(wx.size() - close.size()), close);
    const std::string body = wx.substr(0, wx.size() - close.size());
    const std::regex report(R"(([A-Z]+ )+(CLDY|OVC) \d+(\S+ -)? [NESW]+\d+(G\d+)? \d+FT [A-Z]+ .*2330 CLD EST( \d+ [A-Z]{3})+ \d\d/\d\d)");
    int n = 0;
    for (size_t from = 0; from <= body.size(); n++) {
        size_t to = body.find("  ", from);
        if (to == std::string::npos) to = body.size();
        const std::string one = body.substr(from, to - from);
        EXPECT_TRUE(std::regex_match(one, report)) << one;
        from = to + 2;
    }
    EXPECT_EQ(n, 12);
}

}  // namespace
