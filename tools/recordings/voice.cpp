// Sideband voice traffic: whole exchanges of the voice tables, one after the
// other while they fit, English and another language alternating, each speaker a
// voice of its own; the recording ends in the next one. Every turn goes through its transmitter's speech processor
// and fades on its own path; the receiver adds the band noise, and its sideband filter comes last.
#include "recordings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "speech.h"
#include "text_fill.h"
#include "voice_texts.h"

namespace rec {

namespace {

struct exchange_ref { const traffic_table* table; int index; };

// The exchanges in a seeded order, English and the other languages alternating
// while both last.
std::vector<exchange_ref> running_order(rng& r)
{
    std::vector<exchange_ref> english, other;
    for (int t = 0; t < traffic_table_count; ++t)
        for (int e = 0; e < traffic_exchanges; ++e)
            if (traffic_tables[t].exchanges[e][0])
                (std::string(traffic_tables[t].language) == "en" ? english : other).push_back({&traffic_tables[t], e});
    for (auto* list : {&english, &other})
        for (int i = static_cast<int>(list->size()) - 1; i > 0; --i)
            std::swap((*list)[static_cast<size_t>(i)], (*list)[static_cast<size_t>(below(r, i + 1))]);
    std::vector<exchange_ref> order;
    for (size_t i = 0; i < std::max(english.size(), other.size()); ++i) {
        if (i < english.size()) order.push_back(english[i]);
        if (i < other.size()) order.push_back(other[i]);
    }
    return order;
}

// The text with a fresh letter of the table's alphabet for each {L} and a fresh digit for each {d}.
std::string spelled(rng& r, const traffic_table& t, const std::string& text)
{
    std::string s = fill_in_each(text, "{L}", [&] { return std::string(t.letters[below(r, t.letter_count)]); });
    return fill_in_each(s, "{d}", [&] { return std::to_string(below(r, 10)); });
}

// One turn as it leaves its transmitter's speech processor: band-limited, then soft-limited.
struct turn { samples s; int speaker; double level; int gap; };

// The turns of one exchange with their speakers' voices and path strengths;
// empty when the synthesiser fails.
std::vector<turn> exchange(rng& r, const exchange_ref& x)
{
    const traffic_table& t = *x.table;
    int first = below(r, 3), second = (first + 1 + below(r, 2)) % 3;
    std::string station = t.stations[below(r, 3)];
    std::string m = spelled(r, t, t.mobiles[first]), n = spelled(r, t, t.mobiles[second]);
    std::string figures = spelled(r, t, "{d} {d}");
    voice voices[3];
    double level[3];
    int taken[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        int v;
        do v = below(r, voice_variant_count); while (std::count(taken, taken + 3, v));
        taken[k] = v;
        voices[k] = voice{t.language, voice_variants[v], 30 + below(r, 41), 40 + below(r, 31), 180 + below(r, 31)};
        level[k] = uniform(r, 0.55, 1.0);
    }
    std::vector<turn> turns;
    for (const char* said : t.exchanges[x.index]) {
        if (!said) break;
        int k = said[0] - '0';
        std::string text = spelled(r, t, fill_in(fill_in(fill_in(fill_in(said + 2, "{S}", station), "{M}", m), "{N}", n), "{F}", figures));
        samples s = speak(text, voices[k]);
        if (s.empty()) return {};
        filter(s, 300.0, 2700.0);
        scale_peak(s, 1.0);
        for (auto& v : s) v = static_cast<float>(std::tanh(3.0 * v));
        turns.push_back({std::move(s), k, level[k], seconds_to_frames(uniform(r, 0.35, 0.8))});  // key up, key down
    }
    return turns;
}

// The turns from `at` on, the one that meets `end` faded out there.
void place(samples& out, int& at, int end, std::vector<turn>& turns, const samples* fades)
{
    for (turn& t : turns) {
        if (at >= end) return;
        if (at + static_cast<int>(t.s.size()) > end) {
            t.s.resize(static_cast<size_t>(end - at));
            size_t tail = std::min(t.s.size(), static_cast<size_t>(seconds_to_frames(0.3)));
            for (size_t i = 0; i < tail; ++i) t.s[t.s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(tail);
        }
        for (size_t i = 0; i < t.s.size(); ++i)
            out[static_cast<size_t>(at) + i] += static_cast<float>(t.level * fades[t.speaker][static_cast<size_t>(at) + i] * t.s[i]);
        at += static_cast<int>(t.s.size()) + t.gap;
    }
}

} // namespace

samples make_voice(double seconds, uint64_t seed)
{
    rng r = make_rng(seed);
    const int frames = seconds_to_frames(seconds), end = frames - seconds_to_frames(0.3);
    samples out(static_cast<size_t>(frames), 0.0f);
    samples fades[3];
    for (auto& f : fades) f = fading(r, frames, uniform(r, 0.2, 0.5));

    int at = seconds_to_frames(0.4);
    std::vector<exchange_ref> order = running_order(r);
    std::vector<turn> last;
    for (const exchange_ref& x : order) {
        std::vector<turn> turns = exchange(r, x);
        if (turns.empty()) return {};
        int length = 0;
        for (const turn& t : turns) length += static_cast<int>(t.s.size()) + t.gap;
        if (at + length - turns.back().gap > end) {
            if (last.empty()) last = std::move(turns);
            continue;
        }
        place(out, at, end, turns, fades);
        at += seconds_to_frames(uniform(r, 0.8, 1.5));
    }
    place(out, at, end, last, fades);
    mix(out, band_noise(r, frames, 300.0, 2800.0, 0.03));
    // The sideband filter comes after the clippers, so that nothing they spread leaves
    // the channel: its skirts lie inside 300-2700 Hz, 13 dB down at the edges.
    sharp_filter(out, 320.0, 2680.0);
    fade_ends(out, 0.02);
    scale_peak(out, 0.5);
    return out;
}

} // namespace rec
