// The band plan of 5000-5999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(476, background_tab_05, prob_tab_05); }),
    end_section(),
};

static_assert(well_formed<rows, 5>());

}  // namespace

const band_plan band_5_plan(5, 6, rows);

void band_5() { run_band_plan(band_5_plan); }
