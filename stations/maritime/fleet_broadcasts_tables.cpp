// The naval call tables of the fleet broadcasts and naval coast tapes, the
// broadcast's phonetic and number words, and the NPM telegram.
#include "stations/maritime/fleet_broadcasts.h"

// Each row is 5 bytes, which holds a 4-character call plus its terminating NUL, so every call in
// these tables fills its row exactly. A 5-character call would not compile here; widening a call
// means changing the row width both here and in the header. The 36 entries match RN_VSL_2_ROWS;
// fewer initializers would leave zero-filled rows, which read as empty strings, and more would not
// compile.
const char rn_vsl_2[RN_VSL_2_ROWS][5] = {
    "C3UT", "S4ZL", "S9QX", "U2PD", "TVGJ", "CDHL", "9WQL", "DKAF", "BJZF", "RK4T",
    "1WIF", "7NXI", "UW2O", "4UZN", "XRWK", "L5KB", "XMZJ", "PTSV", "JZLH", "EJZA",
    "TGAK", "FZND", "PMZL", "LW3I", "BHN1", "J5MX", "5PCB", "DC7T", "EFGL", "SFLC",
    "YKTC", "D8ZW", "3JDZ", "HGTK", "1GTD", "FVKA",
};

// The 37 entries (10 + 10 + 10 + 7) match US_NAVY_2_ROWS. Calls that start with a digit are stored
// exactly like the others.
const char us_navy_2[US_NAVY_2_ROWS][5] = {
    "2TAC", "3DQJ", "6FS1", "6QAM", "I314", "7M2S", "D25L", "C752", "0JRH", "E24B",
    "A07K", "2XJX", "F69U", "5RJT", "B25K", "H78W", "J62K", "1ZCA", "L325", "9YQR",
    "O35S", "34KI", "4GHZ", "9ZYG", "P56J", "R26K", "S30Z", "14S7", "T871", "X42G",
    "7CD4", "89G5", "8ON2", "51BZ", "Y432", "Z16X", "4I4S",
};

// The 27 entries (10 + 10 + 7) match CANADIAN_NAVY_2_ROWS.
const char canadian_navy_2[CANADIAN_NAVY_2_ROWS][5] = {
    "1DUJ", "FAS8", "H3LZ", "D7GK", "4LYK", "ND3I", "V2X8", "SG8N", "3TQ9", "A6FK",
    "7ENM", "J91E", "U5AT", "P6UW", "8WEU", "L1OT", "A4P2", "4F9T", "UANF", "D9Y8",
    "C5OH", "X3NB", "TVIK", "5Y3U", "D6OP", "D4YV", "3ZHP",
};

// Seven entries, one for each of TRK_NAVY2_ROWS; the constant has no underscore before the 2,
// unlike the other table names.
const char trk_navy2[TRK_NAVY2_ROWS][5] = {
    "X4SR", "B7NC", "9XEH", "U8YH", "AB4L", "DX2Q", "KC24",
};

// The 22 entries (10 + 10 + 2) match GREEK_NAVY_2_ROWS.
const char greek_navy_2[GREEK_NAVY_2_ROWS][5] = {
    "DH2L", "KP7Q", "LB9J", "AN8M", "4FUV", "F2BX", "KB6N", "AXHB", "8JF2", "W4NJ",
    "MB9D", "MKE8", "C2GB", "SDW3", "HT8J", "SC5D", "Y1TL", "N4PU", "HP6N", "D67A",
    "J0FN", "XFCL",
};

// The 23 entries (10 + 10 + 3) match POR_NAVY_2_ROWS.
const char por_navy_2[POR_NAVY_2_ROWS][5] = {
    "YFNV", "IVCS", "BTLS", "KBCE", "H3NI", "G28F", "H5U3", "TFVD", "3KWM", "IB7L",
    "TNQ9", "5XMG", "X7WP", "DZ9L", "WHV3", "FJCR", "N65F", "5K7N", "M8U6", "B2QS",
    "21BV", "VB7W", "P7DN",
};

// The 12 entries (10 + 2) match DUTCH_NAVY_2_ROWS.
const char dutch_navy_2[DUTCH_NAVY_2_ROWS][5] = {
    "8D2H", "G4X2", "2HW7", "R4CL", "EZ6A", "HJR8", "BSNT", "O27N", "3U4V", "A5O3",
    "M7AI", "BO4X",
};

// The eight entries match DANISH_NAVY_2_ROWS, and none of them is empty.
const char danish_navy_2[DANISH_NAVY_2_ROWS][5] = {
    "W5UK", "C9SM", "KWS7", "5TR3", "ZO8Y", "U6OS", "J3NX", "ADZ1",
};

// Rows 8 to 11 are empty.
const char danish_navy[DANISH_NAVY_ROWS][5] = {
    "OUCI", "OUCK", "OUDA", "OUEK", "OUER", "OUES", "OUET", "OVAA", "",     "",
    "",     "",
};

