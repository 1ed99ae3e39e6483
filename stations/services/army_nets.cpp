// National army nets: broadcasts, call-ups, radio checks and messages.
#include "stations/services/army_nets.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/dated_text.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// A service telegram of a signal school: number and office, addressee,
// group count, second number, text, signature.
const char french_mil_telegram[] =
    "NR 4127 W 62 = COMMANDANT ECOLE MILITAIRE TRANSMISSIONS MONTARGIS = 24 = 306 = "
    "ELEVES STAGE ARRIVERONT 15 JANVIER STOP PREVOIR LOGEMENTS = COL VERNIAC + K";

// Fields: day and nr mod 8; day, hour, minute; day and group count.
const char norwegian_header[] =
    "NR %02d%02d FRA LAO TIL LAK = %02d%02d%02d = AVS DKO VESTLAND = TIL LAM LAN LAP LAR LAS = "
    "HORDALAND SOGN = GR %02d%03d = 47213 FALK HEIDE &";

namespace {

const char lacznosc = 0x15;  // the first letter of LACZNOSC, keyed as a national letter
// Keyed as one character ahead of the two calls in the second station's QKK line of rus_army_tng.
const char error_sign = 0x22;

// A figure 1-8 and two letters keyed as kana.
void kana_call(char (&c)[4])
{
    c[0] = static_cast<char>('1' + rnd(8));
    c[1] = static_cast<char>('a' + rnd(26));
    c[2] = static_cast<char>('a' + rnd(26));
    c[3] = 0;
}

// cond(6): 10 to 49 figure groups, zeros keyed as T.
void figure_run(group_maker group)
{
    // When cond(6) fails the function returns before stn(), so no signal is started at all.
    if (!cond(6)) return;
    stn();
    sz = 1;
    send_group_run_bounded(group, 10, 40);
    send_stack(" K");
}

// The message of the army broadcasts: letters (mode 3) or figures.
void broadcast_message(int mode, int flags, int speed_up)
{
    // Only mode 3 reads flags, passing them to qtc5l with nr, a length of 20 + rnd(50) and 3; any
    // other mode sends a figure message of length 20 + rnd(30), closed by +.
    if (mode == 3) {
        qtc5l(nr, 20 + rnd(50), 3, flags);
    } else {
        sz = 1;
        // speed_up is added to the spd the caller set, and only in the figure branch:
        // vorlan_broadcast adds 2 to its 17 + rnd(3), vorlan_broadcast_qsl adds 1 to its 17 +
        // rnd(4).
        spd += speed_up;
        qtc5f(nr, 20 + rnd(30));
        send("+");
    }
}

}  // namespace

void vorlan_broadcast(int mode, int flags)
{
    stn();
    // A floor, not a setting: a qsa already above 3 is kept.
    if (qsa < 3) qsa = 3;
    spd = 17 + rnd(3);
    // Held once so the three %s fields carry the same call rather than three separate draws of
    // call4l.
    held_text c = hold(call4l());
    format_text(str, "%s %s %s QTC AR", c.text, c.text, c.text);
    send(str);
    wait(2);
    broadcast_message(mode, flags, 2);
    send_stack("");
}

void french_mil_tfc()
{
    stn();
    spd = 19;
    qsa = 1;
    send("TWP V TWB QTC K");
    wait(4);
    // Parity of the minute picks the form. At 14:07 the stored telegram goes out; at 14:08 on day
    // 3 the header reads NR 8227 W 101 = NOVATEUR 031408 CIGOGNE = 03 99 =, and 99 five-letter
    // groups follow, matching the 99 in the header.
    if (t.wMinute & 1) {
        send(french_mil_telegram);
    } else {
        format_text(str, "NR 8227 W 101 = NOVATEUR %02d%02d%02d CIGOGNE = %02d 99 = ", t.wDay, t.wHour,
                    t.wMinute, t.wDay);
        send(str);
        send_group_run(letters5, 99);
        send(" + K");
    }
    wait(8);
    send_stack("R ICI NIL ]EE");
}

