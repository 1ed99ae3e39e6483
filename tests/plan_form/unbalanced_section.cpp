// An end that closes no section; a section left open (the row of its head).
// expect: broken_row<form_fault::end_without_section, at_row<3>, no_khz, fixed_text<1>{""}>
// expect: broken_row<form_fault::section_left_open, at_row<0>, no_khz, fixed_text<1>{""}>
#include "bandplan/evaluator.h"

namespace {
constexpr band_row closes_twice[] = {
    hist_section(),
        at(6237, "SVO").act([] {}),
    end_section(),
    end_section(),
};
constexpr band_row left_open[] = {
    hist_section(),
    bkgnd_section(),
        at(6237, "SVO").act([] {}),
    end_section(),
};
}  // namespace

const band_rows band_6_closes_twice = plan_part<closes_twice, 6>;  // here
const band_rows band_6_left_open = plan_part<left_open, 6>;  // here
