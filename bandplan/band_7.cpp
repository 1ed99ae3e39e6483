// The band plan of 7000-7999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

// Only a background section, whose single step takes the background from background_tab_07 and
// prob_tab_07.
constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(291, background_tab_07, prob_tab_07); }),
    end_section(),
};

// Rejects a malformed table at compile time.
static_assert(well_formed<rows, 7>());

}  // namespace

const band_plan band_7_plan(7, 6, rows);

void band_7() { run_band_plan(band_7_plan); }
