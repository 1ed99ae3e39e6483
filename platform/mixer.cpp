// The mixer over SDL's audio device. The audio callback only mixes what the
// feeder thread has decoded; the feeder also reports the ends of plays.
#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <condition_variable>
#include <thread>
#include <vector>

#include "platform/sound_internal.h"

namespace {

const float mix_gain = 0.5f;    // headroom for several sources at once
const float limit_knee = 0.75f; // above it the sum is bent softly towards 1
const unsigned mix_block = 256; // frames mixed at a time
const int wanted_rate = 44100;
// Frames per pull of the device: 256 at 44.1 kHz is a pull every 5.8 ms,
// so a new signal reaches the device within that of its start.
const int device_frames = 256;

struct ended_play {
    std::shared_ptr<voice> v;
    unsigned plays;
    unsigned device_id;
    HWND target;
};

// Under mix_lock.
std::mutex mix_lock;
std::vector<std::shared_ptr<voice>> voices;
std::vector<ended_play> ended;
std::vector<std::shared_ptr<voice>> retired;  // removed: released by the feeder
unsigned out_rate = 0;
unsigned long underruns = 0;  // mixes that found a playing source without a frame ready

// Under the command lock.
enum output_state { output_untried, output_open, output_test, output_none };
output_state state = output_untried;
SDL_AudioDeviceID device = 0;

std::thread feeder;
std::atomic<bool> feeder_quit{false};
std::mutex wake_lock;
std::condition_variable wake_cv;
bool woken = false;

float limit(float x)
{
    float a = std::fabs(x);
    if (a <= limit_knee) return x;
    float bent = limit_knee + (1.0f - limit_knee) * std::tanh((a - limit_knee) / (1.0f - limit_knee));
    return x < 0 ? -bent : bent;
}

int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Mixes n frames into out (mix_lock held), at the time `when`.
void mix_locked(float* out, unsigned n, int64_t when)
{
    std::fill(out, out + n, 0.0f);
    if (out_rate == 0) return;
    for (auto& v : voices) {
        if (!v->playing) continue;
        double step = static_cast<double>(v->rate) / out_rate;
        uint64_t mixed = v->frames_mixed;
        v->starved = false;
        bool more = voice_mix(*v, out, n, step);
        if (v->heard_ns == 0 && v->frames_mixed != mixed) v->heard_ns = when;
        if (v->starved) underruns++;
        // A play has gone on from its start: a loop's own, or a told play's
        // while its window answers. Unanswered for a whole pass, it ends there.
        for (; v->ends_passed > 0; --v->ends_passed) {
            if (!v->notify) continue;
            if (v->wrapped) {
                v->ends_passed = 0;
                v->looping = v->wrapped = v->notify = false;
                v->count = 0;
                v->eof = true;
                more = false;
                break;
            }
            ended.push_back({v, v->plays, v->device_id, v->notify_target});
            v->wrapped = true;
        }
        if (more) continue;
        v->playing = false;
        if (v->notify) {
            ended.push_back({v, v->plays, v->device_id, v->notify_target});
            v->notify = false;
        }
    }
    for (unsigned i = 0; i < n; ++i) out[i] = limit(out[i] * mix_gain);
}

void audio_callback(void*, Uint8* stream, int len)
{
    auto* out = reinterpret_cast<int16_t*>(stream);
    unsigned frames = static_cast<unsigned>(len) / sizeof(int16_t);
    float block[mix_block];
    int64_t when = now_ns();
    std::lock_guard<std::mutex> guard(mix_lock);
    while (frames > 0) {
        unsigned n = std::min(frames, mix_block);
        mix_locked(block, n, when);
        for (unsigned i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lrint(block[i] * 32767.0f));
        out += n;
        frames -= n;
    }
}

void feed_all()
{
    static thread_local std::vector<std::shared_ptr<voice>> hungry;
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        for (auto& v : voices)
            if (voice_wants_data(*v)) hungry.push_back(v);
    }
    for (auto& v : hungry) voice_feed(*v, mix_lock, SOUND_STREAM_FRAMES);
    hungry.clear();
}

// Reports the ends of plays. The feeder only tries the command lock, so a
// command thread that waits for the feeder never waits for itself.
void report_ended(bool wait)
{
    std::unique_lock<std::recursive_mutex> commands(sound_command_lock(), std::defer_lock);
    if (wait)
        commands.lock();
    else if (!commands.try_lock())
        return;
    std::vector<ended_play> todo;
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        todo.swap(ended);
        todo.erase(std::remove_if(todo.begin(), todo.end(),
                                  [](const ended_play& e) { return e.v->plays != e.plays || (e.v->playing && !e.v->wrapped); }),
                   todo.end());
    }
    for (auto& e : todo) mci_play_ended(e.v.get(), e.device_id, e.target);
}

// Drops the voices removed since the last round: their files close here.
void release_retired()
{
    std::vector<std::shared_ptr<voice>> gone;
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        gone.swap(retired);
    }
}

void feeder_main()
{
    while (!feeder_quit) {
        {
            std::unique_lock<std::mutex> lk(wake_lock);
            wake_cv.wait_for(lk, std::chrono::milliseconds(10), [] { return woken || feeder_quit.load(); });
            woken = false;
        }
        release_retired();
        feed_all();
        report_ended(false);
    }
    release_retired();
}

