// The band plan of 1000-1999 kHz: two military nets; radio beacons.
#include "bandplan/band_1/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("two military nets"),
    at(1735).act([] { duplex_fix_ncs_f1(6, _2ta, 3); }),
    at(one_of<1677, 1778, 1876, 1925>).act(low_pwr_mil),

    heading("radio beacons"),
    at(table_loop(ndb_khz, 1010, 1750)).act(beacon_loop),
};

}  // namespace

const band_rows band_1_nets = plan_part<rows, 1>;
