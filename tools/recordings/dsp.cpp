// Random source, filters and the small signal helpers the makers share.
#include "recordings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rec {

namespace {
constexpr double pi = 3.14159265358979323846;
}

// splitmix64
uint64_t next(rng& r)
{
    // The state only ever steps by this odd constant, so it passes through all 2^64 values before
    // repeating; the xor-shift and multiply rounds turn that counter into well-mixed output.
    uint64_t z = (r.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The state starts at a hash of the seed, so near seeds give unrelated sequences.
rng make_rng(uint64_t seed)
{
    rng r{seed};
    r.state = next(r);
    return r;
}

// The top 53 bits times 2^-53 give a multiple of 2^-53 from 0 up to just under 1, and a double
// holds each such value exactly.
double uniform(rng& r) { return static_cast<double>(next(r) >> 11) * (1.0 / 9007199254740992.0); }

double uniform(rng& r, double lo, double hi) { return lo + (hi - lo) * uniform(r); }

double gauss(rng& r)
{
    // Box-Muller with only the cosine branch, so each normal draws two uniforms. Flipping u1 keeps
    // log away from 0, where it would return negative infinity.
    double u1 = 1.0 - uniform(r);         // (0, 1]
    double u2 = uniform(r);
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * pi * u2);
}

// For n of 0 or less this returns 0 without drawing, so the stream's later values are unchanged.
int below(rng& r, int n) { return n > 0 ? static_cast<int>(next(r) % static_cast<uint64_t>(n)) : 0; }

static biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2)
{
    return biquad{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0, 0.0, 0.0};
}

biquad lowpass(double f, double q)
{
    // w is the corner as an angle per sample: 2800 Hz gives 2π·2800/22050 ≈ 0.798 rad. Alpha
    // narrows as q grows, which sharpens the corner.
    double w = 2.0 * pi * f / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

biquad highpass(double f, double q)
{
    double w = 2.0 * pi * f / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

double run(biquad& f, double x)
{
    // In the transposed form, z1 must be updated before z2 is overwritten, because z1's new value
    // reads the old z2.
    double y = f.b0 * x + f.z1;
    f.z1 = f.b1 * x - f.a1 * y + f.z2;
    f.z2 = f.b2 * x - f.a2 * y;
    return y;
}

passband make_passband(double lo, double hi)
{
    // Fourth-order Butterworth edges: two sections of Q 0.541 and 1.307 each.
    return passband{{highpass(lo, 0.5412), highpass(lo, 1.3066), lowpass(hi, 0.5412), lowpass(hi, 1.3066)}};
}

double run(passband& p, double x)
{
    for (auto& s : p.s) x = run(s, x);
    return x;
}

void filter(samples& s, double lo, double hi)
{
    // Each call builds a new passband, so every buffer starts from silent filter state and carries
    // its own start transient at the head.
    passband p = make_passband(lo, hi);
    for (auto& v : s) v = static_cast<float>(run(p, v));
}

void sharp_filter(samples& s, double lo, double hi)
{
    constexpr int half = 400, taps = 2 * half + 1;
    std::vector<double> h(taps);
    for (int n = 0; n < taps; ++n) {
        double k = n - half, x = 2.0 * pi * n / (taps - 1);
        // The ideal band-pass is the difference of two low-pass sincs. At the centre tap k is 0,
        // so the limit 2(hi - lo)/rate is used; the Blackman window then tapers the 801 taps.
        double ideal = n == half ? 2.0 * (hi - lo) / rate
                                 : (std::sin(2.0 * pi * hi * k / rate) - std::sin(2.0 * pi * lo * k / rate)) / (pi * k);
        h[static_cast<size_t>(n)] = ideal * (0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2.0 * x));
    }
    // The kernel is symmetric: each output sample is centred on its input sample.
    std::vector<double> padded(s.size() + 2 * half, 0.0);
    // There are 400 zeros on each side: output i sums inputs i-400 to i+400 and counts anything
    // past the ends as silence.
    std::copy(s.begin(), s.end(), padded.begin() + half);
    for (size_t i = 0; i < s.size(); ++i) {
        const double* p = padded.data() + i;
        double sum = 0.0;
        for (int j = 0; j < taps; ++j) sum += h[static_cast<size_t>(j)] * p[j];
        s[i] = static_cast<float>(sum);
    }
}

samples band_noise(rng& r, int frames, double lo, double hi, double level)
{
    samples s(static_cast<size_t>(frames));
    for (auto& v : s) v = static_cast<float>(gauss(r));
    filter(s, lo, hi);
    double now = rms(s);
    // Scaling after the passband gives the RMS asked for, whatever the band's width. An empty or
    // silent buffer has RMS 0 and is left as it is.
    if (now > 0) for (auto& v : s) v = static_cast<float>(v * level / now);
    return s;
}

samples fading(rng& r, int frames, double depth)
{
    double period[3], phase[3];
    for (int k = 0; k < 3; ++k) {
        period[k] = uniform(r, 3.0, 11.0);
        phase[k] = uniform(r, 0.0, 2.0 * pi);
    }
    samples g(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / rate, sum = 0.0;
        for (int k = 0; k < 3; ++k) sum += std::sin(2.0 * pi * t / period[k] + phase[k]);
        // The three sines sum to between -3 and 3, so 0.5 + sum/6 lies in 0..1 and the gain in 1 -
        // depth..1; a depth of 0.35 gives 0.65..1.
        g[static_cast<size_t>(i)] = static_cast<float>(1.0 - depth * (0.5 + sum / 6.0));
    }
    return g;
}

samples fm_tone(const samples& freq, const samples& amp)
{
    samples s(freq.size());
    double phase = 0.0;
    for (size_t i = 0; i < freq.size(); ++i) {
        s[i] = static_cast<float>(amp[i] * std::sin(phase));
        phase += 2.0 * pi * freq[i] / rate;
        if (phase > 2.0 * pi) phase -= 2.0 * pi;
    }
    return s;
}

void smooth(samples& s, double tau)
{
    if (s.empty()) return;
    // Starting y at the first value avoids a ramp up from zero. At 50 baud keyed_fsk passes tau
    // 0.0016 s, about 35 frames, so k ≈ 0.028.
    double k = 1.0 - std::exp(-1.0 / (tau * rate)), y = s[0];
    for (auto& v : s) {
        y += k * (v - y);
        v = static_cast<float>(y);
    }
}

void mix(samples& dst, const samples& src, double gain)
{
    size_t n = std::min(dst.size(), src.size());
    for (size_t i = 0; i < n; ++i) dst[i] = static_cast<float>(dst[i] + gain * src[i]);
}

void fade_ends(samples& s, double seconds)
{
    size_t n = std::min(s.size() / 2, static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < n; ++i) {
        float w = static_cast<float>(0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(n)));
        s[i] *= w;
        s[s.size() - 1 - i] *= w;
    }
}

void scale_peak(samples& s, double peak)
{
    float m = 0.0f;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m > 0) for (auto& v : s) v = static_cast<float>(v * peak / m);
}

double rms(const samples& s)
{
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

samples keyed_fsk(samples& freq, const samples& amp, rng& r, double baud)
{
    // freq is smoothed in place, so the caller's track changes. Peak scaling comes last, so the
    // 0.5 also covers the added noise.
    smooth(freq, 0.08 / baud);  // the transmitter's keying filter
    samples s = fm_tone(freq, amp);
    mix(s, band_noise(r, static_cast<int>(freq.size()), 300.0, 2800.0, 0.05));
    fade_ends(s, 0.02);
    scale_peak(s, 0.5);
    return s;
}

} // namespace rec
