// Facsimile: frequency-modulated picture lines at 120 lines a minute, black at 1500 Hz and
// white at 2300 Hz; first the phasing lines (black with a short white pulse), then a
// weather chart (isobars, a grid, a border and blocks of lettering on white).
#include "recordings.h"

#include <cmath>

namespace rec {

namespace {
constexpr double black = 1500.0, white = 2300.0;
constexpr double lines_per_minute = 120.0;
constexpr double phasing_pulse = 0.05;    // part of a phasing line that is white

struct low { double x, y, depth, size; };
const low lows[] = {{0.3, 0.4, 2.2, 0.06}, {0.72, 0.65, -1.6, 0.08}, {0.55, 0.1, 1.2, 0.03}};

// Brightness (0 black, 1 white) of the chart at x across the line, y down the page.
double chart(rng& r, double x, double y)
{
    if (x < 0.02 || x > 0.98 || y < 0.02) return 1.0;   // margins
    if (x < 0.03 || x > 0.97) return 0.0;               // border
    double field = 0.0;
    for (const low& l : lows) field += l.depth * std::exp(-((x - l.x) * (x - l.x) + (y - l.y) * (y - l.y)) / l.size);
    double isobar = field * 6.0 - std::floor(field * 6.0);
    if (isobar < 0.06) return 0.0;
    double gx = x * 12.0 - std::floor(x * 12.0), gy = y * 8.0 - std::floor(y * 8.0);
    if (gx < 0.004 || gy < 0.02) return 0.1;             // latitude and longitude lines
    bool lettering = y > 0.85 && y < 0.95 && x > 0.06 && x < 0.5;
    if (lettering && std::fmod(x * 140.0, 1.0) < 0.5 && uniform(r) < 0.5) return 0.0;
    return 0.95 + 0.05 * uniform(r);
}
} // namespace

samples make_fax(int phasing_lines, int image_lines)
{
    rng r = make_rng(404);
    int line = seconds_to_frames(60.0 / lines_per_minute);
    int frames = (phasing_lines + image_lines) * line;
    samples freq(static_cast<size_t>(frames));
    for (int n = 0; n < phasing_lines + image_lines; ++n) {
        for (int i = 0; i < line; ++i) {
            double x = static_cast<double>(i) / line, b;
            if (n < phasing_lines) b = x < phasing_pulse ? 1.0 : 0.0;
            else b = chart(r, x, static_cast<double>(n - phasing_lines) / image_lines);
            freq[static_cast<size_t>(n * line + i)] = static_cast<float>(black + (white - black) * b);
        }
    }
    smooth(freq, 0.0004);                 // the modulator's bandwidth
    samples s = fm_tone(freq, fading(r, frames, 0.35));
    mix(s, band_noise(r, frames, 300.0, 2800.0, 0.05));
    fade_ends(s, 0.02);
    scale_peak(s, 0.5);
    return s;
}

} // namespace rec
