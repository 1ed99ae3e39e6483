/*
 * Drives the carrier and tuning-signal generators with a sampling factor of 4 and checks what they
 * leave behind: the RX019.WAV file, the loop requests the sound seam records, and the send stack.
 * Each test runs in its own temporary working directory, so the relative file name is written
 * there. Every read first calls wave_files_written, because the file and the loop requests come
 * from the slot file worker. The header's rate field at offset 24 is the tone times the sampling
 * factor: 1000 Hz gives 4000.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "temp_dir.h"
#include "traffic/toolkit.h"
#include "wave_bytes.h"

namespace {

class Carrier : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = test_tmp::make_temp_dir("zelvarin_carrier_");
        ASSERT_FALSE(dir.empty());
        // The old directory is saved before switching, so TearDown can return to it before the
        // scratch directory is removed.
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        old_dir = cwd;
        ASSERT_EQ(chdir(dir.c_str()), 0);
        att = 0;
        // With a sampling factor of 4, the rate field reads four times the tone: 700 Hz gives 2800
        // and 1500 Hz gives 6000.
        sampling = 4;
        channel = 1;
        init_wave_header();  // done at start-up
        clear_send_stack();
        // Carriers never reach the sound device here: the seam records them.
        sound_record_start();
        // The stop request is issued before the log is cleared, so each test starts with an empty
        // log.
        sndPlaySoundA(nullptr, 0);
        sound_record_clear();
    }
    void TearDown() override
    {
        // Pending file work finishes before recording stops and before the directory it writes
        // into is removed.
        wave_files_written();
        sound_record_stop();
        att = 0;
        EXPECT_EQ(chdir(old_dir.c_str()), 0);
        test_tmp::remove_temp_dir(dir);
        fix_clock(nullptr);
    }

    // The carrier file and the loop requests once the slot file worker has
    // written and looped what was asked.
    static std::vector<unsigned char> carrier_file()
    {
        wave_files_written();
        return read_file("RX019.WAV");
    }

    // The loop requests of the sound seam, or none when it does not record.
    static std::vector<std::string> loops()
    {
        wave_files_written();
        std::vector<std::string> out;
        // Only entries that start with "loop:" count; rfind at position 0 tests for the prefix.
        for (const std::string& line : sound_record_log())
            if (line.rfind("loop:", 0) == 0) out.push_back(line);
        return out;
    }

    std::string dir, old_dir;
};

TEST_F(Carrier, SamplesAndHeader)
{
    qsa = 5;
    n0n(1000);
    std::vector<unsigned char> b = carrier_file();
    // The file is a 48-byte header followed by 60000 sample bytes.
    ASSERT_EQ(b.size(), 48u + 60000u);
    expect_wave_header(b, 4000);
    // The length field at offset 40 reads 4 more than the bytes after the header: 60004 for 60000
    // here, and 24 for 20 below.
    EXPECT_EQ(le32(b, 40), 60004u);
    // At strength 5 with no attenuation, the 8-bit samples alternate between 254 and 2.
    for (size_t i = 48; i < b.size(); i += 2) {
        ASSERT_EQ(b[i], 254);
        ASSERT_EQ(b[i + 1], 2);
    }
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0) << "a carrier queues nothing";
}

TEST_F(Carrier, AmplitudeByStrength)
{
    // With att set, the strength is lowered by one and stored back: 5 becomes 4 and swings 64
    // either side of 128, and 1 becomes 0. A strength of 0 stays 0. Strengths 0, 9 and -1 all give
    // the 129/127 floor, and strength 3 gives 128 plus or minus 32.
    struct Case { int att, qsa, high, low, qsa_after; };
    const Case cases[] = {
        {0, 0, 129, 127, 0}, {0, 3, 160, 96, 3}, {1, 1, 129, 127, 0},
        {1, 0, 129, 127, 0},  // strength 0 is not dropped
        {1, 5, 192, 64, 4},   {0, 9, 129, 127, 9}, {0, -1, 129, 127, -1},
    };
    for (const Case& c : cases) {
        att = c.att;
        qsa = c.qsa;
        emit_sound(700, 10);
        std::vector<unsigned char> b = carrier_file();
        ASSERT_EQ(b.size(), 68u);
        EXPECT_EQ(le32(b, 24), 2800u);
        EXPECT_EQ(le32(b, 40), 24u);
        EXPECT_EQ(b[48], c.high) << c.att << " " << c.qsa;
        EXPECT_EQ(b[49], c.low) << c.att << " " << c.qsa;
        EXPECT_EQ(qsa, c.qsa_after);
    }
    // A zero duration writes the header alone.
    emit_sound(700, 0);
    EXPECT_EQ(carrier_file().size(), 48u);
}

TEST_F(Carrier, SecondCarrierOfAPassIsNotStarted)
{
    qsa = 2;
    n0n(1000);
    n0n(1500);
    // The first keeps looping (no-stop); the file shows the second.
    EXPECT_EQ(loops(), (std::vector<std::string>{"loop: RX019.WAV", "loop: RX019.WAV busy"}));
    std::vector<unsigned char> b = carrier_file();
    ASSERT_EQ(b.size(), 48u + 60000u);
    // The rate field reads 6000 (1500 times 4), so the file holds the second tone while the first
    // keeps looping.
    EXPECT_EQ(le32(b, 24), 6000u);
}

TEST_F(Carrier, CarrierOnlyOnMatchingSeconds)
{
    // At second 21, a condition of 7 writes the carrier and 10 does not; 0 writes it as well.
    fix_utc(2026, 12, 7, 0, 0, 21);
    n0n_cond(1000, 10);
    EXPECT_TRUE(carrier_file().empty());
    n0n_cond(1000, 7);
    EXPECT_FALSE(carrier_file().empty());
    // Removing the file makes the last check see a fresh write rather than the file left by the
    // previous call.
    std::remove("RX019.WAV");
    n0n_cond(1000, 0);
    EXPECT_FALSE(carrier_file().empty());
}

TEST_F(Carrier, TuningSignal)
{
    // The signal is drawn at random, so 200 rounds sample its ranges.
    for (int i = 0; i < 200; i++) {
        clear_send_stack();
        tuning();
        ASSERT_EQ(send_call, 1);
        EXPECT_STREQ(str, "\x04");
        std::string text(send_buf[0], send_len[0]);
        // The layout is 3 to 12 leading \x04 bytes, then a run without \x04 whose length is one to
        // three groups of 4, then 5 to 14 more \x04 bytes, then exactly 20 spaces.
        size_t first = text.find_first_not_of('\x04');
        ASSERT_GE(first, 3u);
        ASSERT_LE(first, 12u);
        size_t second = text.find('\x04', first);
        size_t gap = second - first;
        ASSERT_EQ(gap % 4, 0u);
        ASSERT_GE(gap / 4, 1u);
        ASSERT_LE(gap / 4, 3u);
        size_t end = text.find_first_not_of('\x04', second);
        ASSERT_GE(end - second, 5u);
        ASSERT_LE(end - second, 14u);
        EXPECT_EQ(text.substr(end), std::string(20, ' '));
    }
}

}  // namespace
