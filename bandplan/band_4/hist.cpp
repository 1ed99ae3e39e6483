// The 4 MHz historical blocks and the dated agent exchange between them.
#include "bandplan/band_4/parts.h"

namespace {

// The hist_section() and end_section() entries open and close each block. The indentation between
// them is layout only: the compiler sees one flat array, so each pair must be kept matched by
// hand. The VCL and UMU rows and step(stn) sit between the two pairs, outside both blocks. As in
// the coast file, otherwise rows carry no frequency and must stay directly after the row they
// follow. The anonymous namespace keeps the name rows private to this file.
constexpr band_row rows[] = {
    heading("first historical block"),
    // historical stations: PTT circuits, press, radio checks, agents and nets
    hist_section(),
        at(4115, "FZI").when([] { return ct(1800, 2000); }).set(KEEP, 1300, 2).act([] { french_ptt("FZH", "FZI"); }),
        at(4180, "FYR").when([] { return ct(2200, 0); }).set(KEEP, 1100, 4).act([] { french_ptt("FZH", "FYR"); }),
        at(4180, "FYR").when([] { return ct(0, 600); }).set(KEEP, 1100, 4).act([] { french_ptt("", "FYR"); }),
        at(4230, "FZH").when([] { return ct(2000, 2200); }).set(KEEP, 1200, 3).act([] { french_ptt("FYM", "FZH"); }),
        at(4230, "FZH").when([] { return ct(1800, 2000); }).set(KEEP, 1200, 3).act([] { french_ptt("FZI", "FZH"); }),
        at(4235, "FZH").when([] { return ct(1600, 1800); }).set(KEEP, 1000, 2).act([] { french_ptt("FZK", "FZH"); }),
        at(4235, "FZH").when([] { return ct(2200, 0); }).set(KEEP, 1000, 2).act([] { french_ptt("FYR", "FZH"); }),
        at(4235, "FZH").when([] { return ct(2000, 2200); }).set(KEEP, 1000, 2).act([] { french_ptt("FZE", "FZH"); }),
        at(4340, "FYM").when([] { return ct(2000, 2200); }).set(KEEP, 1100, 4).act([] { french_ptt("FZH", "FYM"); }),
        at(4811, "FZE").when([] { return ct(2000, 2200); }).set(KEEP, 1400, 3).act([] { french_ptt("FZH", "FZE"); }),
        at(4811, "FZE").when([] { return ct(200, 400); }).set(KEEP, 1400, 3).act([] { french_ptt("FYN", "FZE"); }),
        at(4905, "FZK").when([] { return ct(1600, 1800); }).set(KEEP, 900, 2).act([] { french_ptt("FZH", "FZK"); }),
        at(4340, "FYM").when([] { return ct(2200, 600); }).set(KEEP, 1100, 4).act([] { telecom_opchat_dx("WIZ", "FYM", ""); }),
        at(4800, "FRU").when([] { return ms10(30) && reg3f_night(); }).act([] { send_vvv("FRU"); }),
        at(4166, "FRZ").when(reg3f_night).act([] { send_vvv("FRZ"); }),
        at(4281, "FPI").when(reg2_night).act([] { send_vvv("FPI"); }),
        at(4545, "FXE").when(reg1rus_night).act([] { send_vvv("FXE"); }),
        at(4950, "FZF").when(reg2_night).act([] { send_vvv("FZF"); }),
        at(4960, "FZP").when(day).act([] { send_vvv("FZP"); }),
        at(4687, "FLD").act([] { send_cond_bug("FLC FLC DE FLD FLD K"); }),
        at(4680, "JUB").set(KEEP, 1444, 1).act([] { telecom_opchat_dx("", "JUB", ""); }),
        at(4980, "JUR").when(reg3f_night).set(KEEP, 1250, 2).act([] { telecom_opchat_dx("", "JUR", ""); }),
        at(4595, "WGT").when([] { return ct(2200, 1000); }).set(KEEP, 1600, 2).act([] { telecom_opchat_dx("WGS", "WGT", ""); }),
        at(4055, "WIR").when([] { return ct(2200, 600); }).set(KEEP, 1350, 3).act([] { telecom_opchat_dx("WIZ", "WIR", ""); }),
        at(4665, "KAL").within([] { return ct(1300, 1700); }).pre(26, 1900).when([] { return t.wMilliseconds % 3 == 0; })
            .act([] { send_still("QRA QRA QRA DE KAL KAL KAL "); }),
        otherwise("KAL").act([] { auto_morse(200); }),
        at(4695, "KGWA").act([] { prewi_local2("KGWA", 0); }),
        at(4725, "KGWD").act([] { prewi_local2("KGWD", 1); }),
        at(4735, "KGWG").act([] { prewi_local2("KGWG", 1); }),
        at(4745, "KGWB").act([] { prewi_local2("KGWB", 1); }),
        at(4945, "KGWE").act([] { prewi_local2("KGWE", 1); }),
        at(4950, "KGWH").act([] { prewi_local2("KGWH", 1); }),
        at(4975, "KGWC").act([] { prewi_local2("KGWC", 1); }),
        at(4765, "KAW").act([] { clg_cond_bug("KBO", "KAW", 2); }),
        at(4157, "SOZ").within(eh).pre(20, KEEP, 2).when([] { return t.wMinute == 6; })
            .act([] { send_stack("SOZ  SOZ  DE  SOW  SOW  K"); }),
        otherwise("SOZ").when([] { return t.wMinute == 10; }).act([] { send_stack("SOW DE SOZ K"); }),
        otherwise("SOZ").when([] { return t.wMinute == 12; }).act([] { send_stack("SOZ SOZ SOZ DE SOG SOG SOG K"); }),
        otherwise("SOZ").when([] { return t.wMinute == 14; }).act([] { send_stack("SOG DE SOZ K"); }),
        at(4854, "TGU").when([] { return ct(1300, 300); }).act([] { ufc("", "TGU"); }),
        at(4985, "WAC").when([] { return ct(0, 800); }).act([] { ufc("", "WAC"); }),
        at(4990, "WFB").when([] { return ct(0, 800); }).act([] { ufc("", "WFB"); }),
        at(4785, "WIO").when([] { return ct(1300, 400); }).act([] { ufc("", "WIO"); }),
        at(4808, "YNA").when([] { return ct(1300, 300); }).act([] { ufc("", "YNA"); }),
        at(4480, "CIP").when([] { return min_period(10, 20); }).act([] { old_commonwealth_rc("CIN", "CIP"); }),
        at(4480, "CIN").when([] { return ml(10); }).act([] { old_commonwealth_rc("CIK", "CIN"); }),
        at(4480, "CIW").when([] { return min_period(20, 30); }).act([] { old_commonwealth_rc_dx("CIH", "CIW"); }),
        at(4640, "CIV").act([] { old_commonwealth_rc("CIK", "CIV"); }),
        at(4340, "CIH").when([] { return reg2_night() && t.wHour == 0; }).act([] { old_commonwealth_rc("VEE", "CIH"); }),
        at(4340, "VEP").when([] { return reg2_night() && t.wHour == 1; }).act([] { old_commonwealth_rc("VEK", "VEP"); }),
        at(4340, "VEK").when([] { return reg2_night() && t.wHour == 2; }).act([] { old_commonwealth_rc("CIH", "VEK"); }),
        at(4355, "CIY").when(reg2_night).act([] { old_commonwealth_rc("CIH", "CIY"); }),
        at(4480, "CIJ").when([] { return reg2_night() && min_period(30, 40); }).act([] { old_commonwealth_rc("VEU", "CIJ"); }),
        at(4480, "CIJ").when([] { return reg2_night() && min_period(40, 50); }).act([] { old_commonwealth_rc("CIH", "CIJ"); }),
        at(4340, "VEN").when(reg2_day).act([] { old_commonwealth_rc("VEK", "VEN"); }),
        at(4480, "CIJ").when([] { return reg2_day() && mh(49); }).act([] { old_commonwealth_rc("VEU", "CIJ"); }),
        at(4810, "VEU").when(reg2_day).act([] { old_commonwealth_rc("CIJ", "VEU"); }),
        at(4810, "CIT").when([] { return reg2_day() && eh(); }).act([] { old_commonwealth_rc("VEU", "CIT"); }),
        at(4810, "VEU").when([] { return reg2_day() && oh(); }).act([] { old_commonwealth_rc("CIT", "VEU"); }),
        at(4810, "CIT").when([] { return reg2_day() && eh(); }).act([] { old_commonwealth_rc("CIH", "CIT"); }),
        at(4723, "QPI").when([] { return h(16); }).set(20, 666, 1)
            .act([] { bug(); qsy_call("VVV VVV QPI QPI QPI QSA? K", "QPI QSA 5 K", "QPI  R QSY 16 ]"); }),
        otherwise("YGO").when([] { return h(17); }).set(20, 666, 1)
            .act([] { bug(); qsy_call("VVV VVV YGO YGO YGO QSA? K", "YGO QSA 5 K", "YGO  R QSY 82 ]"); }),
        at(4276, "MHX").when([] { return h(17); }).set(20, 1000, 4)
            .act([] { bug(); qsy_call("MHX MHX MHX QSA3 K", "MHX QSY 82 K", "MHX ]"); }),
        // the agents, with the call of the day
        at(4075, "LGD").when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute >= 30; }).set(17, 1700, 1).hand(1)
            .act([] { agent_message({"LGD LGD LGD LGD LGD DE %s %s QTC1 QSA? K", "S S"}, 17, intel_qtc_464); }),
        at(4332, "LGD").when([] { return t.wDay == 5 && t.wHour == 15 && t.wMinute >= 30; }).set(18, 1500, 3).hand(1)
            .act([] { agent_answer({"%s %s %s DE LGD LGD QSA3 QRV K", "S S S"}, "LGD R R K", "]"); }),
        at(4050, "OPK").when([] { return t.wDay == 20 && t.wHour == 15 && t.wMinute <= 29; }).set(18, 1500, 3).hand(1)
            .act([] { agent_answer({"%s %s %s DE OPK OPK QSA3 QRV K", "S S S"}, "OPK R R R K", "]EE"); }),
        at(4226, "OPK").when([] { return t.wDay == 20 && t.wHour == 15 && t.wMinute >= 30; }).set(18, 1500, 3).hand(1)
            .act([] { agent_call({"%s %s %s DE OPK OPK QSA3 QRV K", "S S S"}); }),
        at(4279, "OPK").when([] { return t.wDay == 20 && t.wHour == 15 && t.wMinute >= 30; }).set(17, 1700, 1).hand(1)
            .act([] { agent_message({"OPK OPK OPK DE %s %s QTC1 QSA? K", "S S"}, 15, intel_qtc_465); }),
        at(4279, "WMI").when(wmi_window).set(18, 1500, 3).hand(1).act([] { agent_call({"%s %s %s DE WMI WMI QSA2 K", "S S S"}); }),
        at(4509, "WMI").when(wmi_window).set(17, 1700, 3).hand(1).act([] { agent_call({"WMI WMI WMI WMI WMI DE %s %s  QSA? K", "S S"}); }),
        at(4990, "TKL").when([] { return (t.wDay == 5 || t.wDay == 15 || t.wDay == 25) && t.wHour == 17 && t.wMinute <= 29; })
            .set(17, 1600, 1).hand(1).act([] {
                // The when above allows this body only when t.wDay is 5, 15 or 25, in hour 17, up
                // to minute 29. The script is fixed: call, wait 7, message, wait 11, close. The
                // gaps are constants, so lengthening a text does not lengthen its gap.
                send("LKC LKC LKC LKC LKC DE TKL TKL  QSA? QTC K");
                wait(7);
                // The groups go out as one literal with no format fields, unlike the agent rows
                // above, which fill %s slots. The leading TKL = and the trailing QSL? K are part
                // of this same literal.
                send("TKL = FZPTH LNJMN LEDSJ HSUWK DPPLL RSAIM LNFUO RRBIB = QSL? K");
                wait(11);
                // Like every send-and-wait body in this file, this script ends with send_stack
                // rather than a plain send.
                send_stack("R NW GB ]EE");
            }),
        at(4733, "PKL").when([] { return t.wMinute % 5 == 0; }).set(19, 1777, 1).hand(1).act([] {
            // The when above fires at minutes divisible by 5: 0, 5 and so on up to 55. The script
            // runs: call, wait 9, reply with QTC, wait 5, message, wait 4, close.
            send("WNG WNG WNG DE PKL PKL K");
            wait(9);
            send("WNG DE PKL QSA4 QTC K");
            wait(5);
            // std::rand() % 30 gives 0 to 29, so the second argument runs from 10 to 39. For
            // example, a rand result of 47 gives 47 % 30 = 17, and 17 + 10 = 27. nr is passed as
            // the first argument without change. The rand sequence depends on any std::srand seed
            // set elsewhere; with no seed it starts as if seeded with 1.
            qtc5f(nr, std::rand() % 30 + 10);
            wait(4);
            send_stack("]");
        }),
        at(4800, "ARX").when(odd_minute).act([] {
            // stn() runs first, so the speed and hand changes below come after it and that call
            // cannot undo them. The otherwise row keeps the same order, with spd in place of spd1
            // and spd2.
            stn();
            // spd1 and spd2 each drop by 3 from whatever value they hold at this point; for
            // example, 20 would become 17. The otherwise row lowers spd instead.
            spd1 -= 3;
            spd2 -= 3;
            // This body sets hand directly, where other rows use the .hand(1) builder step.
            hand = 1;
            dialog1("vvv ARX ARX ARX K");
            // dialog2 carries the LYR reply to the ARX call in dialog1. The otherwise row has only
            // the dialog1 part, with LRI as the caller.
            dialog2("ARX ARX de LYR LYR K");
            // send_stack is passed an empty text here, as in the MD8 row, to close the body after
            // the two dialog calls.
            send_stack("");
        }),
        otherwise("ARX").act([] { stn(); spd -= 3; dialog1("ARX ARX de LRI LRI K"); send_stack(""); }),
        at(4449).when([] { return t.wMinute % 8 == 0; }).set(17, KEEP, 1).hand(1)
            .act([] { send_stack("DEV REPORTING FROM LIJA = STRUMICA FALLEN PREPARE IMMEDIATE RETURN + K"); }),
        at(4720, "KNI").when([] { return night() && cond(8); }).set(17, 1200, 1).hand(1)
            .act([] { send_stack("RNO RNO RNO de KNI KNI KNI k"); }),
        at(4780, "RNO").when([] { return night() && cond(8); }).set(18, 1200, 1).hand(1)
            .act([] { send_stack("KNI KNI KNI de RNO RNO RNO k"); }),
        // the Polish state police
        at(4157, "SQZ").when([] { return t.wMinute <= 4; }).with([] { spd -= 3; }).act([] {
            // The row fires only for minutes 0 to 4. The spd drop of 3 comes from the separate
            // with lambda, not from the body, unlike ARX, which changes speeds inside its body.
            send("SQA DE SQZ QRV K");
            // wait(60) is the second longest fixed gap in this file, after UMU's wait(70).
            wait(60);
            // The 516 in this text and the name qtc_516 used by the SQA row are written
            // separately. Changing one does not change the other.
            send("SQA DE SQZ R NR 516 K");
            wait(4);
            send_stack("] EE");
        }),
        at(4157, "SQZ").when([] { return t.wMinute == 8; }).act([] { send_cond("SQB DE SQZ K"); }),
        at(4166, "SQA").when([] { return eh() && cond(4); }).set(KEEP, KEEP, 4).with([] { spd -= 3; }).act([] {
            // The row fires when eh() and cond(4) both hold. set keeps its first two values and
            // gives 4, and the with step drops spd by 3, as for SQZ. The text opens with three ^
            // marks before the call.
            send("^  ^  ^  SQZ  SQZ  SQZ  DE  SQA SQA SQA QTC 1 K");
            wait(8);
            // The prefix and qtc_516 go out as two sends with no wait between them. The message
            // therefore follows the prefix directly, and the wait(4) comes only after the message.
            send("SQA  <  ");
            send(qtc_516);
            wait(4);
            // The script closes with SQA NIL ] through send_stack, as the other send-and-wait
            // bodies here do.
            send_stack("SQA NIL ]");
        }),
        at(4166, "SQZ").when(oh).act([] { clg_cond(pol_police_net[std::rand() % 11], "SQZ", 4); }),
        // other services
        at(4772).act(norwegian_army),
        at(4040, "RIP").when(night).act([] { russian_ptt("RKV", "RIP", 2); }),
        at(4549, "RYT").when(day).act([] { polish_army_old("RYS", "RYT"); }),
        at(4026, "SMI").when(oh).act([] { polish_army_old("SMA", "SMI"); }),
        at(4552).when([] { return em() && t.wDayOfWeek == 1 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(71); }),
        at(4552).when([] { return em() && t.wDayOfWeek == 5 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(70); }),
        at(4600).when([] { return om() && t.wDayOfWeek == 2 && (ct(925, 1025) || ct(1455, 1625)); }).act([] { pol_gov_ldn_net_wrk(71); }),
        at(4600).when([] { return om() && t.wDayOfWeek == 5 && (ct(1040, 1400) || ct(1410, 1455)); }).act([] { pol_gov_ldn_net_wrk(70); }),
        at(4410, "NBT").act([] { usn_fixed_net(usn_northwestern_net, 6); }),
        at(4975, "NXZ").when([] { return in_span(t.wHour, 6, 18); }).set(21, 1850, 1)
            .act([] { send_still(plus_blanks<"VVV VVV VVV LOTE LOTE V NXZ NXZ", 16>); }),
    end_section(),
    // the dated exchange of VCL and UMU, whatever HIST says
    at(4099, "VCL").when([] { return t.wDay == 17 && t.wHour == 21; }).set(21, 1900, 1).act([] {
        // This row uses the same test as the UMU row at 4707: t.wDay equal to 17 and hour 21. Both
        // sides are therefore active in the same hour, on different frequencies. The script runs:
        // call, wait 11, intel_qtc_128, wait 9, close.
        send("UMU UMU UMU DE VCL VCL VCL QTC QSA? K");
        wait(11);
        // intel_qtc_128 is passed to send as it stands, like qtc_516 in the SQA row, with no
        // prefix send before it.
        send(intel_qtc_128);
        wait(9);
        send_stack("]");
    }),
    at(4707, "UMU").when([] { return t.wDay == 17 && t.wHour == 21; }).set(24, 1100, 4).act([] {
        // The answer runs: QSA4 QRV, wait 70, QSL, wait 3, close. The wait(70) is the longest
        // fixed gap in this file. These rows sit outside both hist_section pairs and are followed
        // by step(stn) before the second heading.
        send("VCL DE UMU QSA4 QRV K");
        wait(70);
        send("VCL DE UMU QSL K");
        wait(3);
        send_stack("]");
    }),
    step(stn),
    heading("second historical block"),
    // wartime nets
    hist_section(),
        at(4130).act([] { wehrmacht_net(wehrmacht_net_00, 7, 1); }),
        at(4088).act([] { wehrmacht_net(wehrmacht_net_01, 8, 1); }),
        at(4117).act([] { wehrmacht_net(wehrmacht_net_02, 5, 1); }),
        at(4415).act([] { wehrmacht_net(wehrmacht_net_03, 5, 1); }),
        at(4730).act([] { wehrmacht_net(wehrmacht_net_04, 8, 1); }),
        at(4557).act([] { wehrmacht_net(wehrmacht_net_05, 5, 1); }),
        at(4879).act([] { wehrmacht_net(wehrmacht_net_06, 6, 1); }),
        at(4333).act([] { wehrmacht_net(wehrmacht_net_07, 5, 1); }),
        at(4781).act([] { wehrmacht_net(wehrmacht_net_08, 8, 1); }),
        at(4047).act([] { wehrmacht_net(wehrmacht_net_09, 5, 1); }),
        at(4441).act([] { wehrmacht_net(wehrmacht_net_10, 8, 1); }),
        at(4984).act([] { wehrmacht_net(wehrmacht_net_11, 8, 1); }),
        at(4518).act([] { wehrmacht_net(wehrmacht_net_12, 8, 1); }),
        at(4571).act([] { wehrmacht_net(wehrmacht_net_13, 5, 1); }),
        at(4793).act([] { wehrmacht_net(wehrmacht_net_14, 8, 1); }),
        at(4651).act([] { wehrmacht_net(wehrmacht_net_15, 6, 1); }),
        at(4496).act([] { wehrmacht_net(wehrmacht_net_16, 8, 1); }),
        at(4312).act([] { wehrmacht_net(wehrmacht_net_17, 8, 1); }),
        at(4995).act([] { wehrmacht_net(wehrmacht_net_18, 5, 1); }),
        at(4936).act([] { wehrmacht_net(wehrmacht_net_19, 6, 1); }),
        at(4287).act([] { wehrmacht_net(wehrmacht_net_20, 8, 1); }),
        at(4644).act([] { wehrmacht_net(wehrmacht_net_21, 8, 1); }),
        at(4863).act([] { wehrmacht_net(wehrmacht_net_22, 5, 1); }),
        at(4364).act([] { wehrmacht_net(wehrmacht_net_23, 8, 1); }),
        at(4151).act([] { wehrmacht_net(wehrmacht_net_24, 8, 1); }),
        at(4100).act([] { wehrmacht_net(wehrmacht_net_25, 8, 1); }),
        at(4822).act([] { wehrmacht_net(wehrmacht_net_26, 6, 1); }),
        at(4666).act([] { wehrmacht_net(wehrmacht_net_27, 5, 1); }),
        at(4042).act([] { wehrmacht_net(wehrmacht_net_28, 5, 1); }),
        at(4169).act([] { wehrmacht_net(wehrmacht_net_29, 8, 1); }),
        at(one_of<4017, 4061, 4069, 4102, 4123>).act(wehrmacht_low_level),
        at(one_of<4082, 4872>).when([] { return cond(3); }).sz(1).with([] { spd -= 3; }).act(artillery_message),
        at(4010).when([] { return ct(200, 400) || ct(600, 800); }).act([] { usarmy_fixed_net(usarmy_fixed_net_33, 1); }),
        at(4030).act([] { usarmy_fixed_net(usarmy_fixed_net_09, 4); }),
        at(4080).act([] { usarmy_fixed_net(usarmy_fixed_net_12, 2); }),
        at(4085).act([] { usarmy_fixed_net(usarmy_fixed_net_29, 1); }),
        at(4090).act([] { usarmy_fixed_net(usarmy_fixed_net_01, 21); }),
        at(4305).act([] { usarmy_fixed_net(usarmy_fixed_net_11, 6); }),
        at(4310).act([] { usarmy_fixed_net(usarmy_fixed_net_15, 2); }),
        at(4325).act([] { usarmy_fixed_net(usarmy_fixed_net_27, 6); }),
        at(4365).act([] { usarmy_fixed_net(usarmy_fixed_net_10, 4); }),
        at(4375).act([] { usarmy_fixed_net(usarmy_fixed_net_30, 1); }),
        at(4380).act([] { usarmy_fixed_net(usarmy_fixed_net_31, 1); }),
        at(4400).act([] { usarmy_fixed_net(usarmy_fixed_net_34, 1); }),
        at(4430).act([] { usarmy_fixed_net(usarmy_fixed_net_14, 2); }),
        at(4440).act([] { usarmy_fixed_net(usarmy_fixed_net_35, 1); }),
        at(4705).act([] { usarmy_fixed_net(usarmy_fixed_net_36, 1); }),
        at(4448).act([] { usarmy_fixed_net(usarmy_fixed_net_16, 2); }),
        at(4450).act([] { usarmy_fixed_net(usarmy_fixed_net_13, 6); }),
        at(4455).act([] { usarmy_fixed_net(usarmy_fixed_net_37, 1); }),
        at(one_of<4025, 4020, 4255>, "WAR").act([] { send_vvv("WAR"); }),
        at(4727).act([] { luftwaffe(luftwaffe_net_03); }),
        at(4133).act([] { luftwaffe(luftwaffe_net_05); }),
        at(4873).act([] { luftwaffe(luftwaffe_net_10); }),
        at(4961).act([] { luftwaffe(luftwaffe_net_12); }),
        at(one_of<4034, 4263, 4479, 4621, 4817>).when(oh).act(luftwaffe_acft),
        at(one_of<4112, 4362, 4553, 4724, 4981>).when(eh).act(luftwaffe_acft),
        at(4040, "TKH").act([] { usa_linear_net(usarmy_6corps_net, 6); }),
        at(4541).act(us_mil_tng_tfc),
        at(4510, "HZA").act([] { british_army(british_army_div_net_3, 6); }),
        at(4519, "JEC").act([] { aussie_tng_net("JEC"); }),
        at(4801).when([] { return cond(6); }).act(french_mil_tfc),
        at(4925).set(KEEP, KEEP, 2).act([] { katokana_qtc(4, 50); }),
        at(4109, "MD8").when([] { return cond(7); }).set(17, KEEP, 1).katokana(1).act([] { send("MD8 MD8 DE el1 el1 K"); send_stack(""); }),
    end_section(),
};

}  // namespace

// As with band_4_coast_s_9, plan_part receives this file's private rows array and 4. Other files
// can reach band_4_hist only through a visible extern declaration, because a namespace-scope const
// otherwise has internal linkage.
const band_rows band_4_hist = plan_part<rows, 4>;
