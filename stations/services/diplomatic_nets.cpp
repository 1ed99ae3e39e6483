// Diplomatic nets.
#include "stations/services/diplomatic_nets.h"

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/dated_text.h"
#include "stations/services/army_nets.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

namespace {

// One of the five letters C to G, drawn fresh on each call, used as the last letter of the QA
// group.
char letter_c_to_g() { return static_cast<char>('C' + rnd(5)); }

// The Polish embassy traffic: by second and milliseconds a call-up, a
// receipt or a run of letter groups. -1 outside the minutes divisible by 3.
enum polish_kind { CALL_ODD_MS, CALL_EVEN_MS, RECEIPT, GROUPS };

int polish_diplo_kind()
{
    if (t.wMinute % 3 != 0) return -1;
    spd = 21 + rnd(6);
    qsa = 1 + rnd(2);
    // Seconds not divisible by 3 give a call-up, split by the parity of the milliseconds. Of the
    // seconds divisible by 3, odd ones (3, 9, 15...) give the receipt and even ones (0, 6, 12...)
    // give the groups. spd and qsa are set only when a kind is returned.
    if (t.wSecond % 3 != 0) return (t.wMilliseconds & 1) ? CALL_ODD_MS : CALL_EVEN_MS;
    return (t.wSecond & 1) ? RECEIPT : GROUPS;
}

// `line` is the call-up, the receipt or the end of the groups; `bye` follows
// the receipt and the groups.
void polish_diplo_send(int kind, const char* line, const char* bye)
{
    // A call-up goes out twice, 8 seconds apart, and bye is not sent; the receipt and the groups
    // send line once, then bye.
    if (kind == CALL_ODD_MS || kind == CALL_EVEN_MS) {
        send(line);
        wait(8);
        send(line);
    } else {
        if (kind == GROUPS) {
            spd -= 3;
            send_group_run_bounded(letters5, 20, 30);
        }
        send(line);
        wait(8);
        send(bye);
    }
    send_stack("");
}

}  // namespace

const char* exile_call(int code)
{
    // Negative codes are refused first, because in C++ -5 / 10 is 0 and -5 % 10 is -5. Example:
    // code 32 is net 3, row 2, giving 7Q. Code 24 asks for row 4 of a three-row net and gives
    // nullptr, as does 110, whose net 11 lies past the table.
    if (code < 0 || code / 10 >= EXILE_NETS) return nullptr;
    const exile_net& net = exile_nets[code / 10];
    if (code % 10 >= net.rows) return nullptr;
    return net.calls[code % 10];
}

void pol_gov_ldn_net_wrk(int code)
{
    const char* c = exile_call(code);
    if (!c) return;
    // When cond(2) holds, the 0530-1730 window applies; when it fails, the net works at any time.
    if (cond(2) && !ct(530, 1730)) return;
    stn();
    hand = 1;
    int kind = rnd(6);
    // str and str2 are read as hello() and vvv() leave them: str is sent first, and str2 fills the
    // first %s below.
    hello();
    vvv();
    send(str);
    wait(4);
    // QBV unless the second is odd; the chosen word is also quoted in the message header of kinds
    // 2 to 5.
    const char* q = "QBV";
    if (t.wSecond & 1) {
        q = "QBW";
        format_text(str, "^ VVVVVVVVVV %s %s QA%c HR QBW K", str2, c, letter_c_to_g());
    } else {
        format_text(str, "^ VVVVVVVVVV %s %s %s %s QA%c QBV K", str2, c, c, c, letter_c_to_g());
    }
    send(str);
    wait(4);
    const char* sign_off = "^ TKS QBT GB 88/73 GN ]";
    // kind comes from rnd(6): 0 signs off at once, 1 sends a QCL call, and 2 to 5 send a message
    // whose groups come from groups[kind - 2].
    if (kind == 0) {
        send(sign_off);
    } else if (kind == 1) {
        format_text(str, "^ QA%c %s QCL K", letter_c_to_g(), c);
        send(str);
    } else {
        // Example: nr 12 at 08:05 on day 9 with gr 30 in an even second gives ^ NR 12 QBV 0805 09
        // W 30  =, and 30 groups follow.
        format_text(str, "^ NR %d %s %02d%02d %02d W %d  = ", nr, q, t.wHour, t.wMinute, t.wDay, gr);
        send(str);
        static const group_maker groups[4] = {group4f, group5f, group4l, letters5};
        send_group_run(groups[kind - 2], gr);
        send(" + k");
        wait(8);
        send(sign_off);
    }
    send_stack("");
}