void pvo(int n)
{
    // Only the first half of the minute: past second 30 nothing is queued and read_clock is not
    // called.
    if (t.wSecond > 30) return;
    read_clock();
    spd = 25;
    ton = 1000;
    qsa = 3;
    sz = 1;
    format_text(str, "=99%02d%02d??%d?????", t.wHour, t.wMinute, n);
    send_stack(str);
}

void norwegian_army()
{
    if (!cond(7)) return;
    stn();
    spd1 = 18;
    qsa1 = 2;
    spd2 = 21;
    qsa2 = 1;
    dialog1("LAK DE LAO QRK? K");
    dialog2("LAO DE LAK QSA 4 K");
    int day = t.wDay, hour = t.wHour, minute = t.wMinute;
    // Worked example: day 5, nr 11, 13:42 and gr 37 give NR 0503 ... = 051342 = ... GR 05037,
    // since nr % 8 is 3 and %03d pads the count. Exactly gr groups follow, so the header count
    // matches the run.
    format_text(str2, norwegian_header, day, nr % 8, day, hour, minute, day, gr);
    dialog1(str2);
    send_group_run(letters5, gr);
    dialog1(" + QRU K  ");
    dialog2("LAO DE LAK R OK QRU K");
    dialog1("R R OK + ]");
    send_stack("");
}

void danish_army(const char* call)
{
    if (!cond(7)) return;
    stn();
    hand = 1;
    // Relative to the current speed, so the hand-keyed net runs 4 below whatever spd holds.
    spd -= 4;
    qsa = 2;
    format_text(str, "DE %s +", call);
    send(str);
    wait_random(4, 3);
    format_text(str, "DE %s QTC 1 QRV? + K", call);
    send(str);
    wait_random(4, 3);
    // k keeps the group count in 1-20 for non-negative gr; gr 37 gives 18. The same k is printed
    // in the header and used as the run length.
    int k = gr % 20 + 1;
    format_text(str, "R %s %d %d %d%02d%02d = = ", call, nr % 8, k, t.wDay, t.wHour, t.wMinute);
    send(str);
    send_group_run(letters5, k);
    send(" +  K");
    wait_random(4, 3);
    send("R OK NIL QRX 2000 + K");
    wait_random(4, 3);
    format_text(str, "] ] %s ese", call);
    send_stack(str);
}

void polish_army_old(const char* a, const char* b)
{
    if (!cond(5)) return;
    stn();
    hand = 1;
    spd -= 3;
    qsa = 2;
    // The tests run in order, so a minute divisible by both 3 and 5 (0, 15, 30, 45) gets the
    // call-up. Minutes divisible by 5 only (5, 10, 20...) get the exchange, and all the rest get
    // the numbered message.
    if (t.wMinute % 3 == 0) {
        format_text(str, "vvvvvvvvvvv   %s %s %s %s %s DE %s %s +", a, a, a, a, a, b, b);
        send(str);
        wait_random(7, 3);
        format_text(str, "%s %s DE %s %s +", a, a, b, b);
        send(str);
        send_stack("");
        return;
    }
    if (t.wMinute % 5 == 0) {
        spd -= 1;
        format_text(str, "%s DE %s  GDZIE SA SZWABY ? +", a, b);
        send(str);
        wait_random(7, 3);
        // The digit from rnd(9) follows a fixed 1 in 1%d00, so a draw of 4 names 1400.
        int hour = rnd(9);
        int wave = 10 + rnd(169);
        format_text(str, "%s DE %s  RR ZWIJAMY EMPE NASTEPNA %cACZNOSC JUTRO O 1%d00 NA FALI %d +", a, b,
                    lacznosc, hour, wave);
        send(str);
        wait_random(6, 3);
        send_stack("OK ] EE");
        return;
    }
    format_text(str, "%s DE %s QTC K", a, b);
    send(str);
    wait_random(5, 3);
    int k = 10 + rnd(89);
    // GR counts gr + 3 because, besides the gr figure groups, the text carries the two 222 groups
    // and the closing five-figure nr group; gr 20 gives GR 23.
    format_text(str, "QTC NR %03d GR %d = 222%02d 222%02d ", nr, gr + 3, k, k);
    send(str);
    send_group_run(group5f, gr);
    format_text(str, "%05d  = QSL? = NIL = OK? +", nr);
    send(str);
    wait_random(5, 3);
    int wave = 10 + rnd(169);
    format_text(str, "OK NASTEPNA %cACZNOSC NA FALI %d OK? +", lacznosc, wave);
    send(str);
    wait_random(4, 3);
    sz = 1;
    send_stack("OK ] EE");
}

