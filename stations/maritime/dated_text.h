// Stored texts whose fields are filled from the clock as last refreshed.
#pragma once

#include <initializer_list>

// The field codes, blank-separated, one for each conversion of the format
// in order:
//   D day, N next day (next_day), M month name, MM month number, Y year,
//   YY year in two figures, h hour, h3 the hour three hours on (Moscow
//   time, past midnight from 0), h+3 the hour plus three as it stands (24
//   to 26 late in the day), mi minute, SH synoptic hour;
//   S, S2 ... S9 the names and NR, NR2 ... NR9 the numbers given to
//   fill_dated, in their order (a name or number not given fills as "" or 0);
//   RK+B, mK+B, aK+B a number drawn when the field is filled (rand() % K,
//   myrand() % K, myrand() & K) plus B (+B may be left out).
// A conversion is %, flags, a width and a precision (.figures) of at most
// two figures each, then c, d, i, u or s (c takes a number as a character);
// a literal percent sign stands as %%.
namespace dated_detail {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

// The figures of a width or a precision.
constexpr int max_figures = 2;

// Passes the figures at format[i]; false when there are more than max_figures.
constexpr bool skip_figures(const char* format, int& i)
{
    int start = i;
    while (is_digit(format[i])) i++;
    return i - start <= max_figures;
}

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
    const char* const named[] = {"D", "N", "M", "MM", "Y", "YY", "h", "h3", "h+3", "mi", "SH", "NR", "S"};
    for (const char* n : named)
        if (same(c, len, n)) return true;
    // A further given slot: S2 ... S9, NR2 ... NR9.
    if (len == 2 && c[0] == 'S' && c[1] >= '2' && c[1] <= '9') return true;
    if (len == 3 && c[0] == 'N' && c[1] == 'R' && c[2] >= '2' && c[2] <= '9') return true;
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
// code (a stray %, a conversion of another kind or too wide, a conversion
// without a code, a code not of the dialect), the length of the format when codes are left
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
        while (dated_detail::is_flag(format[i])) i++;
        if (!dated_detail::skip_figures(format, i)) return at;
        if (format[i] == '.' && !dated_detail::skip_figures(format, ++i)) return at;
        char conv = format[i];
        if (conv != 'c' && conv != 'd' && conv != 'i' && conv != 'u' && conv != 's') return at;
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

struct fill_value;
// The value of one of the clock's codes above (D to SH) for a filler of
// telegrams (fill_telegram); 0 when the code is not one of them.
int clock_field(const char* code, int len, fill_value* v);

// The names of the fields S, S2 ... and the numbers of NR, NR2 ..., in order.
struct dated_given {
    std::initializer_list<const char*> names = {};
    std::initializer_list<int> numbers = {};
};

// Fills `text` into `out` (at most size - 1 characters), the fields computed
// left to right as they stand. Returns the length written.
int fill_dated(char* out, int size, const dated_text& text, dated_given given);
int fill_dated(char* out, int size, const dated_text& text, int number = 0, const char* name = "");
// Fills `text` into str and appends it to the open signal.
void send_dated(const dated_text& text, dated_given given);
void send_dated(const dated_text& text, int number = 0, const char* name = "");
