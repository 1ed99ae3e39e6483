#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_9()
{
    band_pass_start(9, 8);
    band_pass_end(9);
}
