// The 8 MHz maritime list, coast stations R to W: the Soviet and Russian
// coast stations with their lists, blind broadcast and ship rota, then the
// Scandinavian, Polish, Egyptian, Greek, Turkish, Canadian, Australian,
// Indian and Hong Kong coast stations and the naval coast stations under
// their calls.
#include "bandplan/band_8/parts.h"

namespace {

// Each entry starts with at(), giving one frequency or a one_of pair plus a call sign. It then
// chains optional within, when, set or pre, and ends with act, whose lambda or function does the
// sending; otherwise entries carry only a call sign. The 8490/8710 entries share a rota: with
// wHour % 6 == 0 they fire at minute 0 for UDY, 10 for UFE, 15 for RUZU, 20 for UGE2 (8490 only)
// and 30 for UMA4, so from 06:00 to 06:30 the five calls take turns at distinct minutes. No
// otherwise entry that follows a pre entry adds a set of its own.
constexpr band_row rows[] = {
    heading("coast stations R to W"),
    // coast stations R to W, by call sign
    at(8048, "RCV").when([] { return cond(7); }).set(24, 1000, 3).act([] { send_stack("ROMS DE RCV K"); }),
    at(one_of<8248, 8569>, "RIW").when([] { return od() && cond(5); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(one_of<8389, 8508>, "RIW").when([] { return ed() && cond(5); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(8000, "RIW").when([] { return od() && oh() && cond(8); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(8455, "RKLM").when([] { return eh() && mh(29); }).set(33, 1000, 4).act(rklm_coast),
    at(8580, "RKLM").when([] { return ml(30) && eh(); }).set(33, 1600, 4).act(rklm_coast),
    at(8570, "RSGV").when([] { return eh() && t.wMinute <= 29; }).set(50, 940, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE RSGV/UBO3 RSGV/UBO3 QSS 8343 KGC PSE K", 8>, "RSGV", "PETROZAVODSK"); }),
    at(8450, "RSGV").when([] { return t.wHour == 16; }).set(40, 1600, 3).act([] { send_still(plus_blanks<"DE RSGV K", 15>); }),
    at(8450, "RUF9").within([] { return t.wHour == 14; }).pre(35, 1400, 3).when([] { return cond(5); })
        .act([] { send_stack("UDHC UDHC UDHC DE RUF9 RUF9 PSE FONE 8710/8198 OK? K"); }),
    otherwise("RUF9").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE RUF9 RUF9 K", 15>, "RUF9", "TEMRYUK"); }),
    at(one_of<8490, 8710>, "RUZU").when([] { return t.wHour % 6 == 0 && t.wMinute == 15; }).set(28, 1555, 1)
        .act([] { send_stack("CQ CQ CQ DE RUZU RUZU QSX 8373 K"); }),
    at(8694, "S3D").when([] { return ct(100, 400); }).set(22, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE S3D S3D S3D QSX 8 MHZ K", 12>); }),
    at(8658, "S3E").when([] { return t.wMinute <= 2; }).set(20, 1900, 0).hand(1)
        .act([] { send_stack("CQ CQ CQ DE S3E S3E S3E QRU QRU? QSX 8 MHZ K"); }),
    at(8445, "S7Q").when([] { return ct(400, 1200); }).set(22, 1100, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE S7Q S7Q S7Q K", 12>); }),
    at(8450, "SAA").pre(25, 1000, 4).when([] { return eh_sked(35); }).act([] { tfc_list(1, 14, "SAA"); }),
    otherwise("SAA").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE SAA SAA SAA QSX 8 MHZ K", 12>, "SAA", "KARLSKRONA"); }),
    at(8499, "SAG").pre(24, 1100, 4).when([] { return oh_sked(45); }).act([] { tfc_list(2, 19, "SAG"); }),
    otherwise("SAG").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE SAG SAG SAG QSX 8 MHZ K", 12>, "SAG", "GOTHEBORG"); }),
    at(8525, "SAG").when([] { return t.wHour == 1; }).set(20, 1240, 3).act([] {
        // The guard wHour == 1 limits this entry to one hour of the day. It is the only body in
        // the table that calls hs(), and that call comes before the SAX header and the sax_001
        // text, so moving it would place it after text has gone out.
        hs();
        // The header is addressed to SAX rather than CQ and, like the other send_times headers
        // here, ends in *. Its second argument is 2 here and for UDB2, and 3 for TJC and URL.
        // plus_blanks takes 15 with it, above the 12 that most entries pass.
        send_times(plus_blanks<"SAX SAX SAX DE SAG SAG SAG PX *", 15>, 2);
        // sax_001 is passed by name rather than as a literal, the only send_stack call in this
        // table that does so, so its text is edited where that constant is defined.
        send_stack(sax_001);
    }),
    at(8430, "SPA").when([] { return t.wHour != 4; }).set(KEEP, KEEP, 4).act([] { sitor_marker(900, 17, "SPA"); }),
    at(8557, "SPE").pre(23, 1200, 4).when([] { return eh_sked(10); }).act([] {
        // SPE announces with tfc_anmt and then calls tfc_list, and the same pair appears for TAH,
        // VIP and WCC. Here eh_sked(10) gates the pair, while the otherwise SPE entry after it
        // sends the QSX 8 MHZ call with no set of its own.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE SPE SPE SPE TFC LIST *", 12>);
        // The first two numbers passed to tfc_list differ from call to call across the table: 1
        // and 9 here, 2 and 4 for TAH, 3 and 12 for SPH, and 2 and 19 for SAG. The last argument
        // repeats the entry's call sign.
        tfc_list(1, 9, "SPE");
    }),
    otherwise("SPE").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE SPE SPE SPE QSX 8 MHZ K", 12>, "SPE", "SZCZECIN"); }),
    at(8650, "SPE").set(23, 1200, 3).act([] { coast_station_ex(plus_blanks<"DE SPE SPE QSX 8 MHZ K", 14>, "SPE", "SZCZECIN"); }),
    at(8482, "SPH").when([] { return t.wHour % 4 == 0 && ms(0); }).set(24, 999, 4).act([] { tfc_list(3, 12, "SPH"); }),
    otherwise("SPH").set(22, 940, 3)
        .act([] { coast_station_ex(plus_blanks<"DE SPH41/61 QSX 454 AND 8/12 MHZ CH 3/4/6 K", 12>, "SPH", "GDYNIA"); }),
    at(8578, "SUH").when([] { return ct(500, 1900); }).set(24, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE SUH SUH SUH QSX 8 MHZ K", 12>, "SUH", "ALEXANDRIA"); }),
    at(8471, "SUP").when(oh).set(24, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE SUP SUP QSX 8 MHZ K", 13>, "SUP", "PORTSAID"); }),
    at(8450, "SUZ").set(22, 1350, 2).act([] { coast_station_ex(plus_blanks<"DE SUZ SUZ SUZ K", 14>, "SUZ", "SERAPEUM"); }),
    at(8687, "SVA").when([] { return ct(600, 1800); }).set(33, 1200, 5).act([] { send_still(plus_blanks<"VVV VVV DE SVA SVA SVA", 12>); }),
    at(8687, "SVA").when([] { return ct(1800, 600); }).set(33, 1200, 5).act([] { send_still(plus_blanks<"CQ CQ DE SVA SVA WX *", 12>); }),
    at(one_of<8579, 8704>, "SVB").set(37, 1240, 5).act([] { coast_station_ex(plus_blanks<"DE SVB 4/5 K", 21>, "SVB", "ATHINAI"); }),
    at(8536, "SVD4").set(33, 1200, 5).act([] { coast_station_ex(plus_blanks<"DE SVD4", 5>, "SVD4", "ATHINAI"); }),
    at(8690, "SVF4").when(day).set(33, 1200, 5).act([] { coast_station_ex(plus_blanks<"DE SVF4", 5>, "SVF4", "ATHINAI"); }),
    at(8454, "SVG4").when(night).set(33, 1200, 5).act([] { coast_station_ex(plus_blanks<"DE SVG4", 5>, "SVG4", "ATHINAI"); }),
    at(8681, "SVI4").when(oh).set(33, 1200, 5).act([] { coast_station_ex(plus_blanks<"DE SVI4", 5>, "SVI4", "ATHINAI"); }),
    at(8424, "SVT").set(KEEP, KEEP, 4).act([] { sitor_marker(1000, 15, "SVT"); }),
    at(8671, "SXA").pre(23, 1088, 4).when([] { return t.wHour % 5 == 0; })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE SXA SXA SXA", "K13A", rn_vsl_2, 167); }),
    otherwise("SXA").when([] { return in_set(t.wHour, {7, 13, 22}); })
        .act([] { nato_broadcast("SZAB SZAB SZAB DE SXA SXA SXA", "K13G", greek_navy_2, 20); }),
    otherwise("SXA").act([] { send_still(plus_blanks<"VVV VVV K13A/K13G K13A/K13G DE SXA8 SXA8 +", 1>); }),
    at(8517, "SXE").when(eh).set(24, 1100, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE SXE SXE SXE", 8>); }),
    at(8612, "TAH").when(night).set(24, 1040, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TAH TAH TAH QSX 8 MHZ K", 10>, "TAH", "ISTANBUL"); }),
    at(8662, "TAH").pre(24, 1040, 4).when([] { return oh_sked(0); }).act([] {
        // TAH's entries at 8612 and in the otherwise entry advertise QSX 8 MHZ, while this one
        // announces HR TFC LIST. It is gated by oh_sked(0), where SPE's list entry uses
        // eh_sked(10).
        tfc_anmt(plus_blanks<"CQ CQ CQ DE TAH TAH TAH HR TFC LIST *", 12>);
        // This list call passes 2 as its first argument, as SAG's does, where most tfc_list calls
        // in this table pass 1.
        tfc_list(2, 4, "TAH");
    }),
    otherwise("TAH").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TAH TAH TAH QSX 8MHZ CH 3/4/8 K", 9>, "TAH", "ISTANBUL"); }),
    at(8428, "TAH").set(KEEP, KEEP, 4).act([] { sitor_marker(1400, 15, "TAH"); }),
    at(8572, "TBA").when(od).set(26, 1200, 4).act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBA TBA TBA", 17>, "TBA"); }),
    at(8091, "TBA").pre(26, 1200, 4).when([] { return t.wHour % 4 != 0; })
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBA TBA TBA T13A T13A", 17>, "TBA"); }),
    otherwise("TBA").act([] { nato_broadcast("NAWS NAWS NAWS DE TBA TBA TBA", "T13A", rn_vsl_2, 167); }),
    at(8505, "TBB").when([] { return t.wHour != 17; }).set(25, 1100, 4)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBB TBB TBB", 15>, "TBB"); }),
    at(8555, "TBB").when(eh).set(25, 1100, 4).act([] { turkish_naval(plus_blanks<"VVV VVV DE TBB TBB", 15>, "TBB"); }),
    at(8130, "TBO").when([] { return t.wHour % 3 == 0; }).set(24, 1000, 3)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBO TBO TBO", 12>, "TBO"); }),
    at(8447, "TCR").pre(24, 1150, 3).when([] { return eh_sked(50); }).act([] { tfc_list(1, 15, "TCR"); }),
    otherwise("TCR").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TCR TCR TCR K", 12>, "TCR", "TURK"); }),
    at(8472, "TEC").when([] { return ct(1200, 0); }).set(26, 1300, 2).act([] { bug(); send_stack("CQ CQ CQ DE TEC TEC TEC QRU? K"); }),
    at(8478, "TIM").when([] { return ct(1100, 2300); }).set(21, 1150, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE TIM TIM TIM QSX 8 MHZ K", 12>, "TIM", "LIMON"); }),
    at(8449, "TJC").when([] { return sked(800) || sked(900) || sked(1300); }).set(24, 1340, 1)
        .act([] { bug(); send_times(plus_blanks<"CQ CQ CQ DE TJC TJC TJC WX *", 12>, 3); }),
    at(8449, "TJC").when([] { return sked(1200) || sked(1000) || sked(1700) || sked(1800) || sked(1900); })
        .set(24, 1340, 1).qrh(1).act(tjc_ship_call),
    at(8718, "TJC8").when([] { return ml(15) && (h(11) || h(13) || h(17) || h(16) || h(15) || h(18) || h(19)); }).set(25, 1800, 1)
        .act([] { rcvg_obs_msg("TJC8"); }),
    at(8453, "TNA8").when([] { return min_period(40, 45); }).set(23, 1200, 2)
        .act([] { bug(); send_stack("CQ CQ CQ DE TNA8 TNA8 QRU? K"); }),
    at(8464, "TUA").when(oh).act([] { send_cond_bug("TUA TUA TUA DE TUA K"); }),
    at(8655, "UAI3").when(night).set(32, 1200, 3)
        .act([] { coast_station_ex(plus_blanks<"4KA 4KA DE UAI3 UAI3 K", 12>, "UAI3", "NAKHODKA"); }),
    at(8439, "UAT").pre(34, 1300, 3).when([] { return oh_sked(20); }).act([] { tfc_list(1, 8, "UAT"); }),
    otherwise("UAT").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UAT UAT QSS 8439 KGC K", 12>, "UAT", "MOSCOW"); }),
    at(8443, "UAT").when(day).set(34, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE UAT UAT QSS 8443 KGC K", 12>, "UAT", "MOSCOW"); }),
    at(8645, "UAT").when(night).set(34, 1300, 3).act([] { coast_station_ex(plus_blanks<"4KN 4KN DE UAT UAT K", 12>, "UAT", "MOSCOW"); }),
    at(8706, "UAY").when(eh).set(30, 1400, 2).act([] { send_cond("UAY UAY DE UAY QSS 8706 K"); }),
    at(8708, "UBE").when([] { return ct(300, 1500); }).set(31, 1500, 2).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"DE UBE UBE K", 12>, "UBE", ""); }),
    at(8451, "UBF2").pre(25, 900, 3).when([] { return in_set(t.wHour, {4, 8, 20}); }).act([] {
        // This entry and the next share 8451 and pre(25, 900, 3), but they are two separate at()
        // entries, not an at/otherwise pair. This one is gated on wHour being 4, 8 or 20 and sends
        // the working and listening frequencies. The next one is gated on sked(905) and calls
        // tfc_list.
        coast_station_ex(plus_blanks<"DE UBF2 UBF2 WRK 8451/12855 SLD 4197/8370.3/12554 KGC WRK FONE 8297 SLD 8201/12314 KGC K", 12>,
                         "UBF2", "");
    }),
    at(8451, "UBF2").pre(25, 900, 3).when([] { return sked(905); }).act([] { tfc_list(1, 19, "UBF2"); }),
    at(8607, "UBN").when([] { return ct(1000, 1600); }).set(33, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"4KT 4KT DE UBN UBN K", 10>, "UBN", "ZHDANOV"); }),
    at(8610, "UCE5").pre(32, 1100, 3).when([] { return eh_sked(25); }).act([] { tfc_list(1, 18, "UCE5"); }),
    otherwise("UCE5").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UCE5 UCE5 QSS 8610 KGC K", 12>, "UCE5", ""); }),
    at(8505, "UCW4").when([] { return t.wHour == 17 && t.wMinute <= 29; }).set(29, 1600, 4).act(ucw4_blind_broadcast),
    otherwise("UCW4/RJFY").when([] { return sked(1900) || sked(1530); }).set(32, 1500, 4).act([] { tfc_list(1, 14, "UCW4/RJFY"); }),
    otherwise("UCW4").set(32, 1500, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UCW4/RJFY UCW4/RJFY K", 11>, "UCW4", "STPETERSBURG"); }),
    at(8675, "UDB2").pre(33, 1350, 3).when([] { return oh_sked(50); }).act([] {
        // UDB2 and URL are the two calls that open their lists with a POWESTKA header through
        // send_times before tfc_list. UDB2 passes 8 to plus_blanks and 2 to send_times, while URL
        // passes 4 and 3.
        send_times(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 POWESTKA *", 8>, 2);
        // oh_sked(50) gates this entry. The otherwise UDB2 entry that follows names the same 8675
        // in its QSS text and gives the place KHOLMSK.
        tfc_list(1, 19, "UDB2");
    }),
    otherwise("UDB2").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UDB2 UDB2 QSS 8675 KGC K", 12>, "UDB2", "KHOLMSK"); }),
    at(8620, "UDC/UBN").when([] { return oh_sked(30); }).set(35, 1100, 3).act([] {
        // The compiler joins the two adjacent string literals into one, so send_stack receives a
        // single string. The split only wraps the source line and adds no separator, which is why
        // the first piece ends with a space before UWEM.
        send_stack("CQ CQ DE UDC/UBN UDC/UBN QSW 473/319T/862T/12732/17T85 TFCLIST QTC SR$ FOR UOVT UOVT ULYU ULYU "
                   "UWEM UWEM UMYV UMYV + PSE K");
    }),
    at(8690, "UDK2").within([] { return ed() && in_span(t.wHour, 11, 19); }).pre(35, 888, 4).when([] { return oh_sked(0); })
        .act([] { tfc_list(1, 10, "UDK2"); }),
    otherwise("UDK2").act([] { coast_station_ex(plus_blanks<"4LS 4LS 4LS DE UDK2 UDK2 K", 8>, "UDK2", "MURMANSK"); }),
    at(8550, "UDK2").when([] { return ct(2200, 600); }).set(35, 888, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UDK2 UDK2 QSS 8550 KGC K", 8>, "UDK2", "MURMANSK"); }),
    at(one_of<8490, 8710>, "UDY").when([] { return t.wHour % 6 == 0 && t.wMinute == 0; }).set(27, 1933, 1)
        .act([] { send_cond("CQ CQ CQ DE UDY UDY QSX 8373 QSS 8490/8490 8710/8710 OBS? K"); }),
    at(one_of<8490, 8710>, "UFE").when([] { return t.wHour % 6 == 0 && t.wMinute == 10; }).set(27, 1777, 1)
        .act([] { send_cond("CQ CQ CQ DE UFE UFE QSX 8373 QSS 8490/8490 8710/8710 OBS? K"); }),
    at(8683, "UFJ").when(oh).set(30, 1450, 3).qrh(1).act([] { coast_station_ex(plus_blanks<"DE UFJ UFJ QSS 8683 K", 10>, "UFJ", ""); }),
    at(8515, "UFL").when([] { return ct(800, 2000); }).set(35, 1777, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UFL UFL QSS 8515 KGC K", 15>, "UFL", "VLADIVOSTOK"); }),
    at(8595, "UFL").when([] { return ct(2330, 0) || ct(100, 130) || ct(1500, 1530); }).set(KEEP, 1777, 2).act([] { navarea_xiii("UFL"); }),
    otherwise("UFL").set(35, 1777, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE UFL UFL QSS 3165/8595/12729/22656.5 KGC K", 15>); }),
    at(8446, "UFM3").pre(32, 1300, 1).when([] { return sked(1000); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE UFM3 UFM3 QSX 8367aaa5 KGC K", 11>); }),
    otherwise("UFM3").act([] { coast_station_ex(plus_blanks<"", 2>, "UFM3", "NEVELSK"); }),
    at(8571, "UFN").pre(33, 1000, 3).when([] { return eh_sked(40); }).act([] { tfc_list(1, 8, "UFN"); }),
    otherwise("UFN").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UFN UFN QSS 8571 KGC K", 12>, "UFN", "NOVOROSSIYSK"); }),
    at(8680, "UFO").when(eh).set(32, 1600, 3).act([] { coast_station_ex(plus_blanks<"4KF 4KF DE UFO UFO K", 12>, "UFO", "KHOLMSK"); }),
    at(8680, "UFO/UQB").when(oh).set(32, 1600, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE UFO/UQB UFO/UQB QSS 8680 KGC K", 12>); }),
    at(8505, "UFZ").when([] { return t.wMinute <= 14; }).set(31, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UFZ UFZ K", 12>, "UFZ", ""); }),
    at(8677, "UGC").pre(30, 1700, 3).when([] { return oh_sked(15); }).act([] { tfc_list(1, 19, "UGC"); }),
    otherwise("UGC").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UGC UGC QSS 8677 KGC K", 12>, "UGC", ""); }),
    at(8490, "UGE2").when([] { return t.wHour % 6 == 0 && t.wMinute == 20; }).set(27, 888, 1)
        .act([] { send_cond("CQ CQ CQ DE UGE2 UGE2 QSX 8373 K"); }),
    at(8557, "UGH2").when(oh).set(30, 1300, 2).act([] { send_cond("UGH2 UGH2 DE UGH2 QSS 8557 K"); }),
    at(8542, "UHP5").when(day).set(33, 1400, 3).act([] { coast_station_ex(plus_blanks<"DE UHP5 UHP5 QSS 8542 K", 10>, "UHP5", ""); }),
    at(8690, "UHY/UHS").within([] { return od() && in_span(t.wHour, 11, 19); }).pre(32, 1400, 3).when([] { return oh_sked(0); })
        .act([] { tfc_list(1, 10, "UHY/UHS"); }),
    otherwise("UHY/UHS").act([] {
        // UHY/UHS and UDK2 both use 8690 with in_span(wHour, 11, 19) and oh_sked(0), and they are
        // told apart by od() here and ed() for UDK2. This otherwise entry sends through
        // send_still, while UDK2's otherwise entry uses coast_station_ex with a place name.
        send_still(plus_blanks<"4LS 4LS 4LS DE UHY/UHS UHY/UHS QSS 452.5/8690/12730 QSX 468/8367/12551 KGC K", 15>);
    }),
    at(8556, "UIW").when(day).set(30, 1400, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UIW UIW UIW K", 12>, "UIW", "KALININGRAD"); }),
    at(8454, "UIW").when(day).set(30, 1400, 4)
        .act([] { coast_station_ex(plus_blanks<"DE UIW UIW QSS 8454 KGC K", 12>, "UIW", "KALININGRAD"); }),
    at(8605, "UIW").when([] { return mh(29); }).set(27, 1400, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UIW UIW UIW PSE K", 18>, "UIW", "KALININGRAD"); }),
    otherwise("UIW").act([] { rtlx("UIW", 850, 50); }),
    at(8466, "UIW").when(night).set(30, 1400, 4).act([] { send_still(plus_blanks<"CQ CQ CQ DE UIW UIW QSS 8466 KGC K", 12>); }),
    at(8530, "UJE").when([] { return ct(400, 1400); }).set(31, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UJE UJE QSS 8530 KGC K", 12>, "UJE", "NIZHNYYNOVGOROD"); }),
    at(8735, "UJY").when([] { return sked(830) || sked(2030); }).set(30, 1200, 3).act([] { send_cq_anm("UJY", "NAWIP"); }),
    at(8510, "UKK3").when(eh).set(32, 1200, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE UKK3 UKK3 K", 12>, "UKK3", ""); }),
    at(one_of<8490, 8710>, "UMA4").when([] { return t.wHour % 6 == 0 && t.wMinute == 30; }).set(27, 999, 1)
        .act([] { send_cond("CQ CQ CQ DE UMA4 UMA4 QSX 8373 QSS 8490 8710 OBS? K"); }),
    at(8444, "UMN/UMV").when([] { return t.wHour % 11 == 6; }).set(24, 1000, 4).act([] {
        // For hours 0 to 23 the guard wHour % 11 == 6 holds only at 6 and 17, so this WX
        // announcement and the metarea_xx call after it run in two hours of the day.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE UMN/UMV UMN/UMV WX *", 12>);
        // metarea_xx follows the announcement inside the same lambda, so the announcement always
        // goes first. It takes no call sign, unlike navarea_viii and navarea_xiii, which are
        // passed VTG, VTP or UFL.
        metarea_xx();
    }),
    at(8438, "UNQ").when(day).set(33, 1450, 3).act([] { coast_station_ex(plus_blanks<"DE UNQ UNQ QSS 8438 K", 12>, "UNQ", ""); }),
    at(8500, "UON").when([] { return ct(300, 1500); }).set(32, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UON UON QSS 8500 KGC K", 12>, "UON", "BAKU"); }),
    at(8699, "UPX").when(eh).set(30, 1550, 2).act([] { send_cond("4KF 4KF DE UPX UPX QTC K"); }),
    at(8616, "URK9").when(day).set(34, 1200, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE URK9 URK9 K", 12>, "URK9", "KERCH"); }),
    at(8580, "URL").within(oh).pre(35, 950, 4).when([] { return oh_sked(0); }).act([] {
        // The URL entries at 8580 and 8614 run the same two calls. They differ only in frequency
        // and in within, which adds ml(30) at 8614. Each is followed by its own otherwise entry
        // passing url_coast, so a change to this sequence has to be made in both entries.
        send_times(plus_blanks<"CQ CQ CQ DE URL URL POWESTKA *", 4>, 3);
        // tfc_list runs only after the header has been sent. It gets the same 1 and 12 that VCS
        // and VIP pass.
        tfc_list(1, 12, "URL");
    }),
    otherwise("URL").act(url_coast),
    at(8614, "URL").within([] { return oh() && ml(30); }).pre(35, 950, 4).when([] { return oh_sked(0); }).act([] {
        // The header and the counts 4 and 3 match the 8580 entry exactly. The within gate here
        // needs ml(30) as well as oh().
        send_times(plus_blanks<"CQ CQ CQ DE URL URL POWESTKA *", 4>, 3);
        // The arguments match the 8580 entry's list call, so both URL frequencies pass tfc_list
        // the same values.
        tfc_list(1, 12, "URL");
    }),
    otherwise("URL").act(url_coast),
    at(8586, "USO5").when(night).set(33, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE USO5 USO5 K", 12>, "USO5", "IZMAIL"); }),
    at(8607, "USU").pre(35, 1250, 3).when([] { return t.wMinute <= 4 && (t.wHour == 19 || t.wHour == 12); })
        .act([] { tfc_list(1, 16, "USU"); }),
    otherwise("USU").act([] { coast_station_ex(plus_blanks<"4KF  4KF  DE  USU  USU  K", 12>, "USU", "MARIUPOL"); }),
    at(8540, "USU").pre(35, 1250, 3).when([] { return t.wMinute <= 4 && (t.wHour == 19 || t.wHour == 12); })
        .act([] { tfc_list(1, 16, "USU"); }),
    otherwise("USU").act([] { coast_station_ex(plus_blanks<"4KF  4KF  DE  USU  USU  K", 12>, "USU", "MARIUPOL"); }),
    at(8620, "USU").pre(35, 1250, 3).when([] { return t.wMinute <= 4 && (t.wHour == 19 || t.wHour == 12); })
        .act([] { tfc_list(1, 16, "USU"); }),
    at(8635, "UTQ").when(day).set(33, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UTQ UTQ QSS 8635 KGC K", 12>, "UTQ", "KIEV"); }),
    at(8657, "UTQ").when(night).set(33, 1100, 3).act([] { coast_station_ex(plus_blanks<"4KN 4KN DE UTQ UTQ K", 12>, "UTQ", "KIEV"); }),
    at(8475, "UUA3").when(oh).set(30, 1500, 2).act([] { send_cond("UUA3 UUA3 DE UUA3 QSS 8475 K"); }),
    at(8810, "UUD4").when([] { return cond(6); }).set(25, 1400, 3).act([] {
        // This is a call from UUD4 to UTN7 rather than a CQ, and its text ends in QOR, not K. It
        // goes through send rather than send_still or send_stack. cond(6) gates it; other entries
        // pass cond other numbers, such as 7 for RCV, 5 for RIW and RUF9, and 8 for WAX.
        send(plus_blanks<"UTN7 UTN7 UTN7 DE UUD4 UUD4 QSA4 QOR", 8>);
        // rtlx_stack follows the text with the string RYRY and 75. UIW's otherwise entry calls
        // rtlx with the call sign, 850 and 50.
        rtlx_stack("RYRY", 75);
    }),
    at(8520, "UUI").when([] { return ct(500, 1700); }).set(35, 1200, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UUI UUI QSS 8520 KGC K", 12>, "UUI", "ODESSA"); }),
    at(one_of<8593, 8643>, "UUI").when([] { return ct(1700, 500); }).set(35, 1200, 4)
        .act([] { coast_station_ex(plus_blanks<"4KT 4KT DE UUI UUI K", 12>, "UUI", "ODESSA"); }),
    at(8454, "UVA").when(night).set(30, 1000, 3).act([] { coast_station_ex(plus_blanks<"DE UVA UVA QSS 8454 K", 12>, "UVA", ""); }),
    at(8570, "UWS3").when([] { return oh() && t.wMinute >= 30; }).set(31, 1650, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE UWS3 UWS3 QSS 8570 K", 12>, "UWS3", ""); }),
    at(8706, "UWY").when(oh).set(32, 1150, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE UWY UWY K", 12>, "UWY", "YALTA"); }),
    at(8561, "UYT2").when(eh).set(30, 1050, 3).act([] { coast_station_ex(plus_blanks<"4KA 4KA DE UYT2 UYT2 K", 12>, "UYT2", ""); }),
    at(8453, "VAI").when([] { return ct(2330, 0) || ct(1030, 1100) || ct(1830, 1900); }).set(24, 740, 3).act(vai_weather),
    otherwise("VAI").when([] { return in_span(t.wHour, 16, 23) && oh_sked(30); }).set(24, 700, 2).act([] { tfc_list(1, 15, "VAI"); }),
    otherwise("VAI").when([] { return in_span(t.wHour, 16, 23); }).set(24, 700, 2).act([] {
        // The compiler joins the adjacent literals into one string ending in QRU? K, and
        // plus_blanks takes 13 with it. This guard is the previous otherwise VAI guard without
        // oh_sked(30). Both entries follow the vai_weather entry, which uses set(24, 740, 3)
        // against 700 here.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE VAI VAI VAI QSX 4/6/8/12/16 MHZ CH7/CH8 CH3/CH4 22 MHZ ON REQUEST OBS/AMVER/QRJ? VAI "
                                     "SITOR SELCALL 1.00581 QRU? K", 13>,
                         "VAI", "VANCOUVER");
    }),
    at(8330, "VAI").when([] { return ct(1600, 800); }).set(22, 700, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE VAI VAI VAI", 12>); }),
    at(8400, "VAS").when([] { return ct(1000, 2200); }).set(21, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE VAS VAS VAS", 12>); }),
    at(8440, "VCS").pre(22, 1300, 4).when([] { return ml(30) && in_set(t.wHour, {0, 12}); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VCS VCS VCS WX *", 12>); }),
    otherwise("VCS").when([] { return eh_sked(40); }).act([] { tfc_list(1, 12, "VCS"); }),
    otherwise("VCS").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VCS VCS VCS QSX 8 MHZ CH 5/6 K", 12>, "VCS", "HALIFAX"); }),
    at(8513, "VHI").when(night).set(23, 1200, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE VHI VHI VHI K", 12>); }),
    at(8487, "VID").when([] { return ct(2000, 1000); }).set(24, 1350, 3).qrh(2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VID VID VID QSX 8 MHZ K", 12>, "VID", "DARWIN"); }),
    at(8607, "VIM").when(night).set(24, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE VIM VIM QSX 8 MHZ K", 13>, "VIM", "MELBOURNE"); }),
    at(8597, "VIP").when([] { return (t.wHour == 11 && t.wMinute >= 48) || (t.wHour == 1 && t.wMinute >= 48) ||
            (oh() && in_span(t.wMinute, 18, 28)); })
        .set(26, 1555, 3).act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE VIP VIP VIP NAV WRNGS AND WEATHER *", 12>); }),
    at(8597, "VIP").pre(26, 1555, 3).when([] { return eh_sked(45); }).act([] {
        // Two VIP entries share 8597. The one above uses set and a guard that holds from 11:48,
        // from 01:48, or for minutes in in_span(18, 28) under oh(), and it announces warnings and
        // weather. This one uses pre and eh_sked(45) for the list. At 11:50, for example, wHour ==
        // 11 and wMinute >= 48 make the first guard hold.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE VIP VIP VIP TFC LIST *", 12>);
        // The list follows its own announcement, as it does for SPE, TAH and WCC. The otherwise
        // VIP entry after it uses plus_blanks with 1, the smallest count in the table.
        tfc_list(1, 12, "VIP");
    }),
    otherwise("VIP").act([] { coast_station_ex(plus_blanks<"VVV DE VIP QSX CH 5 6 K", 1>, "VIP", "PERTH"); }),
    at(8521, "VIS").when([] { return ct(800, 2000); }).set(24, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VIS VIS VIS QSX 8 MHZ K", 12>, "VIS", "SYDNEY"); }),
    at(8452, "VIT").within([] { return in_set<"0..7,20..23">(t.wHour); }).pre(25, 1500, 3)
        .when([] { return t.wMinute >= 48 && (t.wHour == 9 || t.wHour == 22); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VIT VIT VIT HR NAVAREA X/NX/WX PSE *", 15>); }),
    otherwise("VIT").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VIT VIT VIT K", 16>, "VIT", "TOWNSVILLE"); }),
    at(8711, "VIS").when([] { return ct(2000, 800); }).set(24, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"DE VIS VIS QSX 8 MHZ K", 14>, "VIS", "SYDNEY"); }),
    at(8481, "VIS").when(od).set(24, 1300, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE VIS VIS VIS K", 14>, "VIS", "SYDNEY"); }),
    at(8478, "VIX").when([] { return ct(1000, 1400); }).set(23, 1400, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VIX VIX VIX K", 12>); }),
    at(8450, "VLS").set(20, 1250, 2).act([] { send_cond("VLS VLS DE VLS QSX 8 MHZ K"); }),
    at(8449, "VPC").when([] { return in_set(t.wHour, {1, 7, 14, 21}); }).set(20, 1700, 2).act([] { small_coast_station("VPC", 1); }),
    at(8107, "VPC").when([] { return ct(1230, 1250) || ct(2030, 2050); }).set(22, 1700, 1).act([] {
        // VPC has two entries. At 8449, small_coast_station runs in hours 1, 7, 14 or 21. This
        // 8107 entry asks for OBS in the two spans that ct receives as 1230 to 1250 and 2030 to
        // 2050.
        send("CQ CQ CQ DE VPC VPC VPC OBS? K");
        // wait(8) sits between the OBS? call and rcvg_obs_msg, so the three steps run in this
        // order and the receive step starts only after the pause.
        wait(8);
        // rcvg_obs_msg takes only the call sign. TJC8 and VRX call it the same way, but with no
        // send or wait before it.
        rcvg_obs_msg("VPC");
    }),
    at(8718, "VPO").when([] { return ct(900, 1100); }).set(22, 1200, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE VPO VPO VPO", 12>); }),
    at(8539, "VRX").pre(26, 1444, 3).when([] { return oh_sked(10); }).act([] { tfc_list(1, 8, "VRX"); }),
    otherwise("VRX").when(night).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VRX VRX VRX QSX 8 MHZ K", 14>, "VRX", "HONGKONG"); }),
    at(8584, "VRX").when([] { return ct(100, 600) || ct(700, 1300); }).set(26, 1444, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VRX36 VRX36 VRX36 K", 26>, "VRX", "HONGKONG"); }),
    at(8584, "VRX").when([] { return h(0) || h(6); }).set(26, 1444, 3).act([] { rcvg_obs_msg("VRX"); }),
    at(8619, "VRX").when([] { return ct(1300, 2200); }).set(26, 1444, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE VRN35 VRN35 VRN35 K", 20>, "VRX", "HONGKONG"); }),
    at(8710, "VSH").when([] { return ct(1400, 1600); }).act([] { send_cond_bug("VVV VVV DE VSH VSH VSH K"); }),
    at(8634, "VTG").when([] { return t.wMinute >= 30 && in_set(t.wHour, {4, 16}); }).set(KEEP, 600, 4).act([] { navarea_viii("VTG"); }),
    at(8634, "VTH").when([] { return t.wMinute <= 29; }).set(20, 600, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE VTH VTH VTH", 6>); }),
    at(8500, "VTH").when(oh).set(20, 600, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE VTH 3/4/5/6", 6>); }),
    at(8592, "VTK").when(eh).set(20, 650, 3).qrh(1).act([] { send_still(plus_blanks<"VVV VVV VVV DE VTK VTK VTK", 6>); }),
    at(8646, "VTP").when([] { return t.wMinute >= 30 && (t.wHour == 14 || t.wHour == 20 || t.wHour == 10); })
        .set(KEEP, 555, 5).act([] { navarea_viii("VTP"); }),
    otherwise("VTP").set(20, 550, 5).act([] { send_still(plus_blanks<"VVV VVV VVV DE VTP 3/4/5/6 VTP 3/4/5/6 VTP 3/4/5/6", 6>); }),
    at(8630, "VWB").when([] { return ml(2); }).set(18, 555, 4).act([] { send_still(plus_blanks<"CQ CQ CQ DE VWB VWB VWB WX *", 12>); }),
    otherwise("VWB").when([] { return mh(47) && (h(12) || h(23) || h(8) || h(16) || h(20) || h(6) || h(15) || h(4)); })
        .set(18, 500, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE VWB VWB VWB WX *", 12>); }),
    otherwise("VWB").when([] { return min_period(20, 35) && (h(12) || h(23) || h(8) || h(16) || h(20) || h(4)); })
        .set(18, 500, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE VWB VWB VWB WX *", 12>); }),
    otherwise("VWB").when([] { return min_period(2, 20) || min_period(35, 48); }).set(18, 500, 3)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV VVV DE VWB VWB VWB K", 15>, "VWB", "BOMBAY"); }),
    at(8526, "VWC").when([] { return ct(1200, 2000); }).set(18, 600, 3)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV VVV DE VWC VWC VWC K", 15>, "VWC", "CALCUTTA"); }),
    at(8674, "VWM").pre(18, 650, 3).when([] { return t.wMinute >= 45; })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE VWM VWM VWM WX *", 12>); }),
    otherwise("VWM").act([] { coast_station_ex(plus_blanks<"VVV VVV VVV DE VWM VWM VWM K", 15>, "VWM", "MADRAS"); }),
    at(8510, "VWV").when([] { return ct(100, 1200); }).set(18, 700, 2)
        .act([] { coast_station_ex(plus_blanks<"VVV VVV DE VWV VWV K", 15>, "VWV", "VISHAKHAPATNAM"); }),
    at(8526, "WAX").when([] { return ms10(25) && cond(8); }).set(30, 1400, 1).act([] { small_coast_station("WAX", 1); }),
    at(8586, "WCC").pre(23, 1100, 3).when([] { return oh_sked(0); }).act([] {
        // The two WCC list entries have identical bodies. This one at 8586 is gated by oh_sked(0),
        // and the one at 8630 by eh_sked(0) inside a within of ct(700, 500).
        tfc_anmt(plus_blanks<"CQ CQ CQ DE WCC WCC WCC TFC LIST QSW 500 AND HF *", 11>);
        // plus_blanks takes 11 with this header, one less than the 12 most entries use, and
        // tfc_list gets 1 and 7.
        tfc_list(1, 7, "WCC");
    }),
    otherwise("WCC").when(night).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WCC WCC WCC QSX 8 MHZ K", 12>, "WCC", "CHATHAM"); }),
    at(8630, "WCC").within([] { return ct(700, 500); }).pre(23, 1100, 3).when([] { return eh_sked(0); }).act([] {
        // The within gate passes ct the larger number first, 700 then 500, as VAI's ct(1600, 800)
        // and UDK2's ct(2200, 600) also do. eh_sked(0) then gates the list.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE WCC WCC WCC TFC LIST QSW 500 AND HF *", 11>);
        // This is the same list call as at 8586, so both WCC frequencies pass identical arguments.
        // Their otherwise entries send different texts: QSX 8 MHZ under night at 8586, and QSX 8
        // 12 MHZ at 8630.
        tfc_list(1, 7, "WCC");
    }),
    otherwise("WCC").act([] { coast_station_ex(plus_blanks<"DE WCC WCC WCC QSX 8 12 MHZ K", 14>, "WCC", "CHATHAM"); }),
    at(8430, "WGG/WSC").when([] { return t.wHour == 4 && t.wMinute >= 15; }).set(20, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE WGG/WSC WGG/WSC PX *", 12>); }),
    at(8360, "WHD").when([] { return ct(1300, 2100); }).set(21, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE WHD WHD WHD", 12>); }),
};

}  // namespace

// rows sits in an unnamed namespace, so outside this file it cannot be named. band_8_coast_r_w is
// initialized from plan_part, which receives the array and 8 as template arguments; the 8 matches
// the band_8 directory that holds this file.
const band_rows band_8_coast_r_w = plan_part<rows, 8>;
