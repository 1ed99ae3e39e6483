// Ship working procedures: the ship side of maritime traffic.
#include "stations/maritime/ship_working.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/telegram_fill.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"

// chess draws its pair into locals and leaves these untouched.
int vsl_nr1, vsl_nr2;

namespace {

// Sizes call_forms. rnd(CALL_FORMS) picks a form, and the switch in clg_coast_signal uses the same
// indexes.
const int CALL_FORMS = 22;
const int QSX_REDRAWS = 100;  // bound of coast_qsx's search for a ship of the coast's letter
// Bound for drawing vessel rows, one below VSL_ROWS.
const int DRAWN_SHIPS = VSL_ROWS - 1;

// The current ship, kept across a generator that draws its own.
struct kept_ship {
    // Sized from the globals so that keep_ship and restore_ship copy them whole.
    char call[sizeof __vsl];
    char name[sizeof __qra];
    int row, coast_row;
};

kept_ship keep_ship()
{
    kept_ship k;
    std::memcpy(k.call, __vsl, sizeof k.call);
    std::memcpy(k.name, __qra, sizeof k.name);
    k.row = vsl_nr;
    k.coast_row = coast_nr;
    return k;
}

void restore_ship(const kept_ship& k)
{
    std::memcpy(__vsl, k.call, sizeof k.call);
    std::memcpy(__qra, k.name, sizeof k.name);
    vsl_nr = k.row;
    // coast_nr is restored too, because get_vsl redraws the coast along with the ship.
    coast_nr = k.coast_row;
}

// Two different rows of the vessel table (the last row is never drawn).
void two_ships(int* a, int* b)
{
    *a = rnd(DRAWN_SHIPS);
    // Redraws until the rows differ, so DRAWN_SHIPS must be at least 2.
    do *b = rnd(DRAWN_SHIPS);
    while (*b == *a);
}

// Ship B (voice 1) calls ship A (voice 2), which answers with the greeting g.
void call_up(const char* a, const char* b, const char* g)
{
    // The call goes out as A A DE B B K. The answer is addressed to B, comes from A and carries g.
    format_text(str, "%s %s DE %s %s K    ", a, a, b, b);
    dialog1(str);
    format_text(str, "%s DE %s %s K", b, a, g);
    dialog2(str);
}

// The position report of vsl_tfc; p and q are its kept draws.
void position_report(uint32_t p, uint32_t q)
{
    // Addresses coast[coast_nr], the coast drawn with the ship, not the coast_call that vsl_tfc
    // was given.
    format_text(str, "%s DE %s TR K", coast[coast_nr], __vsl);
    send(str);
    wait(4 + rnd(3));
    // q % 21 keeps to rows 0..20 of vsl_qth's 22.
    format_text(str, "DE %s TR %s BND %s K", __vsl, vsl_qth[q % 21], next_port[p % 81]);
    send(str);
    wait(4 + rnd(3));
    send("R TU SU");
    wait(1 + rnd_mask(1));
    send_stack("E E");
}

// The call forms of the calling channel: the line and its values (C the coast
// called, S the ship, G the greeting, W the working channel). A form marked
// REPEAT sends its line once more and pauses; one marked CHANNEL may be
// answered with the working channel.
const int REPEAT = 1, CHANNEL = 2;
// fields holds one letter per %s of line, in order, and call_value resolves each one. For example,
// form 2 with "C S" becomes coast DE ship QRU? K.
struct call_form {
    const char* line;
    const char* fields;
    int marks;
};
// Forms 6 and 16 have no fields and send fixed text; forms 0, 1, 5, 16 and 18 get extra steps in
// clg_coast_signal.
const call_form call_forms[CALL_FORMS] = {
    /* 0 */ {"%s %s %s DE %s %s %s K", "C C C S S S", 0},
    /* 1 */ {" %s %s DE %s %s K", "C C S S", 0},
    /* 2 */ {"%s DE %s QRU? K", "C S", CHANNEL},
    /* 3 */ {" %s %s DE %s %s %s QRU? K", "C C S S G", CHANNEL},
    /* 4 */ {"%s %s DE %s %s QTC K", "C C S S", REPEAT | CHANNEL},
    /* 5 */ {" %s %s DE %s %s %s PSE QSA?/QRK? K", "C C S S G", 0},
    /* 6 */ {"UP E E", "", 0},
    /* 7 */ {" %s DE %s K", "C S", REPEAT},
    /* 8 */ {"%s     %s     %s     %s     %s  DE  %s  %s  K", "C C C C C S S", 0},
    /* 9 */ {" %s   %s   %s DE  %s  %s  %s K", "C C C S S S", 0},
    /* 10 */ {"%s    %s    %s    %s    %s", "C C C C C", 0},
    /* 11 */ {" %s  %s  %s  DE  %s  %s MSG K", "C C C S S", CHANNEL},
    /* 12 */ {"%s  %s  DE  %s  %s MSGS K", "C C S S", CHANNEL},
    /* 13 */ {"%s  %s  DE  %s  %s  URG  MSG  K", "C C S S", CHANNEL},
    /* 14 */ {" ^    %s        %s        %s        DE    %s    %s   K", "C C C S S", REPEAT},
    /* 15 */ {"%s     %s     %s", "C C C", REPEAT},
    /* 16 */ {"VVVV  TEST", "", 0},
    /* 17 */ {" TEST DE %s +", "S", 0},
    /* 18 */ {"%s     %s     %s", "C C C", 0},
    /* 19 */ {" %s   %s   %s DE %s  %s  %s  %s QTC K", "C C C S S S G", CHANNEL},
    /* 20 */ {" %s   %s   %s DE  %s  %s  %s  %s QRU? K", "C C C S S S G", CHANNEL},
    /* 21 */ {" %s  %s DE %s %s OBS K", "C C S S", CHANNEL},
};

// Set just before fill_telegram, since call_value gets no other context.
const char* called_coast;  // C of the form being filled

// Callback for fill_telegram: each known letter maps to a text with number 0, and any other code
// returns 0.
int call_value(const char* c, int len, fill_value* v)
{
    v->number = 0;
    if (is_code(c, len, "C")) v->text = called_coast;
    else if (is_code(c, len, "S")) v->text = __vsl;
    else if (is_code(c, len, "G")) v->text = str2;
    else if (is_code(c, len, "W")) v->text = str3;
    else return 0;
    return 1;
}

// After a pause, the other station's line, a pause of 3 + r % 3 and the last word.
void answer(int pause, const char* line, const char* last)
{
    wait(pause);
    send(line);
    wait(3 + rnd(3));
    send(last);
}

// One ship's call to a coast station on the calling channel.
void clg_coast_signal()
{
    // The form is drawn before the ship, so it does not depend on the ship.
    int f = rnd(CALL_FORMS);
    get_vsl();
    // Half the time the random ship is replaced by one of the coast's own fleet, and coast_nr
    // stays as drawn.
    if (cond(2)) find_fleet(coast[coast_nr]);
    // ton and spd are set before fleet_style, which may replace them or add to them.
    ton = 600 + rnd(1200);
    spd = 17 + rnd(14);
    qsa = 1 + rnd_mask(3);
    fleet_style(__vsl);
    // Leaves the G greeting in str2 for the forms and the answers.
    international_hello(coast[coast_nr], __vsl);
    wait(rnd(3));
    get_channel(marine_band);

    called_coast = coast[coast_nr];
    // LGB becomes LGW on band 4 and LGU on band 6; on any other band it stays LGB.
    if (strcasecmp(called_coast, "LGB") == 0) {
        if (marine_band == 4) called_coast = "LGW";
        else if (marine_band == 6) called_coast = "LGU";
    }
    const call_form& form = call_forms[f];
    char line[STR_SIZE];
    fill_telegram(line, sizeof line, form.line, form.fields, call_value);
    send(line);
    // Cases 0, 1 and 5 add the coast's answer, 16 speeds up and 18 adds a QRJ exchange; every
    // other form sends the call alone.
    switch (f) {
    case 0:
        format_text(str, "%s QRU? NIL K", str2);
        answer(4 + rnd_mask(3), str, "tu ee");
        break;
    case 1:
        format_text(str, "%s QTC1 QSW %s K", str2, str3);
        answer(4 + rnd_mask(3), str, "= ee");
        break;
    case 5: answer(6 + rnd(6), "R TKS OM HR QSA 4 FB QRU 73 GB TU SUee", "ee"); break;
    case 16: spd += 3; break;
    case 18:
        wait(6 + rnd(6));
        if (cond(2)) send(line);
        wait(4 + rnd_mask(3));
        format_text(str, "DE %s %s OM QRJ ? K", __vsl, str2);
        send(str);
        wait(4 + rnd_mask(3));
        send("R =ee");
        break;
    default: break;
    }
    // REPEAT and CHANNEL are handled after the switch, so one form can get both. Form 4 repeats
    // its line and then, half the time, gets the working channel.
    if (form.marks & REPEAT) {
        send(line);
        wait(5 + rnd(5));
    }
    if ((form.marks & CHANNEL) && cond(2)) {
        format_text(str, "R QSW %s K", str3);
        answer(4 + rnd_mask(3), str, "= ee");
    }
    // A closing pause of 4 to 8, then the signal ends with nothing appended.
    wait(4 + std::rand() % 5);
    send_stack("");
}

}  // namespace

