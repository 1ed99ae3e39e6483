// The 6 MHz band plan: wartime and cold-war nets and the single-letter beacons.
#include "bandplan/band_6/parts.h"

namespace {

// Each row pairs a frequency and an optional call with a predicate on the clock t and an action.
// The agent rows come in pairs that share one predicate, so the sender and its answer fall in the
// same day and hour on separate frequencies: KIO on 6008 and ADY on 6677 both need day 20 at hour
// 20. Minute filters set the cadence. X5W's t.wMinute % 15 holds at 0, 15, 30 and 45. nato_qtc_1's
// % 8 holds at 0 to 56 in steps of 8, which leaves a 4-minute gap before the next hour's 0. ZZW is
// limited to hour 19, minutes 30 to 59.
constexpr band_row rows[] = {
    heading("wartime and cold-war nets"),
    // agent stations on fixed days
    at(6008, "KIO").when([] { return t.wDay == 20 && t.wHour == 20; }).set(21, KEEP, 1).act([] {
        // This is KIO's call-up to ADY, then its message. The second string starts with KIO's call
        // and ends with + K, the framing every cipher_send row here uses. The answer strings sit
        // in the ADY row just below, and the calls in both directions must agree, so renaming a
        // call means editing both rows.
        cipher_send("ADY ADY ADY DE KIO KIO KIO QTC QSA? K",
                    "KIO = GNFBQ WLZZB RIGNV ZNWYX SKLLK ZBYRR AIXWV KFLXB EHBJD GEHCZ VWAVN SYXGD MJWQG QCNID NJYOF "
                    "VYZSJ LEYTZ DENKD HKWFE VMCZI ZFCHJ + K");
    }),
    at(6677, "ADY").when([] { return t.wDay == 20 && t.wHour == 20; }).set(24, KEEP, 4)
        .act([] { cipher_receive("KIO DE ADY QSA4 QRV K", "KIO DE ADY QSL K", 2); }),
    at(6566, "BCX").when([] { return t.wDay == 12 && t.wHour == 11; }).set(21, KEEP, 1).act([] {
        // BCX calls VRO on day 12 at hour 11. Its partner row at 6626 passes 3 as cipher_receive's
        // last argument, where the other answering rows pass 2, so that value is set per pair
        // rather than shared.
        cipher_send("VRO VRO VRO DE BCX BCX BCX QTC QSA? K",
                    "BCX = ZSCPY IBAEV SPYXL KYAIP ZGXNR RVDGS RWZXI VZTVC NKCLZ NZIOW DYGWU ZJDBS GULPG QSUWZ QAULH "
                    "TNJLS DCQVQ GDTVI + K");
    }),
    at(6626, "VRO").when([] { return t.wDay == 12 && t.wHour == 11; }).set(24, KEEP, 4)
        .act([] { cipher_receive("BCX DE VRO QSA4 QRV K", "BCX DE VRO QSL K", 3); }),
    at(6881, "BAP").when([] { return t.wDay == 15 && t.wHour == 18; }).set(21, KEEP, 1).act([] {
        // BAP calls KAY on day 15 at hour 18 and is answered from 6133. Like the other senders it
        // is set with a last argument of 1, while the answering row uses 24, KEEP, 4.
        cipher_send("KAY KAY KAY DE BAP BAP BAP QTC QSA? K",
                    "BAP = JXGMP HETGW QAGYF AUKRV TTJLM QMJEV PBFNT XMDOH ZCTVO OZMZC QNPJW NCGXV IOPXZ FAARD ISZLG "
                    "IQOKQ INNTP ITPVP PEXMP + K");
    }),
    at(6133, "KAY").when([] { return t.wDay == 15 && t.wHour == 18; }).set(24, KEEP, 4)
        .act([] { cipher_receive("BAP DE KAY QSA4 QRV K", "BAP DE KAY QSL K", 2); }),
    at(6102, "VIC").when([] { return t.wDay == 19 && t.wHour == 15; }).set(21, KEEP, 1).act([] {
        // VIC calls AXA on day 19 at hour 15 and is answered from 6556. The predicate tests only
        // wDay and wHour, so the pair is eligible during just that one hour of the month.
        cipher_send("AXA AXA AXA DE VIC VIC VIC QTC QSA? K",
                    "VIC = JUZOK LVFTM WTIKU MPXZF JRATO BFATY SDVWL LPSBG EITAN ZZZQP CPHDL LEVUH TKEBU VDWDB UPOXC "
                    "UAWRE TCFTU IUOPW + K");
    }),
    at(6556, "AXA").when([] { return t.wDay == 19 && t.wHour == 15; }).set(24, KEEP, 4)
        .act([] { cipher_receive("VIC DE AXA QSA4 QRV K", "VIC DE AXA QSL K", 2); }),
    at(6358, "DJW").when([] { return t.wDay == 31 && t.wHour == 18; }).set(21, KEEP, 3).act([] {
        // DJW calls LXU on day 31 at hour 18. Because wDay is the day of the month, this row can
        // fire only in months that have a 31st day. It is set with 3 rather than 1 as its last
        // argument, and no LXU row in this table answers it.
        cipher_send("LXU LXU LXU DE DJW DJW DJW QTC QSA? K",
                    "DJW = AZUEG OPYOO RIPWS CZJLJ LBCQI IIPNO LBWCH TUHRX BXFKL BBXYY GWNKC FXVDM REOXP UCECL QAFQW "
                    "EFJXE QSMZH HWSWE NWFYK HRSAZ + K");
    }),
    // the air-force nets of the war and an amateur bulletin
    hist_section(),
        at(6459).act([] { luftwaffe(luftwaffe_net_15); }),
        at(6653).when(oh).act([] { luftwaffe(luftwaffe_net_08); }),
        at(6554).when(eh).act([] { luftwaffe(luftwaffe_net_12); }),
        at(6271).when(day).act([] { luftwaffe(luftwaffe_net_13); }),
        at(6759).when(night).act([] { luftwaffe(luftwaffe_net_14); }),
        at(6952).when([] { return cond(2); }).act([] { luftwaffe(luftwaffe_net_02); }),
        at(one_of<6099, 6242, 6426, 6624, 6872>).when(eh).act(luftwaffe_acft),
        at(one_of<6121, 6356, 6587, 6723, 6968>).when(oh).act(luftwaffe_acft),
        at(6990, "WAR").when(oh).act([] { usarmy_fixed_net(usarmy_fixed_net_02, 18); }),
        otherwise("WLM").set(20, KEEP, 1).hand(1).act([] { bug(); wlm_bulletin(); }),
    end_section(),
    // cold-war military traffic
    at(6211, "X5W").when([] { return t.wMinute % 15 == 0; }).act(x5w_message),
    at(6776).when([] { return eh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(6914).when([] { return oh() && t.wMinute % 4 == 0; }).act(nato_qso),
    at(6847).when([] { return t.wMinute % 8 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_1); }),
    at(6901).when([] { return t.wMinute % 9 == 0; }).set(20, KEEP, 1).act([] { send_stack(nato_qtc_2); }),
    at(6953).when([] { return cond(6); }).act(nato_radio_silence),
    at(6834).when(day).act(us_mil_tng_tfc),
    at(6932, "JGE").when([] { return t.wDayOfWeek == 3; }).act([] { aussie_tng_net("JGE"); }),
    at(6837).when(day).act(pol_mil_qtc5l),
    at(6675).set(KEEP, KEEP, 2).act([] { katokana_qtc(4, 100); }),
    at(6179).when([] { return cond(7); }).set(17, KEEP, 1).katokana(1).act([] { send("7sl 7sl DE ym4 ym4 K"); send_stack(""); }),
    step().set(KEEP, KEEP, 4),
    at(6831).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 130); }),
    at(6992).when([] { return t.wMinute % 3 == 0; }).act([] { vorlan_broadcast(3, 131); }),
    at(6048).when([] { return t.wSecond % 5 == 0; }).act([] { vorlan_broadcast(1, 0); }),
    at(6822).act([] { duplex_radiocheck(13, 1); }),
    at(6252).act([] { duplex_osn(13, 1); }),
    at(6983).when(oh).act([] { duplex_osn(5, 1); }),
    at(6858).when(eh).act([] { duplex_osn(7, 1); }),
    at(6778).when(day).act([] { duplex_osn(5, 1); }),
    at(6364).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 2); }),
    at(6921).when([] { return t.wMinute % 3 == 0; }).act([] { simplex_qtc(3, 3); }),
    at(6933).act([] { qsl(call4l()); }),
    at(6571).act([] { nkvd_2(3); }),
    at(6621).act([] { nkvd_2(19); }),
    at(6791).act([] { nkvd_2(2); }),
    at(6799).act([] { nkvd_2(17); }),
    at(6839).act([] { nkvd_2(12); }),
    at(6970).act([] { nkvd_2(7); }),
    at(6900, "J").when(eh).act([] { danish_army("J"); }),
    at(6500, "JR").when(eh).act([] { danish_army("JR"); }),
    at(6869).when([] { return oh_sked(30); }).act([] { duplex_fix_ncs(9, hungarian_army_7inf_div, 1); }),
    at(6781).when([] { return eh_sked(0); }).act([] { duplex_fix_osn(6, hungarian_army_11tank_div); }),
    at(6944).when([] { return oh_sked(30); }).act([] { duplex_fix_osn(9, hungarian_army_7inf_div); }),
    at(6691, "ZZW").when([] { return t.wHour == 19 && in_span(t.wMinute, 30, 59); }).set(23, KEEP, 2).act(zzw_call),
    at(6036).when([] { return oh() && day(); }).act([] { duplex_fix_ncs(7, _27_mr_div, 3); }),
    at(6674).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _25tank_div, 3); }),
    at(6700).when([] { return eh() && day(); }).act([] { duplex_fix_ncs(7, _11tank_div, 1); }),
    at(6946).when([] { return oh() && day(); }).act([] { duplex_fix_ncs(7, _21_mr_div, 3); }),
    at(6536).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _94_mr_div); }),
    at(6842).when([] { return oh() && day(); }).act([] { duplex_fix_osn(7, _27_mr_div); }),
    at(6716).when([] { return oh() && day(); }).act([] { duplex_fix_osn(7, _207_mr_div); }),
    at(6931).when([] { return eh() && day(); }).act([] { duplex_fix_osn(7, _47tank_div); }),
    at(one_of<6248, 6052, 6127, 6203, 6424>).act(low_pwr_mil),
    at(one_of<6903, 6745, 6777, 6853, 6897, 6923>).act(low_pwr_mil),
    // single-letter beacons
    step().set(KEEP, KEEP, 1),
    at(6246, "U").set(19, 1300).act([] { send_still_f1(plus_blanks<"U", 6>); }),
    at(6864, "U").set(19, 1300).act([] { send_still(plus_blanks<"U", 6>); }),
    at(one_of<6212, 6643>, "R").set(17, 1000).act([] { send_still(plus_blanks<"R", 17>); }),
    at(6928, "V").set(18, 1200).act([] { send_still(plus_blanks<"V", 10>); }),
    at(6917, "L").set(16, 1100).act([] { send_still(plus_blanks<"L", 12>); }),
    at(6824, "Q").when(oh).set(19, 1700).act([] { send_still(plus_blanks<"VVV Q", 13>); }),
    at(6801, "F").set(15, 1000).act([] { send_still(plus_blanks<"F", 14>); }),
    at(6622, "P").when(eh).set(16, 1000).act([] { send_still(plus_blanks<"P", 12>); }),
    at(6336, "P").when([] { return ml(5) && oh(); }).set(16, 1000).act([] { send_still(plus_blanks<"P", 12>); }),
    at(6986, "P").when(em).set(16, 1000, 3).act([] { send_still(plus_blanks<"P", 12>); }),
    at(6993, "P").when(om).set(16, 1000, 3).act([] { send_still(plus_blanks<"P", 12>); }),
    at(6671, "X").set(14, 1400).act([] { send_still(plus_blanks<"X", 15>); }),
    at(6203, "K").when(ed).set(12, 1000).act([] { send_still(plus_blanks<"K", 16>); }),
    at(6703, "K").when(od).set(12, 1000).act([] { send_still(plus_blanks<"K", 16>); }),
    at(6806, "Q").when(ed).set(18, 1500).act([] { send_still(plus_blanks<"Q", 14>); }),
};

}  // namespace

// The table goes in as plan_part's template argument together with the band number 6, the number
// this plan's other parts give well_formed. Because rows lives in an unnamed namespace and so has
// internal linkage, this constant is the only way other files reach these rows.
const band_rows band_6_wartime = plan_part<rows, 6>;
