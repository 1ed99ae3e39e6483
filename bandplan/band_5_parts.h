// The parts of the band plan of 5000-5999 kHz, in the plan's order.
#pragma once
#include "bandplan/evaluator.h"

extern const band_rows band_5_shore;
extern const band_rows band_5_navies;
extern const band_rows band_5_airforce;
extern const band_rows band_5_numbers;
extern const band_rows band_5_fixed;
extern const band_rows band_5_weather;
extern const band_rows band_5_historic;
extern const band_rows band_5_wartime;
extern const band_rows band_5_military;
extern const band_rows band_5_background;
