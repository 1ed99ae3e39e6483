// Military and government broadcasts, air-defence nets and wartime air-force
// traffic.
#include "stations/services/military_broadcasts.h"

#include <cstdlib>
#include <cstring>

#include "engine/backgrounds.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/naval_shared.h"
#include "stations/services/number_stations.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

const char SOS = 0x12;          // the distress sign, keyed as one
const char SILENCE = 0x18;      // the prosign of the radio-silence order
// This is one less than A2A_NET_ROWS, so the last row of a2a_net never answers the roll call.
const int A2A_ANSWERING = 38;   // rows of a2a_net that answer the roll call

// A single-letter beacon: its UTC hours (bit h for hour h), tone, strength and text.
struct beacon {
    // Bit h set means the beacon keys in UTC hour h; hours(0, 7) | hours(19, 23) covers 0-7 and
    // 19-23.
    unsigned long hours;
    int tone;
    int strength;
    const char* text;
};

// Sets bits from..to inclusive, so hours(4, 13) has bits 4 to 13. A from above to gives 0, and to
// must stay below the bit width of unsigned long.
constexpr unsigned long hours(int from, int to)
{
    unsigned long m = 0;
    for (int h = from; h <= to; h++) m |= 1ul << h;
    return m;
}

// At most three windows overlap: in hour 6, S, P and C all key, and in hour 20 only S and C do.
const beacon beacons[] = {
    {hours(0, 7) | hours(19, 23), 1400, 2, "  S  "},
    {hours(4, 13), 1300, 3, " P   "},
    {hours(8, 16), 1200, 2, "   D "},
    {hours(6, 22), 1500, 4, "C    "},
    {hours(21, 23), 1600, 1, "    A"},
};

// The air-defence rows: ten times the two cut-number groups of lengths a and
// b (S, S2) and the local time (UTC+8) in cut figures (S3, S4), read afresh
// for each row.
void air_defence_rows(int a, int b, const dated_text& form)
{
    for (int row = 0; row < 10; row++) {
        // The clock is read again for each row, so the local time moves on across the waits of 5.
        read_clock();
        int hour = t.wHour + 8;
        // UTC+8 wraps past midnight, so 17 UTC gives 01; no day is shown, so none is moved.
        if (hour > 23) hour -= 24;
        int minute = t.wMinute;
        char hh[4], mm[4], ga[16], gb[16], line[STR_SIZE];
        format_text(str, "%02d", hour);
        // a2cut replaces the figures in str, so each field is formatted, cut and copied out before
        // str is reused for the next.
        a2cut(2);
        compose::copy(hh, sizeof hh, str);
        format_text(str, "%02d", minute);
        a2cut(2);
        compose::copy(mm, sizeof mm, str);
        compose::copy(ga, sizeof ga, cut_group(a));
        compose::copy(gb, sizeof gb, cut_group(b));
        // The four fields fill the form in order S, S2, S3, S4: the two groups, then the cut hour
        // and minute.
        fill_dated(line, sizeof line, form, {{ga, gb, hh, mm}});
        send(line);
        wait(5);
    }
    send_stack("");
}

// A wartime air-force signal: fresh parameters, a speed of base + 0..5 and
// the aircraft's call, the prefix and two digits, the first below `first`.
void wartime_signal(int base, char* acft, const char* p, int first)
{
    stn();
    spd = base + std::rand() % 6;
    // The first digit is 1 to first and the second 1 to 8, so prefix ZA with draws 2 and 6 gives
    // ZA37.
    char d1 = static_cast<char>('1' + std::rand() % first);
    char d2 = static_cast<char>('1' + std::rand() % 8);
    format_text(acft, "%s%c%c", p, d1, d2);
}

}  // namespace

void a2cut(int n) { cut_figures(str, n); }

void rt_alarm() {}

void vde()
{
    spd = 20;
    ton = 1500;
    qsa = 4;
    char line[STR_SIZE];
    // The second is printed twice, then the day twice, then the hour and minute twice.
    format_text(line,
                "VVV VVV DE VDE VDE VVV VVV DE VDE VDE = = %02d %02d 20 20 %02d %02d %02d%02d %02d%02d = = ",
                t.wSecond, t.wSecond, t.wDay, t.wDay, t.wHour, t.wMinute, t.wHour, t.wMinute);
    send(line);
    sz = 1;
    // Each of the 20 groups is sent twice, 40 sends in all.
    for (int i = 0; i < 20; i++) send_times(group5f(), 2);
    send_stack("+");
}

