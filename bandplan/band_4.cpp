// The band plan of 4000-4999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

// The 4 MHz plan is only a background section, whose one step calls get_background with the 04
// tables.
constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(385, background_tab_04, prob_tab_04); }),
    end_section(),
};

// Checks the rows at compile time; the 4 matches band_4_plan's first argument.
static_assert(well_formed<rows, 4>());

}  // namespace

const band_plan band_4_plan(4, 4, rows);

void band_4() { run_band_plan(band_4_plan); }
