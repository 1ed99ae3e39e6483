// The helpers of the band plan of 1000-1999 kHz: the actions and tests
// its rows name (a helper of several megahertz is in bandplan/plan_actions.h).
#pragma once

// Every beacon of the tuned kHz whose second holds, each looped at strength 0.
void beacon_loop();
