/*
 * Defines a 4 MHz band-plan part whose table holds only the heading for clandestine and naval
 * signals, checks it at compile time and publishes it as band_4_naval_signals.
 */
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_2_texts.h"
#include "bandplan/band_3_texts.h"
#include "bandplan/band_4_actions.h"
#include "bandplan/band_4_parts.h"
#include "bandplan/band_4_texts.h"
#include "bandplan/evaluator.h"
#include "bandplan/plan_actions.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_reports.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/vessels.h"
#include "stations/maritime/weather_broadcasts.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "stations/services/wartime_tables.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// The table has the heading row and no at() rows, so this part names no frequency.
constexpr band_row rows[] = {
    heading("clandestine and naval signals"),
};
// Compilation stops if well_formed, instantiated with this table and band 4, yields false, so a
// table it rejects never builds.
static_assert(well_formed<rows, 4>());

}  // namespace

// The table goes straight to the band_rows constructor, not through plan_part as band_4_navies
// does, and the static_assert above is its only check here.
const band_rows band_4_naval_signals(rows);
