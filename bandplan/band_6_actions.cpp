// Actions of the 6 MHz band plan that several of its rows share.
#include "bandplan/band_6_actions.h"

#include "bandplan/band_6_texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_broadcasts.h"

void ofj_lotto()
{
    unsigned d = t.wDay;
    format_text(str, lotto_ofj, d);
    send_stack(str);
}

void eat_call()
{
    // the chance's divisor is the minute's parity: cond(0) holds false
    if (cond(t.wMinute & 1)) send_still(plus_blanks<"CQ CQ CQ DE EAT EAT EAT QRX", 10>);
    else small_coast_station("EAT", 0);
}
