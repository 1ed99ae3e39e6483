// Mixed stations on a fixed clock: the artillery message, the interference
// signal, OLX, WPC, the port station, the British army nets, the 220 m band
// and VSZ's traffic lists.
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

#include "queued_signal_fixture.h"
#include "stations/maritime/vessels.h"
#include "stations/services/mixed_signals.h"
#include "state/text_buffers.h"

namespace {

using MixedSignal = QueuedSignalTest;

// The tail of a looped tape and 20 whole copies, then the closing pauses.
void expect_loop(const std::string& s, const std::string& tape)
{
    // Builds 20 whole copies of the tape; the slot must end with them followed by 20 spaces.
    std::string loop;
    for (int i = 0; i < 20; i++) loop += tape;
    ASSERT_GE(s.size(), loop.size() + 20);
    // Whatever precedes the 20 copies is the lead-in, and it must be a tail of one tape copy; for
    // example, tape "ABC" with lead "BC" passes.
    std::string lead = s.substr(0, s.size() - loop.size() - 20);
    EXPECT_EQ(s.substr(lead.size()), loop + std::string(20, ' '));
    EXPECT_EQ(tape.substr(tape.size() - lead.size()), lead);
}

}  // namespace

TEST_F(MixedSignal, ArtilleryMessageByMinute)
{
    // At 10:07:06 the artillery message queues nothing; at second 8 it queues one.
    fix_utc(1985, 6, 15, 10, 7, 6);
    reseed();
    asp();
    expect_nothing();
    for (int minute : {7, 8}) {
        SCOPED_TRACE(minute);
        fix_utc(1985, 6, 15, 10, minute, 8);
        reseed();
        asp();
        ASSERT_EQ(send_call, 1);
        // An odd minute selects the village line and an even minute the river line.
        std::string where = minute & 1 ? "E NOT S OF VILLAGE" : "E NOT N OF RIVER";
        // The F field is hour 10 followed by the minute padded to two digits, so minute 7 gives
        // 1007.
        EXPECT_TRUE(matches(body(0), "A [A-Z0-9]{4}   B GUN POSITION [A-Z][0-9]{2,3}[0-9]{2,3}  C ASP  D LIGHT AA  " +
                                         where + "  F 10" + (minute < 10 ? "0" : "") + std::to_string(minute) + " \\+"))
            << body(0);
    }
}

TEST_F(MixedSignal, InterferenceAndMarkers)
{
    undef_qrm();
    ASSERT_EQ(send_call, 1);
    expect_loop(slot(0), "ZZZZZZZZZZZZZZZ");
    // The interference tape is keyed at speed 300, tone 1500 and strength 0, with f1_table set.
    EXPECT_EQ(spd_table[0], 300);
    EXPECT_EQ(ton_table[0], 1500);
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(qsa_table[0], 0);

    // WPC keys at second 12 and queues nothing at second 13.
    fix_utc(1985, 6, 15, 10, 7, 13);
    reseed();
    wpc();
    expect_nothing();
    fix_utc(1985, 6, 15, 10, 7, 12);
    reseed();
    wpc();
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    size_t lead = s.find("WPC");
    ASSERT_NE(lead, std::string::npos);
    // The WPC marker is preceded by zero to nine lead-in blocks of 16 characters each.
    EXPECT_EQ(lead % 16, 0u);
    EXPECT_LE(lead / 16, 9u);
    EXPECT_EQ(s.substr(lead), "WPC" + pauses(5));
    EXPECT_EQ(spd_table[0], 15);
    EXPECT_EQ(ton_table[0], 1400);
    EXPECT_EQ(qsa_table[0], 2);
}

TEST_F(MixedSignal, OlxMessageOrMarker)
{
    struct Case {
        int hour, minute;
        bool message;
    } cases[] = {{10, 14, true}, {0, 0, true}, {10, 15, false}, {11, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        fix_utc(1985, 6, 15, c.hour, c.minute, 1);
        reseed();
        olx();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(ton_table[0], 1300);
        EXPECT_EQ(qsa_table[0], 2);
        if (!c.message) {
            EXPECT_EQ(spd_table[0], 26);
            expect_loop(slot(0), "VVV VVV VVV DE OLX OLX" + std::string(21, ' '));
            continue;
        }
        EXPECT_EQ(spd_table[0], 24);
        std::smatch m;
        std::string s = body(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex("OLX NW HR QTC NR  [0-9]{3} ([0-9]+) 15 [0-9]{4} [0-9]{3} = "
                                                      "(([0-9]{5} )+)15[0-9]{3}  \\+ DE OLX")))
            << s;
        int groups = std::stoi(m[1].str());
        EXPECT_GE(groups, 10);
        EXPECT_LE(groups, 49);
        // Group 2 holds every group except the last 15xxx one, each six characters with its space;
        // for example, 12 groups give 66 characters.
        EXPECT_EQ(m[2].str().size(), 6u * static_cast<size_t>(groups - 1));
    }
}

