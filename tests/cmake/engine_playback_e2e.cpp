// Several queued signals play at once over the noise through the real sound
// layer, and a retune silences them while the noise goes on. SDL's disk
// driver writes the mixed output (signed 16-bit mono) to a file, which is
// read back and measured tone by tone, window by window.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/keyer.h"
#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "platform/sound_output.h"
#include "receiver/receiver.h"
#include "../unit/temp_dir.h"

namespace {

const unsigned out_rate = 44100;  // what the mixer asks the device for
const int tones[] = {600, 1000, 1500};

long file_size(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// Waits until the file holds at least `bytes` bytes (at most 60 s).
void wait_output(const char* path, long bytes)
{
    uint32_t until = get_tick_count() + 60000;
    while (file_size(path) < bytes && static_cast<int32_t>(get_tick_count() - until) < 0) sleep_ms(10);
}

// Waits until the mixer has handed the first frame of each of slots 0..n-1
// to the device (at most 60 s); whether all were.
bool wait_heard(int n)
{
    uint32_t until = get_tick_count() + 60000;
    while (static_cast<int32_t>(get_tick_count() - until) < 0) {
        bool all = true;
        for (int k = 0; k < n; k++) all = all && sound_first_heard(slot_device(k)) != 0;
        if (all) return true;
        sleep_ms(10);
    }
    return false;
}

// Five seconds of 16-bit white noise at 8000 Hz.
void write_noise(const char* path)
{
    const uint32_t rate = 8000, frames = 5 * rate;
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    auto u32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + frames * 2);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(frames * 2);
    srand(7);
    for (uint32_t i = 0; i < frames; i++) u16(static_cast<uint16_t>((rand() % 4001) - 2000));
    std::fclose(f);
}

// Power of one frequency in a window (Goertzel), normalised by the window length.
double tone_power(const std::vector<int16_t>& s, size_t from, size_t n, double hz)
{
    double k = 2.0 * std::cos(2.0 * M_PI * hz / out_rate), a = 0, b = 0;
    for (size_t i = from; i < from + n; i++) {
        double c = s[i] / 32768.0 + k * a - b;
        b = a;
        a = c;
    }
    return (a * a + b * b - k * a * b) / (double(n) * n);
}

double rms(const std::vector<int16_t>& s, size_t from, size_t n)
{
    double sum = 0;
    for (size_t i = from; i < from + n; i++) sum += double(s[i]) * s[i];
    return std::sqrt(sum / n) / 32768.0;
}

int failures = 0;
void check(bool ok, const char* what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) failures++;
}

// The test in `dir`, its working directory; 0 when every check holds.
int run(const std::filesystem::path& dir)
{
    std::string out = (dir / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    std::filesystem::current_path(dir);
    std::filesystem::create_directory("fone");
    write_noise("fone/noise.wav");

    init_wave_header();
    freq = 5000;
    att = 0;
    filter = 0;
    sampling = 4;
    channel = 1;
    stop_all_devs();
    check(waveOutGetNumDevs() > 0, "an output device (the disk driver)");
    mciSendStringA("open fone/noise.wav alias noise", nullptr, 0, nullptr);
    mciSendStringA("play noise notify", nullptr, 0, nullptr);

    // Three signals, each one long tone of tuning dashes (36 units: 1.8 s at 20 wpm).
    stn();
    clear_send_stack();
    for (int tone : tones) {
        spd = 20;
        ton = tone;
        qsa = 5;
        send(std::string(12, tuning_dash).c_str());
        send_stack("");
    }
    Activate_Send_Stack();
    // The signals start on the slot worker: from the moment the mixer has
    // handed the first frame of each to the device, the disk driver writes in
    // real time; wait until it has written the lengths that the checks read.
    check(wait_heard(3), "every signal reaches the device");
    long at_start = file_size(out.c_str());
    wait_output(out.c_str(), at_start + 2L * out_rate * 13 / 10);
    long at_retune = file_size(out.c_str());
    stop_all_devs();  // the retune
    long after_retune = file_size(out.c_str());  // mixed since: none of the signals
    wait_output(out.c_str(), after_retune + 2L * out_rate);
    sound_shutdown();

    std::vector<int16_t> s;
    FILE* f = std::fopen(out.c_str(), "rb");
    if (f) {
        int16_t buf[4096];
        size_t got;
        while ((got = std::fread(buf, 2, 4096, f)) > 0) s.insert(s.end(), buf, buf + got);
        std::fclose(f);
    }
    const size_t win = 2048;
    size_t start = static_cast<size_t>(at_start / 2), retune = static_cast<size_t>(at_retune / 2),
           retuned = static_cast<size_t>(after_retune / 2);
    std::printf("output %zu frames, signals from %zu, retune at %zu..%zu\n", s.size(), start, retune, retuned);
    check(s.size() > retuned + out_rate * 3 / 4 && retune > start + out_rate, "the output ran through the test");
    if (failures) return 1;

    // While playing (past the signals' leading gap, before the retune): all
    // three at once.
    size_t play_from = start + out_rate * 4 / 10, play_to = retune - win;
    // After the retune (past the device buffers): none of them.
    size_t quiet_from = retuned + out_rate * 3 / 10, quiet_to = s.size() - win;
    double quiet_level[3] = {0, 0, 0};
    int quiet_windows = 0;
    for (size_t w = quiet_from; w + win <= quiet_to; w += win, quiet_windows++)
        for (int t = 0; t < 3; t++) quiet_level[t] = std::max(quiet_level[t], tone_power(s, w, win, tones[t]));
    double playing_level[3] = {1e9, 1e9, 1e9};
    int play_windows = 0;
    for (size_t w = play_from; w + win <= play_to; w += win, play_windows++)
        for (int t = 0; t < 3; t++) playing_level[t] = std::min(playing_level[t], tone_power(s, w, win, tones[t]));
    std::printf("windows: %d playing, %d after the retune\n", play_windows, quiet_windows);
    check(play_windows >= 5 && quiet_windows >= 5, "enough windows on both sides");
    bool all_together = true, silenced = true;
    for (int t = 0; t < 3; t++) {
        std::printf("%d Hz: weakest playing window %.2e, strongest after the retune %.2e\n", tones[t],
                    playing_level[t], quiet_level[t]);
        all_together = all_together && playing_level[t] > 1e-4;
        silenced = silenced && quiet_level[t] * 100 < playing_level[t];
    }
    check(all_together, "the three signals sound at once in every window while playing");
    check(silenced, "the retune silences every signal");
    double noise_after = rms(s, quiet_from, quiet_to - quiet_from);
    std::printf("noise level after the retune: %.4f\n", noise_after);
    check(noise_after > 0.005, "the noise plays on after the retune");
    return failures ? 1 : 0;
}

}  // namespace

int main()
{
    std::filesystem::path dir = test_tmp::make_temp_dir("zelvarin_e2e_");
    if (dir.empty()) return 2;
    int rc = run(dir);
    std::filesystem::current_path("/");
    test_tmp::remove_temp_dir(dir);
    return rc;
}
