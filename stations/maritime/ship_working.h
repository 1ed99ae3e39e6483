// Ship working procedures.
#pragma once

// A ship works the coast station `coast` ("" : the current coast row); 0 to 2 signals.
void vsl_tfc(const char* coast);
