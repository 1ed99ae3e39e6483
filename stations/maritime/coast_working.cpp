// Coast stations on their calling channels: the call tape and the operator's
// scripted answers to ships.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/vessels.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Dialog 19 draws these with qrc[rnd(11)], so that 11 must follow the row count here.
const char qrc[11][5] = {
    "BE02", "ES01", "GB01", "GB02", "GR21", "PL02", "SU04", "TH01", "US02", "US03", "VT01",
};

namespace {

// Dialog numbers run from 0 to 32. Cases 0 to 31 are written out, and 32 falls to the default
// script, so raising this count only adds draws of the default.
const int DIALOGS = 33;

// A pause of a + r % b, and one of a + (r & mask).
void pause_mod(int a, int b) { wait(a + rnd(b)); }
// With mask 3, pause_and(6, 3) waits 6 to 9. pause_mod(30, 40) waits 30 to 69.
void pause_and(int a, int mask) { wait(a + rnd_mask(static_cast<unsigned>(mask))); }

using compose::line;

// The ship's side after its call has been made out: the tail of dialogs 5 and 6.
void ship_known(const char* ship, const char* greeting)
{
    // The ship and greeting arrive as dialog's copies, so they still hold after case 13 has
    // refilled __vsl.
    line("R %s %s  NIL QRU?", ship, greeting);
    pause_and(2, 1);
    send("UP EE");
    pause_mod(4, 5);
    send("K");
    pause_mod(10, 20);
    send("II II ?");
    pause_mod(20, 20);
    send("QSL 1");
    wait(5);
    send("73 TU EE");
}

// The calls in this function that write their own text may overwrite str2, str3 and __vsl. For
// that reason the script reads only s, g and w.
void dialog(int d, const char* call)
{
    // The ship, the greeting and the channel, copied: the calls below reuse the buffers.
    char s[sizeof __vsl];
    char g[64];
    char w[16];
    compose::copy(s, sizeof s, __vsl);
    compose::copy(g, sizeof g, str2);
    compose::copy(w, sizeof w, str3);

    switch (d) {
    case 0:
        // The QSA figure is 2 + rnd(3), which gives 2 to 4.
        line(" %s DE %s %s QSA%d K", s, call, g, 2 + rnd(3));
        pause_mod(3, 3);
        send("GA");
        pause_mod(30, 40);
        send("QSL K");
        wait(4);
        send("NIL GB 73 SU EE");
        break;
    case 1:
        line(" %s %s %s QSA%d NIL QRU? K", s, s, g, 2 + rnd(3));
        pause_mod(3, 3);
        send("OK UP?");
        pause_and(3, 1);
        line("UP %s = EE", w);
        pause_and(6, 3);
        send("VVV K");
        pause_and(3, 1);
        send("OK GA");
        pause_mod(40, 30);
        send("R QSL K");
        wait(4);
        send("TKS NIL GB 73 TU EE");
        break;
    case 2:
        line(" %s %s DE %s %s QSS?", s, s, call, g);
        pause_mod(3, 3);
        send("UP = EE");
        pause_and(6, 7);
        send("VVV K");
        wait(8);
        send("QRV K");
        pause_mod(30, 30);
        send("QSL NIL 73 TU SUEE");
        break;
    case 3:
        line(" %s %s QRU?", s, g);
        pause_mod(3, 3);
        send("EN =");
        wait(8);
        send("GA");
        pause_mod(10, 20);
        send("II II ?");
        pause_mod(20, 20);
        send("EN QSL K");
        wait(5);
        send("EN 73 GB TU EE");
        break;
    case 4:
        send("AGN K");
        pause_mod(5, 5);
        send("ROK");
        pause_and(6, 3);
        send("QSL K");
        pause_and(4, 3);
        send("73 SU EE");
        break;
    case 5: {
        // The query names the one character of the call the operator missed.
        char third[2] = {s[0] && s[1] ? s[2] : '\0', '\0'};
        line(" %s ?", third);
        pause_and(2, 1);
        ship_known(s, g);
        break;
    }
    case 6: {
        // Both figures run from 0 to 98 and print without padding, so "3.5" and "3.50" can both
        // appear.
        int cc = rnd(99);
        int ll = rnd(99);
        line("QSJ CC 3.%d GFS LL 0.%d GFS K", cc, ll);
        pause_and(2, 1);
        ship_known(s, g);
        break;
    }
    case 7:
        send("\"  ?");
        pause_mod(10, 20);
        send("R QSL K");
        wait(5);
        send("HR NIL 73 GB TU SU EE");
        break;
    case 8:
        send("II II DE?");
        pause_and(3, 1);
        line("^ %s %s QTC?", s, g);
        pause_mod(4, 3);
        send("R UP?");
        pause_mod(4, 3);
        send("=EE");
        pause_and(8, 3);
        line("%s \" QRM PSE UP %s", s, w);
        pause_mod(1, 3);
        send("=EE");
        pause_mod(8, 3);
        send("^ NW FB GA");
        pause_mod(30, 40);
        send("EN FB QSL ERE NEEL K");
        pause_mod(4, 3);
        send("EN 73 GB SUEE");
        break;
    case 9:
        for (int i = 0; i < 2; i++) {
            line(" %s  %s  %s  PSE UP %s K", s, s, s, w);
            pause_and(8, 3);
        }
        send("SRI OM NIL CPI PSE TRY LTR NW 73 ]EE");
        break;
    case 10:
        send("DE?");
        pause_and(4, 1);
        line("%s  %s QRU? K", s, g);
        pause_and(4, 3);
        send("R UP E E");
        break;
    case 11:
        line(" %s %s DE %s %s QSS?", s, s, call, g);
        pause_mod(3, 3);
        send("UP = EE");
        pause_and(8, 7);
        line(" %s QSV VVV K", s);
        wait(6);
        send("GA");
        pause_mod(30, 30);
        send("R QSL1 HR NIL 73 TU SUEE");
        break;
    case 12:
        line(" %s  %s  %s DE %s K", s, s, s, call);
        pause_and(5, 7);
        send("NIL PSE AGN K");
        pause_and(5, 7);
        line("%s PSE QSV K", s);
        pause_and(6, 7);
        send("^ NW OK PSE GA");
        pause_mod(30, 30);
        line("%s OK QSL HR NIL 73 BV TU E E", s);
        wait(6);
        send("E E");
        break;
    case 13: {
        line("^ %s %s QRY2*", s, g);
        pause_and(6, 3);
        // A second ship is worked while the first waits its turn.
        get_vsl();
        char s2[sizeof __vsl];
        compose::copy(s2, sizeof s2, __vsl);
        line("NW %s %s GA", s2, s2);
        pause_and(12, 7);
        line("ii   %s ETA?", s2);
        pause_and(12, 7);
        line("^ %s QSL1 ERE NIL K", s2);
        wait(6);
        send("73 TU EE");
        pause_and(3, 1);
        line("^ NW %s %s %s AGN NW QRV PSE K", s, s, g);
        pause_and(12, 7);
        // rnd(23) gives 0 to 22. %01d prints at least one figure.
        line("ii ii  %01dtt ??k", rnd(23));
        pause_and(12, 7);
        send("OK QSL  73 TU SU EE");
        break;
    }
    case 14:
        line("^ ^    %s   %s   %s  K", s, s, s);
        pause_and(6, 3);
        send(str);
        pause_and(12, 7);
        send("NIL NIL NW 73 TU EE");
        break;
    case 15:
        send("DE ? K");
        pause_and(4, 7);
        break;
    case 16:
        line("R QSU %s = ee", w);
        pause_and(8, 3);
        send("ER?");
        pause_and(6, 3);
        line("%s   %s   K", s, s);
        pause_and(8, 7);
        break;
    case 17:
        line("%s QRA? K", s);
        pause_and(4, 3);
        send("OK UR QTH? K");
        pause_and(4, 3);
        send("RR *M");
        pause_and(4, 3);
        line("^ %s NW QRV K", s);
        pause_mod(45, 20);
        line("^ %s QSL NIL K", s);
        pause_and(4, 3);
        line("R 73 DE %s SEE Uee", call);
        break;
    case 18:
        send("QRC? K");
        pause_and(4, 3);
        send("R GA");
        pause_mod(30, 30);
        line("%s QSL1 ERE NIL K", s);
        pause_mod(3, 3);
        send("TU SUEE");
        break;
    case 19:
        send("ii QRC? K");
        pause_and(2, 3);
        line("ii UR QRC %s ? K", qrc[rnd(11)]);
        pause_mod(2, 3);
        send("R GA");
        break;
    case 20:
    case 21:
        // Cases 20 and 21 share this body, so this exchange is drawn twice as often as any single
        // script.
        rcvg_qtc();
        maritime_bye(call);
        break;
    case 22:
        send("DE? K");
        pause_and(4, 7);
        break;
    case 23:
        // nr is set to 1 to 10 for the QSL line, then advanced before rcvg_qtc runs: "QSL NR 4"
        // leaves nr at 5.
        nr = 1 + rnd(10);
        line("QSL NR %d K", nr);
        nr++;
        pause_and(3, 1);
        send("K");
        wait(5);
        rcvg_qtc();
        maritime_bye(call);
        break;
    case 24: {
        // The call as first heard: its fourth character taken for an A.
        char heard[sizeof __vsl];
        compose::copy(heard, sizeof heard, s);
        // Only calls of four or more characters are changed, so "ABCD" is heard as "ABCA".
        if (std::strlen(heard) >= 4) heard[3] = 'A';
        line("? %s %s ?", heard, heard);
        pause_and(4, 3);
        line("RR %s %s OK K", s, s);
        break;
    }
    case 25:
        send("pse vvvv k");
        pause_and(4, 7);
        break;
    case 26:
        send(" ^ UR IMO? K");
        pause_and(3, 7);
        send("RROK  NW GA");
        pause_mod(30, 30);
        send("QSL NIL 73 TU SUEE");
        break;
    case 27:
        line(" %s PLS CALL US IN 5 MINTS +", s);
        pause_and(3, 7);
        break;
    case 28:
        line("DE %s %s PLS CALL US IN 5 MIN OK?K", call, g);
        break;
    case 29:
        line("%s %s hr qru k", s, g);
        pause_and(3, 3);
        send("73 TU SUEE");
        break;
    case 30:
        line("%s de %s qru k", s, call);
        pause_and(3, 3);
        send("TU ee");
        break;
    case 31:
        line("%s de %s qap qrx k", s, call);
        break;
    default:
        // This script is reached only with d equal to 32.
        line("%s k", s);
        pause_mod(3, 3);
        send("c qsy fone k");
        pause_mod(3, 3);
        send("ee");
        break;
    }
}

}  // namespace

