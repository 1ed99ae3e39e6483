// Military message traffic in cipher groups: the NATO-style message and its
// exchange, indicator-group messages, a numbers broadcast, V-run calls,
// simplex message passing, a Polish military message, a US linear net and
// a weak military call-up.
#pragma once
#include "stations/services/net_rows.h"

// The nets of usa_linear_net (row 0 first).
extern const net_row5 usarmy_6corps_net[6];
extern const net_row5 usarmy_15corps_net[5];
extern const net_row5 usarmy_6army_groups_net[3];
extern const net_row5 french_army_2corps_net[2];

// A message of 10-39 letter groups with its date-time-group header; ends
// the open signal. Sets gr.
void nato_qtc(int number, char precedence);
// Two stations of letter-digit-letter calls pass a message: two signals.
void nato_qso();
// Appends the indicator (ind joined to a random group, or two random groups
// when ind is empty), count - 4 groups of group5l(mode) and the indicator
// again; the signal stays open. The indicator stays in str2, its first
// random group in str3.
void indicator_qtc_nosend(int mode, int count, const char* ind);
// indicator_qtc_nosend, ended with " K", in the caller's parameters.
void indicator_qtc(int mode, int count, const char* ind);
// Four numbered messages of 100 groups, Sunday to Thursday only.
void fav22();
// A call of three characters with a V run.
void linear_call(const char* call);
// Two random stations pass a qtc5l message, only on even UTC milliseconds.
void simplex_qtc(int mode, int flags);
// A hand-keyed Polish military message, only with cond(3). Sets nr and gr.
void pol_mil_qtc5l();
// A net control of rows 0..n-2 of `table` sends an indicator message, only
// when the UTC second is divisible by 3; n below 2 queues nothing.
void usa_linear_net(const net_row5* table, int n);
// Only when the UTC milliseconds are divisible by 8: in an odd minute an
// operator's tuning carrier in the open signal (no signal is ended and the
// band plan is not run again), in an even minute a weak two-station call-up.
void low_pwr_mil();
