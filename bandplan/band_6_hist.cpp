// The 6 MHz band plan: the first historical block (so far its numbers
// broadcasts and the agent stations of 6770 kHz).
#include <cstdlib>

#include "bandplan/band_6_parts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/services/number_stations.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// A five-figure broadcast: its call-up, a header with nr's low six bits and
// gr's low five, exactly gr groups, then the close.
void figures_broadcast(const char* call_up, const char* header, const char* end)
{
    // stn(), a speed of 23, bug() and qsa 1 are all applied before the first send.
    stn();
    spd = 23;
    bug();
    qsa = 1;
    send(call_up);
    // A pause of 8 between the call-up and the header; a pause of 9 comes before the final stacked
    // line below.
    wait(8);
    // digit is 2, 3 or 4 and fills the header's %d. With digit 3, "VVV 9%d2" becomes "VVV 932".
    int digit = 2 + std::rand() % 3;
    // The masks keep both values within the two digits %02d prints. nr 70 gives 70 & 63 = 6,
    // printed 06; gr 40 gives 40 & 31 = 8, printed 08.
    format_text(str, header, digit, nr & 63, gr & 31);
    send(str);
    // The loop counts to gr unmasked, so the header's count agrees with the groups sent only while
    // gr is 0 to 31. A gr of 0 or below sends no groups.
    for (int i = 0; i < gr; i++) send(group5f());
    send(end);
    wait(9);
    send_stack("] ee");
}

// Lets each 6770 agent row call one named function with its call sign.
void soe_at(const char* call) { soe(call); }

// The two figure broadcasts and all the agent rows sit inside one hist_section…end_section pair.
// The agent rows' ct pairs rise in order, each second value is the first plus 25, and no two pairs
// overlap. TFC, NBO and PYM each appear twice, with different pairs.
constexpr band_row rows[] = {
    heading("historical stations"),
    hist_section(),
        // five-figure broadcasts
        at(6770, "902").when([] { return t.wHour == 19 && in_span(t.wMinute, 16, 59); })
            .act([] { figures_broadcast("VVV 902  VVV 902  VVV 902  72 K", "VVV 9%d2 = NUMBER %02d GR %02d  ", " + 73 K"); }),
        at(6920, "701").when([] { return in_set(t.wHour, {19, 22}); })
            .act([] { figures_broadcast("VVV 701  VVV 701  VVV 701  72 K", "VVV 7%d1 = NUMBER %02d GR %02d  ", " + 73 73? K"); }),
        // the agent stations of 6770 kHz in their windows
        at(6770, "EFS").when([] { return ct(0, 25); }).act([] { soe_at("EFS"); }),
        at(6770, "HRQ").when([] { return ct(100, 125); }).act([] { soe_at("HRQ"); }),
        at(6770, "RGJ").when([] { return ct(130, 155); }).act([] { soe_at("RGJ"); }),
        at(6770, "ZUA").when([] { return ct(600, 625); }).act([] { soe_at("ZUA"); }),
        at(6770, "NJA").when([] { return ct(700, 725); }).act([] { soe_at("NJA"); }),
        at(6770, "TFC").when([] { return ct(730, 755); }).act([] { soe_at("TFC"); }),
        at(6770, "SAM").when([] { return ct(800, 825); }).act([] { soe_at("SAM"); }),
        at(6770, "QIZ").when([] { return ct(900, 925); }).act([] { soe_at("QIZ"); }),
        at(6770, "NBO").when([] { return ct(930, 955); }).act([] { soe_at("NBO"); }),
        at(6770, "WOS").when([] { return ct(1030, 1055); }).act([] { soe_at("WOS"); }),
        at(6770, "RCJ").when([] { return ct(1100, 1125); }).act([] { soe_at("RCJ"); }),
        at(6770, "PYM").when([] { return ct(1200, 1225); }).act([] { soe_at("PYM"); }),
        at(6770, "OWS").when([] { return ct(1300, 1325); }).act([] { soe_at("OWS"); }),
        at(6770, "ROJ").when([] { return ct(1400, 1425); }).act([] { soe_at("ROJ"); }),
        at(6770, "OMI").when([] { return ct(1430, 1455); }).act([] { soe_at("OMI"); }),
        at(6770, "SIA").when([] { return ct(1500, 1525); }).act([] { soe_at("SIA"); }),
        at(6770, "MEN").when([] { return ct(1530, 1555); }).act([] { soe_at("MEN"); }),
        at(6770, "OIN").when([] { return ct(1600, 1625); }).act([] { soe_at("OIN"); }),
        at(6770, "LOP").when([] { return ct(1630, 1655); }).act([] { soe_at("LOP"); }),
        at(6770, "TFC").when([] { return ct(1700, 1725); }).act([] { soe_at("TFC"); }),
        at(6770, "RAY").when([] { return ct(1730, 1755); }).act([] { soe_at("RAY"); }),
        at(6770, "REF").when([] { return ct(1800, 1825); }).act([] { soe_at("REF"); }),
        at(6770, "OBG").when([] { return ct(1830, 1855); }).act([] { soe_at("OBG"); }),
        at(6770, "MBM").when([] { return ct(1900, 1925); }).act([] { soe_at("MBM"); }),
        at(6770, "NBO").when([] { return ct(2000, 2025); }).act([] { soe_at("NBO"); }),
        at(6770, "AQS").when([] { return ct(2100, 2125); }).act([] { soe_at("AQS"); }),
        at(6770, "ASJ").when([] { return ct(2200, 2225); }).act([] { soe_at("ASJ"); }),
        at(6770, "PYM").when([] { return ct(2230, 2255); }).act([] { soe_at("PYM"); }),
        at(6770, "BMS").when([] { return ct(2300, 2325); }).act([] { soe_at("BMS"); }),
        at(6770, "OIE").when([] { return ct(2330, 2355); }).act([] { soe_at("OIE"); }),
    end_section(),
};
// Checked at compile time: if well_formed returns false for this table under band 6, the build
// stops instead of the table being used.
static_assert(well_formed<rows, 6>());

}  // namespace

// Built directly from rows after the check above, as the background part is.
const band_rows band_6_hist(rows);
