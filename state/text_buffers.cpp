/*
 * Defines the three shared scratch buffers, the month-name tables and format_text, which bounds
 * its output to STR_SIZE bytes.
 */
#include "state/text_buffers.h"

#include <cstdarg>
#include <cstdio>

char str[STR_SIZE];
char str2[STR_SIZE];
char str3[STR_SIZE];

const char months[12][4] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char mon_rus[12][10] = {"!NWARI!", "FEWRAL!", "MARTA",    "APRIL!",  "MAJA",   "I@N!",
                              "I@L!",    "AWGUSTA", "SENTABR!", "OKTABR!", "NO!BR!", "DEKABR!"};

int format_text(char* buf, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Returns the length the full text would have had, so a result of STR_SIZE or more means the
    // text was cut.
    int n = vsnprintf(buf, STR_SIZE, format, args);
    va_end(args);
    return n;
}
