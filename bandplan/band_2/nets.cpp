// The band plan of 2000-2999 kHz: military nets.
#include "bandplan/band_2/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("military nets"),
    at(2273).act([] { duplex_fix_ncs_f1(5, _1ta, 3); }),
    at(2051).act([] { duplex_fix_ncs_f1(4, _3ta, 3); }),
    at(2262).act([] { duplex_fix_osn(4, _3ta); }),
    at(2137).act([] { duplex_fix_osn(6, _2ta); }),
    at(2479).act([] { duplex_fix_osn(5, _1ta); }),
    at(2215).when([] { return night() && eh(); }).act([] { duplex_fix_ncs(7, _11tank_div, 3); }),
    at(one_of<2096, 2170, 2274, 2348, 2422>).when(night).act(low_pwr_mil),
    at(one_of<2529, 2549, 2573, 2625, 2675, 2726, 2749, 2775, 2801, 2824, 2876, 2945>).when(night).act(low_pwr_mil),
    at(2398, "MTY").act([] { nkvd_3("MTY"); }),
    at(2448, "N3B").act([] { nkvd_3("N3B"); }),
    at(2476, "2AH").act([] { nkvd_3("2AH"); }),
    at(2524, "67L").act([] { nkvd_3("67L"); }),
    at(2624, "53P").act([] { nkvd_3("53P"); }),
    at(2626, "T6P").act([] { nkvd_3("T6P"); }),
    at(2723, "4OB").act([] { nkvd_3("4OB"); }),
    at(2752, "3RK").act([] { nkvd_3("3RK"); }),
    at(2777, "3VC").act([] { nkvd_3("3VC"); }),
    at(2826, "9UQ").act([] { nkvd_3("9UQ"); }),
    at(2900, "CDW").act([] { nkvd_3("CDW"); }),
    at(2925, "7BI").act([] { nkvd_3("7BI"); }),
    at(2975, "3IM").act([] { nkvd_3("3IM"); }),
    at(2249, "LPD").act([] { mil_low_level_2("LPD"); }),
    at(2302, "EV").act([] { mil_low_level_2("EV"); }),
    at(2449, "MTL").act([] { mil_low_level_2("MTL"); }),
    at(2548, "WLG").act([] { mil_low_level_2("WLG"); }),
    at(2674, "SKL").act([] { mil_low_level_2("SKL"); }),
    at(2774, "ZWZ").act([] { mil_low_level_2("ZWZ"); }),
    at(2804, "MRK").act([] { mil_low_level_2("MRK"); }),
    at(2949, "AND").act([] { mil_low_level_2("AND"); }),
    at(2972, "BRZ").act([] { mil_low_level_2("BRZ"); }),
};

}  // namespace

const band_rows band_2_nets = plan_part<rows, 2>;
