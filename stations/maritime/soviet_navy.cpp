// The Soviet and Russian navy: call-ups between stations and units, a coded
// dialog, figure messages, FM 13 telegrams and aircraft reports.
#include "stations/maritime/soviet_navy.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/compose.h"
#include "traffic/toolkit.h"

namespace {

// The call-up forms: S the called station, S2 the caller.
const dated_text callup_forms[8] = {
    {"%s  %s  %s  DE %s %s K", "S S S S2 S2"},
    {"%s DE %s K", "S S2"},
    {"%s %s %s DE %s %s QTC QSA? K", "S S S S2 S2"},
    {"%s %s %s DE %s %s QYT4 QSA? K", "S S S S2 S2"},
    {"%s DE %s RPT K", "S S2"},
    {"%s DE %s ZZD1 ZVP K", "S S2"},
    {"%s DE %s QYT9 SK", "S S2"},
    {"%s %s %s DE %s %s ZZD2 ZZD? K", "S S S S2 S2"},
};

// The called station `to` and the caller `from` in one of the forms; ends the signal.
void callup(const dated_text& form, const char* to, const char* from)
{
    // S takes the called station and S2 the caller; the filled form is the whole signal.
    fill_dated(str, STR_SIZE, form, {{to, from}});
    send_stack(str);
}

// The unit's and the coast's common settings of the listening-frequency calls.
void listening_params()
{
    // Fixed tone, with a speed from 18 to 21.
    ton = 1500;
    spd = 18 + rnd(4);
}

int coast_strength(const char* coast)
{
    // The third letter of the coast call sets qsa: C gives 1, S 2 and T 3, while any other letter
    // or a call under three characters gives 4.
    if (std::strlen(coast) < 3) return 4;
    switch (coast[2]) {
    case 'C': return 1;
    case 'S': return 2;
    case 'T': return 3;
    default: return 4;
    }
}

const fm13_report& fm13_by_number(int nr)
{
    // Returns the first report with that number; an unknown number falls back to the first report.
    for (const fm13_report& r : fm13_reports)
        if (r.nr == nr) return r;
    return fm13_reports[0];
}

}  // namespace

void russian_navy_primary()
{
    stn();
    spd = 18 + rnd(5);
    // The station index s also picks the unit table (24, 25 or 32 rows); only the first four
    // call-up forms are used.
    static const char* const stations[3] = {"RIW", "RIT", "RCV"};
    int s = rnd(3);
    const char* unit = s == 0 ? rus_navy_riw[rnd(24)] : s == 1 ? rus_navy_rit[rnd(25)] : rus_navy_rcv[rnd(32)];
    int k = rnd(4);
    callup(callup_forms[k], stations[s], unit);
}

void russian_navy_coast(const char* coast, unit_table table, int n)
{
    // Runs only in odd minutes.
    if (t.wMinute % 2 == 0) return;
    listening_params();
    qsa = coast_strength(coast);
    const char* unit = table[rnd(n)];
    // Forms 5 and 7 are left out, so a coast never sends the ZZD1 or ZZD2 call-up.
    static const int forms[6] = {0, 1, 2, 3, 4, 6};
    int k = forms[rnd(6)];
    callup(callup_forms[k], unit, coast);
}

void russian_navy_qsx(const char* station, unit_table table, int n)
{
    if (t.wMinute % 2 == 0) return;
    listening_params();
    qsa = 1 + rnd(3);
    const char* unit = table[rnd(n)];
    int k = rnd(8);
    callup(callup_forms[k], station, unit);
}

void qrr3(const char* a, const char* b)
{
    // Runs only when the second is divisible by 4.
    if (t.wSecond % 4 != 0) return;
    stn();
    qsa1 = 2 + rnd(3);
    qsa2 = 2 + rnd(3);
    spd1 = spd = 22;
    format_text(str, "%s %s %s DE %s %s ZGR? ZZD? K     ", a, a, a, b, b);
    dialog1(str);
    spd2 += 4;
    char words[32];
    const char* w1 = russian_figs[rnd(9)];
    const char* w2 = russian_figs[rnd(9)];
    const char* w3 = russian_figs[rnd(9)];
    format_text(str, "%s %s %s", w1, w2, w3);
    // The three words are copied out of str, because str is the target of the next format.
    compose::copy(words, sizeof words, str);
    // The %c with '%' puts a literal percent sign after ZN.
    format_text(str, "%s DE %s ZZD3 ZN%c %s K   ", b, a, '%', words);
    dialog2(str);
    dialog1("ZSS K");
    wait(2);
    spd2 -= 6;
    format_text(str, "ZN%c %s K", '%', words);
    dialog2(str);
    dialog1("ZKM KLKMLVLMVVLKVLVVLLVVLVV K");
    wait(2);
    dialog2("F J W M V   $ C E L  K   A EQ L LK Q #   C S     ");
    dialog1("C W Q I ! R T H Y  YU X @ N  J C H Q W A # D  DG @ D W G F");
    format_text(str, "%s OK SK", a);
    dialog2(str);
    send_stack("");
}

