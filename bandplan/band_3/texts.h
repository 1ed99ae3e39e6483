// The stored texts of the 3 MHz band plan. qtc_983 and aars_msg_01 are sent
// by later band plans too.
//
// The dated ones are formats with their field codes, filled when a signal
// is composed (the artillery weather draws its fifteen numbers as it is
// filled, five to a part).
// The others are sent as they stand.
#pragma once

#include "stations/maritime/dated_text.h"

extern const dated_text qtc_899;
extern const dated_text qtc_983;

// The call of the day, by the weekday: Monday row 0 .. Saturday row 5, Sunday row 6.
extern const char spy_464_call[7][4];
extern const char intel_qtc_466[];

extern const char aars_msg_01[];

extern const dated_text rjp99_report;
extern const dated_text rji39_report;
extern const dated_text rel5_report;
extern const char ch8n_message[];
extern const dated_text tah_bulletin;
extern const char tcn_opening[];
extern const dated_text artillery_met;
extern const dated_text vmow_message;

extern const char fdg_tape[];
extern const char fdi22_tape[];
