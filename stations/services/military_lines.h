// Composing the lines of the military nets: each is formatted into str and
// sent, spoken by a voice of the exchange, or closes the signal.
#pragma once
#include <cstddef>

namespace milnet {

// Formats into str and appends it to the open signal.
void line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into str and speaks it in voice 1..5 (dialog1..dialog5).
void say(int voice, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Formats into str and ends the signal with it.
void end(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Copies a call (at most size - 1 bytes) out of a shared buffer.
void copy_call(char* dst, size_t size, const char* src);

}  // namespace milnet
