// Ship and coast radiotelegrams: preamble, address, text, ending and sign-off,
// and the receiving operator's side.
#include "stations/maritime/radiotelegram.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/maritime/telegram_fill.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

int opchat_nr;

namespace {

const char error_sign = '"';  // keyed as eight dots

// Private copy of a line handed to qtc_qsk, which itself writes str, str2 and str3.
char qsk_line[STR_SIZE];

// The line is first copied with its NUL into qsk_line, because callers pass str or str2, which
// qtc_qsk itself overwrites. The line must be shorter than STR_SIZE.
void send_with_qsk(const char* line)
{
    std::memmove(qsk_line, line, std::strlen(line) + 1);
    qtc_qsk(qsk_line);
}

// For month in 1..12 this wraps: 12 becomes 1 and 5 becomes 6.
int next_month(int month) { return month % 12 + 1; }

// Values of the ship telegram being composed.
struct ship_fill {
    int d1, m1, d4, m4, hour;
    const char* p1;
    const char* p2;
    const char* s1;
    const char* s2;
    const char* o;
};
// vsl_qtc sets these fields before fill_telegram asks ship_value for them.
ship_fill sf;

// This is the fill_telegram callback. It returns 1 with a text or a number for a known code and
// hands every other code to clock_field, returning that result. F draws a fresh first name each
// time it is asked for.
int ship_value(const char* c, int len, fill_value* v)
{
    v->text = nullptr;
    v->number = 0;
    if (is_code(c, len, "N")) v->text = __qra;
    else if (is_code(c, len, "C")) v->text = __vsl;
    else if (is_code(c, len, "D1")) v->number = sf.d1;
    else if (is_code(c, len, "M1")) v->number = sf.m1;
    else if (is_code(c, len, "D4")) v->number = sf.d4;
    else if (is_code(c, len, "M4")) v->number = sf.m4;
    else if (is_code(c, len, "H")) v->number = sf.hour;
    else if (is_code(c, len, "P1")) v->text = sf.p1;
    else if (is_code(c, len, "P2")) v->text = sf.p2;
    else if (is_code(c, len, "S1")) v->text = sf.s1;
    else if (is_code(c, len, "S2")) v->text = sf.s2;
    else if (is_code(c, len, "O")) v->text = sf.o;
    else if (is_code(c, len, "F")) v->text = fname[rnd(FNAME_ROWS)];
    else return clock_field(c, len, v);
    return 1;
}

// Values of the coast telegram being composed.
struct coast_fill {
    const char* port;
    const char* o;
    const char* s1;
    const char* s2;
    const char* f;
    const char* station;
};
coast_fill cf;

// This works like ship_value over cf. NR gives the global nr, and STN gives cf.station, which
// points into str2.
int coast_value(const char* c, int len, fill_value* v)
{
    v->text = nullptr;
    v->number = 0;
    if (is_code(c, len, "O")) v->text = cf.o;
    else if (is_code(c, len, "NR")) v->number = nr;
    else if (is_code(c, len, "N")) v->text = __qra;
    else if (is_code(c, len, "C")) v->text = __vsl;
    else if (is_code(c, len, "STN")) v->text = cf.station;
    else if (is_code(c, len, "P")) v->text = cf.port;
    else if (is_code(c, len, "S1")) v->text = cf.s1;
    else if (is_code(c, len, "S2")) v->text = cf.s2;
    else if (is_code(c, len, "F")) v->text = cf.f;
    else return clock_field(c, len, v);
    return 1;
}

// The vessel-type prefix of the preamble.
const char* type_prefix(const char* coast, int type)
{
    // Later rules override earlier ones. The call letters set a default, the vessel type replaces
    // it, and specific call and type pairs have the last word. For example, "DHxx" starts as MS; a
    // motor tanker becomes MT or M/T; "PPxx" as a motor tanker becomes N/T.
    const char* s = __vsl;
    const char* pfx = "M/V";
    if (s[0] == 'D' && s[1] >= 'A' && s[1] <= 'R') pfx = "MS";
    if (s[0] == 'I' && coast[0] == 'I') pfx = "M/N";
    if (s[0] == 'L' && s[1] < 'O') pfx = "M/S";
    if (s[0] == 'S' && s[1] < 'S') pfx = "M/S";
    if (s[0] == 'K' || s[0] == 'W') pfx = "S/S";
    if (s[0] == 'G' || s[0] == 'M') pfx = "";
    switch (type) {
    case VSL_MOTORTANKER: pfx = cond(4) ? "MT" : "M/T"; break;
    case VSL_STEAMTANKER: pfx = cond(3) ? "ST" : "S/T"; break;
    case VSL_STEAMCARGO: pfx = cond(3) ? "SS" : "S/S"; break;
    case VSL_TRAWLER: pfx = cond(4) ? "FV" : "F/V"; break;
    default: break;
    }
    if ((type == VSL_MOTORTANKER || type == VSL_STEAMTANKER) && s[0] == 'E' && s[1] <= 'H' &&
        coast[0] == 'E' && coast[1] <= 'H')
        pfx = "B/T";
    if (s[0] == 'C' && s[1] == 'S' && type == VSL_MOTORCARGO) pfx = "N/M";
    if (s[0] == 'P' && s[1] == 'P' && (type == VSL_MOTORCARGO || type == VSL_ORE)) pfx = "N/M";
    if (s[0] == 'P' && s[1] == 'P' && type == VSL_MOTORTANKER) pfx = "N/T";
    return pfx;
}

// The match ignores case and scans every row, so the last matching row wins. It returns -1 when
// the ship has no stored telegram.
int stored_telegram_row()
{
    int row = -1;
    for (int i = 0; i < QTC_700_COUNT; i++)
        if (strcasecmp(qtc_700_cs[i], __vsl) == 0) row = i;
    return row;
}

// The call-based overrides apply only when cond(2) holds. Passenger types always get message 38,
// which replaces any earlier choice.
int ship_message_number(int k, int type)
{
    const char* s = __vsl;
    if (cond(2)) {
        if (s[0] == 'D' && s[1] >= 'A' && s[1] <= 'R') k = 70;
        if (s[0] == 'S' && (s[1] == 'P' || s[1] == 'Q')) k = 80 + rnd(3);
        if (s[0] == 'T' && s[1] == 'C') k = 90 + rnd_mask(1);
    }
    if (type == VSL_MOTORPASSANGER || type == VSL_STEAMPASSANGER) k = 38;
    return k;
}

// Writes to str. Forms 1, 2, 3 and 5 are explicit, and every other draw gives the UTC form. For
// example, day 5, month 6 at 09:05 gives "5/6 0905 UTC". Form 5 leaves out the prefix, the ship
// call and the month.
void preamble(const char* pfx, int k)
{
    int form = rnd(6);
    int number = 1 + rnd(9);
    unsigned ck = static_cast<unsigned>(qtc_ck[k]);
    unsigned d = t.wDay, m = t.wMonth, hh = t.wHour, mm = t.wMinute;
    switch (form) {
    case 1:
        format_text(str, "< FM %s %s/%s NR %d > %u %u %u %02u%02u GMT", pfx, __qra,
                      __vsl, number, ck, d, m, hh, mm);
        break;
    case 2:
        format_text(str, "NW FM %s %s/%s NR %d > %u %u/%u %02u%02u LT", pfx, __qra,
                      __vsl, number, ck, d, m, hh, mm);
        break;
    case 3:
        format_text(str, "VVV  <<  NW FM %s %s/%s NR %d > %u %u/%u %02u%02u LT", pfx,
                      __qra, __vsl, number, ck, d, m, hh, mm);
        break;
    case 5:
        format_text(str, "< %s NR %d %u %u %02u%02u", __qra, number, ck, d, hh, mm);
        break;
    default:
        format_text(str, "NW FM %s %s/%s NR %d > %u %u/%u %02u%02u UTC", pfx, __qra,
                      __vsl, number, ck, d, m, hh, mm);
        break;
    }
}

// This reads str3, which must already hold the composed telegram, and writes the result to str.
// Only the last ending names the ship.
void ship_ending()
{
    switch (rnd(6)) {
    case 0: format_text(str, "%s + K", str3); break;
    case 1: format_text(str, "%s + HW", str3); break;
    case 2: format_text(str, "%s + HW? K", str3); break;
    case 3: format_text(str, "%s = + NIL K", str3); break;
    case 4: format_text(str, "%s + NIL K", str3); break;
    default: format_text(str, "%s + NIL DE %s K", str3, __vsl); break;
    }
}

}  // namespace