void aussie_tng_net(const char* call)
{
    if (!cond(6)) return;
    spd = 16;
    qsa = 1;
    hand = 1;
    format_text(str, "%s %s  NR1 %02d%02d%02d = CONVOY WAS TORPEDOED TODAY AT NOON + K", call, call, t.wDay,
                t.wHour, t.wMinute);
    send_stack(str);
}

void qtc_5f()
{
    figure_run(group5f);
}

void qtc_4f()
{
    figure_run(group4f);
}

void qtc_5f_undef()
{
    // Only in minutes divisible by 3; f1() is called before the 99-group run.
    if (t.wMinute % 3 != 0) return;
    stn();
    spd = 24;
    ton = 1100;
    f1();
    send_group_run(group5f, 99);
    send_stack(" +");
}

void rand_jap_mil_call()
{
    stn();
    spd -= 5;
    qsa = 1;
    katokana = 1;
    char a[4], b[4];
    kana_call(a);
    kana_call(b);
    format_text(str2, (t.wMinute & 1) ? "%s %s DE %s %s K" : "%s %s DE %s %s eZ K", a, a, b, b);
    // Each divisor of the minute that fits replaces the text: the last one wins.
    static const dated_text replies[7] = {
        {"%s DE %s #+ ze 2 K", "S S2"}, {"%s DE %s eZ UR K", "S S2"}, {"%s DE %s Xy 20", "S S2"},
        {"%s DE %s TC K", "S S2"},      {"%s DE %s L+ K", "S S2"},    {"%s DE %s BW K", "S S2"},
        {"%s DE %s V 2 K", "S S2"},
    };
    // Every d from 3 to 9 that divides the minute overwrites str2, so the largest divisor wins.
    // Minute 24 (3, 4, 6, 8) sends replies[5], minute 35 (5, 7) sends replies[4] and minute 0
    // sends replies[6]. A minute with none of these divisors, such as 1 or 11, keeps the call-up
    // formatted above.
    for (int d = 3; d <= 9; d++)
        if (t.wMinute % d == 0) fill_dated(str2, STR_SIZE, replies[d - 3], {{a, b}});
    send_stack(str2);
}

void rus_army_tng()
{
    stn();
    hand = 1;
    spd1 = 16 + rnd(5);
    spd2 = 22;
    held_text a = hold(call4l());
    held_text b = hold(call4l());
    stn1();
    // Seven letters30 texts, each followed by 0 to 3 spaces from rnd(4), before the exchange
    // starts.
    for (int i = 0; i < 7; i++) {
        send(letters30());
        int extra = rnd(4);
        for (int k = 0; k < extra; k++) send(" ");
    }
    format_text(str2, "%c  %s de %s QKK K", error_sign, a.text, b.text);
    dialog2(str2);
    format_text(str2, "%s =  ", a.text);
    dialog1(str2);
    send_group_run(letters30, 7);
    format_text(str2, "= %s K", a.text);
    dialog1(str2);
    format_text(str2, "%s de %s R %d rk", a.text, b.text, nr);
    dialog2(str2);
    send_stack("");
}

void cuban_army(const char* text)
{
    stn();
    // Odd minutes send gr mixed groups and end with + ]; even minutes send the given text as the
    // whole signal.
    if (t.wMinute & 1) {
        send_group_run(group_mix_mw, gr);
        send_stack(" + ]");
        return;
    }
    if (text[0] != 0) send_stack(text);
}

