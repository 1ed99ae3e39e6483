/*
 * Tests the background generators, which at each call either play a recording, queue text on the
 * send stack, or do nothing, depending on shift and baud, the fixed clock and the bkgnd switch.
 * The fixture switches backgrounds on, pins the clock, empties the send stack and starts the sound
 * log. played() reads the names of recordings from that log and clears it, so each check sees only
 * what the calls since the previous check produced. Queued text is checked through send_call, the
 * per-slot tables and slot().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backgrounds.h"
#include "engine/send_stack.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "traffic/toolkit.h"
#include "traffic_test_util.h"

namespace {

using namespace traffic_test;

class Backgrounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        bkgnd = 1;
        fix_utc(2026, 12, 7, 9, 30, 14, 501);
        clear_send_stack();
        stn();
        sound_record_start();
        sound_record_clear();
    }
    void TearDown() override
    {
        sound_record_stop();
        bkgnd = 1;
        fix_clock(nullptr);
    }

    // The recordings started since the last clear ("rtt-001.wav", ...).
    static std::vector<std::string> played()
    {
        wave_files_written();  // recordings are played on the slot file worker
        std::vector<std::string> out;
        for (const std::string& line : sound_record_log()) {
            size_t p = line.find("play fone/");
            // Adding 10 skips the ten characters of "play fone/", leaving only the file name, for
            // example "rtt-001.wav".
            if (p != std::string::npos) out.push_back(line.substr(p + 10));
        }
        // Clearing here means that a second call with nothing played in between returns an empty
        // list.
        sound_record_clear();
        return out;
    }
};

using files = std::vector<std::string>;

// At 50 Bd the shifts 425 and 500 pick the mp3 and the other listed shifts pick rtt-001.wav. 75
// Bd, 100 Bd from 425 Hz up and 96 Bd at 125 or 170 Hz pick rtt-002.wav. Every nullptr case must
// play nothing.
TEST_F(Backgrounds, TeleprinterChoice)
{
    struct Case { int shift, baud; const char* file; };
    const Case cases[] = {
        {125, 50, "rtt-001.wav"},  {170, 50, "rtt-001.wav"},  {850, 50, "rtt-001.wav"},
        {1000, 50, "rtt-001.wav"}, {425, 50, "rtt-001.mp3"},  {500, 50, "rtt-001.mp3"},
        {125, 75, "rtt-002.wav"},  {170, 75, "rtt-002.wav"},  {425, 75, "rtt-002.wav"},
        {500, 75, "rtt-002.wav"},  {850, 75, "rtt-002.wav"},  {1000, 75, "rtt-002.wav"},
        {425, 100, "rtt-002.wav"}, {500, 100, "rtt-002.wav"}, {850, 100, "rtt-002.wav"},
        {1000, 100, "rtt-002.wav"}, {125, 96, "rtt-002.wav"}, {170, 96, "rtt-002.wav"},
        {170, 100, nullptr},       {125, 100, nullptr},       {425, 96, nullptr},
        {850, 96, nullptr},        {170, 45, nullptr},        {250, 75, nullptr},
        {850, 125, nullptr},       {425, 192, nullptr},       {425, 200, nullptr},
        {6000, 100, nullptr},      {6000, 300, nullptr},      {0, 0, nullptr},
    };
    // rtlx_cond with period 0 and plain rtlx must choose the same file, and neither may queue any
    // text.
    for (const Case& c : cases) {
        rtlx_cond("RYRY", c.shift, c.baud, 0);
        EXPECT_EQ(played(), c.file ? files{c.file} : files{}) << c.shift << " Hz " << c.baud << " Bd";
        rtlx("RYRY", c.shift, c.baud);
        EXPECT_EQ(played(), c.file ? files{c.file} : files{}) << "rtlx " << c.shift << " " << c.baud;
    }
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(Backgrounds, TeleprinterPeriod)
{
    // With period 5 the recording plays only in minutes divisible by 5, for example at minute 10
    // but not at 11. With period 0 it plays in every minute.
    for (int minute = 0; minute < 60; minute++) {
        fix_utc(2026, 12, 7, 9, minute, 14, 501);
        rtlx_cond("RYRY", 850, 50, 5);
        EXPECT_EQ(played(), minute % 5 == 0 ? files{"rtt-001.wav"} : files{}) << minute;
        rtlx_cond("RYRY", 850, 50, 0);
        EXPECT_EQ(played(), files{"rtt-001.wav"}) << minute;
    }
}

TEST_F(Backgrounds, BgndOffSilencesAllButVoiceAndRadar)
{
    fix_utc(2026, 12, 7, 9, 30, 30, 501);
    // With the switch off, teleprinter, SITOR and fax stay silent while voice and radar still
    // play.
    bkgnd = 0;
    rtlx("RYRY", 850, 50);
    rtlx_cond("RYRY", 850, 50, 0);
    rtlx_cond_50_425("RYRY", 0);
    sitor();
    fax(120, 576);
    EXPECT_EQ(played(), files{});
    fone_cond(0);
    radar();
    EXPECT_EQ(played(), (files{"ssb-002.wav", "othr-001.wav"}));

    // Switching back on restores SITOR and fax without any other reset.
    bkgnd = 1;
    sitor();
    fax(90, 288);
    EXPECT_EQ(played(), (files{"sitorb.wav", "fax-001.wav"}));
}

TEST_F(Backgrounds, VoiceAndSitorBySecond)
{
    // At second 20 only the period-10 voice call plays. At second 21 the period-7 call and SITOR
    // both play.
    fix_utc(2026, 12, 7, 9, 30, 20, 501);
    fone_cond(10);
    fone_cond(7);
    sitor();
    EXPECT_EQ(played(), files{"ssb-002.wav"});
    fix_utc(2026, 12, 7, 9, 30, 21, 501);
    fone_cond(7);
    sitor();
    EXPECT_EQ(played(), (files{"ssb-002.wav", "sitorb.wav"}));
}

TEST_F(Backgrounds, SitorMarkerBySecond)
{
    const std::string marker = "DE XYZ" + std::string(37, ' ');
    for (int s = 0; s < 60; s++) {
        clear_send_stack();
        sound_record_clear();
        fix_utc(2026, 12, 7, 9, 30, s, 501);
        sitor_marker(1200, 20, "DE XYZ");
        files heard = played();
        // Seconds divisible by 9 or 5 queue nothing, and of those only 15 and 30 play the SITOR
        // recording. Every other second queues one slot: the call padded to 43 characters,
        // repeated 50 times, starting at offset 0, 4 or 8.
        if (s % 9 == 0 || s % 5 == 0) {
            EXPECT_EQ(send_call, 0) << s;
            EXPECT_EQ(send_len[0], 0) << s;
            EXPECT_EQ(heard, (s == 15 || s == 30) ? files{"sitorb.wav"} : files{}) << s;
        } else {
            ASSERT_EQ(send_call, 1) << s;
            EXPECT_EQ(ton_table[0], 1200);
            EXPECT_EQ(spd_table[0], 20);
            std::string text = slot(0);
            EXPECT_EQ(count(text, marker), 50u) << s;
            size_t first = text.find("DE XYZ");
            EXPECT_EQ(first % 4, 0u);
            EXPECT_LE(first, 8u);
            EXPECT_TRUE(heard.empty());
        }
    }
}

TEST_F(Backgrounds, DataBursts)
{
    data(150, 2);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(f1_table[0], 1);
    EXPECT_EQ(spd_table[0], 150);
    EXPECT_EQ(qsa_table[0], 2);
    std::string text = slot(0);
    // The leading run of Z must be longer than 840 characters and at most 882.
    size_t zs = text.find_first_not_of('Z');
    EXPECT_GT(zs, 20u * 42u);
    EXPECT_LE(zs, 21u * 42u);

    int queued = 0;
    const int runs = 700;
    // qyt4 queues in about half the runs; with 700 runs the count must fall strictly between 280
    // and 420.
    for (int i = 0; i < runs; i++) {
        clear_send_stack();
        qyt4();
        if (send_call == 0) {
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        queued++;
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 200);
        EXPECT_EQ(f1_table[0], 1);
        EXPECT_GE(qsa_table[0], 0);
        EXPECT_LE(qsa_table[0], 3);
    }
    EXPECT_GT(queued, runs / 2 - 70);
    EXPECT_LT(queued, runs / 2 + 70);
}

TEST_F(Backgrounds, OperatorsOrderWire)
{
    for (int i = 0; i < 50; i++) {
        clear_send_stack();
        rtlx_opchat("DDK9");
        ASSERT_EQ(send_call, 1);
        std::string text = slot(0);
        // The slot opens with control bytes at 0, 1, 2 and 5, and the order-wire text starts at
        // index 7.
        ASSERT_EQ(text[0], 0x01);
        EXPECT_EQ(text[1], 27);
        EXPECT_EQ(text[2], 0x02);
        EXPECT_EQ(text[5], 0x03);
        const std::string order = "^ de DDK9 nw  hr QOG2 QJH";
        ASSERT_EQ(text.substr(7, order.size()), order);
        std::string rest = text.substr(7 + order.size());
        EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos);
        // 2 + (4..8) + 5 closing pauses.
        EXPECT_GE(rest.size(), 4u * 11);
        EXPECT_LE(rest.size(), 4u * 15);
    }

    clear_send_stack();
    send("RYRY ");
    rtlx_stack("RYRYRY", 50);
    ASSERT_EQ(send_call, 1);
    std::string text = slot(0);
    EXPECT_EQ(text.rfind("RYRY ", 0), 0u);
    // Everything after the five-character prefix counts as pauses: 36 to 52 characters, that is 9
    // to 13 groups of four.
    size_t pauses = text.size() - 5;
    EXPECT_GE(pauses, 4u * 9);
    EXPECT_LE(pauses, 4u * 13);
}

TEST_F(Backgrounds, HellIsSilent)
{
    // hell() queues nothing and writes nothing to the sound log.
    hell();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    EXPECT_TRUE(sound_record_log().empty());
}

}  // namespace
