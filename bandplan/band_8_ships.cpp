// The naval stations of 8 MHz and the ships of the maritime band on their
// working, calling and assigned-series channels, with the SITOR sound of the
// narrow-band channels.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/band_5_texts.h"
#include "bandplan/band_6_texts.h"
#include "bandplan/band_7_texts.h"
#include "bandplan/band_8_actions.h"
#include "bandplan/band_8_parts.h"
#include "bandplan/band_8_texts.h"
#include "bandplan/evaluator.h"
#include "bandplan/plan_actions.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/maritime/naval_odds.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/vessels.h"
#include "stations/maritime/weather_broadcasts.h"
#include "stations/services/aeronautical.h"
#include "stations/services/army_nets.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_aviation.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

using namespace band8;

// The rows run from the naval stations through the working and calling channels to the assigned
// series. In that series the frequency is 8376 kHz plus the number given to assigned_series: 8378
// gets 2, 8400 gets 24 and 8431 gets 55. The span rows for sitor, above_up_to(8375, 8396) and
// above_up_to(8416, 8436), come after every single-frequency row inside those spans. At 8359 kHz
// six calls share ct(2200, 400), one for each ms10 value 0, 10, ... 50, and a row with the
// reversed bounds ct(400, 2200) sends vsl_tfc(""). No section call wraps these rows.
constexpr band_row rows[] = {
    heading("naval stations"),
    // naval ships and shore stations
    at(8312, "CFH").act([] { rcn("CFH"); }),
    at(8329, "CKN").act([] { rcn("CKN"); }),
    at(8311, "FUV").when(oh).act([] { fn("FUV"); }),
    at(8322, "FUF").when(eh).act([] { fn("FUF"); }),
    at(one_of<8230, 8317>).act(usn),
    at(8320, "NPN").act([] { usn_ship2shore_sx("NPN", 2); }),
    at(8320, "KUP").act(kup_call),
    at(8470).when([] { return mh(5); }).act(usn_old),
    at(8215).when(em).act([] { polish_navy(1); }),
    at(8316, "ZLP").act([] { clg_cond("ZLP", "ZMCR", 2); }),
    at(8441, "33AME").act([] { send_cond("37UMA 37UMA DE 33AME 33AME K"); }),
    at(8002, "RIR2").when(od).act([] { send_cond("RIW RIW DE RIR2 RIR2 QSA? K"); }),
    at(8014, "RCV").act([] { russian_navy_qsx("RCV", rus_navy_rcv, 33); }),
    at(8136, "RIT").when([] { return in_span(t.wMonth, 1, 6) && cond(5); }).act([] { russian_navy_qsx("RIT", rus_navy_rit, 26); }),
    at(8345).act(russian_navy_primary),
    at(8398, "RHY73").when([] { return cond(8); }).set(20, 1200, 3).act([] { send_stack("RAL48 RAL48 RAL48 DE RHY73 RHY73 QTC K"); }),
    at(8411, "RIW").act([] { qrr3("RFH77", "RIW"); }),
    at(8523, "RIW").when([] { return ct(1300, 2300) && mh(29); }).act([] { qrr3("RJQ84", "RIW"); }),
    at(one_of<8306, 8311, 8320, 8333, 8734, 8742, 8751, 8775>).act([] { rtlx("RYRYRY", 850, 75); }),

    heading("ships' channels"),
    // ships on their working channels
    at(8332, "LSI").when([] { return cond(5); }).act(lsi_call),
    at(8327).set(300, KEEP, 0).f1(1).act([] { send_still("ZZZZZZZZZZZZZZZ"); }),
    at(8341, "UTQ").when([] { return t.wSecond % 3 != 0; }).act([] { russian_fleet("UTQ", "UR", 19); }),
    at(8342).within([] { return !h(17); }).when(eh).act([] { vsl_tfc(""); }),
    otherwise().act(russian_vsl),
    at(8342, "UVA").when([] { return ct(1700, 1730); }).act([] { russian_fleet("UVA", "UR", 19); }),
    at(8343, "RKLM").when([] { return t.wSecond % 3 != 0; }).act([] { russian_fleet("RKLM", "UA", 119); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8344).when(oh).act([] { vsl_tfc(""); }),
    at(8345, "OST").when([] { return ms(35); }).act([] { vsl_tfc("OST"); }),
    at(8346, "LYL").when([] { return ct(900, 1600) && min_period(5, 30); }).act([] { russian_fleet("LYL", "LY", 4); }),
    at(8346, "HZG").when([] { return ct(700, 900) || ct(1600, 1800); }).act([] { vsl_tfc("HZG"); }),
    at(8347).act(russian_vsl),
    at(8347, "FFP").when([] { return cond(7); }).act([] { obs_tfc("FFP", "METEO FORT DE FRANCE"); }),
    at(8348, "OXZ").when([] { return ct(600, 2000) && min_period(10, 25); }).act([] { vsl_tfc("OXZ"); }),
    at(8348, "A9M").when([] { return ct(300, 1700); }).act([] { rtlx_cond("A9M", 425, 50, 5); }),
    at(8349).when([] { return ml(30); }).act([] { vsl_tfc(""); }),
    at(8349, "OST").when([] { return mh(44); }).act([] { vsl_tfc("OST"); }),
    at(8350, "EAD").when([] { return t.wSecond % 2 != 0; }).act([] { vsl_tfc("EAD"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8351).within([] { return ct(1055, 1430) || ct(1455, 1030); }).when([] { return t.wSecond % 3 != 0; })
        .act([] { vsl_tfc(""); }),
    otherwise().act(tuning),
    at(8351, "OLP44").when([] { return ct(1030, 1055) || ct(1430, 1455); }).act([] { national_fleet("OLP44", "OL", 4); }),
    at(8352, "WLO").when([] { return t.wSecond % 4 != 0; }).act([] { coast_qsx("WLO"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8353, "UYT2").when([] { return t.wSecond % 3 != 0; }).act([] { russian_fleet("UYT2", "UR", 19); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8354, "OST4").when([] { return min_period(40, 50) && (ct(300, 1800) || ct(2000, 2200) || h(23)); })
        .act([] { obs_tfc("OST4", "METAEREO BRUXELLES"); }),
    at(8354).when([] { return min_period(30, 40); }).act([] { vsl_tfc(""); }),
    at(8354, "VSH").when([] { return ct(800, 815); }).act([] { obs_tfc("VSH", "OBS BUTHURST"); }),
    at(8355, "5VA8").when([] { return ct(600, 800) || ct(1545, 1600) || ct(1800, 2000); }).act([] { obs_tfc("5VA8", "METEO LOME"); }),
    at(8355, "5OW").when([] { return ct(818, 900) || ct(2018, 2100); }).act([] { obs_tfc("5OW", "METEO LAGOS"); }),
    at(8355, "TJC8").when([] { return in_set(t.wHour, {11, 13, 15, 16, 17, 18, 19}) && ml(15); })
        .act([] { obs_tfc("TJC8", "METEO DOUALA"); }),
    at(8355, "VPC").when([] { return ct(1230, 1250); }).act([] { obs_tfc("VPC", "METEO FALKLANDS"); }),
    at(8356).act(rn_8mhz),
    at(8357).when([] { return t.wSecond % 5 != 0; }).act(uws3),
    otherwise().act([] { vsl_tfc(""); }),
    at(8358).when([] { return (ct(100, 600) || ct(700, 0)) && mh(14); }).act([] { vsl_tfc(""); }),
    at(8358, "HMZ").when([] { return (ct(100, 600) || ct(700, 0)) && ml(15); }).act([] { vsl_tfc("HMZ"); }),
    at(8358, "VRX").when([] { return h(6) || h(0); }).act([] { obs_tfc("VRX", "METEO HONGKONG"); }),
    at(8359, "HPP").when([] { return ct(2200, 400) && ms10(0); }).act([] { vsl_tfc("HPP"); }),
    at(8359, "OBC").when([] { return ct(2200, 400) && ms10(10); }).act([] { vsl_tfc("OBC"); }),
    at(8359, "HCG").when([] { return ct(2200, 400) && ms10(20); }).act([] { vsl_tfc("HCG"); }),
    at(8359, "HKB").when([] { return ct(2200, 400) && ms10(30); }).act([] { vsl_tfc("HKB"); }),
    at(8359, "YVG").when([] { return ct(2200, 400) && ms10(40); }).act([] { vsl_tfc("YVG"); }),
    at(8359, "HKC").when([] { return ct(2200, 400) && ms10(50); }).act([] { vsl_tfc("HKC"); }),
    at(8359).when([] { return ct(400, 2200); }).act([] { vsl_tfc(""); }),
    at(8360, "VWV").when([] { return ct(100, 1200); }).act([] { vsl_tfc("VWV"); }),
    at(8361, "XSQ").when([] { return t.wMinute % 3 != 0; }).act([] { vsl_tfc("XSQ"); }),
    otherwise().act(vsl2vsl_tfc),
    at(8362).when(eh).act(russian_vsl),
    at(8362, "VWB").when([] { return oh() && mh(44); }).act([] { obs_tfc("VWB", "METEO WEATHER"); }),
    at(8363, "D4A").when([] { return min_period(0, 5); }).act([] { obs_tfc("D4A", "METEO SAL"); }),
    at(8363, "HKB").when([] { return min_period(5, 10); }).act([] { national_fleet("HKB", "HK", 3); }),
    at(8363, "6YI").when([] { return ct(18, 45) || ct(218, 245); }).act([] { obs_tfc("6YI", "METEO KINGSTON"); }),
    at(8363, "CTV").when([] { return ct(10, 30) && t.wHour % 6 == 0; }).act([] { obs_tfc("CTV", "METEOLISB"); }),
    at(8363, "XSV").when([] { return mh(44); }).act([] { vsl_tfc("XSV"); }),
    at(8364, "4YP").when([] { return cond(9); }).act([] { get_vsl(); clg_cond("4YP", __vsl, 2); }),
    // the calling channels
    at(above_up_to(8364, 8370)).act(vsl_clg_coast),
    at(8371, "UAT").when([] { return t.wSecond % 3 != 0; }).act([] { coast_qsx("UAT"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8372, "5BA").when([] { return t.wSecond % 3 != 0; }).act([] { vsl_tfc("5BA"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8372, "VPC").when([] { return ct(2030, 2050); }).act([] { obs_tfc("VPC", "METEO FALKLANDS"); }),
    at(8373, "VWV").when([] { return ct(1200, 100); }).act([] { vsl_tfc("VWV"); }),
    at(8374).when([] { return t.wMinute % 3 == 1; }).act(russian_vsl),
    at(8375, "GXBH").when([] { return cond(9); }).act([] { send_cond("CFH4  CFH4  CFH4  DE GXBH GXBH GXBH K"); }),
    at(8375, "SAA").when([] { return t.wSecond % 2 != 0; }).act([] { vsl_tfc("SAA"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8376, "YUT3").when([] { return ct(0, 24) || ct(600, 630) || ct(1200, 1230); }).act([] { obs_tfc("YUT3", "METEO SPLIT"); }),
    at(8377, "XST").when([] { return t.wSecond % 2 != 0; }).act([] { vsl_tfc("XST"); }),
    otherwise().act([] { vsl_tfc(""); }),
    at(8377, "CTH").when([] { return cond(5); }).act([] { coast_qsx("CTH"); }),
    // the assigned series of US ships, kHz 8376 + N
    at(8378, "A9M").when([] { return ct(300, 1700); }).act([] { vsl_tfc("A9M"); }),
    at(8378).act([] { assigned_series(2); }),
    at(8380, "HSA2").when([] { return cond(3) && in_set(t.wHour, {0, 2, 5, 8, 11, 14, 16}) && ml(30); })
        .act([] { obs_tfc("HSA2", "METEO BANGKOK"); }),
    at(8380, "HSA").when([] { return in_set(t.wHour, {0, 2, 5, 8, 11, 14, 16}) && mh(29); }).act([] { vsl_tfc("HSA"); }),
    at(8380).when(oh).act([] { assigned_series(4); }),
    at(8381).act([] { assigned_series(5); }),
    at(8382).when(eh).act([] { assigned_series(6); }),
    at(8383).when(day).act([] { assigned_series(7); }),
    at(8384).act([] { assigned_series(8); }),
    at(8385).when([] { return cond(2); }).act([] { assigned_series(9); }),
    at(8386).when(oh).act([] { assigned_series(10); }),
    at(8387).when(night).act([] { assigned_series(11); }),
    at(8388).act([] { assigned_series(12); }),
    at(8389).when([] { return ml(30); }).act([] { assigned_series(13); }),
    at(8390).when([] { return t.wMinute % 3 != 0; }).act([] { vsl_tfc(""); }),
    otherwise("LZW").act([] { national_fleet("LZW", "LZ", 13); }),
    at(8390).act([] { assigned_series(14); }),
    at(8391).when(eh).act([] { assigned_series(15); }),
    at(8392).when([] { return cond(3); }).act([] { assigned_series(16); }),
    at(8393).when([] { return mh(29); }).act([] { assigned_series(17); }),
    at(8398).when(day).act([] { assigned_series(22); }),
    at(8399).when([] { return cond(2); }).act([] { assigned_series(23); }),
    at(8400, "5AT").when([] { return t.wHour != 3; }).act([] { national_fleet("5AT", "5A", 6); }),
    at(8400).act([] { assigned_series(24); }),
    at(8401, "KLC").when([] { return h(3); }).act([] { vsl_tfc("KLC"); }),
    at(8405, "VRT").when([] { return cond(8); }).act([] { marine_qte(3, "VRT"); }),
    at(8405, "NMN").when([] { return h(2); }).act([] { vsl_tfc("NMN"); }),
    otherwise().act([] { assigned_series(29); }),
    at(8406).when(oh).act([] { assigned_series(30); }),
    at(8407).when([] { return min_period(30, 32); }).act(chess),
    at(8409).when([] { return cond(3); }).act([] { assigned_series(33); }),
    at(8410, "UAI3").when([] { return t.wSecond % 2 == 0; }).act([] { russian_fleet("UAI3", "UR", 19); }),
    at(8411).when([] { return cond(3); }).act([] { assigned_series(35); }),
    at(8412, "URK9").when([] { return min_period(18, 45); }).act([] { russian_fleet("URK9", "UR", 19); }),
    at(8412).when([] { return ml(15); }).act([] { assigned_series(36); }),
    at(8413).when([] { return cond(3); }).act([] { assigned_series(37); }),
    at(8414).act([] { assigned_series(38); }),
    // general working channels
    at(above_up_to(8396, 8399)).when([] { return cond(4); }).act([] { vsl_tfc(""); }),
    at(above_up_to(8400, 8415)).when([] { return cond(5); }).act([] { vsl_tfc(""); }),
    at(8418).when([] { return ct(305, 335) || ct(2205, 2235); }).act(rus_tracking_net),
    at(8421).when(eh).act([] { assigned_series(45); }),
    at(8424, "NMC").when([] { return h(3); }).act([] { vsl_tfc("NMC"); }),
    at(8431).when([] { return cond(4); }).act([] { assigned_series(55); }),
    // the SITOR sound of the narrow-band channels
    at(above_up_to(8375, 8396)).act(sitor),
    at(above_up_to(8416, 8436)).act(sitor),
};

}  // namespace

// It is built the same way as band_8_hist, with rows and the band number 8 as template arguments.
// band_8_parts.h declares it extern and lists it after band_8_coast_wkm_9 and before
// band_8_military in the pass order.
const band_rows band_8_ships = plan_part<rows, 8>;
