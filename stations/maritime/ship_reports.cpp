// Scientific reports of research and observing ships and a ship's tuning call.
#include "stations/maritime/ship_reports.h"

#include <cstdlib>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/vessels.h"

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

void bathy_tfc(const char* coast_call, const char* address)
{
    report_head(coast_call, address, "BATHY");
    format_text(str,
                "JJXX %02u%02u3 %02u00/ 14042/ 05334/ 88888 05111 00107 10082 20078 30072 40068 50065 "
                "60061 70057 80050 %s + NIL K",
                t.wDay, t.wMonth, t.wHour, __vsl);
    send(str);
    report_end();
}

void tesac_tfc(const char* coast_call, const char* address)
{
    report_head(coast_call, address, "TESAC");
    format_text(str,
                "KKXX %02u%02u3 %02u00/ 14519/ 03254/ 88881 20001 30756 41852 14596 20005 30742 41856 "
                "14595 20010 30737 41858 14596 20019 30732 41860 14597 %s + NIL K",
                t.wDay, t.wMonth, t.wHour, __vsl);
    send(str);
    report_end();
}

void tempship_tfc(const char* coast_call, const char* address)
{
    report_head(coast_call, address, "TEMP SHIP");
    format_text(str, "UUAA %s %02u%02u3 99404 70505  + NIL K", __vsl, t.wDay, t.wHour);
    send(str);
    report_end();
}

void pilotship_tfc(const char* coast_call, const char* address)
{
    report_head(coast_call, address, "PILOT SHIP");
    format_text(str, "QQAA %s %02u%02u0 99404 70505  + NIL K", __vsl, t.wDay, t.wHour);
    send(str);
    report_end();
}

void marine_tuning()
{
    stn();
    get_vsl();
    wait(1 + rnd(10));
    format_text(str, "vvv vvv vvv de %s +", __vsl);
    send_stack(str);
}
