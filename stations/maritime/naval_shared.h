// Small helpers of the naval generators.
#pragma once

// `from` calls `to`: twice each with QSA? when `odd`, else three times each with QTC.
// Composed in str.
void qsa_or_qtc_call(const char* to, const char* from, bool odd);
// Speed, tone and strength of the signal being composed.
void station_params(int speed, int tone, int strength);
// A random letter from the standard library generator (the clock is not read).
char rand_lat_std();
// The answer to a ZOK/ZOH call of the press circuits: "OK GA", the long
// pause of the message, "R CFM K" and the end; in the open signal.
void zok_answer();
