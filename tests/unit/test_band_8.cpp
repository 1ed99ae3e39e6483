// The band plan of 8000-8999 kHz, run whole at fixed clocks with seeded
// random sources: texts left open and closed by later sections, the ships'
// channels, settings that reach from one section into the next, the entries
// left out, the stored texts, the background table and a sweep of the dial.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "background/background.h"
#include "band_test_fixture.h"
#include "bandplan/band_8/texts.h"
#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "state/receiver_state.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::has;

class Band8 : public BandPlanTest {
protected:
    Band8() : BandPlanTest(band_8) {}

    // The first closed slot that starts with `head`, or -1.
    static int slot_starting(const std::string& head)
    {
        for (int k = 0; k < send_call && k < SEND_SLOTS; k++)
            if (traffic_test::starts_with(text(k), head)) return k;
        return -1;
    }
};

// An announcement left open is keyed at the head of the next signal that a
// later section closes at the same kHz.
TEST_F(Band8, OpenTextIsHeardAtTheHeadOfTheNextSignal)
{
    struct open_case {
        int khz;
        moment when;
        const char* head;
        const char* closer;
    };
    const open_case cases[] = {
        {8650, june(10, 11, 10), "CQ CQ CQ DE OBC3 OBC3 OBC3 WX/NAV WRNG/NAVAREA XVI  *", "DE SPE SPE"},
        {8449, june(10, 8, 2), "CQ CQ CQ DE TJC TJC TJC WX *", "ZKR"},
        {8107, june(10, 20, 35), "CQ CQ CQ DE VPC VPC VPC OBS? K", ""},
    };
    for (const open_case& c : cases) {
        tune(c.khz, c.when);
        int k = slot_starting(c.head);
        ASSERT_GE(k, 0) << c.khz;
        EXPECT_TRUE(has(text(k), c.closer)) << c.khz << ": " << text(k);
    }
    // in the other hours OBC3 calls as a coast station and SPE's call stands alone
    tune(8650, june(10, 12, 10));
    EXPECT_EQ(slot_starting("CQ CQ CQ DE OBC3"), -1);
    EXPECT_GE(slot_with("DE OBC3 K"), 0);
}

// The calling channels are the kHz above 8364 up to 8370: one row over the
// span, and every kHz of it queues ships calling coast stations.
TEST_F(Band8, CallingChannelsAboveOneKhzUpToAnother)
{
    int rows[64];
    int n = rows_naming(band_8_plan, 8366, rows, 64);
    int spans = 0;
    for (int i = 0; i < n && i < 64; i++) {
        const freq_test& k = plan_row(band_8_plan, rows[i]).khz;
        if (k.kind != khz_kind::span) continue;
        spans++;
        EXPECT_TRUE(names_khz(k, 8365) && names_khz(k, 8370));
        EXPECT_FALSE(names_khz(k, 8364) || names_khz(k, 8371));
    }
    EXPECT_EQ(spans, 1);
    for (int f = 8365; f <= 8370; f++) {
        tune(f, june(10, 14, 7), static_cast<uint32_t>(f));
        EXPECT_GE(send_call, 2) << f;
    }
}

// The working channels name their coasts: the night rota of 8359 kHz and
// the two weather offices of 8363 kHz at 00:20.
TEST_F(Band8, WorkingChannelsWithTheShipsCoasts)
{
    bool hpp = false, both = false;
    for (uint32_t seed = 1; seed <= 40 && !(hpp && both); seed++) {
        tune(8359, june(10, 23, 4), seed);
        hpp = hpp || slot_with("HPP") >= 0;
        tune(8363, june(10, 0, 20), seed);
        both = both || (slot_with("METEOLISB") >= 0 && slot_with("METEO KINGSTON") >= 0);
    }
    EXPECT_TRUE(hpp);
    EXPECT_TRUE(both);
}

