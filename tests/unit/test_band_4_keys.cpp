// The rows of the 4000-4999 kHz band plan against the table of its keys,
// stretch by stretch, both ways: a missing, doubled or misplaced row fails.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"
#include "bandplan/evaluator.h"

namespace {

using band_keys::stretch_keys;

// One entry per heading of the plan, in the plan's order, each pairing the heading's text with a
// single comma-separated string of the keys its rows must carry. A key is a kHz and a call;
// several kHz joined by a slash form one key, and some keys carry only a kHz or a note in
// brackets. An entry written more than once, such as 4015 NAA four times, is listed once per
// occurrence. The stretches with an empty string still have to stand here so that the heading test
// below finds them.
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
    {"coast stations L to R",
     "4241 LGW, 4268 LPD, 4229 LYL, 4314 LZW, 4221 ODR, 4271 OFJ, 4298 OST, 4291 OST, 4303 OXZ, 4319 OXZ, 4250 PCH, "
     "4251 PPJ, 4311 PPL, 4237 PPO, 4248 PPR, 4343 RKLM, 4266 RUF9, "
     "4229 LYL, 4314 LZW, 4271 OFJ, 4250 PCH, 4334 PJC, 4237 PPO, "
     "4216 NRV, 4211 OXZ, "
     "4304 L2B, 4304 L2X, 4262 LZL, 4308 MGJ, 4498 MTO, 4015 NAA, 4015 NAA, 4015 NAA, 4015 NAA, 4235 NBA, 4326 NMC, "
     "4010 NPG, 4725 NPG, 4235 NPG, 4390 NPG, 4390 NPM, 4235 NPM, 4235 NSS, 4235 NXZ, 4260 OBF4, 4291 OBY2, 4271 OFJ, "
     "4329 OMP23, 4312 OSN, 4637 OVK, 4247 P2R, 4230 PBC, 4334 PJC, 4238 PKR, 4321 PPO, 4321 PPL, 4321 PPJ, 4307 PWB33, "
     "4255 PZN, "
     "4535 NDT, 4623 NGR, 4385 NPG, 4515 NPG, 4436 NPM, 4436 NPN, 4955 NPN, 4445 NPO, 4584 NST, 4352 NBA, 4230 PBC, "
     "4390 NAA, 4015 NAA, 4015 NSS, 4390, 4321, 4289 PWZ33, 4289 PWZ33, 4250, 4250, "
     "4039, 4425, 4807, 4101, 4517, 4973, "
     "4856 LOL, 4251 LZR, 4815 RIW, 4645 RIW, 4878 RIW, 4491 LOK, 4045 LOR, 4605 LOR, 4800 LOR, 4816 LOR, 4856 LOR, "
     "4895 LOR, 4220 RPM, "
     "4051 RAL2, 4007 RCV, 4079, 4115 RJH41, 4909/4057 RMP, 4499 RMP, "
     "4979 RAL2, 4079 RAL2, 4909 RAQ51, 4530 RIQ83, 4804 RIT, 4810 RMAE, 4810 RMAE, 4530 RMDG, "
     "4055 RCV, 4264 RCV, 4446 RIW, 4815 RIW, 4206 RIW, 4575 RIW, 4645 RIW, 4878 RIW, 4024 RJD69, 4366 RJS, 4048 RJS, "
     "4944 RMP"},
    {"coast stations S to 9",
     "4299 SAG, 4337 SPH, 4272 SPH, 4319 SPH, 4223 SVB, 4327 SVF2, 4253 TAH, 4224 TCR, 4349 UCE5, 4245 UDB2, 4290 UFJ, "
     "4241 UFL, 4345 UFM3, 4245 UFN, 4277 USO5, 4265 USU, 4330 UUI, 4285 VCS, 4293 VCS, 4272 VID, 4228 VIM, 4229 VIP, "
     "4323 VIP, 4245 VIS, 4233 VRX, 4301 VWM, 4238 WCC, 4244 WKM, 4257 WLO, 4346 WMH, 4294 WNU, 4310 WNU, 4322 WPA, "
     "4270 WPD, 4268 XFQ, 4343 XSD, 4259 XSG, 4271/4342 XSG, 4290 XSG, 4310 XSI, 4295 XSJ, 4314 XSM, 4222 XSN, "
     "4293 XSO, 4228 XSP, 4340 XSQ, 4266 XSR, 4274 XSU, 4283 XSV, 4338 XSW, 4315 XVG, 4335 YLQ, 4335 YLQ (two branches), "
     "4346 YUR, 4222 YVG, 4352 YVG, 4302 ZAD, 4277 ZLW, 4317 ZSC, 4282 3BM, 4346 9AR, 4322 9VG, "
     "4299 SAG, 4272 SPH, 4253 TAH, 4224 TCR, 4417, 4349 UCE5, 4245 UDB2, 4245 UFN, 4265 USU, 4235 VAI, 4285 VCS, "
     "4293 VCS, 4229 VIP, 4323 VIP, 4233 VRX, 4238 WCC, 4244 WKM, 4257 WLO, 4346 WMH, 4294 WNU, 4310 WNU, 4322 WPA, "
     "4270 WPD, 4268 XFQ, 4290 XSG, 4338 XSW, 4346 YUR, 4317 ZSC, 4346 9AR, 4322 9VG, "
     "4247 SAB, 4217 SPB, 4213 SVT, 4209 TAH, 4215 WLO, "
     "4545 SXA32, 4294 SXA34, 4560 SXB, 4527 SXA33, 4610 SXH3, 4315 UFH, 4345 UFM3, 4235 VAI, 4285 VCS, 4316 VHI, "
     "4318 VIT, 4318 VIT, 4286 VIX, 4268 VTH, 4238 VTP, 4343 WLO, 4268 XFC, 4225 XFM, 4285 XFU, 4346 XFU, 4313 ZBH, "
     "4605 ZLO, 4301 ZPK, 4352 ZRH2, 4245 ZRQ, 4291 ZSC, 4283 ZSJ2, 4282 3BM, 4304 6WW, 4575 6WW, 4239 9MB, "
     "4610 SXH, 4275/4547 TBA, 4260 TBA, 4275/4547 TBA, 4260 TBA2, 4354 TBB, 4065 TBO, 4551 TBU, 4331, "
     "4480 TJC, 4340 9GX, 4361 UGQ, 4230 4WD, 4351/4219 5OW, 4765 3VU, "
     "4231 S3E, 4349 S7Q, 4343 TUA, 4331 XSA2, 4343 YJM, 4287 5RS, 4275 UBA, 4223 UGH2, 4350/4290 UMA4, 4319 UPV, "
     "4020 UWG2, 4986 YPO, 4256 VIR, 4256 VIT, 4313 ZBH, "
     "4307 UMN/UMV, 4268 VTG, 4290 XSG, 4291 ZSC, "
     "4295 WAX, 4263 YKI, 4251 3VP, 4323 VIP (the announcement alone)"},
    {"navies and the ships' channels", ""},
    {"clandestine and naval signals", ""},
    {"aeronautical and air-force stations", ""},
    {"military stations", ""},
    {"diplomatic, number, utility, weather and time signals", ""},
    {"first historical block", ""},
    {"military nets", ""},
    {"background", ""},
};

