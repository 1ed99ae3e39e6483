// The 4 MHz maritime list, coast stations A to K: calls, traffic lists,
// markers, bulletins and the naval coast stations under their calls.
#include "bandplan/band_4/parts.h"

namespace {

// Rows are listed by call sign, and every otherwise row here comes directly after an at row or
// another otherwise row for the same call. CWA has two otherwise rows in a row, and HWN has one
// after each of its two frequencies. Keep such groups together when adding or moving rows. Rows
// with no call, such as at(4261) and the three on 4286, pass a named function like navarea_iii or
// gkb_tfc_list straight to act instead of a lambda. Every frequency given to at or one_of lies
// from 4001 to 4782, which matches the 4 given to plan_part below.
constexpr band_row rows[] = {
    heading("coast stations A to K"),
    // coast stations A to K, by call sign
    at(one_of<4315, 4595>, "A3A").when([] { return t.wMinute <= 4; }).set(26, 1640, 1)
        .act([] { bug(); send_stack("CQ CQ CQ DE A3A A3A A3A QRU QRU? QSX 6 MHZ K"); }),
    at(4231, "A7D").when([] { return ct(1500, 500); }).set(26, 1640, 3)
        .act([] { coast_station_ex(plus_blanks<"DE A7D A7D K", 11>, "A7D", "DOHA"); }),
    at(one_of<4256, 4284, 4302>, "A9M").pre(24, 1522, 4).when([] { return oh_sked(35); }).act([] { tfc_list(1, 6, "A9M"); }),
    otherwise("A9M").act([] { coast_station_ex(plus_blanks<"CQ DE A9M QSX CH 4/5/6 K", 11>, "A9M", "BAHRAIN"); }),
    at(4210, "A9M").set(KEEP, KEEP, 4).act([] { sitor_marker(800, 15, "A9M"); }),
    at(4325, "AQP").set(22, 1500, 3).act([] { send_still(plus_blanks<"VVV VVV VVV AQP2/4/5/6/7/8/10", 5>); }),
    at(4322, "CBM").when(night).set(20, 1100, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE CBM CBM CBM QSX 4/6/8 MHZ K", 12>); }),
    at(4228, "CBV").when([] { return ct(1000, 1300); }).set(22, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CBV CBV CBV WX *", 12>); }),
    at(4348, "CBV").when([] { return ct(2200, 1000); }).set(22, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CBV CBV CBV QSX 4/8/12 MHZ K", 12>, "CBV", "VALPARAISO"); }),
    at(4766, "CCS").pre(15, 1800, 1).when([] { return ct(130, 200) || ct(1330, 1400) || ct(2000, 2030); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CCS CCS CCS WX", 11>); }),
    otherwise("CCS").act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(4249, "CCM").when(od).set(15, 1800, 1).act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCM     CCM     CCM", 9>); }),
    at(4298, "CCV").set(15, 1900, 1).act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCV     CCV     CCV", 9>); }),
    at(4271, "CCV").when(night).set(15, 1900, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE CCV CCV CCV WX", 11>); }),
    at(4255, "CFH").pre(23, 1200, 4).when([] { return in_set<"0..3,8..11,16..19">(t.wHour); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CFH CFH CFH", "C13L", canadian_navy_2, 25); }),
    otherwise("CFH").act([] { send_still(plus_blanks<"C13L   C13L   C13L   VVV   VVV   VVV   DE   CFH   CFH   CFH", 4>); }),
    at(4268, "CKN").pre(23, 1200, 2).when([] { return ct(100, 500) || ct(1100, 1500) || hh(19); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CKN CKN CKN", "C13E", canadian_navy_2, 25); }),
    otherwise("CKN").act([] { send_still(plus_blanks<"VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E  C13E  C13E", 2>); }),
    at(4358, "CRX").when(day).set(24, 1000, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE CRX CRX CRX QSX 4/8 MHZ K", 10>); }),
    at(4395, "CTH").when([] { return t.wHour % 3 == 0; }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"NAWS NAWS DE CTH CTH CTH", 10>); }),
    at(4516, "CTV").act([] { send_cond_bug("CTZ CTZ CTZ DE CTV CTV CTV K"); }),
    at(4292, "CUG").when([] { return ct(1000, 1800); }).set(22, 1200, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CUG CUG CUG QSX 4/8 MHZ K", 12>, "CUG", "SAOMIGUEL"); }),
    at(4292, "CUL").pre(23, 1100, 4).when([] { return oh_sked(15); }).act([] { tfc_list(1, 10, "CUL"); }),
    otherwise("CUL").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CUL CUL CUL QSX CH 4/5 K", 11>, "CUL", "LISBOA"); }),
    at(4346, "CWA").pre(21, 1444, 2).when([] { return ml(30) && in_set(t.wHour, {0, 14, 19}); })
        .act([] { send_still(plus_blanks<"CQ CQ DE CWA CWA WX *", 13>); }),
    otherwise("CWA").when([] { return eh_sked(0); }).act([] {
        // This otherwise row has its own eh_sked(0) test, and a second CWA otherwise row with no
        // test follows it. Inside the lambda the announcement is sent first and the traffic list
        // second, so the list always follows it. Here CWA announces through send_times with a
        // count of 3. KPH, LZW and PCH in the L to R list announce through tfc_anmt instead.
        send_times(plus_blanks<"CQ CQ CQ DE CWA CWA CWA HR TFC LIST 421 KHZ AND HF", 12>, 3);
        // In every tfc_list call in both lists the first argument is 1 or 3 and the second runs
        // from 6 to 18. Each call passes its own row's call sign last. CWA passes 1 and 13.
        tfc_list(1, 13, "CWA");
    }),
    otherwise("CWA").act([] { send_still(plus_blanks<"CQ CQ DE CWA CWA QSX 4/6/8/12/16/22 MHZ  QSX PHONE CH 401/830/1210 + TET", 13>); }),
    at(4280, "CWM").when([] { return ct(600, 1600); }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CWM CWM CWM QSX 4 6 MHZ", 11>); }),
    at(4350, "DAF").when([] { return min_period(10, 40); }).set(24, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DAF DAF DAF QSX 4 MHZ K", 13>, "DAF", "NORDDEICH"); }),
    at(4244, "DAL").when(night).set(17, 900, 4).act([] { coast_station_ex(plus_blanks<"V V V DE DAL DAL", 17>, "DAL", "NORDDEICH"); }),
    at(4309, "DAN").when(day).set(22, 950, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE DAN DAN DAN QSX 4/6 MHZ K", 12>, "DAN", "NORDDEICH"); }),
    at(4243, "DHS").when(eh).set(25, 1200, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DHS DHS DHS K", 14>, "DHS", "RUEGEN"); }),
    at(4766, "DHJ59").when([] { return om() && day(); }).set(27, 800, 4)
        .act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(4782, "DHJ59").when([] { return em() && day(); }).set(27, 800, 4)
        .act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(4230, "DHJ59").when(day).set(27, 800, 4).act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(4586, "DHJ59").pre(23, 800, 4).when([] { return t.wMilliseconds % 2 != 0; }).act([] { send_cond("ONY20 ONY20 DE DHJ59 DHJ59 K"); }),
    otherwise("DHJ59").act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(4448, "DHO35").set(22).act([] { send_cond("DHJ77 DHJ77 DE DHO35 DHO35 K"); }),
    at(one_of<4236, 4269>, "EAD").pre(23, 1400, 3).when([] { return eh_sked(10); }).act([] { tfc_list(1, 12, "EAD"); }),
    otherwise("EAD").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE EAD EAD EAD QSX 4 6 8 MHZ K", 12>, "EAD", "BARCELONA"); }),
    at(4261).when([] { return t.wMinute >= 48 && (t.wHour == 0 || t.wHour == 19); }).set(KEEP, 750, 4).act(navarea_iii),
    at(4064, "EBO").when([] { return t.wHour % 2 == 0; }).set(19, 1100, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE EBO EBO EBO", 12>); }),
    at(4043, "EPC").act([] { send_vvv("EPC"); }),
    at(4262, "EQI").when([] { return ml(30); }).set(24, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE EQI EQI EQI QSX 4 MHZ", 11>); }),
    at(4292, "EQK").when([] { return sked(1900); }).set(24, 1777, 1).act([] { send_cq_anm("EQK", "= QSX 4 MHZ PSE K"); }),
    at(4282, "EQN").when(night).set(25, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE EQN EQN EQN QSX 4 MHZ K", 12>, "EQN", "KHOMEYNI"); }),
    at(4349, "EQN").when(day).set(25, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"DE EQN EQN QSX 4 8 MHZ K", 14>, "EQN", "KHOMEYNI"); }),
    at(4285, "ESA").when([] { return min_period(20, 50); }).set(24, 1050, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ESA ESA ESA K", 13>, "ESA", "TALLINN"); }),
    at(4240, "ESP").when(od).set(21, 1250, 2).act([] { coast_station_ex(plus_blanks<"DE ESP ESP QSX 4 MHZ K", 11>, "ESP", "PARNU"); }),
    at(4328).when([] { return ct(950, 1005) || ct(1850, 1905) || ct(2050, 2105); }).set(KEEP, 1000, 5).act(navarea_ii),
    at(4328, "FFL").when([] { return ct(750, 820) || ct(1610, 1640); }).set(21, 1000, 5)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL MET%O *", 12>); }),
    at(4328, "FFL").when([] { return ct(830, 840); }).set(21, 1000, 5)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL AVURNAV *", 12>); }),
    at(4328, "FFL").when([] { return ct(1905, 2045) || ct(2125, 2300); }).set(21, 1000, 5)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV DE FFL2/3/4/6/8/9 K", 13>, "FFL", "STLYS"); }),
    at(4298, "FJA").when([] { return t.wMinute <= 4; }).set(28, 1400, 0)
        .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  FJA  FJA  FJA  K", 12>); }),
    at(4287, "FJY").act([] { send_cond_bug("FJZ FJZ FJZ DE FJY FJY FJY K"); }),
    at(4455, "FUB").pre(27, 1100, 4).when([] { return oh() && t.wMinute <= 14; }).set(24)
        .act([] { five_figure_broadcast(" + DE FUB QRU"); }),
    otherwise("FUB").act([] { send_still(plus_blanks<"VVV  DE  FUB", 3>); }),
    at(one_of<4054, 4232>, "FUF").set(27, 740, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUF  FUF  FUF", 4>, "FUF"); }),
    at(4588, "FUG").set(26, 1600, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUG  FUG  FUG", 4>, "FUG"); }),
    at(4313, "FUG").when(night).set(26, 1600, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUG  FUG  FUG", 4>, "FUG"); }),
    at(4389, "FUG").when(day).set(26, 1600, 3).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUG  FUG  FUG", 4>, "FUG"); }),
    at(4270, "FUJ").set(25, 900, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUJ  FUJ  FUJ", 4>, "FUJ"); }),
    at(4645, "FUV").when(eh).set(27, 1200, 1).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUV  FUV  FUV", 4>, "FUV"); }),
    at(4333, "FUX").set(24, 800, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUX  FUX  FUX", 4>, "FUX"); }),
    at(4286).when([] { return mh(29) && (h(1) || h(5) || h(7) || h(9) || h(11) || h(13) || h(17) || h(21)); }).act(gka_wx),
    at(4286).when([] { return ct(1705, 1730); }).set(KEEP, 1400, 5).act(navarea_i),
    at(4286).when([] { return t.wMinute <= 4; }).set(22, 1000, 5).act(gkb_tfc_list),
    at(4274, "GKB").set(19, 1000, 5).act([] { gkb_opchat(plus_blanks<"DE GKB GKB GKB QSX 2 3 K", 17>); }),
    at(4252, "GKC2").when([] { return min_period(5, 50); }).set(22, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE GKC2 GKC2 GKC2 QSX 4 MHZ K", 12>, "GKC2", "PORTISHEAD"); }),
    at(4001, "GXH").when([] { return ct(2100, 2130); }).set(KEEP, 850, 4).act([] { navarea_iv("GXH"); }),
    at(4001, "GXH").when([] { return ct(2000, 2030) || ct(600, 630); }).set(19, 850, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE GXH GXH GXH WX *", 12>); }),
    at(4558, "GXH").when(oh).set(19, 850, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE GXH GXH GXH", 12>); }),
    at(4246, "GYC").when(eh).set(15, 900, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE GYC GYC GYC", 11>); }),
    at(4301, "GYC").when([] { return ct(0, 200) || ct(600, 800) || ct(1200, 1400) || ct(1800, 2000); }).set(15, 900, 4)
        .act([] { nato_broadcast("GBXZ GBXZ GBXZ DE GYC GYC GYC", "B13A", rn_vsl_2, 36); }),
    at(4301, "GYC").when([] { return ct(446, 500) || ct(1646, 1700); }).set(15, 900, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GYC/2/3/4/5/6 GYC/2/3/4/5/6 GYC/2/3/4/5/6 wx *", 11>); }),
    at(4301, "GYC").when([] { return ct(530, 600) || ct(400, 446) || ct(1130, 1200) || ct(1600, 1646) || ct(1730, 1800); }).set(15, 900, 4)
        .act([] { send_still(plus_blanks<"de GYC QSX 2/3 K", 11>); }),
    at(4334, "GYS").when(night).set(15, 900, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE GYS GYS GYS", 11>); }),
    at(one_of<4221, 4608>, "GYU").set(12, 600, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(4295, "GZC").when(oh).set(16, 950, 3).act([] { send_still(plus_blanks<"DE GZC QSX 4 6 8", 20>); }),
    at(4259, "HEB").when([] { return ct(700, 1900); }).set(23, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HEB HEB HEB K", 12>, "HEB", "BERN"); }),
    at(4262, "HEC").set(KEEP, KEEP, 3).act([] { sitor_marker(1000, 15, "HEC"); }),
    at(4277, "HKB").set(21, 2340, 2).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKB HKB HKB QRU? QSX 4/6/8/12/16 MHZ CH 3/4 K", 13>, "HKB", "BARRANQUILLA"); }),
    at(4325, "HKC").set(24, 2340, 2).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKC HKC HKC QRU? QSX 4/6/8/12/16 MHZ CH 3/4 K", 13>, "HKC", "BUENAVENTURA"); }),
    at(4308, "HLG").pre(22, 1600, 3).when([] { return eh_sked(40); }).act([] { tfc_list(3, 11, "HLG"); }),
    otherwise("HLG").when([] { return ml(30); })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HLG HLG HLG QSX 4/6/8 MHZ K", 12>, "HLG", "SEOUL"); }),
    at(4338, "HPP").pre(21, 1300, 3).when([] { return oh_sked(0); }).act([] { tfc_list(3, 9, "HPP"); }),
    otherwise("HPP").act([] {
        coast_station_ex(plus_blanks<"CQ CQ CQ DE HPP HPP HPP = TFC LIST CW EVERY ODD HOUR UTC = TFC LIST RTTY AFTER CW TFCLIST =  K", 17>,
                         "HPP", "PANAMA");
    }),
    at(4534, "HWN").pre(27, 1500, 4).when([] { return eh() && ml(15); }).set(24).act([] { five_figure_broadcast(" + DE HWN QRU"); }),
    otherwise("HWN").act([] { send_still(plus_blanks<"VVV  DE  HWN", 3>); }),
    at(4295, "HWN").within(day).pre(27, 1500, 4).when([] { return eh() && ml(15); }).set(24)
        .act([] { five_figure_broadcast(" + DE HWN QRU"); }),
    otherwise("HWN").act([] { send_still(plus_blanks<"VVV  DE  HWN", 3>); }),
    at(4308, "HZY").when([] { return t.wMinute >= 30 && (t.wHour == 4 || t.wHour == 16); }).set(22, 1340, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HZY HZY HZY HR NX AND WX *", 14>); }),
    otherwise("HZY").set(22, 1340, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HZY HZY HZY +", 14>, "HZY", "RASTANURAH"); }),
    at(4292, "IAR").when([] { return t.wMinute >= 50 && (t.wHour == 0 || t.wHour == 6); }).set(21, 888, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IAR IAR METEOMAR ON 519 4292 *", 14>); }),
    at(4292, "IAR").when([] { return t.wMinute >= 30 && (t.wHour == 20 || t.wHour == 8); }).set(21, 888, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IAR IAR METEOMAR ON 4292 8530 13011 17160.8 *", 14>); }),
    at(4292, "IAR").when([] { return eh_sked(5); }).set(21, 900, 5).act([] { tfc_list(3, 7, "IAR"); }),
    at(4320, "IAR").when(night).set(21, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE IAR IAR IAR QSX 4 6 8 12 MHZ K", 12>, "IAR", "ROMA"); }),
    at(4212, "IAR").set(KEEP, KEEP, 4).act([] { sitor_marker(900, 15, "IAR"); }),
    at(4280, "IDQ").within([] { return ct(1600, 448); }).pre(23, 1000, 4).when([] { return ct(1800, 1830) || ct(2130, 2200); })
        .act([] { send_still("CQ CQ CQ DE IDQ IDQ IDQ WX *  "); }),
    otherwise("IDQ").act([] { italian_naval(plus_blanks<"IDQ/2/3/6", 3>, "IDQ"); }),
    at(4615, "IDR").when(day).set(21, 1000, 4).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IDR IDR IDR", 12>, "IDR"); }),
    at(one_of<4227, 4594>, "IGJ").set(22, 1100, 3).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IGJ IGJ IGJ", 10>, "IGJ"); }),
    at(4296, "IQX").when([] { return ct(600, 2000); }).set(20, 1150, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE IQX IQX IQX QSX 4 MHZ K", 11>, "IQX", "TRIESTE"); }),
    at(4349, "JCS").when([] { return ct(2300, 1300); }).set(26, 1700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCS JCS JCS K", 12>, "JCS", "CHOSHI"); }),
    at(4355, "JCT").when(reg3f_night).set(25, 1750, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCT JCT JCT QSX 4/8 MHZ K", 12>, "JCT", "CHOSHI"); }),
    at(4244, "JGC").when(reg3f_night).set(25, 1500, 2).act([] { jap_coast_guard("JGC"); }),
    at(4577).when(oh).set(KEEP, KEEP, 2).act([] { simplex_fix_radiocheck(jsdf_net_1, 5, 25); }),
    at(4316, "JJC").when([] { return ct(1330, 1400) && in_set(t.wDayOfWeek, {4, 6}); }).set(18, 800, 2)
        .act([] { send_still(plus_blanks<"cq cq cq de JJC JJC JJC epidemiological bulletin", 13>); }),
    at(4298, "JMC2").set(22, 1740, 1).act([] { send_times(plus_blanks<"DE JMC2 JMC2 WX *", 18>, 2); japan_wx(); }),
    at(4305, "JNA").pre(24, 1540, 3).when([] { return eh_sked(55); }).act([] { tfc_list(1, 15, "JNA"); }),
    otherwise("JNA").act([] { send_still("CQ CQ CQ DE JNA JNA JNA "); }),
    at(4328, "JOS").pre(23, 1600, 3).when([] { return oh_sked(45); }).act([] { tfc_list(1, 8, "JOS"); }),
    otherwise("JOS").when(reg3f_night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JOS JOS JOS QSX 4/6/8 MHZ K", 12>, "JOS", "NAGASAKI"); }),
    at(4562, "JWT").when(night).set(20, 700, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE JWT JWT JWT", 14>); }),
    at(4274, "KFS").pre(24, 1200, 3).when([] { return eh_sked(20); }).act([] { tfc_list(1, 9, "KFS"); }),
    otherwise("KFS").when(night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KFS KFS KFS QSX 4 6 8 12 MHZ K", 12>, "KFS", "PALOALTO"); }),
    at(4247, "KPH").pre(24, 1040, 3).when([] { return oh_sked(0); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE KPH KPH KPH TFC LIST QSW 426 AND HF *", 11>); tfc_list(3, 6, "KPH"); }),
    otherwise("KPH").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KPH KPH QSX 4 6 12 16 MHZ K", 12>, "KPH", "SANFRANCISCO"); }),
    at(4351, "KSM").when([] { return min_period(5, 45); }).set(26, 1444, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KSM KSM KSM K", 19>, "KSM", "BOLINAS"); }),
};

}  // namespace

// Only this object is visible outside the file, because rows sits in an unnamed namespace.
// plan_part takes the array and the band number as template arguments. The L to R list builds
// band_4_coast_l_r the same way, also with 4.
const band_rows band_4_coast_a_k = plan_part<rows, 4>;
