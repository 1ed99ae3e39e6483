// The band plan of 3000-3999 kHz: background.
#include "bandplan/band_3/parts.h"

namespace {

// Everything after the heading sits inside the bkgnd_section() that end_section() closes, so new
// background rows belong before end_section(). Rows are listed rather than keyed by frequency. For
// example, 3395 and 3325 each appear in two rows with different conditions. The two step() rows
// have no frequency. The one whose with() assigns qsa (1 + rnd(2) at night, 1 otherwise) stands
// directly before the n0n rows, so keep it there when reordering. Several n0n rows call set(KEEP,
// KEEP, 0) and give a number only for the third setting.
constexpr band_row rows[] = {
    heading("background"),
    // background: tuning carriers, V runs, teleprinters, the band's table, carriers
    bkgnd_section(),
        at(3077).when(oh).act(tuning),
        at(3138).when(eh).act(tuning),
        at(one_of<3284, 3647>).when([] { return second_tenth() && oh(); }).act(random_vvv_bug),
        at(one_of<3342, 3758>).when([] { return second_tenth() && eh(); }).act(random_vvv_bug),
        at(one_of<3472, 3868>).when([] { return second_tenth() && oh(); }).act(random_vvv),
        at(one_of<3542, 3943>).when([] { return second_tenth() && eh(); }).act(random_vvv),
        at(3235).when([] { return ct(2030, 1400); }).act([] { rtlx("WBR", 425, 50); }),
        at(3025).when(night).act([] { rtlx_cond("ODT", 425, 50, 14); }),
        at(3836).when(night).act([] { rtlx_cond("5HD", 425, 50, 15); }),
        step([] { get_background(233, background_tab_03, prob_tab_03); }),
        at(3957).when(night).act([] { fax(120, 288); }),
        at(3377).when([] { return ct(445, 615) || ct(1545, 30); }).act([] { fax(90, 576); }),
        at(one_of<3027, 3129, 3331, 3447, 3779, 3884, 3944>).act(hell),
        at(one_of<3283, 3391>).when(oh).act([] { data(100, 1); }),
        at(one_of<3833, 3911>).when(eh).act([] { data(100, 1); }),
        step().with([] { qsa = night() ? 1 + rnd(2) : 1; }),
        at(3200).when([] { return h(3); }).act([] { n0n(1400); }),
        at(3220).when([] { return h(12); }).act([] { n0n(1600); }),
        at(3395).when([] { return h(11); }).set(KEEP, KEEP, 0).act([] { n0n(1500); }),
        at(3255).act([] { n0n(1300); }),
        at(3322).when([] { return h(9); }).act([] { n0n(1700); }),
        at(one_of<3324, 3359>).when([] { return h(1); }).act([] { n0n(1600); }),
        at(one_of<3325, 3365, 3385>).when([] { return h(10); }).set(KEEP, KEEP, 0).act([] { n0n(1600); }),
        at(one_of<3205, 3223, 3232, 3305, 3935>).when([] { return ct(2200, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(one_of<3241, 3259>).when([] { return ct(200, 500) || ct(900, 1500) || hh(20); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3214).when([] { return ct(2100, 1500); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(one_of<3250, 3295, 3355, 3375>).when([] { return ct(2200, 100) || ct(300, 600) || ct(1000, 1600); }).set(KEEP, KEEP, 0)
            .act([] { n0n(1800); }),
        at(3277).when([] { return ct(2200, 100) || ct(300, 500) || ct(1000, 1600); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3325).when([] { return ct(2200, 900); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3395).when([] { return ct(2300, 1700); }).set(KEEP, KEEP, 0).act([] { n0n(1800); }),
        at(3335).when([] { return h(9); }).act([] { n0n(1800); }),
        at(3608).when(ed).act(undef_qrm),
        at(3956).when(od).act(undef_qrm),
        at(3053).act(courier),
    end_section(),
};

}  // namespace

// rows can be passed to plan_part as a template argument because it is a constexpr array with
// static storage. The anonymous namespace gives it internal linkage, so the coast, military and
// navies parts can each define their own rows array without a clash at link time.
const band_rows band_3_background = plan_part<rows, 3>;
