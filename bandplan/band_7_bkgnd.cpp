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
#include "stations/services/military_broadcasts.h"
#include "stations/services/mixed_signals.h"

namespace {

// bkgnd_section() opens one block that the final end_section() closes around every row. The two
// step().with() rows set qsa for the carrier rows after them. For non-negative myrand values, 3 +
// myrand() % 3 gives 3, 4 or 5 for the broadcast-band carriers, and 1 + myrand() % 3 then gives 1,
// 2 or 3 for the other stations. The BAC row lists eighteen frequencies and holds in every hour
// except 0, 8 and 16. Frequencies recur across groups, each row with its own test or none: 7513
// appears in tuning, 5AH and NSY, and 7680 in YFA, CSE4 and a carrier.
constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        // tuning and VVV signals of unnamed stations
        at(one_of<7066, 7756>).when(oh).act(tuning),
        at(one_of<7359, 7513, 7941>).when(eh).act(tuning),
        at(one_of<7501, 7021>).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(one_of<7832, 7070, 7106>).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv),
        at(7007).when([] { return oh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        at(7852).when([] { return eh() && t.wSecond % 10 == 0; }).act(random_vvv_bug),
        // teleprinters of named stations
        at(one_of<7428, 7306>, "LQB").when([] { return t.wHour % 5 == 0; }).act([] { rtlx("LQB", 850, 50); }),
        at(7944, "BXM71").when([] { return t.wHour == 21; }).act([] { rtlx("BXM71", 425, 50); }),
        at(7803, "FXP").when([] { return t.wDay % 4 == 0; }).act([] { rtlx("FXP", 850, 50); }),
        at(7658, "YZD").when([] { return t.wHour == 4; }).act([] { rtlx("YZD", 425, 50); }),
        at(7830, "OWS3").when([] { return t.wMinute % 5 == 0; }).act([] { rtlx("OWS3", 850, 50); }),
        at(7670, "RYRYRY").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RYRYRY", 850, 50); }),
        at(7855, "ROK24").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("ROK24", 850, 50); }),
        at(7815, "BAA22").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BAA22", 850, 50); }),
        at(7760, "RGH77").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RGH77", 1000, 50); }),
        at(7715, "RCU71").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RCU71", 1000, 50); }),
        at(7685, "RBV75").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RBV75", 1000, 50); }),
        at(7646, "DDH7").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("DDH7", 850, 50); }),
        at(7625, "HZN47").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("HZN47", 850, 50); }),
        at(7580, "VUD57").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("VUD57", 850, 50); }),
        at(7552, "5ST41").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("5ST41", 850, 50); }),
        at(7512, "ZRO2").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("ZRO2", 850, 50); }),
        at(7510, "HZN").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("HZN", 850, 50); }),
        at(7461, "5YE").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("5YE", 850, 50); }),
        at(7397, "HSW64").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("HSW64", 1000, 50); }),
        at(7350, "BAF44").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BAF44", 850, 50); }),
        at(7319, "SUU").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("SUU", 850, 50); }),
        at(one_of<7978, 7573>, "6XM8").when(oh).act([] { rtlx("6XM8", 425, 100); }),
        at(one_of<7920, 7900, 7760, 7452>, "XVN").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("XVN", 850, 50); }),
        at(one_of<7512, 7972>, "XVH").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("XVH", 850, 50); }),
        at(one_of<7345, 7912, 7372, 7592, 7996>, "YZA").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("YZA", 425, 50); }),
        at(one_of<7915, 7960, 7650, 7923, 7887, 7790, 7430, 7395, 7475, 7688, 7625, 7744, 7520, 7546, 7598, 7667, 7674, 7807>, "BAC")
            .when([] { return t.wHour % 8 != 0; }).act([] { rtlx("BAC", 850, 50); }),
        at(7695, "3MA26").when([] { return oh() && in_span(t.wHour, 0, 14); }).act([] { rtlx("3MA26", 850, 50); }),
        at(7808, "OEM").when([] { return t.wHour % 4 == 0; }).act([] { rtlx("OEM", 850, 100); }),
        at(7980, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7875, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7787, "TASS").when(oh).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7760, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7695, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7645, "RGE36").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("RGE36 TASS MOSCOW", 850, 50); }),
        at(7615, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7560, "RPT30").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("RPT30 TASS MOSCOW", 850, 50); }),
        at(7515, "TASS").when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(7946, "9DM").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("9DM", 850, 50); }),
        at(7916, "DGG").when([] { return t.wHour % 6 == 0; }).act([] { rtlx("DGG", 850, 75); }),
        // teleprinters whose period tests the minute
        at(7342, "FLLS").when(day).act([] { rtlx_cond("FLLS", 425, 50, 13); }),
        at(one_of<7474, 7547, 7822>, "MUL").act([] { rtlx_cond("MUL", 850, 50, 5); }),
        at(one_of<7695, 7895>, "PRAHA").act([] { rtlx_cond("PRAHA PTT", 850, 50, 5); }),
        at(7540, "RYRYRYRY").act([] { rtlx_cond("RYRYRYRY", 425, 100, 8); }),
        at(one_of<7680, 7730>, "YFA").act([] { rtlx_cond("YFA", 850, 50, 10); }),
        at(one_of<7500, 7932>, "CCS").act([] { rtlx_cond("CCS", 425, 75, 5); }),
        at(7719, "KNY23").act([] { rtlx_cond("KNY23", 425, 50, 7); }),
        at(7660, "XVT").act([] { rtlx_cond("XVT", 850, 50, 11); }),
        at(one_of<7317, 7988, 7340>, "7OC").act([] { rtlx_cond("QRK IMI DE 7OC", 850, 50, 10); }),
        at(7930, "UPOL").act([] { rtlx_cond("UPOL", 850, 50, 10); }),
        at(one_of<7891, 7896>, "OEC").act([] { rtlx_cond("OEC", 850, 50, 8); }),
        at(7680, "CSE4").act([] { rtlx_cond("CSE4", 850, 50, 5); }),
        at(one_of<7964, 7840, 7353>, "CTD").act([] { rtlx_cond("CTD", 850, 75, 4); }),
        at(7905, "yav").act([] { rtlx_cond("yav", 850, 50, 8); }),
        at(one_of<7725, 7987, 7694, 7845, 7975>, "WARSZAWA").act([] { rtlx_cond("PTT WARSZAWA", 850, 50, 5); }),
        at(one_of<7705, 7402, 7759>, "5AF").act([] { rtlx_cond("5AF", 850, 50, 6); }),
        at(one_of<7513, 7643, 7797>, "5AH").act([] { rtlx_cond("5AH", 850, 50, 9); }),
        at(one_of<7445, 7937>, "Z2A").act([] { rtlx_cond("Z2A", 850, 50, 12); }),
        at(one_of<7572, 7980, 7513, 7337>, "NSY").act([] { rtlx_cond("NSY", 850, 75, 4); }),
        at(one_of<7605, 7476, 7455, 7475, 7368>, "GYA").act([] { rtlx_cond("GYA", 1000, 50, 3); }),
        at(one_of<7642, 7390, 7729>, "GYA").act([] { rtlx_cond("GYA", 1000, 50, 4); }),
        at(one_of<7620, 7657, 7563, 7546, 7645, 7595>, "GYA").act([] { rtlx_cond("GYA", 1000, 50, 3); }),
        at(above_up_to(7680, 7683), "GXQ").act([] { rtlx_cond("GXQ", 1000, 50, 3); }),
        at(above_up_to(7708, 7713), "GYA").act([] { rtlx_cond("GYA", 1000, 50, 3); }),
        at(one_of<7776, 7780, 7905, 7960, 7788, 7835, 7937>, "GYA").act([] { rtlx_cond("GYA", 1000, 50, 3); }),
        at(7095).act([] { rtlx_cond("QST DE W1AW", 170, 45, 6); }),
        at(one_of<7343, 7365>, "5ST").act([] { rtlx_cond_50_850("5ST", 8); }),
        at(one_of<7504, 7722, 7902, 7784>, "5ST").act([] { rtlx_cond_50_850("5ST", 7); }),
        // data bursts
        at(one_of<7477, 7624>).act([] { data(200, 2); }),
        at(one_of<7553, 7948>).when(oh).act([] { data(100, 1); }),
        at(one_of<7723, 7831>).when(eh).act([] { data(100, 1); }),
        // the band's background scan
        step([] { get_background(291, background_tab_07, prob_tab_07); }),
        // single-letter beacons
        at(one_of<7395, 7678>, "U").set(20, 600, 4).act([] { send_still(plus_blanks<"U", 6>); }),
        at(one_of<7550, 7453>, "R").set(17, 1000, 2).act([] { send_still(plus_blanks<"R", 17>); }),
        at(7039).act(cluster_beacon),
        at(7027, "V").set(18, 1000, 2).act([] { send_still(plus_blanks<"V", 6>); }),
        at(7122, "V").when(ed).set(18, 1000).act([] { send_still(plus_blanks<"V", 6>); }),
        at(7383, "N").when(od).set(17, 1600, 2).act([] { send_still(plus_blanks<"N", 12>); }),
        // carriers of the broadcast band, then of other stations
        step().with([] { qsa = 3 + static_cast<int>(myrand() % 3); }),
        at(one_of<7215, 7325, 7140, 7120, 7105, 7150, 7160, 7175, 7180, 7230, 7235, 7260, 7270, 7285, 7295>).act([] { n0n(800); }),
        at(one_of<7170, 7195, 7200, 7210, 7225, 7245>).act([] { n0n(900); }),
        at(one_of<7135, 7125, 7155, 7190, 7205, 7265>).act([] { n0n(1300); }),
        at(one_of<7220, 7290, 7280>).when(oh).act([] { n0n(1500); }),
        at(one_of<7255, 7240, 7275>).when(eh).act([] { n0n(1500); }),
        step().with([] { qsa = 1 + static_cast<int>(myrand() % 3); }),
        at(7410).set(KEEP, KEEP, 1).act([] { n0n(1600); }),
        at(7405).when([] { return t.wHour == 6; }).act([] { n0n(1600); }),
        at(7455).when([] { return in_span(t.wHour, 0, 6); }).act([] { n0n(1500); }),
        at(7505).when([] { return in_span(t.wHour, 0, 6); }).act([] { n0n(1500); }),
        at(one_of<7450, 7695, 7490, 7970>).when(oh).act([] { n0n(1500); }),
        at(one_of<7925, 7680, 7462>).when(eh).act([] { n0n(1600); }),
        at(one_of<7310, 7380, 7177, 7894>).when(oh).act([] { n0n(1400); }),
        at(one_of<7870, 7355, 7510, 7854>).when(eh).act([] { n0n(700); }),
        // fax, radar and interference
        at(one_of<7640, 7575>).when([] { return t.wHour % 4 == 0; }).act([] { fax(120, 576); }),
        at(7762).when([] { return t.wHour % 4 == 0; }).act([] { fax(120, 576); }),
        at(7530).when(od).act(radar),
        at(7216).when(ed).act(undef_qrm),
        at(7912).when(od).act(undef_qrm),
    end_section(),
};

}  // namespace

// Built by plan_part from the file-local rows, as every part is. Within the block the rows keep
// their written order. The get_background step, given 291 with background_tab_07 and prob_tab_07,
// comes after the data bursts and before the single-letter beacons. The random_vvv rows, whose
// tests hold only when the second is a multiple of 10 (0, 10, ... 50), come near the start.
const band_rows band_7_bkgnd = plan_part<rows, 7>;
