// The helpers of the band plan of 8000-8999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

// JJH's kana message: a header of nr, gr, the day and the hour and the sign
// that opens a kana text, then gr kana groups, in one signal.
void jjh_kana_message();
// RKLM's call, at two kHz by the half hour.
void rklm_coast();
// TJC's call to a newly drawn current ship, keyed with bug().
void tjc_ship_call();
// UCW4's announcement, its Russian list heading with the day and month, the
// blind broadcast and the sign-off, in one signal.
void ucw4_blind_broadcast();
// URL's call, at two kHz.
void url_coast();
// YLQ's call on its three kHz.
void ylq_coast_cq();
// ZRH and CXR exchange strength reports: one signal, two voices, on a
// semi-automatic key from fresh parameters.
void zrh_cxr_exchange();
// 9GX calls a newly drawn current ship with traffic, keyed with bug().
void nine_gx_call();
// A historic ship calls KUP, hand-keyed, from fresh parameters.
void kup_call();
// LSI calls a merchant ship of arg_vsl_cs at speed 17, from fresh parameters.
void lsi_call();
// 100 cut-number groups from fresh parameters, the tone raised by 800, at strength 1.
void cut_numbers_100();
// COL and RFNV in one signal: COL on a semi-automatic key, RFNV on a straight key.
void col_rfnv_exchange();
// DENNE's call for a message numbered 2 to 21, on a semi-automatic key.
void denne_qtc_call();
// 80 cut-number groups, the tone in force raised by 800.
void cut_numbers_80();
// The numbers message of 8231 kHz: its call-up, 18 fresh five-figure groups
// and its ending, in one signal.
void numbers_8231();
// GLK's exchange with a ship, on a semi-automatic key, in one signal.
void glk_exchange();
// RFG asks RTT to repeat message nr, in one signal.
void rfg_repeat();

