#include "engine_test_util.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

class Playback : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        sound_record_start();
        sound_record_clear();
        std::memset(fbuf, 0, sizeof fbuf);
        stop_all_devs();
        sound_record_clear();
    }
    void TearDown() override
    {
        stop_all_devs();
        sound_record_stop();
        sound_shutdown();
        TempDirTest::TearDown();
    }
    static std::vector<std::string> log() { return sound_record_log(); }
    static std::vector<std::string> stop_lines(const std::string& clip)
    {
        return {
            "loop: stop",
            "string: " + clip,
            "string: close fone/rtt-001.wav",
            "string: close fone/rtt-002.wav",
            "string: close fone/rtt-001.mp3",
            "string: close fone/ssb-002.wav",
            "string: close fone/sitorb.wav",
            "string: close fone/fax-001.wav",
            "string: close fone/othr-001.wav",
        };
    }
};

TEST_F(Playback, StopBeforeAnythingOpenedSendsOnlyTheCloses)
{
    stop_all_devs();
    EXPECT_EQ(log(), stop_lines(""));
}

TEST_F(Playback, SoundOpensAndPlaysTheSlotFile)
{
    EXPECT_EQ(sound(3), 1);
    EXPECT_EQ(sound(9), 0);
    EXPECT_EQ(sound(-1), 0);
    wave_files_written();  // opened and played on the slot file worker
    std::vector<std::string> expect = {"open: RX013.WAV -> 1", "play: 1"};
    EXPECT_EQ(log(), expect);
    EXPECT_STREQ(MciOpenParm[3].lpstrElementName, "RX013.WAV");
    EXPECT_EQ(MciOpenParm[3].wDeviceID, 1u);
}

TEST_F(Playback, RetuneClosesEveryOpenSlotOnceAndTheClip)
{
    for (int k = 0; k < 7; k++) sound(k);
    wave_files_written();
    std::snprintf(fbuf, sizeof fbuf, "close fone/clip-007.mp3");
    sound_record_clear();
    stop_all_devs();
    std::vector<std::string> expect = stop_lines("close fone/clip-007.mp3");
    for (int k = 7; k >= 1; k--) expect.insert(expect.begin() + 1, "close: " + std::to_string(k));
    EXPECT_EQ(log(), expect);
    // Closed devices are forgotten: a second stop closes no id again.
    sound_record_clear();
    stop_all_devs();
    EXPECT_EQ(log(), stop_lines("close fone/clip-007.mp3"));
}

// A recording is opened and played on the slot file worker, never by the
// caller, and one queued before a retune is not played after it.
TEST_F(Playback, RecordingsPlayOnTheWorkerForTheirOwnTuningOnly)
{
    std::mutex m;
    std::condition_variable cv;
    bool go = false;
    after_wave_files([&] {  // holds the worker
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return go; });
    });
    play_recording("fone/sitorb.wav");
    EXPECT_TRUE(log().empty());  // queued, not opened here
    stop_all_devs();
    play_recording("fone/fax-001.wav");
    {
        std::lock_guard<std::mutex> g(m);
        go = true;
    }
    cv.notify_all();
    wave_files_written();
    std::vector<std::string> expect = stop_lines("");
    expect.push_back("string: play fone/fax-001.wav");
    EXPECT_EQ(log(), expect);
}

TEST_F(Playback, ActivateStartsEachSlotAsSoonAsItIsRendered)
{
    stn();
    clear_send_stack();
    for (int i = 0; i < 4; i++) {
        qsa = i < 3 ? 3 : 0;  // the last one is dropped by the attenuator
        send_stack("E");
    }
    att = 1;
    Activate_Send_Stack();
    wave_files_written();
    std::vector<std::string> expect = {
        "open: RX010.WAV -> 1", "play: 1", "open: RX011.WAV -> 2", "play: 2",
        "open: RX012.WAV -> 3", "play: 3",
    };
    EXPECT_EQ(log(), expect);
    for (int k = 0; k < 3; k++) EXPECT_NE(slot_timer[k].load(), 0u);
    EXPECT_EQ(slot_timer[3].load(), 0u);
    stop_all_devs();
    for (int k = 0; k < 9; k++) EXPECT_EQ(slot_timer[k].load(), 0u);
}

