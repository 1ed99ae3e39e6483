// The parts of the band plan of 4000-4999 kHz, in the order of a pass.
#pragma once
#include "bandplan/evaluator.h"

extern const band_rows band_4_coast_a_k;     // coast stations A to K
extern const band_rows band_4_coast_l_r;     // coast stations L to R, US and Soviet naval shore stations
extern const band_rows band_4_coast_s_9;     // coast stations S to 9
extern const band_rows band_4_navies;        // navies, Soviet naval traffic, the ships' channels
extern const band_rows band_4_naval_signals; // clandestine and naval signals, the Soviet aeronautical night
extern const band_rows band_4_aero;          // aeronautical and air-force stations
extern const band_rows band_4_military;      // military stations
extern const band_rows band_4_services;      // diplomatic, number, utility, weather and time signals
extern const band_rows band_4_hist;          // the historical blocks and the dated agent exchange
extern const band_rows band_4_nets;          // military nets after the historical blocks
extern const band_rows band_4_background;    // the background block
