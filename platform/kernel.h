// Kernel services: UTC time, ticks, sleeping, threads, events, the files of the run directory.
#pragma once
#include <cstddef>
#include <cstdint>

// The system time record, all fields unsigned 16-bit, UTC.
struct system_time {
    uint16_t wYear;
    uint16_t wMonth;      // 1..12
    uint16_t wDayOfWeek;  // 0 = Sunday
    uint16_t wDay;        // 1..31
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

void get_system_time(system_time* out);

// Opens /dev/null on each of the standard descriptors 0, 1 and 2 that is
// closed, so that no file opened later (the X connection, the lock) takes
// the place of one and receives what is written there. First thing at start.
void fill_closed_standard_streams();
uint32_t get_tick_count();
void sleep_ms(unsigned ms);
// Deletes a regular file of one link, never what a link points at; 1 when one went.
int delete_file(const char* path);

// What open_regular_file returns when something other than a regular file
// of one link (a symbolic or hard link, a FIFO, a device, a socket, a
// directory) stands at the name.
const int NOT_REGULAR_FILE = -2;
// Opens `path` with the open(2) flags (O_CREAT makes a missing file with
// mode) only when it is a regular file of one link: what stands at the name
// is never followed. The descriptor is close-on-exec; -1 with errno when the file
// cannot be opened. On NOT_REGULAR_FILE, *found (when given) says what
// stands there, as "a directory" or "a hard link (a file of several names)".
int open_regular_file(const char* path, int flags, unsigned mode, const char** found = nullptr);
// Writes n bytes at `offset` of fd, through short writes; the bytes written
// (fewer than n when a write fails).
size_t write_at(int fd, const void* data, size_t n, uint64_t offset);

// The outcome of hold_instance_lock.
enum instance_lock {
    LOCK_HELD_ELSEWHERE,  // another process holds it
    LOCK_TAKEN,           // held for the rest of the run
    LOCK_UNAVAILABLE,     // the file cannot be made or opened: nothing to share it with
    LOCK_NOT_REGULAR,     // not a regular file at the name: refused, not taken
};
// Takes an exclusive lock on the file `path` (made when missing) for the
// rest of the run. On LOCK_NOT_REGULAR, *found (when given) says what stands
// there, as open_regular_file does.
instance_lock hold_instance_lock(const char* path, const char** found = nullptr);

// Whether a file can be made in the directory `path`.
bool directory_writable(const char* path);

// The entry of a worker's job: runs fn(arg) once.
typedef void (*thread_entry)(void* arg);

// Auto-reset events, reference counted: each holder retains the event and
// releases it with close_event; the last release frees it.
struct platform_event;
platform_event* create_event();  // not signalled, one reference
void retain_event(platform_event* e);
void set_event(platform_event* e);
// Waits at most ms for the event; returns 1 when it was signalled (and resets it).
int wait_event(platform_event* e, unsigned ms);
void close_event(platform_event* e);  // releases one reference

// Test seam: a fixed clock. While set, get_system_time returns exactly it.
void fix_clock(const system_time* fixed);  // nullptr: the real clock again
