// The band plan of 3000-3999 kHz: naval odds and the night call-up groups.
#include "bandplan/band_3/parts.h"

namespace {

// The three 3105 rows all require hist. The first gives set a single setting and acts with bug,
// while the call-sign rows add cond(6) and cond(7). set takes one, two or three settings across
// these rows; the Russian night TAF rows pass two. In the DDF row, stn() runs first and ton is
// assigned 1200 before send_cond_bug_f1 is called. The LNS and LNF rows call stn() then bug()
// before send_cond_par. Same-frequency pairs are split by oh() against !oh(): ZAT and HAM at 3885,
// XACF at 3165, and four CXC rows at 3312.
constexpr band_row rows[] = {
    heading("naval odds and the night call-up groups"),
    // a search for an aircraft
    at(3105).when([] { return hist; }).set(17).act(bug),
    at(3105, "A").when([] { return hist && cond(6); })
        .act([] { send_stack("A A A A A A A A A A A A A A A A A A   NRUI  NRUI  NRUI  KK"); }),
    at(3105, "NRUI").when([] { return hist && cond(7); })
        .act([] { send_stack("KHAQQ DE NRUI WE CAN HEAR U GOOD ON 3105 SO PSE GVE US YOUR PSN ES GA ON 3105 + KKK"); }),
    // cut numbers and naval stations
    at(one_of<3142, 3530, 3733, 3774, 3777, 3878>).when([] { return cond(5); }).set(21, 1800, 1).act(cut_message),
    at(3132, "RFFN").when([] { return cond(4); }).set(23, 900, 4).act([] { dialog1("RFFP RFFP RFFP DE RFFN RFFN RFFN K"); }),
    at(3753).act(algerian_navy),
    at(3936).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_osn(3, 3); }),
    at(3282).when([] { return t.wMinute % 4 == 0; }).act([] { duplex_radiocheck(3, 3); }),
    at(3590, "UMS").pre(22, 940, 4).when([] { return cond(9); })
        .act([] { send_stack("UMS UMS UMS 25614 16319 25614 16319 25614 16319 "); }),
    otherwise("P").act([] { send_still("P        "); }),
    at(one_of<3081, 3842>).when([] { return reg1rus_night() && cond(7); }).act(russian_navy_2ww_nf_bf),
    at(3003).when(night).act(old_polish_navy),
    at(3928).act([] { polish_navy(0); }),
    at(3257).act(spanish_navy),
    at(3518).when(od).act(spanish_navy),
    at(3521).when(ed).act(spanish_navy),
    at(one_of<3296, 3681>).when([] { return cond(9); }).act(rand_jap_mil_call),
    at(3265).when(night).act(german_navy),
    at(one_of<3420, 3985>).when([] { return cond(4); }).act([] { data(150, 1); }),
    at(3141, "PVB").act([] { send_cond_bug("PVQ PVQ PVQ DE PVB PVB PVB K"); }),
    at(3738, "FNB").act([] { send_cond_bug("OKL OKL OKL DE FNB FNB FNB K"); }),
    at(3738, "DDF").act([] { stn(); ton = 1200; send_cond_bug_f1("LNF LNF DE DDF DDF QTC K"); }),
    at(3677, "LNS").when(oh).act([] { stn(); bug(); send_cond_par("LNV LNV DE LNS K", 3); }),
    otherwise("LNF").act([] { stn(); bug(); send_cond_par("LIT  LIT  LIT  DE  LNF K", 3); }),

    // night: aeronautical fixed stations, air-to-ground calls, V runs
    section(night),
        at(3144, "YUH").act([] { send_cond("YUAFF DE YUH K"); }),
        at(3160, "ZUJ").when([] { return ms10(15); }).act([] { send_cond_bug("VVV DE ZUJ ZUJ K"); }),
        at(3160, "5ST").when([] { return ms10(25); }).act([] { aero_fixed("5ST", "CRR", 6); }),
        at(3160, "3BN").when([] { return ms10(45); }).act([] { send_cond("5ST  5ST  5ST DE 3BN K"); }),
        at(3180, "CRR").when([] { return ms10(35); }).act([] { aero_fixed("CRR", "ZUJ", 6); }),
        at(3248, "CSY").act([] { a2g_sx("CSY"); }),
        at(3297, "FSR").when(eh).act([] { send_vvv("FSR"); }),
        at(3488, "YTL").act([] { send_vvv("YTL"); }),
        at(3490, "HAP").act([] { send_vvv("HAP"); }),
        at(3750, "FSR").when(oh).act([] { send_vvv("FSR"); }),
        at(3869, "5VX").act([] { send_cond("vvv 5VX 5VX K"); }),
        at(3885, "ZAT").when(oh).act([] { aero_fixed("ZAT", "HAM", 4); }),
        at(3885, "HAM").when([] { return !oh(); }).act([] { aero_fixed("HAM", "ZAT", 5); }),
    end_section(),

    // Russian night: aerodrome weather call-ups, aviation calls, V runs
    section(reg1rus_night),
        at(3407, "UIJ5").when([] { return ms(5) || ms(35); }).set(30, 1600)
            .act([] { send_still("CQ CQ CQ DE UIJ5 UIJ5 UIJ5 TAF *            "); }),
        at(3407, "UUB").when([] { return ms(15) || ms(45); }).set(30, 2000)
            .act([] { send_still("CQ CQ CQ DE UUB UUB UUB TAF *            "); }),
        at(3407, "RDFG").when([] { return ms(20) || ms(50); }).set(30, 1800)
            .act([] { send_still("CQ CQ CQ DE RDFG RDFG RDFG TAF *            "); }),
        at(3422, "ROMW").act([] { clg_cond("ROMW", "RNIG", 3); }),
        at(3422, "RNIG").act([] { clg_cond("RNIG", "ROFN", 3); }),
        at(3815, "RFFQ").when([] { return ms(10) || ms(40); }).set(30, 1600)
            .act([] { send_still("CQ CQ CQ DE RFFQ RFFQ RFFQ TAF *            "); }),
        at(3815, "UYJ").when([] { return ms(15) || ms(45); }).set(30, 1200)
            .act([] { send_still("CQ CQ CQ DE UYJ UYJ UYJ TAF *            "); }),
        at(3815, "UBB2").when([] { return ms(25) || ms(55); }).set(30, 1400)
            .act([] { send_still("CQ CQ CQ DE UBB2 UBB2 UBB2 TAF *            "); }),
        at(3815, "RFNG").when([] { return ms(0); }).act([] { clg_cond("RFNG", "UCIJ", 3); }),
        at(3815, "RFNG").when([] { return ms(5); }).act([] { clg_cond("RFNG", "UHI", 3); }),
        at(3815, "RFNG").when([] { return ms(20); }).act([] { clg_cond("RFNG", "RTW7", 3); }),
        at(3815, "RFNG").when([] { return ms(30); }).act([] { clg_cond("RFNG", "UBB2", 3); }),
        at(3815, "RFFQ").when([] { return ms(35); }).act([] { clg_cond("RFFQ", "UYG", 3); }),
        at(3815, "RLAP").when([] { return ms(55); }).act([] { clg_cond("RLAP", "RQCI", 3); }),
        at(3415, "UZW").act([] { send_vvv("UZW"); }),
        at(3435, "UIR").act([] { send_vvv("UIR"); }),
        at(3460, "UAF").act([] { send_vvv("UAF"); }),
        at(3470, "RLAQ").act([] { send_vvv("RLAQ"); }),
        at(3490, "UHJ").act([] { send_vvv("UHJ"); }),
        at(3690, "7OC").act([] { send_cond_bug("VVV  5AH 5AH DE 7OC 7OC K"); }),
        at(one_of<3850, 3950>, "7OC").set(19, 1700, 3).act([] { send_cond_bug("QRK? DE 7OC 7OC 7OC K"); }),
        at(3770, "AWM").set(24, 1900, 2).act([] { bug(); send_cond_par("AVO2 AVO2 AVO2 DE AWM AWM AWM K", 3); }),
        at(3690, "ETS").act([] { send_cond_bug("ETD3  ETD3  DE  ETS  ETS  QTC K"); }),
    end_section(),

    // Latin American night: the aeronautical fixed network, V runs
    section(reg2_night),
        at(3040, "XACF").when(ed).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3076, "OAA4").when(od).act([] { aero_fixed("OAA4", "OAG2", 6); }),
        at(3156, "XACF").when(od).act([] { aero_fixed("XACF", "XADD", 9); }),
        at(3158, "OAA3").when(ed).act([] { aero_fixed("OAA3", "OAG2", 6); }),
        at(3165, "XACF").when(oh).act([] { aero_fixed("XACF", "XACX", 7); }),
        at(3165, "XACF").when([] { return !oh(); }).act([] { aero_fixed("XACF", "XACP", 7); }),
        at(3189, "HIV").act([] { send_vvv("HIV"); }),
        at(3189, "YND2").act([] { send_vvv("YND2"); }),
        at(3225, "XACF").when([] { return ms(5); }).act([] { aero_fixed("XACF", "XACB", 5); }),
        at(3225, "XACF").when([] { return ms(15); }).act([] { aero_fixed("XACF", "XACH", 6); }),
        at(3225, "XACF").when([] { return ms(25); }).act([] { aero_fixed("XACF", "XACI", 8); }),
        at(3225, "XACF").when([] { return ms(35); }).act([] { aero_fixed("XACF", "XACG", 6); }),
        at(3225, "XACF").when([] { return ms(45); }).act([] { aero_fixed("XACF", "XACT", 7); }),
        at(3231, "WHZ").act([] { send_cond_bug("VVVV  DE WHZ WHZ K"); }),
        at(3233, "VP3XY").act([] { send_vvv("VP3XY"); }),
        at(3285, "WRW").when([] { return ml(30); }).act([] { a2g_sx("WRW"); }),
        at(3312, "CXC4").when(oh).act([] { aero_fixed("CXC4", "CXC3", 5); }),
        at(3312, "CXC").when([] { return !oh(); }).act([] { aero_fixed("CXC", "CXC7", 6); }),
        at(3312, "CXC").when(oh).act([] { aero_fixed("CXC", "CXC5", 7); }),
        at(3312, "CXC4").when([] { return !oh(); }).act([] { aero_fixed("CXC4", "CXC2", 8); }),
        at(3325, "TIT").when(od).act([] { send_vvv("TIT"); }),
        at(3340, "HIV5").when([] { return ms10(0); }).act([] { aero_fixed("HIV5", "CMM", 6); }),
        at(3340, "OAP4").when([] { return ms10(10); }).act([] { aero_fixed("OAP4", "OAH3", 6); }),
        at(3340, "OAQ3").when([] { return ms10(20); }).act([] { aero_fixed("OAQ3", "OAS3", 6); }),
        at(3340, "OAA3").when([] { return ms10(30); }).act([] { aero_fixed("OAA3", "OAX3", 7); }),
        at(3340, "OAA3").when([] { return ms10(40); }).act([] { aero_fixed("OAA3", "OAC4", 8); }),
        at(3340, "OAA4").when([] { return ms10(50); }).act([] { aero_fixed("OAA4", "OAM3", 5); }),
        at(3360, "VFG").act([] { send_cond_bug_f1("VVVV EIP EIP EIP DE VFG VFG VFG K"); }),
        at(3387, "CXN").act([] { send_vvv("CXN"); }),
        at(3390, "HC1Q").act([] { send_cond_bug("VVVVV DE HC1Q HC1Q K"); }),
        at(3550, "PJG").act([] { send_cond_bug_f1("VVV DE PJG PJG K"); }),
        at(3730, "TIT").when(ed).act([] { send_vvv("TIT"); }),
        at(3732, "TGB").act([] { send_vvv("TGB"); }),
        at(one_of<3485, 3773>, "CAK").act([] { send_vvv("CAK"); }),
    end_section(),
    section(reg2_day),
        at(3411, "HRTA").when(od).act([] { send_vvv("HRTA"); }),
        at(3915, "HRTA").when(ed).act([] { send_vvv("HRTA"); }),
    end_section(),
    section(reg3f_night),
        at(3170, "GADHM").act([] { send_cond_bug("VZCY VZCY DE GADHM GADHM GADHM K"); }),
        at(3175, "GAETV").act([] { send_cond_bug("VZCY VZCY DE GAETV GAETV GAETV K"); }),
        at(3175, "AWB").when(reg3m_night).act([] { a2g_sx("AWB"); }),
    end_section(),
};

}  // namespace

// Five sections precede this: night, reg1rus_night, reg2_night, reg2_day and reg3f_night, each
// closed by its own end_section(). The AWB row inside reg3f_night adds when(reg3m_night) on top of
// the section's test. Published like the other band 3 parts, with the same second argument, 3.
const band_rows band_3_navies = plan_part<rows, 3>;
