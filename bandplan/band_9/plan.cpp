// The band plan of 9000-9999 kHz: its parts in order.
#include "bandplan/band_9/parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_9_parts[] = {
    &band_9_coast,
    &band_9_military,
    &band_9_diplomatic,
    &band_9_services,
    &band_9_hist,
    &band_9_nets,
    &band_9_background,
};

}  // namespace

const band_plan band_9_plan(9, 8, band_9_parts);

void band_9() { run_band_plan(band_9_plan); }
