/*
 * Tests the send stack: text gathered into the open slot by send and its variants is closed by
 * send_stack, which appends closing pauses, stores the keying parameters in per-slot tables and
 * draws fresh ones. Seven slots can be closed; send_call indexes the open one. The fixture draws a
 * station, empties the stack and records sound, then stops devices and shuts sound down. Cases
 * cover the pause counts per keying mode, the parameter code blocks, looping, conditional and
 * bug-keyed closes, overflow at the eighth close, cutting at SLOT_MAX, the debug records, and
 * rendering each closed slot to its own RX01k.WAV file.
 */
#include "engine_test_util.h"
#include "traffic_test_util.h"

#include <cstring>

using traffic_test::pauses;
using traffic_test::slot;

namespace {

class SendStack : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        stn();
        clear_send_stack();
        // Recording is started after the stack is emptied; the rendering tests read back the WAV
        // files written while it runs.
        sound_record_start();
    }
    void TearDown() override
    {
        stop_all_devs();
        sound_record_stop();
        sound_shutdown();
        TempDirTest::TearDown();
    }
};

// Even an empty close queues a slot of pauses only: 5 for straight keying at spacing 1 or 2, and
// 45 when hand keying, a non-zero rto or spacing 3 is set.
TEST_F(SendStack, EmptyCloseQueuesTheClosingPauses)
{
    struct Close {
        const char* name;
        int hand, rto, spacing;
        int pauses;
    };
    const Close cases[] = {
        {"straight", 0, 0, 2, 5}, {"hand", 1, 0, 2, 45}, {"bug", 0, 7, 2, 45},
        {"wide spacing", 0, 0, 3, 45}, {"narrow spacing", 0, 0, 1, 5},
    };
    for (const Close& c : cases) {
        SCOPED_TRACE(c.name);
        clear_send_stack();
        hand = c.hand;
        rto = c.rto;
        spacing = c.spacing;
        send_stack("");
        EXPECT_EQ(send_call, 1);
        EXPECT_EQ(slot(0), pauses(c.pauses));
        // After the close send_call points at slot 1, which holds nothing yet.
        EXPECT_EQ(send_len[1], 0);  // the next slot is open and empty
    }
}

// The values set before the close come back from slot 0's tables, the eight mode flags all at 1
// summing to 8; the globals then hold a fresh draw.
TEST_F(SendStack, CloseStoresTheParametersAndDrawsFresh)
{
    spd = 31;
    qsa = 4;
    ton = 1234;
    rto = 0;
    _f1 = 1;
    sz = 1;
    qrh = 1;
    qsb = 1;
    katokana = 1;
    bw = 1;
    hand = 1;
    spark = 1;
    spacing = 7;
    send("CQ");
    send_stack(" DE");
    EXPECT_EQ(slot(0), "CQ DE" + pauses(45));
    EXPECT_EQ(spd_table[0], 31);
    EXPECT_EQ(qsa_table[0], 4);
    EXPECT_EQ(ton_table[0], 1234);
    EXPECT_EQ(f1_table[0] + sz_table[0] + qrh_table[0] + qsb_table[0] + katokana_table[0] + bw_table[0] +
                  hand_table[0] + spark_table[0],
              8);
    EXPECT_EQ(spacing_table[0], 7);
    // Fresh parameters: every mode off (qsb stays), spacing 2, values in range.
    EXPECT_EQ(rto + _f1 + qrh + sz + katokana + bw + spark + hand, 0);
    EXPECT_EQ(spacing, 2);
    EXPECT_EQ(qsb, 1);
    // Each fresh value must also equal its copy with the suffix 1.
    EXPECT_TRUE(spd >= 18 && spd <= 25 && spd == spd1);
    EXPECT_TRUE(ton >= 800 && ton <= 1999 && ton == ton1);
    EXPECT_TRUE(qsa >= 1 && qsa <= 3 && qsa == qsa1);
    // The stored slot is loaded back.
    emission_nr = 0;
    // With emission_nr 0 load_cw_param restores slot 0's stored speed 31, spacing 7 and bw.
    load_cw_param();
    EXPECT_EQ(spd, 31);
    EXPECT_EQ(spacing, 7);
    EXPECT_EQ(bw, 1);
}

