// The 6 MHz band plan: telecom, press, numbers, weather and time signals.
#include "bandplan/band_6/parts.h"

namespace {

// The m3 rows rotate with t.wMonth so that each month from 1 to 12 matches exactly one row. Months
// 1 and 12 share 6330, and the other ten months each have their own frequency. HWK7's t.wHour % 4
// == 2 gives hours 2, 6, 10, 14, 18 and 22, and FGK's t.wHour % 6 == 0 gives 0, 6, 12 and 18. The
// XBA marker windows ct(154, 155), ct(1354, 1355) and ct(1754, 1755) each end at a time that the
// XBA ts2 row passes to sked. On 6987, ZJU26 takes 1140 to 1145, and then VQK or ZIT25 follows by
// cond(2) until 1200.
constexpr band_row rows[] = {
    heading("telecom, press, weather and time signals"),
    // fixed stations' checks and calls
    at(6708, "NPX/NGD").act([] { qsa_exchange("NPX", "NGD", 2); }),
    at(6850, "VIS/VLV").when(day).act([] { qsa_exchange("VIS", "VLV", 2); }),
    at(6294, "SPM726").set(24, 1000, 1).act([] { send_cond("SPH SPH SPH DE SPM726 SPM726 QSA? QRU? K"); }),
    at(6915, "YPM69").when(oh).set(22, 1200, 2).act([] { send_cond("YPM68 YPM68 DE YPM69 YPM69 QSA? K"); }),
    at(6830, "RWI").when([] { return cond(4); }).set(20, 1100, 3).act([] { send_cond("RWH RWH DE RWI RWI QRU? K"); }),
    at(6871, "HEP7").set(32, 1000, 4).act([] { send_still(plus_blanks<"vvv vvv vvv de hep7 hep7 hep7 +", 40>); }),
    at(6738, "AEB30").when(ed).set(24, 1400, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE AEB30 AEB30 AEB30", 12>); }),
    at(6998, "DEK23/DEK88").when([] { return h(15); }).act([] { qsa_exchange("DEK23", "DEK88", 2); }),
    at(6998, "DEK88/ONC88").when([] { return h(21); }).act([] { qsa_exchange("DEK88", "ONC88", 2); }),
    at(6998, "HWK7").when([] { return t.wHour % 4 == 2; }).set(22, 1600, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE HWK7 HWK7", 14>); }),
    at(6945, "HBX76").when(od).set(25, 1300, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE HBX76 HBX76", 12>); }),
    at(6785).when([] { return ed() && eh(); }).act(cuban_cut_numbers),
    at(6826).when([] { return ed() && oh(); }).act(cuban_cut_numbers),
    at(6854).when(od).act(cuban_cut_numbers),
    at(6950, "KNC55/KBA72").when([] { return mh(29); }).act([] { clg_cond("KNC55", "KBA72", 2); }),
    at(6950, "RZT71").when([] { return ml(30) && eh(); }).set(24, 1200, 4).act(rzt71_call),
    at(one_of<6905, 6792>, "GMP/OEQ").act([] { qsa_exchange("GMP", "OEQ", 4); }),
    at(6792, "CNT/7XA20").act([] { qsa_exchange("CNT", "7XA20", 2); }),
    at(6792, "FSB/ONA20").act([] { qsa_exchange("FSB", "ONA20", 4); }),
    at(6792).when([] { return ml(20); }).act([] { rus_intel_14(1, "910"); }),
    // PTT operators and stored telegrams
    at(6735, "WEN/WGU").act([] { telecom_opchat_dx("WEN", "WGU", ""); }),
    at(6818).when([] { return cond(7); }).set(24, 1700, 2).act([] { send(qtc_501); send_stack(" = + HW?"); }),
    at(one_of<6235, 6259>).act(wpc),
    at(6525, "VJE").when([] { return cond(4) && in_span(t.wHour, 0, 11); }).set(KEEP, 1777)
        .act([] { qtc_qsk(qtc_204); send_stack(" + DE VJE K"); }),
    // numbers stations
    at(6330).when([] { return in_set(t.wMonth, {1, 12}); }).act(m3),
    at(6430).when([] { return t.wMonth == 2; }).act(m3),
    at(6640).when([] { return t.wMonth == 3; }).act(m3),
    at(6810).when([] { return t.wMonth == 4; }).act(m3),
    at(6850).when([] { return t.wMonth == 5; }).act(m3),
    at(6950).when([] { return t.wMonth == 6; }).act(m3),
    at(6334).when([] { return t.wMonth == 7; }).act(m3),
    at(6540).when([] { return t.wMonth == 8; }).act(m3),
    at(6750).when([] { return t.wMonth == 9; }).act(m3),
    at(6840).when([] { return t.wMonth == 10; }).act(m3),
    at(6905).when([] { return t.wMonth == 11; }).act(m3),
    at(6782).when([] { return sked(1600); }).act(m12),
    at(6855).when([] { return sked(1800); }).act(m12),
    at(6802).when([] { return sked(1820); }).act(m12),
    at(6934).when([] { return sked(2000); }).act(m12),
    at(6849).when([] { return cond(5); }).act(qtc_5f_undef),
    // press, weather and telecom markers
    at(one_of<6977, 6524>, "798/00").when([] { return sked(1535); }).set(21, 1100, 3).act([] { send_still(plus_blanks<"798/00", 14>); }),
    at(6865, "RPB").when([] { return cond(7); }).set(22, 1500, 4).act(rpb_call),
    at(one_of<6785, 6885>, "HSM5").when([] { return in_span(t.wHour, 18, 20); }).act([] { send_vvv("HSM5"); }),
    at(6785, "WFB/WFC").when([] { return t.wHour == 0; }).set(21, 1500, 4)
        .act([] { send_still(plus_blanks<"KUFC KUFC KUFC DE WFB/WFC WFB/WFC WFB/WFC PX *", 12>); }),
    at(6650, "IAC").when([] { return in_span(t.wHour, 6, 18); }).set(20, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE IAC IAC IAC WX *", 12>); }),
    at(6893, "XXI30").when(night).set(23, 1500, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE XXI30 XXI30 XXI30", 10>); }),
    at(6883, "PPX").within(reg2_night).pre(25, 700, 2).when([] { return t.wMilliseconds % 3 == 0; })
        .act([] { bug(); telecom_opchat_dx("", "PPX", ""); }),
    otherwise().act([] { auto_morse(80); }),
    at(6777, "WFF").when([] { return ct(0, 800); }).act([] { ufc("", "WFF"); }),
    at(6965, "RUY").when(oh).act([] { send_vvv("RUY"); }),
    at(6996, "SAR88").when([] { return ml(15); }).act([] { send_vvv("SAR88"); }),
    at(6260, "4UC90").when(day).act([] { send_vvv("4UC90"); }),
    at(6896, "IMA").when(ed).act([] { send_vvv("IMA"); }),
    at(6845, "RRG23").when([] { return cond(6); }).set(23, 1300, 3).act([] { send_stack("RRG22 RRG22 DE RRG23 RRG23 QTC 2 K"); }),
    // the Pacific island net
    at(6987).when([] { return sked(0) || sked(1900) || sked(300) || sked(2100) || sked(2215); }).act(tarawa_tfc_list),
    at(6987, "VQN23").when([] { return ct(630, 645); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VQN23", "VSZ", ""); }),
    at(6987, "ZJU").when([] { return ct(730, 745); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("ZJU", "VSZ", ""); }),
    at(6987, "VQK").when([] { return ct(800, 1000); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VQK", "VSZ", ""); }),
    // coded weather and weather markers
    at(6200, "XQM").when([] { return in_set(t.wHour, {1, 2, 9, 16}); }).set(22, 1777, 2)
        .act([] { wx_code("XQM", "HR WX", 255, china_obs_stn, 60); }),
    at(6818, "XKD/XKI").when([] { return ml(30) && in_set(t.wHour, {0, 8, 15}); }).set(22, 1777, 2)
        .act([] { wx_code("XKD/XKI", "HR WX", 255, china_obs_stn, 60); }),
    at(6250, "XPN").when([] { return sked(2300) || sked(740); }).set(18, 1940, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XPN XPN XPN WX *", 15>); }),
    at(6250, "XPZ").when([] { return sked(2300) || sked(745); }).set(19, 1640, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XPZ XPZ XPZ WX *", 15>); }),
    at(6454, "LOK").when([] { return sked(1030) || sked(2230); }).set(20, 1200, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LOK LOK LOK WX *", 12>); }),
    at(6520, "XPI").when([] { return sked(0) || sked(1200); }).set(19, 1800, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XPI XPI XPI WX *", 15>); }),
    at(6662, "7XR").when([] { return in_span(t.wHour, 7, 9); }).set(21, 1100, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 7XR 7XR 7XR METEO *", 12>); }),
    at(6740, "FGK").when([] { return t.wHour % 6 == 0; }).set(24, 1300, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FGK FGK FGK METEO", 10>); }),
    at(6779, "HMA").when(oh).set(22, 900, 2).act([] { send_still(plus_blanks<"QRA QRA DE HMA HMA HMA", 12>); }),
    at(6783, "HMA").when(eh).set(22, 900, 2).act([] { send_still(plus_blanks<"QRA QRA DE HMA HMA HMA", 12>); }),
    at(6796, "OHU").when(day).set(24, 1500, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OHU OHU OHU", 12>); }),
    at(6965, "YMB25").when([] { return ml(30) && in_set(t.wHour, {7, 19, 21}); }).set(21, 750, 4).act(ymb25_weather),
    at(6975, "PPM2").when([] { return sked(900) || sked(2100); }).set(20, 1400, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPM2 PPM2 PPM2 WX *", 12>); }),
    at(6977, "LMB").when([] { return sked(720) || sked(835) || sked(1000) || sked(1010) || sked(1330) || sked(1435) || sked(1830) ||
            sked(1935) || sked(2010); })
        .set(22, 1350, 4).act([] { send_still(plus_blanks<"CQ CQ CQ DE LMB LMB LMB WX *", 12>); }),
    at(6987, "ZJU26").when([] { return ct(1140, 1145); }).set(19, 1800, 0).act([] { wx_collect("ZJU26", "VSZ", 0); }),
    at(6987, "VQK").within([] { return ct(1145, 1200); }).pre(19, 1800, 0).when([] { return cond(2); })
        .act([] { wx_collect("VQK", "VSZ", 0); }),
    otherwise("ZIT25").act([] { wx_collect("ZIT25", "VSZ", 0); }),
    at(6987, "VQK").when([] { return sked(2055); }).act([] { wx_collect("VQK", "VSZ", 0); }),
    at(6987, "ZJU").when([] { return sked(2100) || sked(2105); }).act([] { wx_collect("ZJU", "VSZ", 0); }),
    at(6987, "VSZ31").when([] { return sked(2350); }).act([] { wx_collect("VSZ31", "VSZ", 0); }),
    at(6987, "VSZ32").when([] { return sked(2355); }).act([] { wx_collect("VSZ32", "VSZ", 0); }),
    at(6977, "FGL").when([] { return ct(1500, 1530); }).set(23, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FGL FGL FGL", 10>); }),
    at(6977, "FGP").when([] { return ct(1600, 1630); }).set(23, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FGP FGP FGP", 10>); }),
    // time signals
    at(6100).set(KEEP, 850, 2).act(ts),
    at(6680, "DGK").when([] { return sked(2355); }).set(KEEP, 850, 4).act([] { ts2("DGK"); }),
    at(6977, "XBA").when([] { return ct(154, 155) || ct(1354, 1355) || ct(1754, 1755); }).set(17, 1000, 2)
        .act([] { send_still(plus_blanks<"VVV DE XBA", 12>); }),
    at(6977, "XBA").when([] { return sked(155) || sked(1355) || sked(1755); }).set(KEEP, KEEP, 2).act([] { ts2("XBA"); }),
};

}  // namespace

// plan.cpp lists this part sixth, after band_6_nets and ahead of band_6_hist. As with the other
// parts, plan_part exposes the anonymous-namespace table, and 6 is the megahertz given to
// band_6_plan. rows can be a template argument because it is a constexpr array at namespace scope.
const band_rows band_6_services = plan_part<rows, 6>;
