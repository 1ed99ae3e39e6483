// Stock operating procedures: greetings, keying switches, conditional
// calls, V runs, strength exchanges, repetition and correction, time
// signals, tuning inside an exchange and station lists.
#pragma once
#include "engine/send_stack.h"  // send_times

// Greetings: left in str2, nothing sent.
void hello();
void french_hello();

// Keying switches for the signal being composed.
void bug();
void bug_off();
void f1();
void ss();
void hs();

// Calls: one hand-keyed signal, ended, carrying its text half of the time.
void clg_cond(const char* called, const char* calling, int mode);
void clg_cond_par(const char* called, const char* calling, int mode, int n);
void clg_cond_bug(const char* called, const char* calling, int mode);
void clg_cond_f1(const char* called, const char* calling, int mode);

// Other conditional signals (each ends the signal).
void send_cond_bug(const char* text);
void send_cond_f1(const char* text);
void send_cond_bug_f1(const char* text);
void send_stack_f1(const char* text);
void send_still_f1(const char* text);
void send_spark(const char* text);

// V runs.
void vvv();  // 3..12 V and a blank in str, nothing sent
void random_vvv();
void random_vvv_bug();
void send_cond_bug_vvv(const char* text);
void send_vvv(const char* call);

// Exchanges inside one signal.
void qsa_exchange(const char* a, const char* b, int mode);
void qsa_qra_qso(const char* a, const char* b, const char* name_a, const char* name_b);

// Repetition and correction (the signal stays open).
void qtc_qsk(const char* text);

// Time signals (each ends the signal).
void ts();
void ts2(const char* call);
void ts3(const char* call);

// The operator tunes up inside an exchange (the signal stays open).
void tuning2(int tone, int n);

// Station lists over a table of fixed-width rows.
void stn_list(const char* table, int n);
void stn_list_cond(const char* table, int n);
void stn_list_cond_par(const char* table, int n);
