// Coast stations working ships on their calling channels.
#pragma once

// Accounting-authority codes asked for in one of the answers.
extern const char qrc[11][5];

// One signal, ended: the call tape, or an operator answering a ship between tapes.
void coast_station_ex(const char* cq, const char* call, const char* place);
// Appends one coast-ship exchange on marine band `band` (4, 6 or 8); leaves the slot open.
void coast_ans_vsl(int band, const char* call, const char* place);
// Writes a ship working channel of the marine band into str3.
void get_channel(int band);
// Bug-keyed coast_station_ex.
void coast_station_bug(const char* cq, const char* call, const char* place);
