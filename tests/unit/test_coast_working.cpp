// Coast stations: the call tape, the operator's answers and the working channels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/vessels.h"
#include "traffic/toolkit.h"
#include "traffic_test_util.h"

using traffic_test::pauses;
using traffic_test::slot;

namespace {

const char TAPE[] = "CQ DE SVA SVA SVA QSX 4 6 8 MHZ  ";
const int TAPE_SPD = 20, TAPE_TON = 1000, TAPE_QSA = 3;

std::string params(int s, int tone, int strength)
{
    const char b[7] = {0x01, static_cast<char>(s), 0x02, static_cast<char>(tone & 0xFF),
                       static_cast<char>(tone >> 8), 0x03, static_cast<char>(strength)};
    return std::string(b, 7);
}

std::string times(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

class CoastWorking : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(1987, 6, 16, 8, 20, 14, 7);
        marine_band = 4;
        stn();
        clear_send_stack();
    }
    void TearDown() override { fix_clock(nullptr); }

    // One coast_station_ex at the tape's parameters; returns slot 0.
    static std::string coast_signal()
    {
        clear_send_stack();
        stn();
        spd = TAPE_SPD;
        ton = TAPE_TON;
        qsa = TAPE_QSA;
        coast_station_ex(TAPE, "SVA", "ATHINAI");
        EXPECT_EQ(send_call, 1);
        return slot(0);
    }

    // One answer on an open slot; returns its text.
    static std::string answer(int band, const char* call)
    {
        clear_send_stack();
        stn();
        coast_ans_vsl(band, call, "");
        EXPECT_EQ(send_call, 0);  // the slot stays open
        return slot(0);
    }
};

TEST_F(CoastWorking, GetChannelByBandAndMinute)
{
    struct Case {
        int band, minute, lo, hi;
    };
    const Case cases[] = {
        {4, 21, 4187, 4198}, {4, 20, 187, 198}, {6, 0, 6285, 6298}, {6, 59, 285, 298},
        {8, 3, 8342, 8362},  {8, 4, 342, 362},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " at minute " + std::to_string(c.minute));
        fix_utc(1987, 6, 16, 8, c.minute, 14, 7);
        std::set<int> seen;
        for (int k = 0; k < 300; k++) {
            std::strcpy(str3, "stale");
            get_channel(c.band);
            int ch = std::atoi(str3);
            ASSERT_GE(ch, c.lo) << str3;
            ASSERT_LE(ch, c.hi) << str3;
            seen.insert(ch);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
    }
    // Any other band leaves the channel of the last call.
    for (int band : {0, 5, 7, 12}) {
        std::strcpy(str3, "stale");
        get_channel(band);
        EXPECT_STREQ(str3, "stale") << band;
    }
}

// Idle: the still tape at the caller's parameters. Working: the operator's
// voice 4 wpm faster, then the tape again at the caller's voice (or, one time in
// ten, the signal ends on the answer).
TEST_F(CoastWorking, StillTapeOrOperatorBetweenTapes)
{
    const std::string tape(TAPE);
    const std::string op = params(TAPE_SPD + 4, TAPE_TON, TAPE_QSA);
    const std::string back = params(TAPE_SPD, TAPE_TON, TAPE_QSA) + times(tape, 12) + pauses(5);
    std::set<std::string> seen;
    for (int k = 0; k < 400 && seen.size() < 3; k++) {
        std::string text = coast_signal();
        if (text.find('\x01') == std::string::npos) {
            seen.insert("still");
            // a tail of the tape, the tape 20 times, the closing pauses
            ASSERT_GE(text.size(), 20 * tape.size() + 20);
            EXPECT_EQ(text.substr(text.size() - 20 * tape.size() - 20), times(tape, 20) + pauses(5));
            EXPECT_EQ(spd_table[0], TAPE_SPD);
            continue;
        }
        ASSERT_EQ(text.rfind(op, 0), 0u) << "milliseconds 7: no opening tape";
        if (text.size() >= back.size() && text.compare(text.size() - back.size(), back.size(), back) == 0) {
            seen.insert("tape");
            EXPECT_EQ(spd_table[0], TAPE_SPD);
            EXPECT_EQ(ton_table[0], TAPE_TON);
            EXPECT_EQ(qsa_table[0], TAPE_QSA);
        } else {
            // The answer's own speed change reaches the whole slot.
            seen.insert("answer only");
            EXPECT_EQ(spd_table[0], TAPE_SPD + 4 + 3);
            EXPECT_EQ(text.find(op, 1), std::string::npos);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"still", "tape", "answer only"}));
}

