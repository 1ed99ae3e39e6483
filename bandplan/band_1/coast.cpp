// The band plan of 1000-1999 kHz: naval tape, one kHz a day; coast stations,
// ships and maritime procedures.
#include "bandplan/band_1/parts.h"

namespace {

// The g23 tapes give each day value 1..6 one kHz, so a day value of 0 selects none of them. 1830
// kHz is used twice: by g23a on day 3 with 900 in set's second place, and by g23b on day 5 with
// 800. The VAC gate holds in hour 1 at minutes 0..29, in hours 4, 16 and 18 at minutes 0..19, and
// in hour 20 at minutes 50..59, so at 16:25 it fails. GKZ at 1869 and the 1933 row play only in
// odd minutes.
constexpr band_row rows[] = {
    heading("naval tape, one kHz a day"),
    at(1679, "g23a").when([] { return t.wDayOfWeek == 1; }).set(27, 900, 3)
        .act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1745, "g23a").when([] { return t.wDayOfWeek == 2; }).set(27, 900, 3)
        .act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1830, "g23a").when([] { return t.wDayOfWeek == 3; }).set(27, 900, 3)
        .act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1680, "g23b").when([] { return t.wDayOfWeek == 4; }).set(27, 800, 3)
        .act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),
    at(1830, "g23b").when([] { return t.wDayOfWeek == 5; }).set(27, 800, 3)
        .act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),
    at(1953, "g23b").when([] { return t.wDayOfWeek == 6; }).set(27, 800, 3)
        .act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),

    heading("coast stations, ships and maritime procedures"),
    at(1618, "EJM").when([] { return eh() && cond(6); }).set(25, 1200, 2).act([] { rcvg_obs_msg("EJM"); }),
    at(1618, "GND").pre(20, 888, 4)
        .when([] { return in_set(t.wHour, {1, 3, 7, 9, 11, 13, 15, 17, 19, 21}) && in_span(t.wMinute, 47, 52); })
        .act([] { tfc_list(1, 10, "GND"); }),
    otherwise("GND").when(oh).act([] { coast_station_ex("CQ CQ CQ DE GND GND GND QSX 1613 QSS 2042 K           ", "GND", "STONEHAVEN"); }),
    at(1615, "GKR").when([] { return h(0) || ct(900, 2300); }).set(21, 777, 4)
        .act([] { send_cond("CQ CQ CQ DE GKR GKR GKR QSX 1623 and 2042 K             "); }),
    at(1869, "GKZ").when([] { return t.wMinute % 2 == 1; }).set(19, 777, 4)
        .act([] { coast_station_ex("CQ CQ CQ DE GKZ GKZ GKZ QSX 1792 K             ", "GKZ", "HUMBER"); }),
    at(1200, "GUH").set(16, 666, 3).act([] { bug(); send_spark("VVV VVV VVV V GUH GUH GUH K"); }),
    at(1364, "GZX").when([] { return cond(6); }).set(17, 888, 4).act([] { send_stack("VVV VVV VVV V GZX GZX GZX K"); }),
    at(1907, "HLY").set(27, 1800, 1).act([] { send_cq_anm_bug("HLY", "QRU? QSX 2T91 K"); }),
    at(1920, "HLU").set(26, 1600, 1).act([] { send_cq_anm_bug("HLU", "QRU? QSX 2T91 K"); }),
    at(1831, "OSN").when(om).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE OSN OSN OSN K            "); }),
    at(1850, "OSN").when(em).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE OSN OSN OSN K            "); }),
    at(1613, "OXZ").when([] { return ml(30); }).set(KEEP, KEEP, 4).act([] { sitor_marker(1000, 16, "OXZ"); }),
    at(1797, "SDJ").when([] { return h(17); }).set(21, 1300, 4).act([] { send_still("CQ CQ CQ DE SDJ SDJ SDJ WX *          "); }),
    at(1608, "SPA").set(KEEP, KEEP, 4).act([] { sitor_marker(900, 17, "SPA"); }),
    at(1630, "VAF").when([] { return (h(5) || h(17)) && ml(30); }).set(19, 1300, 1)
        .act([] { send_still("CQ CQ CQ DE VAF VAF VAF WX *          "); }),
    at(1630, "VAF").when([] { return (h(15) || h(19) || h(0) || h(6)) && cond(8); }).set(19, 1300, 1)
        .act([] { send_cq_anm("VAF", " = alert bay/vaf gd hr wx on request for cape lazo  merry island  and alert bay  ans w/t on 500 kcs "
            "and fone on 1650 kcs + k"); }),
    at(1630, "VAC").when([] { return (h(1) && in_span(t.wMinute, 0, 29)) || (in_set(t.wHour, {4, 16, 18}) && in_span(t.wMinute, 0, 19)) ||
                              (h(20) && in_span(t.wMinute, 50, 59)); })
        .set(19, 1300, 1).act([] { send_still("CQ CQ CQ DE VAC VAC VAC WX *          "); }),
    at(1638, "VRT").when([] { return cond(8); }).act([] { marine_qte(3, "VRT"); }),
    at(1686, "3VX").set(19, 1300, 3).act([] { send_cq("3VX"); }),
    at(1817, "RJD69").act([] { qrr3("RJD69", "RJC66"); }),
    at(1000, "VDM").when([] { return cond(5); }).set(16, 666, 4).act([] { send_spark("LFR  LFR  LFR  DE  VDM  VDM  VDM K"); }),
    at(1364).when([] { return cond(2); }).act(wave_220),
    at(1613, "GND").act([] { coast_qsx("GND"); }),
    at(1623, "GKR").when(oh).act([] { coast_qsx("GKR"); }),
    at(1623, "EJM").when([] { return eh() && cond(6); }).act([] { obs_tfc("EJM", "METEO DUBLIN"); }),
    at(1792, "GKZ").act([] { coast_qsx("GKZ"); }),
    at(one_of<1960, 1975>, "IAR").act([] { coast_qsx("IAR"); }),
    at(1933).pre(21, 1800, 2).when([] { return t.wMinute % 2 == 1; }).act([] { qtc4f_cut(100); }),
    at(1871).when([] { return reg1rus_night() && cond(6); }).act(russian_navy_2ww_nf_bf),
    at(1917).when(reg1rus_night).act(russian_navy_2ww),
};

}  // namespace

// Turns the coast rows into a band part. Each kHz here divided by 1000 gives 1, and several kHz
// such as 1618, 1623 and 1630 carry more than one row, each with its own gate.
const band_rows band_1_coast = plan_part<rows, 1>;
