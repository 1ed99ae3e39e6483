// The helpers of the band plan of 4000-4999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

#include "stations/maritime/dated_text.h"

// An 80-group five-figure message, then the sign-off that ends the signal.
void five_figure_broadcast(const char* signoff);


// A bug-keyed CQ naming a newly drawn current ship: `form` takes its call
// sign in each of its fields.
void cq_current_ship(const dated_text& form);
// A header from `form` (NR nr cut to 0..63, NR2 gr, and the clock), gr
// five-figure groups and the sign-off that ends the signal.
void figure_groups(const dated_text& form, const char* signoff);
// The same with gr three-letter groups.
void letter_groups(const dated_text& form, const char* signoff);
// Coast calls that two rows of one station share.
void vcs_coast();
void ylq_coast_de();
void yvg_coast();

// Soviet naval units pass their weather reports, dated from the clock with
// the hour + 3.
void rfe75_exchange();
void rjq56_exchange();  // in two voices
void rbe99_exchange();
// RIQ88 and RAI63 exchange strength reports and a message, in two voices.
void riq88_exchange();

// RUX6's F1 series: twenty 20-group messages, the clock read afresh before each.
void rux6_series();
// 8XT2's line with the time of the clock, twice in one signal.
void line_twice_8xt2();
// The figure calls of 4544 kHz, four of them in one signal.
void figure_calls_4544();

// The agents' rows, with the call of the day in the fields of `form`:
// the call-up, the call of the day and a stored group message, the close;
void agent_message(const dated_text& form, int pause, const char* message);
// the answer, a long wait for the message, the receipt and the close;
void agent_answer(const dated_text& form, const char* receipt, const char* close);
// a call alone.
void agent_call(const dated_text& form);
// The artillery report of fifteen fresh numbers.
void artillery_message();

// B6F and W6C exchange date-time groups of the clock, in two voices.
void b6f_dated_exchange();
// B6F's net of four voices with its tuning steps, in one signal.
void b6f_net();
// BLHV's message to YUFQ, its time group the hour and minute of the clock.
void blhv_message();

// coast stations L to R, US and Soviet naval shore stations (coast_l_r.cpp)
void naa_ts();

// the historical blocks and the dated agent exchange (hist.cpp)
int wmi_window();
