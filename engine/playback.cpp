// Playback of the slot files through the media control interface, the slot
// deadlines and their worker threads, and the stop of every sound but the noise.
#include "engine/playback.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <new>

#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "state/debug_log.h"

char fbuf[256];

const int PLAY_BLOCKS = 10;  // command blocks 0..9
const int SLOT_TIMERS = 9;   // deadlines, events and threads 0..8

MCI_OPEN_PARMS MciOpenParm[PLAY_BLOCKS];
MCI_PLAY_PARMS MciPlayParm[PLAY_BLOCKS];

std::atomic<uint32_t> slot_timer[SLOT_TIMERS];  // deadline in ticks; 0 = none
platform_event* m_finish[SLOT_TIMERS];
unsigned long thrid[SLOT_TIMERS];
platform_event* lp_finish;
unsigned long loopthrid;

namespace {

// The device each block has open (0: none). Taken with an exchange, so the
// worker thread and the stop never close one id twice.
std::atomic<unsigned> open_device[PLAY_BLOCKS];
// One arming of a slot: its deadline and the worker's own reference to the
// event, released when the worker ends. A worker acts only while the slot
// still holds its own deadline, so an older worker never touches a newer arm.
struct slot_arm {
    int k;
    uint32_t deadline;
    platform_event* finish;
    log_state frame;  // the receiver's state at the arming, for the debug log
};

// Worker threads still running, for wait_slot_workers.
std::mutex workers_lock;
std::condition_variable workers_done;
int workers_running;

void worker_ended()
{
    std::lock_guard<std::mutex> hold(workers_lock);
    workers_running--;
    workers_done.notify_all();
}

const char* const recordings[] = {
    "fone/rtt-001.wav", "fone/rtt-002.wav", "fone/rtt-001.mp3", "fone/ssb-002.wav",
    "fone/sitorb.wav",  "fone/fax-001.wav", "fone/othr-001.wav",
};

void close_device(int k)
{
    unsigned id = open_device[k].exchange(0);
    if (id != 0) mciSendCommandA(id, MCI_CLOSE, 0, nullptr);
}

// The tick count is past the deadline (wrap-safe).
bool past(uint32_t deadline)
{
    return static_cast<int32_t>(get_tick_count() - deadline) > 0;
}

void mythread(void* arg)
{
    slot_arm* arm = static_cast<slot_arm*>(arg);
    int k = arm->k;
    uint32_t deadline = arm->deadline;
    if (deadline != 0 && past(deadline) && slot_timer[k].compare_exchange_strong(deadline, 0)) {
        char function[40];
        std::snprintf(function, sizeof function, "thread%d_timer%d condition STOP", k, k);
        Log(arm->frame, function, "", arm->deadline);
        close_device(k);
        set_event(arm->finish);
        wait_event(arm->finish, 50);
    }
    close_event(arm->finish);
    delete arm;
    worker_ended();
}

void timer_start(int k, unsigned long ms, thread_entry entry)
{
    uint32_t deadline = get_tick_count() + static_cast<uint32_t>(ms);
    slot_timer[k] = deadline;
    close_event(m_finish[k]);  // a worker still running holds its own reference
    m_finish[k] = create_event();
    slot_arm* arm = new (std::nothrow) slot_arm{k, deadline, m_finish[k], log_state_now()};
    if (!arm) {
        thrid[k] = 0;
        return;
    }
    retain_event(arm->finish);
    {
        std::lock_guard<std::mutex> hold(workers_lock);
        workers_running++;
    }
    thrid[k] = start_thread(entry, arm);
    if (thrid[k] == 0) {
        close_event(arm->finish);
        delete arm;
        worker_ended();
    }
}

}  // namespace

void mythread0(void* arm) { mythread(arm); }
void mythread1(void* arm) { mythread(arm); }
void mythread2(void* arm) { mythread(arm); }
void mythread3(void* arm) { mythread(arm); }
void mythread4(void* arm) { mythread(arm); }
void mythread5(void* arm) { mythread(arm); }
void mythread6(void* arm) { mythread(arm); }
void mythread7(void* arm) { mythread(arm); }
void mythread8(void* arm) { mythread(arm); }

int wait_slot_workers(unsigned ms)
{
    std::unique_lock<std::mutex> hold(workers_lock);
    return workers_done.wait_for(hold, std::chrono::milliseconds(ms), [] { return workers_running == 0; }) ? 1 : 0;
}

void timer0_start(unsigned long ms) { timer_start(0, ms, mythread0); }
void timer1_start(unsigned long ms) { timer_start(1, ms, mythread1); }
void timer2_start(unsigned long ms) { timer_start(2, ms, mythread2); }
void timer3_start(unsigned long ms) { timer_start(3, ms, mythread3); }
void timer4_start(unsigned long ms) { timer_start(4, ms, mythread4); }
void timer5_start(unsigned long ms) { timer_start(5, ms, mythread5); }
void timer6_start(unsigned long ms) { timer_start(6, ms, mythread6); }
void timer7_start(unsigned long ms) { timer_start(7, ms, mythread7); }
void timer8_start(unsigned long ms) { timer_start(8, ms, mythread8); }

void loopthread(void*)
{
    for (int k = 0; k < SLOT_TIMERS; k++)
        if (slot_timer[k] != 0) return;
    Log("loopthread start", "", 0);
    wait_event(lp_finish, 1000);
    set_event(lp_finish);
}

int sound(int k)
{
    if (k < 0 || k > 8) return 0;
    MCI_OPEN_PARMS& open = MciOpenParm[k];
    open.dwCallback = 0;
    open.wDeviceID = 0;
    open.lpstrDeviceType = nullptr;
    open.lpstrElementName = slot_file_name(k);
    open.lpstrAlias = nullptr;
    unsigned error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    if (error != 0 || open.wDeviceID == 0) {
        open.wDeviceID = 0;
        Log(open.lpstrElementName, "cannot be opened: not played", error);
        return 0;
    }
    open_device[k] = open.wDeviceID;
    MciPlayParm[k] = MCI_PLAY_PARMS{};
    error = mciSendCommandA(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, &MciPlayParm[k]);
    if (error != 0) {
        Log(open.lpstrElementName, "cannot be played", error);
        close_device(k);
        return 0;
    }
    return 1;
}

void stop_all_devs()
{
    sndPlaySoundA(nullptr, 0);
    for (int k = 0; k < PLAY_BLOCKS; k++) close_device(k);
    stop_wave_writing();  // what is no longer heard is not written on
    for (int k = 0; k < SLOT_TIMERS; k++) set_event(m_finish[k]);
    for (int k = 0; k < SLOT_TIMERS; k++) slot_timer[k] = 0;
    mciSendStringA(fbuf, nullptr, 0, nullptr);
    char command[64];
    for (const char* path : recordings) {
        std::snprintf(command, sizeof command, "close %s", path);
        mciSendStringA(command, nullptr, 0, nullptr);
    }
}
