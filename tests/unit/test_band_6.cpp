// The band plan of 6000-6999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries, its stored texts and a sweep of the
// dial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "background/background.h"
#include "band_test_fixture.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/bandplan.h"
#include "engine/carrier.h"
#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "stations/maritime/naval_odds.h"
#include "stations/services/diplomatic_nets.h"

namespace {

using traffic_test::has;

class Band6 : public BandPlanTest {
protected:
    Band6() : BandPlanTest(band_6) {}
};

// The stored texts in their forms and lengths (as stored, fields unfilled).
TEST(Band6Texts, StoredTextsInTheirForms)
{
    const stored_text texts[] = {
        {"gka_propagation", gka_propagation, 1793},
        {"lotto_ofj", lotto_ofj.format, 303},
        {"qtc_204", qtc_204, 134},
    };
    expect_stored_texts(texts);
    for (const stored_text& t : texts) {
        SCOPED_TRACE(t.name);
        for (const char* p = t.text; *p; p++) {
            if (p[0] == '%' && p[1] == 'u') {
                p++;  // the field
                continue;
            }
            EXPECT_FALSE(*p >= 'a' && *p <= 'z') << "lower case keys as Wabun";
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

// The polar exchange's long replies and the polar station's chronicle: their
// lengths, their senders, and only signs the Morse table keys (no field).
TEST(Band6Texts, PolarTextsInTheirForms)
{
    struct Text {
        const char* name;
        const char* text;
        size_t length;
        const char* start;
    };
    const Text texts[] = {
        {"wfa_reply", wfa_reply, 451, "RPX DE WFA "},
        {"rpx_reply", rpx_reply, 228, "WFA DE RPX "},
        {"rpx_chronicle_12", rpx_chronicle_12, 926, "HRONIKA "},
        {"rpx_chronicle_12_end", rpx_chronicle_12_end, 234, "= "},
        {"rpx_chronicle_13", rpx_chronicle_13, 673, "HRONIKA "},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(std::strlen(t.text), t.length);
        EXPECT_TRUE(std::string(t.text).starts_with(t.start));
        for (const char* p = t.text; *p; p++) {
            unsigned c = static_cast<unsigned char>(*p);
            EXPECT_TRUE(keyable(c)) << "'" << *p << "'";
            EXPECT_FALSE(c >= 'a' && c <= 'z') << "lower case keys as Wabun";
        }
        EXPECT_EQ(std::strchr(t.text, '%'), nullptr);
    }
    EXPECT_TRUE(has(rpx_chronicle_12, " NR 12 = "));
    EXPECT_TRUE(has(rpx_chronicle_13, " NR 13 = "));
    // the first part runs into the second: one signal
    EXPECT_TRUE(std::string(rpx_chronicle_12).ends_with("X "));
}

// 6499 kHz from 14:30 to 20:29: the CQ marker in odd minutes; in even
// minutes the chance has a divisor of zero, holds false, and the small-station
// call runs instead.
TEST_F(Band6, EatMarkerInOddMinutes)
{
    for (int minute : {31, 33, 59}) {
        tune(6499, june(10, 15, minute, 5));
        EXPECT_GE(slot_with("CQ CQ CQ DE EAT EAT EAT QRX"), 0) << minute;
    }
    for (int minute : {30, 32, 58}) {
        tune(6499, june(10, 15, minute, 5));
        EXPECT_LT(slot_with("DE EAT EAT EAT QRX"), 0) << minute;
    }
    tune(6499, june(10, 14, 29, 5));
    EXPECT_EQ(send_call, 0);
    tune(6499, june(10, 20, 31, 5));
    EXPECT_EQ(send_call, 0);
}

// 6355 kHz: one test for hours 13-23, the coast call in 14-23, and at hour 13
// the lottery result numbered with the day of the month at its own speed.
TEST_F(Band6, OfjCallOrLottery)
{
    for (int day : {1, 17, 30}) {
        tune(6355, june(day, 13, 20));
        int k = slot_with("LOTTOARVONNAN NRO " + std::to_string(day) + " TULOKSET");
        ASSERT_GE(k, 0) << day;
        EXPECT_EQ(spd_table[k], 25);
        EXPECT_EQ(ton_table[k], 840);
        EXPECT_EQ(qsa_table[k], 4);
        EXPECT_LT(slot_with("OFJ QSX 6 MHZ K"), 0);
    }
    tune(6355, june(17, 18, 20));
    EXPECT_LT(slot_with("LOTTOARVONNAN"), 0);
    tune(6355, june(17, 12, 20));
    EXPECT_LT(slot_with("LOTTOARVONNAN"), 0);
}

// The settings the rows write, against the table's telling rows, where a
// signal cannot show them: PWZ33's bulletins key at their own speeds, and a
// later statement of the plan makes fresh settings on every pass, so that
// settings made before a schedule that fails are not heard (KUQ makes its
// settings under its schedule, XSG at every hour).
TEST(Band6Rows, SettingsAsTheTableWritesThem)
{
    const struct {
        int khz;
        const char* call;
        int nth;   // the call's nth row at the kHz, alternatives counted
        bool pre;  // the settings before the schedule, else the branch's
        int spd, ton, qsa;
    } cases[] = {
        {6435, "PWZ33", 0, false, 22, 740, 2},
        {6435, "PWZ33", 1, false, 27, 740, 2},
        {6361, "KUQ", 0, true, KEEP, KEEP, KEEP},
        {6361, "KUQ", 0, false, 21, 1700, 1},
        {6361, "KUQ", 1, false, 21, 1700, 1},
        {6454, "XSG", 0, true, 24, 1966, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.khz) + " " + c.call + " " + std::to_string(c.nth));
        int index[16];
        int n = std::min(rows_naming(band_6_plan, c.khz, index, 16), 16);
        std::vector<const band_row*> rows;
        for (int i = 0; i < n; i++) {
            const band_row& r = plan_row(band_6_plan, index[i]);
            if (std::strcmp(r.key, c.call) == 0) rows.push_back(&r);
        }
        ASSERT_GT(rows.size(), static_cast<size_t>(c.nth));
        const params& p = c.pre ? rows[c.nth]->pre_set : rows[c.nth]->branch_set;
        EXPECT_EQ(p.spd, c.spd);
        EXPECT_EQ(p.ton, c.ton);
        EXPECT_EQ(p.qsa, c.qsa);
    }
}

// 6454 kHz: XSG's hours 0-9 and 22-23 are one test over its three branches
// (the warning, the list, the call); in hours 10-21 it is silent there.
// 6452 kHz keeps the call at every hour.
TEST_F(Band6, XsgHoursOverAllItsBranches)
{
    const struct {
        int khz, hour, minute;
        const char* part;  // nullptr: silent
    } cases[] = {
        {6454, 23, 5, "CQ CQ CQ DE XSG XSG N/W *"},
        {6454, 8, 31, "DE XSG PSE K"},
        {6454, 8, 40, "CQ CQ DE XSG XSG QRU? ["},
        {6454, 3, 50, "CQ CQ DE XSG XSG QRU? ["},
        {6454, 12, 40, nullptr},
        {6454, 12, 31, nullptr},
        {6454, 15, 5, nullptr},
        {6454, 21, 50, nullptr},
        {6452, 12, 40, "CQ CQ DE XSG XSG QRU? ["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.khz) + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        tune(c.khz, june(10, c.hour, c.minute));
        if (!c.part) {
            EXPECT_EQ(send_call, 0);
            continue;
        }
        int k = slot_with(c.part);
        ASSERT_GE(k, 0);
        EXPECT_EQ(ton_table[k], 1966);
        EXPECT_EQ(qsa_table[k], 3);
    }
}

// The broadcast carriers at 6000-6200 kHz take a strength of 2 to 4 drawn on
// every pass; the carriers after them strength 1.
TEST_F(Band6, BroadcastCarrierStrengths)
{
    bkgnd = 1;
    bool seen[6] = {};
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(6000, june(10, 11, 30, 7, seed * 37), seed);
        int q = carrier_strength();
        EXPECT_TRUE(q >= 2 && q <= 4) << q;
        if (q >= 0) seen[q] = true;
    }
    EXPECT_TRUE(seen[2] && seen[3] && seen[4]);
    tune(6617, june(10, 11, 30));
    EXPECT_EQ(carrier_strength(), 1);
    bkgnd = 0;
    std::remove(slot_file_name(CARRIER_FILE));
    tune(6000, june(10, 11, 30));
    EXPECT_EQ(carrier_strength(), 0);
}

// 6211 kHz: X5W's message has 11 to 15 groups, the bound redrawn before each.
TEST_F(Band6, X5wGroupsWithARedrawnBound)
{
    int low = 99, high = 0;
    for (uint32_t seed = 1; seed <= 60; seed++) {
        tune(6211, june(10, 9, 45), seed);
        int k = slot_with("X5W = ");
        ASSERT_GE(k, 0);
        std::string s = text(k);
        std::string body = s.substr(s.find("X5W = ") + 6);
        body = body.substr(0, body.find(" + +"));
        int groups = static_cast<int>(std::count(body.begin(), body.end(), ' ')) + (body.back() == ' ' ? 0 : 1);
        low = std::min(low, groups);
        high = std::max(high, groups);
    }
    EXPECT_GE(low, 11);
    EXPECT_LE(high, 15);
    EXPECT_LT(low, high);
}

// 6770 kHz: the agent stations in their windows only while HIST is on; in
// hour 19 from minute 16 the broadcast of exactly gr groups under a header
// with nr's low six bits and gr's low five.
TEST_F(Band6, AgentWindowsAndTheFiguresHeader)
{
    tune(6770, june(10, 19, 20, 0));
    int k = slot_with(" = NUMBER ");
    ASSERT_GE(k, 0);
    std::smatch m;
    std::string s = text(k);
    ASSERT_TRUE(std::regex_search(s, m, std::regex("VVV 9[234]2 = NUMBER (\\d\\d) GR (\\d\\d)  ((?:\\d{5} )+) \\+ 73 K")));
    const std::string body = m[3].str();
    int groups = static_cast<int>(std::count(body.begin(), body.end(), ' '));
    EXPECT_EQ(std::stoi(m[2]), groups & 31);
    EXPECT_GE(groups, 15);
    EXPECT_LE(groups, 34);
    EXPECT_LE(std::stoi(m[1]), 63);
    EXPECT_GE(slot_with("MBM"), 0);  // the agent station of 1900-1925 in the same pass
    tune(6770, june(10, 19, 10, 0));
    EXPECT_LT(slot_with(" = NUMBER "), 0);
    hist = 0;
    for (int hour : {0, 7, 12, 19}) {
        tune(6770, june(10, hour, 10));
        EXPECT_EQ(send_call, 0) << hour;
    }
}

// 6775 kHz: the press call in minutes 50-59 at its two speeds, its five
// pauses left open after the close; the tape in the rest of the hour.
TEST_F(Band6, PressCallLeavesItsPausesOpen)
{
    tune(6775, june(10, 11, 55));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "QRA QRA QRA DE GIG/GIA GIG/GIA GIG/GIA"));
    EXPECT_TRUE(has(text(0), "DE GIG/GIA  NW ZNS ZAR ZHS80 ZRT ="));
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 5);
    EXPECT_EQ(traffic_test::open_slot(), std::string(20, ' '));
    tune(6775, june(10, 11, 20, 0, 1));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "= THIS IS HIGH SPEED AUTOMATIC MORSE TRANSMISSION AT 80 WPM"));
    EXPECT_EQ(spd_table[0], 80);
    EXPECT_EQ(ton_table[0], 900);
    // the Italian pair calls in the first ten minutes instead
    tune(6985, june(10, 11, 5));
    EXPECT_GE(slot_with("DE GIJ/GIA  NW ZNS ZAR ZHS80 ZRT ="), 0);
    tune(6985, june(10, 11, 55));
    EXPECT_LT(slot_with("GIJ/GIA"), 0);
}

