#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_5()
{
    band_pass_start(5, 6);
    band_pass_end(5);
}
