/*
 * Builds the signals that the 4 MHz rows name, from stored texts and from the clock fields of t.
 * Most actions fill the shared buffer str with format_text or fill_dated and then send it.
 * Multi-voice exchanges go through dialog1..dialog4, and most actions close with send_stack. The
 * counters nr and gr feed the message numbers and group counts, and the B6F actions change the
 * voice settings spd and ton before they speak. wmi_window is a test that returns 1 or 0.
 */
#include "bandplan/band_4/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_4/texts.h"
#include "bandplan/band_2/texts.h"
#include "bandplan/band_3/texts.h"

void five_figure_broadcast(const char* signoff)
{
    qtc5f(nr, 80);
    send_stack(signoff);
}

void cq_current_ship(const dated_text& form)
{
    bug();
    get_vsl();
    // get_vsl runs first, so __vsl already holds the drawn ship when the form is filled.
    fill_dated(str, STR_SIZE, form, 0, __vsl);
    send_stack(str);
}

namespace {
void numbered_groups(const dated_text& form, group_maker group, const char* signoff)
{
    // nr & 63 keeps the low six bits, so nr 70 gives 6 and nr 64 gives 0. gr is used both in the
    // header and as the run length, so the announced count matches the groups sent.
    send_dated(form, {{}, {nr & 63, gr}});
    send_group_run(group, gr);
    send_stack(signoff);
}
}  // namespace

void figure_groups(const dated_text& form, const char* signoff) { numbered_groups(form, group5f, signoff); }
void letter_groups(const dated_text& form, const char* signoff) { numbered_groups(form, group3l, signoff); }


void vcs_coast()
{
    coast_station_ex(plus_blanks<"VVV VVV VVV CQ DE VCS QSX 4 AND 8 MHZ CH5/6/11 RTTY 4173.5 KHZ SITOR 1.00580 AMVER OBS?", 16>,
                     "VCS", "HALIFAX");
}
void ylq_coast_de() { coast_station_ex(plus_blanks<"DE YLQ YLQ K", 16>, "YLQ", "RIGA"); }
void yvg_coast()
{
    coast_station_ex(plus_blanks<"VVV VVV VVV CQ CQ CQ DE YVG YVG YVG PSE CG 4/6/8/12/16 MHZ +", 12>, "YVG", "GUAIRA");
}

void rfe75_exchange()
{
    send("RJD99  RJD99  RJD99  de  RFE75  RFE75 QTC K");
    wait(10);
    send_dated(rfe75_report, nr);
    wait(8);
    send_stack("RFE75 OK SK");
}

void rjq56_exchange()
{
    dialog1("RJD56 RJD56 RJD56 DE RJQ56 RJQ56 QTC QSA? K");
    dialog2("RJQ56 DE RJD56 QSA4 QRV K");
    // The report goes into str before voice 1 sends it.
    fill_dated(str, STR_SIZE, rjq56_report);
    dialog1(str);
    dialog2("RJD56 R734 K");
    dialog1("RJQ56 SK");
    send_stack("");
}

void rbe99_exchange()
{
    send("RJD99 RJD99 RJD99 DE RBE99 RBE99 QSA? QTC K");
    wait(12);
    send_dated(rbe99_report);
    wait(7);
    send_stack("RBE99 OK SK");
}

void riq88_exchange()
{
    dialog1("RAI63 de RIQ88 QSA ? K");
    dialog2("RIQ88 de RAI63 QSA 1 K");
    dialog1("RAI63 de RIQ88 QSA 2 QTC = 26 = 8301 2400 1004 = 0400 1005 = 0800 1005 = 8300 2400 1007 = K");
    dialog2("RIQ88 de RAI63 QSL K");
    dialog1("RIQ88 ]");
    send_stack("");
}

void rux6_series()
{
    send("O8S3 DE RUX6 QTC");
    wait(2);
    // Each pass reads the clock again and then increments nr, so the twenty messages carry
    // nr..nr+19 and leave nr 20 higher. The call line goes out 21 times in all.
    for (int i = 0; i < 20; i++) {
        read_clock();
        qtc5f(nr, 20);
        nr++;
        send(" +");
        wait(2);
        send("O8S3 DE RUX6 QTC");
        wait(2);
    }
    send_stack("");
}

void line_twice_8xt2()
{
    // The hour and minute are read once, so both copies carry the same time despite wait(15). For
    // example, 07:05 gives 0705.
    unsigned h = t.wHour, m = t.wMinute;
    format_text(str, "8XT2 WZD 850258056 %02u%02u", h, m);
    send(str);
    wait(15);
    send_stack(str);
}

