// The rows of the 9 MHz band plan against the table of their keys, stretch
// by stretch: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

using band_keys::stretch_keys;

const stretch_keys keys[] = {
    {"maritime and naval stations",
     // markers
     "9994 CCS, 9667 CLA, 9335 CTN, 9091 CTH, 9086 CTD, 9324 CTD, 9000 DHJ59, 9096 DHJ59, 9874 GZU, "
     "9059/9485 GYC, 9112/9226 GYU, 9109 HSZ, 9800 LSI, 9250 NAA, 9250 NAA/NSS, 9090 NPM, 9090 NPG, 9318 NST, "
     "9821 NST, 9277 NPG, 9277 NPG, 9050 NMO, 9050 NMO, 9060 NKA, 9945 PBC, 9090 PJK5, 9060 TFJ, 9946 7CJ, "
     "9945 P5O, 9117 M, 9185 (a V call), 9071, 9343, "
     // hand-keyed calls
     "9101 CBY, 9169 COY895, 9280 RUZU, 9281 RJE56, 9215 UUT, 9192 RFH70, 9344 RFX56, 9985 LOK, 9014 ZMOH, "
     // keyed once, and the dialog
     "9425 NAA, 9946 7CB, 9136 RCC, "
     // naval coasts, time signals, SITOR
     "9935 FUF, 9215 FUG, 9290 FUJ, 9181 FUM, 9164 IDO, 9109 HSZ, 9425 NAA, 9050 NPO, 9250 NPO, 9157 HEC, "
     // Soviet and Russian navy
     "9099 RCC, 9044/9162 RIW, 9145 RIW, 9373 RMP, 9260, 9483 RMZW, 9534 RKA80, "
     // navy generators (9005 OVC: the open marker in odd hours, else the navy)
     "9263, 9040, 9005 OVC, 9005 OVC, 9432 OVG, 9136, 9114, 9241, 9169, 9202, 9330, 9392, 9881, "
     "9186 XCRV, 9094/9134"},
    {"background", ""},
};

TEST(Band9Keys, RowsMatchTheirKeys)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_9_plan, keys)), "");
}

// Every heading of the plan is a stretch of the key table, and the plan keeps its form.
TEST(Band9Keys, EveryHeadingIsAStretch)
{
    std::vector<std::string> headings;
    for (int i = 0; i < plan_size(band_9_plan); i++)
        if (plan_row(band_9_plan, i).kind == row_kind::heading) headings.push_back(plan_row(band_9_plan, i).key);
    EXPECT_EQ(headings.size(), std::size(keys));
    for (const std::string& h : headings) {
        bool found = false;
        for (const stretch_keys& k : keys) found = found || h == k.heading;
        EXPECT_TRUE(found) << h;
    }
    EXPECT_EQ(plan_fault(band_9_plan), -1);
}

}  // namespace
