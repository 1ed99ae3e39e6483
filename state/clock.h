// The shared UTC clock record, as last refreshed.
#pragma once
#include "platform/kernel.h"

extern system_time t;
void read_clock();  // refreshes t from the system time
