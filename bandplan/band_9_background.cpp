// The 9 MHz band plan: its background block.
#include "background/background.h"
#include "bandplan/band_9_parts.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        step([] { get_background(235, background_tab_09, prob_tab_09); }),
    end_section(),
};
static_assert(well_formed<rows, 9>());

}  // namespace

const band_rows band_9_background(rows);
