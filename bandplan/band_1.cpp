// The band plan of 1000-1999 kHz.
#include <cstdlib>

#include "background/background.h"
#include "bandplan/bandplan.h"
#include "bandplan/beacons.h"
#include "bandplan/evaluator.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/services/aeronautical.h"
#include "stations/services/amateur_dx.h"
#include "stations/services/amateur_qso.h"
#include "stations/services/army_nets.h"
#include "stations/services/military_broadcasts.h"
#include "stations/services/military_traffic.h"
#include "stations/services/mixed_signals.h"
#include "stations/services/number_stations.h"
#include "stations/services/radio_checks.h"
#include "stations/services/telecom.h"
#include "stations/services/usarmy_nets.h"
#include "stations/services/wartime_nets.h"
#include "traffic/procedures.h"

namespace {

// Each row is a constexpr chain. at names the kHz, or a set of them through one_of, range or
// table_loop, optionally with a call sign. when adds a gate read from the shared clock t and the
// condition helpers, set or pre carry three values, and act gives the action. bkgnd_section or
// hist_section up to end_section enclose rows, with section(night) nested inside the last
// background group. Example: the GND list at 1618 needs an hour in {1, 3, 7, ..., 21} and minute
// 47..52. It runs at 07:50 but not at 05:50 or 23:50, because 5 and 23 are absent from that set.
constexpr band_row rows[] = {
    heading("naval tape, one kHz a day"),
    at(1679, "g23a").when([] { return t.wDayOfWeek == 1; }).set(27, 900, 3).act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1745, "g23a").when([] { return t.wDayOfWeek == 2; }).set(27, 900, 3).act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1830, "g23a").when([] { return t.wDayOfWeek == 3; }).set(27, 900, 3).act([] { send_still("vvv vvv vvv g23a g23a dhj58 1/2                 "); }),
    at(1680, "g23b").when([] { return t.wDayOfWeek == 4; }).set(27, 800, 3).act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),
    at(1830, "g23b").when([] { return t.wDayOfWeek == 5; }).set(27, 800, 3).act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),
    at(1953, "g23b").when([] { return t.wDayOfWeek == 6; }).set(27, 800, 3).act([] { send_still("vvv vvv vvv g23b g23b dhj59 1/2                 "); }),

    heading("coast stations, ships and maritime procedures"),
    at(1618, "EJM").when([] { return eh() && cond(6); }).set(25, 1200, 2).act([] { rcvg_obs_msg("EJM"); }),
    at(1618, "GND").pre(20, 888, 4)
        .when([] { return in_set(t.wHour, {1, 3, 7, 9, 11, 13, 15, 17, 19, 21}) && in_span(t.wMinute, 47, 52); })
        .act([] { tfc_list(1, 10, "GND"); }),
    otherwise("GND").when(oh).act([] { coast_station_ex("CQ CQ CQ DE GND GND GND QSX 1613 QSS 2042 K           ", "GND", "STONEHAVEN"); }),
    at(1615, "GKR").when([] { return h(0) || ct(900, 2300); }).set(21, 777, 4).act([] { send_cond("CQ CQ CQ DE GKR GKR GKR QSX 1623 and 2042 K             "); }),
    at(1869, "GKZ").when([] { return t.wMinute % 2 == 1; }).set(19, 777, 4).act([] { coast_station_ex("CQ CQ CQ DE GKZ GKZ GKZ QSX 1792 K             ", "GKZ", "HUMBER"); }),
    at(1200, "GUH").set(16, 666, 3).act([] { bug(); send_spark("VVV VVV VVV V GUH GUH GUH K"); }),
    at(1364, "GZX").when([] { return cond(6); }).set(17, 888, 4).act([] { send_stack("VVV VVV VVV V GZX GZX GZX K"); }),
    at(1907, "HLY").set(27, 1800, 1).act([] { send_cq_anm_bug("HLY", "QRU? QSX 2T91 K"); }),
    at(1920, "HLU").set(26, 1600, 1).act([] { send_cq_anm_bug("HLU", "QRU? QSX 2T91 K"); }),
    at(1831, "OSN").when(om).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE OSN OSN OSN K            "); }),
    at(1850, "OSN").when(em).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE OSN OSN OSN K            "); }),
    at(1613, "OXZ").when([] { return ml(30); }).set(KEEP, KEEP, 4).act([] { sitor_marker(1000, 16, "OXZ"); }),
    at(1797, "SDJ").when([] { return h(17); }).set(21, 1300, 4).act([] { send_still("CQ CQ CQ DE SDJ SDJ SDJ WX *          "); }),
    at(1608, "SPA").set(KEEP, KEEP, 4).act([] { sitor_marker(900, 17, "SPA"); }),
    at(1630, "VAF").when([] { return (h(5) || h(17)) && ml(30); }).set(19, 1300, 1).act([] { send_still("CQ CQ CQ DE VAF VAF VAF WX *          "); }),
    at(1630, "VAF").when([] { return (h(15) || h(19) || h(0) || h(6)) && cond(8); }).set(19, 1300, 1)
        .act([] { send_cq_anm("VAF", " = alert bay/vaf gd hr wx on request for cape lazo  merry island  and alert bay  ans w/t on 500 kcs and fone on 1650 kcs + k"); }),
    at(1630, "VAC").when([] { return (h(1) && in_span(t.wMinute, 0, 29)) || (in_set(t.wHour, {4, 16, 18}) && in_span(t.wMinute, 0, 19)) ||
                              (h(20) && in_span(t.wMinute, 50, 59)); })
        .set(19, 1300, 1).act([] { send_still("CQ CQ CQ DE VAC VAC VAC WX *          "); }),
    at(1638, "VRT").when([] { return cond(8); }).act([] { marine_qte(3, "VRT"); }),
    at(1686, "3VX").set(19, 1300, 3).act([] { send_cq("3VX"); }),
    at(1817, "RJD69").act([] { qrr3("RJD69", "RJC66"); }),
    at(1000, "VDM").when([] { return cond(5); }).set(16, 666, 4).act([] { send_spark("LFR  LFR  LFR  DE  VDM  VDM  VDM K"); }),
    at(1364).when([] { return cond(2); }).act(wave_220),
    at(1613, "GND").act([] { coast_qsx("GND"); }),
    at(1623, "GKR").when(oh).act([] { coast_qsx("GKR"); }),
    at(1623, "EJM").when([] { return eh() && cond(6); }).act([] { obs_tfc("EJM", "METEO DUBLIN"); }),
    at(1792, "GKZ").act([] { coast_qsx("GKZ"); }),
    at(one_of<1960, 1975>, "IAR").act([] { coast_qsx("IAR"); }),
    at(1933).pre(21, 1800, 2).when([] { return t.wMinute % 2 == 1; }).act([] { qtc4f_cut(100); }),
    at(1871).when([] { return reg1rus_night() && cond(6); }).act(russian_navy_2ww_nf_bf),
    at(1917).when(reg1rus_night).act(russian_navy_2ww),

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

    heading("amateur band"),
    at(range(1811, 1829)).when([] { return t.wDayOfWeek <= 5; }).act(amateur_tfc),
    otherwise().act(contest_qso),
    at(1825).when([] { return cond(9); }).act(german_qso),
    at(1831).when([] { return cond(9); }).act(polish_qso),
    at(1818, "K6XV").when([] { return eh() && night(); }).set(21, 1400, 1).act([] { send_still("QST QST QST DE K6XV K6XV K6XV *             "); }),

    heading("background: teleprinter and voice"),
    bkgnd_section(),
        at(range(1831, 1849)).when([] { return t.wSecond % 6 == 0; }).act([] { rtlx("RYRYRY", 170, 45); }),
        at(range(1852, 1998)).act([] { fone_cond(4); }),
    end_section(),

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

    heading("two military nets"),
    at(1735).act([] { duplex_fix_ncs_f1(6, _2ta, 3); }),
    at(one_of<1677, 1778, 1876, 1925>).act(low_pwr_mil),

    heading("radio beacons"),
    at(table_loop(ndb_khz, 1010, 1750)).act(beacon_loop),

    heading("background: tuning carriers, V runs, interference, the band's table and the carriers"),
    bkgnd_section(),
        at(one_of<1853, 1874>).act(tuning),
        at(one_of<1714, 1919>).when([] { return cond(9); }).act(random_vvv),
        at(1804).when(ed).act(undef_qrm),
        at(1978).when(od).act(undef_qrm),
        step([] { get_background(116, background_tab_01, prob_tab_01); }),
        step().with([] { qsa = 2 + std::rand() % 4; }),
        at(range(1008, 1593).every(9)).act([] { n0n(900 + std::rand() % 300); }),
        at(1602).set(KEEP, KEEP, 1).act([] { n0n(1500); }),
        section(night),
            step().with([] { qsa = std::rand() % 2; }),
            at(range(1000, 1690).every(10)).act([] { n0n(1300 + std::rand() % 600); }),
        end_section(),
        at(1734).set(KEEP, KEEP, 0).act([] { n0n(1300); }),
    end_section(),
};

}  // namespace

// Builds the band's plan from the single table above. Every kHz in its rows gives 1 when divided
// by 1000, the same band number clip() computes from freq.
const band_plan band_1_plan = one_part_plan<rows, 1, 4>;

// Runs band_1_plan; its row gates are tested anew against the current clock t at each call.
void band_1() { run_band_plan(band_1_plan); }
