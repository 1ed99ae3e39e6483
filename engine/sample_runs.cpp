// The periods that runs refer to, and the expansion of runs into samples.
#include "engine/sample_runs.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

struct wave_period {
    int len;
    unsigned char samples[MAX_PERIOD];
};

// Written by the keyer's thread only; entries below `wave_count` never change,
// so the writer reads them without a lock.
const int MAX_WAVES = 256;
const uint32_t MAX_RUN = (1u << 24) - 1;
wave_period waves[MAX_WAVES] = {{1, {128}}};
std::atomic<int> wave_count{1};
int last_wave = 0;

bool same(const wave_period& w, const unsigned char* period, int len)
{
    return w.len == len && std::memcmp(w.samples, period, static_cast<size_t>(len)) == 0;
}

}  // namespace

uint8_t wave_id(const unsigned char* period, int len)
{
    if (len < 1 || len > MAX_PERIOD) return 0;
    if (same(waves[last_wave], period, len)) return static_cast<uint8_t>(last_wave);
    int n = wave_count.load(std::memory_order_relaxed);
    for (int i = 1; i < n; i++) {
        if (same(waves[i], period, len)) {
            last_wave = i;
            return static_cast<uint8_t>(i);
        }
    }
    if (n == MAX_WAVES) return 0;  // never reached by the keyer's few periods
    waves[n].len = len;
    std::memcpy(waves[n].samples, period, static_cast<size_t>(len));
    wave_count.store(n + 1, std::memory_order_release);
    last_wave = n;
    return static_cast<uint8_t>(n);
}

void add_run(sample_runs& runs, uint8_t wave, uint64_t samples)
{
    // The longest run of this wave that ends on a whole period.
    const uint32_t len = static_cast<uint32_t>(waves[wave].len);
    const uint32_t longest = MAX_RUN - MAX_RUN % len;
    if (samples > 0 && !runs.empty()) {
        sample_run& last = runs.back();
        if (last.wave == wave && last.samples % len == 0 && last.samples < longest) {
            uint64_t take = std::min<uint64_t>(samples, longest - last.samples);
            last.samples += static_cast<uint32_t>(take);
            samples -= take;
        }
    }
    while (samples > 0) {
        uint32_t take = static_cast<uint32_t>(std::min<uint64_t>(samples, longest));
        runs.push_back({take, wave});
        samples -= take;
    }
}

size_t expand_runs(const sample_runs& runs, run_cursor& at, unsigned char* out, size_t room)
{
    wave_count.load(std::memory_order_acquire);
    size_t written = 0;
    while (written < room && at.run < runs.size()) {
        const sample_run& r = runs[at.run];
        const wave_period& w = waves[r.wave];
        uint64_t left = r.samples - at.done;
        size_t n = left < room - written ? static_cast<size_t>(left) : room - written;
        unsigned char* d = out + written;
        if (r.wave == 0) {
            std::memset(d, 128, n);
        } else {
            // The period from the run's phase, then doubled over what is written.
            size_t phase = static_cast<size_t>(at.done % static_cast<uint64_t>(w.len));
            size_t k = 0;
            for (; k < n && k < static_cast<size_t>(w.len); k++) d[k] = w.samples[(phase + k) % w.len];
            while (k < n) {
                size_t c = k < n - k ? k : n - k;
                std::memcpy(d + k, d, c);
                k += c;
            }
        }
        written += n;
        at.done += n;
        if (at.done == r.samples) {
            at.run++;
            at.done = 0;
        }
    }
    return written;
}
