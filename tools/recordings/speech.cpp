// The synthesiser renders in its synchronous mode into a buffer handed through
// the callback's user data.
#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

namespace rec {

namespace {

// The synthesiser's callback: it appends each chunk of 16-bit samples to the buffer passed as user
// data, divided by 32768 so that -32768 becomes -1.0; returning 0 lets synthesis go on.
int collect(short* wav, int count, espeak_EVENT* events)
{
    auto* out = static_cast<samples*>(events ? events->user_data : nullptr);
    if (out && wav)
        for (int i = 0; i < count; ++i) out->push_back(static_cast<float>(wav[i] / 32768.0));
    return 0;
}

bool started()
{
    // Runs once, on the first call, and keeps its result: a failed start is not retried, and every
    // later caller gets the same answer.
    static const bool ok = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        // Synchronous output makes the callback run inside the Synthesize and Synchronize calls,
        // so the samples are in the buffer when those return.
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

const char* const voice_variants[] = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "f1", "f2", "f3", "f4"};
const int voice_variant_count = sizeof voice_variants / sizeof voice_variants[0];

bool speech_has(const std::string& language)
{
    if (!started()) return false;
    // The voice list ends with a null pointer; each languages field is walked entry by entry,
    // stepping over the priority byte, the name and its NUL, so a name of two letters moves four
    // bytes.
    for (const espeak_VOICE* const* v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // Each entry lists its languages as a priority byte, a NUL-terminated name, ...
        for (const char* l = (*v)->languages; l && *l; l += std::strlen(l + 1) + 2)
            if (strcasecmp(language.c_str(), l + 1) == 0) return true;
    }
    return false;
}

namespace {

// The synthesiser keeps its wave generator's state from one rendering to the
// next, so each text is rendered in a child process that starts from the state
// after start-up: a text then renders the same every time.
samples render(const std::string& text, const voice& v)
{
    samples out;
    std::string name = v.variant.empty() ? v.language : v.language + "+" + v.variant;
    if (espeak_ng_SetVoiceByName(name.c_str()) != ENS_OK) {
        std::fprintf(stderr, "speech: no voice %s\n", name.c_str());
        return out;
    }
    // The final 0 makes each setting absolute rather than relative to the current one.
    espeak_ng_SetParameter(espeakRATE, v.words_per_minute, 0);
    espeak_ng_SetParameter(espeakPITCH, v.pitch, 0);
    espeak_ng_SetParameter(espeakRANGE, v.range, 0);
    std::srand(1);   // its jitter draws on the C library's rand()
    // The length counts the terminating NUL; positions 0 render the whole text, and &out reaches
    // collect as the event's user data.
    espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                                   espeakCHARS_UTF8, nullptr, &out);
    if (status == ENS_OK) status = espeak_ng_Synchronize();
    if (status != ENS_OK) {
        espeak_ng_PrintStatusCodeMessage(status, stderr, nullptr);
        // Samples gathered before a failure are dropped, so a caller sees either an empty or a
        // whole rendering.
        out.clear();
    }
    return out;
}

// Repeats after short writes and interrupted calls; any other error, or a write of zero bytes,
// gives false.
bool write_all(int fd, const char* p, size_t n)
{
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
    }
    return true;
}

} // namespace

samples speak(const std::string& text, const voice& v)
{
    samples out;
    int fds[2];
    if (!started() || pipe(fds) != 0) return out;
    // The child renders, writes the raw floats into the pipe and reports success only through its
    // exit status; _exit skips the parent's exit handlers and stdio flushing.
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        samples s = render(text, v);
        bool ok = !s.empty() && write_all(fds[1], reinterpret_cast<const char*>(s.data()), s.size() * sizeof(float));
        _exit(ok ? 0 : 1);
    }
    // The parent must close its write end, or the read loop would never see end of file.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        std::perror("speech: fork");
        return out;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t k = read(fds[0], buffer, sizeof buffer);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) break;
        bytes.append(buffer, static_cast<size_t>(k));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // A child that failed or was killed gives empty output, even if some bytes arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
    out.resize(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

} // namespace rec
