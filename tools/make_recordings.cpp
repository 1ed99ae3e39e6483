// Makes the recordings of fone/: the band noise and the seven background recordings.
// Usage: make_recordings <directory>
#include "recordings/recordings.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_recordings <directory>\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    using namespace rec;

    // Teleprinter recordings: 50 baud at 170 Hz and 425 Hz shift, 75 baud at 850 Hz.
    bool ok = write_wav(dir + "noise.wav", make_noise(24.0));
    ok = write_wav(dir + "rtt-001.wav", make_teleprinter(1, 170.0, 50.0, 30.0)) && ok;
    ok = write_mp3(dir + "rtt-001.mp3", make_teleprinter(2, 425.0, 50.0, 30.0)) && ok;
    ok = write_wav(dir + "rtt-002.wav", make_teleprinter(3, 850.0, 75.0, 30.0)) && ok;
    ok = write_wav(dir + "sitorb.wav", make_sitor(30.0)) && ok;
    samples voice = make_voice(30.0);
    if (voice.empty()) std::fprintf(stderr, "make_recordings: the synthesiser did not speak the voice traffic\n");
    ok = !voice.empty() && write_wav(dir + "ssb-002.wav", voice) && ok;
    ok = write_wav(dir + "fax-001.wav", make_fax(20, 50)) && ok;
    ok = write_wav(dir + "othr-001.wav", make_radar(20.0)) && ok;
    return ok ? 0 : 1;
}
