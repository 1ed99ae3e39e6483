// Morse keying: the code table, the keyer and the element and waveform
// writers. Samples go to the open wave file through the sample sink of
// engine/wave.h; one unit is `dot_size` periods of the mark waveform.
#pragma once

// Morse code of each byte 0x00..0x7F: a leading 1 then one bit per element,
// most significant first, 1 a dash, 0 a dot; only the low twelve bits count.
extern const int cw_table[128];

extern int last_space;   // 1 while the last character keyed was a blank
extern int tuning_flag;  // 1 while a tuning dash is being keyed

// Control codes of the slot text, applied by the renderer: speed (one value
// byte), tone (low then high byte) and strength (one byte).
const char speed_code = 0x01;
const char tone_code = 0x02;
const char strength_code = 0x03;
const char tuning_dash = 0x04;
// Value bytes that follow a byte of slot text (0 for all but the three codes).
int value_bytes(unsigned char c);

void letter(char c, int n);

void dot(int n);
void dash(int n);
void space(int n);
void space_f1(int n);
void dot_inv(int n);
void dash_inv(int n);
void space_inv(int n);
void spark_dot(int extra);
void spark_dash(int extra);

// Waveform writers by strength: k x N + extra periods of the mark waveform,
// N + extra periods of the F1 waveform, (N div 2) x k + extra spark bursts.
void qsa0_set(int k, int extra);
void qsa1_set(int k, int extra);
void qsa2_set(int k, int extra);
void qsa3_set(int k, int extra);
void qsa4_set(int k, int extra);
void qsa5_set(int k, int extra);
void qsa0_set_f1(int extra);
void qsa1_set_f1(int extra);
void qsa2_set_f1(int extra);
void qsa3_set_f1(int extra);
void qsa4_set_f1(int extra);
void qsa5_set_f1(int extra);
void qsa0_spark_set(int k, int extra);
void qsa1_spark_set(int k, int extra);
void qsa2_spark_set(int k, int extra);
void qsa3_spark_set(int k, int extra);
void qsa4_spark_set(int k, int extra);
void qsa5_spark_set(int k, int extra);
