// Fixes the platform clock at one UTC moment (dow: day of the week, 0 Sunday)
// and reads it into t; a moment holds one in the same order.
#pragma once
#include <cstdint>

#include "platform/kernel.h"
#include "schedule/schedule.h"

inline void fix_utc(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0, int dow = 0)
{
    system_time st{};
    st.wYear = static_cast<uint16_t>(year);
    st.wMonth = static_cast<uint16_t>(month);
    st.wDayOfWeek = static_cast<uint16_t>(dow);
    st.wDay = static_cast<uint16_t>(day);
    st.wHour = static_cast<uint16_t>(hour);
    st.wMinute = static_cast<uint16_t>(minute);
    st.wSecond = static_cast<uint16_t>(second);
    st.wMilliseconds = static_cast<uint16_t>(ms);
    fix_clock(&st);
    read_clock();
}

struct moment {
    int year, month, day, hour, minute, second, ms, dow;
};

inline void fix_utc(const moment& m) { fix_utc(m.year, m.month, m.day, m.hour, m.minute, m.second, m.ms, m.dow); }