// 6976 kHz: the polar exchange in two voices as one signal, the chronicle
// entries and the strength check by the minute.
TEST_F(Band6, PolarExchangeAndChronicle)
{
    tune(6976, june(10, 19, 45));
    ASSERT_EQ(send_call, 1);
    const std::string s = text(0);
    const std::string lines[] = {
        "CQ CQ CQ DE RPX RPX RPX K", "RPX RPX RPX DE WFA WFA WFA QSA 4 FB QRA? K",
        "WFA DE RPX OK MANY THANKS HERE RUSSIAN POLAR STATION", wfa_reply, rpx_reply,
        "RPX DE WFA ROK FB OM VY TKS = WE WILL TRY QSO TOMORROW = 73 GB ES GL + ] ee", "73 ] ee"};
    size_t at = 0;
    for (const std::string& line : lines) {
        size_t found = s.find(line, at);
        ASSERT_NE(found, std::string::npos) << line.substr(0, 30);
        at = found + line.size();
    }
    EXPECT_EQ(qsa_table[0], 2);

    tune(6976, june(10, 19, 35));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), std::string(rpx_chronicle_12) + rpx_chronicle_12_end));
    EXPECT_EQ(spd_table[0], 22);
    EXPECT_EQ(qsa_table[0], 2);
    tune(6976, june(10, 19, 5));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), rpx_chronicle_13));
    tune(6976, june(10, 19, 25));
    EXPECT_EQ(send_call, 0);
    hist = 0;
    for (int minute : {5, 35, 45, 55}) {
        tune(6976, june(10, 19, minute));
        EXPECT_EQ(send_call, 0) << minute;
    }
}