// Traces: on 31 Jan, d1 = 32 exceeds 30, giving 1/2, and d4 becomes 5/2. On 28 Dec, d1 is 29/12
// and d4 = 33 - 31 = 2/1. On the 30th of a 31-day month, the 31st is skipped.
void arrival_date(int* d1, int* m1, int* d4, int* m4)
{
    *d1 = t.wDay + 1;
    *m1 = t.wMonth;
    if (*d1 > 30 || *d1 > days_in_month(t.wMonth, t.wYear)) {
        *d1 = 1;
        *m1 = next_month(t.wMonth);
    }
    *d4 = *d1 + 4;
    *m4 = *m1;
    int dim = days_in_month(*m1, t.wYear);
    if (*d4 > dim) {
        *d4 -= dim;
        *m4 = next_month(*m1);
    }
}

void vsl_qtc(const char* coast)
{
    // With a stored telegram, str3 takes it as it stands and only the short "< QRA/CALL " line
    // goes out first; ship_ending then wraps str3.
    int row = stored_telegram_row();
    if (row >= 0) {
        format_text(str3, "%s", qtc_700_tab[row]);
        format_text(str, "< %s/%s ", __qra, __vsl);
        send(str);
    } else {
        int type = find_specialistic_vsl();
        const char* pfx = type_prefix(coast, type);
        arrival_date(&sf.d1, &sf.m1, &sf.d4, &sf.m4);
        sf.hour = rnd(23);
        int p1 = rnd(81);
        int p2 = rnd(81);
        // When both draws hit the same port, rows 1 and 0 are forced so that the two ports differ.
        // The names at 420 are handled the same way with rows 1 and 2.
        if (p1 == p2) {
            p1 = 1;
            p2 = 0;
        }
        sf.p1 = next_port[p1];
        sf.p2 = next_port[p2];
        int s1 = rnd(NAME_ROWS);
        int s2 = rnd(NAME_ROWS);
        if (s1 == s2) {
            s1 = 1;
            s2 = 2;
        }
        sf.s1 = name[s1];
        sf.s2 = name[s2];
        const char* address = adr[rnd(ADR_ROWS)];
        sf.o = origin[rnd(ORIGIN_ROWS)];
        int k = ship_message_number(rnd(53), type);

        // The order matters. The text goes to str2 first because preamble overwrites str, and str3
        // then joins the two, since ship_ending rewrites str from str3.
        fill_telegram(str2, STR_SIZE, qtc_table[k], qtc_fields[k], ship_value);
        preamble(pfx, k);
        // A qtc_ads value of 201 puts the drawn address line between the preamble and the text.
        if (qtc_ads[k] == 201) format_text(str3, "%s = %s = %s", str, address, str2);
        else format_text(str3, "%s = %s", str, str2);
    }
    ship_ending();
    if (cond(3)) send_with_qsk(str);
    else send(str);
    wait(4 + rnd(3));
    maritime_bye(__vsl);
    // The empty send_stack closes the signal that vsl_qtc opened.
    send_stack("");
}

