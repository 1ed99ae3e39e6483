// The telecom operators' circuits: chat, stored telegrams, test tapes, the
// Russian circuit and the national post-and-telegraph operators.
#include "stations/services/telecom.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/keyer.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/services/number_stations.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// Each public function here keys one circuit's signal into the send stack and normally closes it
// with send_stack. They work through shared globals: keying settings (spd, ton, qsa, rto, hand),
// the text buffers str, str2, str3 and txt, the message number nr and the clock t.
// telecom_opchat_dx is the main dispatcher. It draws a case, builds a reference from three random
// letters and nr, and hands off to the chat, a tape, the high-speed test tape or a stored telegram
// with break-in. Russian, Chinese, Indonesian and radiophoto circuits each set their own keying
// before queuing text. CALL is the size of every local call and reference buffer handed to
// compose::copy.
const int CALL = 16;

// A pause of lo + (draw & mask).
void pause(int lo, int mask) { wait(lo + rnd_mask(static_cast<unsigned>(mask))); }

// Five-letter (letters) or five-figure groups, the number bounded afresh
// before each group, then the closing line.
void group_run(bool letters, const char* ref, const char* b)
{
    int n = 0;
    while (n < 10 + rnd(40)) {
        send(letters ? group5l(2) : group5f());
        n++;
    }
    // The closing line takes its time from t, for example " = QKB007 = 0905 = + HW? DE b K" after
    // letter groups. Figure groups get "?" in place of "HW?".
    compose::line(" = %s %02d%02d = + %s DE %s K", ref, t.wHour, t.wMinute, letters ? "HW?" : "?", b);
}

// The chat of cases 0..22.
void chat(int c, const char* a, const char* b, const char* greeting, const char* ref)
{
    // A short random lead-in pause before the first line of any case.
    wait(rnd_mask(1));
    switch (c) {
    case 0:
    case 1:
        compose::line("RQ %s K", ref);
        pause(4, 3);
        send("ZTH K");
        pause(4, 3);
        send("CFM K");
        break;
    case 2:
        send("R *");
        wait(12);
        send("SRI AYTAG K");
        pause(4, 1);
        compose::line("OK BABSO %s K", ref);
        break;
    case 3:
        // The ZOH figure is 15 plus a draw from rnd(100).
        compose::line("%s DE %s %s HR ZOH %u K", a, b, greeting, 15u + static_cast<unsigned>(rnd(100)));
        pause(4, 1);
        send("R *");
        break;
    case 4:
        compose::line("AZKEG %s K", ref);
        pause(8, 1);
        send("++");
        break;
    case 5:
        compose::line("BUCOD %s K", ref);
        pause(4, 1);
        send("BOSUV BUDOG CAPITALISM IS AWFUL SYSTEM K");
        pause(4, 1);
        send("BINZA BUCOD BABSO EE");
        break;
    case 6:
        send("BADPO ? BADET K");
        wait(4);
        compose::line("OK BABSO %s K", ref);
        pause(4, 1);
        send("EE");
        break;
    case 7:
        compose::line("ZOH %u ZAR ZHS 100 ZAP K", 10u + static_cast<unsigned>(rnd(30)));
        pause(4, 1);
        send("WL TRY ZAL LTR NW PSE TEST ZHS60 K");
        pause(4, 1);
        send("R OK ZOM");
        pause(20, 7);
        send("NW ZNS ZRT");
        break;
    case 8:
        send("ZUA DAHPA 60 OR ZTH OK? K");
        wait(7);
        send("ZTA ZIP/ZAL K");
        pause(8, 1);
        send("CFM ZTA 60 WPM K");
        wait(6);
        send("OK");
        break;
    case 9:
        compose::line("DE %s ZRT", b);
        pause(4, 1);
        break;
    case 10: compose::line("DE %s DEFTU %s %s DACRU DICOX +", b, ref, ref); break;
    case 11:
        compose::line("^ %s DE %s DIDAW K", a, b);
        pause(8, 3);
        // The hour comes from std::rand() % 23, so it is always 00 to 22.
        compose::line("DAFEJ TMR %02d00 GMT + DE %s ]", std::rand() % 23, b);
        break;
    case 12: compose::line("ROK BABSO %s K", ref); break;
    case 13: compose::line("BABBA %s K", ref); break;
    case 14: compose::line("%s %s %s DE %s %s %s ZOH K", a, a, a, b, b, b); break;
    case 15: compose::line("%s DE %s ZSU PSE ZTH K", a, b); break;
    case 16: compose::line("%s DE %s OM HR ZSU ZFB ZFA ZTH K", a, b); break;
    case 17: compose::line("%s DE %s OM HR ZSU ZAL? ZAP K", a, b); break;
    case 18: group_run(true, ref, b); break;
    case 19: group_run(false, ref, b); break;
    case 20:
        compose::line("%s DE %s GUHOR GUHOR  LR %s ii  %s HW? K", a, b, ref, ref);
        pause(4, 1);
        send("R *");
        break;
    case 21:
        send("R NW ZHS?");
        pause(4, 1);
        send("ZRO ZOK *");
        break;
    default: compose::line("ii de %s ZNR %s ii %s PSE RPT K", b, ref, ref); break;
    }
    // The cases above only append lines, so this empty push is what closes the signal for every
    // chat case.
    send_stack("");
}

