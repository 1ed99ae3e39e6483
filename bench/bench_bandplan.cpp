// The cost of a band-plan pass: every kHz of a megahertz tuned in turn at a
// fixed time (the dial sweep), reported per pass, beside a pass over an
// empty plan (the frame alone) and beside the whole dispatch `bands()`.
// Sound is recorded, not played; files go to a temporary directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bandplan/bandplan.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"

namespace {

struct sweep_setup {
    sweep_setup()
    {
        char tmpl[] = "/tmp/zelvarin_bench_XXXXXX";
        if (mkdtemp(tmpl)) {
            dir = tmpl;
            std::filesystem::current_path(dir);
        }
        system_time noon{2026, 6, 3, 17, 12, 30, 20, 500};
        fix_clock(&noon);
        read_clock();
        debug = 0;
        channel = 1;
        sampling = 4;
        init_wave_header();
        sound_record_start();
    }
    ~sweep_setup()
    {
        sound_record_stop();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

void prepare()
{
    static sweep_setup setup;
}

// Every kHz of the megahertz in turn, `tune` at each, per iteration;
// reported per pass.
template <class F>
void sweep(benchmark::State& state, int mhz, F tune)
{
    prepare();
    for (auto _ : state) {
        for (int f = mhz * 1000; f < mhz * 1000 + 1000; f++) {
            freq = f;
            tune();
        }
        sound_record_clear();
    }
    state.counters["per_pass"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}

// The pass alone, as the dispatch starts it: fresh parameters, an empty stack.
void pass(const band_plan& plan)
{
    stn();
    clear_send_stack();
    run_band_plan(plan);
}

// One pass of the plan at every kHz of its megahertz; arg 0: the plan's
// megahertz, arg 1: BGND.
void BM_BandPlanSweep(benchmark::State& state)
{
    const int mhz = static_cast<int>(state.range(0));
    const band_plan& plan = *band_plan_of(mhz);
    bkgnd = static_cast<int>(state.range(1));
    sweep(state, mhz, [&] { pass(plan); });
    bkgnd = 1;
}
BENCHMARK(BM_BandPlanSweep)->ArgsProduct({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1}})->ArgNames({"mhz", "bgnd"});

// The same sweep over a plan of one heading, which a pass passes over: the
// frame of a pass.
constexpr band_row heading_only[] = {heading("nothing")};

void BM_EmptyPlanSweep(benchmark::State& state)
{
    sweep(state, 5, [] { pass(one_part_plan<heading_only, 5, 6>); });
}
BENCHMARK(BM_EmptyPlanSweep);

// The band dispatch at every kHz of a megahertz: parameters, the plan,
// rendering what it queued.
void BM_BandsSweep(benchmark::State& state)
{
    sweep(state, static_cast<int>(state.range(0)), bands);
}
BENCHMARK(BM_BandsSweep)->Arg(1)->Arg(5)->Arg(9)->ArgName("mhz");

}  // namespace

BENCHMARK_MAIN();
