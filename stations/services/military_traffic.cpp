// Military message traffic: cipher-group messages with their headers and
// the exchanges that carry them.
#include "stations/services/military_traffic.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "traffic/group_runs.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

using compose::line;
using compose::say;

const net_row5 usarmy_6corps_net[6] = {"TKH", "HAJ", "RPA", "RYQ", "MYJ", "MVI"};
const net_row5 usarmy_15corps_net[5] = {"UXY", "YDW", "AUL", "LWL", "DTH"};
const net_row5 usarmy_6army_groups_net[3] = {"JECU", "JEAZ", "JECT"};
// Both rows hold the same call.
const net_row5 french_army_2corps_net[2] = {"VEK", "VEK"};

namespace {

// A strength figure 2-4.
unsigned strength_2_to_4() { return 2u + static_cast<unsigned>(rnd(3)); }

}  // namespace

void nato_qtc(int number, char precedence)
{
    gr = 10 + rnd(30);
    // The header holds NR, the precedence between II, the day-hour-minute with Z, the month name
    // from months[t.wMonth - 1] (months count from 1) and the year's last two figures.
    line("NR %u II %c II %02u%02u%02uZ %s %02u GR %u = ", static_cast<unsigned>(number), precedence, t.wDay,
         t.wHour, t.wMinute, months[t.wMonth - 1], t.wYear % 100u, static_cast<unsigned>(gr));
    send_group_run(letters5, gr);
    send_stack(" = K  ");
}

void nato_qso()
{
    stn();
    spd1 = 16 + rnd(7);
    spd2 = 16 + rnd(7);
    nato_call3();
    compose::copy(str3, STR_SIZE, str2);  // A; B follows in str2
    nato_call3();
    const char* a = str3;
    const char* b = str2;

    say(1, "%s DE %s &QSA K", b, a);
    say(2, "%s DE %s QSA%u K", a, b, strength_2_to_4());
    say(1, "%s DE %s QSA%u ZUJ K", b, a, strength_2_to_4());
    say(2, "%s R +", b);
    wait(30);
    say(1, "%s DE %s ZBO 1 O K ", b, a);
    say(2, "%s DE %s QRV K  ", a, b);
    say(1, "%s DE %s", b, a);
    // nato_qtc ends the first signal with its message; the wait and B's R below form the second
    // signal.
    nato_qtc(1 + rnd(8), 'O');

    wait(2);
    say(2, "%s DE %s R + ", a, b);
    send_stack("");
}

void indicator_qtc_nosend(int mode, int count, const char* ind)
{
    char word[STR_SIZE];
    compose::copy(word, sizeof word, ind);
    // With ind given, the indicator is ind joined to one random group; with ind empty, it is two
    // random groups joined.
    compose::copy(str3, STR_SIZE, group5l(mode));
    if (word[0]) format_text(str2, "%s%s", word, str3);
    else format_text(str2, "%s%s", str3, group5l(mode));
    send(str2);
    // count - 4 middle groups are sent: count 10 gives 6, framed by the indicator twice, for 8
    // sends; count 4 or less sends only the indicator twice.
    for (int i = 0; i < count - 4; i++) send(group5l(mode));
    send(str2);
}

void indicator_qtc(int mode, int count, const char* ind)
{
    indicator_qtc_nosend(mode, count, ind);
    send_stack(" K");
}

void fav22()
{
    // wDayOfWeek 5 and 6 return, so only days 0-4 key.
    if (t.wDayOfWeek > 4) return;
    ton = 900;
    spd = 24;
    qsa = 4;
    for (unsigned k = 1; k <= 4; k++) {
        // Each of the four messages has its own header, stamped with the current time.
        line("  BT NR %02u J %02u %02u:%02u:%02u 1983 BT ", k, t.wDay, t.wHour, t.wMinute, t.wSecond);
        send_group_run(letters5, 100);
    }
    send_stack("");
}

void linear_call(const char* call)
{
    char c[STR_SIZE];
    compose::copy(c, sizeof c, call);
    stn();
    vvv();
    // str, as it stands after vvv(), follows QTC1.
    format_text(str2, "VVV  %s  %sQSA?QTC1  %s K", c, c, str);
    send_stack(str2);
}

