// Stored texts with date fields: one resolver over the telegram filler.
#include "stations/maritime/dated_text.h"

#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/text_buffers.h"
#include "stations/maritime/meteo_codes.h"
#include "stations/maritime/radiotelegram.h"

namespace {

int given_number;
const char* given_name = "";

int date_value(const char* c, int len, fill_value* v)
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
    else if (is_code(c, len, "mi")) v->number = t.wMinute;
    else if (is_code(c, len, "SH")) v->number = meteo_hour();
    else if (is_code(c, len, "NR")) v->number = given_number;
    else if (is_code(c, len, "S")) v->text = given_name;
    else return 0;
    return 1;
}

}  // namespace

int fill_dated(char* out, int size, const dated_text& text, int number, const char* name)
{
    given_number = number;
    given_name = name ? name : "";
    return fill_telegram(out, size, text.format, text.fields, date_value);
}

void send_dated(const dated_text& text, int number, const char* name)
{
    fill_dated(str, STR_SIZE, text, number, name);
    send(str);
}
