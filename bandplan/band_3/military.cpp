// The band plan of 3000-3999 kHz: aeronautical, weather and air force
// stations.
#include "bandplan/band_3/parts.h"

namespace {

// No section here opens inside another: hist_section() and section(...) each run to the next
// end_section(). The step() rows without a frequency stand in front of the rows they precede:
// step().set(19, 1000, 4) before the French tapes, and step(stn) before the air force rows. FDG
// moves over five frequencies, split at months up to 3, 4 to 5, 6 to 7, 8 to 9, and 10 upward.
// FDI22 moves over three, split at up to 4, 5 to 8, and 9 upward. The rows in the last section
// have no when of their own beyond the section's t.wHour <= 11 test.
constexpr band_row rows[] = {
    heading("aeronautical, weather and air force stations"),
    // aeronautical stations
    at(3233, "ZDY").when([] { return t.wHour <= 12; }).act([] { aero_fixed("ZDY", "ZDZ", 8); }),
    at(3127, "OAA3").when([] { return in_span(t.wHour, 1, 10); }).act([] { aero_fixed("OAA3", "WHZ", 4); }),
    at(3189, "HKG46").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HKG46"); }),
    at(3620, "HC1Q").when([] { return in_span(t.wHour, 10, 22); }).act([] { send_vvv("HC1Q"); }),
    at(3170, "HKG27").when([] { return t.wHour >= 10; }).act([] { send_cond_bug("VVVV   WHZ WHZ DE HKG27 HKG27 K"); }),
    at(3720, "HXI").when([] { return (t.wHour < 12 || t.wHour > 21) && od(); }).act([] { send_vvv("HXI"); }),
    at(3935, "HXI").when([] { return (t.wHour < 12 || t.wHour > 21) && ed(); }).act([] { send_vvv("HXI"); }),
    at(3070, "WRB").when([] { return ml(5); }).act([] { aero_fixed("WRB", "WBC", 5); }),
    otherwise("WBC").act([] { aero_fixed("WBC", "WRK", 5); }),
    at(3070).when([] { return mh(4); }).act(panam_grace_net),
    at(3333, "DENNE").when([] { return cond(4); }).set(26, 888, 3).act([] { send_vvv("DENNE"); }),
    at(3298, "ZKAMI").act([] { send_cond("ZLF ZLF ZLF DE ZKAMI K"); }),
    at(3500, "RBFI").when(oh).act([] { aeroflot("RBFI", "RBDT"); }),
    at(3470, "RBFI").when(eh).act([] { aeroflot("RBFI", "RBFC"); }),
    at(3300, "ULA").when(oh).act([] { aeroflot("ULA", "RBUW"); }),
    at(3490, "UDI").when(eh).act([] { aeroflot("UDI", "RBOW"); }),
    at(3285, "EIP").when([] { return mh(29); }).act([] { aero_qte(2, "EIP"); }),
    at(3985, "OXS").act([] { aero_qte(2, "OXS"); }),
    at(3995, "A9C").act([] { aero_qte(2, "A9C"); }),
    // weather call-ups
    at(3195, "SAW/SMA3/SMA7").when([] { return ct(848, 900) || ct(1148, 1200) || ct(2048, 2100); }).set(22, 1000, 3)
        .act([] { send_still("QRA QRA QRA DE SAW/SMA3/SMA7 QSW 86/6 3195 7732/5            "); }),
    at(3340, "9GC").when([] { return ms10(5); }).set(22, 1400, 2).act([] { send_still("CQ CQ CQ DE 9GC 9GC 9GC WX            "); }),
    at(3703, "3XM").when([] {
        // Nine windows are ORed, listed by rising first number from 20 to 2120, each second number
        // ten above its first.
        return ct(20, 30) || ct(330, 340) || ct(630, 640) || ct(745, 755) || ct(930, 940) || ct(1245, 1255) ||
               ct(1540, 1550) || ct(1840, 1850) || ct(2120, 2130);
    }).set(21, 1400, 1).act([] { send_still("CQ CQ CQ DE 3XM 3XM 3XM WX            "); }),
    at(3630, "5TN").when([] { return ms10(20) && (h(0) || h(3) || h(6) || h(21)); }).set(20, 1500, 1)
        .act([] { send_still("CQ CQ CQ DE 5TN 5TN 5TN WX            "); }),
    at(3822, "TSE").when([] {
        // Also nine windows, but listed from 1825 onward and wrapping from 2155 to 25. The first
        // numbers pair off thirty apart (1825 and 1855, 2125 and 2155, 25 and 55, 325 and 355),
        // with 130 alone. Where a pair crosses a hundred, as 1855 to 1905, the second number is
        // fifty above the first rather than ten.
        return ct(1825, 1835) || ct(1855, 1905) || ct(2125, 2135) || ct(2155, 2205) || ct(25, 35) || ct(55, 105) ||
               ct(130, 140) || ct(325, 335) || ct(355, 405);
    }).set(20, 1500, 2).act([] { send_still("CQ CQ CQ DE TSE TSE TSE WX            "); }),
    // French military tapes, keyed with these settings unless a close came first
    step().set(19, 1000, 4),
    at(3248, "FDC").when(em).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3768, "FDC").when(om).act([] { send_still("VVV VVV VVV DE FDC FDC FDC AR                "); }),
    at(3683, "FDC23").act([] { send_still("VVV VVV VVV DE FDC23 FDC23 FDC23 AR                "); }),
    at(3306, "FDE2").act([] { send_still("VVV VVV VVV DE FDE2 FDE2 FDE2 AR                "); }),
    at(3347, "FDE14").act([] { send_still("VVV VVV VVV DE FDE14 FDE14 FDE14 AR               "); }),
    at(3656, "FDI7").act([] { send_still("VVV VVV VVV DE FDI7 FDI7 FDI7 AR               "); }),
    at(3142, "FDG").when([] { return t.wMonth <= 3; }).act([] { send_still(fdg_tape); }),
    at(3626, "FDG").when([] { return in_span(t.wMonth, 4, 5); }).act([] { send_still(fdg_tape); }),
    at(3061, "FDG").when([] { return in_span(t.wMonth, 6, 7); }).act([] { send_still(fdg_tape); }),
    at(3218, "FDG").when([] { return in_span(t.wMonth, 8, 9); }).act([] { send_still(fdg_tape); }),
    at(3814, "FDG").when([] { return t.wMonth >= 10; }).act([] { send_still(fdg_tape); }),
    at(3180, "FDG2").act([] { send_vvv("FDG2"); }),
    at(3341, "FDI8").act([] { send_still("VVV VVV VVV DE FDI8 FDI8 FDI8 AR               "); }),
    at(3124, "FDI22").when([] { return t.wMonth <= 4; }).act([] { send_still(fdi22_tape); }),
    at(3300, "FDI22").when([] { return in_span(t.wMonth, 5, 8); }).act([] { send_still(fdi22_tape); }),
    at(3940, "FDI22").when([] { return t.wMonth >= 9; }).act([] { send_still(fdi22_tape); }),
    at(3269, "FZA").when(oh).set(KEEP, 700, 1).act([] { send_still("VVV VVV VVV DE FZA FZA FZA AR                "); }),
    at(3755).when([] { return night() && od(); }).act(faf),
    at(3965).when([] { return night() && ed(); }).act(faf),
    // air defence and air force stations
    step(stn),
    at(3466).when(em).act(rea4),
    at(3476).when(om).act(rea4),
    at(3410).act(vde),
    at(3141).act(ins),
    at(one_of<3228, 3281, 3386, 3651, 3838>).when(ed).act([] { pvo(0); }),
    at(one_of<3213, 3271, 3361, 3430, 3802>).when(od).act([] { pvo(0); }),
    at(3073, "MPU").within(night).when([] { return t.wMinute % 3 == 0; }).act([] { raf_qso("MPU"); }),
    otherwise("MPU").set(25, 1400, 3).act([] { send_still("MPU MPU KKK KKK  "); }),
    at(3850, "RCB").set(21, 1300, 3).act([] { send_cond("RMU51 de RCB qly2 qsx 1949 qwh 2530.5 +"); }),
    at(3698).act(chinese_air_def),
    at(3214, "ONY77").when(oh).act([] { send_cond_bug("DE ONY77 ZKJ2 + ]"); }),
    at(3023).act(mil_acft_sos),
    at(3116, "ZSS7").act([] { send_cond_bug("ZRB2 ZRB2 DE ZSS7 ZSS7 K"); }),
    at(3650).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_1, 6, 25); }),
    at(3195).when(odd_minute).act([] { simplex_fix_radiocheck(jasdf_net_3, 8, 25); }),
    at(3320).when(odd_minute).act([] { duplex_fix_ncs(3, russian_af_net_1, 3); }),
    at(3305, "REA").act([] { clg_cond_f1("REA", "RUH", 3); }),
    at(3370, "REA").act([] { clg_cond_f1("REA", "RNM2", 3); }),
    at(3265, "CFQ").act([] { send_cond_bug_f1("VVVV CHP CHP CHP DE CFQ CFQ CFQ K"); }),
    // hist: wartime air stations
    hist_section(),
        at(3333, "H7H").when([] { return cond(5); }).set(12, 750, 3).act([] { send_stack("7AW 7AW 7AW V H7H H7H H7H K"); }),
        at(3439, "34D").act([] { Air_Warning_Message("34D"); }),
        at(3861, "C4F").act([] { Air_Warning_Message("C4F"); }),
        at(3019).when([] { return cond(6); }).act([] { send_group_run(group6f, gr); send_stack(" +"); }),
        at(3258).act(RAF_Main_Weather_Code),
        at(3249).act([] { aeaf_msg(0); }),
        at(3804).act([] { aeaf_msg(1); }),
        at(3746).when(eh).act(asp),
        at(3652).when(oh).act(asp),
        at(3451).act(pol_af),
    end_section(),
    at(3745, "ONY27").act([] { send_cond("DE ONY27 K"); }),
    at(one_of<3240, 3815>, "MUY").when([] { return night() && eh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    at(3522, "MUY").when([] { return night() && oh(); }).act([] { send_cond_bug("GXQ GXQ GXQ DE MUY MUY MUY K"); }),
    // before noon: bug-keyed call-ups on frequency-shift keying
    section([] { return t.wHour <= 11; }),
        at(3159, "CIV").act([] { send_cond_bug_f1("VVV CID CID DE CIV CIV K"); }),
        at(3233, "VEV").act([] { send_cond_bug_f1("VED VED DE VEV VEV K"); }),
        at(3237, "CIC").act([] { send_cond_bug_f1("VED VED DE CIC CIC K"); }),
        at(3273, "VED").act([] { send_cond_bug_f1("VEY VEY DE VED VED K"); }),
        at(3273, "VEA").act([] { send_cond_bug_f1("VVVV  VEB VEB DE VEA VEA K"); }),
        at(3293, "VYJ").act([] { send_cond_bug_f1("VVVV  CHP CHP DE VYJ VYJ K"); }),
        at(3317, "CIJ").act([] { send_cond_bug_f1("VVV  CIH CIH CIH DE CIJ CIJ CIJ K"); }),
        at(3370, "CIH").act([] { send_cond_bug_f1("VVV  VER VER VER DE CIH CIH CIH K"); }),
        at(3370, "CID").act([] { send_cond_bug_f1("VEL VEL VEL DE CID CID CID K"); }),
        at(3374, "VXA").act([] { send_cond_bug_f1("CHP CHP DE VXA VXA K"); }),
        at(3378, "CIH").act([] { send_cond_bug_f1("VVV CIY CIY CIY DE CIH CIH CIH K"); }),
        at(3382, "CGR").act([] { send_cond_bug_f1("VVVV  CHP CHP DE CGR CGR K"); }),
        at(3390, "VYB").act([] { send_cond_bug_f1("CIH CIH DE VYB VYB K"); }),
        at(3394, "VYB").act([] { send_cond_bug_f1("CGR CGR DE VYB VYB K"); }),
        at(3394, "CFF").act([] { send_cond_bug_f1("VVVV   CFH CFH CFH DE CFF CFF CFF K"); }),
        at(3398, "VEL").act([] { send_cond_bug_f1("VED VED DE VEL VEL K"); }),
        at(3398, "CFQ").act([] { send_cond_bug_f1("VVV CFH CFH CFH DE CFQ CFQ CFQ K"); }),
    end_section(),
};

}  // namespace

// Published as the military part, built from this file's own rows with the same second argument,
// 3, as the other band 3 parts.
const band_rows band_3_military = plan_part<rows, 3>;
