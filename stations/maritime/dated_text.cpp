// Stored texts with date fields: one resolver over the telegram filler.
#include "stations/maritime/dated_text.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/telegram_fill.h"

namespace {

// date_value is called back by fill_telegram and can take no extra arguments, so fill_dated parks
// the caller's values here. They are cleared afterwards because an initializer_list's array lives
// only as long as the caller's full expression.
dated_given given;

// The slot of S, S2 ... S9 or NR, NR2 ... NR9 (from 0), or -1.
int slot(const char* c, int len, const char* stem, int stem_len)
{
    for (int i = 0; i < stem_len; i++)
        if (i >= len || c[i] != stem[i]) return -1;
    if (len == stem_len) return 0;
    // "S" gives 0, "S3" gives 2, and "S1", "S10" and "SX" give -1.
    if (len == stem_len + 1 && c[stem_len] >= '2' && c[stem_len] <= '9') return c[stem_len] - '1';
    return -1;
}

int date_value(const char* c, int len, fill_value* v)
{
    v->text = nullptr;
    v->number = 0;
    // Clock codes are tried first. "SH" cannot be taken for a name slot, because slot rejects any
    // second character outside 2 to 9.
    if (clock_field(c, len, v)) return 1;
    if (int k = slot(c, len, "NR", 2); k >= 0) {
        if (k < static_cast<int>(given.numbers.size())) v->number = given.numbers.begin()[k];
    } else if (int s = slot(c, len, "S", 1); s >= 0) {
        // A name slot that was not given, or was given as null, fills as the empty text.
        v->text = "";
        if (s < static_cast<int>(given.names.size()) && given.names.begin()[s]) v->text = given.names.begin()[s];
    } else {
        return 0;
    }
    return 1;
}

}  // namespace

int clock_field(const char* c, int len, fill_value* v)
{
    v->text = nullptr;
    v->number = 0;
    if (is_code(c, len, "D")) v->number = t.wDay;
    else if (is_code(c, len, "N")) v->number = next_day();
    else if (is_code(c, len, "M")) v->text = months[(t.wMonth + 11) % 12];
    else if (is_code(c, len, "MM")) v->number = t.wMonth;
    else if (is_code(c, len, "Y")) v->number = t.wYear;
    else if (is_code(c, len, "YY")) v->number = t.wYear % 100;
    else if (is_code(c, len, "h")) v->number = t.wHour;
    else if (is_code(c, len, "h3")) v->number = (t.wHour + 3) % 24;
    else if (is_code(c, len, "h+3")) v->number = t.wHour + 3;
    else if (is_code(c, len, "mi")) v->number = t.wMinute;
    else if (is_code(c, len, "SH")) v->number = meteo_hour();
    else return 0;
    return 1;
}

int fill_dated(char* out, int size, const dated_text& text, dated_given values)
{
    given = values;
    int n = fill_telegram(out, size, text.format, text.fields, date_value);
    // Clearing given here keeps a later fill from reading lists whose arrays have already ended.
    given = {};
    return n;
}

int fill_dated(char* out, int size, const dated_text& text, int number, const char* name)
{
    // The single number fills NR and the single name fills S. Any S2 or NR2 fills as "" or 0.
    return fill_dated(out, size, text, {{name}, {number}});
}

void send_dated(const dated_text& text, dated_given values)
{
    fill_dated(str, STR_SIZE, text, values);
    send(str);
}

void send_dated(const dated_text& text, int number, const char* name)
{
    fill_dated(str, STR_SIZE, text, number, name);
    send(str);
}
