// Start and end of a band-plan pass: the maritime band and the debug records.
#pragma once

void band_pass_start(int mhz, int marine);
void band_pass_end(int mhz);
