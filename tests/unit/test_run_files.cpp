// The receiver's own names in its working directory (the lock, the debug
// log, the slot files) with something other than a regular file of their
// own at them: nothing is followed, opened or removed through it. What
// cannot be opened is told.
#include "engine_test_util.h"
#include "platform/error_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// The file a planted link points at.
const char target[] = "elsewhere";

// Something planted at a name, how to make it, and what it is told as.
struct Planted {
    const char* what;
    void (*plant)(const char* name);
    const char* told_as;
};

const Planted planted[] = {
    {"a dangling link", [](const char* name) { ASSERT_EQ(symlink(target, name), 0); }, "a symbolic link"},
    {"a link to a file",
     [](const char* name) {
         std::ofstream(target) << "keep";
         ASSERT_EQ(symlink(target, name), 0);
     },
     "a symbolic link"},
    {"a link to a device", [](const char* name) { ASSERT_EQ(symlink("/dev/null", name), 0); }, "a symbolic link"},
    {"a hard link",
     [](const char* name) {
         std::ofstream(target) << "keep";
         ASSERT_EQ(link(target, name), 0);
     },
     "a hard link (a file of several names)"},
    {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); }, "a FIFO"},
    {"a directory", [](const char* name) { ASSERT_EQ(mkdir(name, 0700), 0); }, "a directory"},
};

