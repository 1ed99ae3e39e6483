// Air-force radio nets: a weather broadcast in code, a net control working
// an outstation, a tactical air force message, a Polish air force exchange,
// a synoptic broadcast in F1, a French three-station Z-code exchange and an
// Australian air force's air-ground and air-to-air calls. Each queues at
// most one signal.
#pragma once
#include "stations/services/net_rows.h"

extern const net_row5 raaf_net_001[12];  // row 0 the net control
extern const char raafqtc001[96];        // the stored air-ground message

// Only at UTC minutes 0-4 and 30-34.
void RAF_Main_Weather_Code();
// The net control `ncs` calls a random outstation.
void raf_qso(const char* ncs);
// Call pair i (0..3), only when the UTC minute is divisible by 3.
void aeaf_msg(int i);
// Only on even UTC seconds while HIST is on; leaves gr at 5.
void pol_af();
// Only when the UTC minute is divisible by 5; keeps the caller's keying.
void rea4();
// Only with cond(5).
void faf();
void raaf_a2g();
void raaf_a2a();
