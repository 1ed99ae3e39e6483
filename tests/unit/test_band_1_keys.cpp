// The rows of the 1000-1999 kHz plan against the table of its keys, stretch
// by stretch: each row's kHz and the call sign it keys, in the table's order.
// A doubled, missing or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

// Each entry pairs a stretch of the plan with a comma-separated list of its keys, in the order its
// rows must come. A key listed twice, such as 1618 GND, 1630 VAF or 1000 KBW, stands for two rows,
// because the test fails on a doubled row as well as a missing one. Keys without a call, such as
// 1364 or 1933, and keys written with slashes, ranges or a table name are given as the list writes
// them.
const band_keys::stretch_keys band_1_keys[] = {
    {"naval tape, one kHz a day",
     "1679 g23a, 1745 g23a, 1830 g23a, 1680 g23b, 1830 g23b, 1953 g23b"},
    {"coast stations, ships and maritime procedures",
     "1618 EJM, 1618 GND, 1618 GND, 1615 GKR, 1869 GKZ, 1200 GUH, 1364 GZX, 1907 HLY, 1920 HLU, 1831 OSN, "
     "1850 OSN, 1613 OXZ, 1797 SDJ, 1608 SPA, 1630 VAF, 1630 VAF, 1630 VAC, 1638 VRT, 1686 3VX, 1817 RJD69, "
     "1000 VDM, 1364, 1613 GND, 1623 GKR, 1623 EJM, 1792 GKZ, 1960/1975 IAR, 1933, 1871, 1917"},
    {"bug-keyed call-ups of a military net, aeronautical and air-warning stations",
     "1745 XACG, 1740 XANY, 1735 XACM, 1727 KIS, 1725 XACH, 1720 XAOE, 1715 XAOC, 1708 XACM, 1708 XACI, "
     "1703 XAOH, 1698 XADB, 1696 KIS, 1693 XAOG, 1688 XACD, 1688 XACJ, 1682 XADA, 1682 XACW, 1682 XACU, "
     "1658 XACC, 1658 XANC, 1653 XACE, 1638 WSG, 1638 XACJ, 1638 VRT, 1628 XACH, 1620 XACO, 1618 PZP, 1618 KCZ, "
     "1608 XACP, 1688, 1678 FDC, 1842, 1971 A8K"},
    {"amateur band",
     "1811-1829, 1811-1829, 1825, 1831, 1818 K6XV"},
    {"background: teleprinter and voice",
     "1831-1849, 1852-1998"},
    {"bug-keyed call-ups of a second military net",
     "1760 XFIQ, 1765 XFIC, 1770 XFIN, 1772 XFAE, 1685 XFBH, 1700 KQT, 1652 KQT, 1646 KKN, 1646 KLA, "
     "1646 KWA57, 1646 KWA58, 1951 CLI"},
    {"hist: spark-era ships at 1000 kHz and other early stations",
     "1000 KBW, 1000 KBR, 1000 KBW, 1000 KBC, 1000 KBL, 1724 VEU, 1780 CIK, 1175, 1790 FAN"},
    {"fixed military tapes and nets",
     "1731 J7XD, 1970 DHJ49, 1652 WXE, 1666, 1682, 1723, 1777, 1632"},
    {"hist: early army nets",
     "1034 FJT, 1154 WCH, 1221/1319/1431/1552/1673/1751/1824/1976"},
    {"two military nets",
     "1735, 1677/1778/1876/1925"},
    {"radio beacons",
     "table 1010-1750"},
    {"background: tuning carriers, V runs, interference, the band's table and the carriers",
     "1853/1874, 1714/1919, 1804, 1978, 1008-1593:9, 1602, 1000-1690:10, 1734"},
};

TEST(Band1Keys, EveryRowMatchesItsKeyBothWays)
{
    // mismatches compares band_1_plan with the table, and report turns the result into one string.
    // When that string is not the expected one, EXPECT_EQ prints all of it, so every mismatching
    // row shows in a single failing run.
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_1_plan, band_1_keys)), "");
}

}  // namespace
