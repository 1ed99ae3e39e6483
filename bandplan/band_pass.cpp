/*
 * Writes the debug records that open and close a band-plan pass, in the same text run_band_plan
 * logs. The start also sets marine_band.
 */
#include "bandplan/band_pass.h"

#include <cstdio>

#include "engine/send_stack.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"

void band_pass_start(int mhz, int marine)
{
    char text[32];
    marine_band = marine;
    std::snprintf(text, sizeof text, "band start %d MHz", mhz);
    Log(text, "", 0);
}

void band_pass_end(int mhz)
{
    char text[32];
    std::snprintf(text, sizeof text, "band end %d MHz", mhz);
    // The end record carries send_call as its number.
    Log(text, "send_call", static_cast<unsigned long>(send_call));
}
