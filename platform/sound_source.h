// One sound file being played: either streamed from its file through a
// bounded ring of decoded frames, or held whole (the looping sound call).
// Private to the sound layer.
#pragma once
#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/growing_file.h"
#include "platform/sound.h"

struct voice {
    // Decoder side, under file_lock: the feeder reads, a seek rewinds.
    std::mutex file_lock;
    SNDFILE* file = nullptr;  // null for a voice held whole
    unsigned channels = 1;
    // A file still being written is read through its own descriptor, no
    // further than the writer has come.
    std::shared_ptr<growing_file> growth;
    int fd = -1;
    int64_t read_pos = 0;
    std::vector<float> decode;  // interleaved frames read from the file
    int64_t decoded_at = 0;     // frames read since the file's start

    // Shared with the audio callback, under the mixer lock.
    unsigned rate = 0;           // source frames per second
    std::vector<float> ring;     // mono frames; the whole file when held whole
    size_t head = 0;             // index of the next frame to play
    size_t count = 0;            // frames buffered from head on
    size_t skip = 0;             // frames consumed ahead of the decoder
    bool eof = false;            // nothing more comes into the ring
    bool whole = false;
    bool looping = false;        // goes on from the start at the end (streamed: decoded on)
    bool playing = false;
    int64_t at = 0;              // file frame of ring[head]
    int64_t length = 0;          // frames of the file, once a looping decode has read to its end
    unsigned ends_passed = 0;    // times a looping play went on from the start (taken by the mixer)
    bool wrapped = false;        // and that end was told; no play since
    double frac = 0;             // position between ring[head] and the next frame
    bool fresh = true;           // nothing played since the open or the last rewind
    unsigned plays = 0;          // counts plays and rewinds: tells an old end from the current one
    bool notify = false;         // report the end of the current play
    HWND notify_target = nullptr;
    unsigned device_id = 0;
    uint64_t frames_mixed = 0;   // output frames this voice has added to
    bool starved = false;        // a mix found no frame ready while it plays
    int64_t heard_ns = 0;        // when the current play's first frame was mixed (0: not yet)
    int64_t played_ns = 0;       // when the current play was asked for (0: never)

    voice() = default;
    voice(const voice&) = delete;
    voice& operator=(const voice&) = delete;
    ~voice();
};

// Opens a file for streaming; null when it cannot be opened or decoded. A
// file that is still being written (platform/growing_file.h) plays as far as
// it is written and waits there for the rest.
std::shared_ptr<voice> voice_open_stream(const char* path);
// Decodes a whole file into memory; null when it cannot be read.
std::shared_ptr<voice> voice_load_whole(const char* path);

// Decodes at most limit frames into the ring of a streamed voice, as far as
// it has room. Takes the voice's file lock, and mix_lock around every change
// to the shared fields.
void voice_feed(voice& v, std::mutex& mix_lock, size_t limit);
// Frames decoded per read.
enum : size_t { voice_feed_chunk = 4096 };
// Back to the start of the file, stopped, nothing to notify.
void voice_rewind(voice& v, std::mutex& mix_lock);
// True when the ring has room for another read (mixer lock held).
bool voice_wants_data(const voice& v);

// Adds n output frames of v, resampled by linear interpolation at step
// source frames per output frame, to out (mixer lock held). Returns false
// when the play has reached the end of the file.
bool voice_mix(voice& v, float* out, unsigned n, double step);
