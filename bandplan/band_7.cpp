#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_7()
{
    band_pass_start(7, 6);
    band_pass_end(7);
}
