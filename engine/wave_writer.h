// The slot file worker: the renderer keys a signal into runs and hands it
// here; this one long-lived thread creates the file, writes its header and
// first samples and then the rest, a chunk at a time beside the other files
// being written, so that the signal plays while the rest is written. Jobs
// handed over after a file (opening it for play) run once it has started.
// The files no longer heard are ended and closed on a second thread, the
// closer. None of this work is done on the renderer's thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/sample_runs.h"
#include "platform/growing_file.h"
#include "state/debug_log.h"

struct wave_rest {
    const char* name = nullptr;                // the file to create (in place of the old one)
    int k = 0;                                 // its slot
    unsigned ticket = 0;                       // the slot's rendering it belongs to
    void (*lost)(int k, unsigned ticket) = nullptr;  // told when the file cannot be started
    int fd = -1;                               // the file, open for writing; closed here
    unsigned char header[48];                  // as written at its start
    sample_runs runs;                          // the whole signal
    run_cursor at;                             // the first sample not yet written
    uint64_t offset = 0;                       // the bytes of the file written so far
    unsigned stops = 0;                        // stop_wave_writing calls before the hand-over
    std::shared_ptr<growing_file> progress;    // told to the players
    log_state frame;                           // the signal's, for the debug log
};

// Hands a rendered signal over: the worker creates its file and writes it.
// A file whose writing is stopped before it starts is not created.
void start_wave_file(std::unique_ptr<wave_rest> rest);
// Runs job on the worker, after every file handed over before it has started.
void after_wave_files(std::function<void()> job);
// Creates the file `name` afresh, write-only, in place of what stands there;
// -1 when it cannot be (a link, a FIFO or a device at the name is refused,
// and told once on stderr for each name). The old file is closed on the closer.
int create_fresh_file(const char* name);
// Closes fd on the closer: the last descriptor of a replaced file frees its
// pages there, neither on the retune path nor on the worker.
void close_later(int fd);
// Stops every file being written or waiting to start at once; each one
// written keeps the samples written, with a header that counts just those
// (set by the closer). Never waits for the worker.
void stop_wave_writing();
// Waits until every file and job handed over is done (or stopped) and closed.
void wave_files_written();
// Stops the writing, runs the jobs left and ends the worker and the closer (at exit; a
// later hand-over starts it again).
void end_wave_writing();

// Test seam: called on the worker after each chunk of a file is written,
// with the bytes of the file written so far (nullptr: none).
void set_wave_chunk_hook(std::function<void(uint64_t written)> hook);
// Test seam: called on the closer before it ends or closes the files it took (nullptr: none).
void set_wave_close_hook(std::function<void()> hook);
