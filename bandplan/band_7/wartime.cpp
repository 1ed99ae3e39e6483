// The 7 MHz band plan: wartime and cold-war nets.
#include "bandplan/band_7/parts.h"

namespace {

// hist_section() opens a block that the second end_section() closes. Inside it, section(day) and
// its own end_section() group the eight luftwaffe rows, so the sections nest and are closed
// innermost first. The cold-war rows after the block stand outside it. Many of them test only the
// minute. minute % 3 == 0 holds at 0, 3, ... 57 for 7497, 7781, 7388, 7517, 7352 and 7836 alike,
// so all six match together. 7346 matches at 0, 16, 32 and 48. 7586 matches at multiples of 8 and
// 7903 at multiples of 9, so within an hour those two coincide only at minute 0.
constexpr band_row rows[] = {
    heading("wartime and cold-war nets"),
    hist_section(),
        // air-force nets by day
        section(day),
            at(7048).act([] { luftwaffe(luftwaffe_net_11); }),
            at(7168).act([] { luftwaffe(luftwaffe_net_10); }),
            at(7859).act([] { luftwaffe(luftwaffe_net_06); }),
            at(7076).act([] { luftwaffe(luftwaffe_net_03); }),
            at(7362).act([] { luftwaffe(luftwaffe_net_01); }),
            at(7139).act([] { luftwaffe(luftwaffe_net_04); }),
            at(7606).act([] { luftwaffe(luftwaffe_net_07); }),
            at(7069).act([] { luftwaffe(luftwaffe_net_05); }),
        end_section(),
        at(7691, "P23").act([] { send_cond("END END DE P23 P23 K"); }),
        // the security-service net (its generator clamps the row of 7290 to the table)
        at(7080).act([] { nkvd_2(9); }),
        at(7121).act([] { nkvd_2(4); }),
        at(7129).act([] { nkvd_2(16); }),
        at(7191).act([] { nkvd_2(25); }),
        at(7222).act([] { nkvd_2(22); }),
        at(7349).act([] { nkvd_2(13); }),
        at(7419).act([] { nkvd_2(23); }),
        at(7290).act([] { nkvd_2(30); }),
    end_section(),
    // cold-war military nets
    at(7346, "P5G").when([] { return t.wMinute % 16 == 0; }).set(17, KEEP, 1)
        .act([] { letter_group_broadcast("P5G P5G P5G QTC", "P5G = "); }),
    at(7436).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(7509).when([] { return eh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(7586).when([] { return t.wMinute % 8 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(7903).when([] { return t.wMinute % 9 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(7728, "JHG").act([] { aussie_tng_net("JHG"); }),
    at(7587).when(day).act(pol_mil_qtc5l),
    at(7726).when([] { return cond(2); }).act([] { bug(); katokana_qtc(4, 100); bug_off(); }),
    at(7244).when([] { return cond(5); }).set(17, KEEP, 1).katokana(1).act([] { send("sS3 sS3 DE #%2 #%2 K"); send_stack(""); }),
    at(7497).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 130); }),
    at(7781).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 131); }),
    at(7388).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(1, 0); }),
    at(7517).when([] { return t.wMinute % 3 == 0; }).act([] { qtc_after(call4l(), 1, 20, 0, 3, 131); }),
    at(7352).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 1); }),
    at(7684).when([] { return t.wMinute % 4 == 0; }).act([] { simplex_qtc(3, 1); }),
    at(7836).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 2); }),
    at(7931).act([] { duplex_radiocheck(5, 1); }),
    at(7933).act([] { qsl(call4l()); }),
    at(7397, "FJR").when([] { return t.wHour == 22; }).set(21, 1700, 1).act(fjr_message),
    at(7157, "TCS").when([] { return t.wHour == 22; }).set(22, 1300, 1).act(tcs_receipt),
    at(7982).act(peleng_network),
    at(7887, "A8GR").when([] { return t.wHour % 3 == 0; }).act([] { send_cond("9VR6 9VR6 9VR6 DE A8GR A8GR K"); }),
    at(7543).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _12tank_div, 3); }),
    at(7461).when([] { return oh() && day(); }).act([] { duplex_fix_osn(7, _10tank_div); }),
};

}  // namespace

// This is the ninth entry of band_7_parts in plan.cpp, after the amateur part and before the
// background block. Like the other part files, it hands its own file-local rows to plan_part.
const band_rows band_7_wartime = plan_part<rows, 7>;
