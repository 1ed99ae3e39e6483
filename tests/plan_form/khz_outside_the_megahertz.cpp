// A list with a kHz of the next megahertz.
// expect: broken_row<form_fault::khz_outside_the_megahertz, at_row<1>, at_khz<9010>, fixed_text<4>{"IAR"}>
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    at(8425, "IAR").act([] {}),
    at(one_of<8470, 9010>, "IAR").act([] {}),
};
}  // namespace

const band_rows band_8_broken = plan_part<rows, 8>;  // here
