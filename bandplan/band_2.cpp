#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_2()
{
    band_pass_start(2, 4);
    band_pass_end(2);
}