// The last group settings of the military stations (21, 1800, 1) are still
// in force when the diplomatic and number stations begin: the call at 8107
// kHz sets only its speed.
TEST_F(Band8, GroupSettingsReachTheNextSection)
{
    for (uint32_t seed = 1; seed <= 10; seed++) {
        tune(8107, june(10, 10, 0, 0, 1), seed);
        int k = slot_with("QSA NO NW");
        if (k < 0) continue;
        EXPECT_EQ(spd_table[k], 24);
        EXPECT_EQ(ton_table[k], 1800);
        EXPECT_EQ(qsa_table[k], 1);
        return;
    }
    FAIL() << "the call at 8107 kHz never carried its text";
}

// Entries that can never run are left out: D3E's second list at 8687 kHz,
// LSD's SITOR marker at two kHz at once and the four ship weather telegrams.
TEST_F(Band8, EntriesThatNeverRunAreLeftOut)
{
    int rows[64];
    auto keyed = [&](int f, const char* call) {
        int n = rows_naming(band_8_plan, f, rows, 64);
        for (int i = 0; i < n && i < 64; i++)
            if (std::string(plan_row(band_8_plan, rows[i]).key) == call) return true;
        return false;
    };
    EXPECT_FALSE(keyed(8687, "D3E"));
    EXPECT_FALSE(keyed(8435, "LSD"));
    EXPECT_FALSE(keyed(8417, "LSD"));
    EXPECT_EQ(rows_naming(band_8_plan, 8784, rows, 64), 0);
    hist = 0;
    tune(8784, june(10, 3, 30));
    EXPECT_EQ(send_call, 0);
}

// The rota of US Navy markers at 8470 kHz: one station a minute, HIST only.
TEST_F(Band8, NavyMarkerRotaWithHist)
{
    const char* calls[] = {"NSS", "NBA", "NPG", "NPM", "NXZ"};
    for (int m = 0; m < 5; m++) {
        tune(8470, june(10, 10, m));
        EXPECT_GE(slot_with(std::string("VVV VVV VVV V ") + calls[m]), 0) << m;
    }
    hist = 0;
    tune(8470, june(10, 10, 2));
    EXPECT_EQ(slot_with("V NPG"), -1);
}

// UCW4's Russian heading names the day and the month from the clock, and
// its blind broadcast follows in the same signal.
TEST_F(Band8, RussianHeadingWithTheMonthName)
{
    tune(8505, {2026, 8, 14, 17, 20, 0, 0, 5});
    int k = slot_with("POWESTKA I BLIND NA 14 AWGUSTA 2TTT MSK");
    ASSERT_GE(k, 0);
    EXPECT_TRUE(has(text(k), "DE UCW4 QRU PSE QSL")) << text(k);
    EXPECT_EQ(slot_with("DE TBB TBB TBB"), -1);
}

// The cipher exchange of the 2nd of the month at 14 UTC, from both ends.
TEST_F(Band8, CipherExchangeOnItsDay)
{
    const moment second = {2026, 6, 2, 14, 10, 0, 0, 2};
    tune(8922, second);
    int k = slot_with("ZGL ZGL ZGL DE SAI SAI SAI QTC QSA? K");
    ASSERT_GE(k, 0);
    const std::string s = text(k);
    const size_t at = s.find("SAI = ");
    ASSERT_NE(at, std::string::npos);
    const std::string groups = s.substr(at + 6, s.find("  + K") - at - 6);
    EXPECT_EQ(traffic_test::words(groups).size(), 19u) << groups;
    tune(8228, second);
    EXPECT_GE(slot_with("SAI DE ZGL QSL K"), 0);
    tune(8922, {2026, 6, 3, 14, 10, 0, 0, 3});
    EXPECT_EQ(slot_with("DE SAI"), -1);
}

