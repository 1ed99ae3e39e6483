#include "bandplan/band_4_texts.h"
