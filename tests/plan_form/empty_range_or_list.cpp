// A range that ends below its start; a list of no kHz.
// expect: broken_row<form_fault::empty_range, at_row<0>, at_khz<7700>, fixed_text<4>{"GKA"}>
// expect: broken_row<form_fault::empty_list, at_row<1>, no_khz, fixed_text<4>{"OST"}>
#include "bandplan/evaluator.h"

namespace {
constexpr band_row reversed[] = {
    at(range(7700, 7600), "GKA").act([] {}),
};
constexpr band_row no_values[] = {
    heading("coast stations"),
    at(freq_test(khz_kind::list, 0, 0, nullptr, 0), "OST").act([] {}),
};
}  // namespace

const band_rows band_7_reversed = plan_part<reversed, 7>;  // here
const band_rows band_7_no_values = plan_part<no_values, 7>;  // here
