// Number and agent stations and the cut-number groups they send.
#include "stations/services/number_stations.h"

#include <cstdio>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/compose.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// xxx_flash draws only rows 0..DRAWN_CODEWORDS-1. The 14-byte rows fit the longest word together
// with its NUL.
const char rdl_codeword[RDL_CODEWORDS][14] = {
    "ABORIGEN",  "ACETOFEN",  "AKKURATNYJ", "BEZDELICA", "BOLDYRX",    "DEZENA",   "DRUGOGAM",
    "FINITIZM",  "GADATELX",  "GEODIA",     "GONNARDIT", "KARNOTIT",   "KOKTEL",   "KRAUZIT",
    "KR@#KA",    "KUPEL!CI!", "NEPREMENT",  "OPISKA",    "PREDMET",    "SIMOKAIR", "SKORBUTNYJ",
    "SKOT$",     "SKOWORDA",  "SLOMQIK",    "SPEHOLOM",  "ZWON",
};

// The literal fills ten of the 49 bytes and the rest are zero. cuban_figures reads it through
// rnd(10).
const char cuban_code[49] = "QHYJTXSZWL";

namespace {

// xxx_flash draws from this many codewords. It is one fewer than RDL_CODEWORDS, so the last row is
// never sent.
const int DRAWN_CODEWORDS = 25;
// Leaves room in str for the blank and the NUL that cut_group_by writes after n characters.
const int GROUP_MAX = STR_SIZE - 2;  // characters of a group with its blank and NUL

// Figures 0..9 as cut_group and cut_group2 key them.
const char cut_map[10] = {'T', 'A', 'U', '3', '4', '5', '6', '7', 'D', 'N'};
// Both maps are indexed by a drawn figure. Where an entry is a digit, that figure is sent uncut.
const char cut_map2[10] = {'T', 'A', 'U', 'V', '4', 'E', '6', 'B', 'D', 'N'};

char* cut_group_by(const char* map, int n)
{
    // n is clamped to 0..GROUP_MAX, so a request of STR_SIZE characters writes GROUP_MAX of them
    // and the blank and NUL still fit.
    if (n < 0) n = 0;
    if (n > GROUP_MAX) n = GROUP_MAX;
    // str is shared, so the next cut_group or cut_group2 call overwrites the group this one
    // returned. Callers must send or copy it before drawing again.
    for (int i = 0; i < n; i++) str[i] = map[rnd(10)];
    str[n] = ' ';
    str[n + 1] = 0;
    return str;
}

// The three-digit call c three times with its tail, five times over; the
// signal ends there when the station has no traffic.
void no_traffic(int c, const char* tail)
{
    char line[STR_SIZE];
    // A call of 47 prints as 047 047 047 followed by the tail. The trailing blanks space out the
    // five repeats.
    format_text(line, "%03d %03d %03d %s                    ", c, c, c, tail);
    send_times(line, 5);
    send_stack("");
}

// Five-figure groups with the zeros keyed as T.
void cut_zero_groups(int n)
{
    sz = 1;
    // sz is set to 1 on every call, so a run does not depend on what an earlier signal left there.
    send_group_run(group5f, n);
}

}  // namespace

void cut_figures(char* s, int n)
{
    // Stops at n characters or at the NUL, whichever comes first. Letters and blanks pass through,
    // and the figures 3..7 map to themselves.
    for (int i = 0; i < n && s[i]; i++)
        if (s[i] >= '0' && s[i] <= '9') s[i] = cut_map[s[i] - '0'];
}

void xxx_flash(const char* text, int mode)
{
    // Only minutes divisible by 5 queue anything.
    if (t.wMinute % 5 != 0) return;
    char g1[8], g2[8], h1[8], h12[16];
    compose::copy(g1, sizeof g1, group5f());
    compose::copy(g2, sizeof g2, group5f());
    compose::copy(h1, sizeof h1, group4f());
    // h12 holds two four-figure groups written side by side with no blank.
    std::snprintf(h12, sizeof h12, "%s%s", h1, group4f());
    spd = 17;
    ton = 1200;
    qsa = 4;
    f1();

    // The low value of mode picks the layout. Values with no case leave str2 as it already stood.
    switch (mode) {
    case 1:
    case 0x81:
        // Mode 1 runs g1, g2 and a codeword together with no blanks, then h12. Mode 3 drops g2.
        format_text(str2, "XXX XXX %s %s%s%s %s", text, g1, g2, rdl_codeword[rnd(DRAWN_CODEWORDS)], h12);
        break;
    case 2:
    case 0x82:
        compose::copy(str2, STR_SIZE, text);
        break;
    case 3:
    case 0x83:
        format_text(str2, "XXX XXX %s %s%s %s", text, g1, rdl_codeword[rnd(DRAWN_CODEWORDS)], h12);
        break;
    case 4:
    case 0x84:
        // Mode 4 sends text twice, then the pair g1 g2 three times, all joined.
        format_text(str2, "U U U U U  %s %s %s%s%s%s%s%s", text, text, g1, g2, g1, g2, g1, g2);
        break;
    case 5:
        // No flash text of its own: str2 goes out as it stands.
        send("UUUUU XXX XXX");
        break;
    default:
        break;
    }
    send(str2);
    wait(10);
    send(str2);
    // mode & 0xF0 is non-zero only for 0x81..0x84 among the listed modes, so only they add K.
    if (mode & 0xF0) send(" K");
    wait(10);
    send_stack("");
}

