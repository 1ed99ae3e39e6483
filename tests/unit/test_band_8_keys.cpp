// The rows of the 8000-8999 kHz band plan against the table of its keys,
// stretch by stretch, both ways: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include <string>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

using band_keys::stretch_keys;

// Each stretch pairs a heading of the plan with its keys, written as adjacent string literals that
// the compiler joins into one string; the comments between them only sort the keys by kind. Every
// piece but the last ends in ", " so the joined keys stay comma-separated. A key is a kHz (or
// several joined by "/") and usually a call; some carry only a kHz, as "8528", or a name in
// brackets. A key written twice, as "8490 AQP, 8490 AQP", stands for two rows.
const stretch_keys keys[] = {
    {"coast stations A to H",
     // coast calls
     "8473 A7D, 8448/8458/8641 A9M, 8658 ASK, 8461 CBA, 8677 CBV, 8520 CBV, 8496 CLA, 8573 CLA, 8609 CLJ, 8489 CLS, "
     "8686 CNP, 8469 CUL, 8490 CUL, 8565 D3E, 8469 D4A, 8672 DAF, 8512 DAL, 8638 DAM, 8483 DAN, 8577 DZG, 8604 DZJ, "
     "8568 DZR, 8682 EAD, 8497 EQN, 8535 ESP, 8469 FFD, 8522 FFL, 8675 FFP, 8510 FFS4, 8707 GKE4, 8497 GKS4, 8474 HCG, "
     "8486 HEB, 8701 HKB, 8574 HKC, 8484 HLF, 8497 HLJ, 8577 HLO, 8636 HLW, 8695 HMC, 8549 HML, 8664 HMZ, "
     "8602/8589 HPP, 8686 HSA, 8480 HZY, "
     // traffic lists
     "8448/8458/8641 A9M, 8658 ASK, 8496 CLA, 8573 CLA, 8469 CUL, 8490 CUL, 8602 CWA, 8565 D3E, 8604 DZJ, 8568 DZR, "
     "8682 EAD, 8602/8589 HPP, 8484 HZG, "
     // markers
     "8490 AQP, 8490 AQP, 8441 C6N, 8694 CBM, 8677 CBV, 8677 CBV, 8060 CCS, 8503 CCS, 8771 CCS, 8708 CCM, 8558 CCV, "
     "8697 CFH, 8463 CKN, 8551 CTP, 8640 CTV, 8602 CWA, 8578 CWM, 8565 D3E, 8648/8703 DHJ59, 8564 DZE, 8545 DZF, "
     "8672 DZI, 8568 DZK, 8580 DZO, 8618 EDZ4, 8469 EQI, 8698 EQN, 8522 FFL, 8550 FFL, 8461 FJA, 8698 FJP, 8698 FJP, "
     "8640 GBR/GIC/GIM, 8546 GKA, 8516 GKC, 8673 GYC, 8614 GYC, 8614 GYC, 8533 GYP, 8630 GYS, 8726 GZC, 8540 GZO, "
     "8474 HCG, 8573 HSA, 8686 HSA, 8453 HWN, 8484 HZG, 8480 HZY, 8480 HZY, "
     // SITOR markers
     "8427 A9M, 8424 CBV, 8414 ETC, 8429 FFT, 8417 GKE4, "
     // fleet broadcasts and naval coast tapes
     "8697 CFH, 8463 CKN, 8640 CTV, 8614 GYC, 8478 FUF, 8553 FUF, 8118/8661 FUG, 8657 FUJ, 8625 FUM, 8568 FUV, "
     "8993 FUV, 8993 6WW, 8475 FUX, "
     // calls closed at once
     "8644 A3A, 8690 FJY4, 8690 FJY4, 8453 HWN, 8546 GKA, "
     // hand-keyed calls
     "8469 GKR, 8558 CCZ, "
     // bulletins and other procedures
     "8490 AQP, 8455 CWA, 8528, 8333 EBB, 8550 FFL, 8108 FFZ5, 8638 DAM, 8570 FRK2, 8546 (gka_wx), 8546 (navarea_i), "
     "8546 (gkb_tfc_list), 8559 GKB"},
    {"coast stations I to P",
     // coast calls
     "8670 IAR, 8679 IQX, 8681 J2A, 8510 J2A, 8654 JCS, 8686 JCT, 8479 JCU, 8647 JDC, 8523 JOR, 8706 JOS, 8463 JOU, "
     "8474 JYO, 8544 JYO, 8569 KFS, 8659 KLC, 8666 KLC, 8590 KOK, 8558/8618/8642 KPH, 8438 KSM, 8527 LFN, 8574 LGB, "
     "8473 LYL, 8541 LYL, 8532 LZW, 8574 NMC, 8465 NMN, 8650 OBC3, 8702 ODR, 8457 OFJ, 8477/8652 OST, 8598 OXZ, "
     "8622 PCH, 8457 PKP, 8461 PKR, 8473 PKS, 8452 PKX, 8460 PPJ, 8502 PPL, 8520/8548 PPO, 8492 PPR, 8529 PPR, "
     "8634 PPR, "
     // traffic lists
     "8530 IAR, 8571 JNA, 8706 JOS, 8569 KFS, 8666 KLC, 8558/8618/8642 KPH, 8473 LYL, 8541 LYL, 8532 LZW, 8570 NRV, "
     "8457 OFJ, 8622 PCH, 8694 PJC, 8730 PKD, 8742 PKE, 8686 PKF, 8686 PKF2, 8730 PKK, 8520/8548 PPO, "
     // markers
     "8380 IAC, 8530 IAR, 8530 IAR, 8649 ICB, 8486 IDQ, 8685 IRM, 8663 JJH, 8571 JNA, 8542 KHK, 8585 KUQ, 8585 KUQ, "
     "8447 L2B, 8690 LOL, 8457 LSA, 8830 LSD, 8564 LZL, 8684 LZL, 8676 LZS, 8030 NAA, 8090 NMN/NAM, 8470 NBA, "
     "8682 NMC, 8650 NMO, 8471 NMR, 8628/8459 NOJ, 8470 NPG, 8470 NPM, 8470 NSS, 8660 NXZ, 8470 NXZ, 8490 OBF4, "
     "8546 OBF4, 8527 OBY2, 8544 OLP, 8544 OMP, 8702 OSN, 8148 OVG, 8515 P2R, 8010 PBC, 8694 PJC, 8686 PKB, "
     "8445 PKC, 8705 PKC, 8694 PKM, 8705 PKN, 8765 PKP, 8445 PKT, 8542 PKX, 8542 PKX2, 8626 PKQ, 8626 PKC2, "
     "8626 PKN7, 8626 PKB20, 8461 PKD, 8461 PKD, 8694 PNK, 8462 PPO, 8462 PPL, 8462 PPJ, 8310 PPR, 8000 PUB, "
     "8653 PZN, "
     // SITOR markers
     "8418 IAR, 8594 LSD836, 8421/8423 LZW, 8718 NMO, "
     // fleet broadcasts and naval coast tapes
     "8148 OVG, 8010 PBC, 8486 IDQ, 8151 IGJ, 8030 LOL, 8250 NPG, 8150 NPN, 8872 NPO, 8570 NRV, 8030 NSS, 8614 NBA, "
     // calls closed at once
     "8690 JFX, 8195 LOK, 8110 LOR, 8030 LOL, 8870, 8870, 8502 NIK, 8663 JJH, 8457 OFJ, 8687 KTK, "
     // hand-keyed calls
     "8030 LOR, 8582 PNME5, "
     // bulletins and other procedures
     "8548/8628 JFA, 8508 JFM, 8682 JFW, 8017 JJC20, 8526 JMC4, 8492 JNA, 8030 LOL, 8690 LOL, 8830 LSD, 8030 NAA, "
     "8920 NAA, 8090 NSS, 8770 NPG, 8030 NSS, 8920 NAA, 8090 NAM, 8030 NSS, 8110 LOR, 8650 OBC3, "
     "8622 PCH (pch_px), 8622 PCH (pch_blind), 8462 (brasil_wx), 8550 PWZ33, 8550 PWZ33"},
};

