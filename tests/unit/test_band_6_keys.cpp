// The rows of the 6 MHz band plan against the table of their keys, stretch
// by stretch: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

using band_keys::stretch_keys;

// Each entry pairs a heading of the plan with one string of items, joined at compile time from
// adjacent string literals; the comments between the pieces only group them and never enter the
// string. Every piece but the last ends in ", " so the join keeps the separator: "...6377 PPO, "
// followed by "6340 A9M, ..." gives "6377 PPO, 6340 A9M". An item is a kHz, optionally a second
// one after a slash (6477/6488 KPH), then a key, a parenthesized name or nothing (6408). Repeated
// items such as the two 6390 AQP markers stand as written.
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
    {"coast stations R to 9",
     // coast calls
     "6330 RUF9, 6357 SAA, 6373 SAG, 6398 SPH, 6343 SUH, 6479/6482 SVA, 6344 SVB, 6406 SVB, 6444 SVD, 6444 SVF, "
     "6337 UCE5, 6381 UCW4, 6420 UDB2, 6393 UDK2, 6447 UFH, 6469 UFJ, 6430 UFL, 6334 UFM3, 6325 UFN, 6425 UGC, "
     "6439 UKK3, 6400 UON, 6383 URL, 6386 USO5, 6355/6477 USU, 6341 UUI, 6459 UVA, 6370 UWS3, 6491 VCS, 6429 VIB, "
     "6464 VIA, 6411 VIP, 6464 VIS, 6420 VIS, 6376 WCC, 6418 WKM, 6446 WLO, 6327 WNU, 6389 WSC, 6414 XFA, "
     "6360 XFQ, 6370 XSD, 6454 XSG, 6452 XSG, 6414 XSG, 6370 XSH, 6436 XSI, 6489 XSJ, 6458 XSM, 6450 XSO, "
     "6463 XSP, 6428 XSU, 6484 XSV, 6333 XSZ, 6474 YQI, 6351 YVG, 6434 ZAD, 6392 ZAS, 6470 6YI, 6415 7TF, "
     "6354 9MG, 6341/6412 9VG, 6504 9VG, "
     // traffic lists
     "6357 SAA, 6373 SAG, 6398 SPH, 6337 UCE5, 6381 UCW4, 6420 UDB2, 6325 UFN, 6425 UGC, 6383 URL, 6355/6477 USU, "
     "6493 VAI, 6491 VCS, 6411 VIP, 6376 WCC, 6418 WKM, 6327 WNU, 6360 XFQ, 6454 XSG, 6474 YQI, 6354 9MG, "
     "6341/6412 9VG, 6504 9VG, "
     // markers
     "6372 RKLM, 6357 SAA, 6470 SXA24, 6385 SXA4, 6415 SXA35, 6360 SXE, 6496 UBE, 6370 UBE2, 6334 UFM3, 6485 URK9, "
     "6365 USZ2, 6353 UUI, 6459 UVA, 6493 VAI, 6491 VCS, 6351 VFA, 6335 VFF, 6335 VFF, 6394 VHI, 6429 VHP, "
     "6428/6448 VIX, 6467 VTH, 6369 VTK, 6419 VTP, 6390 XFC, 6442 XFL, 6354 XFM, 6358 XFN, 6367 XFU, 6382 XSQ, "
     "6382 XSQ, 6333 XSZ, 6509 XXU26/33, 6339 ZLO, 6393 ZLO, 6449 ZLW, 6397 ZPK, 6505 ZRH, 6386 ZSJ3, 6383 3XC2, "
     "6395 4PB, 6383 6VA, 6383 6VA, 6365 7CJ, 6379 VPO, 6481 9MB, 6354 9MG, 6471 9YL, "
     // SITOR markers
     "6326 SAB, 6319 SPB, 6321/6325 SVT, 6312 UDK2, 6329 VCT, 6317 WLO, "
     // calls
     "6474 RCC, 6460 RJH25, 6838 RMP, 6785 RUZU, 6375 UGH2, 6400/6395 UMA4, 6475 UPV, "
     "6344 YJM, 6411 5OW, 6348 5RS, 6480 9GX, "
     // signals closed at once
     "6241 RJS/RMUE, 6832 RMP, 6345 UCY2/UCY4, 6400 UGQ, 6400 UON, 6809 UST99, 6493 VAI, 6703 3SY, 6411 9LL, "
     "6381 UCW4, "
     // naval coasts
     "6904 RCV, 6912 RCV, 6461 RMP, 6311 RMP, 6416, 6146, 6319, 6827, 6877, 6948, 6385 SXA, 6385 SXA, "
     "6383 TBA, 6502 TBB, 6375 TBO, 6596 TBB, 6607, 6379, 6223, "
     // bulletins
     "6390 UPB/UCZ, 6331 UMN/UMV, 6467 VTG, 6454 XSG, 6493 VFF, 6380 ZPO, "
     // other procedures
     "6386 UJY, 6407 VIE, 6407 VIO, 6407 VIT, 6464 UUA3, 6390 WAX, 6502 9HD, 6493 YKM5"},
};

// The plan is checked against the table stretch by stretch through band_keys, and the report is
// compared with an empty string, so on failure gtest prints the whole report as the actual value
// and every mismatching item shows in one message.
TEST(Band6Keys, RowsMatchTheirKeys)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_6_plan, keys)), "");
}

// Every heading of the plan is a stretch of the key table.
TEST(Band6Keys, EveryHeadingIsAStretch)
{
    // Heading keys are gathered first, so the checks below run once per heading row, duplicates
    // included; a plan with no headings leaves the loop below asserting nothing.
    std::vector<std::string> headings;
    for (int i = 0; i < plan_size(band_6_plan); i++)
        if (plan_row(band_6_plan, i).kind == row_kind::heading) headings.push_back(plan_row(band_6_plan, i).key);
    for (const std::string& h : headings) {
        // The background heading is accepted without a stretch of its own, since this table has
        // only the two coast-station stretches and no background entry, unlike the band 7 table.
        bool found = h == "background";
        // A linear scan of both stretches; once found is true, the || short-circuits and the
        // remaining comparisons are skipped.
        for (const stretch_keys& k : keys) found = found || h == k.heading;
        // Streaming h names the heading that matched no stretch, and each unmatched heading is
        // reported separately without stopping the test.
        EXPECT_TRUE(found) << h;
    }
    // Checked apart from the heading loop, so a fault in the plan is reported even when every
    // heading matched.
    EXPECT_EQ(plan_fault(band_6_plan), -1);
}

}  // namespace
