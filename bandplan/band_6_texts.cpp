// The stored texts of the 6 MHz band plan. gka_propagation, lotto_ofj and
// qtc_204 are sent by later band plans too. National letters stand as the
// signs that the Morse table keys for them (! for a-umlaut).
#include "bandplan/band_6_texts.h"

// Portishead's propagation guide: the best ship band per path, every two hours.
const char gka_propagation[] =
    "GKA GKA GKA DE GKA PORTISHEAD RADIO PROPAGATION GUIDE FOR SHIPS = OPTIMUM WORKING FREQUENCIES FROM "
    "0000 TO 2400 GMT EVERY TWO HOURS AT 0000 0200 0400 0600 0800 1000 1200 1400 1600 1800 2000 2200 "
    "2400 = FREQUENCIES IN MHZ ARE THE HIGHEST SHIP BANDS EXPECTED TO GIVE RELIABLE CONTACTS WITH GKA ON "
    "THE PATH AT THE TIME STATED = X MEANS NO PREDICTION FOR THE PATH = PREDICTION INDEX 148 VALID FOR "
    "THE CURRENT MONTH = ABIDJAN  8  6  6  6  8  12  16  16  16  12  12  8  8. ADEN  8  6  6  8  12  16  "
    "16  16  12  12  8  8  8. ANCHORAGE  X  X  X  6  8  8  X  X  12  12  8  X  X. AUCKLAND  12  8  8  8  "
    "12  16  12  12  8  8  12  16  12. BOMBAY  8  6  6  8  12  16  16  16  12  8  8  8  8. BUENOS AIRES  "
    "12  8  8  6  8  12  16  16  16  16  16  12  12. CAPE TOWN  8  8  6  8  12  16  16  16  16  12  12  "
    "8  8. COLOMBO  8  6  6  8  12  16  16  16  12  8  8  8  8. DAKAR  6  6  4  6  8  12  12  12  12  12 "
    " 8  8  6. FREETOWN  8  6  6  6  8  12  16  16  12  12  8  8  8. GIBRALTAR  4  4  4  4  6  8  8  8  "
    "8  8  6  6  4. HALIFAX  8  6  6  6  6  8  12  16  16  12  12  8  8. HONG KONG  12  8  8  12  16  16 "
    " 16  12  12  8  8  12  12. KARACHI  8  6  6  8  12  16  16  12  12  8  8  8  8. LAGOS  8  6  6  6  "
    "8  12  16  16  12  12  8  8  8. MONTEVIDEO  12  8  8  6  8  12  16  16  16  16  16  12  12. "
    "MURMANSK  4  4  4  4  6  8  8  8  6  6  4  4  4. NEW YORK  8  6  6  6  6  8  12  16  16  16  12  12 "
    " 8. PANAMA  12  8  8  6  6  8  12  16  16  16  16  12  12. PERTH  12  8  8  12  16  16  16  12  8  "
    "8  8  12  12. RIO DE JANEIRO  12  8  8  6  8  12  16  16  16  16  12  12  12. SINGAPORE  12  8  8  "
    "12  16  16  16  12  12  8  8  12  12. SYDNEY  12  12  8  8  12  16  12  8  8  8  12  16  12. "
    "VANCOUVER  X  X  6  6  6  8  8  X  12  16  12  8  X. YOKOHAMA  12  8  8  12  16  16  12  12  8  8  "
    "8  12  12. + DE GKA +";

// The Finnish lottery result; the draw number is the day of the month.
const dated_text lotto_ofj = {
    "OFJ OFJ OFJ = SUOMEN LOTTO = LOTTOARVONNAN NRO %u TULOKSET = OIKEAT NUMEROT 4 11 17 23 28 33 39  II "
    " II  4 11 17 23 28 33 39 = LIS!NUMEROT 6 20 35  II  II  6 20 35 = JOKERI 8 1 5 0 7 2 9  II  II  8 1 "
    "5 0 7 2 9 = VOITTOLUOKAT JA VOITTOJEN M!!R!T ILMOITETAAN HUOMENNA RADIOSSA JA SANOMALEHDISS! = + DE "
    "OFJ",
    "D"};

// An urgent telegram to a ship about an aviator's flight to an island.
const char qtc_204[] =
    "VJE18 LAE 12 0215 URGENT ARAWATTA = AVIATOR HOLLIS MARVELL LEFT LAE 0000 GMT TODAY DUE AT HOWLAND "
    "ISLAND ABOUT 1800 GMT PLS KEEP WATCH";

// RMP's navigational warning of the southern Baltic.
const dated_text rmp_warning = {
    "REO REO REO DE RMP RMP qtc 983 71 %u %02u00 = nawip 212 baltijskoe more karta 22096 = s 10 po 25 i@n! "
    "artillerijskie strelxby w rajone 55-12.0s 018-40.0w 55-12.0s 019-10.0w 54-58.0s 019-10.0w 54-58.0s "
    "018-40.0w = plawanie zapre$eno = wsem sudam sobl@datx ostorovnostx = nawip 208 otmenitx = + RMP",
    "D h+3"};
