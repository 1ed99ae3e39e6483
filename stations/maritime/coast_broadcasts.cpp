// Coast broadcasts: CQ calls, announcements, traffic lists, the GKB operator,
// port and small coast stations and the taking of weather observations.
#include "stations/maritime/coast_broadcasts.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Set by tfc_anmt and cleared by tfc_list. While it is set, tfc_list leaves out its own CQ call,
// so an announcement and the list that follows it form one broadcast.
int anm_sent;

// gkb_opchat appends marine_band / 2 to a prefix to form the call it names: "GKH" with band 6
// gives "GKH3".
const char gkb_tx[6][5] = {"GKG", "GKH", "GKI", "GKJ", "GKK", "GKM"};

namespace {

const int LISTED_ROWS = VSL_ROWS - 1;  // the lists walk rows 0..1855
const int GM_REDRAWS = 200;            // bound of gkb_opchat's search for a British ship

// Call signs starting with G or M count as British.
int british(int row) { return vsl[row][0] == 'G' || vsl[row][0] == 'M'; }

}  // namespace

void tfc_anmt(const char* text)
{
    send_times(text, 2);
    anm_sent = 1;
}

// An n of 0 or less counts as 1. Each row is listed with a chance of 1 in 4n, so n = 2 gives 1 in
// 8, and half the time the next row is skipped as well. A style other than 1..3 lists nothing but
// still makes a draw for every row.
void tfc_list(int style, int n, const char* call)
{
    if (n < 1) n = 1;
    if (!anm_sent) {
        format_text(str, "CQ CQ CQ DE %s %s %s TFC LIST *            ", call, call, call);
        send_times(str, 3);
        wait(2);
    }
    send("HR TFC LIST = QTC FOR ");
    for (int i = 0; i < LISTED_ROWS; i++) {
        if (myrand() % static_cast<uint32_t>(4 * n) != 0) continue;
        make_current(i);
        int row = i;
        if ((i + myrand()) & 1) i++;
        switch (style) {
        case 1: format_text(str, "%s %s ", vsl[row], vsl[row]); break;
        case 2: format_text(str, "%s/%s ", qra[row], vsl[row]); break;
        case 3: format_text(str, "%s ", vsl[row]); break;
        default: continue;
        }
        send(str);
    }
    format_text(str, " = + DE %s PSE K", call);
    send(str);
    wait(4);
    send_stack("");
    anm_sent = 0;
}

// Rows are drawn with a chance of 1 in 16. At an even hour the list opens with GBTT, and each
// drawn row starts a run over British rows, two apart and sometimes up to two more, which stops at
// the first other row. At an odd hour, British rows are passed over and the next other row is
// listed.
void gkb_tfc_list()
{
    send_times("CQ CQ CQ DE GKB GKB GKB QSX 4 6 8 12 16 AND 22 = TFC LIST =            ", 2);
    wait(2);
    send("= TFC LIST =  ");
    // Read once, because the draws below refresh t and could change the hour in the middle of the
    // list.
    int even_hour = t.wHour % 2 == 0;
    if (even_hour) send("GBTT ");
    for (int i = 0; i < LISTED_ROWS; i++) {
        if (rnd_mask(15) != 0) continue;
        if ((i + myrand()) & 1) i++;
        if (even_hour) {
            while (i < LISTED_ROWS && british(i)) {
                uint32_t r = myrand();
                const char* tag = "";
                // The /RTT test comes first, so i + r = 35 gives /RTT and 15 gives /QRJ.
                if ((r + i) % 7 == 0) tag = "/RTT";
                else if ((i + r) % 5 == 0) tag = "/QRJ";
                format_text(str, "%s%s ", vsl[i], tag);
                send(str);
                i += 2;
                if ((i + r) & 1) i += static_cast<int>(r % 3);
            }
        } else {
            while (i < LISTED_ROWS && british(i)) i++;
            if (i < LISTED_ROWS) {
                format_text(str, "%s ", vsl[i]);
                send(str);
            }
        }
    }
    send(" + DE GKA +");
    wait(4);
    send_stack("");
}

// d is marine_band / 2, so band 4, 6 or 8 sends ships to channel 2, 3 or 4. The CQ goes out only
// on odd minutes. Five ships are called with consecutive QRY numbers starting from 2..31. Unless
// cond(7) holds (5 of 32 draws), a ship is redrawn up to GM_REDRAWS times until it is British, so
// running out of tries still leaves another flag.
void gkb_opchat(const char* cq)
{
    int d = marine_band / 2;
    if (t.wMinute & 1) send_times(cq, 2);
    hello();
    int q = 2 + rnd(30);
    for (int k = 0; k < 5; k++) {
        get_vsl();
        if (!cond(7))
            for (int tries = 0; tries < GM_REDRAWS && !(__vsl[0] == 'G' || __vsl[0] == 'M'); tries++)
                get_vsl();
        format_text(str, "%s DE GKB %s QRY %d QSY %s%d K", __vsl, str2, q, gkb_tx[rnd(5)], d);
        send(str);
        q++;
        wait(3);
        send("tu ee");
        wait(5);
    }
    send_times(cq, 5);
    send_stack("");
}

void send_cq(const char* call)
{
    // Waits 0 or 1 before the call.
    wait(rnd_mask(1));
    format_text(str, "CQ CQ CQ DE %s %s %s K", call, call, call);
    send_stack(str);
}

