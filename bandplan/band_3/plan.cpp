// The band plan of 3000-3999 kHz: its parts in the plan's order.
#include "bandplan/band_3/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_3_parts[] = {
    &band_3_coast,
    &band_3_navies,
    &band_3_military,
    &band_3_nets_callups,
    &band_3_services,
    &band_3_amateur,
    &band_3_hist,
    &band_3_nets,
    &band_3_background,
};

}  // namespace

const band_plan band_3_plan(3, 4, band_3_parts);

void band_3() { run_band_plan(band_3_plan); }