void figure_calls_4544()
{
    send("! ! 98411 ! 32521 K");
    wait(5);
    send("! 32521 K");
    wait(7);
    send("! ! 736 ! 19179 K");
    wait(3);
    send_stack("! 19179 K");
}

void agent_message(const dated_text& form, int pause, const char* message)
{
    call_of_the_day_up(form, pause);
    format_text(str, "%s ", call_of_the_day());
    send(str);
    send(message);
    send(" + K");
    wait(7);
    send_stack("]ee");
}

void agent_answer(const dated_text& form, const char* receipt, const char* close)
{
    call_of_the_day_up(form, 60);
    send(receipt);
    wait(3);
    send_stack(close);
}

void agent_call(const dated_text& form)
{
    send_dated(form, 0, call_of_the_day());
    send_stack("");
}

void artillery_message()
{
    fill_dated(str, STR_SIZE, artillery_report);
    send_stack(str);
}

void b6f_dated_exchange()
{
    stn_ext();
    spd1 -= 3;
    spd2 -= 3;
    // d, h and m feed both voices' lines, so the two date-time groups agree. wYear 2024 gives y =
    // 24, which %02u prints as two digits.
    unsigned d = t.wDay, h = t.wHour, m = t.wMinute, y = t.wYear - 2000u;
    // wMonth is taken as 1-based here: month 1 selects months[0].
    const char* month = months[t.wMonth - 1];
    format_text(str, "W6C DE B6F J %02u%02u%02uZ%s %02u K", d, h, m, month, y);
    dialog1(str);
    wait(1);
    format_text(str, "B6F DE W6C C %02u%02u%02uZ%s %02u ii B6F DE W6C NR1 R 241255Z NOV 17 = SEND TROOPS TO POINT BRAVO = K", d,
                h, m, month, y);
    dialog2(str);
    dialog1("W6C DE B6F R +");
    send_stack("");
}

void b6f_net()
{
    stn_ext();
    spd1 -= 3;
    spd2 -= 5;
    spd3 -= 5;
    spd4 -= 5;
    // ton4 is 500 before any dialog4 call and is set to 750 before the last one.
    ton4 = 500;
    dialog1("A7W A7W DE B6F B6F ZRF ZRC2");
    wait(2);
    tuning2(ton1, 5);
    wait(2);
    dialog1("A7W DE B6F ZGE2 K");
    dialog2("B6F DE F3D F3D K ");
    dialog3("B6F DE N5J N5J K ");
    dialog4("B6F DE E6T E6T K ");
    dialog1("F3D N5J DE B6F ZRA1 K");
    dialog2("B6F DE F3D R +");
    dialog3("B6F DE N5J R +");
    dialog1("E6T DE B6F ZRA3 4 K");
    dialog4(plus_blanks<" B6F DE E6T R +", 5>);
    tuning2(600, 1);
    tuning2(650, 1);
    tuning2(700, 1);
    ton4 = 750;
    tuning2(700, 1);
    dialog4("     B6F DE E6T & ZRA K ");
    dialog1("E6T DE B6F ZRA1 + ");
    send_stack("");
}

void blhv_message()
{
    send("YUFQ YUFQ DE BLHV BLHV QTC");
    wait(5);
    unsigned h = t.wHour, m = t.wMinute;
    format_text(str,
                "NR122 GR20 %02u%02u = NKBBD OKBXB DAXRC OTMAA YHNRR BKUEL MUJMF MJPJD OXUGG FRIGQ EJJIG XKHQF CDHPW AKAHL "
                "CHRVT BEIZH UKQUE SMPWB KPVQV TVNXR + K",
                h, m);
    send_stack(str);
}

// ---- coast stations L to R, US and Soviet naval shore stations (coast_l_r.cpp)

void naa_ts() { ts2("NAA"); }

// ---- the historical blocks and the dated agent exchange (hist.cpp)

int wmi_window()
{
    // Holds only in odd seconds of the first half hour, from 07 to 18 o'clock, on days 3, 13 and
    // 23. For example, the 13th at 10:15:03 gives 1, and 10:15:04 gives 0.
    return (t.wDay == 3 || t.wDay == 13 || t.wDay == 23) && in_span(t.wHour, 7, 18) && t.wMinute <= 29 && t.wSecond % 2 != 0;
}
