// Actions of the 7 MHz band plan.
#include "bandplan/band_7_actions.h"

#include "bandplan/band_7_texts.h"
#include "engine/send_stack.h"
#include "state/clock.h"
#include "state/text_buffers.h"

void send_navip(const char* form)
{
    // The day and the hour + 3 are taken as unsigned; at wHour 9 the warning shows hour 12.
    unsigned d = t.wDay, h = t.wHour + 3u;
    format_text(str, form, d, h);
    send_stack(str);
}

void rhv42_call()
{
    send("RCV RCV RCV DE RHV42 RHV42 QSA? QTC K");
    wait(12);
    unsigned d = t.wDay, h = t.wHour + 3u;
    // rhv42_weather takes four values in the order day, hour, day, day, written into the same
    // shared str buffer that send_navip fills.
    format_text(str, rhv42_weather, d, h, d, d);
    send_cond(str);
}

void rcc_exchange()
{
    dialog1("RMEG RMEG RMEG DE RCC RCC QTC K");
    dialog2("RCC DE RMEG QRV K");
    dialog1(rcc_667_message);
    dialog2("RMEG R 667 K ");
    dialog1("RCC QRU SK");
    // Both exchanges end with send_stack("") after their last dialog line.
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
