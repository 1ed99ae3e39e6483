// The pre-war army fixed nets: a net control (often WAR) works its
// outstations with W-calls, "QMM" traffic and indicator-group messages ("V"
// for "from"), and a training net passes short tactical procedure messages.
#pragma once
#include "stations/services/net_rows.h"

// The fixed nets, row 0 the net control.
extern const net_row5 usarmy_fixed_net_01[21];
extern const net_row5 usarmy_fixed_net_02[18];
extern const net_row5 usarmy_fixed_net_03[18];
extern const net_row5 usarmy_fixed_net_06[4];
extern const net_row5 usarmy_fixed_net_07[7];
extern const net_row5 usarmy_fixed_net_08[5];
extern const net_row5 usarmy_fixed_net_09[4];
extern const net_row5 usarmy_fixed_net_10[4];
extern const net_row5 usarmy_fixed_net_11[6];
extern const net_row5 usarmy_fixed_net_12[2];
extern const net_row5 usarmy_fixed_net_13[6];
extern const net_row5 usarmy_fixed_net_14[2];
extern const net_row5 usarmy_fixed_net_15[2];
extern const net_row5 usarmy_fixed_net_16[2];
extern const net_row5 usarmy_fixed_net_22[2];
extern const net_row5 usarmy_fixed_net_23[3];
extern const net_row5 usarmy_fixed_net_24[2];
extern const net_row5 usarmy_fixed_net_25[2];
extern const net_row5 usarmy_fixed_net_26[2];
extern const net_row5 usarmy_fixed_net_27[6];
extern const net_row5 usarmy_fixed_net_28[1];
extern const net_row5 usarmy_fixed_net_29[1];
extern const net_row5 usarmy_fixed_net_30[1];
extern const net_row5 usarmy_fixed_net_31[1];
extern const net_row5 usarmy_fixed_net_32[1];
extern const net_row5 usarmy_fixed_net_33[1];
extern const net_row5 usarmy_fixed_net_34[1];
extern const net_row5 usarmy_fixed_net_35[1];
extern const net_row5 usarmy_fixed_net_36[1];
extern const net_row5 usarmy_fixed_net_37[1];
extern const net_row5 usarmy_fixed_net_42[2];
extern const net_row5 usarmy_fixed_net_43[2];

// The stored message of station WVT, sent whole.
extern const char usarmy_wvt_001[274];
// The training net's stored messages.
extern const char usarmy_qtc_001[68];
extern const char usarmy_qtc_002[92];
extern const char usarmy_qtc_003[82];

// A fixed net of n rows, only when the UTC second is divisible by 3; keeps
// the caller's F1 keying. n = 1: the control's broadcast call forms;
// n >= 2: call-ups or a QMM message to an outstation; n below 1 queues
// nothing. Three cases in eight (n = 1) or nine go to usarmy_fixed_spec_msg,
// which queues nothing but for WVT.
void usarmy_fixed_net(const net_row5* net, int n);
// Station WVT (any case) sends its stored message and ends the signal;
// every other call does nothing.
void usarmy_fixed_spec_msg(const char* call);
// Training traffic, only when the UTC second is divisible by 6.
void us_mil_tng_tfc();
// A four-station call, receipts and a QMG exchange of the training net.
void usarmy_net();
