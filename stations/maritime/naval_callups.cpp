// Naval call-ups and short exchanges.
#include "stations/maritime/naval_callups.h"

#include <cstdlib>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/naval_shared.h"
#include "stations/maritime/vessels.h"
#include "traffic/group_runs.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// uboot sends it three times and uboot_mf twice ahead of their letter groups, each time through a
// %c field.
const char CTRL_09 = 0x09;  // keyed as its prosign

// The French greeting of the hour.
const char* french_greeting() { return t.wHour >= 6 && t.wHour <= 17 ? "BJR" : "BSR"; }

// A call of nato_call3, copied out of str2.
void take_nato_call3(char (&call)[4])
{
    // The draw is read back from str2. Copying it into the caller's array lets rn_drill_msg and
    // undef_naval_nato hold two calls at once, because both draws are read from the same str2.
    nato_call3();
    compose::copy(call, sizeof call, str2);
}

// n random letters A-Z from myrand into out (NUL terminated).
void random_letters(char* out, int n)
{
    // The caller needs room for n + 1 bytes. uboot and uboot_mf pass a 19-byte array with n = 18.
    for (int i = 0; i < n; i++) out[i] = rand_lat();
    out[n] = 0;
}

}  // namespace

// Nothing is queued unless cond(3) holds. The greeting is written to str2 first so that the text
// in str can take it as an argument. An odd minute sends one QSA? call ending in the greeting. An
// even minute repeats the coast and the ship three times each and asks QTC. The ship comes from
// the first 49 rows of french_navy.
void fn(const char* coast)
{
    if (!cond(3)) return;
    stn();
    // Hours 6 to 17 give BJR. Hour 5 or 18 gives BSR.
    format_text(str2, "%s", french_greeting());
    const char* s = french_navy[std::rand() % 49];
    if (t.wMinute & 1)
        format_text(str, "%s DE %s %s QSA? K", coast, s, str2);
    else
        format_text(str, "%s %s %s DE %s %s %s %s QTC K", coast, coast, coast, s, s, s, str2);
    send_stack(str);
}

void usn()
{
    if (!cond(3)) return;
    stn();
    const char* h = usn_stn[std::rand() % USN_STN_ROWS];
    const char* s = us_navy[std::rand() % US_NAVY_ROWS];
    // An odd minute gives the two-call QSA? form. An even minute gives the three-call form with
    // ZBO1 ii O.
    if (t.wMinute & 1)
        format_text(str, "%s %s DE %s %s QSA? K", h, h, s, s);
    else
        format_text(str, "%s %s %s DE %s %s %s ZBO1 ii O K", h, h, h, s, s, s);
    send_stack(str);
}

void usn_old()
{
    if (!cond(3)) return;
    stn();
    const char* h = usn_stn2[std::rand() % USN_STN2_ROWS];
    const char* s = us_navy_old[std::rand() % US_NAVY_OLD_ROWS];
    // This has the same shape as usn, with V between the calls and the wartime tables.
    if (t.wMinute & 1)
        format_text(str, "%s %s V %s %s ZSF? K", h, h, s, s);
    else
        format_text(str, "%s %s %s V %s %s %s ZOY K", h, h, h, s, s, s);
    send_stack(str);
}

