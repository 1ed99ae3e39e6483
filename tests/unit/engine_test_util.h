// Helpers for the engine tests: a fresh working directory, the receiver
// state the renderer reads, and reading a wave file back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/keyer.h"
#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "temp_dir.h"
#include "traffic_test_util.h"
#include "wave_bytes.h"

// Runs the test in its own temporary directory (tests run in parallel).
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_dir_ = std::filesystem::current_path();
        dir_ = test_tmp::make_temp_dir("zelvarin_engine_");
        ASSERT_FALSE(dir_.empty());
        std::filesystem::current_path(dir_);
        // The receiver as it starts, at a frequency without propagation loss.
        freq = 5000;
        att = 0;
        filter = 0;
        sampling = 4;
        channel = 1;
        debug = 0;
        last_space = 0;
        tuning_flag = 0;
        write_failed = false;  // a test on a full disk leaves it set
        for (int k = 0; k < SEND_SLOTS; k++) slot_rendered(k);  // and a slot whose file was lost
        // The random sources as at start, whatever the tests before drew.
        seed_draws();
        init_wave_header();
        fix_utc(2026, 6, 17, 12, 0, 0, 501, 3);
    }
    void TearDown() override
    {
        // The slot file worker names its files from the working directory.
        wave_files_written();
        fix_clock(nullptr);
        std::filesystem::current_path(old_dir_);
        test_tmp::remove_temp_dir(dir_);
    }
    // Straight-keyed signal parameters, all modes off.
    static void plain(int speed, int tone, int strength)
    {
        spd = speed;
        ton = tone;
        qsa = strength;
        rto = _f1 = sz = katokana = hand = spark = qrh = qsb = bw = 0;
        spacing = 2;
    }

private:
    std::filesystem::path old_dir_, dir_;
};

// The mixer with a test output and no device: every slot stopped before and
// after, and the files being written finished before the directory goes.
class MixerTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        sound_test_output(8000);
        stop_all_devs();
    }
    void TearDown() override
    {
        stop_all_devs();
        wave_files_written();
        sound_shutdown();
        TempDirTest::TearDown();
    }
};


// The expected sample stream, built from the waveforms as listed.
struct Samples {
    std::vector<unsigned char> v;
    static int amp(int q) { static const int a[6] = {2, 8, 16, 32, 64, 96}; return a[q]; }
    Samples& mark(int q, long periods)
    {
        int a = amp(q);
        const int p[8] = {0, a / 2, a, a / 2, 0, -a / 2, -a, -a / 2};
        for (long i = 0; i < periods; i++)
            for (int x : p) v.push_back(static_cast<unsigned char>(128 + x));
        return *this;
    }
    Samples& f1(int q, long periods)
    {
        int a = amp(q);
        std::vector<int> p = {0, a / 2, 3 * a / 4, a, 3 * a / 4, a / 2, 0, -a / 2, -3 * a / 4, -a, -3 * a / 4, -a / 2};
        if (q == 0) p = {0, 0, 1, 2, 1, 0, 0, 0, -1, -2, -1, -1};
        for (long i = 0; i < periods; i++)
            for (int x : p) v.push_back(static_cast<unsigned char>(128 + x));
        return *this;
    }
    Samples& silent(long periods) { return silent_samples(8 * periods); }
    Samples& silent_samples(long n)
    {
        v.insert(v.end(), static_cast<size_t>(n), 128);
        return *this;
    }
};

// Keys a text straight into a scratch file through `letter`, with unit N.
inline std::vector<unsigned char> key(const std::string& text, int n)
{
    wavefile = std::tmpfile();
    samples_written = 0;
    dot_size = n;
    for (char c : text) letter(c, n);
    flush_samples();
    std::vector<unsigned char> out(static_cast<size_t>(std::ftell(wavefile)));
    std::rewind(wavefile);
    size_t got = std::fread(out.data(), 1, out.size(), wavefile);
    out.resize(got);
    std::fclose(wavefile);
    wavefile = nullptr;
    return out;
}

// The debug records in "RX_LOG.TXT": function, information and number of each.
struct LogRecord {
    std::string function, info;
    unsigned long number;
    bool operator==(const LogRecord&) const = default;
};

inline std::vector<LogRecord> read_log_records()
{
    std::ifstream f("RX_LOG.TXT");
    std::stringstream all;
    all << f.rdbuf();
    const std::string text = all.str();
    const std::string fn = "\n Function: ", in = " \n Info: ", tm = " \n Time: ", num = "additional param: ";
    std::vector<LogRecord> out;
    for (size_t at = text.find(fn); at != std::string::npos; at = text.find(fn, at + 1)) {
        size_t i = text.find(in, at), t_ = text.find(tm, at), n = text.find(num, at);
        if (i == std::string::npos || t_ == std::string::npos || n == std::string::npos) break;
        out.push_back({text.substr(at + fn.size(), i - at - fn.size()), text.substr(i + in.size(), t_ - i - in.size()),
                       std::stoul(text.substr(n + num.size()))});
    }
    return out;
}
