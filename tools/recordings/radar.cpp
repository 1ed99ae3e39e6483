// Over-the-horizon radar: ten swept pulses a second, each a falling chirp chopped into a
// rasping buzz, with the echoes of a second and third propagation path.
#include "recordings.h"

#include <cmath>

namespace rec {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double pulses_per_second = 10.0;
constexpr double pulse_seconds = 0.035;
constexpr double sweep_from = 2700.0, sweep_to = 400.0;
constexpr double buzz = 200.0;            // chopping rate inside a pulse
struct path { double delay, gain; };
// The delays of 3.1 and 7.2 ms round to 68 and 159 frames, well inside the 772-frame pulse, so the
// echoes overlap it.
const path paths[] = {{0.0, 1.0}, {0.0031, 0.55}, {0.0072, 0.3}};

samples one_pulse()
{
    int n = seconds_to_frames(pulse_seconds);
    samples p(static_cast<size_t>(n));
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / n, t = static_cast<double>(i) / rate;
        double f = sweep_from + (sweep_to - sweep_from) * x;
        // At 200 Hz a chop cycle is 5 ms: the first 1.5 ms at full level, the rest at 0.15.
        double chop = std::fmod(t * buzz, 1.0) < 0.3 ? 1.0 : 0.15;
        double edge = std::sin(pi * x);
        p[static_cast<size_t>(i)] = static_cast<float>(edge * chop * std::sin(phase));
        phase += 2.0 * pi * f / rate;
    }
    return p;
}
} // namespace

samples make_radar(double seconds)
{
    rng r = make_rng(505);
    int frames = seconds_to_frames(seconds);
    const samples pulse = one_pulse();
    samples s(static_cast<size_t>(frames), 0.0f);
    samples fade = fading(r, frames, 0.5);
    for (int k = 0;; ++k) {
        // Pulses start 0.05 s in and then come every 0.1 s; for 20 s that is 200 pulses, the last
        // at 19.95 s.
        int start = seconds_to_frames(0.05 + k / pulses_per_second);
        if (start >= frames) break;
        for (const path& p : paths) {
            int at = start + seconds_to_frames(p.delay);
            for (size_t i = 0; i < pulse.size() && at + static_cast<int>(i) < frames; ++i) {
                size_t n = static_cast<size_t>(at) + i;
                // The fade is read at the output frame, so a pulse and its echoes fade together.
                s[n] = static_cast<float>(s[n] + p.gain * fade[n] * pulse[i]);
            }
        }
    }
    // The passband is applied to the summed pulses before the noise is added; band_noise has
    // already filtered the noise.
    filter(s, 300.0, 2800.0);
    mix(s, band_noise(r, frames, 300.0, 2800.0, 0.04));
    fade_ends(s, 0.02);
    scale_peak(s, 0.5);
    return s;
}

} // namespace rec
