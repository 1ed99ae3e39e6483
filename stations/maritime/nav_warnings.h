// Navigational and meteorological warnings: the NAVAREA warnings of coast
// stations, the METAREA XX bulletin and a coded warning, each one signal
// after its CQ call, its date fields filled from the clock.
#pragma once
#include "stations/maritime/dated_text.h"

// The stored warnings (the field codes of dated_text).
extern const dated_text navarea_i_text;     // YY D M Y N M Y YY D M Y YY D M Y
extern const dated_text navarea_ii_text;    // D M YY D M YY D M D M YY
extern const dated_text navarea_iii_text;   // M D Y YY M D Y YY YY M D Y YY
extern const dated_text navarea_iv_text;    // YY N M YY D N M N M
extern const dated_text navarea_v_text;     // no fields
extern const dated_text navarea_vii_text;   // D M (even days)
extern const dated_text navarea_vii_2_text; // D M N M (odd days)
extern const dated_text navarea_viii_text;  // D D M Y D M N D M N N M MM Y MM D N M
extern const dated_text navarea_ix_text;    // D M D M
extern const char navarea_xi_text[];        // sent as stored
extern const dated_text navarea_x_text;     // empty
extern const dated_text navarea_xii_text;   // D N M N M, three times
extern const dated_text navarea_xiii_text;  // D M M M
extern const dated_text navarea_xiv_text;   // M M M
extern const dated_text metarea_xx_text;    // D D D D N N N N N N N
extern const dated_text xsg_nw_text;        // NR (three times the day) D h

// The METAREA XX bulletin is composed in a buffer of its own, longer than str.
const int METAREA_SIZE = 6000;

// navarea_i and navarea_ii announce through tfc_anmt and leave anm_sent set.
void navarea_i();
void navarea_ii();
void navarea_iii();
void navarea_iv(const char* call);
void navarea_v(const char* call);
void navarea_vii(const char* call);  // the first warning on even days, the second on odd days
void navarea_viii(const char* call);
void navarea_ix(const char* call);
void navarea_x(const char* call);
void navarea_xi(const char* call);
void navarea_xii(const char* call);
void navarea_xiii(const char* call);
void navarea_xiv(const char* call);
void metarea_xx();  // with the band plan's parameters
void xsg_nw();
