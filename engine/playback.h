// Playback of the slot files and their deadlines.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/kernel.h"
#include "platform/sound.h"

// Opens slot k's file and plays it once; 1 when it plays. A file that cannot
// be opened or played is logged and left silent.
int sound(int k);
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

// Worker threads of the slot deadlines, each given its own arming of the
// slot (deadline and event) by timerk_start; loopthread is started by nothing.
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

// Waits at most ms until no worker thread runs; 1 when none does.
int wait_slot_workers(unsigned ms);
