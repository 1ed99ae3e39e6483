// The band plan of 1000-1999 kHz: background: tuning carriers, V runs,
// interference, the band's table and the carriers.
#include "bandplan/band_1/parts.h"

namespace {

// get_background is given n = 116, so only the first 116 of the 128 pairs of background_tab_01 are
// read. The qsa draws give 2..5 with tones 900..1199 on the every-9 range, and 1602 uses a tone of
// 1500. By night, qsa is 0 or 1 with tones 1300..1899.
constexpr band_row rows[] = {
    heading("background: tuning carriers, V runs, interference, the band's table and the carriers"),
    bkgnd_section(),
        at(one_of<1853, 1874>).act(tuning),
        at(one_of<1714, 1919>).when([] { return cond(9); }).act(random_vvv),
        at(1804).when(ed).act(undef_qrm),
        at(1978).when(od).act(undef_qrm),
        step([] { get_background(116, background_tab_01, prob_tab_01); }),
        step().with([] { qsa = 2 + std::rand() % 4; }),
        at(range(1008, 1593).every(9)).act([] { n0n(900 + std::rand() % 300); }),
        at(1602).set(KEEP, KEEP, 1).act([] { n0n(1500); }),
        section(night),
            step().with([] { qsa = std::rand() % 2; }),
            at(range(1000, 1690).every(10)).act([] { n0n(1300 + std::rand() % 600); }),
        end_section(),
        at(1734).set(KEEP, KEEP, 0).act([] { n0n(1300); }),
    end_section(),
};

}  // namespace

// Turns these background rows into a band part; each kHz here divided by 1000 gives 1.
const band_rows band_1_background = plan_part<rows, 1>;