// The office's own tape of cases 23..29.
void tape(int c, const char* b)
{
    // Case 23 returns early, so it keeps the bug keying set by the caller and its own speed of 21.
    // Cases 24 to 29 switch the bug off, clear hand and run at 27.
    if (c == 23) {
        spd = 21;
        format_text(str, "QTT QTT QTT DE %s %s %s            ", b, b, b);
        send_still(str);
        return;
    }
    bug_off();
    hand = 0;
    spd = 27;
    // A call starting with F gets the embedded speed codes. K or W calls get the QRA tape, and any
    // other call gets the VVV tape.
    if (b[0] == 'F') {
        // b at 30 wpm, then a burst of dots at 80 wpm.
        format_text(str, "%c%c  %s  %c%ceeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", speed_code, 30, b, speed_code, 80);
        send_times(str, 20);
        send_stack("");
    } else if (b[0] == 'K' || b[0] == 'W') {
        format_text(str, "QRA QRA QRA DE %s %s %s zhc?            ", b, b, b);
        send_still(str);
    } else {
        format_text(str, "VVV VVV VVV DE %s %s %s            ", b, b, b);
        send_still(str);
    }
}

// Speed, tone and strength of the Chinese operators.
void chinese_keying()
{
    // Speed is 19 to 22, tone 1600 to 1799 and strength 0 or 1.
    spd = 19 + std::rand() % 4;
    ton = 1600 + std::rand() % 200;
    qsa = std::rand() % 2;
}

// The filed minute of a Russian telegram: a minute earlier in the hour, or
// the hour's first minute itself when no earlier one is left.
int filed_minute() { return t.wMinute > 0 ? std::rand() % t.wMinute : 0; }

}  // namespace

// The draw c routes the call: 0 to 22 go to chat, 23 to 29 to tape, 30 to 35 to auto_morse at 40,
// 60 or 80 wpm in pairs, and every higher value to a random stored telegram.
void telecom_opchat_dx(const char* a_arg, const char* b_arg, const char*)
{
    char a[CALL], b[CALL], greeting[CALL], ref[CALL];
    compose::copy(a, sizeof a, a_arg);
    compose::copy(b, sizeof b, b_arg);
    spd = 24 + rnd(14);
    int c = rnd(50);
    // The greeting is copied from str2 straight after hello, so chat gets its own copy.
    if (a[0] == 'F') french_hello();
    else hello();
    compose::copy(greeting, sizeof greeting, str2);
    char l1 = static_cast<char>('A' + std::rand() % 26);
    char l2 = static_cast<char>('A' + std::rand() % 26);
    char l3 = static_cast<char>('A' + std::rand() % 26);
    // The reference is three random letters and nr padded to three figures; for example Q, K and B
    // with nr 7 give "QKB007".
    format_text(str3, "%c%c%c%03d", l1, l2, l3, nr);
    compose::copy(ref, sizeof ref, str3);
    // The bug is set before dispatch; tape cases 24 to 29 undo it.
    bug();
    if (c <= 22) chat(c, a, b, greeting, ref);
    else if (c <= 29) tape(c, b);
    else if (c <= 31) auto_morse(40);
    else if (c <= 33) auto_morse(60);
    else if (c <= 35) auto_morse(80);
    else qtc_qsk_ptt(qtc_ptt_table[rnd(QTC_PTT_ROWS)], b, nr);
}

void french_ptt(const char* a, const char* b) { telecom_opchat_dx(a, b, ""); }

// The telegram is followed by its number and time, then a query and a closing "R NW NIL K" that
// ends the signal.
void qtc_qsk_ptt(const char* text, const char* b_arg, int n)
{
    char b[CALL];
    compose::copy(b, sizeof b, b_arg);
    qtc_qsk(text);
    ptt_nr_time(n);
    compose::line("DE %s ?K", b);
    wait(4);
    send_stack("R NW NIL K");
}

// With n 42 at 09:05 this appends " + 42 0905 + ".
void ptt_nr_time(int n) { compose::line(" + %d %02d%02d + ", n, t.wHour, t.wMinute); }

void auto_morse(int w)
{
    spd = w;
    // rto is cleared for the high-speed run.
    rto = 0;
    format_text(str, "= THIS IS HIGH SPEED AUTOMATIC MORSE TRANSMISSION AT %u WPM FOR TESTING PURPOSES = ",
                static_cast<unsigned>(w));
    // On odd milliseconds the spoken-style announcement at w is sent; on even ones the stored test
    // tape txt is sent instead.
    send_still((t.wMilliseconds & 1) ? str : txt);
}

