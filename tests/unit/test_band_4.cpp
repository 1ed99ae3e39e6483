// The band plan of 4000-4999 kHz, run whole at fixed clocks with seeded
// random sources: its telling entries and a sweep of the dial.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "background/background.h"
#include "band_test_fixture.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "traffic_test_util.h"

namespace {

using traffic_test::count;
using traffic_test::has;

class Band4 : public BandPlanTest {
protected:
    Band4() : BandPlanTest(band_4) {}
};

// RUX6 in odd minutes: one F1 signal of twenty numbered messages, each
// followed by " +" and the call-up again; even minutes nothing.
TEST_F(Band4, TwentyMessagesInOneSignal)
{
    tune(4824, june(10, 10, 31));
    int k = slot_with("O8S3 DE RUX6 QTC");
    ASSERT_GE(k, 0);
    const std::string s = text(k);
    EXPECT_EQ(count(s, "O8S3 DE RUX6 QTC"), 21u);
    EXPECT_GE(count(s, " +"), 20u);
    EXPECT_EQ(f1_table[k], 1);
    EXPECT_EQ(spd_table[k], 21);
    EXPECT_EQ(ton_table[k], 1000);
    EXPECT_EQ(qsa_table[k], 4);
    tune(4824, june(10, 10, 32));
    EXPECT_EQ(slot_with("RUX6"), -1);
}

// B6F's net: four voices and the tuning steps inside one signal, one pass.
TEST_F(Band4, FourVoiceNetWithTuningStepsInOneSignal)
{
    tune(4451, june(10, 3, 7));
    int k = slot_with("A7W A7W DE B6F B6F ZRF ZRC2");
    ASSERT_GE(k, 0);
    const std::string raw = traffic_test::slot(k);
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\x04'), 25);  // five steps of five dashes
    const std::string s = text(k);
    for (const char* part : {"B6F DE F3D F3D K", "B6F DE N5J N5J K", "B6F DE E6T E6T K", "E6T DE B6F ZRA1 +"})
        EXPECT_TRUE(has(s, part)) << part;
    int nets = 0;
    for (int i = 0; i < send_call && i < SEND_SLOTS; i++) nets += has(text(i), "ZRF ZRC2");
    EXPECT_EQ(nets, 1);
}

// W6C and B6F: both date-time groups from the clock, the quoted one fixed.
TEST_F(Band4, DateTimeGroupsWithTheMonthAndTheYear)
{
    tune(4776, {2026, 3, 9, 14, 5, 0, 0, 1});
    int k = slot_with("W6C DE B6F J");
    ASSERT_GE(k, 0);
    const std::string s = text(k);
    EXPECT_TRUE(has(s, "W6C DE B6F J 091405ZMAR 26 K")) << s;
    EXPECT_TRUE(has(s, "B6F DE W6C C 091405ZMAR 26 ii B6F DE W6C NR1 R 241255Z NOV 17 = SEND TROOPS TO POINT BRAVO = K")) << s;
}

// The group loop redraws its bound before every group: 11 to 15 groups.
TEST_F(Band4, GroupBroadcastsOfElevenToFifteenGroups)
{
    int seen[16] = {};
    for (uint32_t seed = 1; seed <= 200; seed++) {
        tune(seed % 2 ? 4374 : 4998, june(10, 10, seed % 2 ? 20 : 26), seed);
        int k = slot_with(" QTC");
        ASSERT_GE(k, 0);
        std::smatch got;
        const std::string s = text(k);
        ASSERT_TRUE(std::regex_match(s, got, std::regex("(C3A|A4P) \\1 \\1 QTC +\\1 = ((?:[A-Z]{5} )+) \\+ \\+ *"))) << s;
        int groups = static_cast<int>(got[2].length() / 6);
        ASSERT_GE(groups, 11);
        ASSERT_LE(groups, 15);
        seen[groups]++;
    }
    EXPECT_GT(seen[11], seen[15]);
}

// "always; X / else": CFH's broadcast in its hours, its marker otherwise,
// both at the settings made under the kHz test.
TEST_F(Band4, BroadcastOrMarkerUnderOneSetting)
{
    tune(4255, june(10, 9, 10));
    EXPECT_EQ(slot_with("C13L   C13L   C13L   VVV"), -1);
    tune(4255, june(10, 12, 10));
    int k = slot_with("C13L   C13L   C13L   VVV   VVV   VVV   DE   CFH   CFH   CFH    ");
    ASSERT_GE(k, 0);
    EXPECT_EQ(spd_table[k], 23);
    EXPECT_EQ(ton_table[k], 1200);
    EXPECT_EQ(qsa_table[k], 4);
}

// VCS on 4285 kHz: the weather marker in its windows, the list in minutes
// 0-4 of odd hours 0-9, the call in the other minutes of those hours.
TEST_F(Band4, ThreeWayChainOfTheCoastList)
{
    tune(4285, june(10, 9, 40));
    EXPECT_GE(slot_with("CQ CQ CQ DE VCS VCS VCS WX *"), 0);
    tune(4285, june(10, 12, 10));
    EXPECT_EQ(slot_with("VCS"), -1);
    tune(4285, june(10, 3, 2));
    int k = slot_with("VCS");
    ASSERT_GE(k, 0);
    EXPECT_EQ(slot_with("WX *"), -1);
    EXPECT_EQ(spd_table[k], 21);
    EXPECT_EQ(ton_table[k], 800);
    // the other minutes of hours 0-9: the coast call, its tape alone (looped)
    // when no ship answers, at the same settings
    const std::string tape =
        "VVV VVV VVV CQ DE VCS QSX 4 AND 8 MHZ CH5/6/11 RTTY 4173.5 KHZ SITOR 1.00580 AMVER OBS?" + std::string(16, ' ');
    int tapes = 0, worked = 0;
    for (uint32_t seed = 1; seed <= 40; seed++) {
        tune(4285, june(10, 4, 10), seed);
        EXPECT_EQ(slot_with("WX *"), -1);
        EXPECT_EQ(slot_with("TFC LIST"), -1);
        for (int i = 0; i < send_call && i < SEND_SLOTS; i++) {
            const std::string s = text(i);
            if (!has(s, tape)) continue;
            if (has(s, " GN QTC1 GA?")) {
                worked++;
                continue;
            }
            // the loop may start anywhere in the tape
            std::string loop;
            while (loop.size() < s.size() + 2 * tape.size()) loop += tape;
            EXPECT_TRUE(has(loop, s.substr(0, s.find_last_not_of(' ') + 1))) << s;
            tapes++;
            EXPECT_EQ(spd_table[i], 21);
            EXPECT_EQ(ton_table[i], 800);
            EXPECT_EQ(qsa_table[i], 3);
        }
    }
    EXPECT_GT(tapes, 5);
    EXPECT_GT(worked, 5);
}

// HIST off: the historical markers at 4235 kHz and 4725 kHz are silent.
TEST_F(Band4, HistoricalMarkersOnlyWithHist)
{
    tune(4235, june(10, 10, 2));
    EXPECT_GE(slot_with("VVV VVV VVV V NPG NPG NPG"), 0);
    hist = 0;
    tune(4235, june(10, 10, 2));
    EXPECT_EQ(slot_with("NPG"), -1);
    tune(4725, june(10, 10, 2));
    EXPECT_EQ(send_call, 0);
}

// The coins at the heads of the military group and of the linear calls are
// drawn on every pass, whatever the kHz: at a kHz that no row names a pass
// draws them and the four fresh parameter sets (the dispatch's and the three
// steps between the sections), and nothing else, HIST on or off.
TEST_F(Band4, CoinHeadsDrawnOnEveryPass)
{
    expect_only_sets_and_coins(band_4_plan, {june(10, 10, 0), june(10, 23, 31, 7, 77), june(10, 2, 44, 13, 501)}, 4);
}

// The every-third-minute group sets its qsa 4 at every kHz in its minutes
// (nothing after it redraws with BGND off), and not in the other minutes.
TEST_F(Band4, EveryThirdMinuteGroupSetsItsStrengthAtEveryKhz)
{
    int f = 4000;
    for (int out[1]; rows_naming(band_4_plan, f, out, 1) != 0;) f++;
    int other = 0;
    for (uint32_t seed = 1; seed <= 30; seed++) {
        tune(f, june(10, 10, 9), seed);
        EXPECT_EQ(qsa, 4) << seed;
        tune(f, june(10, 10, 10), seed);
        other += qsa != 4;
    }
    EXPECT_GT(other, 0);
}

// The settings written in the rows of the coast stretches (KEEP: none) lie
// within the ranges of their sections.
TEST(Band4Rows, CoastSettingsWithinTheirSections)
{
    struct span {
        int lo, hi;
        bool holds(int v) const { return v == KEEP || (v >= lo && v <= hi); }
    };
    const struct {
        const char* heading;
        span spd, ton, qsa;
    } stretches[] = {
        {"coast stations A to K", {12, 30}, {600, 2340}, {0, 5}},
        {"coast stations L to R", {15, 33}, {600, 2000}, {0, 5}},
        {"coast stations S to 9", {12, 38}, {500, 1999}, {0, 5}},
    };
    std::map<std::string, int> rows;
    std::string heading;
    for (int i = 0; i < plan_size(band_4_plan); i++) {
        const band_row& r = plan_row(band_4_plan, i);
        if (r.kind == row_kind::heading) heading = r.key;
        for (const auto& s : stretches) {
            if (heading != s.heading || r.kind == row_kind::heading) continue;
            rows[heading]++;
            for (const params* p : {&r.pre_set, &r.branch_set}) {
                SCOPED_TRACE(heading + ": row " + std::to_string(i) + " " + r.key);
                EXPECT_TRUE(s.spd.holds(p->spd)) << "spd " << p->spd;
                EXPECT_TRUE(s.ton.holds(p->ton)) << "ton " << p->ton;
                EXPECT_TRUE(s.qsa.holds(p->qsa)) << "qsa " << p->qsa;
            }
        }
    }
    for (const auto& s : stretches) EXPECT_GT(rows[s.heading], 100) << s.heading;
}

// The band's background table against the block, pair by pair: the first
// pair of each kHz holds the kind named for it, the repeating pairs stand
// after it and never act, 385 pairs are filled and the rest are empty.
TEST(Band4Background, TableAgainstTheBlock)
{
    // kHz and the kind of its first pair, by kind in table order
    const std::pair<int, int> acting[] = {
        {4125, 2}, {4134, 2}, {4357, 2}, {4363, 2}, {4372, 2}, {4384, 2}, {4405, 2}, {4423, 2},
        {4807, 3}, {4833, 3}, {4923, 3}, {4065, 3}, {4074, 3}, {4083, 3}, {4128, 3}, {4107, 3}, {4137, 3}, {4360, 3},
        {4369, 3}, {4378, 3}, {4390, 3}, {4399, 3}, {4408, 3}, {4420, 3}, {4429, 3}, {4381, 3}, {4411, 3}, {4663, 3},
        {4020, 4}, {4789, 4}, {4805, 4}, {4830, 4}, {4960, 4}, {4810, 4}, {4071, 4}, {4077, 4}, {4086, 4}, {4089, 4},
        {4104, 4}, {4113, 4}, {4122, 4}, {4140, 4}, {4095, 4}, {4143, 4}, {4393, 4}, {4414, 4}, {4432, 4}, {4351, 4},
        {4375, 4}, {4387, 4}, {4402, 4}, {4417, 4}, {4654, 4}, {4660, 4}, {4675, 4}, {4705, 4}, {4711, 4}, {4723, 4},
        {4013, 5}, {4460, 5}, {4468, 5}, {4762, 5}, {4823, 5}, {4894, 5}, {4993, 5}, {4995, 5}, {4055, 5}, {4980, 5},
        {4101, 5}, {4116, 5}, {4068, 5}, {4092, 5}, {4110, 5}, {4131, 5}, {4366, 5}, {4396, 5}, {4426, 5}, {4651, 5},
        {4666, 5}, {4672, 5}, {4678, 5}, {4693, 5}, {4702, 5}, {4708, 5}, {4714, 5}, {4720, 5}, {4726, 5}, {4741, 5},
        {4747, 5},
        {4005, 6}, {4015, 6}, {4045, 6}, {4444, 6}, {4487, 6}, {4515, 6}, {4525, 6}, {4530, 6}, {4630, 6}, {4778, 6},
        {4850, 6}, {4080, 6}, {4119, 6}, {4684, 6}, {4690, 6}, {4696, 6}, {4717, 6}, {4729, 6}, {4732, 6}, {4738, 6},
        {4744, 6},
        {4450, 7}, {4542, 7}, {4550, 7}, {4601, 7}, {4938, 7}, {4975, 7}, {4669, 7}, {4681, 7}, {4687, 7}, {4699, 7},
        {4735, 7},
        {4040, 8}, {4775, 8}, {4832, 8},
        {4565, 9}, {4611, 9}, {4657, 9}, {4811, 9}, {4488, 9}, {4476, 9},
        {4012, 10}, {4567, 10}, {4815, 10}, {4828, 10}, {4327, 10}, {4945, 10},
        {4050, 11}, {4067, 11}, {4595, 11}, {4785, 11}, {4585, 11}, {4025, 11}, {4030, 11}, {4093, 11}, {4135, 11},
        {4169, 11}, {4236, 11}, {4261, 11}, {4275, 11}, {4370, 11}, {4465, 11}, {4545, 11}, {4609, 11}, {4765, 11},
        {4790, 11}, {4792, 11}, {4835, 11}, {4880, 11}, {4927, 11},
        {4043, 12}, {4590, 12}, {4010, 12}, {4350, 12}, {4637, 12}, {4463, 12}, {4755, 12},
        {4027, 13}, {4872, 13}, {4011, 13}, {4860, 13}, {4760, 13}, {4709, 13}, {4495, 13},
        {4788, 14}, {4001, 14}, {4250, 14}, {4608, 14}, {4756, 14}, {4600, 14}, {4592, 14},
        {4036, 15}, {4438, 15}, {4638, 15}, {4876, 15}, {4329, 15},
        {4548, 16}, {4808, 16}, {4244, 16}, {4607, 16}, {4328, 16},
        {4603, 17}, {4780, 17}, {4921, 17}, {4240, 17}, {4580, 17},
        {4029, 18}, {4215, 18}, {4867, 18}, {4555, 18}, {4640, 18},
        {4000, 19}, {4017, 19}, {4508, 19}, {4492, 19}, {4940, 19},
        {4481, 61}, {4318, 61}, {4616, 61}, {4365, 61}, {4475, 61}, {4610, 61}, {4649, 61}, {4237, 61}, {4300, 61},
        {4009, 62}, {4513, 62}, {4253, 62}, {4971, 62}, {4602, 62}, {4671, 62}, {4752, 62}, {4913, 62}, {4994, 62},
        {4855, 62}, {4218, 62}, {4605, 62}, {4259, 62}, {4269, 62},
        {4502, 92}, {4982, 92},
        {4583, 160}, {4489, 160},
        {4997, 163},
        {4494, 164}, {4514, 164}, {4625, 164}, {4635, 164}, {4912, 164}, {4932, 164}, {4962, 164},
        {4448, 165}, {4977, 165}, {4470, 165}, {4647, 165}, {4689, 165}, {4691, 165},
        {4538, 166}, {4818, 166}, {4891, 166}, {4023, 166},
        {4965, 167}, {4837, 167}, {4003, 167},
        {4622, 168},
        {4491, 169}, {4032, 169}, {4084, 169}, {4540, 169},
        {4500, 170},
        {4892, 173},
        {4490, 175}, {4770, 175},
        {4636, 176},
        {4870, 177},
        {4207, 220}, {4227, 220}, {4338, 220}, {4466, 220}, {4474, 220}, {4591, 220}, {4627, 220}, {4924, 220},
        {4442, 220},
        {4336, 222},
        {4339, 223},
        {4758, 225}, {4473, 225}, {4477, 225},
        {4006, 226}, {4037, 226}, {4100, 226}, {4296, 226}, {4516, 226}, {4575, 226},
        {4014, 227}, {4546, 227},
        {4915, 228},
        {4056, 230}, {4462, 230}, {4464, 230}, {4517, 230}, {4597, 230}, {4871, 230}, {4904, 230}, {4911, 230},
        {4024, 232}, {4033, 232}, {4052, 232},
        {4320, 343},
        {4768, 345},
        {4004, 400}, {4721, 400}, {4795, 400}, {4825, 400}, {4902, 400}, {4852, 400},
        {4869, 402}, {4332, 402},
        {4219, 403}, {4482, 403}, {4225, 403}, {4230, 403}, {4279, 403}, {4311, 403}, {4150, 403}, {4163, 403},
        {4264, 403}, {4302, 403},
        {4022, 404}, {4541, 404}, {4839, 404}, {4925, 404}, {4991, 404},
        {4578, 405}, {4139, 405}, {4168, 405}, {4258, 405}, {4861, 405}, {4459, 405}, {4480, 405}, {4501, 405},
        {4569, 405}, {4803, 405}, {4893, 405},
        {4764, 406},
        {4478, 408},
        {4643, 462},
        {4322, 520}, {4593, 520},
        {4154, 2544}, {4424, 2544},
        {4814, 2551},
        {4766, 2556},
        {4497, 2558},
        {4633, 2559},
    };
    // kHz and the kind of a pair that repeats it
    const std::pair<int, int> repeating[] = {
        {4788, 15}, {4657, 5}, {4045, 11}, {4095, 11}, {4414, 10}, {4460, 11}, {4785, 62}, {4027, 164}, {4630, 164},
        {4945, 164}, {4005, 165}, {4790, 165}, {4020, 165}, {4013, 169}, {4744, 220}, {4050, 224}, {4465, 226},
        {4012, 227}, {4525, 227}, {4770, 227}, {4595, 228}, {4050, 230}, {4780, 400}, {4590, 400}, {4580, 400},
        {4723, 402}, {4603, 403}, {4030, 403}, {4405, 403}, {4835, 403}, {4833, 404}, {4880, 404}, {4244, 405},
        {4592, 405}, {4640, 405}, {4689, 405}, {4923, 405}, {4092, 92}, {4542, 92}, {4850, 61},
    };
    std::map<int, int> first;
    std::multiset<std::pair<int, int>> repeats;
    std::vector<int> order;
    for (int i = 0; i < 400; i++) {
        if (background_tab_04[i] == 0) {
            EXPECT_EQ(prob_tab_04[i], 0) << i;
            EXPECT_GE(i, 385) << "an empty pair inside the count";
            continue;
        }
        EXPECT_LT(i, 385) << "a filled pair past the count";
        if (first.emplace(background_tab_04[i], prob_tab_04[i]).second) order.push_back(background_tab_04[i]);
        else repeats.insert({background_tab_04[i], prob_tab_04[i]});
    }
    const std::map<int, int> kinds(std::begin(acting), std::end(acting));
    const std::multiset<std::pair<int, int>> repeated(std::begin(repeating), std::end(repeating));
    EXPECT_EQ(kinds.size(), 345u);
    EXPECT_EQ(first, kinds);
    EXPECT_EQ(repeats, repeated);
    // within each kind the kHz stand in the table's order
    auto at = [&](int khz) { return std::find(order.begin(), order.end(), khz) - order.begin(); };
    for (size_t i = 1; i < std::size(acting); i++) {
        if (acting[i].second != acting[i - 1].second) continue;
        EXPECT_LT(at(acting[i - 1].first), at(acting[i].first)) << acting[i].first;
    }
    EXPECT_EQ(background_tab_04[0], 4807);
    EXPECT_EQ(prob_tab_04[0], 3);
    EXPECT_EQ(background_tab_04[384], 4300);
    EXPECT_EQ(prob_tab_04[384], 61);
}

TEST_F(Band4, SweepOfTheDial)
{
    EXPECT_GT(sweep(band_4, 4000, sweep_clocks, 13), 200);
}

}  // namespace
