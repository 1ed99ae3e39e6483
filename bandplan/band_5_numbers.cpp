// The band plan of 5000-5999 kHz: numbers stations and army nets.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_actions.h"
#include "bandplan/band_5_parts.h"
#include "bandplan/band_2_texts.h"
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

// Returns 1 when t.wHour is not a multiple of 3 and 0 when it is. For example, hour 14 gives 1 and
// hours 0, 3 and 15 give 0, so the number stations give cut messages in eight hours of the day.
int hour_not_third() { return t.wHour % 3 != 0; }

// Two headed groups of rows. Each hour_not_third row is followed at once by an otherwise row that,
// as the section comment says, sends cut numbers in the other hours. That pairing holds at 5230,
// 5795, 5801, 5550, 5588 and 5682. At 5633 the call-up runs except from 10:51 to 10:59, when the
// otherwise("UGT") row below it sends the UGT text instead. The DU6F call-up is on 5542 when od
// holds and on 5756 when ed holds. The fav22 rows key on t.wDay, and 5143 and 5222 share day 28.
constexpr band_row rows[] = {
    heading("numbers stations"),
    // call-ups under the section's settings, cut numbers in the hours divisible by 3
    step().set(21, 1900, 1),
    at(5203).when([] { return cond(5); }).act(su48_message),
    at(5206).act([] { send_still(plus_blanks<"V KR7M KR7M KR7M DE QX2B QX2B", 5>); }),
    at(5230).when(hour_not_third).act([] { send_still(plus_blanks<"V 4HNF 4HNF 4HNF DE QD5W QD5W", 6>); }),
    otherwise().act(cut_message),
    at(5795).within(om).when(hour_not_third).act([] { send_still(plus_blanks<"V 4HNF 4HNF 4HNF DE QD5W QD5W", 6>); }),
    otherwise().act(cut_message),
    at(5801).within(em).when(hour_not_third).act([] { send_still(plus_blanks<"V 4HNF 4HNF 4HNF DE QD5W QD5W", 6>); }),
    otherwise().act(cut_message),
    at(5550).when(hour_not_third).act([] { send_still(plus_blanks<"V 7BXL 7BXL 7BXL DE QM6D QM6D", 6>); }),
    otherwise().act(cut_message),
    at(5588).when(hour_not_third).act([] { send_still(plus_blanks<"V 3DKW 3DKW 3DKW DE QC9P QC9P", 6>); }),
    otherwise().act(cut_message),
    at(5682).when(hour_not_third).act([] { send_still(plus_blanks<"V BF9Q BF9Q BF9Q DE QT3N QT3N", 6>); }),
    otherwise().act(cut_message),
    at(5555).when([] { return t.wHour != 4; }).act([] { send_still(plus_blanks<"V GA5T GA5T GA5T DE QR4XV QR4XV", 5>); }),
    at(5633).when([] { return t.wHour != 10 || t.wMinute <= 50; }).act([] { send_still(plus_blanks<"V 9MGE 9MGE 9MGE DE QZ4H QZ4H", 5>); }),
    otherwise("UGT").act([] { send_still(plus_blanks<"VV UGT COMM BT 7124/1925/Z34/1951 AR", 2>); }),
    at(5542).when(od).act([] { send_still(plus_blanks<"V DU6F DU6F DU6F DE QP3R QP3R", 5>); }),
    at(5756).when(ed).act([] { send_still(plus_blanks<"V DU6F DU6F DU6F DE QP3R QP3R", 5>); }),
    at(5770).act([] { send_still(plus_blanks<"V 8KJN 8KJN 8KJN de QG5S QG5S", 5>); }),
    at(5241).act([] { send_still(plus_blanks<"V TW3A TW3A TW3A DE QL7K QL7K", 5>); }),
    at(5380).act([] { send_still(plus_blanks<"V 2PKR 2PKR 2PKR DE QF8Z QF8Z", 5>); }),
    at(5488).act([] { send_still(plus_blanks<"V NE4J NE4J NE4J DE QT3N QT3N", 5>); }),
    at(5600).act([] { send_still(plus_blanks<"V PL2S PL2S PL2S DE QB7Y QB7Y", 5>); }),
    at(5644).act([] { send_still(plus_blanks<"V HS8U HS8U HS8U DE QV2L QV2L", 5>); }),
    at(5719).act([] { send_still(plus_blanks<"V 5RTC 5RTC 5RTC DE QN6G QN6G", 5>); }),
    at(5755).when(odd_minute).act(raised_cut_message),
    step(stn),

    heading("army nets"),
    // mixed and cut-number broadcasts, radio checks, army calls and flash messages
    at(5143).act([] { cuban_army(""); }),
    at(5258).when([] { return mh(4); }).act([] { cuban_army(""); }),
    at(5465).when(od).act([] { cuban_army(""); }),
    at(5466, "ZBL").when(ed).act([] { cuban_army("EGZ DE ZBL K"); }),
    at(5239, "AJV5").when([] { return day() && ms10(0); }).act([] { send_cond("S8BD DE AJV5 QSA4 QSA? K                     RK"); }),
    at(5050, "A8B5").when([] { return day() && ms(50); }).act([] { send_cond("CH8N DE A8B5 QSA4 K          RK"); }),
    at(5797, "V2LG").when([] { return day() && ms10(30); }).act([] { send_cond("U4NP DE V2LG QSA4 K          RK"); }),
    at(5319, "SNJ3").when(od).act([] { send_cond("GNJK GNJK GNJK DE SNJ3 SNJ3 K"); }),
    at(5333, "SNJ3").when(ed).act([] { send_cond("GNJK GNJK GNJK DE SNJ3 SNJ3 QTC 364 K"); }),
    // the Czechoslovak radio checks: one coin on every pass
    section([] { return cond(5); }),
        at(5009).when([] { return od() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(5258).when([] { return ed() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(5226).when([] { return eh() && od(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(5182).when([] { return eh() && ed(); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(5000).when([] { return ct(1230, 1800) && cond(5); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    end_section(),
    at(5208, "FAC20").when([] { return eh() && ml(20); }).act([] { send_cond("FAC42 FAC42 DE FAC20 FAC20 & ZPF & ZPG K"); }),
    at(5312, "FAM10").act([] { send_cond("FAM23 FAM23 DE FAM10 FAM10 & ZPF & ZPG K"); }),
    at(5722, "BT4G").act([] { send_cond("0MP7 DE BT4G & ZPF & ZPG K"); }),
    at(5272, "ZKJ2").when([] { return ct(1500, 1520); }).act([] { send_cond("FHA50 ZKJ2 +"); }),
    at(5272, "FLR22").when([] { return ct(1740, 1800); }).act([] { send_cond("FLR21 FLR21 DE FLR22 FLR22 K"); }),
    at(5125, "FCI21").act([] { send_vvv("FCI21"); }),
    at(5281).when(eh).act(norwegian_army),
    at(5283).when(day).act(swiss_army),
    at(5066).when([] { return t.wDay == 9; }).act(fav22),
    at(5072).when([] { return t.wDay == 3; }).act(fav22),
    at(5143).when([] { return t.wDay == 28; }).act(fav22),
    at(5182).when([] { return t.wDay == 5; }).act(fav22),
    at(5187).when([] { return t.wDay == 12; }).act(fav22),
    at(5188).when([] { return t.wDay == 6; }).act(fav22),
    at(5192).when([] { return t.wDay == 8; }).act(fav22),
    at(5193).when([] { return t.wDay == 4; }).act(fav22),
    at(5222).when([] { return t.wDay == 28; }).act(fav22),
    at(5255).when([] { return t.wDay == 29; }).act(fav22),
    at(5302).when([] { return t.wDay == 1; }).act(fav22),
    at(5330).when([] { return t.wDay == 11; }).act(fav22),
    at(5337).when([] { return t.wDay == 30; }).act(fav22),
    at(5377).when([] { return t.wDay == 31; }).act(fav22),
    // the East German nets by day: their settings on every pass in the window
    section([] { return ct(400, 1900); }),
        step().set(21, 900, 4),
        at(5051, "AVNK").when(odd_minute).act([] { qtc_after("AVNK AVNK AVNK QTC", 2, 10, 40, 2, 129); }),
        otherwise().act([] { simplex_fix_radiocheck(ddr_fn_60_111_3_day, 8, 21); }),
        at(5358, "H4IN").when(odd_minute).act([] { qtc_after("H4IN H4IN H4IN QTC", 2, 10, 40, 2, 129); }),
        otherwise().act([] { simplex_fix_radiocheck(ddr_fn_61_112_day, 12, 21); }),
        at(5467, "7$IZ").when(odd_minute).act([] { qtc_after("7$IZ 7$IZ 7$IZ QTC", 2, 10, 40, 2, 129); }),
        otherwise().act([] { simplex_fix_radiocheck(ddr_fn_39_121_day, 5, 21); }),
    end_section(),
    at(5151, "DHJ48").when([] { return t.wDayOfWeek == 1; }).act([] { send_vvv("DHJ48"); }),
    at(5478, "DHJ48").when([] { return t.wDayOfWeek == 2; }).act([] { send_vvv("DHJ48"); }),
    at(5823, "DHJ48").when([] { return t.wDayOfWeek == 3; }).act([] { send_vvv("DHJ48"); }),
    at(5872, "DHJ48").when([] { return t.wDayOfWeek == 4; }).act([] { send_vvv("DHJ48"); }),
    at(5877, "DHJ48").when([] { return t.wDayOfWeek == 5; }).act([] { send_vvv("DHJ48"); }),
    at(5052, "JJV56").when([] { return cond(5); }).act([] { send_vvv("JJV56"); }),
    at(5553, "JWN").when(odd_minute).set(23, 1950, 2).act(jwn_numbers),
    at(5807, "A2A").set(22, KEEP, 2)
        .act([] { send_cond("CQ CQ CQ DE A2A A2A A2A = NW FOR ALL QSY 501 PLUS 2 = A2A QSW 605 MINUS 5 = B4G QSW 608 PLUS 4 +"); }),
    at(5005).when([] { return t.wDayOfWeek == 1; }).act(a2a_network_rc_ncs),
    at(5175).when([] { return t.wDayOfWeek == 2; }).act(a2a_network_rc_ncs),
    at(5115).when([] { return t.wDayOfWeek == 3; }).act(a2a_network_rc_ncs),
    at(5305).when([] { return t.wDayOfWeek == 4; }).act(a2a_network_rc_ncs),
    at(5005).when([] { return t.wDayOfWeek == 5; }).act(a2a_network_rc_ncs),
    at(5605).when([] { return t.wDayOfWeek == 1; }).act(a2a_network_rc_osn),
    at(5805).when([] { return t.wDayOfWeek == 2; }).act(a2a_network_rc_osn),
    at(5060).when([] { return t.wDayOfWeek == 3; }).act(a2a_network_rc_osn),
    at(5606).when([] { return t.wDayOfWeek == 4; }).act(a2a_network_rc_osn),
    at(5077, "MDVB").act([] { xxx_flash("XXX XXX MDVB MDVB 81062 WER#ENNYJ 2268 2567", 2); }),
    at(5149, "RGT77").act([] { xxx_flash("RGT77 RGT77", 1); }),
    at(5268, "RDL").act([] { xxx_flash("RDL RDL", 1); }),
    at(5293, "RJT67").act([] { xxx_flash("XXX XXX RJT67 RJT67 75424 KATASTROFA 6397 3391 K", 2); }),
    at(5404, "RDL").act([] { xxx_flash("UUU XXX XXX   UUUUUUUUUU RDL RDL RDL 93116 51986 93116 51986 93116 51986 k", 2); }),
    at(5418, "WEGI").act([] { xxx_flash("XXX XXX WEGI WEGI 99046 POZNEJ 6405 1538 K", 2); }),
    at(5757, "WEGI").act([] { xxx_flash("XXX XXX WEGI WEGI 48743 WIOLARIT 7146 8426", 2); }),
    at(5830, "LR43").act([] { xxx_flash("XXX XXX XXX LR43 LR43 TEHNI$ESKA! PROWERKA 540 K", 2); }),
    at(5850, "RLO").act([] { xxx_flash("XXX XXX XXX RLO RLO 31803 SARMA 3571 7405 K", 2); }),
    at(5867, "RKS").act([] { xxx_flash("xxx xxx RKS RKS RDL RDL 92694 54760 konformizm 2794 7659 lento$nik 4626 3473 k", 2); }),
    at(5280, "NW").act([] { send_cond("VVV NW NW"); }),
    at(5423, "NW").act([] { send_cond("VVV NW NW"); }),
    at(5477, "NW").act([] { send_cond("VVV NW NW"); }),
    at(5504, "NW").set(24).act([] { send_cond("VVVVV NW NW ! ! ! 6 II NW ! 79324 83968 7T972 KKK"); }),
    at(5817, "NW").act([] { send_cond("VVV NW NW"); }),
    at(5825, "NW").act([] { send_cond("VVV NW NW"); }),
    at(5410, "SJY23").when([] { return night() && cond(5); }).act([] { qsa_exchange("SJY23", "SJV23", 2); }),
    at(5123, "PABA").set(18, 900, 4).act([] { send_cond("XXX XXX PABA PABA KORGET 375 K"); }),
    at(5044, "5W8").when([] { return cond(5); }).set(22, 900, 3).act([] { send_still(plus_blanks<"VVV 4V7 DE 5W8 QRU", 12>); }),
};


}  // namespace

// The band's numbers part, built by plan_part from rows and band 5. This is the only outside
// handle on the anonymous rows, declared in band_5_parts.h, where it is fourth of the ten parts.
const band_rows band_5_numbers = plan_part<rows, 5>;
