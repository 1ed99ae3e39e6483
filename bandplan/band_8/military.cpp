// Other navies, the aeronautical stations and the military stations of
// 8 MHz, with the group settings that the rows after them inherit.
#include "bandplan/band_8/parts.h"

namespace {

// Order carries meaning: a row moved across step().set(19, 1000, 4), step(stn), section(oh) with
// end_section(), or step().set(21, 1800, 1) falls under another group setting, and each otherwise
// row sits right after one at row. Rows that share a frequency are split by their conditions. The
// six 8108 rows take hour 7 (FSR), 8 and 13 (FZO), 9 from minute 20 (FGC), 10 and 12 (FII1), 11
// and 14 (FIU) and 15 (FSV). 8340 takes minutes 0-29 and 8510 minutes 30-59, so german_fb("DORM")
// has exactly one row whose condition holds in every minute.
constexpr band_row rows[] = {
    heading("other navies, aeronautical and military stations"),
    // other navies
    at(8375).when([] { return ct(1400, 100) && ms(20); }).act(bangladesh_navy),
    at(8590).when([] { return ct(500, 800) && ms(20); }).act(bangladesh_navy),
    at(8520).when([] { return ct(800, 1400) && ms(20); }).act(bangladesh_navy),
    at(one_of<8014, 8244, 8811, 8888>).when([] { return cond(6); }).act(cut_numbers_100),
    at(8047).act(rcn_df),
    at(8890, "P5O").when([] { return t.wDayOfWeek == 2; }).set(21, 1600, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV P5O P5O P5O K K K", 6>); }),
    at(one_of<8305, 8995>).act(rand_jap_mil_call),
    at(8495).act(cluster_beacon),
    at(8537).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(4, 3); }),
    at(8016).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(4, 3); }),
    at(8310).when([] { return h(10) || h(12); }).act(spanish_navy),
    at(8090).when([] { return h(17) || h(11); }).act(spanish_navy),
    at(8302).when([] { return h(16) || h(14); }).act(spanish_navy),
    at(8318).when([] { return h(13) || h(15); }).act(spanish_navy),
    at(8171).when([] { return t.wDayOfWeek == 2; }).act(taiwan_navy),
    at(8173).when([] { return t.wDayOfWeek == 4; }).act(taiwan_navy),
    at(8251).when([] { return t.wDayOfWeek == 6; }).act(taiwan_navy),
    at(8672).when([] { return t.wDayOfWeek == 0; }).act(taiwan_navy),
    at(8404).when([] { return t.wDayOfWeek == 3; }).act(undef_naval_nato),
    at(8100, "9PP8").when([] { return mh(29); }).set(27, 1800, 1).qrh(1)
        .act([] { send_still(plus_blanks<"V V V QRA DE 9PP8 19/8 1 VVV DE 9PP8 1 V V V V V V V V V V V +", 2>); }),
    // aeronautical stations, and the French rota at 8108 and 8115 kHz
    at(8108, "FII1").when([] { return in_set(t.wHour, {10, 12}); }).act([] { qsa_exchange("FII1", "FIF", 4); }),
    at(8108, "FIU").when([] { return in_set(t.wHour, {11, 14}); }).act([] { send_vvv("FIU"); }),
    at(8108, "FSV").when([] { return h(15); }).act([] { send_vvv("FSV"); }),
    at(8108, "FSR").when([] { return h(7); }).act([] { send_vvv("FSR"); }),
    at(8115, "7OC").when([] { return ms10(10); }).act([] { send_cond_bug("5AF DE 7OC K"); }),
    at(8115, "5YD/6OM").when([] { return day() && ms10(20); }).act([] { aero_fixed("5YD", "6OM", 7); }),
    at(8115, "FKP").when([] { return ms10(30); }).act([] { send_cond_bug("ETD3  ETD3  ETD3  DE FKP K"); }),
    at(8115, "AWB/ETD3").when([] { return ms10(40); }).act([] { aero_fixed("AWB", "ETD3", 5); }),
    at(8185, "FKP").when(oh).set(18, 1800, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE FKP FKP AR", 12>); }),
    at(8792, "COL").when([] { return eh() && t.wMinute >= 30; }).act([] {
        // This row needs eh() and a minute of 30 or more, while the 8842 COL/RFNV row below needs
        // only eh(). Both can therefore hold in the same hour: at minute 45 of an hour eh()
        // accepts, the conditions of both 8792 and 8842 are true, and at minute 10 only the one on
        // 8842 is. COL opens by calling RHIV three times. Any change to this condition also
        // changes how often COL is active on both frequencies at once.
        send_cond_bug("RHIV RHIV RHIV DE COL COL K");
        // The pause of 12 keeps the RFNV call from following the RHIV call at once. Both calls
        // come from this one action, so changing the pause moves only the second call and
        // lengthens or shortens the whole action.
        wait(12);
        // The second call names RFNV, the same station the 8842 row pairs with COL under the label
        // COL/RFNV. This single action therefore reaches both stations COL calls, one after the
        // other.
        send_cond_bug("RFNV RFNV RFNV DE COL COL K");
    }),
    at(8842, "COL/RFNV").when(eh).set(24).act(col_rfnv_exchange),
    at(8050, "XZW/S2D").when(day).act([] { aero_fixed("XZW", "S2D", 5); }),
    at(8140, "ZUJ/4XL").when(night).act([] { aero_fixed("ZUJ", "4XL", 6); }),
    at(8155, "7OC/FKP").when(oh).act([] { aero_fixed("7OC", "FKP", 5); }),
    at(8181, "PVQ/ZYU").when([] { return ct(1000, 2200); }).act([] { aero_fixed("PVQ", "ZYU", 7); }),
    at(8782, "BPV/BPA").when(eh).act([] { aero_fixed("BPV", "BPA", 5); }),
    at(8897, "BRA8/BRW").act([] { aero_fixed("BRA8", "BRW", 5); aero_fixed("BRW", "BPA", 5); }),
    at(8696, "FGG6").when(day).act([] { clg_cond("FGU3", "FGG6", 2); }),
    at(8043, "DENNE").set(30, 500, 4).act(denne_qtc_call),
    at(8230, "DENNE").when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(8055, "ZWPA").when([] { return min_period(10, 14) || min_period(40, 44); }).set(26, 1088, 1).act([] { aero_wx("ZWPA"); }),
    at(8108, "FZO").when([] { return in_set(t.wHour, {8, 13}); }).set(26, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  FZO  FZO  FZO  METEO  *", 12>); }),
    at(8108, "FGC").when([] { return t.wHour == 9 && t.wMinute >= 20; }).set(26, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  FGC  FGC  FGC  METEO  *", 24>); }),
    at(8015, "WRB/WBC").when(oh).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC/WRK").act([] { aero_fixed("WBC", "WRK", 5); }),
    at(8538, "CSY").when([] { return ct(800, 1800); }).act([] { a2g_sx("CSY"); }),
    at(8546, "WRW").when([] { return min_period(5, 30); }).act([] { a2g_sx("WRW"); }),
    at(8260, "UHK").when(night).act([] { aeroflot("UHK", "RBUW"); }),
    at(8475, "RBYO").when(oh).act([] { aeroflot("RBYO", "RBDT"); }),
    at(8340).when([] { return t.wMinute <= 29; }).act([] { german_fb("DORM"); }),
    at(8510).when([] { return t.wMinute >= 30; }).act([] { german_fb("DORM"); }),
    at(8928).when(night).act(rus_acft_sos),
    // military stations: French military markers under one setting
    step().set(19, 1000, 4),
    at(8094, "FDC").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(8974, "FDC").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(8168, "FDG").when(od).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 16>); }),
    at(8052, "FDI8").when(ed).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 14>); }),
    at(8070, "FDI22").when(oh).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 AR", 16>); }),
    at(8194, "FDY").when(eh).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 16>); }),
    step(stn),
    // air-force and air-defence stations
    at(8988, "MKL").when([] { return in_set(t.wHour, {5, 8, 9, 10, 20, 23}); }).set(17, 1000)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE MKL MKL MKL METAR *", 15>); }),
    at(8988).when([] { return t.wHour % 4 == 0; }).set(16, 1000, 4).act(mkl_broadcast),
    at(one_of<8192, 8533>).when(od).act(rea4),
    at(8810).when(ed).act(rea4),
    at(one_of<8104, 8701>).when(od).act([] { pvo(0); }),
    at(8156).when(ed).act([] { pvo(0); }),
    at(8126, "MLU").within(eh).pre(KEEP, KEEP, 3).when([] { return t.wMinute % 3 == 0; }).act([] { raf_qso("MLU"); }),
    otherwise("MLU").act([] { send_still(plus_blanks<"MLU KKK", 2>); }),
    at(8816).when(night).act(Rus_Naval_Air_8816),
    at(8120, "RCH84").set(19, 1200, 4).act([] { send_cond_par("RJF94 RJF94 RJF94 DE RCH84 RCH84 K", 3); }),
    at(8523, "RJF94").when([] { return ct(1300, 2300) && ml(30); }).set(19, KEEP, 4)
        .act([] { send_cond_par("RJF95 RJF95 RJF95 DE RJF94 RJF94 QSA? QTC K", 3); }),
    at(one_of<8656, 8817>).when(ed).act(chinese_air_def_60wpm),
    at(one_of<8800, 8950>).when(od).act(chinese_air_def_60wpm),
    // numeric exchanges of the odd hours, under one setting
    section(oh),
        step().set(KEEP, 1000, 3),
        at(one_of<8112, 8162>, "W").set(19).act([] { send_still(plus_blanks<"W", 11>); }),
        at(8170, "P9DL").set(21, KEEP, 3).act([] {
            send("TRL5 DE P9DL QTC K");
            wait(7);
            send("P9DL = 605 278 978 K");
            wait(12);
            send_stack("P9DL CK");
        }),
        at(8029, "TRL5").set(21).act([] {
            send("TRL5 QRV K");
            wait(15);
            send_stack("TRL5 = 605 278 978 C? K");
        }),
    end_section(),
    at(8975, "ZSS7").act([] { send_cond_bug("ZRB2 ZRB2 DE ZSS7 ZSS7 K"); }),
    at(8985, "BT9P").when([] { return sked(1820); }).set(20, KEEP, 3).act([] { send_stack("FYYC FYYC DE BT9P BT9P WX = "); }),
    // clandestine V calls under one setting, in force after them
    step().set(21, 1800, 1),
    at(8789).act([] { send_still(plus_blanks<"v RJPK RJPK RJPK DE M4QT M4QT", 5>); }),
    at(8650).when([] { return t.wHour <= 11; }).act([] { send_still(plus_blanks<"V GQ8L GQ8L GQ8L DE 6TMV 6TMV", 5>); }),
    at(8042).act([] { send_still(plus_blanks<"V XK2D XK2D XK2D DE 7BNA 7BNA", 5>); }),
    at(8110).when(eh).act([] { send_still(plus_blanks<"V NJ2S NJ2S NJ2S DE 8WKF 8WKF", 6>); }),
    at(8257).when(om).act([] { send_still(plus_blanks<"V HU3R HU3R HU3R DE ZP6C ZP6C", 6>); }),
    at(8303).when(em).act([] { send_still(plus_blanks<"V HU3R HU3R HU3R DE ZP6C ZP6C", 6>); }),
    at(8457).when(od).act([] { send_still(plus_blanks<"V HU3R HU3R HU3R DE ZP6C ZP6C", 6>); }),
    at(8045, "UWM2").when(oh).act([] { send_still(plus_blanks<"V R4TQ R4TQ R4TQ DE UWM2 UWM2", 6>); }),
    at(8808, "Z702").when(night).act([] { send_still(plus_blanks<"V 3HKD 3HKD 3HKD DE Z702 Z702", 5>); }),
    at(8072, "TYUI").when(ed).act([] { send_still(plus_blanks<"V PQ7X PQ7X PQ7X DE TYUI TYUI", 6>); }),
    at(8375, "BKG").when([] { return in_set(t.wHour, {1, 6, 13}); }).set(24, 1800, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BKG BKG BKG NW HR NW HR NW HR + +", 6>); }),
};

}  // namespace

// plan_part is given this file's rows and 8, the same megahertz that band_8_plan is built with
// twice in plan.cpp. band_8_military is the sixth of the ten parts in band_8_parts, after
// band_8_navies and before band_8_services, so moving a row between this file and a neighbouring
// part changes where in a pass it comes. The name must also stay in step with its extern
// declaration in parts.h.
const band_rows band_8_military = plan_part<rows, 8>;
