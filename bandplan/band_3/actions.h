// The helpers of the band plan of 3000-3999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

void pbc_broadcast();
void pbc_tape();
void uce5_coast();

// The cipher school's lesson: 99 letter groups, counted in nr.
void fav22_lesson();

// The calls of LGD and OPK with the call of the day, and LGD's answer.
void lgd_calls();
void opk_message();
void lgd_answer();

// CLV's cipher message: 10 + rand() % 70 figure groups.
void clv_message();
// The weather bulletin of Istanbul Radio, dated twice.
void tah_weather();
// The artillery weather message: fifteen fresh numbers, five to a part.
void artillery_weather();
// VMOW's message, dated by the hour and the minute.
void vmow_qtc();
// RJP99 passes its weather report to RJD56, one signal in two voices.
void rjp99_exchange();
