// The parts of the band plan of 9000-9999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_9/actions.h"
#include "bandplan/band_9/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_7/texts.h"

extern const band_rows band_9_coast;      // maritime and naval stations
extern const band_rows band_9_military;   // aeronautical and military stations
extern const band_rows band_9_diplomatic; // diplomatic, numbers and agent stations
extern const band_rows band_9_services;   // telecom, press, cipher, weather and time signals
extern const band_rows band_9_hist;       // historical and wartime stations
extern const band_rows band_9_nets;       // dated cipher exchanges and military cipher nets
extern const band_rows band_9_background; // the background block and the broadcast carriers
