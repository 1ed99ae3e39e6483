// The band-plan evaluator on small plans of its own: order, short-circuit,
// alternatives, settings, open text, sections, frequency forms, the frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "temp_dir.h"
#include "traffic_test_util.h"
#include "unchecked_plan.h"

namespace {

using namespace traffic_test;

// Beacon table for part_two's table loop over 1010..1750: 1005 lies below the range, so only 1020
// and 1627 are named.
constexpr int ndb_test_khz[] = {1005, 1020, 1627};

// Indexed by probe's k, 0..7; SetUp zeroes it, and several tests zero it again between passes.
int calls[8];       // how often each probe ran
// Counts the section-head calls that increment it, to show that a head is tested once per pass.
int head_calls;     // how often a section head was tested
// Counts the within test in WithinIsTestedOnceAndGatesTheWholeEntry.
int within_calls;

// Records that test or action k ran and passes result through, so a lambda can both decide and
// leave a trace. k must stay below 8.
int probe(int k, int result)
{
    calls[k]++;
    return result;
}

// Each test starts at 1618 kHz, which most rows name, with hist and bkgnd on so that sections
// open, logging off, a fixed clock, fixed draws and sound recording on.
class Evaluator : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int& c : calls) c = 0;
        head_calls = within_calls = 0;
        freq = 1618;
        hist = bkgnd = 1;
        debug = 0;
        fix_utc(2026, 12, 7, 13, 50, 10, 500);
        fresh_draws(52183, 7);
        sound_record_start();
    }
    void TearDown() override
    {
        sound_record_stop();
        // Tests turn hist and bkgnd off, so both are put back for the next test.
        hist = bkgnd = 1;
        fix_clock(nullptr);
    }
    // Rows is a reference template argument, so every table passed here must have static storage,
    // which is why each test declares its rows static constexpr. The 1 is the megahertz and the 4
    // is the marine value, as in band_plan(1, 4, ...).
    template <const auto& Rows>
    static void pass()
    {
        run_band_plan(one_part_plan<Rows, 1, 4>);
    }
};

// Rows at 1619 or with a failing when are skipped; the rest queue in row order with their own
// settings. set(20, 800, 1) gives slot 0 speed 20, and set(21, 900, 2) gives slot 1 tone 900 and
// qsa 2.
TEST_F(Evaluator, EveryEntryThatHoldsQueuesInOrder)
{
    static constexpr band_row rows[] = {
        at(1618).set(20, 800, 1).act([] { send_stack("FIRST"); }),
        at(1619).act([] { send_stack("OTHER KHZ"); }),
        at(1618).when([] { return 0; }).act([] { send_stack("FAILED"); }),
        at(1618).set(21, 900, 2).act([] { send_stack("SECOND"); }),
    };
    pass<rows>();
    ASSERT_EQ(send_call, 2);
    EXPECT_NE(plain(slot(0)).find("FIRST"), std::string::npos);
    EXPECT_NE(plain(slot(1)).find("SECOND"), std::string::npos);
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(ton_table[1], 900);
    EXPECT_EQ(qsa_table[1], 2);
}

// The 1700 row's within, pre and when are never touched, since spd and calls[0..1] are unchanged.
// Inside the lambdas, && stops at probe(2, 0) and || stops at probe(4, 1), so cond(2) is never
// drawn and rand_seed stays the same.
TEST_F(Evaluator, TestsStopAtTheFirstThatDecidesAndUnreachedCoinsDrawNothing)
{
    static constexpr band_row rows[] = {
        // another kHz: nothing of the entry is tested or drawn
        at(1700).within([] { return probe(0, 1); }).pre(30, 1500, 5).when([] { return cond(2) && probe(1, 1); }),
        // the first test fails: the coin behind it is not drawn
        at(1618).when([] { return probe(2, 0) && cond(2); }).act([] { probe(3, 1); }),
        // the first test holds: the second is not made
        at(1618).when([] { return probe(4, 1) || probe(5, 1); }).act([] { probe(6, 1); }),
    };
    uint32_t before = rand_seed;
    int spd_before = spd;
    pass<rows>();
    EXPECT_EQ(rand_seed, before) << "a coin was drawn";
    EXPECT_EQ(spd, spd_before);
    EXPECT_EQ(calls[0] + calls[1], 0);
    EXPECT_EQ(calls[2], 1);
    EXPECT_EQ(calls[3], 0);
    EXPECT_EQ(calls[4], 1);
    EXPECT_EQ(calls[5], 0);
    EXPECT_EQ(calls[6], 1);
}

