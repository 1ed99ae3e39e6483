// The 6 MHz band plan: its coast stations R to 9.
#include "bandplan/band_6/parts.h"

namespace {

// Each entry is built by chaining calls on a row object: at(frequency, call) or otherwise(call),
// then optional within, pre, when, set or qrh, and finally act. Because the array is constexpr,
// every chained call and every captureless lambda must be usable in a constant expression.
// otherwise rows carry no frequency and each sits directly after an at row or another otherwise
// row, so move such groups only as a whole. Tests read the shared t fields (wMonth, wHour,
// wMinute, wDayOfWeek); for example, the six rlo_wx rows give month pairs 1..2 through 11..12 to
// six frequencies.
constexpr band_row rows[] = {
    heading("coast stations R to 9"),
    // Soviet and Russian coast stations
    at(6474, "RCC").set(24, 1900, 1).act([] { send_cond("RJD22 RJD22 RJD22 DE RCC RCC QSA? K"); }),
    at(6904, "RCV").when([] { return em() && cond(5); }).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(6912, "RCV").when([] { return om() && cond(5); }).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(6460, "RJH25").when([] { return reg1rus_night() && cond(4); }).act([] { send_cond("RJH25 RJH25 DE RCV QSA? QRV? K"); }),
    at(6241, "RJS/RMUE").act(rjs_exchange),
    at(6372, "RKLM").when([] { return min_period(0, 20); }).set(30, 1100, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE RKLM RKLM QSS 6372 KGC K", 12>); }),
    at(6416).when([] { return in_span(t.wMonth, 1, 2); }).act(rlo_wx),
    at(6146).when([] { return in_span(t.wMonth, 3, 4); }).act(rlo_wx),
    at(6319).when([] { return in_span(t.wMonth, 5, 6); }).act(rlo_wx),
    at(6827).when([] { return in_span(t.wMonth, 7, 8); }).act(rlo_wx),
    at(6877).when([] { return in_span(t.wMonth, 9, 10); }).act(rlo_wx),
    at(6948).when([] { return in_span(t.wMonth, 11, 12); }).act(rlo_wx),
    at(6832, "RMP").when([] { return in_span(t.wHour, 0, 20) && in_span(t.wMinute, 0, 14); }).set(22, 1200, 4)
        .act(rmp_warning_qtc),
    at(6838, "RMP").when([] { return in_span(t.wMonth, 1, 3); }).set(23, 900, 4).act(rgr35_call),
    at(6461, "RMP").when([] { return in_span(t.wMonth, 4, 6); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(6311, "RMP").when([] { return in_span(t.wMonth, 9, 12); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(6330, "RUF9").when([] { return mh(29) && ml(40); }).set(32, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE RUF9 RUF9 QSW 4266/6330 KGC K", 8>, "RUF9", "TEMRYUK"); }),
    at(6785, "RUZU").when([] { return cond(6); }).set(22, 1100, 2).act([] { send_cond("RUZU RUZU DE RCV QTC K"); }),
    // Sweden, Poland, Egypt and Greece
    at(6357, "SAA").pre(21, 840, 4).when([] { return t.wHour == 9 && in_span(t.wMinute, 49, 59); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE SAA SAA SAA WX *", 12>); }),
    otherwise("SAA").when([] { return oh_sked(50); }).act([] { tfc_list(1, 14, "SAA"); }),
    otherwise("SAA").act([] {
        // This is the third SAA row and the only one without a when test. The pre(21, 840, 4)
        // settings appear only on the 6357 row that opens the group. Passing a string literal such
        // as this one as a template argument to plus_blanks requires a class-type non-type
        // template parameter, which is a C++20 feature. The QSX text lists 6292 among its
        // frequencies, while the group itself is placed at 6357. Its blank count of 14 differs
        // from the 12 used by the SAA WX call above, so each message has its own count.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE SAA SAA SAA QSX H24 500/4195/6292/8375/12425 KHZ K", 14>, "SAA", "KARLSKRONA");
    }),
    at(6326, "SAB").set(KEEP, KEEP, 3).act([] { sitor_marker(1250, 17, "SAB"); }),
    at(6373, "SAG").pre(22, 1240, 4).when([] { return eh_sked(20); }).act([] { tfc_list(2, 19, "SAG"); }),
    otherwise("SAG").act([] {
        // This is the untested second SAG row, following the 6373 row that calls tfc_list(2, 19,
        // "SAG") when eh_sked(20) holds. It takes the group's pre(22, 1240, 4) settings from that
        // row and adds no set of its own. Unlike most CQ texts in the table, which end in K, this
        // one ends in +. Its blank count is 9. The location string is passed to coast_station_ex
        // exactly as spelled, so any lookup keyed on it must use the same spelling.
        coast_station_ex(plus_blanks<"CQ DE SAG2/4/6/8/9 QSX CH 11 ON 4 8 12 16 MHZ CH 7 ON 22 MHZ AND COMMON +", 9>, "SAG", "GOTHEBORG");
    }),
    at(6319, "SPB").set(KEEP, KEEP, 2).act([] { sitor_marker(1500, 16, "SPB"); }),
    at(6398, "SPH").when([] { return ms(0) && t.wHour % 4 == 0; }).set(24, 999, 4).act([] { tfc_list(3, 12, "SPH"); }),
    otherwise("SPH").set(24, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"DE SPH22/32 QSX 454 AND 4/6 MHZ CH 3/4/6 K", 12>, "SPH", "GDYNIA"); }),
    at(6343, "SUH").when([] { return ct(500, 2000); }).set(22, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE SUH SUH SUH QSX 6 MHZ K", 10>, "SUH", "ALEXANDRIA"); }),
    at(one_of<6479, 6482>, "SVA").set(30, 1240, 4).act([] { coast_station_ex(plus_blanks<"DE SVA 3", 5>, "SVA", "ATHINAI"); }),
    at(6344, "SVB").when(oh).set(30, 1340, 4).act([] { coast_station_ex(plus_blanks<"DE SVB 3", 6>, "SVB", "ATHINAI"); }),
    at(6406, "SVB").when(eh).set(30, 1340, 4).act([] { coast_station_ex(plus_blanks<"DE SVB 3", 6>, "SVB", "ATHINAI"); }),
    at(6444, "SVD").pre(32, 1240, 5).when(od).act([] { coast_station_ex(plus_blanks<"DE SVD 3", 6>, "SVD", "ATHINAI"); }),
    otherwise("SVF").act([] { coast_station_ex(plus_blanks<"DE SVF 3", 4>, "SVF", "ATHINAI"); }),
    at(one_of<6321, 6325>, "SVT").set(KEEP, KEEP, 5).act([] { sitor_marker(1100, 17, "SVT"); }),
    at(6385, "SXA").pre(22, 1088, 4).when([] { return t.wHour % 5 == 0; })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE SXA SXA SXA", "K13A", rn_vsl_2, 167); }),
    otherwise("SXA").when([] { return in_set(t.wHour, {7, 13, 22}); })
        .act([] { nato_broadcast("SZAB SZAB SZAB DE SXA SXA SXA", "K13G", greek_navy_2, 20); }),
    otherwise("SXA4").act(sxa_tape),
    at(6470, "SXA24").when(oh).set(22, 1000, 5).act([] { send_still("VVV VVV DE SXA24 SXA24 + "); }),
    at(6415, "SXA35").when(eh).set(22, 1088, 5).act([] { send_still("VVV VVV DE SXA35 SXA35 + "); }),
    at(6360, "SXE").when(night).set(22, 1000, 4).act([] { send_still("VVV VVV DE SXE SXE + "); }),
    // Turkish naval coasts
    at(6383, "TBA").when(oh).set(24, 1000, 4)
        .act([] { turkish_naval(plus_blanks<"VV VVV VVV TBDJ TBDJ DE TBA6 TBA6 QAP/QAP K", 16>, "TBA"); }),
    at(6502, "TBB").when(eh).set(24, 1100, 3)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV TBDJ TBDJ DE TBB TBB QAP K", 12>, "TBB"); }),
    at(6375, "TBO").when([] { return t.wHour % 3 == 0; }).set(23, 1000, 4)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBO TBO TBO", 14>, "TBO"); }),
    at(6596, "TBB").when(oh).set(24, 1100, 3)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV TBDJ TBDJ DE TBB TBB QAP K", 12>, "TBB"); }),
    // Soviet coast stations U
    at(6496, "UBE").when([] { return min_period(40, 50); }).set(33, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE UBE UBE QSS 6496 KGC WX", 10>); }),
    at(6370, "UBE2").when([] { return h(9) || h(22); }).set(33, 1050, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE UBE2 UBE2 WX *", 12>); }),
    at(6337, "UCE5").pre(35, 1200, 4).when([] { return in_span(t.wMinute, 0, 4); }).act([] { tfc_list(1, 18, "UCE5"); }),
    otherwise("UCE5").when([] { return in_span(t.wMinute, 5, 59); })
        .act([] { coast_station_ex(plus_blanks<"DE UCE5 UCE5 K", 9>, "UCE5", ""); }),
    at(6381, "UCW4").pre(27, 940, 4).when([] { return t.wHour == 17 && in_span(t.wMinute, 0, 29); }).act(ucw4_blind),
    otherwise("UCW4").when([] { return sked(1530) || sked(1900); }).act([] { tfc_list(1, 14, "UCW4/JFY"); }),
    otherwise("UCW4").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UCW4/RJFY UCW4/RJFY K", 10>, "UCW4", "STPETERSBURG"); }),
    at(6345, "UCY2/UCY4").pre(27, 800, 2).when([] { return in_set<"4..10,14">(t.wHour); })
        .act([] { send_stack("DE UCY2/UCY4 UCY2/UCY4 K"); }),
    at(6390, "UPB/UCZ").when([] { return ct(400, 430) || ct(500, 530); }).set(KEEP, 1140, 1).act([] { navarea_xiii("UPB/UCZ"); }),
    at(6420, "UDB2").when([] { return oh_sked(0); }).set(33, 1400, 2)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 TFC LIST *", 46>, 2); tfc_list(1, 19, "UDB2"); }),
    at(6420, "UDB2").when([] { return oh() && min_period(5, 30); }).set(33, 1400, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 qsx 8 mhz k", 46>, "UDB2", "KHOLMSK"); }),
    at(6393, "UDK2").when([] { return min_period(20, 40); }).set(34, 1050, 3)
        .act([] { coast_station_ex(plus_blanks<"4KA 4KA DE UDK2 UDK2 PSE K", 10>, "UDK2", "MURMANSK"); }),
    at(6312, "UDK2").set(KEEP, KEEP, 3).act([] { sitor_marker(1300, 16, "UDK2"); }),
    at(6447, "UFH").when([] { return ml(20); }).set(32, 1150, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UFH UFH QSS 6447 KGC K", 10>, "UFH", "PETROPAVLOVSK"); }),
    at(6469, "UFJ").when([] { return min_period(30, 45); }).set(36, 940, 3)
        .act([] { coast_station_ex(plus_blanks<"DE UFJ UFJ K", 16>, "UFJ", ""); }),
    at(6430, "UFL").when([] { return t.wMinute % 8 == 0; }).set(35, 1900, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE UFL UFL QSS 6430/8595 KGC K", 15>, "UFL", "WLADIVOSTOK"); }),
    at(6334, "UFM3").pre(30, 1100, 2).when([] { return sked(30); }).act(ufm3_still),
    otherwise("UFM3").when([] { return ct(1000, 2200); }).act([] { coast_station_ex("   ", "UFM3", "NEVELSK"); }),
    at(6325, "UFN").pre(32, 1000, 3).when([] { return eh_sked(40); }).act([] { tfc_list(1, 12, "UFN"); }),
    otherwise("UFN").act([] { coast_station_ex(plus_blanks<"4KF 4KF DE UFN UFN PSE K", 12>, "UFN", "NOVOROSSIJSK"); }),
    at(6425, "UGC").pre(31, 1200, 4).when([] { return oh_sked(15); }).act([] { tfc_list(1, 15, "UGC"); }),
    otherwise("UGC").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ DE UGC UGC QSS 6425 KGC K", 14>, "UGC", "LENINGRAD"); }),
    at(6375, "UGH2").when([] { return cond(5); }).set(27, 1300, 2).act([] { send_cond("UGH2 UGH2 DE RCV QSA? K"); }),
    at(6400, "UGQ").when([] { return t.wMinute % 8 == 0; }).set(32, 1200, 2).act([] { send_stack("CQ CQ CQ DE UGQ UGQ QSX 6 MGC  K"); }),
    at(6386, "UJY").when([] { return ct(1200, 1300); }).set(30, 1000, 2).act([] { send_cq_anm("UJY", "QSS 6386 KGC K"); }),
    at(6439, "UKK3").when([] { return ml(15); }).set(34, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"4KJ 4KJ DE UKK3 UKK3 PSE K", 14>, "UKK3", "NAKHODKA"); }),
    at(one_of<6400, 6395>, "UMA4").when([] { return t.wHour % 6 == 0 && in_span(t.wMinute, 0, 44); }).set(27, 999, 1)
        .act([] { send_cond("CQ CQ CQ DE UMA4 UMA4 QSX 8373 K"); }),
    at(6331, "UMN/UMV").when([] { return t.wHour % 11 == 6; }).set(24, 1000, 4)
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE UMN/UMV UMN/UMV WX *", 12>); metarea_xx(); }),
    at(6400, "UON").when([] { return min_period(5, 20); }).set(32, 1333, 4)
        .act([] { coast_station_ex(plus_blanks<"DE UON UON K", 20>, "UON", "BAKU"); }),
    at(6400, "UON").when([] { return oh_sked(0); }).set(32, 1333, 4).act(uon_message),
    at(6475, "UPV").when([] { return reg1rus_day() && cond(4); }).set(28, 1250, 3).act([] { send_cond("UPV UPV DE RCV QTC K"); }),
    at(6383, "URL").pre(33, 1300, 3).when([] { return eh_sked(5); }).act([] { tfc_list(1, 10, "URL"); }),
    otherwise("URL").when([] { return min_period(5, 30); })
        .act([] { coast_station_ex(plus_blanks<"4KB 4KB DE URL URL PSE K", 12>, "URL", "SEWASTOPOL"); }),
    at(6485, "URK9").when([] { return t.wMinute % 8 == 4; }).set(32, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ DE URK9 URK9 QSS 6485 KGC K", 12>); }),
    at(6386, "USO5").when([] { return min_period(40, 59); }).set(35, 1200, 3)
        .act([] { coast_station_ex(plus_blanks<"4KD 4KD DE USO5 USO5 PSE K", 8>, "USO5", "ODESSA"); }),
    at(6809, "UST99").when([] { return ml(10) && eh(); }).set(26, 1100, 2).act([] { send_stack("UST99 UST99 DE RCV QTC 3 K"); }),
    at(one_of<6355, 6477>, "USU").pre(32, 940, 4).when([] { return in_span(t.wMinute, 0, 4) && in_set(t.wHour, {12, 19}); })
        .act([] { tfc_list(1, 16, "USU"); }),
    otherwise("USU").act([] { coast_station_ex(plus_blanks<"4KF 4KF DE USU USU K", 12>, "USU", "MARIUPOL"); }),
    at(6365, "USZ2").when([] { return ml(10); }).set(30, 1200, 2)
        .act([] { send_still(plus_blanks<"CQ CQ DE USZ2 USZ2 QSS 6365 KGC K", 10>); }),
    at(6464, "UUA3").when([] { return h(13); }).set(28, 1140, 1).act([] { small_coast_station("UUA3", 0); }),
    at(6341, "UUI").when([] { return min_period(20, 35); }).set(33, 1050, 2)
        .act([] { coast_station_ex(plus_blanks<"4KA 4KA DE UUI/UTT UUI/UTT PSE K", 8>, "UUI", "MURMANSK"); }),
    at(6353, "UUI").when([] { return mh(44); }).set(33, 1050, 2)
        .act([] { send_still(plus_blanks<"CQ CQ DE UUI UUI QSS 6341 KGC TFC LIST", 10>); }),
    at(6459, "UVA").when([] { return ml(5) && eh(); }).set(32, 1222, 3)
        .act([] { send_still(plus_blanks<"DE UVA UVA QSW 6459.5/12729/16930 KGC TFC LIST", 16>); }),
    otherwise("UVA").when([] { return oh() && in_span(t.wMinute, 0, 29); }).set(33, 1222, 3)
        .act([] { coast_station_ex(plus_blanks<"DE UVA UVA K", 16>, "UVA", "GELENDZHIK"); }),
    at(6370, "UWS3").when([] { return !h(9) && !h(22); }).set(35, 1111, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UWS3 UWS3 QSS 6292/8357.7 KGC K", 8>, "UWS3", "KIEW"); }),
    // Canada and Australia
    at(6493, "VAI").when([] { return ct(1030, 1100) || ct(1830, 1900) || ct(2330, 0); }).set(24, 740, 3).act(vai_weather),
    otherwise("VAI").when([] { return mh(29) && oh_sked(30); }).set(24, 1333, 2).act([] { tfc_list(1, 15, "VAI"); }),
    otherwise("VAI").when([] { return mh(29); }).set(24, 1333, 2).act([] {
        // The two adjacent literals are joined into a single string literal before the template
        // argument is formed, so plus_blanks receives one text and one count of 13. Of the three
        // VAI rows, only the first uses the ct weather windows and set(24, 740, 3). The other two
        // both require mh(29) and share set(24, 1333, 2). The second row also requires oh_sked(30)
        // and sends a traffic list. This third row drops that extra test and sends the long CQ
        // with its channel and SELCALL text.
        send_still(plus_blanks<"CQ CQ CQ DE VAI VAI VAI QSX 4/6/8/12/16 MHZ CH7/CH8 CH3/CH4 22 MHZ ON REQUEST OBS/AMVER/QRJ? VAI SITOR "
            "SELCALL 1.00581 QRU? K", 13>);
    }),
    at(6493, "VFF").when([] { return ct(200, 215) || ct(1400, 1415); }).set(20, 740, 2).act([] { wx_anm("VFF"); }),
    at(6491, "VCS").when([] { return ct(130, 200) || ct(930, 1000) || ct(2030, 2100) || ct(1530, 1600); }).set(21, 800, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VCS VCS VCS WX *", 12>); }),
    otherwise("VCS").when([] { return oh_sked(0); }).set(21, 800, 4).act([] { tfc_list(1, 9, "VCS"); }),
    otherwise("VCS").set(21, 800, 4)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV VVV CQ DE VCS QSX 6 MHZ CH5/6/11 AMVER OBS?", 16>, "VCS", "HALIFAX"); }),
    at(6329, "VCT").set(KEEP, KEEP, 2).act([] { sitor_marker(1600, 17, "VCT"); }),
    at(6351, "VFA").when([] { return ct(0, 600); }).set(20, 900, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VFA VFA VFA WX *", 12>); }),
    at(6335, "VFF").when([] { return ct(1700, 1715); }).set(20, 740, 2).act(vff_tape),
    at(6335, "VFF").when([] { return ct(100, 115); }).set(20, 740, 2).act(vff_tape),
    at(6394, "VHI").when(night).set(22, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE VHI VHI VHI", 14>); }),
    at(6429, "VHP").when(day).set(18, 1000, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE VHP VHP VHP", 12>); }),
    at(6429, "VIB").when([] { return ct(2000, 800); }).set(26, 900, 1)
        .act([] { coast_station_ex(plus_blanks<"VVV  DE  VIB  *", 40>, "VIB", "BRISBANE"); }),
    at(6464, "VIA").when([] { return ct(1200, 2000); }).set(26, 850, 1)
        .act([] { coast_station_ex(plus_blanks<"VVV  DE  VIA  *", 40>, "VIA", "ADELAIDE"); }),
    at(6407, "VIE").when([] { return ct(1048, 1103); }).set(24, 840, 1).act([] { send_cq_anm("VIE", "WX"); }),
    at(6407, "VIO").when([] { return ct(2148, 2203); }).set(24, 840, 1).act([] { send_cq_anm("VIO", "WX"); }),
    at(6407, "VIT").when([] { return ct(2348, 3); }).set(24, 840, 1).act([] { send_cq_anm("VIT", "WX AND NAV WNG"); }),
    at(6411, "VIP").pre(25, 950, 1).when([] { return oh_sked(20); }).act([] { tfc_list(1, 8, "VIP"); }),
    otherwise("VIP").when([] { return ct(1000, 2300); })
        .act([] { coast_station_ex(plus_blanks<"VVV  DE  VIP  *", 50>, "VIP", "PERTH"); }),
    at(6464, "VIS").when([] { return ct(0, 1200); }).set(28, 777, 1).act(vis_coast),
    at(6420, "VIS").when([] { return ct(1200, 0); }).set(28, 777, 1).act(vis_coast),
    at(one_of<6428, 6448>, "VIX").when([] { return reg3m_night(); }).set(22, 900, 1).act(vix_tape),
    at(6467, "VTG").when([] { return ml(30) && in_set(t.wHour, {5, 9, 15}); }).set(KEEP, 555, 3).act([] { navarea_viii("VTG"); }),
    otherwise("VTH").set(21, 555, 3).act([] { send_still("VVV VVV VVV DE VTH 1/4/5/7 VTH 1/4/5/7 + "); }),
    at(6369, "VTK").when([] { return in_span(t.wHour, 8, 21) && ml(30); }).set(21, 600, 2)
        .act([] { send_still("VVV VVV VVV DE VTK 1/4/5 VTK 1/4/5 + "); }),
    at(6419, "VTP").when(night).set(21, 650, 2).act([] { send_still("VVV VVV VVV DE VTP VTP + "); }),
    at(6379, "VPO").when([] { return ct(300, 1100); }).set(19, 1600, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE VPO VPO VPO", 10>); }),
    // United States
    at(6390, "WAX").when([] { return oh() && ms10(35); }).set(30, 800, 1).act([] { small_coast_station("WAX", 1); }),
    at(6376, "WCC").pre(26, 1600, 2).when([] { return oh_sked(0); }).act([] { tfc_list(3, 21, "WCC"); }),
    otherwise("WCC").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WCC WCC WCC QSX 4/6/8/12 MHZ K", 12>, "WCC", "CHATHAM"); }),
    at(6418, "WKM").within([] { return in_set<"0..1,10..23">(t.wHour); }).pre(25, 1400, 2).when([] { return oh_sked(35); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE WKM WKM WKM TFC LIST QSW 442 AND HF *", 12>); tfc_list(3, 15, "WKM"); }),
    otherwise("WKM").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WKM WKM QSX 4/6 MHZ QRU? NW K", 55>, "WKM", "WESTHAVEN"); }),
    at(6446, "WLO").when([] { return ct(0, 1300); }).set(23, 1450, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WLO WLO WLO QSX 4/6/8 MHZ K", 14>, "WLO", "MOBILE"); }),
    at(6317, "WLO").set(KEEP, KEEP, 3).act([] { sitor_marker(1450, 15, "WLO"); }),
    at(6327, "WNU").pre(23, 1000, 2).when([] { return eh_sked(0); }).act([] { tfc_list(3, 12, "WNU"); }),
    otherwise("WNU").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WNU WNU WNU QSX 6 8 MHZ K", 12>, "WNU", "SLIDELL"); }),
    at(6389, "WSC").when(night).set(24, 1200, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WSC WSC WSC QSX 6 MHZ K", 10>, "WSC", "TUCKERTON"); }),
    // Mexico and China
    at(6414, "XFA").when([] { return ct(100, 500); }).set(14, 1500, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFA XFA XFA QRU? 4/6 K", 12>, "XFA", "ACAPULCO"); }),
    at(6390, "XFC").when([] { return ct(300, 600); }).set(15, 1600, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFC XFC XFC QRU? K", 12>); }),
    at(6442, "XFL").when([] { return ct(1200, 1500); }).set(15, 1500, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFL XFL XFL K", 12>); }),
    at(6354, "XFM").when([] { return ct(100, 300); }).set(16, 1700, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFM XFM XFM K", 12>); }),
    at(6358, "XFN").when(night).set(14, 1400, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFN XFN XFN QRU? K", 12>); }),
    at(6360, "XFQ").within([] { return ct(200, 1800); }).pre(13, 1740, 1).when([] { return oh_sked(0); }).set(18)
        .act([] { tfc_list(1, 18, "XFQ"); }),
    otherwise("XFQ").act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFQ XFQ XFQ QRU? 4/6 K", 12>, "XFQ", "SALINACRUZ"); }),
    at(6367, "XFU").when([] { return ct(2300, 200); }).set(15, 1300, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFU XFU XFU K", 12>); }),
    at(6370, "XSD").when(reg3f_night).set(25, 1800, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSD XSD XSD K", 21>, "XSD", "GUANGZHOU"); }),
    // the hours are one test over the three branches, the settings made at every hour
    at(6454, "XSG").pre(24, 1966, 3).when([] { return xsg_hours() && oh() && ml(15); }).act(xsg_nw),
    otherwise("XSG").when([] { return xsg_hours() && eh_sked(30); }).act([] { tfc_list(1, 6, "XSG"); }),
    otherwise("XSG").when(xsg_hours).act(xsg_coast),
    at(6452, "XSG").set(24, 1966, 3).act(xsg_coast),
    at(6414, "XSG").when([] { return cond(5); }).set(24, 1966, 3).act(xsg_coast),
    at(6370, "XSH").when([] { return cond(11); }).set(25, 1944, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSH XSH XSH K", 21>, "XSH", "BASUO"); }),
    at(6436, "XSI").when([] { return cond(7); }).set(26, 1866, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSI XSI XSI K", 21>, "XSI", "HAIKOU"); }),
    at(6489, "XSJ").when([] { return t.wHour % 6 == 2; }).set(25, 1700, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSJ XSJ XSJ K", 21>, "XSJ", "ZHANJIANG"); }),
    at(6458, "XSM").when([] { return t.wHour % 15 == 0; }).set(26, 1777, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSM XSM XSM K", 21>, "XSM", "XIAMEN"); }),
    at(6450, "XSO").when(reg3f_night).set(24, 1650, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSO XSO XSO K", 21>, "XSO", "QINHUANGDAO"); }),
    at(6463, "XSP").when([] { return cond(9); }).set(26, 1900, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSP XSP XSP K", 21>, "XSP", "BEIHAI"); }),
    at(6382, "XSQ").when([] { return in_span(t.wHour, 0, 3); }).set(25, 1800, 1).act(xsq_tape),
    at(6382, "XSQ").when([] { return in_span(t.wHour, 10, 13); }).set(25, 1800, 1).act(xsq_tape),
    at(6428, "XSU").when([] { return t.wHour % 4 == 3; }).set(24, 1750, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSU XSU XSU K", 21>, "XSU", "YANTAI"); }),
    at(6484, "XSV").when(reg3f_night).set(25, 1600, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSV XSV XSV K", 21>, "XSV", "TIANJIN"); }),
    at(6333, "XSZ").when([] { return in_span(t.wHour, 22, 23) || in_span(t.wHour, 0, 8); }).set(25, 1850, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSZ XSZ XSZ K", 21>, "XSZ", "DALIAN"); }),
    at(6333, "XSZ").when([] { return in_span(t.wHour, 9, 12); }).set(25, 1850, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSZ XSZ XSZ K", 16>); }),
    at(6509, "XXU26/33").when(od).set(22, 1500, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE XXU26/33 XXU26/33", 10>); }),
    // Romania, Venezuela, Vanuatu and others
    at(6474, "YQI").pre(24, 1100, 3).when([] { return eh_sked(30); }).act([] { tfc_list(1, 11, "YQI"); }),
    otherwise("YQI").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE YQI YQI YQI QSX 6 MHZ K", 10>, "YQI", "CONSTANTA"); }),
    at(6351, "YVG").when([] { return ct(1000, 1600); }).set(20, 1400, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE YVG YVG YVG QSX 6 MHZ K", 12>, "YVG", "LAGUAIRA"); }),
    at(6344, "YJM").when([] { return ml(10); }).act([] { send_cond_bug("CQ CQ CQ DE YJM YJM YJM QSX 6 MHZ K"); }),
    at(6493, "YKM5").when([] { return day() && min_period(45, 55); }).set(KEEP, 1200).act([] { port_radio("YKM5"); }),
    at(6434, "ZAD").when([] { return ct(700, 1700); }).set(20, 1200, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE ZAD ZAD ZAD K", 12>, "ZAD", "DURRES"); }),
    at(6392, "ZAS").when([] { return cond(4); }).set(20, 1100, 1)
        .act([] { coast_station_ex(plus_blanks<"DE ZAS ZAS K", 14>, "ZAS", "SHENGJIN"); }),
    at(6339, "ZLO").when(oh).set(18, 900, 2).act(zlo_tape),
    at(6393, "ZLO").when(eh).set(18, 900, 2).act(zlo_tape),
    at(6449, "ZLW").when(night).set(19, 950, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZLW ZLW ZLW", 12>); }),
    at(6380, "ZPO").when([] { return ct(1330, 1400) || ct(1915, 1945); }).set(18, 1300, 1)
        .act([] { wx_code("ZPO", "ASUNCION", 11, parag_obs_stn, 9); }),
    at(6397, "ZPK").when([] { return in_span(t.wMinute, 30, 34); }).set(17, 2300, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZPK ZPK ZPK qsx 6 mhz k", 14>); }),
    at(6505, "ZRH").when([] { return ct(1600, 1800); }).set(20, 1000, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZRH ZRH ZRH WX *", 12>); }),
    at(6386, "ZSJ3").when(em).set(22, 850, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE ZSJ3 ZSJ3 ZSJ3", 10>); }),
    at(6703, "3SY").when([] { return t.wHour == 16; }).set(24, 1800, 2)
        .act([] { send_stack(plus_blanks<"VVV VVV VVV DE 3SY 3SY 3SY +", 8>); }),
    at(6383, "3XC2").when([] { return t.wMinute % 3 == 0; }).set(24, 1800, 0)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 3XC2 3XC2 3XC2 K", 8>); }),
    at(6395, "4PB").when([] { return ct(1300, 1600); }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 4PB 4PB 4PB K", 10>); }),
    at(6607).act(_4xz),
    at(6379).when(od).act(_4xz),
    at(6223).when(ed).act(_4xz),
    at(6411, "5OW").when([] { return ct(1800, 1830); }).act([] { send_cond_bug("CQ CQ CQ DE 5OW 5OW 5OW QSX 6 MHZ K"); }),
    at(6348, "5RS").when([] { return cond(6); }).act([] { send_cond_bug("CQ CQ DE 5RS 5RS 5RS K"); }),
    at(6383, "6VA").when([] { return in_span(t.wHour, 6, 9); }).set(21, 1300, 2).act(_6va_tape),
    at(6383, "6VA").when([] { return in_span(t.wHour, 18, 20); }).set(21, 1300, 2).act(_6va_tape),
    at(6470, "6YI").when([] { return ct(1100, 2300); }).set(22, 1700, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 6YI 6YI 6YI QSX 6 MHZ K", 10>, "6YI", "KINGSTON"); }),
    at(6365, "7CJ").when([] { return ed() && t.wDayOfWeek == 4; }).set(22, 1700, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE 7CJ 7CJ 7CJ K", 14>); }),
    at(6415, "7TF").when([] { return ct(600, 1800); }).set(19, 1100, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 7TF 7TF 7TF QSX 6 MHZ K", 10>, "7TF", "BOUFARIK"); }),
    at(6480, "9GX").when([] { return in_span(t.wMinute, 0, 4) && in_set<"0..3,22..23">(t.wHour); }).set(27, 940, 1).act(gx9_list),
    at(6502, "9HD").when([] { return ct(2130, 2200); }).set(27, 1100, 2).act([] { small_coast_station("9HD", 1); }),
    at(6411, "9LL").when([] { return min_period(18, 30) && t.wHour == 13; }).set(21, 1950, 1).qrh(1)
        .act([] { bug(); send_stack("VVV  VVV  CQCQCQ DE 9LL 9LL NAV WNG *"); }),
    at(6481, "9MB").when(day).set(20, 1200, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE 9MB 9MB 9MB", 12>); }),
    at(6354, "9MG").pre(21, 1840, 2).when([] { return mh(48) && in_set(t.wHour, {1, 5, 9, 13, 17, 21}); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 9MG 9MG 9MG WX *", 15>); }),
    otherwise("9MG").when([] { return min_period(30, 35) && in_set(t.wHour, {1, 5, 9, 13, 17, 21}); })
        .act([] { tfc_list(1, 18, "9MG"); }),
    otherwise("9MG").act([] { coast_station_ex(plus_blanks<"QRA DE 9MG 9MG 9MG K", 15>, "9MG", "PENANG"); }),
    at(one_of<6341, 6412>, "9VG").pre(24, 1222, 2).when([] { return eh_sked(25); }).act([] { tfc_list(1, 7, "9VG"); }),
    otherwise("9VG").act([] {
        // Two separate 9VG groups exist. This one covers one_of<6341, 6412>: its at row sends
        // tfc_list(1, 7, "9VG") on eh_sked(25), and this untested fallback sends a CQ listing the
        // channels 1/3/4/9/8/10. The group at 6504 mirrors it with oh_sked(25), a list count of 9
        // and a shorter CQ without channels. Both groups use pre(24, 1222, 2). Changing one
        // group's timing or text does not touch the other.
        coast_station_ex(plus_blanks<"VVV VVV VVV CQ CQ DE 9VG 9VG QSX 6MHZ CH 1/3/4/9/8/10 K", 15>, "9VG", "SINGAPORE");
    }),
    at(6504, "9VG").pre(24, 1222, 2).when([] { return oh_sked(25); }).act([] { tfc_list(1, 9, "9VG"); }),
    otherwise("9VG").act([] { coast_station_ex(plus_blanks<"VVV VVV VVV CQ CQ DE 9VG 9VG QSX 6MHZ K", 15>, "9VG", "SINGAPORE"); }),
    at(6471, "9YL").when([] { return ct(2200, 500); }).set(20, 1500, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE 9YL 9YL 9YL", 12>); }),
};

}  // namespace

// rows is in the unnamed namespace and so has internal linkage, which makes band_6_coast_r_9 the
// only name through which other translation units can reach this table. The array is handed over
// as a template argument rather than at run time. That is possible because it is a namespace-scope
// constexpr object with static storage duration. The second argument, 6, matches the band
// directory this file sits in.
const band_rows band_6_coast_r_9 = plan_part<rows, 6>;