TEST_F(MixedSignal, PortWaveMakesAHistoricShipCurrent)
{
    std::set<std::string> ports;
    for (int second = 0; second < 40; second++) {
        // The minute alternates between 7 and 8 with the parity of the second.
        fix_utc(1985, 6, 15, 10, 7 + second % 2, second);
        reseed();
        reseed(static_cast<uint32_t>(second) * 7919u);
        // __qra and vsl_nr are set beforehand so the test can show port_wave leaves both
        // unchanged.
        std::strcpy(__qra, "KEPT NAME");
        vsl_nr = 321;
        port_wave(3000);
        ASSERT_EQ(send_call, 1);
        EXPECT_STREQ(__qra, "KEPT NAME");
        EXPECT_EQ(vsl_nr, 321);
        bool old = false;
        // The ship call must come from the old_vsl table.
        for (int i = 0; i < OLD_VSL_ROWS; i++) old |= std::strcmp(old_vsl[i], __vsl) == 0;
        EXPECT_TRUE(old) << __vsl;
        // The port and its place come from one row (the close redraws nr).
        std::string b = body(0);
        int row = -1;
        // The port is found by prefix, and its position in the same row supplies the expected
        // place.
        for (int i = 0; i < PORT_3000_ROWS; i++)
            if (starts_with(b, std::string(port_3000[i]) + " ")) row = i;
        ASSERT_GE(row, 0) << b;
        std::string port = port_3000[row], place = port_3000_qra[row], ship = __vsl;
        ports.insert(port);
        // Odd seconds use the Q code chosen from the minute's parity; even seconds use QTH.
        std::string q = (7 + second % 2) & 1 ? "QTP" : "QTO";
        std::string line = port + " " + port + " DE " + ship + " " + ship + " " +
                           (second & 1 ? q + " " + place : "QTH " + place) + " K";
        EXPECT_EQ(b, line);
    }
    // Over the 40 runs exactly five different ports appear.
    EXPECT_EQ(ports.size(), 5u);

    fix_utc(1985, 6, 15, 10, 7, 1);
    reseed();
    // port_wave(2000) at 10:07:01 queues nothing.
    port_wave(2000);
    expect_nothing();
}

TEST_F(MixedSignal, BritishArmyOddSecondCallsEveryOutstation)
{
    fix_utc(1985, 6, 15, 10, 8, 1);
    reseed();
    british_army(british_army_army_net_9, 4);
    ASSERT_EQ(send_call, 1);
    std::string s = text(0);
    std::string expect;
    // On the odd second the control calls each of the three outstations in turn, each exchange
    // followed by a two-unit pause.
    for (const char* o : {"SAN", "BZC", "PMI"}) {
        std::string c(o);
        expect += "^ " + c + " " + c + " V BK BK ] +   ^ BK BK V " + c + " " + c + " +   " + pauses(2);
    }
    EXPECT_EQ(s, expect + pauses(5));
    // Each outstation speaks in its own voice after the control's.
    std::string raw = slot(0);
    // The raw slot opens with a 0x01 record whose byte 1 is 17 and byte 6 is 3.
    ASSERT_EQ(raw[0], 0x01);
    EXPECT_EQ(static_cast<unsigned char>(raw[1]), 17u);
    EXPECT_EQ(raw[6], 3);
    // The next 0x01 after the first record starts the outstation's voice; its byte 1, a
    // little-endian 16-bit value at +3 and +4, and byte 6 are checked against ranges.
    size_t voice2 = raw.find('\x01', 7);
    ASSERT_NE(voice2, std::string::npos);
    int s2 = static_cast<unsigned char>(raw[voice2 + 1]);
    int t2 = static_cast<unsigned char>(raw[voice2 + 3]) | static_cast<unsigned char>(raw[voice2 + 4]) << 8;
    int q2 = raw[voice2 + 6];
    EXPECT_GE(s2, 14);
    EXPECT_LE(s2, 20);
    EXPECT_GE(t2, 700);
    EXPECT_LE(t2, 1399);
    EXPECT_GE(q2, 1);
    EXPECT_LE(q2, 3);
}

TEST_F(MixedSignal, BritishArmyEvenSecondNeverCallsTheControl)
{
    std::set<std::string> called;
    for (uint32_t seed = 1; seed < 80; seed++) {
        fix_utc(1985, 6, 15, 10, 8, 2);
        reseed();
        reseed(seed);
        british_army(british_army_div_net_3, 6);
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = text(0);
        // A single outstation is called, then its call is repeated eleven times, each time
        // followed by two spaces.
        ASSERT_TRUE(std::regex_match(s, m, std::regex("\\^ HZA HZA V ([A-Z]{3}) \\1 \\] \\+   \\^ ! ! V HZA HZA \x14"
                                                      "2 ii X 599 \\+   \\^ HZA HZA V (\\1  ){11}\\+ {20}")))
            << s;
        called.insert(m[1].str());
        EXPECT_EQ(slot(0)[6], 0);  // the control at strength 0
    }
    // Across 79 seeds, all five outstations of the six-row net are called, and the control HZA
    // never is.
    EXPECT_EQ(called, (std::set<std::string>{"FKU", "PLY", "LBN", "TCF", "IQV"}));
}