void Air_Warning_Message(const char* call)
{
    if (t.wSecond % 5 != 0) return;
    stn();
    spd = 15;
    char line[STR_SIZE];
    format_text(line, "%s  %s   %s  ", call, call, call);
    send(line);
    wait(2);
    // Keeps only the low five bits of nr, so a nonnegative nr gives a number of 00-31.
    int number = nr & 31;
    int square = rnd(65000);
    int altitude = 1 + rnd_mask(7);
    int course = rnd(35);
    // Odd minutes give the Q-code form and even minutes the plain-language one. Both carry the
    // same square, altitude and course, with the course printed with a trailing 0.
    if (t.wMinute & 1)
        format_text(line, "QTC NR %02d = 1%05d %d000 SW %d0 ME 110 %02d%02d = QSL?", number, square, altitude,
                    course, t.wHour, t.wMinute);
    else
        format_text(line,
                    "QTC NR %02d = SAMOLET PROTIWNIKA ME 110 KWADRAT 1%05d WYSOTA %d000 KURS @GO ZAP %d0 "
                    "GRADUSOW WREM! %02d%02d = QSL?",
                    number, square, altitude, course, t.wHour, t.wMinute);
    send_stack(line);
}

void mil_low_level_2(const char* call)
{
    if (t.wMinute % 6 != 0) return;
    stn();
    hand = 1;
    spd = 12 + rnd_mask(7);
    qsa = 1;
    qrh = 1;
    char line[STR_SIZE];
    format_text(line, "%s =  ", call);
    send(line);
    // The limit 7 + rand() % 23 is drawn afresh on each pass, so at least 7 and at most 29 groups
    // go out.
    for (int sent = 0; sent < 7 + std::rand() % 23; sent++) {
        format_text(line, "%02d ", std::rand() % 99);
        // The figures are then keyed as letters: 19 becomes WG, and 5, printed as 05, becomes O5.
        for (char* c = line; *c; c++) {
            if (*c == '1') *c = 'W';
            else if (*c == '9') *c = 'G';
            else if (*c == '0') *c = 'O';
        }
        send(line);
    }
    send_stack(" K");
}

void a2a_network_rc_ncs()
{
    if (t.wMilliseconds & 1) return;
    spd = 24;
    ton = 900;
    if (t.wMinute & 1) {
        create_params();
        send("VVV QRA DE A2A QRA DE A2A QRA DE A2A            VVV QRA DE A2A QRA DE A2A QRA DE A2A            "
             "NW HR QTC 1 FOR ALL= NW WFI");
        wait(3);
        // In odd minutes the signal is the call to all, followed by a close through rtlx_stack.
        rtlx_stack("RYRYRYRYRY", 75);
        return;
    }
    hello();
    char greeting[16], line[STR_SIZE];
    // hello() leaves the greeting in str2; it is copied out here and reused in the message header
    // and in every row.
    compose::copy(greeting, sizeof greeting, str2);
    format_text(line, "VVV QRA DE A2A QRA DE A2A QRA DE A2A            VVV QRA DE A2A QRA DE A2A QRA DE A2A"
                      " = %s NW FOR ALL HR WRW NR 1733 GR 150 WRW NR 1733 = PSE QSL 1 IND WRW =", greeting);
    send(line);
    wait(2);
    // Even hours call rows 0, 2 ... 18 (ten stations); odd hours call rows 1, 3 ... 17 (nine
    // stations).
    for (int row = t.wHour & 1; row <= 18; row += 2) {
        send(a2a_net[row]);
        wait(3);
        format_text(line, "%s K ", greeting);
        send(line);
        wait(10);
        format_text(line, "%d R 2 R 3 TU EE", 1000 + rnd(999));
        send(line);
        wait(4);
    }
    send_stack("");
}

void a2a_network_rc_osn()
{
    if (t.wMilliseconds & 1) return;
    hello();
    char greeting[16], line[STR_SIZE];
    compose::copy(greeting, sizeof greeting, str2);
    for (int row = 0; row < A2A_ANSWERING; row++) {
        spd = 20 + rnd_mask(7);
        ton = 700 + rnd(700);
        // Each row draws its own speed and tone, so the 38 answers differ in keying.
        create_params();
        format_text(line, "%s ", a2a_net[row]);
        send(line);
        wait(3);
        format_text(line, "%s R 1383 WRW 1723 TO 1733 WRK 3 OP %d TKS K  ", greeting, 101 + rnd(400));
        send(line);
        wait(10);
        send("TU EE");
        wait(4);
    }
    send_stack("");
}

