// The aircraft, ground-station, airport and direction-finder tables of the
// aeronautical stations.
#include "stations/services/aeronautical.h"

// Holds the fixed-width registration, ground-station, airport-code and direction-finder tables
// that the aeronautical stations draw rows from. Each row is a NUL-terminated string, so a width
// of 6 holds a five-letter registration, 5 a four-letter call, 4 a three-letter code and 3 a
// two-letter one. The row counts are declared in the header, so a row added here must be matched
// by its count there or the initializer no longer fits, while a row removed leaves an empty string
// that a draw can still reach.
const char acft[ACFT_ROWS][6] = {
    "DAGAR", "DAJIE", "DANAB", "DAQER", "DARYS", "DASAR", "DASEV", "DASIS", "DASOE", "DATAO",
    "DATDB", "DATIO", "DATON", "DATUF", "DATYL", "DATYZ", "DAUJG", "DAUME", "DAURE", "DAVAU",
    "DAVFB", "DAVOE", "DAVUL", "DAVUP", "DAXAF", "DAXAT", "DAXES", "DAXOS", "DAXUT", "DAYHO",
    "DAYKI", "DAZAH", "DAZAZ", "DAZIR", "DAZIS", "DASGU", "DEKKA", "DENNE", "DIDTA", "DOBAZ",
    "DOBRA", "DOJOH", "DOKUF", "DOMET", "DOMUH", "DONET", "DONIL", "DOPOX", "DOTAQ", "DOVOL",
    "DUBIQ", "DUBUS", "GABVG", "GACJJ", "GADHL", "GADHM", "GADUT", "GADUU", "GADUW", "GADVC",
    "GADVD", "GADVE", "GAETV", "GAETX", "GAETY", "GAETZ", "GAEUE", "GAEUH", "GAFCX", "GAFCZ",
    "GAFKZ", "GEBFO", "HBLAH", "HBLAJ", "HBLAK", "HBLAL", "HBLBO", "HBLBP", "HBLBQ", "HBLBR",
    "IEMOS", "KHAMN", "KHGMN", "KHGNM", "KHNZA", "KHYAZ", "KHYBY", "KHYCX", "KHYDW", "KHYEV",
    "KHYFU", "KHYGT", "KHYHS", "KHYIR", "KHYJQ", "KHYKP", "KHYLO", "KHYMN", "KHYNM", "OKAIF",
    "OOACL", "OOAGH", "OOAGI", "OOAGJ", "OOAGL", "OOAGO", "OOAGP", "OOAGQ", "OOAGS", "OOAUF",
    "PHALI", "PHALH", "PHALT", "PHALV", "PHASK", "PHASM", "PHASR", "PKALT", "RPESK", "RPLMD",
    "RPOHW", "SPASJ", "SPASK", "SPASL", "SPBNE", "SPBNF", "SPBNH", "SPLMK", "SUABU", "VHCXD",
    "VHEAI", "YUAFF", "ZKAMI", "ZKAMP",
};

// Every row here also appears in acft (GADHL through GEBFO, then the two ZK registrations), so a
// flying boat drawn from either table can carry the same registration.
const char acft_flying_boats[FLYING_BOAT_ROWS][6] = {
    "GADHL", "GADHM", "GADUT", "GADUU", "GADUW", "GADVC", "GADVD", "GADVE", "GAETV", "GAETX",
    "GAETY", "GAETZ", "GAEUE", "GAEUH", "GAFCX", "GAFCZ", "GAFKZ", "GEBFO", "ZKAMI", "ZKAMP",
};

// Unlike the first flying-boat table, none of these D registrations appear in acft.
const char acft_flying_boats2[FLYING_BOAT2_ROWS][6] = {
    "DAANE", "DABYM", "DAFAR", "DAGAT", "DAGNT", "DAJEY", "DAKER", "DAKYM", "DALOX", "DAMIE",
    "DAROZ", "DARUN", "DASTA", "DAWDS",
};

// The fourteen KHY registrations of acft's rows 85 to 98, in the same order.
const char panam_grace[PANAM_GRACE_ROWS][6] = {
    "KHYAZ", "KHYBY", "KHYCX", "KHYDW", "KHYEV", "KHYFU", "KHYGT", "KHYHS", "KHYIR", "KHYJQ",
    "KHYKP", "KHYLO", "KHYMN", "KHYNM",
};

const char aust_gnd[AUST_GND_ROWS][5] = {
    "VZDN", "VZML", "VZPH", "VZSY", "VZTV", "VZAD", "VZAS", "VZBN", "VZBR", "VZCS",
    "VZCW", "VZCB", "VZCR", "VZCD", "VZCV", "VZCY", "VZCK", "VZDW", "VZFI", "VZFT",
    "VZGN", "VZGE", "VZHC", "VZHB", "VZHK", "VZKG", "VZKA", "VZKM", "VZKI", "VZLT",
    "VZLR", "VZLH", "VZME", "VZNH", "VZOS", "VZOD", "VZPD", "VZPY", "VZRB", "VZRK",
    "VZSU", "VZSD", "VZTC", "VZWM",
};

