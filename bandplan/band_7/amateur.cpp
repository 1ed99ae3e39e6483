// The 7 MHz band plan: dated cipher exchanges, the amateur band and its backgrounds.
#include "bandplan/band_7/parts.h"

namespace {

// Each cipher exchange is a pair of rows with the same day and hour test: the sender on one kHz
// with set(21, 1900, 1) and the receiver on another with set(24, 1100, 3). For example, TKX on
// 7227 and NAN on 7707 both run on day 1 in hour 15. The tests for day 30 and day 31 hold only in
// months that have those days. The contest rows test t.wDayOfWeek == 6, which is Saturday in the
// system clock's count that starts at Sunday as 0. The teleprinter and fax rows over 7035-7044
// share t.wSecond % 6 == 0, which holds in seconds 0, 6, ... 54, ten a minute.
constexpr band_row rows[] = {
    heading("cipher exchanges and the amateur band"),
    // cipher exchanges, once a month: the sender and, on another kHz, the receiver
    at(7227, "TKX").when([] { return t.wDay == 1 && t.wHour == 15; }).set(21, 1900, 1)
        .act([] { cipher_send("NAN NAN NAN DE TKX TKX TKX QTC QSA? K", tkx_message); }),
    at(7707, "NAN").when([] { return t.wDay == 1 && t.wHour == 15; }).set(24, 1100, 3)
        .act([] { cipher_receive("TKX DE NAN QSA4 QRV K", "TKX DE NAN QSL K"); }),
    at(7722, "VKB").when([] { return t.wDay == 21 && t.wHour == 18; }).set(21, 1900, 1)
        .act([] { cipher_send("AVS AVS AVS DE VKB VKB VKB QTC QSA? K", vkb_message); }),
    at(7303, "AVS").when([] { return t.wDay == 21 && t.wHour == 18; }).set(24, 1100, 3)
        .act([] { cipher_receive("VKB DE AVS QSA4 QRV K", "VKB DE AVS QSL K"); }),
    at(7322, "BUD").when([] { return t.wDay == 27 && t.wHour == 17; }).set(21, 1900, 1)
        .act([] { cipher_send("AAY AAY AAY DE BUD BUD BUD QTC QSA? K", bud_message); }),
    at(7566, "AAY").when([] { return t.wDay == 27 && t.wHour == 17; }).set(24, 1100, 3)
        .act([] { cipher_receive("BUD DE AAY QSA4 QRV K", "BUD DE AAY QSL K"); }),
    at(7757, "XGC").when([] { return t.wDay == 30 && t.wHour == 15; }).set(21, 1900, 1)
        .act([] { cipher_send("SKW SKW SKW DE XGC XGC XGC QTC QSA? K", xgc_message); }),
    at(7333, "SKW").when([] { return t.wDay == 30 && t.wHour == 15; }).set(24, 1100, 3)
        .act([] { cipher_receive("XGC DE SKW QSA4 QRV K", "XGC DE SKW QSL K"); }),
    at(7288, "LFV").when([] { return t.wDay == 13 && t.wHour == 16; }).set(21, 1900, 1)
        .act([] { cipher_send("BGL BGL BGL DE LFV LFV LFV QTC QSA? K", lfv_message); }),
    at(7111, "BGL").when([] { return t.wDay == 13 && t.wHour == 16; }).set(24, 1100, 3)
        .act([] { cipher_receive("LFV DE BGL QSA4 QRV K", "LFV DE BGL QSL K"); }),
    at(7426, "LXU").when([] { return t.wDay == 31 && t.wHour == 18; }).set(24, KEEP, 4)
        .act([] { cipher_receive("DJW DE LXU QSA4 QRV K", "DJW DE LXU QSL K"); }),
    // the amateur band: DX windows, pile-ups, events, contests on Saturdays
    at(7005).when(oh).act(amateur_dx),
    otherwise().when(eh).act(amateur_tfc),
    at(one_of<7009, 7010, 7011>).when(oh).act(dx_pileup),
    at(7020).when(eh).act(amateur_dx),
    otherwise().when(oh).act(spe_event),
    at(one_of<7024, 7025, 7026>).when(eh).act(dx_pileup),
    otherwise().when(oh).act(amateur_tfc),
    at(7010).when(eh).act(spe_event),
    at(7030).act(qrp_qso),
    at(above_up_to(7000, 7004)).when([] { return t.wDayOfWeek == 6; }).act(contest_qso),
    otherwise().act(amateur_tfc),
    at(one_of<7009, 7011>).when(eh).act(amateur_tfc),
    at(above_up_to(7011, 7019)).when([] { return t.wDayOfWeek == 6; }).act(contest_qso),
    otherwise().act(amateur_tfc),
    at(above_up_to(7020, 7023)).when([] { return t.wDayOfWeek == 6; }).act(contest_qso),
    otherwise().act(amateur_tfc),
    at(above_up_to(7026, 7035)).act(amateur_tfc),
    at(7047, "W1AW").when(eh).set(21, 1400, 2).act([] { send_still(plus_blanks<"QST QST QST DE W1AW W1AW W1AW *", 13>); }),
    at(one_of<7006, 7017, 7022>).act(contest_qso),
    at(7033).when([] { return cond(5); }).act(german_qso),
    at(7029).when([] { return cond(5); }).act(polish_qso),
    // a sailing yacht's voyage messages and two historic calls
    hist_section(),
        at(7220, "D4JAX").within([] { return h(2); }).pre(20, 1200, 2).with(bug).when([] { return h_6(0); })
            .act([] { send_stack("CQ CQ CQ DE D4JAX D4JAX D4JAX K"); }),
        otherwise("D4JAX").act(d4jax_message),
        at(7201).when([] { return sked(315); }).act([] { clg_cond("KGQS", "N3XU", 4); }),
        at(7214, "TIFI").when([] { return sked(2241); }).act([] { send_cq_anm("TIFI", " K"); }),
    end_section(),
    // teleprinter, fax and voice over the amateur band and above it
    bkgnd_section(),
        at(above_up_to(7035, 7044)).when([] { return t.wSecond % 6 == 0; }).act([] { rtlx("RYRYRY", 170, 45); }),
        at(above_up_to(7035, 7044)).when([] { return t.wSecond % 6 == 0; }).act([] { fax(120, 576); }),
        at(above_up_to(7040, 7099)).act([] { fone_cond(3); }),
        at(above_up_to(7100, 7299)).act([] { fone_cond(7); }),
    end_section(),
    step(stn),
};

}  // namespace

// Turns the rows into the amateur part of the 7 MHz plan; the table ends with step(stn), after its
// sections.
const band_rows band_7_amateur = plan_part<rows, 7>;
