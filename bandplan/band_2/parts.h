// The parts of the band plan of 2000-2999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_2/texts.h"

extern const band_rows band_2_coast;          // coast and naval stations, their callers, SITOR and the distress frequency
extern const band_rows band_2_navies;         // naval stations and navies
extern const band_rows band_2_military;       // aeronautical fixed stations at night, French naval tapes, military networks
extern const band_rows band_2_hist;           // the first historical block: radio checks
extern const band_rows band_2_services;       // exchanges, radio checks, telegraph, telecom and PTT operators
extern const band_rows band_2_hist_ships;     // the historical ship exchanges
extern const band_rows band_2_services_night; // night and regional groups, weather calls, the time signal
extern const band_rows band_2_nets_traffic;   // military traffic, cipher and number groups
extern const band_rows band_2_wartime;        // the historical wartime nets
extern const band_rows band_2_nets;           // military nets
extern const band_rows band_2_background;     // the background block
