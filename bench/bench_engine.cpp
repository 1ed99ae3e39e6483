// The signal engine's costs: rendering the heaviest slots (into their files,
// written whole, and into memory) against a plain memory fill of the same
// size in the same run, the time from Activate_Send_Stack to the first
// slot's play command with seven full slots, and the resident memory while
// seven full-length slot files play at once over the noise.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/keyer.h"
#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "bench_noise.h"

namespace {

using clock_type = std::chrono::steady_clock;

// A looped tape of the kind the coast stations key.
const char tape[] =
    "VVV VVV VVV DE ABCD ABCD ABCD QRU QRU QSX 4 6 8 12 MHZ K "
    "CQ CQ CQ DE ABCD ABCD ABCD QTC 12345 67890 = AR K ";

void receiver_defaults()
{
    freq = 5000;
    att = 0;
    filter = 0;
    sampling = 4;
    channel = 1;
    last_space = 1;
}

// Slot 0 filled to its limit with five-figure groups of zeros (the longest
// signs of ordinary traffic) at 25 wpm and the highest working tone.
void queue_worst_slot()
{
    stn();
    clear_send_stack();
    std::string groups;
    while (groups.size() < SLOT_SIZE) groups += "00000 ";
    send(groups.c_str());
    spd = 25;
    ton = 2000;
    qsa = 5;
    send_stack("");
}

void queue_tape_slot()
{
    stn();
    clear_send_stack();
    spd = 20;
    ton = 1000;
    qsa = 2;
    send_still(tape);
}

// Seven full slots of looped tapes at the usual random parameters.
void queue_seven_full_slots()
{
    stn();
    clear_send_stack();
    std::string long_tape;
    while (long_tape.size() < 500) long_tape += tape;
    for (int k = 0; k < SEND_SLOTS; k++) send_still(long_tape.c_str());
}

long rendered_samples(int k)
{
    struct stat st;
    return stat(slot_file_name(k), &st) == 0 ? static_cast<long>(st.st_size) - WAVE_HEADER_SIZE : 0;
}

// Slot 0 into its file, until the file is written whole.
void render_slot0(benchmark::State& state)
{
    long samples = 0;
    for (auto _ : state) {
        emission_nr = 0;
        load_cw_param();
        last_space = 1;
        benchmark::DoNotOptimize(CreateWave(0, send_buf[0], send_len[0]));
        wave_files_written();
        samples = rendered_samples(0);
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["samples_per_s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_RenderWorstSlot(benchmark::State& state)
{
    receiver_defaults();
    queue_worst_slot();
    render_slot0(state);
}

void BM_RenderLoopedTape(benchmark::State& state)
{
    receiver_defaults();
    queue_tape_slot();
    render_slot0(state);
}

// Slot 0 keyed as the renderer keys a text without codes; with `into` its
// samples are written into that memory, else only the runs are made.
void key_slot0(FILE* into)
{
    emission_nr = 0;
    load_cw_param();
    last_space = 1;
    prop();
    load_params();
    samples_written = 0;
    wavefile = into;
    write_failed = false;
    letter(' ', dot_size);
    for (int i = 0; i < send_len[0]; i++) letter(send_buf[0][i], dot_size);
    flush_samples();
    wavefile = nullptr;
}

// The renderer without the file: the worst slot's samples into memory.
void BM_RenderWorstSlotToMemory(benchmark::State& state)
{
    receiver_defaults();
    queue_worst_slot();
    key_slot0(nullptr);
    std::vector<char> buf(samples_written + 1);
    uint64_t samples = samples_written;
    for (auto _ : state) {
        FILE* mem = fmemopen(buf.data(), buf.size(), "wb");
        key_slot0(mem);
        std::fclose(mem);
        benchmark::DoNotOptimize(buf.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["samples_per_s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
}

// What the retune itself pays for the worst slot: the keying into runs.
void BM_KeyWorstSlotRunsOnly(benchmark::State& state)
{
    receiver_defaults();
    queue_worst_slot();
    for (auto _ : state) key_slot0(nullptr);
    state.counters["samples"] = static_cast<double>(samples_written);
}

// A plain fill of as many bytes as the worst slot renders, for comparison.
void BM_MemoryFillOfWorstSlotSize(benchmark::State& state)
{
    receiver_defaults();
    queue_worst_slot();
    emission_nr = 0;
    load_cw_param();
    CreateWave(0, send_buf[0], send_len[0]);
    wave_files_written();
    long samples = rendered_samples(0);
    std::vector<unsigned char> buf(static_cast<size_t>(samples));
    for (auto _ : state) {
        std::memset(buf.data(), 128, buf.size());
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["samples_per_s"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
}

// The same bytes written into a fresh file by plain writes of one buffer
// already filled, in chunks as the writer's: the kernel's page cache alone.
double page_cache_write_s(uint64_t bytes)
{
    const char* name = "page_cache_test.wav";
    std::remove(name);
    std::vector<unsigned char> chunk(1 << 18, 128);
    auto start = clock_type::now();
    int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    bool ok = fallocate(fd, 0, 0, static_cast<off_t>(bytes)) == 0;
    for (uint64_t at = 0; ok && at < bytes; at += chunk.size()) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(chunk.size(), bytes - at));
        ok = pwrite(fd, chunk.data(), n, static_cast<off_t>(at)) == static_cast<ssize_t>(n);
    }
    close(fd);
    double s = std::chrono::duration<double>(clock_type::now() - start).count();
    std::remove(name);
    return ok ? s : 0;
}

// The wave writer's own throughput on the worst slot (a file of 143 MB):
// from the hand-over of the keyed signal to the file written whole and
// closed, beside a plain memory fill of as many bytes and the kernel's own
// page-cache writes of them (page_cache_write_s), in the same run.
void BM_WriterBesideMemoryFill(benchmark::State& state)
{
    receiver_defaults();
    queue_worst_slot();
    double writer_s = 0, fill_s = 0, cache_s = 0;
    uint64_t bytes = 0;
    std::vector<unsigned char> fill;
    for (auto _ : state) {
        // The old file goes first: its pages are freed before the clock starts.
        std::remove(slot_file_name(0));
        wave_files_written();
        std::mutex m;
        std::condition_variable cv;
        bool go = false;
        after_wave_files([&] {
            std::unique_lock<std::mutex> g(m);
            cv.wait(g, [&] { return go; });
        });
        emission_nr = 0;
        load_cw_param();
        last_space = 1;
        CreateWave(0, send_buf[0], send_len[0]);
        auto start = clock_type::now();
        {
            std::lock_guard<std::mutex> g(m);
            go = true;
        }
        cv.notify_all();
        wave_files_written();
        writer_s += std::chrono::duration<double>(clock_type::now() - start).count();
        bytes = static_cast<uint64_t>(rendered_samples(0)) + WAVE_HEADER_SIZE;
        fill.resize(bytes);
        auto fill_start = clock_type::now();
        std::memset(fill.data(), 128, fill.size());
        benchmark::DoNotOptimize(fill.data());
        benchmark::ClobberMemory();
        fill_s += std::chrono::duration<double>(clock_type::now() - fill_start).count();
        cache_s += page_cache_write_s(bytes);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["file_MB"] = bytes / 1e6;
    state.counters["writer_MB_per_s"] = writer_s > 0 ? bytes * n / writer_s / 1e6 : 0;
    state.counters["fill_MB_per_s"] = fill_s > 0 ? bytes * n / fill_s / 1e6 : 0;
    state.counters["page_cache_MB_per_s"] = cache_s > 0 ? bytes * n / cache_s / 1e6 : 0;
    state.counters["writer_vs_fill_pct"] = writer_s > 0 ? 100.0 * fill_s / writer_s : 0;
    state.counters["page_cache_vs_fill_pct"] = cache_s > 0 ? 100.0 * fill_s / cache_s : 0;
}

// From the start of Activate_Send_Stack to slot 0's play command on the slot
// file worker, which a watcher sees as the slot's device.
void BM_ActivateToFirstPlay(benchmark::State& state)
{
    receiver_defaults();
    sound_record_start();
    double first_play_ms = 0, all_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stop_all_devs();
        wave_files_written();
        queue_seven_full_slots();
        std::atomic<bool> seen{false};
        clock_type::time_point played;
        std::thread watcher([&] {
            while (slot_device(0) == 0) {
            }
            played = clock_type::now();
            seen = true;
        });
        state.ResumeTiming();
        auto start = clock_type::now();
        Activate_Send_Stack();
        auto done = clock_type::now();
        watcher.join();
        first_play_ms = std::chrono::duration<double, std::milli>(played - start).count();
        all_ms = std::chrono::duration<double, std::milli>(done - start).count();
    }
    stop_all_devs();
    sound_record_stop();
    state.counters["first_play_ms"] = first_play_ms;
    state.counters["all_seven_ms"] = all_ms;
}

long resident_kb()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Seven full-length slot files playing at once over the noise through the
// real mixer (SDL's dummy driver): resident memory sampled while they play.
void BM_PlaySevenFullSlotsResident(benchmark::State& state)
{
    receiver_defaults();
    std::filesystem::create_directory("fone");
    write_noise("fone/noise.wav", 5);
    long before = 0, peak = 0;
    double files_mb = 0;
    for (auto _ : state) {
        stop_all_devs();
        queue_seven_full_slots();
        mciSendStringA("open fone/noise.wav alias noise", nullptr, 0, nullptr);
        mciSendStringA("play noise notify", nullptr, 0, nullptr);
        sleep_ms(200);
        before = resident_kb();
        peak = before;
        Activate_Send_Stack();
        files_mb = 0;
        for (int k = 0; k < SEND_SLOTS; k++) files_mb += rendered_samples(k) / 1e6;
        auto until = clock_type::now() + std::chrono::seconds(3);
        while (clock_type::now() < until) {
            long now = resident_kb();
            if (now > peak) peak = now;
            sleep_ms(10);
        }
        stop_all_devs();
        mciSendStringA("close noise", nullptr, 0, nullptr);
    }
    sound_shutdown();
    state.counters["files_MB"] = files_mb;
    state.counters["rss_before_MB"] = before / 1024.0;
    state.counters["rss_peak_MB"] = peak / 1024.0;
    state.counters["rss_growth_MB"] = (peak - before) / 1024.0;
}

}  // namespace

BENCHMARK(BM_RenderWorstSlot)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_RenderWorstSlotToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryFillOfWorstSlotSize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyWorstSlotRunsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderLoopedTape)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriterBesideMemoryFill)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ActivateToFirstPlay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlaySevenFullSlotsResident)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char tmpl[] = "/tmp/zelvarin_bench_XXXXXX";
    if (!mkdtemp(tmpl)) return 2;
    std::filesystem::path dir = tmpl;
    std::filesystem::current_path(dir);
    init_wave_header();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path("/");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
