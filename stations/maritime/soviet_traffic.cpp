// Soviet merchant traffic: ship radiograms in Moscow time, the coast's blind
// broadcast, the tracking net and the river fleet.
#include "stations/maritime/soviet_traffic.h"

#include <cstdio>
#include <cstdlib>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/telegram_fill.h"
#include "stations/maritime/soviet_names.h"
#include "stations/maritime/vessels.h"

namespace {

// Rows of the Soviet-ship table that the blind broadcast draws: the last one
// has a name but no call.
const int BLIND_ROWS = 137;

// Values of the radiogram being composed.
struct radiogram_fill {
    // The resolver has no context argument, so the values of the radiogram being built pass
    // through the file-scope rf. russian_vsl sets every field before it calls fill_telegram.
    const char* call;
    const char* addressee;
    const char* signature;
    int d1, m1;
};
radiogram_fill rf;

int radiogram_value(const char* c, int len, fill_value* v)
{
    // Both members are cleared first, so a text code leaves number at 0 and a number code leaves
    // text null; fill_telegram uses a null text to mean "print the number".
    v->text = nullptr;
    v->number = 0;
    if (is_code(c, len, "A")) v->text = rf.addressee;
    else if (is_code(c, len, "B")) v->text = rf.signature;
    else if (is_code(c, len, "S")) v->text = rus_qtc_sender[rnd_mask(31)];
    else if (is_code(c, len, "D1")) v->number = rf.d1;
    else if (is_code(c, len, "M1")) v->number = rf.m1;
    else if (is_code(c, len, "C")) v->text = rf.call;
    else if (is_code(c, len, "NR")) v->number = nr;
    else return clock_field(c, len, v);
    return 1;
}

}  // namespace

void russian_vsl()
{
    stn();
    spd += 7;
    vsl_nr = rnd(RUS_VSL_ROWS);
    rf.call = rus_vsl_cs[vsl_nr];
    const char* name = rus_vsl_qra[vsl_nr];
    int v = rnd(RUS_VSL_VARIANTS);

    // Variants 9 and 10 are blind-traffic requests without a header, so only variants 0 to 8 get
    // the header line. nr % 64 + 1 gives 1 to 64; for example, nr 130 gives 3.
    if (v < 9) {
        if (v == 7) format_text(str, "NW FM T/H %s/%s SVC %d t$k", name, rf.call, nr % 64 + 1);
        else format_text(str, "NW FM T/H %s/%s NR%d >", name, rf.call, nr % 64 + 1);
        send(str);
    }
    rf.addressee = rus_qtc_name[rnd(RUS_QTC_NAMES)];
    rf.signature = rus_qtc_sender[rnd(RUS_QTC_NAMES)];
    int d4, m4;
    // arrival_date fills d1 and m1 for the D1 and M1 codes of variant 7; d4 and m4 are not used.
    arrival_date(&rf.d1, &rf.m1, &d4, &m4);

    // The body and its field codes are taken at the same index v, so the conversions of body v
    // consume the codes of fields v in order.
    fill_telegram(str, STR_SIZE, rus_vsl_body[v], rus_vsl_fields[v], radiogram_value);
    send(str);
    if (v < 9) send(" = + ?K");
    wait(5 + rnd_mask(3));
    spd += 5;
    if (t.wMinute % 2 == 0) format_text(str, "R NIL 73 GB SU DE %s EE", rf.call);
    else format_text(str, "EN SPB OMIK NIL 73 DE %s ]EE", rf.call);
    // The sign-off goes out by send_stack; rus_blind_tfc, which leaves its signal open, never
    // calls it.
    send_stack(str);
}

void rus_blind_tfc()
{
    int ship[RUS_QTC_STORED];
    for (int& k : ship) {
        // Ships are drawn independently, so the same row can appear more than once in one
        // broadcast.
        k = rnd(BLIND_ROWS);
        format_text(str, "%s  %s  1  ", rus_vsl_cs[k], rus_vsl_cs[k]);
        send(str);
    }
    send(" +  NW BLIND =");
    wait(2);
    spd = 30;
    // Message i always pairs stored text i with check i; the drawn ship supplies only the call,
    // the name and the number.
    for (int i = 0; i < RUS_QTC_STORED; i++) {
        wait(2);
        nr = 10 + rnd(889);
        const char* call = rus_vsl_cs[ship[i]];
        char addressee[64];
        // snprintf cuts the addressee line at 63 characters if the name and surname are long.
        std::snprintf(addressee, sizeof addressee, "RADIO T/H %s %s = ", rus_vsl_qra[ship[i]],
                      rus_qtc_name[rnd_mask(31)]);
        // The "%s" format copies the call as data, so any % in it is not read as a conversion.
        std::snprintf(__vsl, sizeof __vsl, "%s", call);
        std::snprintf(__qra, sizeof __qra, "%s", rus_vsl_qra[ship[i]]);
        const char* office = rus_qtc_orig[std::rand() % RUS_QTC_ORIGINS];
        // %03d pads the number to three figures; for example, 42 prints as 042.
        format_text(str, "NW FOR %s  %s   FM %s %03d %d %02d %02d%02d = %s", call, call, office, nr,
                    rus_qtc_ck[i], t.wDay, t.wHour, t.wMinute, addressee);
        send(str);
        send(rus_qtc_tab[i]);
        send(" = + ");
    }
    wait(2);
}

void rus_tracking_net()
{
    stn();
    // rnd(5) and rnd(10) match the five control stations and ten members of the tracking-net
    // tables.
    const char* control = rus_trkcst[rnd(5)];
    const char* member = rus_trknet[rnd(10)];
    if (t.wSecond & 1) format_text(str, "%s DE %s ZDR QRV F1B? K", control, member);
    else format_text(str, "%s DE %s KRIPTOGRAMMA K", control, member);
    send_stack(str);
}

void uws3()
{
    stn();
    spd = 35;
    // rnd(14) covers the 14 rows of uws3_fleet.
    const char* ship = uws3_fleet[rnd(14)];
    format_text(str, "UWS3  UWS3  UWS3  DE  %s  %s K", ship, ship);
    send(str);
    wait(4);
    send("ZDR QTH GA?");
    wait(3);
    format_text(str, "QTH NA 12TT  RENI  %d KM  K", 50 + rnd(200));
    send(str);
    wait(4);
    send_stack("TKS OM NIL 73 GB SK");
}