// 6920 kHz: outside the hours divisible by 3 WEE's speech when the second is
// divisible by 7, else its chat in minutes 31-59; in those hours its call to
// YTA in the first quarter.
TEST_F(Band6, WeeSpeechOrCalls)
{
    tune(6920, june(10, 10, 20, 14));
    int k = slot_with(philips_code_uspx_2);
    ASSERT_GE(k, 0);
    EXPECT_TRUE(has(text(k), std::string(philips_code_uspx_2) + "++ DE WEE ]"));
    EXPECT_EQ(spd_table[k], 35);
    EXPECT_GT(rto_table[k], 0);
    tune(6920, june(10, 10, 20, 15));
    EXPECT_EQ(send_call, 0);
    tune(6920, june(10, 9, 10, 15));
    k = slot_with("YTA  YTA  YTA  DE  WEE  WEE  WEE ZOH ZHC? K");
    ASSERT_GE(k, 0);
    tune(6920, june(10, 9, 20, 14));
    EXPECT_LT(slot_with(philips_code_uspx_2), 0);
    EXPECT_LT(slot_with("YTA  YTA  YTA"), 0);
}

// 6440 kHz: KUP's markers by the hour, the subscribers' one with its sixteen
// trailing blanks.
TEST_F(Band6, KupMarkersByTheHour)
{
    const struct {
        int hour, minute;
        const char* marker;
    } cases[] = {
        {5, 45, "PX ADDRESSED TO PAID SUBSCRIBERS, U. S. NAVY AND ARMY TRANSPORT SVC                "},
        {0, 45, "FINANCIAL SURVEY QSW 6440/11370/16640 KCS"},
        {21, 10, "PX *"},
        {4, 10, "WEATHER COASTAL AND PACIFIC *"},
        {12, 45, "STOCK AND BOND QUOTATIONS"},
    };
    for (const auto& c : cases) {
        tune(6440, june(10, c.hour, c.minute));
        EXPECT_GE(slot_with(std::string("VVV VVV VVV DE KUP KUP KUP ") + c.marker), 0) << c.hour;
    }
    tune(6440, june(10, 12, 10));
    EXPECT_LT(slot_with("DE KUP"), 0);
}