// The first alternative whose test holds runs, and the tests after it are not made; if all fail, D
// runs. Probe 3, behind an entry at 1700, is never tested, and E never runs.
TEST_F(Evaluator, AlternativesRunAtMostOneBranch)
{
    // static so that the capture-less lambdas in rows can read it.
    static int schedule[3];  // results of the three branch tests
    static constexpr band_row rows[] = {
        at(1618).when([] { return probe(0, schedule[0]); }).act([] { send_stack("A"); }),
        otherwise().when([] { return probe(1, schedule[1]); }).act([] { send_stack("B"); }),
        otherwise().when([] { return probe(2, schedule[2]); }).act([] { send_stack("C"); }),
        otherwise().act([] { send_stack("D"); }),
        // an alternative of an entry at another kHz is skipped with it
        at(1700).when([] { return probe(3, 0); }),
        otherwise().act([] { send_stack("E"); }),
    };
    struct Case {
        int a, b, c;
        const char* text;
        int tested[3];
    };
    const Case cases[] = {
        {1, 1, 1, "A", {1, 0, 0}},
        {0, 1, 1, "B", {1, 1, 0}},
        {0, 0, 1, "C", {1, 1, 1}},
        {0, 0, 0, "D", {1, 1, 1}},
    };
    for (const Case& c : cases) {
        schedule[0] = c.a;
        schedule[1] = c.b;
        schedule[2] = c.c;
        for (int& k : calls) k = 0;
        stn();
        // Each case starts from an empty queue, as send_call == 1 requires.
        clear_send_stack();
        pass<rows>();
        ASSERT_EQ(send_call, 1) << c.text;
        EXPECT_EQ(plain(slot(0)).substr(0, 1), c.text);
        for (int k = 0; k < 3; k++) EXPECT_EQ(calls[k], c.tested[k]) << c.text << " branch " << k;
        EXPECT_EQ(calls[3], 0);
    }
}

// within is tested once for the whole entry and its alternatives. When it fails, neither the
// pre-settings nor any alternative are applied.
TEST_F(Evaluator, WithinIsTestedOnceAndGatesTheWholeEntry)
{
    static int inside;
    // The comma operator counts the call and then yields inside.
    static constexpr band_row rows[] = {
        at(1618).within([] { return ++within_calls, inside; }).pre(23, 1000, 4).when([] { return 0; }),
        otherwise().when([] { return 0; }),
        otherwise().act([] { probe(0, 1); }),
    };
    inside = 0;
    stn();
    int keep = spd;
    pass<rows>();
    EXPECT_EQ(within_calls, 1);
    EXPECT_EQ(calls[0], 0);
    EXPECT_EQ(spd, keep) << "pre-settings made although within failed";

    inside = 1;
    within_calls = 0;
    pass<rows>();
    EXPECT_EQ(within_calls, 1);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(spd, 23);
}

