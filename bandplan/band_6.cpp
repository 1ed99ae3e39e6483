// The band plan of 6000-6999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

// Only a background section, whose single step fills the background from table 06 and probability
// table 06.
constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(323, background_tab_06, prob_tab_06); }),
    end_section(),
};

// Checks at compile time that rows is well formed for band 6.
static_assert(well_formed<rows, 6>());

}  // namespace

const band_plan band_6_plan(6, 6, rows);

// Entry point that runs band_6_plan.
void band_6() { run_band_plan(band_6_plan); }
