// Small helpers of the naval generators.
#pragma once

// `from` calls `to`: twice each with QSA? when `odd`, else three times each with QTC.
// Composed in str.
void qsa_or_qtc_call(const char* to, const char* from, bool odd);
// Sends groups from `group` while the count sent is below a bound
// base + r(0..spread-1) drawn afresh before each group (at least base groups).
void send_redrawn_groups(char* (*group)(), int base, int spread);
// Five letters and a blank in str (group5l of the 26-letter alphabet).
char* letter_group();
// Speed, tone and strength of the signal being composed.
void station_params(int speed, int tone, int strength);
// A random letter from the standard library generator (the clock is not read).
char rand_lat_std();
// The answer to a ZOK/ZOH call of the press circuits: "OK GA", the long
// pause of the message, "R CFM K" and the end; in the open signal.
void zok_answer();
