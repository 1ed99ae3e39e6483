// DX and pile-ups, contests, special events, the club contest, CQ DX and QRP
// calls, the propagation bulletin and its beacon, the beacon network and an
// expedition station.
#include "stations/services/amateur_dx.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/services/amateur_qso.h"
#include "traffic/compose.h"

// Generates the crowded-band amateur signals: each public function sets speed, tone or strength,
// queues calls and exchanges through send, wait and the compose helpers, and ends the signal with
// send_stack. The contest and special-event runs share a pattern in which next_caller draws a
// fresh caller into am_2 and next_voice gives that caller a new tone and speed after each contact,
// while station 1 keeps its settings. The propagation bulletins are format strings filled from the
// clock in t, and the beacon network steps through its fixed table from a start row derived from
// the clock.
const char bulletin_a[] =
    "INFO CONDS %02d %s %02d%02d UT = KIEL K INDEX 5 5 NOW 6 6 = JULIUSRUH FOF2 4.8 4.8 "
    "MUF 14 14 MHZ HOP 2800 2800 KM = SOLAR WIND 640 640 KMS DENS 9 9 BZ MINUS 9 9 NT = "
    "XRAY A5 A5 FLARES NIL NIL = = FORECAST %02d %s  = SUN QUIET QUIET = MAGN FIELD ACTIVE ACTIVE "
    "= INDEX %02d %s  = R 8 8 REFF 11 11 FLUX 69 69 AK 27 27 AP 33 33 = +";
const char bulletin_b[] =
    "INFO CONDS %02d %s %02d%02d UT = NIEMEGK K INDEX 1 1 NOW 2 2 = JULIUSRUH FOF2 7.6 7.6 "
    "MUF 23 23 MHZ HOP 3400 3400 KM = SOLAR WIND 360 360 KMS DENS 4 4 BZ PLUS 3 3 NT = "
    "XRAY M2 M2 FLARES 2M 2M = = FORECAST %02d %s  = SUN ERUPTIVE ERUPTIVE = MAGN FIELD QUIET QUIET "
    "= INDEX %02d %s  = R 148 148 REFF 156 156 FLUX 182 182 AK 5 5 AP 6 6 = +";

namespace {

// A caller from the database into am_2 (and its row into am2_nr).
const char* next_caller()
{
    // The row is kept in am2_nr and the call in am_2, so the returned pointer is overwritten by
    // the next draw and must be used before drawing again.
    am2_nr = rnd(AMATEUR_DRAWN);
    compose::copy(am_2, sizeof am_2, amateur[am2_nr]);
    return am_2;
}

// The next caller's voice of a contest or event run.
void next_voice()
{
    // Tone falls in 500 to 1999 and speed in 21 to 32, so successive callers sound different.
    ton2 = 500 + std::rand() % 1500;
    spd2 = 21 + std::rand() % 12;
}

// A pile-up caller: its strength (-1: as drawn) and its text; the texts
// take the call (S) three or four times.
struct pileup_caller {
    // A value of 0 or 1 replaces the qsa that stn() set; -1 keeps it.
    int strength;
    dated_text text;
};
const pileup_caller pileup[5] = {
    {0, {" %s  %s  %s  K", "S S S"}},
    {1, {"%s %s %s %s K", "S S S S"}},
    {-1, {"%s   %s   %s   ", "S S S"}},
    {-1, {" DE   %s   %s   %s   K", "S S S"}},
    {-1, {"    %s    %s    %s", "S S S"}},
};

// Beacon calls in sending order; world_beacon_net walks them with wraparound from a clock-chosen
// row.
const char beacon_net[18][7] = {
    "4U1UN", "VE8AT", "W6WX", "KH6RS", "ZL6B", "VK6RBP", "JA2IGY", "RR9O", "VR2B",
    "4S7B", "ZS6DN", "5Z4B", "4X6TU", "OH2B", "CS3B", "LU4AA", "OA4B", "YV5B",
};

// The expedition's callers on its two bands.
const char li2b_callers_14[15][8] = {
    "G5YKW", "W2HZT", "ON4XKP", "PA0WYB", "F8TZE", "D4KXW", "OH2VQ", "SM5UYR",
    "LA1YK", "OZ7UW", "G6ZJP", "W8KXQ", "VE3BZH", "HB9XT", "OK1UZ",
};
const char li2b_callers_27[5][8] = {"G2XTB", "SM7YV", "LA4ZW", "OH3KXU", "D4JYP"};

}  // namespace

