// The band plan of 9000-9999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(235, background_tab_09, prob_tab_09); }),
    end_section(),
};

static_assert(well_formed<rows, 9>());

}  // namespace

const band_plan band_9_plan(9, 8, rows);

void band_9() { run_band_plan(band_9_plan); }
