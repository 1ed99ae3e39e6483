// Composing the lines of an exchange: each is formatted into str (through a
// copy, so an argument may lie in str itself) and sent in the open signal,
// spoken by a voice of the exchange, or closes the signal.
#pragma once
#include <cstddef>

namespace compose {

// Formats into str and appends it to the open signal.
void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into str and speaks it in voice 1..5 (dialog1..dialog5).
void say(int voice, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats into str and ends the signal with it.
void end(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Copies at most size - 1 bytes of src, NUL-terminated (a call out of a
// shared buffer, a table row into a local); src and dst may overlap.
void copy(char* dst, size_t size, const char* src);

}  // namespace compose
