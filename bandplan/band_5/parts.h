// The parts of the band plan of 5000-5999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_5/actions.h"
#include "bandplan/band_5/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_2/texts.h"

extern const band_rows band_5_coast;            // shore stations
extern const band_rows band_5_navies;           // navies, aeronautical stations and historic flights
extern const band_rows band_5_military;         // air-force markers and military aviation
extern const band_rows band_5_services_numbers; // numbers stations and army nets
extern const band_rows band_5_diplomatic;       // diplomatic and fixed stations
extern const band_rows band_5_services_weather; // weather broadcasts and time signals
extern const band_rows band_5_hist;             // historic telecom and press, dated exchanges
extern const band_rows band_5_wartime;          // wartime nets
extern const band_rows band_5_nets;             // military nets
extern const band_rows band_5_background;       // the background block
