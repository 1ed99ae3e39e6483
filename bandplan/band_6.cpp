#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_6()
{
    band_pass_start(6, 6);
    band_pass_end(6);
}
