// The band noise through the window procedure and the real sound layer, its
// output pulled by the test: the loop goes on at the noise's end while the
// window thread has not yet answered the end, and the answer neither stops
// nor restarts it.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/sound.h"
#include "platform/window.h"
#include "receiver/panel.h"
#include "state/receiver_state.h"
#include "temp_dir.h"

namespace {

const unsigned rate = 8000;       // the file's and the output's: no resampling
const size_t block = rate / 100;  // 10 ms
const float gain = 0.5f;          // the mixer's headroom
const double pi = 3.14159265358979323846;
HWND const window = reinterpret_cast<HWND>(0x5678);

std::mutex told_lock;
std::vector<unsigned> told;  // device ids, not dispatched until the test does

void sink(HWND, unsigned id)
{
    std::lock_guard<std::mutex> g(told_lock);
    told.push_back(id);
}

std::vector<unsigned> told_now()
{
    std::lock_guard<std::mutex> g(told_lock);
    return told;
}

class NoiseLoop : public ::testing::Test {
protected:
    std::filesystem::path home, dir;
    std::vector<float> x;  // the noise file: longer than a stream's buffer, never quiet
    size_t played = 0;     // output frames pulled so far
    int qrn_before = 0;

    void SetUp() override
    {
        home = std::filesystem::current_path();
        dir = test_tmp::make_temp_dir("zelvarin_noise_loop_");
        ASSERT_FALSE(dir.empty());
        std::filesystem::current_path(dir);
        std::filesystem::create_directory("fone");
        x.resize(SOUND_STREAM_FRAMES + rate * 3 / 2);
        for (size_t i = 0; i < x.size(); ++i) {
            double t = static_cast<double>(i) / rate;
            x[i] = static_cast<float>(0.4 * std::sin(2.0 * pi * 440.0 * t) + 0.3 * std::sin(2.0 * pi * 1.7 * t));
        }
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* f = sf_open("fone/noise.wav", SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        sf_write_float(f, x.data(), static_cast<sf_count_t>(x.size()));
        sf_close(f);

        sound_record_stop();
        sound_shutdown();
        told.clear();
        set_notify_sink(sink);
        sound_test_output(rate);
        qrn_before = qrn;
        qrn = 1;
        WndProc(window, WM_CREATE, 0, 0);
    }

    void TearDown() override
    {
        sound_shutdown();
        set_notify_sink(nullptr);
        qrn = qrn_before;
        std::filesystem::current_path(home);
        test_tmp::remove_temp_dir(dir);
    }

    // Pulls n frames as the audio device would, and checks that they go on from the
    // file where the last ones ended, across its end, with no quiet 10 ms.
    void expect_continuous(size_t n, const char* what)
    {
        std::vector<float> out(n);
        for (size_t at = 0; at < n; at += 256)
            sound_test_pull(out.data() + at, static_cast<unsigned>(std::min<size_t>(256, n - at)));
        for (size_t i = 0; i < n; ++i)
            ASSERT_NEAR(out[i], gain * x[(played + i) % x.size()], 1e-6)
                << what << ": output frame " << played + i << ", file frame " << (played + i) % x.size();
        for (size_t at = 0; at + block <= n; at += block) {
            double sum = 0.0;
            for (size_t i = at; i < at + block; ++i) sum += static_cast<double>(out[i]) * out[i];
            ASSERT_GT(std::sqrt(sum / block), 0.05) << what << ": quiet at output frame " << played + at;
        }
        played += n;
    }
};

TEST_F(NoiseLoop, GoesOnWhileTheWindowThreadIsLateAndAfterItsAnswer)
{
    // The window thread holds the end's notification for 600 ms of output.
    expect_continuous(x.size() + rate * 6 / 10, "past the end, not answered");
    const std::vector<unsigned> first = told_now();
    ASSERT_EQ(first.size(), 1u);

    WndProc(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(first[0]));
    expect_continuous(rate, "after the answer");
    EXPECT_EQ(told_now().size(), 1u);

    // The next end is told again, answered at once this time.
    expect_continuous(x.size() - rate, "past the next end");
    ASSERT_EQ(told_now().size(), 2u);
    WndProc(window, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(told_now()[1]));
    expect_continuous(rate, "after the second answer");
}

}  // namespace
