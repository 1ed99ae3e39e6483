// Playback of the slot files through the media control interface, the slot
// deadlines and their worker threads, and the stop of every sound but the noise.
#include "engine/playback.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <thread>

#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "platform/sound_output.h"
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

// The slot workers: one long-lived thread runs each arming's check in turn,
// started on first need and joined at the end, so that no worker outlives
// what it touches. Under workers_lock.
struct queued_arm {
    thread_entry entry;
    slot_arm* arm;
};
std::mutex workers_lock;
std::condition_variable workers_wake;  // an arming queued, or the end
std::condition_variable workers_done;  // nothing queued or running
std::deque<queued_arm> armings;
bool worker_busy = false;
bool workers_quit = false;
std::thread slot_worker;
unsigned long last_thread_id = 0;

void slot_worker_main()
{
    std::unique_lock<std::mutex> hold(workers_lock);
    for (;;) {
        workers_wake.wait(hold, [] { return workers_quit || !armings.empty(); });
        if (armings.empty()) return;  // the end, with nothing left
        queued_arm next = armings.front();
        armings.pop_front();
        worker_busy = true;
        hold.unlock();
        next.entry(next.arm);
        hold.lock();
        worker_busy = false;
        if (armings.empty()) workers_done.notify_all();
    }
}

// Queues the check of one arming; its id, or 0 when no worker can run it.
unsigned long queue_arming(thread_entry entry, slot_arm* arm)
{
    static const bool hooked = [] {
        sound_arm_exit();  // the sound layer ends after the workers
        std::atexit(end_slot_workers);
        return true;
    }();
    (void)hooked;
    std::lock_guard<std::mutex> hold(workers_lock);
    if (!slot_worker.joinable()) {
        workers_quit = false;
        try {
            slot_worker = std::thread(slot_worker_main);
        } catch (...) {
            return 0;
        }
    }
    armings.push_back({entry, arm});
    workers_wake.notify_one();
    if (++last_thread_id == 0) ++last_thread_id;
    return last_thread_id;
}

// The plays of the current tuning: a retune counts on, and a play queued
// before it is not started, nor kept when it was opened meanwhile. The
// worker registers and starts a device under the lock, so the retune's
// stop closes every device of the tunings before it.
std::mutex play_lock;
unsigned play_gen = 0;

// The renderings of the slots and the last one whose file was lost, for the
// deadlines: a lost file gets none (under slot_lock).
std::mutex slot_lock;
unsigned slot_ticket[SEND_SLOTS];
unsigned lost_ticket[SEND_SLOTS];

// Slot k's current rendering has lost its file (slot_lock held).
bool lost_now(int k)
{
    return k < SEND_SLOTS && slot_ticket[k] != 0 && lost_ticket[k] == slot_ticket[k];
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
}

void timer_start(int k, unsigned long ms, thread_entry entry)
{
    uint32_t deadline = get_tick_count() + static_cast<uint32_t>(ms);
    {
        std::lock_guard<std::mutex> hold(slot_lock);
        slot_timer[k] = lost_now(k) ? 0 : deadline;
    }
    close_event(m_finish[k]);  // a worker still running holds its own reference
    m_finish[k] = create_event();
    slot_arm* arm = new (std::nothrow) slot_arm{k, deadline, m_finish[k], log_state_now()};
    if (!arm) {
        thrid[k] = 0;
        return;
    }
    retain_event(arm->finish);
    thrid[k] = queue_arming(entry, arm);
    if (thrid[k] == 0) {
        close_event(arm->finish);
        delete arm;
    }
}

bool slot_lost(int k)
{
    std::lock_guard<std::mutex> hold(slot_lock);
    return lost_now(k);
}