void coast_qtc(int, const char* call, const char* place)
{
    get_vsl();
    coast_greeting(call);

    int k = rnd(25);
    const char* s = __vsl;
    // The national formats replace the random one only when both calls share the same leading
    // letter and range. For example, ship "LNxx" with coast "LGx" both satisfy the L rule and get
    // COAST_QTC_NORWEGIAN.
    if (s[0] == 'L' && call[0] == 'L' && s[1] <= 'N' && call[1] <= 'N') k = COAST_QTC_NORWEGIAN;
    if (s[0] == 'O' && call[0] == 'O' && s[1] > 'T' && call[1] > 'T') k = COAST_QTC_DANISH;
    if (s[0] == 'P' && call[0] == 'P' && s[1] <= 'J' && call[1] <= 'J') k = COAST_QTC_DUTCH;

    cf.port = next_port[rnd(NEXT_PORT_ROWS)];
    cf.o = origin[rnd(ORIGIN_ROWS)];
    opchat_nr = rnd(7);
    cf.s1 = name[rnd(NAME_ROWS)];
    cf.s2 = name[rnd(NAME_ROWS)];
    cf.f = fname[rnd(FNAME_ROWS)];

    // str2 still holds whatever the earlier calls left there.
    format_text(str, "%s %s QTC1 GA?", __vsl, str2);
    // Speeds of 16 or less are raised to 20 and speeds above 27 drop by 3, so 30 becomes 27, while
    // 17 to 27 stay as they are. The line at 479 takes 3 off again afterwards.
    if (t.wSecond & 1) spacing = 3;
    if (spd <= 16) spd = 20;
    else if (spd > 27) spd -= 3;
    send(str);
    wait(2 + rnd_mask(1));

    // cf.station points at str2, so str2 must stay unchanged until fill_telegram has finished.
    // Only after that does 473 reuse it.
    if (place[0]) format_text(str2, " %sRADIO ", place);
    else format_text(str2, " %s ", call);
    cf.station = str2;
    fill_telegram(str, STR_SIZE, coast_qtc_table[k], coast_qtc_fields[k], coast_value);

    format_text(str2, "%s %s ", str, opchat_tail[opchat_nr]);
    if (cond(3)) send_with_qsk(str2);
    else send(str2);
    wait(4 + rnd_mask(3));

    maritime_bye(call);
    spd -= 3;
    wait(1);
}