TEST_F(Playback, WorkerClosesOnlyAPassedDeadline)
{
    sound(0);
    sound(1);
    wave_files_written();
    debug = 1;
    timer0_start(60000);
    uint32_t before = get_tick_count();
    timer1_start(static_cast<unsigned long>(-5L) & 0xFFFFFFFFul);  // already passed
    uint32_t after = get_tick_count();
    ASSERT_EQ(wait_slot_workers(20000), 1);
    debug = 0;
    // One record, of the worker that found its deadline passed.
    std::vector<LogRecord> records = read_log_records();
    ASSERT_EQ(records.size(), size_t(1));
    EXPECT_EQ(records[0].function, "thread1_timer1 condition STOP");
    EXPECT_EQ(records[0].info, "");
    EXPECT_GE(records[0].number, static_cast<unsigned long>(before - 5));
    EXPECT_LE(records[0].number, static_cast<unsigned long>(after - 5));
    std::vector<std::string> expect = {"open: RX010.WAV -> 1", "play: 1", "open: RX011.WAV -> 2", "play: 2",
                                       "close: 2"};
    EXPECT_EQ(log(), expect);
    EXPECT_EQ(slot_timer[1].load(), 0u);
    EXPECT_NE(slot_timer[0].load(), 0u);
    EXPECT_NE(thrid[0], 0ul);
    sound_record_clear();
    stop_all_devs();
    EXPECT_EQ(log()[1], "close: 1");  // slot 1's device is not closed twice
    EXPECT_EQ(log()[2], "string: ");
}

// Rearming a slot while its previous worker may still run: every worker keeps
// its own event, and an older one never acts on the newer deadline.
TEST_F(Playback, RearmingASlotLeavesEachWorkerItsOwnEvent)
{
    for (int round = 0; round < 200; round++) {
        timer2_start(static_cast<unsigned long>(-5L) & 0xFFFFFFFFul);  // passed: its worker acts
        timer2_start(60000);
        stop_all_devs();
    }
    ASSERT_EQ(wait_slot_workers(20000), 1);
    timer2_start(60000);
    ASSERT_EQ(wait_slot_workers(20000), 1);
    EXPECT_NE(slot_timer[2].load(), 0u);  // no older worker cleared the live deadline
}

// The threads of the process now.
size_t thread_count()
{
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) n += e.is_directory() ? 1 : 0;
    return n;
}

// Waits until the process has `n` threads again: a thread just joined
// leaves the kernel's list a moment after its join returns. The workers are
// long-lived, so one that is not ended never leaves it.
bool threads_back_to(size_t n)
{
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (thread_count() != n && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return thread_count() == n;
}

// The exit path: no slot worker is left running once the files are closed,
// so none can signal what the program's end destroys: every worker thread
// has been joined, not left to end on its own.
TEST_F(Playback, ExitWaitsForTheSlotWorkers)
{
    close_files();
    std::thread([] {}).join();  // a thread sanitizer starts its own thread with the first one
    size_t threads = thread_count();
    debug = 1;  // each worker writes its record
    for (int round = 0; round < 20; round++) {
        stn();
        clear_send_stack();
        for (int k = 0; k < SEND_SLOTS; k++) {
            plain(20, 1000, 3);
            send_stack("E");
        }
        Activate_Send_Stack();
        // Deadlines already passed: every worker closes its device.
        for (auto start : {timer0_start, timer1_start, timer2_start, timer3_start, timer4_start, timer5_start,
                           timer6_start})
            start(static_cast<unsigned long>(-5L) & 0xFFFFFFFFul);
        close_files();
        ASSERT_EQ(wait_slot_workers(0), 1) << "round " << round;
        ASSERT_TRUE(threads_back_to(threads)) << "round " << round << ": " << thread_count() << " threads, not " << threads;
    }
    debug = 0;
}

// Through the mixer (no device): a slot file that cannot be opened is
// logged and not played.
using PlaybackMixed = MixerTest;

TEST_F(PlaybackMixed, AFileThatCannotBeOpenedIsLoggedAndNotPlayed)
{
    debug = 1;
    std::ofstream("RX012.WAV") << "not a wave file";
    sound(2);
    wave_files_written();
    EXPECT_EQ(MciOpenParm[2].wDeviceID, 0u);
    EXPECT_EQ(slot_device(2), 0u);
    std::vector<LogRecord> records = read_log_records();
    ASSERT_EQ(records.size(), size_t(1));
    EXPECT_EQ(records[0].function, "RX012.WAV");
    EXPECT_EQ(records[0].info, "cannot be opened: not played");
    EXPECT_NE(records[0].number, 0ul);

    // A rendered slot beside it plays.
    stn();
    plain(20, 1000, 3);
    ASSERT_GT(CreateWave(1, "E", 1), 0);
    EXPECT_EQ(sound(1), 1);
    wave_files_written();
    EXPECT_NE(MciOpenParm[1].wDeviceID, 0u);
    EXPECT_EQ(slot_device(1), MciOpenParm[1].wDeviceID);
    debug = 0;
}

}  // namespace
