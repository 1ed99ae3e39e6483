// The band plan of 8000-8999 kHz: its parts in the order of a pass.
#include "bandplan/band_8/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_8_parts[] = {
    &band_8_coast_a_h,
    &band_8_coast_i_p,
    &band_8_coast_r_w,
    &band_8_coast_wkm_9,
    &band_8_navies,
    &band_8_military,
    &band_8_services,
    &band_8_hist,
    &band_8_nets,
    &band_8_background,
};

}  // namespace

const band_plan band_8_plan(8, 8, band_8_parts);

void band_8() { run_band_plan(band_8_plan); }
