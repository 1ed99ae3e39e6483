// Makes audio clips of fone/: short broadcast-like recordings, each seeded by
// its file name. A clip is 15 to 40 seconds of a voice-like announcement
// over the band's noise; some open with an interval tune, some give a
// station identification in Morse tones (the letters and figures of the
// name). Written as MP3 at 11025 Hz.
// Usage: make_clips <directory> <name>...
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "recordings/recordings.h"

namespace {

using namespace rec;

constexpr double pi = 3.14159265358979323846;
constexpr int out_rate = rate / 2;

uint64_t name_seed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A chime of a few notes of a pentatonic scale, played twice or three times.
samples interval_tune(rng& r)
{
    static const double steps[] = {0, 2, 4, 7, 9, 12, 14, 16};
    double base = uniform(r, 330.0, 560.0), note = uniform(r, 0.28, 0.5);
    int notes = 4 + below(r, 5), repeats = 2 + below(r, 2);
    std::vector<double> tune;
    for (int i = 0; i < notes; ++i) tune.push_back(base * std::pow(2.0, steps[below(r, 8)] / 12.0));
    int per_note = seconds_to_frames(note);
    samples s(static_cast<size_t>(per_note * notes * repeats + seconds_to_frames(0.8)));
    for (int k = 0; k < repeats; ++k)
        for (int i = 0; i < notes; ++i) {
            size_t at = static_cast<size_t>((k * notes + i) * per_note);
            int length = seconds_to_frames(note * 2.2);
            for (int j = 0; j < length && at + static_cast<size_t>(j) < s.size(); ++j) {
                double t = static_cast<double>(j) / rate;
                double env = std::min(1.0, t / 0.008) * std::exp(-t / (note * 0.6));
                double w = 2.0 * pi * tune[static_cast<size_t>(i)] * t;
                s[at + static_cast<size_t>(j)] += static_cast<float>(
                    env * (std::sin(w) + 0.35 * std::sin(2 * w) + 0.12 * std::sin(3 * w)));
            }
        }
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
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    if (c >= '0' && c <= '9') return figures[c - '0'];
    return "";
}

// The name's letters and first figures ("cti-29-01.mp3": CTI29), twice, keyed at
// 18 to 24 words per minute.
samples identification(rng& r, const std::string& name)
{
    std::string call;
    for (char c : name.substr(0, name.find_first_of("-_", name.find('-') + 1)))
        if (std::isalnum(static_cast<unsigned char>(c))) call += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string text = call + " " + call;
    int unit = seconds_to_frames(1.2 / (18 + below(r, 7)));
    double tone = uniform(r, 650.0, 1000.0);
    std::vector<int> keying;  // one entry per unit: 1 = tone
    for (char c : text) {
        if (c == ' ') {
            keying.insert(keying.end(), 4, 0);
            continue;
        }
        for (const char* m = morse(c); *m; ++m) {
            keying.insert(keying.end(), *m == '-' ? 3 : 1, 1);
            keying.push_back(0);
        }
        keying.insert(keying.end(), 2, 0);
    }
    samples amp(keying.size() * static_cast<size_t>(unit)), freq(amp.size(), static_cast<float>(tone));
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

samples make_clip(const std::string& name)
{
    uint64_t seed = name_seed(name);
    rng r = make_rng(seed);
    double seconds = 15.0 + below(r, 26);
    int frames = seconds_to_frames(seconds);

    samples program;
    bool tune = below(r, 10) < 4, ident = below(r, 10) < 4;
    if (tune) append(program, interval_tune(r), 0.3);
    if (ident && below(r, 2)) append(program, identification(r, name), 0.5);
    double used = static_cast<double>(program.size()) / rate;
    double spoken = seconds - used - (ident ? 4.5 : 0.8);
    if (spoken > 4.0) {
        samples voice = make_voice(spoken, seed);
        scale_peak(voice, 0.9);
        append(program, voice, 0.4);
    }
    if (ident && static_cast<int>(program.size()) < frames - seconds_to_frames(3.0))
        append(program, identification(r, name), 0.5);
    program.resize(static_cast<size_t>(frames), 0.0f);

    // The station fades on the band, under the band's noise.
    samples fade = fading(r, frames, uniform(r, 0.2, 0.6));
    double level = uniform(r, 0.35, 0.8);
    for (size_t i = 0; i < program.size(); ++i) program[i] *= static_cast<float>(level * fade[i]);
    filter(program, 250.0, 3000.0);
    mix(program, band_noise(r, frames, 250.0, 3000.0, uniform(r, 0.03, 0.08)));
    fade_ends(program, 0.05);
    scale_peak(program, 0.5);
    return program;
}

// Every second frame (the mean of a pair) of a signal that holds nothing above 3 kHz.
samples half_rate(const samples& s)
{
    samples out(s.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_clips <directory> <name>...\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    bool ok = true;
    for (int i = 2; i < argc; ++i) ok = write_mp3(dir + argv[i], half_rate(make_clip(argv[i])), out_rate, 0.7) && ok;  // about 24 kbit/s
    return ok ? 0 : 1;
}