void simplex_qtc(int mode, int flags)
{
    if (t.wMilliseconds & 1) return;
    stn();
    char x[6], y[6];
    compose::copy(x, sizeof x, call4l());
    compose::copy(y, sizeof y, call4l());

    say(1, "%s DE %s QTC K", x, y);
    say(2, "%s DE %s QRV K", y, x);
    wait(1);
    say(1, "%s  ", y);
    qtc5l(nr, 10 + rnd(40), mode, flags);
    // The check group once more, parted from the first by a blank.
    send(" ");
    send(str);
    wait(2);
    // The receipt quotes nr as three figures, so 7 becomes 007.
    say(2, "%s R %03u K", x, static_cast<unsigned>(nr));
    wait(1);
    say(1, "RK");
    send_stack("");
}

void pol_mil_qtc5l()
{
    if (!cond(3)) return;
    stn();
    // Speeds above 23 are cut to 22.
    if (spd > 23) spd = 22;
    qsa = 4;
    nr = 100 + rnd(899);
    gr = 20 + rnd(40);
    hs();
    hand = 1;
    send(call4l());
    // The time fields are taken once, so the header shows one instant.
    int day = t.wDay, month = t.wMonth, hour = t.wHour, minute = t.wMinute;
    char l1 = rand_lat();
    char l2 = rand_lat();
    int number = 1 + rnd(998);
    // nr appears twice, once before and once after the date-time; the Z group carries two random
    // letters and a number.
    line(" %03d %d %02d %02d %02d%02d %03d = Z%c%c %03d = ", nr, gr, day, month, hour, minute, nr, l1, l2, number);
    send_group_run(letters5, gr);
    send_stack(" K");
}

void usa_linear_net(const net_row5* table, int n)
{
    // n below 2 returns before stn(), leaving every setting as it was.
    if (t.wSecond % 3 != 0 || n < 2) return;
    stn();
    bug();
    const char* c = table[rnd(n - 1)];

    say(1, "VVV  < <  %s %s P K", c, c);
    say(2, "%s K", c);
    say(1, "< %s NR%d %d %02d%02d%02dZ", c, nr, gr, t.wDay, t.wHour, t.wMinute);
    // Mode 2 with an empty indicator, so two random groups form the indicator; the K follows in
    // voice 1.
    indicator_qtc_nosend(2, gr, "");
    say(1, " K");
    // The clock is read again so that the reply's QZM time follows the message.
    read_clock();
    say(2, "%s QZM %02d%02d%02dZ +", c, t.wDay, t.wHour, t.wMinute);
    say(1, "R +");
    send_stack("");
}

void low_pwr_mil()
{
    if (t.wMilliseconds % 8 != 0) return;
    // The tuning path returns before stn() and without send_stack.
    if (t.wMinute & 1) {
        int tone = 2000 + rnd(1500);
        int pause = 2 + rnd(10);
        tuning2(tone, pause);
        return;
    }

    stn();
    hand = 1;
    ton += 500;
    // Voice 1's tone is the raised ton; voice 2 is raised by 500 on its own value.
    ton1 = ton;
    ton2 += 500;
    spd1 -= 6;
    spd2 -= 6;
    qsa1 = qsa2 = 1;
    compose::copy(str2, STR_SIZE, call4l());
    compose::copy(str3, STR_SIZE, call4l());
    const char* a = str2;
    const char* b = str3;
    say(1, "%s DE %s K", a, b);
    say(2, "%s DE %s K", b, a);

    // Even seconds end with OK RK; odd multiples of 3 (3, 9, 15) change to QSW2; other odd seconds
    // (1, 5, 7) pass a message of three-figure groups.
    if (t.wSecond % 2 == 0) {
        say(1, "OK RK");
    } else if (t.wSecond % 3 == 0) {
        say(1, "QSW2 K");
        say(2, "OK QSW2 RK");
    } else {
        say(1, "%s QTC K", b);
        say(2, "%s QRV K", a);
        wait(1);
        stn1();
        line("%s = ", b);
        // A fresh limit of 4-19 before each group: at least 4, at most 19 groups.
        for (int sent = 0; sent < 4 + rnd(16); sent++) send(group3f());
        send(" K");
        wait(1);
        say(2, "%s R K", a);
        say(1, "RK");
    }
    send_stack("");
}
