// Coast telegram catalogue of coast_qtc: the formats and the values each takes.
//
// Field codes of coast_qtc_fields, in the order the format takes them:
//   O place handed in, NR message number (nr), N ship name, C ship call, STN
//   station designation (" %sRADIO " or " %s "), P port, S1 S2 surnames, F
//   first name, and the clock's codes of the dated texts (D day, MM month, h
//   hour, mi minute ...).
#include "stations/maritime/radiotelegram.h"

// Row i pairs with row i of coast_qtc_fields, and each conversion, read left to right, takes the
// next code, so the counts must match. In row 1, "%s %u W16/14 %u/%u %02u%02u = MASTER %s/%s %s =
// ... AGENTS %s" has ten conversions for the ten codes O NR D MM h mi N C STN S1. Rows 25 to 27
// carry their place and number in the text, so their first conversion is the day. Rows 3, 9, 15,
// 17, 20 and 21 end in a fixed signature and take no trailing name.
const char* const coast_qtc_table[COAST_QTC_TEXTS] = {
    /* 0 */ "%s %u > 11/12 %u %02u%02u UTC = MASTER %s %s = PROCEED %s FOR ORDERS AFTER "
            "DISCHARGE ADVISE ETA = %s SHIPPING",
    /* 1 */ "%s %u W16/14 %u/%u %02u%02u = MASTER %s/%s %s = YOUR BERTH NOT AVAILABLE BEFORE "
            "TOMORROW NOON PLEASE ANCHOR IN ROADS AWAIT PILOT = AGENTS %s",
    /* 2 */ "%s %u > 9 %u %02u%02u = PC MASTER %s %s = CALL AGENTS ON VHF 14 BEFORE ARRIVAL = %s",
    /* 3 */ "%s %u > 14 %u %02u%02u GMT = CAPTAIN M/V %s %s = REGRET CARGO DELAYED BY STRIKE "
            "EXPECT LOADING TO COMMENCE THURSDAY = CHARTERING DEPT",
    /* 4 */ "%s %u > 12/10 %u %02u%02u LT = MASTER OF M/V %s %s = HAPPY TO INFORM YOU ALL "
            "FAMILY WELL GREETINGS = %s %s",
    /* 5 */ "%s %u W10 %u %02u%02u = MASTER %s %s = CREW CHANGE AT %s TWO ABS ONE OILER = %s",
    /* 6 */ "%s %u > 18/15 %u/%u %02u%02u UTC = MASTER %s %s = AFTER COMPLETION PROCEED "
            "%s LOAD FULL CARGO GRAIN FOR ORDERS ADVISE BUNKERS ROB = OPERATIONS %s",
    /* 7 */ "%s %u > 8 %u %02u%02u = MASTER %s %s = CONGRATULATIONS ON YOUR PROMOTION = %s",
    /* 8 */ "%s %u W13/11 %u %02u%02u GMT = CAPTAIN %s %s %s = DAUGHTER BORN YESTERDAY BOTH "
            "WELL LOVE = %s",
    /* 9 */ "%s %u > 10 %u %02u%02u = MASTER %s/%s %s = PLEASE SEND NOON POSITION DAILY TO "
            "OWNERS = MARINE DEPT",
    /* 10 */ "%s %u > 13 %u %02u%02u LT = MASTER %s %s = SPARE PARTS WILL BE DELIVERED AT %s "
             "BY OUR AGENTS = TECHNICAL DEPT %s",
    /* 11 */ "%s %u > 10/8 %u %02u%02u = MASTER %s %s = PLEASE ADVISE YOUR ARRIVAL DEPARTURE "
             "BEST REGARDS = %s",
    /* 12 */ "%s %u W9 %u %02u%02u UTC = MASTER %s %s = STORM WARNING FORCE 9 EXPECTED "
             "YOUR AREA = %s",
    /* 13 */ "%s %u > 16/12 %u/%u %02u%02u = MASTER %s %s = CHARTER PARTY SIGNED LAYCAN 10 "
             "TO 15 NEXT MONTH PROCEED %s ON COMPLETION = %s BROKERS",
    /* 14 */ "%s %u > 7 %u %02u%02u = MR %s C/O MASTER %s %s = ALL WELL AT HOME = %s",
    /* 15 */ "%s %u > 12 %u %02u%02u GMT = MASTER %s %s = PLEASE CONFIRM CREW LIST AND "
             "VACCINATION CERTIFICATES FOR %s = PORT HEALTH",
    /* 16 */ "%s %u W11/9 %u %02u%02u = CHIEF ENGINEER %s %s = CLASS SURVEYOR WILL ATTEND "
             "ON ARRIVAL = %s",
    /* 17 */ "%s %u > 9 %u %02u%02u LT = MASTER %s %s = NO MAIL THIS PORT FORWARDED TO %s = "
             "AGENTS",
    /* 18 */ "%s %u > 15/13 %u %02u%02u UTC = MASTER OF M/V %s %s = OWNERS REQUEST FULL "
             "REPORT ON HEAVY WEATHER DAMAGE WITH PHOTOGRAPHS = %s INSURANCE",
    /* 19 */ "%s %u > 8 %u %02u%02u = MASTER %s %s = HAPPY BIRTHDAY LOVE = %s",
    /* 20 */ "%s %u W12/10 %u/%u %02u%02u = MASTER %s %s = ORDERS CHANGED PROCEED %s INSTEAD "
             "CONFIRM = OPERATIONS",
    /* 21 */ "%s %u > 10 %u %02u%02u GMT = RADIO OFFICER %s %s = PLEASE CHECK YOUR ACCOUNTS "
             "LAST MONTH = TRAFFIC DEPT",
    /* 22 */ "%s %u > 11 %u %02u%02u = MASTER %s %s = DRY DOCK BOOKED AT %s FOR SIX DAYS "
             "SURVEY AND PAINTING = %s",
    /* 23 */ "%s %u > 13/11 %u %02u%02u LT = MASTER %s %s = CAPT %s WILL RELIEVE YOU AT NEXT "
             "PORT PLEASE PREPARE HANDOVER = PERSONNEL DEPT",
    /* 24 */ "%s %u > 9 %u %02u%02u UTC = CAPTAIN M/V %s %s = AGENTS CHANGED NOW %s AND CO = "
             "%s",
    /* 25 */ "BERGEN 41 W11 %u %02u%02u = KAPTEIN %s %s %s = ALT VEL HJEMME HILSEN OG KLEM FRA "
             "ALLE = MOR",
    /* 26 */ "KOBENHAVN 27 > 10 %u %02u%02u = KAPTAJN %s %s %s = HJERTELIG TILLYKKE MED "
             "FODSELSDAGEN KAERLIG HILSEN",
    /* 27 */ "ROTTERDAM 63 > 9 %u %02u%02u = KAPITEIN %s %s %s = ALLES GOED THUIS VEEL LIEFS EN "
             "TOT ZIENS",
};

