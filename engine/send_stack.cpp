// The send stack: the slots of one tuning, the operations that fill and
// close them, and the signal parameters travelling with each signal.
#include "engine/send_stack.h"

#include <cstring>

#include "engine/keyer.h"
#include "engine/playback.h"
#include "engine/wave.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"

char send_buf[SEND_SLOTS + 1][SLOT_SIZE];
int send_len[SEND_SLOTS + 1];
int send_call;

int spd_table[SEND_SLOTS], qsa_table[SEND_SLOTS], ton_table[SEND_SLOTS];
int rto_table[SEND_SLOTS], f1_table[SEND_SLOTS], sz_table[SEND_SLOTS];
int qrh_table[SEND_SLOTS], qsb_table[SEND_SLOTS], katokana_table[SEND_SLOTS];
int bw_table[SEND_SLOTS], hand_table[SEND_SLOTS], spark_table[SEND_SLOTS];
int spacing_table[SEND_SLOTS];

int emission_nr;
int emission_time;

namespace {

const char pause_text[] = "    ";
const int pause_len = 4;

// The open slot, or the overflow area once all seven are closed.
int open_slot() { return send_call < SEND_SLOTS ? send_call : SEND_SLOTS; }

// Appends len bytes to the open slot (or the overflow area); what does not
// fit in SLOT_MAX bytes is dropped. The slot stays NUL-terminated.
void append(const char* bytes, int len)
{
    int slot = open_slot();
    int room = SLOT_MAX - send_len[slot];
    if (len > room) len = room;
    if (len <= 0) return;
    std::memcpy(send_buf[slot] + send_len[slot], bytes, static_cast<size_t>(len));
    send_len[slot] += len;
    send_buf[slot][send_len[slot]] = 0;
}

// Cuts the open slot to at most `limit` bytes without splitting a control
// code from its value bytes.
void cut_slot(int limit)
{
    int slot = open_slot();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(send_buf[slot]);
    int i = 0;
    while (i < send_len[slot]) {
        int next = i + 1 + value_bytes(p[i]);
        if (next > limit) break;
        i = next;
    }
    send_len[slot] = i;
    send_buf[slot][i] = 0;
}

void empty_open_slot()
{
    int slot = open_slot();
    send_len[slot] = 0;
    send_buf[slot][0] = 0;
}

void voice(int s, int t_, int q)
{
    spd = s;
    ton = t_;
    qsa = q;
    create_params();
}

// Each signal parameter beside its per-slot table: saved at the close,
// loaded before rendering.
struct slot_param {
    int* value;
    int* table;
};
const slot_param slot_params[] = {
    {&spd, spd_table},           {&qsa, qsa_table},   {&ton, ton_table},         {&rto, rto_table},
    {&_f1, f1_table},            {&sz, sz_table},     {&qrh, qrh_table},         {&qsb, qsb_table},
    {&katokana, katokana_table}, {&bw, bw_table},     {&hand, hand_table},       {&spark, spark_table},
    {&spacing, spacing_table},
};

typedef void (*timer_start_fn)(unsigned long ms);
const timer_start_fn slot_timer_start[SEND_SLOTS] = {
    timer0_start, timer1_start, timer2_start, timer3_start, timer4_start, timer5_start, timer6_start,
};

}  // namespace

void clear_send_stack()
{
    send_call = 0;
    empty_open_slot();
}

void send(const char* text)
{
    append(text, static_cast<int>(std::strlen(text)));
}

void send_times(const char* text, int n)
{
    for (int i = 0; i < n; i++) send(text);
}

int wait(int n)
{
    for (int i = 0; i < n; i++) append(pause_text, pause_len);
    return 0;
}

void create_params()
{
    const char block[7] = {
        speed_code, static_cast<char>(spd & 0xFF),
        tone_code, static_cast<char>(ton & 0xFF), static_cast<char>((ton >> 8) & 0xFF),
        strength_code, static_cast<char>(qsa & 0xFF),
    };
    append(block, 7);
}

