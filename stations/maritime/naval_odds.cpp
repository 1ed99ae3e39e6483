// Naval odds and fixed nets.
#include "stations/maritime/naval_odds.h"

#include <cstdlib>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/naval_shared.h"
#include "traffic/group_runs.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Number of coasts in the list used by the latest British ship call, set in rn_ship_calls_coast.
int rn_coast_count;
// Zero-based position in that list of the coast last called.
int rn_coast_index;

namespace {

// The Korean coasts' CQ announcements, by minute.
struct korean_cq {
    // Matched exactly against the minute, and only minutes divisible by 5 are looked up.
    int minute;
    const char* call;
    const char* text;
};
// There is one row for each multiple of 5 from 0 to 55, so every looked-up minute finds an
// announcement. Calls such as HLE and HLM appear twice.
const korean_cq korean_cqs[] = {
    {0, "HLC", "QSS 2T5T 259T QSX 2T91 K"},       {5, "HLE", "QSS U583 QSX UTNA K"},
    {10, "HLK", "QSS 2T5T QSX 2T91 KHZ PSE K"},   {15, "HLM", "QSS NO K"},
    {20, "HLP", "QSS UT5T U33U QSX UTNA PSE K"},  {25, "HLE", "QSS U583 QSX UTNA K"},
    {30, "HLU", "QSS NO K"},                      {35, "HLM", "QSS NO K"},
    {40, "HLP", "QSS UT5T U33U QSX UTNA PSE K"},  {45, "HLN", "QSS UT4T UA57 QSX UTNA + K"},
    {50, "HLK", "QSS 2T5T QSX 2T91 KHZ PSE K"},   {55, "HLY", "QSS ANT7 U56T QSX UTNA + K"},
};

// The letters of the KGW unit calls (mode 0 draws from the first five).
const char kgw_units[] = "BCDEGH";

// The three-character groups of chinese_navy draw from these.
const char chinese_signs[] = "TAU34567D";

// A call of four letters and a blank from call4l, copied out of str.
void take_call4l(char (&call)[6])
{
    // The stored call keeps its trailing blank. th_navy_ship and th_navy_coast rely on it in
    // formats such as %s%sDE, which gives ABCD ABCD DE.
    compose::copy(call, sizeof call, call4l());
}

// P and two random letters.
void polish_call(char (&call)[4])
{
    call[0] = 'P';
    call[1] = rand_lat();
    call[2] = rand_lat();
    call[3] = 0;
}

// Two letters and a number 10..89, all from the standard library generator.
void algerian_call(char (&call)[8])
{
    char a = rand_lat_std();
    char b = rand_lat_std();
    int n = 10 + std::rand() % 80;
    // The call is built in str and copied out at once, before algerian_navy's second draw and its
    // own use of str. A call such as KX47 uses 5 of the 8 bytes.
    format_text(str, "%c%c%d", a, b, n);
    compose::copy(call, sizeof call, str);
}

// Entry `k` of a blank-separated list, with the blank that follows it.
void list_entry(const char* list, int k, char (&out)[8])
{
    // Skips k entries, then copies up to six characters plus one following blank, at most 7 bytes
    // before the NUL. On AB CD EF, k = 1 gives CD with its blank, and a k past the end gives an
    // empty string.
    const char* p = list;
    for (int i = 0; i < k && *p; i++) {
        while (*p && *p != ' ') p++;
        while (*p == ' ') p++;
    }
    int n = 0;
    while (p[n] && p[n] != ' ' && n < 6) n++;
    if (p[n] == ' ') n++;
    std::memcpy(out, p, static_cast<size_t>(n));
    out[n] = 0;
}

int list_length(const char* list)
{
    // Counts characters that are not blanks and are followed by a blank or the end. AB  CD EF
    // gives 3 however many blanks separate the entries, and an empty list gives 0.
    int n = 0;
    for (const char* p = list; *p; p++)
        if (p[0] != ' ' && (p[1] == ' ' || p[1] == 0)) n++;
    return n;
}

// A British naval ship calls a coast of the hour's list (its last coast is
// never drawn), written with the blank that follows it.
void rn_ship_calls_coast()
{
    stn();
    spd = 16 + std::rand() % 7;
    const char* s = rn_vsl[std::rand() % (RN_VSL_ROWS - 1)];
    const rn_coast_row* row = &rn_coast_schedule[RN_COAST_ROWS - 1];
    // Rows are tested in order and the first whose last_hour is at least the hour wins. An hour
    // beyond every row falls back to the last row.
    for (const rn_coast_row& r : rn_coast_schedule)
        if (r.last_hour >= t.wHour) {
            row = &r;
            break;
        }
    rn_coast_count = list_length(row->calls);
    rn_coast_index = rnd(rn_coast_count - 1);
    char c[8];
    list_entry(row->calls, rn_coast_index, c);
    format_text(str, "%s %s %s DE %s %s %s K", c, c, c, s, s, s);
    send_stack(str);
}

}  // namespace

