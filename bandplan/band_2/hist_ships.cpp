// The band plan of 2000-2999 kHz: hist: ship exchanges.
#include "bandplan/band_2/parts.h"

namespace {

// Lists ship exchange rows between hist_section() and end_section(). Unlike hist.cpp, this section
// is opened without a test, so each row carries its own when() test.
constexpr band_row rows[] = {
    heading("hist: ship exchanges"),
    hist_section(),
        at(2540, "XGR").when(reg3f_night).set(21, 777, 1).act([] { send_still("QRA QRA QRA DE XGR XGR XGR "); }),
        at(2885, "LMO").when(night).act([] { qsa_exchange("LMO", "LMB", 4); }),
        at(2191, "WOB").when([] { return ms(35); }).act([] { qsa_exchange("WOB", "WOY", 2); }),
        at(2191, "WJBF").when([] { return ms(5); }).act([] { qsa_exchange("WJBF", "WOY", 2); }),
        at(2111, "WOY").when([] { return ms(5); }).act([] { qsa_exchange("WOY", "WJBF", 2); }),
    end_section(),
};

}  // namespace

// Published as band_2_hist_ships through plan_part for band 2.
const band_rows band_2_hist_ships = plan_part<rows, 2>;
