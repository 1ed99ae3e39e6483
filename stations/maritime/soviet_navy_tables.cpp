// The unit tables of the Soviet and Russian navy, the number words, the
// aircraft and the FM 13 ship weather telegrams.
#include "stations/maritime/soviet_navy.h"

// Each row is UNIT_ROW (6) bytes, room for a five-character call and its NUL; four-letter calls
// such as RBDE are NUL padded. The bound 25 must equal the header's declaration, since a different
// bound would conflict with it.
const char rus_navy_riw[25][UNIT_ROW] = {
    "RBDE",  "RCJG",  "RCRE",  "RDND",  "RFH61", "RGR70", "RGR77", "RGV82", "RHI99",
    "RHO61", "RHO62", "RHY73", "RJQ84", "RJT22", "RKA80", "RKB91", "RKO81", "RMBB",
    "RMEG",  "RMMA",  "RMRV",  "RMSB",  "RMSY",  "RMXV",  "RMZW",
};

// RKF80 stands twice, as the station works it.
const char rus_navy_rit[26][UNIT_ROW] = {
    "RAL46", "RAL48", "RAL65", "RCQ48", "RFK77", "RGK43", "RGR35", "RHM80", "RHY73",
    "RHO62", "RHY51", "RJI63", "RJP92", "RJP96", "RJP99", "RJQ84", "RJQ88", "RKB91",
    "RKF80", "RKO81", "RKF80", "RLD69", "RMLZ",  "RMMA",  "RMXV",  "RMZW",
};

// REL5 is four characters and sits in a NUL-padded row like the other short calls. The 33 rows are
// the n passed wherever a unit of this table is drawn.
const char rus_navy_rcv[33][UNIT_ROW] = {
    "RBEG",  "RBIZ",  "RCIV",  "RCJE",  "REL5",  "RFH70", "RFH71", "RFH77", "RGZ58",
    "RGZ59", "RHQ33", "RHV42", "RHY50", "RIR96", "RIR98", "RJC20", "RJI48", "RJR87",
    "RJT22", "RKN64", "RLD67", "RMBB",  "RMCW",  "RMEW",  "RMEZ",  "RMGB",  "RMGZ",
    "RMHV",  "RMJA",  "RMM89", "RMUW",  "RMXZ",  "RMYZ",
};

// RHO62 and RKB91 also appear in the RIW and RIT tables, so the same unit can be drawn for more
// than one station.
const char rus_navy_rmp[30][UNIT_ROW] = {
    "RAL36", "RBES",  "RBGJ",  "RFE76", "RFF78", "RFH61", "RFH76", "RFK76", "RFK99", "RGQ63",
    "RGR70", "RGS57", "RGV82", "RGX80", "RHI99", "RHL80", "RHM81", "RHN85", "RHO61", "RHO62",
    "RHY47", "RIT81", "RJI64", "RKB91", "RKW95", "RLA88", "RLX92", "RMC99", "RME81", "RMRV",
};

// The calls are in alphabetical order, but no code depends on that order; a unit is drawn by index
// over all 11 rows.
const char rus_navy_rjs[11][UNIT_ROW] = {
    "RAY95", "RFE70", "RFX56", "RHB81", "RJI34", "RJI99", "RJP42", "RJQ75", "RKA80", "RMAV", "RMXV",
};

// RMK22 stands before RLP69, so the rows are not sorted. A row added here needs the bound 21
// raised both here and in the header.
const char rus_navy_rcc[21][UNIT_ROW] = {
    "RAL47", "RCQD",  "REG86", "RGS56", "RJB22", "RJI35", "RJI39", "RJI55", "RJI60", "RJP83", "RJP91",
    "RJQ60", "RJQ75", "RJQD",  "RJS23", "RJU50", "RJY50", "RMK22", "RLP69", "RMFV",  "RMM91",
};

// The table holds a single row, which meets the at-least-1 rule for n, so every draw from it
// yields RFH61.
const char rus_navy_rjd69[1][UNIT_ROW] = {"RFH61"};

