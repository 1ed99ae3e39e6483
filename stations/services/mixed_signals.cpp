// Stations of no larger family: artillery, interference, markers, a port
// station, the British army nets, the 220 m band and the island radio VSZ.
#include "stations/services/mixed_signals.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/vessels.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// Each row holds three letters and a NUL. british_army reads only rows 0..n-1 of the table it is
// given and uses row 0 as the control, so the n a caller passes decides how many of these rows are
// ever heard.
const char british_army_div_net_1[BRITISH_ARMY_DIV_NET_1_ROWS][4] = {
    "BAT", "ILR", "YUK", "JED", "HZA", "PVO", "KXM", "RQD", "WEG", "OLZ", "FNU", "CTB", "GYS", "MVA",
    "UPH", "DRW", "QIE", "ZKO", "NBF", "SUX", "EWJ", "LQC", "TGN", "AHV", "YMR", "XDP", "CJL", "VUO",
    "HRE", "PWB", "IKS", "BNZ", "OTF", "GDM", "RYU", "FAQ", "MZW", "UJI", "EXK", "LCG", "WVN", "KOA",
};
const char british_army_div_net_2[6][4] = {"IKY", "BGK", "EXT", "DFZ", "HVQ", "YNK"};
const char british_army_div_net_3[6][4] = {"HZA", "FKU", "PLY", "LBN", "TCF", "IQV"};
const char british_army_div_net_4[6][4] = {"BFK", "SER", "LWM", "IDV", "TAN", "XPH"};
const char british_army_div_net_5[6][4] = {"SET", "ORK", "PQM", "BIG", "FWL", "HYD"};
const char british_army_div_net_6[6][4] = {"XGA", "HKR", "FCD", "IZO", "BVN", "LUM"};
const char british_army_div_net_7[6][4] = {"YAZ", "BRG", "HCU", "PXL", "IFN", "JMQ"};
// These two army nets put a two-letter control in row 0, while their outstation rows keep three
// letters.
const char british_army_army_net_8[5][4] = {"NC", "DSL", "BFA", "HJK", "PWG"};
const char british_army_army_net_9[4][4] = {"BK", "SAN", "BZC", "PMI"};

// Only wave_220 reads this table. It picks a row with std::rand() % WAVE_220_VSL_ROWS and sends
// that call three times.
const char wave_220_vsl[WAVE_220_VSL_ROWS][5] = {
    "GDKC", "GJPK", "GKDM", "GMVX", "GJSC", "GJSB", "GJQF", "GFQY",
    "GJQL", "GJQK", "GLCD", "GLCB", "GDRL", "GDQS", "GFNZ",
};

// port_3000 and port_3000_qra must stay in step row by row. port_wave draws one index and reads
// both tables with it, so row 2 pairs VUS with MADRAS.
const char port_3000[PORT_3000_ROWS][5] = {"VIA", "VTN", "VUS", "VVE", "VWF"};
const char port_3000_qra[PORT_3000_ROWS][16] = {"ADELAIDE", "COCHIN", "MADRAS", "CHITTAGONG", "BOMBAY"};

