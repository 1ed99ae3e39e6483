// The band plan of 2000-2999 kHz: naval stations and navies.
#include "bandplan/band_2/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("naval stations and navies"),
    at(2935, "RFFN").when(od).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFN RFFN K"); }),
    at(2932, "RFFM").when(ed).set(22, 1150, 3).act([] { send_cond("VVVV DE RFFM RFFM K"); }),
    at(2346).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(5, 3); }),
    at(2827).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(5, 3); }),
    at(2314).when(em).act([] { polish_navy(0); }),
    at(2456).when(em).act([] { polish_navy(1); }),
    at(2312).when([] { return reg1rus_night() && cond(7); }).act(russian_navy_2ww_nf_bf),
    at(2019).when(reg1rus_night).act(russian_navy_2ww),
    at(2901).when(night).act(old_polish_navy_rcvr),
    at(one_of<2369, 2752>).when([] { return cond(9); }).act(rand_jap_mil_call),
    at(2638).when([] { return night() && eh(); }).act(rn_drill_msg),
    at(2854).when([] { return night() && oh(); }).act(rn_drill_msg),
    at(2138).when(night).act(german_navy),
    at(2716).act(ftg),
    at(2231).when([] { return night() && t.wDayOfWeek == 2; }).act(undef_naval_nato),
    at(2232).act(rus_acft_sos),
};

}  // namespace

const band_rows band_2_navies = plan_part<rows, 2>;
