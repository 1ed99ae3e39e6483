// Tuning steps of the buttons and cursor keys, and the first frequency.
#pragma once
#include "platform/window.h"

// The frequency after the step of a tuning button (151..158) from f; f
// itself for any other id. A step outside the range jumps to the other end.
int stepped_freq(int f, int button_id);

// A tuning button or a tuning key: scanning off, the step, a retune.
// Return 1 when the id or key is one of them, else 0 (and do nothing).
int tuning_button(int id, HWND w);
int tuning_key(unsigned vk, HWND w);

// By day (UTC 6 to 17) 6000..9999 kHz, else 2000..6999 kHz.
int first_frequency();
