/*
 * Maps a megahertz to its band plan through a fixed table of the nine plans.
 */
#include "bandplan/bandplan.h"

const band_plan* band_plan_of(int mhz)
{
    static const band_plan* const plans[9] = {&band_1_plan, &band_2_plan, &band_3_plan,
                                              &band_4_plan, &band_5_plan, &band_6_plan,
                                              &band_7_plan, &band_8_plan, &band_9_plan};
    // Zero, negative or above 9 gives nullptr and never indexes the table.
    return mhz >= 1 && mhz <= 9 ? plans[mhz - 1] : nullptr;
}
