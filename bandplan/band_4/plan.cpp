// The band plan of 4000-4999 kHz: its parts in the order of a pass.
#include "bandplan/band_4/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_4_parts[] = {
    &band_4_coast_a_k, &band_4_coast_l_r, &band_4_coast_s_9, &band_4_navies,  &band_4_navies_signals, &band_4_military_aero,
    &band_4_military,  &band_4_services,  &band_4_hist,      &band_4_nets,    &band_4_background,
};

}  // namespace

const band_plan band_4_plan(4, 4, band_4_parts);

void band_4() { run_band_plan(band_4_plan); }
