// The retune as the listener meets it: every kHz of the dial tuned in turn
// at several clocks, each timed from the retune's start to the first slot's
// play command (to its end where nothing plays). Reported: the worst kHz,
// the median of the kHz that play and their ratio, and the worst whole
// retune. Sound goes through the real sound layer without a device; the
// files go to a temporary directory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"

namespace {

using clock_type = std::chrono::steady_clock;

const system_time clocks[] = {
    {2026, 1, 4, 11, 0, 30, 20, 500},   // Sunday night
    {2026, 3, 2, 17, 6, 15, 40, 250},   // Tuesday morning
    {2026, 6, 3, 17, 12, 45, 10, 750},  // Wednesday noon
    {2026, 10, 5, 23, 19, 20, 0, 125},  // Friday evening
};

struct retune_time {
    double first_ms;  // to the first play command, or the whole retune when nothing plays
    double whole_ms;
    bool plays;
    int khz;
};

bool any_slot_armed()
{
    for (int k = 0; k < SEND_SLOTS; k++)
        if (slot_timer[k].load(std::memory_order_relaxed) != 0) return true;
    return false;
}

// One retune at `khz`: a watcher sees the first slot's deadline, which is
// armed right after its play command.
retune_time retune(int khz)
{
    std::atomic<bool> done{false};
    std::atomic<bool> seen{false};
    clock_type::time_point played;
    stop_all_devs();
    std::thread watcher([&] {
        while (!done.load(std::memory_order_acquire)) {
            if (any_slot_armed()) {
                played = clock_type::now();
                seen = true;
                return;
            }
        }
    });
    freq = khz;
    auto start = clock_type::now();
    dsp_freq(nullptr);
    auto end = clock_type::now();
    done = true;
    watcher.join();
    retune_time r;
    r.khz = khz;
    r.plays = seen;
    r.whole_ms = std::chrono::duration<double, std::milli>(end - start).count();
    r.first_ms = seen ? std::chrono::duration<double, std::milli>(played - start).count() : r.whole_ms;
    return r;
}

void BM_RetuneEveryKhz(benchmark::State& state)
{
    char tmpl[] = "/tmp/zelvarin_bench_XXXXXX";
    if (!mkdtemp(tmpl)) {
        state.SkipWithError("no temporary directory");
        return;
    }
    std::filesystem::path dir = tmpl;
    std::filesystem::current_path(dir);
    debug = 0;
    channel = 1;
    sampling = 4;
    init_wave_header();
    sound_test_output(44100);
    std::vector<retune_time> times;
    for (auto _ : state) {
        times.clear();
        for (const system_time& c : clocks) {
            fix_clock(&c);
            read_clock();
            for (int khz = 1000; khz <= 10000; khz++) {
                times.push_back(retune(khz));
                wait_slot_workers(1000);
            }
        }
    }
    stop_all_devs();
    close_files();
    sound_shutdown();
    fix_clock(nullptr);
    std::filesystem::current_path("/");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    std::vector<double> playing;
    retune_time worst{0, 0, false, 0};
    double worst_whole = 0;
    for (const retune_time& r : times) {
        if (r.plays) playing.push_back(r.first_ms);
        if (r.first_ms > worst.first_ms) worst = r;
        worst_whole = std::max(worst_whole, r.whole_ms);
    }
    std::sort(playing.begin(), playing.end());
    std::vector<retune_time> slowest = times;
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.first_ms > b.first_ms; });
    std::printf("slowest:");
    for (size_t i = 0; i < slowest.size() && i < 8; i++) std::printf(" %d kHz %.2f ms;", slowest[i].khz, slowest[i].first_ms);
    std::printf("\n");
    double median = playing.empty() ? 0 : playing[playing.size() / 2];
    state.counters["retunes"] = static_cast<double>(times.size());
    state.counters["playing"] = static_cast<double>(playing.size());
    state.counters["worst_ms"] = worst.first_ms;
    state.counters["worst_khz"] = worst.khz;
    state.counters["median_playing_ms"] = median;
    state.counters["worst_to_median"] = median > 0 ? worst.first_ms / median : 0;
    state.counters["worst_whole_ms"] = worst_whole;
}

}  // namespace

BENCHMARK(BM_RetuneEveryKhz)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
