/*
 * Defines the shared clock record t and the call that refreshes it.
 */
#include "state/clock.h"

system_time t;

void read_clock()
{
    get_system_time(&t);
}
