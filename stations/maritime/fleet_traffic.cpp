// Fleet traffic: a ship of one nation's block, a Soviet ship or a US ship of
// an assigned series works its coast station.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/ship_working.h"
#include "stations/maritime/vessels.h"

namespace {

// US assigned series: the calls of each series.
struct series_calls {
    // The series number that assigned_series compares against its argument.
    int series;
    // How many slots of calls are filled. A count of 2 picks a slot with rnd_mask(1), a count of 3
    // picks one with rnd(3), and any other count uses slot 0. Unfilled slots are null pointers.
    int count;
    const char* calls[3];
};

// assigned_series searches this array from the start and takes the first match. A series with no
// entry, such as 3, leaves __vsl as get_vsl set it. Some calls appear under two series, for
// example KGBD under 22 and 29.
const series_calls assigned[] = {
    {2, 2, {"C6NW6", "WLCP"}},           {4, 1, {"KGYE"}},
    {5, 2, {"KAKL", "KYFX"}},            {6, 3, {"KCMV", "KSGK", "WELN"}},
    {7, 3, {"KAAQ", "KEHL", "WOOH"}},    {8, 2, {"WJNA", "WLDP"}},
    {9, 1, {"KAEE"}},                    {10, 1, {"KCOJ"}},
    {11, 1, {"KCNX"}},                   {12, 1, {"KAFV"}},
    {13, 2, {"KCOA", "WMBK"}},           {14, 2, {"KAAH", "WLBO"}},
    {15, 1, {"WZJF"}},                   {16, 1, {"KHRC"}},
    {17, 1, {"WHDN"}},                   {22, 2, {"KGBD", "YTFZ"}},
    {23, 1, {"KGXA"}},                   {24, 2, {"KFCV", "WCHF"}},
    {26, 2, {"KHRD", "KNKW"}},           {27, 1, {"KIRF"}},
    {28, 1, {"WKGM"}},                   {29, 2, {"KGBD", "KIRH"}},
    {30, 1, {"WHML"}},                   {33, 1, {"WLCP"}},
    {35, 1, {"KGYE"}},                   {36, 2, {"KAKL", "KYFX"}},
    {37, 2, {"KCMV", "WELN"}},           {38, 2, {"KAAQ", "WOOH"}},
    {39, 1, {"WLDP"}},                   {44, 1, {"WMBK"}},
    {45, 1, {"KAAH"}},                   {55, 1, {"WCHF"}},
    {57, 2, {"KHRD", "KNKW"}},           {59, 1, {"WKGM"}},
    {60, 1, {"KIRH"}},
};

}  // namespace

// A row of 0 from find_base_vsl counts as no ship, and the function then returns before
// national_fleet_flag is touched. On success the row is made current and the flag is set to 1
// before vsl_tfc runs.
void national_fleet(const char* coast_call, const char* prefix, int n)
{
    int row = find_base_vsl(prefix, n);
    if (row == 0) return;
    make_current(row);
    national_fleet_flag = 1;
    vsl_tfc(coast_call);
}

// The unnamed second parameter is ignored. n is clamped to 1..table size before it is used as the
// bound of the draw.
void russian_fleet(const char* coast_call, const char*, int n)
{
    const int table_rows = static_cast<int>(sizeof rus_vsl_cs / sizeof rus_vsl_cs[0]);
    if (n < 1) n = 1;
    if (n > table_rows) n = table_rows;
    int row = rnd(n);
    // With n = 19, the draw is taken from the block that starts at row 119 rather than from the
    // top of the table.
    if (n == 19) row += 119;
    const char* ship = rus_vsl_cs[row];

    // Speed is 23 plus rnd(11), which gives 23..33 if rnd(k) draws 0..k-1, as figs in meteo_codes
    // relies on.
    spd = 23 + rnd(11);
    // Out of five draws: 0 is a double call, 1 sends nothing, 2 and 3 are the call-up branch, and
    // 4 falls to qsl_receipt.
    switch (rnd(5)) {
    case 0:
        std::snprintf(str, STR_SIZE, "%s %s de %s %s k", coast_call, coast_call, ship, ship);
        send(str);
        send_stack("");
        break;
    case 1:
        break;
    case 2:
    case 3:
        // A VVV lead-in goes out only on seconds that are multiples of 3.
        if (t.wSecond % 3 == 0) send("VVV     ");
        // An odd millisecond gives a numbered call (1..11); an even one gives a QTC call with the
        // coast call three times and the ship call twice.
        if (t.wMilliseconds & 1) {
            int k = 1 + rnd(11);
            std::snprintf(str, STR_SIZE, "%s DE %s %d K", coast_call, ship, k);
        } else {
            std::snprintf(str, STR_SIZE, "%s %s %s DE %s %s QTC K", coast_call, coast_call, coast_call,
                          ship, ship);
        }
        send(str);
        // When cond(4) holds, the same text is repeated once after a pause of 3..5 s.
        if (cond(4)) {
            wait(3 + rnd(3));
            send(str);
        }
        wait(3 + rnd(3));
        send_stack("");
        break;
    default: qsl_receipt(); break;
    }
}

void assigned_series(int series)
{
    // get_vsl runs first, so a series with no entry still has a call in __vsl.
    get_vsl();
    for (const series_calls& s : assigned) {
        if (s.series != series) continue;
        int k = 0;
        if (s.count == 2) k = rnd_mask(1);
        else if (s.count == 3) k = rnd(3);
        // The copy is cut to the size of __vsl.
        std::snprintf(__vsl, sizeof __vsl, "%s", s.calls[k]);
        break;
    }
    // __qra is cleared first so that a failed lookup leaves it empty.
    __qra[0] = 0;
    bool found = false;
    // The comparison ignores case and the loop does not stop at a match, so when a call appears in
    // several rows the last matching row's qra is the one copied.
    for (int i = 0; i < VSL_ROWS; i++) {
        if (strcasecmp(vsl[i], __vsl) != 0) continue;
        std::memcpy(__qra, qra[i], sizeof __qra);
        found = true;
    }
    // If the call is found in no row, the function returns without setting the flag or sending
    // anything.
    if (!found) return;
    national_fleet_flag = 2;
    vsl_tfc("");
}
