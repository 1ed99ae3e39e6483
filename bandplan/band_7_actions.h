// Actions of the 7 MHz band plan: sequences several of its rows key alike.
#pragma once

// A navigational warning dated with the day and the hour + 3, one signal.
void send_navip(const char* form);
// RHV42 calls RCV, and its weather message follows by hand.
void rhv42_call();
// RCC passes message 667 to RMEG, two voices in one signal.
void rcc_exchange();
// CMU967 and RIW exchange strengths, two voices in one signal.
void cmu967_exchange();