void qsl_receipt()
{
    send(" ii ii");
    wait(8 + rnd(10));
    send("R QSL K");
    wait(2 + rnd_mask(1));
    send("R TKS HR NIL 73 SU EE");
    wait(2);
    send_stack("EE");
}

void vsl_tfc(const char* coast_call)
{
    // Captured before vsl_opchat, whose get_vsl would replace a handed-over ship.
    int handed = national_fleet_flag;
    // One millisecond value in four adds an operator's remark first. That remark ends a signal of
    // its own.
    if (t.wMilliseconds % 4 == 0) {
        // The remark is another ship's: a ship handed over stays current.
        kept_ship k = keep_ship();
        vsl_opchat();
        if (handed) restore_ship(k);
    }
    stn();
    ton = 600 + rnd(1400);
    spd = 18 + rnd(12);
    // Both are drawn here whether or not case 6 uses them.
    uint32_t p = myrand();
    uint32_t q = myrand();
    // Cleared so that the next call draws a ship of its own.
    national_fleet_flag = 0;
    if (!handed) {
        get_vsl();
        // Half the time a K or W ship is redrawn once, which lowers their share; the redraw may
        // land on K or W again.
        if ((__vsl[0] == 'K' || __vsl[0] == 'W') && cond(2)) get_vsl();
    }
    // An empty coast_call falls back to the coast drawn with the ship.
    const char* c = coast_call[0] ? coast_call : coast[coast_nr];
    fleet_style(__vsl);
    international_hello(coast_call, __vsl);

    // Of the 11 values, 0-2 receive a QTC, 3-5 call with one, and 10 takes the default.
    switch (rnd(11)) {
    case 0:
    case 1:
    case 2: vsl_rcvg_qtc(); break;
    case 3:
    case 4:
    case 5:
        // Second 0 sends all three prefixes; second 12 sends VVV and < <.
        if (t.wSecond % 3 == 0) send("VVV     ");
        if (t.wSecond % 4 == 0) send("< <    ");
        if (t.wSecond % 5 == 0) send("^ ^     ");
        if (t.wMilliseconds & 1) format_text(str, "%s DE %s", c, __vsl);
        else format_text(str, "%s %s DE %s %s %s", c, c, __vsl, __vsl, str2);
        send(str);
        send(cond(2) ? " QTC K" : " MSG K");
        wait(4 + rnd_mask(3));
        vsl_qtc(coast_call);
        break;
    case 6:
        // When either coast starts with U, the position report gives way to a receipt.
        if (coast_call[0] != 'U' && coast[coast_nr][0] != 'U') {
            position_report(p, q);
            break;
        }
        qsl_receipt();
        break;
    case 7: qsl_receipt(); break;
    case 8:
        // No AMVER for a U ship or coast, nor for a handed-over ship; in those cases nothing is
        // sent.
        if (__vsl[0] == 'U' || coast_call[0] == 'U' || handed) break;
        amver(coast_nr, vsl_nr);
        break;
    case 9:
        if (cond(2)) format_text(str, "PSE QSJ TO %s K", country[rnd(COUNTRY_ROWS)]);
        else format_text(str, "PSE CC LL TO %s K", country[rnd(COUNTRY_ROWS)]);
        send(str);
        wait(8 + rnd(6));
        send("rr tks nw nil gb su ee");
        wait(4 + rnd_mask(3));
        send_stack("ee");
        break;
    default:
        if (cond(2)) {
            send_stack("VVV VVV +");
            break;
        }
        format_text(str, "vvv  vvv  vvv test de %s +", __vsl);
        send_stack(str);
        break;
    }
}