void send_cq_anm(const char* call, const char* text)
{
    // Waits 0..2 before the call.
    wait(rnd(3));
    format_text(str, "CQ CQ CQ DE %s %s %s %s", call, call, call, text);
    send_stack(str);
}

void send_cq_anm_bug(const char* call, const char* text)
{
    bug();
    wait(rnd_mask(1));
    format_text(str, "CQ CQ CQ DE %s %s %s %s", call, call, call, text);
    send_stack(str);
}

void send_cq_anm_2x2(const char* call, const char* text)
{
    wait(rnd(3));
    format_text(str, "CQ CQ DE %s %s %s", call, call, text);
    send_stack(str);
}

void nav_wng_anm(const char* call)
{
    format_text(str, "CQ CQ CQ DE %s %s %s NX *            ", call, call, call);
    send_times(str, 3);
    send_stack("");
}

// Sets a fixed speed, tone and strength 5 over whatever the band plan chose.
static void pch_loop(const char* text)
{
    spd = 21;
    ton = 1111;
    qsa = 5;
    send_still(text);
}

void pch_blind()
{
    pch_loop("CQ CQ CQ DE PCH PCH PCH = BLIND TFC QSW 4250/8622/12768/17103/22575 *            ");
}

void pch_px()
{
    pch_loop("CQ CQ CQ DE PCH PCH PCH = PX QSW 4250/8622/12768/17103/22575 *            ");
}

void jap_fishery(const char* call, int mhz)
{
    bug();
    hello();
    format_text(str, "CQ CQ CQ DE %s %s  %s QRU? HR QRU QSX %d MHZ PSE K", call, call, str2, mhz);
    send_stack(str);
    send_stack("");
}

void port_radio(const char* port)
{
    // Speed is 17..26, and qsa 1 shows one meter mark.
    spd = 17 + rnd(10);
    qsa = 1;
    get_vsl();
    format_text(str, "%s DE %s K", __vsl, port);
    send(str);
    wait(6 + rnd(3));
    send("ok ur qth nw ? k");
    wait(8 + rnd(3));
    send("ok qsl k");
    wait(4 + rnd(3));
    send_stack("ee");
}

// Runs only when the second is a multiple of 3. A mode above 127 adds bug(). Modes 1 and 129 hand
// over to rcvg_obs_msg, and mode 0 plays one of two short exchanges chosen by second parity. Any
// other mode, 128 included, ends after the greeting.
void small_coast_station(const char* coast, int mode)
{
    if (t.wSecond % 3 != 0) return;
    get_vsl();
    coast_greeting(coast);
    hand = 1;
    if (mode > 127) bug();
    if (mode == 1 || mode == 129) {
        rcvg_obs_msg(coast);
        return;
    }
    if (mode != 0) return;
    if (t.wSecond % 2 == 0) {
        format_text(str, "%s DE %s QRJ OK QSS? K", __vsl, coast);
        send(str);
        wait(4 + rnd_mask(3));
        send_stack("= ee");
        return;
    }
    format_text(str, "?? DE %s K", coast);
    send(str);
    wait(4 + rnd_mask(3));
    format_text(str, "%s DE %s %s nil K", __vsl, coast, str2);
    send(str);
    wait(6 + rnd_mask(3));
    send_stack(t.wMinute & 1 ? "gb tu ee" : "73 tu ee");
}

void rcvg_obs_msg(const char* coast)
{
    // Only in hours divisible by 3. The draws below refresh t, so the later minute and second
    // tests read the clock as it stands at that step, not at the start.
    if (t.wHour % 3 != 0) return;
    get_vsl();
    fleet_style(__vsl);
    coast_greeting(coast);
    // cond(2) holds on half the draws.
    if (!cond(2)) {
        send("CFM HR QSP OBS K");
        wait(4 + rnd(3));
        send("QRV K");
    } else {
        format_text(str, "%s DE %s %s QRV K", __vsl, coast, str2);
        send(str);
    }
    wait(6 + rnd_mask(3));
    if (t.wMinute % 3 == 0) {
        send("ii QRA? K");
        wait(5 + rnd_mask(3));
    }
    wait(8 + rnd_mask(7));
    if (t.wSecond % 4 == 0) {
        send("\" RPT AA BBXX K");
        wait(8 + rnd_mask(7));
    }
    // A long pause of 20..39 while the observation is taken.
    wait(20 + rnd(20));
    if (t.wSecond & 1) {
        format_text(str, "%s de %s qsl k", __vsl, coast);
        send(str);
        wait(3);
        send_stack("73 tu ee");
    } else {
        format_text(str, "de %s rrr k", coast);
        send(str);
        wait(3);
        send_stack("73 gb tu ee");
    }
}

void uscg(const char* coast)
{
    int m = t.wMinute;
    if ((m >= 14 && m <= 18) || (m >= 44 && m <= 48)) return;
    bug();
    get_vsl();
    hello();
    if ((m >= 10 && m <= 13) || (m >= 40 && m <= 43)) {
        format_text(str, "^ %s de %s %s pls call us again after sp +", __vsl, coast, str2);
        send_stack(str);
    } else if (t.wHour % 3 == 0) {
        rcvg_obs_msg(coast);
    } else if (cond(2)) {
        small_coast_station(coast, 0);
    } else {
        format_text(str, "cq cq cq de %s %s %s %s qsp amver and obs + k", coast, coast, coast, str2);
        send_stack(str);
    }
}
