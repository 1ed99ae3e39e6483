// Stored texts whose fields are filled from the clock as last refreshed.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "stations/maritime/telegram_fill.h"

// The field codes, blank-separated, one for each conversion of the format
// in order:
//   D day, N next day (next_day), M month name, MM month number, Y year,
//   YY year in two figures, h hour, h3 the hour three hours on (Moscow
//   time, past midnight from 0), h+3 the hour plus three as it stands (24
//   to 26 late in the day), mi minute, SH synoptic hour;
//   S, S2 ... S9 the names and NR, NR2 ... NR9 the numbers given to
//   fill_dated, in their order (a name or number not given fills as "" or 0);
//   RK+B, mK+B, aK+B a number drawn when the field is filled (rand() % K,
//   myrand() % K, myrand() & K) plus B (+B may be left out), K and B of at
//   most nine figures each, K of R and m at least 1 (a0+B is B).
// A conversion is %, flags, a width and a precision (.figures) of at most
// two figures each, then c, d, i, u or s (c takes a number as a character);
// a literal percent sign stands as %%.
namespace dated_detail {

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
    return fill_form::read_random_code(c, len).kind != 0;
}

}  // namespace dated_detail

// How a format and its codes fail to match.
enum class field_fault : uint8_t {
    none,
    not_a_conversion,         // a % without c, d, i, u or s after its flags, width and precision
    too_many_figures,         // a width or a precision of more than two figures
    conversion_without_code,
    code_not_of_the_dialect,
    codes_left_over,
};

// The first fault of a format against its codes and its offset in the format:
// the conversion's %, or the length of the format when codes are left over.
struct field_fault_at {
    field_fault fault = field_fault::none;
    int offset = -1;
};

constexpr field_fault_at first_field_fault(const char* format, const char* fields)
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
        if (!fill_form::skip_conversion(format, i)) return {field_fault::too_many_figures, at};
        char conv = format[i];
        if (conv != 'c' && conv != 'd' && conv != 'i' && conv != 'u' && conv != 's')
            return {field_fault::not_a_conversion, at};
        while (*f == ' ') f++;
        const char* code = f;
        while (*f && *f != ' ') f++;
        int len = static_cast<int>(f - code);
        if (len == 0) return {field_fault::conversion_without_code, at};
        if (!dated_detail::known_code(code, len)) return {field_fault::code_not_of_the_dialect, at};
    }
    while (*f == ' ') f++;
    if (*f) return {field_fault::codes_left_over, i};
    return {};
}

// The offset in the format of the first fault above, or -1 when the format
// and its codes match.
constexpr int dated_fault(const char* format, const char* fields) { return first_field_fault(format, fields).offset; }

namespace dated_detail {
// A format that does not match its codes stops the compiler, which names the
// fault and its offset by the index it reads of this empty array:
//   array subscript value '3' is outside the bounds of array
//   'dated_detail::bad_field<field_fault::too_many_figures>::at_offset'
template <field_fault Fault>
struct bad_field {
    static constexpr char at_offset[0] = {};
};
template <field_fault Fault>
consteval char stop(int offset)
{
    return bad_field<Fault>::at_offset[offset];
}
consteval void check(field_fault_at f)
{
    switch (f.fault) {
    case field_fault::none: return;
    case field_fault::not_a_conversion: stop<field_fault::not_a_conversion>(f.offset); return;
    case field_fault::too_many_figures: stop<field_fault::too_many_figures>(f.offset); return;
    case field_fault::conversion_without_code: stop<field_fault::conversion_without_code>(f.offset); return;
    case field_fault::code_not_of_the_dialect: stop<field_fault::code_not_of_the_dialect>(f.offset); return;
    case field_fault::codes_left_over: stop<field_fault::codes_left_over>(f.offset); return;
    }
}
}  // namespace dated_detail

// A stored format and its field codes, matched by the compiler.
struct dated_text {
    const char* format;
    const char* fields;
    consteval dated_text(const char* form, const char* codes) : format(form), fields(codes)
    {
        dated_detail::check(first_field_fault(form, codes));
    }
};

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
