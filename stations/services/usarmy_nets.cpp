// Army fixed nets and training traffic: call-ups, QMM messages with
// indicator groups and tactical procedure messages.
#include "stations/services/usarmy_nets.h"

#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/services/military_traffic.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"

using compose::say;

namespace {

// The QMM message from the outstation o to the net control c.
void fixed_net_message(const char* o, const char* c)
{
    say(2, "%s V %s K", c, o);
    say(1, "%s V %s NR%d II P II A II %s %02d%02d%02dE %s GR%d = ", o, c, nr, c, t.wDay, t.wHour, t.wMinute, o,
        gr);
    indicator_qtc_nosend(2, gr, "");
    say(1, " = %02d%02d%02dE K", t.wDay, t.wHour, t.wMinute);
    say(2, "%s V %s R NR%d +", c, o, nr);
}

// The net control alone: its broadcast call forms.
void fixed_net_broadcast(const char* c)
{
    int k = rnd_mask(7);
    switch (k) {
    case 0:
    case 1:
    case 2: usarmy_fixed_spec_msg(c); return;
    case 3:
    case 4: compose::end(" %s QMM K", c); return;
    case 5: compose::end("VVVVVV  WAR WAR V %s %s K", c, c); return;
    case 6: compose::end("WAR V %s QHR K", c); return;
    default: compose::end("WAR WAR V %s %s K", c, c); return;
    }
}

// The net control c works the outstation o.
void fixed_net_call(const char* c, const char* o)
{
    int k = rnd(9);
    switch (k) {
    case 0:
    case 1:
    case 2: usarmy_fixed_spec_msg(o); return;
    case 3:
    case 4:
        say(1, "%s %s V %s %s QMM K", o, o, c, c);
        fixed_net_message(o, c);
        break;
    case 5: say(1, "VVVVVV  %s %s V %s %s K", o, o, c, c); break;
    case 6: say(1, "%s %s V %s %s K", c, c, o, o); break;
    case 7: say(1, "WAR WAR V %s %s K", o, o); break;
    default: say(1, "%s V %s QHR K", o, c); break;
    }
    send_stack("");
}

}  // namespace

void usarmy_fixed_net(const net_row5* net, int n)
{
    if (t.wSecond % 3 != 0 || n < 1) return;
    int keep_f1 = _f1;
    stn_ext();
    if (keep_f1) f1();
    spd2 = 16 + rnd_mask(7);
    spd1 = spd2 + 3;
    bug();

    const char* c = net[0];
    if (n == 1) {
        fixed_net_broadcast(c);
        return;
    }
    // Rows 1..n-2; with two rows the outstation is row 1.
    int row = n == 2 ? 1 : 1 + rnd(n - 2);
    fixed_net_call(c, net[row]);
}

void usarmy_fixed_spec_msg(const char* call)
{
    if (strcasecmp(call, "WVT") != 0) return;
    say(1, "< %s + %s K", usarmy_wvt_001, "WVT");
    wait(4 + rnd(3));
    compose::end("] %s", "WVT");
}

// ---- training net -------------------------------------------------------

namespace {

const char* const training_messages[3] = {usarmy_qtc_001, usarmy_qtc_002, usarmy_qtc_003};

// The net's message exchange between MB6 (voice 1) and 3MY (voice 2).
void training_message(const char* text)
{
    say(1, "3MY 3MY V MB6 MB6 & QJS & QSA QMM 1 O K");
    say(2, "MB6 V 3MY QJS 4 QSA 3  QVF K");
    say(1, "3MY V MB6 VVVVVV MB6 VVVVVV MB6 K");
    say(2, "MB6 V 3MY K");
    say(1, "3MY V MB6 ii O ii =  %s = %02d%02d%02dD K", text, t.wDay, t.wHour, t.wMinute);
    say(2, "MB6 V 3MY R +");
    say(1, "3MY V MB6 QPW +");
}

// A four-station QPA exchange: D8A, AM6, B4P and AR3 in voices 1-4.
void training_qpa()
{
    say(1, "MRM V D8A AVR XX QPA RT %02d%02dZ K", t.wHour, t.wMinute);
    say(2, "D8A V AM6 ZZ QPA BN %02d%02dZ K", t.wHour, t.wMinute);
    say(3, "D8A V B4P GG QPA QP %02d%02dZ K", t.wHour, t.wMinute);
    say(1, "AM6 B4P V D8A VV R +");
    for (int i = 0; i < 3; i++) {
        say(1, "AR3 V D8A PRL WW QPA SW %02d%02dZ K", t.wHour, t.wMinute);
        wait(6);
    }
    say(4, "D8A V AR3 TT QMG K");
    say(1, "AR3 V D8A R +");
}

// The QPA, QHF and QMF exchange between MB6 (voice 1) and S7P (voice 2).
void training_qpa_qmf()
{
    say(1, "S7P V MB6 QPA RT %02d%02dZ K", t.wHour, t.wMinute);
    say(2, "MB6 V S7P ZZ QPA BN %02d%02dZ K", t.wHour, t.wMinute);
    say(1, "S7P V MB6 GG QHF 8 K");
    say(2, "MB6 V S7P & QMF K");
    say(1, "S7P V MB6 QMF +");
}

// The stations of usarmy_net: the caller first, then the three it calls.
const char usarmy_net_calls[4][4] = {"K4R", "D2M", "F7A", "B3N"};

}  // namespace

void us_mil_tng_tfc()
{
    if (t.wSecond % 6 != 0) return;
    stn_ext();
    spd1 = 13 + rnd(6);
    spd2 = 13 + rnd(6);
    spd3 = 13 + rnd(6);
    spd4 = 13 + rnd(6);
    qsa1 = 2;
    qsa2 = qsa3 = qsa4 = 1;
    // Exchanges 0-2 pass the stored message of their number.
    int k = rnd(5);
    if (k < 3) training_message(training_messages[k]);
    else if (k == 3) training_qpa();
    else training_qpa_qmf();
    send_stack("");
}

void usarmy_net()
{
    stn_ext();
    const char* a = usarmy_net_calls[0];
    say(1, "%s %s %s V %s K", usarmy_net_calls[1], usarmy_net_calls[2], usarmy_net_calls[3], a);
    for (int i = 1; i < 4; i++) say(i + 1, "%s V %s K", a, usarmy_net_calls[i]);
    say(1, "%s V %s QMG K", usarmy_net_calls[1], a);
    say(2, "%s V %s R +", a, usarmy_net_calls[1]);
    send_stack("");
}
