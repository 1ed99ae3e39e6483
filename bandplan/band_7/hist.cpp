// The 7 MHz band plan: the historical stations of the first hist block.
#include "bandplan/band_7/parts.h"

namespace {

// Entries are built at compile time, and every condition and action is a captureless lambda that
// reads the shared time value t when it is called. Several stations get more than one entry on the
// same frequency, with time conditions that are meant not to overlap. For example, the four FYC
// spans at 7431 meet end to start (0–1400, 1400–1600, 1600–2200, 2200–0). An otherwise() entry
// names no frequency of its own, so it relies on its place right after the entry it follows. Keep
// such pairs together, and keep heading() first and end_section() last, when moving entries. A
// test such as t.wMilliseconds % 3 == 0 holds for 334 of the 1000 values from 0 to 999.
constexpr band_row rows[] = {
    heading("historical stations"),
    hist_section(),
    // press, PTT and service stations of many countries
    at(7870, "CIJ").when([] { return in_span(t.wHour, 13, 23); }).act([] { clg_cond("CIH", "CIJ", 200); }),
    at(7910, "CIJ").when([] { return in_span(t.wHour, 13, 23); }).act([] { clg_cond("CIH", "CIJ", 200); }),
    at(7935, "CIH").when([] { return eh() && in_span(t.wHour, 13, 23); }).act([] { clg_cond("CIJ", "CIH", 200); }),
    at(7935, "CIH").when([] { return oh() && in_span(t.wHour, 13, 23); }).act([] { clg_cond("VER", "CIH", 200); }),
    at(7917, "DFP").when([] { return sked(2355); }).set(KEEP, 777, 4).act([] { ts2("DFP"); }),
    at(7917, "DFP").within([] { return night() && !sked(2355); }).when([] { return t.wMinute % 2 != 0; }).set(28, 777, 4)
        .act([] { send_still("VVV VVV VVV DE DFP DFP DFP  "); }),
    otherwise().set(28, 777, 4).act([] { auto_morse(100); }),
    at(7812, "DFT").when(night).set(28, 777, 4).act([] { telecom_opchat_dx("", "DFT", ""); }),
    at(7325, "DHE").within([] { return ct(1400, 1900); }).when([] { return t.wMinute % 2 == 0; }).set(28, 777, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE DHE DHE DHE PX *", 12>); }),
    otherwise().set(28, 777, 4).act([] { auto_morse(100); }),
    at(7332, "DLC/DLE").when([] { return ct(2320, 50); }).set(28, 777, 4)
        .act([] { send_still("VVV VVV VVV DE DLC/DLE DLC/DLE DLC/DLE PX * "); }),
    otherwise("DFH/DIS").when([] { return ct(50, 200); }).set(28, 777, 4)
        .act([] { send_still("VVV VVV VVV DE DFH/DIS DFH/DIS DFH/DIS PX  "); }),
    at(7580, "ELA").within([] { return night() && t.wHour % 3 == 0; }).when([] { return t.wMinute % 2 != 0; }).set(20, 544, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE ELA ELA ELA", 12>); }),
    otherwise().set(20, 544, 3).act([] { auto_morse(80); }),
    at(7620, "ETD").when(reg1rus_night).set(24, 1999, 2).act([] { telecom_opchat_dx("", "ETD", ""); }),
    // French PTT circuits and service calls
    at(7431, "FYC").when([] { return ct(1400, 1600); }).set(KEEP, 1000, 4).act([] { french_ptt("FZH", "FYC"); }),
    at(7431, "FYC").when([] { return ct(2200, 0); }).set(KEEP, 1000, 4).act([] { french_ptt("FZE", "FYC"); }),
    at(7431, "FYC").when([] { return ct(0, 1400); }).set(KEEP, 1000, 4).act([] { french_ptt("", "FYC"); }),
    at(7431, "FYC").when([] { return ct(1600, 2200); }).set(KEEP, 1000, 4).act([] { french_ptt("", "FYC"); }),
    at(7371, "FYR").when(night).set(KEEP, 1000, 4).act([] { french_ptt("FZW", "FYR"); }),
    at(7538, "FZG").when([] { return ct(1000, 1400); }).set(KEEP, 1500, 2).act([] { french_ptt("FZO", "FZG"); }),
    at(7538, "FZG").when([] { return ct(1400, 1600); }).set(KEEP, 1500, 2).act([] { french_ptt("FZE", "FZG"); }),
    at(7538, "FZG").when([] { return ct(1600, 1800); }).set(KEEP, 1500, 2).act([] { french_ptt("FZV", "FZG"); }),
    at(7538, "FZG").when([] { return ct(1800, 2000); }).set(KEEP, 1500, 2).act([] { french_ptt("FYM", "FZG"); }),
    at(7570, "FZK").when([] { return ct(1600, 1800); }).set(KEEP, 1000, 3).act([] { french_ptt("FZE", "FZK"); }),
    at(7650, "FZW").when([] { return ct(1800, 0) || ct(0, 400); }).set(KEEP, 1000, 3).act(fzw_chat),
    at(7660, "FZT").when([] { return ct(1200, 1600); }).set(KEEP, 1000, 3).act([] { french_ptt("FYC", "FZT"); }),
    at(7841, "FYM").when([] { return ct(0, 400); }).set(KEEP, 1000, 3).act([] { french_ptt("FZW", "FYM"); }),
    at(7853, "FZE").when([] { return ct(1400, 1600) || ct(2200, 0); }).set(KEEP, 1400, 2).act(fze_chat),
    at(7059, "FRQ1").when(oh).act([] { send_vvv("FRQ1"); }),
    at(7500, "FPE").when([] { return oh() && day(); }).act([] { send_vvv("FPE"); }),
    otherwise("FRP1").when([] { return eh() && reg3f_night(); }).act([] { send_vvv("FRP1"); }),
    at(7555, "FZO2").when(eh).act([] { send_vvv("FZO2"); }),
    at(7575, "FXD").when([] { return oh() && ml(30); }).act([] { send_vvv("FXD"); }),
    otherwise("FXJ").when([] { return oh() && mh(29); }).act([] { send_vvv("FXJ"); }),
    at(7688, "FYA").when([] { return ct(1200, 1600); }).act([] { send_vvv("FYA"); }),
    at(7792, "FIT").when([] { return ct(800, 1000); }).act([] { send_vvv("FIT"); }),
    at(7792, "FRB").when([] { return ct(1600, 1800); }).act([] { clg_cond("FRD", "FRB", 4); }),
    at(7792, "FRS3").when([] { return ct(1400, 1600); }).act([] { send_vvv("FRS3"); }),
    at(7792, "FZO").when([] { return ct(1000, 1400); }).set(KEEP, 1000, 3).act([] { french_ptt("FZG", "FZO"); }),
    at(7895, "FIO").when([] { return h(9) || h(11) || h(13); }).act([] { send_vvv("FIO"); }),
    at(7895, "FRG1").when([] { return h(12) || h(14); }).act([] { clg_cond_bug("FRF1", "FRG1", 4); }),
    at(7895, "FRW").when([] { return h(10); }).act([] { send_vvv("FRW"); }),
    at(7895, "FYR").when([] { return ct(1600, 0); }).set(KEEP, 1000, 4).act([] { french_ptt("FZW", "FYR"); }),
    at(7926, "FRK1").when(oh).act([] { send_vvv("FRK1"); }),
    at(7926, "FRK2").when(eh).act([] { send_vvv("FRK2"); }),
    at(7985, "FXC").when(day).act([] { send_vvv("FXC"); }),
    at(7281, "FRH").when([] { return ct(700, 1100); }).act([] { clg_cond("FRA", "FRH", 4); }),
    // FRK3 and FRK9 on their daily plan
    at(7936, "FRK3")
        .when([] { return in_set(t.wHour, {4, 8}) || (t.wHour == 10 && in_span(t.wMinute, 20, 59)) ||
                (t.wHour == 1 && in_span(t.wMinute, 20, 59)); })
        .set(27, 1900, 2).act([] { send_still(plus_blanks<"VVV  VVV  VVV  DE  FRK3  FRK3  FRK3  METEO  *", 12>); }),
    at(7936, "FRK3")
        .when([] { return in_set(t.wHour, {7, 9}) || (t.wHour == 23 && in_span(t.wMinute, 0, 19)) ||
                (t.wHour == 3 && in_span(t.wMinute, 0, 19)); })
        .set(27, 1900, 2).act([] { send_stack("^ de FRK3 qrv k"); }),
    at(7936, "FRK9")
        .when([] {
            // These minute windows fit around the two FRK3 schedules on 7936 so that no two
            // entries share a minute. For example, in hour 10 FRK9 takes minutes 0–19 and FRK3
            // takes 20–59. In hour 23, FRK3 takes 0–19 and FRK9 takes 40–59, which leaves minutes
            // 20–39 with no entry. At 06:45 only this test is true. If you change a window here,
            // check it against both FRK3 conditions above.
            return (t.wHour == 6 && in_span(t.wMinute, 40, 59)) || (t.wHour == 10 && in_span(t.wMinute, 0, 19)) ||
                   (t.wHour == 23 && in_span(t.wMinute, 40, 59)) || (t.wHour == 1 && in_span(t.wMinute, 0, 19)) ||
                   (t.wHour == 3 && in_span(t.wMinute, 40, 59));
        })
        .set(22, 1900, 2).act([] { send_stack(plus_blanks<"CQ CQ CQ DE FRK9 FRK9 FRK9 METEO  *", 12>); }),
    at(7590, "GOQ").when([] { return t.wMilliseconds % 3 == 0; }).set(18, 700, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE GOQ GOQ GOQ", 12>); }),
    otherwise().set(18, 700, 5).act([] { auto_morse(80); }),
    at(7555, "HVJ").within(oh).when([] { return cond(3); }).set(24, 1333, 3)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE HVJ HVJ HVJ", 12>); }),
    otherwise("HVJ").set(24, 1333, 3).act([] { telecom_opchat_dx("", "HVJ", ""); }),
    // Japanese and American PTT
    at(7320, "JAU").when(reg3f_night).set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JAU", ""); }),
    at(7327, "JAU2").when(reg3f_night).set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JAU2", ""); }),
    at(7420, "JAE").when(reg3f_night).set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JAE", ""); }),
    at(7495, "JYY").when(reg3f_night).set(KEEP, 1444, 1).act([] { telecom_opchat_dx("", "JYY", ""); }),
    at(7570, "JUI").when(reg3f_night).set(KEEP, 1444, 1).act([] { telecom_opchat_dx("", "JUI", ""); }),
    at(7610, "JUV").when(reg3f_night).set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JUV", ""); }),
    at(7630, "JAH").when([] { return ct(1200, 1500); }).set(KEEP, 1777, 2).act([] { telecom_opchat_dx("KWB", "JAH", ""); }),
    at(7670, "KWB").when([] { return ct(1200, 1500); }).set(KEEP, 777, 2).act([] { telecom_opchat_dx("JAH", "KWB", ""); }),
    at(7725, "JRN2").when([] { return ct(900, 1400); }).set(KEEP, 1444, 2).act([] { telecom_opchat_dx("SF", "JRN2", ""); }),
    at(7655, "KWA").when([] { return in_span(t.wHour, 0, 11); }).set(KEEP, 777, 2).act([] { telecom_opchat_dx("KNN", "KWA", ""); }),
    at(7663, "KQB").within([] { return in_span(t.wHour, 0, 13); }).when([] { return t.wMilliseconds % 3 != 0; }).set(21, 777, 2)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KQB KQB KQB", 13>); }),
    otherwise("KQB").set(21, 777, 2).act([] { send_stack("KWA KWA KWA DE KQB KQB KQB ZHC? K"); }),
    at(7665, "KNN").when([] { return ct(2200, 400); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("", "KNN", ""); }),
    otherwise("KNW").when([] { return ct(1300, 2200); }).set(KEEP, 800, 2).act([] { telecom_opchat_dx("", "KNW", ""); }),
    // press stations with their markers and tapes
    at(7415, "KKH").within([] { return in_span(t.wHour, 0, 11); }).when([] { return t.wMilliseconds % 3 == 0; }).set(27, 700, 2)
        .act([] { send_still("QRA QRA QRA DE KKH KKH KKH "); }),
    otherwise().set(27, 700, 2).act([] { auto_morse(200); }),
    at(7370, "KEB").when([] { return t.wMilliseconds % 2 != 0; }).set(27, 1600, 2)
        .act([] { send_still("QTT QTT QTT DE KEB KEB KEB ZHC? "); }),
    otherwise().set(27, 1600, 2).act([] { auto_morse(200); }),
    at(7720, "KEE").when([] { return t.wMilliseconds % 2 != 0; }).set(27, 1600, 2)
        .act([] { send_still("QTT QTT QTT DE KEE KEE KEE ZHC? "); }),
    otherwise().set(27, 1600, 2).act([] { auto_morse(200); }),
    at(7370, "KDG").within([] { return in_span(t.wHour, 0, 13); }).when([] { return t.wMilliseconds % 4 == 0; }).set(24, 1850, 2)
        .act([] { send_still(plus_blanks<"QTT QTT QTT DE KDG KDG KDG K", 12>); }),
    otherwise().set(24, 1850, 2).act([] { auto_morse(60); }),
    at(7835, "KDG").within([] { return in_span(t.wHour, 0, 13); }).when([] { return t.wMilliseconds % 4 == 0; }).set(24, 1850, 2)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KDG KDG KDG K", 12>); }),
    otherwise().set(24, 1850, 2).act([] { auto_morse(60); }),
    at(7955, "KDG").within([] { return ct(900, 1500); }).when([] { return t.wMilliseconds % 4 == 0; }).set(24, 1850, 2)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KDG KDG KDG K", 12>); }),
    otherwise().set(24, 1850, 2).act([] { auto_morse(60); }),
    at(7340, "KOQ").when([] { return in_span(t.wHour, 0, 11) && t.wSecond % 6 == 0; }).act(koq_press_code),
    at(7340, "KOQ").within([] { return in_span(t.wHour, 0, 11) && t.wSecond % 6 != 0; }).when([] { return t.wMilliseconds % 2 != 0; })
        .set(40, 1555, 2).rto(20).act([] { send_stack("VVV KDG KDG KDG DE KOQ LSN 7715 ZHC? ZRO? ZAP ZHA? ZHA? K"); }),
    otherwise().set(40, 1555, 2).rto(20).act([] { auto_morse(60); }),
    at(7355, "KDG").within([] { return in_span(t.wHour, 0, 13); }).when([] { return t.wMilliseconds % 2 != 0; })
        .set(40, 1777, 2).rto(20).act([] { send_stack("KOQ KOQ KOQ DE KDG KDG KDG ZRO? ZAP K"); }),
    otherwise().act([] { auto_morse(60); }),
    at(7715, "KDG").within([] { return in_span(t.wHour, 0, 13); }).when([] { return t.wMilliseconds % 3 != 0; }).set(40, 1666, 2)
        .act([] { send_stack("KOQ DE KDG LSN 7340 ZOK ZSR ZOH? ZTA K"); }),
    otherwise().set(40, 1666, 2).act([] { auto_morse(60); }),
    at(7604, "KTZ").act([] { clg_cond("KFU", "KTZ", 2); }),
    at(7460, "LZB").when([] { return t.wHour % 6 == 1; }).set(16, 1666, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LZB LZB LZB WX *", 11>); }),
    otherwise("LZB").when([] { return eh() && t.wHour % 6 != 1; }).set(24, 1666, 3).act([] { telecom_opchat_dx("", "LZB", ""); }),
    at(7980, "KTP").set(KEEP, 1544, 1).act([] { telecom_opchat_dx("", "KTP", ""); }),
    at(7980, "RWW").when([] { return mh(29) && (h(7) || h(13) || h(1) || h(19)); }).act([] { russian_ptt("RFG", "RWW", 1); }),
    at(7660, "FTL").when([] { return ct(1800, 2100); }).set(KEEP, 1000, 4).act([] { telecom_opchat_dx("LCJ", "FTL", ""); }),
    at(7660, "RUU").when([] { return ct(1600, 2300); }).set(26, 1400, 4).act([] { telecom_opchat_dx("", "RUU", ""); }),
    at(7422, "SDT").when(day).set(24, 1400, 4).act([] { telecom_opchat_dx("", "SDT", ""); }),
    at(7725, "SPC").when(night).set(KEEP, 800, 4).act([] { telecom_opchat_dx("", "SPC", ""); }),
    at(7330, "RHE/RNZ").when([] { return ct(30, 100) || ct(630, 700) || ct(1230, 1300); }).set(24, 1666, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE RHE/RNZ RHE/RNZ RHE/RNZ PX *", 12>); }),
    at(7435, "SDA").when([] { return t.wHour % 3 == 0; }).set(25, 1333, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE SDA SDA SDA", 12>); }),
    at(7130, "SUS2").when([] { return in_span(t.wMinute, 0, 14); }).set(18, 1400, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SUS2 SUS2 SUS2", 12>); }),
    otherwise().when([] { return in_span(t.wMinute, 15, 59); }).set(18, 1400, 4).act([] { auto_morse(80); }),
    at(7825, "SUY").when([] { return in_span(t.wMinute, 0, 14); }).set(18, 1400, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SUY SUY SUY", 12>); }),
    otherwise().when([] { return in_span(t.wMinute, 15, 59); }).set(18, 1400, 4).act([] { auto_morse(80); }),
    at(7851, "SUX").within(eh).when([] { return in_span(t.wMinute, 0, 14); }).set(18, 1400, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE SUX SUX SUX", 12>); }),
    otherwise().when([] { return in_span(t.wMinute, 15, 59); }).set(18, 1400, 4).act([] { auto_morse(80); }),
    // American press and PTT
    at(7850, "WCX/WPU").when([] { return ct(1600, 1700); }).set(24, 700, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE WCX/WPU WCX/WPU WCX/WPU PX *", 12>); }),
    at(7850, "WAFH/WCX").when([] { return ct(1200, 1300); }).set(24, 700, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE WAFH/WCX WAFH/WCX WAFH/WCX PX *", 12>); }),
    at(7850, "WCX").when([] { return ct(2200, 2300); }).set(24, 700, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE WCX WCX WCX PX *", 12>); }),
    at(7850, "WJS").within([] { return ct(2300, 1200); }).when([] { return t.wMilliseconds % 3 == 0; }).set(24, 700, 4)
        .act([] { send_still(plus_blanks<"QTT QTT QTT DE WJS WJS WJS", 12>); }),
    otherwise().set(24, 700, 4).act([] { auto_morse(60); }),
    at(7640, "WJO").within([] { return in_span(t.wHour, 0, 9); }).when([] { return t.wMilliseconds % 3 == 0; }).set(24, 700, 4)
        .act([] { send_still(plus_blanks<"QTT QTT QTT DE WJO WJO WJO", 12>); }),
    otherwise().set(24, 700, 4).act([] { auto_morse(60); }),
    at(7625, "WJF").when([] { return in_span(t.wHour, 12, 23); })
        .act([] { fresh_semi_auto(); send_cond("WJU WJU DE WJF WJF ZHC? ZOH1 K"); }),
    at(7625, "KPG").within([] { return in_span(t.wHour, 0, 11); }).when([] { return t.wMilliseconds % 4 == 0; }).set(24, 1555, 2)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE KPG KPG KPG", 12>); }),
    otherwise().set(24, 1555, 2).act([] { auto_morse(60); }),
    at(7819).when([] { return t.wSecond % 5 == 0; }).act([] { fresh_semi_auto(); send_stack(philips_code_uspx_1); }),
    at(7819, "WJC").when([] { return in_span(t.wHour, 0, 8) && t.wSecond % 5 != 0; })
        .act([] { fresh_semi_auto(); send_cond("WJS WJS DE WJC WJC ZOH2 ZHC? K"); }),
    at(7925, "WJS").within([] { return in_span(t.wHour, 0, 8); }).pre(25, 700, 4).when([] { return t.wMilliseconds % 4 == 0; })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WJS WJS WJS K", 12>); }),
    otherwise("WJS").set(45).rto(20).act([] { send_cond("WJG WJG DE WJS WJS ZOK GA K"); }),
    at(7340, "WJU").within([] { return in_span(t.wHour, 12, 23); }).pre(25, 850, 4).when([] { return t.wMilliseconds % 4 == 0; })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WJU WJU WJU K", 12>); }),
    otherwise("WJU").set(45).rto(20).act([] { send_cond("WJF DE WJU ZOK GA K"); }),
    at(7625, "WDQ").within([] { return in_span(t.wHour, 10, 23); }).when([] { return in_set(t.wHour, {12, 16, 20}); }).set(28, 1200, 4)
        .act([] { send_cond("YTA YTD  YTA YTD  YTA YTD  DE  WDQ  WDQ  WDQ ZHC? K"); }),
    at(7510, "WDD").when([] { return in_span(t.wMinute, 0, 19); }).set(24, 1300, 4)
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE WDD WDD WDD", 12>); }),
    at(7740, "WIC").when(eh).set(24, 1222, 4).act([] { send_still(plus_blanks<"QRA QRA QRA DE WIC WIC WIC PX *", 12>); }),
    at(7380, "XDB").when([] { return t.wHour == 6 && in_span(t.wMinute, 30, 59); }).set(16, 777, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XDB XDB XDB WX *", 12>); }),
    at(7317, "XGF").when(oh).act([] { send_vvv("XGF"); }),
    at(7414, "NTC").when([] { return ct(830, 900) || ct(1530, 1600); }).act([] { send_vvv("NTC"); }),
    at(7993, "XGH").within([] { return t.wHour % 3 != 0; }).when([] { return cond(3); }).set(25, 1900, 2)
        .act([] { send_still(plus_blanks<"VVV QRA QRA QRA DE XGH XGH XGH ZHC?", 11>); }),
    otherwise("XGH").set(25, 1900, 2).act([] { telecom_opchat_dx("", "XGH", ""); }),
    at(7444, "YTM").when([] { return ct(715, 725) || ct(1015, 1025) || ct(1315, 1325); }).set(21, 1200, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE YTM YTM YTM", 11>); }),
    at(7444, "YTM")
        .when([] { return ct(150, 200) || ct(750, 800) || ct(1050, 1100) || ct(1350, 1400) || ct(1650, 1700) || ct(1950, 2000) ||
                ct(2150, 2300); })
        .set(21, 1200, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE YTM YTM YTM", 11>); }),
    at(7444, "YTM")
        .when([] { return ct(1400, 1600) || ct(800, 1000) || ct(1100, 1300) || ct(1700, 1900) || ct(2000, 2200) || ct(2300, 100) ||
                ct(200, 400); })
        .set(21, 1200, 4).act([] { telecom_opchat_dx("", "YTM", ""); }),
    at(7390, "ZLT").within([] { return t.wMinute % 3 == 0; }).when([] { return t.wSecond % 2 != 0; }).set(17, 1500, 2)
        .act([] { send_still_f1(plus_blanks<"VVV VVV VVV DE ZLT ZLT ZLT", 12>); }),
    otherwise().set(17, 1500, 2).act([] { auto_morse(60); }),
    at(7100, "JUG").when([] { return cond(9); }).set(21, 1800, 1).act([] { send_cond_bug("VVV    BAN BAN BAN DE JUG JUG JUG K"); }),
    at(7120, "Y2E").when([] { return cond(9); }).set(21, 1800, 1).act([] { send_cond_bug("JRC JRC JRC DE Y2E Y2E Y2E K"); }),
    // an exchange in old aeronautical Q codes
    at(7725, "LEH").when([] { return od() && cond(4); }).set(KEEP, KEEP, 1).qrh(2)
        .act([] { bug(); send_stack("VVVVV LEH  LEH LEH LEH  VVVVV QSA?K"); }),
    at(7726).when([] { return ed() && cond(4); }).set(KEEP, KEEP, 1).qrh(2).act([] { bug(); qae_or_thanks(); }),
    at(7699).when([] { return od() && cond(4); }).set(KEEP, KEEP, 1).qrh(2).act([] { bug(); qbv_call(); }),
    at(7700).when([] { return ed() && cond(4); }).set(KEEP, KEEP, 1).qrh(2).act([] { bug(); qbv_call(); }),
    end_section(),
};

}  // namespace

// The array above sits in an unnamed namespace, so it cannot be seen outside this file, and each
// part file can use the name rows. This constant is the only way the rest of the plan reaches
// these entries.
const band_rows band_7_hist = plan_part<rows, 7>;