void vsl_opchat()
{
    stn();
    // spd and qsa are adjusted after stn() has set the station up.
    spd += 3;
    qsa = 1;
    // Replaces the current ship and coast, which is why vsl_tfc keeps a handed-over ship around
    // this call.
    get_vsl();
    // A ship whose prefix has a QRC row sends that code twice; any other ship sends a random
    // remark after a pause.
    if (find_qrc(__vsl)) {
        const char* code = vsl_qrc_px_2[qrc_nr];
        format_text(str, "de %s my QRC %s %s k", __vsl, code, code);
        send_stack(str);
        return;
    }
    wait(rnd(20));
    send_stack(vsl_opchat_tab[rnd(VSL_OPCHAT_ROWS)]);
}

void amver(int coast_row, int)
{
    const char* c = coast[coast_row];
    // No report is sent to a coast starting with H, R or U.
    if (c[0] == 'H' || c[0] == 'R' || c[0] == 'U') return;
    // The ship's name and call (S, S2), the time of the report, the arrival three days on (NR, NR2).
    static const dated_text forms[2] = {
        {"PR/A/%s/N/%s/B/%02u%02u00Z/C/3121N/03221E/PORT SAID/3102N/03201E/%02u%02u00Z %s/Z/EOR",
         "S S2 D h NR NR2 M"},
        {"PR//A/%s/N/%s//B/%02u%02u00Z//C/3121N/03221E/PORT SAID/3102N/03201E/%02u%02u00Z %s/Z/EOR",
         "S S2 D h NR NR2 M"},
    };
    const dated_text& form = forms[rnd_mask(1) ? 1 : 0];
    int hour = t.wHour;
    // Three days on, kept in the month.
    int eta = next_day() + 2;
    int last = days_in_month(t.wMonth, t.wYear);
    // Wraps into the next month: if next_day() gives 31 in a 31-day month, eta is 33 and becomes
    // 2.
    if (eta > last) eta -= last;
    // Hour 23 gives 1; any other hour gives the next hour.
    int eta_hour = hour == 23 ? 1 : hour + 1;
    // S and S2 take the name and call, and NR and NR2 the arrival day and hour. The report lands
    // in str2, over the greeting.
    fill_dated(str2, STR_SIZE, form, {{__qra, __vsl}, {eta, eta_hour}});

    format_text(str, "%s DE %s AMVER K", c, __vsl);
    send(str);
    wait(4 + rnd_mask(3));
    format_text(str, "NW FM M/V %s/%s MSG   %s + QSL? K", __qra, __vsl, str2);
    send(str);
    wait(4 + rnd(3));
    maritime_bye(__vsl);
    send_stack("");
}

