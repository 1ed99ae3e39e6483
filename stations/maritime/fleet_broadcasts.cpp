// Fleet broadcasts and naval coast tapes.
#include "stations/maritime/fleet_broadcasts.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/group_runs.h"
#include "traffic/compose.h"
#include "traffic/toolkit.h"

namespace {

// The tables that make up the broadcast's own addressee list, and how many
// rows of each it takes.
struct list_part {
    const char (*rows)[5];
    int n;
};
// Each part gives its first n rows, in this order, until BROADCAST_CALLS rows are filled. The
// parts total 167 rows.
const list_part broadcast_parts[] = {
    {rn_vsl_2, 36}, {us_navy_2, 37},   {canadian_navy_2, 25}, {trk_navy2, 7},
    {greek_navy_2, 20}, {por_navy_2, 23}, {dutch_navy_2, 12}, {danish_navy_2, 7},
};

void build_broadcast_list(char (*list)[5])
{
    int at = 0;
    for (const list_part& p : broadcast_parts)
        for (int i = 0; i < p.n && at < BROADCAST_CALLS; i++) std::memcpy(list[at++], p.rows[i], 5);
}

// An addressee: one draw over the filled rows of rows 0..n-2 (a table
// passed with more rows than it fills never yields an empty one).
const char* draw_addressee(const char (*table)[5], int n)
{
    // Row n-1 is never drawn, and only rows whose first character is set are counted. For rows
    // "AB", "", "CD" with n of 4, filled is 2, and k of 1 returns "CD". A table with no filled row
    // falls back to a plain draw over rows 0 to n-2.
    int filled = 0;
    for (int i = 0; i < n - 1; i++) filled += table[i][0] != 0;
    if (filled == 0) return table[rnd(n - 1)];
    int k = rnd(filled);
    for (int i = 0; i < n - 1; i++)
        if (table[i][0] != 0 && k-- == 0) return table[i];
    return table[0];
}

char precedence(int groups)
{
    // A group count that is not a multiple of 5 gives 'O'. A multiple of 5 gives 'P' when odd and
    // 'R' when even: 37 gives O, 35 gives P, 40 gives R.
    if (groups % 5 != 0) return 'O';
    return groups % 2 ? 'P' : 'R';
}

void broadcast_message(const char* id, unsigned number, const char (*table)[5], int n)
{
    // gr runs from 10 to 69 and is stated twice in the heading as "GR".
    gr = 10 + rnd(60);
    char p = precedence(gr);
    // The message mark is the fourth character of id, so id needs at least four characters.
    format_text(str, "    %c NR%03u  %c NR%03u II ", id[3], number, id[3], number);
    send(str);
    const char* addressee = draw_addressee(table, n);
    const char* w = digits[rnd(9)];
    const char* words[4];
    for (const char*& x : words) x = alfabet[rnd(ALFABET_ROWS)];
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute;
    // wMonth runs from 1 to 12, so it indexes months from 0.
    const char* mon = months[t.wMonth - 1];
    format_text(str,
                "%s  %s II %c  %c II %02u%02u%02uZ %s  %02u%02u%02uZ %s II GR %02u  GR %02u = %s %s %s %s %s = ",
                addressee, addressee, p, p, d, h, m, mon, d, h, m, mon, gr, gr, words[3], words[2], words[1],
                words[0], w);
    send(str);
    for (int i = 0; i < gr - 1; i++) send(letters5());
    send(" = +");
}

// The tape one to five times, then its first 5 to 14 characters; the whole
// signal is keyed 3 words per minute faster.
void tape_and_cut(const char* tape)
{
    for (int i = 0; i < 1 + rnd(5); i++) send(tape);
    compose::copy(str, STR_SIZE, tape);
    // The cut is 5 to 14 characters. A tape no longer than the cut is sent whole.
    int cut = 5 + rnd(10);
    if (static_cast<int>(std::strlen(str)) > cut) str[cut] = 0;
    send(str);
    wait(1);
    spd += 3;
}

// A ship with a random letter-digit-letter call is acknowledged, then the
// tape 20 times; ends the signal.
void random_ship_rrr(const char* tape, const char* coast, bool qsa_figure)
{
    char c1 = rand_lat_std();
    // rand() % 9 gives the figures 0 to 8, making calls such as "K3P".
    char fig = static_cast<char>('0' + std::rand() % 9);
    char c2 = rand_lat_std();
    char s[4] = {c1, fig, c2, 0};
    if (qsa_figure) {
        int q = 2 + std::rand() % 3;
        format_text(str, "%s %s DE %s RRR QSA%d K", s, s, coast, q);
    } else {
        format_text(str, "%s %s DE %s RRR K", s, s, coast);
    }
    send(str);
    wait(6);
    send("OK QRU ]ee");
    wait(4);
    send_times(tape, 20);
    send_stack("");
}

// The coast works a ship of the table or a random one; ends the signal.
void coast_works_ship(const char* tape, const char* coast, const char (*table)[5], int n, bool old)
{
    Log("naval_coat", "rcvg QTC fm ship ", 3);
    tape_and_cut(tape);
    // The ship is drawn from rows 0 to n-2 before the branch, even when the random-call path is
    // then taken.
    const char* s = table[rnd(n - 1)];
    // For coasts whose call starts with N, 750 of the 1000 millisecond values send a random call
    // instead of a ship from the table.
    if (coast[0] == 'N' && t.wMilliseconds % 4 != 0) {
        random_ship_rrr(tape, coast, !old);
        return;
    }
    Log("naval_coast", "open call ", 3);
    // The old style asks QRK, and the newer one gives a QSA figure of 2 to 4.
    if (old) {
        format_text(str, "%s %s DE %s QRK K", s, s, coast);
    } else {
        int q = 2 + std::rand() % 3;
        format_text(str, "%s %s DE %s QSA%d K", s, s, coast, q);
    }
    send(str);
    wait(8);
    send("QRV K");
    wait(60);
    send("QSL K");
    wait(4);
    format_text(str, "OK %s DE %s ]EE", s, coast);
    send(str);
    send_stack("");
}

void coast_figure_message(const char* tape, const char* coast, bool old)
{
    Log("naval_coat", "5F QTC IN PROGRESS", 4);
    send_group_run_bounded(group5f, 10, 40);
    // The old style closes with "+ NM ] coast" and the newer one with "+ DE coast QRU ]".
    format_text(str, old ? " + NM ] %s" : " + DE %s QRU ]", coast);
    send(str);
    wait(2);
    send_times(tape, 20);
    send_stack("");
}

void naval_coast_run(const char* tape_in, const char* coast, const char (*table)[5], int n, bool old)
{
    char tape[STR_SIZE];
    // The tape is copied first because every branch rewrites str, so a tape handed in through str
    // stays intact.
    compose::copy(tape, STR_SIZE, tape_in);
    // Draws 0 to 2, half the cases, send the tape alone. On 5, only an old-style NPM sends its
    // telegram, and every other coast sends nothing.
    int c = rnd(6);
    switch (c) {
    case 0:
    case 1:
    case 2:
        Log("naval_coat", "send_still(tape)", static_cast<unsigned long>(c));
        send_still(tape);
        break;
    case 3: coast_works_ship(tape, coast, table, n, old); break;
    case 4: coast_figure_message(tape, coast, old); break;
    default:
        if (old && strcasecmp(coast, "NPM") == 0) {
            format_text(str, "%s + %s K", npm_telegram, coast);
            send_stack(str);
        }
        break;
    }
}

// Letter groups at speed 18 with `closing`, then the tape 40 times at the
// caller's speed; ends the signal.
void letter_group_break(const char* tape, const char* closing)
{
    // The caller's speed is kept so that, after the groups at 18, create_params can put it back
    // for the tape.
    int keep = spd;
    spd = 18;
    create_params();
    send_group_run_bounded(letters5, 10, 10);
    send(closing);
    wait(3);
    spd = keep;
    create_params();
    send_times(tape, 40);
    send_stack("");
}

void tape_50(const char* tape)
{
    send_times(tape, 50);
    send_stack("");
}

}  // namespace

