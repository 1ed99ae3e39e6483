// Stored tables of the band plan of 1000-1999 kHz: its radio beacons in
// row-parallel tables of kHz and identifiers (one to three characters,
// NUL-padded). Not sorted; 1627 and 1670 kHz hold two beacons each.
#pragma once

const int NDB_ROWS = 76;
// The first row, at 1005 kHz, lies below the beacon range and never sounds.
inline constexpr int ndb_khz[NDB_ROWS] = {
    1005, 1010, 1020, 1030, 1046, 1055, 1060, 1080, 1083, 1145, 1150, 1155,
    1175, 1210, 1255, 1290, 1610, 1615, 1618, 1620, 1623, 1625, 1627, 1627,
    1632, 1635, 1638, 1640, 1645, 1650, 1662, 1665, 1670, 1680, 1689, 1692,
    1700, 1725, 1730, 1734, 1659, 1690, 1695, 1180, 1720, 1671, 1025, 1160,
    1260, 1285, 1550, 1600, 1606, 1613, 1710, 1708, 1061, 1070, 1120, 1619,
    1624, 1626, 1630, 1634, 1636, 1642, 1655, 1656, 1660, 1668, 1669, 1670,
    1682, 1685, 1688, 1704,
};
inline constexpr char ndb_ident[NDB_ROWS][4] = {
    "OZ", "PT", "DK", "NK", "UR", "IN", "NM", "AR", "AU", "LT", "RV", "KA",
    "RA", "PR", "DX", "BO", "TDA", "BOB", "YPT", "CEP", "FAM", "PAT", "NPA", "SAC",
    "OKT", "ORI", "LBR", "SJV", "YPI", "SOT", "KUB", "RIO", "PAH", "CA", "MH", "KIU",
    "CRJ", "GA", "FRA", "XPC", "PNQ", "MDE", "TBU", "Y", "OKN", "BCP", "US", "VH",
    "BR", "SW", "RY", "NHG", "3A", "RAB", "P2", "ATM", "SR", "DN", "MO", "KL",
    "RAQ", "V2", "SK", "SKQ", "ROK", "5R", "BLB", "BUV", "SNG", "CCI", "AGQ", "ESM",
    "QQ", "MAC", "9O", "TNT",
};
