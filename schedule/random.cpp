#include <cstdlib>

#include "schedule/schedule.h"

uint32_t rand_seed = 52183;

uint32_t myrand()
{
    read_clock();
    rand_seed += static_cast<uint32_t>(std::rand()) + t.wDay + t.wHour + t.wMinute +
                 static_cast<uint32_t>(t.wSecond) * t.wMilliseconds;
    rand_seed += 1;
    return rand_seed;
}

int rnd(int n)
{
    if (n <= 0) return 0;
    return static_cast<int>(myrand() % static_cast<uint32_t>(n));
}

int rnd_mask(unsigned mask)
{
    return static_cast<int>(myrand() & mask);
}

// cond(0) has no chance to speak of: it draws like the others and never holds.
int cond(int n)
{
    uint32_t low = myrand() & 31;
    if (n <= 0) return 0;
    return low % static_cast<uint32_t>(n) == 0 ? 1 : 0;
}

int next_day()
{
    read_clock();
    int d = t.wDay + 1;
    return d > 30 ? 1 : d;
}
