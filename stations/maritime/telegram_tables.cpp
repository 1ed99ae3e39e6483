// Ship telegram catalogue: the message formats, the values each one takes, the
// check of each message and whether it carries an address line.
//
// Field codes of qtc_fields, in the order the format takes them:
//   N ship name, C ship call, D1 M1 arrival day and month, D4 M4 four days later,
//   H random hour, P1 P2 ports, S1 S2 surnames, F first name, O place handed in,
//   and the clock's codes of the dated texts (D day, MM month, M the month's
//   name, h hour ...);
//   mK+B myrand() % K + B, aK+B (myrand() & K) + B, RK+B rand() % K + B
//   (K of m and R at least 1).
#include "stations/maritime/radiotelegram.h"

// Message texts indexed by message number. Each printf conversion is filled, left to right, by the
// code in the same position of the same row of qtc_fields, so the two rows must agree in count and
// kind. Row 0 with "N D1 H" puts the ship name into %s, the arrival day into %d and the random
// hour into %02d00, so hour 7 prints 0700. Slots 60 to 69, 71 to 79, 83 to 89 and 92 to 99 are
// null, with null field rows and 0 in qtc_ck. A joined group such as "%d/%d/" counts as one word
// there, so row 6 gives 8.
const char* const qtc_table[QTC_MESSAGES] = {
    /* 0 */ "%s ETA %d %02d00 LT PLS ARRANGE PILOT AND BERTH",
    /* 1 */ "ETA ROADS %d %02d00 LT DRAFT FWD %d METRES PLS ARRANGE BERTH ON %d AND CFM",
    /* 2 */ "ETA %s RPT %s ON %d HOLD CLEANING REQUIRED FOR %d HOLDS PLS ARRANGE %d SHORE GANGS "
            "AND ADVISE CHARTERERS = MASTER",
    /* 3 */ "ATTN MR %s FM CAPT %s ETA %d %02d00 LT PLS MEET VSL WITH CREW WAGES IN LOCAL "
            "CURRENCY RGDS",
    /* 4 */ "POSITION NOON %d/%d LAT 14 22 N LONG 041 07 W COURSE 224 SPEED 13.5 KNOTS WIND NE 4 "
            "ALL WELL = MASTER",
    /* 5 */ "%s ETA %d/%d %02d00 LT FRESH WATER 120 TONS REQUIRED PLS ARRANGE = MASTER",
    /* 6 */ "VSL %s ETA %d/%d/ %02d00 %s = RGDS MASTER",
    /* 7 */ "PLS ADVISE BY RETURN IF ANY MAIL FOR SHIP AND CREW HELD AT YR OFFICE = MASTER",
    /* 8 */ "%s/%s ETA %s %d/%d %02d00 LT DRAFT FWD 8.40 AFT 9.10 METRES NO DAMAGE NO SICKNESS "
            "ON BOARD PLS ARRANGE FREE PRATIQUE = MASTER",
    /* 9 */ "ETA %s %02d00 LT ON %d REQUIRE 350 TONS FUEL OIL 40 TONS DIESEL OIL PLS ARRANGE "
            "BARGE ALONGSIDE ON ARRIVAL = MASTER",
    /* 10 */ "ETA %d/%d %02d00 LT HAVE %d TONS GENERAL CARGO FOR DISCHARGE PLS ADVISE BERTH AND "
             "STEVEDORES = MASTER",
    /* 11 */ "%s SAILED %s ETA %d/%d %02d00 LT %s REMAINING ON BOARD %d TONS TRANSIT CARGO PLS "
             "ADVISE RECEIVERS = MASTER",
    /* 12 */ "%s NOON %d/%d %02d00 UTC ETA %d/%d %02d00 LT WEATHER PERMITTING ALL WELL = MASTER",
    /* 13 */ "ETA %d %02d00 LT AT %s PLS ORDER FRESH PROVISIONS AS PER LIST FOLLOWING = MASTER",
    /* 14 */ "REQUIRE %d BAGS CEMENT FOR REPAIRS ON ARRIVAL %d %s PLS ARRANGE DELIVERY ON BOARD "
             "= CH ENG",
    /* 15 */ "REF YR %s %d MSG CARGO %s NOT YET READY STOP VSL WILL PROCEED %s END OF %s ETA %d/%d "
             "PLS CFM = MASTER",
    /* 16 */ "%s DEPARTED %d %02d00 UTC ALL WELL ON BOARD = MASTER",
    /* 17 */ "REF YR MSG OF %d %02d00 UTC ETA NOW %d %02d00 LT DUE HEAVY WEATHER = MASTER",
    /* 18 */ "%s/%s REQUIRES DOCTOR ON ARRIVAL %02d00 LT %d ONE SEAMAN WITH INJURED HAND = MASTER",
    /* 19 */ "CREW LIST 28 ALL NATIONALITIES AS BEFORE NO CHANGES NO STOWAWAYS = MASTER",
    /* 20 */ "ETA %s %d/%d AM PLS INFORM ALL CONCERNED = MASTER",
    /* 21 */ "%s ARRIVED %s %d/%d %02d00 UTC COMMENCED DISCHARGE = MASTER",
    /* 22 */ "MRS %s ARRIVING SOON ALL WELL HOPE SAME WITH YOU AND CHILDREN LOVE AND KISSES",
    /* 23 */ "ETA %s AM TOMORROW PLS ARRANGE TUG ASSISTANCE = MASTER",
    /* 24 */ "%s ETA %s %d/%d PLS ARRANGE BERTH FOR LOADING COMMENCING %d PM = MASTER",
    /* 25 */ "ETA %d %02d00 LT REQUIRE GYRO COMPASS SERVICE ENGINEER ON ARRIVAL = MASTER",
    /* 26 */ "%s ETA %d/%d %02d00 LT PLS ARRANGE OILY WATER RECEPTION FACILITIES 60 CBM = CH ENG",
    /* 27 */ "PASSED CAPE %d %02d00 UTC ETA %d AM ALL WELL = MASTER",
    /* 28 */ "%02d00 UTC ABEAM %s ETA %d/%d %02d00 LT AT %s = MASTER",
    /* 29 */ "ETA %s %d/%d PLS ADVISE QUANTITY OF CARGO AND LAYCAN = MASTER",
    /* 30 */ "ETA %s %d %s REQUIRE SPARE PARTS FOR MAIN ENGINE CYLINDER HEAD AS PER ORDER "
             "SENT = CH ENG",
    /* 31 */ "ETA %d/%d %02d00 LT PLS ADVISE IF DISCHARGING BERTH AVAILABLE ON ARRIVAL = MASTER",
    /* 32 */ "%s/%s ETA %s %d/%d %02d00 LT 18 CONTAINERS ON DECK PLS ARRANGE CRANE = MASTER",
    /* 33 */ "TO %s CREW MEMBER OF VSL DISEMBARKING AT %s PLS ARRANGE HOTEL AND FLIGHT HOME",
    /* 34 */ "REGRET UNABLE TO CONTACT YR STATION ON SCHEDULED TIME DUE ATMOSPHERICS = MASTER",
    /* 35 */ "ARRIVED %s ALL WELL LETTER FOLLOWS",
    /* 36 */ "ARRIVING SATURDAY PLS INFORM CONSUL AND ARRANGE MAIL ON BOARD REGARDS HALVORSEN",
    /* 37 */ "ETA %d PM %d PASSENGERS DISEMBARKING PLS ARRANGE IMMIGRATION = MASTER",
    /* 38 */ "PAX LIST 212 PAX 148 OFF 64 IN TRANSIT STOP PLS ARRANGE IMMIGRATION AND CUSTOMS ON "
             "BOARD AT ANCHOR STOP 3 BUSES FOR CITY TOUR DEP 0900 RTN 1700 STOP NEED 400 TONS FW "
             "80 TONS DO AND FRESH STORES AS PER LIST VIA AGENTS STOP 1 PAX OLD LADY WITH BROKEN "
             "ARM NEEDS CAR TO HOSPITAL ON ARR STOP 2 CREW SIGN OFF 2 NEW CREW TO JOIN PLS BOOK "
             "HOTEL STOP LAUNDRY 2000 PCS TO GO ASHORE STOP PLS ADV ANY LOCAL HOLIDAY AND SHOP "
             "HOURS FOR PAX STOP ALL MAIL FOR PAX AND CREW TO BE SENT ON BOARD STOP PLS SEND 6 "
             "TAXIS AT GANGWAY 0830 AND 2 AT 1400 STOP BAND OF 5 TO PLAY ON QUAY IF AT ALL "
             "POSSIBLE STOP PLS CFM ALL BY RETURN STOP ALL WELL ON BOARD WX FINE SEA VERY CALM = "
             "MASTER",
    /* 39 */ "%s ETA %s %d %02d00 LT REQUEST FREE PRATIQUE BY RADIO = MASTER",
    /* 40 */ "YR MSG %d/%d RECEIVED WILL COMPLY ETA %d/%d UNCHANGED = MASTER",
    /* 41 */ "PLS CONFIRM RECEIPT OF OUR ORDER OF STORES AND DELIVERY DATE = CH STWD",
    /* 42 */ "REF YR MSG REQUEST LAYTIME STATEMENT AND TIME SHEETS OF LAST PORT = MASTER",
    /* 43 */ "%s/%s POSITION %d %s LAT 38 50 N LONG 012 40 E BOUND EAST ALL WELL = MASTER",
    /* 44 */ "SVC %s NR %d OF %d ADDRESSEE %s UNKNOWN ON BOARD %s PSE ADVISE BETTER ADDRESS",
    /* 45 */ "SVC %s NR %d OF %d ADDRESSEE %s LEFT SHIP %s PSE ADVISE SENDER",
    /* 46 */ "SVC %s NR %d OF %d ADDRESSEE %s SIGNED OFF %s AND REPATRIATED PSE ADVISE SENDER",
    /* 47 */ "SVC PSE REPETITION OF WORDS 3 TO 8 OUR NR %d OF %d",
    /* 48 */ "OUR %d %s CONFIRMED AS FOLLOWS %02d00 UTC WIND NW %d KNOTS SEA 6 SWELL HEAVY "
             "REF %d",
    /* 49 */ "%s ETA %s %d %02d00 LT REQUEST ORDERS FOR NEXT VOYAGE = MASTER",
    /* 50 */ "PLS CANCEL OUR PREVIOUS MSG = MASTER",
    /* 51 */ "ETA %d/%d %02d00 LT BUNKERS ON ARRIVAL 180 TONS ROB = MASTER",
    /* 52 */ "QTC FOR %s PSE QSL",
    /* 53 */ "HAPPY BIRTHDAY DEAR MANY HAPPY RETURNS SEE YOU SOON LOVE",
    /* 54 */ "ALL WELL ON BOARD WRITING SOON LOVE",
    /* 55 */ "CONGRATULATIONS ON THE BIRTH OF YOUR SON BEST WISHES FROM ALL",
    /* 56 */ "ARRIVING HOME NEXT MONTH PLS SEND MAIL TO AGENTS LOVE",
    /* 57 */ "MERRY CHRISTMAS AND HAPPY NEW YEAR TO ALL AT HOME",
    /* 58 */ "RECEIVED YOUR LETTER MANY THANKS ALL WELL LOVE",
    /* 59 */ "PLS SEND MY PASSPORT TO AGENTS AT NEXT PORT URGENT",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 70 */ "ANKOMME NAECHSTE WOCHE ALLES GUT AN BORD HERZLICHE GRUESSE UND KUESSE AN DICH UND "
             "DIE KINDER",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 80 */ "wszystko dobrze zdrowy tesknie pozdrowienia dla calej rodziny calusy",
    /* 81 */ "%s PRZYBYCIE %d RANO PROSZE ZAMOWIC PILOTA I HOLOWNIKI NABRZEZE ZALADUNEK %d "
             "KAPITAN",
    /* 82 */ "najlepsze zyczenia urodzinowe wracam za miesiac kocham cie",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 90 */ "OGLE %02d00 GMT %s VARIS %d/%d SAAT %02d00 HERSEY IYI = KAPTAN",
    /* 91 */ "OGLE RAPORU %d/%d %02d00 GMT ENLEM %d KUZEY BOYLAM %d DOGU RUZGAR %d BOFOR "
             "ROTA %d SICAKLIK %d = KAPTAN",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Space-separated codes of each message's fields, in conversion order. An empty string marks a
// fixed text with no conversions, such as rows 7, 19, 38 and 53 to 59. The range of a random code
// follows from its formula: a7+2 in row 1 gives a draft of (myrand() & 7) + 2, 2 to 9 metres,
// R11+1 in row 37 gives 1 to 11 passengers and R999+0 in row 48 gives 0 to 998. Codes may repeat:
// row 2 prints port P1 twice, and row 24 prints arrival day D1 twice, the second time as the
// loading day.
const char* const qtc_fields[QTC_MESSAGES] = {
    /* 0 */ "N D1 H",
    /* 1 */ "D1 H a7+2 D1",
    /* 2 */ "P1 P1 D1 m22+1 m7+3",
    /* 3 */ "S1 S2 D1 H",
    /* 4 */ "D MM",
    /* 5 */ "N D1 M1 H",
    /* 6 */ "N D1 M1 H P1",
    /* 7 */ "",
    /* 8 */ "N C P1 D1 M1 H",
    /* 9 */ "P1 H D1",
    /* 10 */ "D1 M1 H m250+100",
    /* 11 */ "N P1 D1 M1 H P2 m25+20",
    /* 12 */ "N D MM h D1 M1 H",
    /* 13 */ "D1 H P1",
    /* 14 */ "m30+20 D1 M",
    /* 15 */ "M D P1 P1 M D1 M1",
    /* 16 */ "N D h",
    /* 17 */ "D h D1 H",
    /* 18 */ "N C H D1",
    /* 19 */ "",
    /* 20 */ "P1 D4 M4",
    /* 21 */ "N P1 D MM h",
    /* 22 */ "S1",
    /* 23 */ "P1",
    /* 24 */ "N P1 D1 M1 D1",
    /* 25 */ "D1 H",
    /* 26 */ "N D1 M1 H",
    /* 27 */ "D h D1",
    /* 28 */ "h P1 D1 MM H P1",
    /* 29 */ "P1 D1 MM",
    /* 30 */ "P1 D1 M",
    /* 31 */ "D1 MM H",
    /* 32 */ "N C P1 D1 MM H",
    /* 33 */ "F P1",
    /* 34 */ "",
    /* 35 */ "P1",
    /* 36 */ "",
    /* 37 */ "D1 R11+1",
    /* 38 */ "",
    /* 39 */ "N P1 D1 H",
    /* 40 */ "D MM D1 MM",
    /* 41 */ "",
    /* 42 */ "",
    /* 43 */ "N C D M",
    /* 44 */ "O R10+2 D S1 N",
    /* 45 */ "O R10+2 D S1 N",
    /* 46 */ "O R10+2 D S1 N",
    /* 47 */ "R10+2 D",
    /* 48 */ "D M h R10+40 R999+0",
    /* 49 */ "N P1 D1 H",
    /* 50 */ "",
    /* 51 */ "D1 MM H",
    /* 52 */ "C",
    "", "", "", "", "", "", "",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 70 */ "",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 80 */ "",
    /* 81 */ "N D1 D1",
    /* 82 */ "",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 90 */ "h P1 D1 MM H",
    /* 91 */ "D MM h m11+10 m11+20 m9+0 m21+50 m11+20",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Word count of each message as an operator counts it: every group of the
// text, a field counting as one group, the signs "=" and "+" not counted.
const int qtc_ck[QTC_MESSAGES] = {
    /*  0 */ 10, 16, 21, 20, 22, 13, 8, 16, 23, 22,
    /* 10 */ 17, 19, 14, 15, 17, 23, 10, 16, 14, 12,
    /* 20 */ 9, 9, 15, 9, 13, 12, 15, 11, 11, 11,
    /* 30 */ 18, 13, 14, 15, 12, 6, 12, 10, 143, 12,
    /* 40 */ 10, 13, 13, 17, 16, 14, 16, 13, 18, 12,
    /* 50 */ 6, 11, 5, 10, 7, 11, 10, 10, 8, 10,
    /* 60 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 70 */ 16, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 80 */ 9, 13, 8, 0, 0, 0, 0, 0, 0, 0,
    /* 90 */ 11, 19, 0, 0, 0, 0, 0, 0, 0, 0,
};

// One entry per message number plus rows 100 to 111, which are all 0. 201 stands on the family and
// greeting texts (messages 22, 53 to 59, 70, 80 and 82) and 200 on every other filled slot. The 0
// entries fall exactly on the null slots of qtc_table.
const int qtc_ads[112] = {
    /*  0 */ 200, 200, 200, 200, 200, 200, 200, 200, 200, 200,
    /* 10 */ 200, 200, 200, 200, 200, 200, 200, 200, 200, 200,
    /* 20 */ 200, 200, 201, 200, 200, 200, 200, 200, 200, 200,
    /* 30 */ 200, 200, 200, 200, 200, 200, 200, 200, 200, 200,
    /* 40 */ 200, 200, 200, 200, 200, 200, 200, 200, 200, 200,
    /* 50 */ 200, 200, 200, 201, 201, 201, 201, 201, 201, 201,
    /* 60 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 70 */ 201, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 80 */ 201, 200, 201, 0, 0, 0, 0, 0, 0, 0,
    /* 90 */ 200, 200, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 100 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 110 */ 0, 0,
};
