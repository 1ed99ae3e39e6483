// Decoding, buffering and resampling of one voice.
#include "platform/sound_source.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool has_frames(SNDFILE* f, const SF_INFO& info)
{
    if (info.channels < 1 || info.samplerate < 1 || info.frames == 0) {
        sf_close(f);
        return false;
    }
    return true;
}

// Only a regular file with sound in it opens: a FIFO would block the
// caller, and a file without frames would end (and be told) at once.
SNDFILE* open_file(const char* path, SF_INFO& info)
{
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    info = SF_INFO{};
    SNDFILE* f = sf_open(path, SFM_READ, &info);
    if (!f) return nullptr;
    return has_frames(f, info) ? f : nullptr;
}

// The reads of a file being written: its final length, and no byte past
// what the writer has written.
sf_count_t growing_length(void* user)
{
    return static_cast<sf_count_t>(static_cast<voice*>(user)->growth->length);
}

sf_count_t growing_seek(sf_count_t offset, int whence, void* user)
{
    voice& v = *static_cast<voice*>(user);
    sf_count_t base = whence == SEEK_CUR ? v.read_pos : whence == SEEK_END ? growing_length(user) : 0;
    if (base + offset < 0) return -1;
    v.read_pos = base + offset;
    return v.read_pos;
}

sf_count_t growing_read(void* ptr, sf_count_t count, void* user)
{
    voice& v = *static_cast<voice*>(user);
    int64_t written = static_cast<int64_t>(v.growth->written.load(std::memory_order_acquire));
    int64_t n = std::min<int64_t>(count, written - v.read_pos);
    if (n <= 0) return 0;
    ssize_t got = pread(v.fd, ptr, static_cast<size_t>(n), v.read_pos);
    if (got <= 0) return 0;
    v.read_pos += got;
    return got;
}

sf_count_t growing_write(const void*, sf_count_t, void*) { return 0; }

sf_count_t growing_tell(void* user) { return static_cast<voice*>(user)->read_pos; }

SF_VIRTUAL_IO growing_io = {growing_length, growing_seek, growing_read, growing_write, growing_tell};

// Opens the file for v: through its growth when it is still being written.
SNDFILE* open_stream(voice& v, const char* path, SF_INFO& info)
{
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::shared_ptr<growing_file> growth = growing_file_of(fd);
    if (!growth) {
        close(fd);
        return open_file(path, info);
    }
    info = SF_INFO{};
    v.growth = growth;
    v.fd = fd;
    v.read_pos = 0;
    SNDFILE* f = sf_open_virtual(&growing_io, SFM_READ, &info, &v);
    if (f && has_frames(f, info)) return f;
    v.growth.reset();
    v.fd = -1;
    close(fd);
    return nullptr;
}

// Averages the channels of n interleaved frames into the first n floats.
void downmix(float* frames, size_t n, unsigned channels)
{
    if (channels == 1) return;
    for (size_t i = 0; i < n; ++i) {
        float sum = 0;
        for (unsigned c = 0; c < channels; ++c) sum += frames[i * channels + c];
        frames[i] = sum / static_cast<float>(channels);
    }
}

// Moves the play position k frames on.
void consume(voice& v, size_t k)
{
    const size_t cap = v.ring.size();
    v.at += static_cast<int64_t>(k);
    for (; v.length > 0 && v.at >= v.length; v.at -= v.length) ++v.ends_passed;
    while (k > 0) {
        size_t take = std::min(k, v.count);
        if (take > 0) {
            v.head = (v.head + take) % cap;
            v.count -= take;
            k -= take;
        }
        if (k == 0) break;
        if (v.whole && v.looping) {
            v.head = 0;
            v.count = cap;
        } else {
            if (!v.eof) v.skip += k;  // the decoder is behind: drop what it brings next
            break;
        }
    }
}

}  // namespace

voice::~voice()
{
    if (file) sf_close(file);
    if (fd >= 0) close(fd);
}

std::shared_ptr<voice> voice_open_stream(const char* path)
{
    SF_INFO info;
    auto v = std::make_shared<voice>();
    SNDFILE* f = open_stream(*v, path, info);
    if (!f) return nullptr;
    v->file = f;
    v->channels = static_cast<unsigned>(info.channels);
    v->rate = static_cast<unsigned>(info.samplerate);
    v->ring.assign(SOUND_STREAM_FRAMES, 0.0f);
    return v;
}

