// Lines for the user on standard error.
#pragma once

// Writes the formatted line, with its newline, in one write on stderr, the
// first time that line comes in the run; from any thread. A failed write
// (a closed pipe, a full disk) is let go.
void tell_once(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test seam: every line may be told once more.
void forget_told();
