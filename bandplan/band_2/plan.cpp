// The band plan of 2000-2999 kHz: its parts in the plan's order.
#include "bandplan/band_2/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_2_parts[] = {
    &band_2_coast,
    &band_2_navies,
    &band_2_military,
    &band_2_hist,
    &band_2_services,
    &band_2_hist_ships,
    &band_2_services_night,
    &band_2_nets_traffic,
    &band_2_wartime,
    &band_2_nets,
    &band_2_background,
};

}  // namespace

const band_plan band_2_plan(2, 4, band_2_parts);

void band_2() { run_band_plan(band_2_plan); }
