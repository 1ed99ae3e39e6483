// The busy side of the amateur bands: a DX station and its pile-up, contest,
// special-event and club-contest stations, CQ DX and QRP calls, the
// propagation bulletin with its beacon, the beacon network and an expedition.
#pragma once

// Call tables of fixed-width rows; the draws named beside them.
const int DX_ROWS = 34;
const int CONTEST_ROWS = 42;
const int QRP_ROWS = 13;
const int EVENT_ROWS = 11;
const int SPK_ROWS = 85;
extern const char dx[DX_ROWS][11];               // rows 0..32 drawn
extern const char contest[CONTEST_ROWS][6];      // rows 0..40 drawn
extern const char amateur_qrp[QRP_ROWS][10];     // rows 0..11 drawn
extern const char spe_evnt[EVENT_ROWS][10];      // rows 0..9 drawn
extern const char spe_qsl[EVENT_ROWS][7];        // the QSL manager of each event station
extern const char spk_cs[SPK_ROWS][7];           // club stations, in call-area order
extern const char spk_wj[SPK_ROWS][3];           // the province of each club station

// The two propagation bulletins (fields: day, month, hour, minute, day,
// month, day, month): A on odd days, B on even days.
extern const char bulletin_a[];
extern const char bulletin_b[];

// One signal each, ended.
void amateur_dx();        // the DX station works 25 callers, split 5 up
void dx_pileup();         // five signals: the callers of a pile-up
void contest_qso();       // a contest station works 20 callers
void spe_event();         // a special-event station works 20 callers
void spk();               // the club contest: 7 contacts
void cq_dx();             // a CQ DX of a fresh station 1, 5 times
void qrp_qso();           // even minutes: a QRP CQ, 5 times
void propagation_info();  // the bulletin in its minutes, then the beacon
void world_beacon_net();  // 20 turns of the beacon network's sequence
void li2b(int n);         // half the time: the expedition's CQ and, for 14 or 27, a report
