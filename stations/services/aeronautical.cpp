// Aeronautical stations in Morse: aircraft and their ground stations, weather
// in Q code, bearings, the fixed network, flying boats, the Australian and
// Norwegian stations, an ocean route, a Soviet telegram and a distress call.
#include "stations/services/aeronautical.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/soviet_names.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Shared results: abr holds the short call from create_short_call, iata the airport code last
// copied from aust_iata, and msg the text aero_message returns. Each call of those overwrites what
// the previous one left.
char abr[32];
char iata[4];
char msg[64];

namespace {

const int CALL = 16;  // room for a call copied out of a table or a shared buffer

// 0..358
int bearing() { return std::rand() % 359; }

// The UTC hour after the current one.
int next_hour() { return (t.wHour + 1) % 24; }

// The greeting of hello(), copied out of str2.
void greeting(char* g)
{
    // hello() leaves the greeting in str2. The caller's own copy stays as it was if str2 is
    // written afterwards.
    hello();
    compose::copy(g, CALL, str2);
}

// The direction finder of a bearing request by mode; null for a mode that
// has none.
const char* df_station(int mode, const char* df, bool old)
{
    // Modes 2 and 6 ask the station the caller gives, while 1, 3 and 4 draw one from their lists.
    // Mode 5 exists only for the old form and 6 only for the new, so aero_qte with mode 5 and
    // old_aero_qte with mode 6 send nothing.
    switch (mode) {
    case 1: return gonio_375_sx[std::rand() % GONIO_375_ROWS];
    case 2: return df;
    case 3: return aero_6210kcs[rnd(AERO_6210_ROWS)];
    case 4: return aust_gnd[rnd(AUST_GND_ROWS)];
    case 5: return old ? aero_333kcs[std::rand() % AERO_333_ROWS] : nullptr;
    case 6: return old ? nullptr : df;
    default: return nullptr;
    }
}

// The opening of a bearing request: fresh parameters, the gate on the
// second, the voices, the bearing, the direction finder into d and the
// aircraft. Null when nothing is to be sent.
const char* qte_start(int mode, const char* df_arg, bool old, char* d, int* b)
{
    // stn() runs before the gate, so parameters are refreshed on every call. The voices are
    // slowed, the bearing drawn and the station chosen only on seconds divisible by 3.
    stn();
    if (t.wSecond % 3 != 0) return nullptr;
    spd1 -= 3;
    spd2 -= 2;
    *b = bearing();
    const char* df = df_station(mode, df_arg, old);
    if (!df) return nullptr;  // no direction finder: nothing to ask
    compose::copy(d, CALL, df);
    return acft[std::rand() % ACFT_ROWS];
}

// The opening of a Norwegian exchange: the gate on the second, fresh
// parameters, the greeting, the aircraft and the ground station "L..".
const char* norway_start(char* greeting_, char* gnd)
{
    // Unlike qte_start, the gate comes first, so nothing changes on other seconds. The ground call
    // is "L" followed by a nor row, written with snprintf so it never takes more than CALL bytes.
    if (t.wSecond % 4 != 0) return nullptr;
    stn();
    greeting(greeting_);
    const char* a = acft[rnd(ACFT_ROWS)];
    std::snprintf(gnd, CALL, "L%s", nor[rnd(NOR_ROWS)]);
    return a;
}

// The aircraft sends this between its calls in the non-relay exchange of aero_qte and in
// old_aero_qte.
const char tuning_run[] = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

// The two cancellations of the fixed network: the message and its fields. The
// message takes the number (NR), the caller (S), the airport (S2), the route
// (S3), the line (S4), the flight (NR2) and the minute filed (NR3).
struct cancellation {
    dated_text format;
    const char* airport;
    const char* route;
    const char* line;
};
// aero_fixed uses the same r for the row and for the cancel word: row 0 goes with "CNL CTI" and
// row 1 with "CNL TRU2".
const cancellation cancellations[2] = {
    {{"%d/1%s = CNL %s 0A24 5 %02d%02d%02d = %s %s FLIGHT %d CNLD = PAAOA %02d%02d%02d + K",
      "NR S S2 D h mi S3 S4 NR2 D h NR3"},
     "KMIA", "CMHA", "CCAOA"},
    {{"%d/1%s = CNL %s 0A16 5 %02d%02d%02d = %s %s FLIGHT %d CNLD = PAAPA %02d%02d%02d + K",
      "NR S S2 D h mi S3 S4 NR2 D h NR3"},
     "KLGA", "LWMO PPBE", "PABOA"},
};

// An aircraft of acft whose first letter is g's, within ten draws.
const char* national_acft(const char* g)
{
    // Only the first letter is compared. When none of the ten draws matches, the tenth is returned
    // anyway, so a caller can still get an aircraft of another letter.
    const char* a = acft[rnd(ACFT_ROWS)];
    for (int k = 1; k < 10 && a[0] != g[0]; k++) a = acft[rnd(ACFT_ROWS)];
    return a;
}

// The "%02d%01d0" time of an arrival or departure: the hour and the minute's tens.
int tens() { return t.wMinute / 10; }

}  // namespace

