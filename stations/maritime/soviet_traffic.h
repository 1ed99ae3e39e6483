// Soviet merchant traffic: ship radiograms, the coast's blind broadcast, the
// tracking net and the river fleet.
#pragma once

// Offices of origin, the seven stored blind radiograms and their checks
// (message i of the broadcast, i = 1..7, is row i - 1).
const int RUS_QTC_ORIGINS = 6;
const int RUS_QTC_STORED = 7;
extern const char rus_qtc_orig[RUS_QTC_ORIGINS][16];
extern const char* const rus_qtc_tab[RUS_QTC_STORED];
extern const int rus_qtc_ck[RUS_QTC_STORED];

// Tracking net: control stations and members; river-fleet ships of UWS3.
extern const char rus_trkcst[5][7];
extern const char rus_trknet[10][5];
extern const char uws3_fleet[14][5];

// The bodies of russian_vsl by variant, and the values each takes as
// blank-separated field codes (d m h today's day, month and hour, A the
// addressee, B the signature drawn with it, S a further signature, D1 M1 the
// arrival day and month, C the ship's call, NR the message number).
const int RUS_VSL_VARIANTS = 11;
extern const char* const rus_vsl_body[RUS_VSL_VARIANTS];
extern const char* const rus_vsl_fields[RUS_VSL_VARIANTS];

// A Soviet ship sends a radiogram or a blind-traffic request; one signal, ended.
// vsl_nr is left at the ship's row of the Soviet-ship table.
void russian_vsl();
// A Soviet coast's blind broadcast of seven radiograms, appended to the open
// slot at speed 30 and not ended. Changes nr and the current ship.
void rus_blind_tfc();
// A tracking-net member calls its control station; one signal, ended.
void rus_tracking_net();
// A river ship and UWS3 exchange positions; one signal, ended.
void uws3();
