// The parts of the band plan of 7000-7999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_7/actions.h"
#include "bandplan/band_7/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_2/texts.h"
#include "bandplan/band_6/texts.h"

extern const band_rows band_7_coast;            // coast and naval coast stations
extern const band_rows band_7_navies;           // the Russian navy and other navies
extern const band_rows band_7_military;         // aeronautical and military stations
extern const band_rows band_7_military_markers; // military markers, cut numbers, flash messages, diplomatic stations
extern const band_rows band_7_services;         // telecom, press, numbers, weather and time signals
extern const band_rows band_7_hist;             // the historical stations of the first hist block
extern const band_rows band_7_exile;            // the exile-government network that ends that block
extern const band_rows band_7_amateur;          // dated cipher exchanges, the amateur band and its backgrounds
extern const band_rows band_7_wartime;          // wartime and cold-war nets
extern const band_rows band_7_background;       // the background block
