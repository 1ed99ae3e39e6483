// The numbered naval broadcasts of 4XZ and HFV.
#include "stations/maritime/naval_numbered.h"

#include <cstdio>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/group_runs.h"
#include "traffic/compose.h"
#include "traffic/toolkit.h"

namespace {

// The digit string of a 4XZ line: its fields are read back by position, so a
// field wider than planned shifts those after it. Room for any field values.
const int DIGITS_SIZE = 64;

// A 4XZ call: letter, letter, figure (0 .. figures-1), letter.
void call_4xz(char (&call)[5], int figures)
{
    // The announcements pass 10 for figures and the messages pass 9.
    call[0] = rand_lat();
    call[1] = rand_lat();
    call[2] = static_cast<char>('0' + rnd(figures));
    call[3] = rand_lat();
    call[4] = 0;
}

void two_letters(char (&l)[3])
{
    l[0] = rand_lat();
    l[1] = rand_lat();
    l[2] = 0;
}

// The marker ten times closes every 4XZ signal.
void end_4xz()
{
    send_times(marker_4xz, 10);
    send_stack("");
}

}  // namespace

void _4xz()
{
    // Here a true cond(13) stops the station, the reverse of most callers. nr is day x 42, which
    // gives 630 on day 15.
    if (cond(13)) return;
    station_params(24, 1000, 4);
    nr = t.wDay * 42;
    if (t.wHour & 1) {
        send_still(marker_4xz);
        return;
    }
    // Minutes 0-4 and 30-34 give 9 announcement lines, and minutes 5-29 and 35-39 give 11
    // messages. Minutes 40-44 send nothing and minutes 45-59 send the FM 46 analysis.
    int m = t.wMinute;
    if (m <= 4 || (m >= 30 && m <= 34))
        anouncements_4xz(10, nr);
    else if (m <= 39)
        _4xz_qtc_v_format(12, nr);
    else if (m >= 45)
        fm46_4xz_msg(nr);
}

void anouncements_4xz(int lines, int first)
{
    nr = first;
    // q is 10 on an even millisecond and 0 otherwise. If non-zero, it becomes 10 + nr on the first
    // line only and is then cleared, so later lines take the ordinary form.
    unsigned q = t.wMilliseconds % 2 == 0 ? 10 : 0;
    for (int line = 1; line < lines; line++) {
        char c1[5], c2[5], l[3], m[3];
        call_4xz(c1, 10);
        call_4xz(c2, 10);
        two_letters(l);
        if (q != 0) q += static_cast<unsigned>(nr);
        unsigned g = 10 + static_cast<unsigned>(rnd(30));
        char d[DIGITS_SIZE];
        std::snprintf(d, sizeof d, "%02u%02u%02u%02u%03u%03u%s%s%s", unsigned{t.wDay}, unsigned{t.wHour},
                      unsigned{t.wMinute}, g, static_cast<unsigned>(nr), q, c1, c2, l);
        two_letters(m);
        if (q != 0) {
            // In d, positions 6-7 hold g, 8-10 hold nr and 11-13 hold q, and each is printed
            // backwards. So nr 630 and q 640 give NR 036 TO NR 046, and g 27 gives GR 72.
            format_text(str, "NR %c%c%c TO NR %c%c%c QQL == ", d[10], d[9], d[8], d[13], d[12], d[11]);
            q = 0;
        } else {
            format_text(str, "%s NR %c%c%c %s GR %c%c == ", c2, d[10], d[9], d[8], m, d[7], d[6]);
        }
        send(str);
        nr += 1;
    }
    end_4xz();
}

void _4xz_qtc_v_format(int count, int first)
{
    nr = first;
    for (int k = 1; k < count; k++) {
        char c1[5], c2[5], l[3], z[6];
        call_4xz(c1, 9);
        call_4xz(c2, 9);
        gr = 10 + rnd(30);
        char d[DIGITS_SIZE], g[DIGITS_SIZE];
        // d holds the day, hour and minute in positions 0-5 and nr in 6-8, and both are printed
        // backwards. Day 15 at 10:07 with nr 630 gives NR 036 and 700151.
        std::snprintf(d, sizeof d, "%02u%02u%02u%03u", unsigned{t.wDay}, unsigned{t.wHour}, unsigned{t.wMinute},
                      static_cast<unsigned>(nr));
        std::snprintf(g, sizeof g, "%02d", gr);
        compose::copy(z, sizeof z, letters5());
        two_letters(l);
        // The first group alternates the first and fourth characters of c2, so AB3C gives ACACA. z
        // opens the text and closes it again after gr - 4 further groups.
        format_text(str,
                    "  NW QTC 1 NR %c%c%c = = NR %c%c%c %s %c %s %c%c%c%c%c%c %s GR %c%c = = %c%c%c%c%c %s ",
                    d[8], d[7], d[6], d[8], d[7], d[6], l, 'V', c1, d[5], d[4], d[3], d[2], d[1], d[0], c2, g[1],
                    g[0], c2[0], c2[3], c2[0], c2[3], c2[0], z);
        send(str);
        for (int i = 0; i < gr - 4; i++) send(letters5());
        send(z);
        send(" = = ");
        nr += 1;
    }
    end_4xz();
}

void fm46_4xz_msg(int first)
{
    char c1[5], c2[5];
    call_4xz(c1, 9);
    call_4xz(c2, 9);
    char d[DIGITS_SIZE];
    std::snprintf(d, sizeof d, "%02u%02u", unsigned{t.wDay}, unsigned{t.wHour});
    // The day and hour figures are passed in reverse order, so day 15, hour 10 gives 0, 1, 5, 1.
    send_dated(fm46_template, {{c1, c2}, {first, d[3], d[2], d[1], d[0]}});
    wait(4);
    end_4xz();
}

void hfv_tfclist(int first, int count)
{
    station_params(24, 900, 4);
    read_clock();
    // count is capped at 20 so the arrays fit.
    if (count > HFV_MAX_ROWS) count = HFV_MAX_ROWS;
    int groups[HFV_MAX_ROWS];
    char calls[HFV_MAX_ROWS][6];
    send(" DE HFV QTC FOR ");
    // Calls and group counts are stored in the list pass so that each message repeats the call and
    // GR it was listed with. Numbers run from first in three figures, such as 005 and 006.
    for (int i = 0; i < count; i++) {
        groups[i] = 8 + rnd(30);
        compose::copy(calls[i], sizeof calls[i], call4l());
        send_times(calls[i], 2);
        format_text(str, " NR %03d GR %d = ", first + i, groups[i]);
        send(str);
    }
    send(" QXF =");
    wait(3);
    for (int i = 0; i < count; i++) {
        send_times(calls[i], 2);
        format_text(str, " NR %03d GR %d %02d %02d00 = ", first + i, groups[i], t.wDay, t.wHour);
        send(str);
        for (int k = 0; k < groups[i]; k++) send(letters5());
        send("= +");
        wait(2);
    }
    wait(5);
    send_times(marker_hfv, 12);
    send_stack("");
}

void hfv_tape()
{
    station_params(26, 900, 4);
    send_still(marker_hfv);
}