// Traced row by row: pre(20, 888, 4) stays although when fails, so ONE goes at 20/888/4. The
// settings 27/900 and spacing 7 carry over to TWO because the row that sets them queues nothing.
// After that close, row 5 no longer sees 27 and 900. In the last row, set(24) overrides the
// pre-speed and with raises qsa from 4 to 5.
TEST_F(Evaluator, SettingsBeforeTheScheduleStayAndSettingsPersistUntilAClose)
{
    static constexpr band_row rows[] = {
        // pre-settings: made although the schedule fails
        at(1618).pre(20, 888, 4).when([] { return 0; }).act([] { send_stack("NEVER"); }),
        // sets nothing, closes: the slot takes what is in force
        at(1618).act([] { send_stack("ONE"); }),
        // settings of an entry whose action queues nothing stay for the next
        at(1618).set(27, 900, 3).spacing(7).act([] {}),
        at(1618).act([] { send_stack("TWO"); }),
        // after a close the parameters are fresh again
        at(1618).act([] { calls[0] += spd == 27 && ton == 900; }),
        // a branch setting on top of the pre-settings, and the .with function last
        at(1618).pre(27, 1100, 4).set(24).with([] { qsa += 1; }).act([] { send_stack("THREE"); }),
    };
    pass<rows>();
    ASSERT_EQ(send_call, 3);
    EXPECT_EQ(spd_table[0], 20);
    EXPECT_EQ(ton_table[0], 888);
    EXPECT_EQ(qsa_table[0], 4);
    EXPECT_EQ(spd_table[1], 27);
    EXPECT_EQ(ton_table[1], 900);
    EXPECT_EQ(spacing_table[1], 7);
    EXPECT_EQ(calls[0], 0);
    EXPECT_EQ(spd_table[2], 24);
    EXPECT_EQ(ton_table[2], 1100);
    EXPECT_EQ(qsa_table[2], 5);
}

// hand and qrh follow the pre-settings, so they stay although when fails and join the next slot
// along with the later row's modes. set's speed, 15, replaces the pre-speed of 14.
TEST_F(Evaluator, ModesBelongToTheSettingsBeforeThem)
{
    static constexpr band_row rows[] = {
        at(1618).pre(14, 560, 1).hand(1).qrh(2).when([] { return 0; }),
        at(1618).set(15, 540, 2).sz(1).katokana(1).rto(20).f1(1).act([] { send_stack("X"); }),
    };
    pass<rows>();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(hand_table[0], 1);
    EXPECT_EQ(qrh_table[0], 2);
    EXPECT_EQ(sz_table[0], 1);
    EXPECT_EQ(katokana_table[0], 1);
    EXPECT_EQ(rto_table[0], 20);
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(spd_table[0], 15);
}

// send without a close leaves text open: the 1619 row is skipped, CLOSE ends the slot as "OPEN
// CLOSE", and the final "LOST" is still open when the pass ends.
TEST_F(Evaluator, OpenTextIsClosedByALaterEntryOrLost)
{
    static constexpr band_row rows[] = {
        at(1618).act([] { send("OPEN "); }),
        at(1619).act([] { send_stack("ELSEWHERE"); }),
        at(1618).act([] { send_stack("CLOSE"); }),
        at(1618).act([] { send("LOST"); }),
    };
    pass<rows>();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(plain(slot(0)).substr(0, 10), "OPEN CLOSE");
    EXPECT_EQ(plain(open_slot()), "LOST");
}

// Nine send_stack calls fill only SEND_SLOTS slots. The action still runs all nine times, and the
// entry after it still runs.
TEST_F(Evaluator, SevenSlotsAndTheLaterEntriesStillRun)
{
    static constexpr band_row rows[] = {
        step([] {
            for (int i = 0; i < 9; i++) {
                probe(0, 1);
                send_stack("VVV");
            }
        }),
        at(1618).act([] { probe(1, 1); }),
    };
    pass<rows>();
    EXPECT_EQ(send_call, SEND_SLOTS);
    EXPECT_EQ(calls[0], 9);
    EXPECT_EQ(calls[1], 1);
}

// Steps run at any kHz: at 1234 only the probe fires. At 1700, A is queued with the step's speed
// 19 and tone 1000.
TEST_F(Evaluator, StepsRunAtEveryKhz)
{
    static constexpr band_row rows[] = {
        step().set(19, 1000, 4),
        at(1700).act([] { send_stack("A"); }),
        step(stn),
        step([] { probe(0, 1); }),
    };
    freq = 1234;
    pass<rows>();
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(send_call, 0);
    freq = 1700;
    pass<rows>();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1000);
}