void usn_ship2shore_sx(const char* shore, int era)
{
    if (!cond(3)) return;
    stn();
    const char* h = shore;
    // Any era other than 1 takes the modern branch. The tests run in order. In the wartime branch
    // every odd minute gives ZOY, so minute 9 gives ZOY. Among even minutes, those divisible by 3
    // use the tactical call c, so minute 6 gives the tactical call.
    if (era == 1) {
        const char* c = us_navy_old_tac[std::rand() % US_NAVY_OLD_TAC_ROWS];
        const char* s = us_navy_old[std::rand() % US_NAVY_OLD_ROWS];
        if (t.wMinute & 1)
            format_text(str, "%s %s %s V %s %s %s ZOY K", h, h, h, s, s, s);
        else if (t.wMinute % 3 != 0)
            format_text(str, "%s %s V %s %s ZSF? K", h, h, s, s);
        else
            format_text(str, "%s %s V %s %s ZSF? K", h, h, c, c);
    } else {
        const char* c = us_navy_tac[std::rand() % US_NAVY_TAC_ROWS];
        const char* s = us_navy[std::rand() % US_NAVY_ROWS];
        // In this branch minutes not divisible by 3 are tested first. So minute 9 gives the
        // two-call form with the ship, and minute 6 gives the tactical call.
        if (t.wMinute % 3 != 0)
            format_text(str, "%s %s %s DE %s %s %s K", h, h, h, s, s, s);
        else if (t.wMinute & 1)
            format_text(str, "%s %s DE %s %s K", h, h, s, s);
        else
            format_text(str, "%s %s DE %s %s K", h, h, c, c);
    }
    // The text goes out through dialog1, so send_stack is given an empty string.
    dialog1(str);
    send_stack("");
}

void rcn(const char* coast)
{
    if (!cond(3)) return;
    stn();
    const char* s = canadian_navy[std::rand() % CANADIAN_NAVY_ROWS];
    // Minutes divisible by 5 send ZEC ZEE with L and the figure day x 23 + second. Day 12 at
    // second 40 gives L316. The largest, day 31 at second 59, gives 772. Other minutes leave the
    // call to qsa_or_qtc_call, and str is queued afterwards.
    if (t.wMinute % 5 == 0)
        format_text(str, "%s %s DE %s %s ZEC ZEE L%03u K", coast, coast, s, s, t.wDay * 23u + t.wSecond);
    else
        qsa_or_qtc_call(coast, s, t.wMinute & 1);
    send_stack(str);
}

void polish_navy(int mode)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    gr = 10 + rnd(22);
    const char* p = pol_navy2[rnd(POL_NAVY2_ROWS)];
    const char* c = pol_navy3[0];
    const char* b = pol_navy4[0];
    // Mode 0 with an odd millisecond gives the broadcast: the pol_navy4 call, QTC, then the groups
    // of qtc5f with nr and the gr set above.
    if (mode == 0 && (t.wMilliseconds & 1)) {
        format_text(str, "%s %s %s QTC", b, b, b);
        send(str);
        wait(2);
        qtc5f(nr, gr);
        send("+ ");
    } else if (mode == 0) {
        format_text(str, "%s %s %s DE %s %s QTC K", p, p, p, c, c);
        send(str);
        wait(8);
        send(c);
        wait(1);
        qtc5f(nr, gr);
        send("K");
        wait(6);
        send("RK");
    } else {
        format_text(str, "%s DE %s QRV K", c, p);
        send(str);
        wait(60 + std::rand() % 60);
        format_text(str, "%s R %03d K", p, nr);
        send(str);
    }
    send_stack("");
}

void hellenic_navy(const char* coast)
{
    if (t.wMinute % 3 != 0) return;
    stn();
    const char* s = greek_navy_3[std::rand() % GREEK_NAVY_3_ROWS];
    if (t.wMilliseconds & 1)
        format_text(str, "%s DE %s K", coast, s);
    else
        format_text(str, "%s %s DE %s %s P K", coast, coast, s, s);
    send_stack(str);
}

void spanish_navy()
{
    if (t.wSecond % 7 != 0) return;
    stn();
    rto = 30;
    // An odd minute sends ZBO with a = 5..14 and b = 2..6 and returns at once, so no groups follow
    // it.
    if (t.wMinute & 1) {
        const char* s = spanish_navy1[std::rand() % SPANISH_NAVY1_ROWS];
        int a = 5 + std::rand() % 10;
        int b = 2 + std::rand() % 5;
        format_text(str, "%s ZBO %d %dR & QRV F1B K", s, a, b);
        send_stack(str);
        return;
    }
    send_group_run_bounded(group5f, 10, 50);
    send_stack(" K");
}