void meteo_warszawa()
{
    spd = 20;
    ton = 1200;
    qsa = 4;
    // The message number comes from the date: day 12 of month 3 at 14 UTC gives 12 * 3 + 14 / 6 =
    // 38.
    nr = t.wDay * t.wMonth + t.wHour / 6;
    send("VVV = ");
    struct bulletin {
        const char* reports;
        const char* head;
        int mode;
    };
    const bulletin bulletins[] = {
        {synop_data1, "SMPL01", 0},
        {synop_data3, "SMPL20", 0},
        {synop_data2, "SMPL30", 0},
        {synop_data4, "SMPL20", 1},
    };
    for (const bulletin& b : bulletins) {
        // Each bulletin's reports are placed in str2 just before synop runs for it; SMPL20 heads
        // two bulletins, one in mode 0 and one in mode 1.
        compose::copy(str2, STR_SIZE, b.reports);
        synop(b.head, "SOWR", b.mode);
    }
    send_stack(" ]");
}

void mkl_broadcast()
{
    nr = 5 + rnd(5);
    char a[8], line[STR_SIZE];
    nato_call3();
    compose::copy(a, sizeof a, str2);
    char l1 = rand_lat();
    char l2 = rand_lat();
    format_text(line, "VVV VVV VVV DE MKL MKL MKL ZNB %c%c *", l1, l2);
    send(line);
    wait(23);
    format_text(line, "%s %s %s DE MKL MKL MKL = O GR %02d = ", a, a, a, nr);
    send(line);
    for (int i = 0; i < nr; i++) {
        nato_call3();
        format_text(line, "%s ", str2);
        send(line);
    }
    fill_dated(line, sizeof line, mkl_taf);
    send_stack(line);
}

void nato_radio_silence()
{
    if (t.wMinute % 4 != 0) return;
    stn();
    spd = 19;
    char l1 = rand_lat();
    char l2 = rand_lat();
    char a[8], line[STR_SIZE];
    nato_call3();
    compose::copy(a, sizeof a, str2);
    format_text(line, "%s %s %s  %c %c %c  ZNB %c%c", a, a, a, SILENCE, SILENCE, SILENCE, l1, l2);
    send(line);
    wait(5);
    // The same line is sent twice, 5 apart, before the close.
    send(line);
    send_stack(" +");
}

void chinese_air_def()
{
    if (t.wMilliseconds & 1) return;
    // stn() is not called here, so the 1800 is added to whatever tone the caller left.
    ton += 1800;
    spd = 27;
    qsa = 1;
    // The fields are a 6-figure group and a 7-figure group, then the hour and minute joined as
    // four cut figures.
    air_defence_rows(6, 7, {"%s %s %s%s", "S S2 S3 S4"});
}

void chinese_air_def_60wpm()
{
    if (t.wMilliseconds & 1) return;
    stn();
    ton += 1000;
    spd = 60;
    air_defence_rows(4, 4, {"NR %s %s %s%s", "S S2 S3 S4"});
}

void mil_acft_sos()
{
    if (t.wMinute % 5 != 0) return;
    stn_ext();
    spd1 = 16;
    qsa1 = 2;
    spd2 = 18;
    qsa2 = 4;
    spd3 = 19;
    qsa3 = 3;
    char line[STR_SIZE];
    format_text(line, "%c %c %c DE PQ6F PQ6F PQ6F +", SOS, SOS, SOS);
    dialog1(line);
    wait(5);
    format_text(line,
                "%c %c %c DE PQ6F PQ6F PQ6F QTH 15 NM SE DOVER %02d%02dZ QTL 270 QTJ 200 QAH 8000 FT B29 ENGINE "
                "FAILURE DITCHING PQ6F K",
                SOS, SOS, SOS, t.wHour, t.wMinute);
    dialog1(line);
    wait(1);
    format_text(line,
                "DDD %c %c %c DDD AFA3 AFA3 DE RY7Z RY7Z = PQ6F ENGINE FAILURE QTH 15 NM SE DOVER QTL 270 QTJ 200 "
                "QAH 8000 = K",
                SOS, SOS, SOS);
    dialog2(line);
    format_text(line, "%c PQ6F DE AFA3 RRR %c +", SOS, SOS);
    dialog3(line);
    wait(7);
    format_text(line, "%c CQ CQ CQ DE AFA3 AFA3 QRT %c +", SOS, SOS);
    dialog3(line);
    wait(9);
    format_text(line, "%c AFA3 DE PQ6F QTA DISTRESS ENGINES OPERATING QRF BASE K", SOS);
    dialog1(line);
    // The clock is read again so that the last time group follows the waits above.
    read_clock();
    format_text(line, "%c CQ CQ CQ DE AFA3 AFA3 %02d%02dZ PQ6F QUM +", SOS, t.wHour, t.wMinute);
    dialog3(line);
    send_stack("");
}

