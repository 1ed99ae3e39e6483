// Playback of the slot files and their deadlines.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/kernel.h"
#include "platform/sound.h"

// Plays slot k's file once: queued on the slot file worker, which opens it
// and starts it once its rendering's file has started (unless a retune came
// first). 1 when queued (k 0..8). A file that cannot be opened or played is
// logged and left silent, a lost one (slot_file_lost) is not opened.
int sound(int k);
// The device slot k (0..9) plays on now; 0: none (not yet started, or stopped).
unsigned slot_device(int k);
// The plays of the current tuning: each retune (stop_all_devs) counts on.
unsigned play_generation();
bool play_current(unsigned gen);
// Plays a recording (a path, opened under it) on the slot file worker, in
// turn with the slots' plays, unless a retune comes first: opening and
// decoding it is never done by the caller. One that cannot be opened is logged.
void play_recording(const char* path);
// The looping sound call, while gen is still the current tuning (on the slot
// file worker: a retune that comes meanwhile stops it).
void loop_if_current(unsigned gen, const char* name, unsigned flags);
// A new rendering of slot k (0..6) begins; its ticket.
unsigned slot_rendered(int k);
// The file of slot k's rendering `ticket` cannot be played: it gets no deadline.
void slot_file_lost(int k, unsigned ticket);
void stop_all_devs();
void timer0_start(unsigned long ms);
void timer1_start(unsigned long ms);
void timer2_start(unsigned long ms);
void timer3_start(unsigned long ms);
void timer4_start(unsigned long ms);
void timer5_start(unsigned long ms);
void timer6_start(unsigned long ms);
void timer7_start(unsigned long ms);
void timer8_start(unsigned long ms);

// The audio clip's close command, left by the clip player; sent by stop_all_devs.
extern char fbuf[256];

// Command blocks of the slot devices 0..9; the open block keeps the device id.
extern MCI_OPEN_PARMS MciOpenParm[10];
extern MCI_PLAY_PARMS MciPlayParm[10];

// Per slot 0..8: the deadline in ticks (0: none), the worker's event and thread id.
extern std::atomic<uint32_t> slot_timer[9];
extern platform_event* m_finish[9];
extern unsigned long thrid[9];
extern platform_event* lp_finish;
extern unsigned long loopthrid;

// Worker entries of the slot deadlines, each given its own arming of the
// slot (deadline and event) by timerk_start and run once, in turn, on the
// long-lived slot worker; loopthread is started by nothing.
void mythread0(void* arg);
void mythread1(void* arg);
void mythread2(void* arg);
void mythread3(void* arg);
void mythread4(void* arg);
void mythread5(void* arg);
void mythread6(void* arg);
void mythread7(void* arg);
void mythread8(void* arg);
void loopthread(void* arg);

// Waits at most ms until no arming is left to check; 1 when none is.
int wait_slot_workers(unsigned ms);
// Runs the checks still queued and ends the slot worker (at exit; a later
// deadline start begins it again). Waits as long as they take.
void end_slot_workers();
