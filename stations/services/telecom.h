// The public telegraph and telecom operators: operators' chat in Z code and
// code words, stored telegrams with break-in, high-speed test tapes, the
// Russian telegraph circuit, French, Indonesian and Chinese post-and-telegraph
// operators, a press agency's marker and a radiophoto circuit.
#pragma once

#include "stations/maritime/dated_text.h"

// Stored telegrams of the operators' chat, sent as they stand (row 0 holds a
// literal "%s", which is keyed).
const int QTC_PTT_ROWS = 22;
extern const char* const qtc_ptt_table[QTC_PTT_ROWS];
// A stored commercial night letter of 300 characters; also row 21 above.
extern const char qtc_202[];
// Russian telegram templates with the fields day, hour and the minute filed
// (D h NR): rows 2 and 3 of the first set are one text; the second set fills
// rows 0..2.
extern const dated_text* const qtc_rus_rkv_table[4];
extern const dated_text* const qtc_rus_rip_table[6];
// The test tape: "= CDE = " and 36 five-letter groups.
extern const char txt[];

// Each queues at most one signal and ends it, with the caller's tone and
// strength unless it says otherwise.
void telecom_opchat_dx(const char* a, const char* b, const char* third);  // b's chat with a; third not read
void french_ptt(const char* a, const char* b);
void auto_morse(int wpm);                                   // the looped test tape at wpm
void russian_ptt(const char* a, const char* b, int n);      // n 1 or 2: the telegram set
void ufc(const char* a, const char* b);                     // a not read: send_vvv(b)
void ptt_nr_time(int n);                                    // appends " + n HHMM + "; the signal stays open
void qtc_qsk_ptt(const char* text, const char* b, int n);   // a telegram with a keying error and its correction
void kcna();
void indonesian_intr_ptt(const char* calling, const char* city);  // calling not read
void chinese_ptt();
void chinese_ptt2(int i);                                   // call pair 0..7
void telecom_opchat_sx(const char* a, const char* b);       // neither read; draws nr for its number
void radiophoto_opchat(const char* a, const char* b);
