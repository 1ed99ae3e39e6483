// Ship and coast radiotelegrams: composition, sign-offs and the receiving operator.
#pragma once

#include "stations/maritime/dated_text.h"

// Ship telegram catalogue, by message number (null where no message stands).
const int QTC_MESSAGES = 100;
extern const char* const qtc_table[QTC_MESSAGES];
extern const int qtc_ck[QTC_MESSAGES];  // word count announced in the preamble
extern const int qtc_ads[112];          // 201: with an address line, 200: without
// The values each message takes, as blank-separated field codes (telegram_tables.cpp).
extern const char* const qtc_fields[QTC_MESSAGES];

// Ships with a stored telegram of their own (row-parallel), sent as stored.
const int QTC_700_COUNT = 37;
extern const char qtc_700_cs[QTC_700_COUNT][6];
extern const char* const qtc_700_tab[QTC_700_COUNT];

// Fill-in tables (fixed width, NUL padded).
const int NEXT_PORT_ROWS = 82;
const int ORIGIN_ROWS = 54;
const int NAME_ROWS = 22;
const int FNAME_ROWS = 12;
const int ADR_ROWS = 33;  // row 32 is empty
extern const char next_port[NEXT_PORT_ROWS][16];
extern const char origin[ORIGIN_ROWS][16];
extern const char name[NAME_ROWS][16];
extern const char fname[FNAME_ROWS][16];
extern const char adr[ADR_ROWS][51];
extern const char opchat_tail[7][16];

// Coast telegram catalogue of coast_qtc: 25 English formats, then the
// Norwegian, Danish and Dutch private telegrams.
const int COAST_QTC_TEXTS = 28;
const int COAST_QTC_NORWEGIAN = 25;
const int COAST_QTC_DANISH = 26;
const int COAST_QTC_DUTCH = 27;
extern const char* const coast_qtc_table[COAST_QTC_TEXTS];
extern const char* const coast_qtc_fields[COAST_QTC_TEXTS];

// Sign-offs of maritime_bye and the receiving operator's query words.
const int MARITIME_BYE_COUNT = 34;
extern const dated_text maritime_bye_table[MARITIME_BYE_COUNT];
extern const int maritime_bye_repeat[MARITIME_BYE_COUNT];  // after a pause: 0 nothing, 1 "ee", 2 "e e"
extern const char rcvg_words[16][8];

// Arrival day and month of a ship telegram (tomorrow; after the 30th or the
// month's last day the 1st of the next month) and the day four days after it,
// both kept in the calendar.
void arrival_date(int* d1, int* m1, int* d4, int* m4);

// Tail row drawn by the last coast_qtc.
extern int opchat_nr;

// The current ship sends a telegram to the coast station `coast`; one signal, ended.
void vsl_qtc(const char* coast);
// The coast station `call` (place name `place` or "") sends a telegram to a fresh
// ship; appends to the open slot, does not end it; `n` is not read.
void coast_qtc(int n, const char* call, const char* place);
// Appends one of 34 sign-offs (some name `call`); does not end the signal.
void maritime_bye(const char* call);
// The receiving operator's side of a telegram; does not end the signal.
// (A leading underscore is reserved at global scope, hence the name.)
void rcvg_qtc();
// A ship receives a telegram from its coast station; one signal, ended.
void vsl_rcvg_qtc();
// A coast station receives a telegram from a ship; one signal, ended.
void coast_rcvg_qtc();
// A historic ship sends a telegram to a historic coast; only while HIST is on.
void old_vsl_qtc();
