// The band plan of 5000-5999 kHz: historic telecom, press and wartime
// stations, then two split-frequency exchanges on their days.
#include "bandplan/band_5/parts.h"

namespace {

constexpr band_row rows[] = {
    heading("historic telecom and press"),
    hist_section(),
        // the Canadian government network, in the V form
        at(5460, "CIW").act([] { clg_cond_bug("CIH", "CIW", 200); }),
        at(5450, "VEK").when([] { return eh() && afternoon(); }).act([] { qsa_exchange("CIH", "VEK", 200); }),
        otherwise("VEK").when([] { return oh() && afternoon(); }).act([] { clg_cond_bug("VEP", "VEK", 200); }),
        at(5452, "VEP").when([] { return eh() && afternoon(); }).act([] { clg_cond_bug("VEK", "VEP", 200); }),
        otherwise("CIK").when([] { return oh() && afternoon(); }).act([] { clg_cond_bug("CIH", "CIK", 200); }),
        at(5455, "CIH").when([] { return eh() && afternoon(); }).act([] { qsa_exchange("VEU", "CIH", 200); }),
        otherwise("CIH").when([] { return oh() && afternoon(); }).act([] { clg_cond_bug("VEE", "CIH", 200); }),
        at(5460, "CIH").when([] { return eh() && ed() && afternoon(); }).act([] { clg_cond_bug("VEK", "CIH", 200); }),
        at(5460, "CIJ").when([] { return eh() && ed() && afternoon(); }).act([] { clg_cond_bug("CIH", "CIJ", 200); }),
        at(5460, "VEE").when([] { return ed() && oh() && afternoon(); }).act([] { qsa_exchange("CIH", "VEE", 200); }),
        at(5460, "CIH").when([] { return eh() && od() && afternoon(); }).act([] { clg_cond_bug("CIT", "CIH", 200); }),
        at(5460, "CIJ").when([] { return od() && oh() && afternoon(); }).act([] { qsa_exchange("VEU", "CIJ", 200); }),
        at(5460, "CIY").when([] { return od() && oh() && afternoon(); }).act([] { clg_cond_bug("CII", "CIY", 200); }),
        at(5720, "VEK").when([] { return eh() && ed() && afternoon(); }).act([] { clg_cond_bug("CIH", "VEK", 200); }),
        at(5720, "VEK").when([] { return ed() && oh() && afternoon(); }).act([] { clg_cond_bug("VEO", "VEK", 200); }),
        at(5720, "VEK").when([] { return eh() && od() && afternoon(); }).act([] { clg_cond_bug("VEP", "VEK", 200); }),
        at(5832, "CIJ").when(afternoon).act([] { clg_cond_bug("CIH", "CIJ", 200); }),
        at(5980, "CFH").act([] { send_cond_bug("VVV VVV VVV DE CFH CFH CFH K"); }),
        at(5586, "BAN").act([] { send_cond_bug("JUG JUG JUG DE BAN BAN BAN K"); }),
        at(5729, "ZKE").when(oh).act([] { send_cond_bug("VVVV ZKE VVVVVV K"); }),
        // the telecom administrations' operators
        at(5310, "EDP4").when([] { return ct(900, 2300); }).set(KEEP, 1222, 5).act([] { telecom_opchat_dx("HET2", "EDP4", ""); }),
        at(5310, "EGA").when([] { return ct(2300, 600); }).set(KEEP, 1999, 4).act([] { telecom_opchat_dx("EGB", "EGA", ""); }),
        at(5750, "EDY3").when([] { return ct(900, 2300); }).set(KEEP, 1222, 5).act([] { telecom_opchat_dx("EDP4", "EDY3", ""); }),
        at(5880, "ETG").when(reg1rus_night).set(KEEP, 1777, 2).act([] { telecom_opchat_dx("", "ETG", ""); }),
        at(5390, "HET2").when([] { return in_span(t.wHour, 9, 22); }).set(KEEP, 1222, 4).act([] { telecom_opchat_dx("EDY3", "HET2", ""); }),
        at(5005, "JNR").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("JOB", "JNR", ""); }),
        at(5812, "JOB").set(KEEP, 1444, 2).act([] { telecom_opchat_dx("JNR", "JOB", ""); }),
        at(5975, "KTY").when(reg3f_night).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTL", "KTY", ""); }),
        at(5588, "KTY").when(reg3f_night).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTN", "KTY", ""); }),
        at(5585, "KTY").when(reg3f_night).set(KEEP, 800, 1).act([] { telecom_opchat_dx("", "KTY", ""); }),
        at(5365, "FBH2").when([] { return ct(700, 1500); }).set(KEEP, 1500, 4).act([] { french_ptt("FLD", "FBH2"); }),
        at(5920, "FLZ").when([] { return ct(600, 1100); }).set(KEEP, 1800, 4).act([] { french_ptt("FLD", "FLZ"); }),
        // the national telecom service's call markers
        at(5450, "FIL").when(eh).act([] { send_vvv("FIL"); }),
        at(5505, "FIM").act([] { send_vvv("FIM"); }),
        at(5555, "FIN").when([] { return t.wHour != 4; }).act([] { send_vvv("FIN"); }),
        at(5607, "FIO").act([] { send_vvv("FIO"); }),
        at(5660, "FIP").act([] { send_vvv("FIP"); }),
        at(5714, "FIQ").act([] { send_vvv("FIQ"); }),
        at(5825, "FIS").act([] { send_vvv("FIS"); }),
        at(5882, "FIT").act([] { send_vvv("FIT"); }),
        at(5940, "FIV1").act([] { send_vvv("FIV1"); }),
        at(5405, "FIY1").act([] { send_vvv("FIY1"); }),
        at(5200, "FQN").act([] { send_vvv("FQN"); }),
        at(5000, "FRI").when([] { return ct(1800, 2200); }).act([] { send_vvv("FRI"); }),
        at(5001, "FRI").act([] { clg_cond_bug("FRS", "FRI", 4); }),
        at(5930, "KBQ").act([] { clg_cond_bug("KAW", "KBQ", 2); }),
        at(5145, "KBO").act([] { clg_cond_bug("KBQ", "KBO", 2); }),
        at(5275, "KAW").act([] { clg_cond_bug("KBO", "KAW", 2); }),
        at(5730, "FYN").when([] { return ct(200, 400); }).set(KEEP, 1100, 4).act([] { french_ptt("FZE", "FYN"); }),
        at(5730, "FYN").when([] { return ct(0, 200); }).set(KEEP, 1100, 4).act([] { french_ptt("FZF", "FYN"); }),
        at(5907, "FZF").when([] { return ct(0, 200); }).set(KEEP, 1400, 2).act([] { french_ptt("FYN", "FZF"); }),
        at(5357, "FXE").act([] { send_vvv("FXE"); }),
        at(5357, "FXL").act([] { send_vvv("FXL"); }),
        at(5420, "FYQ").act([] { send_vvv("FYQ"); }),
        at(5882, "FZO").act([] { send_vvv("FZO"); }),
        at(5285, "FZU").act([] { send_vvv("FZU"); }),
        at(5454, "KCR").when(night).act([] { send_vvv("KCR"); }),
        // press: a QRA marker or, by the millisecond coin, the automatic tape
        at(5324, "GIK").pre(18, 700, 5).when(ms_third).act([] { send_still(plus_blanks<"VVV VVV VVV DE GIK GIK GIK", 12>); }),
        otherwise("GIK").act([] { auto_morse(80); }),
        at(5345, "KAA").within(press_hours).pre(26, 1900, 1).when(ms_third).act([] { send_still("QRA QRA QRA DE KAA KAA KAA "); }),
        otherwise("KAA").act([] { auto_morse(200); }),
        at(5960, "KAL").within(press_hours).pre(26, 1900, 1).when(ms_third).act([] { send_still("QRA QRA QRA DE KAL KAL KAL "); }),
        otherwise("KAL").act([] { auto_morse(200); }),
        at(5620, "KAM").within(press_hours).pre(26, 1900, 1).when(ms_third).act([] { send_still("QRA QRA QRA DE KAM KAM KAM "); }),
        otherwise("KAM").act([] { auto_morse(200); }),
        at(5845, "KRO").within(press_hours).pre(26, 1900, 1).when(ms_third).act([] { send_still("QRA QRA QRA DE KRO KRO KRO "); }),
        otherwise("KRO").act([] { auto_morse(200); }),
        // the press-wireless local net
        at(5315, "KGWB").act([] { prewi_local("KGWB", "KGWA", 0); }),
        at(5315, "KGWC").act([] { prewi_local("KGWC", "KGWA", 0); }),
        at(5315, "KGWD").act([] { prewi_local("KGWD", "KGWA", 0); }),
        at(5315, "KGWE").act([] { prewi_local("KGWE", "KGWA", 0); }),
        at(5315, "KGWG").act([] { prewi_local("KGWG", "KGWA", 0); }),
        at(5315, "KGWH").act([] { prewi_local("KGWH", "KGWA", 0); }),
        at(5325, "KGWA").act([] { prewi_local("KGWA", "KGWE", 1); }),
        at(5941, "KTN").when([] { return eh() && reg3f_day(); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTL", "KTN", ""); }),
        otherwise("KTN").when([] { return oh() && reg3f_day(); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTJ", "KTN", ""); }),
        at(5484, "KTL").when([] { return eh() && reg3f_day(); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTN", "KTL", ""); }),
        at(5976, "KTJ").when([] { return oh() && reg3f_day(); }).set(KEEP, 800, 1).act([] { telecom_opchat_dx("KTN", "KTJ", ""); }),
        at(5052, "WOT").when([] { return in_span(t.wHour, 19, 22); }).set(KEEP, 1555, 4).act([] { telecom_opchat_dx("KTJ", "WOT", ""); }),
        at(5355, "WAFH/WCX").when([] { return ct(1200, 1300); }).set(24, 700, 3)
            .act([] { send_still(plus_blanks<"CQ CQ CQ DE WAFH/WCX WAFH/WCX WAFH/WCX PX *", 12>); }),
        // pre-war and wartime exchanges on a semi-automatic key, the other side in the pauses
        at(5859, "XVU").when([] { return in_span(t.wHour, 6, 8); }).set(17, 1666, 1).rto(20).act(xvu_exchange),
        at(5859, "CLE").when([] { return t.wHour == 12; }).set(17, 1666, 1).rto(20)
            .act([] { qsy_call("VVV VVV CLE CLE CLE QSA? K", "CLE QSA 5 K", "CLE R QSY 16 ]"); }),
        at(5859, "KWL").when([] { return in_span(t.wHour, 14, 15); }).set(17, 1666, 1).rto(20)
            .act([] { qsy_call("VVV VVV KWL KWL KWL QSA? K", "KWL QSA 5 K", "KWL R QSY 75 ]"); }),
        at(5607, "SEI/YTN").when([] { return in_span(t.wHour, 6, 8); }).set(21, 1000, 4).rto(20).act(sei_ytn_exchange),
        at(5607, "RZW").when([] { return t.wHour == 13; }).set(21, 1000, 4).rto(20)
            .act([] { qsy_call("RZW RZW RZW QSA3 K", "RZW QSY 75 K", "RZW ]"); }),
        at(5607, "BVP").when([] { return t.wHour == 16; }).set(21, 1000, 4).rto(20)
            .act([] { qsy_call("BVP BVP BVP QSA3 K", "BVP QSY 16 K", "BVP ]"); }),
        // wartime army calls and messages
        at(5366, "DEV").when([] { return cond(10); }).set(18, KEEP, 1)
            .act([] { send_stack("DEV REPORTING FROM LIJA = STRUMICA FALLEN PREPARE IMMEDIATE RETURN + K"); }),
        at(5786).when([] { return cond(6); }).act(french_mil_tfc),
        at(5200, "DAJ").when([] { return od() && t.wHour == 20; }).act([] { send_cond("VVVVV DAJ DAJ DAJ  VVV DAJ DAJ K"); }),
        at(5768, "DAJ").when([] { return ed() && t.wHour == 20; }).act([] { send_cond("VVVVV DAJ DAJ DAJ  VVV DAJ DAJ K"); }),
        at(5800, "J").when(oh).act([] { danish_army("J"); }),
        at(5110, "JR").when(eh).act([] { danish_army("JR"); }),
        at(5862, "WSK").when([] { return t.wHour % 13 == 7; }).set(24, 1800, 1).act(wsk_exchange),
        at(5414, "BZL").when([] { return t.wHour % 13 == 7; }).set(22, 1300, 4).act(bzl_exchange),
        at(5973, "LKC").when([] { return t.wHour == 17 && t.wMinute <= 29 && (t.wDay == 5 || t.wDay == 15 || t.wDay == 25); })
            .set(17, 1900, 1).act(lkc_exchange),
        at(5734, "WNG").when([] { return t.wMinute % 5 == 0; }).set(23, 2000, 1).act(wng_exchange),
    end_section(),

    heading("dated exchanges"),
    // two split-frequency exchanges, each side on its own kHz, HIST or not
    at(5088, "PFL").when([] { return t.wDay == 16 && t.wHour == 19; }).set(21, 1900, 1).act([] {
        // This row and the GVK row at 5666 share the predicate t.wDay == 16 && t.wHour == 19, so
        // both sides run in the same hour of the 16th, each on its own kHz. cipher_send gets the
        // call addressed to GVK and then the message, and GVK's cipher_receive texts answer PFL.
        // The letter groups are passed on as written. Changing the day or hour on only one of the
        // two rows would leave the other side running in an hour its partner never uses.
        cipher_send("GVK GVK GVK DE PFL PFL PFL QTC QSA? K",
                    "PFL = WAJZM ZXKFH NRNGW JOIVS EXIBC VYVJB VAJQE PEOSO KPYUO ZTRML BECBL DUMUI AYZQQ AKAPA PAVNZ + K");
    }),
    at(5666, "GVK").when([] { return t.wDay == 16 && t.wHour == 19; }).set(24, 1100, 3)
        .act([] { cipher_receive("PFL DE GVK QSA4 QRV K", "PFL DE GVK QSL K"); }),
    at(5992, "JUP").when([] { return t.wDay == 18 && t.wHour == 16; }).set(21, 1900, 1).act([] {
        // This mirrors the PFL pair: JUP at 5992 and ZQO at 5599 both need t.wDay == 18 && t.wHour
        // == 16. The language joins the adjacent string literals of the message into one string,
        // so the line break adds no characters. The groups, including the double blank before + K,
        // are sent as written.
        cipher_send("ZQO ZQO ZQO DE JUP JUP JUP QTC QSA? K",
                    "JUP = STDFQ RJXFV EPFVJ SJUYL DQCSU XJOWM ONTTA MPINA DOJPL ZHDIZ KYOPU WBWHT GEQLC CUPRZ ABQTS "
                    "GDDWS TFSLV DTKSL HGLIH TCFHE  + K");
    }),
    at(5599, "ZQO").when([] { return t.wDay == 18 && t.wHour == 16; }).set(24, 1100, 3)
        .act([] { cipher_receive("JUP DE ZQO QSA4 QRV K", "JUP DE ZQO QSL K"); }),
    // fresh parameters after the historic stations
    step(stn),
};

}  // namespace

// plan_part receives this file's rows and the band number 5. The rows array stays inside its
// unnamed namespace, like the arrays of the same name in the other band_5 files.
const band_rows band_5_hist = plan_part<rows, 5>;
