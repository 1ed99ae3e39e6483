// Placeholder until the signal engine lands: parameters and an empty stack.
#include "engine/send_stack.h"

#include "schedule/schedule.h"

int spd, ton, qsa;
int _f1, rto, sz, katokana, hand, spark, spacing = 2, qrh, qsb, bw;
int spd1, spd2, spd3, spd4, spd5;
int ton1, ton2, ton3, ton4, ton5;
int qsa1, qsa2, qsa3, qsa4, qsa5;
int nr = 24, gr = 20;

char send_buf[SEND_SLOTS + 1][SLOT_SIZE];
int send_len[SEND_SLOTS + 1];
int send_call;

void clear_send_stack()
{
    send_call = 0;
    send_len[0] = 0;
    send_buf[0][0] = 0;
}

void stn()
{
    spd1 = 18 + (myrand() & 7);
    spd = spd1;
    ton1 = 800 + myrand() % 1200;
    ton = ton1;
    qsa1 = 1 + myrand() % 3;
    qsa = qsa1;
    spd2 = 18 + (myrand() & 7);
    ton2 = 800 + 10 * (myrand() % 120);
    qsa2 = 1 + myrand() % 3;
    nr = 10 + myrand() % 989;
    gr = 15 + myrand() % 20;
    rto = _f1 = qrh = sz = katokana = bw = spark = hand = 0;
    spacing = 2;
}

void Activate_Send_Stack() {}