// The hist section and the night() head gate the rows inside them. The head is tested only when
// its enclosing section is open (heads 0 when hist is 0), row 5 outside all sections always runs,
// and night() held at hour 22 but not at hour 12.
TEST_F(Evaluator, SectionHeadsAreTestedOnceWhereTheyStand)
{
    static constexpr band_row rows[] = {
        hist_section(),
            at(1618).act([] { probe(0, 1); }),
            section([] { return ++head_calls, night(); }),
                at(1618).act([] { probe(1, 1); }),
                at(1618).act([] { probe(2, 1); }),
            end_section(),
            at(1618).act([] { probe(3, 1); }),
        end_section(),
        bkgnd_section(),
            at(1618).act([] { probe(4, 1); }),
        end_section(),
        at(1618).act([] { probe(5, 1); }),
    };
    struct Case {
        int hist, bkgnd, hour;
        int ran[6];
        int heads;
    };
    const Case cases[] = {
        {1, 1, 22, {1, 1, 1, 1, 1, 1}, 1},
        {1, 1, 12, {1, 0, 0, 1, 1, 1}, 1},
        {0, 1, 22, {0, 0, 0, 0, 1, 1}, 0},
        {1, 0, 22, {1, 1, 1, 1, 0, 1}, 1},
    };
    for (const Case& c : cases) {
        hist = c.hist;
        bkgnd = c.bkgnd;
        fix_utc(2026, 12, 7, c.hour, 10);
        for (int& k : calls) k = 0;
        head_calls = 0;
        pass<rows>();
        for (int k = 0; k < 6; k++) EXPECT_EQ(calls[k], c.ran[k]) << "hist " << c.hist << " bkgnd " << c.bkgnd << " hour " << c.hour << " row " << k;
        EXPECT_EQ(head_calls, c.heads);
    }
}

// At 1999 no row matches, yet both heads are tested once. With hist off, probe(3, 0) stops the &&
// before cond(2), so nothing is drawn. With hist back on, cond(1) held on this draw, and both rows
// inside ran once.
TEST_F(Evaluator, CoinsAtSectionHeads)
{
    static constexpr band_row rows[] = {
        hist_section([] { return probe(0, 1) && cond(1); }),
            at(1618).act([] { probe(1, 1); }),
            at(1618).act([] { probe(2, 1); }),
        end_section(),
        section([] { return probe(3, 0) && cond(2); }),
            at(1618).act([] { probe(4, 1); }),
        end_section(),
    };
    // the group coin is drawn at every kHz; the hist coin only while HIST is on
    freq = 1999;
    pass<rows>();
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[3], 1);
    hist = 0;
    freq = 1618;
    uint32_t before = rand_seed;
    // Zeroed here and not before the third pass; the second pass leaves indices 0, 1, 2 and 4 at
    // zero, so the third pass's counts start clean.
    for (int& k : calls) k = 0;
    pass<rows>();
    EXPECT_EQ(rand_seed, before);
    EXPECT_EQ(calls[0] + calls[1] + calls[2] + calls[4], 0);
    hist = 1;
    pass<rows>();
    EXPECT_EQ(calls[0], 1) << "the head coin is drawn once for the section";
    EXPECT_EQ(calls[1] + calls[2], 2);
    EXPECT_EQ(calls[4], 0);
}

// The table holds 1627 twice, 1005 below the loop's range, and 1670.
const int beacons[] = {1005, 1010, 1627, 1670, 1627};

