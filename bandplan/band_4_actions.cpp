#include "bandplan/band_4_actions.h"

#include "engine/send_stack.h"
#include "state/signal_params.h"
#include "traffic/toolkit.h"

void five_figure_broadcast(const char* signoff)
{
    qtc5f(nr, 80);
    send_stack(signoff);
}
