// The band plan of 9000-9999 kHz: its parts in order.
#include "bandplan/band_9_parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

const band_rows* const band_9_parts[] = {
    &band_9_maritime,
    &band_9_aero,
    &band_9_diplo,
    &band_9_telecom,
    &band_9_hist,
    &band_9_cipher,
    &band_9_background,
};

}  // namespace

const band_plan band_9_plan(9, 8, band_9_parts);

void band_9() { run_band_plan(band_9_plan); }
