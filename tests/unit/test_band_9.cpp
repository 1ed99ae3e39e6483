// The band plan of 9000-9999 kHz, run whole at fixed clocks with seeded
// random sources: its stored texts, the rows that show a rule, and a sweep
// of the dial.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "background/background.h"
#include "band_test_fixture.h"
#include "bandplan/band_9/texts.h"
#include "bandplan/bandplan.h"
#include "engine/carrier.h"
#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "stations/services/diplomatic_nets.h"

namespace {

using traffic_test::count_overlapping;
using traffic_test::has;
using traffic_test::trim_end;

class Band9 : public BandPlanTest {
protected:
    Band9() : BandPlanTest(band_9) {}
};

// The stored texts in their forms and lengths; each character keys.
TEST(Band9Texts, FormsAndLengths)
{
    const stored_text texts[] = {
        {"vietnamese_press", vietnamese_press, 670}, {"numbers_554", numbers_554, 212},
        {"numbers_275", numbers_275, 192},           {"numbers_555", numbers_555, 304},
        {"cuban_press_001", cuban_press_001, 3101},  {"qtc_203", qtc_203, 802},
    };
    for (const stored_text& t : texts) EXPECT_EQ(std::strchr(t.text, '%'), nullptr) << t.name;
    expect_stored_texts(texts);
    const std::string viet = vietnamese_press;
    EXPECT_EQ(viet.substr(0, 31), std::string(30, 'A') + " ");
    EXPECT_TRUE(viet.ends_with(" " + std::string(33, 'K')));
    EXPECT_TRUE(has(viet, "MO HOI"));
    EXPECT_TRUE(has(viet, "     "));
    for (char c : viet) EXPECT_FALSE(c >= 'a' && c <= 'z');

    // the numbers messages: their headers, group counts and closes
    EXPECT_TRUE(std::regex_match(numbers_554, std::regex("554/32 = = 77777 77777 (\\d{5} ){28}77777 77777 = = 0 0 0")));
    EXPECT_TRUE(std::regex_match(numbers_275, std::regex(" = = (\\d{5} ){29}\\d{5} = = 000")));
    std::cmatch m;
    ASSERT_TRUE(std::regex_match(numbers_555, m,
                                 std::regex("555 654 22 93 22 = ((?:\\d{5} ){43}\\d{5}) = = 93 93 22 22 0 0 0")));
    std::vector<std::string> groups;
    const std::string body = m[1].str();
    for (size_t i = 0; i < body.size(); i += 6) groups.push_back(body.substr(i, 5));
    ASSERT_EQ(groups.size(), 44u);
    for (size_t i = 0; i < groups.size(); i += 2) EXPECT_EQ(groups[i], groups[i + 1]) << i;

    // the Spanish news broadcast: lower case, its items between "=", spelled punctuation
    const std::string cla = cuban_press_001;
    EXPECT_TRUE(cla.starts_with("cq cq cq de cla cla"));
    EXPECT_TRUE(cla.ends_with("+ de cla qru"));
    EXPECT_TRUE(has(cla, "lunes a sabado") && has(cla, "2000") && has(cla, "0700 gmt"));
    for (char c : cla) EXPECT_FALSE(c >= 'A' && c <= 'Z');
    const std::regex item("= [a-z ]+\\. ");
    int items = static_cast<int>(std::distance(std::sregex_iterator(cla.begin(), cla.end(), item), std::sregex_iterator()));
    EXPECT_GE(items, 9);
    EXPECT_LE(items, 13);
    EXPECT_GT(count_overlapping(cla, " coma "), 5u);
    EXPECT_GT(count_overlapping(cla, " punto "), 5u);

    // the radiotelegram: preamble, address, text, signature
    const std::string qtc = qtc_203;
    for (char c : qtc) EXPECT_FALSE(c >= 'a' && c <= 'z');
    std::smatch q;
    ASSERT_TRUE(std::regex_match(qtc, q, std::regex("NR 203 [A-Z ]+ (\\d+) \\d{2} \\d{4} = [A-Z ]+ = (.+) = [A-Z ]+")));
    EXPECT_EQ(static_cast<size_t>(std::stoi(q[1])), count_overlapping(q[2].str() + " ", " "));
    EXPECT_EQ(count_overlapping(qtc, " II II "), 3u);
    EXPECT_GT(count_overlapping(qtc, " STP "), 3u);
}

// 9946 kHz through the week: 7CJ's marker Sunday to Tuesday, 7CB's call
// keyed once on Wednesday and Thursday, the stored diplomatic message under
// its chance on Friday and Saturday.
TEST_F(Band9, WeeklyRotaAt9946)
{
    for (int day = 7; day <= 13; day++) {
        const int dow = day % 7;
        int marker = 0, call = 0, message = 0, silent = 0;
        for (uint32_t seed = 1; seed <= 40; seed++) {
            tune(9946, june(day, 10, 20, 0, seed * 7), seed);
            marker += slot_with("VVV VVV VVV DE 7CJ 7CJ 7CJ K") >= 0;
            int k = slot_with("DE 7CB 7CB 7CB K");
            if (k >= 0) {
                call++;
                EXPECT_EQ(count_overlapping(text(k), "7CB 7CB 7CB"), 1u);
                EXPECT_EQ(spd_table[k], 22);
                EXPECT_EQ(ton_table[k], 1700);
                EXPECT_EQ(qsa_table[k], 2);
            }
            message += slot_with("embajada de nicaragua") >= 0;
            silent += send_call == 0;
        }
        SCOPED_TRACE(dow);
        EXPECT_EQ(marker, dow <= 2 ? 40 : 0);
        EXPECT_EQ(call, dow == 3 || dow == 4 ? 40 : 0);
        if (dow >= 5) {
            EXPECT_GT(message, 0);
            EXPECT_GT(silent, 0);
            EXPECT_EQ(message + silent, 40);
        } else {
            EXPECT_EQ(message, 0);
        }
    }
}

// 9200 kHz at a second divisible by 10: the QSA exchange stops after its
// call and leaves it open; with HIST on the historic diplomatic exchange
// closes it, so the call heads that signal; with HIST off nothing is heard.
TEST_F(Band9, OpenQsaCallClosedByTheHistoricalExchange)
{
    tune(9200, june(10, 14, 5, 20));
    ASSERT_EQ(send_call, 1);
    const std::string s = text(0);
    EXPECT_TRUE(std::regex_search(s, std::regex("^CNT CNT (CNT )?DE 7XA20 7XA20 (7XA20 )?K")));
    EXPECT_TRUE(has(s, " qrk? k"));
    hist = 0;
    tune(9200, june(10, 14, 5, 20));
    EXPECT_EQ(send_call, 0);
    EXPECT_GT(send_len[0], 0);  // the call is still open, and never heard
    // at another even second the exchange is a signal of its own
    tune(9200, june(10, 14, 5, 22));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(has(text(0), "7XA20 DE CNT"));
}

// The broadcast carriers take a strength of 3 to 5 drawn on every pass after
// the background scan, the group under the chance 2 or 3, the others 1 to 3
// (9410 kHz its own 4); with BGND off no carrier starts.
TEST_F(Band9, CarrierStrengths)
{
    bkgnd = 1;
    bool seen[6] = {};
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(9770, june(10, 11, 30, 7, seed * 37), seed);
        int q = carrier_strength();
        EXPECT_TRUE(q >= 3 && q <= 5) << q;
        if (q >= 0) seen[q] = true;
    }
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
    int started = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        std::remove(slot_file_name(CARRIER_FILE));
        tune(9501, june(10, 11, 30, 7, seed * 37), seed);
        int q = carrier_strength();
        if (q == 0) continue;
        started++;
        EXPECT_TRUE(q == 2 || q == 3) << q;
    }
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 40);
    for (uint32_t seed = 1; seed <= 10; seed++) {
        tune(9860, june(10, 11, 30, 7, seed), seed);
        int q = carrier_strength();
        EXPECT_TRUE(q >= 1 && q <= 3) << q;
    }
    tune(9410, june(10, 11, 30));
    EXPECT_EQ(carrier_strength(), 4);
    bkgnd = 0;
    std::remove(slot_file_name(CARRIER_FILE));
    tune(9770, june(10, 11, 30));
    EXPECT_EQ(carrier_strength(), 0);
}

