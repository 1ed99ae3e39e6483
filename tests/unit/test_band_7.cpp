// The band plan of 7000-7999 kHz: its stored texts, its telling entries and
// a sweep of the dial.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bandplan/band_7_texts.h"

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
bool starts(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
bool ends(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Sent as they stand: no formatting fields, the stated length, opening and close.
TEST(Band7Texts, FormAndLength)
{
    struct text_case {
        const char* name;
        const char* text;
        size_t length;
        const char* head;
        const char* tail;
    };
    const text_case cases[] = {
        {"pap", pap, 759, "VVV = ", "= = +"},
        {"philips_code_uspx_1", philips_code_uspx_1, 517, "WSHDC UP ", " = = =  "},
        {"tass_press_001", tass_press_001, 167, "TASS 13 FEB 1967 = = NEW YORK = = ", " = +"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string s = c.text;
        EXPECT_EQ(s.size(), c.length);
        EXPECT_EQ(s.find('%'), std::string::npos);
        EXPECT_TRUE(starts(s, c.head));
        EXPECT_TRUE(ends(s, c.tail));
    }
    // The bulletin's three items stand between its section heading and the close.
    const std::string p = pap;
    EXPECT_TRUE(has(p, "1993"));
    EXPECT_TRUE(has(p, "LUTEGO"));
    size_t items = 0;
    for (size_t at = p.find(" = = "); at != std::string::npos; at = p.find(" = = ", at + 1)) items++;
    EXPECT_EQ(items, 3u);
}

}  // namespace