void create_short_call(const char* reg)
{
    // Takes characters 0, 3 and 4, so reg needs at least five: "ABCDE" gives "ADE".
    std::snprintf(abr, sizeof abr, "%c%c%c", reg[0], reg[3], reg[4]);
}

void aero_wx(const char* s)
{
    char c[CALL];
    // The call is copied first so it stays intact even if it came in a buffer that the following
    // lines write.
    compose::copy(c, sizeof c, s);
    int p = 975 + std::rand() % 75;
    compose::line("CQ CQ CQ DE %s %s %s METEO *", c, c, c);
    wait(3);
    int hh = t.wHour, mm = t.wMinute;
    int dir = bearing();
    int kts = 100 + std::rand() % 200;
    int vis = 10 + std::rand() % 30;
    // QFF is one or two above the QFE pressure p, which runs from 975 to 1049. The visibility
    // field turns vis 25 into "2500 M".
    int qff = p + 1 + std::rand() % 2;
    format_text(str,
                "QAM = QAN %s / %02d%02d / %03d DEG / %d KTS = QBA %s / %02d%02d / %d00 M = QNY NIL = "
                "QBB %s / %02d%02d / 2 / 300 FT / 3 / 1500 FT / 6 / 9000 FT = QFE %s %d MB = QFF %s %d MB +",
                c, hh, mm, dir, kts, c, hh, mm, vis, c, hh, mm, c, p, c, qff);
    send(str);
    wait(2);
    send("ii ii");
    wait(1);
    // The same report is sent twice with "ii ii" between; str still holds it for the second send.
    send(str);
    compose::end("   + DE %s ]", c);
}

void gnd_ans_acft(const char* g)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd -= 3;
    // The aircraft comes from every row but the last. str3 keeps its registration and a keeps a
    // local copy.
    compose::copy(str3, STR_SIZE, acft[std::rand() % (ACFT_ROWS - 1)]);
    char a[CALL], gr_[CALL];
    compose::copy(a, sizeof a, str3);
    greeting(gr_);
    // A German ground station answering a German aircraft restores the speed and confirms with the
    // full registration. Every other pair is answered by the short call, with QRK and QSA figures
    // of 3 to 5 when cond(2) holds.
    if (g[0] == 'D' && a[0] == 'D') {
        spd += 3;
        compose::line("%s %s QSL K", a, g);
    } else {
        create_short_call(a);
        if (cond(2)) {
            int qrk = 3 + std::rand() % 3, qsa_ = 3 + std::rand() % 3;
            compose::line("%s %s %s DE %s %s QRK%d QSA%d K", abr, abr, abr, g, gr_, qrk, qsa_);
        } else {
            compose::line("%s %s %s DE %s %s QRK K", abr, abr, abr, g, gr_);
        }
    }
    wait(6);
    send_stack("TU ] EE");
}

