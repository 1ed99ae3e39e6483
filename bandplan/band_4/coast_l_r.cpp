// The 4 MHz maritime list, coast stations L to R, with the US Navy shore
// stations (N) and the Soviet naval shore stations (R) under their calls.
#include "bandplan/band_4/parts.h"

namespace {

// This list is laid out like the A to K list, with comments marking the US Navy, Soviet naval and
// forecast groups. Every otherwise row comes right after a row for the same call, as with OFJ
// twice and RIW three times. Rows that share a frequency are split by their tests. On 4235, NSS,
// NBA, NPG, NPM and NXZ each need hist with t.wMinute equal to 0, 1, 2, 3 and 4 in turn. RIW
// checks t.wDayOfWeek against 1 to 6, one value per frequency. The six rlo_wx rows give in_span
// month pairs from 1-2 to 11-12.
constexpr band_row rows[] = {
    heading("coast stations L to R"),
    // coast stations L to R, by call sign
    at(4304, "L2B").when([] { return mh(29) && eh(); }).set(24, 1000, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE L2B L2B L2B NAVAREA *", 15>); }),
    at(4304, "L2X").when([] { return oh() && ml(15); }).set(24, 1000, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE L2X L2X L2X N/W *", 15>); }),
    at(4241, "LGW").set(24, 940, 4).act([] {
        // The text names six calls, LGW LGB LGJ LGX LGQ LGT. Both the row and coast_station_ex use
        // only LGW as the call, with ROGALAND as the place, so a change of call must be made in
        // both places.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE LGW LGB LGJ LGX LGQ LGT = ERE QRU = QSX 4185 8368 12552 16736 K", 12>, "LGW", "ROGALAND");
    }),
    at(4491, "LOK").when(night).act([] { send_cond_bug("LOL LOL LOL DE LOK LOK LOK K"); }),
    at(4856, "LOL").when([] { return ct(600, 630) || ct(1730, 1800); }).set(18, 1444, 3)
        .act([] { send_stack("TTT TTT TTT DE LOL LOL LOL AVISOS A LOS NAVEGANTES"); }),
    at(4045, "LOR").when([] { return ms(0); }).act([] { send_vvv("LOR"); }),
    at(4605, "LOR").when([] { return ms(10); }).act([] { send_vvv("LOR"); }),
    at(4800, "LOR").when([] { return eh() && ms(20); }).act([] { send_vvv("LOR"); }),
    at(4816, "LOR").when([] { return ms(30); }).act([] { send_vvv("LOR"); }),
    at(4856, "LOR").when([] { return !h(17) && ms(40); }).act([] { send_vvv("LOR"); }),
    at(4895, "LOR").when([] { return ms(50); }).act([] { send_vvv("LOR"); }),
    at(4268, "LPD").when(night).set(22, 1100, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE LPD LPD LPD QSX 4 6 8 MHZ K", 12>, "LPD", "GENERALPACHECO"); }),
    at(4229, "LYL").within(night).pre(26, 1222, 3).when([] { return ml(5); }).act([] { tfc_list(1, 18, "LYL"); }),
    otherwise("LYL").act([] {
        // The two adjacent literals are joined into one string before plus_blanks receives it. The
        // space that ends "TLX " therefore stays between TLX and 539 in the joined text; removing
        // it would run the two words together. The LYL row above, on 4229, runs tfc_list(1, 18,
        // "LYL") under its within(night) and ml(5) tests.
        coast_station_ex(plus_blanks<"CQ CQ CQ DE LYL LYL LYL QSX 16672.5/12423.5/8346.5/6292.5/2516 KHZ LYL SAT INTER TLX "
                                     "539/278121 LRC LT. FAX/3709/340085  K", 14>,
                         "LYL", "KLAIPEDA");
    }),
    at(4262, "LZL").set(26, 1540, 2).act([] { send_still(plus_blanks<"DE LZL  K", 64>); }),
    at(4251, "LZR").when([] { return ml(5); }).set(28, 1540, 2).act([] { send_stack("CQ CQ CQ DE LZR LZR LZR QRU? QRU QSX 4183.5 K"); }),
    at(4314, "LZW").pre(21, 900, 4).when([] { return oh_sked(5); })
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE LZW LZW LZW TFC LIST QSW 475 AND HF *", 12>); tfc_list(1, 15, "LZW"); }),
    otherwise("LZW").act([] { coast_station_ex(plus_blanks<"DE LZW LZW  4 MHZ K", 11>, "LZW", "VARNA"); }),
    at(4308, "MGJ").when(night).set(15, 700, 4).act([] { send_still(plus_blanks<"DE MGJ QSX 2/3/4/6 K", 11>); }),
    at(4498, "MTO").when([] { return t.wHour % 4 == 0; }).set(18, 700, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE MTO MTO MTO", 12>); }),
    // US Navy shore stations
    at(4390, "NAA").when([] { return sked(255) || sked(1455); }).set(KEEP, 850, 4).act(naa_ts),
    at(4390).when([] { return sked(230) || sked(300) || sked(630) || sked(830) || sked(1430) || sked(1500) || sked(1830) || sked(2030); })
        .act([] { uswb(1); }),
    at(4015, "NAA").when([] { return h(3) || h(15); }).set(23, 850, 4)
        .act([] { send_still(plus_blanks<"QST QST QST DE NAA NAA NAA MARINE BULLETIN *", 10>); }),
    at(4015, "NAA").when([] { return ct(400, 455); }).set(23, 850, 4)
        .act([] { send_still(plus_blanks<"QST QST QST DE NAA NAA NAA METEO ANGOT *", 10>); }),
    at(4015, "NAA").when([] { return ct(115, 155) || ct(1315, 1355); }).set(23, 850, 4)
        .act([] { send_still(plus_blanks<"QST QST QST DE NAA NAA NAA AVIATION WEATHER AND UPPER WINDS REPORTS *", 10>); }),
    at(4015, "NAA").when([] { return ct(200, 255) || ct(500, 755) || ct(800, 1255) || ct(1400, 1455) || ct(1700, 55); }).set(23, 850, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE NAA NAA NAA", 12>); }),
    at(4015, "NAA").when([] { return sked(255) || sked(1655); }).set(KEEP, 850, 4).act(naa_ts),
    at(4015, "NSS").when([] { return sked(755); }).set(KEEP, 850, 4).act([] { ts2("NSS"); }),
    at(4352, "NBA").when([] { return ct(2300, 1100); }).set(26, 850, 4)
        .act([] { usn_pg(plus_blanks<"CQ CQ CQ DE NBA NBA NBA", 12>, "NBA", us_navy, 37); }),
    at(4235, "NBA").when([] { return hist && t.wMinute == 1; }).set(19, 850, 3)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NBA NBA NBA", 12>); }),
    at(4326, "NMC").when(od).set(22, 1000, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DE NMC NMC NMC", 12>); }),
    at(4535, "NDT").when(eh).set(24, 850, 1)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV NERK NERK NERK DE NDT NDT NDT", 12>, "NDT", us_navy, 37); }),
    at(4623, "NGR").when([] { return t.wHour % 3 != 0; }).set(27, 840, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NGR NGR NGR", 12>, "NGR", us_navy, 37); }),
    at(4010, "NPG").when([] { return ct(0, 200) || ct(1200, 1400) || ct(400, 600) || ct(800, 1000) || ct(1600, 1800) || ct(2000, 2200); })
        .set(18, 1850, 1).act([] { send_still(plus_blanks<"NUKO NUKO NUKO DE NPG NPG NPG MERCAST *", 12>); }),
    at(4725, "NPG").when([] { return hist; }).set(21, 850, 1).act([] { send_still("VVV VVV VVV V NPG NPG NPG            F   F   F "); }),
    at(4235, "NPG").when([] { return hist && t.wMinute == 2; }).set(19, 850, 2)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NPG NPG NPG", 12>); }),
    at(4390, "NPG").when([] { return sked(700) || sked(1300); }).set(15, 1850, 1)
        .act([] { send_still(plus_blanks<"QST QST QST DE NPG NPG NPG WX *", 12>); }),
    at(4390, "NPM").when([] { return sked(1400) || sked(1600); }).set(15, 1850, 1)
        .act([] { send_still(plus_blanks<"QST QST QST DE NPM NPM NPM WX *", 12>); }),
    at(4385, "NPG").when(oh).set(23, 850, 1).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPG NPG NPG", 12>, "NPG", us_navy, 37); }),
    at(4515, "NPG").when(ed).set(22, 900, 4).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPG NPG NPG", 12>, "NPG", us_navy, 37); }),
    at(4436, "NPM").when(om).set(23, 850, 1).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPM NPM NPM", 12>, "NPM", us_navy, 37); }),
    at(4436, "NPN").when(em).set(26, 850, 1).act([] {
        // This row shares 4436 with the NPM row above, which tests om while this one tests em. The
        // text itself holds the VVV ... DE NPN ... GM GM GM sequence twice, so it goes out as one
        // longer string. It uses the same plus_blanks count of 12 and the same us_navy, 37
        // arguments as the other naval_coast rows.
        naval_coast(plus_blanks<"VVV VVV VVV DE NPN NPN NPN GM GM GM VVV VVV VVV DE NPN NPN NPN GM GM GM", 12>, "NPN", us_navy, 37);
    }),
    at(4235, "NPM").when([] { return hist && t.wMinute == 3; }).set(19, 850, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NPM NPM NPM", 12>); }),
    at(4955, "NPN").when([] { return in_span(t.wHour, 6, 20); }).set(25, 1000, 4)
        .act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPN NPN NPN", 12>, "NPN", us_navy, 37); }),
    at(4445, "NPO").when(eh).set(24, 1200, 1).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NPO NPO NPO", 12>, "NPO", us_navy, 37); }),
    at(4216, "NRV").set(KEEP, KEEP, 2).act([] { sitor_marker(1050, 15, "NRV"); }),
    at(4235, "NSS").when([] { return hist && t.wMinute == 0; }).set(19, 950, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NSS NSS NSS", 12>); }),
    at(4584, "NST").when(om).set(21, 1800, 4).act([] { naval_coast(plus_blanks<"VVV VVV VVV DE NST NST NST", 12>, "NST", us_navy, 37); }),
    at(4235, "NXZ").when([] { return hist && t.wMinute == 4; }).set(19, 1550, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV V NXZ NXZ NXZ", 12>); }),
    // coast stations O and P
    at(4260, "OBF4").when(day).set(20, 1300, 2).act([] { send_still(plus_blanks<"VVV VVV VVV DE OBF4 OBF4 OBF4", 11>); }),
    at(4291, "OBY2").when(eh).set(22, 1100, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE OBY2 OBY2 OBY2 QSX 4 MHZ K", 12>); }),
    at(4221, "ODR").when(night).set(20, 1250, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE ODR ODR ODR QSX 4 8 MHZ K", 12>, "ODR", "BEYROUTH"); }),
    at(4271, "OFJ").within(night).pre(15, 840, 4).when([] { return ct(1825, 1855); })
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OFJ OFJ OFJ WX AND NAV WNGS *", 12>); }),
    otherwise("OFJ").when([] { return eh_sked(5); }).set(23).act([] { tfc_list(1, 14, "OFJ"); }),
    otherwise("OFJ").act([] { coast_station_ex(plus_blanks<"OFJ QSX 4 MHZ K", 54>, "OFJ", "HELSINKI"); }),
    at(4329, "OMP23").set(24, 1040, 3).act([] { send_still(plus_blanks<"DE OMP23/44 321 K", 14>); }),
    at(4312, "OSN").when(oh).set(22, 1400, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE OSN OSN OSN QSX 4 MHZ K", 12>); }),
    at(4298, "OST").when(night).set(21, 800, 4)
        .act([] { coast_station_ex(plus_blanks<"VVV DE OST4/42 OST5/52 OST6/62 OST7/72 OST8/82 ANS 8 12 22 MHZ", 6>, "OST", "OSTENDE"); }),
    at(4291, "OST").when(night).set(23, 800, 4)
        .act([] { coast_station_ex(plus_blanks<"VVV DE OST4/42 OST5/52 OST6/62 OST7/72 OST8/82 ANS 8 12 22 MHZ", 6>, "OST", "OSTENDE"); }),
    at(4637, "OVK").when(em).set(21, 999, 3).act([] { send_still(plus_blanks<"VVV VVV VVV OVK", 2>); }),
    at(4303, "OXZ").set(21, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"II II CQ CQ CQ DE OXZ OXZ OXZ QSX 4185.6 KHZ K", 16>, "OXZ", "LYNGBY"); }),
    at(4319, "OXZ").when(ed).set(21, 940, 4)
        .act([] { coast_station_ex(plus_blanks<"II II CQ CQ CQ DE OXZ OXZ OXZ QSX 4185.6 KHZ K", 16>, "OXZ", "LYNGBY"); }),
    at(4211, "OXZ").set(KEEP, KEEP, 4).act([] { sitor_marker(1100, 15, "OXZ"); }),
    at(4247, "P2R").when([] { return eh() && t.wMinute <= 14; }).set(24, 2000, 0)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE P2R P2R P2R WX *", 15>); }),
    at(4230, "PBC").when([] { return in_set(t.wHour, {0, 4, 18}); }).set(23, 1500, 4)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE PBC PBC PBC N13A N13A N13A", 18>); }),
    at(4230, "PBC").when([] { return in_set(t.wHour, {1, 5, 19}); }).set(KEEP, 1500, 4)
        .act([] { nato_broadcast("NAWS NAWS NAWS DE PBC PBC PBC", "N13A", rn_vsl_2, 167); }),
    at(4250).when([] { return ct(1620, 1650) || ct(2020, 2050); }).act(pch_px),
    at(4250).when([] { return ct(2100, 2130) || ct(900, 930) || ct(1300, 1330) || ct(1700, 1730); }).act(pch_blind),
    at(4250, "PCH").when([] { return eh_sked(50); }).set(22, 1111, 4)
        .act([] { tfc_anmt(plus_blanks<"CQ CQ CQ DE PCH PCH PCH TFC LIST QSW 421 AND HF *", 11>); tfc_list(1, 7, "PCH"); }),
    at(4250, "PCH").when([] { return oh() && mh(29); }).set(20, 1200, 4)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PCH20 PCH20 PCH20 4 K", 14>, "PCH", "SCHEVENINGEN"); }),
    at(4334, "PJC").within(od).pre(18, 940, 2).when([] { return sked(2300); }).act([] { tfc_list(1, 18, "PJC"); }),
    otherwise("PJC").act([] { send_still(plus_blanks<"CQ CQ CQ DE PJC PJC QSX 4 MHZ CHANELS 5/6/7 K", 13>); }),
    at(4238, "PKR").when(night).set(19, 1000, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE PKR PKR PKR QSX 4 MHZ", 12>); }),
    at(4251, "PPJ").when(night).set(22, 640, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPJ PPJ PPJ QSX 4 6 MCS K", 12>, "PPJ", "JUNCAO"); }),
    at(4311, "PPL").when([] { return ct(900, 2100); }).set(22, 700, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPL PPL PPL QSX 4 6 MCS K", 12>, "PPL", "BELEM"); }),
    at(4321).when([] { return ct(0, 30) || ct(430, 530) || ct(2200, 2230); }).set(22, 800, 2).act(brasil_wx),
    at(4321, "PPO").when([] { return t.wHour == 2; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPO PPO PPO NAVEMAR NAVAREA V *", 12>); }),
    at(4321, "PPL").when([] { return t.wHour == 6; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPL PPL PPL NAVEMAR NAVAREA V *", 12>); }),
    at(4321, "PPJ").when([] { return t.wHour == 8; }).set(22, 640, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE PPJ PPJ PPJ NAVEMAR NAVAREA V *", 12>); }),
    at(4237, "PPO").pre(21, 940, 2).when([] { return eh_sked(0); }).set(24).act([] { tfc_list(1, 10, "PPO"); }),
    otherwise("PPO").act([] { coast_station_ex("VVV DE PPO PPO PPO QSX 4 6 MCS QAP CHNLS 4/5 + ", "PPO", "OLINDA"); }),
    at(4248, "PPR").when([] { return ct(1000, 2200); }).set(23, 900, 2)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE PPR PPR PPR QSX 4 6 8 MCS K", 12>, "PPR", "RIO"); }),
    at(4307, "PWB33").when(oh).set(20, 850, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE PWB33 PWB33 PWB33 QSX 4 MHZ", 12>); }),
    at(4289, "PWZ33").when([] { return ct(215, 245) || ct(945, 1015) || ct(1945, 2015); }).set(22, 840, 3)
        .act([] { send(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 WX *", 15>); brasil_wx(); }),
    at(4289, "PWZ33").when([] { return ct(1330, 1400) || ct(500, 530) || ct(2230, 2300); }).set(27, 840, 3).act([] {
        // send_times with a count of 2 comes first and navarea_v second in the same lambda, so the
        // warnings follow their announcement. The PWZ33 row above on 4289 pairs a plain send with
        // brasil_wx in the same way. The two rows test different ct windows.
        send_times(plus_blanks<"CQ CQ CQ DE PWZ33 PWZ33 PWZ33 NAVAREA V AND NAVWARN *", 15>, 2);
        // navarea_v takes the call as an argument, as navarea_iv does with GXH in the A to K list.
        // navarea_i, navarea_ii and navarea_iii are instead passed straight to act, with no call.
        navarea_v("PWZ33");
    }),
    at(4255, "PZN").when([] { return t.wHour == 2; }).set(22, 1500, 1)
        .act([] { send_still("CQ CQ CQ DE PZN PZN PZN QRU? HR NIL QSX 4 MHZ + K "); }),
    // Soviet naval shore stations
    at(4979, "RAL2").when([] { return od() && reg1rus_night(); }).act([] { simplex_fix_radiocheck(ral2_net_01_, 5, 10); }),
    at(4079, "RAL2").when([] { return ed() && reg1rus_night(); }).act([] { simplex_fix_radiocheck(ral2_net_01_, 5, 10); }),
    at(4051, "RAL2").when(reg1rus_night).set(27, 1100, 2).act([] { send_cond("RKA2 RKA2 RKA2 DE RAL2 RAL2 QSA? K"); }),
    at(4909, "RAQ51").when([] { return em() && cond(6); }).act([] { clg_cond("RAC32", "RAQ51", 3); }),
    at(4055, "RCV").when([] { return om() && t.wMinute % 3 == 0; }).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(4264, "RCV").when([] { return em() && t.wMinute % 3 == 0; }).act([] { russian_navy_coast("RCV", rus_navy_rcv, 33); }),
    at(4007, "RCV").when([] { return in_span(t.wMinute, 30, 44); }).set(22, 1300, 4).act([] { send_cond_dated(rcv_warning); }),
    at(4079).when([] { return cond(7); }).set(20, 900, 4)
        .act([] { send_cond("xxx xxx rgx89 rgx89 rgv85 rgv85 45297 srywatelx 0554 6303 k"); }),
    at(4343, "RKLM").when(night).set(33, 900, 4)
        .act([] { coast_station_ex(plus_blanks<"4LY 4LY DE RKLM RKLM K", 11>, "RKLM", "ARKHANGELSK"); }),
    at(4530, "RIQ83").when([] { return eh() && cond(6); }).act([] { clg_cond("RMAE", "RIQ83", 0); }),
    at(4804, "RIT").when([] { return cond(4); }).act([] { clg_cond("RJD80", "RIT", 3); }),
    // RIW, one kHz a weekday
    at(4446, "RIW").when([] { return reg1rus_night() && t.wDayOfWeek == 1; }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4815, "RIW").within([] { return reg1rus_night() && t.wDayOfWeek == 2; }).pre(18, 1000, 4).when([] { return cond(5); })
        .act([] { send_stack("RMRV RMRV RMRV DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4206, "RIW").when([] { return reg1rus_night() && t.wDayOfWeek == 3; }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4575, "RIW").when([] { return reg1rus_night() && t.wDayOfWeek == 4; }).act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4645, "RIW").within([] { return reg1rus_night() && t.wDayOfWeek == 5; }).pre(18, 1000, 4).when([] { return cond(5); })
        .act([] { send_stack("RMMA RMMA RMMA DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4878, "RIW").within([] { return reg1rus_night() && t.wDayOfWeek == 6; }).pre(18, 1000, 4).when([] { return cond(5); })
        .act([] { send_stack("RJT22 RJT22 RJT22 DE RIW RIW K"); }),
    otherwise("RIW").act([] { russian_navy_coast("RIW", rus_navy_riw, 25); }),
    at(4024, "RJD69").when([] { return t.wMinute % 3 == 0; }).act([] { russian_navy_coast("RJD69", rus_navy_rjd69, 1); }),
    at(4115, "RJH41").when([] { return t.wMinute % 3 == 0; }).set(24, 900, 4)
        .act([] { send_cond("VVV RMP RMP RMP DE RJH41 RJH41 QSA? QTC K"); }),
    at(4366, "RJS").when([] { return reg3f_night() && ed(); }).act([] { russian_navy_coast("RJS", rus_navy_rjs, 11); }),
    at(4048, "RJS").when([] { return od() && reg3f_night(); }).act([] { russian_navy_coast("RJS", rus_navy_rjs, 11); }),
    // the propagation forecast, one kHz every two months
    at(4039).when([] { return in_span(t.wMonth, 1, 2); }).act(rlo_wx),
    at(4425).when([] { return in_span(t.wMonth, 3, 4); }).act(rlo_wx),
    at(4807).when([] { return in_span(t.wMonth, 5, 6); }).act(rlo_wx),
    at(4101).when([] { return in_span(t.wMonth, 7, 8); }).act(rlo_wx),
    at(4517).when([] { return in_span(t.wMonth, 9, 10); }).act(rlo_wx),
    at(4973).when([] { return in_span(t.wMonth, 11, 12); }).act(rlo_wx),
    at(4810, "RMAE").when([] { return oh() && cond(6); }).act([] { clg_cond("RMDG", "RMAE", 3); }),
    at(4810, "RMAE").when([] { return eh() && cond(6); }).act([] { clg_cond("RIQ83", "RMAE", 3); }),
    at(4530, "RMDG").when([] { return oh() && cond(6); }).act([] { clg_cond("RMAE", "RMDG", 0); }),
    at(one_of<4909, 4057>, "RMP").when([] { return om() && t.wMinute <= 14; }).set(22, 1200, 4).act([] { send_cond_dated(qtc_983); }),
    at(4499, "RMP").when([] { return em() && t.wMinute <= 14; }).set(22, 1200, 4).act([] { send_cond_dated(qtc_983); }),
    at(4944, "RMP").act([] { russian_navy_coast("RMP", rus_navy_rmp, 30); }),
    at(4220, "RPM").when(oh).act([] { send_vvv("RPM"); }),
    at(4266, "RUF9").when([] { return ms10(30); }).set(32, 1500, 3)
        .act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE RUF9 RUF9 QSW 4266/6330 KGC K", 6>, "RUF9", "TEMRYUK"); }),
};

}  // namespace

// Only this object leaves the file; the rows array stays in the unnamed namespace. It is built
// from the rows above with the same band number 4 that band_4_coast_a_k uses, and every frequency
// here lies from 4007 to 4979.
const band_rows band_4_coast_l_r = plan_part<rows, 4>;