// Checks the whole plan against the table in one pass, so a single failure can list every stretch
// that disagrees.
TEST(Band4Keys, RowsMatchTheirKeysBothWays)
{
    // mismatches collects what differs between the plan's rows and the keys, and report turns it
    // into text. Comparing that text with "" means a passing run has an empty report, while a
    // failing run prints the whole report as the actual value.
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_4_plan, keys)), "");
}

// Checks in one direction only: each heading row of the plan must appear in the table. A stretch
// in the table that the plan lacks is not caught here.
TEST(Band4Keys, EveryHeadingIsAStretchOfTheKeys)
{
    // Walks every row of the plan, headings and entries alike, by index.
    for (int i = 0; i < plan_size(band_4_plan); i++) {
        const band_row& r = plan_row(band_4_plan, i);
        // Only heading rows are checked; all other rows are left to the key comparison above.
        if (r.kind != row_kind::heading) continue;
        // Starts false for each heading and becomes true once any stretch matches it.
        bool listed = false;
        // Converting s.heading to std::string makes the test compare the text rather than two
        // pointers. After the first match the || skips the remaining comparisons, and listed stays
        // true.
        for (const stretch_keys& s : keys) listed = listed || std::string(s.heading) == r.key;
        // On failure the message names the heading that has no stretch, so the missing entry can
        // be added to the keys table.
        EXPECT_TRUE(listed) << r.key;
    }
}

}  // namespace