class RunFiles : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        forget_told();  // each test hears every line that its run tells
    }
    void TearDown() override
    {
        debug = 0;
        TempDirTest::TearDown();
    }
    // Plants p at name, with a reader on a FIFO so that a write through it
    // would not block; the reader is closed by take_down.
    void plant(const Planted& p, const char* name)
    {
        p.plant(name);
        struct stat st;
        if (lstat(name, &st) == 0 && S_ISFIFO(st.st_mode)) reader_ = open(name, O_RDONLY | O_NONBLOCK);
        lstat(name, &planted_as_);
    }
    // What was planted is still there as it was, nothing reached through it,
    // and it goes.
    void take_down(const Planted& p, const char* name)
    {
        SCOPED_TRACE(p.what);
        struct stat st;
        ASSERT_EQ(lstat(name, &st), 0) << "removed";
        EXPECT_EQ(st.st_mode & S_IFMT, planted_as_.st_mode & S_IFMT);
        EXPECT_EQ(st.st_ino, planted_as_.st_ino);
        std::ifstream f(target);
        std::string held((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(held, std::filesystem::exists(target) ? "keep" : "") << "written through the link";
        if (std::string(p.what) == "a dangling link") {
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        if (reader_ >= 0) {
            char got[16];
            EXPECT_LE(read(reader_, got, sizeof got), 0) << "written into the FIFO";
            close(reader_);
            reader_ = -1;
        }
        std::error_code ec;
        std::filesystem::remove(name, ec);
        std::filesystem::remove(target, ec);
    }

private:
    int reader_ = -1;
    struct stat planted_as_ {};
};

TEST_F(RunFiles, LockIsNotTakenThroughWhatIsNotARegularFile)
{
    for (const Planted& p : planted) {
        plant(p, "RX1.LCK");
        const char* found = nullptr;
        EXPECT_EQ(hold_instance_lock("RX1.LCK", &found), LOCK_NOT_REGULAR) << p.what;
        EXPECT_STREQ(found, p.told_as) << p.what;
        take_down(p, "RX1.LCK");
    }
}

// The refusal says what was found, once on stderr however often the log is
// written.
TEST_F(RunFiles, DebugLogIsNotWrittenThroughWhatIsNotARegularFile)
{
    debug = 1;
    for (const Planted& p : planted) {
        forget_told();
        testing::internal::CaptureStderr();
        plant(p, "RX_LOG.TXT");
        Log("Send Stack", "E", 1);
        Error_Code(110);
        append_debug_log([](FILE* f) { std::fputs("\n Resource statistics", f); });
        take_down(p, "RX_LOG.TXT");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("RX_LOG.TXT is ") + p.told_as + ": the debug log is not written\n")
            << p.what;
    }
    Log("Send Stack", "E", 1);  // a regular file again
    ASSERT_EQ(read_log_records().size(), size_t(1));
}

// A slot file is not made at such a name: that is told once for each name.
TEST_F(RunFiles, SlotFileIsNotMadeThroughWhatIsNotARegularFile)
{
    const std::string told = ": the signals written to it are not played\n";
    ASSERT_EQ(mkdir("RX014.WAV", 0700), 0);  // another name, told on its own
    for (const Planted& p : planted) {
        forget_told();
        plant(p, "RX013.WAV");
        testing::internal::CaptureStderr();
        EXPECT_EQ(create_fresh_file("RX013.WAV"), -1) << p.what;
        EXPECT_EQ(create_fresh_file("RX014.WAV"), -1);
        EXPECT_EQ(create_fresh_file("RX013.WAV"), -1) << p.what;
        std::string said = testing::internal::GetCapturedStderr();
        take_down(p, "RX013.WAV");
        EXPECT_EQ(said, std::string("RX013.WAV is ") + p.told_as + told + "RX014.WAV is a directory" + told)
            << p.what;
    }
    for (int i = 0; i < 2; i++) {  // a file of its own, then the receiver's own file again
        int fd = create_fresh_file("RX013.WAV");
        EXPECT_GE(fd, 0);
        close(fd);
    }
}

// The ten slot names are deleted at the end: a regular file only.
TEST_F(RunFiles, OnlyARegularFileIsDeleted)
{
    for (const Planted& p : planted) {
        plant(p, "RX013.WAV");
        EXPECT_EQ(delete_file("RX013.WAV"), 0) << p.what;
        take_down(p, "RX013.WAV");
    }
    std::ofstream("RX013.WAV") << "slot";
    EXPECT_EQ(delete_file("RX013.WAV"), 1);
    EXPECT_FALSE(std::filesystem::exists("RX013.WAV"));
    EXPECT_EQ(delete_file("RX013.WAV"), 0);  // nothing there
}

// Closed standard descriptors are filled with the null device, so that a
// file opened later never stands at 0, 1 or 2; open ones are left alone.
TEST(StandardStreams, ClosedOnesAreFilledWithTheNullDevice)
{
    struct stat null_dev;
    ASSERT_EQ(stat("/dev/null", &null_dev), 0);
    const std::vector<std::vector<int>> closings = {{0}, {1}, {2}, {1, 2}, {0, 1, 2}};
    for (const std::vector<int>& closed : closings) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only calls that are safe in a child of a process with threads.
            int kept = dup(2);
            for (int fd : closed) close(fd);
            fill_closed_standard_streams();
            int fault = 0;
            for (int fd = 0; fd <= 2 && !fault; fd++) {
                struct stat st;
                bool was_closed = std::find(closed.begin(), closed.end(), fd) != closed.end();
                if (fstat(fd, &st) != 0) fault = 10 + fd;
                else if (was_closed && st.st_rdev != null_dev.st_rdev) fault = 20 + fd;
                else if (was_closed && (fcntl(fd, F_GETFL) & O_ACCMODE) != (fd == 0 ? O_RDONLY : O_WRONLY))
                    fault = 30 + fd;
            }
            int next = open("/dev/null", O_RDONLY);
            if (!fault && next <= 2) fault = 40;
            if (!fault && kept >= 0 && std::find(closed.begin(), closed.end(), 2) == closed.end()) {
                struct stat was, now;
                if (fstat(kept, &was) != 0 || fstat(2, &now) != 0 || was.st_ino != now.st_ino) fault = 50;
            }
            _exit(fault);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "closed " << closed.size() << " from " << closed[0];
    }
}

// Where the recordings are missing, one that cannot be opened is not played
// and leaves a record in the debug log.
class MissingRecording : public MixerTest {
protected:
    void TearDown() override
    {
        debug = 0;
        MixerTest::TearDown();
    }
};

TEST_F(MissingRecording, LeavesADebugRecord)
{
    debug = 1;
    play_recording("fone/sitorb.wav");
    wave_files_written();
    std::vector<LogRecord> records = read_log_records();
    ASSERT_EQ(records.size(), size_t(1));
    EXPECT_EQ(records[0].function, "fone/sitorb.wav");
    EXPECT_EQ(records[0].info, "cannot be opened: not played");
}

}  // namespace
