// The band plan of 8000-8999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

// Holds only a background section, whose one step draws from band 8's background and probability
// tables.
constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(328, background_tab_08, prob_tab_08); }),
    end_section(),
};

static_assert(well_formed<rows, 8>());

}  // namespace

const band_plan band_8_plan(8, 8, rows);

// Runs the plan above.
void band_8() { run_band_plan(band_8_plan); }
