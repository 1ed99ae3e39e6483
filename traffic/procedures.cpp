#include "traffic/procedures.h"
void hello() {}
void french_hello() {}
void bug() {}
void bug_off() {}
void f1() {}
void ss() {}
void hs() {}
void clg_cond(const char*, const char*, int) {}
void clg_cond_par(const char*, const char*, int, int) {}
void clg_cond_bug(const char*, const char*, int) {}
void clg_cond_f1(const char*, const char*, int) {}
void send_cond_bug(const char*) {}
void send_cond_f1(const char*) {}
void send_cond_bug_f1(const char*) {}
void send_stack_f1(const char*) {}
void send_still_f1(const char*) {}
void send_spark(const char*) {}
void vvv() {}
void random_vvv() {}
void random_vvv_bug() {}
void send_cond_bug_vvv(const char*) {}
void send_vvv(const char*) {}
void qsa_exchange(const char*, const char*, int) {}
void qsa_qra_qso(const char*, const char*, const char*, const char*) {}
void send_times(const char*, int) {}
void qtc_qsk(const char*) {}
void ts() {}
void ts2(const char*) {}
void ts3(const char*) {}
void tuning2(int, int) {}
void stn_list(const char*, int) {}
void stn_list_cond(const char*, int) {}
void stn_list_cond_par(const char*, int) {}
