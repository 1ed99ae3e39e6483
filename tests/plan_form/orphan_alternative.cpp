// An alternative after a step: it follows no entry.
// expect: broken_row<form_fault::orphan_alternative, at_row<2>, no_khz, fixed_text<4>{"A7D"}>
// expect: error: static assertion failed: a row breaks the form of the band plan
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    at(4231, "A7D").act([] {}),
    step([] {}),
    otherwise("A7D").act([] {}),
};
}  // namespace

const band_rows band_4_broken = plan_part<rows, 4>;  // here
