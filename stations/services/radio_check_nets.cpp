// The call-sign tables of the radio-check nets: row 0 is the net control,
// the rows after it the outstations in the order they are worked. "$" keys
// a national letter.
#include "stations/services/radio_checks.h"

// Duplex nets, calls of up to four characters.
const net_row5 _10tank_div[7] = {"TM1X", "CMGI", "TCKN", "L2UB", "DMBW", "TPSF", "VRVQ"};
// A net of 7 rows has six outstations, because the checks work rows 1..n-1 and address row 0 in
// every call.
const net_row5 _11tank_div[7] = {"LOYA", "FINM", "GZYL", "JMNB", "DQZK", "S7UN", "PQIV"};
const net_row5 _12tank_div[7] = {"LT1Q", "CTSX", "TPG2", "IKQN", "5PSO", "LCUR", "HBJZ"};
const net_row5 _16tank_div[7] = {"CL5Q", "AJTS", "D1NT", "PZMN", "KTZQ", "LKOW", "KXLS"};
// _1ta, _2ta and _3ta hold three-character calls, leaving two NUL bytes in each five-byte row.
const net_row5 _1ta[5] = {"VBA", "4SF", "MLK", "ONL", "X5R"};
const net_row5 _207_mr_div[7] = {"DPVL", "P1DC", "AKG3", "F2RM", "XYAN", "TZBI", "XWSC"};
const net_row5 _21_mr_div[7] = {"N4EA", "6LDC", "VXWC", "ML3W", "HN1E", "ARLU", "LZGB"};
const net_row5 _25tank_div[7] = {"NKO1", "J2PZ", "PAQ5", "AGMT", "KNDK", "LAPG", "7QCO"};
const net_row5 _27_mr_div[7] = {"CRL1", "THKS", "HLVG", "F5CV", "NDXA", "FHAE", "BWJK"};
const net_row5 _2ta[6] = {"DAC", "1IB", "WBL", "2FS", "OLC", "JDN"};
const net_row5 _3ta[4] = {"G3A", "SCF", "PGT", "VOX"};
const net_row5 _47tank_div[7] = {"PMZE", "NT8Z", "DLQS", "KBW4", "PXQZ", "COBX", "DSFG"};
const net_row5 _7tank_div[7] = {"AWYL", "NRP2", "2CRH", "DWQL", "LNGF", "ILQP", "LXAG"};
const net_row5 _94_mr_div[7] = {"DIUK", "IR2S", "LBVX", "FLXP", "BQJM", "JKGX", "1DFE"};
const net_row5 _9tank_div[7] = {"PMAK", "CFWY", "NRKP", "I6HY", "LSNG", "LQKE", "2UNL"};
const net_row5 central_th[8] = {"WKNJ", "OKUE", "UFJN", "KGDL", "YATA", "LALG", "LQEF", "HFIQ"};
const net_row5 hq_th[5] = {"LXWW", "YLFC", "VRXU", "HWBO", "JLWY"};
const net_row5 hungarian_army_11tank_div[6] = {"GF3M", "KCR3", "H3S2", "6XOK", "L2KC", "8DLU"};
// With nine rows this is the longest duplex table, giving eight outstations.
const net_row5 hungarian_army_7inf_div[9] = {
    "H4EF", "UB5M", "5BEQ", "FWC9", "QGCF", "VZL4", "2CH3", "POKV", "XNFT",
};
const net_row5 hungarian_army_8inf_div[6] = {"2CVS", "KWV7", "S2F3", "GMBO", "K8OM", "B2CH"};
const net_row5 hungarian_army_9inf_div[7] = {"MV1E", "QM8N", "3LTG", "FUH9", "CBH7", "PZ9N", "H7LY"};
const net_row5 north_th[6] = {"RDEP", "SFPO", "QJHM", "IWJV", "HPFF", "KAED"};
// Three rows mix one four-character call with three-character ones. The row width is set by the
// widest call of any table of this type.
const net_row5 russian_af_net_1[3] = {"REA", "RNM2", "RUH"};
const net_row5 southeast_th[6] = {"CQTH", "AGNG", "FSQE", "WCNZ", "NCRJ", "VYBX"};
const net_row5 ukrainian_army_1[6] = {"MMXL", "VHQH", "AKMR", "5UKO", "DSIA", "5S1H"};
const net_row5 west_th[6] = {"FKBY", "AJGT", "HQPV", "ZKCK", "IQVC", "FVFZ"};

