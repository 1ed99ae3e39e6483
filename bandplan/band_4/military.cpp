// The 4 MHz military stations.
#include "bandplan/band_4/parts.h"

namespace {

// Each row pins a frequency in kHz, or a one_of list of them, and may add a call, a when test on
// the clock t or on a draw such as cond(n), set values and an act to key. Several frequencies
// carry more than one row. 4574 holds WFMD in odd minutes and PKT9 in even ones, and 4993 holds
// IBH, U4NP at ms10(30) and DHJ48 under oh. The Czechoslovak rows give one frequency per t.wMonth,
// so month 1 keys VLDR on 4025 and month 8 switches to DPQT on 4478. The a2a rotas test
// t.wDayOfWeek values 1 to 6 only, so 0 keys neither of them.
constexpr band_row rows[] = {
    heading("military stations"),
    at(4335, "RJF94").set(22).act([] { send_cond("VVV RJC48 RJC48 RJC48 DE RJF94 RJF94 K"); }),
    at(4610, "1TM").when([] { return oh() && cond(4); }).set(18, 1500)
        .act([] { send("MKL DE 1TM QSA4 QSA? ZNB FK FK & ZNB GJ GJ K"); wait(8); send_stack("MKL DE 1TM R +"); }),
    at(one_of<4071, 4096, 4552, 4631, 4868, 4951>).when(ed).act([] { pvo(0); }),
    at(one_of<4032, 4091, 4505, 4574, 4802, 4885>).when(od).act([] { pvo(0); }),
    at(one_of<4627, 4904>).act([] { pvo(8); }),
    at(4864).act([] { pvo(9); }),
    at(one_of<4379, 4835>).when(ed).act(rea4),
    at(one_of<4170, 4706>).when(od).act(rea4),
    at(4444).set(24, 600).act([] { send_cond("9998698607 348 / 9998694576 900 / 999869457 128"); }),
    at(one_of<4709, 4731>, "MKL").when([] { return t.wMinute % 2 == 0; }).act([] { raf_qso("MKL"); }),
    at(4985, "H8LI").set(26, 1000, 3).act([] { send_cond("VVV VVV   EEEEEE    VVV VVV  H8LI      72219495029969631165720901745 K"); }),
    at(4959, "WLSB").when(day).set(21, 1200, 3).act([] { send_cond("KRTN KRTN KRTN DE WLSB WLSB K"); }),
    at(4074, "RDG90").when(night).set(23, 900, 2).act([] { send_cond("RCV RCV RCV DE RDG90 RDG90 QSA? K"); }),
    at(4626, "8XT2").when([] { return cond(8); }).set(22, KEEP, 3).act(line_twice_8xt2),
    at(one_of<4181, 4836, 4990>).act(chinese_air_def),
    at(4839, "CSF7").set(18, 700).act([] { send_cond_bug("CSF5 CSF5 DE CSF7 CSF7 K"); }),
    at(4746, "CUW").when([] { return t.wHour == 2; }).set(19, 1300).act([] { bug(); send_stack("VVV VVV VVV DE CUW CUW CUW WX *"); }),
    at(4603, "YJW3").when([] { return cond(7); }).set(KEEP, KEEP, 3)
        .act([] { send_stack("YJW3   EEEEEEE    WZD  9735 482132273052300  ABV  9735 482132273052300"); }),
    at(4416, "KUC6").when(eh).set(20, 1100, 2).act([] { send("AKD5 DE KUC6 QSA? K"); wait(6); send_stack("AKD5 DE KUC6 QRU AR"); }),
    at(4244).when([] { return sked(2040); }).act(raaf_a2g),
    at(one_of<4495, 4581>, "ONY27").act([] { send_cond("DE ONY27 K"); }),
    at(4902, "5XG").when(oh).act([] { Air_Warning_Message("5XG"); }),
    at(4703).when([] { return t.wHour % 3 == 0; }).act(RAF_Main_Weather_Code),
    at(4987).when(day).act(pol_af),
    at(4175, "BCN").when(oh).set(24, 1800).act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BCN BCN BCN ZNN ZNN ZNN", 5>); }),
    at(4760, "BKG").when([] { return in_set(t.wHour, {1, 6, 13}); }).set(24, 1800)
        .act([] { send_still(plus_blanks<"VVV VVV VVV CQ CQ CQ DE BKG BKG BKG NW HR NW HR NW HR + +", 6>); }),
    at(4540, "CQY").act([] { cuban_army("JMN DE CQY K"); }),
    at(4106).act([] { cuban_army("ABRAZOS Y SALUDOS ]EE"); }),
    at(4396, "KP6F").set(20, 950, 3).act([] { send_still_f1("QR2U QR2U QR2U = KP6F KP6F KP6F ar "); }),
    // East German nets by day: the call-up in odd minutes, the radio check in even ones
    section([] { return ct(400, 1900); }),
        step().set(21, 900, 4),
        at(4574, "WFMD").when(odd_minute).act([] { qtc_after("WFMD WFMD WFMD QTC", 2, 20, 30, 2, 129); }),
        at(4574, "PKT9").when(even_minute).act([] { simplex_fix_radiocheck(ddr38_111_1_day, 8, 21); }),
        at(4819, "D6BM").when(odd_minute).act([] { qtc_after("D6BM D6BM D6BM QTC", 2, 20, 30, 2, 129); }),
        at(4819, "MLRF").when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_36_110_day, 19, 21); }),
        at(4864, "HIFK").when(odd_minute).act([] { qtc_after("HIFK HIFK HIFK QTC", 2, 20, 30, 2, 129); }),
        at(4864, "YR$T").when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_37_111_2_day, 10, 21); }),
        at(4877, "AQUG").when(odd_minute).act([] { qtc_after("AQUG AQUG AQUG QTC", 2, 20, 30, 2, 129); }),
        at(4877, "Q7SY").when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_63_122_day, 4, 21); }),
    end_section(),
    // and by night
    section([] { return ct(1900, 400); }),
        step().set(21, 900, 4),
        at(4487, "Y27T").when(odd_minute).act([] { qtc_after("Y27T Y27T Y27T QTC", 2, 20, 30, 2, 129); }),
        at(4487, "0BU6").when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_37_111_2_night, 10, 21); }),
        at(4956, "HNUG").when(odd_minute).act([] { qtc_after("HNUG HNUG HNUG QTC", 2, 20, 30, 2, 129); }),
        at(4956, "JIR9").when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_63_122_night, 4, 21); }),
    end_section(),
    at(4288, "72X").when(oh).act([] { send_cond("5DK 5DK 5DK DE 72X 72X K"); }),
    at(4027, "GV7").when(day).act([] { send_cond("KW4 KW4 KW4 DE GV7 GV7 K"); }),
    at(4739, "IBA").when(oh).act([] { send_cond_bug("IBH IBH DE IBA IBA K"); }),
    otherwise("IBA").act([] { send_cond_bug("YMB YMB DE IBA IBA K"); }),
    at(4874, "IBH").act([] { send_cond_bug("IBA IBA DE IBH IBH K"); }),
    at(4993, "IBH").when(eh).act([] { send_cond_bug("IBA IBA DE IBH IBH K"); }),
    at(4931, "DHJ49").set(19, 600, 4).act([] { send_still(plus_blanks<"VVV VVV VVV DHJ49 DHJ49 DHJ49 VVV VVV VVV", 16>); }),
    at(4700, "BML").when([] { return t.wHour == 16; }).set(17, 1000, 1).act([] { send_stack(bml_message); }),
    at(4824, "RUX6").when([] { return t.wMinute % 2 != 0; }).set(21, 1000, 4).f1(1).act(rux6_series),
    at(4640, "RZD2").act([] { simplex_fix_radiocheck(rzd2_net, 4, 21); }),
    at(4554, "7RU8").act([] { xxx_flash("XXX XXX XXX 7RU8 17181 KIPER 8402", 2); }),
    at(4812, "RDL").act([] { xxx_flash("XXX XXX RDL RDL 15748 PODAROK 01 1315 300 90 1206", 2); }),
    at(4867, "B9MI").act([] { xxx_flash("XXX XXX B9MI B9MI 65182 SDELXNYJ 5608 9820 K", 2); }),
    at(4625).act(buzzer),
    // the ten-minute rota of S8BD, U4NP and CH8N
    at(4929, "S8BD").when([] { return ms10(0); }).set(24, 950)
        .act([] { send_cond("AJV5 AJV5 AJV5 DE S8BD S8BD QSA? K                              OK QSA4 K         AJV5 de S8BD 904 008 102 "
            "171 409 138 657 003 k"); }),
    at(4462, "S8BD").when([] { return ms10(10); }).set(24, 950)
        .act([] { send_cond("C6CP C6CP C6CP de S8BD S8BD XXX ROZPUK 485  ROZPUK 485 K"); }),
    at(4940, "S8BD").when([] { return ms10(20); }).set(24, 950)
        .act([] { send_cond("C6CP C6CP C6CP de S8BD S8BD XXX HUMR 465  HUMR 465 k"); }),
    at(4993, "U4NP").when([] { return ms10(30); }).set(24, 950)
        .act([] { send_cond("V2LG V2LG V2LG DE U4NP U4NP QSA? K                   OK QSA4 K    RK"); }),
    at(4751, "U4NP").when([] { return ms10(40); }).set(24, 950).act([] { send_cond("HRT6 de U4NP XXX NOCLEH 578  NOCLEH 578 K"); }),
    at(4632, "CH8N").when([] { return ms(50); }).set(24, 950)
        .act([] { send_cond("A8B5 A8B5 A8B5 DE CH8N CH8N QSA? K                   OK QSA4 K    RK"); }),
    at(4886, "CH8N").when([] { return ms(55); }).set(24, 950)
        .act([] { send_cond("A4PK A4PK A4PK DE CH8N CH8N QSA? K                   OK QSA4 K    RK"); }),
    // the Czechoslovak army net, one kHz a month
    at(4025, "VLDR").when([] { return t.wMonth == 1 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4443, "VLDR").when([] { return t.wMonth == 2 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4562, "VLDR").when([] { return t.wMonth == 3 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4787, "VLDR").when([] { return t.wMonth == 4 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4004, "VLDR").when([] { return t.wMonth == 5 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4511, "VLDR").when([] { return t.wMonth == 6 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4751, "VLDR").when([] { return t.wMonth == 7 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    at(4478, "DPQT").when([] { return t.wMonth == 8 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(4938, "DPQT").when([] { return t.wMonth == 9 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(4465, "DPQT").when([] { return t.wMonth == 10 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(4889, "DPQT").when([] { return t.wMonth == 11 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    at(4978, "DPQT").when([] { return t.wMonth == 12 && cond(4); }).act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
    // the cipher school, by the day of the month
    at(4899).when([] { return t.wDay == 2; }).act(fav22),
    at(4895).when([] { return t.wDay == 7; }).act(fav22),
    at(4840).when([] { return t.wDay == 8; }).act(fav22),
    at(4444).when([] { return t.wDay == 17; }).act(fav22),
    at(4630).when([] { return t.wDay == 24; }).act(fav22),
    at(4935).when([] { return t.wDay == 25; }).act(fav22),
    at(4948).when([] { return t.wDay == 26; }).act(fav22),
    // weekly rotas
    at(4452, "DHJ48").when([] { return t.wDayOfWeek == 1; }).act([] { send_vvv("DHJ48"); }),
    at(4472, "DHJ48").when([] { return t.wDayOfWeek == 2; }).act([] { send_vvv("DHJ48"); }),
    at(4773, "DHJ48").when([] { return t.wDayOfWeek == 3; }).act([] { send_vvv("DHJ48"); }),
    at(4972, "DHJ48").when([] { return t.wDayOfWeek == 4; }).act([] { send_vvv("DHJ48"); }),
    at(4993, "DHJ48").when(oh).act([] { send_vvv("DHJ48"); }),
    at(4313).when([] { return t.wDayOfWeek == 1; }).act(a2a_network_rc_ncs),
    at(4066).when([] { return t.wDayOfWeek == 2; }).act(a2a_network_rc_ncs),
    at(4165).when([] { return t.wDayOfWeek == 3; }).act(a2a_network_rc_ncs),
    at(4546).when([] { return t.wDayOfWeek == 4; }).act(a2a_network_rc_ncs),
    at(4105).when([] { return t.wDayOfWeek == 5; }).act(a2a_network_rc_ncs),
    at(4315).when([] { return t.wDayOfWeek == 6; }).act(a2a_network_rc_ncs),
    at(4085).when([] { return t.wDayOfWeek == 1; }).act(a2a_network_rc_osn),
    at(4360).when([] { return t.wDayOfWeek == 2; }).act(a2a_network_rc_osn),
    at(4755).when([] { return t.wDayOfWeek == 3; }).act(a2a_network_rc_osn),
    at(4145).when([] { return t.wDayOfWeek == 4; }).act(a2a_network_rc_osn),
    at(4565).when([] { return t.wDayOfWeek == 5; }).act(a2a_network_rc_osn),
    at(4905).when([] { return t.wDayOfWeek == 6; }).act(a2a_network_rc_osn),
    at(4026, "SNJ3").when(ed).set(20, 1300, 2).act([] { send_cond("SNJ1 SNJ1 SNJ1 DE SNJ3 SNJ3 QTC K"); }),
    at(4480, "FHA50").when(night).set(19, 800, 3).act([] { send_cond("FHA FHA FHA DE FHA50 FHA50 K"); }),
    at(4484, "RJK5").when([] { return cond(3); }).set(25, 1500, 2).act([] { send_cond("RJK RJK RJK DE RJK5 RJK5 QSA? K"); }),
    // one coin for the group
    section([] { return cond(5); }),
        at(4104).set(24).act([] { send_cond("VVV NW NW"); }),
        at(4200).set(24).act([] { send_cond("VVV NW NW"); }),
        at(4544).set(24).act(figure_calls_4544),
        at(4559).set(24).act([] { send_cond("VVV NW NW"); }),
        at(4977).set(24).act([] { send_cond("VVV NW NW"); }),
        at(4988).set(24).act([] { send_cond("VVVV NW NW NW ! 69T22 444T5 365T9 KKK"); }),
    end_section(),
    at(4016, "LQD").when([] { return ct(1700, 2000) && cond(3); }).set(22, 1400)
        .act([] { send_cond("BEB de LQD 17 0850 6 = AAZFD LKAWB RGXCP ZJADO HMUIK LKAWB = K"); }),
    at(4008, "PABA").when([] { return ct(800, 1600); }).set(20, 1000, 3).act([] { send_cond("PABB PABB PABB DE PABA PABA K"); }),
};

}  // namespace

// Gives other files this table, which the unnamed namespace otherwise keeps local to this file.
// The 4 passed with it matches the band_4 directory, as in the two sibling files.
const band_rows band_4_military = plan_part<rows, 4>;
