// The numbered naval broadcasts of 4XZ and HFV: marker tapes, announcement
// and traffic lists and messages numbered from the day of the month.
#pragma once

#include "stations/maritime/dated_text.h"

// The marker tapes.
extern const char marker_4xz[];
extern const char marker_hfv[];

// The FM 46 analysis: the number (NR), the two calls (S, S2) and four
// figures as characters (NR2 ... NR5).
extern const dated_text fm46_template;

// hfv_tfclist keeps at most this many calls.
const int HFV_MAX_ROWS = 20;

// Nothing with cond(13); else speed 24, tone 1000, strength 4, nr = day x 42
// and by the clock: even hours the lists and the analysis, odd hours the
// marker tape. 0 or 1 signal.
void _4xz();
// lines - 1 announcement lines numbered from `first` (the global nr is set
// to it and advances). One signal.
void anouncements_4xz(int lines, int first);
// count - 1 messages numbered from `first` (the global nr advances). One signal.
void _4xz_qtc_v_format(int count, int first);
// The FM 46 analysis with the number `first`. One signal.
void fm46_4xz_msg(int first);
// The traffic list of `count` (at most 20) random calls numbered from
// `first`, then the messages. One signal at speed 24, tone 900, strength 4.
void hfv_tfclist(int first, int count);
// The marker tape at speed 26, tone 900, strength 4.
void hfv_tape();
