// The 9 MHz band plan: maritime and naval stations.
#include "bandplan/band_9/parts.h"

namespace {

// The array is constexpr, so every builder call in it must be a constant expression, and every
// lambda captures nothing and reads t and ton directly. One call may sit on two frequencies split
// by time. DHJ59 uses 9000 when t.wHour % 3 == 0 and 9096 otherwise, so hour 6 picks 9000 and hour
// 7 picks 9096. TFJ needs both t.wHour % 4 == 0 and a month in 1..2 or 10..12, so hour 8 passes in
// month 11 but not in month 6. The Taiwan rota at the end has no row for day numbers 1 and 2.
constexpr band_row rows[] = {
    heading("maritime and naval stations"),
    // coast and naval coast stations by call sign
    at(9101, "CBY").act([] { send_cond("CBV CBV CBV DE CBY CBY CBY K"); }),
    at(9994, "CCS").set(15, 1700, 1).act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(9667, "CLA").when(night).set(20, 1250, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE CLA CLA CLA QSX 6/8/12/16 K", 10>); }),
    at(9169, "COY895").when(eh).set(22, 1300, 2).act([] { send_cond("COY COY COY DE COY895 COY895 QTC K"); }),
    at(9335, "CTN").when([] { return in_set<"12..23">(t.wHour); }).set(21, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTN CTN CTN", 12>); }),
    at(9091, "CTH").when([] { return ct(800, 2000); }).set(20, 1300, 4)
        .act([] { send_still(plus_blanks<"NAWS NAWS DE CTH CTH CTH QSX 4/6/8/12 K", 8>); }),
    at(9086, "CTD").when(od).set(21, 1200, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE CTD CTD CTD", 14>); }),
    at(9324, "CTD").when([] { return ct(1800, 600); }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTD CTD CTD QSX 8/12/16 MHZ", 6>); }),
    at(9000, "DHJ59").when([] { return t.wHour % 3 == 0; }).set(27, 800, 4)
        .act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(9096, "DHJ59").when([] { return t.wHour % 3 != 0; }).set(27, 800, 4)
        .act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(9935, "FUF").set(27, 1000, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUF  FUF  FUF  6/8  6/12  6/16", 3>, "FUF"); }),
    at(9215, "FUG").when([] { return t.wHour != 10; }).set(27, 1100, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16", 3>, "FUG"); }),
    at(9290, "FUJ").when(oh).set(27, 1300, 3)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUJ  FUJ  FUJ  3/6  3/8  3/12", 4>, "FUJ"); }),
    at(9181, "FUM").when(ed).set(27, 900, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUM  FUM  FUM  4/6  4/8  4/12", 3>, "FUM"); }),
    at(one_of<9059, 9485>, "GYC").set(15, 500, 4).act([] { send_still(plus_blanks<"DE GYC QSX 2/4/12/16 K", 11>); }),
    at(one_of<9112, 9226>, "GYU").set(12, 500, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(9874, "GZU").when([] { return in_set<"6..17">(t.wHour); }).set(16, 600, 3)
        .act([] { send_still(plus_blanks<"DE GZU QSX 4/8/12", 20>); }),
    at(9109, "HSZ").when([] { return h(0) && mh(54); }).set(24, 1300, 2).act([] { ts2("HSZ"); }),
    at(9109, "HSZ").when([] { return h(0) && ml(55); }).set(24, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HSZ HSZ HSZ", 12>); }),
    at(9157, "HEC").set(KEEP, KEEP, 3).act([] { sitor_marker(1000, 15, "HEC"); }),
    at(9164, "IDO").when(ed).set(22, 777, 4).act([] { italian_naval(plus_blanks<"CQ CQ CQ DE IDO20/24/26", 4>, "IDO"); }),
    at(9985, "LOK").set(KEEP, KEEP, 1).act([] { send_cond_bug("VVVV DE LOK LOK K"); }),
    at(9800, "LSI").when([] { return t.wHour % 3 == 0; }).set(18, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LSI LSI LSI QSX 4/6/8/12/16 K", 6>); }),
    at(9425, "NAA").when([] {
        // This 9425 time-signal row and the QST row after it list sked values with none in common.
        // This list has 13 values, all ending in 55, and the next has 19. NPO uses the same ts2
        // action with its own sked values: 425 and 1155 on 9250, and 1255 on 9050.
        return sked(255) || sked(455) || sked(555) || sked(655) || sked(755) || sked(855) || sked(1255) ||
               sked(1455) || sked(1655) || sked(1855) || sked(2055) || sked(2255) || sked(2355);
    }).set(KEEP, 850, 4).act([] { ts2("NAA"); }),
    at(9425, "NAA").when([] {
        // This second NAA list ends in sked(0). It shares 9425 and the second set() argument 850
        // with the row above. Its first argument is 15, where the row above passes KEEP. Check any
        // value added here against the list above so that the two rows still share none.
        return sked(230) || sked(300) || sked(500) || sked(600) || sked(630) || sked(700) || sked(800) ||
               sked(830) || sked(900) || sked(1300) || sked(1430) || sked(1500) || sked(1700) || sked(1830) ||
               sked(1900) || sked(2030) || sked(2100) || sked(2300) || sked(0);
    }).set(15, 850, 4).act([] {
        // The message goes as one literal, without the plus_blanks padding that the send_still
        // rows around it use.
        send_stack("QST QST QST DE NAA NAA NAA  USWB S01081 = T02261 = DB0251 = H00844 = C012061 = K00441 = P1242 + DE NAA ]");
    }),
    at(9250, "NAA").when(ed).set(20, 850, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE NAA NAA NAA", 12>); }),
    at(9250, "NAA/NSS").when(od).set(20, 850, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE NAA/NSS NAA/NSS NAA/NSS", 10>); }),
    at(9250, "NPO").when([] { return sked(425) || sked(1155); }).set(KEEP, 1800, 2).act([] { ts2("NPO"); }),
    at(9090, "NPM").when([] { return sked(400) || sked(1400) || sked(1600); }).set(15, 1850, 2)
        .act([] { send_still(plus_blanks<"QST QST QST DE NPM NPM NPM WX *", 12>); }),
    at(9090, "NPG").when(npg_window).set(15, 1850, 2)
        .act([] { send_still(plus_blanks<"QST QST QST DE NPG NPG NPG WX *", 12>); }),
    at(9277, "NPG").when([] {
        // The six ct pairs start at 0 and step by 400, each spanning 200: 0–200, 400–600 and so on
        // up to 2000–2200. That leaves 200–400, 600–800 and the other gaps out of this row's
        // condition. The otherwise("NPG") row that follows sends the plain VVV marker with set(23,
        // 850, 1), where this row has set(18, 850, 1).
        return ct(0, 200) || ct(400, 600) || ct(800, 1000) || ct(1200, 1400) || ct(1600, 1800) || ct(2000, 2200);
    }).set(18, 850, 1).act([] { send_still(plus_blanks<"NUKO NUKO NUKO DE NPG NPG NPG MERCAST *", 12>); }),
    otherwise("NPG").set(23, 850, 1).act([] { send_still(plus_blanks<"VVV VVV VVV DE NPG NPG NPG K", 12>); }),
    at(9050, "NMO").when([] { return ml(30) && (h(1) || h(4) || h(7) || h(13) || h(20)); }).set(19, 850, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NMO NMO NMO WX", 12>); }),
    otherwise("NMO").when([] { return t.wHour != 12; }).set(28, 850, 2)
        .act([] { send_still(plus_blanks<"VVV CQ CQ CQ DE NMO NMO NMO QRU? OBS/AMVER/GOVT/BATHY K", 12>); }),
    at(9050, "NPO").when([] { return sked(1255); }).set(KEEP, 1800, 2).act([] { ts2("NPO"); }),
    at(9318, "NST").when(night).set(22, 1000, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE NST NST NST", 12>); }),
    at(9821, "NST").when(day).set(22, 1000, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE NST NST NST QSX 4/8/12", 8>); }),
    at(9060, "NKA").when([] { return t.wHour % 4 == 2; }).set(19, 900, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NKA NKA NKA WX *", 16>); }),
    at(9945, "PBC").when([] { return ed() && t.wDayOfWeek == 1; }).set(24, 1000, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PBC PBC PBC N13A N13A N13A", 18>); }),
    at(9945, "P5O").when([] { return od() && t.wDayOfWeek == 1; }).set(21, 1600, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV P5O P5O P5O K K K", 6>); }),
    at(9090, "PJK5").when([] { return ed() && t.wHour % 6 == 1 && ml(30); }).set(20, 1500, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PJK5 PJK5 PJK5 QSX 8/12 K", 8>); }),
    // Soviet and Russian navy coast stations and their units
    at(9099, "RCC").when([] { return cond(6); }).act([] { russian_navy_coast("RCC", rus_navy_rcc, 21); }),
    at(one_of<9044, 9162>, "RIW").when([] { return cond(5); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(9145, "RIW").when([] { return cond(4); }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(9373, "RMP").when([] { return cond(6); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(9136, "RCC").when([] { return oh() && in_set<"0..14">(t.wHour); }).set(KEEP, KEEP, 2).act(rcc_raa_dialog),
    at(9280, "RUZU").when([] { return in_set<"30..59">(t.wMinute); }).set(24, 1240, 1)
        .act([] { send_cond(plus_blanks<"DE RUZU RUZU VVV QSA? K", 8>); }),
    at(9281, "RJE56").when(oh).set(23, 1200, 2).act([] { send_cond("RCV RCV DE RJE56 RJE56 QSA? K"); }),
    at(9260).when([] { return cond(6); }).act([] { simplex_fix_radiocheck(caspian_flotilla_01, 6, 27); }),
    at(9483, "RMZW").act([] { qrr3("RMZW", "RIT"); }),
    at(9534, "RKA80").when(eh).act([] { qrr3("RKA80", "RJH45"); }),
    at(9344, "RFX56").when([] { return ml(30); }).set(25, 1000, 3).act([] { send_cond("RIT DE RFX56 QYT4 QSX 6407/8686 K"); }),
    at(9060, "TFJ").when([] { return t.wHour % 4 == 0 && (in_set<"1..2">(t.wMonth) || in_set<"10..12">(t.wMonth)); })
        .set(19, 700, 4).act([] { send_still(plus_blanks<"CQ CQ CQ DE TFJ TFJ TFJ WX *", 18>); }),
    at(9215, "UUT").act([] { send_cond("RIT RIT DE UUT UUT QSA? K"); }),
    at(9014, "ZMOH").when(od).act([] { send_cond_bug("VVV DE ZMOH ZMOH K"); }),
    at(9946, "7CJ").when([] { return in_set<"0..2">(t.wDayOfWeek); }).set(22, 1700, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE 7CJ 7CJ 7CJ K", 14>); }),
    at(9946, "7CB").when([] { return in_set<"3..4">(t.wDayOfWeek); }).set(22, 1700, 2)
        .act([] { send_stack(plus_blanks<"VVV VVV VVV DE 7CB 7CB 7CB K", 14>); }),
    // other navies and vessels
    at(9040).when([] { return ms(15); }).act(bangladesh_navy),
    at(9263).when(oh).act(_4xz),
    at(9005, "OVC").when(oh).set(24, 1000, 3).act([] { send_times(plus_blanks<"vvv vvv vvv ovc ovc k", 12>, 5); }),
    otherwise("OVC").act([] { dan_navy("OVC"); }),
    at(9432, "OVG").when(day).act([] { dan_navy("OVG"); }),
    at(9114).act(algerian_navy),
    at(9241).when(eh).act(german_navy),
    at(9186, "XCRV").act([] { send_vvv("XCRV"); }),
    at(9192, "RFH70").set(23, 1100).act([] { send_cond("RCV DE RFH70 QYT4 QSX 5312/8686 K"); }),
    at(9117, "M").when([] { return t.wDay % 3 != 0; }).set(24, 1700, 2).act([] { send_still(plus_blanks<"M", 4>); }),
    at(9136).act([] { polish_navy(0); }),
    at(9185).when(od).set(21, 1800, 2).act([] { send_still(plus_blanks<"V UBCK UBCK UBCK DE UHRJ UHRJ", 5>); }),
    at(9071).when(ed).set(21, 1800, 2).act([] { send_still(plus_blanks<"V 4XFQ 4XFQ 4XFQ DE 9HQS 9HQS", 5>); }),
    at(9343).when(oh).set(21, 1800, 2).act([] { send_still(plus_blanks<"V SQBW SQBW SQBW DE 3FTK 3FTK", 5>); }),
    at(one_of<9094, 9134>).when([] { return cond(5); }).set(21, KEEP, 2).with([] { ton += 800; }).act(cut_broadcast),
    // the weekly rota of one navy's broadcast, Wednesday to Sunday
    at(9169).when([] { return t.wDayOfWeek == 3; }).act(taiwan_navy),
    at(9202).when([] { return t.wDayOfWeek == 4; }).act(taiwan_navy),
    at(9330).when([] { return t.wDayOfWeek == 5; }).act(taiwan_navy),
    at(9392).when([] { return t.wDayOfWeek == 6; }).act(taiwan_navy),
    at(9881).when([] { return t.wDayOfWeek == 0; }).act(taiwan_navy),
};

}  // namespace

// Each of the four files names its array rows. The anonymous namespace keeps each one local to its
// own translation unit, so they do not clash at link time. Only this band_rows constant is visible
// outside, built from plan_part with rows and 9 as template arguments. rows can be a template
// argument because it is a constexpr array with static storage duration.
const band_rows band_9_coast = plan_part<rows, 9>;
