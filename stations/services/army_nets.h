// National army nets: broadcasts, call-ups, radio checks and messages of
// French, Norwegian, Danish, Polish, Australian, Japanese, Russian, Cuban,
// Swiss, Commonwealth and Russian air-army stations, an air-defence plotting
// line and plain runs of figure groups. Each queues at most one signal and,
// unless said otherwise, ends it itself.
#pragma once

// The fixed texts (sent as stored; the Norwegian header is filled first).
extern const char french_mil_telegram[];
extern const char norwegian_header[];

// Army broadcast: mode 3 a letter message (flags as qtc5l), else figures.
void vorlan_broadcast(int mode, int flags);
void french_mil_tfc();
// Only at UTC seconds 0-30.
void pvo(int n);
// cond(7).
void norwegian_army();
// cond(7).
void danish_army(const char* call);
// cond(5).
void polish_army_old(const char* a, const char* b);
// cond(6).
void aussie_tng_net(const char* call);
// cond(6): 10 to 49 figure groups.
void qtc_5f();
// Only in minutes divisible by 3.
void qtc_5f_undef();
void rand_jap_mil_call();
void rus_army_tng();
// Even minute with an empty text: nothing.
void cuban_army(const char* text);
void old_commonwealth_rc(const char* a, const char* b);
void old_commonwealth_rc_dx(const char* a, const char* b);
// n is not read.
void army_short_rc(int n);
void swiss_army();
// cond(3).
void rus_air_army_corps(const char* a, const char* b);

// Called by no band plan.
void vorlan_broadcast_qsl(int mode, int flags);
// cond(6); leaves its signal open.
void british_army();
// cond(6): 10 to 49 groups of four figures.
void qtc_4f();
// cond(3).
void brusa(const char* a, const char* b);