namespace {

// One station of VSZ's lists and the range of its message count.
struct listed_station {
    const char* call;
    // This is the smallest count. For ZJU in ellice (least 3, span 7), a draw of 4 prints 7.
    int least;
    int span;  // the count is least + draw % span
};

// A call may sit in more than one list with different ranges. ZJU is in ellice with 3 and 7, and
// in overseas with 2 and 5.
const listed_station ellice[] = {
    {"ZJU", 3, 7},   {"ZJU22", 1, 3}, {"ZJU23", 1, 5}, {"ZJU24", 1, 4}, {"ZJU25", 1, 3},
    {"ZJU26", 1, 3}, {"ZJU27", 1, 5}, {"ZJU28", 1, 5}, {"ZJU29", 1, 5},
};
const listed_station northern_gilberts[] = {
    {"VSZ32", 1, 3}, {"VSZ33", 1, 3}, {"VSZ34", 1, 3}, {"VSZ35", 1, 3}, {"VSZ36", 1, 3}, {"VSZ37", 1, 3},
};
const listed_station southern_gilberts[] = {
    {"VSZ23", 1, 3}, {"VSZ24", 1, 3}, {"VSZ25", 1, 3}, {"VSZ26", 1, 3}, {"VSZ27", 1, 3},
    {"VSZ28", 1, 3}, {"VSZ29", 1, 3}, {"VSZ30", 1, 3}, {"VSZ31", 1, 3},
};
const listed_station overseas[] = {
    {"VKT", 2, 7},   {"VPD", 2, 7},   {"VQJ", 1, 5}, {"VQK", 1, 4}, {"VQN22", 1, 3},
    {"VQN23", 1, 3}, {"ZIT", 2, 5},   {"ZJU", 2, 5}, {"ZQD", 2, 5},
};

// Ties a list to the value t.wHour must equal for tarawa_tfc_list to send it, the text that heads
// the line, and the table the line walks.
struct traffic_list {
    int hour;
    const char* heading;
    const listed_station* stations;
    int count;
};

// Takes the array by reference, so N is its length and count cannot drift from the table the way a
// hand-written count could.
template <int N>
constexpr traffic_list list(int hour, const char* heading, const listed_station (&s)[N])
{
    return {hour, heading, s, N};
}

// tarawa_tfc_list walks this in order and sends the first entry whose hour matches, so a second
// entry with the same hour would never be sent. overseas serves both hour 0 and hour 3 under the
// bare heading.
const traffic_list vsz_lists[] = {
    list(19, "= gd hr tfc for ellice islands =", ellice),
    list(21, "= gd hr tfc for northern gilberts islands =", northern_gilberts),
    list(22, "= gd hr tfc for southern gilberts islands =", southern_gilberts),
    list(0, "= gd hr tfc for", overseas),
    list(3, "= gd hr tfc for", overseas),
};

// The voice of an outstation: speed 14..20, a tone of 700..1399 when it
// draws one, strength 1..3.
void outstation_voice(bool own_tone)
{
    spd2 = 14 + rnd(7);
    // When own_tone is false, ton2 keeps whatever it held before. british_army relies on this on
    // its single-outstation path.
    if (own_tone) ton2 = 700 + rnd(700);
    qsa2 = 1 + rnd(3);
}

}  // namespace

void asp()
{
    // Three of every four seconds queue nothing, so this message only appears when t.wSecond is 0,
    // 4, 8 and so on.
    if (t.wSecond % 4 != 0) return;
    stn();
    // The speed is three below the one stn() just set.
    spd -= 3;
    char call[8];
    compose::copy(call, sizeof call, call4l());
    char grid = static_cast<char>('A' + rnd(26));
    int first = rnd(999);
    int second = rnd(999);
    char line[STR_SIZE];
    // Odd minutes give the village wording and even minutes the river wording. The reference
    // prints grid, then second, then first, and F closes with the current hour and minute, so
    // 14:07 gives F 1407.
    format_text(line,
                t.wMinute & 1
                    ? "A %s  B GUN POSITION %c%02d%02d  C ASP  D LIGHT AA  E NOT S OF VILLAGE  F %02d%02d +"
                    : "A %s  B GUN POSITION %c%02d%02d  C ASP  D LIGHT AA  E NOT N OF RIVER  F %02d%02d +",
                call, grid, second, first, t.wHour, t.wMinute);
    send_stack(line);
}

void undef_qrm()
{
    // There is no stn() call here: speed, tone and strength are fixed values on every call.
    spd = 300;
    ton = 1500;
    f1();
    qsa = 0;
    send_still("ZZZZZZZZZZZZZZZ");
}

void olx()
{
    ton = 1300;
    qsa = 2;
    // The traffic branch needs an even hour and minute 0..14, such as 10:05. At 11:05 or 10:20 the
    // marker goes out instead.
    if (t.wHour % 2 == 0 && t.wMinute < 15) {
        spd = 24;
        send("OLX NW HR QTC NR ");
        // The count is 10 + std::rand() % 40, so it lies in 10..49.
        qtc5f(nr, 10 + std::rand() % 40);
        send_stack(" + DE OLX ");
        return;
    }
    spd = 26;
    send_still("VVV VVV VVV DE OLX OLX                     ");
}

void wpc()
{
    // Only seconds divisible by 3 queue the call, and wait(rnd(10)) delays it by a drawn amount.
    if (t.wSecond % 3 != 0) return;
    spd = 15;
    ton = 1400;
    qsa = 2;
    wait(rnd(10));
    send_stack("WPC");
}

