// The stored texts of the 5 MHz band plan. vai_wx is sent by later band plans
// too, behind a header composed from the clock; it is sent as it stands.
#pragma once

#include "stations/maritime/dated_text.h"

extern const char vai_wx[];

// Dated texts, filled when a signal is composed: the warnings with the day,
// hour and minute; the storm warning with its number (NR) before and after
// the day and hour.
extern const dated_text rmp_navip_152;
extern const dated_text rcv_navip;
extern const dated_text rcv_storm;

extern const char flight_message_5460[];

// The aeronautical stations of Bolivia, NUL-padded.
extern const char bolivia_aero[15][6];