// The exile government's net: each station in its windows, on its weekday
// and month parity; overlapping windows give two signals, adjacent ones not.
TEST_F(Band6, ExileNetRota)
{
    // 2026-07-02 is a Thursday of an odd month, 2026-06-04 one of an even month
    auto july = [](int day, int hour, int minute) { return moment{2026, 7, day, hour, minute, 10, 0, (day + 2) % 7}; };
    const struct {
        int khz;
        moment when;
        std::vector<int> codes;
    } cases[] = {
        {6989, july(2, 11, 30), {0, 4}},
        {6989, july(2, 12, 30), {3, 4}},
        {6989, july(2, 13, 30), {2, 4}},
        {6989, july(2, 12, 0), {4}},
        {6989, july(2, 14, 0), {}},
        {6989, july(2, 14, 20), {4}},
        {6989, june(4, 11, 30), {0}},
        {6989, july(1, 11, 30), {0}},
        {6025, june(5, 9, 30), {21}},
        {6025, july(3, 9, 30), {}},
        {6025, june(5, 14, 0), {22}},
        {6610, june(1, 8, 45), {80}},
        {6610, june(2, 8, 45), {}},
        {6300, june(2, 8, 45), {80}},
        {6300, june(2, 9, 10), {86}},
        {6380, june(2, 9, 10), {85}},
        {6896, june(6, 14, 20), {70}},
        {6896, july(6, 9, 30), {71}},
        {6896, june(1, 9, 30), {}},
        {6175, june(2, 9, 15), {30}},
        {6912, june(2, 9, 15), {13}},
        {6800, june(2, 7, 25), {41}},
    };
    for (const auto& c : cases) {
        tune(c.khz, c.when);
        SCOPED_TRACE(std::to_string(c.khz) + " " + std::to_string(c.when.hour) + ":" + std::to_string(c.when.minute));
        int members = 0;
        for (const std::string& s : texts()) members += has(s, "^ VVVVVVVVVV ") ? 1 : 0;
        EXPECT_EQ(members, static_cast<int>(c.codes.size()));
        for (int code : c.codes) EXPECT_GE(slot_with(std::string(" ") + exile_call(code) + " QA"), 0) << code;
    }
    hist = 0;
    tune(6989, july(2, 11, 30));
    EXPECT_EQ(send_call, 0);
}

