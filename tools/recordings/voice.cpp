// Sideband voice traffic: exchanges of the voice tables in turn, English and
// another language alternating, each speaker a voice of its own. Every turn goes
// through its transmitter's speech processor and fades on its own path; the
// receiver adds the band noise.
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
        for (int e = 0; e < 2; ++e)
            if (traffic_tables[t].exchanges[e][0])
                (std::string(traffic_tables[t].language) == "en" ? english : other).push_back({&traffic_tables[t], e});
    for (auto* list : {&english, &other})
        for (int i = static_cast<int>(list->size()) - 1; i > 0; --i) std::swap((*list)[static_cast<size_t>(i)], (*list)[static_cast<size_t>(below(r, i + 1))]);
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

// One speaker of an exchange: a voice and the strength of the path.
struct speaker { voice v; double level; };

// Speaker `who` says `text` at `at`; false when the recording ends first (the
// turn is then cut off there) or the synthesiser fails (`failed` is then set).
bool say(samples& out, int& at, int end, const std::string& text, const speaker& who, const samples& fade,
         bool& failed)
{
    samples s = speak(text, who.v);
    if (s.empty()) {
        failed = true;
        return false;
    }
    bool whole = at + static_cast<int>(s.size()) <= end;
    if (!whole) {
        s.resize(static_cast<size_t>(std::max(0, end - at)));
        fade_ends(s, 0.25);
    }
    filter(s, 300.0, 2700.0);
    scale_peak(s, 1.0);
    for (size_t i = 0; i < s.size(); ++i)
        out[static_cast<size_t>(at) + i] += static_cast<float>(who.level * fade[static_cast<size_t>(at) + i] * std::tanh(3.0 * s[i]));
    at += static_cast<int>(s.size());
    return whole;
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
    bool room = true, failed = false;
    for (const exchange_ref& x : running_order(r)) {
        const traffic_table& t = *x.table;
        int first = below(r, 3), second = (first + 1 + below(r, 2)) % 3;
        std::string station = t.stations[below(r, 3)];
        std::string m = spelled(r, t, t.mobiles[first]), n = spelled(r, t, t.mobiles[second]);
        speaker who[3];
        int taken[3] = {-1, -1, -1};
        for (int k = 0; k < 3; ++k) {
            int v;
            do v = below(r, voice_variant_count); while (std::count(taken, taken + 3, v));
            taken[k] = v;
            who[k] = {voice{t.language, voice_variants[v], 30 + below(r, 41), 40 + below(r, 31), 180 + below(r, 31)},
                      uniform(r, 0.55, 1.0)};
        }
        for (const char* turn : t.exchanges[x.index]) {
            if (!turn) break;
            int k = turn[0] - '0';
            std::string text = spelled(r, t, fill_in(fill_in(fill_in(turn + 2, "{S}", station), "{M}", m), "{N}", n));
            if (!(room = say(out, at, end, text, who[k], fades[k], failed))) break;
            at += seconds_to_frames(uniform(r, 0.35, 0.8));   // key up, key down
        }
        if (!room) break;
        at += seconds_to_frames(uniform(r, 0.8, 1.5));
    }
    if (failed) return {};
    mix(out, band_noise(r, frames, 300.0, 2800.0, 0.03));
    fade_ends(out, 0.02);
    scale_peak(out, 0.5);
    return out;
}

} // namespace rec