// The band's background table as the block reads it: 235 pairs, then five
// empty ones; the acting kind of each kHz as listed by kind; the thirty
// later pairs of a kHz stand after its first.
TEST(Band9Background, TableAsTheBlockReadsIt)
{
    struct group {
        int kind;
        std::vector<int> khz;
    };
    const group groups[] = {
        {2, {9375, 9790}},
        {3, {9118, 9155, 9182, 9200, 9840, 9843, 9930, 9975, 9994}},
        {4, {9080, 9210, 9147, 9338, 9160, 9284, 9047, 9290, 9805, 9025}},
        {5, {9120, 9990, 9166, 9172, 9198, 9291, 9228, 9227, 9048, 9830, 9180, 9267, 9305, 9334, 9450, 9205, 9355,
             9140, 9001, 9013, 9028, 9034}},
        {6, {9126, 9915, 9265, 9225, 9467, 9050, 9380, 9405, 9885, 9992, 9060, 9357, 9452, 9466, 9798, 9881, 9004,
             9010, 9016, 9022, 9037}},
        {7, {9383, 9847, 9965, 9130, 9101, 9260, 9485, 9810, 9093, 9007, 9019, 9031}},
        {8, {9940, 9901, 9916, 9125, 9890, 9867, 9802, 9231}},
        {9, {9330, 9337, 9320, 9474, 9067, 9920}},
        {10, {9095, 9445, 9907, 9460, 9934, 9255, 9872, 9955}},
        {11, {9396, 9106, 9815}}, {12, {9829, 9880, 9044}}, {13, {9793, 9442}}, {14, {9925, 9237, 9800, 9115}},
        {15, {9164, 9045}}, {16, {9858, 9457}}, {17, {9785, 9307}}, {18, {9499, 9435, 9927}}, {19, {9462, 9935, 9112}},
        {61, {9340, 9481, 9498, 9875, 9982, 9851}},
        {62, {9005, 9057, 9103, 9123, 9242, 9323, 9333, 9151, 9150, 9178, 9222, 9402}},
        {160, {9046, 9298, 9391}}, {164, {9995}}, {165, {9148, 9345, 9348, 9972}}, {166, {9429}},
        {167, {9195, 9270, 9418}}, {168, {9426, 9956}}, {169, {9951, 9176, 9791}}, {170, {9326, 9985, 9301}},
        {171, {9251, 9268, 9788}}, {172, {9252}}, {173, {9398}}, {174, {9400}}, {175, {9950, 9446}}, {176, {9220}},
        {177, {9386}},
        {220, {9436, 9797, 9832, 9114, 9886, 9075}}, {223, {9970}}, {224, {9041, 9173, 9910, 9310}},
        {225, {9378, 9407, 9455, 9984}}, {226, {9072, 9385, 9295}}, {227, {9229, 9244, 9944}}, {228, {9399, 9853}},
        {229, {9461}}, {230, {9279, 9358, 9419}}, {231, {9015}}, {232, {9909}},
        {400, {9012}}, {402, {9042}}, {406, {9344}},
        {462, {9862, 9892, 9900}},
    };
    const int shadowed[][2] = {{9260, 7},   {9093, 19},  {9044, 163}, {9025, 164}, {9080, 165}, {9355, 165},
                               {9200, 166}, {9298, 166}, {9200, 167}, {9375, 167}, {9450, 168}, {9499, 168},
                               {9330, 169}, {9499, 179}, {9270, 220}, {9337, 220}, {9907, 220}, {9130, 223},
                               {9227, 224}, {9140, 229}, {9260, 230}, {9205, 340}, {9095, 400}, {9106, 402},
                               {9118, 62},  {9178, 62},  {9222, 62},  {9925, 462}, {9050, 61},  {9150, 61}};
    auto first = [](int khz) {
        for (int i = 0; i < 235; i++)
            if (background_tab_09[i] == khz) return i;
        return -1;
    };
    int acting = 0;
    for (const group& g : groups)
        for (int khz : g.khz) {
            int i = first(khz);
            ASSERT_GE(i, 0) << khz;
            EXPECT_EQ(prob_tab_09[i], g.kind) << khz;
            acting++;
        }
    EXPECT_EQ(acting, 205);
    for (const auto& p : shadowed) {
        int i = first(p[0]), later = -1;
        for (int j = i + 1; j < 235; j++)
            if (background_tab_09[j] == p[0] && prob_tab_09[j] == p[1]) later = j;
        EXPECT_GT(later, i) << p[0] << " " << p[1];
    }
    for (int i = 0; i < 235; i++) {
        EXPECT_GE(background_tab_09[i], 9000) << i;
        EXPECT_LE(background_tab_09[i], 9999) << i;
    }
    for (int i = 235; i < 240; i++) {
        EXPECT_EQ(background_tab_09[i], 0);
        EXPECT_EQ(prob_tab_09[i], 0);
    }
}

