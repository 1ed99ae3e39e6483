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
    {"aeronautical and military stations",
     // aeronautical fixed network (the sender)
     "9047 AVO2, 9047 AWC, 9047 AVY, 9204 AWM, 9204 AWD, 9265 3DN, 9265 T3T, 9265 T2U, 9265 T2V, 9962 PVR, "
     "9111 CQB, 9111 D4B, "
     // calls
     "9875 5AF, 9843 ZUJ, 9184 TLO, 9351 BPV, 9345 5VX, 9330 ETS, 9040 9PB, "
     // aeronautical weather
     "9360 OXS, 9880 ZWBE, 9422 ZWCG, 9925 ZWPA, 9043 ZWRF, "
     // air-force markers, and the markers of the QSO stations
     "9304 FDC, 9086 FDC7, 9295 FDC22, 9387 FDC23, 9125 FDG21, 9009 FDY, 9085 FDY, 9342 FDY, 9965 FDY, "
     "9028 MPU, 9020 MKD, 9031 MQP, "
     // military generators
     "9164/9951, 9367, 9008, 9028 MPU, 9020 MKD, 9031 MQP, 9037 MKL, 9151/9595, 9185, 9125, 9065 MRQ"},
    {"diplomatic, numbers and agent stations",
     // send_vvv
     "9006 DHM95, 9989 DHJ48, 9095 9EA73, 9095 9EB88, 9942 ONN36, 9165 ONN38, "
     // send_cond
     "9874 DHJ48, 9871 ONY27, 9088, 9142/9228/9350 NW, 9055/9160/9316/9358 NW, 9055 3P5, 9278 DFY, "
     "9160/9180 IPG71, 9273 LJA74, 9046 SPP353, 9198 ONN33, "
     // send_cond_bug
     "9088 ONN41, 9997 GOJ, 9274 YML2, "
     // calls and the SITOR marker
     "9040 HGX22, 9051 HGX23, 9257 HGX26, 9117 PCW2, 9115 PCW1, "
     "9934 SJV23, 9120 SJV23, "
     // numbers, flash, indicator
     "9084, 9141, 9167, 9295, 9381, 9346, 9773 BAWAR, "
     // diplomatic nets
     "9114 KNY32, 9956, 9191, 9085, 9126, 9333, 9075, 9180, 9426, 9106, 9294, 9236, 9327, 9341, 9946, "
     "9110, 9913, 9363, 9453, 9291, "
     "9919 AND6, 9929 SPP314, 9286 SPP316, 9045 SPP321, 9067 SPP321, 9072 SPP321, 9198 SPP322, 9046 SPP348, "
     "9297 SPP349, 9234 SPP355, 9278 SPP357, 9291, 9913, 9167 HBD22, 9168 HBD54, "
     // QRA markers
     "9273 OMZ, 9380 OMZ, 9224 KWL90, 9430 3MA"},
    {"telecom, press, cipher, weather and time-signal stations",
     // markers
     "9905 ATT, 9980 ATT, 9062 DBV36, 9795 DGJ79, 9117 CUA45, 9991 CUA, 9109 HGG21, 9310 LCB, 9980 LCJ, "
     "9980 LCJ, 9041 LCP, 9865 CQX35, 9419 CUC, 9415 PLV, 9186 hep9, 9050 FIT569, 9886 (figure 8), 9904 CPN35, "
     "9053 DBV27, 9967 DBV27, 9110 RGI24/RDZ77, 9297 dfr28 (dfr 28), 9312 (W), 9391 SOJ239, 9160 EG5W, "
     "9043 (K), 9058 (U), 9043 5YE, 9230 FLJ, 9231 XCH, 9290 LYT/LYR, 9458 ZKLF, 9460 JFH, 9983 LOK, "
     "9990 STK, 9313 (U), 9360 OXT, "
     // chats, tape, press
     "9310 LCB, 9980 LCJ, 9980 LCJ, 9041 LCP, 9419 CUC, 9825 ZIT, 9415, 9320, 9395, "
     // teleprinter call-ups
     "9140 RUU70, 9206 K8VR, 9940 VNJ, "
     // calls
     "9111 SNG205, 9354 (two calls), 9131 7RA20, 9225/9332 7RA20, 9930 A2P, 9106 VSD, 9392 RUQ, 9990 AYA, "
     "9050 9RP, 9105 XAX200, 9825 ZIT23, 9825 ZIT25, 9200 7XA20, 9105 XJD48, 9004 TJP78, "
     // numbers
     "9012/9323, 9155, 9330/9062, 9238, 9327, 9952, 9260, 9412, 9921, 9030, 9272, 9180, 9950, 9060, 9150, 9369, "
     // keyed once
     "9292/9698, 9050 9RP90, 9391 (pap), 9493 CRM5, "
     // weather and time signal
     "9160 BFP99, 9191 XNA, 9191 XKD/XKI, 9375 XJK, 9400 ZQD, 9996 RWM"},
    {"historical and wartime stations",
     // operators' chats
     "9338 CG, 9770 EAM, 9850 EAQ, 9260 GBK, 9160 JAB, 9175 JNU2, 9265 JUJ, 9420 JUO2, 9430 JUO, 9785 JNR3, "
     "9955 LCG, 9775 RKV, 9405 XDA, 9975 YAK, 9083 CNR3, 9083 CNR3, 9745 FZH, 9745 FZH, 9750 FZH, 9750 FZH, "
     // markers
     "9910 DHD, 9770 EAM, 9850 EAQ, 9210 ETC, 9375 FGJ1, 9375 FHK, 9375 FGE1, 9999 FHH, 9677 FVA, 9220 GIF/GIA, "
     "9445 GON, 9815 GOA, 9275 GOS, 9095 ICA, 9065 IRS, 9480 KET, 9010 KEJ, 9970 KAZ, 9990 KAZ, 9490 KEI, "
     "9955 LCG, 9000 RMGI/RGA, 9434 SAU, 9480 WDA, 9285 XTC, "
     // high-speed tapes (the tape after WJT's call stands in WJT's row)
     "9910, 9220, 9445, 9815, 9275, 9065, 9010, 9970, 9990, 9490, 9755, 9480, 9285, "
     // calls and exchanges
     "9000 FRF1, 9061 FJD, 9090 FXD, 9090 FXI, 9135 FYQ, 9375 FGW3, 9090/9060 TNL, 9089 WNA, 9000 FIC, 9000 FID, "
     "9620 FZS3, 9107 TGU, 9340 CIH, 9340 CIH, 9340 VEE, 9089 IEP, 9010 FRF1, 9231 LGS, 9066 IBF, 9755 WJA, "
     "9122 BYO, "
     // keyed once, and the radiotelegram
     "9677 CLA, 9755 WJA, 9480 WJT, 9859/9861 EAQ, 9490 KEI, "
     // generators
     "9025 RGE, 9500 RVB, 9171 SAM, 9175 SPE, 9811 VY, 9811 RQ, 9854 RGE, 9300, 9300, 9300, 9300, 9300, 9300, "
     "9300, 9320, 9320, 9320, 9129, 9200"},
    {"dated cipher exchanges and military cipher nets",
     "9577 JAS, 9301 UFA, 9688 TXW, 9911 AKC, 9433 XRM, 9663 AGY, 9917, 9081, 9087/9377/9888, 9808, 9757, 9287, "
     "9862, 9182, 9847, 9827"},
    {"background",
     // tuning carriers and random VVV calls
     "9093, 9974, 9119/9882, 9246/9339, 9792, 9444, "
     // rtlx (the station named in the text)
     "9417 BZP59, 9491 BZR69, 9193 BAA23, 9395 HMK21, 9942/9302 IBA, 9160/9898 NSY, 9082 MKG, "
     "9226/9113/9243 GYU, 9263/9254 MKK, 9136/9280/9100/9368 MKD, 9436 GXQ, 9797 YOJ27, 9463 JYF4, 9430 ZAT, "
     "9395 HMF84, 9197 A9M41, 9133 ZAA6, 9114 HGG31, 9935/9018 FUM, 9290/9375 FUV, 9075 FUB, 9060 RCU73, "
     "9208 6XM8, 9955/9828/9838/9844/9855 RYRYRY, 9330/9125/9132 XVN, 9950/9035 YZA, 9480 BJZ, "
     "9934/9115/9105/9210/9171/9087/9254/9838/9362/9885/9963 BAC, 9041/9420 BZC, 9388/9440/9968 ZAA, "
     "9850 TASS, 9420 TASS, 9320 TASS, 9315 TASS, 9240 TASS, 9145 TASS, 9140 TASS, 9125 TASS, 9110 TASS, "
     "9090 LQB, 9143 9MY58, 9109 HGG21, "
     // rtlx_cond
     "9025 AIF, 9301/9070/9077 YKA, 9445/9370 UPOL, 9285/9240/9296/9943 HBE, 9275/9245 AWC, 9052 yav, "
     "9164/9087/9890 WARSZAWA (PTT WARSZAWA), 9050/9145/9027 ONY70, 9267 PWB33, 9297/9240 PVJ, 9208 OAG2, "
     "9830 A4C, 9003 GGGG, 9029 RYRY, 9122 MINURSO, 9948 EAE3220, 9898 NSY, 9084/9053/9147 GYA, "
     "9228/9061 GYA, 9215/9205 GYA, 9263/9241/9262 GYA, 9343/9380/9238 GYA, 9425/9436/9435 GYA, "
     "9485/9934/9437 GYA, 9092/9992 GYA, 9120 RYRYRY, "
     // data bursts and the fax
     "9063/9176/9232, 9336, 9401/9964, 9248, 9373/9975/9382, "
     // carriers
     "9770/9620/9750/9505/9535/9650/9675, 9515/9560/9585/9605/9635/9670/9680/9740, "
     "9530/9565/9575/9615/9645/9705/9725, 9510/9580/9590/9600/9630/9715/9735, "
     "9520/9545/9625/9640/9665/9685/9695/9710, 9595/9540/9555/9570/9655/9690/9700/9730, "
     "9745/9525/9550/9610/9660/9720/9765/9780/9805, 9501/9503/9523/9536/9544/9606/9616, 9410, 9320, "
     "9250/9200/9105/9148, 9265/9125/9180/9905/9210, 9290/9185/9095/9354/9490/9340/9436/9465/9835/9900, "
     "9260/9345/9380/9165/9445/9830/9195/9488/9892/9920, 9090/9005/9350/9940/9300, 9423, 9425/9435/9455/9495, "
     "9825/9815/9775/9760/9915, 9396/9895, 9370, 9460, 9820, 9064/9170, 9548, 9009, 9860, "
     // radar and interference
     "9949, 9020, 9890"},
};

TEST(Band9Keys, RowsMatchTheirKeys)
{
    EXPECT_EQ(band_keys::report(band_keys::mismatches(band_9_plan, keys)), "");
}

// Every heading of the plan is a stretch of the key table, and the plan keeps its form.
TEST(Band9Keys, EveryHeadingIsAStretch)
{
    EXPECT_EQ(band_keys::headings_of(band_9_plan).size(), std::size(keys));
    EXPECT_EQ(band_keys::report(band_keys::unlisted_headings(band_9_plan, keys)), "");
    EXPECT_EQ(plan_fault(band_9_plan), -1);
}

}  // namespace
