/*
 * Exercises the sound layer through its MCI string and command calls and sndPlaySoundA, mostly
 * with no audio device: sound_test_output sets the mixer to 8000 Hz and pull draws frames on the
 * test thread, checked against the source files scaled by the 0.5 gain. Test files are written
 * with libsndfile into a per-test temporary directory that the fixture makes current. End-of-play
 * notices reach the sink, which records them in told under a mutex, since with a real SDL driver
 * they come from another thread. Further tests cover the recording log, growing files, released
 * descriptors, exit while playing and commands from several threads.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <condition_variable>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

#include "platform/growing_file.h"
#include "platform/sound.h"
#include "platform/sound_output.h"
#include "temp_dir.h"

namespace {

// Matches the 8000 Hz test files frame for frame, so 100 frames written come back as 100 frames
// pulled.
const unsigned out_rate = 8000;
const float gain = 0.5f;  // the mixer's headroom
// With SND_NOSTOP a loop request fails while another loop plays; every loop call here uses these
// flags.
const unsigned loop_flags = SND_FILENAME | SND_NOSTOP | SND_LOOP | SND_NODEFAULT | SND_ASYNC;
// Only compared with the target the sink receives.
HWND const window = reinterpret_cast<HWND>(0x1234);

// told is shared by the test and whichever thread tells; each access goes through told_lock.
std::mutex told_lock;
std::condition_variable told_cv;
std::vector<std::pair<HWND, unsigned>> told;

void sink(HWND target, unsigned id)
{
    // Records the target and ID, then wakes any waiter.
    std::lock_guard<std::mutex> g(told_lock);
    told.emplace_back(target, id);
    told_cv.notify_all();
}

// Waits until n notifications have come, at most 20 s.
void wait_told(size_t n)
{
    // The predicate guards against spurious wakeups; after 20 s it returns regardless, so callers
    // check the count themselves.
    std::unique_lock<std::mutex> g(told_lock);
    told_cv.wait_for(g, std::chrono::seconds(20), [n] { return told.size() >= n; });
}

size_t told_count()
{
    std::lock_guard<std::mutex> g(told_lock);
    return told.size();
}

// Writes a mono WAV in the given sample format, float by default; for PCM_U8 or PCM_16 libsndfile
// converts the floats. A failed ASSERT returns only from this helper, not from the test.
void write_wave(const char* name, int rate, const std::vector<float>& samples, int format = SF_FORMAT_FLOAT)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* f = sf_open(name, SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

std::vector<float> pull(unsigned n)
{
    std::vector<float> out(n);
    sound_test_pull(out.data(), n);
    return out;
}

// Stops at the first frame more than 1e-4 away from value.
void expect_all(const std::vector<float>& out, float value, const char* what)
{
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_NEAR(out[i], value, 1e-4) << what << " at frame " << i;
    }
}

// Returns 0 on success; no return string is asked for.
unsigned str(const char* command, HWND callback = nullptr) { return mciSendStringA(command, nullptr, 0, callback); }

// Opens a file as a slot device; the ID is preset to 77 so a failed open shows by writing 0 back
// (the RX012.WAV case). The call's return code is ignored: the ID alone is the result.
unsigned open_slot(const char* element)
{
    MCI_OPEN_PARMS p{};
    p.lpstrElementName = element;
    p.wDeviceID = 77;
    mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &p);
    return p.wDeviceID;
}

// A death test's child runs its test afresh in a new process; it works in
// the directory named here, which the test that started it made and removes.
const char child_dir_var[] = "ZELVARIN_SOUND_CHILD_DIR";

// Each test runs in its own temporary directory and leaves the sound layer shut down.
class Sound : public ::testing::Test {
protected:
    std::filesystem::path home, dir;
    // True only when this process made dir; a death-test child works in its parent's directory and
    // leaves its removal to the parent.
    bool made_dir = false;

    void SetUp() override
    {
        home = std::filesystem::current_path();
        // A death-test child finds the parent's directory in the environment.
        if (const char* parent_dir = std::getenv(child_dir_var)) {
            dir = parent_dir;
        } else {
            dir = test_tmp::make_temp_dir("zelvarin_sound_");
            ASSERT_FALSE(dir.empty());
            made_dir = true;
        }
        // Relative file names in every test resolve inside dir.
        std::filesystem::current_path(dir);
        // Recording and any sound left running by an earlier test are stopped before anything
        // starts.
        sound_record_stop();
        sound_shutdown();  // whatever an earlier test in this process left
        told.clear();
        set_notify_sink(sink);
    }

    void TearDown() override
    {
        // The sound layer stops before the sink is removed; the driver variables some tests set
        // are cleared for later tests, and the old directory is made current again before dir is
        // removed.
        sound_shutdown();
        set_notify_sink(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv(child_dir_var);
        std::filesystem::current_path(home);
        if (made_dir) test_tmp::remove_temp_dir(dir);
    }
};

// Without a device: the mixer's output is pulled by the test.
class SoundPulled : public Sound {
protected:
    void SetUp() override
    {
        Sound::SetUp();
        // From here on the test pulls the mixer's output at 8000 Hz itself.
        sound_test_output(out_rate);
    }
};

TEST_F(SoundPulled, CommandStrings)
{
    write_wave("a.wav", 8000, std::vector<float>(800, 0.1f));
    write_wave("b.wav", 8000, std::vector<float>(800, 0.1f));
    struct step {
        const char* command;
        bool ok;
    };
    // Aliases match whatever their case; closing by path closes every alias of that file (x and
    // z); playing by path opens the file under its path; quoted names are accepted; seek succeeds
    // only to the start of an open alias; a bare or empty command fails.
    const step steps[] = {
        {"open a.wav alias x", true},
        {"open b.wav alias X", false},  // the alias is taken, in any case
        {"open b.wav alias y", true},
        {"OPEN a.wav ALIAS z", true},   // one file under a second alias
        {"Seek x To Start", true},
        {"play x", true},
        {"PLAY X NOTIFY", true},
        {"seek nothing to start", false},
        {"seek y to end", false},
        {"play missing.wav", false},
        {"open missing.wav alias m", false},
        {"play m", false},
        {"close a.wav", true},          // by path: x and z
        {"play x", false},
        {"close z", false},
        {"close y", true},
        {"close y", false},
        {"play a.wav", true},           // opens it under its path
        {"play a.wav notify", true},
        {"close a.wav", true},
        {"close a.wav", false},
        {"stop a.wav", false},
        {"open", false},
        {"", false},
        {"open \"a.wav\" alias \"q\"", true},
        {"close q", true},
    };
    // A step succeeds when the call returns 0.
    for (const step& s : steps) EXPECT_EQ(str(s.command) == 0, s.ok) << s.command;
    // A null command string fails.
    EXPECT_NE(mciSendStringA(nullptr, nullptr, 0, nullptr), 0u);
}

TEST_F(SoundPulled, PlayOnceNotifySeekAndClose)
{
    write_wave("t.wav", 8000, std::vector<float>(100, 0.5f));
    ASSERT_EQ(str("open t.wav alias t"), 0u);
    expect_all(pull(50), 0.0f, "opened, not playing");

    ASSERT_EQ(str("play t notify", window), 0u);
    // After 99 frames nothing is told; the notice comes with the 100th, to the window given with
    // the play, with a nonzero ID.
    expect_all(pull(99), 0.5f * gain, "playing");
    EXPECT_EQ(told_count(), 0u);
    expect_all(pull(1), 0.5f * gain, "the last frame");
    ASSERT_EQ(told_count(), 1u);
    EXPECT_EQ(told[0].first, window);
    EXPECT_NE(told[0].second, 0u);
    // After a told end the sound goes on from its start for one more pass while no seek and play
    // answer it, then falls silent.
    expect_all(pull(100), 0.5f * gain, "its start follows while the end is not answered");
    expect_all(pull(200), 0.0f, "unanswered: played once");
    EXPECT_EQ(told_count(), 1u);

    // At its end a play has nothing left: it ends at once.
    ASSERT_EQ(str("play t notify", window), 0u);
    expect_all(pull(10), 0.0f, "at the end");
    EXPECT_EQ(told_count(), 2u);

    // Seek and play again; without notify, or without a window, nothing is told.
    ASSERT_EQ(str("seek t to start", window), 0u);
    ASSERT_EQ(str("play t", window), 0u);
    expect_all(pull(100), 0.5f * gain, "again from the start");
    ASSERT_EQ(str("seek t to start"), 0u);
    ASSERT_EQ(str("play t notify"), 0u);
    pull(200);
    EXPECT_EQ(told_count(), 2u);

    // Closed before its end: it stops at once and is never told.
    ASSERT_EQ(str("seek t to start"), 0u);
    ASSERT_EQ(str("play t notify", window), 0u);
    pull(60);
    ASSERT_EQ(str("close t"), 0u);
    expect_all(pull(100), 0.0f, "closed");
    EXPECT_EQ(told_count(), 2u);
}

// At a told end the start follows on without a break, shorter than the
// stream's buffer or not; the seek and the play that answer the end leave it
// where it plays. Any other seek still stops it, and a play left unanswered
// for a whole pass ends there.
TEST_F(SoundPulled, ToldEndGoesOnFromTheStartUntilAnswered)
{
    // The values (i + 1) / 200 are all distinct and nonzero, so a frame out of place or a silent
    // frame shows.
    std::vector<float> x(100);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i + 1) / 200.0f;
    write_wave("r.wav", 8000, x);
    // out[i] must be gain * x[(first + i) % 100]: the file read from frame first on, wrapping at
    // its end.
    auto expect_from = [&](size_t first, const std::vector<float>& out, const char* what) {
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], gain * x[(first + i) % x.size()], 1e-6) << what << " at frame " << i;
    };
    ASSERT_EQ(str("open r.wav alias r"), 0u);
    ASSERT_EQ(str("play r notify", window), 0u);
    // 150 frames: the whole file, its end told, then frames 0 to 49 of the next pass.
    expect_from(0, pull(150), "an end passed, not answered yet");
    EXPECT_EQ(told_count(), 1u);

    // Seek and play notify with the window answer the told end: playback goes on from frame 50
    // instead of restarting, the next 100 frames run 50 to 99 and 0 to 49, and the end is told a
    // second time.
    ASSERT_EQ(str("seek r to start", window), 0u);
    ASSERT_EQ(str("play r notify", window), 0u);
    expect_from(50, pull(100), "answered");
    EXPECT_EQ(told_count(), 2u);
    ASSERT_EQ(str("seek r to start", window), 0u);
    ASSERT_EQ(str("play r notify", window), 0u);
    expect_from(50, pull(30), "answered again");

    // A seek that answers no end: stopped, back at the start.
    ASSERT_EQ(str("seek r to start", window), 0u);
    expect_all(pull(20), 0.0f, "stopped by the seek");
    // Without notify nothing follows the end, and nothing is told.
    ASSERT_EQ(str("play r", window), 0u);
    expect_from(0, pull(100), "again from the start");
    expect_all(pull(50), 0.0f, "played once");
    EXPECT_EQ(told_count(), 2u);

    // Told and never answered: the start plays once more, then it ends.
    ASSERT_EQ(str("seek r to start", window), 0u);
    ASSERT_EQ(str("play r notify", window), 0u);
    expect_from(0, pull(200), "its end and the start after it");
    EXPECT_EQ(told_count(), 3u);
    expect_all(pull(100), 0.0f, "unanswered for a whole pass");
    EXPECT_EQ(told_count(), 3u);
    ASSERT_EQ(str("close r"), 0u);
    expect_all(pull(20), 0.0f, "closed");
}

TEST_F(SoundPulled, MixesResamplesAndLimits)
{
    write_wave("quarter.wav", 8000, std::vector<float>(400, 0.25f));
    write_wave("eighth.wav", 8000, std::vector<float>(400, 0.125f), SF_FORMAT_PCM_U8);
    ASSERT_EQ(str("play quarter.wav"), 0u);
    ASSERT_EQ(str("play eighth.wav"), 0u);
    // 0.25 plus 0.125, the second stored as unsigned 8-bit where 0.125 is exact, sum 0.375 before
    // the gain.
    expect_all(pull(400), 0.375f * gain, "two sources");
    ASSERT_EQ(str("close quarter.wav"), 0u);
    ASSERT_EQ(str("close eighth.wav"), 0u);

    // A ramp at 2000 Hz comes out at 8000 Hz interpolated between its frames.
    std::vector<float> ramp(100);
    for (size_t k = 0; k < ramp.size(); ++k) ramp[k] = static_cast<float>(k) / 100.0f;
    write_wave("ramp.wav", 2000, ramp);
    ASSERT_EQ(str("play ramp.wav"), 0u);
    // 4 * 99 output frames cover the 99 spans between the 100 ramp frames at four output frames
    // per input frame; output 2 lies halfway between 0 and 0.01, so gain * 0.005.
    std::vector<float> out = pull(4 * 99);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], gain * static_cast<float>(i) / 400.0f, 1e-5) << i;
    ASSERT_EQ(str("close ramp.wav"), 0u);

    // Four full-scale sources: the sum is bent below full scale, not wrapped.
    const char* loud[] = {"l1.wav", "l2.wav", "l3.wav", "l4.wav"};
    // Summed straight, the four would give -4 * gain = -2; every output must stay at or above -1
    // and below -0.95.
    for (const char* name : loud) {
        write_wave(name, 8000, std::vector<float>(200, -1.0f));
        ASSERT_EQ(str((std::string("play ") + name).c_str()), 0u);
    }
    for (float v : pull(200)) {
        ASSERT_LT(v, -0.95f);
        ASSERT_GE(v, -1.0f);
    }
}

TEST_F(SoundPulled, StreamsLongFileThroughBoundedBuffer)
{
    // Ten minutes of 8-bit sound at 8000 Hz, a pattern that shows any slip.
    const size_t frames = 10 * 60 * 8000;
    // The pattern runs from -125 to 125 with a period of 251 frames.
    auto level = [](size_t i) { return static_cast<int>(i % 251) - 125; };
    {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
        SNDFILE* f = sf_open("long.wav", SFM_WRITE, &info);
        ASSERT_NE(f, nullptr);
        std::vector<short> s(frames);
        // Shorts of level * 256 stored as unsigned 8-bit keep level exactly and read back as level
        // / 128; frame 0 expects gain * -125 / 128.
        for (size_t i = 0; i < frames; ++i) s[i] = static_cast<short>(level(i) * 256);
        sf_write_short(f, s.data(), static_cast<sf_count_t>(frames));
        sf_close(f);
    }
    // Opened as a slot and played with MCI_NOTIFY but no parameters, so no window.
    unsigned id = open_slot("long.wav");
    ASSERT_NE(id, 0u);
    ASSERT_EQ(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, nullptr), 0u);
    size_t at = 0;
    for (int block = 0; block < 100; ++block) {  // 12.5 s, past several turns of the buffer
        // 100 blocks of 1000 frames, each frame checked against the pattern in order.
        std::vector<float> out = pull(1000);
        for (float v : out) {
            ASSERT_FLOAT_EQ(v, gain * static_cast<float>(level(at)) / 128.0f) << "frame " << at;
            ++at;
        }
        // The device's buffer never holds more than SOUND_STREAM_FRAMES while the file streams
        // through.
        ASSERT_LE(sound_test_buffered(id), static_cast<unsigned>(SOUND_STREAM_FRAMES));
    }
    // The file is not drained yet, so frames are still buffered.
    EXPECT_GT(sound_test_buffered(id), 0u);
}

// A file that is still being written plays as far as it is written, waits
// there (silent, not ended) and goes on from the same sample when more comes;
// it ends only after the writer has ended it.
TEST_F(SoundPulled, PlaysAGrowingFileAsFarAsItIsWritten)
{
    const uint32_t frames = 20000, first = 3000;
    auto level = [](size_t i) { return static_cast<int>(i % 251) - 125; };
    // A 44-byte WAV header followed by one unsigned 8-bit byte per frame.
    std::vector<unsigned char> bytes(44 + frames);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int b = 0; b < 4; b++) bytes[at + b] = static_cast<unsigned char>(v >> (8 * b));
    };
    std::memcpy(bytes.data(), "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24);
    // RIFF size 36 + frames; sample rate and byte rate are both 8000 as each mono frame is one
    // byte; block align 1, 8 bits, data size frames.
    put32(4, 36 + frames);
    put32(24, out_rate);
    put32(28, out_rate);
    bytes[32] = 1;
    bytes[34] = 8;
    std::memcpy(bytes.data() + 36, "data", 4);
    put32(40, frames);
    // Each sample is stored as 128 + level.
    for (uint32_t i = 0; i < frames; i++) bytes[44 + i] = static_cast<unsigned char>(128 + level(i));

    int fd = open("RX010.WAV", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // Only the header and the first 3000 frames are on disk when the play starts.
    ASSERT_EQ(pwrite(fd, bytes.data(), 44 + first, 0), static_cast<ssize_t>(44 + first));
    // Registers the descriptor as growing: final size bytes.size(), written so far 44 + first.
    std::shared_ptr<growing_file> g = growing_file_begin(fd, bytes.size(), 44 + first);
    ASSERT_NE(g, nullptr);
    unsigned id = open_slot("RX010.WAV");
    ASSERT_NE(id, 0u);
    MCI_PLAY_PARMS with_window{};
    with_window.dwCallback = reinterpret_cast<uintptr_t>(window);
    // Played with notify and the window, so its end will be told.
    ASSERT_EQ(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, &with_window), 0u);

    size_t at = 0;
    // Checks the next n pulled frames against the pattern from frame at on, carrying at across
    // calls, so a repeat or a skip after a wait fails.
    auto expect_next = [&](unsigned n) {
        std::vector<float> out = pull(n);
        for (float v : out) {
            ASSERT_FLOAT_EQ(v, gain * static_cast<float>(level(at)) / 128.0f) << "frame " << at;
            ++at;
        }
    };
    expect_next(first - 1);  // the last frame written waits for the next one to mix towards
    expect_all(pull(2000), 0.0f, "waiting for the writer");
    EXPECT_EQ(told_count(), 0u);

    const uint32_t second = 12000;
    // Frames up to 12000 written and the growth advanced; the 9000 pulled frames run from 2999 to
    // 11998, the last written frame again held back.
    ASSERT_EQ(pwrite(fd, bytes.data() + 44 + first, second - first, 44 + first), static_cast<ssize_t>(second - first));
    growing_file_advance(*g, 44 + second);
    expect_next(second - first);
    expect_all(pull(500), 0.0f, "waiting again");

    // The rest written, the growth advanced to the full size and ended.
    const uint32_t rest = frames - second;
    ASSERT_EQ(pwrite(fd, bytes.data() + 44 + second, rest, 44 + second), static_cast<ssize_t>(rest));
    growing_file_advance(*g, bytes.size());
    growing_file_end(*g);
    close(fd);
    // 8000 more frames, 11999 to 19998, with nothing told yet.
    expect_next(rest);
    EXPECT_EQ(told_count(), 0u);
    // The last frame plays once the writer has ended; the notice follows within 256 frames.
    expect_next(1);
    pull(256);
    EXPECT_EQ(told_count(), 1u);
    // A fresh descriptor of the file finds no growing entry after the end.
    int again = open("RX010.WAV", O_RDONLY);
    EXPECT_EQ(growing_file_of(again), nullptr);  // ended: no longer growing
    close(again);
}

TEST_F(SoundPulled, PlaysMp3)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* f = sf_open("rtt.mp3", SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    // One second of stereo at 22050 Hz; i / 2 is the frame index, so both channels of a frame
    // share a value.
    std::vector<float> s(2 * 22050);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.2f);
    sf_write_float(f, s.data(), static_cast<sf_count_t>(s.size()));
    sf_close(f);

    ASSERT_EQ(str("play rtt.mp3"), 0u);
    std::vector<float> out = pull(4000);
    double energy = 0;
    for (float v : out) energy += static_cast<double>(v) * v;
    // An RMS above 0.05 over 4000 output frames shows the MP3 was decoded and mixed, without
    // checking the resampling sample by sample.
    EXPECT_GT(std::sqrt(energy / out.size()), 0.05);
    EXPECT_EQ(str("close rtt.mp3"), 0u);
}

TEST_F(SoundPulled, SlotDevices)
{
    // 100 frames at 4000 Hz last 200 output frames.
    write_wave("RX010.WAV", 4000, std::vector<float>(100, 0.5f), SF_FORMAT_PCM_U8);
    write_wave("RX011.WAV", 4000, std::vector<float>(100, 0.25f), SF_FORMAT_PCM_U8);
    unsigned a = open_slot("RX010.WAV");
    unsigned b = open_slot("RX011.WAV");
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(open_slot("RX012.WAV"), 0u);  // no such file
    MCI_OPEN_PARMS no_element{};
    no_element.lpstrElementName = "RX010.WAV";
    // MCI_OPEN without MCI_OPEN_ELEMENT fails and writes ID 0.
    EXPECT_NE(mciSendCommandA(0, MCI_OPEN, MCI_WAIT, &no_element), 0u);
    EXPECT_EQ(no_element.wDeviceID, 0u);

    MCI_PLAY_PARMS plain{};
    // Empty parameters carry no callback, so nothing is told.
    ASSERT_EQ(mciSendCommandA(a, MCI_PLAY, MCI_NOTIFY, &plain), 0u);
    expect_all(pull(150), 0.5f * gain, "slot a");
    // b starts while a has 50 frames left: 50 frames of both, then b alone.
    ASSERT_EQ(mciSendCommandA(b, MCI_PLAY, MCI_NOTIFY, &plain), 0u);
    expect_all(pull(50), 0.75f * gain, "slots a and b");
    expect_all(pull(100), 0.25f * gain, "slot b");  // a is at its end
    EXPECT_EQ(told_count(), 0u);                    // no callback window: nothing told

    // A second play starts from the start; with a callback its end is told.
    MCI_PLAY_PARMS with_window{};
    with_window.dwCallback = reinterpret_cast<uintptr_t>(window);
    // b has 50 output frames left, so 50 frames of both, then a alone.
    ASSERT_EQ(mciSendCommandA(a, MCI_PLAY, MCI_NOTIFY, &with_window), 0u);
    expect_all(pull(50), 0.75f * gain, "slot a again, with b");
    expect_all(pull(50), 0.5f * gain, "slot a again");
    // Closed before its end, a is never told, even after 400 more frames.
    ASSERT_EQ(mciSendCommandA(a, MCI_CLOSE, 0, nullptr), 0u);
    expect_all(pull(100), 0.0f, "a closed at once");
    EXPECT_EQ(told_count(), 0u);
    pull(400);
    ASSERT_EQ(told_count(), 0u);

    // A play on a closed ID returns 2, and a second close fails.
    ASSERT_EQ(mciSendCommandA(a, MCI_PLAY, MCI_NOTIFY, &with_window), 2u);  // closed
    ASSERT_NE(mciSendCommandA(a, MCI_CLOSE, 0, nullptr), 0u);
    // The notice for b carries its device ID as the pair's second value.
    ASSERT_EQ(mciSendCommandA(b, MCI_PLAY, MCI_NOTIFY, &with_window), 0u);
    pull(400);
    ASSERT_EQ(told_count(), 1u);
    EXPECT_EQ(told[0], std::make_pair(window, b));
    // ID 0 names no device.
    EXPECT_NE(mciSendCommandA(0, MCI_CLOSE, 0, nullptr), 0u);
}

// The moment a play is first heard: none before its first frame is mixed,
// kept while it plays on, and afresh for each new play.
TEST_F(SoundPulled, FirstHeardMarksEachPlay)
{
    write_wave("RX013.WAV", 4000, std::vector<float>(100, 0.5f), SF_FORMAT_PCM_U8);
    unsigned id = open_slot("RX013.WAV");
    ASSERT_NE(id, 0u);
    // 0 means not heard yet.
    EXPECT_EQ(sound_first_heard(id), 0);
    pull(50);
    EXPECT_EQ(sound_first_heard(id), 0) << "opened, not playing";
    MCI_PLAY_PARMS plain{};
    ASSERT_EQ(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, &plain), 0u);
    EXPECT_EQ(sound_first_heard(id), 0) << "nothing mixed yet";
    // One pulled frame sets it to a nonzero value, kept while the play goes on.
    pull(1);
    int64_t first = sound_first_heard(id);
    EXPECT_NE(first, 0);
    pull(20);
    EXPECT_EQ(sound_first_heard(id), first);
    pull(200);  // at its end
    // A new play clears it; the next mixed frame sets it again, no earlier than the first time.
    ASSERT_EQ(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, &plain), 0u);
    EXPECT_EQ(sound_first_heard(id), 0);
    pull(1);
    EXPECT_GE(sound_first_heard(id), first);
    // id + 100 names no open device.
    EXPECT_EQ(sound_first_heard(id + 100), 0) << "no such device";
}

TEST_F(SoundPulled, LoopCallNoStopAndStop)
{
    write_wave("RX019.WAV", 8000, std::vector<float>(50, 0.25f), SF_FORMAT_PCM_U8);
    write_wave("other.wav", 8000, std::vector<float>(50, 0.5f), SF_FORMAT_PCM_U8);
    // 1 means the loop started.
    ASSERT_EQ(sndPlaySoundA("RX019.WAV", loop_flags), 1);
    // Rewriting the file while it loops leaves the loop playing the old 0.25 samples.
    write_wave("RX019.WAV", 8000, std::vector<float>(50, 0.75f));  // rewritten meanwhile
    expect_all(pull(1000), 0.25f * gain, "looping");
    // With a loop running, SND_NOSTOP refuses the new one.
    EXPECT_EQ(sndPlaySoundA("other.wav", loop_flags), 0);  // one loops: not started
    expect_all(pull(500), 0.25f * gain, "the first loop goes on");
    // A null name stops the loop and returns 1, also when nothing loops.
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), 1);
    expect_all(pull(100), 0.0f, "stopped");
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), 1);
    EXPECT_EQ(sndPlaySoundA("other.wav", loop_flags), 1);
    expect_all(pull(300), 0.5f * gain, "a new loop");
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), 1);
    // A missing file does not start a loop.
    EXPECT_EQ(sndPlaySoundA("missing.wav", loop_flags), 0);
    EXPECT_EQ(sndPlaySoundA("RX019.WAV", loop_flags), 1);  // nothing loops after a failed one
    // The loop started after the stop reads the rewritten float file.
    expect_all(pull(100), 0.75f * gain, "the rewritten file");
}

// Descriptors of this process open on `path`.
int descriptors_on(const std::filesystem::path& path)
{
    // Counts entries of /proc/self/fd whose link target equals path; the caller passes a canonical
    // path to compare with the links' absolute targets. An unreadable directory or link counts as
    // nothing.
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::filesystem::path target = std::filesystem::read_symlink(e.path(), ec);
        if (!ec && target == path) n++;
    }
    return n;
}

// Closed devices and loops give their files up (on the feeder thread, not
// the caller's): none stays open, however they were opened.
TEST_F(SoundPulled, ClosedDevicesGiveTheirFilesUp)
{
    write_wave("a.wav", 8000, std::vector<float>(800, 0.1f));
    const std::filesystem::path a = std::filesystem::canonical("a.wav");
    // Twenty rounds, each opening a.wav three ways (play by path, alias x, slot device) and
    // closing each.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(mciSendStringA("play a.wav", nullptr, 0, nullptr), 0u);
        ASSERT_EQ(mciSendStringA("open a.wav alias x", nullptr, 0, nullptr), 0u);
        MCI_OPEN_PARMS open{0, 0, nullptr, "a.wav", nullptr};
        ASSERT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open), 0u);
        pull(10);
        EXPECT_EQ(mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, nullptr), 0u);
        EXPECT_EQ(mciSendStringA("close x", nullptr, 0, nullptr), 0u);
        EXPECT_EQ(mciSendStringA("close a.wav", nullptr, 0, nullptr), 0u);
    }
    // The files are given up on another thread, so the count is polled every 5 ms for up to 60 s
    // before the final check.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (descriptors_on(a) > 0 && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(descriptors_on(a), 0);
}

// Only regular files with frames open: a FIFO would block, an empty
// recording would end (and be told) at once, again and again.
TEST_F(Sound, OnlyRegularFilesWithFramesOpen)
{
    // A FIFO named .wav, a WAV with no frames and one with a single frame.
    ASSERT_EQ(mkfifo("fifo.wav", 0644), 0);
    write_wave("empty.wav", 8000, std::vector<float>{});
    write_wave("one.wav", 8000, std::vector<float>(1, 0.5f));
    // Neither the FIFO nor the empty file opens by alias, slot or loop; a single frame is enough
    // to open.
    EXPECT_NE(str("open fifo.wav alias a"), 0u);
    EXPECT_NE(str("open empty.wav alias b"), 0u);
    EXPECT_EQ(open_slot("empty.wav"), 0u);
    EXPECT_EQ(sndPlaySoundA("fifo.wav", loop_flags), 0);
    EXPECT_EQ(str("open one.wav alias c"), 0u);
    EXPECT_EQ(str("close c"), 0u);
}

TEST_F(Sound, RecordingSeamLogsAndSimulates)
{
    // While recording, calls are logged and answered without reading files: RX010.WAV is never
    // created and nothing is told.
    sound_record_clear();
    sound_record_start();
    EXPECT_EQ(str("open fone/noise.wav alias noise"), 0u);
    EXPECT_EQ(str("play noise notify", window), 0u);
    // An open under a taken alias fails here too and is still logged.
    EXPECT_NE(str("open fone/other.wav alias noise"), 0u);
    // While recording, slot opens return 2 and then 3 with no file behind them.
    EXPECT_EQ(open_slot("RX010.WAV"), 2u);
    EXPECT_EQ(mciSendCommandA(2, MCI_PLAY, MCI_NOTIFY, nullptr), 0u);
    EXPECT_EQ(open_slot("RX011.WAV"), 3u);
    EXPECT_EQ(mciSendCommandA(2, MCI_CLOSE, 0, nullptr), 0u);
    // A second close of 2 fails but logs the same line as the first.
    EXPECT_NE(mciSendCommandA(2, MCI_CLOSE, 0, nullptr), 0u);
    EXPECT_EQ(sndPlaySoundA("RX019.WAV", loop_flags), 1);
    // A loop while one runs is refused and logged as busy.
    EXPECT_EQ(sndPlaySoundA("RX019.WAV", loop_flags), 0);
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), 1);
    EXPECT_EQ(sndPlaySoundA("RX019.WAV", loop_flags), 1);
    EXPECT_EQ(str("close fone/noise.wav"), 0u);
    EXPECT_NE(str("close fone/noise.wav"), 0u);
    EXPECT_EQ(str("play fone/rtt-001.wav"), 0u);
    EXPECT_EQ(str("close fone/rtt-001.wav"), 0u);
    sound_record_stop();
    // Restarting keeps the log, and the next slot open returns 1.
    sound_record_start();
    EXPECT_EQ(open_slot("RX016.WAV"), 1u);
    sound_record_stop();

    // Each string call as typed, each slot open with its ID, plays and closes with their IDs,
    // loops with busy and stop, all in call order.
    const std::vector<std::string> expected = {
        "string: open fone/noise.wav alias noise",
        "string: play noise notify",
        "string: open fone/other.wav alias noise",
        "open: RX010.WAV -> 2",
        "play: 2",
        "open: RX011.WAV -> 3",
        "close: 2",
        "close: 2",
        "loop: RX019.WAV",
        "loop: RX019.WAV busy",
        "loop: stop",
        "loop: RX019.WAV",
        "string: close fone/noise.wav",
        "string: close fone/noise.wav",
        "string: play fone/rtt-001.wav",
        "string: close fone/rtt-001.wav",
        "open: RX016.WAV -> 1",
    };
    EXPECT_EQ(sound_record_log(), expected);
    EXPECT_FALSE(std::filesystem::exists("RX010.WAV"));
    EXPECT_EQ(told_count(), 0u);
    sound_record_clear();
    EXPECT_TRUE(sound_record_log().empty());
}

TEST_F(Sound, NoDeviceRunsSilently)
{
    // A driver name SDL cannot open: no devices before or after the calls.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    write_wave("a.wav", 8000, std::vector<float>(100, 0.5f));
    EXPECT_EQ(waveOutGetNumDevs(), 0u);
    // Commands still succeed and still report a missing file; loops still obey SND_NOSTOP.
    EXPECT_EQ(str("open a.wav alias a"), 0u);
    EXPECT_EQ(str("play a notify", window), 0u);
    EXPECT_NE(str("play missing.wav"), 0u);
    unsigned id = open_slot("a.wav");
    EXPECT_NE(id, 0u);
    EXPECT_EQ(mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, nullptr), 0u);
    EXPECT_EQ(sndPlaySoundA("a.wav", loop_flags), 1);
    EXPECT_EQ(sndPlaySoundA("a.wav", loop_flags), 0);
    EXPECT_EQ(sndPlaySoundA(nullptr, 0), 1);
    // Even after 100 ms of running, nothing has told the window.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, nullptr), 0u);
    EXPECT_EQ(str("close a.wav"), 0u);
    EXPECT_EQ(told_count(), 0u);
    EXPECT_EQ(waveOutGetNumDevs(), 0u);
}

TEST_F(Sound, DiskDriverPlaysAndNotifies)
{
    // SDL's disk driver writes the mixed output to out.raw.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "out.raw", 1);
    // 2205 frames at 11025 Hz of 0.5, stored as 16-bit.
    write_wave("tone.wav", 11025, std::vector<float>(2205, 0.5f), SF_FORMAT_PCM_16);  // 0.2 s
    ASSERT_GE(waveOutGetNumDevs(), 1u);
    ASSERT_EQ(str("open tone.wav alias tone"), 0u);
    ASSERT_EQ(str("play tone notify", window), 0u);
    // Blocks up to 20 s for the notice.
    wait_told(1);
    ASSERT_EQ(told_count(), 1u);  // told by the sound layer's own thread
    EXPECT_EQ(told[0].first, window);
    // The sound layer is shut down before out.raw is read.
    sound_shutdown();

    std::ifstream raw("out.raw", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    int loudest = 0;
    // Read as native 16-bit signed samples; the peak must lie within 200 of 0.5 * gain * 32767,
    // about 8192.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t v;
        std::memcpy(&v, &bytes[i], 2);
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    }
    EXPECT_NEAR(loudest, 0.5 * gain * 32767, 200);
}

TEST_F(Sound, ProgramEndsCleanlyWhilePlaying)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style runs the test binary afresh for the child; the old style is put back
    // afterwards.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write_wave("long.wav", 8000, std::vector<float>(80000, 0.25f));
    setenv(child_dir_var, dir.c_str(), 1);  // it leaves by exit: no TearDown of its own
    // The child sets the disk driver, plays long.wav by string, loop and slot, waits until the
    // slot has been heard, then calls std::exit with sound still running; it must exit with status
    // 0, any stderr text allowed.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", "exit.raw", 1);
            str("play long.wav");
            sndPlaySoundA("long.wav", loop_flags);
            unsigned id = open_slot("long.wav");
            mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, nullptr);
            while (sound_first_heard(id) == 0)  // mixed by the device, the others with it
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::exit(0);  // no sound_shutdown
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(SoundPulled, CommandsFromSeveralThreads)
{
    write_wave("RX010.WAV", 4000, std::vector<float>(400, 0.1f), SF_FORMAT_PCM_U8);
    std::vector<std::thread> workers;
    // Four workers each do 100 rounds of slot, alias and loop opens and plays followed by their
    // closes, with aliases n0 to n3 of their own; their loops compete under SND_NOSTOP.
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([w] {
            std::string alias = "n" + std::to_string(w);
            for (int i = 0; i < 100; ++i) {
                unsigned id = open_slot("RX010.WAV");
                mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, nullptr);
                str(("open RX010.WAV alias " + alias).c_str());
                str(("play " + alias + " notify").c_str(), window);
                sndPlaySoundA("RX010.WAV", loop_flags);
                mciSendCommandA(id, MCI_CLOSE, 0, nullptr);
                str(("close " + alias).c_str());
                sndPlaySoundA(nullptr, 0);
            }
        });
    }
    // Meanwhile the main thread mixes 200 blocks of 64 frames.
    for (int i = 0; i < 200; ++i) pull(64);
    for (auto& t : workers) t.join();
    // After the joins every device and loop is closed: silence.
    expect_all(pull(100), 0.0f, "all closed");
    // No device is left open under the path, so closing it by path fails.
    EXPECT_NE(str("close RX010.WAV"), 0u);
}

}  // namespace
