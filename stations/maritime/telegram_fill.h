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
// mK+B, aK+B and RK+B are drawn here; the others come from `value`. A field
// without a code prints nothing. Returns the length written.
int fill_telegram(char* out, int size, const char* format, const char* fields, fill_resolver value);
// True when the field code of `len` characters at `code` is `want` (for resolvers).
int is_code(const char* code, int len, const char* want);
