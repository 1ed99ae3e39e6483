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
// Those keys come only once every slot of the last kHz is heard. A third
// run keys as a listener does: a random kHz at one of the clocks, 0-29 ms
// after the first sound of the last one, while its signals still play and
// their files are still being written (BM_ListenerRetunes). With
// --case=KHZ@YYYY-MM-DDTHH:MM:SS (repeatable) that kHz at that clock is
// keyed so, after twenty random kHz in turn, and each retune printed.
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
#include <ctime>
#include <filesystem>
#include <random>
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

retune tune_at(int khz, const system_time& at, uint32_t seed, int c, HWND w)
{
    fix_clock(&at);
    read_clock();
    rand_seed = seed;
    std::srand(seed);
    retune r{khz, c, 0, 0, 0, now_ns()};
    double cpu0 = thread_cpu_ms();
    long faults0 = thread_faults();
    key_to(khz, w);
    r.cpu_ms = thread_cpu_ms() - cpu0;
    r.whole_ms = (now_ns() - r.key) / 1e6;
    r.faults = thread_faults() - faults0;
    return r;
}

retune tune(int khz, int c, HWND w)
{
    return tune_at(khz, clocks[c], static_cast<uint32_t>(khz * clock_count + c), c, w);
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

// The first sound of a retune as the listener hears it: of every play it
// asks for (slots, recordings, clips, the carrier), the first one mixed.
// Nothing is asked for once the slot file worker has come through all of
// the retune's work without a play; heard 0 when nothing is in 2 s.
first_sound first_heard(int64_t key)
{
    auto through = std::make_shared<std::atomic<bool>>(false);
    after_wave_files([through] { *through = true; });
    first_sound f;
    for (int64_t give_up = key + 2000000000LL; now_ns() < give_up;) {
        bool all_asked = *through;
        f = sound_first_sound(key);
        if (f.heard != 0 || (all_asked && f.asked == 0)) break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return f;
}

void sleep_until_ns(int64_t when)
{
    int64_t left = when - now_ns();
    if (left > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(left));
}

// The figures of the listener's retunes.
struct heard_retunes {
    std::vector<double> heard, to_play, play_to_frame;
    long silent = 0, unheard = 0;

    // One retune keyed; waits for its first sound, and returns when it
    // was heard (or the key, when nothing plays or nothing is heard).
    int64_t take(const retune& r)
    {
        first_sound f = first_heard(r.key);
        if (f.asked == 0) {
            silent++;
            return r.key;
        }
        if (f.heard == 0) {
            unheard++;
            return r.key;
        }
        heard.push_back((f.heard - r.key) / 1e6);
        to_play.push_back((f.asked - r.key) / 1e6);
        play_to_frame.push_back((f.heard - f.asked) / 1e6);
        return f.heard;
    }

    void report(benchmark::State& state) const
    {
        state.counters["heard_retunes"] = static_cast<double>(heard.size());
        state.counters["silent_retunes"] = static_cast<double>(silent);
        state.counters["unheard_retunes"] = static_cast<double>(unheard);
        ::report(state, "key_to_sound_ms", heard);
        state.counters["later_than_10ms_pct"] =
            heard.empty() ? 0
                          : 100.0 * static_cast<double>(std::count_if(heard.begin(), heard.end(),
                                                                      [](double ms) { return ms > 10; })) /
                                static_cast<double>(heard.size());
        ::report(state, "key_to_play_ms", to_play);
        ::report(state, "play_to_frame_ms", play_to_frame);
    }
};

const size_t listener_retunes = 4800;

// The listener's keying: a random kHz of the dial (seeded) at one of the
// eight clocks, each next key 0-29 ms after the first sound of the last
// retune, while its signals still play and their files are being written.
// Every heard retune counts: key to its first sound, to the command of
// that play, and from the command to the first frame.
void BM_ListenerRetunes(benchmark::State& state)
{
    receiver_setup rx;
    heard_retunes h;
    std::mt19937 draw(20260101);
    unsigned long underruns_before = sound_underruns();
    for (auto _ : state) {
        while (h.heard.size() < listener_retunes) {
            int khz = 1000 + static_cast<int>(draw() % 9001);
            int c = static_cast<int>(draw() % clock_count);
            int64_t next = h.take(tune(khz, c, rx.w)) + static_cast<int64_t>(draw() % 30) * 1000000;
            sleep_until_ns(next);
        }
    }
    h.report(state);
    state.counters["underruns"] = static_cast<double>(sound_underruns() - underruns_before);
}

// The retunes of --case=KHZ@YYYY-MM-DDTHH:MM:SS, each keyed 0-29 ms after
// the first sound of a random retune before it, twenty times over, every
// one printed.
struct named_case {
    int khz;
    system_time at;
};
std::vector<named_case> cases;

bool parse_case(const char* text, named_case& c)
{
    int y, mo, d, h, mi, se;
    if (std::sscanf(text, "%d@%d-%d-%dT%d:%d:%d", &c.khz, &y, &mo, &d, &h, &mi, &se) != 7) return false;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    time_t noon = timegm(&tm);
    std::tm* day = gmtime(&noon);
    c.at = {static_cast<uint16_t>(y), static_cast<uint16_t>(mo), static_cast<uint16_t>(day->tm_wday),
            static_cast<uint16_t>(d), static_cast<uint16_t>(h), static_cast<uint16_t>(mi),
            static_cast<uint16_t>(se), 0};
    return true;
}

void BM_NamedCases(benchmark::State& state)
{
    receiver_setup rx;
    heard_retunes h, before_cases;
    std::mt19937 draw(20260102);
    for (auto _ : state) {
        for (const named_case& c : cases) {
            std::printf("%d kHz %04d-%02d-%02d %02d:%02d:%02d (ms: heard, key to play, play to frame):", c.khz,
                        c.at.wYear, c.at.wMonth, c.at.wDay, c.at.wHour, c.at.wMinute, c.at.wSecond);
            for (int n = 0; n < 20; n++) {
                int before = 1000 + static_cast<int>(draw() % 9001);
                int clock = static_cast<int>(draw() % clock_count);
                int64_t delay = static_cast<int64_t>(draw() % 30) * 1000000;
                sleep_until_ns(before_cases.take(tune(before, clock, rx.w)) + delay);
                size_t heard = h.heard.size();
                uint32_t seed =
                    static_cast<uint32_t>(c.khz * 86400 + c.at.wHour * 3600 + c.at.wMinute * 60 + c.at.wSecond);
                h.take(tune_at(c.khz, c.at, seed, 0, rx.w));
                if (h.heard.size() > heard)
                    std::printf("%s %.1f %.1f %.1f", n % 5 ? ";" : "\n ", h.heard.back(), h.to_play.back(),
                                h.play_to_frame.back());
                else
                    std::printf("%s silent", n % 5 ? ";" : "\n ");
            }
            std::printf("\n");
        }
    }
    h.report(state);
}

}  // namespace

BENCHMARK(BM_KeyToFirstSample)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_SweepUnderruns)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ListenerRetunes)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::error_code ec;
    program_dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path();
    std::vector<char*> args;
    for (int i = 0; i < argc; i++) {
        named_case c;
        if (std::strcmp(argv[i], "--whole_dial") == 0)
            whole_dial = true;
        else if (std::strncmp(argv[i], "--case=", 7) == 0 && parse_case(argv[i] + 7, c))
            cases.push_back(c);
        else
            args.push_back(argv[i]);
    }
    int n = static_cast<int>(args.size());
    if (!cases.empty()) benchmark::RegisterBenchmark("BM_NamedCases", BM_NamedCases)->Iterations(1)->UseRealTime();
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
