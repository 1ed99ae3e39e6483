// Makes audio clips of fone/, each from its file name; written as MP3 at 11025 Hz.
// Usage: make_clips <directory> <name>...
#include <cstdio>
#include <string>

#include "clips/clip_maker.h"

namespace {

// Every second frame (the mean of a pair) of a signal that holds nothing above 3 kHz.
rec::samples half_rate(const rec::samples& s)
{
    rec::samples out(s.size() / 2);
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
    for (int i = 2; i < argc; ++i) {
        rec::clip c = rec::make_clip(argv[i]);
        if (c.said.spoken.empty()) {
            std::fprintf(stderr, "make_clips: %s: the synthesiser did not speak the announcement\n", argv[i]);
            ok = false;
            continue;
        }
        ok = rec::write_mp3(dir + argv[i], half_rate(c.sound), rec::rate / 2, 0.7) && ok;  // about 24 kbit/s
    }
    return ok ? 0 : 1;
}
