// The stored texts of the band plan of 4000-4999 kHz.
//
// The dated texts are filled when a signal is composed; the others are sent
// as they stand.
#pragma once

#include "stations/maritime/dated_text.h"

// RCV's navigational warning for the Baltic, in Russian (807 characters).
extern const dated_text rcv_warning;  // D h mi

// The weather reports of three Soviet naval units, one line of figure groups.
extern const dated_text rfe75_report;  // NR D h+3 mi NR D D, 156 characters
extern const dated_text rjq56_report;  // D h+3 mi D D, 164 characters
extern const dated_text rbe99_report;  // D h+3 mi D D, 148 characters

// BML's message to JVG, sent twice with its call-up (268 characters).
extern const char bml_message[];

// The call of the day's stored group messages and VCL's message to UMU.
extern const char intel_qtc_464[];  // 25 letter groups, each with its blank (150 characters)
extern const char intel_qtc_465[];  // 23 letter groups, each with its blank (138 characters)
extern const char intel_qtc_128[];  // "VCL = ", 20 groups and "  + K" (130 characters)
// The outstations of a Polish state-police net, 11 rows filled.
extern const char pol_police_net[12][4];
// A provincial state-police headquarters reports its strength to the capital (394 characters).
extern const char qtc_516[];
// A Russian artillery report, three blocks of five fields: fifteen numbers drawn (155 characters).
extern const dated_text artillery_report;
