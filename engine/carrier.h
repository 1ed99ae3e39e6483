// The looping carrier (written to "RX019.WAV") and the tuning signal.
#pragma once

extern const int qsa_tab[6];  // carrier amplitude by strength 0..5

int emit_sound(int tone, int n);   // write the carrier file with n periods; 1 when written whole
void n0n(int tone);                // write 30000 periods and loop them
void n0n_cond(int tone, int n);
void tuning();                     // queue one tuning signal
