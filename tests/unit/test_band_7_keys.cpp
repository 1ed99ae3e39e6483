// The rows of the 7 MHz band plan against the keys of its stations, stretch
// by stretch: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

using band_keys::stretch_keys;

// Four stretches in the same form as the band 6 table: adjacent literals joined into one
// comma-separated string, whose items are a kHz (or two, as 7530/7954) with an optional key.
// Background appears here as a stretch whose string is empty, so it carries no items.
const stretch_keys keys[] = {
    {"coast stations",
     "7522 A9M, 7542 OST, "
     "7705 AOK, 7454 AOK, 7314 ARN, 7345 CCS, 7432 CCS, 7438 CCS, 7443 CCS, 7351 CTD, 7351 CTH/37/70, "
     "7351 CTH/33/37, 7351 CTH33/37/70, 7564 CTH, 7511 CTN, 7500 CTQ2/3, 7926 EAL/EBK, 7620 GZU, 7770 GYU, "
     "7955 HSA, 7967 JWT, 7951 JXU, 7465 LBJ, 7504 NMN/NAM/NAR/NGR/NRK/GXH/AOK, "
     "7705 NMN/NAM/NAR/NGR/NRK/GXH/AOK, 7537 NMR, 7705 NST, 7065 NPG, 7506 OVG, 7920 OVK, "
     "7705 AOK, 7535 AOK, "
     "7535 AOK, 7495 NAM, 7428 NDT, 7445 NDT, 7354/7780 FUG, 7555 FUG, 7605 FUM, 7302 IDR3, 7506 OVG, "
     "7776 COY851, 7570 OZL, 7964 PWH, 7964 PWF77, 7964 PWS55, 7964 PWW55, 7964 PWY88, 7360 LOR, 7665 OVC, "
     "7371 NXZ7, 7506 OVH"},
    {"navies",
     "7467 RIT, 7632 RJS, 7838 RIW, 7844 RIW, 7640 RIW, 7629 RIW, 7622 RMP, "
     "7814 RJE65, 7696 RIW, 7640 RIW, "
     "7213 RIE83, 7522 RHY48, 7549 RJI63, 7558 RMXV, 7640 RMGZ, "
     "7406 RCC, 7664 RIW, 7444 RMP, 7537 RCV, 7002 RIW, 7055 RIW, "
     "7944 RIW, 7525 LCU, 7944 COY851, 7114 RJC23, 7192 RGV82, 7801 RHV42, "
     "7765 UUT, 7825 VIX, 7990 VIX, 7864 3SP, 7500 NRUI, "
     "7861, 7530/7954, 7878, 7812, 7915, 7083, 7321, 7647, 7849, 7909, 7308 6WW, 7308 FUG, 7675, "
     "7189/7526, 7357, 7852, 7521, 7137, 7216, 7508, 7642, 7841"},
    {"aeronautical and military stations",
     "7550 5HX, 7550 5HX, 7670 T3T, 7700 AVO2, 7700 AWT, 7722 5ST, 7725 3DN, 7777 ZUJ, 7777 ZUJ, 7777 5YD, "
     "7902 5SN, 7905 5AH, 7912 HAM, "
     "7386 A2FT, 7905 5AH, 7670 5VX, 7450 GFN4, 7641 !PL, 7693/7750 ONY27, 7301 MUY, 7777 ZUJ, 7810 CAK, "
     "7692 FIZ1, 7692 FGU3, 7215 ZWMV, 7415 FHZ, "
     "7832 9GC, 7500 3XM, 7399 FDC, 7472 FDC, 7572 FDC, 7834 FDC, 7378 FDC3, 7408 FDC7, 7805 FDC23, 7378 FDE2, "
     "7638 FDE14, 7476 FDG, 7820 FDG, 7541 FDG21, 7514 FDG26, 7817 FDI, 7855 FDI8, 7488 FDI22, 7602 FDI22, "
     "7739 FDI22, 7313 FDY, 7470 FDY, 7507 FDY, 7591 FDY, 7317 GEH, 7827 ONY27, "
     "7980, 7980 RJF94, 7402, 7369, 7879 ONY27, "
     "7319, 7942, 7997, 7018, 7635, 7959, 7088, 7311, 7633, 7890, 7950, 7071, 7095, 7373, 7857, 7910, 7987, "
     "7913, 7994, 7988, 7925, 7439, 7421"},
    {"background", ""},
};

// Unlike the band 6 test, the mismatch list is tested for emptiness rather than its report
// compared with an empty string.
TEST(Band7Keys, RowsMatchTheKeysBothWays)
{
    // The result is held once, so the same lines decide the test and fill its message.
    const auto lines = band_keys::mismatches(band_7_plan, keys);
    // gtest evaluates the streamed message only when the expectation fails, so report runs only on
    // a non-empty result and its text becomes the failure message.
    EXPECT_TRUE(lines.empty()) << band_keys::report(lines);
}

// A separate check of the plan's own structure: plan_fault must return -1 whether or not the keys
// match.
TEST(Band7Keys, PlanIsWellFormed) { EXPECT_EQ(plan_fault(band_7_plan), -1); }

}  // namespace