// The stored texts in their stated forms and lengths.
TEST(Band8Texts, FormsAndLengths)
{
    EXPECT_EQ(std::strlen(ara_press_001), 3524u);
    const std::string ara = ara_press_001;
    EXPECT_TRUE(ara.find("BT...") != std::string::npos);
    EXPECT_TRUE(ara.find("70 ? 70") != std::string::npos);
    EXPECT_EQ(ara.substr(ara.size() - 8), "BV OM VA");
    EXPECT_EQ(std::strlen(sax_001), 2400u);
    const std::string sax = sax_001;
    EXPECT_EQ(sax.substr(sax.size() - 4), "= ++");
    EXPECT_NE(sax.find('\x17'), std::string::npos);
    EXPECT_NE(sax.find('\x0e'), std::string::npos);
    EXPECT_EQ(std::strlen(intel_qtc1), 735u);
    EXPECT_EQ(std::string(intel_qtc1).substr(std::strlen(intel_qtc1) - 5), "0 0 0");
    ASSERT_EQ(std::strlen(pol_intel_qtc1), 228u);
    const std::string pol = pol_intel_qtc1;
    EXPECT_EQ(pol.rfind("NR3 GR29 7 10 2003 = ", 0), 0u);
    EXPECT_EQ(traffic_test::words(pol.substr(21, pol.find("  + K") - 21)).size(), 29u);
    EXPECT_EQ(pol.substr(pol.size() - 34), "  + K" + std::string(22, ' ') + "HW HW ]");
    for (int i = 0; i < 25; i++) EXPECT_EQ(std::strlen(arg_vsl_cs[i]), i < 15 ? 4u : 0u) << i;
    EXPECT_STREQ(arg_vsl_cs[0], "LOBW");
    EXPECT_STREQ(arg_vsl_cs[14], "LOGW");
}

// The press bulletin names real towns and waters, but its shipyard and
// football clubs are invented: none of the real ones stands in it.
TEST(Band8Texts, PressBulletinNamesNoRealFirmOrClub)
{
    const std::string sax = sax_001;
    for (const char* real : {"KOCKUMS", "MALM$ FF", "IFK G$TEBORG", "DJURG\x17RDEN", " AIK "})
        EXPECT_EQ(sax.find(real), std::string::npos) << real;
    EXPECT_NE(sax.find("= SPORT = "), std::string::npos);
    EXPECT_NE(sax.find(" MED 2 MOT 1. "), std::string::npos);
    EXPECT_NE(sax.find("VARV I MALM$ SJ$SATTE"), std::string::npos);
}

// The background table as the block states it: 328 pairs filled, the first
// pair of each kHz holding the kinds named, the effective counts per kind.
TEST(Band8Background, TableAgainstTheBlock)
{
    for (int i = 0; i < 336; i++) EXPECT_EQ(background_tab_08[i] != 0, i < 328) << i;
    auto first_kind = [](int khz) {
        for (int i = 0; i < 328; i++)
            if (background_tab_08[i] == khz) return prob_tab_08[i];
        return -1;
    };
    EXPECT_EQ(first_kind(8237), 3);
    EXPECT_EQ(first_kind(8040), 93);
    EXPECT_EQ(first_kind(8105), 61);
    EXPECT_EQ(background_tab_08[327], 8105);
    std::set<int> seen;
    int voice = 0, fax = 0, sitor = 0, carrier = 0, tty = 0, burst = 0;
    for (int i = 0; i < 328; i++) {
        if (!seen.insert(background_tab_08[i]).second) continue;
        int k = prob_tab_08[i];
        if (k <= 19) voice++;
        else if (k == 61) fax++;
        else if (k == 62) sitor++;
        else if (k == 92 || k == 93) carrier++;
        else if (k == 520) burst++;
        else tty++;
    }
    EXPECT_EQ(seen.size(), 284u);
    EXPECT_EQ(voice, 159);
    EXPECT_EQ(fax, 14);
    EXPECT_EQ(sitor, 8);
    EXPECT_EQ(carrier, 4);
    EXPECT_EQ(tty, 92);
    EXPECT_EQ(burst, 7);
}

TEST_F(Band8, SweepOfTheDial)
{
    EXPECT_GT(sweep(band_8, 8000, sweep_clocks, 13), 200);
}

}  // namespace
