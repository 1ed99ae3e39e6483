// The synthesiser renders in its own thread-free synchronous mode into a buffer
// handed through the callback's user data.
#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace rec {

namespace {

int collect(short* wav, int count, espeak_EVENT* events)
{
    auto* out = static_cast<samples*>(events ? events->user_data : nullptr);
    if (out && wav)
        for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i] / 32768.0));
    return 0;
}

bool started()
{
    static const bool ok = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        if (status == ENS_OK) status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            espeak_ng_PrintStatusCodeMessage(status, stderr, context);
            espeak_ng_ClearErrorContext(&context);
            return false;
        }
        if (espeak_ng_GetSampleRate() != rate) {
            std::fprintf(stderr, "speech: the synthesiser speaks at %d Hz, not %d Hz\n", espeak_ng_GetSampleRate(), rate);
            return false;
        }
        espeak_SetSynthCallback(collect);
        return true;
    }();
    return ok;
}

} // namespace

bool speech_has(const std::string& language)
{
    if (!started()) return false;
    for (const espeak_VOICE* const* v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // Each entry lists its languages as a priority byte, a NUL-terminated name, ...
        for (const char* l = (*v)->languages; l && *l; l += std::strlen(l + 1) + 2)
            if (strcasecmp(language.c_str(), l + 1) == 0) return true;
    }
    return false;
}

samples speak(const std::string& text, const voice& v)
{
    samples out;
    if (!started()) return out;
    std::string name = v.variant.empty() ? v.language : v.language + "+" + v.variant;
    if (espeak_ng_SetVoiceByName(name.c_str()) != ENS_OK) {
        std::fprintf(stderr, "speech: no voice %s\n", name.c_str());
        return out;
    }
    espeak_ng_SetParameter(espeakRATE, v.words_per_minute, 0);
    espeak_ng_SetParameter(espeakPITCH, v.pitch, 0);
    espeak_ng_SetParameter(espeakRANGE, v.range, 0);
    espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, &out);
    if (status == ENS_OK) status = espeak_ng_Synchronize();
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, nullptr);
        out.clear();
    }
    return out;
}

} // namespace rec
