// The helpers of the band plan of 7000-7999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

#include "stations/maritime/dated_text.h"

// A navigational warning dated with the day and the hour + 3, one signal.
void send_navip(const dated_text& form);
// RHV42 calls RCV, and its weather message follows by hand.
void rhv42_call();
// RCC passes message 667 to RMEG, two voices in one signal.
void rcc_exchange();
// CMU967 and RIW exchange strengths, two voices in one signal.
void cmu967_exchange();

// RJF94's five-letter message to RCH84, 10 to 29 groups, at speed 22.
void rjf94_message();
// ONY27's test call, its pause and the calls after it, at speed 17.
void ony27_test();
// The bug-keyed air exchange of NS18 and VH34 in two lowered voices.
void ns18_exchange();

// Figure groups while a fresh draw of 10 + rand() % 50 exceeds the count
// sent (10 to 59 groups), closed with " K"; fresh parameters first.
void figure_group_run();
// A call and its answer: two signals, the second after eight pauses.
void rpy_call();
// A five-letter group message and its sign-off at strength 1.
void group_message_7923();

// RPA's chat with RPX in Russian, one signal.
void rpa_chat();
// WEN's call of WGU, a pause and the operators' chat, one signal.
void wen_chat();
// The time signal, in minute 59 opened by the station's call twelve times.
void hd2ioa_time_signal();

// Fresh parameters for semi-automatic keying: the random speed + 10, strength 3, rto 20.
void fresh_semi_auto();
// KOQ's press-code speech, bug-keyed at the random speed + 10.
void koq_press_code();
// "HR QBV W" with the group count, one bug-keyed call.
void qbv_call();
// FZW's chat: FYR in the evening, FYM after midnight.
void fzw_chat();
// FZE's chat: FZG in the afternoon, FYC late in the evening.
void fze_chat();

// The yacht's message of the minute's last digit (1 to 8; none on 9).
void d4jax_message();

// FJR's message to TCS and TCS's receipt on the other kHz.
void fjr_message();
void tcs_receipt();
