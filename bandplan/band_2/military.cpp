// The band plan of 2000-2999 kHz: night stations, most of them aeronautical
// fixed stations; French naval tapes; military air and fixed networks; two
// military stations after a fresh draw.
#include "bandplan/band_2/parts.h"

namespace {

// Builds the band 2 table of night aeronautical fixed stations, French naval tapes and military
// networks as band_row entries under four heading() rows. step().set(19, 1000, 4) heads the French
// tapes, none of which call set() themselves. step(stn) appears twice, before the military
// networks and before the last two stations. Stations sharing one frequency, such as the four CXO
// rows on 2793, divide it with ms10() tests given different values. Some actions call f1() before
// a network routine or loop over the shared count gr.
constexpr band_row rows[] = {
    heading("night stations, most of them aeronautical fixed stations"),
    at(2783, "5VX").when(night).set(20, 1250, 2).act([] { send_cond("VVVV DE 5VX 5VX K"); }),
    at(2703, "YRN").when(night).set(18, 870, 1).act([] { send_cond("VVVV DE YRN YRN K"); }),
    at(2889, "YUAFF").when(night).set(21, 1480, 2).act([] { send_cond("VVVV DE YUAFF YUAFF K"); }),
    at(2891, "YUL").when(night).set(19, 1020, 3).act([] { send_cond("VVVV DE YUL YUL K"); }),
    at(2722, "TXC5").when([] { return night() && ms10(0); }).act([] { aero_fixed("TXC5", "TXE", 3); }),
    at(2722, "TXF2").when([] { return night() && ms10(20); }).act([] { aero_fixed("TXF2", "TXE", 3); }),
    at(2722, "TXE4").when([] { return night() && ms10(30); }).act([] { aero_fixed("TXE4", "TXE", 3); }),
    at(2680, "UXH").when(reg1rus_night).act([] { aeroflot("UXH", "RBUW"); }),
    at(2720, "UDI").when(reg1rus_night).act([] { aeroflot("UDI", "RBDT"); }),
    at(2061, "HIH2").when(reg2_night).act([] { send_vvv("HIH2"); }),
    at(2382, "CXC3").when(reg2_night).act([] { send_cond_bug("VVVV DE CXC3 CXC3 K"); }),
    at(2488, "CXO22").when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2682, "OAA4").when(reg2_night).act([] { aero_fixed("OAA4", "OAA", 4); }),
    at(2688, "CHP").when(reg2_night).act([] { send_cond_bug("VVVV DE CHP CHP K"); }),
    at(2725, "YSX").when(reg2_night).act([] { send_cond_bug("VVVV DE YSX YSX K"); }),
    at(2735, "CXC4").when([] { return reg2_night() && ms10(0); }).act([] { send_vvv("CXC4"); }),
    at(2735, "PVJ").when([] { return reg2_night() && ms10(10); }).act([] { aero_fixed("PVJ", "YNP", 5); }),
    at(2735, "YNP").when([] { return reg2_night() && ms10(30); }).act([] { aero_fixed("YNP", "PVJ", 5); }),
    at(2735, "TIKS").when([] { return reg2_night() && ms10(50); }).act([] { send_cond_bug("VVVV DE TIKS TIKS K"); }),
    at(2758, "CXO6").when([] { return reg2_night() && ms10(5); }).act([] { aero_fixed("CXO6", "CXO", 5); }),
    at(2758, "CXO4").when([] { return reg2_night() && ms10(25); }).act([] { aero_fixed("CXO4", "CXO", 5); }),
    at(2758, "CXO24").when([] { return reg2_night() && ms10(45); }).act([] { aero_fixed("CXO24", "CXO", 6); }),
    at(2788, "CMH").when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CMH", "CMA", 5); }),
    at(2790, "YNZ").when(reg2_night).act([] { send_vvv("YNZ"); }),
    at(2793, "CXO22").when([] { return reg2_night() && ms10(50); }).act([] { aero_fixed("CXO22", "CXO", 5); }),
    at(2793, "CXO2").when([] { return reg2_night() && ms10(20); }).act([] { aero_fixed("CXO2", "CXO", 5); }),
    at(2793, "CXO20").when([] { return reg2_night() && ms10(40); }).act([] { aero_fixed("CXO20", "CXO", 4); }),
    at(2793, "CXO3").when([] { return reg2_night() && ms10(0); }).act([] { aero_fixed("CXO3", "CXO", 5); }),
    at(2562, "AWD").when(reg3m_night).act([] { aero_fixed("AWD", "AWB", 5); }),
    at(2570, "AWB").when(reg3m_night).act([] { aero_fixed("AWB", "AWD", 5); }),
    at(2662, "WRB").when(oh).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
    heading("French naval tapes"),
    // French naval tapes, keyed with the settings made for them
    step().set(19, 1000, 4),
    at(one_of<2103, 2700>, "FDC").when(od).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(one_of<2246, 2929>, "FDC").when(ed).act([] { send_still("VVV VVV VVV DE FDC FDC FDC           "); }),
    at(2803, "FDE5").act([] { send_still("VVV VVV VVV DE FDE5 FDE5 FDE5 2/4          "); }),
    at(one_of<2533, 2798>, "FDG").act([] { send_still("VVV VVV VVV DE FDG FDG FDG           "); }),
    at(2819, "FDI").act([] { send_still("VVV VVV VVV DE FDI FDI FDI 3/5/8          "); }),
    at(2815, "FDI8").act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8           "); }),
    at(2793, "FDI22").act([] { send_still("VVV VVV VVV DE FDI22 FDI22 FDI22           "); }),
    at(2239, "FDY").act([] { send_still("VVV VVV VVV DE FDY FDY FDY 2/4/6          "); }),
    heading("military air and fixed networks"),
    step(stn),
    at(2429).when([] { return in_set(t.wHour, {10, 5, 8, 9, 20, 23}); }).set(17, 1000, 4).act([] {
        // Sends the METAR call with 3 as the count argument. The row fires only in the hours
        // listed in its in_set test: 5, 8, 9, 10, 20 and 23.
        send_times("CQ CQ CQ DE MKL MKL MKL METAR *            ", 3);
        // Runs after the CQ call on the line above, so that call always comes before anything
        // mkl_broadcast sends.
        mkl_broadcast();
    }),
    at(2322, "OWF").act([] { send_cond_bug("VVVV DE OWF OWF K"); }),
    at(2531, "OWK").act([] { send_cond_bug("VVVV DE OWK OWK K"); }),
    at(one_of<2316, 2738>).set(24, 1400, 4).act(time_strings),
    at(2721).when(od).act(rea4),
    at(2737).when(ed).act(rea4),
    at(one_of<2278, 2317, 2718>).act([] { pvo(0); }),
    at(2341, "FAD").when([] { return cond(4); }).set(20, 1100, 3).act([] { send_still("VVV VVV VVV DE FAD FAD FAD           "); }),
    at(one_of<2428, 2824>, "MKL").when([] { return cond(4); }).act([] { raf_qso("MKL"); }),
    at(2671).when([] { return cond(3); }).act([] { simplex_fix_radiocheck(jasdf_net_2, 5, 22); }),
    at(2374).act([] {
        // f1() is called first, so it has run before the USAF net routine starts; the other USAF
        // row on 2800 keeps the same order.
        f1();
        // Passes usaf_net_1 with 21 as the second argument; the 2800 row passes usaf_net_2 with
        // the same 21.
        usaf_fixed_net(usaf_net_1, 21);
    }),
    at(2796, "AHD").when(od).act([] { clg_cond_bug("AHD", "AHA", 2); }),
    at(2800, "AHA").when([] { return ed() && eh(); }).act([] { clg_cond_bug("AHA", "AHD", 3); }),
    at(2800).when([] { return ed() && oh(); }).act([] {
        // Same f1()-then-usaf_fixed_net order as the 2374 row. This row shares 2800 with the AHA
        // row; both need ed(), and this one tests oh() where AHA tests eh().
        f1();
        // Here the table is usaf_net_2; the 21 matches the other USAF row.
        usaf_fixed_net(usaf_net_2, 21);
    }),
    at(2536, "23B").act([] { Air_Warning_Message("23B"); }),
    at(2907).when([] { return cond(6); }).act([] {
        // Sends gr groups, calling group6f() afresh on each pass; with gr at 5 it makes five send
        // calls, and with gr at zero or below it sends nothing before the bracket.
        for (int i = 0; i < gr; i++) send(group6f());
        // Closes the run of groups once the loop ends, whatever the value of gr.
        send_stack(" ]");
    }),
    at(2812).act(RAF_Main_Weather_Code),
    at(one_of<2169, 2739, 2843>).when(oh).act(asp),
    at(one_of<2021, 2698, 2982>).when(eh).act(asp),
    at(2952).when(night).act([] { aeaf_msg(2); }),
    heading("two military stations after a fresh draw"),
    step(stn),
    at(2592).when([] { return reg2_night() && cond(3); }).act([] { simplex_fix_radiocheck(argentinian_army, 3, 25); }),
    at(2825, "ONY27").act([] { send_cond_bug("VVVV DE ONY27 ONY27 K"); }),
    at(one_of<2659, 2787>, "MUY").when(night).act([] { send_cond_bug("VVVV DE MUY MUY K"); }),
};

}  // namespace

// Published as band_2_military through plan_part for band 2.
const band_rows band_2_military = plan_part<rows, 2>;
