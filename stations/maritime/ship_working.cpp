// Ship working procedures.
#include "stations/maritime/ship_working.h"
#include "stations/maritime/vessels.h"

// Placeholder until the ship working procedures are built: takes the hand-over
// of the current ship and queues nothing.
void vsl_tfc(const char*)
{
    national_fleet_flag = 0;
}
