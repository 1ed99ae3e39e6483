// Wartime and intelligence nets.
#include "stations/services/wartime_nets.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/dated_text.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Shared by peleng_network and bearing: after peleng_network copies pbuf into cbuf, bearing
// rewrites pbuf for each report, so cbuf keeps the keyed frequency while pbuf holds the current
// bearing.
char kbuf[6], pbuf[6], cbuf[6];

namespace {

// Example: clamp(35, 0, 29) gives 29 and clamp(-2, 0, 29) gives 0.
int clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// The filled rows of an army net; a table that is not one of the 80 is
// taken to hold the rows its caller asks for.
int net_rows(const char (*table)[4], int n)
{
    // Tables are matched by address, not by contents, so an equal copy of a listed table falls
    // through to the return below.
    for (const wehrmacht_table& w : wehrmacht_nets)
        if (w.calls == table) return w.rows;
    // With n + 1 rows, the clamp in wehrmacht_net leaves any n of 0 or more unchanged: n = 12
    // gives 13 rows and a bound of 12.
    return n + 1;
}

// Adds the day key's figure to each figure of `text` but the first, mod 10.
void key_figures(char* text)
{
    // Each figure adds without carry, so both strings must hold digits at 1 to 4. Example: text
    // "31234" with kbuf "95678" gives "36802".
    for (int i = 1; i < 5; i++) text[i] = static_cast<char>('0' + (text[i] - '0' + kbuf[i] - '0') % 10);
}

// Meant for v from 0 to 9; other values give signs that are not figures.
char digit(int v) { return static_cast<char>('0' + v); }

}  // namespace

void nkvd_2(int n)
{
    if (t.wMinute % 5 != 0) return;
    int row = clamp(n, 0, NKVD_ROWS - 1);
    const char* hq = nkvd_net_hq[row];
    const char* reg = nkvd_net_reg[row];
    stn();
    // Subtracts from whatever speed stn() left, so it must come after stn().
    spd -= 3;
    format_text(str, "%s %s %s DE %s %s QRK? QTC K", hq, hq, hq, reg, reg);
    send(str);
    wait(5);
    // The hour and minute are written together as four figures, e.g. 0945.
    format_text(str, "%s PR NR %02d GR %02d WR %02d%02d > ", hq, nr % 63, gr, t.wHour, t.wMinute);
    send(str);
    send_group_run(group5f, gr);
    sz = 1;
    send_stack(" + DK K");
}

void nkvd_3(const char* call)
{
    if (t.wMinute % 5 != 0) return;
    stn();
    spd -= 4;
    qsa = 1;
    format_text(str, "%s PR NR %02d GR %02d WR %02d%02d < ", call, nr % 90, gr, t.wHour, t.wMinute);
    send(str);
    send_group_run(group2f, gr);
    sz = 1;
    send_stack(" + DK K");
}

void wehrmacht_net(const char (*table)[4], int n, int)
{
    if (t.wSecond % 3 != 0) return;
    n = clamp(n, 0, net_rows(table, n) - 1);
    stn();
    spd1 = 20 + rnd(4);
    qsa1 = 1 + rnd(2);
    spd = spd1;
    qsa = qsa1;
    const char* control = table[0];
    // Example: at 10:09:03 (minute 9) row n sends a message; at 10:10:03 row 0 checks its
    // outstations.
    if (t.wMinute % 3 == 0) {
        const char* sender = table[n];
        format_text(str, "%s %s %s QTC", sender, sender, sender);
        send(str);
        wait(2);
        held_text g1 = hold(group3l());
        held_text g2 = hold(group3l());
        // The second held group is printed before the first.
        format_text(str, "%s  %02d%02d = %s %s = ", sender, t.wHour, t.wMinute, g2.text, g1.text);
        send(str);
        send_group_run(letters5, gr + 1);
        send_stack(" + ]");
        return;
    }
    // One form for all outstations of the signal.
    bool hh = t.wSecond % 2 == 0;
    // With n of 0 or 1 no outstation is called, and only the QZZ sign-off below is queued.
    for (int i = 1; i < n; i++) {
        format_text(str, hh ? "%s DE %s HH QSA? K" : "%s DE %s QSA? K", table[i], control);
        dialog1(str);
        spd2 = 22 + rnd(8);
        ton2 = 500 + rnd(1200);
        int strength = 3 + rnd(2);
        format_text(str, hh ? "%s DE %s HH QSA%01d K" : "%s DE %s QSA%01d K", control, table[i], strength);
        dialog2(str);
        format_text(str, "%s OK +", control);
        dialog1(str);
        wait(2);
    }
    format_text(str, "%s QZZ + ]", control);
    dialog1(str);
    send_stack("");
}

void wehrmacht_low_level()
{
    if (t.wSecond % 7 != 0) return;
    stn();
    spd = 18 + rnd(4);
    qsa = 0;
    ton = 1500 + rnd(500);
    send_group_run(group3l, gr);
    send_stack(" + K");
}

