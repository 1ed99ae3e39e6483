// Files that are read while they are still being written. The writer
// registers the file it holds open with the length it will have and tells
// how far it has written; a reader that finds the file here reads no further
// than that, and takes the end of what is written for a wait, not for the
// end of the file, until the writer ends it.
#pragma once
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <memory>

struct growing_file {
    dev_t dev = 0;
    ino_t ino = 0;
    uint64_t length = 0;               // the file's length when whole
    std::atomic<uint64_t> written{0};  // bytes from the start that are in the file
    std::atomic<bool> ended{false};    // nothing more comes: `written` is final
};

// Registers the file open on fd (null when it cannot be told apart).
std::shared_ptr<growing_file> growing_file_begin(int fd, uint64_t length, uint64_t written);
void growing_file_advance(growing_file& g, uint64_t written);
// Nothing more comes (all written, or the writing stopped); the file leaves
// the registry before its descriptor is closed.
void growing_file_end(growing_file& g);
// The record of the file open on fd, or null when it is not being written.
std::shared_ptr<growing_file> growing_file_of(int fd);
