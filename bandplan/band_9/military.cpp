// The 9 MHz band plan: aeronautical and military stations.
#include "bandplan/band_9/parts.h"

namespace {

// The FDC and FDY rows sit between step().set(19, 1000, 4) and step(stn). FDY's four rows split
// the year by t.wMonth into 1..3, 4..6, 7..9 and 10..12, one frequency each, so month 5 selects
// 9085. MPU, MKD and MQP each pair a qso_minute row with an otherwise row that sends a plain
// marker; MKL has only the qso_minute row. The four ZW weather rows share wx_minutes_10 and
// set(26, 1088, 1), and differ only in frequency and call.
constexpr band_row rows[] = {
    heading("aeronautical and military stations"),
    // aeronautical fixed network: addressee first, sender second
    at(9047, "AVO2").when(oh).act([] { aero_fixed("AWM", "AVO2", 5); }),
    otherwise("AWC").act([] { aero_fixed("AVO2", "AWC", 5); }),
    at(9047, "AVY").act([] { aero_fixed("AWC", "AVY", 5); }),
    at(9204, "AWM").when(oh).act([] { aero_fixed("AVO2", "AWM", 5); }),
    otherwise("AWD").act([] { aero_fixed("AWM", "AWD", 5); }),
    at(9265, "3DN").when(oh).act([] { aero_fixed("T3T", "3DN", 5); }),
    otherwise("T3T").act([] { aero_fixed("3DN", "T3T", 5); }),
    at(9265, "T2U").act([] { aero_fixed("3DN", "T2U", 6); }),
    at(9265, "T2V").act([] { aero_fixed("3DN", "T2V", 7); }),
    at(9962, "PVR").act([] { aero_fixed("PVQ", "PVR", 6); }),
    at(9111, "CQB").when(od).act([] { aero_fixed("CQH", "CQB", 5); }),
    otherwise("D4B").act([] { aero_fixed("J5G", "D4B", 5); }),
    // aeronautical calls
    at(9875, "5AF").act([] { send_cond_bug("DE 5AF 5AF K"); }),
    at(9843, "ZUJ").when(eh).act([] { send_cond_bug("VVV DE ZUJ ZUJ K"); }),
    at(9184, "TLO").when(night).act([] { send_cond_bug("DE TLO TLO QSA? K"); }),
    at(9351, "BPV").when(od).act([] { send_cond_bug("BPA BPA DE BPV BPV K"); }),
    at(9345, "5VX").act([] { send_cond("vvv 5VX 5VX K"); }),
    at(9330, "ETS").when(oh).act([] { send_cond("vvv DE ETS ETS K"); }),
    at(9040, "9PB").when([] { return mh(29); }).set(23, 1600, 2).act([] { send_stack("^ ^  vvvv de 9PB test +"); }),
    // aeronautical weather in four-minute windows
    at(9360, "OXS").when([] { return min_period(20, 24) || min_period(50, 54); }).set(27, 1188, 3)
        .act([] { aero_wx("OXS"); }),
    at(9880, "ZWBE").when(wx_minutes_10).set(26, 1088, 1).act([] { aero_wx("ZWBE"); }),
    at(9422, "ZWCG").when(wx_minutes_10).set(26, 1088, 1).act([] { aero_wx("ZWCG"); }),
    at(9925, "ZWPA").when(wx_minutes_10).set(26, 1088, 1).act([] { aero_wx("ZWPA"); }),
    at(9043, "ZWRF").when(wx_minutes_10).set(26, 1088, 1).act([] { aero_wx("ZWRF"); }),
    // air-force markers, keyed at the group's settings
    step().set(19, 1000, 4),
    at(9304, "FDC").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(9086, "FDC7").when(ed).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC7 FDC7 FDC7 AR", 16>); }),
    at(9295, "FDC22").when(od).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC22 FDC22 FDC22 AR", 16>); }),
    at(9387, "FDC23").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 16>); }),
    at(9125, "FDG21").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG21 FDG21 FDG21 AR", 18>); }),
    at(9009, "FDY").when([] { return in_set<"1..3">(t.wMonth); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(9085, "FDY").when([] { return in_set<"4..6">(t.wMonth); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(9342, "FDY").when([] { return in_set<"7..9">(t.wMonth); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(9965, "FDY").when([] { return in_set<"10..12">(t.wMonth); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    step(stn),
    // military stations
    at(one_of<9164, 9951>).act([] { pvo(0); }),
    at(9367).act([] { pvo(8); }),
    at(9008).act(ins),
    at(9028, "MPU").when(qso_minute).act([] { raf_qso("MPU"); }),
    otherwise("MPU").set(KEEP, KEEP, 3).act([] { send_still("MPU MPU KKK KKK  "); }),
    at(9020, "MKD").when(qso_minute).act([] { raf_qso("MKD"); }),
    otherwise("MKD").set(KEEP, KEEP, 3).act([] { send_still("VVV MKD MKD KKK  "); }),
    at(9031, "MQP").when(qso_minute).act([] { raf_qso("MQP"); }),
    otherwise("MQP").set(KEEP, KEEP, 3).act([] { send_still("MQP KKK "); }),
    at(9037, "MKL").when(qso_minute).act([] { raf_qso("MKL"); }),
    at(one_of<9151, 9595>).act(rea4),
    at(9185).act([] { duplex_fix_ncs_f1(3, russian_af_net_1, 3); }),
    at(9125).act(af_net_osn),
    at(9065, "MRQ").when(reg3m_day).act([] { send_vvv("MRQ"); }),
    step(stn),
};

}  // namespace

// Exports the aeronautical and military rows as band_9_military. The rows array stays private to
// this translation unit.
const band_rows band_9_military = plan_part<rows, 9>;
