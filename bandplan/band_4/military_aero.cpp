// The 4 MHz aeronautical and air-force stations.
#include "bandplan/band_4/parts.h"

namespace {

// The FDG rows split the year into six two-month spans, each on its own frequency, so month 5 keys
// FDG on 4788. FDI7, FDI8 and FDC23 use three four-month spans, and FDE2 and FDY use two halves.
// 4612 is shared: FDG5 takes it in months 1 to 4 and FDI8 in months 5 to 8. The three AWD rows on
// 4570 differ only in their minute test; AWD answers AWB in the first and calls AVN or YAV in the
// others. FDE2 passes KEEP and 888 where the step gave 19 and 1000.
constexpr band_row rows[] = {
    heading("aeronautical and air-force stations"),
    // aeronautical fixed circuits and air-ground stations
    at(4854, "PVB").when(reg2_night).act([] { aero_fixed("PVR", "PVB", 5); }),
    at(4525, "5ST").when(reg2_night).act([] { aero_fixed("ZUJ", "5ST", 5); }),
    at(4570, "AWD").when([] { return reg3m_night() && min_period(20, 40); }).act([] { aero_fixed("AWB", "AWD", 5); }),
    at(4570, "AWD").when([] { return reg3m_night() && ml(20); }).act([] { aero_fixed("AWD", "AVN", 5); }),
    at(4570, "AWD").when([] { return reg3m_night() && mh(39); }).act([] { aero_fixed("AWD", "YAV", 5); }),
    at(4250).act(norway_aero),
    at(4110).act(norway_aero_qsx),
    at(4164, "WBC").when(oh).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
    at(4166, "TXD").when([] { return cond(10); }).act([] { gnd_ans_acft("TXD"); }),
    at(4500, "DENNE").when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(4464).act(rus_acft_sos),
    at(4575, "CSE7").act([] { old_aero_qte(2, "CSE7"); }),
    // air-force markers, by the month, at the settings of this step
    step().set(19, 1000, 4),
    at(4559, "FDG5").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG5 FDG5 FDG5 AR", 15>); }),
    at(4612, "FDG5").when([] { return in_span(t.wMonth, 1, 4); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG5 FDG5 FDG5 AR", 15>); }),
    at(4595, "FDE").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE FDE FDE AR", 15>); }),
    at(4280, "FDE14").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE14 FDE14 FDE14 AR", 15>); }),
    at(4450, "FDG").when([] { return in_span(t.wMonth, 1, 2); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4555, "FDG").when([] { return in_span(t.wMonth, 3, 4); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4788, "FDG").when([] { return in_span(t.wMonth, 5, 6); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4596, "FDG").when([] { return in_span(t.wMonth, 7, 8); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4620, "FDG").when([] { return in_span(t.wMonth, 9, 10); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4922, "FDG").when([] { return in_span(t.wMonth, 11, 12); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(4468, "FDI7").when([] { return in_span(t.wMonth, 1, 4); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI7 FDI7 FDI7 AR", 15>); }),
    at(4617, "FDI7").when([] { return in_span(t.wMonth, 5, 8); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI7 FDI7 FDI7 AR", 15>); }),
    at(4843, "FDI7").when([] { return in_span(t.wMonth, 9, 12); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI7 FDI7 FDI7 AR", 15>); }),
    at(4582, "FDI8").when([] { return in_span(t.wMonth, 1, 4); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(4612, "FDI8").when([] { return in_span(t.wMonth, 5, 8); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(4941, "FDI8").when([] { return in_span(t.wMonth, 9, 12); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(4598, "FDC23").when([] { return in_span(t.wMonth, 1, 4); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(4638, "FDC23").when([] { return in_span(t.wMonth, 5, 8); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(4910, "FDC23").when([] { return in_span(t.wMonth, 9, 12); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(4753, "FDE2").when([] { return in_span(t.wMonth, 1, 6); }).set(KEEP, 888)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(4882, "FDE2").when([] { return in_span(t.wMonth, 7, 12); }).set(KEEP, 888)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(4856, "FDY").when([] { return in_span(t.wMonth, 1, 6); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(4411, "FDY").when([] { return in_span(t.wMonth, 7, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(4988).act(faf),
    step(stn),
};

}  // namespace

// Exports this table under its own name, built by plan_part with the same 4 as the other band_4
// parts.
const band_rows band_4_military_aero = plan_part<rows, 4>;