TEST_F(MixedSignal, BritishArmyQueuesNothingOddMinuteOrShortNet)
{
    // At odd minute 7 nothing is queued, and row counts below 2 queue nothing at minute 8 either.
    fix_utc(1985, 6, 15, 10, 7, 2);
    reseed();
    british_army(british_army_div_net_1, 6);
    expect_nothing();
    for (int n : {1, 0, -3}) {
        fix_utc(1985, 6, 15, 10, 8, 2);
        reseed();
        british_army(british_army_div_net_1, n);
        expect_nothing();
    }
    // The two-row net: the control and its one outstation.
    fix_utc(1985, 6, 15, 10, 8, 2);
    reseed();
    british_army(british_army_army_net_8, 2);
    EXPECT_TRUE(starts_with(text(0), "^ NC NC V DSL DSL ] +"));
}

TEST_F(MixedSignal, Wave220)
{
    std::set<std::string> ships;
    for (int i = 0; i < 60; i++) {
        clear_send_stack();
        wave_220();
        ASSERT_EQ(send_call, 1);
        std::smatch m;
        std::string s = body(0);
        ASSERT_TRUE(std::regex_match(s, m, std::regex("< <  (G[A-Z]{3}) \\1 \\1 K")));
        ships.insert(m[1].str());
        EXPECT_EQ(spd_table[0], 18);
    }
    for (const std::string& c : ships) {
        bool known = false;
        for (const auto& row : wave_220_vsl) known |= c == row;
        EXPECT_TRUE(known) << c;
    }
    EXPECT_GT(ships.size(), 10u);
}

TEST_F(MixedSignal, TarawaListsByHour)
{
    struct Case {
        int hour;
        std::string heading;
        std::vector<std::string> calls;
        std::vector<std::pair<int, int>> counts;
    };
    // Inclusive ranges for the count drawn after each call.
    const std::pair<int, int> r13{1, 3}, r14{1, 4}, r15{1, 5}, r26{2, 6}, r39{3, 9}, r28{2, 8};
    std::vector<Case> cases = {
        {19, "= gd hr tfc for ellice islands =",
         {"ZJU", "ZJU22", "ZJU23", "ZJU24", "ZJU25", "ZJU26", "ZJU27", "ZJU28", "ZJU29"},
         {r39, r13, r15, r14, r13, r13, r15, r15, r15}},
        {21, "= gd hr tfc for northern gilberts islands =",
         {"VSZ32", "VSZ33", "VSZ34", "VSZ35", "VSZ36", "VSZ37"},
         {r13, r13, r13, r13, r13, r13}},
        {22, "= gd hr tfc for southern gilberts islands =",
         {"VSZ23", "VSZ24", "VSZ25", "VSZ26", "VSZ27", "VSZ28", "VSZ29", "VSZ30", "VSZ31"},
         {r13, r13, r13, r13, r13, r13, r13, r13, r13}},
        {0, "= gd hr tfc for",
         {"VKT", "VPD", "VQJ", "VQK", "VQN22", "VQN23", "ZIT", "ZJU", "ZQD"},
         {r28, r28, r15, r14, r13, r13, r26, r26, r26}},
    };
    // Hour 3 repeats the hour-0 list unchanged.
    cases.push_back(cases.back());
    cases.back().hour = 3;
    const std::string cq = "CQ CQ CQ DE VSZ VSZ VSZ HR TFC LIST *            ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        for (uint32_t seed = 1; seed < 20; seed++) {
            fix_utc(1985, 6, 15, c.hour, 30, 5);
            reseed();
            reseed(seed);
            tarawa_tfc_list();
            ASSERT_EQ(send_call, 1);
            EXPECT_EQ(spd_table[0], 21);
            EXPECT_EQ(ton_table[0], 1800);
            EXPECT_EQ(qsa_table[0], 0);
            std::string s = body(0);
            ASSERT_TRUE(starts_with(s, cq + cq + cq + c.heading));
            // The list begins after three CQ lines and the heading, and it must end with the fixed
            // tail.
            std::string list = s.substr(3 * cq.size() + c.heading.size());
            const std::string tail = " + =  ZAP ZOH? K";
            ASSERT_GE(list.size(), tail.size());
            EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
            // The list is read as call and count pairs in table order; the extraction check that
            // follows requires no token left over.
            std::istringstream in(list.substr(0, list.size() - tail.size()));
            for (size_t i = 0; i < c.calls.size(); i++) {
                std::string call;
                int n = 0;
                in >> call >> n;
                EXPECT_EQ(call, c.calls[i]);
                EXPECT_GE(n, c.counts[i].first);
                EXPECT_LE(n, c.counts[i].second);
            }
            std::string more;
            EXPECT_FALSE(in >> more);
        }
    }
    // At these hours only the three CQ lines and a pause are keyed; str holds stale text to show
    // it is not sent.
    for (int hour : {1, 2, 18, 20, 23}) {
        SCOPED_TRACE(hour);
        fix_utc(1985, 6, 15, hour, 30, 5);
        reseed();
        std::strcpy(str, "STALE TEXT");
        tarawa_tfc_list();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(slot(0), cq + cq + cq + pauses(5));
    }
}
