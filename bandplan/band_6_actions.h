// Actions of the 6 MHz band plan that several of its rows share.
#pragma once

// The Finnish lottery result, numbered with the day of the month.
void ofj_lotto();
// EAT's call: its CQ marker when the minute's chance holds, else its small-station call.
void eat_call();
