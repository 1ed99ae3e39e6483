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
