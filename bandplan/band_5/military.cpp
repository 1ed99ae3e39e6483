// The band plan of 5000-5999 kHz: an air force's ground markers, then the
// military aviation and air-defence stations.
#include "bandplan/band_5/parts.h"

namespace {

// step().set(19, 1000, 4) opens the marker section. Marker rows without set() add no settings of
// their own, while the first three FDE2 rows add set(KEEP, 888). Each marker moves with the month
// through in_months() or t.wMonth. FDG uses one kHz per month or pair of months, and FDC23 sits at
// 5805 in months 1-6 and at 5788 in months 7-12. The vde rows split t.wDayOfWeek into 0-2, 3, 4
// and 5-6. In the air-defence rota, t.wDay % 30 == 1 holds on day 1 and on day 31, since 31 % 30 =
// 1.
constexpr band_row rows[] = {
    heading("air-force markers"),
    // the ground stations' markers, all keyed at the section's settings
    step().set(19, 1000, 4),
    at(5446, "FDC").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(5730, "FDC").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(5240, "FDC22").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC22 FDC22 FDC22 AR", 16>); }),
    at(5788, "FDC23").when([] { return in_months(7, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(5805, "FDC23").when([] { return in_months(1, 6); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(5465, "FDE14").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE14 FDE14 FDE14 AR", 15>); }),
    at(5701, "FDE14").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE14 FDE14 FDE14 AR", 15>); }),
    at(5860, "FDE14").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE14 FDE14 FDE14 AR", 15>); }),
    at(5021, "FDE2").when([] { return in_months(1, 3); }).set(KEEP, 888)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(5257, "FDE2").when([] { return in_months(5, 6); }).set(KEEP, 888)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(5350, "FDE2").when([] { return in_months(7, 9); }).set(KEEP, 888)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(5810, "FDE2").when([] { return in_months(10, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(5123, "FDG").when([] { return t.wMonth == 1; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5716, "FDG").when([] { return t.wMonth == 2; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5058, "FDG").when([] { return in_months(3, 4); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5351, "FDG").when([] { return in_months(5, 6); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5090, "FDG").when([] { return in_months(7, 8); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5214, "FDG").when([] { return in_months(9, 10); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5448, "FDG").when([] { return t.wMonth == 11; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5822, "FDG").when([] { return t.wMonth == 12; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(5558, "FDG6").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG6 FDG6 FDG6 AR", 17>); }),
    at(5160, "FDI").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI FDI FDI AR", 17>); }),
    at(5795, "FDI8").when([] { return in_months(1, 4); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(5852, "FDI8").when([] { return in_months(5, 8); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(5437, "FDI8").when([] { return in_months(9, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 15>); }),
    at(5237, "FDI22").when([] { return in_months(1, 4); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 13>); }),
    at(5374, "FDI22").when([] { return in_months(5, 8); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 13>); }),
    at(5782, "FDI22").when([] { return in_months(9, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 13>); }),
    at(5038, "FDY").when([] { return in_months(1, 3); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(5163, "FDY").when([] { return in_months(5, 6); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(5868, "FDY").when([] { return in_months(7, 9); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(5342, "FDY").when([] { return in_months(10, 12); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    // the force's three-station dialog
    at(5748).when(day).act(faf),
    step(stn),

    heading("military aviation"),
    // air-defence plotting, air-force nets and radio checks, fixed calls
    at(5350).set(26).act([] { repeated_call("Q4XZ", 23); }),
    at(5166, "RJF94").when([] { return t.wMinute % 3 != 0; }).act(rjf94_dialog),
    at(5808, "RJF94").act([] { simplex_fix_radiocheck(rjf94_net_02_, 3, 21); }),
    at(5166, "RJF94").set(22).act([] { send_cond("RJF95 RJF95 RJF95 DE RJF94 RJF94 QSA? QTC K"); }),
    at(5620).when([] { return in_span(t.wDayOfWeek, 0, 2); }).act(vde),
    at(5750).when([] { return t.wDayOfWeek == 3; }).act(vde),
    at(5310).when([] { return t.wDayOfWeek == 4; }).act(vde),
    at(5709).when([] { return in_span(t.wDayOfWeek, 5, 6); }).act(vde),
    // the air-defence lines by day of the month
    at(5053).when([] { return on_days(1, 2); }).act([] { pvo(0); }),
    at(5181).when([] { return on_days(3, 4); }).act([] { pvo(0); }),
    at(5201).when([] { return on_days(5, 6); }).act([] { pvo(0); }),
    at(5222).when([] { return on_days(7, 8); }).act([] { pvo(0); }),
    at(5313).when([] { return on_days(9, 10); }).act([] { pvo(0); }),
    at(5372).when([] { return on_days(11, 12); }).act([] { pvo(0); }),
    at(5015).when([] { return on_days(13, 14); }).act([] { pvo(0); }),
    at(5141).when([] { return on_days(15, 16); }).act([] { pvo(0); }),
    at(5195).when([] { return on_days(17, 18); }).act([] { pvo(0); }),
    at(5205).when([] { return on_days(19, 20); }).act([] { pvo(0); }),
    at(5304).when([] { return on_days(21, 22); }).act([] { pvo(0); }),
    at(5367).when([] { return on_days(23, 24); }).act([] { pvo(0); }),
    at(5784).when([] { return on_days(25, 26); }).act([] { pvo(0); }),
    at(5820).when([] { return on_days(27, 28); }).act([] { pvo(0); }),
    at(5880).when([] { return on_days(29, 30); }).act([] { pvo(0); }),
    at(5731).when([] { return t.wDay % 30 == 1; }).act([] { pvo(0); }),
    at(5788).when([] { return on_days(2, 3); }).act([] { pvo(0); }),
    at(5877).when([] { return on_days(4, 5); }).act([] { pvo(0); }),
    at(5921).when([] { return on_days(6, 7); }).act([] { pvo(0); }),
    at(one_of<5326, 5873>).when(od).act([] { pvo(8); }),
    at(one_of<5357, 5752>).when(ed).act([] { pvo(8); }),
    at(one_of<5252, 5157, 5494>).act(rea4),
    at(5458).act(ins),
    at(one_of<5442, 5688>, "MKL").act([] { raf_qso("MKL"); }),
    at(5835, "W").when(night).set(19, 1000, 3).act([] { send_still(plus_blanks<"W", 7>); }),
    at(5680, "GFF").when([] { return cond(5); }).set(24, KEEP, 3).act([] { send_stack("VVV DE GFF TEST QSA? K"); }),
    at(5226, "ZGEA").set(24).act([] {
        // The figure and letter groups before RPT appear again after it, followed by ABV and K.
        // The blanks, doubled in places, are part of the literal and go out as written. set(26)
        // gives this row a single argument.
        send_cond("ZGEA  722 195 97 44 9975 16 9 1617T TT TT18 T3  RPT    722 195 97 44 9975 16 9 1617T TT TT18 T3 RPT ABV K");
    }),
    at(5740, "JV3T").set(26).act([] {
        // The language joins the two adjacent literals into one text. The group 64T1 631 4328 718T
        // 33 is sent twice around ABV, and 64T1 once more after WZD 722 511. The runs of blanks
        // are kept.
        send_cond("VVV JV3T JV3T +             JV3T WZD 64T1 631 4328 718T 33  ABV   64T1 631 4328 718T 33               WZD 722 511 64T1 "
            "8TT 34 +");
    }),
    at(5793).when([] { return cond(6) && t.wHour <= 20; }).set(20).sz(1).act(gm1a_message),
    at(one_of<5375, 5316>).when(ed).act(chinese_air_def),
    at(one_of<5170, 5338, 5399>).when(od).act(chinese_air_def),
    at(5680).act(mil_acft_sos),
    at(5535, "NGVJ").set(21, 1900, 0).act([] {
        // The first call goes through send, while the second goes through send_stack. This row's
        // set(21, 1900, 0) is the only 0 third argument in this table.
        send("!PL !PL !PL DE NGVJ NGVJ NGVJ QSA? K");
        // wait(11) separates the two calls; without it the QHD? QZY call would follow the QSA?
        // call directly.
        wait(11);
        // This call uses the same !PL address as the first, now with two NGVJ and the QHD? QZY
        // groups. It is the last step of the lambda.
        send_stack("!PL !PL !PL DE NGVJ NGVJ QHD? QZY K");
    }),
    at(5322, "FDC6").when([] { return cond(10); }).set(22, KEEP, 4).act([] { send_stack("FDC FDC FDC DE FDC6 FDC6 FDC6 K"); }),
    at(5103, "IBH").act([] { clg_cond_bug("IBA", "IBH", 4); }),
    at(5695, "ZSS7").act([] { clg_cond_bug("ZRB2", "ZSS7", 2); }),
    at(5692, "MSF").act([] { send_cond("DE MSF"); }),
    at(5037, "GPY1").when([] { return sked(1800); }).set(19, 750, 2).act([] { send_stack("GPY1 GPY1GPY1 GPY1 AR"); }),
    at(5236, "8CV").act([] { Air_Warning_Message("8CV"); }),
    at(5267).act(RAF_Main_Weather_Code),
    at(5030, "H8T").act([] { simplex_fix_radiocheck(raf_net_001, 8, 24); }),
    at(5430, "3CB").act([] { simplex_fix_radiocheck(raf_net_014, 8, 24); }),
    at(5120, "MN7").act([] { simplex_fix_radiocheck(raf_net_024, 7, 24); }),
    at(5574).when(oh).act(asp),
    at(5681).when(eh).act(asp),
    at(5274).act([] { aeaf_msg(0); }),
    at(5733).act([] { aeaf_msg(1); }),
    at(5242, "LTI5").when([] { return cond(8); }).set(16, KEEP, 1).act([] { send_stack("LTA  LTA  DE  LTI5  LTI5 K"); }),
    at(one_of<5881, 5737>, "ONY27").act([] { send_cond("DE ONY27 K"); }),
};

}  // namespace

// plan_part is given this file's rows and the band number 5, as in the other band_5 files.
const band_rows band_5_military = plan_part<rows, 5>;
