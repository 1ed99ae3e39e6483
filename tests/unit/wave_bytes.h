// Reading the wave files that the renderer and the carrier write.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

inline std::vector<unsigned char> read_file(const char* name)
{
    std::ifstream f(name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline uint32_t le32(const std::vector<unsigned char>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

inline uint32_t le16(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// The 48-byte header: 8-bit mono PCM at `rate`, sizes from the file's
// length, four leading 0x80 bytes counted as data.
inline void expect_wave_header(const std::vector<unsigned char>& f, uint32_t rate)
{
    ASSERT_GE(f.size(), 48u);
    EXPECT_EQ(std::memcmp(f.data(), "RIFF", 4), 0);
    EXPECT_EQ(le32(f, 4), f.size() - 8);
    EXPECT_EQ(std::memcmp(f.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(le32(f, 16), 16u);
    EXPECT_EQ(le16(f, 20), 1u);
    EXPECT_EQ(le16(f, 22), 1u);
    EXPECT_EQ(le32(f, 24), rate);
    EXPECT_EQ(le32(f, 28), rate);
    EXPECT_EQ(le16(f, 32), 1u);
    EXPECT_EQ(le16(f, 34), 8u);
    EXPECT_EQ(std::memcmp(f.data() + 36, "data", 4), 0);
    EXPECT_EQ(le32(f, 40), f.size() - 44);
    for (size_t i = 44; i < 48; i++) EXPECT_EQ(f[i], 0x80);
}
