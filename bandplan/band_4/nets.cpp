// The 4 MHz military nets after the historical blocks.
#include "bandplan/band_4/parts.h"

namespace {

// Each row pairs a frequency in kHz with an optional call, a condition on the clock t and an
// action. The rows between section(...) and end_section() share that section's condition. Minute
// tests thin the traffic. At minute 26 the 4998 A4P row passes (26 % 13 == 0) but 4374 C3A does
// not (26 % 10 == 6). The every-third-minute block runs at minutes 0, 3, 6 and so on. At 4611,
// std::rand() % 50 + 10 gives 10 to 59. At 4446, myrand() % 100 + 500 sets ton between 500 and 599
// for a non-negative draw.
constexpr band_row rows[] = {
    heading("military nets"),
    // military nets after the historical blocks
    at(4451, "B6F").act(b6f_net),
    at(4776, "B6F").act(b6f_dated_exchange),
    at(4344).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(4757).when([] { return eh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(4374, "C3A").when([] { return t.wMinute % 10 == 0; }).set(17).act([] { letter_group_broadcast("C3A C3A C3A QTC", "C3A = "); }),
    at(4998, "A4P").when([] { return t.wMinute % 13 == 0; }).set(17).act([] { letter_group_broadcast("A4P A4P A4P QTC", "A4P = "); }),
    at(4394).act(nato_radio_silence),
    at(4568).when([] { return t.wMinute % 8 == 0; }).set(21, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(4798).when([] { return t.wMinute % 9 == 0; }).set(21, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(4779, "BLHV").when([] { return cond(3); }).act(blhv_message),
    at(4564).when(oh).act(pol_mil_qtc5l),
    at(4853).when(eh).act(pol_mil_qtc5l),
    at(4792, "RPR1").when([] { return cond(4); }).set(KEEP, KEEP, 4).act([] { send("RPR1 DE "); send(call4l()); send_stack("K"); }),
    // every third minute
    section([] { return t.wMinute % 3 == 0; }),
        step().set(KEEP, KEEP, 4),
        at(4473).act([] { send(call4l()); wait(1); qtc5l(nr, 15, 3, 129); send_stack(""); }),
        at(4611).set(20, 1000).act([] { send(call4l()); wait(1); qtc5l(nr, std::rand() % 50 + 10, 3, 130); send_stack_f1(""); }),
        at(4794).act([] { vorlan_broadcast(3, 130); }),
        at(4963).act([] { vorlan_broadcast(1, 0); }),
        at(4013).act([] { send(call4l()); wait(1); qtc5l(nr, 20, 3, 131); send_stack(""); }),
        at(4108).act([] { vorlan_broadcast(1, 0); }),
    end_section(),
    at(4326).when([] { return t.wMinute % 3 == 0 && oh(); }).act([] { simplex_qtc(3, 2); }),
    at(4446).when([] { return cond(4); }).set(16).spacing(7).with([] { ton = static_cast<int>(myrand() % 100 + 500); })
        .act([] { send(call4l()); send("DE "); send(call4l()); send_stack("QRK ? QSA ? QRI ? K"); }),
    at(4606).act([] { duplex_osn(4, 2); }),
    at(4791).act([] { duplex_osn(8, 1); }),
    at(4783).act([] { duplex_osn(3, 1); }),
    at(4435).act([] { duplex_radiocheck(3, 1); }),
    at(4819).act([] { duplex_radiocheck(3, 2); }),
    at(4826).act([] { duplex_radiocheck(7, 1); }),
    at(one_of<4431, 4917>).act([] { qsl(call4l()); }),
    // one coin for the linear calls
    section([] { return cond(7); }),
        at(4024, "WE2").act([] { linear_call("WE2"); }),
        at(4053, "FN1").act([] { linear_call("FN1"); }),
        at(4059, "FK5").act([] { linear_call("FK5"); }),
        at(4174, "APC").act([] { linear_call("APC"); }),
    end_section(),
    // division nets
    at(4001, "PMAK").when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _9tank_div, 1); }),
    at(4062, "NKO1").when([] { return eh() && night(); }).act([] { duplex_fix_ncs(7, _25tank_div, 3); }),
    at(4442, "CL5Q").when([] { return oh() && day(); }).act([] { duplex_fix_ncs(7, _16tank_div, 2); }),
    at(4388, "DIUK").when([] { return eh() && night(); }).act([] { duplex_fix_ncs(7, _94_mr_div, 3); }),
    at(4511, "N4EA").when([] { return oh() && night(); }).act([] { duplex_fix_osn(7, _21_mr_div); }),
    at(4318, "DPVL").when([] { return oh() && night(); }).act([] { duplex_fix_osn(7, _207_mr_div); }),
    at(4471, "LT1Q").when([] { return eh() && night(); }).act([] { duplex_fix_osn(7, _12tank_div); }),
    at(4789, "PMZE").when([] { return eh() && night(); }).act([] { duplex_fix_osn(7, _47tank_div); }),
    at(4857, "TM1X").when([] { return oh() && night(); }).act([] { duplex_fix_osn(7, _10tank_div); }),
    at(4058, "ACT").when(day).act([] { rus_air_army_corps("YQW", "ACT"); }),
    at(4659, "WFS").when(day).act([] { rus_air_army_corps("YQW", "WFS"); }),
    at(4734, "WBP").when(day).act([] { simplex_fix_radiocheck(rus_17_air_army_day_net, 7, 22); }),
    at(4026, "CPD").act([] { nkvd_3("CPD"); }),
    at(4002, "5FC").act([] { nkvd_3("5FC"); }),
    // low-power stations
    at(one_of<4025, 4173, 4099, 4046, 4076, 4121, 4148, 4152, 4199, 4222>).act(low_pwr_mil),
    at(one_of<4448, 4249, 4273, 4378, 4423, 4475>).act(low_pwr_mil),
    at(one_of<4697, 4501, 4547, 4650, 4675, 4721>).act(low_pwr_mil),
    at(one_of<4802, 4755, 4950, 4925, 4774, 4825, 4901, 4928>).act(low_pwr_mil),
};

}  // namespace

// plan_part takes the rows array itself as a template argument, with 4, the number that also names
// the band, and yields the band_rows object that parts.h declares. Rows added to this file belong
// in the array above, since only this object is visible outside. plan.cpp lists band_4_nets after
// band_4_hist and before band_4_background, so in a pass these nets come after the historical
// blocks and ahead of the background block.
const band_rows band_4_nets = plan_part<rows, 4>;