// A bare kHz must match exactly, and range includes both ends, while above_up_to excludes its
// lower end. every(9) steps from the start, so 1593 = 1008 + 65 × 9 holds and 1009 does not; 1602
// lies past the end. A table loop names only table entries inside its range, so 1005 is excluded.
TEST(FrequencyTests, BothNotationsRastersListsAndTables)
{
    struct Case {
        freq_test test;
        int khz;
        bool holds;
    };
    const Case cases[] = {
        {1679, 1679, true},
        {1679, 1680, false},
        {one_of<1960, 1975>, 1960, true},
        {one_of<1960, 1975>, 1975, true},
        {one_of<1960, 1975>, 1961, false},
        {range(1811, 1829), 1811, true},
        {range(1811, 1829), 1829, true},
        {range(1811, 1829), 1810, false},
        {range(1811, 1829), 1830, false},
        {above_up_to(4181, 4186), 4181, false},
        {above_up_to(4181, 4186), 4182, true},
        {above_up_to(4181, 4186), 4186, true},
        {above_up_to(4181, 4186), 4187, false},
        {range(1008, 1593).every(9), 1008, true},
        {range(1008, 1593).every(9), 1017, true},
        {range(1008, 1593).every(9), 1009, false},
        {range(1008, 1593).every(9), 1593, true},
        {range(1008, 1593).every(9), 1602, false},
        {range(1000, 1690).every(10), 1080, true},
        {range(1000, 1690).every(10), 1700, false},
        {table_loop(beacons, 1010, 1750), 1627, true},
        {table_loop(beacons, 1010, 1750), 1010, true},
        {table_loop(beacons, 1010, 1750), 1005, false},
        {table_loop(beacons, 1010, 1750), 1628, false},
    };
    for (const Case& c : cases) EXPECT_EQ(names_khz(c.test, c.khz), c.holds) << c.khz;
}

// The first action calls run_band_plan again from inside the pass; still only one "band start" is
// logged and DONE is queued once. self is static because the lambda cannot capture it.
TEST_F(Evaluator, APassNeverReentersAndWritesItsFrame)
{
    static const band_plan* self;
    static constexpr band_row rows[] = {
        at(1618).act([] {
            probe(0, 1);
            run_band_plan(*self);  // as a retune inside the pass would
        }),
        at(1618).act([] { send_stack("DONE"); }),
    };
    static const band_plan& plan = one_part_plan<rows, 1, 6>;
    self = &plan;

    const std::filesystem::path dir = test_tmp::make_temp_dir("zelvarin_evaluator_");
    ASSERT_FALSE(dir.empty());
    // RX_LOG.TXT is written to the working directory, so the pass runs inside a temporary
    // directory.
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    debug = 1;
    marine_band = 0;
    run_band_plan(plan);
    debug = 0;
    std::ifstream in("RX_LOG.TXT");
    std::stringstream log;
    log << in.rdbuf();
    // The old directory is restored before any ASSERT can return early, and before the temporary
    // directory is removed, so it is never the current directory when it is deleted.
    std::filesystem::current_path(old);
    test_tmp::remove_temp_dir(dir);

    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(send_call, 1);
    // marine_band is set to 0 beforehand, so the 6 comes from the plan's marine value.
    EXPECT_EQ(marine_band, 6);
    std::string text = log.str();
    size_t start = text.find("Function: band start 1 MHz \n Info:  \n");
    size_t end = text.find("Function: band end 1 MHz \n Info: send_call \n");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(start, end);
    EXPECT_NE(text.find("additional param: 1", end), std::string::npos);
    EXPECT_EQ(text.find("band start", end), std::string::npos) << "a second pass ran";
}