void stn1() { voice(spd1, ton1, qsa1); }
void stn2() { voice(spd2, ton2, qsa2); }
void stn3() { voice(spd3, ton3, qsa3); }
void stn4() { voice(spd4, ton4, qsa4); }
void stn5() { voice(spd5, ton5, qsa5); }

void dialog1(const char* text) { stn1(); send(text); send("   "); }
void dialog2(const char* text) { stn2(); send(text); send("   "); }
void dialog3(const char* text) { stn3(); send(text); send("   "); }
void dialog4(const char* text) { stn4(); send(text); send("   "); }
void dialog5(const char* text) { stn5(); send(text); send("   "); }

void send_stack(const char* text)
{
    send(text);
    int pauses = 5;
    if (rto != 0 || hand != 0 || spacing > 2) pauses += 40;
    // A full slot drops the end of its text, never the closing pauses.
    int slot = open_slot();
    if (send_len[slot] + pauses * pause_len > SLOT_MAX) cut_slot(SLOT_MAX - pauses * pause_len);
    wait(5);
    if (pauses > 5) wait(40);
    Log("Send Stack", send_buf[slot], static_cast<unsigned long>(send_call));
    if (send_call <= SEND_SLOTS - 1) {
        for (const slot_param& p : slot_params) p.table[send_call] = *p.value;
        send_call++;
    } else {
        Log("ERROR!", "ERROR#0250 Send Stack overflowed!", static_cast<unsigned long>(send_call));
    }
    empty_open_slot();
    stn();
}

void send_stack_bug(const char* text)
{
    rto = rnd(40);  // the bug key: 0 straight, 1..39 lengthened dashes
    send_stack(text);
}

void send_still(const char* text)
{
    rto = 0;
    hand = 0;
    int len = static_cast<int>(std::strlen(text));
    if (len > 1023) Log("ERROR: send_still: input string too long!", text, static_cast<unsigned long>(len));
    // An empty text has no loop to tune into: only the closing pauses go out.
    if (len > 0) {
        int offset = rnd(len);
        append(text + offset, len - offset);
        for (int i = 0; i < 20; i++) append(text, len);
    }
    send_stack("");
}

void send_cond(const char* text)
{
    wait(rnd_mask(1));
    if (t.wMilliseconds & 1) send(text);
    hand = 1;
    send_stack("");
}

void send_cond_par(const char* text, int n)
{
    if (cond(n)) send_cond(text);
}

void stn()
{
    spd1 = 18 + rnd_mask(7);
    spd = spd1;
    ton1 = 800 + rnd(1200);
    ton = ton1;
    qsa1 = 1 + rnd(3);
    qsa = qsa1;
    spd2 = 18 + rnd_mask(7);
    ton2 = 800 + 10 * rnd(120);
    qsa2 = 1 + rnd(3);
    nr = 10 + rnd(989);
    gr = 15 + rnd(20);
    rto = _f1 = qrh = sz = katokana = bw = spark = hand = 0;
    spacing = 2;
}

void stn_ext()
{
    stn();
    int* spds[3] = {&spd3, &spd4, &spd5};
    int* tons[3] = {&ton3, &ton4, &ton5};
    int* qsas[3] = {&qsa3, &qsa4, &qsa5};
    for (int i = 0; i < 3; i++) {
        *spds[i] = 18 + rnd_mask(7);
        *tons[i] = 700 + 10 * rnd(130);
        *qsas[i] = 1 + rnd(3);
    }
}

void load_cw_param()
{
    for (const slot_param& p : slot_params) *p.value = p.table[emission_nr];
}

void Activate_Send_Stack()
{
    if (send_call == 0) return;
    for (int k = 0; k < SEND_SLOTS && k < send_call; k++) {
        emission_nr = k;
        load_cw_param();
        emission_time = CreateWave(k, send_buf[k], send_len[k]);
        if (emission_time != 0 && sound(k)) slot_timer_start[k](static_cast<unsigned long>(emission_time));
    }
}
