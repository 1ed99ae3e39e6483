#include "traffic/procedures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/meter.h"
#include "state/receiver_state.h"
#include "traffic/toolkit.h"

// ---- greetings ----------------------------------------------------------

void hello()
{
    const char* g = "GN";
    if (t.wHour >= 6 && t.wHour <= 11) g = "GM";
    else if (t.wHour >= 12 && t.wHour <= 17) g = "GA";
    else if (t.wHour >= 18 && t.wHour <= 21) g = "GE";
    format_text(str2, "%s", g);
}

void french_hello()
{
    format_text(str2, "%s", day() ? "BJR" : "BSR");
}

// ---- keying switches ----------------------------------------------------

void bug() { rto = rnd(40); }
void bug_off() { rto = 0; }

void f1()
{
    _f1 = 1;
    ton2 = ton + 500;
}

void ss() { spacing = 1; }
void hs() { spacing = 3; }

// ---- calls --------------------------------------------------------------

// The layout of one call: the called station `called_times` times, the
// middle word, the calling station `calling_times` times, the last word;
// words are parted by `gap`, the last word by one blank.
struct call_form {
    int mode;
    int called_times;
    const char* middle;
    int calling_times;
    const char* last;
    const char* gap;
};

static const call_form clg_forms[] = {
    {0, 1, "DE", 1, "K", " "},    {1, 2, "DE", 1, "K", " "},    {2, 2, "DE", 2, "K", " "},
    {3, 3, "DE", 2, "K", " "},    {4, 3, "DE", 3, "K", " "},    {102, 2, "DE", 2, "K", "  "},
    {103, 3, "DE", 2, "K", "  "}, {104, 3, "DE", 3, "K", "  "}, {200, 2, "V", 2, "+", " "},
};

static const call_form qsa_forms[] = {
    {0, 1, "DE", 1, "K", " "}, {2, 2, "DE", 2, "K", " "},  {3, 3, "DE", 2, "K", " "},
    {4, 3, "DE", 3, "K", " "}, {200, 3, "V", 3, "K", " "},
};

// Appends to out (of STR_SIZE bytes, holding pos bytes); never past its end.
static size_t append(char* out, size_t pos, const char* text)
{
    if (pos >= STR_SIZE - 1) return pos;
    int n = snprintf(out + pos, STR_SIZE - pos, "%s", text);
    size_t end = pos + static_cast<size_t>(n);
    return end < STR_SIZE - 1 ? end : STR_SIZE - 1;
}

// Formats the call of `mode` into str; an unknown mode leaves str as it was.
static void format_call(const call_form* forms, size_t count, const char* called,
                        const char* calling, int mode)
{
    const call_form* f = nullptr;
    for (size_t i = 0; i < count; i++)
        if (forms[i].mode == mode) f = &forms[i];
    if (!f) return;

    // The calls may themselves lie in str (a call4l result).
    char a[STR_SIZE], b[STR_SIZE], out[STR_SIZE];
    format_text(a, "%s", called);
    format_text(b, "%s", calling);
    size_t pos = 0;
    out[0] = 0;
    for (int i = 0; i < f->called_times; i++) {
        pos = append(out, pos, a);
        pos = append(out, pos, f->gap);
    }
    pos = append(out, pos, f->middle);
    for (int i = 0; i < f->calling_times; i++) {
        pos = append(out, pos, f->gap);
        pos = append(out, pos, b);
    }
    pos = append(out, pos, " ");
    append(out, pos, f->last);
    memcpy(str, out, STR_SIZE);
}

void clg_cond(const char* called, const char* calling, int mode)
{
    format_call(clg_forms, sizeof clg_forms / sizeof clg_forms[0], called, calling, mode);
    send_cond(str);
}

void clg_cond_par(const char* called, const char* calling, int mode, int n)
{
    if (cond(n)) clg_cond(called, calling, mode);
}

void clg_cond_bug(const char* called, const char* calling, int mode)
{
    bug();
    clg_cond(called, calling, mode);
}

void clg_cond_f1(const char* called, const char* calling, int mode)
{
    f1();
    clg_cond(called, calling, mode);
}

// ---- other conditional signals ------------------------------------------

void send_cond_bug(const char* text)
{
    stn();
    bug();
    send_cond(text);
}

void send_cond_f1(const char* text)
{
    f1();
    send_cond(text);
}

void send_cond_bug_f1(const char* text)
{
    stn();
    f1();
    bug();
    send_cond(text);
}

void send_stack_f1(const char* text)
{
    f1();
    send_stack(text);
}

void send_still_f1(const char* text)
{
    f1();
    send_still(text);
}

void send_spark(const char* text)
{
    if (!hist) return;
    spark = 1;
    wait(30);
    send_stack(text);
}

// ---- V runs -------------------------------------------------------------

void vvv()
{
    int n = 3 + std::rand() % 10;
    memset(str, 'V', static_cast<size_t>(n));
    str[n] = ' ';
    str[n + 1] = 0;
}

void random_vvv()
{
    stn();
    vvv();
    send_cond(str);
}

void random_vvv_bug()
{
    stn();
    bug();
    vvv();
    send_cond(str);
}

void send_cond_bug_vvv(const char* text)
{
    random_vvv_bug();
    send_cond(text);
}

void send_vvv(const char* call)
{
    if (t.wSecond % 3 != 0) return;
    char c[STR_SIZE];
    format_text(c, "%s", call);  // vvv() reuses str
    stn();
    bug();
    vvv();
    send(str);
    format_text(str, "%s %s QSA? ", c, c);
    send(str);
    if (t.wMilliseconds & 1) {
        vvv();
        send(str);
    }
    send_stack(" K");
}

