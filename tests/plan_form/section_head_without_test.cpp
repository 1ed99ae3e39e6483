// A section whose head has no test, in a plan of one part.
// expect: broken_row<form_fault::section_head_without_test, at_row<1>, no_khz, fixed_text<1>{""}>
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    heading("coast stations"),
    section(nullptr),
        at(1618, "GND").act([] {}),
    end_section(),
};
}  // namespace

const band_plan band_1_broken = one_part_plan<rows, 1, 4>;  // here
