// The parts of the 6 MHz band plan, in the plan's order.
#pragma once
#include "bandplan/evaluator.h"

extern const band_rows band_6_coast_a;    // coast stations A to P
extern const band_rows band_6_coast_r;    // coast stations R to 9
extern const band_rows band_6_navies;     // navies and the ships' channels
extern const band_rows band_6_aero;       // aeronautical and military stations
extern const band_rows band_6_nets;       // military nets, numbers and diplomatic stations
extern const band_rows band_6_telecom;    // telecom, press, weather and time signals
extern const band_rows band_6_hist;       // the first historical block
extern const band_rows band_6_exile;      // its end: the exile government's net
extern const band_rows band_6_wartime;    // wartime and cold-war nets, beacons
extern const band_rows band_6_background; // the background block
