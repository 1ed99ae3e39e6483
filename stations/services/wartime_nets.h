// Wartime and intelligence nets: the security service's regional stations,
// the army nets of radio checks and messages, a low-level army signal, the
// air-force ground net and aircraft, and the direction-finding net keyed
// with a day key. Each queues at most one signal and ends it itself.
#pragma once
#include "stations/services/wartime_tables.h"

// The direction-finding net's texts: the day key, the plain frequency (then
// the bearing) and the keyed frequency, five figures each.
extern char kbuf[6], pbuf[6], cbuf[6];

// Minute divisible by 5: row n of nkvd_net_hq calls row n of nkvd_net_reg
// (n outside 0-29 takes the nearest row).
void nkvd_2(int n);
// Minute divisible by 5.
void nkvd_3(const char* call);
// Second divisible by 3: row 0 checks rows 1..n-1, or (minute divisible by 3)
// row n sends a message; n is held to the table's filled rows.
void wehrmacht_net(const char (*table)[4], int n, int mode);
// Second divisible by 7.
void wehrmacht_low_level();
// Second divisible by 4: one of the table's 36 calls.
void luftwaffe(const char (&table)[LUFTWAFFE_ROWS][4]);
// Second divisible by 4.
void luftwaffe_acft();
// Minute divisible by 3.
void peleng_network();
// A keyed bearing into pbuf (kbuf holds the day key).
void bearing();

// Called by no band plan: second divisible by 3 sets speed and strength and
// queues nothing; the arguments are not read.
void wer_corps(const char* table, int n, int mode);
