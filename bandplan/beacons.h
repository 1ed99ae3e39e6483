// The radio beacons of 1000-1999 kHz: row-parallel tables of kHz and
// identifiers (one to three characters, NUL-padded). Not sorted; 1627 and
// 1670 kHz hold two beacons each.
#pragma once

const int NDB_ROWS = 76;
extern const int ndb_khz[NDB_ROWS];
extern const char ndb_ident[NDB_ROWS][4];
