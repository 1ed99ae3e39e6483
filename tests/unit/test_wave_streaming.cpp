// Slot files that are written while they play: what lands in the file and
// what is heard, a retune in the middle of the writing, the old file of a
// slot, and the exit.
#include "engine_test_util.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>

#include "engine/wave_writer.h"
#include "platform/sound.h"
#include "platform/sound_output.h"

namespace {

// Holds the slot file worker after its n-th chunk until released, or
// before anything handed over after hold_worker() until go(); or the closer
// at its first work.
class ChunkGate {
public:
    // A job queued now that holds the worker until go() (or release()).
    void hold_worker()
    {
        after_wave_files([this] {
            std::unique_lock<std::mutex> g(m_);
            cv_.wait(g, [this] { return go_ || released_; });
        });
    }
    void go()
    {
        std::lock_guard<std::mutex> g(m_);
        go_ = true;
        cv_.notify_all();
    }
    void hold_after(int n)
    {
        {
            std::lock_guard<std::mutex> g(m_);
            hold_at_ = n;
        }
        set_wave_chunk_hook([this](uint64_t) { hold(); });
    }
    void hold_closer()
    {
        {
            std::lock_guard<std::mutex> g(m_);
            hold_at_ = 1;
        }
        set_wave_close_hook([this] { hold(); });
    }
    // Until the worker waits in the writing.
    void wait_held()
    {
        std::unique_lock<std::mutex> g(m_);
        cv_.wait(g, [this] { return held_; });
    }
    void release()
    {
        std::lock_guard<std::mutex> g(m_);
        released_ = true;
        cv_.notify_all();
    }
    ~ChunkGate()
    {
        release();
        set_wave_chunk_hook(nullptr);
        set_wave_close_hook(nullptr);
    }

private:
    void hold()
    {
        std::unique_lock<std::mutex> g(m_);
        if (++chunks_ == hold_at_) {
            held_ = true;
            cv_.notify_all();
            cv_.wait(g, [this] { return released_; });
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    int hold_at_ = 0, chunks_ = 0;
    bool held_ = false, released_ = false, go_ = false;
};

class WaveStreaming : public MixerTest {
protected:
    void TearDown() override
    {
        gate.release();
        MixerTest::TearDown();
        set_wave_chunk_hook(nullptr);
        set_wave_close_hook(nullptr);
    }
    // Until the worker has come through everything handed over so far
    // (at most a minute).
    static bool worker_came_through()
    {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> f = done->get_future();
        after_wave_files([done] { done->set_value(); });
        return f.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    }
    ChunkGate gate;
    static std::vector<float> without_silence(const std::vector<float>& v)
    {
        std::vector<float> out;
        for (float x : v)
            if (x != 0.0f) out.push_back(x);
        return out;
    }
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

// Heard while a slowed writer is still writing, and heard from the finished
// file: the same signal. The player waits where the writing stands (silent,
// an underrun), never reads past it (the space reserved beyond holds zero
// bytes, which would sound loud), and ends with the whole signal.
TEST_F(WaveStreaming, PlayingWhileWrittenSoundsAsTheFinishedFile)
{
    // The file and its play are both queued before the worker starts the
    // file: the play has started before the first chunk is written.
    gate.hold_worker();
    gate.hold_after(1);  // the header, the first samples and one chunk
    ASSERT_GT(render_es(0, 100), 0);  // 1.5 million samples at 16000 Hz
    ASSERT_EQ(sound(0), 1);
    gate.go();
    gate.wait_held();
    ASSERT_NE(slot_device(0), 0u);
    unsigned long underruns = sound_underruns();
    std::vector<float> streamed = pull(200000);  // 400000 source frames: past the written ones
    EXPECT_GT(sound_underruns(), underruns);
    gate.release();
    wave_files_written();
    std::vector<float> rest = pull(800000);
    streamed.insert(streamed.end(), rest.begin(), rest.end());
    stop_all_devs();
    ASSERT_EQ(sound(0), 1);
    wave_files_written();
    std::vector<float> finished = pull(1000000);
    EXPECT_EQ(without_silence(streamed), without_silence(finished));
    float loudest = 0;
    for (float v : finished) loudest = std::max(loudest, std::fabs(v));
    EXPECT_GT(loudest, 0.1f);
}

// A retune in the middle of the writing stops it: the file keeps the samples
// written, its sizes count just those, and nothing writes to it afterwards.
TEST_F(WaveStreaming, RetuneStopsTheWritingCleanly)
{
    gate.hold_after(2);
    ASSERT_GT(render_es(0, 1000), 0);  // 15 MB
    ASSERT_EQ(sound(0), 1);
    gate.wait_held();
    stop_all_devs();
    gate.release();
    wave_files_written();
    std::vector<unsigned char> f = read_file("RX010.WAV");
    expect_wave_header(f, 16000);
    std::vector<unsigned char> whole = expected_es(1000);
    ASSERT_GT(f.size(), 48u);
    ASSERT_LT(f.size(), 48 + whole.size());  // stopped, not written to its end
    EXPECT_EQ(le32(f, 4), f.size() - 8);
    EXPECT_EQ(le32(f, 40), f.size() - 44);
    EXPECT_TRUE(std::equal(f.begin() + 48, f.end(), whole.begin()));
}

// The next tuning's file starts and plays while the last tuning's files,
// the one stopped and the one it replaces, still wait to be ended and
// closed; ending the stopped one later leaves the new one whole.
TEST_F(WaveStreaming, NextTuningPlaysWhileTheLastFilesWaitToBeClosed)
{
    ChunkGate closer;
    closer.hold_closer();
    gate.hold_after(2);
    ASSERT_GT(render_es(0, 1000), 0);  // 15 MB
    ASSERT_EQ(sound(0), 1);
    gate.wait_held();  // inside the writing
    stop_all_devs();
    gate.release();
    closer.wait_held();  // with the stopped file
    ASSERT_GT(render_es(0, 10), 0);
    ASSERT_EQ(sound(0), 1);
    ASSERT_TRUE(worker_came_through());
    EXPECT_NE(slot_device(0), 0u);
    closer.release();
    wave_files_written();
    EXPECT_EQ(size_of("RX010.WAV"), static_cast<off_t>(48 + expected_es(10).size()));
}

// A retune before a file has started: it is not created, nor played.
TEST_F(WaveStreaming, RetuneBeforeTheStartCreatesNothing)
{
    gate.hold_after(1);
    ASSERT_GT(render_es(0, 1000), 0);
    ASSERT_EQ(sound(0), 1);
    gate.wait_held();  // inside the writing of slot 0
    ASSERT_GT(render_es(1, 10), 0);
    ASSERT_EQ(sound(1), 1);
    stop_all_devs();
    gate.release();
    wave_files_written();
    EXPECT_EQ(size_of("RX011.WAV"), -1);
    EXPECT_EQ(slot_device(1), 0u);
    EXPECT_EQ(slot_device(0), 0u);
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
