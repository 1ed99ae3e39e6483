// The 7 MHz band plan: coast and naval coast stations, by call sign.
#include "bandplan/band_7/parts.h"

namespace {

// The five ct spans on 7351 chain end to start: 930-1000 (CTH/37/70), 1000-1200 (CTD), 1200-2130
// and 2200-930 (CTH33/37/70), and 2130-2200 (CTH/33/37). The hour sets on 7705 do not overlap: AOK
// has 8, 15, 16 and 21; NST has 1, 9 and 19; the combined call has 0, 6, 7, 10 to 12, 17, 20, 22
// and 23. That leaves hours 2 to 5, 13, 14 and 18 with none of them. The two AOK rows on 7535
// split on the same four ct spans, and the second also needs !h(6).
constexpr band_row rows[] = {
    heading("coast stations"),
    // coast and naval coast stations, A9M to the PW.. naval stations
    at(7522, "A9M").set(24, 1322, 4).act([] { coast_station_ex(plus_blanks<"CQ DE A9M QSX CH 4/5/6 K", 11>, "A9M", "BAHRAIN"); }),
    at(7705, "AOK").when([] { return in_set(t.wHour, {15, 21}); }).set(KEEP, 1200, 4).act([] { navarea_iv("AOK"); }),
    at(7705, "AOK").when([] { return in_set(t.wHour, {8, 16}); }).set(22, 800, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE AOK AOK AOK ICE *", 14>); }),
    at(7454, "AOK").when(om).set(22, 800, 4).act([] { send_still(plus_blanks<"DE AOK AOK AOK", 10>); }),
    at(7535, "AOK").when([] { return ct(0, 45) || ct(530, 600) || ct(1200, 1245) || ct(1730, 1800); }).set(18, 850, 4)
        .act([] { nav_wng_anm("AOK"); }),
    at(7535, "AOK").when([] { return !(ct(0, 45) || ct(530, 600) || ct(1200, 1245) || ct(1730, 1800)) && !h(6); })
        .set(21, 850, 4).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE AOK AOK AOK", 12>, "AOK", us_navy, 37); }),
    at(7314, "ARN").when(od).set(20, 1100, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE ARN ARN ARN QSX 4/6/8 MHZ", 9>); }),
    at(7345, "CCS").when([] { return in_span(t.wMonth, 1, 3); }).set(15, 1700, 1)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(7432, "CCS").when([] { return in_span(t.wMonth, 4, 6); }).set(15, 1700, 1)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(7438, "CCS").when([] { return in_span(t.wMonth, 7, 9); }).set(15, 1700, 1)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(7443, "CCS").when([] { return in_span(t.wMonth, 10, 12); }).set(15, 1700, 1)
        .act([] { send_still(plus_blanks<"VVV     VVV     VVV     DE     CCS     CCS     CCS", 9>); }),
    at(7776, "COY851").set(22, 1500, 3).act([] { send_cond_par("RIW RIW RIW DE COY851 COY851 QSA? K", 3); }),
    at(7351, "CTD").when([] { return ct(1000, 1200); }).set(21, 1400, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTD CTD CTD QSX 4 6 8 12 16 MHZ", 10>); }),
    at(7351, "CTH/37/70").when([] { return ct(930, 1000); }).set(19, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CTH/37/70 CTH/37/70 CTH/37/70 BOLETIM METEOROLOGICO", 12>); }),
    at(7351, "CTH/33/37").when([] { return ct(2130, 2200); }).set(19, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CTH/33/37 CTH/33/37 CTH/33/37 BOLETIM METEOROLOGICO", 12>); }),
    at(7351, "CTH33/37/70").when([] { return ct(1200, 2130) || ct(2200, 930); }).set(21, 1400, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE CTH33/37/70 CTH33/37/70 CTH33/37/70 QSX 4 6 8 12 16 MHZ", 12>); }),
    at(7564, "CTH").when(em).set(21, 1400, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE CTH CTH CTH QSX 4 6 8 MHZ", 10>); }),
    at(7511, "CTN").when(oh).set(19, 1300, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE CTN CTN CTN QRU? K", 11>); }),
    at(7500, "CTQ2/3").when([] { return ml(30) && (h(0) || h(2) || h(7) || h(18)); }).set(21, 1400, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CTQ2/3 CTQ2/3 CTQ2/3 WX", 11>); }),
    at(7926, "EAL/EBK").when([] { return in_span(t.wHour, 6, 20); }).set(18, 900, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE EAL/EBK EAL/EBK EAL/EBK QSX 4/6/8 MHZ K", 12>); }),
    at(one_of<7354, 7780>, "FUG").set(26, 1300, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16", 3>, "FUG"); }),
    at(7555, "FUG").when([] { return t.wHour % 5 == 0; }).set(26, 1300, 4)
        .act([] { french_navy_coast(plus_blanks<"VVV  VVV  VVV  DE  FUG  FUG  FUG  3/4  3/6  3/8  3/12  3/16", 3>, "FUG"); }),
    at(7605, "FUM").set(27, 1900, 2).act([] { french_navy_coast(plus_blanks<"VVV  VVV  DE  FUM  FUM  FUM  K", 3>, "FUM"); }),
    at(7620, "GZU").when([] { return ct(600, 1800); }).set(22, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GZU GZU GZU QSX 6 8 12 MHZ", 12>); }),
    at(7770, "GYU").set(24, 750, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE GYU GYU GYU", 12>); }),
    at(7955, "HSA").when([] { return ct(150, 200) || ct(750, 800) || ct(1150, 1220); }).set(20, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HSA HSA HSA WX *", 12>); }),
    at(7302, "IDR3").set(22, 1000, 4).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IDR3 IDR3 IDR3", 12>, "IDR"); }),
    at(7967, "JWT").set(18, 777, 3).act([] { send_still("VVV JWT JWT QSX 4/8 MHZ  "); }),
    at(7951, "JXU").when(eh).set(16, 1200, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE JXU JXU JXU", 8>); }),
    at(7465, "LBJ").set(23, 850, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE LBJ LBJ LBJ QSX 4/6/8/12 MHZ", 6>); }),
    at(7360, "LOR").when([] { return min_period(30, 45); }).act([] { send_vvv("LOR"); }),
    at(7495, "NAM").set(23, 850, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV LCMP2 LCMP2 LCMP2 DE NAM NAM NAM", 5>, "NAM", us_navy, 37); }),
    at(7428, "NDT").when([] { return om() && oh(); }).set(24, 850, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV NERK NERK NERK DE NDT NDT NDT", 5>, "NDT", us_navy, 37); }),
    at(7445, "NDT").when(em).set(24, 850, 3)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV NERK NERK NERK DE NDT NDT NDT", 5>, "NDT", us_navy, 37); }),
    at(7504, "NMN/NAM/NAR/NGR/NRK/GXH/AOK").set(30, 1400, 4)
        .act([] { send_still("ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV "); }),
    at(7705, "NMN/NAM/NAR/NGR/NRK/GXH/AOK").when([] { return in_set<"0,6..7,10..12,17,20,22..23">(t.wHour); })
        .set(30, 1400, 4).act([] { send_still("ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV "); }),
    at(7537, "NMR").when(ed).set(25, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE NMR NMR NMR", 10>); }),
    at(7705, "NST").when([] { return in_set(t.wHour, {1, 9, 19}); }).set(21, 850, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE NST NST NST", 12>); }),
    at(7371, "NXZ7").when([] { return hist && in_span(t.wMinute, 50, 59) && in_set(t.wHour, {11, 17}); }).set(21, 1650, 1)
        .act([] { send_stack("NCS NCS V NXZ7 NXZ7 WX K"); }),
    at(7065, "NPG").when([] { return hist; }).set(21, 850, 1).act([] { send_still(npg_tape); }),
    at(7542, "OST").set(23, 800, 4)
        .act([] { coast_station_ex(plus_blanks<"VVV DE OST4/42 OST5/52 OST6/62 OST7/72 OST8/82 ANS 8 12 22 MHZ", 6>, "OST", "OSTENDE"); }),
    at(7506, "OVH").when([] { return t.wHour == 13; }).set(19, 1600, 1).act([] { send_stack("OVA OVA DE OVH OVH K"); }),
    otherwise("OVG").when([] { return t.wHour % 5 == 0; }).set(21, 1000, 3)
        .act([] { nato_broadcast("OVAA OVAA OVAA DE OVG OVG OVG", "D23A", danish_navy, 12); }),
    otherwise("OVG").set(21, 1000, 3).act([] { send_still(plus_blanks<"vvv vvv vvv ovg 5/8/12 zkr 5 6 7 8 11 mc/s", 13>); }),
    at(7665, "OVC").act([] { dan_navy("OVC"); }),
    at(7920, "OVK").when(oh).set(22, 1100, 3).act([] { send_still(plus_blanks<"vvv vvv vvv de ovk ovk ovk", 10>); }),
    at(7570, "OZL").set(24, 1800, 3).act([] { send_cond_bug("CQ CQ CQ DE OZL OZL OZL QRU QRU? K"); }),
    // two calls in odd hours, three in even hours
    at(7964, "PWH").when(oh).act([] { send_cond_bug("PWW PWW PWW DE PWH PWH PWH K"); }),
    at(7964, "PWF77").when(oh).act([] { send_cond_bug("PWW22 PWW22 DE PWF77 PWF77 K"); }),
    at(7964, "PWS55").when(eh).act([] { send_cond_bug("PWW22 PWW22 PWW22 DE PWS55 PWS55 PWS55 K"); }),
    at(7964, "PWW55").when(eh).act([] { send_cond_bug("PWw22 PWw22 DE PWW55 PWW55 K"); }),
    at(7964, "PWY88").when(eh).act([] { send_cond_bug("PWW22 PWW22 PWW22 DE PWY88 PWY88 PWY88 K"); }),
};

}  // namespace

// Turns the rows into the coast part of the 7 MHz plan. The CCS rows follow the quarterly pattern:
// month 5, for example, falls only in the span 4 to 6, which gives 7432.
const band_rows band_7_coast = plan_part<rows, 7>;
