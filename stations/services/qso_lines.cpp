/*
 * Formats printf-style text into the shared str and hands it on. line sends it inside the open
 * signal, say gives it to dialog voice 1..4 (any other number goes to dialog5), and end closes the
 * signal with it. copy is a bounded string copy.
 */
#include "stations/services/qso_lines.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/send_stack.h"
#include "state/text_buffers.h"

namespace qso {

namespace {

void format(const char* fmt, va_list ap) { std::vsnprintf(str, STR_SIZE, fmt, ap); }

}  // namespace

void line(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    format(fmt, ap);
    va_end(ap);
    send(str);
}

void say(int voice, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    format(fmt, ap);
    va_end(ap);
    switch (voice) {
    case 1: dialog1(str); break;
    case 2: dialog2(str); break;
    case 3: dialog3(str); break;
    case 4: dialog4(str); break;
    default: dialog5(str); break;
    }
}

void end(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    format(fmt, ap);
    va_end(ap);
    send_stack(str);
}

void copy(char* dst, size_t size, const char* src)
{
    if (size == 0) return;
    // strnlen and memmove let src overlap dst or lack a NUL within size - 1 bytes.
    size_t n = strnlen(src, size - 1);
    std::memmove(dst, src, n);
    dst[n] = 0;
}

}  // namespace qso
