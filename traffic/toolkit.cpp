#include "traffic/toolkit.h"

#include <cstdio>

#include "engine/send_stack.h"
#include "schedule/schedule.h"

// The four letters past Z of the 30-letter alphabet, as the Morse table keys them.
static const char extra_letters[4] = {'!', '@', '#', '$'};

// Digit-to-letter rows of the check group (index: the digit). The first and
// the third differ only for the digit 9.
static const char check_letters[3][11] = {"PQWERTYUIO", "ZMKHSDNVXL", "PQWERTYUI@"};

char rand_lat()
{
    return static_cast<char>('A' + rnd(26));
}

char rand_fig()
{
    return static_cast<char>('0' + rnd(10));
}

// n random characters from `draw` and one blank.
static char* fill_group(char* buf, int n, char (*draw)())
{
    for (int i = 0; i < n; i++) buf[i] = draw();
    buf[n] = ' ';
    buf[n + 1] = 0;
    return buf;
}

// Four letters; the second, then the third, becomes a digit where two
// neighbours would be equal. `rus` also keeps the first from being R or U.
static char* four_letter_call(bool rus)
{
    fill_group(str, 4, rand_lat);
    if (str[0] == str[1] || str[1] == str[2]) str[1] = rand_fig();
    if (rus && (str[0] == 'R' || str[0] == 'U')) str[0] = rand_fig();
    if (str[2] == str[3]) str[2] = rand_fig();
    return str;
}

char* call4l()
{
    return four_letter_call(false);
}

char* call4l_rus()
{
    return four_letter_call(true);
}

static char rand_lat30()
{
    unsigned v = myrand() % 30;
    return v < 26 ? static_cast<char>('A' + v) : extra_letters[v - 26];
}

char* group5l(int mode)
{
    return fill_group(str, 5, mode == 3 ? rand_lat30 : rand_lat);
}

char* group4l() { return fill_group(str2, 4, rand_lat); }
char* group3l() { return fill_group(str2, 3, rand_lat); }
char* group6f() { return fill_group(str, 6, rand_fig); }
char* group5f() { return fill_group(str, 5, rand_fig); }
char* group4f() { return fill_group(str, 4, rand_fig); }
char* group3f() { return fill_group(str, 3, rand_fig); }
char* group2f() { return fill_group(str, 2, rand_fig); }

static char rand_mix()
{
    unsigned v = myrand() % 37;
    if (v < 26) return static_cast<char>('A' + v);
    if (v == 26) return 0x14;
    if (v < 36) return static_cast<char>('1' + (v - 27));
    return '0';
}

char* group_mix_mw()
{
    return fill_group(str, 5, rand_mix);
}

void nato_call3()
{
    char first = rand_lat();
    char digit = static_cast<char>('1' + rnd(9));
    char last = rand_lat();
    format_text(str2, "%c%c%c", first, digit, last);
}

// Number, group count, day, filing time, number again.
static void send_preamble(int number, int groups)
{
    format_text(str, " %03d %d %d %02d%02d %03d = ", number, groups, t.wDay, t.wHour,
             t.wMinute, number);
    send(str);
}

static void send_indicator(const char* letters)
{
    char d1 = rand_fig();
    char d2 = rand_fig();
    char d3 = rand_fig();
    char line[STR_SIZE];
    format_text(line, "Z%s %c%c%c = ", letters, d1, d2, d3);
    send(line);
}

void qtc5l(int number, int groups, int mode, int flags)
{
    read_clock();
    send_preamble(number, groups);
    char l1 = rand_lat();
    char l2 = rand_lat();
    format_text(str3, "%c%c", l1, l2);
    if (flags & 0x100) send_indicator(str3);
    if (flags & 0x200) send_indicator(str2);
    for (int i = 0; i < groups - 1; i++) send(group5l(mode));

    format_text(str, "%02d%03d %s", t.wDay, groups - 1, (flags & 0x80) ? "+" : "K");
    if (flags == 0) {
        send(group5l(mode));
        send("K ");
        return;
    }
    int row = -1;
    if (flags == 1 || flags == 129) row = 0;
    if (flags == 2 || flags == 130) row = 1;
    if (flags == 3 || flags == 131) row = 2;
    if (row >= 0) {
        // Only the figures of the check group are lettered (a group count
        // outside 1..1000 may put a sign or a sixth figure there).
        for (int i = 0; str[i] && str[i] != ' '; i++)
            if (str[i] >= '0' && str[i] <= '9') str[i] = check_letters[row][str[i] - '0'];
    }
    send(str);
}

void qtc5f(int number, int groups)
{
    send_preamble(number, groups);
    for (int i = 0; i < groups - 1; i++) send(group5f());
    format_text(str, "%02d%03d ", t.wDay, groups - 1);
    send(str);
}
