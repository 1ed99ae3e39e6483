// Coast-station calls and the accounting codes by ship-call prefix.
#include "stations/maritime/vessels.h"

// Rows 0..110 are drawn; a call that stands more than once is drawn more often.
const char coast[COAST_ROWS][5] = {
    "A7D",  "A9M",  "CBV",  "CLA",  "CUG",  "CUL",  "DAN",  "DAN",  "DAM",  "DHS",
    "EAD",  "EAD",  "FFL",  "FFL",  "GKB",  "GKB",  "GKB",  "HCG",  "HEB",  "HKB",
    "HKC",  "HLG",  "HLJ",  "HLW",  "HMZ",  "HPP",  "HZG",  "IAR",  "IAR",  "IQX",
    "JCS",  "JNA",  "JOS",  "JYO",  "KFS",  "KLC",  "KPH",  "KPH",  "KSM",  "LGB",
    "LGB",  "LZW",  "OFJ",  "OST",  "OXZ",  "PCH",  "PCH",  "PKB",  "PKX",  "PPJ",
    "PPO",  "PPL",  "PPR",  "SAG",  "SAH",  "SPE",  "SPH",  "SVA",  "SVA",  "SVB",
    "SVD",  "SVF",  "TAH",  "TAH",  "UAT",  "UCW4", "UDK2", "UFL",  "UGC",  "UFN",
    "UHP5", "UIW",  "URL",  "USU",  "UUI",  "VCS",  "VID",  "VIM",  "VIP",  "VIS",
    "VIT",  "VRX",  "VWB",  "VWC",  "VWM",  "WCC",  "WCC",  "WLO",  "WNU",  "WSC",
    "WSL",  "XSG",  "XSQ",  "XSQ",  "XSV",  "XSW",  "XSX",  "XSZ",  "YLQ",  "YQI",
    "YVG",  "ZLB",  "ZLW",  "ZSC",  "3BM",  "4PB",  "5BA",  "7TF",  "9AR",  "9HD",
    "9VG",  "9VG",
};

// Ship-call prefixes, paired by row with vsl_qrc_px_2, so both tables must keep the same order and
// VSL_QRC_ROWS rows; row 0 is blank in both.
const char vsl_qrc_px_1[VSL_QRC_ROWS][3] = {
    "", "5A", "C2", "CB", "HM", "HS", "P5", "P7", "S2", "TC", "XV", "YY",
};

// The accounting code for the prefix in the same row of vsl_qrc_px_1. One code may serve several
// prefixes: KP01 stands for HM, P5 and P7.
const char vsl_qrc_px_2[VSL_QRC_ROWS][5] = {
    "", "LY02", "ZV01", "CL01", "KP01", "TH01", "KP01", "KP01", "GB08", "TR01", "VT02", "VE01",
};
