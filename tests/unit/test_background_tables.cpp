// The nine background tables: sizes and counts, every kHz in its band, one
// acting pair per kHz, the counts per kind, the telling pairs.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "background/background.h"

namespace {

struct band_table {
    const int* khz;
    const int* kind;
    int size, count, filled;
    // acting kHz: voice, fax, SITOR, teleprinter, night teleprinter, carrier, data
    int acting[7];
    int later;  // pairs after the acting pair of their kHz
};

const band_table tables[10] = {
    {},
    {background_tab_01, prob_tab_01, 128, 116, 116, {98, 0, 14, 2, 0, 0, 0}, 2},
    {background_tab_02, prob_tab_02, 336, 333, 333, {289, 6, 7, 2, 18, 0, 0}, 11},
    {background_tab_03, prob_tab_03, 240, 233, 233, {169, 8, 3, 8, 27, 8, 0}, 10},
    {background_tab_04, prob_tab_04, 400, 385, 385, {205, 9, 14, 107, 6, 2, 2}, 40},
    {background_tab_05, prob_tab_05, 480, 476, 474, {243, 7, 9, 125, 2, 10, 5}, 72},
    {background_tab_06, prob_tab_06, 336, 323, 323, {162, 8, 9, 95, 0, 0, 7}, 42},
    {background_tab_07, prob_tab_07, 304, 291, 290, {129, 10, 9, 83, 0, 0, 13}, 46},
    {background_tab_08, prob_tab_08, 336, 328, 328, {159, 14, 8, 92, 0, 4, 7}, 44},
    {background_tab_09, prob_tab_09, 240, 235, 235, {122, 6, 12, 65, 0, 0, 0}, 30},
};

// The class of an acting kind (index into band_table::acting), -1: no action.
int kind_class(int k)
{
    if (k >= 0 && k <= 59) return 0;
    if (k == 61) return 1;
    if (k == 62) return 2;
    if (k >= 100 && k <= 519) return 3;
    if (k >= 2000 && k <= 2719) return ((k - 2000) / 60) % 2 ? 4 : 3;
    if (k >= 91 && k <= 93) return 5;
    if (k == 520) return 6;
    return -1;
}

// The pairs of a kHz in table order.
std::vector<int> kinds_at(int band, int f)
{
    std::vector<int> out;
    for (int i = 0; i < tables[band].filled; i++)
        if (tables[band].khz[i] == f) out.push_back(tables[band].kind[i]);
    return out;
}

TEST(BackgroundTables, SizesCountsAndPlaces)
{
    for (int band = 1; band <= 9; band++) {
        const band_table& t = tables[band];
        SCOPED_TRACE(band);
        for (int i = 0; i < t.size; i++) {
            if (i < t.filled) {
                EXPECT_GE(t.khz[i], band * 1000) << i;
                EXPECT_LE(t.khz[i], band * 1000 + 999) << i;
            } else {
                EXPECT_EQ(t.khz[i], 0) << i;  // also the pairs that the count passed reaches
                EXPECT_EQ(t.kind[i], 0) << i;
            }
        }
        EXPECT_LE(t.count, t.size);
    }
    EXPECT_EQ(background_pairs(), 2717);
}

TEST(BackgroundTables, OneActingPairPerKhzAndTheCountsPerKind)
{
    int no_action_pairs = 0;
    for (int band = 1; band <= 9; band++) {
        const band_table& t = tables[band];
        SCOPED_TRACE(band);
        std::map<int, int> acting;  // kHz -> kind of its acting pair
        int later = 0;
        for (int i = 0; i < t.filled; i++) {
            int c = kind_class(t.kind[i]);
            if (acting.count(t.khz[i])) later++;
            else if (c >= 0) acting[t.khz[i]] = t.kind[i];
            else no_action_pairs++;
        }
        int counts[7] = {};
        for (auto& [f, k] : acting) counts[kind_class(k)]++;
        for (int c = 0; c < 7; c++) EXPECT_EQ(counts[c], t.acting[c]) << "class " << c;
        EXPECT_EQ(later, t.later);
        // no kHz stands only in pairs without action
        std::set<int> all(t.khz, t.khz + t.filled);
        EXPECT_EQ(all.size(), acting.size());
    }
    // of the two pairs of kind 525 one stands before the acting pair of its
    // kHz, the other after one
    EXPECT_EQ(no_action_pairs, 1);
    for (int band = 1; band <= 9; band++) {
        int pairs_525 = 0;
        for (int i = 0; i < tables[band].filled; i++) pairs_525 += tables[band].kind[i] == 525;
        EXPECT_EQ(pairs_525, band == 5 ? 2 : 0) << band;
    }
}

TEST(BackgroundTables, TellingPairs)
{
    const std::pair<int, int> first_of_band_1[] = {{1913, 9}, {1915, 10}, {1971, 8}, {1650, 0}, {1638, 2}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(background_tab_01[i], first_of_band_1[i].first);
        EXPECT_EQ(prob_tab_01[i], first_of_band_1[i].second);
    }
    EXPECT_EQ(background_tab_04[0], 4807);
    EXPECT_EQ(prob_tab_04[0], 3);
    struct Last { int band, khz, kind; };
    for (const Last& l : {Last{2, 2628, 61}, Last{4, 4300, 61}, Last{6, 6430, 61}, Last{8, 8105, 61}}) {
        EXPECT_EQ(tables[l.band].khz[tables[l.band].filled - 1], l.khz);
        EXPECT_EQ(tables[l.band].kind[tables[l.band].filled - 1], l.kind);
        EXPECT_EQ(kinds_at(l.band, l.khz).size(), 1u);
    }
    struct At { int band, khz; std::vector<int> kinds; };
    const At cases[] = {
        {1, 1650, {0}},
        {1, 1915, {10, 62}},
        {2, 2209, {2191}},
        {3, 3255, {10, 91}},
        {3, 3694, {462}},
        {4, 4497, {2558}},
        {4, 4322, {520}},
        {4, 4050, {11, 224, 230}},
        {4, 4502, {92}},
        {5, 5800, {525, 225}},
        {7, 7305, {6, 226, 0}},
        {8, 8035, {92, 520}},
        {8, 8040, {93, 61}},
        {8, 8237, {3, 2}},
        {9, 9200, {3, 166, 167}},
    };
    for (const At& c : cases) EXPECT_EQ(kinds_at(c.band, c.khz), c.kinds) << c.khz;
}

}  // namespace
