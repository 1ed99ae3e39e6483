// The band plan of 2000-2999 kHz: military traffic, cipher and number groups,
// radio checks.
#include "bandplan/band_2/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("military traffic, cipher and number groups, radio checks"),
    step(stn),
    at(2571).when([] { return t.wMinute % 4 == 0 && oh(); }).act(nato_qso),
    at(2834).when([] { return t.wMinute % 4 == 0 && eh(); }).act(nato_qso),
    at(2402).act(nato_radio_silence),
    at(2330).act([] { british_army(british_army_army_net_9, 4); }),
    at(2570).act([] { british_army(british_army_div_net_2, 6); }),
    at(2640).act([] { british_army(british_army_div_net_7, 6); }),
    at(2347, "F8C").when([] { return t.wMinute % 11 == 0; }).set(17).act([] { letter_group_broadcast("F8C F8C F8C QTC", "F8C = "); }),
    at(2372).when([] { return t.wMinute % 8 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(2898).when([] { return t.wMinute % 9 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(2373, "JIH").when(reg3f_night).act([] { aussie_tng_net("JIH"); }),
    at(2886).when(reg3f_night).act([] { katokana_qtc(4, 100); }),
    at(2431, "6jT").when([] { return reg3f_night() && cond(9); }).set(17, KEEP, 1).katokana(1).act([] {
        send("ZX5 ZX5 DE 6jT 6jT K");
        send_stack("");
    }),
    at(2248, "AYEF").when([] { return night() && cond(3); }).act([] {
        send("QALM QALM DE AYEF AYEF QTC");
        wait(5);
        send_stack(compose_ayef_qtc());
    }),
    at(2023).when([] { return night() && eh(); }).act(pol_mil_qtc5l),
    at(2142).when([] { return night() && oh(); }).act(pol_mil_qtc5l),
    at(2053, "RPR1").when([] { return night() && cond(4); }).set(KEEP, KEEP, 4).act([] {
        send("RPR1 DE ");
        send(call4l());
        send_stack("K");
    }),
    at(one_of<2011, 2322>).when([] { return t.wMinute % 3 == 0 && cond(3); }).act([] {
        send(call4l());
        wait(1);
        qtc5f(nr, std::max(1, std::rand() % 50));  // at least one group
        send_stack("+");
    }),
    at(2558).when([] { return t.wMinute % 3 == 0 && cond(2); }).act([] {
        send(call4l());
        wait(1);
        sz = 1;
        qtc5f(nr, 30 + std::rand() % 70);
        send_stack("+");
        sz = 0;
    }),
    at(2146).when([] { return t.wMinute % 3 == 0 && cond(2); }).act([] {
        send(call4l());
        wait(1);
        qtc5l(nr, 20, 3, 131);
        send_stack("");
    }),
    at(2107).when([] { return t.wMinute % 4 == 0; }).act([] { simplex_qtc(3, 2); }),
    at(2772).when([] { return t.wMinute % 4 == 0; }).act([] { simplex_qtc(3, 3); }),
    at(one_of<2546, 2955>).act([] { qsl(call4l()); }),
    at(2358).when([] { return t.wSecond % 3 == 0; }).act([] { duplex_osn(8, 1); }),
    at(2413).when([] { return t.wSecond % 3 == 0; }).act([] { duplex_radiocheck(7, 2); }),
    at(2753, "DE").when([] { return cond(4); }).set(16, 500, 3).spacing(7).act(random_call_qrk),
    at(2807).when([] { return oh_sked(0); }).act([] { duplex_fix_osn(7, hungarian_army_9inf_div); }),
    // a net of linear call signs
    section([] { return t.wMinute % 4 == 0; }),
        at(2700, "OJN").when(oh).act([] { linear_call("OJN"); }),
        at(2700, "OM1").when(eh).act([] { linear_call("OM1"); }),
        at(2207, "LVK").act([] { linear_call("LVK"); }),
        at(2777, "FK5").act([] { linear_call("FK5"); }),
        at(2217, "D4H").act([] { linear_call("D4H"); }),
        at(2705, "NQN").act([] { linear_call("NQN"); }),
        at(2410, "DYA").act([] { linear_call("DYA"); }),
        at(2418, "BRT").act([] { linear_call("BRT"); }),
        at(2528, "NKD").act([] { linear_call("NKD"); }),
        at(2588, "AUX").act([] { linear_call("AUX"); }),
        at(2644, "OV1").act([] { linear_call("OV1"); }),
        at(2692, "LYX").act([] { linear_call("LYX"); }),
        at(2781, "WE2").act([] { linear_call("WE2"); }),
        at(2838, "WBT").act([] { linear_call("WBT"); }),
        at(2865, "MHA").act([] { linear_call("MHA"); }),
        at(2866, "ZQD").act([] { linear_call("ZQD"); }),
        at(2876, "APC").act([] { linear_call("APC"); }),
        at(2883, "Y5B").act([] { linear_call("Y5B"); }),
        at(2912, "FN1").act([] { linear_call("FN1"); }),
        at(2949, "GQB").act([] { linear_call("GQB"); }),
    end_section(),
};

}  // namespace

const band_rows band_2_nets_traffic = plan_part<rows, 2>;