// 6025 kHz after 17:30 lies outside the span in which a member always works:
// code 20 is heard on some passes only.
TEST_F(Band6, ExileMemberAfterItsSpan)
{
    int heard = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        tune(6025, june(10, 17, 45, 0, seed * 17), seed);
        heard += slot_with(std::string(" ") + exile_call(20) + " QA") >= 0 ? 1 : 0;
    }
    EXPECT_GT(heard, 0);
    EXPECT_LT(heard, 40);
}

// 6021 kHz: the old army net only by day; 6859 kHz on odd days 08:00-10:59
// the bug-keyed close in odd hours, the greeting in even hours.
TEST_F(Band6, ArmyNetByDayAndTheComposedExchange)
{
    int by_day = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        for (int hour : {5, 18, 23}) {
            tune(6021, june(10, hour, 30, 0, seed), seed);
            EXPECT_EQ(send_call, 0) << hour;
        }
        for (int hour : {6, 17}) {
            tune(6021, june(10, hour, 59, 0, seed), seed);
            by_day += send_call;
        }
    }
    EXPECT_GT(by_day, 0);

    tune(6859, june(11, 9, 30));
    int k = slot_with("^ QAE FK QCL K");
    ASSERT_GE(k, 0);
    EXPECT_EQ(qsa_table[k], 1);
    EXPECT_EQ(qrh_table[k], 2);
    EXPECT_GT(rto_table[k], 0);
    tune(6859, june(11, 10, 30));
    EXPECT_LT(slot_with("QCL"), 0);
    k = slot_with("TKS QBT GB 88/73 ");
    ASSERT_GE(k, 0);
    EXPECT_TRUE(std::regex_search(text(k), std::regex("^TKS QBT GB 88/73 \\S+ \\]")));
    tune(6859, june(12, 9, 30));
    EXPECT_LT(slot_with("QCL"), 0);
}

// The band's background table as the block reads it: 323 pairs within the
// megahertz, and the fax pair of 6430 kHz last.
TEST(Band6Background, TableAsTheBlockReadsIt)
{
    for (int i = 0; i < 323; i++) {
        EXPECT_GE(background_tab_06[i], 6049) << i;
        EXPECT_LE(background_tab_06[i], 6999) << i;
    }
    EXPECT_EQ(background_tab_06[322], 6430);
    EXPECT_EQ(prob_tab_06[322], 61);
    // the first pair of a kHz decides
    auto first_kind = [](int khz) {
        for (int i = 0; i < 323; i++)
            if (background_tab_06[i] == khz) return prob_tab_06[i];
        return -1;
    };
    const int pairs[][2] = {{6206, 2}, {6203, 3}, {6950, 4}, {6358, 5}, {6960, 6}, {6860, 7}, {6770, 8},
                            {6943, 9}, {6977, 10}, {6049, 19}, {6906, 61}, {6946, 62}, {6800, 160},
                            {6989, 175}, {6942, 220}, {6917, 232}, {6963, 284}, {6907, 345}, {6888, 400},
                            {6407, 408}, {6939, 460}, {6898, 520}, {6331, 520}};
    for (const auto& p : pairs) EXPECT_EQ(first_kind(p[0]), p[1]) << p[0];
}

// Every kHz at clocks of each weekday, both hour parities, day and night and
// the month's first and last days, with HIST and BGND on and off.
TEST_F(Band6, SweepOfTheDial)
{
    EXPECT_GT(sweep(band_6, 6000, sweep_clocks, 13), 200);
}

}  // namespace
