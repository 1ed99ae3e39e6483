// The band plan of 1000-1999 kHz: its parts in the plan's order.
#include "bandplan/band_1/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_1_parts[] = {
    &band_1_coast,
    &band_1_military,
    &band_1_amateur,
    &band_1_nets_callups,
    &band_1_hist,
    &band_1_nets,
    &band_1_background,
};

}  // namespace

const band_plan band_1_plan(1, 4, band_1_parts);

void band_1() { run_band_plan(band_1_plan); }
