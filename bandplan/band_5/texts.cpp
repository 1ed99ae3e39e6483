// The stored texts of the 5 MHz band plan.
#include "bandplan/band_5/texts.h"

// Twelve coastal light-station reports, closed by the station's sign.
const char vai_wx[] =
    "ESTEVAN PT CLDY 15RW - SW12G17 3FT MDT LO SW SWT 11.6 2330 CLD EST 12 FEW 25 BKN 09/08  LENNARD IS O"
    "VC 8R - S15 4FT MDT 2330 CLD EST 8 OVC 10/09  CAPE BEALE OVC 12 S14 4FT MDT 2330 CLD EST 10 BKN 09/0"
    "8  PACHENA PT OVC 10 SE10 3FT MDT 2330 CLD EST 9 OVC 09/09  CARMANAH PT OVC 15 SW8 2FT CHP 2330 CLD "
    "EST 14 BKN 10/08  TRIAL IS CLDY 15 SW5 1FT CHP 2330 CLD EST 25 SCT 11/07  CHROME IS OVC 12 SE8 2FT C"
    "HP 2330 CLD EST 18 OVC 10/08  MERRY IS OVC 10 SE12 2FT CHP 2330 CLD EST 15 OVC 09/08  PINE IS OVC 5 "
    "SE22G30 6FT RUF MOD W 2330 CLD EST 5 OVC 08/08  EGG IS OVC 6 SE20G28 5FT RUF 2330 CLD EST 6 OVC 08/0"
    "8  BONILLA IS OVC 8 SE18 5FT RUF 2330 CLD EST 7 OVC 08/07  LANGARA PT OVC 8RW - SE25G32 8FT RUF SWT "
    "9.1 2330 CLD EST 7 OVC 08/07  +  = DE VAI +";

// The Baltic navigational warning of RMP, dated with the day, hour and minute.
const dated_text rmp_navip_152 = {
    "REO REO REO DE RMP RMP qtc 983 71 %u %02u%02u 983 = nawip 152 baltijskoe more karta 22110 = nawip 13"
    "1 i 140 otmenitx = s 05 po 25 i@n! kabelxnoe sudno prokladywaet kabelx w rajone 55-41.0s 020-36.0w 5"
    "5-41.0s 021-02.0w 55-30.0s 021-02.0w 55-30.0s 020-36.0w = sudam obhoditx rajon ne menee 3.5 milx = +"
    " DE RMP",
    "D h mi"};

// Four warnings for the coast of France, dated alike.
const dated_text rcv_navip = {
    "RGX94 RGX94 RGX94 DE RCV RCV QTC 899 151 %u %02u%02u 899 = NAWIP 311 BISKAJSKIJ ZALIW KARTA 31420 = "
    "ARTILLERIJSKIE STRELXBY S 0800 DO 1800 6 I 7 I@N! W RAJONE 46-10.0S 001-50.0Z 46-10.0S 002-30.0Z 45-"
    "50.0S 002-30.0Z 45-50.0S 001-50.0Z = OPASNO DL! PLAWANI! = NAWIP 312 LA-MAN$ KARTA 31405 = PODWODNYE"
    " RABOTY S 3 PO 20 I@N! W RAJONE 49-42.0S 001-38.0Z 49-42.0S 001-55.0Z 49-35.0S 001-55.0Z 49-35.0S 00"
    "1-38.0Z = NAWIP 313 BISKAJSKIJ ZALIW KARTA 31428 = ARTILLERIJSKIE STRELXBY S 0900 DO 1700 10 I 12 I@"
    "N! W RAJONE 44-30.0S 001-20.0Z 44-30.0S 001-45.0Z 44-15.0S 001-45.0Z 44-15.0S 001-20.0Z = OPASNO DL!"
    " PLAWANI! = NAWIP 314 LIONSKIJ ZALIW KARTA 31460 = PODWODNYE RABOTY S 1 PO 30 I@N! W RAJONE 43-05.0S"
    " 005-55.0W 43-05.0S 006-05.0W 43-00.0S 006-05.0W 43-00.0S 005-55.0W = OTM NAWIP 298 301 = OTM NAWIP "
    "305 306 = + DE RCV",
    "D h mi"};

// RCV's storm warning: the message number, the day, the hour, the number again.
const dated_text rcv_storm = {
    "RCV %d 25 %02u %02u00 %d = SML = SEWERNA! $ASTX BALTIJSKOGO MOR! WETER ZAPADNYJ 15-20 M/S PORYWY DO "
    "25 M/S WOLNENIE MOR! 6-7 BALLOW WIDIMOSTX 1-2 MILI W OSADKAH I MGLE DO UTRA 17 + RCV K",
    "NR D h NR"};

// A long-distance flight to its ground station, in lower case.
const char flight_message_5460[] =
    "slu$ajte nas na wolne 4 ii ii ii 72 metra t$k peredawajte nam na wolne 6 ii ii ii 54 metra t$k "
    "na#e mesto nad arhangelxskom t$k motor rabotaet horo#o t$k lu$#ie priwety wsem t$k kurganow + k";

const char bolivia_aero[15][6] = {
    "CPMA", "CPMB", "CPMC", "CPMD", "CPME", "CPMF2", "CPMG", "CPMH",
    "CPMI", "CPMJ", "CPMK", "CPML", "CPMM", "CPMO", "CPMV",
};
