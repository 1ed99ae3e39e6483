// The tuned frequency, the switches and memories, the retune and the band dispatch.
#include "receiver/tuning.h"

#include <cstdio>

#include "bandplan/bandplan.h"
#include "engine/playback.h"
#include "engine/send_stack.h"
#include "receiver/panel.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"

namespace {

// Ends of the tuning range, which are also where a step wraps to.
const int LOWEST = 1000;
const int HIGHEST = 10000;

// A step applies while freq is above the bound (downwards) or at most the
// bound (upwards); otherwise freq jumps to the other end of the range.
struct tuning_row {
    int button;
    unsigned key;  // 0: no key
    // Signed change in kHz.
    int step;
    // Last frequency from which the step stays in range.
    int bound;
};
// Each bound keeps the stepped result within LOWEST..HIGHEST. Going up 10 from 9989 gives 9999,
// but from 9990 it wraps to 1000; going down 10 from 1011 gives 1001, but from 1010 it wraps to
// 10000.
const tuning_row tuning_table[] = {
    {ID_DOWN_1K, VK_LEFT, -1, 1000},     {ID_UP_1K, VK_RIGHT, +1, 9999},
    {ID_DOWN_10K, VK_DOWN, -10, 1010},   {ID_UP_10K, VK_UP, +10, 9989},
    {ID_DOWN_100K, VK_NEXT, -100, 1100}, {ID_UP_100K, VK_PRIOR, +100, 9899},
    {ID_DOWN_1M, 0, -1000, 2000},        {ID_UP_1M, 0, +1000, 8999},
};

int apply(const tuning_row& row, int f)
{
    if (row.step < 0) return f > row.bound ? f + row.step : HIGHEST;
    return f <= row.bound ? f + row.step : LOWEST;
}

// Scanning stops first, then the new freq is shown and its band plan is rebuilt.
void tune(const tuning_row& row, HWND w)
{
    scan = 0;
    freq = apply(row, freq);
    dsp_freq(w);
}

}  // namespace

// Changes neither freq nor the display; it only computes the result.
int stepped_freq(int f, int button_id)
{
    for (const tuning_row& row : tuning_table)
        if (row.button == button_id) return apply(row, f);
    return f;
}

int tuning_button(int id, HWND w)
{
    for (const tuning_row& row : tuning_table)
        if (row.button == id) {
            tune(row, w);
            return 1;
        }
    return 0;
}

int tuning_key(unsigned vk, HWND w)
{
    // The row.key test keeps a vk of 0 from matching the 1 MHz rows, which have no key.
    for (const tuning_row& row : tuning_table)
        if (row.key && row.key == vk) {
            tune(row, w);
            return 1;
        }
    return 0;
}

// day() reads the clock record as last refreshed, before the draw in rnd refreshes it.
int first_frequency()
{
    if (day()) return 6000 + rnd(4000);
    return 2000 + rnd(5000);
}

// clr_smetr sets qsa to 0. Sound stops before bands() rebuilds the traffic, so no signal of the
// old frequency plays over the new one.
void dsp_freq(HWND w)
{
    show_freq(w);
    clr_smetr(w);
    DefWindowProcA(w, WM_PAINT, 0, 0);
    stop_all_devs();
    bands();
}

// A slot holding 0 is empty: it takes freq and shows the digits on button ID_M1 + i, so i = 2 is
// M3, id 104. A filled slot retunes to its stored value, and nothing here empties a slot again.
void add_memory(int i, HWND w)
{
    scan = 0;
    if (mem[i] == 0) {
        mem[i] = freq;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", freq);
        SetDlgItemTextA(w, ID_M1 + i, digits);
        return;
    }
    freq = mem[i];
    dsp_freq(w);
}

void bands()
{
    stn();
    clear_send_stack();
    // Whole MHz: 7250 gives 7, and 10000 gives 10.
    band = freq / 1000;
    // A band with no plan leaves the send stack empty.
    if (const band_plan* plan = band_plan_of(band)) run_band_plan(*plan);
    Activate_Send_Stack();
    noise_generation();
}