void australian_aero()
{
    if (t.wSecond & 1) return;
    stn();
    spd -= 3;
    qsa = 1;
    const char* gnd;
    const char* a;
    // Minutes not divisible by 3 pair a land station with an aircraft; the others pair a
    // flying-boat station with a flying boat.
    if (t.wMinute % 3 != 0) {
        gnd = aust_gnd[rnd(AUST_GND_ROWS - 1)];
        a = acft[std::rand() % (ACFT_ROWS - 1)];
    } else {
        gnd = aust_gnd_fb[rnd(AUST_GND_FB_ROWS - 1)];
        a = acft_flying_boats[rnd(FLYING_BOAT_ROWS - 1)];
    }
    char calling[64];
    std::snprintf(calling, sizeof calling, "%s %s DE %s %s %s K", gnd, gnd, a, a, a);
    send(calling);
    wait(5 + rnd(6));
    create_short_call(a);
    compose::copy(iata, sizeof iata, aust_iata[rnd(AUST_IATA_ROWS - 1)]);
    // The second, read again after the wait, picks the reply. Up to 24 gives a bearing request
    // with QDO 399, 25 to 34 repeats the call, and 35 to 48 gives QAA with next_hour() (23 gives
    // 0). Later seconds give QAH with the full registration in place of abr.
    int s = t.wSecond;
    if (s <= 24) compose::line("%s DE %s QDL QDM %s? QDO 399 K", gnd, abr, iata);
    else if (s <= 34) send(calling);
    else if (s <= 48) compose::line("%s DE %s QAA %s %02d%02d K", gnd, abr, iata, next_hour(), t.wMinute);
    else compose::line("%s DE %s QAH %s %02d%02d K", gnd, a, iata, t.wHour, t.wMinute);
    wait(4 + rnd_mask(3));
    send_stack("TU ]EE");
}

void aero_qte(int mode, const char* df_arg)
{
    char d[CALL];
    int b = 0;
    // Mode 6 is the relay form: the ground station moves the aircraft to 6210/6563, and waits
    // stand where the tuning run and the read-back otherwise go.
    const char* a = qte_start(mode, df_arg, false, d, &b);
    if (!a) return;
    bool relay = mode == 6;
    compose::say(1, "%s %s DE %s %s QTE? K", d, d, a, a);
    if (relay) {
        compose::say(2, "%s DE %s OK QSY 6210/6563 K", a, d);
        dialog1("QSY EE");
        wait(20);
        dialog2("GA");
    } else {
        compose::say(2, "%s DE %s K", a, d);
    }
    if (relay) wait(60);
    else compose::say(1, "%s %s %s K", a, tuning_run, a);
    // The bearing takes three digits, so 7 prints "007", followed by the UTC hour and minute and
    // the station.
    compose::say(2, "%s DE %s QTE %03d/A/%02d%02d/%s K", a, d, b, t.wHour, t.wMinute, d);
    if (relay) wait(20);
    else compose::say(1, "%s R %03d/A/%02d%02d/%s K", d, b, t.wHour, t.wMinute, d);
    compose::say(2, "%s OK K", d);
    if (relay) wait(2);
    else dialog1("TU EE");
    dialog2("EE");
    send_stack("");
}

void old_aero_qte(int mode, const char* df_arg)
{
    char d[CALL];
    int b = 0;
    const char* a = qte_start(mode, df_arg, true, d, &b);
    if (!a) return;
    compose::say(1, "%s %s DE %s %s %s %s +", d, d, a, a, tuning_run, a);
    // The ground station sends the bearing twice, and the aircraft repeats it twice.
    compose::say(2, "%s %s DE %s %s %03d %03d +", a, a, d, d, b, b);
    compose::say(1, "%s %03d %03d +", d, b, b);
    send_stack("");
}