void enigma(int n)
{
    char a[8], b[8], line[STR_SIZE];
    compose::copy(a, sizeof a, group4l());
    compose::copy(b, sizeof b, group4l());
    // The header is hhmm/dd, then n, then the pair a b joined. At 09:05 on day 3 with n of 20 it
    // reads 0905/03 20, followed by the pair, 16 groups and the pair again.
    format_text(line, "%02d%02d/%02d %d %s%s", t.wHour, t.wMinute, t.wDay, n, a, b);
    send(line);
    send_group_run(group4l, n - 4);
    format_text(line, "%s%s +", a, b);
    send(line);
    send_stack("");
}

char* cut_group(int n) { return cut_group_by(cut_map, n); }
char* cut_group2(int n) { return cut_group_by(cut_map2, n); }

void qtc4f_cut(int n)
{
    for (int i = 0; i < n; i++) send(cut_group(4));
}

void qtc4f_cut2(int n)
{
    for (int i = 0; i < n; i++) send(cut_group2(4));
}

char* cuban_figures()
{
    // Each of the five characters is cuban_code[rnd(10)], written into the shared str just as
    // cut_group does.
    for (int i = 0; i < 5; i++) str[i] = cuban_code[rnd(10)];
    str[5] = ' ';
    str[6] = 0;
    return str;
}

void cuban_cut_numbers()
{
    if (t.wSecond % 4 != 0) return;
    stn();
    spd = 17;
    qsa = 2;
    char ind[3][8];
    // Each indicator is copied out of str at once, because each cuban_figures call overwrites the
    // one before.
    for (auto& i : ind) compose::copy(i, sizeof i, cuban_figures());
    char line[STR_SIZE];
    format_text(line, "%s %s %s ", ind[0], ind[1], ind[2]);
    // All three indicators go out together thirteen times. Then each block sends its indicator
    // five times, = = =, 150 groups and + + +.
    send_times(line, 13);
    wait(5);
    for (const auto& i : ind) {
        send_times(i, 5);
        send(" = = =  ");
        send_group_run(cuban_figures, 150);
        send(" + + +  ");
    }
    send_stack(" ] ] ]");
}

void m3()
{
    // Within hours 7..12 and minutes 30..59, minutes 30..34 send the tape and minutes 35..59 send
    // 54 groups.
    if (t.wHour < 7 || t.wHour > 12 || t.wMinute < 30) return;
    station_params(17, 1100, 5);
    if (t.wMinute < 35) {
        send_still("044/00            ");
        return;
    }
    cut_zero_groups(54);
    send_stack("");
}

void m12()
{
    station_params(30, 1100, 5);
    // c and h are drawn even when cond(3) ends the signal early.
    int c = 101 + rnd(899);
    int h = 1000 + rnd(5000);
    // This path sends the call with 000 five times and ends the signal there.
    if (cond(3)) {
        no_traffic(c, "000");
        return;
    }
    char line[STR_SIZE];
    format_text(line, "%03d %03d %03d 1                    ", c, c, c);
    send_times(line, 5);
    wait(2);
    // gr + 50 is announced twice beside h, then exactly that many groups follow. For example, gr
    // 10 announces and sends 60.
    format_text(line, "%d %d %d %d   ", h, gr + 50, h, gr + 50);
    send(line);
    cut_zero_groups(gr + 50);
    wait(2);
    send_stack("000 000");
}

void m24()
{
    station_params(27, 1200, 5);
    int c = 101 + rnd(899);
    int h = 101 + rnd(899);
    if (cond(3)) {
        no_traffic(c, "00000");
        return;
    }
    char line[STR_SIZE];
    format_text(line, "%03d                     ", nr);
    send_times(line, 5);
    wait(2);
    // h and gr + 50 are each sent twice, both before and after the groups, framed by = =.
    format_text(line, "%d %d %d %d = = ", h, h, gr + 50, gr + 50);
    send(line);
    cut_zero_groups(gr + 50);
    wait(2);
    format_text(line, " = = %d %d %d %d 00000", h, h, gr + 50, gr + 50);
    send_stack(line);
}

