// Radio checks: the net control calls each outstation and the two exchange
// signal reports; duplex checks are heard from one side, pauses stand for
// the other.
#include "stations/services/radio_checks.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

using compose::line;
using compose::say;

namespace {

// A random call of call4l or call4l_rus with its trailing blank.
struct random_call {
    // Sized for a four-character call, its blank and the NUL.
    char text[6];
};

// Returned by value, so a control and an outstation drawn at different times stay apart.
random_call draw_call(char* (*source)())
{
    random_call c;
    compose::copy(c.text, sizeof c.text, source());
    return c;
}

// Modes 1..3 are the duplex forms. Any other mode works no outstations.
bool duplex_mode(int mode) { return mode >= 1 && mode <= 3; }

// The net control calls the outstation in the form of the mode, waits for
// the answer and gives its report.
void ncs_exchange(const char* out, const char* ctl, int mode)
{
    // Mode 1 sends each call once. Mode 2 doubles both calls, and mode 3 triples the outstation's
    // and doubles the control's. The waits of 5, 8 and 11 grow with the longer calls.
    switch (mode) {
    case 1:
        line("%s DE %s QSA? K", out, ctl);
        wait(5);
        break;
    case 2:
        line("%s %s DE %s %s QSA? K", out, out, ctl, ctl);
        wait(8);
        break;
    case 3:
        line("%s %s %s DE %s %s QSA? K", out, out, out, ctl, ctl);
        wait(11);
        break;
    }
    // The report is 3 plus a draw; a draw of 1 gives QSA4.
    line("%s DE %s QSA%01d K", out, ctl, 3 + rnd(2));
    wait(5);
    send("RK");
    wait(2);
}

void ncs_net(int n, const net_row5* table, int mode)
{
    // Outstations are rows 1..n-1. With n of 1 nothing is called, but the signal is still closed.
    if (duplex_mode(mode))
        for (int i = 1; i < n; i++) ncs_exchange(table[i], table[0], mode);
    send_stack("");
}

}  // namespace

void duplex_fix_ncs(int n, const net_row5* table, int mode)
{
    // stn() runs first, then only the speed is redrawn. duplex_fix_ncs_f1 instead fixes tone and
    // strength and calls f1() without stn().
    stn();
    spd = 18 + rnd(6);
    ncs_net(n, table, mode);
}

void duplex_fix_ncs_f1(int n, const net_row5* table, int mode)
{
    ton = 1300;
    spd = 18 + rnd(6);
    qsa = 3;
    f1();
    ncs_net(n, table, mode);
}

void duplex_fix_osn(int n, const net_row5* table)
{
    // This side is heard from the outstations. Each row draws its own tone, speed and strength,
    // and create_params runs before it keys its report to table[0].
    for (int i = 1; i < n; i++) {
        ton = 1000 + rnd(600);
        spd = 17 + rnd(8);
        qsa = 1 + rnd(3);
        create_params();
        line("%s DE %s QSA%01u K", table[0], table[i], 3u + static_cast<unsigned>(rnd(3)));
        wait(6);
        send("RK");
        wait(8);
    }
    send_stack("");
}

void duplex_radiocheck(int n, int mode)
{
    stn();
    ton = 1000 + rnd(600);
    spd = 17 + rnd(7);
    random_call ctl = draw_call(call4l);
    const char* c = ctl.text;
    // Modes outside 1..3 set the loop count to 0, so only the empty send_stack goes out.
    int outstations = duplex_mode(mode) ? n : 0;
    for (int i = 0; i < outstations; i++) {
        // Each pass draws a fresh outstation call from call4l_rus, while the control drawn once
        // from call4l serves the whole run.
        random_call out = draw_call(call4l_rus);
        const char* o = out.text;
        char report[64];
        if (mode == 1) {
            // There is no blank between a call and DE because the drawn texts already end in one.
            line("%sDE %sQSA? K", o, c);
            wait(7);
            format_text(report, "%sDE %sQSA%01d K", o, c, 2 + rnd(3));
        } else if (mode == 2) {
            line("%s%s%sDE %s%sQSA? QRK? QXS K", o, o, o, c, c);
            wait(7);
            // qrk is drawn before qsa_report but printed after it.
            int qrk = 3 + rnd(2);
            int qsa_report = 2 + rnd(3);
            format_text(report, "%sDE %sQSA%01d QRK%01d K", o, c, qsa_report, qrk);
        } else {
            line("%sDE %s K", o, c);
            wait(4);
            // Mode 3 calls and answers with the plain calls and gives no report.
            format_text(report, "%sDE %s K", o, c);
        }
        send(report);
        wait(5);
        send("RK");
        wait(2);
    }
    send_stack("");
}

