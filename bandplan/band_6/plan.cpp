// The band plan of 6000-6999 kHz: its parts in order.
#include "bandplan/band_6/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_6_parts[] = {
    &band_6_coast_a_p,
    &band_6_coast_r_9,
    &band_6_navies,
    &band_6_military,
    &band_6_nets,
    &band_6_services,
    &band_6_hist,
    &band_6_exile,
    &band_6_wartime,
    &band_6_background,
};

}  // namespace

const band_plan band_6_plan(6, 6, band_6_parts);

void band_6() { run_band_plan(band_6_plan); }
