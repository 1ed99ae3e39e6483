// A test-only Morse decoder: reads an 8-bit PCM wave file and recovers the
// text from the envelope and the timing alone. It knows nothing of how the
// file was keyed: it finds the unit from the shortest marks, classes marks
// and gaps by length and looks the signs up in its own table.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

struct decoded_signal {
    bool ok = false;        // a readable PCM file with marks in it
    std::string text;       // words separated by one blank
    double unit_ms = 0;     // the length of a dot
    double pitch_hz = 0;    // of the marks
    unsigned rate = 0;
};

inline decoded_signal decode_morse_file(const char* path)
{
    decoded_signal out;
    FILE* f = std::fopen(path, "rb");
    if (!f) return out;
    std::vector<unsigned char> b;
    unsigned char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) b.insert(b.end(), chunk, chunk + got);
    std::fclose(f);

    auto u32 = [&](size_t at) {
        return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return out;
    size_t at = 12, data_at = 0, data_len = 0;
    unsigned bits = 0;
    while (at + 8 <= b.size()) {
        uint32_t len = u32(at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 24 <= b.size()) {
            out.rate = u32(at + 12);
            bits = b[at + 22] | b[at + 23] << 8;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            data_at = at + 8;
            data_len = len;
            break;
        }
        at += 8 + len + (len & 1);
    }
    if (bits != 8 || out.rate == 0 || data_at == 0) return out;
    if (data_at + data_len > b.size()) data_len = b.size() - data_at;
    const unsigned char* s = b.data() + data_at;

    // Envelope: on while a non-silent sample was seen within the hold time (about 1 ms).
    size_t hold = out.rate / 1000 > 3 ? out.rate / 1000 : 3;
    std::vector<std::pair<bool, size_t>> runs;
    size_t since_sound = hold + 1;
    size_t crossings = 0, on_samples = 0;
    for (size_t i = 0; i < data_len; i++) {
        since_sound = s[i] != 128 ? 0 : since_sound + 1;
        bool on = since_sound <= hold;
        if (on) {
            on_samples++;
            if (i > 0 && s[i - 1] <= 128 && s[i] > 128) crossings++;
        }
        if (runs.empty() || runs.back().first != on) runs.push_back({on, 0});
        runs.back().second++;
    }
    // The hold stretches every mark by up to `hold` samples: give them back to the gap.
    for (size_t i = 0; i + 1 < runs.size(); i++) {
        if (runs[i].first && runs[i].second > hold) {
            runs[i].second -= hold;
            runs[i + 1].second += hold;
        }
    }
    size_t shortest = SIZE_MAX;
    for (auto& r : runs)
        if (r.first && r.second < shortest) shortest = r.second;
    if (shortest == SIZE_MAX) return out;
    // The unit: the mean of the marks close to the shortest one.
    double sum = 0;
    int n = 0;
    for (auto& r : runs)
        if (r.first && r.second < shortest * 3 / 2 + 1) {
            sum += double(r.second);
            n++;
        }
    double unit = sum / n;
    out.unit_ms = unit * 1000.0 / out.rate;
    out.pitch_hz = on_samples ? double(crossings) * out.rate / double(on_samples) : 0;

    static const std::map<std::string, char> signs = {
        {".-", 'A'},    {"-...", 'B'},  {"-.-.", 'C'},  {"-..", 'D'},   {".", 'E'},     {"..-.", 'F'},
        {"--.", 'G'},   {"....", 'H'},  {"..", 'I'},    {".---", 'J'},  {"-.-", 'K'},   {".-..", 'L'},
        {"--", 'M'},    {"-.", 'N'},    {"---", 'O'},   {".--.", 'P'},  {"--.-", 'Q'},  {".-.", 'R'},
        {"...", 'S'},   {"-", 'T'},     {"..-", 'U'},   {"...-", 'V'},  {".--", 'W'},   {"-..-", 'X'},
        {"-.--", 'Y'},  {"--..", 'Z'},  {"-----", '0'}, {".----", '1'}, {"..---", '2'}, {"...--", '3'},
        {"....-", '4'}, {".....", '5'}, {"-....", '6'}, {"--...", '7'}, {"---..", '8'}, {"----.", '9'},
        {"..--..", '?'}, {"-..-.", '/'}, {"-...-", '='}, {".-.-.-", '.'}, {"--..--", ','},
    };
    std::string sign;
    auto end_sign = [&] {
        if (sign.empty()) return;
        auto it = signs.find(sign);
        out.text += it == signs.end() ? '#' : it->second;
        sign.clear();
    };
    bool started = false;
    for (auto& r : runs) {
        double len = double(r.second) / unit;
        if (r.first) {
            sign += len < 2.0 ? '.' : '-';
            started = true;
        } else if (started) {
            if (len >= 4.0) {
                end_sign();
                out.text += ' ';
            } else if (len >= 2.0) {
                end_sign();
            }
        }
    }
    end_sign();
    while (!out.text.empty() && out.text.back() == ' ') out.text.pop_back();
    out.ok = true;
    return out;
}
