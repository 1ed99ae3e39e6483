#include "bandplan/band_8_actions.h"
