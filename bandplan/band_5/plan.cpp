// The band plan of 5000-5999 kHz: its parts in order.
#include "bandplan/band_5/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_5_parts[] = {
    &band_5_coast,
    &band_5_navies,
    &band_5_military,
    &band_5_services_numbers,
    &band_5_diplomatic,
    &band_5_services_weather,
    &band_5_hist,
    &band_5_wartime,
    &band_5_nets,
    &band_5_background,
};

}  // namespace

const band_plan band_5_plan(5, 6, band_5_parts);

void band_5() { run_band_plan(band_5_plan); }
