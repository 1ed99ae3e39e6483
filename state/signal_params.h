// The signal parameters of the signal being composed, and the voices of an
// exchange inside one signal.
#pragma once

extern int spd, ton, qsa;
extern int _f1, rto, sz, katokana, hand, spark, spacing, qrh, qsb, bw;
extern int spd1, spd2, spd3, spd4, spd5;
extern int ton1, ton2, ton3, ton4, ton5;
extern int qsa1, qsa2, qsa3, qsa4, qsa5;
extern int nr, gr;
