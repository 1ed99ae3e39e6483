// The 6 MHz band plan: aeronautical and military stations.
#include <cstdlib>

#include "bandplan/band_6_parts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "stations/maritime/naval_odds.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "traffic/procedures.h"

namespace {

// Sends one fixed KHMER test call-up through send_stack at speed 21. The 6590 KHMER row runs it
// only when cond(6) holds; that frequency is shared with the reg3f_day and reg3m_day rows.
void khmer_test()
{
    // stn() comes first, before spd is assigned, the same order rjc38_met and the hist part's
    // figures_broadcast keep.
    stn();
    // spd is shared state read by the send below. Each routine assigns its own value (21 here, 23
    // in rjc38_met), so the speed a previous caller left is overwritten before sending.
    spd = 21;
    // The single line goes through send_stack, which rjc38_met also uses for its last line after
    // its plain send calls.
    send_stack("VVV VVV TEST DE KHMER KHMER KHMER QSA? QRK? +");
}

// Runs a weather exchange in order: a request to RZG, a random pause, the report, a fixed pause,
// then the closing line. The 6926 RJC38 row runs it when cond(6) holds.
void rjc38_met()
{
    stn();
    // Speed 23 holds for the whole exchange, two more than khmer_test.
    spd = 23;
    // All three lines of the exchange carry RJC38's call and none is sent as RZG, so only one side
    // of the exchange is heard.
    send("RZG DE RJC38 QLC QLV? K");
    // std::rand() % 5 gives 0 to 4, so the pause runs from 5 to 9. For example, rand() returning
    // 17 gives 5 + 2 = 7.
    wait(5 + std::rand() % 5);
    // The report's figures are fixed text, identical on every run; only the pause before it
    // varies.
    send("RJC38 QBB 10/270 QBA 0200 QAN 130/6 QFE 746.4 QMU 1 K");
    // A fixed pause of 4 before the sign-off, unlike the random one above.
    wait(4);
    send_stack("RJC38 OK QRU");
}

// Rows that share a frequency split the hour. At 6955, DDM, DDV and DDL take minutes 0–3, 5–8 and
// 10–13, plus the same spans 30 minutes later. At 6975, FOR, CNO, FOU and FOA take 5–8, 10–13,
// 15–18 and 20–23, so none of their minute sets overlap. VZCY and GAETV share 6585 and hour 14 but
// use ms20(10) and ms20(30). The pvo(0) rows test wDayOfWeek 1 to 6, one each, so none runs on
// wDayOfWeek 0. The marker rows repeat the values of the step().set just above them.
constexpr band_row rows[] = {
    heading("aeronautical and military stations"),
    // air-ground tests and fixed links
    at(6515, "WRW").when([] { return ml(30); }).act([] { a2g_sx("WRW"); }),
    at(6523, "WRW").when([] { return mh(29); }).act([] { a2g_sx("WRW"); }),
    at(6563, "CSY").act([] { a2g_sx("CSY"); }),
    at(6585, "VZCY").when([] { return hh(14) && ms20(10); }).act([] { a2g_dx_acft("GA", "VZCY"); }),
    at(6585, "GAETV").when([] { return hh(14) && ms20(30); }).set(18)
        .act([] { send_cond_bug(" VZCY DE GAETV GAETV GAETV GM TEST QRK? QSA? K "); }),
    at(6590).when(reg3f_day).act(australian_aero),
    at(6590, "KHMER").when([] { return cond(6); }).act(khmer_test),
    at(6590, "A9C").when(reg3m_day).act([] { a2g_sx("A9C"); }),
    at(6925, "EPD/YAV").act([] { aero_fixed("EPD", "YAV", 7); }),
    at(6859, "5YD/5ST").act([] { aero_fixed("5YD", "5ST", 5); }),
    at(6790, "5ST/CRR").act([] { aero_fixed("5ST", "CRR", 5); }),
    at(6777, "CRR/ZUJ").act([] { aero_fixed("CRR", "ZUJ", 4); }),
    at(6582, "CXO27/CXO24").when(oh).act([] { aero_fixed("CXO27", "CXO24", 6); }),
    otherwise("CXO26/CXO5").act([] { aero_fixed("CXO26", "CXO5", 7); }),
    at(6305, "WRB/WBC").when(eh).act([] { aero_fixed("WRB", "WBC", 6); }),
    at(6305, "WBC/WRK").when(oh).act([] { aero_fixed("WBC", "WRK", 5); }),
    at(6593, "FND/FNB").act([] { clg_cond_bug("FND", "FNB", 4); }),
    at(6687, "ZRB2/ZSS7").when(day).act([] { clg_cond_bug("ZRB2", "ZSS7", 3); }),
    at(6535, "CQN").when(od).act([] { send_vvv("CQN"); }),
    at(6557, "V2P").when([] { return cond(3); }).act([] { send_vvv("V2P"); }),
    at(6517, "FSV").act([] { send_vvv("FSV"); }),
    at(6517, "FGW3").when(oh).act([] { send_vvv("FGW3"); }),
    otherwise("FSR").act([] { send_vvv("FSR"); }),
    at(one_of<6666, 6976>, "FGW2").when(eh).act([] { send_vvv("FGW2"); }),
    at(6746, "CAK").when(night).act([] { send_vvv("CAK"); }),
    // aeronautical weather in minute slots
    at(6250, "ILY").when([] { return in_set<"10..14,40..44">(t.wMinute) && in_span(t.wHour, 4, 18); }).set(26, 1666, 2)
        .act([] { aero_wx("ILY"); }),
    at(6250, "IKO").when([] { return in_set<"20..24,50..54">(t.wMinute); }).set(26, 888, 2).act([] { aero_wx("IKO"); }),
    at(6310, "ILI").when([] { return in_set<"0..4,30..34">(t.wMinute); }).set(25, 1500, 2).act([] { aero_wx("ILI"); }),
    at(6870, "IBF").when([] { return in_set<"15..19,45..49">(t.wMinute); }).set(24, 1200, 3).act([] { aero_wx("IBF"); }),
    at(6925, "SMA").when([] { return in_set<"25..29,55..59">(t.wMinute); }).set(27, 1100, 2).act([] { aero_wx("SMA"); }),
    at(6977, "OPO").when([] { return in_set<"5..9,35..39">(t.wMinute); }).set(26, 950, 3).act([] { aero_wx("OPO"); }),
    at(6977, "FNB").when([] { return in_set<"10..14,40..44">(t.wMinute); }).set(28, 1250, 3).act([] { aero_wx("FNB"); }),
    at(6955, "DDM").when([] { return in_set<"0..3,30..33">(t.wMinute); }).set(25, 1000, 3).act([] { aero_wx("DDM"); }),
    at(6955, "DDV").when([] { return in_set<"5..8,35..38">(t.wMinute); }).set(26, 1150, 3).act([] { aero_wx("DDV"); }),
    at(6955, "DDL").when([] { return in_set<"10..13,40..43">(t.wMinute); }).set(27, 900, 3).act([] { aero_wx("DDL"); }),
    at(6975, "FOR").when([] { return in_set<"5..8,35..38">(t.wMinute); }).set(27, 988, 3).act([] { aero_wx("FOR"); }),
    at(6975, "CNO").when([] { return in_set<"10..13,40..43">(t.wMinute); }).set(28, 1088, 3).act([] { aero_wx("CNO"); }),
    at(6975, "FOU").when([] { return in_set<"15..18,45..48">(t.wMinute); }).set(29, 788, 3).act([] { aero_wx("FOU"); }),
    at(6975, "FOA").when([] { return in_set<"20..23,50..53">(t.wMinute); }).set(30, 888, 3).act([] { aero_wx("FOA"); }),
    at(6786, "5TN").when([] { return min_period(20, 30) && in_set(t.wHour, {9, 12, 15, 18}); }).set(20, 1500, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 5TN 5TN 5TN WX", 12>); }),
    at(6600, "DENNE").when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(one_of<6425, 6520>, "DORM").act([] { german_fb("DORM"); }),
    at(6210).act([] { old_aero_qte(3, ""); }),
    at(6555, "VRT").act([] { old_aero_qte(2, "VRT"); }),
    at(6563, "CSE9").act([] { aero_qte(6, "CSE9"); }),
    at(6696).act(rus_acft_sos),
    // French air-force markers
    step().set(19, 1000, 4),
    at(6555, "FDC").when(ed).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(6844, "FDC").when(od).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(6817, "FDG").when(ed).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(6840, "FDG").when(od).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(6859, "FDG6").when(ed).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG6 FDG6 FDG6 AR", 15>); }),
    at(6870, "FDG6").when(od).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG6 FDG6 FDG6 AR", 15>); }),
    at(6959, "FDI7").when(om).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI7 FDI7 FDI7 AR", 15>); }),
    at(6875, "FDI22").set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 13>); }),
    at(6966, "FDY").when(em).set(19, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 16>); }),
    step(stn),
    // military stations
    at(6758, "MKL").when([] { return in_set<"5,8..10,20,23">(t.wHour); }).set(17, 1000, 5)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE MKL MKL MKL METAR *", 15>); }),
    at(6698, "MKL").when([] { return cond(4); }).act([] { raf_qso("MKL"); }),
    at(6823).when([] { return mh(29); }).act(RAF_Main_Weather_Code),
    at(6218).when([] { return t.wDayOfWeek == 1; }).act([] { pvo(0); }),
    at(6864).when([] { return t.wDayOfWeek == 2; }).act([] { pvo(0); }),
    at(6979).when([] { return t.wDayOfWeek == 3; }).act([] { pvo(0); }),
    at(6293).when([] { return t.wDayOfWeek == 4; }).act([] { pvo(0); }),
    at(6906).when([] { return t.wDayOfWeek == 5; }).act([] { pvo(0); }),
    at(6987).when([] { return t.wDayOfWeek == 6; }).act([] { pvo(0); }),
    at(6422).when(od).act([] { pvo(8); }),
    at(6911).when([] { return ed() && (ct(900, 1500) || ct(1700, 800)); }).act([] { pvo(8); }),
    at(6510).when(oh).act(vde),
    at(6813).when(eh).act(vde),
    at(6610).when([] { return cond(3); }).act(ins),
    at(6701, "MPU").set(25, 1000).act([] { send_still("MPU MPU KKK KKK  "); }),
    at(6750, "GFW").when(night).set(27).act([] { send_cond_bug("GFJ GFJ GFJ DE GFW GFW GFW K"); }),
    at(6989, "RAL2").when([] { return in_span(t.wSecond, 50, 59); }).act([] { simplex_fix_radiocheck(ral2_net_01_, 6, 10); }),
    at(6321).when(oh).act(rea4),
    at(6978).when(eh).act(rea4),
    at(6565).when([] { return ct(100, 900); }).act(chinese_air_def),
    at(6590).act([] { katokana_qtc(4, 100); }),
    at(6685, "RFNV").when(reg1rus_day).act([] { send_cond("RFNV RFNV DE RJF94 RJF94 QSA? K"); }),
    at(6756, "5VX").when([] { return ml(20); }).act([] { send_cond("5VX 5VX DE 9ZM 9ZM QSA? K"); }),
    at(6850, "YBW").when(eh).act([] { send_cond("YBW YBW DE YBK YBK QTC K"); }),
    at(6861, "RJF94").when([] { return cond(5); }).act([] { send_cond("RFNV DE RJF94 QSA4 QRV K"); }),
    at(6766).when(eh).act(random_vvv),
    at(6766, "ONZ22").when(eh).act([] { send_cond("DE ONZ22 K"); }),
    otherwise("ONY22").act([] { send_cond("ONZ22 DE ONY22 K"); }),
    at(6926, "RJC38").when([] { return cond(6); }).act(rjc38_met),
    at(6960, "FMD").within([] { return cond(5); }).when(oh).act([] { send_cond("FMA FMA DE FMD FMD K"); }),
    otherwise("FMA").act([] { send_cond("FMC FMC DE FMA FMA K"); }),
    at(6815, "MUY").when(od).act([] { send_cond("MUY MUY DE MUX MUX QSA? K"); }),
    at(6999, "ONY52").when([] { return t.wHour % 3 == 0; }).act([] { send_vvv("ONY52"); }),
    at(6490).when([] { return ct(2105, 2120); }).act(raaf_a2a),
    at(6974).when([] { return sked(2045); }).act(raaf_a2g),
    at(6916).act([] { cuban_army(""); }),
    // V call-up markers
    step().set(21, 1900, 1),
    at(6458).set(21, 1900, 1).act([] { send_still(plus_blanks<"V 4XKM 4XKM 4XKM DE 7RBT 7RBT", 6>); }),
    at(6501).set(21, 1900, 1).act([] { send_still(plus_blanks<"V Q2VN Q2VN Q2VN DE M8ZD M8ZD", 6>); }),
    at(6773).set(21, 1900, 1).act([] { send_still(plus_blanks<"V 3JLA 3JLA 3JLA DE C6WU C6WU", 6>); }),
    at(6780).when([] { return in_span(t.wMinute, 30, 59); }).set(21, 1900, 1)
        .act([] { send_still(plus_blanks<"V H9PF H9PF H9PF DE 2KXE 2KXE", 6>); }),
    at(6840).set(21, 1900, 1).act([] { send_still(plus_blanks<"VVV T4R T4R T4R DE K7M K7M", 6>); }),
    step(stn),
};

}  // namespace

// Exported through plan_part<rows, 6> like the wartime part. rows has internal linkage through the
// unnamed namespace, so this constant is how other files reach the table.
const band_rows band_6_aero = plan_part<rows, 6>;