// No row lies outside the megahertz: the 10000 kHz entry is left out.
TEST(Band9Plan, EveryRowWithinItsMegahertz)
{
    EXPECT_EQ(plan_fault(band_9_plan), -1);
    int rows[8];
    EXPECT_EQ(rows_naming(band_9_plan, 10000, rows, 8), 0);
    for (int i = 0; i < plan_size(band_9_plan); i++) {
        const band_row& r = plan_row(band_9_plan, i);
        if (r.kind != row_kind::entry) continue;
        bool inside = false;
        for (int f = 9000; f <= 9999; f++) inside = inside || names_khz(r.khz, f);
        EXPECT_TRUE(inside) << i;
        EXPECT_FALSE(names_khz(r.khz, 10000)) << i;
    }
}

// The air-force markers keep the group's settings whatever the pass drew.
TEST_F(Band9, AirForceMarkersAtTheGroupSettings)
{
    for (uint32_t seed = 1; seed <= 10; seed++) {
        for (int f : {9304, 9125, 9387}) {
            tune(f, june(10, 11, 30, 1, seed), seed);
            int k = slot_with("VVV VVV VVV DE FD");
            ASSERT_GE(k, 0) << f;
            EXPECT_EQ(spd_table[k], 19);
            EXPECT_EQ(ton_table[k], 1000);
            EXPECT_EQ(qsa_table[k], 4);
        }
    }
    // 9086 kHz: CTD's marker on odd days, FDC7's on even days
    tune(9086, june(11, 11, 30));
    EXPECT_GE(slot_with("DE CTD CTD CTD"), 0);
    EXPECT_LT(slot_with("FDC7"), 0);
    tune(9086, june(12, 11, 30));
    EXPECT_LT(slot_with("CTD"), 0);
    EXPECT_GE(slot_with("DE FDC7 FDC7 FDC7 AR"), 0);
}