void aero_fixed(const char* a_arg, const char* b_arg, int period)
{
    if (period < 1 || t.wSecond % period != 0) return;  // a period below 1 has no seconds to fall on
    stn();
    char a[CALL], b[CALL];
    compose::copy(a, sizeof a, a_arg);
    compose::copy(b, sizeof b, b_arg);
    if (cond(9)) {
        compose::end("VVVV test de %s +", b);
        return;
    }
    // NR3, the minute filed, is three minutes before now, or 0 in minutes 0 to 3: at minute 17 it
    // is 14.
    int m = t.wMinute > 3 ? t.wMinute - 3 : 0;
    int r = rnd_mask(1);
    char prefix[CALL] = "";
    if (cond(2)) {
        vvv();
        // str is copied into prefix now because fill_dated writes str further down.
        compose::copy(prefix, sizeof prefix, str);
    }
    const char* cancel = r == 0 ? "CNL CTI" : "CNL TRU2";
    if (cond(2)) format_text(str2, "%s %s DE %s %s K", prefix, a, b, cancel);
    else format_text(str2, "%s %s %s DE %s %s K", prefix, a, a, b, cancel);
    dialog1(str2);
    if (cond(2)) compose::say(2, "%s K", a);
    else dialog2("K");
    const cancellation& c = cancellations[r];
    // With nr 123 the message number is 123 % 99 = 24 and the flight 123 % 20 + 2 = 5.
    fill_dated(str, STR_SIZE, c.format, {{b, c.airport, c.route, c.line}, {nr % 99, nr % 20 + 2, m}});
    dialog1(str);
    compose::say(2, "%s R%d +", b, nr % 99);
    send_stack("");
}

void german_fb(const char* g)
{
    if (t.wSecond % 5 != 0) return;
    stn_ext();
    const char* fb = acft_flying_boats2[rnd(FLYING_BOAT2_ROWS - 1)];
    compose::say(1, "%s %s DE %s %s %s K", g, g, fb, fb, fb);
    compose::say(2, "%s DE %s K", fb, g);
    send_stack("");
}

void aeroflot(const char* a, const char* b)
{
    stn();
    compose::line("%s %s %s DE %s %s K", a, a, a, b, b);
    wait(3 + rnd(5));
    send("ZDR TOW WAM RG1 K ");
    wait(3 + rnd(5));
    int d = t.wDay, mo = t.wMonth, hh = t.wHour, mm = t.wMinute;
    const char* to = rus_qtc_name[rnd_mask(31)];
    // nr and gr are masked to 0..63 before printing, so nr 70 shows as 06. The body then sends gr
    // groups from group5f().
    compose::line("IZ %s %02d %02d %02d%02d %02d%02d = MSK %s = ", b, nr & 63, gr & 63, d, mo, hh, mm, to);
    for (int i = 0; i < gr; i++) send(group5f());
    sz = 1;
    compose::line(" = %s = DK ? K", rus_qtc_sender[rnd_mask(31)]);
    wait(3 + rnd(5));
    send_stack("R ZNN DSW ]EE");
}

void rus_acft_sos()
{
    // Runs only at minutes 0, 10, 20, 30, 40 and 50, at the fixed speed 15.
    if (t.wMinute % 10 != 0) return;
    stn();
    spd = 15;
    qsa = 1;
    const char sos = 0x12;
    compose::end("%c  %c  %c  DE  RPLMD  RPLMD  RPLMD  QUG  SOS  QTH SEWER MYS $UKOTKA  + K", sos, sos, sos);
}

void a2g_sx(const char* g)
{
    if (t.wSecond % 5 != 0) return;
    stn();
    // The aircraft is drawn before the minute check, so odd minutes still use a draw but send
    // nothing.
    const char* a = acft[rnd(ACFT_ROWS)];
    if (t.wMinute & 1) return;
    compose::say(1, "VVV VVV TEST DE %s %s %s QSA? QRK? +", a, a, a);
    int q = 2 + rnd_mask(3);
    int k = 3 + rnd(3);
    compose::say(2, "^ %s DE %s QSA%d QRK%d +", a, g, q, k);
    dialog1("OK NW NIL ]EE");
    dialog2("EE");
    send_stack("");
}

void a2g_dx_acft(const char* letters, const char* g)
{
    if (t.wSecond % 5 != 0) return;
    stn();
    char gr_[CALL];
    greeting(gr_);
    const char* a = nullptr;
    // Scans every row but the last for the first whose two leading characters equal letters. A
    // one-character letters also compares its terminator, and an empty string or no match falls
    // back to a random row.
    if (letters[0])
        for (int i = 0; i < ACFT_ROWS - 1 && !a; i++)
            if (std::strncmp(acft[i], letters, 2) == 0) a = acft[i];
    if (!a) a = acft[rnd(ACFT_ROWS)];
    if (t.wMinute & 1) return;
    compose::line("VVV VVV TEST DE %s %s %s QSA? QRK? +", a, a, a);
    wait(12);
    compose::line("^%s DE %s %s TKS HR NW NIL ]EE ", g, a, gr_);
    send_stack("");
}

