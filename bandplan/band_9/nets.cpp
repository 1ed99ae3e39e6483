// The 9 MHz band plan: dated cipher exchanges and military cipher nets.
#include "bandplan/band_9/parts.h"

namespace {

// Each dated exchange is a pair of rows with the same day_hour() arguments: one side sends and the
// other receives, each on its own frequency. Moving one side's date needs the same change on the
// other side. The military nets below carry no calls, and several of them have no when() test.
constexpr band_row rows[] = {
    heading("dated cipher exchanges and military cipher nets"),
    // once a month, each side on its own kHz
    at(9577, "JAS").when([] { return day_hour(3, 13); }).set(21, 1700, 1).act([] {
        // The first argument is the call-up: UFA's call three times, then JAS's. The second is the
        // message, which opens with JAS = and ends with + K.
        cipher_send("UFA UFA UFA DE JAS JAS JAS QTC QSA? K",
                    "JAS = ZGLMX IBCZE SINUP FVIEM IEGGJ FATAV PBHEN XXLTW ZALHI OSTQR VATZO QCINX CJRHK SIYQZ BXGLB "
                    "SHQMA WMULB NGEFI  + K");
    }),
    at(9301, "UFA").when([] { return day_hour(3, 13); }).set(24, 1100, 4)
        .act([] { cipher_receive("JAS DE UFA QSA4 QRV K", "JAS DE UFA QSL K", 3, "]"); }),
    at(9688, "TXW").when([] { return day_hour(23, 12); }).set(21, 1900, 1).act([] {
        // The layout is the same for TXW calling AKC. AKC's reply row below shares day_hour(23,
        // 12).
        cipher_send("AKC AKC AKC DE TXW TXW TXW QTC QSA? K",
                    "TXW = TBXPS TRCJQ IRUDE CQNSP DRGLQ AKIRN SVXUH ZTBIP QOWAM MACJK GCUIJ YQLZE DGHFW SNZUA FBJOM "
                    "TAZFZ HIGFO VATTQ + K");
    }),
    at(9911, "AKC").when([] { return day_hour(23, 12); }).set(24, 1100, 4)
        .act([] { cipher_receive("TXW DE AKC QSA4 QRV K", "TXW DE AKC QSL K", 3, "]"); }),
    at(9433, "XRM").when([] { return day_hour(28, 16); }).set(21, 1900, 1).act([] {
        // XRM calls AGY on day_hour(28, 16). AGY's reply differs from the other two replies by
        // putting OK before the ] in its last argument.
        cipher_send("AGY AGY AGY DE XRM XRM XRM QTC QSA? K",
                    "XRM = XTPWV YLATA KJKBJ NDHMH SMTND SLYJB EVGVA VVYLE YYNQE SUJOB JJPJD GAZLI ZQEAU EHMID CEUPU "
                    "NVBMQ QFFQU GCZUH + K");
    }),
    at(9663, "AGY").when([] { return day_hour(28, 16); }).set(24, 1100, 4)
        .act([] { cipher_receive("XRM DE AGY QSA4 QRV K", "XRM DE AGY QSL K", 3, "OK ]"); }),
    step(stn),
    // military cipher nets
    at(9917).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(9081).when([] { return oh() && day(); }).act(pol_mil_qtc5l),
    step().set(KEEP, KEEP, 2),
    at(one_of<9087, 9377, 9888>).act([] { katokana_qtc(4, 20); }),
    at(9808).act([] { katokana_qtc(4, 100); }),
    step().set(KEEP, KEEP, 4),
    at(9757).when([] { return t.wMinute % 2 != 0; }).act([] { qtc_after(call4l(), 1, 20, 0, 3, 131); }),
    at(9287).when([] { return day() && t.wSecond % 2 != 0; }).act(figure_message),
    at(9862).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 3); }),
    at(9182).act([] { duplex_osn(5, 1); }),
    at(9847).act([] { qsl(call4l()); }),
    at(9827).act(peleng_network),
};

}  // namespace

// This is the sixth of the seven parts that plan.cpp lists, after band_9_hist and before
// band_9_background.
const band_rows band_9_nets = plan_part<rows, 9>;
