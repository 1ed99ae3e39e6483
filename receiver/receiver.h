// The top of the receiver: the retune, the band dispatch, the memories,
// the information box and the end of the files.
#pragma once
#include "state/meter.h"
#include "state/receiver_state.h"

void dsp_freq(HWND w);  // shows freq, stops all sound and runs its band plan
void close_files();
void bands();
void info(HWND w);
void add_memory(int i, HWND w);