// Editing a format means editing its row here in step. The codes do not always follow one order.
// Row 8, "CAPTAIN %s %s %s", takes S1 before N STN. Row 14 addresses "MR" S1 and signs with S2, so
// the two surnames differ. Row 24 ends with S1 for the new agents and S2 for the signature.
const char* const coast_qtc_fields[COAST_QTC_TEXTS] = {
    /* 0 */ "O NR D h mi N STN P S1",
    /* 1 */ "O NR D MM h mi N C STN S1",
    /* 2 */ "O NR D h mi N STN S1",
    /* 3 */ "O NR D h mi N STN",
    /* 4 */ "O NR D h mi N STN F S1",
    /* 5 */ "O NR D h mi N STN P S1",
    /* 6 */ "O NR D MM h mi N STN P S1",
    /* 7 */ "O NR D h mi N STN S1",
    /* 8 */ "O NR D h mi S1 N STN F",
    /* 9 */ "O NR D h mi N C STN",
    /* 10 */ "O NR D h mi N STN P S1",
    /* 11 */ "O NR D h mi N STN S1",
    /* 12 */ "O NR D h mi N STN S1",
    /* 13 */ "O NR D MM h mi N STN P S1",
    /* 14 */ "O NR D h mi S1 N STN S2",
    /* 15 */ "O NR D h mi N STN P",
    /* 16 */ "O NR D h mi N STN S1",
    /* 17 */ "O NR D h mi N STN P",
    /* 18 */ "O NR D h mi N STN S1",
    /* 19 */ "O NR D h mi N STN F",
    /* 20 */ "O NR D MM h mi N STN P",
    /* 21 */ "O NR D h mi N STN",
    /* 22 */ "O NR D h mi N STN P S1",
    /* 23 */ "O NR D h mi N STN S1",
    /* 24 */ "O NR D h mi N STN S1 S2",
    /* 25 */ "D h mi N C STN",
    /* 26 */ "D h mi N C STN",
    /* 27 */ "D h mi N C STN",
};
