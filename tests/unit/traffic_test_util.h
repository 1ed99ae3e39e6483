// String helpers of the tests: reading the slot texts back and looking into
// them; and the one reset of the random sources and the send stack. The clock
// is fixed with fix_utc (fixed_clock.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"

// Restarts myrand's running sum at `seed`; the library's rand() goes on as it stands.
inline void seed_myrand(uint32_t seed) { rand_seed = seed; }
// Seeds both random sources: myrand's running sum and the library's rand()
// (by default as the program starts).
inline void seed_draws(uint32_t seed = 52183, unsigned lib_seed = 1)
{
    seed_myrand(seed);
    std::srand(lib_seed);
}
// The fixture reset: both random sources seeded, fresh signal parameters (drawn
// under the clock as fixed) and an empty send stack.
inline void fresh_draws(uint32_t seed = 52183, unsigned lib_seed = 1)
{
    seed_draws(seed, lib_seed);
    stn();
    clear_send_stack();
}

namespace traffic_test {

// The text of slot k, and of the open slot.
inline std::string slot(int k) { return std::string(send_buf[k], static_cast<size_t>(send_len[k])); }
inline std::string open_slot() { return slot(send_call); }

// The slot text without its parameter blocks.
inline std::string plain(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == 0x01 || c == 0x03) i += 1;
        else if (c == 0x02) i += 2;
        else out += s[i];
    }
    return out;
}
// A slot number is read with text(k), never converted to a string.
std::string plain(int k) = delete;

// The text of slot k without its parameter blocks.
inline std::string text(int k) { return plain(slot(k)); }

// How often `what` stands in s, without overlaps.
inline size_t count(const std::string& s, const std::string& what)
{
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) n++;
    return n;
}

// How often `what` starts in s, overlapping runs counted.
inline size_t count_overlapping(const std::string& s, const std::string& what)
{
    size_t n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
}

// Whether `part` stands in s, and whether s starts with `head` or ends with `tail`.
inline bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
inline bool starts_with(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }
inline bool ends_with(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The blank-separated words of s.
inline std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') i++;
        size_t j = i;
        while (j < s.size() && s[j] != ' ') j++;
        if (j > i) out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// s without its leading and trailing blanks.
inline std::string trim(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// s without its trailing blanks.
inline std::string trim_end(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// How many words of s are n characters long, each of the class `is`.
template <class Is>
int count_words(const std::string& s, size_t n, Is is)
{
    int out = 0;
    for (const std::string& w : words(s)) {
        bool all = w.size() == n;
        for (char c : w) all = all && is(static_cast<unsigned char>(c));
        out += all;
    }
    return out;
}

// n pauses of four blanks.
inline std::string pauses(int n) { return std::string(4 * static_cast<size_t>(n), ' '); }

}  // namespace traffic_test