void luftwaffe(const char (&table)[LUFTWAFFE_ROWS][4])
{
    if (t.wSecond % 4 != 0) return;
    stn();
    spd1 = 21 + rnd(4);
    spd2 = 21 + rnd(4);
    format_text(str3, "%s", table[rnd(LUFTWAFFE_ROWS)]);
    const char* c = str3;
    // Odd minutes give a call answered with NIL; even minutes give a full message and its receipt.
    if (t.wMinute & 1) {
        format_text(str, "vvvvv   %s %s %s +", c, c, c);
        dialog1(str);
        format_text(str, "%s K", c);
        dialog2(str);
        dialog1("OK NIL +");
        send_stack("");
        return;
    }
    vvv();
    send(str);
    format_text(str, "  %s %s %s  +", c, c, c);
    dialog1(str);
    format_text(str, "%s %s %s K", c, c, c);
    dialog2(str);
    // Example: gr = 4 gives 23, and the same count returns in the receipt below.
    int count = 5 * gr + 3;
    format_text(str, "< %02d%02d %02d%02d = %02d%02d %02d%02d = %d %d =", t.wDay, t.wMonth, t.wDay, t.wMonth,
                t.wHour, t.wMinute, t.wHour, t.wMinute, count, count);
    dialog1(str);
    send_group_run(letters5, gr + 1);
    send(group3l());
    dialog1(" + ] k ");
    format_text(str, "= r %02d%02d %02d%02d %d = ]", t.wDay, t.wMonth, t.wHour, t.wMinute, count);
    dialog2(str);
    dialog1("R = ]");
    send_stack("");
}

void luftwaffe_acft()
{
    if (t.wSecond % 4 != 0) return;
    stn();
    spd1 = 23 + rnd(4);
    spd2 = 19 + rnd(4);
    char a[4] = {digit(rnd(9)), rand_lat(), rand_lat(), 0};
    // Zero-filled so that b[4] ends the four-sign call.
    char b[5] = {};
    b[0] = digit(1 + rnd(8));
    b[1] = rand_lat();
    b[2] = digit(rnd(9));
    b[3] = rand_lat();
    format_text(str, "%s DE %s K", a, b);
    dialog1(str);
    format_text(str, "%s DE %s K", b, a);
    dialog2(str);
    // Station 1's one text: the time, 10 to 19 groups, the end.
    stn1();
    format_text(str, "= %02d%02d = ", t.wHour, t.wMinute);
    send(str);
    send_group_run_bounded(group3l, 10, 10);
    send(" = ]");
    send("   ");
    dialog2("R K");
    dialog1("R = ]");
    send_stack("");
}

void bearing()
{
    pbuf[0] = '3';
    pbuf[1] = digit(rnd(3));
    pbuf[2] = digit(rnd(5));
    pbuf[3] = digit(rnd(9));
    pbuf[4] = '1';
    pbuf[5] = 0;
    // pbuf[0] stays '3', while figures 1 to 4, the fixed '1' included, are keyed with kbuf.
    key_figures(pbuf);
}

void peleng_network()
{
    if (t.wMinute % 3 != 0) return;
    stn_ext();
    // Day 1 of the month reads dkt[0], and the first six bytes of its decimal text are copied into
    // kbuf.
    format_text(str, "%d", dkt[t.wDay - 1]);
    std::memcpy(kbuf, str, sizeof kbuf);
    format_text(str, "%d", peleng_freq_tab[rnd(PELENG_FREQS - 1)] + 10000);
    std::memcpy(pbuf, str, sizeof pbuf);
    std::memcpy(cbuf, pbuf, sizeof cbuf);
    // The keyed frequency takes the key's first figure and keys the rest: pbuf "12345" with kbuf
    // "41111" gives cbuf "43456".
    cbuf[0] = kbuf[0];
    key_figures(cbuf);

    format_text(str, "VVV    HCA HCA DE XFN XFN %s CFM K", cbuf);
    dialog1(str);
    wait(1);
    format_text(str, "AWC CFM %s K", cbuf);
    dialog2(str);
    format_text(str, "KCL CFM %s K", cbuf);
    dialog3(str);
    format_text(str, "FGD CFM %s K", cbuf);
    dialog4(str);
    dialog1("XFN OK +");
    wait(50);
    // The clock is read again after the pause, so the reports' h and mi come from the later time.
    read_clock();
    // The keyed frequency (S) and the bearing (S2), then the time.
    static const dated_text reports[3] = {
        {"AWC %s %s 4%02d%02d K", "S S2 h mi"}, {"KCL %s %s 4%02d%02d K", "S S2 h mi"}, {"FGD %s %s 4%02d%02d K", "S S2 h mi"}};
    void (*const voices[3])(const char*) = {dialog2, dialog3, dialog4};
    // reports[k] goes to voices[k], so AWC, KCL and FGD answer as stations 2, 3 and 4, each with a
    // fresh bearing in pbuf while cbuf stays the same.
    for (int k = 0; k < 3; k++) {
        bearing();
        fill_dated(str, STR_SIZE, reports[k], {{cbuf, pbuf}});
        voices[k](str);
    }
    dialog1("XFN OK QAP +");
    send_stack("");
}

void wer_corps(const char*, int, int)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd1 = 20 + rnd(4);
    // As in wehrmacht_net, the drawn speed and strength are copied into spd and qsa.
    spd = spd1;
    qsa1 = 1 + rnd(2);
    qsa = qsa1;
}