// All seven calls end in Z, which sets the flying-boat ground stations apart from the calls of
// aust_gnd.
const char aust_gnd_fb[AUST_GND_FB_ROWS][5] = {
    "VZBZ", "VZDZ", "VZRZ", "VZGZ", "VZKZ", "VZSZ", "VZTZ",
};

const char aust_iata[AUST_IATA_ROWS][4] = {
    "CBR", "KPS", "MVL", "LDH", "SYD", "RSE", "ASP", "DYW", "DRW", "GTE",
    "TCA", "BNE", "CNS", "CML", "CTL", "CNJ", "CTN", "GLT", "KRB", "ROK",
    "TSV", "ADL", "CED", "ODD", "FLS", "HBA", "BME", "FOS", "ONS", "PER",
    "PHE", "WYN",
};

const char aero_6210kcs[AERO_6210_ROWS][4] = {
    "RPM", "WAA", "WAX", "WBF", "WCY",
};

const char aero_333kcs[AERO_333_ROWS][4] = {
    "VRT", "VTE",
};

// A drawn row follows the letter L, so row 0 gives the call LIA and row 29 gives LNZ.
const char nor[NOR_ROWS][3] = {
    "IA", "IK", "IL", "IM", "IN", "NA", "NB", "NC", "ND", "NE", "NF", "NG", "NH", "NI", "NJ",
    "NK", "NL", "NM", "NN", "NO", "NP", "NQ", "NR", "NS", "NT", "NU", "NV", "NW", "NY", "NZ",
};

// Two-letter aerodrome codes, kept in alphabetical order.
const char aerodromes[AERODROME_ROWS][3] = {
    "AM", "AS", "BN", "BR", "BT", "BU", "BX", "CH", "CN", "CO", "DA", "DD", "DJ", "DO", "DR",
    "EB", "ER", "FB", "FG", "FR", "GR", "GW", "HB", "HN", "IN", "KC", "KF", "KI", "KO", "KR",
    "KV", "LZ", "MA", "NB", "PR", "PS", "QA", "SB", "SN", "SP", "SU", "SZ", "WN", "ZH", "ZW",
};

// DDX and FNB each fill two rows, so a draw that weighs rows equally picks either of them twice as
// often as any other call.
const char calling_333[CALLING_333_ROWS][5] = {
    "AWC", "DDA", "DDB", "DDF", "DDG", "DDK", "DDL", "DDM", "DDN", "DDP",
    "DDT", "DDU", "DDV", "DDW", "DDX", "DDX", "DIF", "DIJ", "DIO", "DIQ",
    "DIS", "DIW", "DU", "FGH", "FGR", "FGT", "FNB", "FNB", "FNC", "FND",
    "FNL", "FNS", "FSR", "FSV", "FSX", "FSZ", "HAM", "HBW", "HBY", "HBZ",
    "HSR", "OKL", "OXS", "PHA", "PHR", "PHT", "SRG", "SRH", "SRM", "SRR",
    "SRZ", "TXD", "YIA",
};

// DDX3 is the only four-letter row and fills the width exactly with its terminator.
const char calling_327[CALLING_327_ROWS][5] = {
    "DIA", "DIB", "DIC", "DIG", "DIH", "DIM", "DIN", "DIR", "DIZ", "DDX3",
};

// Mostly three-letter calls; MRGK and MRGL are the four-letter rows. VRT and VTE are the same
// calls as aero_333kcs.
const char gonio_375_sx[GONIO_375_ROWS][5] = {
    "CTC", "CTE", "CTH", "CTP", "CTS", "DBI", "DBM", "DBN", "DBQ", "DBT",
    "DBU", "DBZ", "EBO", "EBQ", "EBR", "EBS", "FEC", "FEM", "FEL", "FEU",
    "FEV", "FUR", "GCC", "GKR", "GKZ", "GLD", "GMH", "GNI", "GPK", "ISK",
    "ISZ", "JDS", "JDT", "JKM", "JLA", "JLC", "JLD", "JLE", "JLF", "JLG",
    "JLH", "JLI", "JLJ", "JLK", "JLL", "JLM", "JLN", "JTV", "JWF", "JWX",
    "LGK", "LGR", "LMF", "LMY", "MRGK", "MRGL", "NAB", "NAE", "NAN", "NAQ",
    "NBF", "NBM", "NBN", "NBS", "NCA", "NCZ", "NDW", "NDX", "NFK", "NGR",
    "NHD", "NJY", "NKB", "NKC", "NLG", "NLH", "NPD", "NPF", "NPI", "NPK",
    "NPW", "NPX", "NPZ", "NQB", "NQC", "NSD", "NWM", "NYW", "NZR", "NZS",
    "NZV", "OHO", "SAL", "SAM", "SAN", "SXC", "SXD", "SXK", "SXN", "VRT",
    "VRY", "VTE", "YLF", "YLG", "YLH",
};
