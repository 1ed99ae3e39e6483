// The band plan of 5000-5999 kHz: military nets and radio checks.
#include "bandplan/band_5/parts.h"

namespace {

// Rows are laid out in order, each opening with at and a frequency in kHz, sometimes a call, then
// optional guards, settings and an action. A frequency may recur. For example, 5626 carries Q7V on
// every fourteenth minute (minutes 0, 14, 28, 42 and 56), and it also carries a day() radio check
// on the eh_sked(50) slot, which it shares with 5809. The NATO exchange at 5257, 5214 and 5852
// moves by month through the spans 1-4, 5-8 and 9-12. Under oh() it passes at minutes divisible by
// 4, which is fifteen minutes an hour. The section rows form one block, closed by end_section.
constexpr band_row rows[] = {
    heading("military nets"),
    // group broadcasts, NATO-style exchanges, army nets and radio checks
    at(5626, "Q7V").when([] { return t.wMinute % 14 == 0; }).act(q7v_broadcast),
    at(5935).when([] { return eh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(5257).when([] { return oh() && t.wMinute % 4 == 0 && in_span(t.wMonth, 1, 4); }).act(nato_qso),
    at(5214).when([] { return oh() && t.wMinute % 4 == 0 && in_span(t.wMonth, 5, 8); }).act(nato_qso),
    at(5852).when([] { return oh() && t.wMinute % 4 == 0 && in_span(t.wMonth, 9, 12); }).act(nato_qso),
    at(5739).when(day).act(nato_radio_silence),
    at(5878, "DHJ49").set(19, 600, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DHJ49 DHJ49 DHJ49 VVV VVV VVV", 16>); }),
    at(5678).when([] { return t.wMinute % 8 == 0; }).set(21, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(5789).when([] { return t.wMinute % 9 == 0; }).set(21, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(5871, "Q9X").set(KEEP, KEEP, 1).with([] { ton += 400; }).act([] { send_cond("A8J A8J A8J DE Q9X Q9X Q9X K"); }),
    at(5040).act([] { british_army(british_army_div_net_5, 6); }),
    at(5209, "JFD").act([] { aussie_tng_net("JFD"); }),
    at(5284, "POTN").when([] { return cond(7); }).set(KEEP, KEEP, 4).act(potn_message),
    at(5037).when(oh).act(pol_mil_qtc5l),
    at(5834).when(eh).act(pol_mil_qtc5l),
    at(5271, "RPR1").when([] { return cond(4); }).set(KEEP, KEEP, 4).act(rpr1_call),
    at(5238).when([] { return day() && eh_sked(40); }).act([] { army_short_rc(2); }),
    at(5773).when([] { return day() && eh_sked(40); }).act([] { army_short_rc(2); }),
    at(5710).when([] { return day() && eh_sked(45); }).act([] { army_short_rc(2); }),
    at(5236).when([] { return day() && eh_sked(45); }).act([] { army_short_rc(2); }),
    at(5809).when([] { return day() && eh_sked(50); }).act([] { army_short_rc(2); }),
    at(5626).when([] { return day() && eh_sked(50); }).act([] { army_short_rc(2); }),
    at(5931).act([] { katokana_qtc(4, 100); }),
    at(5259, "HG4").when([] { return cond(5); }).set(17, KEEP, 1).katokana(1).act([] { send("2/( 2/( DE HG4 HG4 K"); send_stack(""); }),
    // the army broadcast net: one coin on every pass
    section([] { return cond(5); }),
        step().set(KEEP, KEEP, 4),
        at(5444).act([] { vorlan_broadcast(3, 130); }),
        at(5329).act([] { vorlan_broadcast(3, 130); }),
        at(5212).act(random_call_qtc),
        at(5107).act([] { vorlan_broadcast(1, 0); }),
    end_section(),
    at(5298).act([] { qsl(call4l()); }),
    at(5168).act([] { duplex_radiocheck(2, 1); }),
    at(5269).act([] { duplex_radiocheck(1, 2); }),
    at(5294).act([] { duplex_radiocheck(8, 1); }),
    at(5821).act([] { duplex_radiocheck(7, 3); }),
    at(5912).act([] { duplex_radiocheck(5, 1); }),
    at(5073).act([] { duplex_osn(7, 3); }),
    at(5273).act([] { duplex_osn(3, 2); }),
    at(5738).act([] { duplex_osn(1, 2); }),
    at(5811).act([] { duplex_osn(2, 1); }),
    at(5244).when(odd_minute).act([] { simplex_qtc(3, 3); }),
    at(5765).when(odd_minute).act([] { simplex_qtc(3, 3); }),
    at(5228, "KWMZ").when([] { return cond(5); }).act([] { format_text(str, "KWMZ QLQ %03d K", nr); send_cond(str); }),
    at(5219).when([] { return cond(4); }).set(16, 500, 4).spacing(7).act(random_call_qrk),
    at(one_of<5243, 5282>).when(reg1rus_day).act(rus_army_tng),
    at(5029).act([] { nkvd_2(6); }),
    at(5139).act([] { nkvd_2(11); }),
    at(5242).when(night).act([] { nkvd_2(1); }),
    at(5249).act([] { nkvd_2(18); }),
    at(5321).when(oh).act([] { nkvd_2(15); }),
    at(5576).act([] { nkvd_2(26); }),
    at(5624).when(eh).act([] { nkvd_2(2); }),
    at(5777).act([] { nkvd_2(20); }),
    at(5820).when(day).act([] { nkvd_2(10); }),
    at(5441).act(peleng_network),
    at(5783).when([] { return eh_sked(0); }).act([] { duplex_fix_ncs(6, hungarian_army_11tank_div, 1); }),
    at(5012).when([] { return eh_sked(30); }).act([] { duplex_fix_ncs(6, hungarian_army_8inf_div, 1); }),
    at(5591).when([] { return eh_sked(30); }).act([] { duplex_fix_osn(6, hungarian_army_8inf_div); }),
    at(5421, "LSW").when([] { return t.wHour == 19 && t.wMinute >= 30; }).set(20, KEEP, 1).act([] {
        // LSW's guard covers 19:30 to 19:59, the last thirty minutes of hour 19. Its three sends
        // run in the order written, with a wait between each pair, so the call opens the sequence
        // and the closing ends it.
        send("VVVV  LSW   LSW   LSW K");
        // wait(8) sits between the call and the message, and wait(5) sits between the message and
        // the closing. Each send is therefore reached only after the pause before it.
        wait(8);
        // The message repeats LSW after the call, gives three five-letter groups as they stand,
        // and ends with K like the call.
        send("LSW = GTYFD BDSSG BSGSV K");
        wait(5);
        // The closing goes through send_stack rather than send, as do the QTC rows at 5678 and
        // 5789 and HG4's final empty send_stack. Its text ends with the ] character as written.
        send_stack("LSW OK QRU QRX ]");
    }),
    at(5379).when([] { return day() && oh(); }).act([] { duplex_fix_ncs(7, _207_mr_div, 3); }),
    at(5436).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _94_mr_div, 3); }),
    at(5791).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _47tank_div, 1); }),
    at(5839).when([] { return day() && oh(); }).act([] { duplex_fix_ncs(7, _10tank_div, 1); }),
    at(5939).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _7tank_div, 1); }),
    at(5006).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _25tank_div); }),
    at(5036).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _9tank_div); }),
    at(5323).when([] { return day() && oh(); }).act([] { duplex_fix_osn(7, _16tank_div); }),
    at(5401).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _7tank_div); }),
    at(5690).when([] { return day() && oh(); }).act([] { duplex_fix_osn(7, _21_mr_div); }),
    at(5833).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _11tank_div); }),
    at(5136, "WLUD").act([] { send_cond("WLUD WLUD WLUD K"); }),
    at(5389, "LPND").act([] { send_cond("LPND LPND LPND K"); }),
    at(one_of<5224, 5079, 5201, 5272, 5300, 5099, 5124, 5227, 5247, 5352, 5373>).act(low_pwr_mil),
    at(one_of<5695, 5625, 5575, 5547, 5551, 5653, 5727, 5749, 5874, 5899, 5947, 5974>).act(low_pwr_mil),
};

}  // namespace

// Defines the part that parts.h declares extern. plan.cpp places it ninth of ten in band_5_parts,
// after the wartime nets and before the background block. That array stores only its address, so
// no ordering is needed between this definition and plan.cpp's initialisation. The 5 matches the
// value every part of this band passes to plan_part. rows is this file's own array in the unnamed
// namespace, so it does not clash with the rows of other parts.
const band_rows band_5_nets = plan_part<rows, 5>;
