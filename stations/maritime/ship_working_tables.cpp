// Tables of the ship working procedures: reported positions, countries, the
// operators' remarks and the chess moves.
#include "stations/maritime/ship_working.h"

// Only rows 0..20 are reachable, through q % 21 in position_report. Twenty bytes per row leave
// room for 19 characters and the terminator.
const char vsl_qth[VSL_QTH_ROWS][20] = {
    "18,08,4N 17,39,4E", "3121N/03221E",   "PANAMA CANAL",    "GIBRALTAR",
    "KIEL CANAL",        "DOVER STRAIT",   "SUEZ ROADS",      "OFF USHANT",
    "5112N/00148E",      "OFF FINISTERRE", "3604N/00521W",    "BOSPORUS",
    "01,16N 103,50E",    "SINGAPORE ROADS", "ANTWERP ROADS",  "OFF CAPE TOWN",
    "3358S/01825E",      "MALACCA STRAIT", "2612N/05630E",    "OFF CAPE HATTERAS",
    "ELBE 1",            "4032N/07356W",
};

// Drawn with rnd(COUNTRY_ROWS) for the charges question in vsl_tfc; each row holds up to 15
// characters.
const char country[COUNTRY_ROWS][16] = {
    "ALBANIA", "ALGERIA", "ANGOLA", "ARGENTINA", "AUSTRALIA", "BANGLADESH", "BELGIUM", "BRAZIL",
    "BULGARIA", "BURMA", "CANADA", "CHILE", "CHINA", "COLOMBIA", "CUBA", "CYPRUS", "DENMARK",
    "EGYPT", "FINLAND", "FRANCE", "GHANA", "GREECE", "ICELAND", "INDIA", "INDONESIA", "IRAQ",
    "IRELAND", "ISRAEL", "ITALY", "IVORY COAST", "JAPAN", "KENYA", "KUWAIT", "LEBANON", "LIBERIA",
    "LIBYA", "MALAYSIA", "MALTA", "MEXICO", "MOROCCO", "NETHERLANDS", "NIGERIA", "NORWAY",
    "PAKISTAN", "PANAMA", "PERU", "PHILIPPINES", "POLAND", "PORTUGAL", "ROMANIA", "SAUDI ARABIA",
    "SINGAPORE", "SPAIN", "SRI LANKA", "SWEDEN", "TUNISIA", "TURKEY", "USSR", "VENEZUELA",
    "YUGOSLAVIA", "IRAN",
};

// Rows 25 and 26 hold the byte 0xA0, which keys only a letter gap.
const char vsl_opchat_tab[VSL_OPCHAT_ROWS][41] = {
    "VVV K",
    "RPT K",
    "PSE RPT PBL K",
    "RPT SIG K                          QSL K",
    "QRM PSE QSY K",
    "NR ? K",
    "ii  TLX? K",
    "QRM? K",
    "tusuee",
    "ii ii ?",
    "VVV TEST",
    "PSE FONE 8 MGC K",
    "OM PSE FONE 13/12 MGC K",
    "PSE FONE 17/16 MGC K",
    "[ [ ?",
    "II  II  K",
    "GA?",
    "GD QRU?",
    "PSE FONE 8/8 K",
    "PSE FONE 13/8 K",
    "II SRI QRM PSE AGN",
    "PSE QRJ?K",
    "SRI QRM PSE AGN K",
    "QRJ UP?",
    "?K",
    "FFL DE FNZU SRI C EST UN CHAT QRV\xA0?\xA0?",
    "?\xA0?\xA0? CA VA\xA0? PSE K",
    "VVV VVV VVV  <?",
    "NW NW = K",
    "SRI QRM PSE AGN",
    "VVV VVV       < <  ?",
    "NO K",
    "C C K",
    " YES K",
    "TUSUEE",
    "TU SU ee",
};

// chess draws one row with rnd(CHESS_MOVES), and both ships quote that same move. Each move fits 9
// characters plus the terminator.
const char chess_moves[CHESS_MOVES][10] = {
    "E4E5", "NF3 NC6", "BB5 A6", "BXC6 DXC6", "DC3 BD4+", "NC3 NF6",
};
