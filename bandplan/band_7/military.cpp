// The 7 MHz band plan: aeronautical and military stations.
#include "bandplan/band_7/parts.h"

namespace {

// Entries from step().set(...) to step(stn) form one group that depends on its order. The markers
// inside it rely on the settings given at its start, so an entry moved outside the group, or
// placed after step(stn), loses them. The FDY entries split the month by day: 1–7, 8–14, 15–20 and
// 21–31, so every day of the month falls in exactly one of them. The rea4 entries cover the year
// in two-month spans, one span for each frequency. The pvo(0) entries have one month each, from 1
// to 11, and month 12 has no pvo(0) entry.
constexpr band_row rows[] = {
    heading("aeronautical and military stations"),
    // the aeronautical fixed network
    at(7386, "A2FT").act([] { send_cond_bug("VVV VVV   A2GR  A2GR  DE A2FT A2FT K"); }),
    at(7550, "5HX").when([] { return night() && oh(); }).act([] { aero_fixed("5HX", "5HD21", 5); }),
    otherwise("5HX").when([] { return night() && !oh(); }).act([] { aero_fixed("5HX", "5HD6", 5); }),
    at(7670, "T3T").when(oh).act([] { aero_fixed("T3T", "T2U", 5); }),
    otherwise("5VX").act([] { send_cond("vvv 5VX 5VX K"); }),
    at(7700, "AVO2").when(oh).act([] { aero_fixed("AVO2", "AWT", 5); }),
    otherwise("AWT").act([] { aero_fixed("AWT", "AVO2", 5); }),
    at(7722, "5ST").act([] { aero_fixed("5ST", "5SN", 5); }),
    at(7725, "3DN").when(day).act([] { aero_fixed("3DN", "FOV", 5); }),
    at(7777, "ZUJ").when([] { return oh() && in_span(t.wMinute, 0, 29); }).act([] { aero_fixed("ZUJ", "FKP", 5); }),
    otherwise("ZUJ").when([] { return !oh() && in_span(t.wMinute, 0, 29); }).act([] { aero_fixed("ZUJ", "4XL", 5); }),
    otherwise("5YD").when([] { return oh() && in_span(t.wMinute, 30, 59); }).act([] { aero_fixed("5YD", "ZUJ", 5); }),
    otherwise("ZUJ").when([] { return !oh() && in_span(t.wMinute, 30, 59); }).act([] { send_vvv("ZUJ"); }),
    at(7902, "5SN").when(eh).act([] { aero_fixed("5SN", "5ST", 5); }),
    at(7905, "5AH").when(oh).act([] { aero_fixed("5AH", "5AF", 5); }),
    otherwise("5AH").act([] { send_cond_bug("5AF  5AF  5AF  DE  5AH  K"); }),
    at(7912, "HAM").act([] { aero_fixed("HAM", "ZAT", 3); }),
    at(7810, "CAK").when(night).act([] { send_vvv("CAK"); }),
    at(7692, "FIZ1").when([] { return min_period(20, 30); }).act([] { send_vvv("FIZ1"); }),
    at(7692, "FGU3").when([] { return day() && min_period(30, 40); }).act([] { clg_cond("FGG6", "FGU3", 2); }),
    // aeronautical weather and a bearing
    at(7215, "ZWMV").when([] { return in_set<"10..13,40..43">(t.wMinute); }).set(27, 888, 2).act([] { aero_wx("ZWMV"); }),
    at(7832, "9GC").when([] { return min_period(5, 15); }).set(22, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 9GC 9GC 9GC WX", 12>); }),
    at(7500, "3XM")
        .when([] {
            // There are nine separate windows of ten minutes each, all written as start and end
            // times of the same form. For example, ct(745, 755) and ct(1245, 1255) each cover ten
            // minutes, starting at a quarter to the hour. Add or remove a window by editing this
            // list alone. The settings and the message that follow apply to every window.
            return ct(20, 30) || ct(330, 340) || ct(630, 640) || ct(745, 755) || ct(930, 940) || ct(1245, 1255) ||
                   ct(1540, 1550) || ct(1840, 1850) || ct(2120, 2130);
        })
        .set(21, 1400, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE 3XM 3XM 3XM WX", 12>); }),
    at(7415, "FHZ").when(od).act([] { aero_qte(2, "FHZ"); }),
    // French air-force markers, keyed with the settings of this step
    step().set(19, 1000, 4),
    at(7399, "FDC").when(em).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(7472, "FDC").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(7572, "FDC").when(od).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(7834, "FDC").when(ed).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC FDC FDC AR", 16>); }),
    at(7378, "FDC3").when([] { return ed() && eh(); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC3 FDC3 FDC3 AR", 16>); }),
    otherwise("FDE2").when([] { return od() && eh(); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE2 FDE2 FDE2 AR", 16>); }),
    at(7408, "FDC7").when([] { return t.wHour == 12; }).set(KEEP, KEEP, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC7 FDC7 FDC7 AR", 16>); }),
    at(7805, "FDC23").when(oh).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDC23 FDC23 FDC23 AR", 15>); }),
    at(7638, "FDE14").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDE14 FDE14 FDE14 AR", 15>); }),
    at(7476, "FDG").when(ed).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(7820, "FDG").when(od).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG FDG FDG AR", 18>); }),
    at(7541, "FDG21").when(om).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG21 FDG21 FDG21 AR", 14>); }),
    at(7514, "FDG26").when([] { return in_span(t.wDay, 1, 15); })
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE FDG26 FDG26 FDG26 AR", 13>); }),
    at(7817, "FDI").when(oh).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI FDI FDI AR", 17>); }),
    at(7855, "FDI8").when([] { return t.wHour == 9; }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI8 FDI8 FDI8 AR", 16>); }),
    at(7488, "FDI22").act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 14>); }),
    at(7602, "FDI22").when(od).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 14>); }),
    at(7739, "FDI22").when(ed).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDI22 FDI22 FDI22 AR", 14>); }),
    at(7313, "FDY").when([] { return in_span(t.wDay, 1, 7); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(7470, "FDY").when([] { return in_span(t.wDay, 8, 14); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(7507, "FDY").when([] { return in_span(t.wDay, 15, 20); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    at(7591, "FDY").when([] { return in_span(t.wDay, 21, 31); }).act([] { send_still(plus_blanks<"VVV VVV VVV DE FDY FDY FDY AR", 17>); }),
    step(stn),
    // military stations
    at(7317, "GEH").when([] { return t.wHour % 5 == 0; }).set(17, 900, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE GEH GEH GEH WX *", 24>); }),
    at(7450, "GFN4").when(oh).set(19, 700, 4).act([] { send_cond("VVV VVV VVV V GFN4 GFN4 GFN4 K"); }),
    at(7980).when([] { return oh() && ml(15); }).act([] { simplex_fix_radiocheck(rjf94_net_01_, 5, 1); }),
    at(7980, "RJF94").when([] { return !oh() && ml(15); }).act(rjf94_message),
    // rotas over the months
    at(7319).when([] { return in_span(t.wMonth, 1, 2); }).act(rea4),
    at(7942).when([] { return in_span(t.wMonth, 3, 4); }).act(rea4),
    at(7997).when([] { return in_span(t.wMonth, 5, 6); }).act(rea4),
    at(7018).when([] { return in_span(t.wMonth, 7, 8); }).act(rea4),
    at(7635).when([] { return in_span(t.wMonth, 9, 10); }).act(rea4),
    at(7959).when([] { return in_span(t.wMonth, 11, 12); }).act(rea4),
    at(7088).when([] { return t.wMonth == 1; }).act([] { pvo(0); }),
    at(7311).when([] { return t.wMonth == 2; }).act([] { pvo(0); }),
    at(7633).when([] { return t.wMonth == 3; }).act([] { pvo(0); }),
    at(7890).when([] { return t.wMonth == 4; }).act([] { pvo(0); }),
    at(7950).when([] { return t.wMonth == 5; }).act([] { pvo(0); }),
    at(7071).when([] { return t.wMonth == 6; }).act([] { pvo(0); }),
    at(7095).when([] { return t.wMonth == 7; }).act([] { pvo(0); }),
    at(7373).when([] { return t.wMonth == 8; }).act([] { pvo(0); }),
    at(7857).when([] { return t.wMonth == 9; }).act([] { pvo(0); }),
    at(7910).when([] { return t.wMonth == 10; }).act([] { pvo(0); }),
    at(7987).when([] { return t.wMonth == 11; }).act([] { pvo(0); }),
    at(7913).when(om).act([] { pvo(9); }),
    at(7994).when(em).act([] { pvo(9); }),
    // number senders, coded traffic and a small Belgian net
    at(7988).when(eh).act(chinese_air_def),
    at(7925).when(oh).act(chinese_air_def_60wpm),
    at(7641, "!PL").set(25, 700, 3).act([] { send_cond("NGVC NGVC NGVC DE !PL !PL K"); }),
    at(7439).act([] { aeaf_msg(3); }),
    at(7402).when([] { return sked(730); }).set(19, 750, 2).act([] { send_stack("N2KL N2KL N2KLN2KL N2KL N2KL AR"); }),
    at(7421).when([] { return ct(2050, 2105); }).act(raaf_a2a),
    at(7369).act(ns18_exchange),
    at(one_of<7693, 7750>, "ONY27").act([] { send_cond("ONY24 DE ONY27 ZKJ2 + "); }),
    at(7879, "ONY27").act(ony27_test),
    at(7827, "ONY27").set(24, 1111, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE ONY27 ONY27 ONY27 K", 5>); }),
    at(7301, "MUY").when(night).act([] { send_cond("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
};

}  // namespace

// This constant is the only name these military entries are exported under. The array itself stays
// local to this file, inside the unnamed namespace.
const band_rows band_7_military = plan_part<rows, 7>;
