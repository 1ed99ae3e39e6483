// Teleprinter: continuous-phase frequency-shift keying of five-unit start-stop characters.
#include "recordings.h"

#include <vector>

namespace rec {

namespace {
constexpr double centre = 1700.0;         // audio frequency between the two tones
constexpr double stop_units = 1.5;
constexpr int letters = 0x1F, carriage_return = 0x08, line_feed = 0x02, r_code = 0x0A, y_code = 0x15;

// The key levels of a run of characters: start bit (space), five data bits with the
// lowest first, stop bit (mark); 1 is mark. Each entry lasts half a unit.
void key_character(std::vector<int>& halves, int code)
{
    halves.insert(halves.end(), 2, 0);
    for (int b = 0; b < 5; ++b) halves.insert(halves.end(), 2, (code >> b) & 1);
    halves.insert(halves.end(), static_cast<size_t>(2 * stop_units), 1);
}

// Traffic-like text: lines of random characters with letter shifts, line ends and
// now and then the idle test run RY RY or a pause on the mark tone.
std::vector<int> text_levels(rng& r, int halves_wanted)
{
    std::vector<int> halves;
    while (static_cast<int>(halves.size()) < halves_wanted) {
        int kind = below(r, 10);
        if (kind == 0) {
            for (int k = 4 + below(r, 12); k > 0; --k) { key_character(halves, r_code); key_character(halves, y_code); }
        } else if (kind == 1) {
            halves.insert(halves.end(), static_cast<size_t>(10 + below(r, 60)), 1);
        } else {
            key_character(halves, letters);
            for (int k = 20 + below(r, 50); k > 0; --k) key_character(halves, below(r, 32));
            key_character(halves, carriage_return);
            key_character(halves, line_feed);
        }
    }
    halves.resize(static_cast<size_t>(halves_wanted));
    return halves;
}
} // namespace

samples make_teleprinter(uint64_t seed, double shift, double baud, double seconds)
{
    rng r = make_rng(seed);
    int frames = seconds_to_frames(seconds);
    double half_frames = rate / baud / 2.0;
    std::vector<int> halves = text_levels(r, static_cast<int>(frames / half_frames) + 2);

    samples freq(static_cast<size_t>(frames)), amp = fading(r, frames, 0.45);
    for (int i = 0; i < frames; ++i) {
        int level = halves[static_cast<size_t>(i / half_frames)];
        freq[static_cast<size_t>(i)] = static_cast<float>(centre + (level ? -shift / 2 : shift / 2));
    }
    return keyed_fsk(freq, amp, r, baud);
}

} // namespace rec
