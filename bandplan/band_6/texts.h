// The stored texts of the 6 MHz band plan, also sent by later band plans.
//   gka_propagation: sent as it stands;
//   lotto_ofj: a dated text, filled with the day of the month;
//   qtc_204: sent as it stands.
#pragma once

#include "stations/maritime/dated_text.h"

extern const char gka_propagation[];
extern const dated_text lotto_ofj;
extern const char qtc_204[];

// Of this plan only (sent whole or filled where they stand):
//   rmp_warning: RMP's navigational warning, day and hour + 3 (D h+3).
extern const dated_text rmp_warning;
//   ymb25_bulletin: day and hour twice, then the month's name (D h D h M).
extern const dated_text ymb25_bulletin;
//   wfa_reply, rpx_reply: the long replies of the polar exchange at 6976 kHz;
//   rpx_chronicle_12 (its first part) and rpx_chronicle_12_end, sent as one
//   signal, and rpx_chronicle_13: the polar station's chronicle.
extern const char wfa_reply[];
extern const char rpx_reply[];
extern const char rpx_chronicle_12[];
extern const char rpx_chronicle_12_end[];
extern const char rpx_chronicle_13[];