TEST_F(CoastWorking, OpeningTapeWhenMillisecondsDivisibleByThree)
{
    fix_utc(1987, 6, 16, 8, 20, 14, 9);
    const std::string tape(TAPE);
    const std::string op = params(TAPE_SPD + 4, TAPE_TON, TAPE_QSA);
    std::set<int> counts;
    for (int k = 0; k < 400; k++) {
        std::string text = coast_signal();
        size_t p = text.find(op);
        if (p == std::string::npos) continue;
        ASSERT_EQ(p % tape.size(), 0u);
        int n = static_cast<int>(p / tape.size());
        EXPECT_EQ(text.substr(0, p), times(tape, n));
        counts.insert(n);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(CoastWorking, TelegramWhenMillisecondsDivisibleByFive)
{
    fix_utc(1987, 6, 16, 8, 20, 14, 10);
    for (int k = 0; k < 20; k++) {
        std::string text = answer(6, "SVA");
        // coast_qtc draws its own ship: the call-up names the current ship.
        EXPECT_EQ(text.rfind(std::string(__vsl) + " ", 0), 0u) << text;
        EXPECT_NE(text.find(" QTC1 GA?"), std::string::npos) << text;
    }
}

TEST_F(CoastWorking, AnswersNameTheShipTheyWork)
{
    fix_utc(1987, 6, 16, 8, 21, 14, 7);  // minute divisible by 3: full channel frequencies
    std::set<int> seen;
    for (int k = 0; k < 3000 && seen.size() < 6; k++) {
        nr = 500;
        std::string text = answer(8, "SVA");
        const std::string s(__vsl);
        ASSERT_FALSE(s.empty());
        if (text.find(" QRY2*") != std::string::npos) {
            // Dialog 13: the first ship is asked back after the second one.
            size_t a = text.find("^ ");
            std::string first = text.substr(a + 2, text.find(' ', a + 2) - a - 2);
            EXPECT_NE(text.find("NW " + s + " " + s + " GA"), std::string::npos) << text;
            EXPECT_NE(text.find("^ NW " + first + " " + first + " "), std::string::npos) << text;
            seen.insert(13);
        } else if (text.find("? ") != std::string::npos && text.find(" OK K") != std::string::npos) {
            // Dialog 24: the misheard call, then the true one; the ship is not changed.
            std::string heard = s;
            heard[3] = 'A';
            EXPECT_NE(text.find("? " + heard + " " + heard + " ?"), std::string::npos) << text;
            EXPECT_NE(text.find("RR " + s + " " + s + " OK K"), std::string::npos) << text;
            seen.insert(24);
        } else if (text.find("  NIL QRU?") != std::string::npos && text.find("QSJ") == std::string::npos) {
            // Dialog 5: the query names the third character of the call.
            EXPECT_NE(text.find(std::string(" ") + s[2] + " ?"), std::string::npos) << text;
            EXPECT_NE(text.find("R " + s + " "), std::string::npos) << text;
            seen.insert(5);
        } else if (text.find("QSL NR ") != std::string::npos) {
            int n = std::atoi(text.c_str() + text.find("QSL NR ") + 7);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 10);
            EXPECT_EQ(nr, n + 1);
            seen.insert(23);
        } else if (text.find("PSE UP ") != std::string::npos) {
            // Dialog 9: the 8 MHz channel, named twice.
            size_t p = text.find("PSE UP ") + 7;
            int ch = std::atoi(text.c_str() + p);
            EXPECT_GE(ch, 8342);
            EXPECT_LE(ch, 8362);
            seen.insert(9);
        } else if (text.find("UR QRC ") != std::string::npos) {
            std::string code = text.substr(text.find("UR QRC ") + 7, 4);
            bool known = false;
            for (const auto& q : qrc) known = known || code == q;
            EXPECT_TRUE(known) << text;
            seen.insert(19);
        }
        ASSERT_LT(text.size(), 4000u);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 9, 13, 19, 23, 24}));
}

// Every one of the 33 exchanges comes up: each is told by a line only it sends
// (tested in this order; 20 and 21 are the same exchange).
TEST_F(CoastWorking, EveryExchangeIsDrawn)
{
    struct Marker {
        int dialog;
        const char* text;
    };
    const Marker markers[] = {
        {23, "QSL NR "},         {20, "\" ii "},              {13, " QRY2*"},
        {6, "QSJ CC 3."},        {8, "II II DE?"},            {9, "SRI OM NIL CPI"},
        {11, " QSV VVV K"},      {2, " QSS?"},                {1, "TKS NIL GB 73 TU EE"},
        {0, "NIL GB 73 SU EE"},  {3, "EN 73 GB TU EE"},       {12, "73 BV TU E E"},
        {4, "AGN K"},            {5, "  NIL QRU?"},           {7, "HR NIL 73 GB TU SU EE"},
        {10, "R UP E E"},        {14, "NIL NIL NW 73 TU EE"}, {15, "DE ? K"},
        {16, "R QSU "},          {17, " QRA? K"},             {19, "UR QRC "},
        {18, "QRC? K"},          {22, "DE? K"},               {24, " OK K"},
        {25, "pse vvvv k"},      {26, " ^ UR IMO? K"},        {27, "MINTS +"},
        {28, "5 MIN OK?K"},      {29, " hr qru k"},           {30, " qru k"},
        {31, " qap qrx k"},      {32, "c qsy fone k"},
    };
    std::set<int> seen;
    for (int k = 0; k < 4000 && seen.size() < std::size(markers); k++) {
        std::string text = answer(4, "SVA");
        int found = -1;
        for (const Marker& m : markers) {
            if (text.find(m.text) != std::string::npos) {
                found = m.dialog;
                break;
            }
        }
        ASSERT_GE(found, 0) << text;
        seen.insert(found);
    }
    EXPECT_EQ(seen.size(), std::size(markers));
}

TEST_F(CoastWorking, AnswerSpeedAndTheShipItLeaves)
{
    struct Case {
        int before, after;
    };
    const Case cases[] = {{20, 23}, {17, 20}, {16, 18}, {12, 18}};
    for (const Case& c : cases) {
        clear_send_stack();
        spd = c.before;
        coast_ans_vsl(4, "GKB", "");
        EXPECT_EQ(spd, c.after);
    }
    // The ship of the last answer is still current after the next tuning.
    const std::string ship(__vsl);
    stn();
    clear_send_stack();
    EXPECT_EQ(std::string(__vsl), ship);
}

}  // namespace
