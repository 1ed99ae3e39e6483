// The band noise: receiver hiss with slow fading, distant static crashes and clicks,
// made loopable by crossfading a tail past the loop point into the head.
#include "recordings.h"

#include <algorithm>
#include <cmath>

namespace rec {

namespace {
constexpr double crossfade_seconds = 1.0;
constexpr double hiss_level = 0.14;       // raw hiss before the passband
constexpr double crash_rate = 0.3;        // static crashes per second
constexpr double click_rate = 1.5;        // lone clicks per second
constexpr double pi = 3.14159265358979323846;
// The loudest crash: a strength-2 signal's peak (16 of 128), so a gain that follows
// the loudest sound still hears the signals of strength 3 and up over the crashes.
constexpr double crash_top = 0.125;
// A soft top for where hiss and a crash add up: it passes everything under the knee.
constexpr double top = 0.25;
constexpr double knee = 0.18;

double soft_top(double v)
{
    double a = std::fabs(v);
    if (a <= knee) return v;
    return std::copysign(knee + (top - knee) * std::tanh((a - knee) / (top - knee)), v);
}

// A crash is a cluster of impulses: a sharp onset, then crackle that thins out.
void add_crash(rng& r, samples& raw, int at)
{
    double length = uniform(r, 0.05, 0.4), tau = length / 3.0;
    double strength = uniform(r, 0.2, 1.0);
    int frames = seconds_to_frames(length);
    for (int i = 0; i < frames && at + i < static_cast<int>(raw.size()); ++i) {
        double t = static_cast<double>(i) / rate;
        double envelope = std::exp(-t / tau) * std::min(1.0, t / 0.003);
        // Impulse density falls with the envelope; each impulse has its own size.
        if (uniform(r) < 0.25 * envelope + 0.02)
            raw[static_cast<size_t>(at + i)] += static_cast<float>(strength * envelope * gauss(r) * 3.0);
        raw[static_cast<size_t>(at + i)] += static_cast<float>(0.3 * strength * envelope * gauss(r));
    }
}

void add_click(rng& r, samples& raw, int at)
{
    double size = uniform(r, 0.5, 2.0) * (below(r, 2) ? 1.0 : -1.0);
    raw[static_cast<size_t>(at)] += static_cast<float>(size);
    if (at + 1 < static_cast<int>(raw.size())) raw[static_cast<size_t>(at + 1)] -= static_cast<float>(0.4 * size);
}

// Events at random times with the given mean rate (exponential gaps).
template <typename add_event>
void scatter(rng& r, samples& raw, double per_second, add_event add)
{
    double t = -std::log(1.0 - uniform(r)) / per_second;
    while (seconds_to_frames(t) < static_cast<int>(raw.size())) {
        add(r, raw, seconds_to_frames(t));
        t += -std::log(1.0 - uniform(r)) / per_second;
    }
}

// Through the receiver's audio passband, then loopable: head i takes the tail sample
// loop + i with an equal-power crossfade, so the sample after the last one of the loop
// is the stream's own continuation.
samples passband_loop(samples raw, int loop)
{
    filter(raw, 250.0, 2900.0);
    const int tail = static_cast<int>(raw.size()) - loop;
    samples out(raw.begin(), raw.begin() + loop);
    for (int i = 0; i < tail; ++i) {
        double w = 0.5 * pi * static_cast<double>(i) / tail;
        out[static_cast<size_t>(i)] = static_cast<float>(std::sin(w) * raw[static_cast<size_t>(i)] +
                                                          std::cos(w) * raw[static_cast<size_t>(loop + i)]);
    }
    return out;
}
} // namespace

noise_parts make_noise_parts(double seconds)
{
    rng r = make_rng(101);
    int loop = seconds_to_frames(seconds), frames = loop + seconds_to_frames(crossfade_seconds);

    samples hiss(static_cast<size_t>(frames)), crashes(hiss.size()), clicks(hiss.size());
    samples fade = fading(r, frames, 0.35);
    for (int i = 0; i < frames; ++i)
        hiss[static_cast<size_t>(i)] = static_cast<float>(hiss_level * fade[static_cast<size_t>(i)] * gauss(r));
    scatter(r, crashes, crash_rate, add_crash);
    scatter(r, clicks, click_rate, add_click);

    noise_parts parts{passband_loop(hiss, loop), passband_loop(crashes, loop), passband_loop(clicks, loop)};
    // After the crossfade, whose two halves can add up to more than either.
    scale_peak(parts.crashes, crash_top);
    return parts;
}

samples make_noise(double seconds)
{
    noise_parts parts = make_noise_parts(seconds);
    samples out = parts.hiss;
    mix(out, parts.crashes);
    mix(out, parts.clicks);
    // Sample by sample, so the loop stays seamless.
    for (auto& v : out) v = static_cast<float>(soft_top(v));
    return out;
}

} // namespace rec
