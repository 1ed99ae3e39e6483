// Stored texts whose fields are filled from the clock as last refreshed.
#pragma once

// The field codes, blank-separated, one for each conversion of the format
// in order:
//   D day, N next day (next_day), M month name, MM month number, Y year,
//   YY year in two figures, h hour, h3 the hour three hours on (Moscow
//   time, past midnight from 0), mi minute, SH synoptic hour, NR the number
//   and S the text given to fill_dated;
//   RK+B, mK+B, aK+B a number drawn when the field is filled (rand() % K,
//   myrand() % K, myrand() & K) plus B (+B may be left out).
// A conversion is %, flags and width, then d, i, u or s; a literal percent
// sign stands as %%.
namespace dated_detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr bool same(const char* code, int len, const char* want)
{
    int i = 0;
    for (; i < len; i++)
        if (want[i] != code[i]) return false;
    return want[i] == 0;
}

// Whether the code of len characters belongs to the dialect.
constexpr bool known_code(const char* c, int len)
{
    const char* const named[] = {"D", "N", "M", "MM", "Y", "YY", "h", "h3", "mi", "SH", "NR", "S"};
    for (const char* n : named)
        if (same(c, len, n)) return true;
    if (len < 2 || (c[0] != 'R' && c[0] != 'm' && c[0] != 'a') || !is_digit(c[1])) return false;
    int i = 1;
    while (i < len && is_digit(c[i])) i++;
    if (i == len) return true;
    if (c[i] != '+' || i + 1 == len) return false;
    for (i++; i < len; i++)
        if (!is_digit(c[i])) return false;
    return true;
}

}  // namespace dated_detail

// The offset in the format of the first conversion that does not match its
// code (a stray %, a conversion of another kind, a conversion without a code,
// a code not of the dialect), the length of the format when codes are left
// over, or -1 when the format and its codes match.
constexpr int dated_fault(const char* format, const char* fields)
{
    const char* f = fields;
    int i = 0;
    for (; format[i]; i++) {
        if (format[i] != '%') continue;
        int at = i;
        if (format[i + 1] == '%') {
            i++;
            continue;
        }
        i++;
        while (format[i] == '-' || format[i] == '+' || format[i] == ' ' || format[i] == '#' || format[i] == '.' ||
               dated_detail::is_digit(format[i]))
            i++;
        char conv = format[i];
        if (conv != 'd' && conv != 'i' && conv != 'u' && conv != 's') return at;
        while (*f == ' ') f++;
        const char* code = f;
        while (*f && *f != ' ') f++;
        int len = static_cast<int>(f - code);
        if (len == 0 || !dated_detail::known_code(code, len)) return at;
    }
    while (*f == ' ') f++;
    return *f ? i : -1;
}

namespace dated_detail {
void fields_do_not_match_the_format();  // never defined: a call stops the compiler
}

// A stored format and its field codes, matched by the compiler.
struct dated_text {
    const char* format;
    const char* fields;
    consteval dated_text(const char* form, const char* codes) : format(form), fields(codes)
    {
        if (dated_fault(form, codes) >= 0) dated_detail::fields_do_not_match_the_format();
    }
};

// Fills `text` into `out` (at most size - 1 characters), the fields computed
// left to right as they stand. Returns the length written.
int fill_dated(char* out, int size, const dated_text& text, int number = 0, const char* name = "");
// Fills `text` into str and appends it to the open signal.
void send_dated(const dated_text& text, int number = 0, const char* name = "");
