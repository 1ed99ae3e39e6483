/*
 * Three actions: a kana message with a formatted header, a lotto text filled with the day of the
 * month, and a fixed LYL coast-station call.
 */
#include "bandplan/band_8_actions.h"

#include "bandplan/band_6_texts.h"
#include "bandplan/evaluator.h"
#include "engine/send_stack.h"
#include "state/clock.h"
#include "state/signal_params.h"
#include "state/text_buffers.h"
#include "stations/maritime/coast_working.h"
#include "stations/services/number_stations.h"

namespace band8 {

void jjh_kana_message()
{
    int d = t.wDay, h = t.wHour;
    // The %02d00 format pads day and hour, so day 5 at hour 9 gives "05 0900"; the same gr is then
    // passed on to katokana_qtc.
    format_text(str, "HR HR  NR %d %d %02d %02d00  %c  ", nr, gr, d, h, 15);
    send(str);
    katokana_qtc(4, gr);
}

void ofj_lotto()
{
    format_text(str, lotto_ofj, static_cast<unsigned>(t.wDay));
    send_stack(str);
}

void lyl_coast()
{
    coast_station_ex(plus_blanks<"CQ CQ CQ DE LYL LYL LYL QSX 16672.5/12423.5/8346.5/6292.5/2516 KHZ LYL SAT INTER TLX "
                                 "539/278121 LRC LT. FAX/3709/340085  K", 14>,
                     "LYL", "KLAIPEDA");
}

}  // namespace band8
