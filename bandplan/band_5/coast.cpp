// The band plan of 5000-5999 kHz: the shore stations, in order of their calls.
#include "bandplan/band_5/parts.h"

namespace {

// Each row gives a frequency in kHz and, where present, a call, with its test in when() or
// within() and its action in act(). At 5917 kHz, four rows split the hours: one takes 0, 6-7,
// 10-12, 17, 20 and 22-23; AOK takes 15 and 21, or 8 and 16; NMN takes 1, 9 and 18; hours 2-5,
// 13-14 and 19 stay silent. RIW moves with wDayOfWeek under reg1rus_night: day 1 at 5342, day 2 at
// 5207, day 3 at 5128, day 4 at 5391. The RCV and RCC rows set spd1, qsa1 or qsa2 before calling
// their exchange, so those values are in place when it runs.
constexpr band_row rows[] = {
    heading("shore stations"),
    // AOK and NMN share 5917 kHz by the hour
    at(5917, "NMN/AOK").when([] { return in_set<"0,6..7,10..12,17,20,22..23">(t.wHour); }).set(30, 1400, 4)
        .act([] { send_still("ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV "); }),
    at(5917, "AOK").when([] { return in_set(t.wHour, {15, 21}); }).set(KEEP, 1200, 4).act([] { navarea_iv("AOK"); }),
    at(5917, "AOK").when([] { return in_set(t.wHour, {8, 16}); }).set(19, 800, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE AOK AOK AOK ICE *", 14>); }),
    at(5917, "NMN").when([] { return in_set(t.wHour, {1, 9, 18}); }).set(19, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NMN NMN NMN K", 12>); }),
    at(5017, "AOK").within([] { return ct(100, 500); }).pre(24, 1200, 4).when([] { return in_set(t.wHour, {2, 9, 17}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE AOK AOK AOK E13A E13A E13A ", "E13A", rn_vsl_2, 167); }),
    at(5359, "CCS").set(15, 1700, 1).act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(5097, "CFH").pre(24, 900, 4).when([] { return eh() && t.wMinute <= 19; })
        .act([] { send_still(plus_blanks<"VVV   VVV   VVV   DE   CFH   CFH   CFH   WX   *", 5>); }),
    otherwise("CFH").act([] { send_still(plus_blanks<"VVV   VVV   VVV   DE   CFH   CFH   CFH", 5>); }),
    at(5258, "UMHG").when([] { return ml(5); }).act([] { qsa_exchange("UMHG", "CMU967", 3); }),
    at(5375, "CTF").set(21, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE CTF CTF CTF K", 10>); }),
    at(5140, "CTH").when([] { return em() && t.wHour != 10; }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTH CTH CTH QSX 4 6 8 12 16 MHZ", 10>); }),
    at(5470, "CTH").when(om).set(21, 1200, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE CTH CTH CTH QSX 4 6 8 12 16 MHZ", 10>); }),
    at(5035, "CTV").within(em).pre(24, 1200, 4).when([] { return in_set(t.wHour, {2, 9, 17}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE CTV CTV CTV", "P13A", rn_vsl_2, 167); }),
    otherwise("CTV").act([] { send_still("VVV VVV VVV DE CTV CTV CTV P13A P13A P13A "); }),
    at(5080, "CTV").within(om).pre(24, 1200, 4).when([] { return in_set(t.wHour, {2, 9, 17}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE CTV CTV CTV", "P13A", rn_vsl_2, 167); }),
    otherwise("CTV").act([] { send_still("VVV VVV VVV DE CTV CTV CTV P13A P13A P13A "); }),
    at(5015, "CTV").when([] { return cond(5); }).set(KEEP, KEEP, 4).act([] { send_stack("CTAB CTAB CTAB DE CTV CTV CTV K"); }),
    at(5361, "DHJ59").when(em).set(27, 800, 4).act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(5655, "DHJ59").when(om).set(27, 800, 4).act([] { send_still(plus_blanks<"vvv vvv vvv g23b g23b dhj59 7/8/10/11/16", 17>); }),
    at(5455, "FUM").when([] { return t.wHour <= 11; }).set(27, 1900, 1)
        .act([] { french_navy_coast(plus_blanks<"VVV  DE  FUM", 3>, "FUM"); }),
    at(5215, "GYU").when(om).set(12, 600, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(5905, "GYU").when([] { return ct(1000, 2100); }).set(12, 600, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(5885, "GYU").when(em).set(12, 600, 4).act([] { send_still(plus_blanks<"DE GYU QSX 4 6", 24>); }),
    at(5270, "ICH").act([] { send_cond_bug("ICS ICS ICS DE ICH ICH ICH K"); }),
    at(5456, "IDO").when(od).set(22, 777, 4).act([] { italian_naval(plus_blanks<"IDO24/26", 4>, "IDO"); }),
    at(5854, "JXU").when(night).set(23, 1240, 4).act([] { send_still(plus_blanks<"VVV JXU JXU", 2>); }),
    at(5427, "LBA2").set(19, 700, 3).act([] { send_still(plus_blanks<"VVV LBA2 LBA2 QSX 2/5 MHZ", 8>); }),
    at(5768, "LFI").when([] { return t.wHour <= 19; }).set(17, 700, 4).act([] { send_still(plus_blanks<"LFI", 35>); }),
    // LOR: one five-minute slot per kHz
    at(5105, "LOR").when([] { return ms(0); }).act([] { send_vvv("LOR"); }),
    at(5145, "LOR").when([] { return ms(15); }).act([] { send_vvv("LOR"); }),
    at(5190, "LOR").when([] { return ms(35); }).act([] { send_vvv("LOR"); }),
    at(5765, "LOR").when([] { return ms(45); }).act([] { send_vvv("LOR"); }),
    at(5062, "LZQ76").when([] { return ms(30); }).set(21, 800, 3).act([] { send_stack("LZNS LZNS LZNS DE LZQ76 LZQ76 K"); }),
    at(5400, "MTO").set(15, 600, 4).act([] { send_still(plus_blanks<"DE MTO QSX 3/5/6/8C NATO ? NATO", 10>); }),
    at(5600, "NBA").when(ed).set(23, 850, 4).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NBA NBA NBA", 12>, "NBA", us_navy, 37); }),
    at(5940, "NST").when(od).set(21, 850, 4).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NST NST NST", 5>, "NST", us_navy, 37); }),
    at(5052, "NST").when([] { return t.wHour <= 17; }).set(21, 850, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NST NST NST", 5>, "NST", us_navy, 37); }),
    at(5870, "NMN/AOK").when([] { return ml(55); }).set(30, 1400, 5)
        .act([] { send_still("ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV "); }),
    at(5167, "NMN/AOK").when([] { return in_set<"0,6..7,20,22..23">(t.wHour); }).set(30, 1400, 5)
        .act([] { send_still("ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV "); }),
    at(5870, "NSS").when([] { return sked(455) || sked(1055) || sked(1655) || sked(2255); }).set(KEEP, KEEP, 3).act([] { ts2("NSS"); }),
    at(5320, "NIK").when([] { return ct(48, 100) || ct(1248, 1300); }).set(21, 850, 3)
        .act([] { send_stack("CQ CQ CQ DE NIK NIK NIK ICE REPORTS *"); }),
    at(5320, "NIK").when([] { return t.wHour == 1; }).set(21, 850, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NIK NIK NIK HR WX AND ICE", 12>); }),
    at(5515, "NBA").when([] { return sked(530) || sked(730) || sked(1130) || sked(1730) || sked(1930) || sked(2330); })
        .set(15, 1550, 4).act([] { send_still(plus_blanks<"QST QST QST DE NBA NBA NBA WX *", 12>); }),
    at(5362, "OFA35/OFB83").when([] { return ct(918, 933) || ct(1318, 1333) || ct(2118, 2133); }).set(19, 1000, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OFA35/OFB83 OFA35/OFB83 OFA35/OFB83 ICE REPORT *", 12>); }),
    at(5760, "OVG").pre(21, 1000, 3).when([] { return t.wHour % 5 == 0; })
        .act([] { nato_broadcast("OVAA OVAA OVAA DE OVG OVG OVG", "D23A", danish_navy, 12); }),
    otherwise("OVG").act([] { send_still(plus_blanks<"VVV VVV VVV OVG 5/8/12 ZKR 5 6 7 8 11 MC/S", 2>); }),
    at(one_of<5033, 5435>, "OVK").when(om).set(21, 999, 3).act([] { send_still(plus_blanks<"VVV VVV VVV OVK", 2>); }),
    at(one_of<5363, 5781>, "OVK").when(em).set(21, 999, 3).act([] { send_still(plus_blanks<"VVV VVV VVV OVK", 2>); }),
    at(5162, "PBC").pre(23, 1500, 4).when([] { return in_set(t.wHour, {1, 5, 11, 19}); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    otherwise("PBC").act([] { send_still(plus_blanks<"VVV VVV VVV DE PBC PBC PBC N13A N13A N13A", 18>); }),
    // the Soviet coast stations
    at(one_of<5131, 5881>, "RMP").when([] { return t.wMinute <= 14; }).set(21, 1200, 4).act(rmp_warning),
    at(5155).when([] { return t.wMonth == 1; }).act(rlo_wx),
    at(5753).when([] { return t.wMonth == 2; }).act(rlo_wx),
    at(5838).when([] { return t.wMonth == 3; }).act(rlo_wx),
    at(5885).when([] { return in_span(t.wMonth, 4, 5); }).act(rlo_wx),
    at(5155).when([] { return in_span(t.wMonth, 6, 7); }).act(rlo_wx),
    at(5967).when([] { return t.wMonth == 8; }).act(rlo_wx),
    at(5203).when([] { return t.wMonth == 9; }).act(rlo_wx),
    at(5816).when([] { return t.wMonth == 10; }).act(rlo_wx),
    at(5861).when([] { return t.wMonth == 11; }).act(rlo_wx),
    at(5928).when([] { return t.wMonth == 12; }).act(rlo_wx),
    at(5775, "RCV").when([] { return min_period(30, 45); }).set(22, 1200, 4).act(rcv_warnings),
    at(5106, "RCV").when([] { return cond(5); }).act([] { spd1 = 23; qsa1 = 3; rfx45_exchange(); }),
    at(5479, "RCC").when([] { return cond(5); }).act([] { qsa1 = 2; qsa2 = 1; rjd93_exchange(); }),
    at(5224, "RCV").when([] { return cond(5); }).act([] { qsa1 = 4; spd1 = 24; rbes_storm_exchange(); }),
    at(5392, "RCC").when([] { return cond(7); }).act([] { russian_navy_coast("RCC", rus_navy_rcc, 21); }),
    at(5174, "RCV").when(od).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(5312, "RCV").when(ed).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(5343, "RIT").when([] { return reg1rus_night() && in_span(t.wDayOfWeek, 1, 3); })
        .act([] { russian_navy_coast("RIT", rus_navy_rit, 26); }),
    at(5745, "RIT").when([] { return in_span(t.wMonth, 4, 9); }).act([] { russian_navy_coast("RIT", rus_navy_rit, 26); }),
    // RIW by the weekday at night
    at(5342, "RIW").when([] { return reg1rus_night() && t.wDayOfWeek == 1; }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(5207, "RIW").when([] { return reg1rus_night() && t.wDayOfWeek == 2; }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(5128, "RIW").within([] { return reg1rus_night() && t.wDayOfWeek == 3; }).when([] { return cond(7); }).set(17, 1000, 4)
        .act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(5391, "RIW").within([] { return reg1rus_night() && t.wDayOfWeek == 4; }).when([] { return cond(7); }).set(17, 1000, 4)
        .act([] { send_stack("RMMA RMMA RMMA DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(5398, "RIW").within([] { return reg1rus_night() && in_span(t.wDayOfWeek, 5, 6); }).when([] { return cond(7); }).set(17, 1000, 4)
        .act([] { send_stack("RHY73 RHY73 RHY73 de RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(5213, "RMP").when([] { return in_span(t.wMonth, 1, 4); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(5713, "RMP").when([] { return in_span(t.wMonth, 5, 8); }).act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(5738, "RJE73").when(reg1rus_night).set(17, 1000, 4).act([] { send_stack("RCV RCV RCV DE RJE73 RJE73 K"); }),
    at(one_of<5290, 5759>, "TBO").set(24, 700, 4)
        .act([] { turkish_naval(plus_blanks<"VVV VVV VVV DE TBO TBO TBO T23C T23C T23C", 18>, "TBO"); }),
    at(5058, "TFJ").when([] { return t.wHour % 4 == 0 && in_set<"1..2,10..12">(t.wMonth); }).set(19, 1700, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE TFJ TFJ TFJ WX *", 18>); }),
    at(5280, "USJ23").set(24, 1000, 3).act([] { send_cond_f1("USJ39 USJ39 USJ39 DE USJ23 USJ23 QSA? K"); }),
    at(5197, "URT51").act([] { clg_cond("URT52", "URT51", 3); }),
    at(5235, "VAI").when([] { return ct(1030, 1100) || ct(1830, 1900) || ct(2330, 0); }).set(24, 740, 3).act(vai_weather),
    at(5150, "VTK").set(22, 500, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE VTK2/3/4 VTK2/3/4 VTK2/3/4 K", 8>); }),
    at(5555, "WMY/WSL").when([] { return t.wHour == 4 && t.wMinute >= 18; }).set(25, 1600, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE WMY/WSL WMY/WSL WMY/WSL PX *", 12>); }),
    at(5175, "ZBI").when([] { return hist && ct(2000, 800); }).set(18, 1200, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV FT FT FT V ZBI ZBI ZBI", 12>); }),
    at(5064, "9MB").set(22, 1600, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE 9MB 1/2/3", 2>); }),
    at(5370, "9MB").when([] { return t.wHour >= 13; }).set(22, 1600, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE 9MB 9MB 9MB K", 14>); }),
    at(5104).when(od).act(_4xz),
    at(5511).when(ed).act(_4xz),
};

}  // namespace

// Built through plan_part with the table and band number 5, in the same way the 4 MHz navies part
// uses 4.
const band_rows band_5_coast = plan_part<rows, 5>;
