// A clip is 15 to 40 seconds of a broadcaster over the band's noise: some open
// with an interval tune, some give an identification in Morse tones (the letters
// and figures of the name), and each speaks its announcement in the language
// of its nationality prefix.
#include "clip_maker.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "clip_texts.h"
#include "recordings/text_fill.h"

namespace rec {

namespace {

constexpr double pi = 3.14159265358979323846;

// Gives each clip name its own repeatable 64-bit seed, so the same name always rebuilds the same
// clip and different names draw differently.
uint64_t name_seed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A chime of a few notes of a pentatonic scale, played twice or three times.
samples interval_tune(rng& r)
{
    // Semitone offsets; a note sounds at base * 2^(step/12), e.g. step 7 over a 440 Hz base gives
    // about 659 Hz.
    static const double steps[] = {0, 2, 4, 7, 9, 12, 14, 16};
    double base = uniform(r, 330.0, 560.0), note = uniform(r, 0.28, 0.5);
    int notes = 4 + below(r, 5), repeats = 2 + below(r, 2);
    std::vector<double> tune;
    for (int i = 0; i < notes; ++i) tune.push_back(base * std::pow(2.0, steps[below(r, 8)] / 12.0));
    int per_note = seconds_to_frames(note);
    // Room for every note start plus 0.8 s of ring-out; each note lasts 2.2 note lengths, so notes
    // overlap their successors and the bound in the inner loop cuts the last ones at the buffer's
    // end.
    samples s(static_cast<size_t>(per_note * notes * repeats + seconds_to_frames(0.8)));
    for (int k = 0; k < repeats; ++k)
        for (int i = 0; i < notes; ++i) {
            size_t at = static_cast<size_t>((k * notes + i) * per_note);
            int length = seconds_to_frames(note * 2.2);
            for (int j = 0; j < length && at + static_cast<size_t>(j) < s.size(); ++j) {
                double t = static_cast<double>(j) / rate;
                // Linear rise over 8 ms, then an exponential decay whose time constant is 0.6 of a
                // note length.
                double env = std::min(1.0, t / 0.008) * std::exp(-t / (note * 0.6));
                double w = 2.0 * pi * tune[static_cast<size_t>(i)] * t;
                // Added rather than stored, so overlapping notes sum; the second and third
                // harmonics give the chime its colour.
                s[at + static_cast<size_t>(j)] += static_cast<float>(
                    env * (std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w)));
            }
        }
    // Normalised only after all notes are summed, since overlaps can push the peak well past 1.
    scale_peak(s, 0.6);
    return s;
}

const char* morse(char c)
{
    static const char* const letters[26] = {
        ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",  ".---", "-.-",  ".-..", "--",
        "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
    static const char* const figures[10] = {"-----", ".----", "..---", "...--", "....-",
                                            ".....", "-....", "--...", "---..", "----."};
    // Any other character gets an empty code, so it adds only the letter gap.
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    if (c >= '0' && c <= '9') return figures[c - '0'];
    return "";
}

// The name's letters and first figures ("cti-29-01.mp3": CTI29), twice, keyed at
// 18 to 24 words per minute.
samples identification(rng& r, const std::string& name)
{
    std::string call;
    // Keeps the name up to the first '-' or '_' after its first '-': "cti-29-01.mp3" cuts to
    // "cti-29", whose letters and figures, uppercased, give "CTI29".
    for (char c : name.substr(0, name.find_first_of("-_", name.find('-') + 1)))
        if (std::isalnum(static_cast<unsigned char>(c))) call += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string text = call + " " + call;
    // One Morse unit lasts 1.2 / wpm seconds: at 20 wpm that is 60 ms.
    int unit = seconds_to_frames(1.2 / (18 + below(r, 7)));
    double tone = uniform(r, 650.0, 1000.0);
    std::vector<int> keying;  // one entry per unit: 1 = tone
    for (char c : text) {
        if (c == ' ') {
            keying.insert(keying.end(), 4, 0);
            continue;
        }
        for (const char* m = morse(c); *m; ++m) {
            // A dot is one unit and a dash three, each followed by one silent unit; the two added
            // after the letter make a three-unit letter gap, and a blank's four more make seven
            // between words.
            keying.insert(keying.end(), *m == '-' ? 3 : 1, 1);
            keying.push_back(0);
        }
        keying.insert(keying.end(), 2, 0);
    }
    samples amp(keying.size() * static_cast<size_t>(unit)), freq(amp.size(), static_cast<float>(tone));
    // Each frame takes the 0/1 key of its unit; the gate is smoothed before fm_tone keys the
    // constant-frequency tone with it.
    for (size_t i = 0; i < amp.size(); ++i) amp[i] = static_cast<float>(keying[i / static_cast<size_t>(unit)]);
    smooth(amp, 0.004);
    samples s = fm_tone(freq, amp);
    scale_peak(s, 0.5);
    return s;
}

void append(samples& dst, const samples& src, double gap)
{
    dst.insert(dst.end(), static_cast<size_t>(seconds_to_frames(gap)), 0.0f);
    dst.insert(dst.end(), src.begin(), src.end());
}

const announcement_texts* texts_for(const std::string& language)
{
    for (int i = 0; i < announcement_table_count; ++i)
        if (language == announcement_tables[i].language) return &announcement_tables[i];
    // An unknown language gives no texts; sentences then returns an empty list.
    return nullptr;
}

// The voice and the texts come from a draw of their own, so the tune, the Morse
// and the radio path keep the name's draws.
rng announcement_rng(const std::string& name) { return make_rng(name_seed(name) ^ 0x5eed5eed5eed5eedull); }

voice announcer(rng& r, const std::string& name)
{
    voice v;
    v.language = clip_language(name);
    // These four draws come first on the announcement draw, so the text choices in sentences
    // follow them in a fixed order; announce and announcement_sentences make the same calls and so
    // get the same texts.
    v.variant = voice_variants[below(r, voice_variant_count)];
    v.pitch = 35 + below(r, 31);
    v.range = 40 + below(r, 31);
    v.words_per_minute = 150 + below(r, 26);
    return v;
}

std::vector<std::string> sentences(rng& r, const std::string& name, const std::string& language)
{
    std::vector<std::string> said;
    const announcement_texts* t = texts_for(language);
    if (!t) return said;
    std::string station = t->stations[below(r, 3)], khz = khz_in(language, clip_khz(name));
    int first_ident = below(r, 2), first_line = below(r, 4);
    auto ident = [&](int k) { return fill_in(fill_in(t->idents[k], "{s}", station), "{k}", khz); };
    said.push_back(ident(first_ident));
    // The four lines are rotated from a drawn start, between the two different identifications.
    for (int i = 0; i < 4; ++i) said.push_back(t->lines[(first_line + i) % 4]);
    said.push_back(ident(1 - first_ident));
    return said;
}

} // namespace

int clip_khz(const std::string& name)
{
    // "cti-29-01" reads "29"; the loop scales it to 2900. A value of 0 or of 1000 and more is left
    // as it is.
    size_t from = name.find('-') + 1, to = name.find_first_of("-_", from);
    int khz = std::atoi(name.substr(from, to - from).c_str());
    while (khz > 0 && khz < 1000) khz *= 10;
    return khz;
}

std::string clip_language(const std::string& name)
{
    std::string prefix = name.substr(0, name.find('-'));
    for (int i = 0; i < nationality_count; ++i) {
        const nationality& n = nationalities[i];
        if (prefix != n.prefix) continue;
        // The nationality's language is used only when it has both announcement texts and speech;
        // otherwise its fallback is.
        return texts_for(n.language) && speech_has(n.language) ? n.language : n.fallback;
    }
    return "en";
}

std::string khz_in(const std::string& language, int khz)
{
    std::string figures = std::to_string(khz);
    for (int i = 0; i < figure_table_count; ++i) {
        if (language != figure_tables[i].language) continue;
        std::string written;
        // Each figure is replaced by the language's written digit; with no figure table the plain
        // figures are returned.
        for (char d : figures) written += figure_tables[i].digits[d - '0'];
        return written;
    }
    return figures;
}

std::vector<std::string> announcement_sentences(const std::string& name)
{
    rng r = announcement_rng(name);
    voice v = announcer(r, name);
    return sentences(r, name, v.language);
}

announcement announce(const std::string& name, double room)
{
    rng r = announcement_rng(name);
    announcement a;
    a.speaker = announcer(r, name);
    // Builds the text one sentence at a time, speaking the whole text anew; it stops before the
    // first sentence that would overrun room, but the first sentence is kept even if it alone is
    // too long.
    for (const std::string& sentence : sentences(r, name, a.speaker.language)) {
        std::string longer = a.text.empty() ? sentence : a.text + " " + sentence;
        samples s = speak(longer, a.speaker);
        if (!a.text.empty() && static_cast<double>(s.size()) / rate > room) break;
        a.text = longer;
        a.spoken = std::move(s);
    }
    return a;
}

clip make_clip(const std::string& name)
{
    uint64_t seed = name_seed(name);
    rng r = make_rng(seed);
    // 15 to 40 whole seconds.
    double seconds = 15.0 + below(r, 26);
    int frames = seconds_to_frames(seconds);

    samples program;
    bool tune = below(r, 10) < 4, ident = below(r, 10) < 4;
    if (tune) append(program, interval_tune(r), 0.3);
    samples opening;
    // The coin for the opening Morse is drawn only when ident holds, so whether it is drawn shifts
    // all later draws.
    if (ident && below(r, 2)) opening = identification(r, name);
    auto room = [&](const samples& before) {
        // Reads program as it stands at the call. It subtracts 0.9 s for the 0.5 s and 0.4 s gaps
        // and reserves 4.5 s for a closing identification, else 0.8 s: a 30 s clip with 5 s placed
        // and ident gives 19.6 s.
        return seconds - static_cast<double>(program.size() + before.size()) / rate - 0.9 - (ident ? 4.5 : 0.8);
    };
    clip c;
    c.said = announce(name, room(opening));
    // A long opening gives way to the spoken identification.
    if (!opening.empty() && static_cast<double>(c.said.spoken.size()) / rate > room(opening)) {
        opening.clear();
        // announcement_rng restarts from the name, so the same voice and sentences return, now
        // fitted to the larger room.
        c.said = announce(name, room(opening));
    }
    if (!opening.empty()) append(program, opening, 0.5);

    // The broadcaster's speech processor.
    samples voice = c.said.spoken;
    scale_peak(voice, 1.0);
    // Normalised, then soft-clipped with tanh for a denser level, then brought back to 0.9 peak.
    for (auto& v : voice) v = static_cast<float>(std::tanh(2.5 * v));
    scale_peak(voice, 0.9);
    append(program, voice, 0.4);
    // The closing identification is added only while more than 3 s of the clip remain.
    if (ident && static_cast<int>(program.size()) < frames - seconds_to_frames(3.0))
        append(program, identification(r, name), 0.5);
    // Cuts an overlong program or pads a short one with silence to exactly the drawn length.
    program.resize(static_cast<size_t>(frames), 0.0f);

    // The station fades on the band, under the band's noise.
    samples fade = fading(r, frames, uniform(r, 0.2, 0.6));
    double level = uniform(r, 0.35, 0.8);
    for (size_t i = 0; i < program.size(); ++i) program[i] *= static_cast<float>(level * fade[i]);
    filter(program, 250.0, 3000.0);
    // The noise is limited to the same 250 to 3000 Hz band as the filtered programme.
    mix(program, band_noise(r, frames, 250.0, 3000.0, uniform(r, 0.03, 0.08)));
    fade_ends(program, 0.05);
    scale_peak(program, 0.5);
    c.sound = std::move(program);
    return c;
}

} // namespace rec
