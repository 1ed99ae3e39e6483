// Wave files that cannot be written whole (a full disk) never play.
#include "engine_test_util.h"

#include "engine/carrier.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include "platform/sound.h"

namespace {

class WriteFailure : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        sound_record_start();
        sound_record_clear();
    }
    void TearDown() override
    {
        disk_freed();
        stop_all_devs();
        sound_record_stop();
        debug = 0;
        TempDirTest::TearDown();
    }
    // Every write past the first `bytes` of a file fails as on a full disk
    // (the limit holds for every file the process writes, until lifted).
    static void full_disk(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &r), 0);
        saved_limit = r.rlim_cur;
        r.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &r), 0);
    }
    static void disk_freed()
    {
        rlimit r;
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = saved_limit;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    static inline rlim_t saved_limit = RLIM_INFINITY;
    static bool logged(const std::string& text)
    {
        for (const LogRecord& r : read_log_records())
            if (r.function.find(text) != std::string::npos || r.info.find(text) != std::string::npos) return true;
        return false;
    }
    static std::vector<std::string> log() { return sound_record_log(); }
};

TEST_F(WriteFailure, SlotOnAFullDiskDoesNotPlay)
{
    debug = 1;
    stn();
    clear_send_stack();
    plain(20, 800, 3);
    send_stack("PARIS PARIS PARIS PARIS");
    plain(20, 800, 3);
    send_stack("E");
    full_disk(65536);  // room for the short slot 1 only
    Activate_Send_Stack();
    wave_files_written();
    disk_freed();
    // Slot 0 is lost; slot 1 plays as ever.
    EXPECT_EQ(log(), (std::vector<std::string>{"open: RX011.WAV -> 1", "play: 1"}));
    EXPECT_EQ(slot_timer[0].load(), 0u);
    EXPECT_TRUE(logged("not written whole"));
}

// A slot file that cannot be positioned after its header (a FIFO in its
// place) gets no samples at all and does not play.
TEST_F(WriteFailure, SlotThatCannotBePositionedIsNotWritten)
{
    debug = 1;
    ASSERT_EQ(mkfifo("RX010.WAV", 0600), 0);
    int reader = open("RX010.WAV", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    stn();
    clear_send_stack();
    plain(20, 800, 3);
    send_stack("E");
    Activate_Send_Stack();
    wave_files_written();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(slot_timer[0].load(), 0u);
    EXPECT_TRUE(logged("not played"));
    char got[64];
    EXPECT_LE(read(reader, got, sizeof got), 0);
    close(reader);
}

TEST_F(WriteFailure, CarrierOnAFullDiskIsNotLooped)
{
    debug = 1;
    qsa = 3;
    ASSERT_EQ(emit_sound(1000, 100), 1);  // an earlier carrier of another tone
    qsa = 3;
    full_disk(4096);
    n0n(600);
    wave_files_written();
    disk_freed();
    EXPECT_TRUE(log().empty());  // neither the new carrier nor the old file loops
    EXPECT_TRUE(logged("not written whole"));
}

// A symbolic link planted at a slot's or the carrier's name is refused: its
// target keeps what it held and nothing plays.
TEST_F(WriteFailure, LinkAtAFileNameIsRefused)
{
    debug = 1;
    { std::ofstream("target") << "keep"; }
    ASSERT_EQ(symlink("target", "RX010.WAV"), 0);
    ASSERT_EQ(symlink("target", "RX019.WAV"), 0);
    stn();
    clear_send_stack();
    plain(20, 800, 3);
    send_stack("E");
    Activate_Send_Stack();
    qsa = 3;
    n0n(600);
    wave_files_written();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(slot_timer[0].load(), 0u);
    std::ifstream f("target");
    std::string held((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(held, "keep");
    EXPECT_TRUE(logged("cannot be created"));
}

TEST_F(WriteFailure, DataStopsAtTheWaveLimit)
{
    static const unsigned char period[2] = {200, 56};
    samples_written = WAVE_DATA_LIMIT - 3;
    put_periods(period, 2, 10);
    EXPECT_EQ(samples_written, WAVE_DATA_LIMIT);
    put_silence(100);
    EXPECT_EQ(samples_written, WAVE_DATA_LIMIT);
    flush_samples();  // no file open: the buffered samples are dropped
    samples_written = 0;
}

}  // namespace