void german_navy()
{
    if (!cond(7)) return;
    stn();
    // The ship calls c in voice 1 and c answers in voice 2. Voice 1 then closes with R+.
    const char* c = rnd(2) ? "DHJ59" : "DHJ58";
    const char* s = ger_navy[rnd(GER_NAVY_ROWS)];
    format_text(str, "%s %s DE %s %s P K", s, s, c, c);
    dialog1(str);
    format_text(str, "%s DE %s * +", c, s);
    dialog2(str);
    dialog1("R+");
    send_stack("");
}

void usn_fixed_net(const char (*table)[5], int n)
{
    if (t.wSecond % 3 != 0) return;
    stn_ext();
    bug();
    const char* k = table[0];
    // Row 0 is always the control. Odd minutes put the control first with P. Even minutes not
    // divisible by 3 put the member first. Minutes 0, 6, 12 ... add the VVVVVV preamble.
    const char* m = table[1 + rnd(n - 2)];
    if (t.wMinute & 1)
        format_text(str, "%s %s V %s %s P K", k, k, m, m);
    else if (t.wMinute % 3 != 0)
        format_text(str, "%s %s V %s %s K", m, m, k, k);
    else
        format_text(str, "VVVVVV  %s %s V %s %s K", k, k, m, m);
    dialog1(str);
    send_stack("");
}

void royal_navy_old()
{
    if (!cond(6)) return;
    stn();
    // Each voice gets its own speed. gr is not set here, so the header's GR, the count of group3l
    // groups and the receipt all use its value on entry.
    spd1 = 14 + rnd(9);
    spd2 = 14 + rnd(9);
    dialog1("2XLY V MTN OP K");
    dialog2("MTN V 2XLY K");
    format_text(str, "2XLY V MTN OP A  3HBM %02d%02d%02d 2XLY GR %02d = LOXO ", t.wDay, t.wHour, t.wMinute, gr);
    dialog1(str);
    for (int i = 0; i < gr; i++) send(group3l());
    send(" = K   ");
    format_text(str, "MTN V 2XLY R A 3HBM %02d%02d%02d GR %02d  +", t.wDay, t.wHour, t.wMinute, gr);
    dialog2(str);
    send_stack("");
}

void rn_drill_msg()
{
    if (!cond(3)) return;
    stn();
    spd1 = 14 + rnd(7);
    spd2 = 14 + rnd(7);
    char a[4], b[4];
    take_nato_call3(a);
    take_nato_call3(b);
    // gr - 2 groups go out, and the group at loop index h is kept in g. With gr 20, 18 groups go
    // out, index 10 is kept and the query asks for GR 12 (h + 2).
    int h = gr / 2;
    format_text(str, "%s DE %s ZBO ZDJ%d K   ", a, b, gr);
    dialog1(str);
    format_text(str, "%s DE %s K", b, a);
    dialog2(str);
    stn1();
    format_text(str, "%s DE %s ii G ii GR %d = DRILL ", a, b, gr);
    send(str);
    // g starts empty so the repeat line still has a string when the loop ends before reaching h.
    char g[8] = "";
    bool three = t.wMinute % 3 != 0;
    for (int i = 0; i < gr - 2; i++) {
        char* group = three ? group3l() : group5l(2);
        if (i == h) compose::copy(g, sizeof g, group);
        send(group);
    }
    format_text(str, "DRILL = %02d%02dZ K", t.wHour, t.wMinute);
    send(str);
    // The query and the repeat happen only when the millisecond is not divisible by 3.
    if (t.wMilliseconds % 3 != 0) {
        wait(2);
        format_text(str, "%s DE %s ? GR %d K", b, a, h + 2);
        dialog2(str);
        wait(2);
        format_text(str, "DE %s %s K", b, g);
        dialog1(str);
    }
    wait(1);
    format_text(str, "%s DE %s C +", b, a);
    dialog2(str);
    dialog1("+");
    send_stack("");
}

