// The band plan of 5000-5999 kHz: its parts in order.
#include "bandplan/band_5_parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_5_parts[] = {&band_5_shore, &band_5_navies, &band_5_airforce, &band_5_numbers, &band_5_fixed, &band_5_weather, &band_5_historic, &band_5_wartime, &band_5_military, &band_5_background};

}  // namespace

const band_plan band_5_plan(5, 6, band_5_parts);

void band_5() { run_band_plan(band_5_plan); }
