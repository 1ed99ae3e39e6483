// The filler of stored formats: conversions filled from field codes in turn.
#include "stations/maritime/telegram_fill.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "schedule/schedule.h"

namespace {

// A random field: m (myrand() %), a (myrand() &) or R (rand() %), a number K and +B.
int random_field(const char* code, int len, fill_value* v)
{
    if (len < 2 || (code[0] != 'm' && code[0] != 'a' && code[0] != 'R') || code[1] < '0' ||
        code[1] > '9')
        return 0;
    char buf[16];
    if (len >= static_cast<int>(sizeof buf)) return 0;
    std::memcpy(buf, code, len);
    buf[len] = 0;
    char* end = nullptr;
    long k = std::strtol(buf + 1, &end, 10);
    long base = *end == '+' ? std::strtol(end + 1, nullptr, 10) : 0;
    if (k <= 0) return 0;
    long x;
    if (code[0] == 'm') x = static_cast<long>(myrand() % static_cast<uint32_t>(k));
    else if (code[0] == 'a') x = static_cast<long>(myrand() & static_cast<uint32_t>(k));
    else x = std::rand() % k;
    v->text = nullptr;
    v->number = static_cast<int>(x + base);
    return 1;
}

}  // namespace

int is_code(const char* code, int len, const char* want)
{
    return static_cast<int>(std::strlen(want)) == len && std::strncmp(code, want, len) == 0;
}

int fill_telegram(char* out, int size, const char* format, const char* fields, fill_resolver value)
{
    int n = 0;
    const char* f = fields ? fields : "";
    out[0] = 0;
    for (const char* p = format; *p && n < size - 1; p++) {
        if (*p != '%') {
            out[n++] = *p;
            continue;
        }
        if (p[1] == '%') {
            out[n++] = '%';
            p++;
            continue;
        }
        // One conversion: flags, width, precision, then s, c, d, i or u.
        char conversion[16];
        int conversion_len = 0;
        conversion[conversion_len++] = '%';
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0123456789.", *q) && conversion_len < 12)
            conversion[conversion_len++] = *q++;
        if (!*q) break;
        char conv = *q;
        p = q;
        while (*f == ' ') f++;
        const char* code = f;
        while (*f && *f != ' ') f++;
        int len = static_cast<int>(f - code);
        fill_value v{nullptr, 0};
        if (len == 0 || !(random_field(code, len, &v) || value(code, len, &v))) continue;
        int room = size - n;
        int w;
        if (conv == 's') {
            conversion[conversion_len++] = 's';
            conversion[conversion_len] = 0;
            if (v.text) {
                w = std::snprintf(out + n, room, conversion, v.text);
            } else {
                w = std::snprintf(out + n, room, "%d", v.number);
            }
        } else if (conv == 'c') {
            conversion[conversion_len++] = 'c';
            conversion[conversion_len] = 0;
            if (v.text) w = std::snprintf(out + n, room, "%s", v.text);
            else w = std::snprintf(out + n, room, conversion, v.number);
        } else {
            conversion[conversion_len++] = conv == 'u' ? 'u' : 'd';
            conversion[conversion_len] = 0;
            if (v.text) w = std::snprintf(out + n, room, "%s", v.text);
            else if (conv == 'u') w = std::snprintf(out + n, room, conversion, static_cast<unsigned>(v.number));
            else w = std::snprintf(out + n, room, conversion, v.number);
        }
        if (w < 0) w = 0;
        n += w < room ? w : room - 1;
    }
    out[n] = 0;
    return n;
}
