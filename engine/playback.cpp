// Playback of the slot files through the media control interface, the slot
// deadlines and their worker threads, and the stop of every sound but the noise.
#include "engine/playback.h"

#include <atomic>
#include <cstdio>

#include "engine/wave.h"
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
// Set while the slot's worker thread runs; its event is only released after.
std::atomic<bool> worker_running[SLOT_TIMERS];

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

void mythread(int k)
{
    uint32_t deadline = slot_timer[k];
    if (deadline != 0 && past(deadline)) {
        char function[40];
        std::snprintf(function, sizeof function, "thread%d_timer%d condition STOP", k, k);
        Log(function, "", deadline);
        slot_timer[k] = 0;
        close_device(k);
        set_event(m_finish[k]);
        wait_event(m_finish[k], 50);
    }
    worker_running[k] = false;
}

const char* const slot_digit[SLOT_TIMERS] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};

void timer_start(int k, unsigned long ms, thread_entry entry)
{
    slot_timer[k] = get_tick_count() + static_cast<uint32_t>(ms);
    if (!worker_running[k]) close_event(m_finish[k]);  // the previous worker has ended
    m_finish[k] = create_event();
    worker_running[k] = true;
    thrid[k] = start_thread(entry, const_cast<char*>(slot_digit[k]));
    if (thrid[k] == 0) worker_running[k] = false;
}

}  // namespace

void mythread0(void*) { mythread(0); }
void mythread1(void*) { mythread(1); }
void mythread2(void*) { mythread(2); }
void mythread3(void*) { mythread(3); }
void mythread4(void*) { mythread(4); }
void mythread5(void*) { mythread(5); }
void mythread6(void*) { mythread(6); }
void mythread7(void*) { mythread(7); }
void mythread8(void*) { mythread(8); }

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

void sound(int k)
{
    if (k < 0 || k > 8) return;
    MCI_OPEN_PARMS& open = MciOpenParm[k];
    open.dwCallback = 0;
    open.wDeviceID = 0;
    open.lpstrDeviceType = nullptr;
    open.lpstrElementName = slot_file_name(k);
    open.lpstrAlias = nullptr;
    mciSendCommandA(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
    open_device[k] = open.wDeviceID;
    MciPlayParm[k] = MCI_PLAY_PARMS{};
    mciSendCommandA(open.wDeviceID, MCI_PLAY, MCI_NOTIFY, &MciPlayParm[k]);
}

void stop_all_devs()
{
    sndPlaySoundA(nullptr, 0);
    for (int k = 0; k < PLAY_BLOCKS; k++) close_device(k);
    for (int k = 0; k < SLOT_TIMERS; k++) set_event(m_finish[k]);
    for (int k = 0; k < SLOT_TIMERS; k++) slot_timer[k] = 0;
    mciSendStringA(fbuf, nullptr, 0, nullptr);
    char command[64];
    for (const char* path : recordings) {
        std::snprintf(command, sizeof command, "close %s", path);
        mciSendStringA(command, nullptr, 0, nullptr);
    }
}
