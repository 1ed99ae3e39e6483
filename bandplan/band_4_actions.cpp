#include "bandplan/band_4_actions.h"

#include "bandplan/evaluator.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/vessels.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"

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

void cq_current_ship(const char* form)
{
    bug();
    get_vsl();
    format_text(str, form, __vsl, __vsl, __vsl);
    send_stack(str);
}

namespace {
void numbered_groups(const char* form, group_maker group, const char* signoff)
{
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute;
    format_text(str, form, nr & 63, gr, d, h, m);
    send(str);
    send_group_run(group, gr);
    send_stack(signoff);
}
}  // namespace

void figure_groups(const char* form, const char* signoff) { numbered_groups(form, group5f, signoff); }
void letter_groups(const char* form, const char* signoff) { numbered_groups(form, group3l, signoff); }


void vcs_coast()
{
    coast_station_ex(plus_blanks<"VVV VVV VVV CQ DE VCS QSX 4 AND 8 MHZ CH5/6/11 RTTY 4173.5 KHZ SITOR 1.00580 AMVER OBS?", 16>,
                     "VCS", "HALIFAX");
}
void ylq_coast() { coast_station_ex(plus_blanks<"DE YLQ YLQ K", 16>, "YLQ", "RIGA"); }
void yvg_coast()
{
    coast_station_ex(plus_blanks<"VVV VVV VVV CQ CQ CQ DE YVG YVG YVG PSE CG 4/6/8/12/16 MHZ +", 12>, "YVG", "GUAIRA");
}
