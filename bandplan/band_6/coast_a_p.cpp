// The 6 MHz band plan: its coast stations A to P.
#include "bandplan/band_6/parts.h"

namespace {

// The rows are grouped by country. A station often has several rows on one frequency, and their
// tests are written so they divide the day between them. At 6390, AQP's first row takes hours
// where wHour % 4 == 2 (2, 6, 10, ..., 22). The second takes 04:00–04:30 and 12:00–12:30, and
// hours 4 and 12 have wHour % 4 == 0, so it never overlaps the first. The third is the literal
// negation of both, so exactly one AQP row's test holds at any minute. The 6500 pair, hl(7) and
// !hl(7), split the day the same way. For CTH's two otherwise rows, both tests hold at hours 3, 16
// and 23, so the order of those two rows decides which one applies then.
constexpr band_row rows[] = {
    heading("coast stations A to P"),
    // Bahrain, Algeria and Chile
    at(6371, "A3A").when([] { return in_span(t.wMinute, 0, 14); }).set(KEEP, KEEP, 1)
        .act([] { send_cond_bug("CQ CQ CQ DE A3A A3A A3A QRU QRU? QSX 6 MHZ K"); }),
    at(6340, "A9M").pre(24, 1322, 3).when([] { return oh_sked(35); }).act([] { tfc_list(1, 6, "A9M"); }),
    otherwise("A9M").act([] { coast_station_ex(plus_blanks<"CQ DE A9M QSX CH 4/5/6 K", 11>, "A9M", "BAHRAIN"); }),
    at(6390, "AQP").when([] { return t.wHour % 4 == 2; }).set(21, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE AQP AQP AQP nav wngs and wx *", 12>); }),
    at(6390, "AQP").when([] { return ct(400, 430) || ct(1200, 1230); }).set(KEEP, 1400, 2).act([] { navarea_ix("AQP"); }),
    at(6390, "AQP").when([] { return !ct(400, 430) && !ct(1200, 1230) && t.wHour % 4 != 2; }).set(21, 1400, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV AQP2/4/5/6/7/8/10", 44>); }),
    at(6414, "ASC").when([] { return in_set<"0..5,18..23">(t.wHour); }).set(20, 1250, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ASC ASC ASC QSX 4/6/8 MHZ", 14>); }),
    at(6380, "CBV").when([] { return ct(2000, 530); }).set(21, 1440, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ  DE CBV CBV QSX 6/8/12/16 MHZ COMMON AND CH 1 K", 4>, "CBV", "VALPARAISO"); }),
    // Venezuela and Canada
    at(6420, "CCS").when([] { return t.wDay % 4 == 0; }).set(15, 1700, 1).act(ccs_vvv),
    at(6480, "CCS").when([] { return in_span(t.wHour, 0, 17); }).set(15, 1700, 1).act(ccs_vvv),
    at(6981, "CCS").when(od).set(15, 1700, 1).act(ccs_vvv),
    at(6998, "CCS").pre(15, 1800, 1).when([] { return ct(130, 200) || ct(1330, 1400) || ct(2000, 2030); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CCS CCS CCS WX", 11>); }),
    otherwise("CCS").act(ccs_vvv),
    at(6439, "CCZ").when([] { return ct(1300, 1500); }).act([] { send_cond_bug("CQ CQ CQ DE CCZ CCZ CCZ QSX 6 MHZ K"); }),
    at(6430, "CFH").pre(23, 1200, 3).when([] { return in_set<"0..3,8..11,16..19">(t.wHour); })
        .act([] { nato_broadcast("CGNS CGNS CGNS DE CFH CFH CFH", "C13L", canadian_navy_2, 25); }),
    otherwise("CFH").when([] { return in_set<"4..7,12..15,20..23">(t.wHour); })
        .act([] { send_still(plus_blanks<"C13L   C13L   C13L   VVV   VVV   VVV   DE   CFH   CFH   CFH", 4>); }),
    at(6456, "CKN").pre(24, 1000, 3).when([] { return in_set<"2,8,14,20">(t.wHour); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE CKN CKN CKN", "C13L", canadian_navy_2, 25); }),
    otherwise("CKN").act([] { send_still(plus_blanks<"NAWS NAWS NAWS VVV VVV VVV DE CKN CKN CKN C13L", 6>); }),
    // Cuba, Chile and Portugal
    at(6435, "CLA").when(night).set(20, 1150, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE CLA CLA CLA QSX 6 MHZ K", 9>, "CLA", "HABANA"); }),
    at(6995, "CLX").when([] { return t.wHour == 19 && t.wMinute < 30; }).set(21, 1540, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CLX CLX CLX NX *", 15>); }),
    at(6995, "CLX").when([] { return t.wHour == 19 && t.wMinute > 30; }).set(21, 1540, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CLX CLX CLX WX *", 15>); }),
    at(6331, "CTH").pre(20, 1300, 3).when([] { return t.wHour == 9 || (t.wHour == 21 && in_span(t.wMinute, 30, 59)); })
        .act([] { send_still(plus_blanks<"NAWS NAWS DE CTH CTH CTH HR N/W *", 9>); }),
    otherwise("CTH").when([] { return !h(6) && !h(17) && in_set(t.wHour, {3, 16, 23}); })
        .act([] { nato_broadcast("CTAA CTAA CTAA DE CTH CTH CTH", "P13C", por_navy, 23); }),
    otherwise("CTH").when([] { return !h(6) && !h(17); })
        .act([] { send_still(plus_blanks<"NAWS NAWS DE CTH CTH CTH P13C P13C P13C", 8>); }),
    at(6522, "CTH").when(ed).set(20, 1300, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE CTH CTH CTH P13C", 10>); }),
    at(6391, "CTP").when(night).set(20, 1300, 4)
        .act([] { send_still(plus_blanks<"NAWS NAWS DE CTP CTP CTP QSX 4 6 8 12 16 MHZ K", 9>); }),
    at(6393, "CUL").within([] { return in_span(t.wHour, 0, 2); }).pre(22, 1340, 3).when([] { return oh_sked(30); })
        .act([] { tfc_list(1, 12, "CUL"); }),
    otherwise("CUL").act([] { coast_station_ex(plus_blanks<"CQ DE CUL QSX 6 MHZ CG 18 K", 4>, "CUL", "LISBOA"); }),
    at(6376, "CWM").when([] { return t.wHour % 3 == 1; }).set(22, 1100, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CWM CWM CWM", 16>); }),
    // Germany, Algeria, the Philippines and Spain
    at(6369, "D3E").within([] { return in_set<"0..7,22..23">(t.wHour); }).pre(23, 1550, 2)
        .when([] { return eh_sked(10); }).act([] { tfc_list(2, 9, "D3E"); }),
    otherwise("D3E").act([] { coast_station_ex(plus_blanks<"CQ CQ DE D3E D3E QSX 6 8 MHZ K", 13>, "D3E", "LUANDA"); }),
    at(6363, "DAF").when([] { return ml(20); }).set(24, 900, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE DAF DAF DAF", 15>); }),
    at(6339, "DHJ59").when(ed).set(27, 800, 4).act(dhj59_tape),
    at(6912, "DHJ59").when([] { return od() && ct(1100, 1600); }).set(27, 800, 4).act(dhj59_tape),
    at(6408, "DZA").when([] { return t.wHour % 4 != 0; }).set(18, 1700, 2)
        .act([] { send_still(plus_blanks<"VVV VVV DE DZA DZA DZA QSX 6 8 MHZ", 12>); }),
    at(6408).when([] { return t.wHour % 4 == 0; }).set(KEEP, 850, 4).act(navarea_iii),
    at(6930).when([] { return t.wHour % 4 == 0; }).set(KEEP, 850, 4).act(navarea_iii),
    at(6388).when([] { return ct(1948, 2000) || ct(1618, 1700) || ct(48, 100) || ct(903, 918); }).set(KEEP, 850, 4)
        .act(navarea_iii),
    at(6335, "DZI").when(oh).set(19, 1600, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE DZI DZI DZI QRU K", 12>); }),
    at(6505, "DZI").when(eh).set(19, 1600, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE DZI DZI DZI QRU K", 12>); }),
    at(6441, "DZG").set(17, 1950, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE DZG DZG DZG ITT MANILA QSX 6/8/12 MHZ AND 500 KHZ K", 12>, "DZG", ""); }),
    at(6355, "DZX").when([] { return reg3f_night(); }).set(18, 1450, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ DE DZX DZX QSX 6 MHZ K", 15>, "DZX", "MANILA"); }),
    at(6432, "DZZ").set(20, 1250, 2).act([] { coast_station_ex(plus_blanks<"DE DZZ DZZ QRU? K", 18>, "DZZ", "MANILA"); }),
    at(6506, "EAC").when(od).set(22, 940, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE EAC EAC EAC QSX 6 MHZ K", 8>, "EAC", "CADIZ"); }),
    at(6382, "EAD").pre(21, 1000, 3).when([] { return ml(5); }).act([] { tfc_list(1, 11, "EAD"); }),
    otherwise("EAD").act([] { coast_station_ex(plus_blanks<"CQ DE EAD EAD EAD QSX 6/8 MHZ K", 10>, "EAD", "ARANJUEZ"); }),
    at(6499, "EAT").when([] { return ct(1430, 2030); }).set(22, 1200, 2).act(eat_call),
    at(6840, "EBC").when([] { return t.wHour == 10; }).set(16, 1500, 3).act([] { send("EBC EBC EBC "); ts(); }),
    at(6401, "EDZ").when(day).set(24, 1330, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE EDZ EDZ QSX 6 MHZ K", 14>, "EDZ", "ARANJUEZ"); }),
    at(6362, "EQK").when([] { return sked(1800); }).set(24, 1777, 1).act([] { send_cq_anm("EQK", "= QSX 6 MHZ PSE K"); }),
    at(6362, "EQZ").when([] { return sked(1630); }).set(24, 1444, 1).act([] { send_cq_anm("EQZ", " QSX 6 MHZ + K"); }),
    at(6485, "ESA").when([] { return mh(29); }).set(25, 1050, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ESA ESA QSX 6 MHZ K", 11>, "ESA", "TALLINN"); }),
    at(6405, "ESA").when([] { return in_span(t.wMinute, 0, 9) && eh(); }).set(25, 1050, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ESA ESA ESA TFC LIST *", 12>); }),
    at(6475, "ESP").when([] { return cond(3); }).set(25, 880, 2)
        .act([] { coast_station_ex(plus_blanks<"DE ESP ESP K", 16>, "ESP", "PARNU"); }),
    // France and Britain
    at(6421, "FFL").when([] { return (t.wHour == 16 && in_span(t.wMinute, 0, 9)) || (t.wHour == 7 && in_span(t.wMinute, 50, 59)); })
        .set(21, 1000, 4).act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL MET%O *", 14>); }),
    at(6421, "FFL").when([] { return t.wHour == 8 && in_span(t.wMinute, 30, 39); }).set(21, 1000, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FFL FFL FFL AVURNAV *", 12>); }),
    at(6421, "FFL").when([] { return ct(1630, 2100); }).set(21, 1000, 5)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV DE FFL2/3/4/6/8/9 K", 17>, "FFL", "STLYS"); }),
    at(6320, "FFT").set(KEEP, KEEP, 5).act([] { sitor_marker(1000, 16, "FFT"); }),
    at(6388, "FUF").set(27, 1111, 3).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUF  FUF", 4>, "FUF"); }),
    at(6352, "FUG").set(26, 1600, 3).act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUG  FUG  FUG", 3>, "FUG"); }),
    at(6462, "FUM").when(day).set(25, 1200, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUM  FUM  FUM", 5>, "FUM"); }),
    at(6265, "FUO").when(eh).set(26, 1000, 4).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUO  FUO", 6>, "FUO"); }),
    at(6984, "FUO").when(oh).set(26, 1000, 3).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUO  FUO", 6>, "FUO"); }),
    at(6369).when([] { return ct(1705, 1730); }).set(KEEP, 1400, 5).act(navarea_i),
    at(6369).when([] { return t.wHour == 12 && in_span(t.wMinute, 5, 59); }).set(19, 1000, 5)
        .act([] { send_stack(gka_propagation); }),
    at(6369).when([] { return ml(5); }).set(22, 1000, 5).act(gkb_tfc_list),
    at(6369).when([] { return mh(29) && in_set(t.wHour, {1, 5, 7, 9, 11, 13, 17, 21}); }).act(gka_wx),
    at(6379, "GKB").when([] { return in_set<"0..5,21..23">(t.wHour); }).set(19, 1300, 5)
        .act([] { gkb_opchat(plus_blanks<"DE GKB GKB GKB QSX 2 3 K", 17>); }),
    at(6315, "GKE3").set(KEEP, KEEP, 4).act([] { sitor_marker(1400, 16, "GKE3"); }),
    at(6402, "GKS3").when([] { return min_period(10, 40); }).set(22, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ DE GKS3 GKS3 QSX 6 MHZ K", 12>, "GKS3", "PORTISHEAD"); }),
    at(6362, "GYA").when([] { return t.wHour % 2 == 0 && ml(30); }).set(15, 650, 4)
        .act([] { send_still(plus_blanks<"DE GYA QSX 3 4", 22>); }),
    at(6414, "GYC").when([] { return ct(0, 200) || ct(600, 800) || ct(1200, 1400) || ct(1800, 2000); }).set(15, 700, 4)
        .act([] { nato_broadcast("GBXZ GBXZ GBXZ DE GYC GYC GYC", "B13A", rn_vsl_2, 36); }),
    at(6414, "GYC").when([] { return ct(446, 500) || ct(1646, 1700); }).set(15, 600, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GYC/2/3/4/5/6 GYC/2/3/4/5/6 GYC/2/3/4/5/6 wx *", 11>); }),
    at(6414, "GYC").when([] { return ct(530, 600) || ct(400, 446) || ct(1130, 1200) || ct(1600, 1646) || ct(1730, 1800); })
        .set(15, 600, 4).act([] { send_still(plus_blanks<"de GYC QSX 2/3 K", 11>); }),
    at(6481, "GYS").when([] { return t.wHour % 6 == 3; }).set(15, 650, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GYS GYS GYS", 14>); }),
    at(one_of<6371, 6762>, "GYU").set(12, 600, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(6519, "GZC").when(om).set(16, 700, 3).act([] { send_still(plus_blanks<"DE GZC QSX 3 4 6", 20>); }),
    at(6393, "GZO").within([] { return ct(1300, 2200); }).pre(21, 800, 2).when([] { return cond(4) && t.wHour % 3 == 0; })
        .act([] { rcvg_obs_msg("GZO"); }),
    otherwise("GZO").set(15).act([] { send_still(plus_blanks<"DE GZO 3 K", 25>); }),
    at(6833, "GZU").when(em).set(15, 700, 3).act([] { send_still(plus_blanks<"DE GZU QSX 3 6", 20>); }),
    // Switzerland, Colombia, Korea and Saudi Arabia
    at(6368, "HEB").when([] { return ct(600, 1800); }).set(25, 1180, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HEB HEB HEB QSX 6/8 MHZ K", 10>, "HEB", "BERN"); }),
    at(6463, "HKB").set(21, 1850, 2).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKB HKB HKB QSX ON 8.364/12.546/16.728 MHZ K", 11>, "HKB", "BARRANQUILLA"); }),
    at(6386, "HKC").when(reg2_night).set(21, 1750, 1).qrh(1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE HKC HKC HKC QSX 6 MHZ K", 14>, "HKC", "BUENAVENTURA"); }),
    at(6421, "HLO").set(23, 1300, 2).act([] { coast_station_ex(plus_blanks<"CQ DE HLO HLO HLO QSX 6 8 MHZ K", 13>, "HLO", "SEOUL"); }),
    at(6478, "HML").when([] { return ct(900, 1500); }).set(24, 1650, 1).qrh(1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE HML HML HML K", 15>, "HML", "INCHON"); }),
    at(6387, "HZG").within([] { return ct(500, 700) || ct(1400, 1600) || h(18); }).pre(21, 1240, 2)
        .when([] { return eh_sked(30); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE HZG HZG HZG TFC LIST AND WX *", 12>); tfc_list(3, 13, "HZG"); }),
    otherwise("HZG").act([] { send_still(plus_blanks<"de hzg qsx ch 3/4/9", 15>); }),
    // Italy
    at(6409, "IAR").when([] { return eh_sked(5); }).set(21, 900, 5).act([] { tfc_list(3, 7, "IAR"); }),
    at(6316, "IAR").set(KEEP, KEEP, 4).act([] { sitor_marker(1200, 17, "IAR"); }),
    at(6346, "IDC").when([] { return cond(4); }).set(20, 1050, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ DE IDC IDC IDC QSX 6 MHZ K", 12>, "IDC", "CAGLIARI"); }),
    at(6390, "IDQ").pre(23, 900, 4).when([] { return ct(600, 630) || ct(930, 1000) || ct(1800, 1830) || ct(2130, 2200); })
        .act([] { send_still("CQ CQ CQ DE IDQ IDQ IDQ WX *  "); }),
    otherwise("IDQ").act([] { italian_naval(plus_blanks<"IDQ/2/3/6", 3>, "IDQ"); }),
    at(6288, "IGJ").when(od).set(22, 1000, 4).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IGJ IGJ IGJ", 8>, "IGJ"); }),
    at(6333, "IGJ").when(ed).set(22, 1000, 3).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IGJ IGJ IGJ", 8>, "IGJ"); }),
    at(6376, "IQH").when([] { return t.wHour % 3 == 0; }).set(21, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IQH IQH IQH", 12>); }),
    at(6418, "IQX").when([] { return h(1) || ct(300, 600) || ct(1800, 0); }).set(22, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"VVV DE IQX IQX IQX K 6 8", 18>, "IQX", "TRIESTE"); }),
    // Japan
    at(6467, "JCS").when([] { return ct(2300, 1900); }).set(27, 1340, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCS JCS JCS QSX 6 MHZ K", 3>, "JCS", "CHOSHI"); }),
    at(6439, "JCT").when(reg3f_night).set(26, 1540, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCT JCT JCT QSX 6 MHZ K", 5>, "JCT", "CHOSHI"); }),
    at(6485, "JCU").when(reg3f_night).set(27, 1440, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCU JCU JCU QSX 6 MHZ K", 4>, "JCU", "CHOSHI"); }),
    at(6470, "JCX").when([] { return ct(2200, 600); }).set(28, 1240, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCX JCX JCX QSX 6/8 MHZ K", 6>, "JCX", "NAHA"); }),
    at(6363, "JFG").when([] { return sked(2000); }).set(26, 1640, 2).act([] { jap_fishery("JFG", 6); }),
    at(6422, "JFX").when([] { return ml(10) && in_set(t.wHour, {8, 13}); }).set(26, 1640, 2)
        .act([] { bug(); send_stack("CQ CQ DE JFX JFX QRU QSX 6/8/12 MHZ K"); }),
    at(6397, "JMC3").set(22, 1740, 1).act([] { send_times(plus_blanks<"DE JMC3 JMC3 WX *", 18>, 2); japan_wx(); }),
    at(6492, "JOS").within(reg3f_night).pre(26, 1340, 2).when([] { return oh_sked(20); }).act([] { tfc_list(3, 10, "JOS"); }),
    otherwise("JOS").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JOS JOS JOS QSX 6 MHZ K", 6>, "JOS", "NAGASAKI"); }),
    at(6727, "JWT").when([] { return in_set<"0..4,20..23">(t.wHour); }).set(22, 1500, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE JWT JWT JWT", 10>); }),
    // United States
    at(6347, "KFS").pre(23, 1450, 2).when([] { return eh_sked(0); }).act([] { tfc_list(3, 15, "KFS"); }),
    otherwise("KFS").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KFS KFS KFS QSX 4/6/8 MHZ K", 12>, "KFS", "SANFRANCISCO"); }),
    at(6314, "KFS").set(KEEP, KEEP, 2).act([] { sitor_marker(1650, 16, "KFS"); }),
    at(6313, "KHF").set(KEEP, KEEP, 0).act([] { sitor_marker(1755, 16, "KHF"); }),
    at(6410, "KLB").when([] { return ct(200, 1400); }).set(22, 1250, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KLB KLB KLB QSX 6 MHZ K", 14>, "KLB", "SEATTLE"); }),
    at(one_of<6477, 6488>, "KPH").pre(24, 1040, 3).when([] { return oh_sked(0); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE KPH KPH KPH TFC LIST QSW 426 AND HF *", 11>); tfc_list(3, 5, "KPH"); }),
    otherwise("KPH").act(kph_coast),
    at(6320, "KPH").set(KEEP, KEEP, 3).act([] { sitor_marker(1555, 15, "KPH"); }),
    at(6474, "KSM").when([] { return ct(100, 900); }).set(23, 1100, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KSM KSM KSM QSX 6 MHZ K", 16>, "KSM", "SANFRANCISCO"); }),
    at(6361, "KUQ").when([] { return h(8); }).set(21, 1700, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE KUQ KUQ KUQ hr nav wngs *", 12>); }),
    otherwise("KUQ").when([] { return ml(15); }).set(21, 1700, 1)
        .act([] { send_cond_par("CQ CQ CQ DE KUQ KUQ KUQ hr nil qru ? qsx 6 mhz kk", 2); }),
    // Lithuania, Bulgaria and Malta
    at(6427, "LYL").pre(26, 1222, 3).when([] { return ml(5); }).act([] { tfc_list(1, 14, "LYL"); }),
    otherwise("LYL").act(lyl_coast_6mhz),
    at(6493, "LYL").within([] { return ml(30); }).pre(26, 1222, 3).when([] { return ml(5); }).act([] { tfc_list(1, 18, "LYL"); }),
    otherwise("LYL").act(lyl_coast_6mhz),
    at(6342, "LZL").when(oh).set(24, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE LZL LZL LZL", 12>); }),
    at(6423, "LZL").when(eh).set(24, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE LZL LZL LZL", 12>); }),
    at(6330, "LZW").pre(22, 1380, 3).when([] { return eh_sked(15); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE LZW LZW LZW TFC LIST *", 10>); tfc_list(1, 13, "LZW"); }),
    otherwise("LZW").act([] { coast_station_ex(plus_blanks<"CQ DE LZW LZW QSX 6 MHZ K", 14>, "LZW", "VARNA"); }),
    at(6816, "MGJ").when(night).set(15, 500, 4).act([] { send_still(plus_blanks<"DE MGJ QSX 4/6/8 K", 11>); }),
    at(6446, "MTO").when(od).set(18, 1100, 3).act([] { send_still(plus_blanks<"VVV VVV DE MTO MTO MTO", 14>); }),
    at(6721, "MTO").when(ed).set(18, 1100, 3).act([] { send_still(plus_blanks<"VVV VVV DE MTO MTO MTO", 14>); }),
    // US Navy and Coast Guard
    at(6368, "NCN").set(24, 1750, 2).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NCN NCN NCN", 12>, "NCN", us_navy, 37); }),
    at(6942, "NGR").set(23, 850, 3).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NGR NGR NGR", 10>, "NGR", us_navy, 37); }),
    at(6487, "NST").when(night).set(21, 850, 3).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NST NST NST", 5>, "NST", us_navy, 37); }),
    at(6383, "NMC").when([] { return ct(1500, 300); }).set(22, 1000, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE NMC NMC NMC QSX 4/6/8 MHZ K", 8>, "NMC", "SANFRANCISCO"); }),
    at(6323, "NMC").set(KEEP, KEEP, 2).act([] { sitor_marker(1280, 16, "NMC"); }),
    at(6428, "NPG").when([] { return ct(0, 200) || ct(1200, 1400) || ct(400, 600) || ct(800, 1000) || ct(1600, 1800) || ct(2000, 2200); })
        .set(18, 1850, 1).act([] { send_still(plus_blanks<"NUKO NUKO NUKO DE NPG NPG NPG MERCAST *", 12>); }),
    // Belgium, Finland, Denmark and Slovakia
    at(6436, "OBY2").when(oh).set(20, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE OBY2 OBY2 OBY2", 10>); }),
    at(6474, "OBY2").when(eh).set(20, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE OBY2 OBY2 OBY2", 10>); }),
    at(6474, "OBF4").when(od).set(21, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OBF4 OBF4 OBF4", 8>); }),
    at(6351, "OBF4").when(ed).set(21, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OBF4 OBF4 OBF4", 8>); }),
    at(6355, "OFJ").within([] { return in_span(t.wHour, 13, 23); }).pre(15, 840, 4).when([] { return in_span(t.wHour, 14, 23); })
        .act([] { coast_station_ex(plus_blanks<"OFJ QSX 6 MHZ K", 54>, "OFJ", "HELSINKI"); }),
    otherwise("OFJ").when([] { return t.wHour == 13; }).set(25).act(ofj_lotto),
    at(6440, "OMC").when([] { return oh_sked(0); }).set(24, 1111, 2).act([] { tfc_list(1, 18, "OMC"); }),
    otherwise("OMC").when([] { return in_span(t.wMinute, 5, 59) && in_set(t.wHour, {17, 19}); }).set(24, 1111, 3)
        .act([] { coast_station_ex(plus_blanks<"DE OMC", 23>, "OMC", "BRATISLAVA"); }),
    at(6392, "OSN").when(oh).set(22, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OSN OSN OSN", 12>); }),
    at(6805, "OSN").when(eh).set(22, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OSN OSN OSN", 12>); }),
    at(6498, "OST").when([] { return ml(40); }).set(24, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE OST OST OST QSX 6 MHZ K", 12>, "OST", "OOSTENDE"); }),
    at(6322, "OST").when([] { return t.wMinute % 4 != 0; }).set(KEEP, KEEP, 4).act([] { sitor_marker(888, 17, "OST"); }),
    at(6722, "OVK").when(em).set(21, 999, 3).act([] { send_still(plus_blanks<"VVV VVV VVV OVK", 2>); }),
    at(6439, "OXZ").when([] { return ct(600, 2000); }).set(24, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE OXZ OXZ QSX 6 MHZ K", 10>, "OXZ", "LYNGBY"); }),
    at(6318, "OXZ").set(KEEP, KEEP, 3).act([] { sitor_marker(1400, 17, "OXZ"); }),
    // Papua New Guinea, the Netherlands, Curacao, Indonesia, Brazil and Poland
    at(6351, "P2M").when([] { return ct(2100, 700) && oh() && ml(30); }).set(20, 2000, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE P2M P2M P2M WX *", 15>); }),
    at(6895, "PBC").pre(24, 1000, 4).when([] { return t.wHour % 6 != 0; })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PBC PBC PBC N13A N13A N13A", 18>); }),
    otherwise("PBC").act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    at(6491, "PJC").when([] { return sked(0) || sked(2300); }).set(21, 1600, 3).act([] { send_cq_anm("PJC", "WX QSW 438/6491.5 KHZ *"); }),
    at(6903, "PJK").when([] { return ml(15) && oh(); }).act([] { send_cond_bug("CQ CQ DE PJK PJK PJK QSX 6 MHZ K"); }),
    at(6337, "PKG").when(day).set(22, 1300, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKG PKG PKG K", 12>); }),
    at(6457, "PKN2").when([] { return in_span(t.wHour, 22, 23); }).set(21, 2277, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKN2 PKN2 PKN2 K", 12>); }),
    at(6457, "PKN7").when([] { return in_span(t.wHour, 10, 13); }).set(21, 1444, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKN7 PKN7 PKN7 K", 12>); }),
    at(6457, "PKR6").when([] { return in_span(t.wHour, 14, 17); }).set(21, 1166, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKR6 PKR6 PKR6 K", 12>); }),
    at(6457, "PKB20").set(21, 1975, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKB20 PKB20 PKB20 K", 12>); }),
    at(6500, "PKN").when([] { return hl(7); }).set(24, 1740, 1).act([] { small_coast_station("PKN", 0); }),
    at(6337, "PKP").when(night).set(21, 1550, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PKP PKP PKP QSX 6 MHZ K", 11>, "PKP", "DUMAI"); }),
    at(6500, "PKR").when([] { return !hl(7); }).set(21, 1400, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKR PKR PKR K", 12>); }),
    at(6355, "PKS").when([] { return cond(5); }).set(20, 1650, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE PKS PKS PKS QSX 6 MHZ K", 10>, "PKS", "PONTIANAK"); }),
    at(6337, "PKY4").when([] { return in_span(t.wHour, 9, 12); }).set(21, 1250, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKY4 PKY4 PKY4 K", 12>); }),
    at(6374, "PPJ").when([] { return ct(2100, 300); }).set(22, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE PPJ PPJ PPJ QSX 6 MHZ K", 12>, "PPJ", "JUNCAO"); }),
    at(one_of<6352, 6347>, "PPL").when([] { return ct(2200, 400); }).set(21, 1200, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE PPL PPL PPL QSX 6 MHZ K", 10>, "PPL", "BELEM"); }),
    at(6377, "PPO").pre(22, 1500, 2).when([] { return oh_sked(10); }).act([] { tfc_list(2, 16, "PPO"); }),
    otherwise("PPO").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPO PPO PPO QSX 6 MHZ K", 10>, "PPO", "OLINDA"); }),
    at(6860, "PWX").when([] { return ct(2300, 100); }).act([] { send_cond_bug("CQ CQ CQ DE PWX PWX PWX QSX 6 MHZ K"); }),
    at(6435, "PWZ33").when([] { return ct(215, 245) || ct(945, 1015) || ct(1945, 2015); }).set(22, 740, 2)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 WX *", 15>, 2); brasil_wx(); }),
    at(6435, "PWZ33").when([] { return ct(1330, 1400) || ct(500, 530) || ct(2230, 2300); }).set(27, 740, 2)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 NAVAREA V AND NAVWARN *", 15>, 2); navarea_v("PWZ33"); }),
    at(6355, "PZN").when([] { return t.wHour % 4 == 1; }).set(22, 1050, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PZN PZN PZN", 12>); }),
};

}  // namespace

// Makes the coast rows A to P reachable from the rest of the plan as a band_rows built by
// plan_part. The rows array must stay constexpr with static storage to serve as the template
// argument. Its anonymous namespace keeps it out of other files, so this constant is their only
// way to reach it. The 6 matches the band used in this file.
const band_rows band_6_coast_a_p = plan_part<rows, 6>;
