// Actions of the band plan of 4000-4999 kHz that several of its rows key alike.
#pragma once

// An 80-group five-figure message, then the sign-off that ends the signal.
void five_figure_broadcast(const char* signoff);
