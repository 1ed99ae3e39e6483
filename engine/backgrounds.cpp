/*
 * Plays recorded backgrounds from the "fone/" directory and keys a few data-like signals through
 * the send stack. Teleprinter requests go through rtlx_cond, which maps a shift and a baud rate
 * onto a 3x4 table of player functions. Each player names a recording and plays it only when bkgnd
 * is set and the minute of t is a multiple of the period. The text argument never reaches the
 * sound; shift and speed only choose the file. The keyed functions instead set the shared keying
 * state (ton, spd, qsa, _f1) before queuing text with send, send_times, send_still or send_stack.
 */
#include "engine/backgrounds.h"

#include <cstdio>
#include <cstdlib>

#include "engine/playback.h"
#include "engine/send_stack.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/meter.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"

// Every recording here goes through this: the file name is prefixed with "fone/" in a STR_SIZE
// buffer.
static void play(const char* file)
{
    char path[STR_SIZE];
    format_text(path, "fone/%s", file);
    play_recording(path);
}

// ---- teleprinter --------------------------------------------------------

static void teleprinter(const char* file, int period)
{
    if (!bkgnd) return;
    // Period 0 plays on every call; period 5 plays at minutes 0, 5 and 10 but returns at minute 7.
    if (period != 0 && t.wMinute % period != 0) return;
    smetr(hwnd);
    play(file);
}

void rtlx_cond_50_170(const char*, int period) { teleprinter("rtt-001.wav", period); }
void rtlx_cond_50_850(const char*, int period) { teleprinter("rtt-001.wav", period); }
void rtlx_cond_50_425(const char*, int period) { teleprinter("rtt-001.mp3", period); }
void rtlx_cond_75_170(const char*, int period) { teleprinter("rtt-002.wav", period); }
void rtlx_cond_75_425(const char*, int period) { teleprinter("rtt-002.wav", period); }
void rtlx_cond_75_850(const char*, int period) { teleprinter("rtt-002.wav", period); }
void rtlx_cond_100_425(const char*, int period) { teleprinter("rtt-002.wav", period); }
void rtlx_cond_100_850(const char*, int period) { teleprinter("rtt-002.wav", period); }
void rtlx_cond_arqe_96(const char*, int period) { teleprinter("rtt-002.wav", period); }

typedef void (*teleprinter_player)(const char*, int);

// Rows: shift 125/170, 425/500, 850/1000. Columns: 50, 75, 100, 96 baud.
static const teleprinter_player teleprinter_choice[3][4] = {
    {rtlx_cond_50_170, rtlx_cond_75_170, nullptr, rtlx_cond_arqe_96},
    {rtlx_cond_50_425, rtlx_cond_75_425, rtlx_cond_100_425, nullptr},
    {rtlx_cond_50_850, rtlx_cond_75_850, rtlx_cond_100_850, nullptr},
};

// Shift and baud must match exactly. For example, shift 500 with baud 75 gives row 1, column 1,
// which is rtlx_cond_75_425. An unknown value, or an empty cell such as 100 baud at 170 shift,
// does nothing.
void rtlx_cond(const char* text, int shift, int baud, int period)
{
    int row = -1, col = -1;
    if (shift == 125 || shift == 170) row = 0;
    if (shift == 425 || shift == 500) row = 1;
    if (shift == 850 || shift == 1000) row = 2;
    if (baud == 50) col = 0;
    if (baud == 75) col = 1;
    if (baud == 100) col = 2;
    if (baud == 96) col = 3;
    if (row < 0 || col < 0) return;
    teleprinter_player p = teleprinter_choice[row][col];
    if (p) p(text, period);
}

void rtlx(const char* text, int shift, int baud)
{
    // Period 0 below means the recording plays whenever bkgnd is set, after two smetr calls.
    smetr(hwnd);
    rtlx_cond(text, shift, baud, 0);
}

// ---- other recordings ---------------------------------------------------

void sitor()
{
    if (t.wSecond % 3 != 0 || !bkgnd) return;
    smetr(hwnd);
    play("sitorb.wav");
}

void fone_cond(int n)
{
    // Unlike the teleprinter players, this ignores bkgnd; n 0 plays on every call.
    if (n == 0 || t.wSecond % n == 0) play("ssb-002.wav");
}

void fax(int, int)
{
    if (bkgnd) play("fax-001.wav");
}

void radar()
{
    play("othr-001.wav");
}

// ---- keyed signals ------------------------------------------------------

void sitor_marker(int tone, int speed, const char* text)
{
    int s = t.wSecond;
    // The 9 test comes first, so second 45 is silent rather than SITOR. Second 10 falls to sitor,
    // which itself plays only on multiples of 3.
    if (s % 9 == 0) return;
    if (s % 5 == 0) {
        sitor();
        return;
    }
    // Copying first lets the text survive when str2 is overwritten below.
    char marker[STR_SIZE];
    format_text(marker, "%s", text);  // the text may be str2
    ton = tone;
    spd = speed;
    wait(rnd(3));
    // The marker is followed by 37 blanks and sent 50 times.
    format_text(str2, "%s%37s", marker, "");
    send_times(str2, 50);
    send_stack("");
}

void data(int speed, int strength)
{
    static const char burst[] = "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ";  // 42
    // Makes the keyer sound each gap as the lower F1 tone instead of silence.
    _f1 = 1;
    spd = speed;
    qsa = strength;
    send_still(burst);
}

void qyt4()
{
    // The strength is random in 0..3.
    if (!cond(2)) data(200, std::rand() % 4);
}

void rtlx_stack(const char*, int)
{
    wait(4 + rnd(5));
    send_stack("");
}

void rtlx_opchat(const char* call)
{
    // The call is copied before str is rebuilt, since it may share that buffer.
    char c[STR_SIZE];
    format_text(c, "%s", call);
    stn();
    spd = 27;
    create_params();
    format_text(str, "^ de %s nw  hr QOG2 QJH", c);
    send(str);
    wait(2);
    rtlx_stack("", 0);
}

void hell() {}