// Two hundred station draws probe the ranges: tones are multiples of 10, and ton3 to ton5 may go
// down to 700 where ton2 starts at 800.
TEST_F(SendStack, DrawRanges)
{
    for (int i = 0; i < 200; i++) {
        stn_ext();
        EXPECT_TRUE(spd2 >= 18 && spd2 <= 25);
        EXPECT_TRUE(ton2 >= 800 && ton2 <= 1990 && ton2 % 10 == 0);
        EXPECT_TRUE(qsa2 >= 1 && qsa2 <= 3);
        EXPECT_TRUE(nr >= 10 && nr <= 998);
        EXPECT_TRUE(gr >= 15 && gr <= 34);
        for (int v : {spd3, spd4, spd5}) EXPECT_TRUE(v >= 18 && v <= 25);
        for (int v : {ton3, ton4, ton5}) EXPECT_TRUE(v >= 700 && v <= 1990 && v % 10 == 0);
        for (int v : {qsa3, qsa4, qsa5}) EXPECT_TRUE(v >= 1 && v <= 3);
    }
}

TEST_F(SendStack, WaitAndParamBlocks)
{
    // wait(0) adds nothing to the open slot; wait(2) adds two pauses.
    EXPECT_EQ(wait(0), 0);
    EXPECT_EQ(send_len[0], 0);
    wait(2);
    EXPECT_EQ(slot(0), pauses(2));
    clear_send_stack();
    spd = 256 + 20;
    ton = 0x0300;
    qsa = 0;
    // create_params writes code 1 with the speed's low byte (276 gives 20), code 2 with the tone's
    // low then high byte (0x0300 gives 0, 3), and code 3 with qsa, here 0.
    create_params();
    send("A");
    const char expect[] = {1, 20, 2, 0, 3, 3, 0, 'A'};
    EXPECT_EQ(slot(0), std::string(expect, 8));
}

TEST_F(SendStack, DialogLeavesTheVoiceInForce)
{
    spd2 = 22;
    ton2 = 900;
    qsa2 = 3;
    dialog2("QRV");
    // dialog2 writes a block from spd2, ton2 and qsa2 (900 gives low byte 132 and high byte 3) and
    // pads the text with three spaces; the close then stores those values, not the station's.
    const char block[] = {1, 22, 2, static_cast<char>(900 & 255), 900 >> 8, 3, 3};
    EXPECT_EQ(slot(0), std::string(block, 7) + "QRV   ");
    send_stack("");
    EXPECT_EQ(spd_table[0], 22);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 3);
}

// send_still repeats its text: "A" 21 times, then 5 pauses, with rto and hand stored as 0. An
// 11-byte text gives a suffix of itself, 20 full copies, then 20 bytes of pauses, since each pause
// takes 4 bytes.
TEST_F(SendStack, SendStillLoopsTheText)
{
    hand = 1;
    rto = 5;
    send_still("A");
    EXPECT_EQ(slot(0), std::string(21, 'A') + pauses(5));
    EXPECT_EQ(rto_table[0] + hand_table[0], 0);
    send_still("");
    EXPECT_EQ(slot(1), pauses(5));
    send_still("VVV DE ABC ");
    std::string s = slot(2);
    std::string loop;
    for (int i = 0; i < 20; i++) loop += "VVV DE ABC ";
    ASSERT_GE(s.size(), loop.size() + 20);
    std::string tail = s.substr(0, s.size() - loop.size() - 20);
    EXPECT_FALSE(tail.empty());
    EXPECT_EQ(std::string("VVV DE ABC ").substr(11 - tail.size()), tail);
    EXPECT_EQ(s.substr(tail.size(), loop.size()), loop);
}

