// The band plan of 5000-5999 kHz: navies, then the aeronautical stations and the first historic block.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_actions.h"
#include "bandplan/band_5_parts.h"
#include "bandplan/band_5_texts.h"
#include "bandplan/evaluator.h"
#include "bandplan/plan_actions.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/weather_broadcasts.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "stations/services/wartime_tables.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// Three headings divide the rows: navies, aeronautical stations, and historic flights, the last
// wrapped in hist_section and end_section. The RMP call moves by month through 5456, 5235 and 5805
// for the spans 1-4, 5-8 and 9-12, and RCC's day set leaves out the 13th and 14th. 5085 is split
// by minute, with AVO2 in min_period(0, 15), AWM in (15, 30) and AVS in (30, 45), while PVR is
// unguarded and FGG6 runs under night. 5740 rotates FKP, 5YD and 5YD on ms20(0), ms20(20) and
// ms20(40). Each otherwise row, for AVN, YRF, WBC and UUF, directly follows an at row.
constexpr band_row rows[] = {
    heading("navies"),
    // Soviet units calling their coast, naval dialogs and the navies' nets
    at(one_of<5525, 5530>).act(old_vsl_qtc),
    at(5112).act([] { polish_navy(1); }),
    at(5413).when([] { return ed() && ms(5) && reg3m_night(); }).act(bangladesh_navy),
    at(5810).when([] { return od() && ms(5) && reg3m_night(); }).act(bangladesh_navy),
    at(5009, "RBEG").act([] { clg_cond("RCV", "RBEG", 3); }),
    at(5015, "RCC").when([] { return in_set<"1..12,15..31">(t.wDay); }).act([] { russian_navy_qsx("RCC", rus_navy_rcc, 21); }),
    at(5016).when([] { return t.wHour % 6 == 0; }).act([] { fm_13(292); }),
    at(5391).when([] { return h(6) || h(12); }).act([] { fm_13(292); }),
    at(5467).when([] { return h(3) || h(21); }).act([] { fm_13(257); }),
    at(5018, "RJE65").act([] { russian_navy_qsx("RJE65", rus_navy_rje65, 6); }),
    at(5028, "RHY50").act([] { send_cond("RJE65 DE RHY50 ZZD? K"); }),
    at(5066, "RHI99").act([] { send_cond("RCV RCV RCV DE RHI99 RHI99 OK QSU1 QSX 5188.5 QWH 4874 K"); }),
    at(5081, "RDA97").act([] { clg_cond("RIT", "RDA97", 3); }),
    at(5086, "RFE76").act([] { clg_cond("RJD85", "RFE76", 0); }),
    at(5094, "RMGB").when(eh).act([] { clg_cond("RMP", "RMGB", 3); }),
    at(5129, "RBIZ").act([] { send_cond("VVV RCV RCV RCV DE RBIZ RBIZ QSA? K"); }),
    at(5079, "RFFH").act([] { send_cond("RFFN DE RFFH K"); }),
    at(5171, "RCV").act([] { russian_navy_qsx("RCV", rus_navy_rcv, 33); }),
    at(5456, "RMP").when([] { return in_span(t.wMonth, 1, 4); }).act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(5235, "RMP").when([] { return in_span(t.wMonth, 5, 8); }).act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(5805, "RMP").when([] { return in_span(t.wMonth, 9, 12); }).act([] { russian_navy_qsx("RMP", rus_navy_rmp, 30); }),
    at(5774, "RIT").act([] { russian_navy_qsx("RIT", rus_navy_rit, 26); }),
    at(5461, "RCIG").when([] { return t.wHour % 5 == 0; }).act(rcig_exchange),
    at(5882, "RJD93").act([] { russian_navy_qsx("RJD93", rus_navy_rjd93, 5); }),
    at(5984, "RKN64").when(od).act([] { clg_cond("RCC", "RKN64", 3); }),
    at(5063, "RGR79").act([] { qrr3("RGR79", "RMP"); }),
    at(5115, "RMZW").act([] { qrr3("RMZW", "RCV"); }),
    at(5232, "RGL85").when(oh).act([] { qrr3("RGL85", "RIT"); }),
    at(5345, "RJD69").when([] { return ml(15); }).act([] { qrr3("RJD69", "RCC"); }),
    at(5745, "RJC66").when(eh).act([] { qrr3("RJC66", "RIW"); }),
    at(5986, "RFK99").act([] { qrr3("RFK99", "RMP"); }),
    at(5650).act(uboot),
    at(5101).when(day).act(old_polish_navy),
    at(5371).when(day).act(old_polish_navy_rcvr),
    at(5345).when([] { return mh(44); }).act(algerian_navy),
    at(5447).when([] { return ml(15); }).act(algerian_navy),
    at(5941).when([] { return min_period(15, 45); }).act(algerian_navy),
    at(one_of<5252, 5292>).when(od).act(spanish_navy),
    at(one_of<5275, 5826>).when(ed).act(spanish_navy),
    at(5278).when([] { return cond(6); }).act(russian_navy_2ww_nf_bf),
    at(5032).act(russian_navy_2ww),
    at(one_of<5331, 5691>).when([] { return cond(5); }).act(rand_jap_mil_call),
    at(5279).when(eh).act(rn_drill_msg),
    at(5778).when(oh).act(rn_drill_msg),
    at(5818).when(night).act(german_navy),
    at(5123).when(od).act(taiwan_navy),
    at(5433).when(ed).act(taiwan_navy),
    at(5823).when([] { return night() && t.wDayOfWeek == 1; }).act(undef_naval_nato),

    heading("aeronautical stations"),
    // fixed networks, weather in Q-code, test calls and markers
    at(5659, "OKL").act([] { send_cond("VVV DE OKL K"); }),
    at(5702, "ZAT").act([] { send_cond("VVV DE ZAT ZAT K"); }),
    at(5085, "AVO2").when([] { return min_period(0, 15); }).act([] { aero_fixed("AVO2", "AWM", 2); }),
    at(5085, "AWM").when([] { return min_period(15, 30); }).act([] { aero_fixed("AWM", "AVS", 2); }),
    at(5085, "AVS").when([] { return min_period(30, 45); }).act([] { aero_fixed("AVS", "AVY", 2); }),
    at(5085, "PVR").act([] { aero_fixed("PVR", "PVQ", 6); }),
    at(5854, "AVO2").when(oh).act([] { aero_fixed("AVO2", "AVS", 2); }),
    at(5776, "AWM").act([] { aero_fixed("AWM", "AVO2", 5); }),
    at(5780, "AWB").when(eh).act([] { aero_fixed("AWB", "AWM", 5); }),
    at(5819, "AVN").when(oh).act([] { aero_fixed("AVN", "AVB2", 5); }),
    otherwise("AVN").act([] { aero_fixed("AVN", "AVS2", 5); }),
    at(5377, "5AH").act([] { aero_fixed("5AH", "5AR", 6); }),
    at(5810, "5AH").when([] { return min_period(35, 55); }).act([] { aero_fixed("5AH", "5AF", 5); }),
    at(5737, "5AF").act([] { aero_fixed("5AF", "5AH", 5); }),
    at(5455, "Z2A").when(night).act([] { aero_fixed("Z2A", "FZI", 7); }),
    at(5240, "3DN").act([] { aero_fixed("3DN", "T3T", 6); }),
    at(5740, "FKP").when([] { return ms20(0); }).act([] { send_cond("VVV TEST DE FKP FKP K"); }),
    at(5740, "5YD").when([] { return night() && ms20(20); }).act([] { aero_fixed("5YD", "6OM", 7); }),
    at(5740, "5YD").when([] { return ms20(40); }).act([] { send_cond("FKP  FKP  FKP  DE  5YD  5YD  K"); }),
    at(5221, "9GC").act([] { aero_fixed("9GC", "9GA", 6); }),
    at(5496, "CXK").when(day).act([] { aero_fixed("CXK", "CXA", 5); }),
    at(5820, "3BN").act([] { send_cond("5ST   5ST   5ST  DE 3BN K"); }),
    at(5170, "5VX").act([] { send_cond("vvv 5VX 5VX K"); }),
    at(5906, "9PB").set(23, 1800, 2).act([] { send_stack("^ ^  vvvv de 9PB test +"); }),
    at(5451, "YRN").when(oh).act([] { send_cond("YRI YRI YRI DE YRN YRN K"); }),
    otherwise("YRF").act([] { send_cond("YRA YRA YRA DE YRF YRF K"); }),
    at(5848, "TUH").act([] { send_cond("vvv test de TUH TUH +"); }),
    at(5540, "LZY").when(eh).act([] { send_vvv("LZY"); }),
    at(5263, "FSV").act([] { send_vvv("FSV"); }),
    at(5263, "FSR").act([] { send_vvv("FSR"); }),
    at(5499, "YUAFF").act([] { send_cond("vvvv  YUL YUL DE YUAFF YUAFF K"); }),
    at(5501, "YUL").act([] { send_cond("YUAFF DE YUL K"); }),
    at(5485, "YUH").act([] { send_cond("YUAFF DE YUH K"); }),
    at(5638, "YRIMM").when([] { return cond(5) && t.wHour % 4 == 0; }).set(19, KEEP, 3).act(yrimm_calls),
    at(5638, "YRITD").when([] { return cond(6) && t.wHour % 4 == 0; }).act([] { send_cond("YRA DE YRITD K"); }),
    at(5882, "FGU3").when(night).act([] { clg_cond("FGG6", "FGU3", 2); }),
    at(5085, "FGG6").when(night).act([] { clg_cond("FGU3", "FGG6", 2); }),
    at(5580, "IKA").when([] { return in_set<"0..3,30..33">(t.wMinute); }).set(25, 1366, 4).act([] { aero_wx("IKA"); }),
    at(5830, "FNC").when([] { return in_set<"5..8,35..38">(t.wMinute); }).set(28, 1188, 3).act([] { aero_wx("FNC"); }),
    at(5836, "FON").when([] { return in_set<"25..28,55..59">(t.wMinute); }).set(30, 888, 2).act([] { aero_wx("FON"); }),
    at(5520, "DDK").when([] { return in_set<"20..23,50..53">(t.wMinute); }).set(30, 1288, 4).act([] { aero_wx("DDK"); }),
    at(5750, "ZWPA").when([] { return min_period(10, 14) || min_period(40, 44); }).set(26, 1088, 1).act([] { aero_wx("ZWPA"); }),
    at(5830, "OPO").when([] { return ct(725, 740) || ct(1325, 1340) || ct(1825, 1840); }).set(24, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OPO OPO OPO WX *", 12>); }),
    at(5769).when([] { return cond(3) && t.wHour != 8; }).act(bolivia_weather),
    at(5150, "VQW").when([] { return mh(49) && t.wHour % 3 == 0; }).set(22, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VQW VQW VQW WX", 12>); }),
    at(5810, "TSE").when([] { return ml(5) || (t.wHour % 3 == 0 && (ms10(25) || mh(54))); }).set(20, 1200, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE TSE TSE TSE WX", 12>); }),

    heading("historic flights"),
    hist_section(),
        at(one_of<5135, 5195>).act([] { german_fb("DORM"); }),
        at(5280, "DEKKA").when([] { return cond(4); }).act([] { send_vvv("DEKKA"); }),
        at(5460).when([] { return cond(9); }).set(18, 700, 2).act(flight_message),
        at(5690, "WRB").when([] { return ml(5); }).act([] { aero_fixed("WRB", "WBC", 5); }),
        otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
        at(5690).when([] { return mh(4); }).act(panam_grace_net),
        at(5700, "UDI").when(eh).act([] { aeroflot("UDI", "RBFR"); }),
        otherwise("UUF").when(oh).act([] { aeroflot("UUF", "RBYO"); }),
        at(5640, "RBYO").when(oh).act([] { aeroflot("RBYO", "UDI"); }),
        at(5660, "RBFI").when(eh).act([] { aeroflot("RBFI", "UUF"); }),
        at(5455, "IRG").when(oh).act([] { old_aero_qte(2, "IRG"); }),
    end_section(),
};


}  // namespace

// Defines the navies part declared in parts.h, second in plan.cpp's band_5_parts after the coast
// stations and before the military part. Its aeronautical weather rows are staggered by minute:
// IKA at 0-3 and 30-33, FNC at 5-8 and 35-38, ZWPA in min_period(10, 14) and (40, 44), DDK at
// 20-23 and 50-53, and FON at 25-28 and 55-59. 5810 holds three rows in this part: bangladesh_navy
// under od, 5AH in min_period(35, 55), and TSE. It also holds HLL2/3 in the weather part.
const band_rows band_5_navies = plan_part<rows, 5>;
