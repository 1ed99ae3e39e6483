// Radio checks of military and government nets: a net control calls each
// outstation in turn and the two exchange signal reports. Each call queues
// one signal and ends it.
#pragma once
#include "stations/services/net_rows.h"

// Duplex checks, heard from the net control, over rows 0..n-1 of a net
// (row 0 the control). Modes 1-3 call the outstation once, twice or three
// times; another mode keys no exchange.
void duplex_fix_ncs(int n, const net_row5* table, int mode);
// The same keyed with F1, at tone 1300 and strength 3, keeping the other
// keying settings of the caller.
void duplex_fix_ncs_f1(int n, const net_row5* table, int mode);
// Duplex check heard from the outstations, each in its own voice.
void duplex_fix_osn(int n, const net_row5* table);
// Duplex checks of n random outstations, heard from the net control or from
// the outstations; modes 1-3.
void duplex_radiocheck(int n, int mode);
void duplex_osn(int n, int mode);
// Simplex check over rows 0..n-1 of a net, both sides heard in two voices.
// Modes 10, 12, 21-25, 27, 32, 41, 80; any other mode (the band plans also
// pass 1 and 26) keys no exchange: the signal holds only its closing pauses.
void simplex_fix_radiocheck(const net_row6* table, int n, int mode);
// Receipt for `call` (with its trailing blank), only when the UTC second is
// divisible by 5.
void qsl(const char* call);
// A second receipt form between two random stations, only on even UTC
// milliseconds; its arguments are not read.
void qsl(int, int, int);

// Duplex nets (rows of up to four characters).
extern const net_row5 _10tank_div[7];
extern const net_row5 _11tank_div[7];
extern const net_row5 _12tank_div[7];
extern const net_row5 _16tank_div[7];
extern const net_row5 _1ta[5];
extern const net_row5 _207_mr_div[7];
extern const net_row5 _21_mr_div[7];
extern const net_row5 _25tank_div[7];
extern const net_row5 _27_mr_div[7];
extern const net_row5 _2ta[6];
extern const net_row5 _3ta[4];
extern const net_row5 _47tank_div[7];
extern const net_row5 _7tank_div[7];
extern const net_row5 _94_mr_div[7];
extern const net_row5 _9tank_div[7];
extern const net_row5 central_th[8];
extern const net_row5 hq_th[5];
extern const net_row5 hungarian_army_11tank_div[6];
extern const net_row5 hungarian_army_7inf_div[9];
extern const net_row5 hungarian_army_8inf_div[6];
extern const net_row5 hungarian_army_9inf_div[7];
extern const net_row5 north_th[6];
extern const net_row5 russian_af_net_1[3];
extern const net_row5 southeast_th[6];
extern const net_row5 ukrainian_army_1[6];
extern const net_row5 west_th[6];

// Simplex nets (rows of up to five characters).
extern const net_row6 alg_moi_net[5];
extern const net_row6 argentinian_army[3];
extern const net_row6 caspian_flotilla_01[7];
extern const net_row6 cssr_min_tran[3];
extern const net_row6 czech_army_net1[5];
extern const net_row6 czech_army_net2[5];
extern const net_row6 ddr38_111_1_day[8];
extern const net_row6 ddr38_111_1_night[8];
extern const net_row6 ddr_fn_36_110_day[19];
extern const net_row6 ddr_fn_36_110_night[19];
extern const net_row6 ddr_fn_37_111_2_day[10];
extern const net_row6 ddr_fn_37_111_2_night[10];
extern const net_row6 ddr_fn_39_121_day[5];
extern const net_row6 ddr_fn_39_121_night[5];
extern const net_row6 ddr_fn_60_111_3_day[8];
extern const net_row6 ddr_fn_60_111_3_night[8];
extern const net_row6 ddr_fn_61_112_day[12];
extern const net_row6 ddr_fn_61_112_night[12];
extern const net_row6 ddr_fn_63_122_day[4];
extern const net_row6 ddr_fn_63_122_night[4];
extern const net_row6 jasdf_net_1[6];
extern const net_row6 jasdf_net_2[5];
extern const net_row6 jasdf_net_3[8];
extern const net_row6 jsdf_net_1[5];
extern const net_row6 nato_net_01_[10];
extern const net_row6 oer_moi_net[9];
extern const net_row6 raf_hfdf_net[5];
extern const net_row6 raf_net_001[8];
extern const net_row6 raf_net_014[8];
extern const net_row6 raf_net_024[7];
extern const net_row6 ral2_net_01_[6];
extern const net_row6 ral2_net_02_[5];
extern const net_row6 rjf94_net_01_[5];
extern const net_row6 rjf94_net_02_[3];
extern const net_row6 rmw_net[5];
extern const net_row6 rmw_net_2[8];
extern const net_row6 rqo61_net[7];
extern const net_row6 rtk_net[8];
extern const net_row6 rus_17_air_army_day_net[7];
extern const net_row6 rus_17_air_army_night_net[7];
extern const net_row6 rzd2_net[4];
extern const net_row6 tunisia_diplo[18];
extern const net_row6 umi2_net_[4];
extern const net_row6 wogl_net[5];
extern const net_row6 zhp_net_[6];