void cluster_beacon()
{
    spd = 24;
    for (const beacon& b : beacons) {
        // >> binds tighter than &, so bit t.wHour of hours is tested; at 20 UTC the S and C
        // beacons key, giving two signals.
        if (!(b.hours >> t.wHour & 1)) continue;
        ton = b.tone;
        qsa = b.strength;
        send_times(b.text, 100);
        // Each active beacon closes its own signal after its text is sent 100 times.
        send_stack("");
    }
}

void vvs_2ww_ground(const char* p, const char* g)
{
    char acft[STR_SIZE], line[STR_SIZE];
    wartime_signal(19, acft, p, 4);
    int s = t.wSecond;
    // The case is chosen by second. Multiples of 4 give QTR (e.g. 12); other multiples of 3 give a
    // bearing of 0-358 (6, 9); other odd seconds give a triple call (7); the rest give QRK (2,
    // 10).
    if (s % 4 == 0) format_text(line, "PPPP %s DE %s QTR %02d%02d QSL? +", acft, g, t.wHour, t.wMinute);
    else if (s % 3 == 0) format_text(line, "PPPP %s DE %s AAA %03d OK? +", acft, g, std::rand() % 359);
    else if (s & 1) format_text(line, "PPPP %s %s %s DE %s %s +", acft, acft, acft, g, g);
    else format_text(line, "PPPPP %s DE %s QRK 3 +", acft, g);
    send(line);
    wait(8);
    format_text(line, "PPPPP %s DE %s OK RD OK +", acft, g);
    send_stack(line);
}

void vvs_2ww_aircraft(const char* g, const char* p)
{
    char acft[STR_SIZE], line[STR_SIZE];
    wartime_signal(18, acft, p, 3);
    int s = t.wSecond;
    // Multiples of 3 ask QTR?; other odd seconds ask for bearings; the remaining even seconds ask
    // QRK? and then pass a short message.
    if (s % 3 == 0) {
        format_text(line, "PPPPPPPPPP  %s DE %s QTR? +", g, acft);
        send(line);
    } else if (s & 1) {
        format_text(line, "PPPPP  %s DE %s = PSE AAA AAA AAA AAA AAA AAA AAA +", g, acft);
        send(line);
    } else {
        format_text(line, "PPPPPPPPP  %s DE %s = QRK? +", g, acft);
        send(line);
        wait(8);
        format_text(line, "PPPP %s DE %s = QRK QTC = 30 7000 11 11 001 39 QSL? +", g, acft);
        send(line);
    }
    wait(8);
    format_text(line, "PPPP %s DE %s OK RDOK +", g, acft);
    send_stack(line);
}

void prewi_local(const char* a, const char* b, int n)
{
    if (t.wSecond & 1) return;
    stn();
    spd += 5;
    char line[STR_SIZE];
    // Only n 0 and n 1 add text; any other n closes a signal with no text of its own.
    if (n == 0) {
        format_text(line, "%s DE %s ZOK ZOH? K", a, b);
        send(line);
        zok_answer();
    } else if (n == 1) {
        format_text(line, "%s %s DE %s %s ZOH ZOK? K", a, a, b, b);
        send(line);
        wait(5);
        format_text(line, "ZOH%d K", 1 + std::rand() % 2);
        send(line);
    }
    rto = 0;
    send_stack("");
}

void japanese_msg()
{
    stn();
    ton += 800;
    if (spd > 27) spd = 24;
    // The date and time at UTC+7; the day moves on within its month.
    int hour = t.wHour + 7;
    int day = t.wDay;
    int minute = t.wMinute;
    if (hour > 23) {
        hour -= 24;
        // Day 31 of a 31-day month at 20 UTC gives day 1, hour 03; the month is not moved.
        day = day >= days_in_month(t.wMonth, t.wYear) ? 1 : day + 1;
    }
    char line[STR_SIZE];
    int id = 100 + rnd(900);
    format_text(line, "hr m# var l$ f p@@r w%d b d@@o nr %d id & %02d%02d%02d = ", gr, id, day, hour, minute);
    send(line);
    // Four figure signs, then a blank; the sixth byte is the terminator.
    char group[6] = "     ";
    for (int g = 0; g < gr; g++) {
        for (int i = 0; i < 4; i++) group[i] = japanese_msg_digits[std::rand() % 9];
        send(group);
    }
    send_stack("+ K");
}
