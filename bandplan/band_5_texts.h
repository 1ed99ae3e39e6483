// The stored texts of the 5 MHz band plan. vai_wx is sent by later band plans
// too, behind a header composed from the clock; it is sent as it stands.
//
// The dated ones are formats, filled when a signal is composed:
//   rmp_navip_152, rcv_navip: day (%u), hour and minute (%02u%02u);
//   rcv_storm: number (%d), day, hour (%02u), number.
#pragma once

extern const char vai_wx[];

extern const char rmp_navip_152[];
extern const char rcv_navip[];
extern const char rcv_storm[];

extern const char flight_message_5460[];

// The aeronautical stations of Bolivia, NUL-padded.
extern const char bolivia_aero[15][6];
