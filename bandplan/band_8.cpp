#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_8()
{
    band_pass_start(8, 8);
    band_pass_end(8);
}
