/*
 * Shows qsa on the meter control as up to five '>' marks.
 */
#include "state/meter.h"

#include "platform/window.h"
#include "state/controls.h"
#include "state/signal_params.h"

void meter_text(int strength, char field[6])
{
    // Strength 3 gives ">>>  "; values below 1 give all blanks, and values above 5 give five
    // marks.
    for (int i = 0; i < 5; i++) field[i] = i < strength ? '>' : ' ';
    field[5] = 0;
}

void smetr(HWND w)
{
    char field[6];
    meter_text(qsa, field);
    SetDlgItemTextA(w, ID_METER, field);
}

void clr_smetr(HWND w)
{
    qsa = 0;
    smetr(w);
}
