#include "platform/error_output.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include <unistd.h>

namespace {

// The lines told so far (under told_lock).
std::mutex told_lock;
std::set<std::string> told;

}  // namespace

void tell_once(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (n < 0) return;
    size_t len = std::min(static_cast<size_t>(n), sizeof line - 2);
    {
        std::lock_guard<std::mutex> hold(told_lock);
        if (!told.emplace(line, len).second) return;
    }
    // One write, so that the lines of several threads never mix.
    line[len] = '\n';
    ssize_t ignored = write(STDERR_FILENO, line, len + 1);
    (void)ignored;
}

void forget_told()
{
    std::lock_guard<std::mutex> hold(told_lock);
    told.clear();
}
