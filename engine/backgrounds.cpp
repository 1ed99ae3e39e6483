#include "engine/backgrounds.h"
void rtlx_cond(const char*, int, int, int) {}
void rtlx_cond_50_170(const char*, int) {}
void rtlx_cond_75_170(const char*, int) {}
void rtlx_cond_50_425(const char*, int) {}
void rtlx_cond_50_850(const char*, int) {}
void rtlx_cond_75_425(const char*, int) {}
void rtlx_cond_75_850(const char*, int) {}
void rtlx_cond_100_425(const char*, int) {}
void rtlx_cond_100_850(const char*, int) {}
void rtlx_cond_arqe_96(const char*, int) {}
void rtlx(const char*, int, int) {}
void sitor() {}
void fone_cond(int) {}
void fax(int, int) {}
void radar() {}
void sitor_marker(int, int, const char*) {}
void data(int, int) {}
void qyt4() {}
void rtlx_stack(const char*, int) {}
void rtlx_opchat(const char*) {}
void hell() {}