// 9265 kHz: the aeronautical rows whose periods divide the second each queue a signal.
TEST_F(Band9, AeronauticalPairsBySecond)
{
    hist = 0;
    tune(9265, june(10, 11, 30, 0));
    EXPECT_EQ(send_call, 3);
    tune(9265, june(10, 11, 30, 42));
    EXPECT_EQ(send_call, 2);
    tune(9265, june(10, 11, 30, 1));
    EXPECT_EQ(send_call, 0);
}

// Rows of one signal each: the dated exchange on its day and hour only, the
// time signal keying its CQ call at its own speed, the cut-number broadcast
// 800 above the tone of the pass, the cut zeros cleared before the close.
TEST_F(Band9, SignalsOfOneRow)
{
    tune(9577, june(3, 13, 40));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(text(0).starts_with("UFA UFA UFA DE JAS JAS JAS QTC QSA? K"));
    EXPECT_TRUE(has(text(0), "JAS = ZGLMX IBCZE") && trim_end(text(0)).ends_with("+ K" + std::string(36, ' ') + "]"));
    EXPECT_EQ(spd_table[0], 21);
    EXPECT_EQ(ton_table[0], 1700);
    EXPECT_EQ(qsa_table[0], 1);
    tune(9301, june(3, 13, 40));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(std::regex_search(text(0), std::regex("^JAS DE UFA QSA4 QRV K +JAS DE UFA QSL K +\\]")));
    for (const moment& m : {june(4, 13, 40), june(3, 14, 40)}) {
        tune(9577, m);
        EXPECT_EQ(send_call, 0);
    }

    tune(9996, june(10, 11, 30));
    ASSERT_EQ(send_call, 1);
    EXPECT_TRUE(text(0).starts_with("CQ CQ CQ DE RWM RWM RWM"));
    EXPECT_EQ(count_overlapping(text(0), "E    "), 100u);
    EXPECT_EQ(spd_table[0], 24);

    int heard = 0;
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(9094, june(10, 11, 30, 0, seed), seed);
        if (send_call == 0) continue;
        heard++;
        EXPECT_TRUE(ton_table[0] >= 1600 && ton_table[0] <= 2799) << ton_table[0];
        EXPECT_EQ(spd_table[0], 21);
        EXPECT_TRUE(trim_end(text(0)).ends_with(" K"));
    }
    EXPECT_GT(heard, 0);

    tune(9287, june(10, 11, 30, 7));
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 0);
    EXPECT_TRUE(trim_end(text(0)).ends_with("+"));
    for (const moment& m : {june(10, 11, 30, 8), june(10, 20, 30, 7)}) {
        tune(9287, m);
        EXPECT_EQ(send_call, 0);
    }

    // 9005 kHz in odd hours: OVC's marker stays open and is never heard
    tune(9005, june(10, 11, 30));
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(has(traffic_test::plain(traffic_test::slot(0)), "vvv vvv vvv ovc ovc k"));
}

