// Aeronautical stations: aircraft and ground stations, Q-code weather,
// direction finders, the fixed network's cancellations, flying boats, an
// Australian air route, Norwegian ground stations, an ocean air route, a
// Soviet civil-aviation telegram and an aircraft in distress.
#pragma once

// Fixed-width tables; the draws reach only some rows (noted beside them).
const int ACFT_ROWS = 134;
const int FLYING_BOAT_ROWS = 20;
const int FLYING_BOAT2_ROWS = 14;
const int PANAM_GRACE_ROWS = 14;
const int AUST_GND_ROWS = 44;
const int AUST_GND_FB_ROWS = 7;
const int AUST_IATA_ROWS = 32;
const int AERO_6210_ROWS = 5;
const int AERO_333_ROWS = 2;
const int NOR_ROWS = 30;
const int AERODROME_ROWS = 45;
const int CALLING_333_ROWS = 53;
const int CALLING_327_ROWS = 10;
const int GONIO_375_ROWS = 105;
extern const char acft[ACFT_ROWS][6];  // rows 0..132 in gnd_ans_acft, australian_aero and a2g_dx_acft's search
extern const char acft_flying_boats[FLYING_BOAT_ROWS][6];     // rows 0..18
extern const char acft_flying_boats2[FLYING_BOAT2_ROWS][6];   // rows 0..12, letters D A
extern const char panam_grace[PANAM_GRACE_ROWS][6];
extern const char aust_gnd[AUST_GND_ROWS][5];                 // rows 0..42 in australian_aero
extern const char aust_gnd_fb[AUST_GND_FB_ROWS][5];           // rows 0..5
extern const char aust_iata[AUST_IATA_ROWS][4];               // rows 0..30
extern const char aero_6210kcs[AERO_6210_ROWS][4];
extern const char aero_333kcs[AERO_333_ROWS][4];
extern const char nor[NOR_ROWS][3];  // a Norwegian ground station is "L" and a row
extern const char aerodromes[AERODROME_ROWS][3];
extern const char calling_333[CALLING_333_ROWS][5];  // rows 0..51
extern const char calling_327[CALLING_327_ROWS][5];  // rows 0..8
extern const char gonio_375_sx[GONIO_375_ROWS][5];

// The last abbreviated call, airport code and aero_message text.
extern char abr[32];
extern char iata[4];
extern char msg[64];

// Each queues at most one signal and ends it, unless it says otherwise.
void aero_wx(const char* s);                 // Q-code weather of station s, the caller's parameters
void gnd_ans_acft(const char* g);            // second % 3: ground g answers an aircraft
void australian_aero();                      // even seconds: the Australian air route
void aero_qte(int mode, const char* df);     // second % 3: a bearing request (modes 1-4, 6)
void old_aero_qte(int mode, const char* df); // second % 3: the older bearing procedure (modes 1-5)
void aero_fixed(const char* a, const char* b, int period);  // second % period: b cancels a flight to a
void german_fb(const char* g);               // second % 5: a flying boat calls g
void aeroflot(const char* a, const char* b); // b's civil-aviation telegram to a
void rus_acft_sos();                         // minutes divisible by 10: the distress call
void a2g_sx(const char* g);                  // second % 5, even minutes: an air-ground test with g
void a2g_dx_acft(const char* letters, const char* g);  // second % 5, even minutes: an aircraft's test
void norway_aero();                          // second % 4: a Norwegian ground station calls an aircraft
void norway_aero_qsx();                      // second % 4: an aircraft calls a Norwegian ground station
void panam_grace_net();                      // second % 4: an ocean-route aircraft
// The abbreviated call of a registration (letters 1, 4 and 5) into abr.
void create_short_call(const char* reg);

// The family's further stations.
void aerodrome_freq(const char* g);          // second % 3: leaving an aerodrome's frequency
void a2g_dx_gnd(const char* g);              // second % 5, even minutes: the ground side of a2g_sx
void acft_clg_gnd(const char* g);            // an aircraft of g's nation calls g
void int_clg_333();                          // a ground station of calling_333 called (twice on odd seconds)
void clg_327();                              // a ground station of calling_327 called
void australian_gnd();                       // even seconds: the Australian ground station's side
void aero_wx_au();                           // an Australian weather line into str, nothing sent
const char* aero_message();                  // "QTO QAY ..." into msg
void aero_stn(const char* a, const char* b); // a's marker, or a's QDM, QGN or QGO request to b
