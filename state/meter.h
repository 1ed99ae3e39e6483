// The signal-strength meter of the front panel: one '>' per strength mark.
#pragma once
#include "platform/sound.h"  // HWND

// The meter field of five characters: strength marks '>', then blanks.
void meter_text(int strength, char field[6]);
void smetr(HWND w);      // shows qsa
void clr_smetr(HWND w);  // qsa = 0, shown
