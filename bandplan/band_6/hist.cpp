// The 6 MHz band plan: the first historical block (commercial, press and PTT
// stations, the polar exchange, the numbers broadcasts and the agent
// stations of 6770 kHz).
#include "bandplan/band_6/parts.h"

namespace {

// The coin rows read t.wMilliseconds. Over the values 0 to 999, % 3 == 0 holds for 334 of them,
// and % 2 != 0 or % 2 == 0 each hold for 500. So KAM sends its QRA about a third of the time and
// KBK on 6680 about half. For the hour rules, ICA keys in hours 0, 4, 8, 12, 16 and 20, and WPN in
// hours 1, 4, 7 and so on up to 22. KEQ's within holds in minutes 0, 6 and so on up to 54, ten per
// hour. On 6976 the minute bands are chronicle_13 at 0 to 9, chronicle_12 at 30 to 39,
// polar_exchange at 40 to 49 and RPX/RPW at 50 to 59. None of them takes minutes 10 to 29.
constexpr band_row rows[] = {
    heading("historical stations"),
    hist_section(),
        // calls and V runs of commercial stations
        at(6885, "CIH/VEE").within([] { return hours(13, 23); }).when(oh).act([] { clg_cond("CIH", "VEE", 200); }),
        otherwise("VEE/CIH").act([] { clg_cond("VEE", "CIH", 200); }),
        at(6900, "CIV/CIK").when([] { return hours(13, 23); }).act([] { clg_cond("CIV", "CIK", 200); }),
        // PTT and commercial operators
        at(6480, "WOT/EDO").when([] { return hours(19, 22); }).set(27, 1555, 4).act([] { telecom_opchat_dx("WOT", "EDO", ""); }),
        at(6922, "ETB").when([] { return hours(6, 15); }).set(25, 1200, 3).act([] { telecom_opchat_dx("", "ETB", ""); }),
        at(6973, "FFZ4").when(eh).act([] { send_vvv("FFZ4"); }),
        at(6975, "FIJ").when([] { return in_set<"0..4,55..59">(t.wMinute); }).act([] { send_vvv("FIJ"); }),
        at(6975, "FXE/FXL").when([] { return in_set<"0..4,55..59">(t.wMinute); }).act([] { send_vvv("FXE"); send_vvv("FXL"); }),
        at(6666, "FIS").when([] { return ml(20); }).act([] { send_vvv("FIS"); }),
        at(6740, "FIU").when([] { return minutes(30, 34); }).act([] { send_vvv("FIU"); }),
        at(6000, "FIX1/FIZ1").act([] { qsa_exchange("FIX1", "FIZ1", 4); }),
        at(6000, "FQN").act([] { send_vvv("FQN"); }),
        at(6741, "FLD").when([] { return cond(6) && hours(7, 19); }).set(20, 1250, 2)
            .act([] { send_cond_bug("CQ CQ CQ DE FLD FLD FLD K"); }),
        at(6800, "FYM").act([] { french_ptt("", "FYM"); }),
        at(6800, "HJW").when([] { return ct(1240, 140); }).act([] { ufc("", "HJW"); }),
        // press stations: a call in part of the hour, the tape in the rest
        at(6775, "GIG/GIA").pre(19, 900, 5).when([] { return minutes(50, 59); })
            .act([] { press_call("QRA QRA QRA DE GIG/GIA GIG/GIA GIG/GIA", "DE GIG/GIA  NW ZNS ZAR ZHS80 ZRT ="); }),
        otherwise().when([] { return minutes(0, 49); }).set(19, 900, 5).act([] { auto_morse(80); }),
        at(6985, "GIJ/GIA").pre(19, 900, 5).when([] { return minutes(0, 9); })
            .act([] { press_call("QRA QRA QRA DE GIJ/GIA GIJ/GIA GIJ/GIA", "DE GIJ/GIA  NW ZNS ZAR ZHS80 ZRT ="); }),
        otherwise().when([] { return minutes(10, 59); }).set(19, 900, 5).act([] { auto_morse(80); }),
        at(6815, "ICA").when([] { return t.wHour % 4 == 0; }).set(27, 1666, 4).act([] { send_still("VVV VVV VVV DE ICA ICA ICA "); }),
        at(6550, "IRT").when(oh).set(24, 1350, 3).act([] { telecom_opchat_dx("", "IRT", ""); }),
        at(6730, "JUL").set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JUL", ""); }),
        at(6815, "JNU").set(KEEP, 1444, 3).act([] { telecom_opchat_dx("", "JNU", ""); }),
        at(6915, "JJS").set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JJS", ""); }),
        at(6960, "JAN").when([] { return ct(900, 1300); }).set(KEEP, 1444, 2).act([] { telecom_opchat_dx("", "JAN", ""); }),
        // QRA markers or the high-speed tape by the millisecond's coin
        at(6450, "KAM").within([] { return hours(13, 16); }).pre(26, 1900, 2).when([] { return t.wMilliseconds % 3 == 0; })
            .act([] { send_still("QRA QRA QRA DE KAM KAM KAM "); }),
        otherwise().act([] { auto_morse(200); }),
        at(6680, "KBK").within(om).pre(27, 1600, 2).when([] { return t.wMilliseconds % 2 != 0; })
            .act([] { send_still("QRA QRA QRA DE KBK KBK KBK "); }),
        otherwise().act([] { auto_morse(200); }),
        at(6690, "KBK").within(em).pre(26, 1600, 3).when([] { return t.wMilliseconds % 3 == 0; })
            .act([] { send_still("QRA QRA QRA DE KBK KBK KBK "); }),
        otherwise().act([] { auto_morse(200); }),
        at(6600, "KBO/KAW").when([] { return hours(0, 6); }).set(22, 1300, 2).act([] { clg_cond_bug("KBO", "KAW", 200); }),
        at(6825, "KEB").pre(27, 1700, 2).when([] { return t.wMilliseconds % 3 == 0; }).act([] { bug_chat("KEB"); }),
        otherwise().act([] { auto_morse(200); }),
        at(6860, "KEL").pre(28, 1300, 2).when([] { return t.wMilliseconds % 2 == 0; }).act([] { bug_chat("KEL"); }),
        otherwise().act([] { auto_morse(200); }),
        at(6845, "KEN").pre(27, 1400, 2).when([] { return t.wMilliseconds % 2 != 0; }).act([] { bug_chat("KEN"); }),
        at(6730, "KEQ").within([] { return t.wMinute % 6 == 0; }).pre(27, 1500, 2).when([] { return t.wMilliseconds % 2 != 0; })
            .act([] { send_still("QRA QRA QRA DE KEQ KEQ KEQ "); }),
        otherwise().act([] { auto_morse(200); }),
        at(6874, "KNK").pre(22, 1000, 3).when([] { return minutes(0, 9); }).act([] { send_still("VVV VVV VVV DE KNK KNK KNK PX "); }),
        otherwise().act([] { auto_morse(80); }),
        // KUP's press markers by the hour
        at(6440, "KUP").when([] { return h(5) && mh(29); }).set(35, 1500, 4)
            .act([] { send_still(plus_blanks<"VVV VVV VVV DE KUP KUP KUP PX ADDRESSED TO PAID SUBSCRIBERS, U. S. NAVY AND ARMY TRANSPORT "
                "SVC", 16>); }),
        at(6440, "KUP").when([] { return mh(29) && h(0); }).set(21, 1500, 4)
            .act([] { send_still("VVV VVV VVV DE KUP KUP KUP FINANCIAL SURVEY QSW 6440/11370/16640 KCS"); }),
        at(6440, "KUP").when([] { return h(9) || h(21) || h(3) || h(15); }).set(21, 1500, 4)
            .act([] { send_still("VVV VVV VVV DE KUP KUP KUP PX *"); }),
        at(6440, "KUP").when([] { return h(16) || h(4); }).set(21, 1500, 4)
            .act([] { send_still("VVV VVV VVV DE KUP KUP KUP WEATHER COASTAL AND PACIFIC *"); }),
        at(6440, "KUP").when([] { return mh(29) && h(12); }).set(21, 1500, 4)
            .act([] { send_still("VVV VVV VVV DE KUP KUP KUP STOCK AND BOND QUOTATIONS"); }),
        at(6104, "KNR").within([] { return ct(100, 1300); }).pre(24, 999, 1).when([] { return mh(49); })
            .act([] { send_stack(plus_blanks<"QRA QRA QRA DE KNR KNR KNR", 13>); }),
        otherwise("KWT/KNR").act([] { telecom_opchat_dx("KWT", "KNR", ""); }),
        at(6565, "RKV/RIP").act([] { russian_ptt("RKV", "RIP", 2); }),
        // the polar exchange and the polar station's chronicle
        at(6976, "RPX/WFA").when([] { return minutes(40, 49); }).act(polar_exchange),
        at(6976).when([] { return minutes(30, 39); }).act(chronicle_12),
        at(6976).when([] { return minutes(0, 9); }).act(chronicle_13),
        at(6976, "RPX/RPW").when([] { return minutes(50, 59); }).act([] { qsa_exchange("RPX", "RPW", 3); }),
        at(6666, "RPW/ROR").when([] { return hours(5, 12); }).act([] { clg_cond("RPW", "ROR", 200); }),
        // Soviet telegraph offices
        at(6270, "SUP2/SUZ").when([] { return night() && minutes(0, 14); }).set(18, 1400, 3)
            .act([] { telecom_opchat_dx("", "SUP2/SUZ", ""); }),
        at(6873, "SUZ2").when(night).set(18, 1400, 4).act([] { telecom_opchat_dx("", "SUZ2", ""); }),
        at(6780, "SUR/SUZ").when(night).set(18, 1400, 4).act([] { telecom_opchat_dx("", "SUR/SUZ", ""); }),
        at(6781, "SQZ").when(night).set(16, 1200, 2).act([] { send_cond("CQ CQ CQ DE SQZ SQZ SQZ K"); }),
        // WEE's press speech, its chat and its calls
        at(6920, "WEE").within([] { return t.wHour % 3 != 0; }).when([] { return t.wSecond % 7 == 0; }).set(35, 1200, 4)
            .act(philips_speech),
        otherwise("WEE").when([] { return minutes(31, 59); }).set(21, 1200, 4).act([] { telecom_opchat_dx("", "WEE", ""); }),
        at(6920, "YTA/WEE").within([] { return in_set(t.wHour, {0, 3, 6, 9, 12, 15}); }).pre(40, 1200, 4).when([] { return ml(15); })
            .act([] { send_stack_bug("YTA  YTA  YTA  DE  WEE  WEE  WEE ZOH ZHC? K"); }),
        otherwise("YTA/WEE").act([] { telecom_opchat_dx("YTA", "WEE", ""); }),
        at(6710, "WDB").within([] { return hours(12, 20); }).pre(27, 1450, 2).when([] { return t.wMilliseconds % 2 == 0; })
            .act([] { send_still("QRA QRA QRA DE WDB WDB WDB "); }),
        otherwise().act([] { auto_morse(200); }),
        at(6973, "WIZ").when(night).set(27, 1100, 2).act([] { telecom_opchat_dx("", "WIZ", ""); }),
        at(6965, "WIZ").when(day).set(27, 1100, 3).act([] { telecom_opchat_dx("", "WIZ", ""); }),
        at(6515, "WPN").when([] { return t.wHour % 3 == 1; }).set(25, 1250, 3).act([] { send_still("VVV VVV VVV DE WPN WPN WPN "); }),
        at(6725, "WQO").when([] { return minutes(15, 44); }).set(26, 1750, 2).act([] { telecom_opchat_dx("", "WQO", ""); }),
        at(6666, "XGG").when([] { return mh(39); }).act([] { send_vvv("XGG"); }),
        at(6705, "YIF").when([] { return ct(1800, 2300); }).set(22, 800, 3).act([] { telecom_opchat_dx("", "YIF", ""); }),
        at(one_of<6950, 6795>, "ZLF").pre(17, 1111, 1).when([] { return t.wSecond % 2 != 0; })
            .act([] { send_still_f1(plus_blanks<"VVV VVV VVV DE ZLF ZLF ZLF", 12>); }),
        otherwise().act([] { auto_morse(60); }),
        // five-figure broadcasts
        at(6770, "902").when([] { return t.wHour == 19 && minutes(16, 59); })
            .act([] {
                // The second argument holds printf-style templates. An integer goes between the 9
                // and the 2, and each %02d pads to two digits. Filled with 3, 7 and 5, the
                // template reads "VVV 932 = NUMBER 07 GR 05". The opening call ends in 72 K and
                // the close in + 73 K. This row shares 6770 kHz with the agent rows, and MBM's
                // window ct(1900, 1925) also falls in hour 19.
                figures_broadcast("VVV 902  VVV 902  VVV 902  72 K", {"VVV 9%d2 = NUMBER %02d GR %02d  ", "NR NR2 NR3"}, " + 73 K");
            }),
        at(6920, "701").when([] { return in_set(t.wHour, {19, 22}); })
            .act([] {
                // This call has the same shape as 902, with 7%d1 in the figures and + 73 73? K as
                // the close. in_set limits it to hours 19 and 22. Both hours also pass WEE's
                // t.wHour % 3 != 0 test on 6920, since 19 % 3 and 22 % 3 are both 1. The YTA/WEE
                // list {0, 3, 6, 9, 12, 15} leaves both hours out, as it also does 18 and 21.
                figures_broadcast("VVV 701  VVV 701  VVV 701  72 K", {"VVV 7%d1 = NUMBER %02d GR %02d  ", "NR NR2 NR3"}, " + 73 73? K");
            }),
        // calls of the wartime services
        at(6666, "7AW").set(12, KEEP, 1).act([] { send_cond("H7H H7H H7H V 7AW 7AW 7AW K"); }),
        at(6975, "BAN").when([] { return cond(9); }).set(21, 1500, 2).act([] { send_cond_bug("JUG JUG JUG DE BAN BAN BAN K"); }),
        at(6440, "Y2E").when([] { return cond(9) && hours(5, 23); }).set(19, 1800, 1)
            .act([] { send_cond_bug("JRC JRC JRC DE Y2E Y2E Y2E K"); }),
        // the agent stations of 6770 kHz in their windows
        at(6770, "EFS").when([] { return ct(0, 25); }).act([] { soe_at("EFS"); }),
        at(6770, "HRQ").when([] { return ct(100, 125); }).act([] { soe_at("HRQ"); }),
        at(6770, "RGJ").when([] { return ct(130, 155); }).act([] { soe_at("RGJ"); }),
        at(6770, "ZUA").when([] { return ct(600, 625); }).act([] { soe_at("ZUA"); }),
        at(6770, "NJA").when([] { return ct(700, 725); }).act([] { soe_at("NJA"); }),
        at(6770, "TFC").when([] { return ct(730, 755); }).act([] { soe_at("TFC"); }),
        at(6770, "SAM").when([] { return ct(800, 825); }).act([] { soe_at("SAM"); }),
        at(6770, "QIZ").when([] { return ct(900, 925); }).act([] { soe_at("QIZ"); }),
        at(6770, "NBO").when([] { return ct(930, 955); }).act([] { soe_at("NBO"); }),
        at(6770, "WOS").when([] { return ct(1030, 1055); }).act([] { soe_at("WOS"); }),
        at(6770, "RCJ").when([] { return ct(1100, 1125); }).act([] { soe_at("RCJ"); }),
        at(6770, "PYM").when([] { return ct(1200, 1225); }).act([] { soe_at("PYM"); }),
        at(6770, "OWS").when([] { return ct(1300, 1325); }).act([] { soe_at("OWS"); }),
        at(6770, "ROJ").when([] { return ct(1400, 1425); }).act([] { soe_at("ROJ"); }),
        at(6770, "OMI").when([] { return ct(1430, 1455); }).act([] { soe_at("OMI"); }),
        at(6770, "SIA").when([] { return ct(1500, 1525); }).act([] { soe_at("SIA"); }),
        at(6770, "MEN").when([] { return ct(1530, 1555); }).act([] { soe_at("MEN"); }),
        at(6770, "OIN").when([] { return ct(1600, 1625); }).act([] { soe_at("OIN"); }),
        at(6770, "LOP").when([] { return ct(1630, 1655); }).act([] { soe_at("LOP"); }),
        at(6770, "TFC").when([] { return ct(1700, 1725); }).act([] { soe_at("TFC"); }),
        at(6770, "RAY").when([] { return ct(1730, 1755); }).act([] { soe_at("RAY"); }),
        at(6770, "REF").when([] { return ct(1800, 1825); }).act([] { soe_at("REF"); }),
        at(6770, "OBG").when([] { return ct(1830, 1855); }).act([] { soe_at("OBG"); }),
        at(6770, "MBM").when([] { return ct(1900, 1925); }).act([] { soe_at("MBM"); }),
        at(6770, "NBO").when([] { return ct(2000, 2025); }).act([] { soe_at("NBO"); }),
        at(6770, "AQS").when([] { return ct(2100, 2125); }).act([] { soe_at("AQS"); }),
        at(6770, "ASJ").when([] { return ct(2200, 2225); }).act([] { soe_at("ASJ"); }),
        at(6770, "PYM").when([] { return ct(2230, 2255); }).act([] { soe_at("PYM"); }),
        at(6770, "BMS").when([] { return ct(2300, 2325); }).act([] { soe_at("BMS"); }),
        at(6770, "OIE").when([] { return ct(2330, 2355); }).act([] { soe_at("OIE"); }),
        // strength checks and their QSY
        at(6573, "THN").when([] { return hours(6, 8); }).set(17, 1666, 1)
            .act([] { qsy_call("VVV VVV THN THN THN QSA? K", "THN QSA 5 K", "THN R QSY 82 ]"); }),
        at(6573, "SRZ").when([] { return t.wHour == 13; }).set(17, 1666, 1)
            .act([] { qsy_call("VVV VVV SRZ SRZ SRZ QSA? K", "SRZ QSA 5 K", "SRZ R QSY 75 ]"); }),
        at(6400, "AQL").when([] { return t.wHour == 12; }).set(21, 1000, 4)
            .act([] { qsy_call("AQL AQL AQL QSA3 K", "AQL QSY 16 K", "AQL ]"); }),
        at(6400, "DKO").when([] { return hours(14, 15); }).set(21, 1000, 4)
            .act([] { qsy_call("DKO DKO DKO QSA3 K", "DKO QSY 75 K", "DKO ]"); }),
        at(6263, "DAJ").when([] { return t.wHour == 20; }).set(KEEP, KEEP, 1).qrh(1)
            .act([] { bug(); send_cond("VVVV DAJ DAJ VVVV  DAJ DAJ  VVV K"); }),
        at(6911, "TCN").when([] { return ct(1530, 1600) || ct(830, 900); }).act([] { send_vvv("TCN"); }),
        // an old diplomatic exchange
        at(6000).act(british_diplo_old),
    end_section(),
};

}  // namespace

// plan.cpp lists this part after band_6_services and before band_6_exile, whose rows are also
// wrapped in a hist_section. plan_part receives the anonymous-namespace table by name; outside
// this file it is reachable only through this object. The 6 is the megahertz, as in band_6_plan.
const band_rows band_6_hist = plan_part<rows, 6>;
