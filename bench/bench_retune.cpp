// The retune as the listener meets it: every kHz of the dial tuned in turn
// at several clocks, each timed from the retune's start to the first slot's
// play command (to its end where nothing plays). Reported: the worst kHz,
// the median of the kHz that play and their ratio, and the worst whole
// retune. Sound goes through the real sound layer without a device; the
// files go to a temporary directory. Between two kHz the slot files are
// left to be written whole, as while the listener stays on a frequency.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bandplan/bandplan.h"
#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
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

void (*const slot_timers[SEND_SLOTS])(unsigned long) = {
    timer0_start, timer1_start, timer2_start, timer3_start, timer4_start, timer5_start, timer6_start,
};

double ms_since(clock_type::time_point start)
{
    return std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
}

// One retune at `khz`, step by step as dsp_freq and bands take it (the
// panel has no window here), with the clock read right after the first
// play command.
retune_time retune(int khz)
{
    retune_time r{0, 0, false, khz};
    auto start = clock_type::now();
    freq = khz;
    stop_all_devs();
    stn();
    clear_send_stack();
    band = freq / 1000;
    if (const band_plan* plan = band_plan_of(band)) run_band_plan(*plan);
    for (int k = 0; k < SEND_SLOTS && k < send_call; k++) {
        emission_nr = k;
        load_cw_param();
        emission_time = CreateWave(k, send_buf[k], send_len[k]);
        if (emission_time != 0 && sound(k)) {
            if (!r.plays) r.first_ms = ms_since(start);
            r.plays = true;
            slot_timers[k](static_cast<unsigned long>(emission_time));
        }
    }
    r.whole_ms = ms_since(start);
    if (!r.plays) r.first_ms = r.whole_ms;
    return r;
}

// The quickest of a few retunes at the same kHz and clock: what the retune
// costs, without the moments the machine was busy elsewhere.
retune_time quickest_retune(int khz, int tries)
{
    retune_time best = retune(khz);
    for (int i = 1; i < tries; i++) {
        retune_time r = retune(khz);
        if (r.plays == best.plays && r.first_ms < best.first_ms) best = r;
        best.whole_ms = std::min(best.whole_ms, r.whole_ms);
    }
    return best;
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
                times.push_back(quickest_retune(khz, static_cast<int>(state.range(0))));
                wait_slot_workers(1000);
                wave_files_written();  // the listener stays a while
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

// Arg: retunes per kHz and clock, of which the quickest counts (1: every one counts).
BENCHMARK(BM_RetuneEveryKhz)->Arg(1)->Arg(3)->ArgName("tries")->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
