// Stored texts and call tables of the band plan of 2000-2999 kHz, and the
// composed texts that fill a stored format from the clock. qtc_501,
// nato_qtc_1 and nato_qtc_2 are also sent by the band plans of higher bands.
#pragma once

// A Spanish commercial radiotelegram: preamble, a firm's telegraphic
// address and a short text about sheets for an order (154 characters).
extern const char qtc_501[];
// Two short NATO messages (31 and 91 characters).
extern const char nato_qtc_1[];
extern const char nato_qtc_2[];
// OVK's naval broadcast header: the broadcast numbers, the ship groups and
// the frequency channels, 7 blanks behind (195 characters).
extern const char ovk_bcst_header[];

// Each composes into str from the clock as last refreshed and returns str.
// RMP's Baltic navigational warning, dated in Moscow time (UTC + 3, the
// hour wrapping past midnight).
const char* compose_rmp_navip();
// RHI86's weather telegram for RJE70: the day and the hour + 3.
const char* compose_rhi86_wx();
// AYEF's letter-group message, its time group the UTC hour and minute.
const char* compose_ayef_qtc();

// Call tables: fixed-width NUL-padded rows, the filled ones first.
// Dominican coast stations (rows 0..5 filled).
const int DOM_COAST_ROWS = 15;
const int DOM_COAST_FILLED = 6;
extern const char dom_coast[DOM_COAST_ROWS][5];

// The ships of the 2052 kHz net (rows 0..57 filled).
const int NET_2052_ROWS = 64;
const int NET_2052_FILLED = 58;
extern const char net_2052[NET_2052_ROWS][6];

// US Navy Pacific shore stations.
const int USN_PACNET_ROWS = 5;
extern const char usn_pacnet[USN_PACNET_ROWS][5];
