// The stored texts of the 7 MHz band plan. pap and philips_code_uspx_1 are
// sent by later band plans too. All are sent as they stand.
#pragma once

// A Polish press bulletin for seamen and fishermen (February 1993).
extern const char pap[];
// A Washington news item in press code.
extern const char philips_code_uspx_1[];
// A news agency item of February 1967.
extern const char tass_press_001[];