// For 1618, rows 0, 1 (the alternative of row 0) and 3 (range 1600–1620) are named. The step at
// row 2 and the 1619 row inside the section are not.
TEST(EvaluatorListing, RowsNamingAKhzAndTheFormCheck)
{
    static constexpr band_row rows[] = {
        at(1618).act([] {}),
        otherwise().act([] {}),
        step(stn),
        at(range(1600, 1620)).act([] {}),
        hist_section(),
            at(1619).act([] {}),
        end_section(),
    };
    const band_plan& plan = one_part_plan<rows, 1, 4>;
    int found[8];
    ASSERT_EQ(rows_naming(plan, 1618, found, 8), 3);
    EXPECT_EQ(found[0], 0);
    EXPECT_EQ(found[1], 1);
    EXPECT_EQ(found[2], 3);
    EXPECT_EQ(rows_naming(plan, 1650, found, 8), 0);
    // -1 means no fault; otherwise the result is the row at fault. A stray alternative gives row
    // 1, and at(2000) lies outside the first megahertz at row 0.
    EXPECT_EQ(plan_fault(plan), -1);

    static constexpr band_row stray[] = {step(stn), otherwise().act([] {})};
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, stray)), 1);
    static constexpr band_row outside[] = {at(2000).act([] {})};
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, outside)), 0);
    static constexpr band_row open[] = {bkgnd_section(), step(stn)};
    // An open section reports the row count, 2, one past the last row.
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, open)), 2);
    static constexpr band_row closing[] = {end_section()};
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, closing)), 0);
    // a table loop none of whose kHz lies in its range, an empty range
    static constexpr int table[] = {1005, 1999};
    static constexpr band_row loop[] = {at(table_loop(table, 1010, 1750)).act([] {})};
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, loop)), 0);
    static constexpr band_row empty[] = {heading("x"), at(range(1700, 1600)).act([] {})};
    // The reversed range 1700..1600 is empty, at row 1.
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, empty)), 1);
    // a heading ends an entry: no alternative follows it
    static constexpr band_row cut[] = {at(1618).act([] {}), heading("x"), otherwise().act([] {})};
    // The alternative after a heading has no entry left to belong to, so row 2 is at fault.
    EXPECT_EQ(plan_fault(unchecked_plan::of(1, 4, cut)), 2);
    // the same checks by the compiler
    static_assert(rows_fault(rows, 7, 1) == -1);
    static_assert(rows_fault(stray, 2, 1) == 1);
    static_assert(rows_fault(outside, 1, 1) == 0);
    static_assert(rows_fault(open, 2, 1) == 2);
    static_assert(rows_fault(loop, 1, 1) == 0);
}

// What the form check says of each fault: the reason, the row, the kHz it is
// about and the row's call (the compiler prints these when a plan is built).
TEST(EvaluatorListing, EachFaultNamesItsReasonRowKhzAndCall)
{
    // The cases trace each reason: a left-open section reports the row of its unclosed head (0 for
    // the outer, 2 for the inner); a range reports its offending end (990 below, 2010 above); a
    // reversed range reports its start, 1700; and a far loop reports its range start, 1010.
    static constexpr int far_table[] = {1005, 1999};
    static constexpr band_row orphan[] = {at(1618, "GND").act([] {}), step(stn), otherwise("GND").act([] {})};
    static constexpr band_row headless[] = {heading("x"), section(nullptr), end_section()};
    static constexpr band_row stray_end[] = {hist_section(), end_section(), at(1618, "GND"), end_section()};
    static constexpr band_row open_outer[] = {hist_section(), bkgnd_section(), end_section(), step(stn)};
    static constexpr band_row open_inner[] = {hist_section(), end_section(), bkgnd_section(), step(stn)};
    static constexpr band_row no_test[] = {at(1618), at(freq_test(), "DHJ59")};
    static constexpr band_row list_outside[] = {at(one_of<1610, 2010>, "IAR")};
    static constexpr band_row below[] = {at(range(990, 1010))};
    static constexpr band_row above[] = {at(1618), at(range(1900, 2010), "GKA")};
    static constexpr band_row one_outside[] = {at(999, "OST")};
    static constexpr band_row reversed[] = {heading("x"), at(range(1700, 1600), "GKA")};
    static constexpr band_row no_values[] = {at(freq_test(khz_kind::list, 0, 0, nullptr, 0), "IAR")};
    static constexpr band_row far_loop[] = {at(table_loop(far_table, 1010, 1750))};
    struct Case {
        const char* name;
        const band_row* rows;
        int n;
        form_fault reason;
        int row, khz;
        const char* call;
    };
    const Case cases[] = {
        {"orphan", orphan, 3, form_fault::orphan_alternative, 2, 0, "GND"},
        {"headless", headless, 3, form_fault::section_head_without_test, 1, 0, ""},
        {"stray end", stray_end, 4, form_fault::end_without_section, 3, 0, ""},
        {"open outer", open_outer, 4, form_fault::section_left_open, 0, 0, ""},
        {"open inner", open_inner, 4, form_fault::section_left_open, 2, 0, ""},
        {"no test", no_test, 2, form_fault::entry_without_frequency_test, 1, 0, "DHJ59"},
        {"list outside", list_outside, 1, form_fault::khz_outside_the_megahertz, 0, 2010, "IAR"},
        {"below", below, 1, form_fault::khz_outside_the_megahertz, 0, 990, ""},
        {"above", above, 2, form_fault::khz_outside_the_megahertz, 1, 2010, "GKA"},
        {"one outside", one_outside, 1, form_fault::khz_outside_the_megahertz, 0, 999, "OST"},
        {"reversed", reversed, 2, form_fault::empty_range, 1, 1700, "GKA"},
        {"no values", no_values, 1, form_fault::empty_list, 0, 0, "IAR"},
        {"far loop", far_loop, 1, form_fault::table_loop_without_khz_in_range, 0, 1010, ""},
    };
    for (const Case& c : cases) {
        const row_fault f = first_fault(c.rows, c.n, 1);
        EXPECT_EQ(f.reason, c.reason) << c.name;
        EXPECT_EQ(f.row, c.row) << c.name;
        EXPECT_EQ(f.khz, c.khz) << c.name;
        EXPECT_STREQ(f.call, c.call) << c.name;
        // the runtime check finds the same row (a section left open: past the last)
        EXPECT_EQ(rows_fault(c.rows, c.n, 1), c.reason == form_fault::section_left_open ? c.n : c.row) << c.name;
    }
    // The same rows are sound for megahertz 1, but for megahertz 2 the 1618 entry lies outside.
    static constexpr band_row sound[] = {hist_section(), at(1618, "GND"), otherwise("GND"), end_section()};
    EXPECT_EQ(first_fault(sound, 4, 1).reason, form_fault::none);
    EXPECT_EQ(first_fault(sound, 4, 2).reason, form_fault::khz_outside_the_megahertz);
}