void amateur_dx()
{
    stn();
    qsa = 1;
    // The DX station runs 12 faster than the speed left by stn().
    spd += 12;
    char cq[64];
    const char* d = dx[rnd(DX_ROWS - 1)];
    std::snprintf(cq, sizeof cq, "CQ CQ CQ DE %s %s %s UP 5 K", d, d, d);
    send(cq);
    // Of i = 1 to 25, only i = 15 repeats the CQ, and at i = 7, 14 and 21 the DX first asks for a
    // partial call: a caller G5YKW is answered with "G5Y?" before the full call and report.
    for (int i = 1; i <= 25; i++) {
        wait(5 + rnd_mask(1));
        if (i % 15 == 0) {
            send(cq);
            wait(5 + rnd_mask(1));
        }
        const char* c = next_caller();
        if (i % 7 == 0) {
            compose::line("%.3s?", c);
            wait(4);
        }
        compose::line("%s 5NN", c);
        wait(5 + rnd_mask(1));
        send("TU");
    }
    send_stack("");
}

void dx_pileup()
{
    // Each caller gets fresh settings from stn(), has its text sent five times with a gap of 4 or
    // 5, and is ended as a separate signal.
    for (const pileup_caller& p : pileup) {
        stn();
        if (p.strength >= 0) qsa = p.strength;
        char c[sizeof amateur[0]];
        compose::copy(c, sizeof c, amateur[rnd(AMATEUR_DRAWN)]);
        char text[96];
        fill_dated(text, sizeof text, p.text, 0, c);
        for (int k = 0; k < 5; k++) {
            send(text);
            wait(4 + std::rand() % 2);
        }
        send_stack("");
    }
}

void contest_qso()
{
    am1_nr = rnd(CONTEST_ROWS - 1);
    const char* k = contest[am1_nr];
    stn();
    spd1 += 9;
    // spd follows station 1's raised speed; the caller's spd2 rises by 3 until next_voice redraws
    // it after the first contact.
    spd = spd1;
    spd2 += 3;
    // The serial starts somewhere in 1 to 256 and rises by one per contact, so after 20 contacts
    // it reaches at most 276, still three digits under %03d; the caller's own number is drawn anew
    // each time from 1 to 127.
    int serial = 1 + (std::rand() & 255);
    for (int i = 0; i < 20; i++) {
        const char* c = next_caller();
        compose::say(1, "CQ TEST %s %s TEST", k, k);
        // The caller's call goes out after stn2(), and station 1 repeats it after stn1() before
        // giving its report and serial.
        stn2();
        send(c);
        wait(1);
        stn1();
        send(c);
        compose::line(" 5NN%03d K   ", serial++);
        compose::say(2, "TU 5NN%03d K", 1 + std::rand() % 127);
        dialog1("TU");
        next_voice();
    }
    send_stack("");
}

void spe_event()
{
    am1_nr = rnd(EVENT_ROWS - 1);
    const char* e = spe_evnt[am1_nr];
    // spe_qsl is indexed by the same row, so the manager belongs to the event call that was drawn.
    const char* manager = spe_qsl[am1_nr];
    stn();
    spd1 += 9;
    spd = spd1;
    spd2 += 3;
    for (int i = 0; i < 20; i++) {
        const char* c = next_caller();
        // Contacts 0, 5, 10 and 15 add the QSL manager to the CQ; the other contacts use the short
        // CQ.
        if (i % 5 == 0) compose::say(1, "CQ CQ CQ DE %s %s %s QSL VIA %s K", e, e, e, manager);
        else compose::say(1, "CQ CQ CQ DE %s %s K", e, e);
        stn2();
        send(c);
        wait(1);
        stn1();
        send(c);
        send("  5NN   ");
        dialog2("5NN TU");
        dialog1("    ");
        next_voice();
    }
    send_stack("");
}

void spk()
{
    stn();
    spd1 += 3;
    spd2 += 2;
    // own is station 1's club for all seven contacts, and n is its number, unchanged across every
    // exchange.
    int own = rnd(SPK_ROWS);
    int n = 16 + rnd(18);
    for (int i = 0; i < 7; i++) {
        int p = rnd(SPK_ROWS);
        // The partner is redrawn while it equals own, at most PAIR_DRAWS times, so it can still be
        // own if every redraw lands on it.
        for (int k = 0; p == own && k < PAIR_DRAWS; k++) p = rnd(SPK_ROWS);
        compose::say(1, "TEST SPK DE %s K", spk_cs[own]);
        compose::say(2, "%s K", spk_cs[p]);
        // With n = 20 and province K the exchange reads "59920K".
        compose::say(1, "%s 599%d%s K", spk_cs[p], n, spk_wj[own]);
        // cond(2) chooses whether the partner answers with 599 or with 5NN.
        bool rst = cond(2);
        int m = 16 + rnd(18);
        if (rst) compose::say(2, "R 599%d%s K", m, spk_wj[p]);
        else compose::say(2, "R 5NN%d%s K", m, spk_wj[p]);
        dialog1("TU");
        spd2 = 19 + rnd(6);
    }
    send_stack(" ");
}

