/*
 * Formats printf-style text into the shared str buffer and hands it to the open signal, to one of
 * five dialogue voices, or to the call that closes a signal; copy bounds and terminates a string
 * copy.
 */
#include "traffic/compose.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/send_stack.h"
#include "state/text_buffers.h"

namespace compose {

namespace {

// Through a copy: an argument may itself lie in str.
void format_str(const char* format, va_list ap)
{
    char text[STR_SIZE];
    // Text longer than STR_SIZE - 1 characters is cut there.
    std::vsnprintf(text, STR_SIZE, format, ap);
    std::memcpy(str, text, std::strlen(text) + 1);
}

// Index 0 holds voice 1.
void (*const voices[])(const char*) = {dialog1, dialog2, dialog3, dialog4, dialog5};

}  // namespace

void line(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    format_str(format, ap);
    va_end(ap);
    send(str);
}

void say(int voice, const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    format_str(format, ap);
    va_end(ap);
    voices[(voice >= 1 && voice <= 5 ? voice : 5) - 1](str);  // another voice speaks as the fifth
}

void end(const char* format, ...)
{
    va_list ap;
    va_start(ap, format);
    format_str(format, ap);
    va_end(ap);
    send_stack(str);
}

void copy(char* dst, size_t size, const char* src)
{
    if (size == 0) return;
    size_t n = strnlen(src, size - 1);
    // memmove, because the two ranges may overlap.
    std::memmove(dst, src, n);
    dst[n] = 0;
}

}  // namespace compose
