// The 9 MHz band plan: historical and wartime stations.
#include "bandplan/band_9/parts.h"

namespace {

// Every row after the heading sits between hist_section() and the last end_section(). The rows for
// hours 13..23 sit inside a further section(...) that is closed by its own end_section() before
// the outer one, so keep each opener paired with its closer when adding rows. Minute ranges can
// overlap on one frequency: at 9480, KET takes minutes 0..43, WJT's within covers 0..14 and WDA
// takes 30..39. For IRS, minutes 50..59 and the otherwise row's 0..49 together cover every minute.
// KEI's first row passes when t.wSecond % 6 == 0, which is ten seconds a minute: 0, 6, up to 54.
constexpr band_row rows[] = {
    heading("historical and wartime stations"),
    hist_section(),
        // telegraph offices, weather stations and their chats
        at(9338, "CG").when([] { return ct(0, 600); }).set(KEEP, 666, 3).act([] { telecom_opchat_dx("GBK", "CG", ""); }),
        at(9260, "GBK").when([] { return ct(0, 600); }).set(KEEP, 666, 4).act([] { telecom_opchat_dx("CG", "GBK", ""); }),
        at(9677, "CLA").when([] { return ct(1500, 1515) || ct(2000, 2015); }).set(30, 1880, 4)
            .act([] { send_stack(cuban_press_001); }),
        at(9677, "FVA").when([] { return ct(845, 900); }).set(22, 1500, 3)
            .act([] { send_still(plus_blanks<"QRA QRA QRA DE FVA FVA FVA PX *", 12>); }),
        at(9083, "CNR3").when([] { return ct(1000, 1300); }).set(KEEP, 1444, 2).act([] { french_ptt("FYD", "CNR3"); }),
        at(9083, "CNR3").when([] { return ct(1600, 1900); }).set(KEEP, 1444, 2).act([] { french_ptt("FYM", "CNR3"); }),
        at(9910, "DHD").within(oh).pre(30, 777, 4).when(odd_minute).act([] { send_still(plus_blanks<"VVV  DE  DHD", 3>); }),
        otherwise().act([] { auto_morse(60); }),
        at(9770, "EAM").when([] { return ct(1500, 1530); }).set(19, 1199, 4)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE EAM EAM EAM", 12>); }),
        at(9770, "EAM").when([] { return ct(1530, 1730); }).set(KEEP, 1199, 4).act([] { telecom_opchat_dx("GLO", "EAM", ""); }),
        at(9850, "EAQ").when([] { return ct(1500, 1530); }).set(19, 1199, 4)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE EAQ EAQ EAQ", 12>); }),
        at(9850, "EAQ").when([] { return ct(1530, 1730); }).set(KEEP, 1199, 4).act([] { telecom_opchat_dx("GLO", "EAQ", ""); }),
        at(9210, "ETC").when([] { return t.wHour % 4 == 0; }).set(22, 1300, 3)
            .act([] { send_still(plus_blanks<"QTT QTT DE ETC ETC ETC", 12>); }),
        at(9000, "FRF1").when([] { return ct(1600, 1800); }).act([] { send_vvv("FRF1"); }),
        at(9000, "FIC").when([] { return ct(1000, 1200); }).act([] { qsa_exchange("FIB", "FIC", 4); }),
        at(9000, "FID").when([] { return ct(1900, 2100); }).act([] { qsa_exchange("FIE", "FID", 4); }),
        at(9000, "RMGI/RGA").when([] { return ct(700, 730) || ct(100, 130) || ct(1300, 1330); }).set(20, 1400, 3)
            .act([] { send_still(plus_blanks<"CQ CQ CQ DE RMGI/RGA RMGI/RGA RMGI/RGA WX *", 12>); }),
        at(9090, "FXD").act([] { send_vvv("FXD"); }),
        at(9090, "FXI").act([] { send_vvv("FXI"); }),
        at(9061, "FJD").when(day).act([] { send_vvv("FJD"); }),
        at(9135, "FYQ").when(od).act([] { send_vvv("FYQ"); }),
        at(9375, "FGJ1").when([] { return ct(950, 1020); }).set(26, 1600, 2)
            .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  FGJ1  FGJ1  FGJ1  METEO  *", 24>); }),
        at(9375, "FHK").when([] { return in_set(t.wHour, {6, 8}) && (ct(600, 630) || ct(800, 830)); }).set(22, 1800, 2)
            .act([] { send_still(plus_blanks<"CQ CQ CQ DE FHK FHK FHK METEO  *", 24>); }),
        at(9375, "FGE1").when([] { return ct(845, 900); }).set(23, 1600, 1)
            .act([] { send_still(plus_blanks<"CQ  CQ  CQ  DE  FGE1  FGE1  FGE1  METEO  *", 24>); }),
        at(9375, "FGW3").when([] { return ct(1020, 1120); }).act([] { send_vvv("FGW3"); }),
        at(9999, "FHH").when([] { return (h(6) || h(7)) && mh(9); }).set(22, 1700, 2)
            .act([] { send_still(plus_blanks<"CQ CQ CQ DE FHH FHH FHH METEO *", 24>); }),
        at(9620, "FZS3").when([] { return sked(1900); }).set(KEEP, 1800, 2).act([] { ts2("FZS3"); }),
        at(9745, "FZH").when([] { return ct(1600, 1800); }).set(KEEP, 1666, 2).act([] { french_ptt("FZK", "FZH"); }),
        at(9745, "FZH").when([] { return ct(2000, 2200); }).set(KEEP, 1666, 2).act([] { french_ptt("FYM", "FZH"); }),
        at(9750, "FZH").when([] { return ct(1800, 2000); }).set(KEEP, 1666, 2).act([] { french_ptt("FYM", "FZH"); }),
        at(9750, "FZH").when([] { return ct(2200, 0); }).set(KEEP, 1666, 2).act([] { french_ptt("FYR", "FZH"); }),
        at(9010, "FRF1").act([] { clg_cond_bug("FRD", "FRF1", 4); }),
        at(9010, "KEJ").within(oh).pre(24, 1250, 3).when(ms_odd).act([] { send_still(plus_blanks<"VVV VVV VVV DE KEJ KEJ KEJ", 12>); }),
        otherwise().act([] { auto_morse(60); }),
        at(9220, "GIF/GIA").pre(18, 800, 5).when(oh)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE GIF/GIA GIF/GIA GIF/GIA", 12>); }),
        otherwise().act([] { auto_morse(60); }),
        at(9445, "GON").pre(18, 800, 5).when(eh).act([] { send_still(plus_blanks<"VVV VVV VVV DE GON GON GON", 12>); }),
        otherwise().act([] { auto_morse(60); }),
        at(9815, "GOA").within([] { return t.wHour % 3 != 0; }).pre(21, 700, 5).when(ms_third)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE GOA GOA GOA", 12>); }),
        otherwise().act([] { auto_morse(80); }),
        at(9275, "GOS").within(oh).pre(21, 700, 5).when(ms_third).act([] { send_still(plus_blanks<"VVV VVV VVV DE GOS GOS GOS", 12>); }),
        otherwise().act([] { auto_morse(80); }),
        at(9095, "ICA").when([] { return t.wMinute % 4 == 0; }).set(20, 1500, 3)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE ICA ICA ICA", 12>); }),
        at(9065, "IRS").within([] { return ct(1400, 2200); }).pre(20, 1666, 4).when([] { return in_set<"50..59">(t.wMinute); })
            .act([] { send_still("VVV VVV VVV DE IRS IRS IRS "); }),
        otherwise().when([] { return in_set<"0..49">(t.wMinute); }).act([] { auto_morse(50); }),
        at(9066, "IBF").when(oh).act([] { send_cond_bug("VVV DE IBF IBF K"); }),
        // telecom offices of several nations
        at(9160, "JAB").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JAB", ""); }),
        at(9175, "JNU2").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JNU2", ""); }),
        at(9265, "JUJ").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JUJ", ""); }),
        at(9420, "JUO2").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JUO2", ""); }),
        at(9430, "JUO").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JUO", ""); }),
        at(9785, "JNR3").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JNR3", ""); }),
        at(9970, "KAZ").within([] { return om() && every_3rd_hour(); }).pre(26, 1900, 1).when(ms_third)
            .act([] { send_still("QRA QRA QRA DE KAZ KAZ KAZ "); }),
        otherwise().act([] { auto_morse(200); }),
        at(9990, "KAZ").within([] { return em() && every_3rd_hour(); }).pre(26, 1900, 1).when(ms_third)
            .act([] { send_still("QRA QRA QRA DE KAZ KAZ KAZ "); }),
        otherwise().act([] { auto_morse(200); }),
        at(9490, "KEI").when([] { return t.wSecond % 6 == 0; }).set(35, 777, 3).act(kei_radiotelegram),
        at(9490, "KEI").within([] { return in_set<"4..20">(t.wHour); }).pre(21, 777, 3).when(ms_third)
            .act([] { send_still(plus_blanks<"QRA QRA QRA DE KEI KEI KEI", 12>); }),
        otherwise().act([] { auto_morse(60); }),
        at(9955, "LCG").within(oh).pre(25, 1666, 4).when([] { return cond(2); }).act([] { telecom_opchat_dx("", "LCG", ""); }),
        otherwise("LCG").act([] { send_still(plus_blanks<"V V V DE LCG LCG LCG", 12>); }),
        at(9231, "LGS").when(eh).act([] { clg_cond_bug("LMB", "LGS", 4); }),
        // the Russian post and telegraph
        at(9025, "RGE").when([] { return ct(1930, 2030) || h(22); }).act([] { russian_ptt("RCL", "RGE", 1); }),
        at(9500, "RVB").act([] { russian_ptt("RCL", "RVB", 2); }),
        at(9775, "RKV").when(oh).set(KEEP, 1300, 3).act([] { telecom_opchat_dx("XTC", "RKV", ""); }),
        at(9285, "XTC").within(oh).pre(23, 1100, 3).when(even_minute)
            .act([] { send_still(plus_blanks<"QRA QRA QRA DE XTC XTC XTC", 12>); }),
        otherwise().act([] { auto_morse(50); }),
        at(9405, "XDA").when([] { return ct(800, 1400); }).set(KEEP, 1250, 2).act([] { telecom_opchat_dx("", "XDA", ""); }),
        at(9975, "YAK").when([] { return t.wHour % 3 == 0; }).set(KEEP, 900, 3).act([] { telecom_opchat_dx("", "YAK", ""); }),
        at(9434, "SAU").when([] { return t.wHour % 5 == 0; }).set(21, 1600, 3)
            .act([] { send_still(plus_blanks<"QRA QRA QRA DE SAU SAU SAU", 12>); }),
        at(9107, "TGU").when([] { return ct(1300, 300); }).act([] { ufc("", "TGU"); }),
        // press and commercial stations
        at(9755, "WJA").within(eh).pre(35, 1200, 4).rto(20).when(even_minute).act(wja_press),
        otherwise("WJA").set(40).rto(20).act([] { send_cond("DE WJA ZAR ZHS60 ZRT ="); }),
        at(9755).when(oh).set(KEEP, KEEP, 4).act([] { auto_morse(60); }),
        at(9122, "BYO").when(night).act([] { send_cond("DE BYO BYO QRV K"); }),
        at(9480, "KET").when([] { return in_set<"0..43">(t.wMinute); }).set(27, 1500, 2)
            .act([] { send_still("QRA QRA QRA DE KET KET KET "); }),
        at(9480, "WJT").within([] { return in_set<"0..14">(t.wMinute); }).pre(27, 1700, 3).when(ms_third).act(wjt_call_and_tape),
        otherwise().act([] { auto_morse(200); }),
        at(9480, "WDA").when([] { return in_set<"30..39">(t.wMinute); }).set(26, 1300, 4)
            .act([] { send_still("QRA QRA QRA DE WDA WDA WDA "); }),
        // the Canadian calls in hours 13 to 23
        section([] { return in_set<"13..23">(t.wHour); }),
            at(9340, "CIH").when(oh).act([] { clg_cond("VEK", "CIH", 200); }),
            otherwise("CIH").act([] { clg_cond("VEE", "CIH", 200); }),
            at(9340, "VEE").when(oh).act([] { clg_cond("CIH", "VEE", 200); }),
        end_section(),
        at(one_of<9090, 9060>, "TNL").when([] { return in_set<"7..11">(t.wHour); }).act([] { send_vvv("TNL"); }),
        // the wartime agent net by the hour
        at(9171, "SAM").when([] { return t.wHour == 10; }).act([] { soe("SAM"); }),
        at(9175, "SPE").when([] { return t.wHour == 11; }).act([] { soe("SPE"); }),
        at(9811, "VY").when([] { return t.wHour == 12; }).act([] { soe("VY"); }),
        at(9811, "RQ").when([] { return t.wHour == 13; }).act([] { soe("RQ"); }),
        at(9854, "RGE").when([] { return t.wHour == 14; }).act([] { soe("RGE"); }),
        // the exile government's net by the minute
        at(9300).when([] { return ct(1000, 1200) || ct(840, 855); }).act([] { pol_gov_ldn_net_wrk(80); }),
        at(9300).when([] { return ct(650, 705); }).act([] { pol_gov_ldn_net_wrk(81); }),
        at(9300).when([] { return ct(715, 750); }).act([] { pol_gov_ldn_net_wrk(82); }),
        at(9300).when([] { return ct(550, 600) || ct(820, 830); }).act([] { pol_gov_ldn_net_wrk(83); }),
        at(9300).when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(84); }),
        at(9300).when([] { return ct(855, 910); }).act([] { pol_gov_ldn_net_wrk(85); }),
        at(9300).when([] { return ct(910, 930); }).act([] { pol_gov_ldn_net_wrk(86); }),
        at(9320).when([] { return ct(815, 830); }).act([] { pol_gov_ldn_net_wrk(10); }),
        at(9320).when([] { return ct(855, 930); }).act([] { pol_gov_ldn_net_wrk(12); }),
        at(9320).when([] { return ct(940, 1000); }).act([] { pol_gov_ldn_net_wrk(11); }),
        // calls, an NKVD call and a historic diplomatic exchange
        at(9089, "IEP").act([] { clg_cond("VYZ", "IEP", 3); }),
        at(9089, "WNA").act([] { send_vvv("WNA"); }),
        at(9129).act([] { nkvd_2(27); }),
        at(9200).act(british_diplo_old),
        at(one_of<9859, 9861>, "EAQ").when([] { return cond(9); }).set(15, 1000, 4).act([] { send_stack("EAQ EAQ EAQ"); }),
    end_section(),
};

}  // namespace

// Exports the historical rows as band_9_hist. The array itself, named rows like the array in each
// other file, has internal linkage through the anonymous namespace.
const band_rows band_9_hist = plan_part<rows, 9>;