void port_wave(int f)
{
    stn();
    // __vsl is overwritten before the frequency test, so even an f with no ports replaces the ship
    // name.
    compose::copy(__vsl, sizeof __vsl, old_vsl[std::rand() % OLD_VSL_ROWS]);
    const char* q = t.wMinute & 1 ? "QTP" : "QTO";
    if (f != 3000) return;  // no other port is known
    // nr keeps the drawn port row after the call.
    nr = rnd(PORT_3000_ROWS);
    const char* port = port_3000[nr];
    const char* place = port_3000_qra[nr];
    char line[STR_SIZE];
    // Odd seconds send QTP or QTO (chosen by the minute's parity) with the place. Even seconds
    // send QTH with the place.
    if (t.wSecond & 1) format_text(line, "%s %s DE %s %s %s %s K", port, port, __vsl, __vsl, q, place);
    else format_text(line, "%s %s DE %s %s QTH %s K", port, port, __vsl, __vsl, place);
    send_stack(line);
}

void british_army(const char (*net)[4], int n)
{
    // Odd minutes, and nets of fewer than two rows, queue nothing. With n of 2 the only outstation
    // is row 1.
    if (t.wMinute % 2 != 0 || n < 2) return;
    stn();
    spd1 = 17;
    qsa1 = 3;
    const char* ncs = net[0];
    char line[STR_SIZE];
    // Odd seconds work every outstation 1..n-1 in turn. The control calls in voice 1 and the
    // outstation answers in voice 2 with its own drawn speed, tone and strength.
    if (t.wSecond & 1) {
        for (int i = 1; i < n; i++) {
            format_text(line, "^ %s %s V %s %s ] +", net[i], net[i], ncs, ncs);
            dialog1(line);
            outstation_voice(true);
            format_text(line, "^ %s %s V %s %s +", ncs, ncs, net[i], net[i]);
            dialog2(line);
            wait(2);
        }
    } else {
        // The even-second path works one outstation. The + 1 moves a draw of 0 onto row 1, so row
        // 0, the control, is not picked.
        const char* k = net[1 + rnd(n - 1)];
        qsa1 = 0;
        format_text(line, "^ %s %s V %s %s ] +", ncs, ncs, k, k);
        dialog1(line);
        outstation_voice(false);
        format_text(line, "^ ! ! V %s %s %c2 ii X 599 +", ncs, ncs, 0x14);
        dialog2(line);
        // After stn1() the control sends its call and then the outstation's call eleven times,
        // ended by +.
        stn1();
        format_text(line, "^ %s %s V ", ncs, ncs);
        send(line);
        format_text(line, "%s  ", k);
        send_times(line, 11);
        send("+");
    }
    // This empty send_stack closes the signal of both branches.
    send_stack("");
}

void wave_220()
{
    stn();
    spd = 18;
    // Any row can be drawn; for example, rand 32 gives row 2, GKDM.
    const char* ship = wave_220_vsl[std::rand() % WAVE_220_VSL_ROWS];
    char line[STR_SIZE];
    format_text(line, "< <  %s %s %s K", ship, ship, ship);
    send_stack(line);
}

void tarawa_tfc_list()
{
    spd = 21;
    ton = 1800;
    qsa = 0;
    // The CQ header goes out three times at any hour; only the list depends on t.wHour.
    send_times("CQ CQ CQ DE VSZ VSZ VSZ HR TFC LIST *            ", 3);
    for (const traffic_list& l : vsz_lists) {
        if (t.wHour != l.hour) continue;
        // len counts the characters put into str. Each snprintf adds the length it would have
        // written, so once len reaches STR_SIZE both the loop and the closing text stop.
        size_t len = static_cast<size_t>(format_text(str, "%s", l.heading));
        for (int i = 0; i < l.count && len < STR_SIZE; i++) {
            const listed_station& s = l.stations[i];
            // Each count is least plus a draw. For VSZ32 (least 1, span 3), a draw of 2 prints 3.
            len += static_cast<size_t>(std::snprintf(str + len, STR_SIZE - len, "  %s  %d ", s.call, s.least + rnd(s.span)));
        }
        if (len < STR_SIZE) std::snprintf(str + len, STR_SIZE - len, " + =  ZAP ZOH? K");
        send_stack(str);
        // Only the first matching list is sent. Hours with no list end with an empty send_stack
        // instead.
        return;
    }
    send_stack("");
}
