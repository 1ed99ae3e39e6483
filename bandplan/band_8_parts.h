// The parts of the band plan of 8000-8999 kHz, in the order of a pass.
#pragma once
#include "bandplan/evaluator.h"

extern const band_rows band_8_coast_a_h;    // coast stations A to H
extern const band_rows band_8_coast_i_p;    // coast stations I to P
extern const band_rows band_8_coast_r_w;    // coast stations R to W
extern const band_rows band_8_coast_wkm_9;  // coast stations WKM to 9YL
extern const band_rows band_8_ships;        // naval stations and the ships' channels
extern const band_rows band_8_military;     // other navies, aeronautical and military stations
extern const band_rows band_8_services;     // diplomatic, number, agent, press, weather and time signals
extern const band_rows band_8_hist;         // the historical block
extern const band_rows band_8_nets;         // cipher exchanges and military nets
extern const band_rows band_8_background;   // the background block
