// A table loop none of whose kHz lies in its range.
// expect: broken_row<form_fault::table_loop_without_khz_in_range, at_row<0>, at_khz<3010>, fixed_text<1>{""}>
#include "bandplan/evaluator.h"

namespace {
constexpr int beacon_khz[] = {3005, 3999};
constexpr band_row rows[] = {
    at(table_loop(beacon_khz, 3010, 3750)).act([] {}),
};
}  // namespace

const band_plan band_3_broken = one_part_plan<rows, 3, 4>;  // here
