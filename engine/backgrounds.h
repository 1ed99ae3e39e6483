// Recorded backgrounds (teleprinter, SITOR, voice, facsimile, radar) and
// the keyed data-like signals.
#pragma once

// Teleprinter recordings: the text is never keyed; shift and speed only
// choose the recording; period 0 or a divisor of the UTC minute.
void rtlx_cond(const char* text, int shift, int baud, int period);
void rtlx_cond_50_170(const char* text, int period);
void rtlx_cond_75_170(const char* text, int period);
void rtlx_cond_50_425(const char* text, int period);
void rtlx_cond_50_850(const char* text, int period);
void rtlx_cond_75_425(const char* text, int period);
void rtlx_cond_75_850(const char* text, int period);
void rtlx_cond_100_425(const char* text, int period);
void rtlx_cond_100_850(const char* text, int period);
void rtlx_cond_arqe_96(const char* text, int period);
void rtlx(const char* text, int shift, int baud);

void sitor();
void fone_cond(int n);
void fax(int lpm, int width);
void radar();

// Keyed signals.
void sitor_marker(int tone, int speed, const char* text);
void data(int speed, int strength);
void qyt4();
void rtlx_stack(const char* text, int baud);
void rtlx_opchat(const char* call);
void hell();
