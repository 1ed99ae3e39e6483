// The band plan of 6000-6999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries, its stored texts and a sweep of the
// dial.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "bandplan/band_6_texts.h"
#include "engine/keyer.h"

namespace {

// The stored texts in their forms and lengths (as stored, fields unfilled).
TEST(Band6Texts, StoredTextsInTheirForms)
{
    struct Text {
        const char* name;
        const char* text;
        size_t length;
    };
    const Text texts[] = {
        {"gka_propagation", gka_propagation, 1793},
        {"lotto_ofj", lotto_ofj.format, 303},
        {"qtc_204", qtc_204, 134},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(std::strlen(t.text), t.length);
        for (const char* p = t.text; *p; p++) {
            if (p[0] == '%' && p[1] == 'u') {
                p++;  // the field
                continue;
            }
            unsigned c = static_cast<unsigned char>(*p);
            EXPECT_TRUE(c == ' ' || (c < 128 && cw_table[c] != 0)) << "'" << *p << "'";
            EXPECT_FALSE(c >= 'a' && c <= 'z') << "lower case keys as Wabun";
        }
    }
    EXPECT_EQ(std::strchr(gka_propagation, '%'), nullptr);
    EXPECT_EQ(std::strchr(qtc_204, '%'), nullptr);

    // 25 destinations in alphabetical order, each with 13 bands or X
    std::string gka = gka_propagation;
    ASSERT_TRUE(gka.ends_with(". + DE GKA +"));
    std::regex dest("([A-Z][A-Z ]*[A-Z])((?:  (?:\\d+|X)){13})\\. ");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(gka.begin(), gka.end(), dest); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    ASSERT_EQ(names.size(), 25u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(gka.find(" 0000 0200 0400 0600 0800 1000 1200 1400 1600 1800 2000 2200 2400 "), std::string::npos);

    // one integer field; the lines given twice
    std::string lotto = lotto_ofj.format;
    EXPECT_EQ(std::count(lotto.begin(), lotto.end(), '%'), 1);
    EXPECT_NE(lotto.find("%u"), std::string::npos);
    EXPECT_TRUE(lotto.ends_with("+ DE OFJ"));
    std::smatch m;
    std::regex twice("(\\d+(?: \\d+)*)  II  II  (\\d+(?: \\d+)*) ");
    std::vector<int> counts;
    for (auto it = std::sregex_iterator(lotto.begin(), lotto.end(), twice); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]);
        std::string s = (*it)[1];
        counts.push_back(static_cast<int>(std::count(s.begin(), s.end(), ' ')) + 1);
    }
    EXPECT_EQ(counts, (std::vector<int>{7, 3, 7}));
    char filled[400];
    std::snprintf(filled, sizeof filled, lotto_ofj.format, 31u);
    EXPECT_NE(std::string(filled).find(" NRO 31 "), std::string::npos);

    EXPECT_TRUE(std::regex_search(qtc_204, std::regex("^VJE\\d+ [A-Z]+ \\d+ \\d{4} URGENT [A-Z]+ = ")));
}

}  // namespace
