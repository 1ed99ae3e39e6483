// The parts of the band plan of 1000-1999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_1/actions.h"
#include "bandplan/band_1/texts.h"

extern const band_rows band_1_coast;        // the daily naval tape, coast stations, ships and maritime procedures
extern const band_rows band_1_military;     // a military net's call-ups, aeronautical and air-warning stations
extern const band_rows band_1_amateur;      // the amateur band and its teleprinter and voice backgrounds
extern const band_rows band_1_nets_callups; // the call-ups of a second military net
extern const band_rows band_1_hist;         // the historical blocks and the fixed military tapes between them
extern const band_rows band_1_nets;         // two military nets and the radio beacons
extern const band_rows band_1_background;   // the background block
