// A signal as runs of samples: each run repeats one period of 8-bit samples
// (from its first sample) or is silence. The keyer's output is kept in this
// form until it is written, so that a long signal costs little until then.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct sample_run {
    uint32_t samples : 24;  // samples in the run (a longer one is cut on whole periods)
    uint32_t wave : 8;      // its period (wave_id); 0 is silence
};

typedef std::vector<sample_run> sample_runs;

// The id of a period of `len` samples (1..MAX_PERIOD), the same for the same
// samples. Ids are never given back, so a run keeps its period wherever it goes.
const int MAX_PERIOD = 32;
uint8_t wave_id(const unsigned char* period, int len);

// Appends `samples` samples of period `wave` (joined to the last run when
// that one ends on a whole period of the same wave).
void add_run(sample_runs& runs, uint8_t wave, uint64_t samples);

// Where a writer stands in a list of runs.
struct run_cursor {
    size_t run = 0;       // the run being written
    uint64_t done = 0;    // its samples already written
};

// Writes the next samples of `runs` from `at` into out, at most `room`;
// returns how many (0 at the end) and moves `at` on.
size_t expand_runs(const sample_runs& runs, run_cursor& at, unsigned char* out, size_t room);
