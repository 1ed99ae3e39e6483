// The helpers of the band plan of 5000-5999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

#include "state/clock.h"

// RMP's Baltic warning and RCV's warnings for France, dated.
void rmp_warning();
void rcv_warnings();
// Two-station exchanges of RCV and RCC in one signal.
void rfx45_exchange();
void rjd93_exchange();
void rbes_storm_exchange();
// RCIG's weather telegram for two units, handed to RCV.
void rcig_exchange();
// A Bolivian aeronautical station offers its weather: the call by the message number.
void bolivia_weather();
// YRIMM's calls to YRA, left open.
void yrimm_calls();
// The flight message, closed.
void flight_message();
// The time announcement "<call> <call> <call>  hhmm", closed.
void time_announcement(const char* call);
// 5004 kHz: the identifier of the day's parity ahead of the ticks.
void identified_ticks();
// A call sent n times, each followed by a blank, then "+", with its own chance.
void repeated_call(const char* call, int n);
// RJF94's QSY to RCB in one signal.
void rjf94_dialog();
// The GM1A cut-number message, timed at UTC + 3.
void gm1a_message();
// One-sided exchanges: one station's lines with pauses for the other's, in one signal.
void xvu_exchange();
void sei_ytn_exchange();  // ends with YTN's message of gr figure groups
void wsk_exchange();
void bzl_exchange();
void lkc_exchange();
void wng_exchange();
// Q7V's group broadcast (letter_group_broadcast) at speed 17 after fresh parameters.
void q7v_broadcast();
// POTN's dated message of twenty groups.
void potn_message();
// A call from RPR1 to a random call.
void rpr1_call();
// The army broadcast net's letter groups under a random call.
void random_call_qtc();
// A cut-number message under a raised tone: 48SU's with its own count, or 100 groups.
void su48_message();
void raised_cut_message();
// JWN's CQ with three message numbers from the number cut to six bits.
void jwn_numbers();

// diplomatic and fixed stations (diplomatic.cpp)
// Managua's message: one weekday, minutes divisible by 8.
template <int Weekday>
int managua_slot()
{
    return t.wDayOfWeek == Weekday && t.wMinute % 8 == 0;
}
template <int Month>
int month_is()
{
    return t.wMonth == Month;
}

// historic telecom and press, dated exchanges (hist.cpp)
// The Canadian network's hours.
int afternoon();
int press_hours();

// air-force markers and military aviation (military.cpp)
int in_months(int from, int to);
int on_days(int from, int to);

// numbers stations and army nets (services_numbers.cpp)
int hour_not_third();

// weather broadcasts and time signals (services_weather.cpp)
int summer_half();
int winter_half();
