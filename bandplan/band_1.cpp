#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_1()
{
    band_pass_start(1, 4);
    band_pass_end(1);
}
