// The filler of stored formats: each conversion of a format takes the value of
// the next blank-separated field code, drawn here (the random codes) or given
// by the caller's resolver.
#pragma once

// One value of a telegram field: a text, or the number when text is null.
struct fill_value {
    const char* text;
    int number;
};
// Gives the value of the field code of `len` characters at `code`; 0 when unknown.
typedef int (*fill_resolver)(const char* code, int len, fill_value* v);
// Formats `format` into `out` (at most size - 1 characters), giving its fields the
// values of the blank-separated codes of `fields` in turn. The random codes
// mK+B, aK+B and RK+B (K and B of at most fill_form::max_code_figures
// figures; K of m and R at least 1, as it divides) are drawn here; the others
// come from `value`. A field without a code prints nothing, and so does a
// conversion whose width or precision has more than fill_form::max_figures
// figures (its code is used up).
// Returns the length written.
int fill_telegram(char* out, int size, const char* format, const char* fields, fill_resolver value);
// True when the field code of `len` characters at `code` is `want` (for resolvers).
int is_code(const char* code, int len, const char* want);

// The form of a conversion and of a random code, the same for the filler and
// for the compiler's check of stored texts (dated_text.h).
namespace fill_form {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }

// The figures of a width or a precision.
constexpr int max_figures = 2;

// Passes the figures at s[i]; false when there are more than max_figures.
constexpr bool skip_figures(const char* s, int& i)
{
    int start = i;
    while (is_digit(s[i])) i++;
    return i - start <= max_figures;
}

// Passes a conversion's flags, width and precision at s[i] (just past its %),
// however long; false when the width or the precision has more than
// max_figures figures.
constexpr bool skip_conversion(const char* s, int& i)
{
    while (is_flag(s[i])) i++;
    bool fits = skip_figures(s, i);
    if (s[i] == '.' && !skip_figures(s, ++i)) fits = false;
    return fits;
}

// The figures of a random code's K and of its B: the drawn value plus B stays an int.
constexpr int max_code_figures = 9;

// A random code: kind m (myrand() % k), a (myrand() & k) or R (rand() % k), plus base.
// k is at least 1 for m and R; a takes 0 too (a0+B is B).
struct random_code {
    char kind = 0;  // 0: the code is none
    int k = 0, base = 0;
};

// The random code of len characters at c: mK, mK+B and the same of a and R;
// none for m0 and R0, which would divide by zero.
constexpr random_code read_random_code(const char* c, int len)
{
    if (len < 2 || (c[0] != 'm' && c[0] != 'a' && c[0] != 'R')) return {};
    int i = 1;
    auto number = [&](int& v) {
        int start = i;
        for (v = 0; i < len && is_digit(c[i]); i++)
            if (i - start < max_code_figures) v = v * 10 + (c[i] - '0');
        return i > start && i - start <= max_code_figures;
    };
    random_code r{c[0]};
    if (!number(r.k) || (r.k == 0 && r.kind != 'a')) return {};
    if (i == len) return r;
    if (c[i++] != '+' || !number(r.base) || i != len) return {};
    return r;
}

}  // namespace fill_form
