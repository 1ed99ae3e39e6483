/*
 * Defines the signal parameters; all start at zero except spacing 2, nr 24 and gr 20.
 */
#include "state/signal_params.h"

int spd, ton, qsa;
int _f1, rto, sz, katokana, hand, spark, spacing = 2, qrh, qsb, bw;
int spd1, spd2, spd3, spd4, spd5;
int ton1, ton2, ton3, ton4, ton5;
int qsa1, qsa2, qsa3, qsa4, qsa5;
int nr = 24, gr = 20;
