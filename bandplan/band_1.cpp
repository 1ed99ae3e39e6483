// The band plan of 1000-1999 kHz.
#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(116, background_tab_01, prob_tab_01); }),
    end_section(),
};

}  // namespace

const band_plan band_1_plan(1, 4, rows);

void band_1() { run_band_plan(band_1_plan); }
