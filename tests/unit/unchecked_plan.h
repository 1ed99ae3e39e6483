// Tests only: a plan of rows whose form the compiler has not checked, to see
// what plan_fault finds in broken rows, or to run a slice of a plan's rows.
#pragma once
#include <cstddef>

#include "bandplan/evaluator.h"

namespace unit_tests {
struct door_key;
}

template <>
struct detail::unchecked_door<unit_tests::door_key> {
    static band_plan of(int mhz, int marine, const band_row* rows, int n)
    {
        return band_plan(mhz, marine, band_rows(rows, n));
    }
    template <std::size_t N>
    static band_plan of(int mhz, int marine, const band_row (&rows)[N])
    {
        return of(mhz, marine, rows, static_cast<int>(N));
    }
};
using unchecked_plan = detail::unchecked_door<unit_tests::door_key>;
