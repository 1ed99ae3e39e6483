// The receiver's state that every layer reads: the tuned frequency, the
// switches, the memories, the main window and the maritime band of the pass.
#pragma once
#include "platform/sound.h"  // HWND

extern int freq;      // tuned frequency, whole kHz, 1000..10000
extern int band;      // freq / 1000
extern int scan;
extern int att;
extern int filter;    // 0: 2 kHz filter ("FLT2"), 1: 1 kHz filter ("FLT1")
extern int hist;
extern int clips;
extern int bkgnd;
extern int virt;      // a switch that nothing sets
extern int qrn;
extern int sampling;  // sample rate = sampling x working tone
extern int channel;   // channel count of every wave header
extern int mem[12];
extern HWND hwnd;     // the main window

extern int marine_band;  // 4, 6 or 8: the maritime band of the current pass