void uboot()
{
    if (t.wSecond & 1) return;
    stn();
    spd += 2;
    send("vvv");
    wait(1);
    // An odd minute sends HHMM/DD, gr and two four-letter groups run together, then gr - 4 further
    // groups, then the same pair again. That is why x and y are kept in arrays of their own.
    if (t.wMinute & 1) {
        char x[8], y[8];
        compose::copy(x, sizeof x, group4l());
        compose::copy(y, sizeof y, group4l());
        format_text(str, "%02u%02u/%02u %u %s%s", t.wHour, t.wMinute, t.wDay, static_cast<unsigned>(gr), x, y);
        send(str);
        for (int i = 0; i < gr - 4; i++) send(group4l());
        format_text(str, "%s%s +", x, y);
        send(str);
        send_stack(" ]");
        return;
    }
    char q[8];
    compose::copy(q, sizeof q, group3l());
    char l[19];
    random_letters(l, 18);
    // Minutes divisible by 4 send three CTRL_09, then q, the 18 letters and q again. Other even
    // minutes cut l to 8 letters and add WWJ and two more letters.
    if (t.wMinute % 4 == 0) {
        format_text(str, "%c %c %c %s%s%s", CTRL_09, CTRL_09, CTRL_09, q, l, q);
    } else {
        l[8] = 0;
        char e1 = rand_lat();
        char e2 = rand_lat();
        format_text(str, "WWJ%s%c%c", l, e1, e2);
    }
    send(str);
    send_stack(" ]");
}

void uboot_mf()
{
    // There is no clock test here, so every call of uboot_mf queues a signal.
    stn();
    spd += 2;
    if (t.wMinute & 1) {
        char q[8];
        compose::copy(q, sizeof q, group3l());
        char l[19];
        random_letters(l, 18);
        format_text(str, "vvv   %c %c %s%s%s ", CTRL_09, CTRL_09, q, l, q);
    } else {
        char e1 = rand_lat();
        char e2 = rand_lat();
        format_text(str, "vvv   WWJ%s%c%c", uboot_mf_letters, e1, e2);
    }
    send(str);
    send_stack(" ]");
}

void undef_naval_nato()
{
    if (!cond(8)) return;
    stn();
    spd = 13;
    qsa = 1;
    char a[4], b[4];
    take_nato_call3(a);
    take_nato_call3(b);
    format_text(str, "vvvv    <  %s %s de %s %s k", a, a, b, b);
    send(str);
    send_stack("");
}

void taiwan_navy()
{
    if (!cond(7)) return;
    stn();
    send_group_run_bounded(group5f, 15, 20);
    // rnd(TAI_NAVY_ROWS) can pick one of the empty rows 48 to 50, which leaves no call between de
    // and k.
    format_text(str, " = + de %s k", tai_navy[rnd(TAI_NAVY_ROWS)]);
    send(str);
    send_stack("");
}

void jap_coast_guard(const char* coast)
{
    if (!cond(8)) return;
    bug();
    // stn is not called here. __vsl and str2 are read only after get_vsl and hello have run.
    get_vsl();
    hello();
    format_text(str, "^  %s de %s %s k", __vsl, coast, str2);
    send_stack(str);
}

void bangladesh_navy()
{
    station_params(16, 1800, 1);
    send(cond(2) ? "KI KI KI DE LU LU LU K" : "LU LU LU DE KI KI KI K");
    send_stack("");
}

void ftg()
{
    stn_ext();
    dialog1("F  ");
    dialog2("T  ");
    dialog3("G");
    send_stack("");
}

void courier()
{
    // Speed 600 comes from station_params. The random wait comes before the fixed text.
    station_params(600, 1500, 4);
    wait(1 + rnd(4));
    send_stack("NQF PQT   ");
}

void usn_old_ochat(const char* a, const char* b)
{
    stn();
    format_text(str, "> %s %s v %s zoy 0 zoz +", a, a, b);
    dialog1(str);
    format_text(str, "%s v %s zoy0 +", b, a);
    dialog2(str);
    dialog1("zag ]");
    send_stack("");
}

void rn_wrk() {}