// Band 4 draws channels 87 to 98 with lead 1, band 6 draws 85 to 98 with lead 2, and band 8 draws
// 42 to 62 with lead 3. For band 4 and channel 90, minute 12 gives "4190" and minute 13 gives
// "190".
void get_channel(int band)
{
    // The calling bands' ship working channels; any other band leaves str3 as it was.
    // Every third minute the channel leads with the band's figure.
    int lead;  // 1, 2 or 3 before the channel
    int ch;
    if (band == 4) {
        ch = 87 + rnd(12);
        lead = 1;
    } else if (band == 6) {
        ch = 85 + rnd(14);
        lead = 2;
    } else if (band == 8) {
        ch = 42 + rnd(21);
        lead = 3;
    } else {
        return;
    }
    if (t.wMinute % 3 == 0) std::snprintf(str3, STR_SIZE, "%d%d%d", band, lead, ch);
    else std::snprintf(str3, STR_SIZE, "%d%d", lead, ch);
}

void coast_ans_vsl(int band, const char* call, const char* place)
{
    // A ship is taken either from a general draw or from the fleet of this coast's call.
    if (cond(2)) get_vsl();
    else find_fleet(call);
    // A speed above 16 rises by 3, and any other speed becomes 18: 20 becomes 23, 14 becomes 18.
    spd = spd > 16 ? spd + 3 : 18;
    // d is drawn before the telegram test, so both paths use the same number of random draws.
    int d = rnd(DIALOGS);
    // In 200 of the 1000 millisecond values the coast sends a telegram to the ship instead. That
    // path has no channel, greeting or dialog.
    if (t.wMilliseconds % 5 == 0) {
        coast_qtc(vsl_nr, call, place);
        return;
    }
    // The channel must be written before dialog runs, because dialog copies str3 as its working
    // channel.
    get_channel(band);
    coast_greeting(call);
    wait(rnd(3));
    dialog(d, call);
}

