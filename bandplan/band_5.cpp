// The band plan of 5000-5999 kHz: its parts in order.
#include "background/background.h"
#include "bandplan/band_5_parts.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row background_rows[] = {
    // background
    bkgnd_section(),
        step([] { get_background(476, background_tab_05, prob_tab_05); }),
    end_section(),
};
static_assert(well_formed<background_rows, 5>());
const band_rows band_5_background_stub(background_rows);

const band_rows* const band_5_parts[] = {&band_5_shore, &band_5_navies, &band_5_weather, &band_5_background_stub};

}  // namespace

const band_plan band_5_plan(5, 6, band_5_parts);

void band_5() { run_band_plan(band_5_plan); }
