// The band plan of 1000-1999 kHz: bug-keyed call-ups of a military net,
// aeronautical and air-warning stations.
#include "bandplan/band_1/parts.h"

namespace {

// Most rows are ungated bug-keyed call-ups, and those gated on t.wHour > 12 play only in hours
// 13..23. Several kHz hold more than one row. 1688 holds three (XACD, XACJ and panam_grace_net),
// and 1682 and 1638 hold three each. 1708, 1658 and 1618 hold two each.
constexpr band_row rows[] = {
    heading("bug-keyed call-ups of a military net, aeronautical and air-warning stations"),
    at(1745, "XACG").act([] { send_cond_bug("VVVV DE XACG XACG K"); }),
    at(1740, "XANY").act([] { send_cond_bug("VVVV DE XANY XANY K"); }),
    at(1735, "XACM").act([] { send_cond_bug("XACG XACG XACG DE XACM 1 K"); }),
    at(1727, "KIS").act([] { send_cond_bug("vvvv DE KIS K"); }),
    at(1725, "XACH").act([] { send_cond_bug("XACI XACI XACI DE XACH K"); }),
    at(1720, "XAOE").act([] { send_cond_bug("XAOC XAOC XAOC DE XAOE K"); }),
    at(1715, "XAOC").act([] { send_cond_bug("XAOE DE XAOC K"); }),
    at(1708, "XACM").act([] { send_cond_bug("XACX XACX XACX DE XACM K"); }),
    at(1708, "XACI").act([] { send_cond_bug("XACX XACX XACX DE XACI K"); }),
    at(1703, "XAOH").act([] { send_cond_bug("XAOC DE XAOH K"); }),
    at(1698, "XADB").act([] { send_cond_bug("XADA  XADA  XADA DE XADB K"); }),
    at(1696, "KIS").act([] { send_cond_bug("VVV DE KIS K"); }),
    at(1693, "XAOG").act([] { send_cond_bug("XAOH DE XAOG K"); }),
    at(1688, "XACD").when([] { return t.wHour > 12 && ml(15); }).act([] { send_cond_bug("XACJ XACJ DE XACD K"); }),
    at(1688, "XACJ").when([] { return t.wHour > 12 && mh(44); }).act([] { send_cond_bug("XACR XACR XACR DE XACJ HR 1 K"); }),
    at(1682, "XADA").act([] { send_cond_bug("XADD  XADD  XADD  XADD   DE XADA K"); }),
    at(1682, "XACW").act([] { send_cond_bug("XACU XACU DE XACW K"); }),
    at(1682, "XACU").act([] { send_cond_bug("XACW DE XACU K"); }),
    at(1658, "XACC").act([] { send_cond_bug("XACU DE XACC K"); }),
    at(1658, "XANC").act([] { send_cond_bug("XANY XANY XANY DE XANC XANC K"); }),
    at(1653, "XACE").when([] { return t.wHour > 12; }).act([] { send_cond_bug("XACR XACR XACR DE XACE K"); }),
    at(1638, "WSG").act([] { send_cond_bug("WWA3 WWA3 DE WSG WSG K"); }),
    at(1638, "XACJ").act([] { send_cond_bug("XACR XACR DE XACJ K"); }),
    at(1638, "VRT").act([] { send_cond_bug("DE VRT VRT K"); }),
    at(1628, "XACH").when([] { return t.wHour > 12; }).act([] { send_cond_bug("XACB XACB XACB DE XACH K"); }),
    at(1620, "XACO").act([] { send_cond_bug("XACL XACL DE XACO XACO K"); }),
    at(1618, "PZP").act([] { gnd_ans_acft("PZP"); }),
    at(1618, "KCZ").act([] { send_cond_bug("KIS KIS DE KCZ KCZ K"); }),
    at(1608, "XACP").act([] { send_cond_bug("XACV XACV DE XACP XACP K"); }),
    at(1688).act(panam_grace_net),
    at(1678, "FDC").set(19, 1000, 4).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(1842).act([] { duplex_fix_ncs(3, russian_af_net_1, 3); }),
    at(1971, "A8K").act([] { Air_Warning_Message("A8K"); }),
};

}  // namespace

// Turns the military rows into a band part; each kHz here divided by 1000 gives 1.
const band_rows band_1_military = plan_part<rows, 1>;