// Odd milliseconds keep the text and even ones drop it: 501 keeps, 500 drops. Either way the slot
// is hand keyed and holds 45 pauses, 180 bytes, besides the text.
TEST_F(SendStack, SendCondKeepsOrDropsByTheMilliseconds)
{
    for (int ms : {501, 500}) {
        SCOPED_TRACE(ms);
        fix_utc(2026, 6, 17, 12, 0, 0, ms, 3);
        t = system_time{};
        clear_send_stack();
        send_cond("TEXT");
        EXPECT_EQ(send_call, 1);
        EXPECT_EQ(hand_table[0], 1);
        std::string s = slot(0);
        bool kept = s.find("TEXT") != std::string::npos;
        EXPECT_EQ(kept, ms % 2 == 1);
        size_t extra = s.size() - (kept ? 4 : 0) - 180;
        EXPECT_TRUE(extra == 0 || extra == 4);  // zero or one leading pause
    }
}

TEST_F(SendStack, SendCondParQueuesOneSignalOrNothing)
{
    send("OPEN");
    int queued = 0, skipped = 0;
    // The loop stops before the seventh close, so no try runs into overflow.
    for (int i = 0; i < 40 && send_call < 7; i++) {
        int before = send_call;
        std::string open = slot(send_call);
        // Each call either closes exactly one hand-keyed slot or leaves the open slot unchanged;
        // both outcomes must occur.
        send_cond_par("X", 4);
        if (send_call == before) {
            EXPECT_EQ(slot(send_call), open);
            skipped++;
        } else {
            EXPECT_EQ(send_call, before + 1);
            EXPECT_EQ(hand_table[before], 1);  // the conditional signal is hand keyed
            queued++;
        }
    }
    EXPECT_GT(queued, 0);
    EXPECT_GT(skipped, 0);
}

TEST_F(SendStack, SendStackBugQueuesOneBugKeyedSignal)
{
    // Each call closes its own slot starting with the text, with rto drawn from 0 to 39.
    for (int i = 0; i < 7; i++) send_stack_bug("E");
    int bugged = 0;
    for (int i = 0; i < 7; i++) {
        EXPECT_TRUE(rto_table[i] >= 0 && rto_table[i] <= 39);
        bugged += rto_table[i] != 0;
        EXPECT_EQ(slot(i).substr(0, 1), "E");
    }
    EXPECT_GT(bugged, 0);  // a bug key at all (all seven straight: 1 in 40^7)
    EXPECT_EQ(send_call, 7);
}

// The first seven closes fill the stack; the eighth is dropped, so send_call stays 7, the earlier
// slots and speeds are untouched, and "LOST" never reaches slot 7.
TEST_F(SendStack, EighthCloseOverflows)
{
    for (int i = 0; i < 7; i++) {
        spd = 10 + i;
        send_stack(std::string(1, static_cast<char>('A' + i)).c_str());
    }
    EXPECT_EQ(send_call, 7);
    spd = 99;
    send("LOST");
    send_stack("");
    EXPECT_EQ(send_call, 7);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(spd_table[i], 10 + i);
        EXPECT_EQ(slot(i), std::string(1, static_cast<char>('A' + i)) + pauses(5));
    }
    EXPECT_EQ(send_len[7], 0);
}

