// Stored texts of the band plan of 2000-2999 kHz, and the composed texts
// that fill a stored format from the clock. qtc_501, nato_qtc_1 and
// nato_qtc_2 are also sent by the band plans of higher bands.
#pragma once

// A Spanish commercial radiotelegram: preamble, a firm's telegraphic
// address and a short text about sheets for an order (154 characters).
extern const char qtc_501[];
// Two short NATO messages (31 and 91 characters).
extern const char nato_qtc_1[];
extern const char nato_qtc_2[];
// OVK's naval broadcast header: the broadcast numbers, the ship groups and
// the frequency channels, 7 blanks behind (195 characters).
extern const char ovk_bcst_header[];

// Each composes into str from the clock as last refreshed and returns str.
// RMP's Baltic navigational warning, dated in Moscow time (UTC + 3, the
// hour wrapping past midnight).
const char* compose_rmp_navip();
// RHI86's weather telegram for RJE70: the day and the hour + 3.
const char* compose_rhi86_wx();
// AYEF's letter-group message, its time group the UTC hour and minute.
const char* compose_ayef_qtc();
