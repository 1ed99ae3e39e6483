// The rows of the 4000-4999 kHz band plan against the table of its keys,
// stretch by stretch, both ways: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

using band_keys::stretch_keys;

const stretch_keys keys[] = {
    {"coast stations A to K",
     // coast calls
     "4231 A7D, 4256/4284/4302 A9M, 4348 CBV, 4292 CUG, 4292 CUL, 4350 DAF, 4244 DAL, 4309 DAN, 4243 DHS, "
     "4236/4269 EAD, 4282 EQN, 4349 EQN, 4285 ESA, 4240 ESP, 4328 FFL, 4252 GKC2, 4259 HEB, 4277 HKB, 4325 HKC, "
     "4308 HLG, 4338 HPP, 4308 HZY, 4320 IAR, 4296 IQX, 4349 JCS, 4355 JCT, 4328 JOS, 4274 KFS, 4247 KPH, 4351 KSM, "
     // traffic lists
     "4256/4284/4302 A9M, 4292 CUL, 4346 CWA, 4236/4269 EAD, 4308 HLG, 4338 HPP, 4292 IAR, 4305 JNA, 4328 JOS, "
     "4274 KFS, 4247 KPH, "
     // SITOR markers
     "4210 A9M, 4262 HEC, 4212 IAR, "
     // markers
     "4325 AQP, 4322 CBM, 4228 CBV, 4766 CCS, 4766 CCS, 4249 CCM, 4298 CCV, 4271 CCV, 4255 CFH, 4268 CKN, 4358 CRX, "
     "4395 CTH, 4346 CWA, 4346 CWA, 4280 CWM, 4766 DHJ59, 4782 DHJ59, 4230 DHJ59, 4586 DHJ59, 4064 EBO, 4262 EQI, "
     "4328 FFL, 4328 FFL, 4298 FJA, 4455 FUB, 4001 GXH, 4558 GXH, 4246 GYC, 4301 GYC, 4301 GYC, 4334 GYS, "
     "4221/4608 GYU, 4295 GZC, 4534 HWN, 4295 HWN, 4308 HZY, 4292 IAR, 4292 IAR, 4280 IDQ, 4316 JJC, 4305 JNA, "
     "4562 JWT, "
     // naval coast stations
     "4255 CFH, 4268 CKN, 4301 GYC, 4054/4232 FUF, 4588 FUG, 4313 FUG, 4389 FUG, 4270 FUJ, 4645 FUV, 4333 FUX, "
     "4280 IDQ, 4615 IDR, 4227/4594 IGJ, 4455 FUB, 4534 HWN, 4295 HWN, 4315/4595 A3A, "
     // hand-keyed calls
     "4516 CTV, 4287 FJY, 4586 DHJ59, 4448 DHO35, 4043 EPC, 4292 EQK, "
     // bulletins and others
     "4261, 4328, 4286, 4286, 4286, 4001 GXH, 4298 JMC2, 4274 GKB, 4244 JGC, 4577 (jsdf_net_1)"},
    {"coast stations L to R", ""},
    {"coast stations S to 9", ""},
    {"navies and the ships' channels", ""},
    {"clandestine and naval signals", ""},
    {"aeronautical and air-force stations", ""},
    {"military stations", ""},
    {"diplomatic, number, utility, weather and time signals", ""},
    {"first historical block", ""},
    {"military nets", ""},
    {"background", ""},
};

TEST(Band4Keys, RowsMatchTheirKeysBothWays)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_4_plan, keys)), "");
}

TEST(Band4Keys, EveryHeadingIsAStretchOfTheKeys)
{
    for (int i = 0; i < plan_size(band_4_plan); i++) {
        const band_row& r = plan_row(band_4_plan, i);
        if (r.kind != row_kind::heading) continue;
        bool listed = false;
        for (const stretch_keys& s : keys) listed = listed || std::string(s.heading) == r.key;
        EXPECT_TRUE(listed) << r.key;
    }
}

}  // namespace