void vsl_clg_coast()
{
    // The bound is redrawn at every test. The first two signals are certain, each later one needs
    // a fresh draw large enough, and there are never more than 4.
    for (int made = 0; made < 2 + rnd(3); made++) clg_coast_signal();
}

void coast_qsx(const char* coast_call)
{
    stn();
    // In two seconds of three, up to QSX_REDRAWS draws look for a ship whose call starts with the
    // coast's first letter; if none turns up, the last draw stays.
    if (t.wSecond % 3 != 0) {
        for (int k = 0; k < QSX_REDRAWS; k++) {
            get_vsl();
            if (__vsl[0] == coast_call[0]) break;
        }
    } else {
        get_vsl();
    }
    fleet_style(__vsl);
    international_hello(coast_call, __vsl);
    if (t.wMinute & 1)
        format_text(str, "%s %s %s DE %s %s %s K", coast_call, coast_call, coast_call, __vsl, __vsl, __vsl);
    else format_text(str, "%s DE %s K", coast_call, __vsl);
    send_cond(str);
}

bool report_hour()
{
    // Hours 2, 5, ..., 23 are ruled out before the half-chance windows are checked.
    if (t.wHour % 3 == 2) return false;
    if (ct(300, 500) || ct(900, 1100) || ct(1500, 1700) || ct(2100, 2300)) return !cond(2);
    return true;
}

void report_head(const char* coast_call, const char* address, const char* kind)
{
    stn();
    get_vsl();
    fleet_style(__vsl);
    if (cond(3)) format_text(str, "%s DE %s %s K", coast_call, __vsl, kind);
    else format_text(str, " DE %s %s K", __vsl, kind);
    send(str);
    wait(4 + rnd(3));
    // The message number is 1 to 3, followed by the day and time from the clock.
    int number = 1 + rnd(3);
    format_text(str, "< %s/%s NR %d >NO %d %02d%02d = %s = ", __qra, __vsl, number, t.wDay, t.wHour,
                t.wMinute, address);
    send(str);
}

void report_end()
{
    wait(4 + rnd(3));
    maritime_bye(__vsl);
    send_stack("");
}

