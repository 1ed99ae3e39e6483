// Helpers for the station tests: the rows of a call table and the
// conversions of a stored format.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>

namespace station_test {

// The first of rows 0..n-1 of a fixed-width table that holds `call`, or -1.
template <size_t W>
int row_of(const char (*table)[W], int n, const std::string& call)
{
    for (int i = 0; i < n; i++)
        if (call == table[i]) return i;
    return -1;
}

// The conversions of a format, one letter each ("%s %02d" gives "sd").
inline std::string conversions(const char* f)
{
    std::string out;
    for (const char* p = f; *p; p++) {
        if (*p != '%') continue;
        p++;
        while (*p && !std::strchr("sdcu%", *p)) p++;
        if (*p && *p != '%') out += *p;
        if (!*p) break;
    }
    return out;
}

}  // namespace station_test
