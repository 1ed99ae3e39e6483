// The parts of the band plan of 4000-4999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_4/actions.h"
#include "bandplan/band_4/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_2/texts.h"
#include "bandplan/band_3/texts.h"

extern const band_rows band_4_coast_a_k;      // coast stations A to K
extern const band_rows band_4_coast_l_r;      // coast stations L to R, US and Soviet naval shore stations
extern const band_rows band_4_coast_s_9;      // coast stations S to 9
extern const band_rows band_4_navies;         // navies, Soviet naval traffic, the ships' channels
extern const band_rows band_4_navies_signals; // clandestine and naval signals, the Soviet aeronautical night
extern const band_rows band_4_military_aero;  // aeronautical and air-force stations
extern const band_rows band_4_military;       // military stations
extern const band_rows band_4_services;       // diplomatic, number, utility, weather and time signals
extern const band_rows band_4_hist;           // the historical blocks and the dated agent exchange
extern const band_rows band_4_nets;           // military nets after the historical blocks
extern const band_rows band_4_background;     // the background block