// CTEC stands twice.
const char por_navy[POR_NAVY_ROWS][5] = {
    "CTAB", "CTAH", "CTAO", "CTBH", "CTBJ", "CTEA", "CTEC", "CTEC", "CTEH", "CTEJ",
    "CTFA", "CTFB", "CTFC", "CTFD", "CTFE", "CTFF", "CTFG", "CTFH", "CTFI", "CTFR",
    "CTFS", "CTFT", "CTFU",
};

// The 37 entries, stored in alphabetical order, match US_NAVY_ROWS, which has the same value as
// US_NAVY_2_ROWS.
const char us_navy[US_NAVY_ROWS][5] = {
    "NAAV", "NACH", "NAOP", "NBKW", "NBON", "NBZO", "NCAR", "NDAG", "NDKP", "NDNI",
    "NDPG", "NEGX", "NEWZ", "NFGF", "NHCY", "NHOC", "NHRB", "NHTE", "NIIW", "NJHF",
    "NJHS", "NJJC", "NKKC", "NLKC", "NMDK", "NMJE", "NNJW", "NNUL", "NPGC", "NRDW",
    "NRNA", "NRWC", "NSCR", "NSRN", "NTSS", "NVVQ", "NZXF",
};

// Only two rows, the smallest table here.
const char arg_navy[ARG_NAVY_ROWS][5] = {
    "LRAB", "LRCC",
};

// The 50 entries (five rows of 10) match FRENCH_NAVY_ROWS. They are in alphabetical order, and the
// last three break the FA block.
const char french_navy[FRENCH_NAVY_ROWS][5] = {
    "FABB", "FABH", "FABL", "FABR", "FACB", "FACF", "FACJ", "FACK", "FACL", "FADC",
    "FADD", "FADG", "FADL", "FADT", "FAEW", "FAGL", "FAGP", "FAHR", "FAIF", "FAIS",
    "FAJC", "FAJV", "FALF", "FALG", "FALN", "FAME", "FAMJ", "FAMO", "FAMP", "FAMY",
    "FANI", "FAPG", "FAPL", "FAPM", "FART", "FARV", "FASA", "FASN", "FATA", "FATB",
    "FATG", "FATM", "FATP", "FATR", "FATU", "FATV", "FAVL", "FBQA", "FBRA", "FUAP",
};

// No LIMA and no XRAY; the last row is empty and can be drawn.
const char alfabet[ALFABET_ROWS][10] = {
    "ALPHA",    "BRAVO",    "CHARLIE",  "DELTA",    "ECHO",     "FOXTROTT",
    "GOLF",     "HOTEL",    "INDIA",    "JULIETT",  "KILO",     "MIKE",
    "NOVEMBER", "OSCAR",    "PAPA",     "QUEBEC",   "ROMEO",    "SIERRA",
    "TANGO",    "UNIFORM",  "VICTOR",   "WHISKEY",  "YANKEE",   "ZULU",
    "",
};

// The index equals the number, so digits[7] is "SEVEN". Rows are 6 bytes, enough for the
// five-letter words plus NUL.
const char digits[DIGITS_ROWS][6] = {
    "ZERO",  "ONE",   "TWO",   "THREE", "FOUR",  "FIVE",
    "SIX",   "SEVEN", "EIGHT", "NINE",
};

// A flying boat overdue on the Hawaii flight: the search order to all ships.
const char npm_telegram[] =
    "FROM COMMANDER AIRCRAFT SQUADRONS BATTLE FLEET TO ALL SHIPS AND STATIONS PACIFIC = NAVY "
    "FLYING BOAT PN TEN BOUND PEARL HARBOR FROM SAN PABLO BAY LAST REPORTED POSITION LATITUDE "
    "TWENTY SIX NORTH LONGITUDE ONE FIVE ONE WEST AT ONE SEVEN FOUR FIVE PACIFIC TIME WITH FUEL "
    "FOR TWO HOURS FLIGHT = NO FURTHER SIGNALS RECEIVED SINCE THAT TIME = PLANE BELIEVED DOWN AT "
    "SEA NEAR THAT POSITION = ALL VESSELS IN VICINITY KEEP SHARP LOOKOUT FOR AIRCRAFT AND CREW OF "
    "FIVE = DESTROYERS OF GUARD LINE PROCEED SEARCH AREA AT BEST SPEED = SHIPS SIGHTING WRECKAGE "
    "OR FLARES REPORT IMMEDIATELY TO NPM GIVING POSITION TIME AND COURSES = AIRCRAFT CARRIES SAIL "
    "AND EMERGENCY RADIO = LISTEN ON SIX HUNDRED METERS CONTINUOUSLY UNTIL FURTHER ORDERS = "
    "COMMANDER AIRCRAFT SQUADRONS";
