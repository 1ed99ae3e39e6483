// The call tables of the naval call-ups and short exchanges.
#include "stations/maritime/naval_callups.h"

// Three-letter shore calls in five-byte rows. usn draws one with rand() % USN_STN_ROWS.
const char usn_stn[USN_STN_ROWS][5] = {
    "NAM", "NBA", "NDT", "NGR", "NKA", "NPG", "NPM", "NST",
};

// Shore calls for usn_old. NAM, NBA, NPG and NPM also appear in usn_stn.
const char usn_stn2[USN_STN2_ROWS][5] = {
    "NAD", "NAH", "NAM", "NBA", "NPU", "NPG", "NPM", "NPN",
};

// Letter-figure-letter calls, three characters plus the NUL in each four-byte row. They are drawn
// in the modern branch of usn_ship2shore_sx.
const char us_navy_tac[US_NAVY_TAC_ROWS][4] = {
    "N1B", "J7U", "B4J", "V1O", "B7H", "K4E", "A1H", "H7Q", "S8G", "S2T",
    "H1Q", "I3M", "X4L", "H6W", "C7P", "X8D", "D2V", "I1L", "S1U", "U2K",
    "V3H", "C3Z", "W4V", "A2L", "Y8V", "S5B", "I2O", "J8S", "W5X", "H2E",
    "M8E", "I2C", "D3O", "U2Z", "Y2W", "N5I", "L5O",
};

// Four-letter calls, every one beginning with N, fill each five-byte row. usn_old and the wartime
// branch of usn_ship2shore_sx draw from it.
const char us_navy_old[US_NAVY_OLD_ROWS][5] = {
    "NACB", "NACD", "NACF", "NACT", "NACV", "NADN", "NADT", "NADV", "NADX", "NAFC",
    "NAFL", "NAFT", "NAFV", "NAGM", "NAKP", "NAPG", "NAPS", "NARC", "NATB", "NAVD",
    "NAVX", "NCBL", "NECR", "NEDJ", "NEFX", "NEGX", "NEJX", "NEKN", "NEKT", "NELB",
    "NEMC", "NEMG", "NEMJ", "NEND", "NENM", "NEPL", "NEPM", "NEPP", "NEPQ", "NEPX",
    "NEQB", "NEQC", "NESC", "NETC", "NEVF", "NEVJ", "NEVN", "NIDF", "NIDN", "NIFT",
    "NIJJ", "NIJX", "NIKD", "NIKM", "NIQF", "NIRN", "NIRR", "NIRS", "NIRT", "NIRV",
    "NIRX", "NISJ", "NISK", "NISL", "NISM", "NISN", "NISP", "NISQ", "NISR", "NISS",
    "NISX", "NITR", "NUDG", "NUDN", "NUGW", "NUMM", "NUQR", "NUQS",
};

// This table has the same row count as us_navy_old but is drawn separately, so row k here has no
// tie to row k there.
const char us_navy_old_tac[US_NAVY_OLD_TAC_ROWS][4] = {
    "J9Q", "K9G", "E2R", "G1R", "V3A", "J2Q", "N4I", "C3X", "R3B", "E9N",
    "K6L", "A3Y", "W9P", "J6K", "C3J", "O9G", "J3N", "K4Y", "V3L", "Y1A",
    "G6A", "N4O", "T9V", "P6E", "K1G", "R8V", "X3T", "U9G", "V4K", "L1O",
    "I7H", "J2M", "P4D", "X1V", "U7L", "Y4Y", "A1Q", "E7E", "Y4D", "T1J",
    "N4Q", "M5J", "O7G", "X9L", "F7O", "W3V", "L1H", "X5N", "D2A", "C8Q",
    "M4X", "E8H", "N5R", "K7F", "T6Z", "M9P", "B1H", "N5A", "B2R", "D8G",
    "Y9C", "Y3X", "J8L", "N5T", "V2U", "F5J", "Y6M", "I5A", "J8Z", "T8L",
    "J2C", "B2A", "G4N", "D4F", "K6I", "X5P", "D7Z", "W6I",
};

