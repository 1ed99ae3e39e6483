// Writing the recordings: 16-bit PCM wave files and an MP3 through libsndfile.
#include "recordings.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace rec {

// Scales by 32767 and rounds, then clamps to plus or minus 32767, so -32768 never appears and
// overshoot saturates: 1.2 gives 39320, written as 32767.
static std::vector<short> to_pcm16(const samples& s)
{
    std::vector<short> out(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        double v = std::lround(static_cast<double>(s[i]) * 32767.0);
        out[i] = static_cast<short>(v > 32767 ? 32767 : v < -32767 ? -32767 : v);
    }
    return out;
}

// The file is written under path plus .part and renamed only after writing and closing succeed, so
// path never holds a partial recording; on any failure the .part file is removed. A negative
// mpeg_level leaves the MPEG settings alone; otherwise constant bitrate and the level are set
// before any samples are written.
static bool write_file(const std::string& path, const samples& s, int sample_rate, int format, double mpeg_level)
{
    std::string tmp = path + ".part";
    SF_INFO info{};
    info.samplerate = sample_rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
    if (!f) {
        std::fprintf(stderr, "make_recordings: %s: %s\n", tmp.c_str(), sf_strerror(nullptr));
        return false;
    }
    if (mpeg_level >= 0) {
        int mode = SF_BITRATE_MODE_CONSTANT;
        sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(f, SFC_SET_COMPRESSION_LEVEL, &mpeg_level, sizeof mpeg_level);
    }
    std::vector<short> pcm = to_pcm16(s);
    sf_count_t n = static_cast<sf_count_t>(pcm.size());
    bool ok = sf_write_short(f, pcm.data(), n) == n;
    if (!ok) std::fprintf(stderr, "make_recordings: %s: %s\n", tmp.c_str(), sf_strerror(f));
    // Closing is attempted even after a failed write, and a failed close also fails the whole
    // call.
    ok = sf_close(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::perror(path.c_str());
        ok = false;
    }
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool write_wav(const std::string& path, const samples& s)
{
    return write_file(path, s, rate, SF_FORMAT_WAV | SF_FORMAT_PCM_16, -1.0);
}

bool write_mp3(const std::string& path, const samples& s)
{
    return write_mp3(path, s, rate, 0.5);  // about 80 kbit/s at this rate
}

bool write_mp3(const std::string& path, const samples& s, int sample_rate, double level)
{
    return write_file(path, s, sample_rate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, level);
}

} // namespace rec
