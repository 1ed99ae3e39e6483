// The retune as the listener meets it. Each kHz of the dial is tuned by the
// program's own retune path, the one the tuning key takes (tuning_key: the
// panel, the repaint, the stop, the band plan, the rendering and the play
// commands), with the real mixer over a real SDL driver (dummy unless
// SDL_AUDIODRIVER says otherwise) at the device's own period. Measured for
// every retune, none left out: from the key to the first sample of each new
// slot handed to the audio device, and the CPU time the retune takes on the
// calling (window) thread; the kHz where nothing plays are reported beside.
//
// Every retune's draws are seeded from its kHz and clock, so it can be
// repeated as it was: the twenty costliest are tuned five times more and
// the median of each is reported (costliest_again), printed with the page
// faults of the first. A fixed piece of work timed after each retune
// (control_cpu_ms) shows what the machine itself adds to a single figure.
// A second run sweeps the dial as fast as the retunes go, with a noise
// playing throughout, and counts the mixer's underruns.
//
// By default every kHz is tuned once, the eight clocks taking turns kHz by
// kHz; with --whole_dial every kHz is tuned at each of the eight clocks.
// With a DISPLAY the panel is a real window; without one the panel calls
// find no window. The recordings of the build (../run/fone beside this
// program) are used when present.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "platform/sound_output.h"
#include "platform/window.h"
#include "receiver/panel.h"
#include "receiver/receiver.h"
#include "receiver/tuning.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "bench_noise.h"

namespace {

using clock_type = std::chrono::steady_clock;

bool whole_dial = false;
std::filesystem::path program_dir;

// Four by day and four by night (UTC), over the seasons and the week.
const system_time clocks[] = {
    {2026, 1, 0, 4, 1, 30, 20, 500},    // Sunday night
    {2026, 3, 2, 17, 9, 15, 40, 250},   // Tuesday morning
    {2026, 6, 3, 17, 12, 45, 10, 750},  // Wednesday noon
    {2026, 10, 5, 23, 21, 20, 0, 125},  // Friday night
    {2026, 2, 6, 14, 3, 5, 30, 0},      // Saturday night
    {2026, 4, 1, 20, 15, 50, 5, 375},   // Monday afternoon
    {2026, 8, 4, 13, 7, 0, 0, 625},     // Thursday morning
    {2026, 12, 3, 23, 19, 40, 50, 875}, // Wednesday evening
};
const int clock_count = sizeof clocks / sizeof clocks[0];

double thread_cpu_ms()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long thread_faults()
{
    rusage u;
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_minflt + u.ru_majflt;
}

int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(clock_type::now().time_since_epoch()).count();
}

// The tuning key that brings the dial from the kHz below to khz.
void key_to(int khz, HWND w)
{
    freq = khz == 1000 ? 10000 : khz - 1;
    tuning_key(VK_RIGHT, w);
}

// The working directory, the receiver's switches, the output, the panel.
struct receiver_setup {
    std::filesystem::path dir;
    HWND w = nullptr;