TEST_F(SendStack, FullSlotDropsTextButKeepsTheClosingPauses)
{
    std::string big(4000, 'E');
    for (int i = 0; i < 3; i++) send(big.c_str());
    // Three 4000-byte sends fill slot 0 to SLOT_MAX; the close then cuts the text so the 45 pauses
    // (180 bytes) still fit, and a 0 follows the slot.
    EXPECT_EQ(send_len[0], SLOT_MAX);
    hand = 1;
    send_stack("");
    EXPECT_EQ(send_len[0], SLOT_MAX);
    EXPECT_TRUE(slot(0) == std::string(SLOT_MAX - 180, 'E') + pauses(45));
    EXPECT_EQ(send_buf[0][SLOT_MAX], 0);

    // The cut keeps whole codes: here the speed code, not the tone code.
    send(std::string(SLOT_MAX - 20 - 3, 'E').c_str());
    // Text of SLOT_MAX - 23 bytes leaves 23: the 2-byte speed code and 20 bytes of pauses fit, the
    // 3-byte tone code does not.
    spd = 22;
    create_params();
    send_stack("");
    EXPECT_TRUE(slot(1) == std::string(SLOT_MAX - 23, 'E') + "\x01\x16" + pauses(5));

    // A looped text far above the slot.
    std::string line(1500, 'T');
    // Twenty loops of 1500 bytes far exceed the slot, which is filled and still ends in 5 pauses.
    send_still(line.c_str());
    EXPECT_EQ(send_len[2], SLOT_MAX);
    EXPECT_EQ(slot(2).substr(SLOT_MAX - 20), pauses(5));
}

TEST_F(SendStack, DebugRecordsOfClosesOverflowAndLongLoops)
{
    // Ten records: slot 0 from the 1023-byte loop, six closes numbered 1 to 6, then the 1024-byte
    // text's error with its length, the eighth close numbered 7 and the overflow error.
    debug = 1;
    send_still(std::string(1023, 'T').c_str());  // not too long: no record of its own
    for (int i = 1; i < 7; i++) send_stack("E");
    const std::string long_text(1024, 'E');
    send_still(long_text.c_str());  // too long, and the eighth close
    debug = 0;
    std::vector<LogRecord> got = read_log_records();
    ASSERT_EQ(got.size(), size_t(10));
    EXPECT_EQ(got[0], (LogRecord{"Send Stack", slot(0), 0}));
    for (int i = 1; i < 7; i++) EXPECT_EQ(got[i], (LogRecord{"Send Stack", "E" + pauses(5), static_cast<unsigned long>(i)}));
    EXPECT_EQ(got[7], (LogRecord{"ERROR: send_still: input string too long!", long_text, 1024}));
    EXPECT_EQ(got[8].function, "Send Stack");
    EXPECT_EQ(got[8].number, 7ul);
    EXPECT_EQ(got[9], (LogRecord{"ERROR!", "ERROR#0250 Send Stack overflowed!", 7}));
}

TEST_F(SendStack, ActivateRendersEveryClosedSlotInOrder)
{
    // Eight closes with tones 500 to 1200; only the first seven are kept.
    for (int i = 0; i < 8; i++) {
        ton = 500 + 100 * i;
        send_stack("E");
    }
    send("NEVER");
    Activate_Send_Stack();
    wave_files_written();
    for (int k = 0; k < 7; k++) {
        char name[16];
        std::snprintf(name, sizeof name, "RX01%d.WAV", k);
        std::vector<unsigned char> f = read_file(name);
        ASSERT_GT(f.size(), 48u) << name;
        // The little-endian word at byte 24 of each file equals 8 times its slot's tone, 4000 for
        // 500.
        EXPECT_EQ(le32(f, 24), static_cast<uint32_t>(4 * 2 * (500 + 100 * k)));
    }
    // The dropped eighth slot and the open text "NEVER" produce no file, and emission_nr ends at
    // the last slot, 6.
    EXPECT_TRUE(read_file("RX017.WAV").empty());
    EXPECT_EQ(emission_nr, 6);
}

TEST_F(SendStack, ActivateWithNothingQueuedRendersNothing)
{
    // Only an open slot exists, so nothing is closed and no file is written.
    send("OPEN ONLY");
    Activate_Send_Stack();
    EXPECT_TRUE(read_file("RX010.WAV").empty());
}

}  // namespace
