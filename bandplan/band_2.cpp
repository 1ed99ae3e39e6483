// The band plan of 2000-2999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(333, background_tab_02, prob_tab_02); }),
    end_section(),
};

}  // namespace

const band_plan band_2_plan(2, 4, rows);

void band_2() { run_band_plan(band_2_plan); }