void norway_aero()
{
    char gr_[CALL], gnd[CALL];
    const char* a = norway_start(gr_, gnd);
    if (!a) return;
    int q = 2 + rnd_mask(3);
    int k = 3 + rnd(3);
    compose::line("^ ^ %s %s DE %s %s QSA%d QRK%d +", a, a, gnd, gr_, q, k);
    wait(4 + rnd_mask(3));
    send_stack("TUEE");
}

void norway_aero_qsx()
{
    char gr_[CALL], gnd[CALL];
    const char* a = norway_start(gr_, gnd);
    if (!a) return;
    // The aircraft calls the ground station, adding the greeting, and the signal ends with
    // "RNILTUEE".
    compose::line("^ %s %s %s DE %s %s %s %s QRK? +", gnd, gnd, gnd, a, a, a, gr_);
    wait(4 + rnd_mask(3));
    send_stack("RNILTUEE");
}

void panam_grace_net()
{
    if (t.wSecond % 4 != 0) return;
    stn();
    char gr_[CALL];
    greeting(gr_);
    // k of 3 sends a test from the aircraft; 0 to 2 pick the ground station it calls.
    int k = rnd_mask(3);
    const char* a = panam_grace[rnd(PANAM_GRACE_ROWS)];
    static const char* const grounds[3] = {"WBC", "WRB", "WRK"};
    if (k == 3) compose::end("^ VVV test de %s +", a);
    else compose::end("^ %s %s de %s %s %s %s +", grounds[k], grounds[k], a, a, a, gr_);
}

// ---- the family's further stations --------------------------------------------

void aerodrome_freq(const char* g)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    create_short_call(acft[rnd(ACFT_ROWS)]);
    compose::say(1, "%s %s DE %s QEK? K", g, g, abr);
    compose::say(2, "%s QEK K", abr);
    compose::say(1, "%s QEL K", g);
    compose::say(2, "%s C QEL +", abr);
    wait(60);
    compose::say(1, "%s QTO K", g);
    compose::say(2, "%s DE %s OK QRU GL TU ] EE", abr, g);
    dialog1("TU ] EE");
    send_stack("");
}

void a2g_dx_gnd(const char* g)
{
    // Both gates come before stn(), so a call off the gates leaves every parameter as it was.
    if (t.wSecond % 5 != 0 || (t.wMinute & 1)) return;
    stn();
    const char* a = acft[rnd(ACFT_ROWS)];
    int q = 2 + rnd_mask(3);
    int k = 3 + rnd(3);
    compose::line("^ %s DE %s QSA%d QRK%d +", a, g, q, k);
    wait(4);
    send_stack("EE");
}

void acft_clg_gnd(const char* g_arg)
{
    stn();
    char g[CALL], gr_[CALL];
    compose::copy(g, sizeof g, g_arg);
    greeting(gr_);
    // national_acft prefers an aircraft whose first letter matches the station's.
    const char* a = national_acft(g);
    int hh = t.wHour;
    // A German pair sends a departure report instead: at 14:37 the time prints "1430", built from
    // the hour and tens().
    if (g[0] == 'D' && a[0] == 'D') {
        const char* ad = aerodromes[rnd(AERODROME_ROWS)];
        compose::say(1, "%s %s DEP %02d%01d0 %s K", g, a, hh, tens(), ad);
        compose::say(2, "%s DE %s R TKS QRU GB ] EE", a, g);
        send_stack("");
        return;
    }
    // rnd(6) chooses one of six calls, and default covers the last.
    switch (rnd(6)) {
    case 0: compose::say(1, "%s %s DE %s %s %s %s TEST QRK? QSA? K", g, g, a, a, a, gr_); break;
    case 1: compose::say(1, "%s  %s  DE  %s  %s  K", g, g, a, a); break;
    case 2: compose::say(1, "%s  %s  DE  %s  %s  %s  MSG K", g, g, a, a, a); break;
    case 3: compose::say(1, "%s  DE  %s  %s  %s QTH K", g, a, a, a); break;
    case 4: compose::say(1, "%s %s DE %s %s %s ARR %02d%01d0 K", g, g, a, a, a, hh, tens()); break;
    default: compose::say(1, "%s DE %s K", g, a); break;
    }
    if (cond(2)) compose::say(2, "%s DE %s R TKS QRU GB ] EE", a, g);
    else compose::say(2, "%s DE %s R QSY EE", a, g);
    send_stack("");
}

