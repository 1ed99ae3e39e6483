// The filler of stored formats: conversions filled from field codes in turn.
#include "stations/maritime/telegram_fill.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "schedule/schedule.h"

namespace {

// A random field: m (myrand() %), a (myrand() &) or R (rand() %), a number K and +B
// (read_random_code gives no m or R with K of 0).
int random_field(const char* code, int len, fill_value* v)
{
    // A code that is not a valid random code has kind 0 and is then tried with the caller's
    // resolver.
    const fill_form::random_code r = fill_form::read_random_code(code, len);
    if (!r.kind) return 0;
    int x;
    // read_random_code gives m only with k of at least 1, so the modulo never divides by zero; a
    // masks, and with k of 0 it yields 0.
    if (r.kind == 'm') x = static_cast<int>(myrand() % static_cast<uint32_t>(r.k));
    else if (r.kind == 'a') x = static_cast<int>(myrand() & static_cast<uint32_t>(r.k));
    else x = std::rand() % r.k;
    v->text = nullptr;
    // For example, m10+5 gives 5 to 14, and a3+1 gives 1 to 4.
    v->number = x + r.base;
    return 1;
}

}  // namespace

int is_code(const char* code, int len, const char* want)
{
    // The length is compared first, so a prefix never matches: code D1 (length 2) is not D (length
    // 1).
    return static_cast<int>(std::strlen(want)) == len && std::strncmp(code, want, len) == 0;
}

int fill_telegram(char* out, int size, const char* format, const char* fields, fill_resolver value)
{
    int n = 0;
    // Null fields act as an empty list, so every conversion then prints nothing.
    const char* f = fields ? fields : "";
    out[0] = 0;
    // The loop stops at size - 1 so that the NUL at the end always fits.
    for (const char* p = format; *p && n < size - 1; p++) {
        if (*p != '%') {
            out[n++] = *p;
            continue;
        }
        // %% prints one percent sign and uses no code.
        if (p[1] == '%') {
            out[n++] = '%';
            p++;
            continue;
        }
        // One conversion: flags, width, precision, then s, c, d, i or u.
        const char* q = p + 1;
        int letter_at = 0;
        bool bounded = fill_form::skip_conversion(q, letter_at);
        // A format that ends inside a conversion stops the fill at that point.
        if (!q[letter_at]) break;
        char conv = q[letter_at];
        p = q + letter_at;
        while (*f == ' ') f++;
        const char* code = f;
        while (*f && *f != ' ') f++;
        int len = static_cast<int>(f - code);
        fill_value v{nullptr, 0};
        // The code was already used up above, so a conversion that is skipped still consumes its
        // code. Random codes are tried before the resolver.
        if (!bounded || len == 0 || !(random_field(code, len, &v) || value(code, len, &v))) continue;
        // Each flag once (printf reads a repeated one alike): the conversion fits.
        char conversion[16];
        int conversion_len = 0;
        conversion[conversion_len++] = '%';
        int i = 0;
        // With duplicate flags dropped, a conversion needs at most 13 bytes: %, five flags, two
        // width figures, a point, two precision figures, the letter and the NUL. That fits the
        // 16-byte buffer.
        for (; fill_form::is_flag(q[i]); i++)
            if (!std::memchr(conversion + 1, q[i], conversion_len - 1)) conversion[conversion_len++] = q[i];
        for (; i < letter_at; i++) conversion[conversion_len++] = q[i];
        int room = size - n;
        int w;
        if (conv == 's') {
            conversion[conversion_len++] = 's';
            conversion[conversion_len] = 0;
            if (v.text) {
                w = std::snprintf(out + n, room, conversion, v.text);
            } else {
                // A number for %s prints plainly with %d; the width and flags are not applied.
                w = std::snprintf(out + n, room, "%d", v.number);
            }
        } else if (conv == 'c') {
            conversion[conversion_len++] = 'c';
            conversion[conversion_len] = 0;
            if (v.text) w = std::snprintf(out + n, room, "%s", v.text);
            else w = std::snprintf(out + n, room, conversion, v.number);
        } else {
            // i and d both become d, and u stays u so that negative numbers print as unsigned.
            conversion[conversion_len++] = conv == 'u' ? 'u' : 'd';
            conversion[conversion_len] = 0;
            if (v.text) w = std::snprintf(out + n, room, "%s", v.text);
            else if (conv == 'u') w = std::snprintf(out + n, room, conversion, static_cast<unsigned>(v.number));
            else w = std::snprintf(out + n, room, conversion, v.number);
        }
        if (w < 0) w = 0;
        // snprintf returns the length it wanted, so a cut-off write moves n only to the end of the
        // buffer. For example, size 10, n 7 and w 5 give room 3 and a new n of 9.
        n += w < room ? w : room - 1;
    }
    out[n] = 0;
    return n;
}
