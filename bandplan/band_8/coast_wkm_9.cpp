// The 8 MHz maritime list, coast stations WKM to 9YL: calls, traffic lists,
// markers, bulletins, port stations and the naval and coast stations that
// stand under their calls.
#include "bandplan/band_8/parts.h"

namespace {

// Each entry starts with at(), naming one frequency or a one_of pair plus a call, or with
// otherwise(). Every otherwise row here comes directly after a row for the same call, and the one
// call-less otherwise() follows the call-less 8073 row. Rows for one call on one frequency are
// told apart by their guards: the third 8656 XFU row negates both windows of the nav wngs row, and
// the second 8590 XVS row negates the first row's whole test. Modulo guards pick slots by number:
// t.wHour % 15 == 8 holds at hours 8 and 23, and t.wMinute % 26 == 0 holds at minutes 0, 26 and
// 52.
constexpr band_row rows[] = {
    heading("coast stations WKM to 9YL"),
    // coast stations WKM to 9YL, by call sign
    at(8534, "WKM").within([] { return in_set<"0..1,10..23">(t.wHour); }).pre(25, 1400, 3).when([] { return oh_sked(35); }).act([] {
        // tfc_anmt is called in just three rows: WKM, WLO and XSF34. In each it is the first
        // statement of the act lambda, directly ahead of a tfc_list call with the same call sign,
        // so the announcement call always runs before the list call. The row attaches an hour set
        // through within() and oh_sked(35) through when(). That hour set is written as the range
        // string "0..1,10..23", a form also used by the 8487 XSG and 9GX rows. Other hour tests
        // pass brace lists such as {0, 12, 14, 16, 22} to in_set.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE WKM WKM WKM TFC LIST QSW 442 AND HF *", 12>);
        // Across this table the first tfc_list argument is 1 or 3, and 3 appears only for WKM, YQI
        // and 4XO. The second argument runs from 6 (WLO, and XSG on 8487) up to 25 (9YL). The last
        // argument is the row's own call string. The call sign also appears inside the
        // announcement text above and in at(). These three are separate literals with nothing in
        // the code tying them together, so renaming a call means editing each one.
        tfc_list(3, 15, "WKM");
    }),
    otherwise("WKM").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WKM WKM QSX 8/12/16 MHZ QRU? NW K", 45>, "WKM", "WESTHAVEN"); }),
    at(one_of<8488, 8658>, "WLO").set(24, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE WLO WLO QSX 8 MHZ C 3/4 K", 15>, "WLO", "MOBILE"); }),
    at(8514, "WLO").when([] { return ms(0); }).set(24, 1000, 4).act([] {
        // This is the same announce-then-list pair as WKM, but plus_blanks gets 11 here against
        // WKM's 12. The row's guard is ms(0), and its set values 24, 1000, 4 match those of the
        // one_of<8488, 8658> WLO row above. All three WLO rows end their set with 4; the 8419
        // marker row passes KEEP for its first two values instead of repeating 24 and 1000.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE WLO WLO WLO TFC LIST QSW 434 AND HF *", 11>);
        // The list call for WLO gets 1 and 6, the smallest second argument in the table, shared
        // only with XSG on 8487. Because it shares the lambda with the announcement, removing
        // either statement changes this row's output while leaving the row's frequency, guard and
        // set values in place. The call literal here must be kept in step by hand with the at()
        // call and the announcement text.
        tfc_list(1, 6, "WLO");
    }),
    at(8419, "WLO").set(KEEP, KEEP, 4).act([] { sitor_marker(1000, 15, "WLO"); }),
    at(8570, "WNU").pre(24, 966, 4).when([] { return oh_sked(55); }).act([] { tfc_list(1, 9, "WNU"); }),
    otherwise("WNU").act([] { coast_station_ex(plus_blanks<"CQ CQ DE WNU54 WNU54 QSX 6 8 12 MHZ OBS", 6>, "WNU", "SLIDELL"); }),
    at(8525, "WNU").within([] { return t.wHour != 1 && !(oh() && ml(10)); }).pre(24, 966, 4).when([] { return eh_sked(55); })
        .act([] { tfc_list(1, 9, "WNU"); }),
    otherwise("WNU").act([] { coast_station_ex(plus_blanks<"CQ CQ DE WNU33 WNU33 QSX 6 8 12 MHZ OBS", 6>, "WNU", "SLIDELL"); }),
    at(8360, "WRH").when([] { return ct(1400, 2000); }).set(20, 1100, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE WRH WRH WRH", 12>); }),
    at(one_of<8575, 8626>, "XDA").when([] { return ct(100, 500); }).set(19, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XDA XDA XDA QRU? 8/12 K", 12>); }),
    at(8514, "XFA").when([] { return ct(600, 1800); }).set(18, 1700, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFA XFA XFA QRU? 8/12 K", 12>, "XFA", "ACAPULCO"); }),
    at(8562, "XFB").when(night).set(16, 1750, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFB XFB XFB QRU? 8 K", 12>); }),
    at(8581, "XFC").when(eh).set(15, 1800, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFC XFC XFC QRU? 8/12 K", 12>); }),
    at(8563, "XFE").when(oh).set(15, 1700, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFE XFE XFE QRU? 8 K", 12>); }),
    at(8470, "XFL").when([] { return ct(1300, 1700); }).set(16, 1750, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFL XFL XFL QRU? 8/12 K", 12>); }),
    at(8567, "XFM").when([] { return ct(0, 600); }).set(14, 1700, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFM XFM XFM QRU? K", 12>); }),
    at(8621, "XFN").when(od).set(17, 1740, 1).act([] { send_still(plus_blanks<"CQ CQ DE XFN XFN XFN QRU? 8/12 K", 12>); }),
    at(8596, "XFP").when([] { return ct(1200, 2000); }).set(13, 1740, 1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFP XFP XFP QRU? 8/12 K", 12>, "XFP", "CHETUMAL"); }),
    at(8631, "XFQ").within([] { return ct(1800, 200); }).pre(12, 1740, 1).when([] { return oh_sked(0); }).set(18)
        .act([] { tfc_list(1, 18, "XFQ"); }),
    otherwise("XFQ").act([] { coast_station_ex(plus_blanks<"CQ CQ DE XFQ XFQ XFQ QRU? 8/12 K", 12>, "XFQ", "SALINACRUZ"); }),
    at(8656, "XFU").when([] { return ct(400, 430); }).set(19, 1840, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFU XFU XFU wx *", 12>); }),
    at(8656, "XFU").when([] { return ct(1600, 1630) || ct(2100, 2130); }).set(19, 1840, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFU XFU XFU nav wngs *", 12>); }),
    at(8656, "XFU").when([] { return !ct(1600, 1630) && !ct(2100, 2130) && !h(4); }).set(13, 1840, 1)
        .act([] { send_still(plus_blanks<"CQ CQ DE XFU XFU XFU QRU? 8/12 K", 12>); }),
    at(8446, "XPI").when([] { return ct(620, 630) || ct(1120, 1130); }).set(19, 1555, 1)
        .act([] { send_times(plus_blanks<"QST QST QST DE XPI XPI XPI", 11>, 2); send_stack(""); }),
    at(8698, "XSC").when([] { return ct(1000, 1400); }).set(22, 1800, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSC XSC XSC QRU? [", 12>); }),
    at(8629, "XSD").when(day).set(24, 1700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSD XSD XSD QRU? [", 12>, "XSD", "ZHANJIANG"); }),
    at(8334, "XSF34").when([] { return sked(300) || sked(1500); }).set(22, 1600, 2).act([] {
        // Of the three announce-and-list rows, this is the only one guarded by sked() calls:
        // sked(300) || sked(1500). WKM uses oh_sked and WLO uses ms. Other tfc_list rows guarded
        // by sked() alone are XSM, the last 8458 XSQ row and 9MG; those call tfc_list without an
        // announcement. This row uses set(22, 1600, 2) with no pre() and no within(), and no
        // otherwise row follows it.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE XSF34 XSF34 XSF34 TFC LIST *", 12>);
        // The call passed to tfc_list is the full five-character row call, digits included,
        // exactly as written in at() and in the announcement. Other Chinese coast rows in this
        // table use bare three-letter calls. The list gets 1 and 20; only YQI's 22 and 9YL's 25
        // are larger second arguments.
        tfc_list(1, 20, "XSF34");
    }),
    at(8502, "XSG").when([] { return cond(2); }).set(24, 1666, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSG XSG XSG QRU? [", 12>, "XSG", "SHANGHAI"); }),
    at(8665, "XSG").pre(24, 1966, 4).when([] { return eh() && t.wMinute <= 14; }).act(xsg_nw),
    otherwise("XSG").when([] { return eh_sked(30); }).act([] { tfc_list(1, 7, "XSG"); }),
    otherwise("XSG").act(xsg_coast),
    at(8487, "XSG").within([] { return in_set<"0..9,22..23">(t.wHour); }).pre(24, 1966, 3).when([] { return oh() && t.wMinute <= 14; })
        .act(xsg_nw),
    otherwise("XSG").when([] { return eh_sked(30); }).act([] { tfc_list(1, 6, "XSG"); }),
    otherwise("XSG").act(xsg_coast),
    at(one_of<8425, 8436>, "XSG").set(KEEP, KEEP, 3).act([] { sitor_marker(1100, 15, "XSG"); }),
    at(8651, "XSI").when([] { return ct(2200, 1000); }).set(23, 1600, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSI XSI XSI QRU? [", 12>, "XSI", "TIANJIN"); }),
    at(8614, "XSJ").when(night).set(22, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSJ XSJ QRU? [", 14>, "XSJ", "ZHANJIANG"); }),
    at(8453, "XSM").when([] { return ct(1510, 1600); }).set(23, 1700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSM XSM XSM QRU? [", 12>, "XSM", "SHANGHAI"); }),
    at(8453, "XSM").when([] { return ct(2310, 2330); }).set(23, 1700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSM XSM XSM QRU? [", 12>, "XSM", "SHANGHAI"); }),
    at(8453, "XSM").when([] { return sked(1500) || sked(2330); }).set(23, 1700, 3).act([] { tfc_list(1, 10, "XSM"); }),
    at(8582, "XSN").when([] { return min_period(45, 59); }).set(22, 1800, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSN XSN XSN QRU? [", 12>, "XSN", "NINGBO"); }),
    at(8586, "XSO").when([] { return ct(0, 800); }).set(23, 1650, 3)
        .act([] { coast_station_ex(plus_blanks<"DE XSO XSO QRU? [", 14>, "XSO", "QINGDAO"); }),
    at(8624, "XSQ").when([] { return ct(1000, 2200); }).set(26, 888, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ QRU? [", 12>, "XSQ", "GUANGZHOU"); }),
    at(one_of<8514, 8661>, "XSQ").when([] { return ct(2200, 0); }).set(26, 888, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSQ XSQ QRU? [", 14>, "XSQ", "GUANGZHOU"); }),
    at(8458, "XSQ").when([] { return t.wMinute >= 30 && in_set(t.wHour, {0, 12, 14, 16, 22}); }).set(21, 888, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ wx *", 12>); }),
    at(8458, "XSQ").when([] { return (in_set(t.wHour, {1, 13}) && t.wMinute <= 29) || (in_set(t.wHour, {4, 10}) && t.wMinute >= 48); })
        .set(21, 888, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ wx *", 12>); }),
    at(8458, "XSQ").when([] { return (t.wHour == 14 && t.wMinute <= 29) || (in_set(t.wHour, {2, 7}) && t.wMinute >= 30); })
        .set(21, 888, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ n/w *", 12>); }),
    at(8458, "XSQ").when([] { return (t.wHour == 7 && t.wMinute <= 14) ||
            (in_set(t.wHour, {2, 5, 8, 11, 17, 20, 23}) && t.wMinute >= 48); })
        .set(21, 888, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE XSQ XSQ XSQ nav wngs *", 12>); }),
    at(8458, "XSQ").pre(26, 888, 3).when([] { return sked(830) || sked(1910) || sked(2030) || sked(2330); })
        .act([] { tfc_list(1, 12, "XSQ"); }),
    at(8073).when([] { return t.wHour == 11; }).set(24, 1999, 2).act([] { send_still(plus_blanks<"V BJPN BJPN BJPN DE 3SDKA 3SDKA", 5>); }),
    otherwise().act(chinese_navy),
    at(8570, "XST").when(eh).set(23, 1600, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XST XST XST QRU? [", 12>, "XST", "QINGDAO"); }),
    at(8691, "XST").when(oh).set(23, 1600, 3).act([] { coast_station_ex(plus_blanks<"DE XST XST QRU? [", 14>, "XST", "QINGDAO"); }),
    at(8574, "XSU").when([] { return ct(2000, 400); }).set(22, 1700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSU XSU QRU? [", 12>, "XSU", "YANTAI"); }),
    at(8617, "XSV").when(day).set(24, 1750, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSV XSV XSV QRU? [", 12>, "XSV", "TIANJIN"); }),
    at(8600, "XSV").when(night).set(24, 1750, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSV XSV QRU? [", 14>, "XSV", "TIANJIN"); }),
    at(8582, "XSW").when([] { return oh() && min_period(18, 30); }).set(21, 1888, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSW XSW XSW NX *", 12>); }),
    otherwise("XSW").when([] { return oh_sked(30); }).set(21, 1888, 3).act([] { tfc_list(1, 15, "XSW"); }),
    at(8632, "XSW").when([] { return oh() && in_span(t.wMinute, 18, 29); }).set(21, 1888, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSW XSW XSW NX *", 12>); }),
    otherwise("XSW").when([] { return oh_sked(30); }).set(21, 1888, 3).act([] { tfc_list(1, 15, "XSW"); }),
    otherwise("XSW").set(21, 1888, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSW XSW PSE K", 15>, "XSW", ""); }),
    at(8511, "XSW2").when(eh).set(21, 1888, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSW2 XSW2 QRU? [", 12>, "XSW2", "XIAMEN"); }),
    at(8506, "XSX").pre(23, 1550, 3).when([] { return eh_sked(10); }).act([] { tfc_list(1, 14, "XSX"); }),
    otherwise("XSX").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XSX XSX XSX QRU? [", 12>, "XSX", "FUZHOU"); }),
    at(one_of<8445, 8506>, "XSX").when(night).set(23, 1550, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE XSX XSX XSX wx *", 12>); }),
    at(8700, "XSY").when([] { return ct(100, 900); }).set(24, 1450, 2).qrh(1)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSY XSY QRU? [", 12>, "XSY", "DALIAN"); }),
    at(8546, "XSY").when([] { return ct(2330, 0); }).set(24, 1450, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XSY XSY XSY nav wngs *", 12>); }),
    at(8694, "XSZ").when(oh).set(22, 1500, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE XSZ XSZ QRU? [", 12>, "XSZ", "DALIAN"); }),
    at(8645, "XVG").when([] { return ct(2300, 1100); }).set(21, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE XVG XVG XVG K", 14>, "XVG", "HAIPHONG"); }),
    at(8470, "XVG").pre(21, 1300, 2).when([] { return eh_sked(15); }).act([] { tfc_list(1, 16, "XVG"); }),
    otherwise("XVG").when([] { return ct(2200, 600); }).act([] { send_still(plus_blanks<"CQ CQ CQ DE XVG XVG XVG WX *", 12>); }),
    at(8694, "XVN").when(eh).set(22, 1350, 2).act([] { coast_station_ex(plus_blanks<"CQ CQ DE XVN XVN XVN K", 14>, "XVN", "DANANG"); }),
    at(8590, "XVS").when([] { return oh() && min_period(48, 53); }).set(24, 1840, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE DE XVS XVS XVS WX *", 11>); }),
    at(8590, "XVS").when([] { return !(oh() && min_period(48, 53)) && (ct(100, 130) || ct(430, 500) || ct(800, 830) || ct(1200, 1500) ||
                                                                       ct(1730, 1830) || ct(2100, 2200)); })
        .set(24, 1940, 2).act([] { coast_station_ex(plus_blanks<"VVV VVV VVV DE XVS8 XVS8 XVS8 K", 16>, "XVS", "HOCHIMINH"); }),
    at(8678, "XVS").when([] { return ct(2200, 100); }).set(24, 1940, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE XVS XVS XVS K", 16>, "XVS", "HOCHIMINH"); }),
    at(8468, "XXV23").set(24, 1555, 2).act([] { send_cond_par("CTAE CTAE CTAE DE XXV23 XXV23 XXV23 K", 4); }),
    at(8710, "XYR7").when([] { return hl(6) || ct(800, 1000) || ct(1200, 1400) || ct(1600, 2200); }).set(24, 1555, 1).qrh(1).hand(1)
        .act([] { send_times("CQ CQ CQ DE XYR7 XYR7 qsx 8mhz ", 3); send_stack(" k"); }),
    at(8584, "Y5M").when([] { return ct(500, 1500); }).set(25, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE Y5M Y5M Y5M QSX 8 MHZ K", 12>, "Y5M", "RUEGEN"); }),
    at(8668, "YIR").pre(24, 600, 3).when([] { return ct(1330, 1355); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE DE YIR YIR YIR WX *", 12>); }),
    otherwise("YIR").act([] { send_still(plus_blanks<"DE YIR", 3>); }),
    at(8502, "YJM").when([] { return min_period(20, 25); }).set(17, 1900, 1)
        .act([] { bug(); send_stack("CQ CQ CQ DE YJM YJM QSX 8 MHZ K"); }),
    at(8472, "YKI").when([] { return ct(1000, 1015) || ct(1500, 1515); }).set(KEEP, 1200).act([] { port_radio("YKI"); }),
    at(8667, "YPO").when([] { return day() && ml(15); }).act([] { send_vvv("YPO"); }),
    at(8667, "YKM5").when([] { return day() && min_period(30, 45); }).set(KEEP, 1200).act([] { port_radio("YKM5"); }),
    at(8446, "YLQ").when(night).set(23, 1250, 3).act(ylq_coast_cq),
    at(8545, "YLQ").when([] { return ct(900, 1500); }).set(23, 1250, 3).act(ylq_coast_cq),
    at(8506, "YLQ").when([] { return ct(1500, 2100); }).set(23, 1250, 3).act(ylq_coast_cq),
    at(8456, "YQI").pre(22, 1050, 3).when([] { return oh_sked(25); }).act([] { tfc_list(3, 22, "YQI"); }),
    otherwise("YQI").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE YQI YQI YQI QSX 8 MHZ K", 12>, "YQI", "CONSTANTA"); }),
    at(8700, "YUR").pre(20, 1150, 3).when([] { return eh_sked(5); }).act([] { tfc_list(1, 12, "YUR"); }),
    otherwise("YUR").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE YUR YUR YUR QSX 8 MHZ K", 12>, "YUR", "RIJEKA"); }),
    at(8714, "YUT3").when([] { return ct(0, 24) || ct(600, 630) || ct(1200, 1230); }).set(22, 1300, 2).act([] { rcvg_obs_msg("YUT3"); }),
    at(8461, "YVG").when(night).set(22, 1400, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE YVG YVG YVG QSX 8 MHZ K", 12>, "YVG", "GUAIRA"); }),
    at(8696, "ZAD").when([] { return ct(600, 1800); }).set(24, 1200, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZAD ZAD ZAD K", 12>, "ZAD", "DURRES"); }),
    at(8642, "ZBH").when([] { return ct(1718, 1728) || ct(2118, 2128); }).set(19, 1800, 1).act([] { send_cq_anm("ZBH", "WX *"); }),
    at(8449, "ZKR").set(21, 1940, 0)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZKR ZKR ZKR QSX CH 5/6 K", 12>, "ZKR", "RAROTONGA"); }),
    at(8668, "ZLA").pre(22, 1200, 3).when([] { return oh_sked(40); }).act([] { tfc_list(1, 14, "ZLA"); }),
    otherwise("ZLA").act([] { send_still(plus_blanks<"CQ CQ CQ DE ZLA ZLA ZLA QSX 8 MHZ K", 12>); }),
    at(8504, "ZLB").pre(22, 1200, 3).when([] { return eh_sked(40); }).act([] { tfc_list(1, 14, "ZLB"); }),
    otherwise("ZLB").when(night).act([] { send_still(plus_blanks<"CQ CQ CQ DE ZLB ZLB ZLB QSX 8 MHZ K", 12>); }),
    at(8601, "ZLO").when([] { return ct(1900, 700); }).set(20, 900, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ZLO ZLO ZLO", 12>); }),
    at(8504, "ZLW").when(day).set(22, 1200, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE ZLW ZLW ZLW QSX 8 MHZ K", 12>); }),
    at(8534, "ZPK").when([] { return ct(2200, 400); }).set(21, 1100, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZPK ZPK ZPK K", 12>); }),
    at(8070, "ZRH").act([] { rtlx_cond("ZRH ", 850, 75, 5); }),
    at(8122, "ZRH").when([] { return t.wSecond % 2 != 0; }).act(zrh_cxr_exchange),
    at(one_of<8575, 8606>, "ZRH").when([] { return ct(600, 1800); }).set(22, 1150, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZRH ZRH ZRH QSX 8 MHZ K", 12>); }),
    at(8472, "ZRQ").when([] { return ct(1600, 2200); }).set(22, 1100, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZRQ ZRQ ZRQ K", 12>); }),
    at(8487, "ZRX").when([] { return ct(1000, 2000); }).set(21, 1000, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ZRX ZRX ZRX", 12>); }),
    at(8461, "ZSC").when([] { return t.wMinute >= 30 && in_set(t.wHour, {9, 17}); }).set(18, 940, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZSC ZSC ZSC HR WX *", 14>); }),
    at(8461, "ZSC").when([] { return ct(630, 645) || ct(900, 915) || ct(1700, 1715); }).set(KEEP, 940, 4).act([] { navarea_vii("ZSC"); }),
    at(8688, "ZSC").pre(18, 940, 4).when([] { return eh_sked(5); }).act([] { tfc_list(1, 15, "ZSC"); }),
    otherwise("ZSC").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ZSC ZSC ZSC QSX 8 MHZ K", 12>, "ZSC", "CAPETOWN"); }),
    at(8576, "ZSD").when(night).set(20, 1000, 3).qrh(2).act([] { send_still(plus_blanks<"CQ CQ CQ DE ZSD ZSD ZSD K", 12>); }),
    at(8566, "ZSJ").when([] { return ct(800, 1600); }).set(19, 950, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ZSJ ZSJ ZSJ", 12>); }),
    at(8220, "ZSV").when([] { return t.wHour % 3 == 0; }).set(20, 900, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ZSV ZSV ZSV", 10>); }),
    at(8554, "3BM").pre(22, 840, 2).when([] { return t.wMinute >= 30 && in_set(t.wHour, {1, 4, 8, 13, 16, 20}); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 3BM 3BM 3BM NAV WRNGS AND WEATHER *", 11>); }),
    otherwise("3BM")
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 3BM 3BM 3BM QSX CH 3/5 8/12/22 MHZ + K", 12>, "3BM", "MAURITIUS"); }),
    at(8690, "3DP3").when([] { return ct(400, 1000); }).set(18, 1800, 1).qrh(2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 3DP3 3DP3 3DP3 GE QRU? QRU QSX 8 MHZ CH 5 AND 6 AR", 6>); }),
    at(8472, "3SB").when(oh).set(21, 1300, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE 3SB 3SB 3SB QRU? [", 12>); }),
    at(8530, "3SW").when([] { return ct(1200, 1600); }).set(21, 1350, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 3SW 3SW 3SW QRU? [", 12>); }),
    at(8473, "4PB").when([] { return cond(8); }).set(24, 1640, 1).act([] { small_coast_station("4PB", 129); }),
    at(8588, "4WD").when([] { return t.wMinute % 26 == 0; }).set(27, 555, 1).qrh(2)
        .act([] { bug(); send_stack("CQ CQ CQ DE 4WD 4WD 4WD QRU QRU? K"); }),
    at(8485, "4XO").pre(24, 1400, 3).when([] { return oh_sked(45); }).act([] { tfc_list(3, 17, "4XO"); }),
    otherwise("4XO").act([] { coast_station_ex(plus_blanks<"CQ DE 4XO QSX 8C K", 1>, "4XO", "HAIFA"); }),
    at(8103).act(_4xz),
    at(8435).when(od).act(_4xz),
    at(8449, "5AB").when([] { return ct(500, 1700); }).set(24, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 5AB 5AB 5AB K", 12>, "5AB", "BENGHAZI"); }),
    at(8514, "5AT").set(24, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 5AT 5AT 5AT QSX 8 MHZ K", 12>, "5AT", "TRIPOLI"); }),
    at(8623, "5BA").set(28, 740, 4).act([] {
        // The message is split over two adjacent string literals, which the compiler joins into
        // one before plus_blanks receives it. Inserting a comma or other token between them would
        // break that join. No when() guard is attached to this row, only set(28, 740, 4); 28 is
        // the largest first set value anywhere in the table. The text names 8623 and 16885 kHz,
        // but the row is listed at 8623 only. The call and the place name are passed to
        // coast_station_ex as separate arguments after the padded text.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE 5BA 5BA 5BA ON 8623/16885 KHZ QTC P3FR2 P3IG2 SYNK 5BNY QRU? QSX ON 8 AND 16 MHZ "
                                     "COMMON CHANNELS DE 5BA K K K", 13>,
                         "5BA", "CYPRUS");
    }),
    at(8698, "5OW").when([] { return ct(900, 1000); }).set(22, 1200, 2).act([] { rcvg_obs_msg("5OW"); }),
    at(8464, "5RS8").when([] { return ml(2) && (h(5) || h(8)); }).set(26, 777, 1)
        .act([] { bug(); send_stack("CQ CQ DE 5RS8 5RS8 QRU? NIL QSX 8 MHZ K"); }),
    at(8464, "5RS").when([] { return sked(502) || sked(802); }).set(20, 777, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 5RS 5RS 5RS WX *", 15>); }),
    at(8572, "5TA").when([] { return min_period(33, 45) && in_set(t.wHour, {10, 12, 16}); }).set(24, 722, 1)
        .act([] { send_stack("CQ CQ CQ DE 5TA 5TA 5TA HR NIL = QRU? OBS? QSX 512 K"); }),
    at(8726, "5VA8").when([] { return ct(600, 630) || ct(1800, 1830); }).set(21, 1000, 2).act([] { rcvg_obs_msg("5VA8"); }),
    at(8441, "5ZF2").when([] { return ml(10) && t.wHour % 6 == 0; }).set(23, 1100, 2)
        .act([] { bug(); send_stack("CQ CQ CQ DE 5ZF2 5ZF2 QRU? QSX 8 MHZ K"); }),
    at(8690, "6VA").when([] { return ml(30) && (h(10) || h(22)); }).set(24, 1350, 3).qrh(1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 6VA 6VA 6VA M%T%O", 16>); }),
    at(8690, "6VA").when([] { return t.wHour % 15 == 8; }).set(24, 1350, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE 6VA 6VA 6VA K", 15>); }),
    at(8538, "6WW").when([] { return t.wDay % 3 == 1; }).set(26, 1400, 2)
        .act([] { send_still(plus_blanks<"VVV  VVV  DE  6WW  6WW", 10>); }),
    at(8998, "6WW").when([] { return t.wDay % 3 == 2; }).set(26, 1400, 2).act([] { send_still(plus_blanks<"VVV  DE  6WW", 10>); }),
    at(8465, "6YI").when([] { return ct(1100, 2300); }).set(22, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 6YI 6YI 6YI QSX 8 MHZ K", 12>, "6YI", "KINGSTON"); }),
    at(8441, "7OA").when([] { return ct(400, 1000); }).set(21, 1300, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE 7OA 7OA 7OA K", 12>, "7OA", "ADEN"); }),
    at(8698, "7TF").when([] { return in_span(t.wHour, 22, 23); }).set(24, 950, 3).act([] {
        // The transmitted text says 7TF8, while the call passed to at() and coast_station_ex is
        // 7TF. XVS8 and XVS follow the same pattern. The QSW 8698 KHZ in the text matches this
        // row's frequency, but the 8367 to 8369 kHz values it lists do not appear as rows anywhere
        // in this table. plus_blanks gets 2 here. Only 4XO's 1 is smaller among coast_station_ex
        // rows.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE 7TF8 7TF8 7TF8 QSX 8367/8367.5/8368/8369 KHZ QSW 8698 KHZ H24 TKS K = =", 2>, "7TF",
                         "BOUFARIK");
    }),
    at(8449, "8PO").when([] { return ct(1000, 1400); }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 8PO 8PO 8PO K", 12>); }),
    at(8433, "8PO").set(KEEP, KEEP, 3).act([] { sitor_marker(1600, 15, "8PO"); }),
    at(8708, "8RB").when([] { return ct(2200, 1000); }).set(22, 1200, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 8RB 8RB 8RB K", 12>); }),
    at(8700, "9AR").pre(23, 1300, 3).when([] { return oh_sked(15); }).act([] { tfc_list(1, 11, "9AR"); }),
    otherwise("9AR").when(night).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9AR 9AR 9AR QSX 8 MHZ K", 12>, "9AR", "RIJEKA"); }),
    at(8696, "9GX").when([] { return t.wMinute <= 4 && in_set<"8..11,18..21">(t.wHour); }).set(27, 940, 1).act(nine_gx_call),
    at(8710, "9HD").when([] { return ct(830, 900) || ct(1230, 1300) || ct(1530, 1600); }).set(27, 1100, 2)
        .act([] { small_coast_station("9HD", 1); }),
    at(8525, "9KK").pre(22, 1150, 3).when([] { return oh_sked(20); }).act([] { tfc_list(1, 13, "9KK"); }),
    otherwise("9KK").when(day).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9KK 9KK 9KK QSX 8 MHZ K", 12>, "9KK", "KUWAIT"); }),
    at(8710, "9LL").when([] { return t.wHour == 9 && t.wMinute <= 14; }).set(22, 1950, 1).qrh(1)
        .act([] { bug(); send_stack("VVV  VVV  CQCQ DE 9LL 9LL NAV WNG *"); }),
    at(8698, "9MG").when([] { return t.wMinute >= 49 && in_set(t.wHour, {1, 5, 9, 13, 17, 21}); }).set(21, 1840, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 9MG 9MG 9MG WX *", 15>); }),
    at(8698, "9MG").pre(21, 1840, 3).when([] { return sked(130) || sked(530) || sked(930) || sked(1330) || sked(1730) || sked(2130); })
        .act([] { tfc_list(1, 18, "9MG"); }),
    otherwise("9MG").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9MG 9MG 9MG K", 15>, "9MG", "PENANG"); }),
    at(8530, "9VG25").when([] { return eh_sked(20); }).set(24, 1500, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ DE 9VG25 9VG25 8530 KHZ QSX 8MHZ CH 1/3/4/9/8/10 K", 15>); }),
    at(8530, "9VG").when([] { return eh_sked(25); }).set(24, 1500, 3).act([] { tfc_list(1, 7, "9VG"); }),
    at(one_of<8476, 8609>, "9VG").when([] { return ct(2200, 1400); }).set(24, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9VG 9VG 9VG QSX 8 MHZ K", 12>, "9VG", "SINGAPORE"); }),
    at(one_of<8631, 8191>, "9MB").set(22, 1400, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE 9MB 1/2/3", 2>); }),
    at(8437, "9WH").when([] { return ct(0, 1200); }).set(24, 1100, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE 9WH 9WH 9WH K", 12>, "9WH", "KOTAKINABALU"); }),
    at(8522, "9WW20").when([] { return t.wHour % 4 == 3; }).set(23, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV DE 9WW20 9WW20", 10>); }),
    at(8441, "9YL").when([] { return (ml(30) && in_set(t.wHour, {1, 6, 9, 13, 15})) || (mh(29) && in_set(t.wHour, {17, 21})); })
        .set(23, 540, 1).act([] { send_still(plus_blanks<"VVV DE 9YL 9YL 9YL WX *", 15>); }),
    at(8711, "9YL").pre(24, 540, 1).when([] { return ml(5) && in_set(t.wHour, {1, 6, 9, 13, 15, 17, 21}); })
        .act([] { tfc_list(1, 25, "9YL"); }),
    otherwise("9YL").act([] { coast_station_ex(plus_blanks<"VVV DE 9YL 9YL 9YL K", 15>, "9YL", "TRINIDAD"); }),
};

}  // namespace

// rows lives in an unnamed namespace, so no other file can name it; the rest of the program
// reaches this table only through this constant. Passing rows as a template argument to plan_part,
// together with 8, requires rows to have static storage duration, which a namespace-scope
// constexpr array has. Because rows is constexpr, its contents are fixed when the file is
// compiled. Any edit to a row, its guard or its message text takes effect only after a rebuild.
const band_rows band_8_coast_wkm_9 = plan_part<rows, 8>;