// ---- exchanges inside one signal ----------------------------------------

static unsigned strength_3_or_4()
{
    return 3 + static_cast<unsigned>(rnd(2));
}

void qsa_exchange(const char* a, const char* b, int mode)
{
    read_clock();
    if (t.wSecond & 1) return;

    // The calls may lie in str or str2, which are rewritten below.
    char ca[STR_SIZE], cb[STR_SIZE];
    format_text(ca, "%s", a);
    format_text(cb, "%s", b);

    hello();
    stn();
    format_call(qsa_forms, sizeof qsa_forms / sizeof qsa_forms[0], ca, cb, mode);
    dialog1(str);
    if (t.wSecond % 10 == 0) return;

    wait(rnd(3));
    bool v = mode == 200;
    if (v) format_text(str, "%s V %s K", cb, ca);
    else format_text(str, "%s DE %s %s K", cb, ca, str2);
    dialog2(str);
    if (v) format_text(str, "%s V %s X257 K", ca, cb);
    else format_text(str, "%s QSA%u K", str2, strength_3_or_4());
    dialog1(str);
    if (v) format_text(str, "%s V %s OK X257 K", cb, ca);
    else format_text(str, "QSA%u K", strength_3_or_4());
    dialog2(str);
    dialog1(v ? "OK ] EE" : "OK HR QRU 73 ]");
    dialog2(v ? "] EE" : "OK NIL 73 ] ee");
    dialog1("ee");
    send_stack("");
}

void qsa_qra_qso(const char* a, const char* b, const char* name_a, const char* name_b)
{
    char ca[STR_SIZE], cb[STR_SIZE], na[STR_SIZE], nb[STR_SIZE];
    format_text(ca, "%s", a);
    format_text(cb, "%s", b);
    format_text(na, "%s", name_a);
    format_text(nb, "%s", name_b);

    stn();
    // b (voice 1) calls a (voice 2).
    format_text(str, "%s DE %s QSA? K", ca, cb);
    dialog1(str);
    format_text(str, "%s DE %s QSA%u K", cb, ca, strength_3_or_4());
    dialog2(str);
    format_text(str, "QSA%u OP %s K", strength_3_or_4(), nb);
    dialog1(str);
    format_text(str, "R OP %s K", na);
    dialog2(str);
    format_text(str, "TNX %s K", na);
    dialog1(str);
    format_text(str, "TNX %s 73 K", nb);
    dialog2(str);
    dialog1("73 ]");
    dialog2("73 ] ee");
    send_stack("");
}

// ---- repetition and correction ------------------------------------------

// Position of the last blank before `from` in text, or -1.
static int blank_before(const char* text, int from)
{
    for (int i = from - 1; i >= 0; i--)
        if (text[i] == ' ') return i;
    return -1;
}

void qtc_qsk(const char* text)
{
    // Work on a copy: the text may be str2 or str3 itself.
    char copy[STR_SIZE];
    format_text(copy, "%s", text);
    int len = static_cast<int>(strnlen(copy, 2048));

    // A text of under four characters leaves no room for a cut: cut at 0.
    int span = 2 * (len / 2) - 2;
    int c = span > 0 ? rnd(span) : 0;

    memcpy(str2, copy, STR_SIZE);
    memcpy(str3, copy, STR_SIZE);
    str3[c] = 0;
    send(str3);
    format_text(str3, "%c", static_cast<char>('A' + rnd(26)));
    send(str3);
    wait(1);
    if (cond(2)) {
        send("II II    ");
    } else {
        format_text(str, "%c    ", '"');
        send(str);
    }

    // Resume at the blank before the word begun before the cut; with fewer
    // than two blanks before the cut, from the start of the text.
    int b1 = blank_before(copy, c);
    int b2 = b1 >= 0 ? blank_before(copy, b1) : -1;
    send(copy + (b2 >= 0 ? b2 : 0));
}

// ---- time signals -------------------------------------------------------

void ts()
{
    spd = 24;
    ton = 1000;
    send_times("E    ", 100);
    send_stack("");
}

void ts2(const char* call)
{
    char c[STR_SIZE];
    format_text(c, "%s", call);
    spd = 24;
    format_text(str2, "%s  TIME  ", c);
    send(str2);
    send_times("E    ", 100);
    send_stack("");
}

void ts3(const char* call)
{
    char c[STR_SIZE];
    format_text(c, "%s", call);
    spd = 12;
    ton = 1400;
    for (int i = 0; i < 5; i++) {
        send_times("E  ", 50);
        format_text(str2, "      %s %s  ", c, c);
        send(str2);
    }
    send_stack("");
}

// ---- tuning inside an exchange ------------------------------------------

// The operator's tuning carrier is keyed in the open signal itself, at
// `tone`, as a run of tuning dashes between two parameter blocks; the
// signal then goes on in the voice it had, after a pause of n. Nothing is
// stopped and the band plan is not run again: the sounds that the pass has
// started, the send stack and the composition all go on.
void tuning2(int tone, int n)
{
    int keep_ton = ton;
    ton = tone;
    create_params();
    static const char dashes[] = "\x04\x04\x04\x04\x04";
    send(dashes);
    ton = keep_ton;
    create_params();
    smetr(hwnd);
    wait(n);
}

// ---- station lists ------------------------------------------------------

void stn_list(const char*, int) {}
void stn_list_cond(const char*, int) {}

// Draws an entry; str is left as it was.
void stn_list_cond_par(const char*, int n)
{
    (void)rnd(n);
}