void nato_broadcast(const char* intro, const char* id, const char (*table)[5], int n)
{
    // The first message number is day times (hour + 1). On day 12 at hour 3 the four messages are
    // numbered 048 to 051.
    unsigned m = static_cast<unsigned>(t.wDay) * (t.wHour + 1u);
    spd = 19;
    char list[BROADCAST_CALLS][5];
    // Passing n equal to BROADCAST_CALLS swaps the table for the composite list, which lives on
    // the stack through all four messages.
    if (n == BROADCAST_CALLS) {
        build_broadcast_list(list);
        table = list;
    }
    send(intro);
    format_text(str, " %s %s %s         ", id, id, id);
    send(str);
    for (unsigned k = m; k < m + 4; k++) broadcast_message(id, k, table, n);
    wait(1);
    send(intro);
    send_stack(" QRU +");
}

void naval_coast(const char* tape, const char* coast, const char (*table)[5], int n)
{
    naval_coast_run(tape, coast, table, n, false);
}

void naval_coast_old(const char* tape, const char* coast, const char (*table)[5], int n)
{
    naval_coast_run(tape, coast, table, n, true);
}

void usn_pg(const char* tape, const char* coast, const char (*table)[5], int n)
{
    // Odd seconds take the naval tape. Even seconds take rcvg_obs_msg, which may itself send
    // nothing.
    if (t.wSecond & 1)
        naval_coast(tape, coast, table, n);
    else
        rcvg_obs_msg(coast);
}

