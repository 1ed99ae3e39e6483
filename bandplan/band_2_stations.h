// Call tables that only the band plan of 2000-2999 kHz reads: fixed-width
// NUL-padded rows, the filled ones first.
#pragma once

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
