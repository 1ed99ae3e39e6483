/*
 * Time predicates for the station schedules. Each gives 1 or 0 from the shared clock record t as
 * last refreshed, and none of them refreshes it. The day and night forms are complements over
 * inclusive hour windows. The minute helpers test windows and repeats counted from a start minute,
 * while sked and ct read times written as hhmm.
 */
#include "schedule/schedule.h"
#include "state/debug_log.h"

namespace {
int hour() { return t.wHour; }
int minute() { return t.wMinute; }
int in(int v, int lo, int hi) { return v >= lo && v <= hi ? 1 : 0; }
}  // namespace

int day() { return in(hour(), 6, 17); }
int night() { return 1 - day(); }
int reg1rus_day() { return in(hour(), 4, 15); }
int reg1rus_night() { return 1 - reg1rus_day(); }
int reg2_day() { return in(hour(), 12, 23); }
int reg2_night() { return 1 - reg2_day(); }
int reg3m_day() { return in(hour(), 2, 13); }
int reg3m_night() { return 1 - reg3m_day(); }
// Inverted: this day runs from hour 22 through hour 9.
int reg3f_day() { return 1 - in(hour(), 10, 21); }
int reg3f_night() { return in(hour(), 10, 21); }

int h(int x) { return hour() == x ? 1 : 0; }
int hh(int x) { return hour() > x ? 1 : 0; }
int hl(int x) { return hour() < x ? 1 : 0; }
int m(int x) { return minute() == x ? 1 : 0; }
int mh(int x) { return minute() > x ? 1 : 0; }
int ml(int x) { return minute() < x ? 1 : 0; }

// Holds for a <= minute < b, so min_sked(20) covers minutes 20..24.
int min_period(int a, int b) { return !ml(a) && !mh(b - 1) ? 1 : 0; }
int min_sked(int x) { return min_period(x, x + 5); }
int min_sked_10(int x) { return min_period(x, x + 10); }
int min_sked_20(int x) { return min_period(x, x + 20); }
int min_sked_30(int x) { return min_period(x, x + 30); }
int ms(int x) { return min_sked(x); }
int ms10(int x) { return min_sked_10(x); }
int ms20(int x) { return min_sked_20(x); }
int ms30(int x) { return min_sked_30(x); }

// 1 on odd hours.
int oh() { return hour() % 2; }
int eh() { return 1 - oh(); }
int od() { return t.wDay % 2; }
int ed() { return 1 - od(); }
int om() { return t.wMonth % 2; }
int em() { return 1 - om(); }
int oh_sked(int x) { return min_period(x, x + 5) && oh() ? 1 : 0; }
int eh_sked(int x) { return min_period(x, x + 5) && eh() ? 1 : 0; }

namespace {
// minute equals x + k * step for some k below count
int every(int x, int step, int count)
{
    for (int k = 0; k < count; ++k)
        if (minute() == x + k * step) return 1;
    return 0;
}
}  // namespace

// h_5(3) holds at minutes 3, 15, 27, 39 and 51.
int h_2(int x) { return every(x, 30, 2); }
int h_3(int x) { return every(x, 20, 3); }
int h_4(int x) { return every(x, 15, 4); }
int h_5(int x) { return every(x, 12, 5); }
int h_6(int x) { return every(x, 10, 6); }

int sked(int x)
{
    // Above 60, x is read as hhmm, so 1430 holds from 14:30 to 14:34. Otherwise x is a minute
    // within hour 0.
    if (x > 60) return h(x / 100) && min_period(x % 100, x % 100 + 5) ? 1 : 0;
    return h(0) && min_period(x, x + 5) ? 1 : 0;
}

// A half-open range of hhmm times. When to is not after from, the range wraps past midnight:
// ct(2200, 600) holds from 22:00 to 05:59, and equal bounds hold all day. A field out of range
// logs error 110 and gives 0.
int ct(int from, int to)
{
    int fh = from / 100, fm = from % 100, th = to / 100, tm = to % 100;
    if (fh > 23 || th > 23 || fm > 59 || tm > 59) {
        Error_Code(110);
        return 0;
    }
    int now = hour() * 100 + minute();
    if (to > from) return from <= now && now < to ? 1 : 0;
    return now >= from || now < to ? 1 : 0;
}

int spring() { return in(t.wMonth, 3, 5); }
int summer() { return in(t.wMonth, 6, 8); }
int autum() { return in(t.wMonth, 9, 11); }
// Holds in December, January and February.
int winter() { return t.wMonth == 12 || t.wMonth <= 2 ? 1 : 0; }
