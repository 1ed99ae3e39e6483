#include "bandplan/band_pass.h"
#include "bandplan/bandplan.h"

void band_4()
{
    band_pass_start(4, 4);
    band_pass_end(4);
}
