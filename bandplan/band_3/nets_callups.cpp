// The band plan of 3000-3999 kHz: call-up tapes, the night net, intelligence
// and fixed nets.
#include "bandplan/band_3/parts.h"

namespace {

// Each row is a builder chain. at() gives one frequency or a one_of<> set of two to four
// frequencies, plus an optional call. when() takes a lambda or a named test such as od, ed, oh, eh
// or night. set() takes one to three values, with KEEP in the first or second place. act() takes a
// lambda or a named action. section() and end_section() bracket nested rows, and step() rows stand
// where a group begins. For example, t.wMinute % 3 != 0 is false in minutes 0, 3, …, 57, twenty
// minutes of each hour, and those are the minutes in which the Q7NW and 2SLC tests fail.
constexpr band_row rows[] = {
    heading("call-up tapes, the night net, intelligence and fixed nets"),
    // call-up tapes
    at(3446, "ZBL").act([] { cuban_army("EGZ DE ZBL K"); }),
    step().set(21, 1900, 1),
    at(3380, "4XML").act([] { send_still("V BFR7 BFR7 BFR7 DE 4XML 4XML     "); }),
    at(3397, "QF3K").act([] { send_still("V T3AP T3AP T3AP DE QF3K QF3K     "); }),
    at(3440, "6PXJ").act([] { send_still("V ABYZ ABYZ ABYZ DE 6PXJ 6PXJ     "); }),
    at(3547, "L9CC").act([] { send_still("V CP17 CP17 CP17 DE L9CC L9CC     "); }),
    at(3562, "SSC5").act([] { send_still("V TLU1 TLU1 TLU1 de SSC5 SSC5     "); }),
    at(3642, "3A7D").act([] { send_still("V DKG6 DKG6 DKG6 DE 3A7D 3A7D     "); }),
    at(3797, "DRV8").act([] { send_still("V H2FL H2FL H2FL DE DRV8 DRV8     "); }),
    at(3297, "Q7NW").when([] { return t.wMinute % 3 != 0; }).act([] { send_still("V GKVZ GKVZ GKVZ DE Q7NW Q7NW     "); }),
    otherwise().act(cut_message),
    at(3330, "2SLC").when([] { return t.wMinute % 3 != 0; }).act([] { send_still("V MW3D MW3D MW3D DE 2SLC 2SLC     "); }),
    otherwise().act(cut_message),
    at(3820, "NR")
        .act([] { send_cond("NR 72 2130 RMKS 3892 TO 3326/3842 = COMM/215/LZ229A2/3897/3326 AGN  NR 72 2130 RMKS 3892 TO 3326/3842 = "
            "COMM/215/LZ229A2/3897/3326 AR"); }),
    // night: the exchange net of clandestine stations, two tapes, the Czech army nets
    section(night),
        step().set(22, 1300, 3),
        at(3485, "J7XD").set(18, 1500).act([] { send_still("J7XD J7XD J7XD = D3QK D3QK D3QK +  "); }),
        at(3808, "S8BD").when([] { return ms(40); }).act([] { send_stack("C6CP C6CP C6CP de S8BD S8BD XXX OMYL 601  OMYL 601 K"); }),
        at(3843, "U4NP").when([] { return ms10(10); }).set(KEEP, 800)
            .act([] { send_stack("HRT6 HRT6 HRT6 de U4NP U4NP XXX MOSAZ 432  MOSAZ 432 K"); }),
        at(3388, "F2TM").when([] { return ms10(10); }).act([] {
            // F2TM confirms MOSAZ 432, the very text U4NP sends to HRT6 on 3843 kHz. Both rows are
            // gated by ms10(10), so the call and its confirmations share one slot. F2TM is also
            // the station U4NP asks for strength on 3273 kHz under ms10(0). The three
            // confirmations go out from one action, in voice order 1, 2, 3.
            dialog1("F2TM CFM MOSAZ 432 K");
            // A pause of 4 separates each voice's confirmation from the next. The S8BD qsa_rk rows
            // end with the same wait(4).
            wait(4);
            // M5DT is the station U4NP asks for strength on 3334 kHz under ms10(20), and it
            // answers U4NP on 3843 kHz in that same slot.
            dialog2("M5DT CFM MOSAZ 432 K");
            // The same pause comes before the third voice, so V2LG's line is always last.
            wait(4);
            // V2LG is named only in this action and has no row of its own in the table.
            dialog3("V2LG CFM MOSAZ 432 K");
        }),
        at(3838, "JG8F").when([] { return ms(0); }).act([] { call_rk("CH8N DE JG8F QSA4 K", 4); }),
        at(3232, "CH8N").when([] { return ms(0); }).act([] { qsa_rk("JG8F JG8F JG8F DE CH8N CH8N QSA? K", "CH8N OK QSA4 K"); }),
        at(3895, "A4PK").when([] { return ms(55); }).act([] { call_rk("CH8N DE A4PK QSA4 K", 4); }),
        at(3803, "CH8N").when([] { return ms10(15); }).act([] { send_stack("TR2F TR2F TR2F de CH8N CH8N XXX PERLA 517  PERLA 517 K"); }),
        at(3337, "S8BD").when([] { return ms10(30); })
            .act([] { qsa_rk("U5NR U5NR U5NR DE S8BD S8BD S8BD QSA? K", "S8BD OK QSA4 K"); wait(4); }),
        at(3849, "U5NR").when([] { return ms10(30); }).act([] { call_rk("S8BD DE U5NR QSA4 QSA? K", 6); }),
        at(3397, "S8BD").when([] { return ms10(45); })
            .act([] { qsa_rk("I4N5 I4N5 I4N5 DE S8BD S8BD S8BD QSA? K", "S8BD OK QSA4 K"); wait(4); }),
        at(3158, "S8BD").when([] { return ms(55); }).act([] { send_stack("C6CP C6CP C6CP de S8BD S8BD XXX NOCLEH 578  NOCLEH 578 K"); }),
        at(3273, "U4NP").when([] { return ms10(0); }).act([] { qsa_rk("F2TM F2TM F2TM DE U4NP U4NP QSA? K", "U4NP OK QSA4 K"); }),
        at(3334, "U4NP").when([] { return ms10(20); }).act([] { qsa_rk("M5DT M5DT M5DT DE U4NP U4NP QSA? K", "U4NP OK QSA4 K"); }),
        at(3843, "M5DT").when([] { return ms10(20); }).act([] { call_rk("U4NP DE M5DT QSA4 K", 5); }),
        at(3247).when([] { return ms(30); }).act([] { send_stack(ch8n_message); }),
        at(3381, "H").set(18, 950, 3).act([] { send_still_f1("H K V H H K V H H K V H = N V K L N V K L N V K L + "); }),
        at(3487, "F").set(18, 950, 3).act([] { send_still_f1("F C Q R F C Q R F C Q R = A 7 K G A 7 K G A 7 K G + "); }),
        at(one_of<3848, 3935, 3972>).when([] { return t.wMinute % 4 == 0 && od(); })
            .act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(one_of<3737, 3876, 3953>).when([] { return t.wMinute % 4 == 0 && ed(); })
            .act([] { simplex_fix_radiocheck(czech_army_net1, 5, 21); }),
        at(3169).when([] { return t.wMinute % 4 == 0 && od() && eh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3398).when([] { return t.wMinute % 4 == 0 && od() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3214).when([] { return t.wMinute % 4 == 0 && ed() && eh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
        at(3951).when([] { return t.wMinute % 4 == 0 && ed() && oh(); }).act([] { simplex_fix_radiocheck(czech_army_net2, 5, 21); }),
    end_section(),
    // the cipher school
    at(3409, "FCQ").act([] { send_vvv("FCQ"); }),
    at(3881, "FAV22").when(od).set(23, 1200, 4).act(fav22_lesson),
    at(3753).when([] { return t.wDay == 22; }).act(fav22),
    at(3819).when([] { return t.wDay == 23; }).act(fav22),
    at(3824).when([] { return t.wDay == 26; }).act(fav22),
    // the night nets of four divisions: a message in odd minutes, a radio check in even ones
    section([] { return ct(1900, 400); }),
        step().set(21, 900, 4),
        at(3252, "4YXR").when(odd_minute).act([] { qtc_after("4YXR 4YXR 4YXR QTC", 2, 10, 40, 2, 129); }),
        at(3252).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_60_111_3_night, 8, 21); }),
        at(3361, "7BAN").when(odd_minute).act([] { qtc_after("7BAN 7BAN 7BAN QTC", 2, 10, 40, 2, 129); }),
        at(3361).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_61_112_night, 12, 21); }),
        at(3524, "8C1H").when(odd_minute).act([] { qtc_after("8C1H 8C1H 8C1H QTC", 2, 10, 40, 2, 129); }),
        at(3524).when(even_minute).act([] { simplex_fix_radiocheck(ddr38_111_1_night, 8, 21); }),
        at(3699, "AVKB").when(odd_minute).act([] { qtc_after("AVKB AVKB AVKB QTC", 2, 10, 40, 2, 129); }),
        at(3699).when(even_minute).act([] { simplex_fix_radiocheck(ddr_fn_39_121_night, 5, 21); }),
    end_section(),
    at(3506, "USI").when([] { return cond(5); }).set(22, KEEP, 4).act([] { send_stack("3O5 3O5 3O5 DE USI USI QSA? K"); }),
    at(3390, "DHJ48").when([] { return t.wDayOfWeek == 1; }).act([] { send_vvv("DHJ48"); }),
    at(3541, "DHJ48").when([] { return t.wDayOfWeek == 2; }).act([] { send_vvv("DHJ48"); }),
    at(3908, "MSF").set(19, 750, 3).act([] { send_cond("DE MSF"); }),
    at(3895, "IEA20").when([] { return cond(6); }).set(17).act([] { send_stack("IEA88 IEA88 DE IEA20 IEA20  K"); }),
    at(3286, "YMH").when([] { return cond(2); }).act([] { clg_cond_bug("YMH", "IBA", 4); }),
    otherwise("IBA").act([] { clg_cond("IBA", "IBH", 4); }),
    // a training net in the afternoon: one coin for the four stations
    section([] { return t.wHour >= 12 && cond(4); }),
        step().set(KEEP, 1700, 1),
        at(one_of<3593, 3764>, "B3A").act([] { training_qtc("NIS NIS NIS DE B3A B3A B3A  QSA 5 QTC", 3, 88); }),
        at(3640, "LNK").act([] { training_qtc("AJC AJC AJC DE LNK LNK LNK ", 0, 11); }),
        at(one_of<3639, 3777>, "8RI").act([] { send_stack("VVV  PK2 DE 8RI QSL QTC"); }),
        at(3690, "H722").act([] { send_stack("H761 H761 H761 DE H722 H722 K"); }),
    end_section(),
    at(3892).when([] { return cond(3); }).act([] { simplex_fix_radiocheck(nato_net_01_, 10, 23); }),
    // intelligence: the call of the day on the 5th and the 20th
    at(3874).when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute <= 29; }).set(17, 1700, 1).hand(1).act(lgd_calls),
    at(3977).when([] { return t.wDay == 20 && t.wHour == 15 && t.wMinute <= 29; }).set(17, 1700, 1).hand(1).act(opk_message),
    at(3977, "LGD").when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute <= 29; }).set(18, 1500, 3).hand(1).act(lgd_answer),
    at(3235).when(od).act(a2a_network_rc_ncs),
    at(3394).when(ed).act(a2a_network_rc_ncs),
    at(3185).when(od).act(a2a_network_rc_osn),
    at(3325).when(ed).act(a2a_network_rc_osn),
    // flash messages and cipher broadcasts
    at(one_of<3333, 3354>, "WEGI").act([] { xxx_flash("XXX XXX XXX WEGI WEGI 07982 WERSTANNY 1345 9277 k", 2); }),
    at(3216, "VUOZ").act([] { xxx_flash("XXX XXX XXX VUOZ VUOZ 54046 ZEMLEWED 4097 5573 K", 2); }),
    at(3207, "NW").act([] { send_cond("VVVV NW NW NW ! 69T22 444T5 365T9 KKK"); }),
    at(3835, "LDBO").when([] { return oh() && om(); }).set(21, KEEP, 4).act([] { qtc_after("LDBO LDBO LDBO QTC", 3, 20, 30, 3, 150); }),
    at(3866, "LDBO").when([] { return oh() && em(); }).set(21, KEEP, 4).act([] { qtc_after("LDBO LDBO LDBO QTC", 3, 20, 30, 3, 150); }),
    at(3207, "OVNC").act([] { send_cond("OVNC QJG QYT6 K"); }),
    at(3284).when(night).act(swiss_army),
    at(3261).when([] { return cond(5); }).act([] { duplex_fix_ncs(6, ukrainian_army_1, 3); }),
    at(3211, "K4AP").act([] { send_cond("2O2D DE K4AP OK ZBY ZMB ZZU QYT6 K"); }),
    at(3863, "2O2D").act([] { send_cond("2O2D RK"); }),
    at(3852, "FAN").when([] { return t.wHour == 21; }).act([] { send_vvv("FAN"); }),
    // fixed radio-check nets and the rest, with fresh parameters
    step(stn),
    at(3174).act([] { simplex_fix_radiocheck(zhp_net_, 6, 80); }),
    at(one_of<3157, 3175>, "YNJ").act([] { send_vvv("YNJ"); }),
    at(3186, "KWS78").set(12, 1000, 5)
        .act([] { send_still("QRA QRA QRA DE KWS78 KWS78 KWS78 QSX 3/4/7/10/14 K                                         "); }),
    at(3310, "KRH50").set(12, 1200, 4).act([] { send_still("QRA QRA QRA DE KRH50 KRH50 KRH50 QSX 5/7/13 K                            "); }),
    at(one_of<3275, 3299, 3372>).when([] { return t.wDay % 5 == 0; }).act([] { simplex_fix_radiocheck(wogl_net, 5, 25); }),
    at(3170, "OLB5").set(15, 700, 5).act([] { send_still("OLB5  "); }),
    at(3239).when([] { return em() && ct(1800, 600); }).act(olx),
    at(3280).when([] { return om() && ct(1800, 600); }).act(olx),
    at(3312, "UFC").when([] { return cond(7); }).set(24, 1000, 4).act([] { send_cond("UAL UAL UAL DE UFC UFC K"); }),
    at(3314, "hep3").set(32, 1000, 3).act([] { send_still("vvv vvv vvv de hep3 hep3 hep3 +                                       "); }),
    at(one_of<3332, 3869>).when([] { return ct(500, 1100); }).act([] { simplex_fix_radiocheck(oer_moi_net, 9, 12); }),
    at(3326, "LKS2").when([] { return t.wHour % 3 == 0; }).set(21, 800, 3).act([] { send_still("VVV DE LKS2 LKS2 LKS2         "); }),
    at(3319, "CKR2").when([] { return t.wMinute % 6 == 0; }).set(21, 800, 2)
        .act([] { send_still("VVV VVV VVV DE CKR2 CKR2 CKR2        "); }),
    at(3815, "PGB11").when(od).set(22, 800, 4).act([] { send_still("VVV VVV VVV DE PGB11 PGB11 PGB11 K               "); }),
    at(3801, "DEK23").when([] { return night() && oh(); }).act([] { clg_cond(" DEK23 ", " DEK32 ", 4); }),
    at(3801, "ONC88").when([] { return night() && eh(); }).act([] { clg_cond("ONC88", "PGA88", 4); }),
    // cut numbers
    at(3025).when([] { return ed() && eh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3244).when([] { return ed() && oh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3389).when([] { return od() && eh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3926).when([] { return od() && oh() && reg2_night(); }).act(cuban_cut_numbers),
    at(3803).act(time_strings),
    at(3326, "U34D").when([] { return in_span(t.wMinute, 20, 29) || in_span(t.wMinute, 50, 59); }).set(21, 800)
        .act([] { send_still("U34D         "); }),
    at(3515, "322").when([] { return t.wHour % 10 == 0; }).set(18, 1000).act([] { send_stack("322 322 307304 307304"); }),
    at(3848, "FIT37").when([] { return cond(4); }).act([] { clg_cond("FIT37", "FIT75", 4); }),
    at(3628, "PLXW").act([] { send_cond("PZAK PZAK PZAK DE PLXW PLXW K"); }),
    at(3838, "VGKE").act([] { send_cond("NLAT DE VGKE QSA NO QSY92516 QSA SK"); }),
    at(3593, "GMP").act([] { qsa_exchange("GMP", "OEQ", 4); }),
    at(3593, "FSB").act([] { qsa_exchange("FSB", "ONA20", 4); }),
    at(3593, "FSB").act([] { qsa_exchange("FSB", "CSJ", 4); }),
    at(3831).when([] { return t.wHour == 22; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(3838).when([] { return t.wHour == 23; }).act([] { simplex_fix_radiocheck(tunisia_diplo, 18, 41); }),
    at(one_of<3165, 3175, 3245, 3345>).when([] { return ct(2200, 400); }).act(wpc),
    // bug-keyed nets on frequency-shift keying
    at(3728, "7RA20").act([] { send_cond_bug("VVV 7RA20 7RA20 K"); }),
    at(3237, "NHB").act([] { send_cond_bug_f1("VVVV NHB NHB  K"); }),
    at(3261, "CKK").act([] { send_cond_bug_f1("VVVV CKF CKF DE CKK CKK  K"); }),
    at(3261, "CKE").act([] { send_cond_bug_f1("CKK CKK CKK DE CKE CKE CKE K"); }),
    at(3320, "HRX3").when(oh).act([] { send_cond_bug_f1("VVVVV   HRG3 HRG3 HRG3 DE HRX3 HRX3 HRX3 ZOH K"); }),
    otherwise("HRF3").act([] { send_cond_bug_f1("HRX3 HRX3 DE HRF3 HRF3 ZHC? K"); }),
    at(3265, "HRF3").when(eh).set(KEEP, 1500, 2).act([] { send_cond_bug_f1("HRQ4 DE HRF3 K"); }),
};

}  // namespace

// These rows become the fourth entry of band_3_parts in plan.cpp, between band_3_military and
// band_3_services, and parts.h declares them extern for that list. The argument 3 matches the
// first argument of band_3_plan(3, 4, band_3_parts), just as band_4.cpp passes 4 both to
// well_formed and to band_4_plan.
const band_rows band_3_nets_callups = plan_part<rows, 3>;
