#include "engine/wave.h"

unsigned char wavehdr[WAVE_HEADER_SIZE];
FILE* wavefile;
int dot_size;
int old_flt;
uint64_t samples_written;

void init_wave_header() {}
int CreateWave(int, const char*, int) { return 0; }
