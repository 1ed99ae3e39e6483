// Actions of the band plan of 1000-1999 kHz.
#pragma once

// Every beacon of the tuned kHz whose second holds, each looped at strength 0.
void beacon_loop();
