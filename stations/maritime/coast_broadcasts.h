// Coast broadcasts: CQ calls, announcements, traffic lists and short coast working.
#pragma once

// 1 after tfc_anmt until the next tfc_list; survives tunings.
extern int anm_sent;

// GKB's transmitter calls (rows 0 to 4 are drawn).
extern const char gkb_tx[6][5];

// Sends `text` twice into the open slot and sets anm_sent; does not end the signal.
void tfc_anmt(const char* text);
// The traffic list of coast station `call`; style 1 calls twice, 2 name/call,
// 3 call; about one ship in 4n listed; n at least 1. One signal.
void tfc_list(int style, int n, const char* call);
// GKB's traffic list. One signal.
void gkb_tfc_list();
// GKB's operator assigns five ships to transmitters. One signal.
void gkb_opchat(const char* cq);

void send_cq(const char* call);
void send_cq_anm(const char* call, const char* text);
void send_cq_anm_bug(const char* call, const char* text);
void send_cq_anm_2x2(const char* call, const char* text);
void nav_wng_anm(const char* call);
void pch_blind();
void pch_px();
// Two signals, the second one empty.
void jap_fishery(const char* call, int mhz);
void port_radio(const char* port);
// 0 or 1 signal; modes 0, 1, 129 (above 127 adds bug keying).
void small_coast_station(const char* coast, int mode);
// 0 or 1 signal; only in hours divisible by 3.
void rcvg_obs_msg(const char* coast);
// 0 or 1 signal.
void uscg(const char* coast);
