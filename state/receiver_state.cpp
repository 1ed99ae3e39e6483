/*
 * Defines the shared receiver state, with hist, clips, bkgnd and qrn starting on.
 */
#include "state/receiver_state.h"

int freq;
int band;
int scan;
int att;
int filter;
int hist = 1;
int clips = 1;
int bkgnd = 1;
int virt = 0;
int qrn = 1;
int sampling = 4;
int channel = 1;
int mem[12];
HWND hwnd;

int marine_band = 4;
