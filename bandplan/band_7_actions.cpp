// Actions of the 7 MHz band plan.
#include "bandplan/band_7_actions.h"
