// The audio clips of fone/: each made from its file name alone.
#pragma once
#include <string>
#include <vector>

#include "recordings/recordings.h"
#include "recordings/speech.h"

namespace rec {

// The kHz a clip name stands for: its number's figures scaled up to four
// ("cti-29-01.mp3": 2900, "b-324-01l.mp3": 3240, "d-3049-01.mp3": 3049).
int clip_khz(const std::string& name);

// The language of the name's nationality prefix, or its fallback where the
// synthesiser or our texts have none.
std::string clip_language(const std::string& name);

// The kHz in the figures that the language writes it in.
std::string khz_in(const std::string& language, int khz);

// What a clip may say, in order: its station identification, the programme
// lines from a seeded one on, and the other identification to close.
std::vector<std::string> announcement_sentences(const std::string& name);

// The announcement that a clip with the given seconds of room says: the first
// sentence always, then the next ones while they fit.
struct announcement {
    std::string text;
    voice speaker;
    samples spoken;           // the synthesiser's rendering of the text
};
announcement announce(const std::string& name, double room);

struct clip {
    announcement said;
    samples sound;            // the whole clip as the receiver hears it
};
clip make_clip(const std::string& name);

} // namespace rec
