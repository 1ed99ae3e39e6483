// Placeholder: writes a short noise recording.
#include <sndfile.h>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    std::string path = std::string(argv[1]) + "/noise.wav";
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return 1;
    std::vector<short> s(22050 * 5);
    for (auto& v : s) v = static_cast<short>((std::rand() % 4000) - 2000);
    sf_write_short(f, s.data(), static_cast<sf_count_t>(s.size()));
    sf_close(f);
    return 0;
}
