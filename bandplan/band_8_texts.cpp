#include "bandplan/band_8_texts.h"
