// After the historical block: two cipher exchanges heard from both ends on
// fixed days, and the cold-war military nets.
#include "bandplan/band_8/parts.h"

namespace {

// Each exchange is two rows with identical when() tests: 8922 and 8228 both need wDay 2 at hour
// 14, and 8011 and 8647 both need wDay 22 at hour 8, so both ends hold in the same hour. Changing
// one condition alone would leave one end active without the other.
constexpr band_row rows[] = {
    heading("cipher exchanges and military nets"),
    // cipher exchanges on fixed days, both ends
    at(8922, "SAI").when([] { return t.wDay == 2 && t.wHour == 14; }).set(21, 1900, 1).act([] {
        send("ZGL ZGL ZGL DE SAI SAI SAI QTC QSA? K");
        wait(11);
        send("SAI = WSWPL XYQFJ IVPEI PUQRZ QJZGS QMYEP UPDJM BBLQJ LMWAT EWACF OSEYN SUSDL QBTWU LLDKU DPFUH PLSLL "
             "YZNLX UVBXE WVUKB  + K");
        wait(9);
        // Each of the four exchange actions in this file ends with this same call.
        send_stack("]");
    }),
    at(8228, "ZGL").when([] { return t.wDay == 2 && t.wHour == 14; }).set(24, 1100, 2).act([] {
        send("SAI DE ZGL QSA4 QRV K");
        // On the answering side, the pause of 70 between QRV and QSL is the longest in these rows,
        // against pauses of 11 and 9 on the calling side.
        wait(70);
        send("SAI DE ZGL QSL K");
        wait(3);
        send_stack("]");
    }),
    at(8011, "DRK").when([] { return t.wDay == 22 && t.wHour == 8; }).set(21, 1900, 1).act([] {
        send("WAB WAB WAB DE DRK DRK DRK QTC QSA? K");
        wait(11);
        send("DRK = BHQLP LPRFJ EUIZA ZOXJS VIOJJ MPOVU CPUOK ESXDL WTVOL PSMGR QWSFZ EQBCR ZVYJG EUMIZ GDABO WGKKA "
             "AXAXE SJUJA + K");
        wait(9);
        send_stack("]");
    }),
    at(8647, "WAB").when([] { return t.wDay == 22 && t.wHour == 8; }).set(24, 1100, 2).act([] {
        send("DRK DE WAB QSA4 QRV K");
        wait(70);
        send("DRK DE WAB QSL K");
        wait(3);
        send_stack("]");
    }),
    step(stn),
    // cold-war military nets
    at(8075).when([] { return eh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(8179).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(8056).act(nato_radio_silence),
    at(8169).when([] { return eh() && day(); }).act(pol_mil_qtc5l),
    at(8268).act([] { katokana_qtc(4, 20); }),
    at(8925).act([] { katokana_qtc(4, 20); }),
    at(8321, "N#2").when([] { return cond(6); }).set(17, KEEP, 1).katokana(1).act([] { send("5Ct 5Ct DE N#2 N#2 K"); send_stack(""); }),
    at(8138).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 130); }),
    at(8022).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 131); }),
    at(8868).when([] { return t.wMinute % 4 == 0; }).act([] { vorlan_broadcast(1, 0); }),
    at(8054).act([] { qsl(call4l()); }),
    at(8062).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 3); }),
    at(8067).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _12tank_div); }),
};

}  // namespace

// band_8_nets is the ninth of the ten parts in band_8_parts, after band_8_hist and before
// band_8_background; plan_part takes this file's rows and 8.
const band_rows band_8_nets = plan_part<rows, 8>;
