// The 8 MHz maritime list, coast stations I to P: calls, traffic lists,
// markers, bulletins, time signals, Japanese fishery and radio-check traffic,
// a union press bulletin, a lottery result and the naval coast stations under
// their calls, with the rota of US Navy markers at 8470 kHz.
#include "bandplan/band_8/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("coast stations I to P"),
    // coast stations I to P, by call sign
    at(8380, "IAC").when([] { return ct(600, 1800); }).set(22, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IAC IAC IAC", 12>); }),
    at(8530, "IAR").when([] { return t.wHour == 7 && t.wMinute <= 29; }).set(21, 900, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IAR IAR METEOMAR ON 8530 13011 17160.8 22634 *", 14>); }),
    at(8530, "IAR").when([] { return t.wMinute >= 30 && (t.wHour == 20 || t.wHour == 8); }).set(21, 900, 5)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IAR IAR METEOMAR ON 4292 8530 13011 17160.8 *", 14>); }),
    at(8530, "IAR").when([] { return eh_sked(5); }).set(21, 900, 5).act([] { tfc_list(3, 7, "IAR"); }),
    at(8670, "IAR").when([] { return ct(600, 2200); }).set(22, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE IAR IAR IAR QSX 8 MHZ CH 4/5 K", 12>, "IAR", "ROMA"); }),
    at(8418, "IAR").set(KEEP, KEEP, 4).act([] { sitor_marker(900, 15, "IAR"); }),
    at(8649, "ICB").when([] { return ct(700, 1700); }).set(21, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ICB ICB ICB QSX 8 MHZ", 12>); }),
    at(8486, "IDQ").within([] { return ct(700, 1600); }).pre(23, 900, 4).when([] { return ct(930, 1000); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE IDQ IDQ IDQ WX *", 2>); }),
    otherwise("IDQ").act([] { italian_naval(plus_blanks<"IDQ/2/3/6", 3>, "IDQ"); }),
    at(8151, "IGJ").when(eh).set(24, 1000, 3).act([] { italian_naval(plus_blanks<"VVV VVV VVV DE IGJ IGJ IGJ", 3>, "IGJ"); }),
    at(8679, "IQX").when(day).set(22, 1300, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE IQX IQX IQX QSX 8 MHZ K", 12>, "IQX", "TRIESTE"); }),
    at(8685, "IRM").when([] { return t.wHour % 4 == 1; }).set(20, 1200, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE IRM IRM IRM", 10>); }),
    at(8681, "J2A").when([] { return ct(500, 1600); }).set(24, 1400, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE J2A J2A J2A QSX 8 MHZ K", 12>, "J2A", "DJIBOUTI"); }),
    at(8510, "J2A").when([] { return ct(1600, 0); }).set(24, 1400, 3)
        .act([] { coast_station_ex(plus_blanks<"DE J2A J2A QSX 6/8 MHZ K", 14>, "J2A", "DJIBOUTI"); }),
    at(8654, "JCS").when([] { return ct(2200, 1900); }).set(25, 1600, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JCS JCS JCS QSX 8 MHZ K", 12>, "JCS", "CHOSHI"); }),
    at(8686, "JCT").when(night).set(25, 1650, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE JCT JCT QSX 8 MHZ K", 13>, "JCT", "CHOSHI"); }),
    at(8479, "JCU").when(oh).set(24, 1550, 2).act([] { coast_station_ex(plus_blanks<"DE JCU JCU JCU K", 14>, "JCU", "CHOSHI"); }),
    at(8647, "JDC").when(eh).set(24, 1500, 2).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JDC JDC JDC K", 12>, "JDC", "CHOSHI"); }),
    at(one_of<8548, 8628>, "JFA").when([] { return t.wMinute <= 4; }).set(27, 1840, 2).act([] { jap_fishery("JFA", 8); }),
    at(8508, "JFM").when([] { return min_period(10, 15); }).set(26, 1700, 2).act([] { jap_fishery("JFM", 8); }),
    at(8682, "JFW").when([] { return min_period(40, 45); }).set(27, 1740, 2).act([] { jap_fishery("JFW", 8); }),
    at(8690, "JFX").when([] { return min_period(50, 55); }).set(25, 1640, 2)
        .act([] { bug(); send_stack("CQ CQ CQ DE JFX JFX JFX QRU? K"); }),
    at(8017, "JJC20").when(oh).set(KEEP, KEEP, 2).act([] { simplex_fix_radiocheck(jsdf_net_1, 5, 25); }),
    at(8663, "JJH").pre(17, 1500, 3).when([] { return t.wMinute % 4 != 0; }).act([] { send_still(plus_blanks<"DE JJH", 13>); }),
    otherwise("JJH").act(jjh_kana_message),
    at(8526, "JMC4").when([] { return t.wMinute <= 24; }).set(22, 1740, 3)
        .act([] { send_times(plus_blanks<"DE JMC4 JMC4 WX *", 18>, 2); japan_wx(); }),
    at(8492, "JNA").when([] { return ml(30) && in_set<"0,2,8,11..12,23">(t.wHour); }).set(KEEP, 1440, 3).act([] { navarea_xi("JNA"); }),
    at(8571, "JNA").pre(24, 1600, 3).when([] { return oh_sked(10); }).act([] { tfc_list(1, 15, "JNA"); }),
    otherwise("JNA").act([] { send_still(plus_blanks<"CQ CQ CQ DE JNA JNA JNA QSX 8 MHZ K", 12>); }),
    at(8523, "JOR").when([] { return ct(2300, 1300); }).set(25, 1450, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JOR JOR JOR QSX 8 MHZ K", 12>, "JOR", "NAGASAKI"); }),
    at(8706, "JOS").pre(25, 1550, 3).when([] { return eh_sked(40); }).act([] { tfc_list(1, 16, "JOS"); }),
    otherwise("JOS").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JOS JOS JOS K", 12>, "JOS", "NAGASAKI"); }),
    at(8463, "JOU").when(night).set(23, 1350, 2)
        .act([] { coast_station_ex(plus_blanks<"DE JOU JOU QSX 8 MHZ K", 14>, "JOU", "NAGASAKI"); }),
    at(8474, "JYO").when(od).set(22, 1000, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE JYO JYO JYO K", 11>, "JYO", "AQABA"); }),
    at(8544, "JYO").when(ed).set(22, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE JYO JYO QSX 8 MHZ K", 12>, "JYO", "AQABA"); }),
    at(8569, "KFS").pre(24, 1300, 4).when([] { return oh_sked(45); }).act([] {
        // KFS sends its heading before its list, gated by oh_sked(45) under pre(24, 1300, 4). The
        // heading names 500 and HF. The otherwise row after it sends the PALOALTO coast text at
        // all other times.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE KFS KFS KFS TFC LIST QSW 500 AND HF *", 11>);
        // KFS passes 1 and 8. The call string matches the row's call, as it does in every tfc_list
        // call in this table.
        tfc_list(1, 8, "KFS");
    }),
    otherwise("KFS").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KFS KFS QSX 8 12 16 MHZ K", 13>, "KFS", "PALOALTO"); }),
    at(8542, "KHK").when([] { return t.wHour % 3 == 2; }).set(20, 1250, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE KHK KHK KHK K", 12>); }),
    at(8659, "KLC").when(eh).set(17, 1540, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE KLC KLC QSX 8 12 MHZ K", 14>, "KLC", "GALVESTON"); }),
    at(8666, "KLC").within(oh).pre(17, 1540, 2).when([] { return oh_sked(30); }).act([] { tfc_list(2, 20, "KLC"); }),
    otherwise("KLC").act([] {
        // This is the fallback for KLC at 8666. It comes after the list row, which is gated by
        // within(oh) and by oh_sked(30). The literal tells listeners that lists run on odd half
        // hours, so keep it in step with that oh_sked(30) test. KLC's tfc_list(2, 20, …) and NRV's
        // tfc_list(2, 17, …) are the only calls in this table whose first number is 2.
        coast_station_ex(plus_blanks<"CQ CQ DE KLC KLC QSX 8 EF 12 MHZ CH 5 EH 9 TFC LIST ODD HALF HRS GETT OBS ? K", 16>,
                         "KLC", "GALVESTON");
    }),
    at(8590, "KOK").when([] { return ct(100, 1500); }).set(24, 1200, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KOK KOK KOK QSX 8 MHZ K", 12>, "KOK", "LOSANGELES"); }),
    at(one_of<8558, 8618, 8642>, "KPH").pre(24, 1500, 4).when([] { return oh_sked(0); }).act([] {
        // A single row serves all three KPH frequencies through one_of<8558, 8618, 8642>. Both
        // this list slot and the otherwise row below therefore apply on each of the three. The
        // heading names 426 and HF, and the slot runs on oh_sked(0) under pre(24, 1500, 4).
        tfc_anmt(plus_blanks<"CQ CQ CQ DE KPH KPH KPH TFC LIST QSW 426 AND HF *", 11>);
        // KPH's pair is 3 and 5. The heading call above precedes it.
        tfc_list(3, 5, "KPH");
    }),
    otherwise("KPH").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE KPH KPH QSX 4 6 12 16 MHZ K", 19>, "KPH", "SANFRANCISCO"); }),
    at(8438, "KSM").when(night).set(22, 1400, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE KSM KSM KSM K", 13>, "KSM", "BOLINAS"); }),
    at(8687, "KTK").when([] { return t.wHour == 5; }).set(20, 1900, 3).act([] {
        // KTK's press slot tests only t.wHour == 5, so it may run at any minute of that hour. It
        // is built from four steps in a fixed order: the CQ heading, the bulletin ara_press_001,
        // wait(1), and a short sign-off through send_stack. Reordering them would move the
        // sign-off ahead of the bulletin body.
        send(plus_blanks<"CQ CQ CQ DE KTK KTK KTK ARA PRESS *", 12>);
        // ara_press_001 is a named object rather than an inline literal. It goes through the same
        // send call that carried the heading.
        send(ara_press_001);
        // The pause sits between the end of the bulletin body and the sign-off.
        wait(1);
        // The sign-off goes through send_stack rather than send, the same function the bug() rows
        // such as JFX use for their whole text.
        send_stack("de KTK AR");
    }),
    at(8585, "KUQ").when([] { return ct(1800, 2000); }).set(20, 1300, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE KUQ KUQ KUQ WX *", 12>); }),
    at(8585, "KUQ").when([] { return ct(2000, 1800); }).set(18, 1300, 2).act([] { send_still(plus_blanks<"DE KUQ KUQ QSX 8 MHZ K", 14>); }),
    at(8447, "L2B").when(eh).set(23, 1200, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE L2B L2B L2B", 12>); }),
    at(8527, "LFN").when([] { return ct(600, 2000); }).set(22, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE LFN LFN LFN QSX 8 MHZ K", 12>, "LFN", "ROGALAND"); }),
    at(8574, "LGB").when(night).set(22, 1000, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ DE LGB LGB QSX 8 MHZ K", 13>, "LGB", "ROGALAND"); }),
    at(8195, "LOK").when([] { return ms(10); }).set(17, KEEP, 1).hand(1).act([] { send_stack("vvvv vvvv LOR LOR de LOK LOK k"); }),
    at(8110, "LOR").when([] { return ms(30); }).act([] { send_vvv("LOR"); }),
    at(8110, "LOR").when([] { return ms(10); }).set(17, KEEP, 1).hand(1).act([] { send_stack("vvvv vvvv LOK LOK de LOR LOR k"); }),
    at(8030, "LOL").when([] { return ml(55) && (h(13) || h(21) || h(23) || h(16) || h(10) || h(20)); }).set(23, 1600, 3)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV DE LOL LOL LOL QSX 8 MHZ K", 12>, "LOL", arg_navy, 2); }),
    at(8030, "LOL").when([] { return ct(1730, 1800) || ct(600, 630); }).set(18, 1600, 3)
        .act([] { send_stack("TTT TTT TTT DE LOL LOL LOL AVISOS A LOS NAVEGANTES"); }),
    at(8030, "LOL").when([] { return sked(55) || sked(1255) || sked(2055); }).set(KEEP, KEEP, 2).act(ts),
    at(8690, "LOL").when([] { return sked(1355) || sked(2155); }).set(KEEP, 1380, 3).act([] { ts2("LOL"); }),
    at(8690, "LOL").when([] { return ct(0, 30); }).set(20, 1380, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LOL LOL LOL PX *", 13>); }),
    at(8030, "LOR").when([] { return ml(55) && (h(11) || h(8) || h(22)); }).act([] { send_cond("LOL LOL DE LOR LOR K"); }),
    at(8457, "LSA").when([] { return ct(1000, 1400); }).set(20, 1000, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE LSA LSA LSA", 12>); }),
    at(8830, "LSD").when([] { return min_period(50, 55); }).set(21, 1100, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LSD LSD LSD QTR", 11>); }),
    at(8830, "LSD").when([] { return min_period(55, 60); }).set(KEEP, 1100, 3).act([] { ts2("LSD"); }),
    at(8594, "LSD836").set(KEEP, KEEP, 3).act([] { sitor_marker(1333, 17, "LSD836"); }),
    at(8473, "LYL").within([] { return ml(30); }).pre(26, 1222, 3).when([] { return ml(5); }).act([] { tfc_list(1, 18, "LYL"); }),
    otherwise("LYL").act(lyl_coast_telex),
    at(8541, "LYL").within([] { return ml(5) || mh(29); }).pre(26, 1222, 3).when([] { return ml(5); })
        .act([] { tfc_list(1, 18, "LYL"); }),
    otherwise("LYL").act(lyl_coast_telex),
    at(8564, "LZL").set(26, 940, 2).act([] { send_still(plus_blanks<"DE LZL QSX CH 3 9  K", 64>); }),
    at(8684, "LZL").set(26, 1200, 2).act([] { send_still(plus_blanks<"DE LZL  K", 66>); }),
    at(8676, "LZS").when(od).set(25, 1100, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE LZS LZS LZS", 12>); }),
    at(8532, "LZW").pre(25, 1150, 3).when([] { return eh_sked(15); }).act([] {
        // LZW's heading is gated by eh_sked(15) under pre(25, 1150, 3). Outside that slot, the
        // otherwise row sends the VARNA coast text, which names channel 4.
        tfc_anmt(plus_blanks<"CQ CQ CQ DE LZW LZW LZW TFC LIST *", 12>);
        // LZW passes 1 and 15. LZW's SITOR marker sits in its own row covering 8421 and 8423.
        tfc_list(1, 15, "LZW");
    }),
    otherwise("LZW").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE LZW LZW LZW QSX 8 MHZ CH 4 K", 12>, "LZW", "VARNA"); }),
    at(one_of<8421, 8423>, "LZW").set(KEEP, KEEP, 3).act([] { sitor_marker(1100, 15, "LZW"); }),
    at(8030, "NAA").when([] { return sked(255) || sked(1655); }).set(KEEP, 850, 4).act([] { ts2("NAA"); }),
    at(8030, "NAA").when([] { return ct(1315, 1355); }).set(23, 850, 4)
        .act([] { send_still(plus_blanks<"QST QST QST DE NAA NAA NAA AVIATION WEATHER AND UPPER WINDS REPORTS *", 10>); }),
    at(8920, "NAA").when([] { return sked(455) || sked(1455); }).set(KEEP, 850, 4).act([] { ts2("NAA"); }),
    at(8920, "NAA").when([] { return sked(500) || sked(1500); }).act([] { uswb(1); }),
    at(8090, "NMN/NAM").when([] { return ml(55) && (h(7) || h(11) || h(12) || h(10) || h(6)); }).set(30, 1400, 4)
        .act([] { send_still(plus_blanks<"ECMP ECMP VVV VVV VVV CQ CQ CQ DE NMN/NAM/NAR/NGR/NRK/GXH/AOK WEATHER QRV", 1>); }),
    at(8090, "NAM").when([] { return h(21) || h(15); }).set(KEEP, 1200, 4).act([] { navarea_iv("NAM"); }),
    at(8090, "NSS").when([] { return sked(1655) || sked(455) || sked(1055) || sked(2255); }).set(KEEP, KEEP, 3).act([] { ts2("NSS"); }),
    at(8870).within([] { return cond(5); }).pre(16, 850, 4).when(eh).act([] { send_stack(", ,  NAT NAT V NAW NAW K"); }),
    otherwise().act([] { send_stack("^^  NBA  NBA V NAT NAT K"); }),
    at(8470, "NBA").when([] { return hist && t.wMinute == 1; }).set(19, 850, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NBA NBA NBA", 12>); }),
    at(8614, "NBA").when([] { return t.wMinute >= 30; }).set(26, 850, 4)
        .act([] { usn_pg(plus_blanks<"CQ CQ CQ DE NBA NBA NBA", 12>, "NBA", us_navy, 37); }),
    at(8502, "NIK").when([] { return ct(48, 100) || ct(1248, 1300); }).set(21, 850, 3)
        .act([] { send_stack("CQ CQ CQ DE NIK NIK NIK ICE REPORTS *"); }),
    at(8682, "NMC").when([] { return (in_set(t.wHour, {0, 6}) && t.wMinute >= 30) || (in_set(t.wHour, {19, 21}) && t.wMinute <= 29); })
        .set(18, 1400, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE NMC NMC NMC WX *", 2>); }),
    at(8574, "NMC").when([] { return ct(1500, 300); }).set(20, 1400, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE NMC NMC NMC QSX 8 MHZ K", 12>, "NMC", ""); }),
    at(8465, "NMN").when(night).set(22, 1000, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE NMN NMN NMN QSX 6 8 12 MHZ K", 12>, "NMN", ""); }),
    at(8650, "NMO").set(28, 850, 2).act([] {
        // The long NMO text is four adjacent string literals, which C++ joins into one literal
        // before plus_blanks receives it. No space is added at the joins, so each piece except the
        // last ends with a space to keep words such as KHZ and QSX apart. Deleting one of those
        // trailing spaces would fuse two words in the sent text.
        send_still(plus_blanks<"VVV CQ CQ CQ DE NMO NMO NMO QRU? OBS/AMVER/GOVT/BATHY. QSW 8650 12889.5 17151.2 22476 KHZ "
                               "QSX CH 4/5/6 ON 8 12 16 22 MHZ COMMON CH 3 SITOR SELCALL 1096 SITOR QSX 4177.5 6268 8376.5 "
                               "12476 16683.5 KHZ QSW 4213 6316.5 8428 12599 16837.5 KHZ FOR TIMES OF NAV WARNINGS AND WX "
                               "BROADCASTS PSE ASK NMO VIA SITOR HONOLULU K", 12>);
    }),
    at(8718, "NMO").set(KEEP, KEEP, 3).act([] { sitor_marker(1300, 15, "NMO"); }),
    at(8471, "NMR").when([] { return ct(1100, 2300); }).set(24, 1100, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NMR NMR NMR QSX 8 MHZ K", 12>); }),
    at(one_of<8628, 8459>, "NOJ").when([] { return ct(100, 900); }).set(22, 1000, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE NOJ NOJ NOJ QSX 8 MHZ K", 12>); }),
    at(8470, "NPG").when([] { return hist && t.wMinute == 2; }).set(19, 850, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NPG NPG NPG", 12>); }),
    at(8250, "NPG").set(23, 1100, 2).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPG NPG NPG K", 11>, "NPG", us_navy, 37); }),
    at(8770, "NPG").when([] { return sked(555) || sked(1755); }).set(KEEP, 850, 3).act([] { ts2("NPG"); }),
    at(8470, "NPM").when([] { return hist && t.wMinute == 3; }).set(19, 850, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NPM NPM NPM", 12>); }),
    at(8150, "NPN").when(oh).set(22, 1000, 3).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPN NPN NPN K", 12>, "NPN", us_navy, 37); }),
    at(8872, "NPO").when(eh).set(22, 950, 2).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPO NPO NPO", 12>, "NPO", us_navy, 37); }),
    at(8570, "NRV").pre(26, 1600, 1).when([] { return eh_sked(30); }).act([] { tfc_list(2, 17, "NRV"); }),
    otherwise("NRV").when([] { return t.wMinute <= 14; })
        .act([] { naval_coast(plus_blanks<"VVV CQ CQ CQ DE NRV NRV NRV K", 12>, "NRV", us_navy, 37); }),
    at(8470, "NSS").when([] { return hist && t.wMinute == 0; }).set(19, 950, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NSS NSS NSS", 12>); }),
    at(8030, "NSS").when([] { return sked(755); }).set(KEEP, 850, 4).act([] { ts2("NSS"); }),
    at(8030, "NSS").when([] { return t.wHour % 6 == 0 && ml(55); }).act(nss_wx),
    otherwise("NSS").when([] { return ct(100, 600); }).set(25, 1100, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NSS NSS NSS", 12>, "NSS", us_navy, 37); }),
    at(8660, "NXZ").when([] { return hist; }).set(21, 1850, 1).act([] { send_still(plus_blanks<"VVV VVV VVV LOTE LOTE V NXZ NXZ", 16>); }),
    at(8470, "NXZ").when([] { return hist && t.wMinute == 4; }).set(19, 1550, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NXZ NXZ NXZ", 12>); }),
    at(8650, "OBC3").when([] { return in_set(t.wHour, {11, 16, 21}); }).set(19, 600, 2).qrh(1)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE OBC3 OBC3 OBC3 WX/NAV WRNG/NAVAREA XVI  *", 16>, 2); }),
    otherwise("OBC3").set(19, 600, 1).qrh(1).act([] { coast_station_ex(plus_blanks<"DE OBC3 K", 14>, "OBC3", "CALLAO"); }),
    at(8490, "OBF4").when([] { return od() && in_span(t.wHour, 15, 23) && t.wMinute <= 14; }).set(23, 1833, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OBF4 OBF4 OBF4 K", 12>); }),
    at(8546, "OBF4").when([] { return ed() && in_span(t.wHour, 15, 23) && t.wMinute <= 14; }).set(23, 1833, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OBF4 OBF4 OBF4 K", 12>); }),
    at(8527, "OBY2").when([] { return ct(2000, 2200); }).set(21, 1750, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OBY2 OBY2 OBY2 K", 12>); }),
    at(8702, "ODR").when([] { return ct(600, 1800); }).set(22, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ODR ODR ODR QSX 8 MHZ K", 12>, "ODR", "BEYROUTH"); }),
    at(8457, "OFJ").pre(15, 840, 4).when([] { return t.wHour != 13 && eh_sked(5); }).set(23).act([] { tfc_list(1, 14, "OFJ"); }),
    otherwise("OFJ").when([] { return t.wHour != 13; })
        .act([] { coast_station_ex(plus_blanks<"OFJ QSX 8 MHZ K", 54>, "OFJ", "HELSINKI"); }),
    otherwise("OFJ").set(25).act(ofj_lotto),
    at(8544, "OLP").when(oh).set(23, 1300, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OLP OLP OLP", 12>); }),
    at(8544, "OMP").when(eh).set(23, 1300, 3).act([] { send_still(plus_blanks<"VVV VVV VVV DE OMP OMP OMP", 12>); }),
    at(8702, "OSN").when([] { return ct(1800, 600); }).set(20, 1200, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE OSN OSN OSN", 12>); }),
    at(one_of<8477, 8652>, "OST").when([] { return ct(600, 2200); }).set(23, 1100, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE OST OST OST QSX 8 MHZ K", 12>, "OST", "OSTENDE"); }),
    at(8148, "OVG").pre(21, 1000, 3).when([] { return t.wHour % 5 == 0; })
        .act([] { nato_broadcast("OVAA OVAA OVAA DE OVG OVG OVG", "D23A", danish_navy, 12); }),
    otherwise("OVG").act([] { send_still(plus_blanks<"VVV VVV VVV OVG 5/8/12 ZKR 5 6 7 8 11 MC/S", 2>); }),
    at(8598, "OXZ").set(22, 1000, 4).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE OXZ OXZ OXZ QSX 8 MHZ K", 12>, "OXZ", "LYNGBY"); }),
    at(8515, "P2R").when(night).set(20, 1500, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DE P2R P2R P2R K", 12>); }),
    at(8010, "PBC").pre(22, 1000, 4).when([] { return in_set<"0..3,12..15">(t.wHour); })
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "Q13A", rn_vsl_2, 167); }),
    otherwise("PBC").act([] { send_still(plus_blanks<"VVV VVV VVV DE PBC PBC PBC Q13A Q13A Q13A", 5>); }),
    at(8622, "PCH").when([] { return ct(1620, 1650) || ct(2020, 2050); }).act(pch_px),
    at(8622, "PCH").when([] { return ct(1700, 1730) || ct(900, 930) || ct(1300, 1330) || ct(2100, 2130); }).act(pch_blind),
    at(8622, "PCH").when([] { return eh_sked(50); }).set(22, 1111, 4).act([] {
        // PCH has four rows at 8622, and their when tests split the day. pch_px runs on ct(1620,
        // 1650) or ct(2020, 2050), and pch_blind on four half-hour windows. This list slot runs on
        // eh_sked(50), and the PCH41 call on oh() with mh(29).
        tfc_anmt(plus_blanks<"CQ CQ CQ DE PCH PCH PCH TFC LIST QSW 421 AND HF *", 11>);
        // PCH passes 1 and 7. The heading before it names 421 and HF.
        tfc_list(1, 7, "PCH");
    }),
    at(8622, "PCH").when([] { return oh() && mh(29); }).set(20, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PCH41 PCH41 PCH41 8 K", 14>, "PCH", "SCHEVENINGEN"); }),
    at(8694, "PJC").pre(23, 1200, 3).when([] { return eh_sked(25); }).act([] { tfc_list(1, 18, "PJC"); }),
    otherwise("PJC").when(day).act([] { send_still(plus_blanks<"CQ CQ CQ DE PJC PJC PJC QSX 8 MHZ K", 12>); }),
    at(8686, "PKB").when([] { return ct(2200, 100); }).set(22, 1666, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKB PKB PKB K", 12>); }),
    at(8445, "PKC").when(eh).set(24, 1777, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKC PKC PKC K", 12>); }),
    at(8705, "PKC").when(oh).set(24, 1777, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKC PKC PKC K", 14>); }),
    at(8730, "PKD").when([] { return sked(200) || sked(730) || sked(1400); }).set(20, 1666, 1).act([] {
        // PKD sends its heading with plain send at sked 200, 730 and 1400, then the list. The
        // heading also names NTM, as PKK's does on the same frequency, 8730.
        send(plus_blanks<"CQ CQ CQ DE PKD PKD PKD HR TFCLIST AND NTM", 12>);
        // PKD and PKK both pass 1 and 25, while PKE, PKF and PKF2 pass 1 and 27.
        tfc_list(1, 25, "PKD");
    }),
    at(8461, "PKD").when([] { return ct(0, 200); }).set(20, 1666, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKD PKD PKD K", 12>); }),
    at(8461, "PKD").when([] { return ct(1000, 1200); }).set(20, 1666, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKD PKD PKD WX *", 12>); }),
    at(8742, "PKE").when([] { return sked(300) || sked(900) || sked(1500); }).set(21, 1555, 1).act([] {
        // PKE's list runs on 8742 at sked 300, 900 and 1500. This is the only PKE row in the
        // table.
        send(plus_blanks<"CQ CQ CQ DE PKE PKE PKE HR TFCLIST", 12>);
        // PKE uses the same 1, 27 pair as PKF and PKF2.
        tfc_list(1, 27, "PKE");
    }),
    at(8686, "PKF").when([] { return sked(330) || sked(1030); }).set(20, 1700, 1).act([] {
        // PKF and PKF2 share 8686, and PKF takes sked 330 and 1030. JCT and PKB also have rows on
        // 8686, gated by night and ct(2200, 100).
        send(plus_blanks<"CQ CQ CQ DE PKF PKF PKF HR TFCLIST", 12>);
        // The call string here is PKF, not PKF2.
        tfc_list(1, 27, "PKF");
    }),
    at(8686, "PKF2").when([] { return sked(1230) || sked(2030); }).set(20, 1700, 1).act([] {
        // PKF2 takes sked 1230 and 2030 on 8686. These values differ from PKF's 330 and 1030.
        send(plus_blanks<"CQ CQ CQ DE PKF2 PKF2 PKF2 HR TFCLIST", 12>);
        // The call passed to tfc_list keeps the suffix 2, matching the row.
        tfc_list(1, 27, "PKF2");
    }),
    at(8730, "PKK").when([] { return sked(430) || sked(1130) || sked(2300); }).set(20, 1600, 1).act([] {
        // PKK shares 8730 with PKD. Its sked values 430, 1130 and 2300 differ from PKD's 200, 730
        // and 1400.
        send(plus_blanks<"CQ CQ CQ DE PKK PKK PKK HR TFCLIST AND NTM", 12>);
        // PKK uses the same 1, 25 pair as PKD.
        tfc_list(1, 25, "PKK");
    }),
    at(8694, "PKM").when([] { return ct(100, 400); }).set(22, 1888, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKM PKM PKM K", 12>); }),
    at(8705, "PKN").when(eh).set(23, 1666, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKN PKN PKN K", 14>); }),
    at(8457, "PKP").when([] { return ct(0, 1000); }).set(21, 1600, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PKP PKP PKP K", 12>, "PKP", "DUMAI"); }),
    at(8765, "PKP").when([] { return ct(1200, 1400); }).set(21, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKP PKP PKP K", 12>); }),
    at(8626, "PKQ").when([] { return in_set<"0..3,22..23">(t.wHour); }).set(25, 1777, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKQ PKQ PKQ K", 18>); }),
    at(8626, "PKC2").when([] { return in_span(t.wHour, 4, 9); }).set(25, 1888, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKC2 PKC2 PKC2 K", 18>); }),
    at(8626, "PKN7").when([] { return in_span(t.wHour, 10, 17); }).set(25, 1666, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKN7 PKN7 PKN7 K", 18>); }),
    at(8626, "PKB20").when([] { return in_span(t.wHour, 18, 21); }).set(25, 1777, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKB20 PKB20 PKB20 K", 12>); }),
    at(8461, "PKR").when([] { return ct(200, 1000); }).set(21, 1700, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PKR PKR PKR K", 12>, "PKR", "SEMARANG"); }),
    at(8473, "PKS").when([] { return ct(1300, 1600); }).set(21, 1650, 2)
        .act([] { coast_station_ex(plus_blanks<"DE PKS PKS K", 14>, "PKS", ""); }),
    at(8445, "PKT").when(oh).set(24, 1700, 1).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKT PKT PKT K", 12>); }),
    at(8452, "PKX").when([] { return ct(2300, 1100); }).set(22, 1600, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PKX PKX PKX QSX 8 MHZ K", 12>, "PKX", "JAKARTA"); }),
    at(8542, "PKX").when([] { return in_set(t.wHour, {1, 7}); }).set(22, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKX PKX PKX WX *", 12>); }),
    at(8542, "PKX2").when([] { return in_set(t.wHour, {4, 10}); }).set(22, 1600, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PKX2 PKX2 PKX2 K", 12>); }),
    at(8694, "PNK").when([] { return ct(1000, 1300); }).set(22, 1500, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PNK PNK PNK K", 12>); }),
    at(8582, "PNME5").when([] { return t.wHour % 3 == 0; }).act([] { send_cond_bug("PKX PKX PKX DE PNME5 PNME5 K"); }),
    at(8460, "PPJ").when([] { return ct(900, 2100); }).set(22, 640, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPJ PPJ PPJ QSX 8 MHZ K", 12>, "PPJ", "JUNCAO"); }),
    at(8502, "PPL").when([] { return ct(1000, 2200); }).set(22, 700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPL PPL PPL QSX 8 MHZ K", 12>, "PPL", "BELEM"); }),
    at(one_of<8520, 8548>, "PPO").pre(22, 640, 3).when([] { return oh_sked(40); }).act([] { tfc_list(1, 10, "PPO"); }),
    otherwise("PPO").act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPO PPO PPO QSX 8 MHZ K", 12>, "PPO", "OLINDA"); }),
    at(8462).when([] { return ct(1200, 1230) || ct(1000, 1030) || ct(1630, 1700); }).set(22, 640, 3).act(brasil_wx),
    at(8462, "PPO").when([] { return t.wHour == 14; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPO PPO PPO NAVEMAR NAVAREA V *", 12>); }),
    at(8462, "PPL").when([] { return t.wHour == 18; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPL PPL PPL NAVEMAR NAVAREA V *", 12>); }),
    at(8462, "PPJ").when([] { return t.wHour == 20; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPJ PPJ PPJ NAVEMAR NAVAREA V *", 12>); }),
    at(8492, "PPR").when([] { return ct(2100, 900); }).set(21, 700, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPR PPR PPR QSX 8 MHZ K", 12>, "PPR", "RIO"); }),
    at(8529, "PPR").when(od).set(21, 700, 3).act([] { coast_station_ex(plus_blanks<"CQ CQ DE PPR PPR QSX 8 MHZ K", 13>, "PPR", "RIO"); }),
    at(8634, "PPR").when(ed).set(21, 700, 3).act([] { coast_station_ex(plus_blanks<"DE PPR PPR PPR K", 14>, "PPR", "RIO"); }),
    at(8310, "PPR").when([] { return ct(1100, 1400); }).set(20, 800, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PPR PPR PPR", 12>); }),
    at(8000, "PUB").when([] { return t.wHour % 4 == 3; }).set(20, 900, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PUB PUB PUB", 10>); }),
    at(8550, "PWZ33").when([] { return ct(215, 245) || ct(945, 1015) || ct(1945, 2015); }).set(22, 740, 3)
        .act([] { send_times(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 WX *", 15>, 2); brasil_wx(); }),
    at(8550, "PWZ33").when([] { return ct(500, 530) || ct(1330, 1400) || ct(2230, 2300); }).set(27, 740, 3).act([] {
        // PWZ33 has two rows at 8550. One is for weather, passes 22 to set and follows its heading
        // with brasil_wx. This one is for NAVAREA V, passes 27 and runs on ct(500, 530), ct(1330,
        // 1400) or ct(2230, 2300). Both send the heading with 2 as send_times' second argument
        // before the payload.
        send_times(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 NAVAREA V AND NAVWARN *", 15>, 2);
        // navarea_v takes the call as its only argument, like navarea_iv("NAM") and
        // navarea_xi("JNA") earlier in this table.
        navarea_v("PWZ33");
    }),
    at(8653, "PZN").when([] { return ct(1000, 2200); }).set(22, 950, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PZN PZN PZN QSX 8 MHZ K", 12>); }),
};

}  // namespace

// This exports the I-to-P table the same way band_8_coast_a_h exports its own, with the same
// second argument 8. rows stays unreachable by name from other files.
const band_rows band_8_coast_i_p = plan_part<rows, 8>;
