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
#include "traffic_test_util.h"

using namespace traffic_test;

class MaritimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fix_utc(1985, 6, 15, 10, 7, 14);
        fresh();
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
    }

    // Fixes the random source, draws fresh parameters and empties the send stack.
    static void fresh() { fresh_draws(); }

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
