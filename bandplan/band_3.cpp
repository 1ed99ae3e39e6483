// The band plan of 3000-3999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(233, background_tab_03, prob_tab_03); }),
    end_section(),
};

}  // namespace

const band_plan band_3_plan(3, 4, rows);

void band_3() { run_band_plan(band_3_plan); }
