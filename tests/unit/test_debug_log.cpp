// The debug log from several threads: slot workers log beside the window
// thread, which goes on composing the next signal meanwhile.
#include "engine_test_util.h"

#include <atomic>
#include <latch>
#include <thread>

namespace {

class DebugLog : public TempDirTest {
protected:
    void TearDown() override
    {
        debug = 0;
        TempDirTest::TearDown();
    }
    // The records of the log file, each from its "Function:" line on.
    static std::vector<std::string> records()
    {
        std::ifstream f("RX_LOG.TXT");
        std::stringstream all;
        all << f.rdbuf();
        const std::string text = all.str(), head = "\n Function: ";
        std::vector<std::string> out;
        for (size_t at = text.find(head); at != std::string::npos;) {
            size_t next = text.find(head, at + 1);
            out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
            at = next;
        }
        return out;
    }
};

// Two workers log the frames they were armed with while the window thread
// sets other signal parameters and reads the clock record: every record is
// whole and shows its worker's frame and the time as written, and the clock
// record stays the window thread's.
TEST_F(DebugLog, WorkersLogTheFramesTheyWereGiven)
{
    debug = 1;
    plain(20, 800, 3);
    const log_state first = log_state_now();
    freq = 6000;
    spd = 25;
    const log_state second = log_state_now();
    t.wHour = 7;  // the window thread's last reading

    const int each = 40;
    std::atomic<int> done{0};
    std::latch window_thread_runs(1);  // the workers log only once the loop below has begun
    auto worker = [&done, &window_thread_runs](log_state frame, const char* function) {
        window_thread_runs.wait();
        for (int i = 0; i < each; i++) Log(frame, function, "", static_cast<unsigned long>(i));
        done++;
    };
    std::thread a(worker, first, "thread1_timer1 condition STOP");
    std::thread b(worker, second, "thread2_timer2 condition STOP");
    int hours = 0;
    for (int i = 0; done.load() < 2; i++) {
        freq = 7000 + i % 5;
        spd = 10 + i % 7;
        hours += t.wHour;
        if (i == 0) window_thread_runs.count_down();
    }
    a.join();
    b.join();
    EXPECT_GT(hours, 0);
    EXPECT_EQ(t.wHour, 7);

    const std::string shows_first = "\n freq: 5000  \n spd: 20  \n ton: 800 \n qsa: 3 \n";
    const std::string shows_second = "\n freq: 6000  \n spd: 25  \n ton: 800 \n qsa: 3 \n";
    int of_first = 0, of_second = 0;
    for (const std::string& r : records()) {
        bool from_first = r.find("thread1_timer1") != std::string::npos;
        of_first += from_first;
        of_second += !from_first;
        EXPECT_NE(r.find(from_first ? shows_first : shows_second), std::string::npos) << r;
        EXPECT_NE(r.find("\n Time: 12:00:00:501 "), std::string::npos) << r;
        EXPECT_NE(r.find("\n additional param: "), std::string::npos) << r;
    }
    EXPECT_EQ(of_first, each);
    EXPECT_EQ(of_second, each);
}

}  // namespace
