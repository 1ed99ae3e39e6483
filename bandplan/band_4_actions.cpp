/*
 * Shared actions for the 4 MHz rows. Each action builds its text in the shared buffer str with
 * format_text, taking day, hour and minute from the clock t and message numbers from nr. It then
 * keys the text with send, wait or dialog1/dialog2, and most actions finish with send_stack.
 * Because str is reused, any text formatted here must be sent before the next format_text call.
 */
#include "bandplan/band_4_actions.h"

#include <cstdlib>

#include "bandplan/band_4_texts.h"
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
// nr & 63 keeps the low six bits, so the number runs from 0 to 63. With the services form "< < %d
// %d %02d %02d%02d = ", nr 70, gr 25 and day 3 at 14:05 give "< < 6 25 03 1405 = ". The same gr
// then goes to send_group_run.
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

void rfe75_exchange()
{
    send("RJD99  RJD99  RJD99  de  RFE75  RFE75 QTC K");
    wait(10);
    // The hour is the clock hour plus 3. The arguments follow rfe75_report's field order: NR D h+3
    // mi NR D D.
    unsigned d = t.wDay, h = t.wHour + 3u, m = t.wMinute;
    format_text(str, rfe75_report, nr, d, h, m, nr, d, d);
    send(str);
    wait(8);
    send_stack("RFE75 OK SK");
}

void rjq56_exchange()
{
    dialog1("RJD56 RJD56 RJD56 DE RJQ56 RJQ56 QTC QSA? K");
    dialog2("RJQ56 DE RJD56 QSA4 QRV K");
    unsigned d = t.wDay, h = t.wHour + 3u, m = t.wMinute;
    format_text(str, rjq56_report, d, h, m, d, d);
    dialog1(str);
    dialog2("RJD56 R734 K");
    dialog1("RJQ56 SK");
    send_stack("");
}

void rbe99_exchange()
{
    send("RJD99 RJD99 RJD99 DE RBE99 RBE99 QSA? QTC K");
    wait(12);
    unsigned d = t.wDay, h = t.wHour + 3u, m = t.wMinute;
    format_text(str, rbe99_report, d, h, m, d, d);
    send(str);
    wait(7);
    send_stack("RBE99 OK SK");
}

void riq88_exchange()
{
    dialog1("RAI63 de RIQ88 QSA ? K");
    dialog2("RIQ88 de RAI63 QSA 1 K");
    dialog1("RAI63 de RIQ88 QSA 2 QTC = 26 = 8301 2400 1004 = 0400 1005 = 0800 1005 = 8300 2400 1007 = K");
    dialog2("RIQ88 de RAI63 QSL K");
    dialog1("RIQ88 ]");
    send_stack("");
}

void east_german_callup(const char* call_up)
{
    send(call_up);
    wait(2);
    // std::rand() % 30 + 20 gives 20 to 49.
    qtc5l(nr, std::rand() % 30 + 20, 2, 129);
    send_stack("");
}

void rux6_series()
{
    send("O8S3 DE RUX6 QTC");
    wait(2);
    // Each of the 20 rounds rereads the clock and raises nr, so the messages carry successive
    // numbers and nr ends 20 higher than it started.
    for (int i = 0; i < 20; i++) {
        read_clock();
        qtc5f(nr, 20);
        nr++;
        send(" +");
        wait(2);
        send("O8S3 DE RUX6 QTC");
        wait(2);
    }
    send_stack("");
}

void line_twice_8xt2()
{
    // The line is formatted once and sent twice, so both copies show the same time, for example
    // 0907 at 09:07, even if the minute turns during wait(15).
    unsigned h = t.wHour, m = t.wMinute;
    format_text(str, "8XT2 WZD 850258056 %02u%02u", h, m);
    send(str);
    wait(15);
    send_stack(str);
}

void figure_calls_4544()
{
    send("! ! 98411 ! 32521 K");
    wait(5);
    send("! 32521 K");
    wait(7);
    send("! ! 736 ! 19179 K");
    wait(3);
    send_stack("! 19179 K");
}
