// The stored texts and tables of the band plan of 8000-8999 kHz, all sent
// as they stand.
#pragma once

// A seafarers' union's weekly press bulletin for ships' radio officers (3524 characters).
extern const char ara_press_001[];
// A Swedish press bulletin for ships (2400 characters; the Swedish letters in
// the signs the Morse table keys as them).
extern const char sax_001[];
// Merchant ships' calls of one flag: 15 rows filled, the rest empty.
extern const char arg_vsl_cs[25][5];
// A numbers-station message in figures (735 characters).
extern const char intel_qtc1[];
// An intelligence net's cipher message of 29 letter groups (228 characters).
extern const char pol_intel_qtc1[];