// ---- the notation of the rows -------------------------------------------

TEST(EvaluatorNotation, TrailingBlanksByCountAndSetsOfSpans)
{
    // plus_blanks appends N blanks, so "X" plus 66 blanks is 67 characters. "AB" with 2 blanks has
    // a blank at index 3 and its terminator at index 4.
    EXPECT_STREQ((plus_blanks<"VVV  DE  FUB", 3>), "VVV  DE  FUB   ");
    EXPECT_STREQ((plus_blanks<"DE A7D A7D K", 11>), "DE A7D A7D K           ");
    EXPECT_EQ(std::string((plus_blanks<"X", 66>)).size(), 67u);
    static_assert(plus_blanks<"AB", 2>[3] == ' ' && plus_blanks<"AB", 2>[4] == 0);

    // in_set reads comma-separated values and inclusive spans a..b; -1 and 60 fall outside all of
    // them.
    const bool hours[24] = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    for (int h = 0; h < 24; h++) EXPECT_EQ(in_set<"0..3,8..11,17">(h), hours[h]) << h;
    static_assert(in_set<"15..18,45..48">(45) && !in_set<"15..18,45..48">(44) && in_set<"59">(59), "");
    static_assert(!in_set<"0..3,8..11,17">(-1) && !in_set<"0..3,8..11,17">(60));
}

// Headings, the call a row keys and plans of several parts.
constexpr band_row part_one[] = {
    heading("coast stations"),
    at(1618, "GND").when([] { return false; }).act([] {}),
    otherwise("GND").act([] { send_stack("GND"); }),
    at(one_of<1650, 1610>, "IAR").act([] {}),
    heading("navies"),
    at(range(1700, 1702)).act([] {}),
};
// Rows before this part's first heading continue the previous part's last stretch, "navies".
constexpr band_row part_two[] = {
    at(1618, "DHJ59").act([] { send_stack("DHJ59"); }),
    heading("beacons"),
    at(table_loop(ndb_test_khz, 1010, 1750)).act([] {}),
};
// The second template argument is the megahertz, 1, as in two_part_plan.
const band_rows first_part = plan_part<part_one, 1>, second_part = plan_part<part_two, 1>;
const band_rows* const two_parts[] = {&first_part, &second_part};
const band_plan two_part_plan(1, 4, two_parts);