void pol_gov_ldn_net_clg(int hhmm, int code)
{
    const char* c = exile_call(code);
    if (!c || !ct(hhmm, hhmm + 10)) return;
    stn();
    hand = 1;
    hello();
    vvv();
    send(str);
    wait(2);
    // The call is keyed five times before str2, and the QBG number is 1 + rnd(20); odd seconds
    // pick QBW, even ones QBV.
    format_text(str,
                (t.wSecond & 1) ? "^ VVVVVVVVVV %s %s %s %s %s %s QAB QBW QBG %02d VVVVVVV K                "
                                : "^ VVVVVVVVVV %s %s %s %s %s %s QAB QBV QBG %02d VVVVV K                ",
                c, c, c, c, c, str2, 1 + rnd(20));
    send_times(str, 2);
    send_stack("");
}

void italian_diplo()
{
    if (t.wSecond % 5 != 0) return;
    stn();
    // Two five-letter groups are copied into str2 and str3 so the same pair can be sent twice in
    // the closing line.
    format_text(str2, "%s", group5l(2));
    format_text(str3, "%s", group5l(2));
    // Minutes divisible by 4 send only the query; other minutes send gr + 10 letter groups, then
    // the time and the group pairs.
    if (t.wMinute % 4 == 0) {
        send("QSA NO QSP ESTERI? K");
    } else {
        send_group_run(letters5, gr + 10);
        format_text(str, " = =  %02d%02d  %s %s  %s %s  = + + K", t.wHour, t.wMinute, str2, str3, str2, str3);
        send(str);
    }
    send_stack("");
}

void diplo_simplex(const char*, const char* b, const char* c)
{
    stn();
    if (t.wSecond % 3 != 0) return;
    format_text(str, "%s K", b);
    dialog1(str);
    format_text(str, "%s %s QSA4 ERE NIL QRU? K", b, c);
    dialog2(str);
    format_text(str, "%s NIL TKS 73 ]EE", c);
    dialog1(str);
    dialog2("]ee");
    wait(2);
    send_stack("");
}

// Speed drops 2 below the current value; one of the six stored cables is chosen by
// rnd(US_DIPLO_CABLES) and handed to send_cond.
void us_diplo_qtc()
{
    spd -= 2;
    send_cond(us_diplo_cables[rnd(US_DIPLO_CABLES)]);
}

void polish_diplo(const char* call)
{
    int kind = polish_diplo_kind();
    switch (kind) {
    case CALL_ODD_MS: format_text(str2, "%s  %s  K", call, call); break;
    case CALL_EVEN_MS: format_text(str2, "%s  %s  QTC K", call, call); break;
    case RECEIPT: format_text(str2, "%s WITAM QSL NR %d  HR NIL K", call, nr); break;
    case GROUPS: format_text(str2, " + DE %s NIL K", call); break;
    default: return;
    }
    // The receipt gets its own farewell; call-ups never send bye inside polish_diplo_send.
    polish_diplo_send(kind, str2, kind == RECEIPT ? "r tks do milego ]ee" : "tks om u nas pogoda fb 73 gb ] ee");
}

void polish_diplo2(const char* a, const char* b)
{
    int kind = polish_diplo_kind();
    switch (kind) {
    case CALL_ODD_MS: format_text(str2, "%s  %s  %s  de  %s  %s  k", a, a, a, b, b); break;
    case CALL_EVEN_MS: format_text(str2, "%s  de  %s  QTC K", a, b); break;
    case RECEIPT: format_text(str2, "%s de %s WITAM QSL NR %d  HR NIL K", a, b, nr); break;
    case GROUPS: format_text(str2, " +  %s DE %s NIL K", a, b); break;
    default: return;
    }
    polish_diplo_send(kind, str2,
                      kind == RECEIPT ? "r tks om do milego ]ee" : "tks om u nas pogoda temp 27 c fb nw 73 gb ] ee");
}

void pol_diplo_old()
{
    stn();
    bug();
    dialog1("SR7 SR7 de 5CM 5CM qrk? k");
    dialog2("5CM de SR7 qrk 8 qsa 4 gm hr qtc k");
    dialog1("k");
    stn2();
    // W counts gr + 30: the 44444 group plus the gr + 29 figure groups of the run. gr 10 gives W
    // 40.
    format_text(str2, "= = nr %d w %d = 44444 ", nr, gr + 30);
    send(str2);
    send_group_run(group5f, gr + 29);
    send(" + k");
    wait(2);
    dialog1("tks hr nil vy 73 k");
    dialog2("gb tks gb ] ] ee");
    send_stack("");
}

void iranian_diplo()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd -= 3;
    qsa = 2;
    send_group_run_bounded(group3l, 10, 80);
    send(" + K");
    wait(6);
    send_stack("NIL ]EE");
}

void portuguese_diplo()
{
    qtc_5f();
}

