// Surnames of the Soviet radiograms (invented persons).
#include "stations/maritime/soviet_names.h"

// Addressees. Each row is one word of at most 15 characters plus the terminator, and the row count
// must stay RUS_QTC_NAMES.
const char rus_qtc_name[RUS_QTC_NAMES][16] = {
    "SOKOLOW",   "KUZNECOWA", "POPOW",    "WASILXEW", "PETROWA",    "SMIRNOW",  "MIHAJLOW",
    "FEDOROWA",  "MOROZOW",   "WOLKOW",   "ALEKSEEWA", "LEBEDEW",   "SEMENOW",  "EGOROWA",
    "PAWLOW",    "KOZLOW",    "STEPANOWA", "NIKOLAEW", "ORLOWA",    "ANDREEW",  "MAKAROW",
    "NIKITINA",  "ZAHAROW",   "ZAJCEW",   "SOLOWXEWA", "BORISOW",   "QERBAKOW", "BELOWA",
    "TARASOW",   "#UBIN",     "$ERNOWA",  "!KOWLEW",  "@DIN",
};

// Signing names, with the same size and rules. A row here has no tie to the row with the same
// index above.
const char rus_qtc_sender[RUS_QTC_NAMES][16] = {
    "GROMOW",   "ROMANOW",  "WINOGRADOW", "KISELEW",  "ILXIN",     "GUSEW",    "TITOW",
    "KUZXMIN",  "KUDR!WCEW", "BARANOW",   "KULIKOW",  "ABRAMOW",   "MARTYNOW", "EFIMOW",
    "FOMIN",    "DAWYDOW",  "MELXNIKOW",  "BOGDANOW", "GOLUBEW",   "KARPOW",   "AFANASXEW",
    "WLASOW",   "MASLOW",   "ISAKOW",     "TIHONOW",  "AKSENOW",   "GAWRILOW", "RODIONOW",
    "KOTOW",    "GORBUNOW", "#ESTAKOW",   "$UMAKOW",  "!KUNIN",
};
