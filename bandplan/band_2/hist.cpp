// The band plan of 2000-2999 kHz: hist: old Commonwealth radio checks at
// night.
#include "bandplan/band_2/parts.h"

namespace {

// Lists old Commonwealth radio-check rows inside a section opened by hist_section, with reg2_night
// as its test, and closed by end_section. The step().set(19, 1200, 2) at the top is the only set()
// in the section; none of the rows after it call set() themselves. Rows on one frequency split the
// hour with different minute tests: 2216, for example, has four callsigns using mh(44),
// min_period(30, 45), min_period(15, 30) and ml(15).
constexpr band_row rows[] = {
    heading("hist: old Commonwealth radio checks at night"),
    hist_section([] { return reg2_night(); }),
        step().set(19, 1200, 2),
        at(2828, "CIE").when([] { return mh(39); }).act([] { old_commonwealth_rc_dx("CIE", "CIV"); }),
        at(2828, "CIN").when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc_dx("CIN", "CIP"); }),
        at(2828, "CIK").when([] { return ml(20); }).act([] { old_commonwealth_rc_dx("CIK", "CIN"); }),
        at(2216, "CIJ").when([] { return mh(44); }).act([] { old_commonwealth_rc("CIJ", "VEU"); }),
        at(2216, "CIH").when([] { return min_period(30, 45); }).act([] { old_commonwealth_rc("CIH", "CIT"); }),
        at(2216, "CIT").when([] { return min_period(15, 30); }).act([] { old_commonwealth_rc("CIT", "VEU"); }),
        at(2216, "VEU").when([] { return ml(15); }).act([] { old_commonwealth_rc("VEU", "CIT"); }),
        at(2426, "VEK").when([] { return mh(39); }).act([] { old_commonwealth_rc("VEK", "VEO"); }),
        at(2426, "VEP").when([] { return min_period(20, 40); }).act([] { old_commonwealth_rc("VEP", "VEO"); }),
        at(2426, "VEO").when([] { return ml(20); }).act([] { old_commonwealth_rc("VEO", "VEP"); }),
        at(2378, "VED").act([] { send_cond_bug_f1("VVVV DE VED VED K"); }),
        at(2034, "CIK").act([] { send_cond_bug_f1("vvvv CIV CIV DE CIK CIK K"); }),
        at(2400, "CIV").act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(2848, "CIR").act([] { send_cond_bug("vvv DE CIR CIR K"); }),
    end_section(),
};

}  // namespace

// Exposes these rows as band_2_hist through plan_part for band 2, the same way as the other band 2
// parts.
const band_rows band_2_hist = plan_part<rows, 2>;
