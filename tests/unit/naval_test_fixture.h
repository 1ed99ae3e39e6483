// Fixture of the naval generator tests: the queued-signal fixture with
// numbered seeds, runs over many seeds and readers of slot texts.
#pragma once
#include <cstring>
#include <set>
#include <vector>

#include "queued_signal_fixture.h"

class NavalTest : public QueuedSignalTest {
public:
    using QueuedSignalTest::matches;
    using QueuedSignalTest::reseed;

    // Seed k of both random sources (seed 0 is the fixture's own), and seed k
    // with fresh parameters and an empty send stack.
    static void seed(int k) { seed_draws(myrand_seed(k), lib_seed(k)); }
    static void fresh(int k) { fresh_draws(myrand_seed(k), lib_seed(k)); }
    static uint32_t myrand_seed(int k) { return 52183u + 7919u * static_cast<uint32_t>(k); }
    static unsigned lib_seed(int k) { return static_cast<unsigned>(k) + 1; }

    static std::string repeat(const std::string& s, int n)
    {
        std::string out;
        for (int i = 0; i < n; i++) out += s;
        return out;
    }
    // The text without its closing pauses.
    static std::string body(const std::string& s)
    {
        size_t e = s.find_last_not_of(' ');
        return e == std::string::npos ? "" : s.substr(0, e + 1);
    }

    // Runs `gen` with seeds first, first + 1, ... on an empty stack until it
    // queues a signal; the text of slot 0, or "" when none of `tries` queued one.
    template <class F>
    static std::string until_queued(F gen, int tries = 400, int first = 0)
    {
        for (int k = first; k < first + tries; k++) {
            fresh(k);
            gen();
            if (send_call > 0) return slot(0);
        }
        return "";
    }
    // The texts of slot 0 over `runs` seeds, each on an empty stack (an empty
    // string where nothing was queued).
    template <class F>
    static std::vector<std::string> over_seeds(F gen, int runs)
    {
        std::vector<std::string> out;
        for (int k = 0; k < runs; k++) {
            fresh(k);
            gen();
            out.push_back(send_call > 0 ? slot(0) : "");
        }
        return out;
    }
    // True when call (as text) is one of the first n rows of table.
    template <size_t W>
    static bool in_rows(const std::string& call, const char (*table)[W], int n)
    {
        for (int i = 0; i < n; i++)
            if (call == table[i]) return true;
        return false;
    }
};
