// An entry without a kHz.
// expect: broken_row<form_fault::entry_without_frequency_test, at_row<1>, no_khz, fixed_text<6>{"DHJ59"}>
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    at(5018, "DHJ58").act([] {}),
    at(freq_test(), "DHJ59").act([] {}),
};
}  // namespace

const band_rows band_5_broken = plan_part<rows, 5>;  // here
