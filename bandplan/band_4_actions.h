// Actions of the band plan of 4000-4999 kHz that several of its rows key alike.
#pragma once

// An 80-group five-figure message, then the sign-off that ends the signal.
void five_figure_broadcast(const char* signoff);

// A stored text dated with the day, hour and minute of the clock, sent with
// the chance of send_cond.
void send_cond_dated(const char* form);
