// Actions of the 7 MHz band plan.
#include "bandplan/band_7/actions.h"

#include "bandplan/plan_vocabulary.h"
#include "bandplan/band_7/texts.h"
#include "bandplan/band_2/texts.h"
#include "bandplan/band_6/texts.h"

// Fills the shared buffer str from the form, up to STR_SIZE, so anything left in str is
// overwritten before it is sent.
void send_navip(const dated_text& form)
{
    fill_dated(str, STR_SIZE, form);
    send_stack(str);
}

void rhv42_call()
{
    send("RCV RCV RCV DE RHV42 RHV42 QSA? QTC K");
    wait(12);
    fill_dated(str, STR_SIZE, rhv42_weather);
    send_cond(str);
}

void rcc_exchange()
{
    dialog1("RMEG RMEG RMEG DE RCC RCC QTC K");
    dialog2("RCC DE RMEG QRV K");
    dialog1(rcc_667_message);
    dialog2("RMEG R 667 K ");
    dialog1("RCC QRU SK");
    send_stack("");
}

void cmu967_exchange()
{
    stn();
    dialog1("CMU967 DE RIW QSA? K");
    dialog2("RIW DE CMU967 QSA4 QSA? K");
    dialog1("CMU967 DE RIW QSA4 QRU 73 SK");
    dialog2("RIW DE CMU967 QRU 73 SK EE");
    send_stack("");
}

void rjf94_message()
{
    stn();
    spd = 22;
    send("RCH84 DE RJF94 QTC");
    wait(2);
    // rand() % 20 + 10 gives 10 to 29 groups; a draw of 45, for example, gives 5 + 10 = 15.
    qtc5l(nr, std::rand() % 20 + 10, 3, 150);
    send_stack("");
}

void ony27_test()
{
    stn();
    spd = 17;
    send("ONY24 ONY24 DE ONY27 ONY27 TEST + K");
    wait(8);
    send("ONY24 DE ONY27 ZPF4 ZPG4 K");
    send_stack("ONY24 DE ONY27 ZKJ2 +");
}

void ns18_exchange()
{
    bug();
    // Each voice is slowed by 5 from its current speed, and the tones 600 and 700 keep the two
    // voices apart.
    spd1 -= 5;
    ton1 = 600;
    spd2 -= 5;
    ton2 = 700;
    qrh = 1;
    dialog1("VVVV  NS18 NS18 K");
    dialog2("de VH34 QRK5/5 QRU ? K");
    dialog1("de NS18  QRK 2/5 QRU AR AR");
    dialog2("AR");
    send_stack("");
}

void figure_group_run()
{
    stn();
    int sent = 0;
    // The bound is drawn anew on each pass. While sent is below 10, every draw (10 to 59) passes,
    // so at least 10 groups go out. At sent 59 no draw can exceed it, so at most 59 go out.
    while (10 + std::rand() % 50 > sent) {
        send(group4f());
        sent++;
    }
    send_stack(" K");
}

void rpy_call()
{
    send_cond("RPY QSA4 QRQ? K");
    wait(8);
    send_cond("OK QRV? K");
}

void group_message_7923()
{
    stn();
    qsa = 1;
    send("WUVNE YIVUC YIHMO YITOZ YITUB WYSSA + K");
    wait(6);
    send_stack("]ee");
}

void rpa_chat()
{
    send("RPX DE RPA  ZDR TOW  QSA4 POLU$A@ WAS HORO#O = HR QRA TA#KENT TA#KENT HW? K");
    wait(19);
    send("RR FB  FB OM  SPB WAM ZA INFO = U NAS POGODA FB TEMP 32 GRADUSOW SONXCE = HW? K");
    wait(20);
    send("R FB OM  WSEGO WAM FB 73 UDA$I DSW RPX DE RPA ]EE");
    wait(10);
    send_stack("ee");
}

void wen_chat()
{
    send("WGU DE WEN K");
    wait(5);
    telecom_opchat_dx("WGU", "WEN", "");
}

void hd2ioa_time_signal()
{
    // The call repeats only in minute 59; ts() runs in every minute.
    if (t.wMinute == 59) send_times("HD2IOA   ", 12);
    ts();
}

void fresh_semi_auto()
{
    stn();
    spd += 10;
    qsa = 3;
    rto = 20;
}

void koq_press_code()
{
    stn();
    spd += 10;
    qsa = 3;
    bug();
    send(philips_code_uspx_2);
    send_stack("+ NEEL DE KOQ");
}

void qbv_call()
{
    format_text(str, "HR QBV W %d FK ?", gr);
    send_stack(str);
}

// Hour 20 picks FYR; hour 3 picks FYM.
void fzw_chat() { french_ptt(t.wHour >= 18 ? "FYR" : "FYM", "FZW"); }

// Hour 10 picks FZG; hour 18 and later picks FYC.
void fze_chat() { french_ptt(t.wHour < 18 ? "FZG" : "FYC", "FZE"); }

void d4jax_message()
{
    static const char* const messages[8] = {d4jax_msg_01, d4jax_msg_02, d4jax_msg_03, d4jax_msg_04,
                                            d4jax_msg_05, d4jax_msg_06, d4jax_msg_07, d4jax_msg_08};
    // Message n sits at index n - 1. Every n from 1 to 8 whose h_6 test holds sends its message,
    // so nothing is sent when no test holds.
    for (int n = 1; n <= 8; n++)
        if (h_6(n)) send_stack(messages[n - 1]);
}

void fjr_message()
{
    send("VVVV  TCS TCS TCS DE FJR FJR PR K");
    wait(10);
    send("FJR   ");
    qtc5l(nr, gr, 3, 3);
    send(" = DK? K ");
    wait(3);
    send_stack(" OK ]");
}

void tcs_receipt()
{
    send("VVVV  FJR DE TCS QRV K");
    wait(90);
    send_stack("TCS QSL K");
}
