// The stored texts of the 3 MHz band plan. qtc_983 and aars_msg_01 are sent
// by later band plans too.
//
// The dated ones are formats, filled when a signal is composed:
//   qtc_899, qtc_983: day (%u), hour and minute (%02u%02u);
//   rjp99_report: day, hour, minute, day, day;
//   rji39_report, rel5_report: day, hour + 3, day, day;
//   tah_bulletin: day, hour, day, hour, month name;
//   artillery_met: fifteen numbers, five per part (fields 03 to 07);
//   vmow_message: hour, minute.
// The others are sent as they stand.
#pragma once

extern const char qtc_899[];
extern const char qtc_983[];

// The call of the day, by the weekday: Monday row 0 .. Saturday row 5, Sunday row 6.
extern const char spy_464_call[7][4];
extern const char intel_qtc_466[];

extern const char aars_msg_01[];

extern const char rjp99_report[];
extern const char rji39_report[];
extern const char rel5_report[];
extern const char ch8n_message[];
extern const char tah_bulletin[];
extern const char tcn_opening[];
extern const char artillery_met[];
extern const char vmow_message[];

extern const char fdg_tape[];
extern const char fdi22_tape[];
