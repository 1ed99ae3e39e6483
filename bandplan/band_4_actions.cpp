#include "bandplan/band_4_actions.h"

#include "engine/send_stack.h"
#include "state/signal_params.h"
#include "state/clock.h"
#include "state/text_buffers.h"
#include "traffic/toolkit.h"

void five_figure_broadcast(const char* signoff)
{
    qtc5f(nr, 80);
    send_stack(signoff);
}

void send_cond_dated(const char* form)
{
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute;
    format_text(str, form, d, h, m);
    send_cond(str);
}