void int_clg_333()
{
    // One exchange always happens and a second on odd seconds; both draw from every row but the
    // last.
    acft_clg_gnd(calling_333[rnd(CALLING_333_ROWS - 1)]);
    if (t.wSecond & 1) acft_clg_gnd(calling_333[rnd(CALLING_333_ROWS - 1)]);
}

void clg_327() { acft_clg_gnd(calling_327[rnd(CALLING_327_ROWS - 1)]); }

void australian_gnd()
{
    if (t.wSecond & 1) return;
    stn();
    const char* gnd = aust_gnd[rnd(AUST_GND_ROWS)];
    const char* a =
        t.wMinute % 3 != 0 ? acft[std::rand() % (ACFT_ROWS - 1)] : acft_flying_boats[rnd(FLYING_BOAT_ROWS - 1)];
    create_short_call(a);
    compose::line("%s %s %s DE %s QRK %d K", abr, abr, abr, gnd, 3 + rnd(3));
    wait(5 + rnd(6));
    // Case 1 builds the weather in str through aero_wx_au and queues str as the end.
    switch (rnd(3)) {
    case 0:
        compose::copy(iata, sizeof iata, aust_iata[rnd(AUST_IATA_ROWS - 1)]);
        compose::end("%s DE %s QDM %s/%03d/%02d%02d K", abr, gnd, iata, bearing(), t.wHour, t.wMinute);
        break;
    case 1:
        aero_wx_au();
        send_stack(str);
        break;
    default: compose::end("DE %s QAZ + ]", gnd); break;
    }
}

void aero_wx_au()
{
    // Composes into str and sends nothing; australian_gnd queues str afterwards.
    int temp = 50 + std::rand() % 50;
    int dir = bearing();
    int kts = 100 + std::rand() % 200;
    // The millisecond's parity picks the report form. The "%d00 FT" fields turn qba 15 into 1500
    // FT, and the temperature runs from 50 to 99.
    if (t.wMilliseconds & 1) {
        int qnh = 975 + std::rand() % 75;
        int qba = 10 + std::rand() % 19;
        int qbb = 10 + std::rand() % 40;
        format_text(str, "MVL QAM %d F / %03d / %d KTS QNH %d QBA %d00 FT QBB %d00 FT + K", temp, dir, kts, qnh, qba,
                    qbb);
    } else {
        int qba = 10 + std::rand() % 19;
        int qbb = 10 + std::rand() % 40;
        format_text(str, "QFA CBR SYD QBI QAM %d F / %03d / %d KTS QBA %d00 FT QBB %d00 FT  + K", temp, dir, kts, qba,
                    qbb);
    }
}

const char* aero_message()
{
    char group[8];
    // The group is copied out before msg is written. msg is returned and holds the text until the
    // next call.
    compose::copy(group, sizeof group, group5l(0));
    std::snprintf(msg, sizeof msg, "QTO QAY %s %03d %02d%02d", group, bearing(), t.wHour, t.wMinute);
    return msg;
}

void aero_stn(const char* a_arg, const char* b_arg)
{
    stn();
    spd = cond(2) ? 16 : 21;
    char a[CALL], b[CALL];
    compose::copy(a, sizeof a, a_arg);
    compose::copy(b, sizeof b, b_arg);
    // rnd(4) picks one of four texts: a VVV marker through send_still, a QDM bearing, a QGN, or a
    // QGO storm notice.
    switch (rnd(4)) {
    case 0:
        format_text(str, "VVV VVV DE %s %s %s   ", a, a, a);
        send_still(str);
        break;
    case 1: compose::end("%s DE %s QDM %s/%03d/%02d%02d K", b, a, a, bearing(), t.wHour, t.wMinute); break;
    case 2: compose::end("%s DE %s QGN %s K", b, a, b); break;
    default: compose::end("%s DE %s QGO %s STORM K", b, a, b); break;
    }
}
