// Air-force nets: weather and tactical messages, call-ups and short
// exchanges of fixed form.
#include "stations/services/military_aviation.h"

#include <cstdlib>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "traffic/compose.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

using compose::line;
using compose::say;

// raaf_a2a always calls from row 0 and draws its called station from rows 1 to 10, so the last
// row, MP8F, is never called there.
const net_row5 raaf_net_001[12] = {
    "WN8A", "WN8B", "WN8C", "WN8D", "WN8E", "WN8F", "MP8A", "MP8B", "MP8C", "MP8D", "MP8E", "MP8F",
};

// raaf_a2g sends this as the close of its signal, after the call to WN8A and a wait of 8.
const char raafqtc001[96] =
    "NR1 202030Z T BV1 GR10 = DZYQ PBAM WVAZ WDIR CXIT DXAJ NJAJ XRYB SPIT DWOD =200230/EDW +";

namespace {

// The call pairs of aeaf_msg: called station, calling station.
const char aeaf_calls[4][2][4] = {
    {"J51", "A83"}, {"D38", "K17"}, {"Y69", "C13"}, {"F78", "B23"},
};

// Two random letters, into a buffer of at least 3 bytes.
void letter_pair(char* pair)
{
    pair[0] = rand_lat();
    pair[1] = rand_lat();
    pair[2] = 0;
}

// Two letters and a digit 1-9 of the library generator.
void pol_af_call(char* call)
{
    // Each letter is 'A' + rand() % 26 and the digit is '1' + rand() % 9, so draws of 2, 25 and 4
    // give "CZ5"; the buffer needs 4 bytes.
    call[0] = static_cast<char>('A' + std::rand() % 26);
    call[1] = static_cast<char>('A' + std::rand() % 26);
    call[2] = static_cast<char>('1' + std::rand() % 9);
    call[3] = 0;
}

// The slow hand-keyed voice of the Australian calls.
void raaf_keying()
{
    // Neither RAAF call runs stn(), so these four globals are the only keying those calls set.
    spd = 15;
    ton = 1700;
    qsa = 1;
    hand = 1;
}

}  // namespace

void RAF_Main_Weather_Code()
{
    // Minute 32 is on and minute 35 off; the return comes before stn(), so no shared setting is
    // changed.
    bool on = t.wMinute <= 4 || (t.wMinute >= 30 && t.wMinute <= 34);
    if (!on) return;
    stn();
    spd = 16;
    send(group5l(2));
    for (int i = 0; i < gr; i++) send(group5f());
    send_stack(" +  QRU  ]");
}

void raf_qso(const char* ncs)
{
    stn();
    bug();
    // Voice 1 gets a tone of 1300-1599 and a speed of 20-23; voice 2 gets a fixed speed of 22.
    ton1 = 1300 + std::rand() % 300;
    spd1 = 20 + std::rand() % 4;
    spd2 = 22;
    nato_call3();  // the outstation, in str2
    // out points into str2, so the call stays valid only while nothing rewrites str2; both say
    // calls below read it.
    const char* out = str2;
    char p[3], q[3];
    letter_pair(p);
    letter_pair(q);
    say(1, "%s DE %s QSA? ZNB %s %s &ZNB %s %s K", out, ncs, p, p, q, q);
    wait(3);
    letter_pair(p);
    unsigned strength = 2u + static_cast<unsigned>(std::rand() % 3);
    say(2, "%s DE %s QSA%01u ZNB  %s %s K", ncs, out, strength, p, p);
    say(1, "OK ]");
    send_stack("");
}

void aeaf_msg(int i)
{
    // i is not checked here: it must be 0-3, the rows of aeaf_calls.
    if (t.wMinute % 3 != 0) return;
    stn();
    hand = 1;
    spd -= 3;
    const char* called = aeaf_calls[i][0];
    const char* calling = aeaf_calls[i][1];
    if (t.wSecond & 1) line("%s V %s QMM K", called, calling);
    else line("%s V %s K", called, calling);
    wait(4);
    line("%s V %s  NR 2 ii P ii T %s W 95 %02d%02d%02dA GR %d = ", called, calling, called, t.wDay, t.wHour,
         t.wMinute, gr);
    // The loop sends gr - 1 groups, so gr 10 gives 9; the close then repeats the date-time group
    // with suffix A.
    for (int g = 0; g < gr - 1; g++) send(group4f());
    compose::end(" = %02d%02d%02dA K", t.wDay, t.wHour, t.wMinute);
}

void pol_af()
{
    // An odd second, or hist at zero, returns before stn(), so nothing is changed.
    if ((t.wSecond & 1) || !hist) return;
    stn();
    spd1 -= 3;
    spd2 -= 1;
    hand = 1;
    // gr is set before the exchange so that the third line reports 5 groups.
    gr = 5;
    char a[4], b[4];
    pol_af_call(a);
    pol_af_call(b);
    // b is the called station and a the caller, each given three times.
    say(1, "%s %s %s DE %s %s %s = 631 = K", b, b, b, a, a, a);
    say(2, "%s %s %s = 619 = K", a, a, a);
    say(1, "%s = %d %02d%02d = 516 681 222 504 103 = K", a, gr, t.wHour, t.wMinute);
    say(2, "%s = K", a);
    say(1, "%s = ]", a);
    send_stack("");
    gr = 5;  // the close drew a fresh count: the entries after this one read 5
}

void rea4()
{
    if (t.wMinute % 5 != 0) return;
    spd = 21;
    ton = 1000;
    qsa = 4;
    sz = 1;
    f1();
    compose::end("REA4 REA4 = %02u%02u0 99900 11150 27627 64660 63206 10240 20169 70202 83530 93311 = REA4 K",
                  t.wDay, t.wHour);
}

void faf()
{
    if (!cond(5)) return;
    stn_ext();
    dialog1("FDC de FDC22 ZKE ZUI ZUH QSO FDC9 DJ3 ZBO 1 P FDC9 ii 1R FDC 21 K");
    dialog2("FDC22 de FDC R *");
    dialog3("FDC de FDC 9 ZKE ZUI QRN4 DJ3 ZGN FDC 22 K");
    dialog2("FDC 9 FDC22 DE FDC R QMH DJ5 +");
    send_stack("");
}

void raaf_a2g()
{
    raaf_keying();
    send("^ 2YB 2YB 2YB v WN8A +");
    wait(8);
    send_stack(raafqtc001);
}

void raaf_a2a()
{
    raaf_keying();
    compose::end("^ %s v %s +", raaf_net_001[0], raaf_net_001[1 + std::rand() % 10]);
}