void ins()
{
    stn();
    rto = 30;
    char c[4];
    c[0] = rand_lat();
    c[1] = rand_lat();
    c[2] = static_cast<char>('0' + rnd(9));
    c[3] = 0;
    // An even millisecond sends only INS being called. Otherwise the full QTC, QRV and QTR
    // exchange, timed from the hour and minute, runs in two voices.
    if (t.wMilliseconds % 2 == 0) {
        format_text(str, "%s %s DE INS INS K", c, c);
        dialog1(str);
    } else {
        format_text(str, "INS INS DE %s %s QTC K", c, c);
        dialog1(str);
        format_text(str, "%s %s DE INS INS QRV K", c, c);
        dialog2(str);
        format_text(str, "INS DE %s QTR %02d%02d  QTH XBB22  QRD XFD33 RPT AL K", c, t.wHour, t.wMinute);
        dialog1(str);
        format_text(str, "%s DE INS = QTR %02d%02d QTH XBB22 QRD XFD33 K", c, t.wHour, t.wMinute);
        dialog2(str);
        format_text(str, "%s >", c);
        dialog1(str);
    }
    send_stack("");
}

void th_navy_ship()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    char a[6], b[6];
    take_call4l(a);
    take_call4l(b);
    gr = 10 + rnd(30);
    format_text(str, "%s%sDE %s%s QSA? QTC K", a, a, b, b);
    send(str);
    wait(8);
    // nr is used as found, and the header carries gr, the day and the time before the gr groups.
    format_text(str, "%s NR %d GR %d %02d %02d%02d = ", b, nr, gr, t.wDay, t.wHour, t.wMinute);
    send(str);
    for (int i = 0; i < gr; i++) send(letters5());
    send(" = + K");
    wait(6);
    send_stack("QRU 73 ] ee");
}

void th_navy_coast()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    char a[6], b[6];
    take_call4l(a);
    take_call4l(b);
    // The QSA figure is 2 to 4. The wait before the QSL quoting nr is 60 to 119 seconds.
    format_text(str, "%sDE %s QSA%d QRV K", a, b, 2 + std::rand() % 3);
    send(str);
    wait(60 + std::rand() % 60);
    format_text(str, "%sDE %s QSL NR %d K", a, b, nr);
    send(str);
    wait(6);
    send_stack("73 ] EE");
}

