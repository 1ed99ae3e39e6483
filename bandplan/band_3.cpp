#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_3()
{
    band_pass_start(3, 4);
    band_pass_end(3);
}
