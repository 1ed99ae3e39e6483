// The 6 MHz band plan: its background block.
#include "bandplan/band_6/parts.h"

namespace {

// Each row names a frequency, or a set of them through one_of, and may add a test in when and an
// action in act. Most tests are hour patterns. For example, at 12:00 the wHour % 4, % 6 and % 3
// tests all hold, so the BSB29, YZA, BJZ and TASS rows all pass, while at 13:00 none of them does.
// The 6898/6864/6915 row holds except at hours 0, 8 and 16. The otherwise() row has no frequency
// of its own, so it relies on its place just after the 6950 row. The step that draws qsa (2 +
// myrand() % 3, giving 2, 3 or 4) comes after get_background and before the broadcast carriers, so
// only rows below it see the new value. The later set(KEEP, KEEP, 1) step then replaces it for the
// rows that follow.
constexpr band_row rows[] = {
    heading("background"),
    bkgnd_section(),
        // tuning dashes and V runs
        at(one_of<6057, 6772>).when(oh).act(tuning),
        at(one_of<6949, 6226, 6511>).when(eh).act(tuning),
        at(one_of<6122, 6359>).when([] { return oh() && second_tenth(); }).act(random_vvv_bug),
        at(6629).when([] { return eh() && second_tenth(); }).act(random_vvv_bug),
        at(6821).when([] { return oh() && second_tenth(); }).act(random_vvv),
        at(6988).when([] { return eh() && second_tenth(); }).act(random_vvv),
        // teleprinters and data bursts
        at(6985).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BSB29", 850, 50); }),
        at(6970).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RBT54", 850, 50); }),
        at(6920).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RGC70", 850, 50); }),
        at(6830).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RDW72", 850, 50); }),
        at(6815).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("RYRYRY", 850, 50); }),
        at(6814).when([] { return t.wHour == 22; }).act([] { rtlx("QRA DE BAL34 ZHC?", 850, 50); }),
        at(6918).when([] { return t.wHour % 6 == 0; }).act([] { rtlx("YZA", 850, 50); }),
        at(6879).when([] { return t.wHour % 6 == 0; }).act([] { rtlx("BJZ", 850, 50); }),
        at(one_of<6898, 6864, 6915>).when([] { return t.wHour % 8 != 0; }).act([] { rtlx("BAC", 850, 50); }),
        at(6974).when([] { return t.wHour % 4 == 0; }).act([] { rtlx("BDF", 850, 50); }),
        at(one_of<6858, 6829>).when([] { return t.wHour % 5 == 0; }).act([] { rtlx("ZAA", 425, 50); }),
        at(6950).when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        otherwise().when(night).act([] { rtlx("GFL22", 850, 50); }),
        at(6930).when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(6870).when([] { return t.wHour % 3 == 0; }).act([] { rtlx("TASS MOSCOW", 850, 50); }),
        at(one_of<6816, 6743, 6943>).when(oh).act([] { rtlx("VOA KAVALA", 850, 50); }),
        at(one_of<6748, 6907>).when(oh).act([] { data(100, 1); }),
        at(6851).when(eh).act([] { data(100, 1); }),
        at(6388).when([] { return in_set(t.wHour, {10, 17}); }).act([] { rtlx("EBA", 850, 75); }),
        at(6540).when([] { return t.wMonth != 8; }).act([] { rtlx_cond("RYRY", 425, 50, 7); }),
        at(6715).act([] { rtlx_cond("AIF", 850, 125, 4); }),
        at(6766).act([] { rtlx_cond("EBA", 6000, 100, 6); }),
        at(6836).act([] { rtlx_cond("NNN0NXT", 170, 100, 19); }),
        at(6881).act([] { rtlx_cond("NNN0ICE", 170, 100, 18); }),
        // the band's table, then the broadcast carriers at a strength drawn on every pass
        step([] { get_background(323, background_tab_06, prob_tab_06); }),
        step().with([] { qsa = 2 + static_cast<int>(myrand() % 3); }),
        at(one_of<6175, 6005, 6010, 6030, 6050, 6065, 6080, 6110, 6190>).act([] { n0n(800); }),
        at(one_of<6060, 6020, 6040, 6125, 6140, 6160, 6195>).act([] { n0n(900); }),
        at(one_of<6000, 6180, 6015, 6070, 6085, 6095, 6120, 6130, 6165>).act([] { n0n(1200); }),
        at(one_of<6055, 6075, 6090, 6105, 6115, 6150>).when(eh).act([] { n0n(1400); }),
        at(one_of<6200, 6100, 6025, 6035, 6155, 6170, 6185>).when(oh).act([] { n0n(1600); }),
        at(one_of<6045, 6135, 6145>).when(eh).act([] { n0n(1900); }),
        // other carriers at strength 1, and the radar
        step().set(KEEP, KEEP, 1),
        at(6617).act([] { n0n(1600); }),
        at(6106).when([] { return h(10); }).act([] { n0n(1500); }),
        at(6937).when([] { return h(12); }).act([] { n0n(1600); }),
        at(6990).when(oh).act([] { n0n(1900); }),
        at(one_of<6790, 6822, 6890>).when(oh).act([] { n0n(1500); }),
        at(one_of<6805, 6875, 6987, 6910>).when(eh).act([] { n0n(1600); }),
        at(one_of<6500, 6775, 6670, 6625, 6560>).when([] { return t.wHour % 3 == 0; }).act([] { n0n(1700); }),
        at(one_of<6727, 6600, 6465, 6760, 6635>).when([] { return t.wHour % 3 == 0; }).act([] { n0n(1300); }),
        at(one_of<6485, 6440, 6655, 6740, 6545>).when([] { return t.wHour % 4 == 0; }).act([] { n0n(700); }),
        at(one_of<6565, 6687, 6763, 6630, 6455>).when([] { return t.wHour % 4 == 0; }).act([] { n0n(900); }),
        at(one_of<6610, 6550, 6507>).when([] { return t.wHour % 5 == 0; }).act([] { n0n(1100); }),
        at(6316).when([] { return ct(1700, 1830) || ct(2240, 2340); }).act([] { n0n(1600); }),
        at(6097).when([] { return cond(9); }).act([] { n0n(1600); }),
        at(6739).act(radar),
    end_section(),
};

}  // namespace

// Hands the rows array to the rest of the plan as a band_rows made by plan_part. The array is
// passed as a template argument, so it has to stay constexpr with static storage. Because it sits
// in an anonymous namespace, this constant is the only name by which other files reach it.
const band_rows band_6_background = plan_part<rows, 6>;