void russian_ptt(const char* a_arg, const char* b_arg, int n)
{
    // Odd minutes carry only the 80 wpm tape; the circuit itself runs only on even minutes.
    if (t.wMinute & 1) {
        auto_morse(80);
        return;
    }
    char a[CALL], b[CALL];
    compose::copy(a, sizeof a, a_arg);
    compose::copy(b, sizeof b, b_arg);
    // Set 1 sends four telegrams from the first table; any other n sends three from the second,
    // and ZOH in the call announces that count.
    int count = n == 1 ? 4 : 3;
    const dated_text* const* table = n == 1 ? qtc_rus_rkv_table : qtc_rus_rip_table;
    stn();
    // The speed is raised relative to whatever stn() chose.
    spd += 6;
    compose::line("^ ^ %s %s %s DE %s %s ZDR ZHC? ZOH%d ZOH?K", a, a, a, b, b, count);
    wait(6);
    send("R QRK4 QSG QRV? K");
    wait(3);
    send("<  QSG3 = =");
    wait(2);
    for (int i = 0; i < count; i++) {
        // A private copy: qtc_qsk rewrites the shared buffers.
        char telegram[STR_SIZE];
        // Each telegram draws its own filed minute, so the minutes can differ within one run.
        fill_dated(telegram, sizeof telegram, *table[i], filed_minute());
        qtc_qsk(telegram);
        send(" = +");
        wait(2);
    }
    send("   ^ NW NIL PSE ? K");
    wait(6);
    send_stack("R FB ZOK PSE QSG GA");
}

void ufc(const char*, const char* b) { send_vvv(b); }

void kcna()
{
    spd = 21;
    ton = 1700;
    qsa = 2;
    send_stack("VVV = KCNA, PYONGYANG = ");
}

void indonesian_intr_ptt(const char*, const char* city_arg)
{
    char city[CALL];
    compose::copy(city, sizeof city, city_arg);
    stn();
    // Strength 0 overrides the value set by stn().
    qsa = 0;
    vvv();
    send(str);
    compose::end(" nw hr 1 for %s ga?k", city);
}

void chinese_ptt()
{
    // The cond(6) gate lets most calls return without queuing anything.
    if (!cond(6)) return;
    chinese_keying();
    if (cond(2)) {
        // The cut run is 5 to 20 long, followed by a closing "+ k".
        qtc4f_cut(5 + std::rand() % 16);
        send_stack(" + k");
    } else if (cond(2)) {
        send_stack("pse cpy k");
    } else {
        send_stack("hr? hr?");
    }
}

void chinese_ptt2(int i)
{
    static const char* const pairs[8] = {
        "BSC BSC de BSM", "BSP BSP de BSO", "BSO BSO de BSL", "BSL BSL de BSO",
        "BSC BSC de BSK", "BSM BSM de BSK", "BLD BLD de BSP", "BSP BSP de BLD",
    };
    if (!cond(5)) return;
    chinese_keying();
    send("vvvvvvvv   ");
    // An index outside 0 to 7 sends only the vvv and "hr hr k" with no calls.
    if (i >= 0 && i < 8) send(pairs[i]);
    send(" hr hr k");
    send_stack("");
}

void telecom_opchat_sx(const char*, const char*)
{
    // nr is overwritten here, so later users of the shared number see this draw of 100 and up.
    nr = 100 + rnd(899);
    unsigned n = static_cast<unsigned>(nr);
    // Draws 0 and 1 are two-voice exchanges that carry the number; the rest go to the 80 wpm tape.
    switch (rnd(3)) {
    case 0:
        compose::say(1, "AZKEG %03u K", n);
        wait(2);
        compose::say(2, "ROK BABSO %03u K", n);
        dialog1("TU");
        send_stack("");
        break;
    case 1:
        compose::say(1, "ATNED %03u K", n);
        dialog2("R *");
        wait(12);
        dialog2("SRI AYTAG K");
        dialog1("AZHAY K");
        compose::say(2, "OK BABSO %03u K", n);
        dialog1("R");
        send_stack("");
        break;
    default: auto_morse(80); break;
    }
}

void radiophoto_opchat(const char* a_arg, const char* b_arg)
{
    char a[CALL], b[CALL];
    compose::copy(a, sizeof a, a_arg);
    compose::copy(b, sizeof b, b_arg);
    // Rows whose second field is "S S2" are filled with a and b; rows with an empty field contain
    // no "%s" and are sent as they stand.
    static const dated_text lines[14] = {
        {"^ HR PIX 2 GA ? K", ""},
        {"%s de %s ZXF K", "S S2"},
        {"%s de %s ZXJ K", "S S2"},
        {"%s de %s ZXK K", "S S2"},
        {"^ ZXP K", ""},
        {"%s de %s ZOK K", "S S2"},
        {"%s de %s ZXC K", "S S2"},
        {"%s de %s ZXA ZXA K", "S S2"},
        {"%s de %s ZRO? K", "S S2"},
        {"^ ZXD ZXD + K", ""},
        {"%s de %s ZXS ZXV K", "S S2"},
        {"^ ^ ZXA ZXA + K", ""},
        {"%s de %s QRM QRM PSE RPT LAST PIX AGN K", "S S2"},
        {"%s de %s ZXP? K", "S S2"},
    };
    spd = 25;
    // One of the 14 lines is drawn and sent at speed 25 as the whole signal.
    fill_dated(str, STR_SIZE, lines[rnd(14)], {{a, b}});
    send_stack(str);
}
