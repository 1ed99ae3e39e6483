// The band plan of 5000-5999 kHz: weather broadcasts and time signals.
#include "bandplan/band_5/parts.h"

namespace {

// The weather rows come first under their heading and the time signals last. In each seasonal pair
// (IDM, ICO and ICJ), the at row holds a summer_half schedule and the otherwise row after it, with
// the same call, holds a winter_half one. 5263 is shared by FGB, FGJ, CNO and FSQ, each in its own
// ct window or hour set. The two OXT rows at 5849 split the hour by minute. At an hour divisible
// by 4, such as 8, minutes 0-49 give the CQ row, while minutes 50-59 need eh() and give the short
// OXT T row, so the two never pass together.
constexpr band_row rows[] = {
    heading("weather broadcasts"),
    // naval weather codes by the season, meteorological markers and coded broadcasts
    at(5025, "IDM").pre(22, 750, 3).when([] { return summer_half() && (sked(1900) || sked(500) || sked(1100)); })
        .act([] { italian_naval_code("IDM", rhodes_obs_stn, 4); }),
    otherwise("IDM").when([] { return winter_half() && (sked(1100) || sked(800) || sked(1700)); })
        .act([] { italian_naval_code("IDM", rhodes_obs_stn, 4); }),
    at(5025, "ICO").pre(22, 950, 3).when([] { return summer_half() && (sked(455) || sked(1055) || sked(1855)); })
        .act([] { italian_naval_code("ICO", derna_obs_stn, 7); }),
    otherwise("ICO").when([] { return winter_half() && (sked(1055) || sked(1655) || sked(755)); })
        .act([] { italian_naval_code("ICO", derna_obs_stn, 7); }),
    at(5662, "ICJ").pre(22, 1777, 3).when([] { return sked(1940) && summer_half(); })
        .act([] { italian_naval_code("ICJ", derna_obs_stn, 7); }),
    otherwise("ICJ").when([] { return sked(1800) && winter_half(); }).act([] { italian_naval_code("ICJ", derna_obs_stn, 7); }),
    at(5085, "RFN").when([] { return ct(700, 730); }).set(23, 880, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE RFN RFN RFN METEO", 12>); }),
    at(5127, "5YE").when([] { return t.wHour % 4 == 0; }).set(23, 1400, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE 5YE 5YE 5YE WX *", 12>); }),
    at(one_of<5172, 5975>, "RKM/RKR").when([] { return t.wMinute >= 30 && (t.wHour == 15 || t.wHour == 9 || t.wHour == 3); })
        .set(24, 1600, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE RKM/RKR RKM/RKR RKM/RKR WX QSW 5172/5975 +", 12>); }),
    at(5234).when([] { return t.wHour % 4 == 0; }).act(meteo_warszawa),
    at(5263, "FGB").when([] { return ml(30) && in_set(t.wHour, {5, 8, 11, 13, 17}); }).set(22, 1777, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FGB FGB FGB METEO *", 12>); }),
    at(5263, "FGJ").when([] { return ct(530, 600); }).set(22, 1577, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FGJ FGJ FGJ M|T|O BAMAKO *", 12>); }),
    at(5263, "CNO").when([] { return ct(835, 855) || ct(1935, 1955); }).set(17, 1400, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE CNO CNO CNO METEO", 12>); }),
    at(5263, "FSQ").when([] { return ct(1830, 1900) || ct(900, 930); }).set(22, 1577, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FSQ FSQ FSQ METEO *", 12>); }),
    at(5340, "HCQ").when([] { return in_set(t.wHour, {13, 19}); }).set(20, 1200, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HCQ HCQ HCQ WX *", 13>); }),
    at(5495, "OHU").when([] { return ct(1950, 2020); }).set(20, 1000, 4)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OHU OHU OHU WX *", 41>); }),
    at(5575, "YRA").when([] { return t.wHour % 4 == 0; }).set(23, 1400, 3)
        .act([] { send_still(plus_blanks<"VVV DE YRA YRA YRA WX *", 8>); }),
    at(5597, "CHS25").act([] { send_cond_bug("VFR4 VFR4 VFR4 DE CHS25 CHS25 CHS25 K"); }),
    at(5638, "YRA").when([] { return t.wHour % 4 == 0; }).set(23, 1100, 3)
        .act([] { send_still(plus_blanks<"VVV VVV DE YRA YRA = AR", 12>); }),
    at(5660, "YRR").when([] { return t.wHour % 4 == 0; }).set(23, 1600, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE YRR YRR YRR WX *", 12>); }),
    at(5735, "RTK50").when([] { return ct(2000, 800); }).act([] { simplex_fix_radiocheck(rtk_net, 8, 25); }),
    at(5761, "RAZ/RKE").when([] { return ct(2200, 2300); }).set(24, 1088, 4).act([] { wx_code("RAZ/RKE", "MSK", 11, rus_obs_stn, 39); }),
    at(5769, "FGH").when([] { return t.wMinute >= 20 && (t.wHour == 11 || t.wHour == 8 || t.wHour == 5); }).set(22, 1777, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE FGH FGH FGH METEO *", 12>); }),
    at(5785, "IMB").set(18, 1777, 3).act([] { send_still(plus_blanks<"CQ CQ CQ DE IMB IMB IMB METEO", 12>); }),
    at(5793).act(gfa),
    at(5806, "ZKLF").when([] { return t.wHour % 4 == 0; }).set(21, 1900, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZKLF ZKLF ZKLF WX *", 10>); }),
    at(5810, "HLL2/3").when([] { return ml(30) && t.wHour % 6 == 0; }).set(26, 1500, 2)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE HLL2/3 HLL2/3 HLL2/3", 12>); }),
    // the Italian regional series
    at(5825, "IND").when([] { return sked(105) || sked(235) || sked(405) || sked(535) || sked(705) || sked(835) || sked(1005) ||
            sked(1135) || sked(1305) || sked(1605) || sked(1805); })
        .set(17, 700, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DA IND IND IND meteo circoscrizione est *", 12>); }),
    at(5825, "INB").when([] { return sked(110) || sked(240) || sked(410) || sked(540) || sked(710) || sked(840) || sked(1010) ||
            sked(1140) || sked(1310) || sked(1610) || sked(1810); })
        .set(16, 750, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DA INB INB INB meteo circoscrizione ouest *", 12>); }),
    at(5825, "INA").when([] { return sked(120) || sked(250) || sked(420) || sked(550) || sked(720) || sked(850) || sked(1020) ||
            sked(1150) || sked(1320) || sked(1620) || sked(1820); })
        .set(17, 850, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DA INA INA INA meteo circoscrizione nord *", 12>); }),
    at(5825, "INM").when([] { return sked(730) || sked(900) || sked(130) || sked(300) || sked(430) || sked(600) || sked(1030) ||
            sked(1200) || sked(1330) || sked(1630) || sked(1830); })
        .set(17, 600, 2).act([] { send_still(plus_blanks<"CQ CQ CQ DA INM INM INM meteo circoscrizione sud *", 12>); }),
    at(5849, "OXT").when([] { return eh() && t.wMinute >= 50; }).set(18, 1300, 3).act([] { send_still_f1(plus_blanks<"OXT  T", 2>); }),
    at(5849, "OXT").when([] { return t.wHour % 4 == 0 && t.wMinute <= 49; }).set(18, 1300, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE OXT OXT OXT METEO", 12>); }),
    at(5909, "BMB").pre(24, 1800, 2).when([] { return t.wHour % 6 == 4; }).act(bmb_wx),
    otherwise("BMB").act([] { send_still(plus_blanks<"VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *", 20>); }),
    at(5915, "ZLZ20").when([] { return t.wHour % 4 == 0; }).set(24, 1900, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE ZLZ20 ZLZ20 ZLZ20 WX *", 19>); }),
    at(5941, "LMO").when([] { return ct(750, 815) || ct(1350, 1405) || ct(1850, 1905); }).set(22, 880, 3)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE LMO LMO LMO  M|T|O NORV|GIEN", 12>); }),
    at(5907, "LSV").set(18, 1200, 1).act([] { send_still(plus_blanks<"VVV VVV VVV DE LSV/2/4/5 LSV/2/4/5 LSV/2/4/5", 12>); }),
    at(5240, "XXF30").when([] { return ct(1200, 1205) || ct(1500, 1505) || ct(1800, 1805) || ct(2100, 2105); }).set(21, 1577, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XXF30 XXF30 XXF30 METEO *", 12>); }),
    at(5240, "XXF").when([] { return ct(1205, 1235) || ct(1505, 1535) || ct(1805, 1835) || ct(2105, 2135); }).set(21, 1577, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE XXF XXF XXF METEO", 13>); }),
    at(5175, "STK").when([] { return ct(115, 145) || ct(1615, 1645) || ct(1915, 1945) || ct(2215, 2245); }).set(20, 1577, 1)
        .act([] { send_still(plus_blanks<"VVV VVV VVV DE STK STK STK METEO", 13>); }),
    at(5880, "DUM").when([] { return ml(30) && (h(3) || h(21) || h(9) || h(15)); }).set(18, 1577, 1)
        .act([] { send_still(plus_blanks<"CQ CQ CQ DE DUM DUM DUM WX", 13>); }),

    heading("time signals"),
    // 5000 kHz shared by window, 5004 and 5450 kHz
    at(5000).set(KEEP, KEEP, 4).act(ts),
    at(5000).set(KEEP, KEEP, 2).act([] { n0n(1500); }),
    at(5000, "MSF").when([] { return ct(830, 1030) || ct(1130, 730); }).set(KEEP, KEEP, 5).act([] { ts3("MSF"); }),
    at(5000, "BSF").when([] { return ml(59) && t.wMinute % 5 != 0; }).set(KEEP, KEEP, 1).act([] { ts3("BSF"); }),
    at(5000, "IAM").when([] { return in_set(t.wMinute, {0, 5, 15, 20, 30, 35, 45, 50}) && (ct(730, 830) || ct(1030, 1130)); })
        .set(18, 1500, 3).act([] { time_announcement("IAM"); }),
    at(5000, "IBF").when([] { return t.wMinute % 50 == 0 && (h(5) || h(6) || h(8) || h(9) || ct(1100, 1700)); })
        .set(18, 1100, 3).act([] { time_announcement("IBF"); }),
    at(5000, "HD2IOA").within([] { return t.wHour == 12; }).pre(13, 1000, 1).when([] { return t.wMinute == 59; })
        .act([] { send_times(plus_blanks<"HD2IOA", 3>, 12); }),
    at(5004, "RKM/RID").set(KEEP, KEEP, 4).act(identified_ticks),
    at(5450, "IRG").when([] { return sked(355) || sked(1755); }).set(KEEP, 950, 3).act([] { ts2("IRG"); }),
    at(5450, "ISG").when([] { return sked(2206); }).set(KEEP, 850, 3).act([] { ts2("ISG"); }),
};

}  // namespace

// Defines the weather and time-signal part declared in parts.h. plan.cpp lists it sixth, after the
// diplomatic part and before the historic one, and it passes the same 5 as every part of this
// band. Its frequencies recur in other parts. 5004, RKM/RID's ticks here, also holds tuning, an
// MUY rtlx row and an n0n row in the background block. 5085, RFN's meteo frequency, also holds the
// AVO2, AWM, AVS, PVR and FGG6 rows in the navies part.
const band_rows band_5_services_weather = plan_part<rows, 5>;
