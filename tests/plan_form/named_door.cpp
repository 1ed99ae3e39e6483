// A library file that names a class after the tests' door gains nothing:
// unchecked rows (an orphan alternative, a kHz of the next megahertz) stay
// out of every part and plan.
// expect: error: 'constexpr band_rows::band_rows(const band_row*, int)' is private within this context
// expect: error: 'constexpr band_plan::band_plan(int, int, const band_rows&)' is private within this context
#include "bandplan/evaluator.h"

namespace {
constexpr band_row rows[] = {
    step([] {}),
    otherwise("A7D").act([] {}),
    at(5231, "A7D").act([] {}),
};
}  // namespace

struct unchecked_plan {
    static band_plan of()
    {
        return band_plan(4, 4, band_rows(rows, 3));  // here
    }
};

const band_plan band_4_plan = unchecked_plan::of();
