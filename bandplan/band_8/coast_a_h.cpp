// The 8 MHz maritime list, coast stations A to H: calls, traffic lists,
// markers, bulletins, a time signal and the naval coast stations and fleet
// broadcasts under their calls.
#include "bandplan/band_8/parts.h"

namespace {

// Rows for coast stations A to H, in call-sign order. The array is constexpr, so every row is
// built at compile time, and every when and act lambda captures nothing. One frequency can carry
// several rows whose when tests split the clock between them. 8546 has five: gka_wx, the GKA
// propagation text, navarea_i, the GKA VVV marker and gkb_tfc_list. Each otherwise row sits
// directly after a row for the same call, so keep those groups together when rows are inserted or
// moved. As a worked case, AQP's t.wHour % 4 == 2 picks hours 2, 6, 10, 14, 18 and 22 of a 0 to 23
// clock.
constexpr band_row rows[] = {
    heading("coast stations A to H"),
    // coast stations A to H, by call sign
    at(8644, "A3A").when([] { return t.wMinute <= 4 && cond(4); }).set(27, KEEP, 1)
        .act([] { bug(); send_stack("CQ CQ CQ DE A3A A3A A3A QRU QRU? QSX 8 MHZ K"); }),
    at(8473, "A7D").set(28, 900, 3).act([] { coast_station_ex(plus_blanks<"DE A7D A7D K", 10>, "A7D", "DOHA"); }),
    at(one_of<8448, 8458, 8641>, "A9M").pre(22, 1333, 4).when([] { return oh_sked(35); }).act([] { tfc_list(1, 6, "A9M"); }),
    otherwise("A9M").act([] { coast_station_ex(plus_blanks<"CQ DE A9M QSX CH 4/5/6 K", 11>, "A9M", "BAHRAIN"); }),
    at(8427, "A9M").set(KEEP, KEEP, 4).act([] { sitor_marker(1700, 15, "A9M TLX A9M TLX"); }),
    at(8490, "AQP").when([] { return t.wHour % 4 == 2; }).set(21, 1400, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE AQP AQP AQP nav wngs and wx *", 12>); }),
    otherwise("AQP").when([] { return ct(400, 430) || ct(1200, 1230); }).set(KEEP, 1220, 3).act([] { navarea_ix("AQP"); }),
    otherwise("AQP").set(21, 1400, 3).act([] { send_still(plus_blanks<"VVV VVV VVV AQP2/4/5/6/7/8/10", 44>); }),
    at(8658, "ASK").pre(23, 1140, 4).hand(1).when([] { return eh_sked(30); }).act([] {
        // The ASK list slot sends the heading first, then the list. The heading names the list and
        // the figures 484/8658/13024.5, and it passes 2 as send_times' second argument. The lambda
        // runs the two calls in the order written, so swapping them would put the heading after
        // the list. The slot has two gates: pre(23, 1140, 4).hand(1) on the row and eh_sked(30) as
        // its when test. Anything outside that test falls to the otherwise row, which sends the
        // KARACHI coast text.
        send_times(plus_blanks<"CQ CQ CQ CQ DE ASK ASK ASK TFC LIST QSW 484/8658/13024.5", 13>, 2);
        // The call given to tfc_list repeats the row's call, ASK, and every list call in this
        // table follows that pairing. The two numbers before it change from station to station: 1,
        // 16 here, 1, 13 for CWA and 3, 18 for DZR. A new station's pair should therefore come
        // from that station, not be copied from a neighbouring row.
        tfc_list(1, 16, "ASK");
    }),
    otherwise("ASK").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ASK ASK ASK K", 10>, "ASK", "KARACHI"); }),
    at(8441, "C6N").when([] { return ms(20); }).set(20, 1750, 0)
        .act([] { send_still(plus_blanks<"V V V CQ CQ CQ DE C6N C6N C6N C6N C6N C6N 8 MC", 1>); }),
    at(8461, "CBA").when(day).set(22, 1240, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CBA CBA CBA QSX 8 MHZ K", 12>, "CBA", "ANTOFAGASTA"); }),
    at(8694, "CBM").when(night).set(20, 1100, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE CBM CBM CBM QSX 4/6/8 MHZ K", 12>); }),
    at(8677, "CBV").pre(24, 1640, 2).when([] { return sked(1845) || sked(2030) || sked(110) || sked(1210); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CBV CBV CBV WX *", 12>); }),
    otherwise("CBV").when([] { return sked(1430) || sked(210) || sked(2210); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CBV CBV CBV NAVAREA XV *", 12>); }),
    otherwise("CBV").act([] {
        // This is the third and last CBV row at 8677, and the only one with no when test of its
        // own. The two rows before it are keyed to sked 1845, 2030, 110 and 1210 for the WX text,
        // and to sked 1430, 210 and 2210 for NAVAREA XV. The double space after the second CQ is
        // part of the literal as written.
        coast_station_ex(plus_blanks<"CQ CQ  DE CBV CBV QSX 6/8/12/16 MHZ COMMON AND CH 1 K", 3>, "CBV", "VALPARAISO");
    }),
    at(8520, "CBV").when([] { return ct(2200, 1000); }).set(24, 1640, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CBV CBV CBV QSX 8/12 MHZ K", 12>, "CBV", "VALPARAISO"); }),
    at(8424, "CBV").when([] { return t.wHour != 3; }).set(KEEP, KEEP, 3).act([] { sitor_marker(1200, 15, "CBV"); }),
    at(8060, "CCS").when([] { return t.wHour == 18; }).set(15, 1700, 2)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(8503, "CCS").when(em).set(15, 1700, 2)
        .act([] { send_still(plus_blanks<"VVV     VVV      VVV     DE     CCS     CCS     CCS", 9>); }),
    at(8771, "CCS").when(om).set(15, 1700, 2)
        .act([] { send_still(plus_blanks<"VVV     VVV      VVV     DE     CCS     CCS     CCS", 9>); }),
    at(8708, "CCM").when(od).set(15, 1800, 1)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCM     CCM     CCM", 9>); }),
    at(8558, "CCV").when([] { return ct(130, 145) || ct(640, 655) || ct(1330, 1345); }).set(15, 1900, 2)
        .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  CCV  CCV  CCV  NURNAV  *", 6>); }),
    at(8558, "CCZ").when([] { return t.wHour == 21; }).act([] { send_cond_bug("CBV CBV CBV DE CCZ CCZ CCZ K"); }),
    at(8697, "CFH").pre(23, 1000, 4).when([] { return in_set<"0..3,8..11,16..19">(t.wHour); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CFH CFH CFH", "C13L", canadian_navy_2, 25); }),
    otherwise("CFH").act([] { send_still(plus_blanks<"C13L   C13L   C13L   VVV   VVV   VVV   DE   CFH   CFH   CFH", 5>); }),
    at(8463, "CKN").pre(23, 1200, 3).when([] { return ct(100, 500) || ct(1100, 1500) || hh(19); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CKN CKN CKN", "C13E", canadian_navy_2, 25); }),
    otherwise("CKN").act([] { send_still(plus_blanks<"VVV  VVV  VVV  DE  CKN  CKN  CKN  C13E  C13E  C13E", 2>); }),
    at(8496, "CLA").pre(23, 1500, 3).when([] { return oh_sked(20); }).act([] { tfc_list(1, 14, "CLA"); }),
    otherwise("CLA").when(night)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CLA20 CLA20 CLA20 QSX 8 MHZ K", 12>, "CLA", "HABANA"); }),
    at(8573, "CLA").pre(23, 1500, 3).when([] { return eh_sked(20); }).act([] { tfc_list(1, 14, "CLA"); }),
    otherwise("CLA").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ DE CLA CLA QSX 8 MHZ K", 14>, "CLA", "HABANA"); }),
    at(8609, "CLJ").when([] { return ct(1200, 2300); }).set(21, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CLJ CLJ CLJ K", 11>, "CLJ", "CARIBARIEN"); }),
    at(8489, "CLS").when(oh).set(20, 1050, 2).act([] { coast_station_ex(plus_blanks<"DE CLS CLS K", 16>, "CLS", ""); }),
    at(8686, "CNP").when([] { return min_period(30, 59); }).set(24, 1100, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CNP CNP CNP QSX 8 MHZ CH 4 K", 13>, "CNP", "CASABLANCA"); }),
    at(8551, "CTP").when([] { return t.wHour % 3 == 0; }).set(22, 1450, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTP CTP CTP", 10>); }),
    at(8640, "CTV").within([] { return t.wHour != 20; }).pre(24, 1200, 4).when([] { return t.wHour % 7 == 0; })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE CTV CTV CTV", "P13A", rn_vsl_2, 167); }),
    otherwise("CTV").act([] { send_still(plus_blanks<"VVV VVV VVV DE CTV8/CTU28/CTU3 P13A P13A P13A", 1>); }),
    at(8469, "CUL").pre(24, 1100, 4).when([] { return oh_sked(15); }).act([] { tfc_list(1, 12, "CUL"); }),
    otherwise("CUL").when([] { return ct(2000, 600); })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CUL CUL CUL QSX CH 3/4 K", 11>, "CUL", "LISBOA"); }),
    at(8490, "CUL").pre(24, 1100, 4).when([] { return eh_sked(15); }).act([] { tfc_list(1, 12, "CUL"); }),
    otherwise("CUL").when([] { return ct(700, 1900); })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE CUL CUL QSX 8 MHZ K", 14>, "CUL", "LISBOA"); }),
    at(8602, "CWA").pre(21, 1640, 2).when([] { return eh_sked(0); }).act([] {
        // CWA's list slot on eh_sked(0) follows the same pattern as ASK, heading first and list
        // second. Here send_times gets 3 as its second argument instead of 2. The heading names
        // 421 kHz and HF. The otherwise row after it covers the rest of the time on 8602 with a
        // plain send_still text.
        send_times(plus_blanks<"CQ CQ CQ DE CWA CWA CWA HR TFC LIST 421 KHZ AND HF", 12>, 3);
        // CWA's own pair is 1 and 13. The call string again matches the row's call.
        tfc_list(1, 13, "CWA");
    }),
    otherwise("CWA").act([] { send_still(plus_blanks<"CQ CQ DE CWA CWA QSX 4/6/8/12/16/22 MHZ  QSX PHONE CH 401/830/1210 + TET", 13>); }),
    at(8455, "CWA").when([] { return ct(0, 30); }).set(20, 1222, 1).act([] { wx_code("CWA", "CERRITO", 111, urug_obs_stn, 17); }),
    at(8578, "CWM").when([] { return ct(600, 1600); }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CWM CWM CWM QSX 6 8 MHZ", 11>); }),
    at(8565, "D3E").when([] { return min_period(17, 27); }).set(17, 1280, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE D3E D3E D3E NAV WARNINGS *", 14>); }),
    otherwise("D3E").when([] { return oh_sked(5); }).set(23, 1280, 3).act([] { tfc_list(1, 18, "D3E"); }),
    otherwise("D3E").set(23, 1280, 3).act([] {
        // This is the third D3E row at 8565 and has no when test. Before it come the nav-warning
        // row on min_period(17, 27) and the list row on oh_sked(5). All three use 1280 and 3 in
        // set. The first passes 17 as its leading value, while the later two pass 23. The literal
        // advertises D3E51/62, but the call argument stays the plain D3E of the row.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE D3E51/62 D3E51/62 D3E51/62 QSX 6 AND 8 MHZ C.3/4  ON RTF CH 421 413 802 K", 13>,
                         "D3E", "LUANDA");
    }),
    at(8469, "D4A").when([] { return t.wMinute <= 14; }).set(22, 1600, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE D4A D4A D4A QSX 8 MHZ K", 12>, "D4A", "SAOVICENTE"); }),
    at(8672, "DAF").set(24, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DAF DAF DAF QSX 8 MHZ K", 13>, "DAF", "NORDDEICH"); }),
    at(8512, "DAL").when(night).set(17, 900, 4).act([] { coast_station_ex(plus_blanks<"V V V DE DAL DAL", 17>, "DAL", "NORDDEICH"); }),
    at(8638, "DAM").pre(19, 1500, 4).when([] { return ct(1155, 1205); }).act([] { ts3("DAM"); }),
    otherwise("DAM").act([] { coast_station_ex(plus_blanks<"VVV VVV DE DAM DAM K", 16>, "DAM", "NORDDEICH"); }),
    at(8483, "DAN").when(day).set(22, 950, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE DAN DAN DAN QSX 8/12 MHZ K", 12>, "DAN", "NORDDEICH"); }),
    at(one_of<8648, 8703>, "DHJ59").set(27, 800, 4).act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(8564, "DZE").when(eh).set(25, 1700, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE DZE DZE DZE QSX 8 MHZ K", 12>); }),
    at(8545, "DZF").when(oh).set(25, 1650, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE DZF DZF DZF QSX 8 MHZ K", 12>); }),
    at(8577, "DZG").when([] { return min_period(10, 40); }).set(24, 1600, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DZG DZG DZG K", 12>, "DZG", ""); }),
    at(8672, "DZI").set(25, 1750, 2).act([] { send_still(plus_blanks<"DE DZI DZI DZI QSX 8 MHZ K", 14>); }),
    at(8604, "DZJ").within([] { return t.wHour == 0; }).pre(22, 1500, 2).when([] { return ml(5); })
        .act([] { tfc_list(1, 21, "DZJ"); }),
    otherwise("DZJ").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DZJ DZJ DZJ QSX 8MHZ K", 14>, "DZJ", ""); }),
    at(8568, "DZK").when([] { return t.wMinute >= 30; }).set(24, 1880, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE DZK DZK DZK QSX 8 MHZ K", 11>); }),
    at(8568, "DZR").within([] { return ml(30); }).pre(25, 1999, 2).when([] { return oh_sked(0); }).act([] {
        // DZR shares 8568 with DZK. DZK's row keys on t.wMinute >= 30, and DZR's rows sit under
        // within(ml(30)), so the two stations split that frequency by minute. This slot sends its
        // heading through tfc_anmt rather than send_times, then runs the list only when oh_sked(0)
        // holds. Heading and list stay in this order for the same reason as in the ASK row.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE DZR DZR DZR HR TFC LIST QSW 474 AND HF *", 11>);
        // DZR passes 3 as the first number. Only DZR, HPP and HZG do so among the thirteen
        // tfc_list calls in this table; the other ten pass 1.
        tfc_list(3, 18, "DZR");
    }),
    otherwise("DZR").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DZR DZR DZR K", 12>, "DZR", ""); }),
    at(8580, "DZO").when([] { return ct(1800, 600); }).set(24, 1555, 2)
        .act([] { send_still(plus_blanks<"DE DZO DZO DZO QSX 8 MHZ K", 13>); }),
    at(8682, "EAD").pre(24, 1540, 4).when([] { return eh_sked(0); }).act([] { tfc_list(1, 10, "EAD"); }),
    otherwise("EAD").when([] { return in_span(t.wHour, 7, 18); })
        .act([] { coast_station_ex(plus_blanks<"DE EAD EAD QSX 6 8 AND 12 MHZ CG K", 17>, "EAD", "BARCELONA"); }),
    at(8528).when([] { return (t.wHour == 9 && in_span(t.wMinute, 3, 17)) || t.wHour == 0 ||
                              (t.wHour == 19 && t.wMinute >= 48) || (t.wHour == 16 && t.wMinute >= 18); })
        .set(KEEP, 850, 4).act(navarea_iii),
    at(8333, "EBB").when([] { return sked(1050) || sked(1720); }).set(20, 1800, 2)
        .act([] { send_cq_anm("EBB", plus_blanks<"NO HAY AVISOS DE LOS NAVIGANTES +", 1>); }),
    at(8618, "EDZ4").when([] { return ct(500, 1700); }).set(22, 1350, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE EDZ4 EDZ4 EDZ4 QSX 8 MHZ", 12>); }),
    at(8469, "EQI").when([] { return in_set(t.wHour, {3, 9}); }).set(24, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE EQI EQI EQI QSX 8 MHZ", 11>); }),
    at(8497, "EQN").when(night).set(25, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE EQN EQN EQN QSX 8 MHZ K", 12>, "EQN", "KHOMEYNI"); }),
    at(8698, "EQN").when(day).set(25, 1500, 3).act([] { send_still(plus_blanks<"DE EQN EQN QSX 8 MHZ K", 14>); }),
    at(8535, "ESP").when(ed).set(21, 1250, 2).act([] { coast_station_ex(plus_blanks<"DE ESP ESP QSX 8 MHZ K", 11>, "ESP", "PARNU"); }),
    at(8414, "ETC").set(KEEP, KEEP, 3).act([] { sitor_marker(1500, 15, "ETC"); }),
    at(8469, "FFD").when([] { return ct(1700, 1730) || ct(500, 530); }).set(23, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE FFD FFD FFD QSX 8 MHZ K", 12>, "FFD", "STDENIS"); }),
    at(8522, "FFL").pre(21, 1000, 5).when([] { return ct(830, 845); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL AVURNAV *", 12>); }),
    otherwise("FFL").act([] { coast_station_ex(plus_blanks<"VVV VVV DE FFL2/3/4/6/8/9 K", 13>, "FFL", "STLYS"); }),
    at(8550, "FFL").when([] { return in_span(t.wHour, 7, 8) || (t.wHour == 16 && t.wMinute <= 9) || (t.wHour == 17 && t.wMinute >= 50); })
        .set(21, 1500, 5).act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL MET%O SVP *", 10>); }),
    at(8550, "FFL").when([] { return ct(950, 1020) || ct(1850, 1920) || ct(2050, 2120); }).set(KEEP, 1500, 5).act(navarea_ii),
    at(8675, "FFP").when([] { return ct(600, 2000); }).set(22, 1050, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE FFP FFP FFP QSX 8 MHZ K", 12>, "FFP", "LEHAVRE"); }),
    at(8510, "FFS4").when(oh).set(21, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV DE FFS4 FFS4 K", 14>, "FFS4", "STLYS"); }),
    at(8429, "FFT").set(KEEP, KEEP, 4).act([] { sitor_marker(800, 16, "FFT"); }),
    at(8108, "FFZ5").act([] { send_vvv("FFZ5"); }),
    at(8461, "FJA").when([] { return ct(1800, 2200); }).set(22, 900, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FJA FJA FJA", 12>); }),
    at(8698, "FJP").when([] { return t.wHour == 0 && t.wMinute <= 14; }).set(24, 1900, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FJP FJP FJP METEO PSE *", 12>); }),
    at(8698, "FJP").when([] { return t.wMinute >= 30 && (t.wHour == 20 || t.wHour == 9 || t.wHour == 5); }).set(24, 1900, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FJP FJP FJP avurnav *", 12>); }),
    at(8690, "FJY4").when([] { return ct(245, 248) || ct(545, 548) || ct(1015, 1018); }).set(21, 1980, 1).act([] {
        // The AVURNAV windows here are 245 to 248, 545 to 548 and 1015 to 1018. Each ends at the
        // value where the next FJY4 row's windows (248 to 330, 548 to 620, 1018 to 1100) begin.
        // That places this announcement directly ahead of the CQ row on 8690, so edit both rows'
        // bounds together. The heading goes out with 3 as send_times' second argument.
        send_times(plus_blanks<"CQ CQ CQ DE FJY4 FJY4 FJY4 AVURNAV *", 12>, 3);
        // send_stack gets an empty string here. The following FJY4 row instead gives it a full CQ
        // text after calling bug(). The two rows also differ in set: this one passes 21 as its
        // leading value, the next one 25.
        send_stack("");
    }),
    at(8690, "FJY4").when([] { return ct(248, 330) || ct(548, 620) || ct(1018, 1100); }).set(25, 1980, 1)
        .act([] { bug(); send_stack("CQ  CQ  CQ  DE  FJY4  FJY4  FJY4  K"); }),
    at(8570, "FRK2").when([] { return sked(255); }).set(KEEP, 850, 2).act([] { ts2("FRK2"); }),
    at(8478, "FUF").when(od).set(27, 940, 3).act([] { french_navy_coast(plus_blanks<"VVV  DE  FUF", 3>, "FUF"); }),
    at(8553, "FUF").set(27, 940, 3).act([] { french_navy_coast(plus_blanks<"VVV  FAAN  DE  FUF", 3>, "FUF"); }),
    at(one_of<8118, 8661>, "FUG").set(26, 1100, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16", 3>, "FUG"); }),
    at(8657, "FUJ").set(25, 1200, 3).act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUJ  FUJ  FUJ", 3>, "FUJ"); }),
    at(8625, "FUM").when(eh).set(26, 1000, 3).act([] { french_navy_coast(plus_blanks<"VVV  DE  FUM  FUM", 3>, "FUM"); }),
    at(8568, "FUV").set(27, 1400, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUV  FUV", 3>, "FUV"); }),
    at(8993, "FUV").when([] { return t.wDay % 4 == 0; }).set(27, 1400, 2)
        .act([] { french_navy_coast(plus_blanks<"VVV  DE  FUV", 3>, "FUV"); }),
    at(8993, "6WW").when([] { return in_set(t.wDay, {5, 10, 15, 25, 30}); }).set(27, 1400, 2)
        .act([] { french_navy_coast(plus_blanks<"VVV  DE  6WW", 3>, "6WW"); }),
    at(8475, "FUX").when([] { return t.wHour % 3 != 0; }).set(26, 900, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUX  FUX  FUX", 3>, "FUX"); }),
    at(8640, "GBR/GIC/GIM").when([] { return ct(2000, 2100) || ct(2330, 0); }).set(18, 700, 5)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE GBR/GIC/GIM GBR/GIC/GIM GBR/GIC/GIM FOREIGN OFFICE PRESS *", 12>); }),
    at(8546).when([] { return mh(29) && (h(1) || h(5) || h(7) || h(9) || h(11) || h(13) || h(17) || h(21)); }).act(gka_wx),
    at(8546, "GKA").when([] { return t.wHour == 12 && t.wMinute >= 5; }).set(19, 1000, 5).act([] { send_stack(gka_propagation); }),
    at(8546).when([] { return ct(1705, 1730); }).set(KEEP, 1400, 5).act(navarea_i),
    at(8546, "GKA").when([] { return !h(12) && !h(23) && eh() && mh(14); }).set(21, 1000, 5)
        .act([] { send_still(plus_blanks<"VVV VV VVV DE GKA GKA GKA", 15>); }),
    at(8546).when([] { return t.wMinute <= 4; }).set(22, 1000, 5).act(gkb_tfc_list),
    at(8559, "GKB").set(19, 1000, 5).act([] { gkb_opchat(plus_blanks<"DE GKB GKB GKB QSX 4/5 K", 17>); }),
    at(8516, "GKC").when([] { return ct(800, 1800); }).set(22, 1000, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE GKC GKC GKC QSX 8 MHZ K", 12>); }),
    at(8707, "GKE4").when(oh).set(22, 1000, 5)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE GKE4 GKE4 GKE4 QSX 8 MHZ CH 3/4 K", 12>, "GKE4", "PORTISHEAD"); }),
    at(8417, "GKE4").set(KEEP, KEEP, 4).act([] { sitor_marker(1000, 15, "GKE4"); }),
    at(8469, "GKR").when([] { return in_span(t.wHour, 8, 17); }).set(21, 777, 3)
        .act([] { send_cond(plus_blanks<"CQ CQ CQ DE GKR GKR GKR K", 13>); }),
    at(8497, "GKS4").when(eh).set(22, 1000, 5)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE GKS4 GKS4 GKS4 K", 13>, "GKS4", "PORTISHEAD"); }),
    at(8614, "GYC").when([] { return ct(0, 200) || ct(600, 800) || ct(1200, 1400) || ct(1800, 2000); }).set(15, 700, 4)
        .act([] { nato_broadcast("GBXZ GBXZ GBXZ DE GYC GYC GYC", "B13A", rn_vsl_2, 36); }),
    at(8614, "GYC").when([] { return ct(446, 500) || ct(1646, 1700); }).set(15, 600, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GYC/2/3/4/5/6 GYC/2/3/4/5/6 GYC/2/3/4/5/6 wx *", 11>); }),
    at(8614, "GYC").when([] { return ct(530, 600) || ct(2330, 0) || ct(400, 446) || ct(1130, 1200) || ct(1600, 1646) || ct(1730, 1800); })
        .set(15, 600, 4).act([] { send_still(plus_blanks<"de GYC QSX 2/3 K", 11>); }),
    at(8673, "GYC").when([] { return t.wHour % 3 == 1; }).set(15, 650, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GYC GYC GYC", 12>); }),
    at(8533, "GYP").when(od).set(16, 800, 3).act([] { send_still(plus_blanks<"DE GYP QSX 3 K", 11>); }),
    at(8630, "GYS").when([] { return t.wDay % 3 == 0; }).set(15, 800, 3).act([] { send_still(plus_blanks<"DE GYS QSX 3/4 K", 1>); }),
    at(8726, "GZC").when(ed).set(16, 700, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE GZC GZC GZC", 10>); }),
    at(8540, "GZO").when([] { return t.wHour % 3 == 0; }).set(16, 650, 3).act([] { send_still(plus_blanks<"DE GZO QSX 4 K", 11>); }),
    at(8474, "HCG").pre(25, 1900, 2).qrh(2).when([] { return t.wMinute <= 14 && (t.wHour == 0 || t.wHour == 17 || t.wHour == 12); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HCG HCG HCG NX *", 15>); }),
    otherwise("HCG").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HCG HCG HCG K", 15>, "HCG", "GUAYAQUIL"); }),
    at(8486, "HEB").when([] { return ct(1600, 700); }).set(24, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ DE HEB HEB HEB QSX CG 8 AND 16 K", 18>, "HEB", "BERN"); }),
    at(8701, "HKB").when(night).set(22, 1350, 3).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKB HKB HKB QSX 8 MHZ K", 14>, "HKB", "BARRANQUILLA"); }),
    at(8574, "HKC").when([] { return ct(2300, 1100); }).set(21, 1250, 2).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKC HKC HKC K", 15>, "HKC", "BUENAVENTURA"); }),
    at(8484, "HLF").when([] { return ct(2200, 1400); }).set(24, 1150, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HLF HLF HLF QSX 8 MHZ K", 12>, "HLF", "SEOUL"); }),
    at(8497, "HLJ").when(day).set(25, 1200, 3).act([] { coast_station_ex(plus_blanks<"DE HLJ HLJ QSX 8 MHZ K", 15>, "HLJ", "SEOUL"); }),
    at(8577, "HLO").when([] { return ct(2100, 900); }).set(24, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE HLO HLO QSX 8/12 MHZ K", 13>, "HLO", "SEOUL"); }),
    at(8636, "HLW").when([] { return cond(2); }).set(25, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HLW HLW HLW K", 12>, "HLW", "SEOUL"); }),
    at(8695, "HMC").when(ed).set(20, 950, 2).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HMC HMC HMC K", 11>, "HMC", "CHONGJIN"); }),
    at(8549, "HML").when(od).set(20, 1000, 2).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HML HML HML K", 11>, "HML", "NAMPHO"); }),
    at(8664, "HMZ").when([] { return ct(2200, 1000); }).set(21, 980, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HMZ HMZ HMZ QSX 8 MHZ K", 12>, "HMZ", "PYONGYANG"); }),
    at(one_of<8602, 8589>, "HPP").pre(21, 1300, 3).when([] { return oh_sked(0); }).act([] { tfc_list(3, 9, "HPP"); }),
    otherwise("HPP").act([] {
        // This is the fallback text for HPP on both 8602 and 8589, used after the oh_sked(0) list
        // row with tfc_list(3, 9, "HPP"). The literal promises a CW list every odd hour UTC with
        // an RTTY list after it. The test that actually drives the list is oh_sked(0) in the row
        // above, so a change to that schedule should be matched in this wording.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE HPP HPP HPP = TFC LIST CW EVERY ODD HOUR UTC = TFC LIST RTTY AFTER CW TFCLIST =  K", 17>,
                         "HPP", "PANAMA");
    }),
    at(8573, "HSA").when([] { return ct(150, 200) || ct(750, 800) || ct(1150, 1200); }).set(21, 1800, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HSA HSA HSA WX *", 15>); }),
    at(8686, "HSA").pre(21, 1800, 2).when([] { return ct(150, 200) || ct(750, 800) || ct(1150, 1200); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HSA HSA HSA WX *", 15>); }),
    otherwise("HSA").when([] { return ml(30) && (h(5) || h(11) || h(0) || h(2) || h(8) || h(14) || h(16)); })
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HSA2 HSA2 HSA2 K", 15>, "HSA", "BANGKOK"); }),
    at(8453, "HWN").within(eh).pre(27, 800, 4).when([] { return t.wMinute <= 14; }).set(24)
        .act([] { qtc5f(nr, 80); send_stack(" + DE HWN QRU"); }),
    otherwise("HWN").act([] { send_still(plus_blanks<"VVV  DE  HWN", 3>); }),
    at(8484, "HZG").pre(21, 1240, 3).when([] { return eh_sked(30); }).act([] {
        // HZG's heading goes out through tfc_anmt and announces both the traffic list and weather.
        // It is gated by eh_sked(30) under pre(21, 1240, 3). As in the other list slots, it runs
        // before the list call that follows.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE HZG HZG HZG TFC LIST AND WX *", 12>);
        // HZG passes 3 and 13. Outside this slot, the otherwise row sends only the short
        // lower-case channel text "de hzg qsx ch 3/4/9".
        tfc_list(3, 13, "HZG");
    }),
    otherwise("HZG").act([] { send_still(plus_blanks<"de hzg qsx ch 3/4/9", 15>); }),
    at(8480, "HZY").pre(24, 1440, 3).hand(1).when([] { return t.wMinute >= 30 && (t.wHour == 4 || t.wHour == 16); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HZY HZY HZY HR NX AND WX *", 14>); }),
    otherwise("HZY").when([] { return t.wHour == 8 && t.wMinute <= 14; })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HZY HZY HZY HR WX *", 14>); }),
    otherwise("HZY").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HZY HZY HZY +", 14>, "HZY", "RASTANNURAH"); }),
};

}  // namespace

// rows lives in an unnamed namespace, so it has internal linkage, and this constant is the only
// way other files reach the A-to-H table. band_8_coast_i_p is built the same way from its own
// rows, with the same second argument 8.
const band_rows band_8_coast_a_h = plan_part<rows, 8>;