// Six rows. RJQ88 is also in the RIT table.
const char rus_navy_rjd99[6][UNIT_ROW] = {"RBC89", "RBE99", "RCQK", "RHP86", "RJQ88", "RMNN"};

// Six rows. REL5 and RLD67 also stand in the RCV table.
const char rus_navy_rje65[6][UNIT_ROW] = {"REL5", "RFH42", "RGR66", "RHV44", "RIR99", "RLD67"};

// Five rows, each a four- or five-character call.
const char rus_navy_rjd93[5][UNIT_ROW] = {"RAG57", "RAI44", "RCQZ", "RGL80", "RJY52"};

// Five rows, not in alphabetical order (RIE83 is last).
const char rus_navy_rjd52[5][UNIT_ROW] = {"RBEP", "RBGR", "RKH80", "RKH82", "RIE83"};

// The punctuation keys the Russian letters: $ CH, ! YA, # SH.
const char russian_figs[10][8] = {"NULX", "ODINX", "DWA", "TRI", "$ETYRE", "P!TX", "#ESTX", "SEMX", "WOSEMX", "DEW!TX"};

// The aircraft numbers are stored as text, so the leading zero of 08128 and 09418 is kept. Every
// entry has five figures and fits a six-byte row.
const char rusnaval_air_acft[17][UNIT_ROW] = {
    "08128", "09418", "09926", "10710", "10741", "12322", "26957", "47464", "47896",
    "52671", "54543", "71437", "71517", "71877", "84261", "84368", "86523",
};

// Addressee, de, sender, number, word count, day and time, number again; the
// addressees; YYGGi and the ship's groups; the closing day group.
const fm13_report fm13_reports[FM13_REPORTS] = {
    {154,
     {"RHO62 154 21 %02d %02d%02d 154  =  SML FOR RJD38 RJH48 RJH74  =  %02d%02d1 99431 71325 41598 "
      "62408 10042 20015 40182 52012 70222 8//// 22234 00051 20302 30907 40804 %02d016  =  +  RHO62  "
      "K",
      "D h mi D SH D"}},
    {161,
     {"rit de rjp50 161 19 %02d %02d%02d 161  =  fm rcqg rjp50 for rjh74 rjh45  =  %02d%02d1 99402 "
      "71318 42597 72010 10087 20031 40158 53008 7021/ 22254 00094 20201 31011 %02d014  =  +  rjp50  "
      "k",
      "D h mi D SH D"}},
    {257,
     {"rcv de rmez 257 17 %02d %02d%02d 257  =  sml for rjh45 rje73  =  %02d%02d1 99447 71362 41496 "
      "81212 10021 21004 40216 50015 71022 22213 00013 20403 %02d013  =  +  rmez  k",
      "D h mi D SH D"}},
    {263,
     {"rit de rjq56 263 18 %02d %02d%02d 263  =  for rjh74 rjh45  =  %02d%02d1 99386 71334 41698 "
      "51806 10123 20079 40121 52015 70111 8//// 22232 00148 20302 31605 %02d015  =  +  rjq56  k",
      "D h mi D SH D"}},
    {292,
     {"RJS DE RGL80 QTC 292 17 %02d %02d%02d 292  =  FM RGL80 FOR RJH45 RJH48 RJE60  =  %02d%02d1 "
      "99422 71317 41/97 33015 10068 20029 40171 52011 7//// 22242 00074 20502  =  AR  RGL80",
      "D h mi D SH"}},
    {499,
     {"rcv de rbiz 499 19 %02d %02d%02d 499  =  for rje73 rjh45  =  %02d%02d1 99429 71338 42596 "
      "60911 10055 20018 40192 50006 70122 22222 00062 20202 30909 %02d014  =  +  rbiz  k",
      "D h mi D SH D"}},
    {810,
     {"rmp de rmfe 810 18 %02d %02d%02d 810  =  for rjh45 rjd38 rif4  =  %02d%02d1 99435 71352 41497 "
      "71614 10009 21012 40204 53014 70522 82800 22234 00011 20403 %02d014  =  +  rmfe  k",
      "D h mi D SH D"}},
};
