// The band plan of 1000-1999 kHz: amateur band; background: teleprinter and
// voice.
#include "bandplan/band_1/parts.h"

namespace {

// The traffic row covers 1811..1829 kHz on day values up to 5. rtlx plays in 1831..1849 only when
// the second is a multiple of six, which is ten seconds a minute (0, 6, ..., 54), and voice fills
// 1852..1998.
constexpr band_row rows[] = {
    heading("amateur band"),
    at(range(1811, 1829)).when([] { return t.wDayOfWeek <= 5; }).act(amateur_tfc),
    otherwise().act(contest_qso),
    at(1825).when([] { return cond(9); }).act(german_qso),
    at(1831).when([] { return cond(9); }).act(polish_qso),
    at(1818, "K6XV").when([] { return eh() && night(); }).set(21, 1400, 1)
        .act([] { send_still("QST QST QST DE K6XV K6XV K6XV *             "); }),

    heading("background: teleprinter and voice"),
    bkgnd_section(),
        at(range(1831, 1849)).when([] { return t.wSecond % 6 == 0; }).act([] { rtlx("RYRYRY", 170, 45); }),
        at(range(1852, 1998)).act([] { fone_cond(4); }),
    end_section(),
};

}  // namespace

const band_rows band_1_amateur = plan_part<rows, 1>;
