// The parts of the band plan of 3000-3999 kHz, in the plan's order, and
// what their rows name.
#pragma once
#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_3/actions.h"
#include "bandplan/band_3/texts.h"
// what its rows send from the plans of other megahertz
#include "bandplan/band_2/texts.h"

extern const band_rows band_3_coast;        // coast stations and navies
extern const band_rows band_3_navies;       // naval odds and the night call-up groups
extern const band_rows band_3_military;     // aeronautical, weather and air-force stations
extern const band_rows band_3_nets_callups; // call-up tapes, the night net, intelligence and fixed nets
extern const band_rows band_3_services;     // army call-up nets, telecom and inter-island radiotelegraph
extern const band_rows band_3_amateur;      // message stations, weather, time signals, the amateur band and its backgrounds
extern const band_rows band_3_hist;         // the historical blocks and the odd-minute group
extern const band_rows band_3_nets;         // military nets, cipher and low-power stations
extern const band_rows band_3_background;   // the background block