void duplex_osn(int n, int mode)
{
    random_call ctl = draw_call(call4l);
    const char* c = ctl.text;
    int outstations = duplex_mode(mode) ? n : 0;
    for (int i = 0; i < outstations; i++) {
        // Each outstation draws its own voice; a tone draw of 250 gives 1150.
        ton = 900 + rnd(700);
        spd = 17 + rnd(8);
        qsa = 2 + rnd(4);
        create_params();
        random_call out = draw_call(call4l_rus);
        const char* o = out.text;
        // In mode 1 the outstation reports QSA. Mode 2 triples the control's call and adds QRK.
        // Mode 3 only calls.
        if (mode == 1) {
            line("%sDE %sQSA%01d K", c, o, 2 + rnd(3));
        } else if (mode == 2) {
            unsigned qrk = 2u + static_cast<unsigned>(rnd(2));
            unsigned qsa_report = 2u + static_cast<unsigned>(rnd(2));
            line("%s%s%sDE %s%sQSA%01u QRK%01u K", c, c, c, o, o, qsa_report, qrk);
        } else {
            line("%sDE %s K", c, o);
        }
        wait(8);
    }
    send_stack("");
}

// ---- simplex ------------------------------------------------------------

namespace {

// One simplex exchange: the net control's call (voice 1), the outstation's
// answer (voice 2), the net control's report (voice 1), a last word of the
// outstation and the pause after it. In the texts {O} stands for the
// outstation, {C} for the net control, {G} for the greeting and {R} for a
// strength figure 2-4 drawn where it stands.
struct simplex_exchange {
    int mode;
    const char* call;
    const char* answer;
    const char* report;
    const char* last;  // nullptr: none
    // This value is passed to wait() after the exchange.
    int pause;
};

// These shared texts serve the modes that use the plain QSA call, answer and report.
const char call_qsa[] = "{O} DE {C} QSA? K";
const char answer_qsa[] = "{C} DE {O} QSA{R} K";
const char report_ok[] = "{O} DE {C} OK QSA{R} RK";

// find_exchange returns the first row with a mode, so a second row with the same mode would never
// be used. Modes not listed make simplex_fix_radiocheck send no exchanges.
const simplex_exchange simplex_exchanges[] = {
    {10, call_qsa, answer_qsa, "{O} DE {C} OK QSA{R} ZNN ]", "ZNN ]", 3},
    {12, "{O} DE {C} GM QRK? K", "DE {O} R GM LB FR QRK4 QRU + K", "{O} DE {C} R QRK4 AWDH + ]", nullptr, 2},
    {21, call_qsa, answer_qsa, report_ok, nullptr, 2},
    {22, "{O} {O} {O} DE {C} {C} QSA? K", answer_qsa, report_ok, nullptr, 2},
    {23, "{O} {O} DE {C} {C} QSA? K", answer_qsa, "{O} DE {C} OK QSA{R} R +", nullptr, 3},
    {24, "{O} {O} V {C} {C} &X257 K", "{C} V {O} X257 K", "{O} V {C} OK R +", nullptr, 3},
    {25, "{O} DE {C} QRK? K", "{C} DE {O} {G} QRK4 K", "{O} DE {C} {G} QRK4 ]", nullptr, 3},
    {27, call_qsa, answer_qsa, "{O} DE {C} NIL SK", nullptr, 2},
    {32, "{O} DE {C} ZSA? K", "{C} DE {O} ZSA{R} K", "{O} DE {C} OK ZSA{R} ]", nullptr, 3},
    {41, "{O} DE {C} QSA QRK? K", "{C} DE {O} BJR AMI QSA QRK 4/4 VCI NIL K", "R BJR RECU 4/4 MCI VS ] EE", "EE", 2},
    {80, call_qsa, "{C} DE {O} QSA4 ZDD QDW K", "{O} DE {C} QSA4 ]", nullptr, 5},
};

const simplex_exchange* find_exchange(int mode)
{
    for (const simplex_exchange& e : simplex_exchanges)
        if (e.mode == mode) return &e;
    return nullptr;
}

// The calls and the greeting that fill an exchange's texts.
struct exchange_fields {
    const char* out;
    const char* ctl;
    const char* greeting;
};

// Fills the fields of `text` into str; a text of the table is far shorter than str.
void fill(const char* text, const exchange_fields& f)
{
    char buf[STR_SIZE];
    size_t pos = 0;
    // The loop stops 8 bytes short of buf's end, and each field value is capped to the room left
    // under that margin, so buf[pos] = 0 always stays inside buf.
    for (const char* p = text; *p && pos < sizeof buf - 8; p++) {
        const char* value = nullptr;
        char figure[2] = {0, 0};
        // A field is exactly brace, letter, brace. A {X} with any other letter leaves value null
        // and is copied as plain text.
        if (p[0] == '{' && p[1] && p[2] == '}') {
            switch (p[1]) {
            case 'O': value = f.out; break;
            case 'C': value = f.ctl; break;
            case 'G': value = f.greeting; break;
            // {R} is drawn anew wherever it stands, so the answer's and the report's figures in
            // one exchange can differ. A draw of 1 gives '3'.
            case 'R': figure[0] = static_cast<char>('2' + rnd(3)); value = figure; break;
            }
        }
        if (!value) {
            buf[pos++] = *p;
            continue;
        }
        size_t len = strnlen(value, sizeof buf - 8 - pos);
        std::memcpy(buf + pos, value, len);
        pos += len;
        // Skips the letter and the closing brace; the loop's p++ passes the opening brace.
        p += 2;
    }
    buf[pos] = 0;
    // The text is built in buf and then copied, so str is replaced only once the whole text is
    // ready.
    std::memcpy(str, buf, pos + 1);
}

void speak(void (*voice)(const char*), const char* text, const exchange_fields& f)
{
    fill(text, f);
    voice(str);
}

}  // namespace