void korean_maritime()
{
    // On minutes divisible by 5, the matching coast's CQ announcement goes first with its own
    // parameters. stn then sets up the exchange, which follows on every call.
    if (t.wMinute % 5 == 0) {
        for (const korean_cq& q : korean_cqs)
            if (q.minute == t.wMinute) {
                station_params(27, 1800, 2);
                send_cq_anm_bug(q.call, q.text);
                break;
            }
    }
    stn();
    ton1 += 500;
    bug();
    const char* k = skorea_net_1[std::rand() % SKOREA_NET_1_ROWS];
    const char* s = skorea_net_2[std::rand() % (SKOREA_NET_2_ROWS - 1)];
    if (t.wMinute & 1)
        format_text(str, "%s %s DE %s %s HR 1 K", k, k, s, s);
    else
        format_text(str, "%s %s %s DE %s %s %s QTC K", k, k, k, s, s, s);
    dialog1(str);
    format_text(str, "%s DE %s GA", s, k);
    dialog2(str);
    // NR is 1 to 5. The message carries day/month and the time before kor_msg_001.
    int number = 1 + std::rand() % 5;
    format_text(str, "< %s NR%d >NC %d/%d %02d%02d = %s + K", s, number, t.wDay, t.wMonth, t.wHour, t.wMinute,
                kor_msg_001);
    dialog1(str);
    format_text(str, "DE %s QSL K", k);
    dialog2(str);
    dialog1("TUee");
    send_stack("");
}

void usaf_fixed_net(const char (*table)[6], int n)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    bug();
    const char* control = table[0];
    // The member comes from nr % n, and row 0 (the control) is mapped to 1. With n = 6, nr 630
    // gives row 1 and nr 634 gives row 4.
    int row = nr % n;
    if (row == 0) row = 1;
    const char* station = table[row];
    // Minutes not divisible by 3 name the control first. The others add VVV and name the member
    // first.
    if (t.wMinute % 3 != 0)
        format_text(str, "%s %s V %s %s K", control, control, station, station);
    else
        format_text(str, "VVV %s %s V %s %s K", station, station, control, control);
    send_stack(str);
}

void old_polish_navy()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd -= 2;
    hand = 1;
    int g = 20 + rnd(30);
    int k = 10 + rnd(40);
    char a[4], b[4];
    polish_call(a);
    polish_call(b);
    // This buffer is kept apart from str because str is rewritten below and the call may be sent
    // twice.
    char call_line[STR_SIZE];
    format_text(call_line, "%s %s DE %s %s QTC K", a, a, b, b);
    send(call_line);
    wait(8 + rnd(2));
    // Given the test above, this happens at seconds 0 and 30.
    if (t.wSecond % 10 == 0) {
        send(call_line);  // left open: a later signal of the pass carries it
        return;
    }
    format_text(str, "NR %02d GR %d %02d%02d %02d00 =  ", k, g, t.wDay, t.wMonth, t.wHour);
    send(str);
    for (int i = 0; i < g; i++) send(group4f());
    send(" + OK?");
    wait(5);
    sz = 1;
    send_stack("OK ] ee");
}

void old_polish_navy_rcvr()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd -= 2;
    hand = 1;
    int k = 10 + rnd(40);
    char a[4], b[4];
    polish_call(a);
    polish_call(b);
    format_text(str, "%s DE %s QRV K", a, b);
    send(str);
    wait(40 + rnd(20));
    format_text(str, "%s DE %s OK QSL NR %d K", a, b, k);
    send(str);
    wait(3);
    send_stack("] ee");
}

void algerian_navy()
{
    if (t.wMinute % 3 != 0) return;
    stn();
    spd -= 4;
    // The tone is 450 + rnd(200), with qsa 1 and the speed 4 below stn's.
    ton = 450 + rnd(200);
    qsa = 1;
    char a[8], b[8];
    algerian_call(a);
    algerian_call(b);
    format_text(str, "%s %s DE %s %s QRK? QTC K", a, a, b, b);
    send_stack(str);
}

// All three bands share one routine, so the frequency does not change what is drawn.
void rn_4mhz() { rn_ship_calls_coast(); }
void rn_6mhz() { rn_ship_calls_coast(); }
void rn_8mhz() { rn_ship_calls_coast(); }

