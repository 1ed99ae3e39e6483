// The slot files written ahead of their players on a worker thread: the
// renderer writes a file's header and first samples itself and hands the
// rest here, so that the signal plays while the rest is written.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/sample_runs.h"
#include "platform/growing_file.h"
#include "state/debug_log.h"

struct wave_rest {
    int fd;                                    // the file, open for writing; closed here
    unsigned char header[48];                  // as written at its start
    sample_runs runs;                          // the whole signal
    run_cursor at;                             // the first sample not yet written
    uint64_t offset;                           // the bytes of the file written so far
    std::shared_ptr<growing_file> progress;    // told to the players
    log_state frame;                           // the signal's, for the debug log
};

// Writes the rest of the file, a chunk at a time, beside the other files
// being written.
void write_wave_rest(std::unique_ptr<wave_rest> rest);
// Closes fd on the worker: the last descriptor of a replaced file frees its
// pages there, not on the retune path.
void close_later(int fd);
// Stops every file being written at once; each keeps the samples written,
// with a header that counts just those. Never waits for the worker.
void stop_wave_writing();
// Waits until every file handed over is written (or stopped) and closed.
void wave_files_written();
// Stops the writing and ends the worker (at exit; a later hand-over starts it again).
void end_wave_writing();
