// Actions that band plans share: short sequences of calls that several rows
// (or several plans) key alike.
#pragma once

#include "stations/maritime/dated_text.h"

// The parity of the minute of the clock as last refreshed.
int odd_minute();
int even_minute();

// A cut-number message of 100 groups, closed with " +".
void cut_message();
// A call, a pause of `pause` for the answer, and the receipt "RK".
void call_rk(const char* call, int pause);
// A call, the answer's pause, the strength report and the receipt.
void qsa_rk(const char* call, const char* report);
// A call and a strength report, each after a pause, then `close` ends the signal.
void qsy_call(const char* call, const char* report, const char* close);
// The sending side of a cipher exchange: the call, a pause for the answer,
// the message and the sign-off "]", one signal.
void cipher_send(const char* call, const char* message);
// The receiving side: its answer, the long pause of the message, the receipt,
// then `close` after close_pause.
void cipher_receive(const char* answer, const char* receipt, int close_pause = 3, const char* close = "]");

// The agent's call of the day (spy_464_call): Monday row 0 .. Sunday row 6.
const char* call_of_the_day();
// The call-up of the day: `form` with the call of the day in its fields (S), then a pause.
void call_of_the_day_up(const dated_text& form, int pause);

// In odd hours "^ QAE FK QCL K", else the thanks with the greeting of the hour: one call.
void qae_or_thanks();
// A random call to a random call asking QRK, QSA and QRI, one call.
void random_call_qrk();

// A broadcast of 11 to 15 letter groups: before each group a bound of 10 to
// 14 is drawn afresh, and the group goes while the count is at most the bound.
void letter_group_broadcast(const char* call_up, const char* header);

// A call, a pause and a qtc5l message of base + rand() % span groups (span 0: base).
void qtc_after(const char* call, int pause, int base, int span, int mode, int flags);
// A message of the training net: 4 + rand() % 10 figure groups under a
// header numbered 1 + rand() % numbers.
void training_qtc(const char* call, int pause, int numbers);
// A ship's weather report, its stored format filled from the clock, a pause, then the close.
void ship_report(const dated_text& form, const char* close);

// VAI's coastal weather (vai_wx) behind its header dated with the day and the hour.
void vai_weather();

// Coast calls and chances that the plans of several megahertz key alike.
// XSG's call (4, 6 and 8 MHz).
void xsg_coast();
// LYL's call with its channels and its telex and fax numbers (3 and 8 MHz).
void lyl_coast_telex();
// The Finnish lottery result, numbered with the day of the month (6 and 8 MHz).
void ofj_lotto();
// A stored text filled from the clock, sent with the chance of send_cond.
void send_cond_dated(const dated_text& form);
// The second of the clock is a multiple of ten.
int second_tenth();
// The millisecond of the clock is a multiple of three: a coin of the clock.
int ms_third();
