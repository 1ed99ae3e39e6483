// Scientific reports of research and observing ships (bathythermograph,
// TESAC, upper air by radiosonde and by pilot balloon) and a ship's tuning call.
#pragma once

// Coast stations and the weather services they pass the reports to, row-parallel.
// TESAC reports go to the BATHY list without its last row.
const int BATHY_ROWS = 46;
const int TESAC_ROWS = 45;
const int TEMPSHIP_ROWS = 22;
const int PILOTSHIP_ROWS = 3;
extern const char bathy_cs[BATHY_ROWS][5];
extern const char bathy_ads[BATHY_ROWS][32];
extern const char tempship_cs[TEMPSHIP_ROWS][5];
extern const char tempship_ads[TEMPSHIP_ROWS][32];
extern const char pilotship_cs[PILOTSHIP_ROWS][5];
extern const char pilotship_ads[PILOTSHIP_ROWS][32];

// Chooses a BATHY or TESAC report and its coast at the hours of obs_tfc; one
// signal or none.
void obs_special_tfc_mf();
// A ship's report of that kind to `coast` for `address`; one signal, ended.
void bathy_tfc(const char* coast, const char* address);
void tesac_tfc(const char* coast, const char* address);
void tempship_tfc(const char* coast, const char* address);
void pilotship_tfc(const char* coast, const char* address);
// A ship's tuning call; one signal, ended.
void marine_tuning();
