// The stored texts of the 7 MHz band plan. pap and philips_code_uspx_1 are
// sent by later band plans too. The formats below are filled when a signal
// is composed; every other text is sent as it stands.
#pragma once

#include "stations/maritime/dated_text.h"

// A Polish press bulletin for seamen and fishermen (February 1993).
extern const char pap[];
// A Washington news item in press code.
extern const char philips_code_uspx_1[];
// A news agency item of February 1967.
extern const char tass_press_001[];

// Dated texts, filled when a signal is composed: the navigational warnings
// with the day and the hour + 3, the weather report dated alike.
// Russian in the Latin letters and signs the Morse table keys for it.
extern const dated_text rmp_navip_171;
extern const dated_text rcv_nawip;
extern const dated_text rhv42_weather;

// A naval message in figure groups and a ship's weather report.
extern const char rcc_667_message[];
extern const char nrui_weather[];

// The voyage messages of a sailing yacht, 1 to 5 in German, 6 to 8 in English.
extern const char d4jax_msg_01[];
extern const char d4jax_msg_02[];
extern const char d4jax_msg_03[];
extern const char d4jax_msg_04[];
extern const char d4jax_msg_05[];
extern const char d4jax_msg_06[];
extern const char d4jax_msg_07[];
extern const char d4jax_msg_08[];

// The cipher messages of the amateur-band exchanges, each closed with " + K".
extern const char tkx_message[];
extern const char vkb_message[];
extern const char bud_message[];
extern const char xgc_message[];
extern const char lfv_message[];
// NPG's tape: the calls, twelve blanks and the F run.
extern const char npg_tape[];
