// Actions of the 6 MHz band plan that several of its rows share.
#pragma once

// The Finnish lottery result, numbered with the day of the month.
void ofj_lotto();
// EAT's call: its CQ marker when the minute's chance holds, else its small-station call.
void eat_call();
// RMP's navigational warning, dated with the day and the hour + 3.
void rmp_warning_qtc();
// 9GX's list of the current ship, hand keyed.
void gx9_list();
// UCW4's blind broadcast: announcement, chat, the blind list and the close, one signal.
void ucw4_blind();
// Samsun Radio's weather bulletin, dated twice.
void ymb25_weather();