void old_commonwealth_rc(const char* a, const char* b)
{
    stn();
    spd1 = 17;
    spd2 = 19;
    format_text(str, "^ %s %s V %s %s ] +", a, a, b, b);
    dialog1(str);
    format_text(str, "^ %s %s V %s %s +", b, b, a, a);
    dialog2(str);
    format_text(str, "^ %s V %s ii & X 257 +", a, b);
    dialog1(str);
    format_text(str, "^ %s V %s ii X 257 +", b, a);
    dialog2(str);
    dialog1("^ R +");
    send_stack("");
}

void old_commonwealth_rc_dx(const char* a, const char* b)
{
    stn();
    spd = 17;
    format_text(str, "^ %s %s V %s %s ] +", a, a, b, b);
    send(str);
    // Station a's half of old_commonwealth_rc, with 12-second waits where b's replies would be.
    wait(12);
    format_text(str, "^ %s V %s ii & X 257 +", a, b);
    send(str);
    wait(12);
    send("^ R +");
    send_stack("");
}

void army_short_rc(int)
{
    stn();
    held_text x = hold(call4l());
    held_text y = hold(call4l());
    format_text(str, "%sDE %sK", x.text, y.text);
    dialog1(str);
    format_text(str, "%sDE %sK", y.text, x.text);
    dialog2(str);
    dialog1("RK");
    send_stack("");
}

void swiss_army()
{
    stn();
    send((t.wHour & 1) ? "MAN V NDR K" : "RDA V MAN K");
    send_stack("");
}

void rus_air_army_corps(const char* a, const char* b)
{
    if (!cond(3)) return;
    stn();
    format_text(str, "%s %s %s DE %s %s K", a, a, a, b, b);
    dialog1(str);
    format_text(str, "%s DE %s K", b, a);
    dialog2(str);
    format_text(str, "%s DE %s PR QRV? K", a, b);
    dialog1(str);
    dialog2("R *M");
    send_stack("");
}

void vorlan_broadcast_qsl(int mode, int flags)
{
    stn();
    spd = 17 + rnd(4);
    qsa = 3 + rnd(2);
    format_text(str, "VVV K  %c", 0x1C);
    send(str);
    wait(3);
    held_text c = hold(call4l());
    char l1 = rand_lat();
    char l2 = rand_lat();
    // A local buffer keeps the call-up line intact while str is reused, so it can be sent twice
    // with a 2-second gap.
    char line[STR_SIZE];
    format_text(line, "%s %s %s QTC Z%c%c AR", c.text, c.text, c.text, l1, l2);
    send(line);
    wait(2);
    send(line);
    wait(5);
    held_text d = hold(call4l());
    format_text(str, "%s %s %s ", d.text, d.text, d.text);
    send(str);
    // The receipt indicator is read from str2 as it stands.
    broadcast_message(mode, flags | 0x200, 1);
    wait(5);
    held_text e = hold(call4l());
    // 3 + rnd(7) is printed as %03d, so a draw of 2 gives R005?.
    int receipt = 3 + rnd(7);
    format_text(str, "%s %s %s DE %s %s R%03d? K", e.text, e.text, e.text, d.text, d.text, receipt);
    send(str);
    wait(8);
    send_stack("");
}

void british_army()
{
    if (!cond(6)) return;
    stn();
    format_text(str2, "2XLY V MTN OP A  3HBM %02d%02d%02d 2XLY GR %02d = LOXO ", t.wDay, t.wHour, t.wMinute, gr);
    dialog1(str2);
    send_group_run(group4f, gr);
    dialog2(" + QRU K  ");
}

void brusa(const char* a, const char* b)
{
    if (!cond(3)) return;
    stn();
    spd = 18 + rnd(4);
    bug();
    format_text(str, "^  %s V %s K", a, b);
    send(str);
    wait_random(5, 4);
    int number = 30 + rnd(30);
    // The tenth digit is followed by a fixed 0 in %d0Z: day 7, hour 14 and a draw of 3 give
    // 071430Z.
    int tenth = rnd(5);
    format_text(str, "^ %s V %s  NR %d GC ii T ii A ii %s %s QJM %02d%02d%d0Z AA = K", a, b, number, a, b, t.wDay,
                t.wHour, tenth);
    send(str);
    send_stack("");
}
