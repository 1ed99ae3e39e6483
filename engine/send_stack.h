// The send stack and the signal parameters of the signal being composed.
#pragma once
#include "state/signal_params.h"

// Seven slots and the overflow area (index 7), each at most 9999 bytes of text.
const int SEND_SLOTS = 7;
const int SLOT_SIZE = 10000;
const int SLOT_MAX = SLOT_SIZE - 1;  // text bytes a slot holds; further text is dropped
extern char send_buf[SEND_SLOTS + 1][SLOT_SIZE];
extern int send_len[SEND_SLOTS + 1];  // bytes held by each slot (param blocks may hold zero bytes)
extern int send_call;                 // the open slot; 7: all closed

extern int spd_table[SEND_SLOTS], qsa_table[SEND_SLOTS], ton_table[SEND_SLOTS];
extern int rto_table[SEND_SLOTS], f1_table[SEND_SLOTS], sz_table[SEND_SLOTS];
extern int qrh_table[SEND_SLOTS], qsb_table[SEND_SLOTS], katokana_table[SEND_SLOTS];
extern int bw_table[SEND_SLOTS], hand_table[SEND_SLOTS], spark_table[SEND_SLOTS];
extern int spacing_table[SEND_SLOTS];

extern int emission_nr;
extern int emission_time;

// Empties the stack: slot 0 open and empty (the band dispatch calls it).
void clear_send_stack();

// Append only.
void send(const char* text);
void send_times(const char* text, int n);  // the text n times
int wait(int n);
void create_params();
void stn1();
void stn2();
void stn3();
void stn4();
void stn5();
void dialog1(const char* text);
void dialog2(const char* text);
void dialog3(const char* text);
void dialog4(const char* text);
void dialog5(const char* text);

// Close the open slot.
void send_stack(const char* text);
void send_stack_bug(const char* text);
void send_still(const char* text);
void send_cond(const char* text);
void send_cond_par(const char* text, int n);

// Parameter draws.
void stn();
void stn_ext();

// Rendering.
void Activate_Send_Stack();
void load_cw_param();
