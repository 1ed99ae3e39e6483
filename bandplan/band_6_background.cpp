// The 6 MHz band plan: its background block.
#include "background/background.h"
#include "bandplan/band_6_parts.h"
#include "bandplan/evaluator.h"

namespace {

constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        step([] { get_background(323, background_tab_06, prob_tab_06); }),
    end_section(),
};
static_assert(well_formed<rows, 6>());

}  // namespace

const band_rows band_6_background(rows);
