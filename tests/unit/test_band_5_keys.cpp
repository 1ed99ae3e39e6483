// The keys of the band plan of 5000-5999 kHz, stretch by stretch, matched
// against its rows both ways.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

using band_keys::stretch_keys;

const stretch_keys keys[] = {
    {"shore stations",
     "5917 NMN/AOK, 5917 AOK, 5917 AOK, 5917 NMN, 5017 AOK, 5359 CCS, 5097 CFH, 5097 CFH, 5258 UMHG, 5375 CTF, "
     "5140 CTH, 5470 CTH, 5035 CTV, 5035 CTV, 5080 CTV, 5080 CTV, 5015 CTV, 5361 DHJ59, 5655 DHJ59, 5455 FUM, "
     "5215 GYU, 5905 GYU, 5885 GYU, 5270 ICH, 5456 IDO, 5854 JXU, 5427 LBA2, 5768 LFI, 5105 LOR, 5145 LOR, "
     "5190 LOR, 5765 LOR, 5062 LZQ76, 5400 MTO, 5600 NBA, 5940 NST, 5052 NST, 5870 NMN/AOK, 5167 NMN/AOK, "
     "5870 NSS, 5320 NIK, 5320 NIK, 5515 NBA, 5362 OFA35/OFB83, 5760 OVG, 5760 OVG, 5033/5435 OVK, "
     "5363/5781 OVK, 5162 PBC, 5162 PBC, 5131/5881 RMP, "
     "5155 (rlo_wx), 5753, 5838, 5885, 5155, 5967, 5203, 5816, 5861, 5928, "
     "5775 RCV, 5106 RCV, 5479 RCC, 5224 RCV, "
     "5392 RCC, 5174 RCV, 5312 RCV, 5343 RIT, 5745 RIT, 5342 RIW, 5207 RIW, 5128 RIW, 5128 RIW, 5391 RIW, "
     "5391 RIW, 5398 RIW, 5398 RIW, 5213 RMP, 5713 RMP, 5738 RJE73, 5290/5759 TBO, 5058 TFJ, 5280 USJ23, "
     "5197 URT51, 5235 VAI, 5150 VTK, 5555 WMY/WSL, 5175 ZBI, 5064 9MB, 5370 9MB, 5104 (_4xz), 5511"},
};

TEST(Band5Keys, EveryKeyNamesOneRowAndEveryRowAKey)
{
    auto lines = band_keys::mismatches(band_5_plan, keys);
    EXPECT_TRUE(lines.empty()) << band_keys::report(lines);
}

TEST(Band5Keys, ThePlanIsWellFormed) { EXPECT_EQ(plan_fault(band_5_plan), -1); }

}  // namespace
