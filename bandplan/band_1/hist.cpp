// The band plan of 1000-1999 kHz: hist: spark-era ships at 1000 kHz and other
// early stations; fixed military tapes and nets; hist: early army nets.
#include "bandplan/band_1/parts.h"

namespace {

// The five spark rows share 1000 kHz and differ in their cond gate (3, 3, 4, 5, 4) and their set
// values. All of them except KBC use hand(1); KBC calls bug() before sending instead. VEU and CIK
// play only in hours 0..11 and call stn() before send_cond. The NATO row at 1723 needs oh() and a
// minute that is a multiple of four, such as 0, 4 or 56. wehrmacht_low_level answers on any of
// eight fixed kHz.
constexpr band_row rows[] = {
    heading("hist: spark-era ships at 1000 kHz and other early stations"),
    hist_section(),
        at(1000, "KBW").when([] { return cond(3); }).set(14, 560, 1).hand(1).act([] { send_spark("< < < KAG KAG KAG V KBW K"); }),
        at(1000, "KBR").when([] { return cond(3); }).set(15, 540, 2).hand(1).act([] { send_spark("< KAF KAF KAF V KBR KBR K"); }),
        at(1000, "KBW").when([] { return cond(4); }).set(13, 550, 3).hand(1).act([] { send_spark("< < ^ ^ KAJ KAJ KAJ V KBW K"); }),
        at(1000, "KBC").when([] { return cond(5); }).set(12, 530, 4).act([] { bug(); send_spark("<  KBW KBW KBW V KBC K"); }),
        at(1000, "KBL").when([] { return cond(4); }).set(16, 520, 5).hand(1).act([] { send_spark("<<< KAG KAG KAG V KBL + K"); }),
        at(1724, "VEU").when([] { return t.wHour <= 11; }).act([] { stn(); send_cond("CIT CIT CIT V VEU VEU VEU K"); }),
        at(1780, "CIK").when([] { return t.wHour <= 11; }).act([] { stn(); send_cond("CIV CIV CIV V CIK CIK CIK K"); }),
        at(1175).act([] { auto_morse(60); }),
        at(1790, "FAN").when([] { return h(21); }).act([] { send_vvv("FAN"); }),
    end_section(),

    heading("fixed military tapes and nets"),
    at(1731, "J7XD").set(20, 950, 3).act([] { send_still_f1("J7XD J7XD J7XD = D3QK D3QK D3QK ar "); }),
    at(1970, "DHJ49").set(19, 800, 4).act([] { send_still("VVV VVV VVV DHJ49 DHJ49 DHJ49 VVV VVV VVV                "); }),
    at(1652, "WXE").act([] { send_vvv("WXE"); }),
    at(1666).act([] { usarmy_fixed_net(usarmy_fixed_net_43, 2); }),
    at(1682).act([] { usarmy_fixed_net(usarmy_fixed_net_42, 2); }),
    at(1723).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(1777).act([] { british_army(british_army_army_net_8, 5); }),
    at(1632).act([] { british_army(british_army_div_net_4, 6); }),

    heading("hist: early army nets"),
    hist_section(),
        at(1034, "FJT").when(eh).act([] { polish_army_old("FJT", "MOR"); }),
        at(1154, "WCH").when(oh).act([] { polish_army_old("WCH", "RUN"); }),
        at(one_of<1221, 1319, 1431, 1552, 1673, 1751, 1824, 1976>).act(wehrmacht_low_level),
    end_section(),
};

}  // namespace

// Turns these rows into a band part; each kHz here divided by 1000 gives 1.
const band_rows band_1_hist = plan_part<rows, 1>;
