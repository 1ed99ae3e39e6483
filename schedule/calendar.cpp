/*
 * Days in a month, with February taking 29 in Gregorian leap years.
 */
#include "schedule/schedule.h"

int days_in_month(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = month % 12;  // -11..11, for any int
    // So 0 or -12 becomes December.
    if (m <= 0) m += 12;
    if (m == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
    return days[m - 1];
}