    receiver_setup()
    {
        char tmpl[] = "/tmp/zelvarin_bench_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        std::filesystem::current_path(dir);
        std::error_code ec;
        std::filesystem::path fone = program_dir / ".." / "run" / "fone";
        if (std::filesystem::is_directory(fone, ec)) std::filesystem::create_directory_symlink(fone, dir / "fone", ec);
        debug = 0;
        channel = 1;
        sampling = 4;
        hist = 1;
        att = 0;
        filter = 0;
        init_wave_header();
        waveOutGetNumDevs();  // opens the device
        if (std::getenv("DISPLAY") && open_display()) {
            WNDCLASSEX wc{};
            wc.lpfnWndProc = [](HWND h, unsigned m, WPARAM wp, LPARAM lp) { return DefWindowProcA(h, m, wp, lp); };
            wc.hCursor = IDC_ARROW;
            wc.hbrBackground = BLACK_BRUSH;
            wc.lpszClassName = "RXBENCH";
            RegisterClassExA(&wc);
            w = CreateWindowExA(0, "RXBENCH", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 810, 295, nullptr, 0);
            if (w) create_controls(w);
        }
        hwnd = w;
    }
    ~receiver_setup()
    {
        close_files();
        sound_shutdown();
        fix_clock(nullptr);
        std::filesystem::current_path("/");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void set_clock(int c)
{
    fix_clock(&clocks[c]);
    read_clock();
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void report(benchmark::State& state, const char* name, const std::vector<double>& v)
{
    state.counters[std::string(name) + "_median"] = percentile(v, 0.5);
    state.counters[std::string(name) + "_p99"] = percentile(v, 0.99);
    state.counters[std::string(name) + "_worst"] = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The slots the retune started: each has its deadline armed.
std::vector<int> started_slots()
{
    std::vector<int> k;
    for (int i = 0; i < SEND_SLOTS; i++)
        if (slot_timer[i].load() != 0) k.push_back(i);
    return k;
}

// Waits until each slot's first sample has gone to the device (at most 2 s
// in all); the ms from `key` to each, or -1 for a slot never heard.
std::vector<double> first_samples(const std::vector<int>& slots, int64_t key)
{
    std::vector<double> ms(slots.size(), -1);
    int64_t give_up = key + 2000000000LL;
    size_t left = slots.size();
    while (left > 0 && now_ns() < give_up) {
        for (size_t i = 0; i < slots.size(); i++) {
            if (ms[i] >= 0) continue;
            int64_t heard = sound_first_heard(slot_device(slots[i]));
            if (heard == 0) continue;
            ms[i] = (heard - key) / 1e6;
            left--;
        }
        if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return ms;
}

// A fixed piece of work of about a silent retune's CPU, timed like a retune:
// what the machine alone adds to a figure (interrupts, a stolen processor).
double control_work()
{
    double cpu0 = thread_cpu_ms();
    double x = 0;
    for (int i = 0; i < 20000; i++) {
        x += i * 0.5;
        benchmark::DoNotOptimize(x);
    }
    return thread_cpu_ms() - cpu0;
}

// One retune to khz at clock c, each draw seeded from both, so that a
// retune can be repeated as it was.
struct retune {
    int khz, clock;
    double cpu_ms;     // the window thread's
    double whole_ms;   // key to return
    long faults;       // page faults on the window thread
    int64_t key;
    bool operator<(const retune& o) const { return cpu_ms < o.cpu_ms; }
};

retune tune(int khz, int c, HWND w)
{
    set_clock(c);
    rand_seed = static_cast<uint32_t>(khz * clock_count + c);
    std::srand(static_cast<unsigned>(khz * clock_count + c));
    retune r{khz, c, 0, 0, 0, now_ns()};
    double cpu0 = thread_cpu_ms();
    long faults0 = thread_faults();
    key_to(khz, w);
    r.cpu_ms = thread_cpu_ms() - cpu0;
    r.whole_ms = (now_ns() - r.key) / 1e6;
    r.faults = thread_faults() - faults0;
    return r;
}

void BM_KeyToFirstSample(benchmark::State& state)
{
    receiver_setup rx;
    std::vector<double> heard, cpu, cpu_silent, whole_silent, control;
    std::vector<retune> all;
    long slots = 0, unheard = 0;
    unsigned long underruns_before = sound_underruns();
    for (auto _ : state) {
        for (int pass = 0; pass < (whole_dial ? clock_count : 1); pass++) {
            for (int khz = 1000; khz <= 10000; khz++) {
                retune r = tune(khz, whole_dial ? pass : khz % clock_count, rx.w);
                all.push_back(r);
                cpu.push_back(r.cpu_ms);
                control.push_back(control_work());
                std::vector<int> started = started_slots();
                if (started.empty()) {
                    cpu_silent.push_back(r.cpu_ms);
                    whole_silent.push_back(r.whole_ms);
                    continue;
                }
                for (double ms : first_samples(started, r.key)) {
                    slots++;
                    if (ms < 0)
                        unheard++;
                    else
                        heard.push_back(ms);
                }
            }
        }
    }
    // The costliest retunes tuned again, five times each as they were: a
    // slot's own work comes back, what the machine added does not.
    std::sort(all.rbegin(), all.rend());
    std::vector<double> repeated;
    std::printf("costliest retunes (window CPU ms, page faults; again: median of 5):");
    for (size_t i = 0; i < all.size() && i < 20; i++) {
        std::vector<double> again;
        for (int n = 0; n < 5; n++) {
            retune r = tune(all[i].khz, all[i].clock, rx.w);
            again.push_back(r.cpu_ms);
            first_samples(started_slots(), r.key);
        }
        repeated.push_back(percentile(again, 0.5));
        std::printf("%s %d kHz clock %d: %.2f, %ld; again %.2f", i % 4 ? ";" : "\n ", all[i].khz, all[i].clock,
                    all[i].cpu_ms, all[i].faults, repeated.back());
    }
    std::printf("\n");
    state.counters["retunes"] = static_cast<double>(all.size());
    state.counters["silent_retunes"] = static_cast<double>(cpu_silent.size());
    state.counters["slots"] = static_cast<double>(slots);
    state.counters["slots_unheard"] = static_cast<double>(unheard);
    state.counters["device_period_frames"] = sound_device_period();
    state.counters["underruns"] = static_cast<double>(sound_underruns() - underruns_before);
    report(state, "key_to_sample_ms", heard);
    state.counters["slots_later_than_10ms"] =
        static_cast<double>(std::count_if(heard.begin(), heard.end(), [](double ms) { return ms > 10; }));
    report(state, "window_cpu_ms", cpu);
    report(state, "silent_window_cpu_ms", cpu_silent);
    report(state, "silent_retune_ms", whole_silent);
    report(state, "control_cpu_ms", control);
    state.counters["costliest_again_cpu_ms_worst"] =
        repeated.empty() ? 0 : *std::max_element(repeated.begin(), repeated.end());
}

// The dial swept kHz by kHz with no pause between the keys (far faster than
// a key repeats), at the eight clocks in turn and for at least ten seconds,
// a noise playing throughout: the underruns of the mixer.
void BM_SweepUnderruns(benchmark::State& state)
{
    receiver_setup rx;
    write_noise("sweep_noise.wav", 600);
    mciSendStringA("open sweep_noise.wav alias sweep_noise", nullptr, 0, nullptr);
    mciSendStringA("play sweep_noise", nullptr, 0, nullptr);
    std::vector<double> cpu, whole;
    unsigned long before = sound_underruns();
    auto start = clock_type::now();
    double seconds = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < clock_count || seconds < 10; pass++) {
            for (int khz = 1000; khz <= 10000; khz++) {
                set_clock(pass % clock_count);
                int64_t key = now_ns();
                double cpu0 = thread_cpu_ms();
                key_to(khz, rx.w);
                cpu.push_back(thread_cpu_ms() - cpu0);
                whole.push_back((now_ns() - key) / 1e6);
            }
            seconds = std::chrono::duration<double>(clock_type::now() - start).count();
        }
    }
    state.counters["underruns"] = static_cast<double>(sound_underruns() - before);
    state.counters["sweep_s"] = seconds;
    state.counters["retunes_per_s"] = seconds > 0 ? static_cast<double>(cpu.size()) / seconds : 0;
    state.counters["device_period_frames"] = sound_device_period();
    report(state, "window_cpu_ms", cpu);
    report(state, "retune_ms", whole);
    mciSendStringA("close sweep_noise", nullptr, 0, nullptr);
}

}  // namespace

BENCHMARK(BM_KeyToFirstSample)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SweepUnderruns)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    program_dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    std::vector<char*> args;
    for (int i = 0; i < argc; i++) {
        if (std::strcmp(argv[i], "--whole_dial") == 0)
            whole_dial = true;
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