void m1b()
{
    station_params(24, 1140, 5);
    send_times("044/00            ", 5);
    cut_zero_groups(54);
    send_stack("000");
}

void mxx()
{
    station_params(20, 1300, 5);
    create_params();
    send_times("1 654 654 654            ", 5);
    spd = 35;  // the groups go faster inside the same signal
    create_params();
    cut_zero_groups(30);
    send_stack("000 000");
}

void soe(const char* call)
{
    stn();
    hand = 1;
    spd1 -= 3;
    spd2 -= 1;
    qsa1 = 2;
    qsa2 = 4;
    hello();
    // nr % 64 keeps the message number below 64 for a non-negative nr; for example, 130 becomes 2.
    nr %= 64;
    char line[STR_SIZE];
    // Seconds divisible by 6 send only the control's QUO call. Other multiples of 7 send only the
    // base's QRJ reply. Second 42 falls to the first test, and every other second runs the full
    // exchange.
    if (t.wSecond % 6 == 0) {
        // The + 3 undoes the spd1 -= 3 above for this short call only.
        spd1 += 3;
        format_text(line, "VVV %s %s QUO QUO ]", call, call);
        dialog1(line);
        send_stack("");
        return;
    }
    if (t.wSecond % 7 == 0) {
        format_text(line, "VVVVVV %s %s %s QRJ QRJ +", call, call, call);
        dialog2(line);
        send_stack("");
        return;
    }
    format_text(line, "VVVV  %s %s %s QRK? QTO +", call, call, call);
    dialog1(line);
    // str2 is inserted as it stands after the three calls, and the QRK figure is 2 plus a draw.
    format_text(line, "%s %s %s %s QRK%d QRI GA K", call, call, call, str2, 2 + rnd(2));
    dialog2(line);
    // The message in station 1's voice, ended as a dialog over is.
    stn1();
    // The header gives nr and gr, and exactly gr five-figure groups follow.
    format_text(line, "VVV %s = NR %d GR %d  ", call, nr, gr);
    send(line);
    send_group_run(group5f, gr);
    send(" + K   ");
    format_text(line, "%s R %d QRU K", call, nr);
    dialog2(line);
    dialog1("OK QRU CU GB ] EE");
    dialog2("GL ] E E");
    send_stack("");
}

void p7x(int mode)
{
    station_params(12, 900, 2);
    send("VVV VVV VVV DE P7X P7X P7X");
    wait(3);
    char line[STR_SIZE];
    if (mode == 1) {
        // The mode 1 header writes day and hour as ddhh00Z; day 4 at hour 9 gives 040900Z.
        format_text(line, "QRA DE P7X ii P ii %02d%02d00Z GR 120 = ", t.wDay, t.wHour);
        send(line);
        for (int i = 0; i < 120; i++) send(group5l(0));
    } else {
        format_text(line, "de p7x 88088 %d%02d00x gr120 = ", t.wDay, t.wHour);
        send(line);
        send_group_run(group5f, 120);
    }
    send_stack(" + ]");
}

void kato_groups(int len, int count)
{
    katokana = 1;
    // len % 128 removes the 128 that katokana_qtc tests, so 132 yields 4.
    int l = len % 128;
    if (l < 4 || l > 7) l = 5;
    // For l of 6, six letters are drawn, four are kept, and three blanks and the NUL overwrite
    // from index 4. For l of 4 or 5, every letter is kept and one blank is added.
    int kept = l > 5 ? l - 2 : l;  // 6 and 7 keep four and five, then three blanks
    const char* tail = l > 5 ? "   " : " ";
    char group[12];
    for (int g = 0; g <= count; g++) {
        for (int i = 0; i < l; i++) group[i] = static_cast<char>('a' + rnd(30));
        std::memcpy(group + kept, tail, std::strlen(tail) + 1);
        send(group);
    }
}

void katokana_qtc(int len, int count)
{
    // A len up to 127 gives a message of its own, with fresh parameters, raised tone, lowered
    // speed and the closing K. A len of 128 or more, such as 133 for five-character groups, keeps
    // the caller's keying.
    int own = len <= 127;
    if (own) {
        // rto is saved around stn() so the caller's value is still there afterwards.
        int keep_rto = rto;
        stn();
        rto = keep_rto;
        ton += 500;
        spd -= 5;
        qsa = 1 + rnd(2);
    }
    kato_groups(len, count);
    if (own) send(" K");
    send_stack("");
}

void cuban_msg() {}
