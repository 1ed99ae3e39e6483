// SITOR in its ARQ rhythm: every 450 ms a 210 ms burst of three seven-unit characters
// at 100 baud and 170 Hz shift; the gaps are where the other station answers.
#include "recordings.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace rec {

namespace {
constexpr double baud = 100.0, shift = 170.0, centre = 1700.0;
constexpr double cycle_seconds = 0.45;
constexpr int characters_per_burst = 3, units_per_character = 7;
constexpr double ramp_seconds = 0.002;

// The seven-unit codes with four marks and three spaces (the error-detecting code).
std::vector<int> constant_ratio_codes()
{
    std::vector<int> codes;
    for (int c = 0; c < 128; ++c)
        if (std::popcount(static_cast<unsigned>(c)) == 4) codes.push_back(c);
    return codes;
}
} // namespace

samples make_sitor(double seconds)
{
    rng r = make_rng(202);
    const std::vector<int> codes = constant_ratio_codes();
    int frames = seconds_to_frames(seconds);
    int unit = seconds_to_frames(1.0 / baud), cycle = seconds_to_frames(cycle_seconds);
    int burst = characters_per_burst * units_per_character * unit;
    int ramp = seconds_to_frames(ramp_seconds);

    samples freq(static_cast<size_t>(frames), static_cast<float>(centre)), amp(static_cast<size_t>(frames), 0.0f);
    samples fade = fading(r, frames, 0.4);
    for (int start = seconds_to_frames(0.1); start + burst <= frames; start += cycle) {
        int bits[characters_per_burst * units_per_character];
        for (int c = 0; c < characters_per_burst; ++c) {
            int code = codes[static_cast<size_t>(below(r, static_cast<int>(codes.size())))];
            for (int b = 0; b < units_per_character; ++b) bits[c * units_per_character + b] = (code >> b) & 1;
        }
        for (int i = 0; i < burst; ++i) {
            size_t at = static_cast<size_t>(start + i);
            freq[at] = static_cast<float>(centre + (bits[i / unit] ? -shift / 2 : shift / 2));
            double edge = std::min(i, burst - 1 - i) / static_cast<double>(ramp);
            amp[at] = static_cast<float>((edge < 1.0 ? edge : 1.0) * fade[at]);
        }
    }
    return keyed_fsk(freq, amp, r, baud);
}

} // namespace rec
