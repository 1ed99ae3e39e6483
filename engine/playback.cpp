// Placeholder until the signal engine lands.
#include "engine/playback.h"

char fbuf[256];

void stop_all_devs() {}
