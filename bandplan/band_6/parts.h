// The parts of the band plan of 6000-6999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_6/actions.h"
#include "bandplan/band_6/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_2/texts.h"
#include "bandplan/band_3/texts.h"

extern const band_rows band_6_coast_a_p;  // coast stations A to P
extern const band_rows band_6_coast_r_9;  // coast stations R to 9
extern const band_rows band_6_navies;     // navies and the ships' channels
extern const band_rows band_6_military;   // aeronautical and military stations
extern const band_rows band_6_nets;       // military nets, numbers and diplomatic stations
extern const band_rows band_6_services;   // telecom, press, weather and time signals
extern const band_rows band_6_hist;       // the first historical block
extern const band_rows band_6_exile;      // its end: the exile government's net
extern const band_rows band_6_wartime;    // wartime and cold-war nets, beacons
extern const band_rows band_6_background; // the background block
