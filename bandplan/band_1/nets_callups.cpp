// The band plan of 1000-1999 kHz: bug-keyed call-ups of a second military
// net.
#include "bandplan/band_1/parts.h"

namespace {

// Each row keys one fixed text through send_cond_bug, and the rows are not in frequency order. The
// four rows at 1646 kHz form a chain: KKN calls CQ, KLA and KWA57 answer KKN, and KWA58 calls
// KWA57. Only CLI has a .when() test. That test passes for t.wHour 0 to 8 and 23, so at 07:xx it
// passes and at 22:xx it fails.
constexpr band_row rows[] = {
    heading("bug-keyed call-ups of a second military net"),
    at(1760, "XFIQ").act([] { send_cond_bug("XFIC DE XFIQ K"); }),
    at(1765, "XFIC").act([] { send_cond_bug("VVV  XFIQ XFIQ XFIQ XFIQ DE XFIC XFIC K"); }),
    at(1770, "XFIN").act([] { send_cond_bug("XFIC XFIC XFIC DE XFIN HR 3 K"); }),
    at(1772, "XFAE").act([] { send_cond_bug("VVV DE XFAE XFAE TEST +"); }),
    at(1685, "XFBH").act([] { send_cond_bug("VVV DE XFBH K"); }),
    at(1700, "KQT").act([] { send_cond_bug("VVV DE KQT KQT K"); }),
    at(1652, "KQT").act([] { send_cond_bug("KKE436 KKE436 DE KQT KQT K"); }),
    at(1646, "KKN").act([] { send_cond_bug("CQ CQ CQ DE KKN KKN QRU? K"); }),
    at(1646, "KLA").act([] { send_cond_bug("KKN KKN DE KLA KLA K"); }),
    at(1646, "KWA57").act([] { send_cond_bug("KKN KKN DE KWA57 KWA57 K"); }),
    at(1646, "KWA58").act([] { send_cond_bug("KWA57 KWA57 DE KWA58 KWA58 K"); }),
    at(1951, "CLI").when([] { return t.wHour <= 8 || t.wHour == 23; }).act([] { send_vvv("CLI"); }),
};

}  // namespace

// The 1 here matches the 1 passed to band_1_plan. plan.cpp lists this part fourth, after
// band_1_amateur.
const band_rows band_1_nets_callups = plan_part<rows, 1>;