// On the slot file worker, after slot k's file has started.
void open_and_play(int k, unsigned gen, const log_state& frame)
{
    if (!play_current(gen) || slot_lost(k)) return;  // what stands at its name is not the signal
    MCI_OPEN_PARMS open{0, 0, nullptr, slot_file_name(k), nullptr};
    unsigned error = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    std::lock_guard<std::mutex> hold(play_lock);
    if (error != 0 || open.wDeviceID == 0) {
        if (gen != play_gen) return;
        open.wDeviceID = 0;
        MciOpenParm[k] = open;
        Log(frame, open.lpstrElementName, "cannot be opened: not played", error);
        return;
    }
    if (gen != play_gen) {
        mciSendCommandA(open.wDeviceID, MCI_CLOSE, 0, nullptr);  // a retune came meanwhile
        return;
    }
    MciOpenParm[k] = open;
    open_device[k] = open.wDeviceID;
    MciPlayParm[k] = MCI_PLAY_PARMS{};
    error = mciSendCommandA(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, &MciPlayParm[k]);
    if (error != 0) {
        Log(frame, open.lpstrElementName, "cannot be played", error);
        close_device(k);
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
    return workers_done.wait_for(hold, std::chrono::milliseconds(ms), [] { return armings.empty() && !worker_busy; })
               ? 1
               : 0;
}

void end_slot_workers()
{
    {
        std::lock_guard<std::mutex> hold(workers_lock);
        if (!slot_worker.joinable()) return;
        workers_quit = true;
        workers_wake.notify_one();
    }
    slot_worker.join();  // the checks still queued run first: each frees its arming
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
    unsigned gen = play_generation();
    // After the slot's file has started: opened and played by the worker.
    log_state frame = log_state_now();
    after_wave_files([k, gen, frame] { open_and_play(k, gen, frame); });
    return 1;
}

void stop_all_devs()
{
    sndPlaySoundA(nullptr, 0);
    {
        // Plays still queued from before are never started.
        std::lock_guard<std::mutex> hold(play_lock);
        play_gen++;
        for (int k = 0; k < PLAY_BLOCKS; k++) close_device(k);
    }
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

unsigned slot_rendered(int k)
{
    std::lock_guard<std::mutex> hold(slot_lock);
    if (k < 0 || k >= SEND_SLOTS) return 0;
    if (++slot_ticket[k] == 0) ++slot_ticket[k];
    return slot_ticket[k];
}

void slot_file_lost(int k, unsigned ticket)
{
    std::lock_guard<std::mutex> hold(slot_lock);
    if (k < 0 || k >= SEND_SLOTS) return;
    lost_ticket[k] = ticket;
    if (slot_ticket[k] == ticket) slot_timer[k] = 0;
}

unsigned slot_device(int k)
{
    return k >= 0 && k < PLAY_BLOCKS ? open_device[k].load() : 0;
}

unsigned play_generation()
{
    std::lock_guard<std::mutex> hold(play_lock);
    return play_gen;
}

bool play_current(unsigned gen)
{
    std::lock_guard<std::mutex> hold(play_lock);
    return gen == play_gen;
}

void play_recording(const char* path)
{
    unsigned gen = play_generation();
    std::string file = path;
    log_state frame = log_state_now();
    after_wave_files([gen, file, frame] {
        if (!play_current(gen)) return;
        // A retune that came meanwhile has closed what was open under the
        // path before this play opened it: it is closed here.
        unsigned error = mciSendStringA(("play " + file).c_str(), nullptr, 0, nullptr);
        if (error) Log(frame, file.c_str(), "cannot be opened: not played", error);
        if (!play_current(gen)) mciSendStringA(("close " + file).c_str(), nullptr, 0, nullptr);
    });
}

void loop_if_current(unsigned gen, const char* name, unsigned flags)
{
    if (!play_current(gen)) return;
    // Started outside the lock (the file is read whole); a retune that came
    // meanwhile has stopped it, or it is stopped here.
    if (sndPlaySoundA(name, flags) && !play_current(gen)) sndPlaySoundA(nullptr, 0);
}
