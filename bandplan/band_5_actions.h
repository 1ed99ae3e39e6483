// Actions of the band plan of 5000-5999 kHz: exchanges and texts composed in
// place.
#pragma once

// VAI's coastal weather under a header dated with the day and the hour.
void vai_weather();
// RMP's Baltic warning and RCV's warnings for France, dated.
void rmp_warning();
void rcv_warnings();
// Two-station exchanges of RCV and RCC in one signal.
void rfx45_exchange();
void rjd93_exchange();
void rbes_storm_exchange();