void simplex_fix_radiocheck(const net_row6* table, int n, int mode)
{
    hello();
    char greeting[16];
    // The greeting is copied out of str2 right after hello(), before any later call runs.
    compose::copy(greeting, sizeof greeting, str2);
    stn();
    // Mode 24 slows both sides: the control by 3 instead of 2, and each outstation by 3.
    int slower = mode == 24 ? 3 : 0;
    spd1 -= mode == 24 ? 3 : 2;
    const simplex_exchange* e = find_exchange(mode);
    for (int i = 1; i < n; i++) {
        // Outstation tone moves in steps of 10; a draw of 37 gives 1270.
        ton2 = 900 + 10 * rnd(60);
        spd2 = 17 + rnd(7) - slower;
        qsa2 = 1 + rnd(3);
        // An unknown mode still draws each outstation's voice, then skips the exchange, so only
        // the empty close goes out.
        if (!e) continue;
        exchange_fields f = {table[i], table[0], greeting};
        speak(dialog1, e->call, f);
        speak(dialog2, e->answer, f);
        speak(dialog1, e->report, f);
        if (e->last) dialog2(e->last);
        wait(e->pause);
    }
    send_stack("");
}

// ---- receipts -----------------------------------------------------------

void qsl(const char* call)
{
    // Only seconds divisible by 5 queue this receipt.
    if (t.wSecond % 5 != 0) return;
    char c[STR_SIZE];
    compose::copy(c, sizeof c, call);
    stn();
    wait(rnd_mask(1));
    // nr prints with three figures, so 7 becomes 007, right after the call's trailing blank and R.
    format_text(str2, "%sR %03d K", c, nr);
    send(str2);
    wait(2);
    send_stack("RK");
}

void qsl(int, int, int)
{
    // Odd milliseconds queue nothing. The three int arguments are never read.
    if (t.wMilliseconds & 1) return;
    stn();
    // Speed and tone are capped after stn(): a speed above 28 drops to 24, and a tone above 1700
    // drops to 1000.
    if (spd > 28) spd = 24;
    if (ton > 1700) ton = 1000;
    call4l();
    random_call b = draw_call(call4l);
    int number = 1 + rnd(998);
    // Odd minutes double the call. Both forms end with RK after a run of blanks.
    if (t.wMinute & 1)
        compose::end("%s%sR %03d K                 RK", b.text, b.text, number);
    else
        compose::end("%sR %03d K               RK", b.text, number);
}
