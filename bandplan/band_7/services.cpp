// The 7 MHz band plan: telecom, press, numbers, weather and time-signal stations.
#include "bandplan/band_7/parts.h"

namespace {

// Rows are kept in the order written. Each begins either with at(), giving a frequency in kHz and
// sometimes a call, or with otherwise(), which takes no frequency and here always follows an at()
// row. when() adds a test on the clock t, set() gives the signal's parameters, and act() gives
// what is keyed. In the m3 rota, with in_span read as inclusive, the twelve rows give each day 1
// to 31 exactly one frequency: day 28 goes only to 7620 and day 31 only to 7255. At 7871 the
// minute sets of LN2A and VL8IPS are disjoint, so the two markers never match in the same minute.
constexpr band_row rows[] = {
    heading("telecom, press, numbers, weather and time signals"),
    // PTT calls and chats, press texts and test tapes
    at(7771, "JGX").set(KEEP, 1200, 1).act([] { send_cond("JOF JOF DE JGX JGX QSA? K"); }),
    at(7332, "SPW2").when([] { return in_span(t.wHour, 12, 18); }).act([] { telecom_opchat_dx("SUZ", "SPW2", ""); }),
    at(7539, "ART").when([] { return in_span(t.wHour, 6, 15); }).set(KEEP, 1300, 2).act([] { telecom_opchat_dx("AQP", "ART", ""); }),
    at(7863).when(od).act([] { spw("8404,0"); }),
    at(7892).when(ed).act([] { spw("8404,0"); }),
    at(7935, "UFC").when(oh).act([] { clg_cond("UAL", "UFC", 3); }),
    otherwise().act([] { send_cond("UB5K R2TM QRV QSA? K"); }),
    at(7848, "RCN").when(eh).set(22, 1100, 3).act([] { clg_cond("RCM", "RCN", 3); }),
    at(7562).when([] { return t.wHour == 21; }).set(24, 1000, 4).act([] { send_stack(pap); }),
    otherwise("SOH256").set(24, 1000, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE SOH256/SOK269/SOL353/SOO236", 12>); }),
    at(7775, "WQA27").when([] { return t.wMinute % 5 == 0; }).set(22, 1300, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WQA27 WQA27 WQA27", 12>); }),
    at(7978, "ATT").set(20, 800, 4).act([] { send_still(plus_blanks<"QTT DE ATT NY", 12>); }),
    at(7485, "ATT").set(20, 800, 4).act([] { send_still(plus_blanks<"QTT DE ATT NY", 12>); }),
    at(7441, "UFC").set(24, 1000, 3).act([] { clg_cond("UAL", "UFC", 3); }),
    at(one_of<7330, 7455>).set(KEEP, KEEP, 4).act([] { auto_morse(100); }),
    at(one_of<7755, 7900>).set(KEEP, KEEP, 1).act([] { auto_morse(100); }),
    // Cuban cut numbers
    at(one_of<7519, 7974>).when([] { return ed() && eh(); }).act(cuban_cut_numbers),
    at(7680).when([] { return oh() && ed(); }).act(cuban_cut_numbers),
    at(one_of<7480, 7887>).when([] { return od() && eh(); }).act(cuban_cut_numbers),
    at(7554).when([] { return od() && oh(); }).act(cuban_cut_numbers),
    at(7790).set(23, 900, 4).act([] { send_cond("UB5K de R2TM QSY 72211 K"); }),
    at(7498, "EAY49").when(eh).set(35, 1900, 3).act([] { send_still("VVV VVV VVV QRA SANTISABEL/EAY49 EAY49 EAY49 +  K  "); }),
    otherwise("EAY22").when(oh).set(19, 1600, 3).act([] { clg_cond("EHR44", "EAY22", 4); }),
    at(7696).act([] { simplex_fix_radiocheck(umi2_net_, 4, 26); }),
    at(7428, "FTH42").when(eh).set(28, 1111, 4).act([] { send_still(plus_blanks<"CQ  DE  FTH42", 6>); }),
    at(7630, "RDP5").set(27, KEEP, 4).act([] { send_cond_f1("RMC27 RMC27 RMC27 DE RDP5 RDP5 K"); }),
    at(7695, "3MA").when([] { return eh() && in_span(t.wHour, 0, 14); }).set(22, 1888)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE 3MA 3MA QSW 7695/10960/13563/16224", 15>); }),
    at(7787).when(eh).set(21, 1000, 4).act([] { send_stack(tass_press_001); }),
    at(7407, "WEN").when([] { return in_span(t.wMinute, 55, 59); }).set(18, 1300, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WEN WEN WEN", 12>); }),
    otherwise("WEN").set(18, 1300, 4).act(wen_chat),
    at(7922, "VLM").set(26, 1800, 1).act([] { clg_cond_par("VIS", "VLM", 4, 3); }),
    at(7599, "7RA20").when([] { return cond(7); }).set(22, 1500, 2).act([] { bug(); send_stack("VVV 7RA20 7RA20 K"); }),
    at(7690, "RPW").act([] { stn(); spd = 28; qsa = 1; clg_cond_par("ROR", "RPW", 3, 3); }),
    at(7690, "LGS").act([] { stn(); qsa = 1; clg_cond_par("LMO", "LGS", 4, 3); }),
    at(7800, "VJE").when([] { return cond(4) && in_span(t.wHour, 0, 11); }).set(KEEP, 1777, 2)
        .act([] { qtc_qsk(qtc_204); send_stack(" + K"); }),
    // numbers stations: the day-of-month rota and others
    at(7208).when([] { return in_span(t.wDay, 1, 3); }).act(m3),
    at(7276).when([] { return in_span(t.wDay, 4, 6); }).act(m3),
    at(7540).when([] { return in_span(t.wDay, 7, 9); }).act(m3),
    at(7620).when([] { return in_set(t.wDay, {10, 11, 28}); }).act(m3),
    at(7670).when([] { return in_set(t.wDay, {12, 13, 29}); }).act(m3),
    at(7830).when([] { return in_set(t.wDay, {14, 15, 30}); }).act(m3),
    at(7255).when([] { return in_set(t.wDay, {16, 17, 31}); }).act(m3),
    at(7444).when([] { return in_span(t.wDay, 18, 19); }).act(m3),
    at(7580).when([] { return in_span(t.wDay, 20, 21); }).act(m3),
    at(7649).when([] { return in_span(t.wDay, 22, 23); }).act(m3),
    at(7710).when([] { return in_span(t.wDay, 24, 25); }).act(m3),
    at(7840).when([] { return in_span(t.wDay, 26, 27); }).act(m3),
    at(7563).when([] { return sked(2100); }).act(m12),
    at(7837).when([] { return in_span(t.wMinute, 15, 19); }).set(21, 1100, 4).act([] { send_still(plus_blanks<"272/00", 9>); }),
    at(7736).when(oh).act(qtc_5f_undef),
    at(7565).when(eh).act(wpc),
    at(7565, "FIT75").when(oh).set(21, 1400, 2).act([] { clg_cond("FIT", "FIT75", 2); }),
    at(7747, "FIT75").when(night).set(21, 1400, 2).act([] { clg_cond("FIT", "FIT75", 4); }),
    at(7410, "XGV").when(oh).set(23, 1500, 3).act([] { send_still(plus_blanks<"QRA QRA QRA DE XGV XGV XGV", 12>); }),
    at(7687, "STB").when([] { return t.wHour % 3 == 0; }).set(20, 900, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE STB STB STB", 10>); }),
    at(7665, "CUA").when(oh).set(19, 1250, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE CUA CUA CUA", 12>); }),
    at(7680, "YBZ").within([] { return in_span(t.wHour, 18, 23); }).when([] { return t.wMinute % 2 != 0; }).set(20, 1800, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE YBZ YBZ YBZ +", 12>); }),
    otherwise("YBZ").set(20, 1800, 2).act([] { telecom_opchat_dx("YBF2", "YBZ", ""); }),
    at(7501, "JKZ").when([] { return t.wDay % 5 == 0; }).set(24, 1600, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE JKZ JKZ JKZ", 8>); }),
    // Russian PTT calls, keyed with a semi-automatic key
    at(7315, "RPA").when([] { return t.wMinute % 11 == 0; }).act(rpa_chat),
    otherwise("RPA").act([] { send_vvv("RPA"); }),
    at(7360, "RWG").when([] { return t.wHour == 13; }).act([] { russian_ptt("RWG", "RDVL", 2); }),
    otherwise("RWG").act([] { send_vvv("RWG"); }),
    at(7335, "RTWJ").when(oh).act([] { send_vvv("RTWJ"); }),
    at(7350, "RTGY").when(eh).act([] { send_vvv("RTGY"); }),
    at(7370, "RTCA").when(oh).act([] { send_vvv("RTCA"); }),
    at(7380, "RRRK").when(oh).act([] { send_vvv("RRRK"); }),
    at(7400, "RTJW").when(oh).act([] { send_vvv("RTJW"); }),
    at(7408, "RFAJ").when(eh).act([] { send_vvv("RFAJ"); }),
    at(7430, "RKMJ").when(eh).act([] { send_vvv("RKMJ"); }),
    at(7440, "RKMH").when(oh).act([] { send_vvv("RKMH"); }),
    at(7450, "RUK").when(eh).act([] { send_vvv("RUK"); }),
    at(7460, "RKMF").when(oh).act([] { send_vvv("RKMF"); }),
    at(7470, "RKME").when(eh).act([] { send_vvv("RKME"); }),
    at(7439, "JBE77").when(eh).act([] { send_vvv("JBE77"); }),
    at(7692, "RQJ").when([] { return min_period(10, 20); }).act([] { send_vvv("RQJ"); }),
    at(7395, "4UC").when(night).act([] { send_vvv("4UC"); }),
    at(7305, "HSE").when(day).act([] { send_vvv("HSE"); }),
    at(7895, "JPS").when(oh).act([] { send_vvv("JPS"); }),
    at(7395, "REE56").when(day).set(20, 1200, 3).act([] { clg_cond("REE", "REE56", 3); }),
    at(7786, "RCY71").when(eh).set(23, 1000, 2).act([] { clg_cond("RCY", "RCY71", 2); }),
    at(7401, "FSB").act([] { qsa_exchange("FSB", "ONA20", 4); }),
    at(7532, "CNT").when(oh).act([] { qsa_exchange("CNT", "7XA20", 2); }),
    at(7430, "BAP57").when([] { return t.wHour % 8 == 0; }).set(21, 1888, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE BAP57 BAP57 BAP57 XNA BEIJING", 12>); }),
    at(7400, "WEO27").within([] { return in_span(t.wHour, 16, 17); }).when([] { return cond(2); }).set(21, 1500, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WEO27 WEO27 WEO27 +", 16>); }),
    otherwise().set(21, 1500, 4).act([] { auto_morse(100); }),
    at(7960, "VKS5").when(oh).set(21, 1700, 2).act([] { send_still(plus_blanks<"V V V DE VKS5 VKS5 VKS5", 3>); }),
    at(7985, "HRC").when([] { return ct(1300, 200); }).act([] { ufc("HRB", "HRC"); }),
    at(7817, "WFI27").when([] { return eh() && min_period(15, 30); }).set(21, 1300, 4)
        .act([] { send_still_f1(plus_blanks<"QRA QRA QRA DE WFI27 WFI27 WFI27 AP via prewi ny", 10>); }),
    otherwise().set(KEEP, KEEP, 4).act([] { auto_morse(80); }),
    at(7660, "CLN78").when([] { return h(23); }).set(25, 1300, 3).act([] { send_stack("VVV  UCA UCA UCA DE CLN78 CLN78 QRZ? K"); }),
    at(7660, "9RS").when([] { return ct(800, 1200); }).set(24, 1200, 3).act([] { clg_cond("9RT", "9RS", 2); }),
    at(7985, "PLB6").when([] { return ct(400, 1000); }).set(28, 1700, 1)
        .act([] { send_still(plus_blanks<"vvv ybf2 de plb6 zhc eefee", 11>); }),
    at(7015).when([] { return t.wHour == 21; }).act(kcna),
    at(7460, "VSZ").when([] { return ct(630, 645); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "VQN23", ""); }),
    at(7460, "VSZ").when([] { return ct(645, 730); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "ZIT", ""); }),
    at(7460, "VSZ").when([] { return ct(730, 745); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "ZJU", ""); }),
    at(7490, "VSZ").when([] { return ct(500, 530) || ct(800, 1000); }).set(KEEP, 1800, 0).act([] { telecom_opchat_dx("VSZ", "VQK", ""); }),
    at(7650, "UKS").when([] { return ct(900, 1800); }).set(19, 1000, 3).act([] { send_cond("UKA UKA DE UKS UKS QSA? K"); }),
    // markers and weather calls
    at(7535, "UHG3").when([] { return h(6); }).set(20, 1500, 2).act([] { send_still(plus_blanks<"UHG3", 20>); }),
    at(7415, "B4GJ").when([] { return sked(340); }).set(21, 1500, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE B4GJ B4GJ B4GJ WX *", 12>); }),
    at(7010, "SUD").when([] { return in_set(t.wHour, {6, 12, 14}); }).set(18, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE SUD SUD SUD METEO CAIRO", 12>); }),
    at(7444, "YTM").when([] { return sked(725) || sked(1025) || sked(1325); }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE YTM YTM YTM WX *", 11>); }),
    at(7955, "HSJ").when([] { return ct(500, 530) || ct(200, 230) || ct(800, 830); }).set(19, 1300, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HSJ HSJ HSJ WX *", 12>); }),
    at(7895, "FHP").when([] { return ct(640, 700) || ct(730, 800); }).set(20, 1100, 3)
        .act([] { send_still(plus_blanks<"QTT DE FHP FHP FHP METEO", 12>); }),
    at(7140, "XORT").when([] { return ct(1300, 1330); }).set(22, 900, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XORT XORT XORT WX *", 12>); }),
    at(7515, "JMB/2/3").when(eh).set(24, 1400, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE JMB/2/3 JMB/2/3 JMB/2/3 WX *", 12>); }),
    at(7475, "YIW21/71").when([] { return t.wHour % 6 == 0; }).set(20, 1600, 2)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE YIW21/71 YIW21/71 YIW21/71", 12>); }),
    at(7600, "ZLZ22").when([] { return t.wHour % 4 == 0; }).set(24, 900, 1).act([] { wx_anm("ZLZ22"); }),
    at(7610, "IMA").when([] { return t.wHour % 4 == 0; }).set(24, 1200, 4).act([] { meteo_anm("IMA"); }),
    at(7997).when([] { return t.wHour % 4 == 0; }).act(meteo_warszawa),
    at(7650, "FZE").when([] { return t.wHour == 6; }).set(17, 900, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FZE FZE FZE  M%T%O COTE FRANCAISE DES SOMALIS *", 24>); }),
    at(7325, "HCQ").when([] { return in_set(t.wHour, {13, 19}); }).set(18, 1200, 2).act([] { wx_anm_hand("HCQ"); }),
    at(7788).set(KEEP, 1000, 3).act(gfa),
    at(7895, "XJH").when([] { return sked(20) || sked(810) || sked(1510); }).set(21, 1777, 2)
        .act([] { wx_code("XJH", "HR WX", 255, china_obs_stn, 60); }),
    at(7900, "SXA")
        .when([] {
            // Read as HHMM, these are seven half-hour windows, each from 25 to 55 past the hour,
            // starting at 425 and stepping by 300, that is every three hours, up to 2225. A time
            // of 1030 falls in the third window, while 1100 falls in none, so the test is false
            // then. The earlier VSZ chats at 7460 use ct(630, 645), ct(645, 730) and ct(730, 745),
            // which meet at 645 and 730, so ct's handling of its ends decides which row a boundary
            // time gets. The two 7690 rows have no test at all, and set spd and qsa (RPW) or only
            // qsa (LGS) inside their actions rather than through set().
            return ct(425, 455) || ct(725, 755) || ct(1025, 1055) || ct(1325, 1355) || ct(1625, 1655) || ct(1925, 1955) ||
                   ct(2225, 2255);
        })
        .set(20, 999, 4).act([] { wx_code("SXA", "METEO ATHENES", 11, sxa_obs_stn, 15); }),
    at(7500, "RDWL").when([] { return ct(1300, 1330) || ct(430, 500); }).set(23, 900, 2)
        .act([] { send_stack(plus_blanks<"< < < RDWL RDWL RDWL        meteorological bulletin of vladivostok naval observatory", 4>); }),
    at(7460, "VSZ").when([] { return sked(1140); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZJU26", 0); }),
    at(7460, "VSZ").when([] { return ct(1145, 1200); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZIT25", 0); }),
    at(7460, "VSZ").when([] { return sked(2105) || sked(2350); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "VSZ31", 0); }),
    at(7460, "VSZ").when([] { return sked(2355); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "VSZ32", 0); }),
    at(7460, "VSZ").when([] { return sked(2100); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "ZJU", 0); }),
    at(7490, "VSZ").when([] { return ct(1145, 1200) || sked(2055); }).set(19, 1800, 0).act([] { wx_transmit("VSZ", "VQK", 0); }),
    at(7692, "INA").when([] { return sked(145) || sked(445) || sked(745) || sked(1045) || sked(1345) || sked(1645) || sked(1845); })
        .set(17, 850, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DA INA INA INA meteo africa est *", 12>); }),
    at(7320, "FXP").when([] { return ct(130, 155) || ct(400, 425); }).set(18, 1300, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FXP FXP FXP METEO *", 12>); }),
    at(7732, "SMA7").when([] { return ml(30) && t.wHour % 4 == 0; }).set(22, 1100, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SMA7 SMA7 SMA7 WX *", 10>); }),
    otherwise("SAW/SMA3/SMA7").when([] { return ct(848, 900) || ct(1148, 1200) || ct(2048, 2100); }).set(22, 1000, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SAW/SMA3/SMA7 QSW 86/6 3195 7732/5", 12>); }),
    // F1 markers left open: nothing closes them
    at(7871, "LN2A").when([] { return in_set<"12..15,32..35,52..55">(t.wMinute); }).set(16, 800, 4).f1(1)
        .act([] { send_times(plus_blanks<"LN2A", 22>, 20); }),
    at(7871, "VL8IPS").when([] { return in_set<"0..3,20..23,40..43">(t.wMinute); }).set(16, 1200, 1).f1(1)
        .act([] { send_times(plus_blanks<"VL8IPS", 46>, 20); }),
    // time signals
    at(one_of<7500, 7335>).set(KEEP, KEEP, 1).act(ts),
    at(7600, "HD2IOA").when([] { return hh(12); }).set(13, 1000, 1).act(hd2ioa_time_signal),
};

}  // namespace

// band_7_services is declared extern in parts.h and is the fifth entry of band_7_parts in
// plan.cpp, after the military markers and before the hist block, so its rows take that place in
// the plan. plan_part takes rows as a template argument, which needs rows to be a constexpr array
// with static storage. Because rows sits in an unnamed namespace, each part file can use the same
// name without clashing at link time. The 7 matches the first argument given to band_7_plan.
const band_rows band_7_services = plan_part<rows, 7>;
