// The observing-station lists that the coded weather broadcasts run over.
#include "stations/maritime/meteo_codes.h"

// Rows are 4 bytes: a 3-digit number plus NUL. The n given to wx_code must not exceed the row
// count of the list.
const char sxa_obs_stn[15][OBS_ROW] = {
    "625", "626", "627", "628", "629", "730", "731", "732", "733", "734", "735", "736", "737", "738", "739",
};

// There are 39 rows, and the list ends with 999 and then 000, out of numeric order.
const char rus_obs_stn[39][OBS_ROW] = {
    "800", "802", "804", "805", "808", "809", "820", "823", "824", "831", "832", "840", "841",
    "843", "844", "845", "863", "864", "873", "874", "877", "882", "885", "887", "889", "897",
    "900", "905", "909", "910", "919", "929", "931", "941", "946", "957", "975", "999", "000",
};

// Nine rows: 320..327, then 339.
const char parag_obs_stn[9][OBS_ROW] = {"320", "321", "322", "323", "324", "325", "326", "327", "339"};

// There are 17 rows; 314 and 316 are not in the list.
const char urug_obs_stn[17][OBS_ROW] = {
    "300", "301", "302", "303", "304", "305", "306", "307", "308",
    "309", "310", "311", "312", "313", "315", "317", "318",
};

// Four rows, 101..104.
const char test_obs_stn[4][OBS_ROW] = {"101", "102", "103", "104"};

// WU stands twice, as the broadcast sends it.
const char china_obs_stn[60][OBS_ROW] = {
    "ZZ", "KR", "HR", "MK", "YK", "DA", "AT", "CC", "TY", "PI", "PT", "OL", "CO", "TN", "WH",
    "TT", "HC", "SU", "ND", "WG", "CK", "NK", "WU", "AK", "HA", "LH", "WW", "FC", "AY", "SN",
    "HW", "KG", "YO", "CS", "IC", "PH", "CU", "KY", "YN", "CN", "SW", "WU", "PR", "HK", "FB",
    "BL", "BI", "KJ", "TX", "IK", "CB", "NJ", "VD", "OT", "SA", "UR", "IM", "WA", "SI", "SM",
};

// Three-letter codes, which fill each row exactly with the NUL.
const char derna_obs_stn[7][OBS_ROW] = {"DRN", "BEN", "TRP", "TOB", "MST", "APO", "BAR"};

// Four three-letter codes.
const char rhodes_obs_stn[4][OBS_ROW] = {"ROP", "LER", "STP", "CTR"};
