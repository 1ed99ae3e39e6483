// The background of 8000-8999 kHz: tuning noises, teleprinter recordings,
// data bursts, the band's table, beacons, carriers, fax and radar.
#include "background/background.h"
#include "bandplan/band_8_parts.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    heading("background"),
    // background
    bkgnd_section(),
        step([] { get_background(328, background_tab_08, prob_tab_08); }),
    end_section(),
};
static_assert(well_formed<rows, 8>());

}  // namespace

const band_rows band_8_background(rows);