void wake_feeder()
{
    {
        std::lock_guard<std::mutex> lk(wake_lock);
        woken = true;
    }
    wake_cv.notify_one();
}

// A program that ends without sound_shutdown must not leave the feeder or
// the audio callback running into the destruction of this file's state.
void arm_exit_hook()
{
    static const bool armed = [] {
        std::atexit(sound_shutdown);
        return true;
    }();
    (void)armed;
}

void close_output()
{
    if (device != 0) {
        SDL_CloseAudioDevice(device);  // waits for a running callback
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::lock_guard<std::mutex> guard(mix_lock);
    out_rate = 0;
}

void open_output()
{
    arm_exit_hook();
    state = output_none;
    // The program's own signals stay the program's: SDL must not catch them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = wanted_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = device_frames;
    want.callback = audio_callback;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0 || have.freq <= 0) {
        if (device != 0) SDL_CloseAudioDevice(device);
        device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        out_rate = static_cast<unsigned>(have.freq);
        ended.reserve(64);
    }
    state = output_open;
    SDL_PauseAudioDevice(device, 0);
}

void start_feeder()
{
    arm_exit_hook();
    if (feeder.joinable()) return;
    feeder_quit = false;
    feeder = std::thread(feeder_main);
}

}  // namespace

std::mutex& mixer_lock() { return mix_lock; }

int64_t mixer_now_ns() { return now_ns(); }

void mixer_arm_exit() { arm_exit_hook(); }

bool mixer_output()
{
    if (state == output_untried) open_output();
    return state == output_open || state == output_test;
}

unsigned mixer_device_count()
{
    if (!mixer_output()) return 0;
    if (state == output_test) return 1;
    int n = SDL_GetNumAudioDevices(0);
    return n > 0 ? static_cast<unsigned>(n) : 1;
}

void mixer_add(const std::shared_ptr<voice>& v, bool fed)
{
    mixer_output();
    start_feeder();
    if (!fed) voice_feed(*v, mix_lock, voice_feed_chunk);  // the first chunk at once: a play starts without a gap
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        voices.push_back(v);
    }
    wake_feeder();
}

void mixer_remove(std::shared_ptr<voice> v)
{
    if (!v) return;
    start_feeder();
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        auto it = std::find(voices.begin(), voices.end(), v);
        if (it != voices.end()) voices.erase(it);
        ended.erase(std::remove_if(ended.begin(), ended.end(), [&v](const ended_play& e) { return e.v == v; }),
                    ended.end());
        v->playing = false;
        retired.push_back(std::move(v));
    }
    wake_feeder();
}

void mixer_play(voice& v, bool notify, HWND target, unsigned device_id, bool repeat, int64_t asked)
{
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        // A told play goes on from its start until it is answered; at its end
        // it has nothing left, and its end is told at once.
        if (notify && !repeat) repeat = !(v.eof && v.count == 0);
        v.looping = repeat;
        if (repeat && !v.whole) v.eof = false;  // its start comes after the end
        v.wrapped = false;
        v.playing = true;
        v.fresh = false;
        v.notify = notify;
        v.notify_target = target;
        v.device_id = device_id;
        v.heard_ns = 0;
        v.played_ns = asked != 0 ? asked : now_ns();
        ++v.plays;
    }
    wake_feeder();
}

bool mixer_playing(const voice& v)
{
    std::lock_guard<std::mutex> guard(mix_lock);
    return v.playing;
}

bool mixer_wrapped(const voice& v)
{
    std::lock_guard<std::mutex> guard(mix_lock);
    return v.wrapped;
}

void mixer_test_output(unsigned rate)
{
    close_output();
    state = output_test;
    std::lock_guard<std::mutex> guard(mix_lock);
    out_rate = rate;
}

void mixer_test_pull(float* out, unsigned frames)
{
    if (state != output_test) {
        std::fill(out, out + frames, 0.0f);
        return;
    }
    while (frames > 0) {
        unsigned n = std::min(frames, mix_block);
        feed_all();
        {
            std::lock_guard<std::mutex> guard(mix_lock);
            mix_locked(out, n, now_ns());
        }
        out += n;
        frames -= n;
    }
    report_ended(true);
}

void mixer_shutdown()
{
    close_output();
    if (feeder.joinable()) {
        feeder_quit = true;
        wake_feeder();
        feeder.join();
    }
    std::vector<std::shared_ptr<voice>> gone, left;
    {
        std::lock_guard<std::mutex> guard(mix_lock);
        gone.swap(voices);
        left.swap(retired);
        ended.clear();
    }
    state = output_untried;
}

unsigned long mixer_underruns()
{
    std::lock_guard<std::mutex> guard(mix_lock);
    return underruns;
}

int64_t mixer_heard(const voice& v)
{
    std::lock_guard<std::mutex> guard(mix_lock);
    return v.playing || v.heard_ns != 0 ? v.heard_ns : 0;
}

first_sound mixer_first_sound(int64_t since)
{
    std::lock_guard<std::mutex> guard(mix_lock);
    first_sound f;
    for (const auto& v : voices) {
        if (v->played_ns < since) continue;
        bool first = v->heard_ns != 0 ? f.heard == 0 || v->heard_ns < f.heard
                                      : f.heard == 0 && (f.asked == 0 || v->played_ns < f.asked);
        if (!first) continue;
        f.asked = v->played_ns;
        f.heard = v->heard_ns;
    }
    return f;
}

unsigned mixer_device_period() { return device_frames; }