void cq_dx()
{
    stn();
    spd -= 5;
    // qsa is set before amateur_prop so that a distant am_1 can replace it with 1 or 2.
    qsa = 4;
    find_2stns();
    amateur_prop();
    format_text(str, "CQ  CQ  CQ  DX  DE  %s  %s  %s  K                      ", am_1, am_1, am_1);
    send_times(str, 5);
    send_stack("");
}

void qrp_qso()
{
    // On odd minutes nothing is queued.
    if (t.wMinute & 1) return;
    stn();
    spd -= 5;
    qsa = 0;
    const char* q = amateur_qrp[rnd(QRP_ROWS - 1)];
    format_text(str, "CQ CQ CQ DE %s/QRP %s/QRP %s/QRP  K                      ", q, q, q);
    send_times(str, 5);
    send_stack("");
}

void propagation_info()
{
    ton = 1500;
    qsa = 3;
    int m = t.wMinute;
    // The bulletin goes out only in minutes 0-4, 20-24, 30-34 and 40-44; the beacon after it is
    // sent on every call.
    if (m <= 4 || (m >= 20 && m <= 24) || (m >= 30 && m <= 34) || (m >= 40 && m <= 44)) {
        spd = 19;
        int d = t.wDay;
        // wMonth runs 1 to 12, so (wMonth + 11) % 12 maps month 1 to row 0 and month 12 to row 11.
        const char* mon = months[(t.wMonth + 11) % 12];
        // On day 7 at 14:05 the odd day picks bulletin_a, whose header reads "INFO CONDS 07
        // <month> 1405 UT", with the forecast and index also dated 07.
        std::snprintf(str, STR_SIZE, (d & 1) ? bulletin_a : bulletin_b, d, mon, t.wHour, t.wMinute, d, mon, d, mon);
        send(str);
    }
    char dashes[21];
    // The terminator is written separately because memset adds none after the 20 dashes.
    std::memset(dashes, tuning_dash, 20);
    dashes[20] = 0;
    const char* head;
    // Frequency 5195 sends the DRA5 header and every other frequency the DK0WCY one; odd days use
    // 2/15 and even days 1/20.
    if (freq == 5195) head = (t.wDay & 1) ? "VVV DE DRA5 2/15/N/N   " : "VVV DE DRA5 1/20/N/N   ";
    else head = (t.wDay & 1) ? "DK0WCY BEACON 2/15/N/N   " : "DK0WCY BEACON 1/20/N/N   ";
    format_text(str, "%s%s    ", head, dashes);
    send_times(str, 20);
    send_stack("");
}

void world_beacon_net()
{
    // The clock is read afresh so that the start row matches the current minute and second.
    read_clock();
    spd = 22;
    ton = 1000;
    qsa = 2;
    int r = t.wMinute % 3;
    // Minute % 3 picks a base of 0, 6 or 12, and each ten seconds adds one; at minute 7 and second
    // 34 the start is 6 + 3 = 9, so the 20 turns send rows 9 to 17 and then wrap to rows 0 to 10.
    int first = (r == 0 ? 0 : r == 1 ? 6 : 12) + t.wSecond / 10;
    for (int turn = 0; turn < 20; turn++) {
        send(beacon_net[(first + turn) % 18]);
        for (int k = 0; k < 4; k++) wait(1);
    }
    send_stack("");
}

void li2b(int n)
{
    if (cond(2)) return;
    spd = 23;
    ton = 1950;
    qsa = 1;
    send("CQ CQ CQ DE LI2B LI2B LI2B K");
    wait(6);
    const char* c = nullptr;
    // Any n other than 14 or 27 leaves c null, so only the CQ is sent.
    if (n == 14) c = li2b_callers_14[rnd(15)];
    else if (n == 27) c = li2b_callers_27[rnd(5)];
    if (c) compose::line("%s DE LI2B UR RST 559 559 QTH 7815N 01530E = HW? %s DE LI2B K", c, c);
    send_stack("");
}
