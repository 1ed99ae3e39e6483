// The receiver: tuned frequency, switches, memories and the front panel.
#pragma once
#include "platform/sound.h"

extern int freq;      // tuned frequency, whole kHz, 1000..10000
extern int band;      // freq / 1000
extern int scan;
extern int att;
extern int filter;    // 0: 2 kHz filter ("FLT2"), 1: 1 kHz filter ("FLT1")
extern int hist;
extern int clips;
extern int bkgnd;
extern int qrn;
extern int sampling;  // sample rate = sampling x working tone
extern int channel;   // channel count of every wave header
extern int mem[12];
extern HWND hwnd;     // the main window

void dsp_freq(HWND w);
void smetr(HWND w);
void clr_smetr(HWND w);
void close_files();
void bands();
void info(HWND w);
void add_memory(int i, HWND w);