std::shared_ptr<voice> voice_load_whole(const char* path)
{
    SF_INFO info;
    SNDFILE* f = open_file(path, info);
    if (!f) return nullptr;
    auto v = std::make_shared<voice>();
    v->whole = true;
    v->eof = true;
    v->rate = static_cast<unsigned>(info.samplerate);
    const unsigned ch = static_cast<unsigned>(info.channels);
    std::vector<float> chunk(voice_feed_chunk * ch);
    for (;;) {
        sf_count_t got = sf_readf_float(f, chunk.data(), static_cast<sf_count_t>(voice_feed_chunk));
        if (got <= 0) break;
        downmix(chunk.data(), static_cast<size_t>(got), ch);
        v->ring.insert(v->ring.end(), chunk.begin(), chunk.begin() + got);
    }
    sf_close(f);
    v->count = v->ring.size();
    return v;
}

bool voice_wants_data(const voice& v)
{
    return !v.whole && !v.eof && v.count < v.ring.size();
}

void voice_feed(voice& v, std::mutex& mix_lock, size_t limit)
{
    std::lock_guard<std::mutex> file_guard(v.file_lock);
    if (!v.file) return;
    // Read before the file: when the writer has ended, all it wrote is there.
    bool more_coming = v.growth && !v.growth->ended.load(std::memory_order_acquire);
    while (limit > 0) {
        size_t want;
        bool looping;
        {
            std::lock_guard<std::mutex> guard(mix_lock);
            if (!voice_wants_data(v)) return;
            want = std::min({size_t(voice_feed_chunk), v.ring.size() - v.count, limit});
            looping = v.looping;
        }
        v.decode.resize(want * v.channels);
        sf_count_t got = sf_readf_float(v.file, v.decode.data(), static_cast<sf_count_t>(want));
        size_t n = got > 0 ? static_cast<size_t>(got) : 0;
        downmix(v.decode.data(), n, v.channels);
        // A looping play is decoded on from the start, so it never waits at the end.
        const int64_t end = v.decoded_at;
        bool wrap = n == 0 && looping && !more_coming && end > 0 && sf_seek(v.file, 0, SEEK_SET) == 0;
        v.decoded_at = wrap ? 0 : end + static_cast<int64_t>(n);
        limit -= n;

        std::lock_guard<std::mutex> guard(mix_lock);
        if (wrap) {
            v.length = end;  // the mixer passes the end there
            continue;
        }
        size_t from = std::min(n, v.skip);
        v.skip -= from;
        const size_t cap = v.ring.size();
        for (size_t i = from; i < n; ++i) {
            v.ring[(v.head + v.count) % cap] = v.decode[i];
            ++v.count;
        }
        if (n == 0) {
            if (!more_coming && !v.looping) v.eof = true;
            return;
        }
        if (n < want && more_coming) return;  // the rest is not written yet
    }
}

void voice_rewind(voice& v, std::mutex& mix_lock)
{
    std::lock_guard<std::mutex> file_guard(v.file_lock);
    if (v.file) sf_seek(v.file, 0, SEEK_SET);
    v.decoded_at = 0;
    std::lock_guard<std::mutex> guard(mix_lock);
    v.at = 0;
    v.ends_passed = 0;
    v.wrapped = false;
    v.head = 0;
    v.count = v.whole ? v.ring.size() : 0;
    v.skip = 0;
    v.eof = v.whole;
    v.frac = 0;
    v.playing = false;
    v.looping = false;  // until the next play says
    v.fresh = true;
    v.notify = false;
    ++v.plays;
}

bool voice_mix(voice& v, float* out, unsigned n, double step)
{
    const size_t cap = v.ring.size();
    for (unsigned i = 0; i < n; ++i) {
        if (v.count == 0 && v.whole && v.looping && cap > 0) {
            v.head = 0;
            v.count = cap;
        }
        if (v.count == 0) {
            if (!v.eof) v.starved = true;  // waiting for the decoder
            return !v.eof;
        }
        float a = v.ring[v.head];
        float b;
        if (v.count > 1)
            b = v.ring[(v.head + 1) % cap];
        else if (v.whole && v.looping)
            b = v.ring[0];
        else if (v.eof)
            b = a;  // the last frame
        else {
            v.starved = true;  // waiting for the decoder
            return true;
        }
        out[i] += a + (b - a) * static_cast<float>(v.frac);
        ++v.frames_mixed;
        v.frac += step;
        size_t advance = static_cast<size_t>(v.frac);
        v.frac -= static_cast<double>(advance);
        consume(v, advance);
        if (v.count == 0 && v.eof && !(v.whole && v.looping)) return false;
    }
    return true;
}
