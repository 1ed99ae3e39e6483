// Actions of the 6 MHz band plan that several of its rows share.
#include "bandplan/band_6/actions.h"

#include "bandplan/band_6/texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/clock.h"
#include "state/text_buffers.h"
#include "state/signal_params.h"
#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/soviet_traffic.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"

void ofj_lotto()
{
    fill_dated(str, STR_SIZE, lotto_ofj);
    send_stack(str);
}

void eat_call()
{
    // the chance's divisor is the minute's parity: cond(0) holds false
    if (cond(t.wMinute & 1)) send_still(plus_blanks<"CQ CQ CQ DE EAT EAT EAT QRX", 10>);
    else small_coast_station("EAT", 0);
}

void rmp_warning_qtc()
{
    fill_dated(str, STR_SIZE, rmp_warning);
    send_stack(str);
}

void gx9_list()
{
    get_vsl();
    format_text(str, "VVV VVV CQ CQ DE 9GX 9GX QRUIZ NW HR QTC FOR %s %s QSX 6276/6276.5 + K", __vsl, __vsl);
    send_cond_bug(str);
}

void ucw4_blind()
{
    tfc_anmt(plus_blanks<"CQ CQ CQ DE UCW4/RJFY UCW4/RJFY POWESTKA *", 12>);
    spd = 36;
    send("CQ CQ CQ DE UCW4/RJFY = ZDR  POWESTKA I BLIND NA 2TTT MSK = POGODA W PITERE FB SONXCE TEMP 27 GRAD = "
         "ZDESX BLIND FOR  ");
    rus_blind_tfc();
    send_stack(" + DE UCW4 QRU PSE QSL QSX 2464/4198/6286/8362.5/12470 KGC PSE K  ");
}

void ymb25_weather()
{
    fill_dated(str, STR_SIZE, ymb25_bulletin);
    send_stack(str);
}