void obs_tfc(const char* coast_call, const char* address)
{
    if (!report_hour()) return;
    report_head(coast_call, address, "OBS");
    // Picks one of two fixed report bodies; only the call, day and hour change.
    int form = rnd_mask(1);
    unsigned day = t.wDay, hour = t.wHour;
    if (form)
        format_text(str,
                    "BBXX %s %02u%02u4 99480 70149 41397 51327 10161 2014/ 49960 54000 72582 854// 22224 "
                    "00123 21107 + NIL K",
                    __vsl, day, hour);
    else
        format_text(str,
                    "BBXX %s %02u%02u3 99404 70505 42498 62114 10222 2021/ 40228 52015 81804 22224 00184 "
                    "20203 304// 40905 + NIL K",
                    __vsl, day, hour);
    // sz is set when cond(4) holds and cleared after the signal ends, so later generators start
    // with 0.
    if (cond(4)) sz = 1;
    send(str);
    report_end();
    sz = 0;
}

void vsl2vsl_tfc()
{
    stn();
    two_ships(&vsl_nr1, &vsl_nr2);
    const char* a = vsl[vsl_nr1];
    const char* b = vsl[vsl_nr2];
    fleet_style(b);
    // Picks the greeting for this pair of calls into str2, which g points at.
    international_hello(a, b);
    const char* g = str2;
    call_up(a, b, g);
    format_text(str, "%s UR QTH? K", g);
    dialog1(str);
    // Each ship's port comes from its own row modulo NEXT_PORT_ROWS.
    format_text(str, "IM QTO %s K", next_port[vsl_nr1 % NEXT_PORT_ROWS]);
    dialog2(str);
    format_text(str, "R HR QTP %s K", next_port[vsl_nr2 % NEXT_PORT_ROWS]);
    dialog1(str);
    dialog2("CFM OM HAVE A NICE TIME THERE K");
    dialog1("TKS OB BON VOYAGE 73 SU EE");
    dialog2("73 SEE U EE");
    dialog1("E E");
    send_stack("");
}

void chess()
{
    stn();
    // Only hello runs, so g is whatever str2 holds afterwards.
    hello();
    const char* move = chess_moves[rnd(CHESS_MOVES)];
    int ra, rb;
    two_ships(&ra, &rb);
    const char* a = vsl[ra];
    const char* b = vsl[rb];
    const char* g = str2;
    call_up(a, b, g);
    format_text(str, "%s OM MY MOVE %s OK? K", g, move);
    dialog1(str);
    format_text(str, "OK YOUR MOVE %s K", move);
    dialog2(str);
    dialog1("OK OM QRX TMR SAME TIME K");
    dialog2("RR FB TKS QRX TMR  73 GB SEE U EE");
    dialog1("FB 73 GB SEE U EE");
    dialog2("EE");
    send_stack("");
}

void marine_qte(int mode, const char* station)
{
    // Only mode 3 runs, and in a third of the seconds it is skipped unless hist is set.
    if (mode != 3) return;
    if (t.wSecond % 3 == 0 && !hist) return;
    stn();
    // Both voices slow down from what stn() set.
    spd1 -= 3;
    spd2 -= 2;
    // A bearing of 0 to 358, sent as three digits.
    int bearing = std::rand() % 359;
    const char* d = station;
    const char* h = old_vsl[rnd(OLD_VSL_ROWS)];
    // Moves the current ship and coast, although the text uses only d and h.
    get_vsl();

    format_text(str, "< %s %s %s DE %s %s %s %s = QTE? +", d, d, d, h, h, h, h);
    dialog1(str);
    format_text(str, "< %s DE %s +", h, d);
    dialog2(str);
    // The tuning run: 55 letters A, or 28 pairs MO to a station whose call begins N.
    char run[64];
    if (d[0] == 'N') {
        // 28 pairs fill 56 characters, terminated at index 56 inside the 64-byte buffer; the A run
        // is 55 characters.
        for (int i = 0; i < 28; i++) std::memcpy(run + 2 * i, "MO", 2);
        run[56] = 0;
    } else {
        std::memset(run, 'A', 55);
        run[55] = 0;
    }
    format_text(str, "< %s DE %s = QTE? %s %s %s %s = %s +", d, h, h, h, h, run, h);
    dialog1(str);
    unsigned hour = t.wHour, minute = t.wMinute;
    format_text(str, "< %s DE %s %03d AT %02u%02u = %s +", h, d, bearing, hour, minute, d);
    dialog2(str);
    format_text(str, "< %s DE %s < %03d AT %02u%02u ? +", d, h, bearing, hour, minute);
    dialog1(str);
    format_text(str, "< %s DE %s R ] %s", h, d, d);
    dialog2(str);
    send_stack("");
}