void british_diplo_old()
{
    stn();
    // Index of the one letter group that is held during the run, so station a can repeat it when
    // asked.
    int k = rnd(gr - 1);
    char a[4] = {'2', rand_fig(), rand_lat(), 0};
    char b[4] = {'2', rand_fig(), rand_lat(), 0};
    format_text(str, "%s qrk? k", a);
    dialog1(str);
    format_text(str, "%s qrk 4 qsa 4 k", b);
    dialog2(str);
    stn1();
    held_text figures = hold(group5f());
    format_text(str2, "%s = nr %d jtrp gr %d = %s", a, nr, gr + 30, figures.text);
    send(str2);
    held_text kept{};
    for (int i = 0; i < gr + 29; i++) {
        const char* g = letters5();
        if (i == k) kept = hold(g);
        send(g);
    }
    send(" +k");
    wait(2);
    // Odd seconds add a request from b for group k, and a's repeat of the held group, before b's
    // receipt.
    if (t.wSecond & 1) {
        format_text(str, "%s  gr %d ? k", b, k);
        dialog2(str);
        format_text(str, "%s gr %d = %s + k", a, k, kept.text);
        dialog1(str);
    }
    format_text(str, "%s r nr %d k", b, nr);
    dialog2(str);
    dialog1("]");
    send_stack("");
}

void vietnamese_diplo()
{
    stn();
    send_stack((t.wSecond & 1) ? "WEJ KKU KUW   JUM WT WD KVX k" : "NIL QRX 14R3O + ]ee");
}

void snn299()
{
    spd = 27;
    ton = 1000;
    qsa = 4;
    send_stack_f1("VVV DE SNN299 PSE GA");
}

void cuban_diplo(const char* call)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    spd += 10;
    ton += 300;
    qsa = 2;
    static const dated_text forms[4] = {
        {"CLP1 CLP1 CLP1 DE %s %s K", "S S"},
        {"CLP1 CLP1 CLP1 DE %s %s QSA? K", "S S"},
        {"CLP1 DE %s K", "S"},
        {"DE %s K", "S"},
    };
    // Every form fills all its S fields with call; one of the four forms is drawn with rnd(4).
    send_dated(forms[rnd(4)], 0, call);
    send_stack("");
}

void bul_emba(const char* call)
{
    if (t.wMinute % 3 != 0) return;
    stn();
    // Odd seconds send the plain call-up; even seconds add ZOH with a figure from 1 + rnd(4).
    if (t.wSecond & 1) format_text(str, "DOR DOR DOR DE %s %s K", call, call);
    else format_text(str, "DOR DOR DOR DE %s %s ZOH%d K", call, call, 1 + rnd(4));
    send(str);
    send_stack("");
}

void managua_msg()
{
    spd = 19;
    ton = 1700;
    qsa = 1;
    bug();
    send(qtc_managua_001);
    send_stack("");
}

void algerian_diplo(const char* call)
{
    spd = 19;
    ton = 1500;
    qsa = 2;
    bug();
    format_text(str, "7RQ20 DE %s %s SLM MSG K", call, call);
    send(str);
    send_stack("");
}

void german_diplo()
{
    if (t.wSecond % 3 != 0) return;
    stn();
    send((t.wMinute & 1) ? "NW NIL AWDH ] EE" : "QRU AWDH ] EE");
    send_stack("");
}

void morrocan_diplo(const char* a, const char* b)
{
    if (t.wSecond % 3 != 0) return;
    stn();
    qsa = 2;
    spd = 19;
    // The minute tests run in order. A minute divisible by 5, even an odd one such as 15, gets the
    // call-up and QSY. Other odd minutes send the stored letter, and even ones send a bounded run
    // of figure groups. All three branches close with + de b nil k.
    if (t.wMinute % 5 == 0) {
        format_text(str, "%s %s %s DE %s %s %s K", a, a, a, b, b, b);
        send(str);
        wait(6);
        send("SLM QSY F4 QRM K");
    } else if (t.wMinute & 1) {
        fill_dated(str2, STR_SIZE, morrocan_diplo_001, '%');  // keyed as the national letter
        send(str2);
    } else {
        send_group_run_bounded(group5f, 10, 50);
    }
    format_text(str, " + de %s nil k", b);
    send(str);
    wait(6);
    send_stack("]ee");
}

void albanian_diplo(const char* call)
{
    stn();
    qrh = 1;
    format_text(str, "VVVV VVVV CQ DE %s %s K", call, call);
    send(str);
    wait_random(4, 4);
    send("QRK ?");
    wait_random(4, 4);
    format_text(str, "NR34867 34868 34869 GR %d %02d %02d%02d 61/333 =", gr, t.wDay, t.wHour, t.wMinute);
    send(str);
    send_group_run(group5f, gr + 29);
    send_stack(" + k");
}

void nor_diplo(const char* call)
{
    if (t.wMinute % 4 != 0) return;
    stn();
    // An empty call sends only the weather question in place of the LJA20 exchange.
    if (call[0] == 0) {
        send("fb om hw wx?");
    } else {
        format_text(str, "LJA20 LJA20 LJA20 DE %s %s %s K", call, call, call);
        dialog1(str);
        format_text(str, "%s de LJA20 GD QSA4 QTC? K", call);
        dialog2(str);
        dialog1("GD HR QTC1 PSE * *");
    }
    send_stack("");
}
