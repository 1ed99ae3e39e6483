// The keys of the band plan of 5000-5999 kHz, stretch by stretch, matched
// against its rows both ways.
#include <gtest/gtest.h>

#include "band_keys.h"
#include "bandplan/bandplan.h"

namespace {

using band_keys::stretch_keys;

// Keys for band_5_plan, grouped under a label per stretch. Each stretch holds one string of
// comma-separated entries. An entry is a kHz, or several kHz joined by slashes (as in 5033/5435
// OVK or the long low_pwr_mil list). It may be followed by a call sign or a parenthesised name, or
// stand as a bare kHz. Some entries repeat word for word, such as 5917 AOK or the runs of 5130 and
// 5224 among the wartime nets. The test below requires band_keys::mismatches to find nothing
// between this table and the plan. So removing a repeat, merging slash-joined kHz or renaming a
// call here without the matching change to the plan is expected to fail it.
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
    {"navies",
     "5525/5530 (old_vsl_qtc), 5112 (polish_navy), 5413 (bangladesh_navy), 5810, 5009 RBEG, 5015 RCC, "
     "5016 (fm_13), 5391, 5467, 5018 RJE65, 5028 RHY50, 5066 RHI99, 5081 RDA97, 5086 RFE76, 5094 RMGB, "
     "5129 RBIZ, 5079 RFFH, 5171 RCV, 5456 RMP, 5235 RMP, 5805 RMP, 5774 RIT, 5461 RCIG, 5882 RJD93, "
     "5984 RKN64, 5063 RGR79, 5115 RMZW, 5232 RGL85, 5345 RJD69, 5745 RJC66, 5986 RFK99, 5650 (uboot), "
     "5101 (old_polish_navy), 5371 (old_polish_navy_rcvr), 5345 (algerian_navy), 5447, 5941, "
     "5252/5292 (spanish_navy), 5275/5826, 5278 (russian_navy_2ww_nf_bf), 5032 (russian_navy_2ww), "
     "5331/5691 (rand_jap_mil_call), 5279 (rn_drill_msg), 5778, 5818 (german_navy), 5123 (taiwan_navy), 5433, "
     "5823 (undef_naval_nato)"},
    {"aeronautical stations",
     "5659 OKL, 5702 ZAT, 5085 AVO2, 5085 AWM, 5085 AVS, 5085 PVR, 5854 AVO2, 5776 AWM, 5780 AWB, 5819 AVN, "
     "5819 AVN, 5377 5AH, 5810 5AH, 5737 5AF, 5455 Z2A, 5240 3DN, 5740 FKP, 5740 5YD, 5740 5YD, 5221 9GC, "
     "5496 CXK, 5820 3BN, 5170 5VX, 5906 9PB, 5451 YRN, 5451 YRF, 5848 TUH, 5540 LZY, 5263 FSV, 5263 FSR, "
     "5499 YUAFF, 5501 YUL, 5485 YUH, 5638 YRIMM, 5638 YRITD, 5882 FGU3, 5085 FGG6, 5580 IKA, 5830 FNC, "
     "5836 FON, 5520 DDK, 5750 ZWPA, 5830 OPO, 5769 (a bolivia_aero call), 5150 VQW, 5810 TSE"},
    {"historic flights",
     "5135/5195 (german_fb), 5280 DEKKA, 5460 (the flight message), 5690 WRB, 5690 WBC, 5690 (panam_grace_net), "
     "5700 UDI, 5700 UUF, 5640 RBYO, 5660 RBFI, 5455 IRG"},
    {"numbers stations",
     "5203 (48SU), 5206 (call-up), 5230, 5230 (cut numbers), 5795, 5795, 5801, 5801, 5550, 5550, 5588, 5588, "
     "5682, 5682, 5555, 5633, 5633 UGT, 5542, 5756, 5770, 5241, 5380, 5488, 5600, 5644, 5719, 5755"},
    {"army nets",
     "5143 (cuban_army), 5258, 5465, 5466 ZBL, 5239 AJV5, 5050 A8B5, 5797 V2LG, 5319 SNJ3, 5333 SNJ3, "
     "5009 (czech_army_net1), 5258, 5226, 5182, 5000 (czech_army_net2), 5208 FAC20, 5312 FAM10, 5722 BT4G, "
     "5272 ZKJ2, 5272 FLR22, 5125 FCI21, 5281 (norwegian_army), 5283 (swiss_army), "
     "5066 (fav22), 5072, 5143, 5182, 5187, 5188, 5192, 5193, 5222, 5255, 5302, 5330, 5337, 5377, "
     "5051 AVNK, 5051 (radio check), 5358 H4IN, 5358, 5467 7$IZ, 5467, "
     "5151 DHJ48, 5478 DHJ48, 5823 DHJ48, 5872 DHJ48, 5877 DHJ48, 5052 JJV56, 5553 JWN, 5807 A2A, "
     "5005 (a2a_network_rc_ncs), 5175, 5115, 5305, 5005, 5605 (a2a_network_rc_osn), 5805, 5060, 5606, "
     "5077 MDVB, 5149 RGT77, 5268 RDL, 5293 RJT67, 5404 RDL, 5418 WEGI, 5757 WEGI, 5830 LR43, 5850 RLO, "
     "5867 RKS, 5280 NW, 5423 NW, 5477 NW, 5504 NW, 5817 NW, 5825 NW, 5410 SJY23, 5123 PABA, 5044 5W8"},
    {"weather broadcasts",
     "5025 IDM, 5025 IDM, 5025 ICO, 5025 ICO, 5662 ICJ, 5662 ICJ, 5085 RFN, 5127 5YE, 5172/5975 RKM/RKR, "
     "5234 (meteo_warszawa), 5263 FGB, 5263 FGJ, 5263 CNO, 5263 FSQ, 5340 HCQ, 5495 OHU, 5575 YRA, 5597 CHS25, "
     "5638 YRA, 5660 YRR, 5735 RTK50, 5761 RAZ/RKE, 5769 FGH, 5785 IMB, 5793 (gfa), 5806 ZKLF, 5810 HLL2/3, "
     "5825 IND, 5825 INB, 5825 INA, 5825 INM, 5849 OXT, 5849 OXT, 5909 BMB, 5909 BMB, 5915 ZLZ20, 5941 LMO, "
     "5907 LSV, 5240 XXF30, 5240 XXF, 5175 STK, 5880 DUM"},
    {"time signals",
     "5000 (ts), 5000 (n0n), 5000 MSF, 5000 BSF, 5000 IAM, 5000 IBF, 5000 HD2IOA (left open), 5004 RKM/RID, "
     "5450 IRG, 5450 ISG"},
    {"wartime nets",
     "5842 (wehrmacht_net), 5907, 5336, 5156, 5007, 5561, 5755, 5275, 5630, 5407, 5132, 5091, 5117, 5721, "
     "5981, 5571, 5248, 5284, 5039, 5459, 5675 (luftwaffe), 5524, 5153, 5464, 5048, 5191, 5633, 5918, "
     "5023, 5017/5223/5462/5686/5841 (luftwaffe_acft), 5173/5334/5543/5736/5991, 5500 (usarmy_fixed_net), "
     "5253 (us_mil_tng_tfc), 5300 LOM, 5850 FOZ, 5000 (code 51), 5060, 5060, 5060, 5130, 5130, 5130, "
     "5130, 5130, 5130, 5224, 5224, 5224, 5224, 5224, 5260 (code 32), 5272, 5272, 5272, 5272, 5272, 5272, "
     "5280, 5280, 5280, 5280, 5280, 5286, 5286, 5286, 5286, 5340, 5340, 5340, 5386, 5386, 5386, 5386, "
     "5386, 5769, 5769, 5769, 5769, 5769, 5769, 5779, 5779, 5779, 5779, 5779"},
    {"military nets",
     "5626 Q7V, 5935 (nato_qso), 5257, 5214, 5852, 5739 (nato_radio_silence), 5878 DHJ49, 5678 (nato_qtc_1), "
     "5789 (nato_qtc_2), 5871 Q9X, 5040 (british_army), 5209 JFD, 5284 POTN, 5037 (pol_mil_qtc5l), 5834, "
     "5271 RPR1, 5238 (army_short_rc), 5773, 5710, 5236, 5809, 5626, 5931 (katokana_qtc), 5259 HG4, "
     "5444 (vorlan_broadcast), 5329, 5212, 5107, 5298 (qsl), 5168 (duplex_radiocheck), 5269, 5294, 5821, 5912, "
     "5073 (duplex_osn), 5273, 5738, 5811, 5244 (simplex_qtc), 5765, 5228 KWMZ, 5219, 5243/5282 (rus_army_tng), "
     "5029 (nkvd_2), 5139, 5242, 5249, 5321, 5576, 5624, 5777, 5820, 5441 (peleng_network), "
     "5783 (duplex_fix_ncs), 5012, 5591 (duplex_fix_osn), 5421 LSW, 5379, 5436, 5791, 5839, 5939, "
     "5006, 5036, 5323, 5401, 5690, 5833, 5136 WLUD, 5389 LPND, "
     "5224/5079/5201/5272/5300/5099/5124/5227/5247/5352/5373 (low_pwr_mil), "
     "5695/5625/5575/5547/5551/5653/5727/5749/5874/5899/5947/5974"},
    {"background",
     "5004/5947 (tuning), 5495/5569, 5159/5837 (random_vvv_bug), 5274/5754, 5639 (random_vvv), 5332, "
     "5430 RVM45, 5055 JYF, 5740 HZN, 5731 YRR4, 5345 RSW71, 5344 9DM9, 5315 BJZ27, 5140 RWW73, 5785 BJZ, "
     "5269/5083 DHJ51, 5937 WBR, 5948 WSY, 5840 6XM8, 5750/5340/5004/5352 MUY, 5460/5360 RYRYRY, 5024 DER, "
     "5205/5844 BLM, 5240/5450/5390 YZA, "
     "5780/5848/5440/5285/5800/5935/5839/5309/5417/5473/5744/5763/5772/5815/5824 BAC, 5190 BZC, 5328 OEM, "
     "5097 KYODO, 5234 SOWR, 5828 JANA, 5830 TASS, 5470 TASS, 5410 TASS, 5830 YOG37, "
     "5434/5089/5787 (data), 5748/5792/5117/5217/5613 SUC, 5222/5913, 5176/5339/5863, 5461 (qyt4), "
     "5716 RYRY, 5702 RYRY, 5405 (fax), 5755, 5849, 5869/5890, 5018, "
     "5069/5341/5865 V, 5308 L, 5922 X, 5466 R, 5982 P, 5154 (cluster_beacon), 5306 W, 5307 F, 5795 K, 5890 K, "
     "5920 K, 5004 (n0n), 5010, 5015, 5020, 5025, 5030, 5038, 5047, 5745/5085/5050, 5052, 5055, 5068, "
     "5775/5094/5256, 5134/5815/5296, 5125, 5286, 5435, 5968, 5107 (radar), 5320, 5412 (undef_qrm), 5934"},
};

// The whole check rests on band_keys::mismatches comparing the plan's rows with every stretch of
// the table above. Nothing here walks the entries itself, so the parsing rules for an entry's kHz,
// call and parenthesised name are whatever that helper applies.
TEST(Band5Keys, EveryKeyNamesOneRowAndEveryRowAKey)
{
    // auto keeps whatever container mismatches returns. The test relies only on its empty() and on
    // band_keys::report accepting it.
    auto lines = band_keys::mismatches(band_5_plan, keys);
    // gtest evaluates a message streamed after EXPECT_TRUE only when the check fails, so report
    // runs just on a mismatch and costs nothing on a passing run. Because this is EXPECT rather
    // than ASSERT, the well-formedness test below still runs after a mismatch.
    EXPECT_TRUE(lines.empty()) << band_keys::report(lines);
}

// plan_fault on band_5_plan must return exactly -1 for this to pass. Any other value, including
// other negatives, fails, and the failure message shows the returned value beside -1.
TEST(Band5Keys, ThePlanIsWellFormed) { EXPECT_EQ(plan_fault(band_5_plan), -1); }

}  // namespace
