// Meteorological code groups: fresh random figures in the shape of the
// international ship and land station codes, headed by the station's number.
#include "stations/maritime/meteo_codes.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "traffic/procedures.h"

namespace {

// a..b inclusive, drawn with myrand.
int figs(int a, int b) { return a + rnd(b - a + 1); }

// The call-up sent twice before a coded bulletin, then a pause; the whole
// signal is keyed at 19 words per minute from here on.
void coded_callup(const dated_text& form, const char* call)
{
    // The call-up is filled and queued before the speed changes, and create_params is called only
    // after spd is set to 19.
    fill_dated(str, STR_SIZE, form, 0, call);
    send_times(str, 2);
    wait(1);
    spd = 19;
    create_params();
}

}  // namespace

// Integer division rounds down to the synoptic hour: 14 gives 14 / 6 * 6 = 12, 23 gives 18, and 5
// gives 0.
int meteo_hour() { return t.wHour / 6 * 6; }

void f13_code(const char* stn)
{
    // The same figure s closes both the second and third groups. The station is joined to a with
    // no space, so stn "625", a = 7, b = 41, c = 3, d = 5, s = 2, e = 90, f = 4, g = 1 gives
    // "62507 41352 90412 ".
    int a = figs(0, 98);
    int b = figs(0, 98), c = figs(2, 6), d = figs(2, 7), s = figs(0, 8);
    int e = figs(0, 98), f = figs(3, 6), g = figs(0, 3);
    format_text(str, "%s%02d %02d%01d%01d%01d %02d%01d%01d%01d ", stn, a, b, c, d, s, e, f, g, s);
    send(str);
}

void f11_code(const char* stn)
{
    f13_code(stn);
    int a = figs(0, 29), b = figs(0, 25);
    int c = figs(0, 8), d = figs(0, 8), e = figs(0, 8), f = figs(1, 29);
    // Two 5-digit groups: a, a literal 0 and b (for example "12009"), then c, d, e and the
    // two-digit f (1..29).
    format_text(str, "%02d0%02d %01d%01d%01d%02d ", a, b, c, d, e, f);
    send(str);
}

void f111_code(const char* stn)
{
    // w is drawn before f11_code makes its own draws. It becomes the last three digits of the
    // extra group after the two-digit a, for example a = 5, w = 42 gives "05042".
    int w = figs(0, 998);
    f11_code(stn);
    int a = figs(0, 98);
    format_text(str, "%02d%03d ", a, w);
    send(str);
}

void china_code(const char* stn)
{
    int a = figs(0, 98), b = figs(3, 6), c = figs(0, 98);
    int d = figs(0, 29), e = figs(0, 25);
    // Unlike f13_code, a space follows the station. The first group has 2 + 1 + 2 digits, and the
    // second is d, a literal 0, then e.
    format_text(str, "%s %02d%01d%02d %02d0%02d ", stn, a, b, c, d, e);
    send(str);
}

void ukr_code(const char* stn)
{
    int p = figs(0, 199);
    // p2 lies 0..49 above p. p3 is that gap in tens, doubled: p = 120, p2 = 157 gives 37 / 10 * 2
    // = 6. With p at most 199, p2 reaches at most 248, which still fits %03d.
    int p2 = p + figs(0, 49);
    int p3 = (p2 - p) / 10 * 2;
    int a = figs(0, 9), b = figs(2, 8), c = figs(0, 3), d = figs(8, 27);
    int e = figs(0, 9), f = figs(2, 8), g = figs(0, 3), h = figs(8, 27);
    int k = figs(0, 98);
    format_text(str, "%s %03d%02d %d%d%02d %03d%02d %d%d%02d %03d%02d = ", stn, p, a, b, c, d, p2, e, f, g,
                h, p3, k);
    send(str);
}

void wx_code(const char* call, const char* head, int type, obs_station_list list, int n)
{
    coded_callup({"CQ CQ CQ DE %s %s %s METEO *            ", "S S S"}, call);
    format_text(str, "%s %02d%02d00 = ", head, t.wDay, t.wHour);
    send(str);
    // The type 253 branch sets tone and strength, sends PART I, and ends through send_spark with
    // its own return, so it never reaches the send_stack below.
    if (type == WX_UKR) {
        ton = 900;
        qsa = 4;
        send(" PART I =  ");
        for (int i = 0; i < n; i++) ukr_code(list[i]);
        format_text(str, " + de %s ]", call);
        send_spark(str);
        return;
    }
    for (int i = 0; i < n; i++) {
        switch (type) {
        case WX_FM11: f11_code(list[i]); break;
        case WX_FM13: f13_code(list[i]); break;
        case WX_FM111: f111_code(list[i]); break;
        case WX_CHINA: china_code(list[i]); break;
        // An unknown type skips both the groups and the "= ", so only the call-up, the header and
        // the closing are sent.
        default: continue;
        }
        send("= ");
    }
    format_text(str, " + de %s ]", call);
    send_stack(str);
}

void italian_naval_code(const char* call, obs_station_list list, int n)
{
    // The check comes before the call-up, so nothing at all is queued when hist is off.
    if (!hist) return;
    coded_callup({"CQ CQ CQ V %s %s %s METEO MARINA BULLETIN *            ", "S S S"}, call);
    format_text(str, "METEO MARINA BULLETIN %02d%02d00 = ", t.wDay, t.wHour);
    send(str);
    for (int i = 0; i < n; i++) {
        // Eight figures form one 10-digit block (2 + 1 + 1 + 1 + 1 + 1 + 2 + 1) after the station
        // and two spaces.
        int a = figs(0, 98), b = figs(0, 9), c = figs(0, 8), d = figs(0, 7), e = figs(0, 6);
        int f = figs(0, 6), g = figs(0, 98), h = figs(0, 9);
        format_text(str, "%s  %02d%d%d%d%d%d%02d%d  =  ", list[i], a, b, c, d, e, f, g, h);
        send(str);
    }
    format_text(str, " + V %s ]", call);
    send(str);
    send_stack("");
}

void synop(const char* head, const char* centre, int mode)
{
    // sz is set for every mode, including modes that leave str untouched.
    sz = 1;
    if (mode == 0 || mode == 1) {
        // The post-increment sends the current nr and leaves nr one higher for the next bulletin.
        int number = nr++;
        int d = t.wDay, hh = meteo_hour();
        if (mode == 0)
            format_text(str, "NR %03d %s %s %02d%02d00 AAXX %02d%02d1 = ", number, head, centre, d, hh, d, hh);
        else
            format_text(str, "NR %03d %s %s %02d%02d00 RRA AAXX %02d%02d1 = ", number, head, centre, d, hh, d,
                        hh);
    }
    // For modes other than 0 and 1, str was not rewritten, so whatever it already holds is sent.
    // str2 is the caller's, and the signal is left open after the pause.
    send(str);
    send(str2);
    wait(5);
}
