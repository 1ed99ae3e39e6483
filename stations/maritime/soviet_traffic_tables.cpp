// Tables of the Soviet merchant traffic. The radiograms are invented; their
// checks count the words after the date group, "=" not counted.
#include "stations/maritime/soviet_traffic.h"

// Each of the six offices fits a 16-byte row. rus_blind_tfc picks one with std::rand() %
// RUS_QTC_ORIGINS, so the count must match the rows given.
const char rus_qtc_orig[RUS_QTC_ORIGINS][16] = {"ARH", "SPB", "KIEW", "MRM", "MSK", "KER$"};

// Row i is the text of message i + 1 of the blind broadcast. Inside a text, "=" separates the
// parts, and $, ! and # key Russian letters as in the navy tables.
const char* const rus_qtc_tab[RUS_QTC_STORED] = {
    "BUNKEROWKU 350 TONN PROIZWEDITE W MURMANSKE = POGRUZKA LESA W ARHANGELXSKE S 14 $ISLA "
    "NA ANTWERPEN = SWODKU OSTATKOW TOPLIWA I WODY DAWAJTE KAVDYJ DENX K 0800 MSK = PLAN "
    "SOGLASUJTE S AGENTOM PORTA = DISPET$ER GRUZDEW NA$SLUVBY FEDOSEEW",
    "SRO$NO POZWONITE DOMOJ LENINGRAD TELEFON 2514387 POSLE 2100 MSK = VENA W BOLXNICE WSE "
    "HORO#O NE WOLNUJS! = BRAT WIKTOR",
    "ZAP$ASTI DL! NASOSA OTPRAWLENY AWIA DO TALLINA = STAR#IJ MEHANIK BELOUSOW",
    "RASHODY PO STO!NKE W RIGE OPLA$ENY POLNOSTX@ = BUHGALTER ZUEW",
    "POZDRAWL!EM S DNEM ROVDENI! VELAEM ZDOROWX! I S$ASTLIWOGO PLAWANI! O$ENX VDEM DOMOJ K "
    "NOWOMU GODU = CELUEM MAMA PAPA I SESTRA NATA#A",
    "SUDNO IDET POD POGRUZKU UGL! W WOSTO$NYJ NA KALXKUTTU = AWANSOWYE OT$ETY ZA SENT!BRX "
    "SDATX SRAZU PO PRIHODU = EKIPAV POPOLNIM DWUM! MATROSAMI IZ REZERWA = OTPUSK STAR#EMU "
    "POMOQNIKU DAN S 1 $ISLA = NA$ALXNIK KADROW KOLESNIKOW INSPEKTOR SAW$ENKO",
    "DOLETELA HORO#O DETI ZDOROWY VDEM TWOEGO ZWONKA W SUBBOTU WE$EROM = TWO! ALLA",
};

// Row i is the word count of text i, "=" not counted, so editing a text means recounting its
// check. For example, text 2 has seven words before its "=" and three after, which gives 10.
const int rus_qtc_ck[RUS_QTC_STORED] = {35, 18, 10, 9, 21, 35, 12};

// Rows are seven bytes so that CMU967 (six characters) fits with its NUL; the three-letter calls
// are padded.
const char rus_trkcst[5][7] = {"UAT", "UFB", "URD", "CLJ", "CMU967"};
// Five bytes per row fit each four-letter member call and its NUL.
const char rus_trknet[10][5] = {"UISZ", "UIVZ", "UKBH", "UKFI", "UUVO",
                                "UUYG", "UUYZ", "UVAU", "UZYY", "UZZV"};
// Fourteen four-letter calls; uws3 draws with rnd(14), which must match this count.
const char uws3_fleet[14][5] = {"EMOL", "ENCF", "ENYR", "EOMS", "EOMT", "EORU", "EOZZ",
                                "URDN", "UREY", "USZM", "UTJW", "UWDR", "UYAE", "UZBY"};

// Variants 0..6 and 8: private and service radiograms, each with its check
// before the date group; 7: the service message to the Moscow radio centre;
// 9 and 10: blind-traffic requests without header.
const char* const rus_vsl_body[RUS_VSL_VARIANTS] = {
    /* 0 */ " 11 %u %u %02u00 MSK = MURMANSK PROSPEKT LENINA 62 KW 9 %s = POZWONI W SUBBOTU = "
            "ANDREJ",
    /* 1 */ " 15 %u %u %02u00 MSK = MURMANSK PAROHODSTWO DISPET$ERU = PRO#U ZAKAZATX BUNKER 200 "
            "TONN DIZTOPLIWA I 50 TONN WODY = KAPITAN %s",
    /* 2 */ " 12 %u %u %02u00 MSK = KALININGRAD UL $ERN!HOWSKOGO 21 KW 4 SOLOWXEWOJ = WSE HORO#O "
            "PISXMO POLU$IL = IGORX",
    /* 3 */ " 14 %u %u %02u00 MSK = ODESSA UL PU#KINSKA! 30 KW 7 %s = POZDRAWL!@ S DNEM ROVDENI! "
            "CELU@ = TWOJ SERGEJ",
    /* 4 */ " 27 %u %u %02u00 MSK = LENINGRAD 198035 UL GAPSALXSKA! 5 KW 12 %s = U MEN! WSE HORO#O "
            "ZDOROW PRIHODIM LENINGRAD W KONCE MES!CA KAK DETI PI#I MNE $A#E VDU PISEM = TWOJ WOLOD!",
    /* 5 */ " 26 %u %u %02u00 MSK = WLADIWOSTOK PAROHODSTWO SLUVBA SNABVENI! = PRO#U SRO$NO "
            "OBESPE$ITX SUDNO PRODUKTAMI NA 45 SUTOK I ZAP$ASTX!MI DL! GLAWNOGO DWIGATEL! PO "
            "ZA!WKE NR 14 OT 2 $ISLA = KAPITAN GRIGORXEW",
    /* 6 */ " 19 %u %u %02u00 MSK = NOWOROSSIJSK UL SOWETOW 15 KW 3 KARPENKO = DOROGA! DO$ENXKA "
            "POZDRAWL!@ S DNEM ROVDENI! VELA@ ZDOROWX! S$ASTX! I UDA$I = PAPA",
    /* 7 */ " %u/%u %02u00 MSK = RADIO MOSKWA #RM = %02d/%02d 0300 MSK QTP A#DOD IZRAELX PRO$U "
            "BLIND $ASTOTE 22493 NA SLUH = #RM %s",
    /* 8 */ " 8 %u %u %02u00 MSK = MOSKWA %s = PRIHODIM W RIGU ZWONI WE$EROM = %s",
    /* 9 */ "OM UTO$NITE BLIND > 36 NR ? K",
    /* 10 */ "DE %s QSL BLIND NR %d K",
};

// Each variant has exactly as many codes as its body has conversions. Variant 7 pairs "%u/%u
// %02u00 ... %02d/%02d ... %s" with D MM h D1 M1 B, and variant 9 has no conversion and no code. A
// missing code makes its conversion print nothing.
const char* const rus_vsl_fields[RUS_VSL_VARIANTS] = {
    "D MM h A", "D MM h S", "D MM h", "D MM h A", "D MM h A", "D MM h", "D MM h",
    "D MM h D1 M1 B", "D MM h A S", "", "C NR",
};