// send_dated gets a 16-byte local copy of the call, and longer calls are cut to 15 characters.
void maritime_bye(const char* call)
{
    char own[16];
    std::snprintf(own, sizeof own, "%s", call);
    int i = rnd(MARITIME_BYE_COUNT);
    send_dated(maritime_bye_table[i], 0, own);
    if (maritime_bye_repeat[i]) {
        wait(3 + rnd_mask(3));
        // A repeat value of 1 gives "ee", and any other nonzero value gives "e e".
        send(maritime_bye_repeat[i] == 1 ? "ee" : "e e");
    }
}

void rcvg_qtc()
{
    wait(7 + rnd_mask(3));
    // The minute is read once, so every test below uses the same minute even while the waits pass.
    // At minute 15 the PBL and ADS queries are sent; at minute 0 all three are sent; at minute 7
    // only the ii query is sent.
    int m = t.wMinute;
    if (m % 3 == 0) {
        format_text(str, "%c RPT PBL K", error_sign);
        send(str);
        wait(4 + rnd_mask(3));
    }
    wait(8 + rnd_mask(7));
    if (m % 5 == 0) {
        format_text(str, "%c RPT ADS K", error_sign);
        send(str);
        wait(8 + rnd_mask(7));
    }
    if (cond(2)) format_text(str, "%c ii %s ?", error_sign, rcvg_words[rnd_mask(15)]);
    else format_text(str, "%c ii AA %s ?", error_sign, rcvg_words[rnd_mask(15)]);
    send(str);
    wait(8 + rnd_mask(7));
    if (m % 4 == 0) {
        format_text(str, "%c RPT SIG K", error_sign);
        send(str);
    }
    wait(8 + rnd_mask(7));
    // An odd second picks "qsl ".
    send(t.wSecond & 1 ? "qsl " : "rr qsl1 ");
}

void vsl_rcvg_qtc()
{
    get_vsl();
    if (cond(2)) format_text(str, "vvv   %s  de %s qrv k", coast[coast_nr], __vsl);
    else format_text(str, "^  de %s ga", __vsl);
    send(str);
    rcvg_qtc();
    maritime_bye(__vsl);
    send_stack("");
}

void coast_rcvg_qtc()
{
    get_vsl();
    if (cond(2)) format_text(str, "%s  de %s qrv k", __vsl, coast[coast_nr]);
    else format_text(str, "^ %s ga", __vsl);
    send(str);
    rcvg_qtc();
    maritime_bye(coast[coast_nr]);
    send_stack("");
}

void old_vsl_qtc()
{
    if (!hist) return;
    int m = t.wMinute;
    // During minutes 15 to 17 and 45 to 47, only seconds divisible by 6 get through. For example,
    // 16:12 passes and 16:13 returns.
    if (((m >= 15 && m <= 17) || (m >= 45 && m <= 47)) && t.wSecond % 6 != 0) return;
    int s = rnd(OLD_VSL_ROWS);
    int c = rnd_mask(3);
    stn();
    spd -= 2;
    if (cond(2)) hand = 1;
    else bug();
    const char* cs = old_coast[c];
    const char* ship = old_vsl[s];
    format_text(str, "%s %s de %s %s k", cs, cs, ship, ship);
    send(str);
    wait(6);
    // Message 36 of the catalogue and its word count are sent as they stand, with the old ship's
    // own position.
    format_text(str, "< %s de %s SS %s 1    %d %02d/%d %02d%02d = %s + %s k", cs, ship,
                  old_qra[s], qtc_ck[36], t.wDay, t.wMonth, t.wHour, t.wMinute, qtc_table[36],
                  ship);
    send(str);
    wait(4 + rnd_mask(3));
    format_text(str, "] %s", ship);
    // The "]" line ends the signal.
    send_stack(str);
}
