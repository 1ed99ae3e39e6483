// Speech from the synthesiser (espeak-ng), rendered into memory at the recordings' rate.
#pragma once
#include <string>

#include "recordings.h"

namespace rec {

// A speaker: the synthesiser's language and voice variant, and how it speaks.
struct voice {
    std::string language;     // "en", "fr", "pt-BR" ...
    std::string variant;      // "m3", "f2" ... (empty: the language's own)
    int pitch = 50, range = 50, words_per_minute = 160;
};

// The synthesiser's voice variants: seven male, four female.
extern const char* const voice_variants[];
extern const int voice_variant_count;

// Whether the synthesiser has a voice for the language.
bool speech_has(const std::string& language);

// The text spoken by the voice (UTF-8), at the recordings' rate; empty when the
// synthesiser cannot be started or has no such voice.
samples speak(const std::string& text, const voice& v);

} // namespace rec
