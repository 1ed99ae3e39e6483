// The stored texts of the 6 MHz band plan, also sent by later band plans.
//   gka_propagation: sent as it stands;
//   lotto_ofj: a format, filled with the day of the month (%u);
//   qtc_204: sent as it stands.
#pragma once

extern const char gka_propagation[];
extern const char lotto_ofj[];
extern const char qtc_204[];