// Four-letter calls that rcn draws with rand() % CANADIAN_NAVY_ROWS.
const char canadian_navy[CANADIAN_NAVY_ROWS][5] = {
    "CGJI", "CGJL", "CGJR", "CGKB", "CGKG", "CGNJ", "CGRG", "CGWF", "CGWP", "CGXG",
    "CGXY", "CGZP", "CYTV", "CYWM", "CZCF", "CZCW", "CZDE", "CZDW", "CZFG", "CZFT",
    "CZFX", "CZGD", "CZGJ", "CZJV",
};

// Ship calls that mix letters and figures. polish_navy picks one with rnd(POL_NAVY2_ROWS).
const char pol_navy2[POL_NAVY2_ROWS][5] = {
    "B4CQ", "M8SC", "VGZ3", "GADI", "YFIR", "HQFV", "N5RC", "FBFK", "XAIL", "Z8KE",
    "WZRX", "JMDQ", "SAGF", "QNZX", "SLIP", "NZWP", "PWUW", "KXTV", "SX8J", "NA1L",
    "SGT4", "TVKL", "FUWN", "I2YK", "CILS", "QK2J", "FT3B", "SUQL", "TCYR", "BXHW",
    "VNMZ", "IRZ2", "QT8D", "EXND", "CLZD", "K7OB", "RHDQ", "P2MH", "CPM2", "BAZU",
    "NQWO",
};

// The coast station.
const char pol_navy3[1][5] = {
    "CVF2",
};

// The broadcast call.
const char pol_navy4[1][5] = {
    "ACMF",
};

// Three-character calls that hellenic_navy draws with rand() % GREEK_NAVY_3_ROWS.
const char greek_navy_3[GREEK_NAVY_3_ROWS][4] = {
    "B2V", "J6A", "F5P", "E2X", "D1J", "Q9D", "C8B", "Q7G", "T6N", "Z6W",
    "J5X", "A4Z", "U2I", "B1S", "H9K", "Z8C", "Y7X", "C6H", "U5E",
};

// The five-character calls fill the six-byte rows exactly, and the four-character ones leave a
// spare NUL. spanish_navy can draw any of the 25 rows.
const char spanish_navy1[SPANISH_NAVY1_ROWS][6] = {
    "62SLO", "63ETR", "63EWR", "63GBH", "63NHF", "64ERD", "64FRL", "66NEI", "66RES", "67ATR",
    "67BGR", "67EOK", "67GTR", "67YTR", "LO62",  "WR63",  "BH63",  "HF63",  "RD64",  "RL64",
    "EI66",  "ES66",  "GR67",  "OK67",  "TR63",
};

// Three-character calls that german_navy draws with rnd(GER_NAVY_ROWS).
const char ger_navy[GER_NAVY_ROWS][4] = {
    "I4C", "H3I", "A2M", "V1B", "J8R", "P4E", "O1K", "M9O", "S1Z", "V9X",
};

// Rows 48 to 50 are empty and can be drawn.
const char tai_navy[TAI_NAVY_ROWS][5] = {
    "AMNP", "CJXH", "DEVC", "DFNM", "DOJC", "DQSW", "EAGJ", "EHKQ", "FRIA", "FTNX",
    "FWHC", "GHJK", "GOLY", "GPHZ", "GUPY", "GWDU", "HRDU", "HZIP", "IHOE", "IJBN",
    "IPKW", "JASC", "JYZM", "KXVC", "LOFP", "NOBC", "NPKW", "NXAU", "NXVE", "NYEU",
    "ORCL", "PKNT", "QAEC", "QKMT", "QTKW", "RUIG", "SFDJ", "TMFC", "TMRC", "USVJ",
    "USVL", "VUGD", "WCPT", "WYJT", "ZBJH", "ZJFI", "ZPYM", "ZUEC", "",     "",
    "",
};

// Row 0 is the net control.
const char usn_northwestern_net[USN_NORTHWESTERN_NET_ROWS][5] = {
    "NBT",  "NBV",  "NGK",  "NUB",  "NXZ",  "NXZ7",
};

// Eight letters and the NUL fill the array. uboot_mf sends them between WWJ and two random
// letters, giving WWJ plus ten letters, the same length as uboot's even-minute form.
const char uboot_mf_letters[9] = "QVBKRMZT";
