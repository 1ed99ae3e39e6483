// The band plan of 7000-7999 kHz: its parts in order.
#include "bandplan/band_7/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_7_parts[] = {
    &band_7_coast,
    &band_7_navies,
    &band_7_military,
    &band_7_military_markers,
    &band_7_services,
    &band_7_hist,
    &band_7_exile,
    &band_7_amateur,
    &band_7_wartime,
    &band_7_background,
};

}  // namespace

const band_plan band_7_plan(7, 6, band_7_parts);

void band_7() { run_band_plan(band_7_plan); }