void prewi_local2(const char* call, int mode)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd += 10;
    bug();
    // Minutes divisible by 3 send philips_code_uspx_2 whatever the mode. Otherwise mode 0 calls a
    // KGW unit lettered B, C, D, E or G and answers through zok_answer. Other modes call KGWA and
    // answer ZOH1 or ZOH2.
    if (t.wMinute % 3 == 0) {
        send(philips_code_uspx_2);
        format_text(str, "+ NEEL DE %s K", call);
        send(str);
    } else if (mode == 0) {
        format_text(str, "KGW%c DE KGWA ZOK ZOH? K", kgw_units[std::rand() % 5]);
        send(str);
        zok_answer();
    } else {
        format_text(str, "KGWA KGWA DE %s %s ZOH ZOK? K", call, call);
        send(str);
        wait(5);
        format_text(str, "ZOH%d K", 1 + std::rand() % 2);
        send(str);
    }
    send_stack("");
}

void dan_navy(const char* coast)
{
    if (t.wMilliseconds % 3 != 0) return;
    // stn is not called here. The ship is one of the first seven rows of danish_navy, and the
    // parity of the second picks the call form.
    const char* s = danish_navy[std::rand() % 7];
    qsa_or_qtc_call(coast, s, t.wSecond & 1);
    send_cond_bug(str);
}

void chinese_navy()
{
    // gr is day x 55, which gives 550 on day 10, and it is quoted as CK.
    gr = t.wDay * 55;
    send("HR MSGS GA PSE CY");
    wait(2);
    format_text(str, "NR %u CK %u 35 %02u%02u %02u%02u = = ", static_cast<unsigned>(nr), static_cast<unsigned>(gr),
                unsigned{t.wMonth}, unsigned{t.wDay}, unsigned{t.wHour}, unsigned{t.wMinute});
    send(str);
    // The bound is drawn afresh on every pass, so the loop ends at the first pass whose new bound
    // is not above i.
    for (int i = 1; i < 30 + rnd(270); i++) {
        // Three signs and a blank. g[3] stays the blank and g[4] the NUL.
        char g[5] = {0, 0, 0, ' ', 0};
        for (int k = 0; k < 3; k++) g[k] = chinese_signs[rnd(9)];
        send(g);
    }
    send_stack("AR");
}

void spw(const char* qsx)
{
    static const char caller[] = "3ZL301";
    ton = 1200;
    qsa = 4;
    int z = 2 * rnd(6);
    // The tests run in order, so minute 30 of an even hour sends the traffic list and never
    // reaches the QRZ? exchange.
    if (t.wHour % 2 == 0 && t.wMinute >= 30 && t.wMinute <= 34) {
        spd = 24;
        tfc_list(1, 15, "SPW");
        return;
    }
    if (t.wMinute % 5 == 0) {
        spd = 27;
        send("QRZ? DE SPW K");
        wait(6);
        format_text(str, "%s DE SPW WITAM QRV K", caller);
        send(str);
        wait(40 + rnd(30));
        format_text(str, "%s DE SPW QSL K", caller);
        send(str);
        wait(6);
        send("R QRU  73 GB DE SPW ]EE  ");
        send_stack("");
        return;
    }
    // Ten rounds alternate the QSX line at speed 32 with a burst of e at 80, and create_params
    // applies each speed. The azimuth steps by 2 and follows 36 with 0.
    for (int i = 0; i < 10; i++) {
        spd = 32;
        create_params();
        format_text(str, "DE SPW SPW   QSX %s KHZ  AZIM %02d ", qsx, z);
        send(str);
        spd = 80;
        create_params();
        send("eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee");
        z = z == 36 ? 0 : z + 2;
        wait(15);
    }
    send_stack("");
}

void time_strings()
{
    station_params(27, 800, 4);
    sz = 1;
    // The hour and minute go out as four figures, so 9:05 gives 0905.
    format_text(str, "%02u%02u", unsigned{t.wHour}, unsigned{t.wMinute});
    send(str);
    send_stack("");
}

void drift_net_buoys(const char* id)
{
    // Only seconds 0, 15, 30 and 45 qualify, and the id follows a 20-second wait.
    if (t.wSecond % 15 != 0) return;
    qsa = 0;
    spd = 15;
    wait(20);
    send(id);
    wait(1);
    send_stack("");
}

void buzzer() {}
