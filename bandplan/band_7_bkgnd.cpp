// The 7 MHz band plan: the background block.
#include <cstdlib>

#include "bandplan/band_7_actions.h"
#include "bandplan/band_7_parts.h"
#include "bandplan/band_7_texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"
#include "background/background.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"

namespace {

constexpr band_row rows[] = {
    heading("background"),
    // background
    bkgnd_section(),
        step([] { get_background(291, background_tab_07, prob_tab_07); }),
    end_section(),
};
static_assert(well_formed<rows, 7>());

}  // namespace

const band_rows band_7_bkgnd(rows);
