// Rows taken as a part or a plan without the check of their form.
// expect: error: static assertion failed: a table of rows becomes a part only through plan_part<rows, mhz>, which checks its form
// expect: error: static assertion failed: a table of rows becomes a plan only through one_part_plan<rows, mhz, marine>, which checks its form
// expect: error: 'constexpr band_rows::band_rows(const band_row*, int)' is private within this context
// expect: error: no matching function for call to 'band_plan::band_plan(int, int, const band_row*, int)'
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    at(4231, "A7D").act([] {}),
};
}  // namespace

const band_rows band_4_part(rows);  // here
const band_plan band_4_plan(4, 4, rows);  // here
const band_rows band_4_counted(&rows[0], 1);  // here
const band_plan band_4_counted_plan(4, 4, &rows[0], 1);  // here