// At 1618, GND's when fails and its alternative queues GND; DHJ59 follows from part two, so the
// slots come in part order.
TEST_F(Evaluator, APlanOfSeveralPartsRunsThemInOrder)
{
    freq = 1618;
    run_band_plan(two_part_plan);
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(slot(0).substr(0, 3), "GND");
    EXPECT_EQ(slot(1).substr(0, 5), "DHJ59");
    // The rows are numbered across parts: part one's six rows (headings included) come first, so
    // DHJ59 is row 6 of 9 and the row's key is its call.
    EXPECT_EQ(plan_size(two_part_plan), 9);
    EXPECT_EQ(plan_row(two_part_plan, 6).key, std::string("DHJ59"));
    int found[8];
    ASSERT_EQ(rows_naming(two_part_plan, 1618, found, 8), 3);
    EXPECT_EQ(found[2], 6);
    EXPECT_EQ(plan_fault(two_part_plan), -1);
}

// Each heading's key string must list its stretch's rows. "1610/1650" matches one_of<1650, 1610>
// in either order, and "navies" covers 1618 DHJ59 from part two.
TEST(EvaluatorKeys, RowsMatchTheirKeysBothWays)
{
    using band_keys::mismatches;
    using band_keys::stretch_keys;
    const stretch_keys keys[] = {
        {"coast stations", "1618 GND, 1618 GND (the list, then the call), 1610/1650 IAR"},
        {"navies", "1700-1702, 1618 DHJ59"},
        {"beacons", "table 1010-1750"},
    };
    EXPECT_EQ(band_keys::report(mismatches(two_part_plan, keys)), "");

    // a missing row, a doubled one, a misplaced one and a key that cannot be read
    const stretch_keys wrong[] = {
        {"coast stations", "1618 GND, 1610/1650 IAR, 1618 DHJ59, 1620 GKA"},
        {"navies", "1700-1702, 1618 DHJ59, 17x0"},
        {"beacons", "table 1010-1750"},
    };
    // GND is keyed once but has two rows; DHJ59 is keyed under the wrong heading; 1620 GKA has no
    // row at all; and "17x0" cannot be parsed. The unreadable key is reported first, followed by
    // the coast-station mismatches in kHz and call order.
    std::vector<std::string> out = mismatches(two_part_plan, wrong);
    const char* expected[] = {
        "navies: cannot read the key \"17x0\"",
        "coast stations: 1618 DHJ59: 1 key(s), 0 row(s)",
        "coast stations: 1618 GND: 1 key(s), 2 row(s)",
        "coast stations: 1620 GKA: 1 key(s), 0 row(s)",
    };
    ASSERT_EQ(out.size(), 4u) << band_keys::report(out);
    for (int i = 0; i < 4; i++) EXPECT_EQ(out[i], expected[i]);
}

TEST(EvaluatorListing, TheNinePlansAreWellFormed)
{
    // Indexed by megahertz; entry 0 only fills the unused index.
    static const int marine[10] = {0, 4, 4, 4, 4, 6, 6, 6, 8, 8};
    for (int mhz = 1; mhz <= 9; mhz++) {
        const band_plan* plan = band_plan_of(mhz);
        ASSERT_NE(plan, nullptr);
        EXPECT_EQ(plan->mhz, mhz);
        EXPECT_EQ(plan->marine, marine[mhz]);
        EXPECT_EQ(plan_fault(*plan), -1) << "band " << mhz;
    }
    // Only megahertz 1 through 9 have plans.
    EXPECT_EQ(band_plan_of(10), nullptr);
}

}  // namespace
