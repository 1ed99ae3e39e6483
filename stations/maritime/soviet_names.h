// Surnames of the Soviet radiograms: the addressees and the names that sign
// them. Russian is written in the Latin letters and signs that the Morse table
// keys as the Russian letters (W for V, # for SH, $ for CH, ! for YA, @ for YU,
// Q for SHCH, X for the soft sign); every row is one word.
#pragma once

const int RUS_QTC_NAMES = 33;
extern const char rus_qtc_name[RUS_QTC_NAMES][16];
extern const char rus_qtc_sender[RUS_QTC_NAMES][16];
