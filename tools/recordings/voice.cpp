// Sideband voice babble: a pulse train with pitch contours through moving formant
// resonators, in syllables and phrases, with hissed consonants; two speakers take turns.
// Band-limited to 300-2700 Hz; it sounds like speech but says nothing.
#include "recordings.h"

#include <algorithm>
#include <cmath>

namespace rec {

namespace {
constexpr double pi = 3.14159265358979323846;

struct vowel { double f1, f2, f3; };
const vowel vowels[] = {
    {730, 1090, 2440}, {530, 1840, 2480}, {300, 2200, 2900}, {570, 840, 2410},
    {320, 870, 2240},  {500, 1500, 2500}, {660, 1720, 2410}, {450, 1100, 2350},
};
constexpr int vowel_count = sizeof vowels / sizeof vowels[0];
constexpr double bandwidth[3] = {70.0, 100.0, 160.0};

struct speaker { double pitch, level, formant_scale; };
const speaker speakers[] = {{105.0, 1.0, 1.0}, {170.0, 0.7, 1.12}};

// Control tracks, one value per sample.
struct tracks { samples pitch, voiced, hiss, f[3]; };

// Klatt's resonator: unity gain at 0 Hz, peak at f with the given bandwidth.
// The coefficients follow f when refreshed (every few samples: the formant
// tracks move slowly).
struct resonator { double y1, y2, b, c; };
double resonate(resonator& r, double x, double f, double bw, bool refresh)
{
    if (refresh) {
        r.c = -std::exp(-2.0 * pi * bw / rate);
        r.b = 2.0 * std::exp(-pi * bw / rate) * std::cos(2.0 * pi * f / rate);
    }
    double b = r.b, c = r.c;
    double y = (1.0 - b - c) * x + b * r.y1 + c * r.y2;
    r.y2 = r.y1;
    r.y1 = y;
    return y;
}

void fill(samples& s, int from, int to, double value)
{
    for (int i = std::max(0, from); i < to && i < static_cast<int>(s.size()); ++i) s[static_cast<size_t>(i)] = static_cast<float>(value);
}

// One syllable: an optional hissed or stopped onset, then the voiced vowel, with the
// pitch falling along the phrase from `p0` to `p1`.
void syllable(rng& r, tracks& k, int at, int frames, const speaker& who, double p0, double p1, bool accent)
{
    int onset = 0;
    int kind = below(r, 10);
    if (kind < 4) {                        // fricative
        onset = seconds_to_frames(uniform(r, 0.04, 0.09));
        fill(k.hiss, at, at + onset, uniform(r, 0.15, 0.35) * who.level);
    } else if (kind < 6) {                 // stop: a short closure and a burst
        onset = seconds_to_frames(0.035);
        fill(k.hiss, at + onset - seconds_to_frames(0.01), at + onset, 0.4 * who.level);
    }
    const vowel& v = vowels[below(r, vowel_count)];
    int nucleus = frames - onset;
    for (int i = 0; i < nucleus; ++i) {
        size_t n = static_cast<size_t>(at + onset + i);
        if (n >= k.voiced.size()) break;
        double x = static_cast<double>(i) / nucleus;
        double env = std::pow(std::sin(pi * x), 0.6) * (accent ? 1.0 : 0.7) * who.level;
        k.voiced[n] = static_cast<float>(env);
        double p = p0 + (p1 - p0) * x + (accent ? 0.12 * who.pitch * std::sin(pi * x) : 0.0);
        k.pitch[n] = static_cast<float>(p);
        k.f[0][n] = static_cast<float>(v.f1 * who.formant_scale);
        k.f[1][n] = static_cast<float>(v.f2 * who.formant_scale);
        k.f[2][n] = static_cast<float>(v.f3 * who.formant_scale);
    }
}

tracks plan(rng& r, int frames)
{
    tracks k;
    k.pitch.assign(static_cast<size_t>(frames), 120.0f);
    k.voiced.assign(static_cast<size_t>(frames), 0.0f);
    k.hiss.assign(static_cast<size_t>(frames), 0.0f);
    for (int j = 0; j < 3; ++j) k.f[j].assign(static_cast<size_t>(frames), static_cast<float>(vowels[5].f1 * (j + 1)));

    int at = seconds_to_frames(0.3), turn = 0;
    while (at < frames) {
        const speaker& who = speakers[turn];
        int phrases = 1 + below(r, 4);
        for (int p = 0; p < phrases && at < frames; ++p) {
            int count = 3 + below(r, 10);
            double from = who.pitch * uniform(r, 1.1, 1.3), to = who.pitch * uniform(r, 0.75, 0.9);
            for (int s = 0; s < count; ++s) {
                int length = seconds_to_frames(uniform(r, 0.12, 0.28));
                double a = from + (to - from) * s / count, b = from + (to - from) * (s + 1) / count;
                syllable(r, k, at, length, who, a, b, below(r, 3) == 0);
                at += length;
            }
            at += seconds_to_frames(uniform(r, 0.15, 0.6));
        }
        turn = 1 - turn;
        at += seconds_to_frames(uniform(r, 0.4, 1.0));
    }
    smooth(k.pitch, 0.03);
    for (auto& f : k.f) smooth(f, 0.025);
    smooth(k.voiced, 0.01);
    smooth(k.hiss, 0.005);
    return k;
}
} // namespace

samples make_voice(double seconds, uint64_t seed)
{
    rng r = make_rng(seed);
    int frames = seconds_to_frames(seconds);
    tracks k = plan(r, frames);

    samples s(static_cast<size_t>(frames));
    resonator formant[3] = {};
    biquad hiss_band = highpass(1800.0, 0.7);
    double phase = 1.0, tilt = 0.0;
    const double tilt_k = 1.0 - std::exp(-2.0 * pi * 300.0 / rate);
    for (size_t i = 0; i < s.size(); ++i) {
        // Glottal pulses with a little jitter and breath, tilted down in the treble.
        phase += k.pitch[i] * (1.0 + 0.01 * gauss(r)) / rate;
        double pulse = 0.0;
        if (phase >= 1.0) {
            phase -= 1.0;
            pulse = 30.0;
        }
        tilt += tilt_k * (pulse + 0.05 * gauss(r) - tilt);
        double y = tilt * k.voiced[i];
        for (int j = 0; j < 3; ++j) y = resonate(formant[j], y, k.f[j][i], bandwidth[j], i % 8 == 0);
        y += run(hiss_band, gauss(r)) * k.hiss[i];
        s[i] = static_cast<float>(y);
    }
    filter(s, 300.0, 2700.0);
    // The transmitter's speech processor: a strong soft limiter.
    scale_peak(s, 1.0);
    for (auto& v : s) v = static_cast<float>(std::tanh(3.0 * v));
    mix(s, band_noise(r, frames, 300.0, 2800.0, 0.03));
    fade_ends(s, 0.02);
    scale_peak(s, 0.5);
    return s;
}

} // namespace rec