void french_navy_coast(const char* tape_in, const char* coast)
{
    char tape[STR_SIZE];
    compose::copy(tape, STR_SIZE, tape_in);
    if (!cond(8)) {
        send_still(tape);
        return;
    }
    // Hours 6 to 17 greet with BJR and all other hours with BSR.
    const char* g = t.wHour >= 6 && t.wHour <= 17 ? "BJR" : "BSR";
    // The ship is one of rows 0 to 48 of french_navy.
    const char* s = french_navy[std::rand() % 49];
    if (t.wMinute & 1)
        format_text(str, "%s DE %s %s QRV K", s, coast, g);
    else
        format_text(str, "%s %s DE %s %s QRV K", s, s, coast, g);
    send(str);
    wait(45 + std::rand() % 30);
    format_text(str, "%s DE %s QSL K", s, coast);
    send(str);
    wait(2 + std::rand() % 4);
    send("tuee");
    wait(2);
    send_times(tape, 20);
    send_stack(str);
}

void italian_naval(const char* tape_in, const char* coast)
{
    char tape[STR_SIZE];
    compose::copy(tape, STR_SIZE, tape_in);
    // Even hours with seconds divisible by 6 take the ship path. Odd hours at minutes 30 to 34
    // take the letter-group break. Everything else sends the tape 50 times.
    if (t.wHour % 2 == 0 && t.wSecond % 6 == 0) {
        Log("naval_coat", "rcvg QTC fm ship ", 3);
        tape_and_cut(tape);
        if (coast[0] == 'N' && t.wMilliseconds % 4 != 0) {
            random_ship_rrr(tape, coast, true);
            return;
        }
        tape_50(tape);
        return;
    }
    if (t.wHour % 2 == 1 && t.wMinute >= 30 && t.wMinute <= 34) {
        letter_group_break(tape, " + QRU ]");
        return;
    }
    tape_50(tape);
}

void turkish_naval(const char* tape_in, const char*)
{
    char tape[STR_SIZE];
    compose::copy(tape, STR_SIZE, tape_in);
    // Only even hours at minutes 50 to 54 break into letter groups.
    if (t.wHour % 2 == 0 && t.wMinute >= 50 && t.wMinute <= 54)
        letter_group_break(tape, " + ZFG QRU ]");
    else
        tape_50(tape);
}

void rcn_df()
{
    static const char marker[] = "F         ";
    station_params(17, 800, 4);
    // Only seconds divisible by 3, 20 of 60, send groups. The others send the marker alone.
    if (t.wSecond % 3 != 0) {
        send_still(marker);
        return;
    }
    // The marker runs 10 to 19 times before five letter groups, then 40 times after them.
    send_times(marker, 10 + std::rand() % 10);
    send(" =  =   ");
    for (int i = 0; i < 5; i++) send(letters5());
    send(" +");
    wait(2);
    send_times(marker, 40);
    send_stack("");
}

void brasilian_navy(const char* call)
{
    spd = 18;
    ton = 770;
    format_text(str, "VVV VVV VVV DE %s %s %s            ", call, call, call);
    // Odd seconds send only the call tape.
    if (t.wSecond & 1) {
        send_still(str);
        return;
    }
    send_times(str, 3);
    // gr runs from 10 to 49. The CK figure equals the number of groups that follow.
    gr = 10 + rnd(40);
    format_text(str, "NW NR %d CK %d = ", nr, gr);
    send(str);
    // nr carries over from one call to the next, so message numbers keep rising.
    nr += 1;
    for (int i = 0; i < gr; i++) send(group5f());
    format_text(str, " = + de %s QRU  ] ]", call);
    send(str);
    wait(2);
    send_stack("");
}

void venezuelian_navy()
{
    station_params(18, 900, 2);
    // Numbering restarts at 11 on every call, so the five messages are numbered 11 to 15.
    nr = 11;
    send_times("VVV VVV VVV DE YWX YWX YWX HR TFC FOR ALL            ", 3);
    for (int k = 0; k < 5; k++) {
        // Each message's CK figure matches the letter groups sent after it.
        gr = 10 + rnd(40);
        format_text(str, "NW NR CQ %d CK %d = ", nr, gr);
        send(str);
        nr += 1;
        for (int i = 0; i < gr; i++) send(letters5());
        send(" +");
        wait(2);
    }
    send_stack("QRU ]");
}