// Checks the plan against the keys above, using the band_keys helpers.
TEST(Band8Keys, RowsMatchTheirKeysBothWays)
{
    // The mismatches are compared as a report string against "", so a failure prints the whole
    // report in the assertion message rather than a bare count.
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_8_plan, keys)), "");
}

// Checks the other side of the pairing: a heading added to the plan without a stretch in keys
// fails here, even if it has no rows of its own.
TEST(Band8Keys, EveryHeadingIsAStretchOfTheKeys)
{
    // Walks every row by index, from 0 up to plan_size, so headings and entries are both visited.
    for (int i = 0; i < plan_size(band_8_plan); i++) {
        const band_row& r = plan_row(band_8_plan, i);
        // Only heading rows are checked, and the "background" heading is skipped because keys has
        // no stretch for it. r.key is wrapped in std::string so == compares characters.
        if (r.kind != row_kind::heading || std::string(r.key) == "background") continue;
        bool listed = false;
        // A plain scan over both stretches with no early exit; listed stays true once any heading
        // string equals the row's key.
        for (const stretch_keys& s : keys) listed = listed || std::string(s.heading) == r.key;
        // Streaming r.key names the unlisted heading in the failure output.
        EXPECT_TRUE(listed) << r.key;
    }
}

}  // namespace