// Simplex nets, calls of up to five characters.
const net_row6 alg_moi_net[5] = {"A00", "A06", "A18", "A23", "A24"};
// The simplex tables use net_row6, so five-character calls such as those of jasdf_net_1 fit with
// their NUL. simplex_fix_radiocheck takes only this row type.
const net_row6 argentinian_army[3] = {"LTA", "LTG", "LTJ"};
// caspian_flotilla_01 and rqo61_net share rows 1..6 and differ only in the control.
const net_row6 caspian_flotilla_01[7] = {"RSZ20", "RSU8", "RPB", "RFY", "RAN64", "RAN66", "RAM69"};
const net_row6 cssr_min_tran[3] = {"OMD3", "OMD5", "OMD6"};
// czech_army_net1 and czech_army_net2 share their four outstations under different controls.
const net_row6 czech_army_net1[5] = {"DPQT", "M5RT", "HC8W", "P6TM", "N2QG"};
const net_row6 czech_army_net2[5] = {"VLDR", "M5RT", "HC8W", "P6TM", "N2QG"};
// Each day table has a night table of the same length, so one n fits both.
const net_row6 ddr38_111_1_day[8] = {"PKT9", "F4N9", "4JPQ", "ZI9G", "YW8$", "P$KZ", "V8CF", "4Q2U"};
const net_row6 ddr38_111_1_night[8] = {"MW$Q", "9NIQ", "H19N", "HZ5R", "QZVM", "B$9G", "KEZ9", "7NSD"};
// With nineteen rows this is the longest simplex table, giving eighteen exchanges per run.
const net_row6 ddr_fn_36_110_day[19] = {
    "MLRF", "HVKJ", "CE3$", "KFH4", "32IK", "JXB8", "C8E5", "CTGJ", "XULY", "EFWG", "4VX1", "LF6U",
    "PEZ2", "IVHD", "5I3A", "BXA2", "GVNZ", "CF4H", "JQ8I",
};
const net_row6 ddr_fn_36_110_night[19] = {
    "5BAR", "A$X1", "DWS3", "23BP", "XD5P", "95SG", "CI5N", "CRIX", "AFJ8", "VNDC", "DI8C", "9MJS",
    "G65D", "HMK3", "T$8A", "VGAR", "1POT", "JX1F", "7PLW",
};
const net_row6 ddr_fn_37_111_2_day[10] = {
    "YR$T", "G53$", "KLA2", "ZPG5", "4Q7M", "K3JW", "ALGE", "6NPT", "MC70", "LAWQ",
};
const net_row6 ddr_fn_37_111_2_night[10] = {
    "0BU6", "1RUF", "FA2J", "49RC", "WEBK", "1ATM", "5PEU", "Q35Y", "4RLQ", "PUCB",
};
const net_row6 ddr_fn_39_121_day[5] = {"Z$PD", "5WOF", "R91J", "4TDP", "PDK$"};
const net_row6 ddr_fn_39_121_night[5] = {"7JWQ", "QV8I", "7WSR", "H96V", "CNA5"};
const net_row6 ddr_fn_60_111_3_day[8] = {"ZUMA", "XM0C", "8NK4", "JFTG", "QPM9", "36X$", "$58V", "MNZV"};
const net_row6 ddr_fn_60_111_3_night[8] = {"3H7Y", "1QLT", "U8B7", "3HE7", "XZYT", "URDJ", "XSBI", "F52P"};
const net_row6 ddr_fn_61_112_day[12] = {
    "9U2Q", "YL1$", "V5NA", "9B1V", "J$CL", "ZS2W", "TSQ$", "MWNA", "FW9T", "H7NJ", "QX7A", "JSG$",
};
const net_row6 ddr_fn_61_112_night[12] = {
    "UTM3", "R5N3", "K1W5", "P3MI", "D86R", "SZ8G", "M8L1", "PDK8", "CBKY", "ZQTA", "H56L", "W2ZU",
};
const net_row6 ddr_fn_63_122_day[4] = {"Q7SY", "S4LB", "VTB9", "$TDZ"};
const net_row6 ddr_fn_63_122_night[4] = {"JIR9", "A67F", "24AE", "B38Z"};
// JJT88 controls both jasdf_net_1 and jasdf_net_3, and JJV56 is an outstation of both.
// jasdf_net_3's last row, JJU22, is the control of jasdf_net_2.
const net_row6 jasdf_net_1[6] = {"JJT88", "JJV34", "JJV56", "JJT66", "JJV67", "JJW24"};
const net_row6 jasdf_net_2[5] = {"JJU22", "JJU33", "JJZ44", "JJU55", "JJU66"};
const net_row6 jasdf_net_3[8] = {"JJT88", "JJT20", "JJT55", "JJS21", "JJV56", "JJZ37", "JJT44", "JJU22"};
const net_row6 jsdf_net_1[5] = {"JJC20", "JJA20", "JJB20", "JJD20", "JJE20"};
const net_row6 nato_net_01_[10] = {"E2M", "F5E", "K7L", "L2O", "N8O", "P1N", "Q2A", "Q2R", "R6T", "T1R"};
const net_row6 oer_moi_net[9] = {
    "OER56", "OER21", "OER31", "OER41", "OER61", "OER71", "OER76", "OER81", "OER91",
};
const net_row6 raf_hfdf_net[5] = {"ZC8", "C6A", "8HX", "6JH", "O7U"};
// The RAF tables chain together. 3CB, an outstation of raf_net_001, controls raf_net_014, and MN7,
// an outstation there, controls raf_net_024.
const net_row6 raf_net_001[8] = {"H8T", "W7L", "RN5", "1FR", "3CB", "K9F", "N9A", "ZB7"};
const net_row6 raf_net_014[8] = {"3CB", "R9Q", "1PK", "LO5", "MN7", "N1Z", "CK1", "K51"};
const net_row6 raf_net_024[7] = {"MN7", "B3X", "1MP", "K3H", "NF7", "L1N", "BC6"};
// Both RAL2 nets have RAL2 as control; only their outstations differ.
const net_row6 ral2_net_01_[6] = {"RAL2", "RBI2", "RGH2", "RMW2", "RHQ2", "RBL66"};
const net_row6 ral2_net_02_[5] = {"RAL2", "RFH2", "RDU2", "RHW2", "RBL71"};
// rjf94_net_02_ reuses two outstations of rjf94_net_01_, RJC38 and RCH84, in reverse order.
const net_row6 rjf94_net_01_[5] = {"RJF94", "RJC38", "RCB", "RJC48", "RCH84"};
const net_row6 rjf94_net_02_[3] = {"RJF94", "RCH84", "RJC38"};
const net_row6 rmw_net[5] = {"RMW32", "RMW34", "RMW36", "RMW44", "RMW46"};
// rmw_net_2's control, RMW46, is the last outstation of rmw_net.
const net_row6 rmw_net_2[8] = {"RMW46", "RGR93", "RGR94", "RGR95", "RGR96", "RGR97", "RGR98", "RDQ81"};
const net_row6 rqo61_net[7] = {"RQO61", "RSU8", "RPB", "RFY", "RAN64", "RAN66", "RAM69"};
const net_row6 rtk_net[8] = {"RTK50", "RTK23", "RTK24", "RTK25", "RTK26", "RTK27", "RTK28", "RTK29"};
const net_row6 rus_17_air_army_day_net[7] = {"WBP", "DUI", "VQY", "VML", "5IW", "PNU", "VKN"};
const net_row6 rus_17_air_army_night_net[7] = {"COV", "V6U", "NBR", "VYB", "TEH", "6CB", "JBE"};
const net_row6 rzd2_net[4] = {"RZD2", "RXA5", "RYH2", "RAY5"};
// Eighteen rows give seventeen outstations. The checks never call row 0.
const net_row6 tunisia_diplo[18] = {
    "MSV", "B9F", "G4V", "FGZ", "JDH", "LBB", "LNG", "N24", "O2P", "RS3", "S54", "WU5", "W1I",
    "W1T", "1H4", "5FP", "5QK", "5VE",
};
// The outstation calls differ in length, and UJZ23 and ULN53 fill the six-byte row with their NUL.
const net_row6 umi2_net_[4] = {"UMI2", "RCN6", "UJZ23", "ULN53"};
const net_row6 wogl_net[5] = {"WOGL", "HWDR", "CLSR", "FCES", "WGSR"};
const net_row6 zhp_net_[6] = {"I2FL", "K2DC", "JOKH", "7Q2P", "ZDQC", "EDTK"};
