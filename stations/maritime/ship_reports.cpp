// Scientific reports of research and observing ships and a ship's tuning call.
#include "stations/maritime/ship_reports.h"

#include <cstdlib>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/telegram_fill.h"
#include "stations/maritime/vessels.h"

// The rows are drawn from bathy_cs and bathy_ads in both branches. TESAC draws over 45 rows, so
// only BATHY can reach the last row.
void obs_special_tfc_mf()
{
    if (!report_hour()) return;
    if (std::rand() % 2 == 0) {
        int row = std::rand() % BATHY_ROWS;
        bathy_tfc(bathy_cs[row], bathy_ads[row]);
    } else {
        int row = std::rand() % TESAC_ROWS;
        tesac_tfc(bathy_cs[row], bathy_ads[row]);
    }
}

namespace {

// The reports: the word of the call line, the fixed report and its values
// (d m h today's day, month and hour, S the ship's call).
struct report {
    const char* kind;
    const char* text;
    const char* fields;
};
// The rows must stay in the order of the enum at 685. The format specifiers take the field values
// in their listed order: for BATHY, day 7, month 3 and hour 9 give "07033 0900/".
const report reports[] = {
    {"BATHY",
     "JJXX %02u%02u3 %02u00/ 14042/ 05334/ 88888 05111 00107 10082 20078 30072 40068 50065 60061 "
     "70057 80050 %s + NIL K",
     "d m h S"},
    {"TESAC",
     "KKXX %02u%02u3 %02u00/ 14519/ 03254/ 88881 20001 30756 41852 14596 20005 30742 41856 14595 "
     "20010 30737 41858 14596 20019 30732 41860 14597 %s + NIL K",
     "d m h S"},
    {"TEMP SHIP", "UUAA %s %02u%02u3 99404 70505  + NIL K", "S d h"},
    {"PILOT SHIP", "QQAA %s %02u%02u0 99404 70505  + NIL K", "S d h"},
};
enum { BATHY, TESAC, TEMPSHIP, PILOTSHIP };

// Unlike ship_value, an unknown code is not passed on and returns 0.
int report_value(const char* c, int len, fill_value* v)
{
    v->text = nullptr;
    v->number = 0;
    if (is_code(c, len, "d")) v->number = t.wDay;
    else if (is_code(c, len, "m")) v->number = t.wMonth;
    else if (is_code(c, len, "h")) v->number = t.wHour;
    else if (is_code(c, len, "S")) v->text = __vsl;
    else return 0;
    return 1;
}

// The report is framed by report_head and report_end, with the filled text sent between them.
void send_report(int k, const char* coast_call, const char* address)
{
    report_head(coast_call, address, reports[k].kind);
    fill_telegram(str, STR_SIZE, reports[k].text, reports[k].fields, report_value);
    send(str);
    report_end();
}

}  // namespace

void bathy_tfc(const char* coast_call, const char* address) { send_report(BATHY, coast_call, address); }
void tesac_tfc(const char* coast_call, const char* address) { send_report(TESAC, coast_call, address); }
void tempship_tfc(const char* coast_call, const char* address) { send_report(TEMPSHIP, coast_call, address); }
void pilotship_tfc(const char* coast_call, const char* address) { send_report(PILOTSHIP, coast_call, address); }

void marine_tuning()
{
    stn();
    get_vsl();
    // The wait comes before the "vvv" line is queued.
    wait(1 + rnd(10));
    format_text(str, "vvv vvv vvv de %s +", __vsl);
    send_stack(str);
}
