// The parts of the 9 MHz band plan, in the plan's order.
#pragma once
#include "bandplan/evaluator.h"

extern const band_rows band_9_maritime;    // maritime and naval stations
extern const band_rows band_9_aero;        // aeronautical and military stations
extern const band_rows band_9_diplo;       // diplomatic, numbers and agent stations
extern const band_rows band_9_telecom;     // telecom, press, cipher, weather and time signals
extern const band_rows band_9_hist;        // historical and wartime stations
extern const band_rows band_9_cipher;      // dated cipher exchanges and military cipher nets
extern const band_rows band_9_background;  // the background block and the broadcast carriers
