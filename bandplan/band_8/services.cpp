// Flash messages and military cipher calls, diplomatic networks, number and
// agent stations, a press text, telecom and weather broadcasts and the time
// signals of 8 MHz.
#include "bandplan/band_8/parts.h"

namespace {

// Day-of-week rows spread one action over several frequencies. italian_diplo uses two frequencies
// on each of the values 1 to 4, one gated by om() and the other by em(), and one each on 5, 6 and
// 0. snn299 uses 8126 on 1, 8031 on in_span 3 to 4, 8134 on 5, and 8154 on 6 and 0. m12 moves by
// sked time: 1640 and 1750 on 8173, 1700 on 8055 and 1800 on 8047. The 8976 row holds only in odd
// minutes (1, 3 and so on), with the NPX otherwise row directly after it.
constexpr band_row rows[] = {
    heading("diplomatic, number, agent, press, weather and time signals"),
    // flash messages and military cipher calls
    at(8076, "RDL").act([] { xxx_flash("RDL RDL", 1); }),
    at(8130, "RDL").act([] { xxx_flash("RDL RDL", 1); }),
    at(8136, "RDL").act([] { xxx_flash("RDL RDL", 1); }),
    at(8508, "RKS/RDL").when(od).act([] { xxx_flash("RKS RDL", 1); }),
    at(8210, "REO").when(od).act([] { xxx_flash("REO REO", 1); }),
    at(8210, "REO").when([] { return ed() && t.wMinute % 5 == 0; }).set(21, 1200, 4)
        .act([] { send_cond("XXX XXX REO REO 98287 DISKOPLAW 1393 9652 K"); }),
    at(8029).act([] { simplex_fix_radiocheck(rmw_net, 5, 32); }),
    at(8116, "PRAT").when([] { return cond(5); }).set(21, 1100).act([] { send_stack("LKDW DE PRAT QSA NO QSY 73816 K"); }),
    at(8107).set(24).act([] { send_cond("QSA NO NW ! 93479 ! 00140 ! 373 66 KK"); }),
    // diplomatic networks
    at(8011).when([] { return t.wDay == 20; }).act(fav22),
    at(8993).when([] { return t.wDay == 6; }).act(fav22),
    at(8950, "7RP90").when([] { return ct(600, 1600) && mh(39); }).act([] { algerian_diplo("7RP90"); }),
    at(8046, "DOR").when(eh).set(24, 1200).act([] { send_cond("VVV DE DOR DOR K"); }),
    at(8088, "DOR").when(oh).set(24, 1200).act([] { send_cond("VVV DE DOR DOR K"); }),
    at(8068, "KIT").when(day).act([] { bul_emba("KIT"); }),
    at(8147, "P6Z").when(oh).act([] { send_cond_bug("DE P6Z BJR QRZ? K"); }),
    at(8153, "P6Z").when(oh).act([] { send_cond_bug("H7K H7K H7K DE P6Z P6Z BJR QRU? K"); }),
    at(8180, "P6Z").when(oh).act([] { send_cond_bug("F9S F9S F9S DE P6Z BJR K"); }),
    at(8135, "IPG71").when(eh).act([] { clg_cond("IPG22", "IPG71", 3); }),
    at(8013).when([] { return om() && t.wDayOfWeek == 1; }).act(italian_diplo),
    at(8044).when([] { return em() && t.wDayOfWeek == 1; }).act(italian_diplo),
    at(8126).when([] { return om() && t.wDayOfWeek == 2; }).act(italian_diplo),
    at(8161).when([] { return em() && t.wDayOfWeek == 2; }).act(italian_diplo),
    at(8177).when([] { return om() && t.wDayOfWeek == 3; }).act(italian_diplo),
    at(8033).when([] { return em() && t.wDayOfWeek == 3; }).act(italian_diplo),
    at(8053).when([] { return om() && t.wDayOfWeek == 4; }).act(italian_diplo),
    at(8141).when([] { return em() && t.wDayOfWeek == 4; }).act(italian_diplo),
    at(8172).when([] { return t.wDayOfWeek == 5; }).act(italian_diplo),
    at(8180).when([] { return t.wDayOfWeek == 6; }).act(italian_diplo),
    at(8134).when([] { return t.wDayOfWeek == 0; }).act(italian_diplo),
    at(8833).when([] { return t.wMinute % 3 == 0; }).act(cut_numbers_80),
    at(8031).when([] { return in_span(t.wDayOfWeek, 3, 4); }).act(snn299),
    at(8126).when([] { return t.wDayOfWeek == 1; }).act(snn299),
    at(8134).when([] { return t.wDayOfWeek == 5; }).act(snn299),
    at(8154).when([] { return t.wDayOfWeek == 6 || t.wDayOfWeek == 0; }).act(snn299),
    at(8166, "SRT52").when([] { return h(21) || h(12); }).act([] { polish_diplo("SRT52"); }),
    at(8027, "V5G").when(oh).act([] { send_vvv("V5G"); }),
    at(8144).act([] {
        // The 8144 row has no when(), so nothing in this file limits when the sequence is chosen.
        // It opens with a signal report and a request for one.
        send_cond("QSA4 QSA? K");
        // The pause of 7 separates the report from the speed request. It and the pause of 4 below
        // are the only spacing inside this action, so together they fix its timing.
        wait(7);
        // QRQ is the Q-code asking for faster sending; 24 is sent as it stands.
        send_cond("QRQ 24 K");
        // The shorter pause of 4 leads from the speed request into the closing line.
        wait(4);
        // The frequency change to 7629 is sent twice in one text, split by II, before K ends the
        // action.
        send_cond("RPY QSY 7629 II RPY QSY 7629 K");
    }),
    at(8276, "HBD60").when([] { return t.wHour % 6 == 0; }).act([] { diplo_simplex("HBD20", "HBD60", ""); }),
    at(8195).when([] { return t.wHour == 8; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(8172, "VCS838").act([] { clg_cond("DFGZ", "VCS838", 3); }),
    step(stn),
    at(8141).when([] { return ct(600, 1200); }).act(olx),
    at(8150, "UKS").set(24, 1000, 4).act([] { send_cond_f1("VVV VVV RBW48 RBW48 RBW48 DE UKS UKS K"); }),
    at(8181, "JGY").set(24, 1900, 1).act([] { send_cond_par("JOF JOF JOF DE JGY JGY JGY QSA? K", 4); }),
    at(8976, "NBY").when([] { return t.wMinute % 2 != 0; }).act([] { qsa_exchange("NBY", "NPX", 4); }),
    otherwise("NPX").act([] { qsa_exchange("NPX", "NGD", 4); }),
    // number and agent stations
    at(8028, "SNG202").when([] { return t.wSecond % 5 == 0; }).act([] {
        // The when() test holds only on seconds divisible by 5, which is 12 of every 60, the same
        // test the SNG205 row on 8128 uses. clg_cond first has SNG202 call YPM69, with 3 as its
        // last argument.
        clg_cond("YPM69", "SNG202", 3);
        // The pause of 4 keeps the message from starting straight after the call; raising it
        // delays the whole message.
        wait(4);
        // pol_intel_qtc1 is the stored cipher text declared in texts.h, so editing that array
        // changes what this row sends.
        send_cond(pol_intel_qtc1);
    }),
    at(8128, "SNG205").when([] { return t.wSecond % 5 == 0; }).act([] { clg_cond("ZLG", "SNG205", 3); }),
    at(8001).when([] { return t.wHour == 14; }).set(24, 777, 4).act([] { send_stack(pap); }),
    at(8984, "A4I").when([] { return cond(4); }).set(18, 1300, 2)
        .act([] { bug(); send_stack("QRA QRA QRA DE A4I A4I A4I QSX 01/23/47K"); }),
    at(8000, "FZN").when([] { return in_span(t.wHour, 0, 11) && cond(4); }).set(26, 1900)
        .act([] { send_still(plus_blanks<"VVV  DE  FZN  FZN  FZN", 14>); }),
    at(8960, "CEF3A").when(oh).set(KEEP, 1900).act([] { send_cond_bug("VVVV  CEF2A CEF2A DE CEF3A K"); }),
    at(8960, "CEF3A").when(eh).set(23).act([] { send_still(plus_blanks<"QRA QRA QRA DE CEF3A CEF3A CEF3A", 12>); }),
    at(8097).when(eh).act(cuban_cut_numbers),
    at(8135).when(oh).act(cuban_cut_numbers),
    at(8097, "GMP").act([] { qsa_exchange("GMP", "GMQ", 4); }),
    at(8078).when(od).act(qtc_5f_undef),
    at(8660).when(ed).act(qtc_5f_undef),
    at(8033).when([] { return oh() && od(); }).act(m3),
    at(8100).when([] { return od() && eh(); }).act(m3),
    at(8037).when(ed).act(m3),
    at(8193, "KRUG").when([] { return cond(5); }).set(24).act([] { send_stack("DOBV DE KRUG QDD QSA1 QSY 82382 K"); }),
    at(8104, "KRUG").when([] { return cond(5); }).set(24).act([] { send_stack("DOBV DE KRUG QSA NO QSY 8249T K"); }),
    at(8175).set(19, 1100).act([] { send_cond(intel_qtc1); }),
    at(8055).when([] { return sked(1700); }).act(m12),
    at(8173).when([] { return sked(1640) || sked(1750); }).act(m12),
    at(8047).when([] { return sked(1800); }).act(m12),
    at(8231).set(16).act(numbers_8231),
    at(one_of<8302, 8338>).act(wpc),
    at(8630, "7RA20").when(eh).act([] { send_vvv("7RA20"); }),
    at(8797, "VKM").when([] { return cond(3); }).act([] { send_cond("VKM VKM DE VKM QTC 14 K"); }),
    // press, telecom and other markers
    at(8153, "EAY49").when(oh).set(35, 1900, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV QRA SANTISABEL/EAY49 EAY49 EAY49 +  K", 2>); }),
    at(8775, "PNI").pre(20, 1800, 3).when([] { return t.wMinute % 3 == 0; })
        .act([] { send_still(plus_blanks<"QRA QRA QRA DE PNI PNI PNI", 13>); }),
    otherwise().act([] { auto_morse(60); }),
    at(8002).act([] { simplex_fix_radiocheck(alg_moi_net, 5, 25); }),
    at(8002, "WRK").act([] { send_vvv("WRK"); }),
    at(8057).when([] { return ct(1345, 1415); }).act([] { p7x(1); }),
    at(8437, "DFF").when([] { return h(0); }).set(26, 1100, 4).act([] { send_still(plus_blanks<"V V V  DFF", 2>); }),
    at(8200, "KGQS").when([] { return hist && sked(315); }).act([] { clg_cond("W9QJ", "KGQS", 4); }),
    at(8175, "VKT").when([] { return ct(200, 245) || ct(745, 800) || ct(2230, 2250); }).set(KEEP, 1800, 0)
        .act([] { telecom_opchat_dx("VSZ", "VKT", ""); }),
    // weather
    at(8117, "BMB").pre(24, 1900, 2).when([] { return t.wHour % 6 == 4; }).act(bmb_wx),
    otherwise("BMB").act([] { send_still(plus_blanks<"VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *", 20>); }),
    at(8195, "LOK").when([] { return ct(1625, 1645); }).set(18, 1200, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LOK LOK LOK METEO", 12>); }),
    at(8139, "RAZ/RCP").when([] { return t.wDay % 6 == 0 && (ct(735, 900) || ct(1410, 1550)); }).set(24, 1088, 4)
        .act([] { wx_code("RAZ/RCP", "MSK", 11, rus_obs_stn, 39); }),
    at(8333, "XJA").when([] { return sked(20) || sked(810) || sked(1510); }).set(21, 1777, 2)
        .act([] { wx_code("XJA", "HR WX", 255, china_obs_stn, 60); }),
    at(8410, "LQV").when([] { return (t.wHour == 2 && t.wMinute >= 30) || (t.wHour == 17 && in_span(t.wMinute, 5, 29)); })
        .set(20, 1300, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE LQV LQV LQV METEO ARGENTINA", 13>); }),
    at(8194, "XWZ").when([] { return ct(1200, 1230) || ct(30, 100) || ct(330, 400) || ct(630, 700) || ct(930, 1000); })
        .set(22, 1500, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE XWZ XWZ XWZ WX *", 12>); }),
    at(8840, "ZDN").when([] { return ct(1000, 1015) || ct(750, 805); }).set(20, 1400, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE ZDN ZDN ZDN WX *", 12>); }),
    at(8920, "DUM").when([] { return ml(30) && in_set(t.wHour, {3, 9, 15, 21}); }).set(18, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE DUM DUM DUM METEO", 12>); }),
    // time signals
    at(8000, "JJY").set(21, 1700).act([] { send(plus_blanks<"JJY", 7>); ts(); }),
    at(8167, "LQB").when([] { return sked(2155) || sked(2340); }).set(18, 1000, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LQB LQB LQB", 12>); }),
    at(8167, "LQB").when([] { return sked(2200) || sked(2345); }).set(KEEP, KEEP, 2).act(ts),
    at(8638).set(KEEP, KEEP, 1).act(ts),
    at(8721).when([] { return sked(25) || sked(1125) || sked(1325) || sked(1925) || sked(2325); }).set(KEEP, KEEP, 2).act(ts),
    at(8720, "PPE").when([] { return ct(5, 10) || ct(1355, 1400); }).set(17, 900, 3)
        .act([] { send_times(plus_blanks<"VVV signaes horarios PPE", 12>, 25); ts(); }),
};

}  // namespace

// band_8_services is the seventh of the ten parts in band_8_parts, after band_8_military and
// before band_8_hist. plan_part takes this file's rows and 8, matching the 8 given twice to
// band_8_plan, and the name must match its extern declaration in parts.h.
const band_rows band_8_services = plan_part<rows, 8>;
