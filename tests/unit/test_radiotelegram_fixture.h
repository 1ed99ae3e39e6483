// Shared fixture of the maritime telegram and coast broadcast tests: a fixed
// clock, a fixed random source and readers of the queued slots.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "stations/maritime/radiotelegram.h"
#include "stations/maritime/vessels.h"

class MaritimeTest : public ::testing::Test {
protected:
    void SetUp() override { at(10, 7, 14); }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
    }

    // Fixes the clock, the random source and an empty send stack.
    static void at(int hour, int minute, int second, int day = 15, int month = 6, int year = 1985)
    {
        fix_utc(year, month, day, hour, minute, second);
        rand_seed = 52183;
        std::srand(1);
        stn();
        clear_send_stack();
    }

    static std::string slot(int k) { return std::string(send_buf[k], static_cast<size_t>(send_len[k])); }
    static bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    static std::string trim(const std::string& s)
    {
        size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    // A line sent through the keying-error correction holds "II II" or the error sign.
    static bool corrected(const std::string& s) { return has(s, "II II") || has(s, "\""); }
    static int vsl_row(const char* call)
    {
        for (int i = 0; i < VSL_ROWS; i++)
            if (std::strcmp(vsl[i], call) == 0) return i;
        return -1;
    }
    static void make_ship(int row)
    {
        std::strcpy(__vsl, vsl[row]);
        std::strcpy(__qra, qra[row]);
    }
    // The first row, without a stored telegram, whose call begins with `prefix`
    // and whose type code is `type`.
    static int find_ship(const char* prefix, int type);
};

inline int MaritimeTest::find_ship(const char* prefix, int type)
{
    for (int i = 0; i < VSL_ROWS; i++) {
        if (std::strncmp(vsl[i], prefix, std::strlen(prefix)) != 0) continue;
        bool stored = false;
        for (int k = 0; k < QTC_700_COUNT; k++) stored |= std::strcmp(qtc_700_cs[k], vsl[i]) == 0;
        if (stored) continue;
        make_ship(i);
        if (find_specialistic_vsl() == type) return i;
    }
    return -1;
}
