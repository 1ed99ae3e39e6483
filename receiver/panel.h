// The receiver's main window: class, title, control ids and window procedure.
#pragma once
#include "platform/window.h"
#include "state/controls.h"

extern const char rx_class[];  // "RX1"
extern const char rx_title[];

LRESULT WndProc(HWND w, unsigned message, WPARAM wParam, LPARAM lParam);
// The X server went away: the sounds stop and the temporary files go.
void display_lost();

// The 35 controls, in the table's order; 0 when one could not be made.
int create_controls(HWND w);
// "   %s.0 kHz" with freq, in the frequency display.
void show_freq(HWND w);

// The text of the frequency display.
void freq_text(int f, char* text, int size);
