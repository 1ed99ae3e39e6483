// The rows of the 8000-8999 kHz band plan against the table of its keys,
// stretch by stretch, both ways: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include <string>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

using band_keys::stretch_keys;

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
};

TEST(Band8Keys, RowsMatchTheirKeysBothWays)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_8_plan, keys)), "");
}

TEST(Band8Keys, EveryHeadingIsAStretchOfTheKeys)
{
    for (int i = 0; i < plan_size(band_8_plan); i++) {
        const band_row& r = plan_row(band_8_plan, i);
        if (r.kind != row_kind::heading || std::string(r.key) == "background") continue;
        bool listed = false;
        for (const stretch_keys& s : keys) listed = listed || std::string(s.heading) == r.key;
        EXPECT_TRUE(listed) << r.key;
    }
}

}  // namespace
