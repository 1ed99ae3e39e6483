#include "engine/carrier.h"
const int qsa_tab[6] = {1, 8, 16, 32, 64, 126};
void emit_sound(int, int) {}
void n0n(int) {}
void n0n_cond(int, int) {}
void tuning() {}
