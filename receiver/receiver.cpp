// Placeholder until the front panel lands.
#include "receiver/entry.h"
#include "receiver/receiver.h"

int freq = 1000, band, scan, att, filter, hist = 1, clips = 1, bkgnd = 1, qrn = 1;
int sampling = 4, channel = 1;
int mem[12];
HWND hwnd;

void smetr(HWND) {}
void clr_smetr(HWND) {}

int WinMain(int, char**)
{
    return 0;
}