void russian_navy_2ww()
{
    if (!cond(6)) return;
    stn();
    char x[8], y[8];
    // Each group is copied into its own buffer before group4f is called again.
    compose::copy(x, sizeof x, group4f());
    compose::copy(y, sizeof y, group4f());
    format_text(str, "%s%s%s %s%s", x, x, x, y, y);
    send(str);
    wait(4);
    // nr % 50 and gr fill the header, and gr groups from group3f follow.
    format_text(str, "%s%s %02d %02d %02d%02d = ", x, y, nr % 50, gr, t.wHour, t.wMinute);
    send(str);
    for (int i = 0; i < gr; i++) send(group3f());
    sz = 1;
    send_stack(t.wMinute % 2 ? " QSL? +" : " DK? +");
}

void russian_navy_2ww_nf_bf()
{
    stn();
    spd -= 3;
    sz = 1;
    for (int i = 0; i < gr; i++) send(group4f());
    send_stack("dk ? + K");
}

void fm_13(int nr)
{
    stn();
    spd = 19;
    const fm13_report& r = fm13_by_number(nr);
    fill_dated(str, STR_SIZE, r.text);
    // Report 154 alone is framed by a call-up and a closing line; any other report is sent bare.
    if (r.nr != 154) {
        send(str);
        send_stack("");
        return;
    }
    send("RJS RJS RJS DE RHO62 RHO62 QTC QRV? K");
    wait(7);
    send(str);
    wait(6);
    send_stack("RHO62 QRU ]");
}

void rus_intel_14(int mode, const char* call)
{
    // Runs in one millisecond value of three.
    if (t.wMilliseconds % 3 != 0) return;
    sz = 1;
    spd = 24;
    ton = 1500;
    qsa = 4;
    char indicator[8];
    // A three-digit indicator from 000 to 999, repeated in the header and the trailer.
    format_text(str, "%03d", rnd(1000));
    compose::copy(indicator, sizeof indicator, str);
    unsigned groups = static_cast<unsigned>(gr);
    // Mode 1 puts a single = after the group count; any other mode doubles it.
    if (mode == 1) format_text(str, "%s %s %u = ", call, indicator, groups);
    else format_text(str, "%s %s %u = =", call, indicator, groups);
    send(str);
    for (int i = 0; i < gr; i++) send(group5f());
    if (mode == 1) format_text(str, " = %s %u TTTTT", indicator, groups);
    else format_text(str, " = = %s %u TTTTT", indicator, groups);
    send_stack(str);
}

void Rus_Naval_Air_8816()
{
    stn();
    spd1 = 17;
    spd2 = 20;
    const char* a = rusnaval_air_acft[rnd(17)];
    int h = t.wHour, m = t.wMinute;
    // Three hours on, wrapped at 24, so hour 22 gives 01.
    int h3 = (h + 3) % 24;
    char q[64];
    switch (rnd(7)) {
    case 0: format_text(str, "QTO 1450 QRD XUMU XMWB QBD 0800 QRE %02d00", h3); break;
    case 1: format_text(str, "QTH 15930 12257 QTR %02d%02d QBG 7600", h, m); break;
    case 2: format_text(str, "QTH 15858 13300 QTR %02d%02d QBD 0545 QRE XUMU %02d15", h, m, h3); break;
    case 3: format_text(str, "QQM XUMU %02d%02d", h, m); break;
    case 4: format_text(str, "QTO %02d00 QRD XLMD XUMU QBD 0730 QRE %02d15", h, h3); break;
    case 5: format_text(str, "QQL ULWC %02d%02d QBG 7300", h, m); break;
    default: format_text(str, "QAY XLPB %02d%02d QBD 0545", h, m); break;
    }
    // Copied out of str, because str is rewritten for every line that quotes it.
    compose::copy(q, sizeof q, str);
    format_text(str, "RJC38 RJC38 RJC38 RJF94 RJF94 RJF94 DE %s %s QTC K", a, a);
    dialog1(str);
    format_text(str, "%s DE RJF94 QSA3 QRV K", a);
    dialog2(str);
    format_text(str, "%s %s  RPT AL K", a, q);
    dialog1(str);
    format_text(str, "%s DE RJF94  %s K", a, q);
    dialog2(str);
    format_text(str, "%s CK", a);
    dialog1(str);
    send_stack("");
}