void coast_station_ex(const char* cq, const char* call, const char* place)
{
    // t must be refreshed first, since the millisecond tests here and in coast_ans_vsl read it.
    read_clock();
    // These values are the tape's own keying, kept so the tape can return to it after the operator
    // has worked.
    const int tape_spd = spd, tape_ton = ton, tape_qsa = qsa;
    if (!cond(2)) {
        send_still(cq);
        return;
    }
    // When milliseconds are a multiple of 3, the tape runs 1 to 4 times (1 + rnd_mask(3)) before
    // the operator breaks in.
    if (t.wMilliseconds % 3 == 0) {
        int k = 1 + rnd_mask(3);
        for (int i = 0; i < k; i++) send(cq);
    }
    // The operator keys 4 words per minute faster than the tape. create_params applies the change
    // before anything more is sent.
    spd += 4;
    create_params();
    coast_ans_vsl(marine_band, call, place);
    wait(3);
    // Unless cond(10) holds, the saved keying is restored and applied again with create_params.
    // Without that, the twelve tapes would carry the operator's speed.
    if (!cond(10)) {
        spd = tape_spd;
        ton = tape_ton;
        qsa = tape_qsa;
        create_params();
        for (int i = 0; i < 12; i++) send(cq);
    }
    send_stack("");
}

void coast_station_bug(const char* cq, const char* call, const char* place)
{
    // bug() runs first, so everything coast_station_ex builds, tape and answer alike, is made
    // after it.
    bug();
    coast_station_ex(cq, call, place);
}
