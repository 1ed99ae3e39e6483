// The background of 8000-8999 kHz: tuning noises and random calls,
// teleprinter recordings, data bursts, the band's table, three beacons,
// carriers, a fax recording and a radar sound.
#include "bandplan/band_8/parts.h"

namespace {

// Several rows gate on t.wHour modulo 3, 4 or 6, so they come and go hour by hour. The step after
// get_background draws qsa as (myrand() & 1) + 2, which is 2 or 3, and the three single-letter
// beacons are keyed at that value. The next step keeps the first two settings and sets the third
// to 1 for the carriers, fax and radar. The fax row runs through all of hours 8 and 11 and also in
// three ct windows.
constexpr band_row rows[] = {
    heading("background"),
    // background
    bkgnd_section(),
        at(one_of<8326, 8781>).when(oh).act(tuning),
        at(one_of<8253, 8689>).when(eh).act(tuning),
        at(one_of<8019, 8403>).when([] { return oh() && second_tenth(); }).act(random_vvv),
        at(one_of<8114, 8331, 8531>).when([] { return eh() && second_tenth(); }).act(random_vvv),
        at(8105, "BSB").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BSB", 850, 50); }),
        at(one_of<8108, 8063, 8095>).act([] { rtlx_cond("ry", 425, 200, 3); }),
        at(8137, "TCY1").when(oh).act([] { rtlx("TCY1", 425, 50); }),
        at(one_of<8341, 8330>, "RFVI").when([] { return t.wHour != 5; }).act([] { rtlx("RFVI", 425, 100); }),
        at(8965, "AIF").act([] { rtlx_cond("AIF", 850, 125, 5); }),
        at(8140, "RNN51").when([] { return t.wHour == 9; }).act([] { rtlx("RNN51", 425, 50); }),
        at(8131, "YWQ").when([] { return t.wHour % 6 != 0; }).act([] { rtlx("YWQ", 850, 50); }),
        at(8175).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("KYODO TOKYO ", 850, 50); }),
        at(one_of<8005, 8040, 8030>).when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(one_of<8090, 8140>, "SUC").act([] { rtlx_cond("SUC", 425, 50, 7); }),
        at(8137, "7ZQ32").act([] { rtlx_cond("7ZQ32", 425, 50, 11); }),
        at(8528, "EBA").when([] { return in_set(t.wHour, {10, 17}); }).act([] { rtlx("EBA", 850, 75); }),
        at(8077).when(oh).act([] { data(100, 1); }),
        at(8174).when(eh).act([] { data(100, 1); }),
        at(one_of<8623, 8310>).act(qyt4),
        at(8110, "WSY").act([] { rtlx("WSY", 425, 50); }),
        at(8677, "UGC").when([] { return mh(29); }).act([] { rtlx_cond_50_425("UGC", 2); }),
        step([] { get_background(328, background_tab_08, prob_tab_08); }),
        step().with([] { qsa = static_cast<int>(myrand() & 1) + 2; }),
        // single-letter beacons at the strength just drawn
        at(8651, "R").set(17, 1000).act([] { send_still(plus_blanks<"R", 12>); }),
        at(8821, "P").set(17, 1000).act([] { send_still(plus_blanks<"P", 12>); }),
        at(8498, "L").set(12, 1000).act([] { send_still(plus_blanks<"L", 4>); }),
        step().set(KEEP, KEEP, 1),
        // carriers, fax and radar
        at(one_of<8665, 8960, 8005, 8875, 8580, 8652>).when([] { return t.wHour % 3 == 0; }).act([] { n0n(1400); }),
        at(one_of<8007, 8080>).when([] { return t.wHour % 4 == 0; }).act([] { n0n(900); }),
        at(8682).when([] { return h(8) || h(11) || ct(245, 315) || ct(1430, 1500) || ct(1930, 2000); }).act([] { fax(120, 576); }),
        at(8121).act(radar),
    end_section(),
};

}  // namespace

// Exposed through plan_part with 8 as the band.
const band_rows band_8_background = plan_part<rows, 8>;
