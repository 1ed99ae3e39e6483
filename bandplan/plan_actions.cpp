#include "bandplan/plan_actions.h"

#include <cstdlib>

#include "bandplan/band_3/texts.h"
#include "bandplan/band_5/texts.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_working.h"
#include "stations/maritime/dated_text.h"
#include "stations/services/number_stations.h"
#include "traffic/group_runs.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

int odd_minute() { return t.wMinute & 1; }
int even_minute() { return 1 - odd_minute(); }

// A cut-number message, closed.
void cut_message()
{
    qtc4f_cut(100);
    send_stack(" +");
}

// A call, a pause for the answer, and the receipt.
void call_rk(const char* call, int pause)
{
    send(call);
    wait(pause);
    send_stack("RK");
}

// A call, the answer's pause, the strength report and the receipt.
void qsa_rk(const char* call, const char* report)
{
    send(call);
    wait(5);
    send(report);
    wait(4);
    send_stack("RK");
}

// The call of the day: Monday row 0 .. Sunday row 6.
const char* call_of_the_day() { return spy_464_call[(t.wDayOfWeek + 6) % 7]; }

// The call-up of the day: the form with the call three times, then a pause.
void call_of_the_day_up(const dated_text& form, int pause)
{
    send_dated(form, 0, call_of_the_day());
    wait(pause);
}

// A call and a strength report, each after a pause, then the QSY.
void qsy_call(const char* call, const char* report, const char* close)
{
    send(call);
    wait(11);
    send(report);
    wait(9);
    send_stack(close);
}

void cipher_send(const char* call, const char* message) { qsy_call(call, message, "]"); }

void cipher_receive(const char* answer, const char* receipt, int close_pause, const char* close)
{
    send(answer);
    wait(70);
    send(receipt);
    wait(close_pause);
    send_stack(close);
}

void qae_or_thanks()
{
    if (oh()) {
        format_text(str, "^ QAE FK QCL K");
    } else {
        hello();
        format_text(str, "TKS QBT GB 88/73 %s ]", str2);
    }
    send_stack(str);
}

void random_call_qrk()
{
    send(call4l());
    send("DE ");
    send(call4l());
    send_stack("QRK ? QSA ? QRI ? K");
}

void letter_group_broadcast(const char* call_up, const char* header)
{
    send(call_up);
    wait(3);
    send(header);
    for (int sent = 0; sent <= std::rand() % 5 + 10; sent++) send(group5l(2));
    send_stack(" + +");
}

// A call, a pause and a qtc5l message of base + rand() % span groups (span 0: base).
void qtc_after(const char* call, int pause, int base, int span, int mode, int flags)
{
    send(call);
    wait(pause);
    int groups = base + (span > 0 ? std::rand() % span : 0);
    qtc5l(nr, groups, mode, flags);
    send_stack("");
}

// A message of the training net: 4 + rand() % 10 figure groups under a
// header numbered 1 + rand() % numbers.
void training_qtc(const char* call, int pause, int numbers)
{
    send(call);
    if (pause > 0) wait(pause);
    gr = 4 + std::rand() % 10;
    int number = 1 + std::rand() % numbers;
    format_text(str, "QTC NR %02d W%d = ", number, gr);
    send(str);
    send_group_run(group5f, gr);
    send_stack(" K");
}

// A ship's weather report filed three hours ahead, then the close.
void ship_report(const dated_text& form, const char* close)
{
    send_dated(form);
    wait(8);
    send_stack(close);
}

void vai_weather()
{
    int d = t.wDay, h = t.wHour;
    format_text(str, "DE VAI WBCN7 CWVR %02d%02d00 = ", d, h);
    send(str);
    send_stack(vai_wx);
}

void xsg_coast() { coast_station_ex(plus_blanks<"CQ CQ DE XSG XSG QRU? [", 14>, "XSG", "SHANGHAI"); }

void lyl_coast_telex()
{
    coast_station_ex("CQ CQ CQ DE LYL LYL LYL QSX 16672.5/12423.5/8346.5/6292.5/2516 KHZ LYL SAT INTER TLX "
                     "539/278121 LRC LT. FAX/3709/340085  K              ",
                     "LYL", "KLAIPEDA");
}

void ofj_lotto()
{
    fill_dated(str, STR_SIZE, lotto_ofj);
    send_stack(str);
}

void send_cond_dated(const dated_text& form)
{
    fill_dated(str, STR_SIZE, form);
    send_cond(str);
}

int second_tenth() { return t.wSecond % 10 == 0; }

int ms_third() { return t.wMilliseconds % 3 == 0; }
