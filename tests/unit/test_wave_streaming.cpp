// Slot files that are written while they play: what lands in the file and
// what is heard, a retune in the middle of the writing, the old file of a
// slot, and the exit.
#include "engine_test_util.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "engine/wave_writer.h"
#include "platform/sound.h"

namespace {

class WaveStreaming : public MixerTest {
protected:
    // At 5 wpm and tone 2000 under the 2 kHz filter: rate 16000, one unit
    // N = 480 periods (3840 samples); each E is four units.
    static const int N5 = 480;
    static int render_es(int k, int count)
    {
        plain(5, 2000, 3);
        std::string text(static_cast<size_t>(count), 'E');
        return CreateWave(k, text.data(), static_cast<int>(text.size()));
    }
    static std::vector<unsigned char> expected_es(int count)
    {
        Samples e;
        e.silent(2 * N5);
        for (int i = 0; i < count; i++) e.mark(3, N5).silent(N5).silent(2 * N5);
        return e.v;
    }
    static off_t size_of(const char* name)
    {
        struct stat st;
        return stat(name, &st) == 0 ? st.st_size : -1;
    }
    static std::vector<float> pull(unsigned n)
    {
        std::vector<float> out(n);
        sound_test_pull(out.data(), n);
        return out;
    }
};

TEST_F(WaveStreaming, LongFileIsWrittenByteForByte)
{
    ASSERT_GT(render_es(0, 100), 0);  // 1.5 million samples: many chunks of the writer
    wave_files_written();
    std::vector<unsigned char> f = read_file("RX010.WAV");
    expect_wave_header(f, 16000);
    ASSERT_EQ(f.size(), 48 + expected_es(100).size());
    EXPECT_TRUE(std::equal(f.begin() + 48, f.end(), expected_es(100).begin()));
}

// A run longer than one run can count is cut on whole periods: the pattern
// goes on without a slip across the cut.
TEST_F(WaveStreaming, VeryLongRunKeepsItsPhase)
{
    static const unsigned char period[4] = {10, 20, 30, 40};
    wavefile = std::tmpfile();
    ASSERT_NE(wavefile, nullptr);
    write_failed = false;
    samples_written = 0;
    put_periods(period, 4, 4500000);  // 18 million samples
    put_periods(period, 4, 1);
    flush_samples();
    std::vector<unsigned char> out(static_cast<size_t>(std::ftell(wavefile)));
    std::rewind(wavefile);
    ASSERT_EQ(std::fread(out.data(), 1, out.size(), wavefile), out.size());
    std::fclose(wavefile);
    wavefile = nullptr;
    ASSERT_EQ(out.size(), 18000004u);
    for (size_t i = 0; i < out.size(); i++) ASSERT_EQ(out[i], period[i % 4]) << i;
}

// Heard while it is written and heard from the finished file: the same.
TEST_F(WaveStreaming, PlayingWhileWrittenSoundsAsTheFinishedFile)
{
    ASSERT_GT(render_es(0, 100), 0);
    ASSERT_EQ(sound(0), 1);
    wave_files_written();
    std::vector<float> streamed = pull(60000);
    stop_all_devs();
    ASSERT_EQ(sound(0), 1);
    std::vector<float> finished = pull(60000);
    EXPECT_EQ(streamed, finished);
    float loudest = 0;
    for (float v : finished) loudest = std::max(loudest, std::fabs(v));
    EXPECT_GT(loudest, 0.1f);
}

// A retune in the middle of the writing stops it: the file keeps the samples
// written, its sizes count just those, and nothing writes to it afterwards.
TEST_F(WaveStreaming, RetuneStopsTheWritingCleanly)
{
    ASSERT_GT(render_es(0, 1000), 0);  // 15 MB
    ASSERT_EQ(sound(0), 1);
    stop_all_devs();
    wave_files_written();
    std::vector<unsigned char> f = read_file("RX010.WAV");
    expect_wave_header(f, 16000);
    std::vector<unsigned char> whole = expected_es(1000);
    ASSERT_LE(f.size(), 48 + whole.size());
    EXPECT_TRUE(std::equal(f.begin() + 48, f.end(), whole.begin()));
}

// A slot's old file is neither truncated nor rewritten: the new rendering is
// a fresh file in its place.
TEST_F(WaveStreaming, OldFileIsReplacedNotTruncated)
{
    ASSERT_GT(render_es(0, 100), 0);
    wave_files_written();
    int old = open("RX010.WAV", O_RDONLY);
    ASSERT_GE(old, 0);
    struct stat before;
    ASSERT_EQ(fstat(old, &before), 0);
    ASSERT_GT(render_es(0, 1), 0);
    wave_files_written();
    struct stat after;
    ASSERT_EQ(fstat(old, &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_nlink, 0u);
    EXPECT_EQ(size_of("RX010.WAV"), static_cast<off_t>(48 + expected_es(1).size()));
    close(old);
}

// The exit while files are still being written leaves none behind.
TEST_F(WaveStreaming, ExitWhileWritingLeavesNoFile)
{
    for (int k = 0; k < 3; k++) {
        ASSERT_GT(render_es(k, 1000), 0);
        ASSERT_EQ(sound(k), 1);
    }
    close_files();
    for (int k = 0; k < TEMP_FILES; k++) EXPECT_EQ(size_of(slot_file_name(k)), -1) << k;
    wave_files_written();
    for (int k = 0; k < 3; k++) EXPECT_EQ(size_of(slot_file_name(k)), -1) << k;
}

}  // namespace
