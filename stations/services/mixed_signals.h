// Mixed signals and stations: a gun-position message, a fast F1 interference
// signal, OLX and its marker, the WPC marker, a port station worked by a
// historic ship, the British army nets, ships on the 220 m band and the
// island radio VSZ.
#pragma once

// British army nets: calls of up to three characters, row 0 the net control.
const int BRITISH_ARMY_DIV_NET_1_ROWS = 42;  // the callers reach rows 0..5
extern const char british_army_div_net_1[BRITISH_ARMY_DIV_NET_1_ROWS][4];
extern const char british_army_div_net_2[6][4];
extern const char british_army_div_net_3[6][4];
extern const char british_army_div_net_4[6][4];
extern const char british_army_div_net_5[6][4];
extern const char british_army_div_net_6[6][4];
extern const char british_army_div_net_7[6][4];
extern const char british_army_army_net_8[5][4];
extern const char british_army_army_net_9[4][4];

// Ships that call on the 220 m band.
const int WAVE_220_VSL_ROWS = 15;
extern const char wave_220_vsl[WAVE_220_VSL_ROWS][5];

// The port stations of port_wave(3000) and their places (row-parallel).
const int PORT_3000_ROWS = 5;
extern const char port_3000[PORT_3000_ROWS][5];
extern const char port_3000_qra[PORT_3000_ROWS][16];

// An artillery message, at seconds divisible by 4. One signal.
void asp();
// Fifteen Z looped at 300 wpm in F1, strength 0. One signal.
void undef_qrm();
// OLX: a figure message in even hours before minute 15, else its looped marker. One signal.
void olx();
// "WPC" after a random pause, at seconds divisible by 3. One signal.
void wpc();
// A historic ship (which becomes __vsl; __qra and vsl_nr stay) works the port
// station of frequency f; only 3000 has ports. One signal.
void port_wave(int f);
// The control of `net` (rows 0..n-1) calls its outstations, in even minutes;
// n below 2 queues nothing. One signal.
void british_army(const char (*net)[4], int n);
// A ship calls on the 220 m band. One signal.
void wave_220();
// VSZ's CQ and, at 19, 21, 22, 0 and 3 UTC, its traffic list. One signal.
void tarawa_tfc_list();
