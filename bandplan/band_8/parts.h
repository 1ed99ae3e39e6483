// The parts of the band plan of 8000-8999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_8/actions.h"
#include "bandplan/band_8/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_5/texts.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/band_7/texts.h"

extern const band_rows band_8_coast_a_h;   // coast stations A to H
extern const band_rows band_8_coast_i_p;   // coast stations I to P
extern const band_rows band_8_coast_r_w;   // coast stations R to W
extern const band_rows band_8_coast_wkm_9; // coast stations WKM to 9YL
extern const band_rows band_8_navies;      // naval stations and the ships' channels
extern const band_rows band_8_military;    // other navies, aeronautical and military stations
extern const band_rows band_8_services;    // diplomatic, number, agent, press, weather and time signals
extern const band_rows band_8_hist;        // the historical block
extern const band_rows band_8_nets;        // cipher exchanges and military nets
extern const band_rows band_8_background;  // the background block