// HSZ is on the air in hour 00 only: the CQ marker to minute 54, then the time signal.
TEST_F(Band9, HszInHourZero)
{
    tune(9109, june(10, 0, 10));
    EXPECT_GE(slot_with("CQ CQ CQ DE HSZ HSZ HSZ"), 0);
    EXPECT_LT(slot_with("HSZ  TIME"), 0);
    tune(9109, june(10, 0, 56));
    EXPECT_GE(slot_with("HSZ  TIME"), 0);
    EXPECT_LT(slot_with("CQ CQ CQ DE HSZ"), 0);
    tune(9109, june(10, 1, 10));
    EXPECT_LT(slot_with("HSZ"), 0);
}

// 9480 kHz with HIST on: KET's marker and WJT's call with its tape (or the
// tape alone) in minutes 0-14, KET's and WDA's markers in 30-39, nothing
// from minute 44; with HIST off nothing at all.
TEST_F(Band9, HistoricalStationsAt9480)
{
    int three = 0, two = 0;
    for (uint32_t ms = 0; ms < 6; ms++) {
        tune(9480, june(10, 11, 5, 0, ms));
        ASSERT_GE(slot_with("QRA QRA QRA DE KET KET KET"), 0);
        if (send_call == 3) {
            three++;
            EXPECT_GE(slot_with("DE WJT ZNS ZAR ZHS 200 ZRT"), 0);
        } else {
            two++;
            EXPECT_EQ(send_call, 2);
        }
    }
    EXPECT_GT(three, 0);
    EXPECT_GT(two, 0);
    tune(9480, june(10, 11, 35));
    EXPECT_EQ(send_call, 2);
    EXPECT_GE(slot_with("DE WDA WDA WDA"), 0);
    tune(9480, june(10, 11, 50));
    EXPECT_EQ(send_call, 0);
    hist = 0;
    for (int minute : {5, 35}) {
        tune(9480, june(10, 11, minute));
        EXPECT_EQ(send_call, 0) << minute;
    }
}

// 9300 kHz between 05:50 and 12:00 follows the exile net's timetable, one
// member of net 8 in each window; outside them none is on the air.
TEST_F(Band9, ExileNetTimetableAt9300)
{
    const struct {
        int hour, minute, member;
    } windows[] = {{5, 55, 3}, {6, 55, 1}, {7, 20, 2}, {8, 25, 3}, {8, 45, 0}, {9, 0, 5},
                   {9, 15, 6}, {9, 45, 4}, {10, 30, 0}, {11, 59, 0}};
    for (const auto& w : windows) {
        tune(9300, june(10, w.hour, w.minute, 2));
        ASSERT_EQ(send_call, 1) << w.hour << ":" << w.minute;
        EXPECT_TRUE(has(text(0), exile_call(80 + w.member))) << w.hour << ":" << w.minute;
    }
    for (const moment& m : {june(10, 5, 40, 2), june(10, 7, 10, 2), june(10, 9, 35, 2), june(10, 12, 0, 2)}) {
        tune(9300, m);
        EXPECT_EQ(send_call, 0) << m.hour << ":" << m.minute;
    }
}

// 9980 kHz has a station at every hour of the day.
TEST_F(Band9, StationAt9980EveryHour)
{
    for (int hour = 0; hour < 24; hour++) {
        int heard = 0;
        for (uint32_t seed = 1; seed <= 4; seed++) {
            tune(9980, june(10, hour, 20, 0, seed), seed);
            heard += send_call > 0;
        }
        EXPECT_GT(heard, 0) << hour;
    }
}

// Every kHz at clocks of both hour parities, day and night, each weekday, the
// month's first and last days and the days of the dated exchanges, HIST and
// BGND on and off.
TEST_F(Band9, SweepOfTheDial)
{
    std::vector<moment> clocks(std::begin(sweep_clocks), std::end(sweep_clocks));
    clocks.push_back({2026, 6, 3, 13, 16, 20, 11, 3});
    clocks.push_back({2026, 6, 28, 16, 0, 42, 500, 0});
    EXPECT_GT(sweep(band_9, 9000, clocks.data(), static_cast<int>(clocks.size()), 13), 200);
}

}  // namespace
