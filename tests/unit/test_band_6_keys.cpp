// The rows of the 6 MHz band plan against the table of their keys, stretch
// by stretch: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

using band_keys::stretch_keys;

const stretch_keys keys[] = {
    {"coast stations A to P",
     // coast calls
     "6340 A9M, 6380 CBV, 6435 CLA, 6393 CUL, 6369 D3E, 6441 DZG, 6355 DZX, 6432 DZZ, 6506 EAC, 6382 EAD, "
     "6401 EDZ, 6485 ESA, 6475 ESP, 6421 FFL, 6402 GKS3, 6368 HEB, 6463 HKB, 6386 HKC, 6421 HLO, 6478 HML, "
     "6346 IDC, 6418 IQX, 6467 JCS, 6439 JCT, 6485 JCU, 6470 JCX, 6492 JOS, 6347 KFS, 6410 KLB, 6477/6488 KPH, "
     "6474 KSM, 6427 LYL, 6493 LYL, 6330 LZW, 6383 NMC, 6355 OFJ, 6440 OMC, 6498 OST, 6439 OXZ, 6337 PKP, "
     "6355 PKS, 6374 PPJ, 6352/6347 PPL, 6377 PPO, "
     // traffic lists
     "6340 A9M, 6393 CUL, 6369 D3E, 6382 EAD, 6387 HZG, 6409 IAR, 6492 JOS, 6347 KFS, 6477/6488 KPH, 6427 LYL, "
     "6493 LYL, 6330 LZW, 6440 OMC, 6377 PPO, "
     // markers
     "6390 AQP, 6390 AQP, 6414 ASC, 6420 CCS, 6480 CCS, 6981 CCS, 6998 CCS, 6998 CCS, 6430 CFH, 6456 CKN, "
     "6995 CLX, 6995 CLX, 6331 CTH, 6331 CTH, 6522 CTH, 6391 CTP, 6376 CWM, 6363 DAF, 6339 DHJ59, 6912 DHJ59, "
     "6408 DZA, 6335 DZI, 6505 DZI, 6499 EAT, 6405 ESA, 6421 FFL, 6421 FFL, 6362 GYA, 6414 GYC, 6414 GYC, "
     "6481 GYS, 6371/6762 GYU, 6519 GZC, 6393 GZO, 6833 GZU, 6387 HZG, 6390 IDQ, 6376 IQH, 6727 JWT, 6361 KUQ, "
     "6342 LZL, 6423 LZL, 6816 MGJ, 6446 MTO, 6721 MTO, 6428 NPG, 6436 OBY2, 6474 OBY2, 6474 OBF4, 6351 OBF4, "
     "6392 OSN, 6805 OSN, 6722 OVK, 6351 P2M, 6895 PBC, 6337 PKG, 6500 PKR, 6457 PKN2, 6457 PKN7, 6457 PKR6, "
     "6457 PKB20, 6337 PKY4, 6355 PZN, "
     // SITOR markers
     "6320 FFT, 6315 GKE3, 6316 IAR, 6314 KFS, 6313 KHF, 6320 KPH, 6323 NMC, 6322 OST, 6318 OXZ, "
     // hand-keyed calls
     "6371 A3A, 6439 CCZ, 6903 PJK, 6860 PWX, 6361 KUQ, "
     // naval coasts
     "6430 CFH, 6456 CKN, 6331 CTH, 6414 GYC, 6895 PBC, 6388 FUF, 6352 FUG, 6462 FUM, 6265 FUO, 6984 FUO, "
     "6390 IDQ, 6288 IGJ, 6333 IGJ, 6368 NCN, 6942 NGR, 6487 NST, "
     // bulletins
     "6408, 6930, 6388, 6390 AQP, 6369, 6435 PWZ33, 6435 PWZ33, 6369, 6369, 6397 JMC3, "
     // other procedures
     "6362 EQK, 6362 EQZ, 6491 PJC, 6500 PKN, 6363 JFG, 6393 GZO, 6379 GKB, 6840 EBC, "
     "6369 (gka_propagation), 6422 JFX, 6355 OFJ (lotto_ofj)"},
};

TEST(Band6Keys, RowsMatchTheirKeys)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_6_plan, keys)), "");
}

// Every heading of the plan is a stretch of the key table.
TEST(Band6Keys, EveryHeadingIsAStretch)
{
    std::vector<std::string> headings;
    for (int i = 0; i < plan_size(band_6_plan); i++)
        if (plan_row(band_6_plan, i).kind == row_kind::heading) headings.push_back(plan_row(band_6_plan, i).key);
    for (const std::string& h : headings) {
        bool found = h == "background";
        for (const stretch_keys& k : keys) found = found || h == k.heading;
        EXPECT_TRUE(found) << h;
    }
    EXPECT_EQ(plan_fault(band_6_plan), -1);
}

}  // namespace
