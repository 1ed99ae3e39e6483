// A quiet 16-bit noise recording at 8000 Hz for the benchmarks to play.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

inline void write_noise(const char* path, uint32_t seconds)
{
    const uint32_t rate = 8000, frames = seconds * rate;
    std::vector<int16_t> s(frames);
    // Each sample is drawn by rand() from -1000 to 1000, a quiet level beside the 16-bit range of
    // ±32767.
    for (auto& x : s) x = static_cast<int16_t>(std::rand() % 2001 - 1000);
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    unsigned char h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                           0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a'};
    // Two bytes per mono frame; for 5 seconds, 40000 frames give 80000 data bytes, and the RIFF
    // size adds the 36 header bytes after its own field: 80036.
    uint32_t data = frames * 2, riff = data + 36;
    std::memcpy(h + 4, &riff, 4);
    std::memcpy(h + 40, &data, 4);
    std::fwrite(h, 1, 44, f);
    std::fwrite(s.data(), 2, s.size(), f);
    std::fclose(f);
}
