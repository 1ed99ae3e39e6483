// Small helpers of the naval generators.
#include "stations/maritime/naval_shared.h"

#include <cstdlib>
#include <cstring>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "traffic/toolkit.h"

void qsa_or_qtc_call(const char* to, const char* from, bool odd)
{
    // With to "A" and from "B", the odd form gives "A A DE B B QSA? K".
    if (odd)
        format_text(str, "%s %s DE %s %s QSA? K", to, to, from, from);
    else
        format_text(str, "%s %s %s DE %s %s %s QTC K", to, to, to, from, from, from);
}

void station_params(int speed, int tone, int strength)
{
    spd = speed;
    ton = tone;
    qsa = strength;
}

// rand() % 26 stays within 0..25, so the result is always A to Z.
char rand_lat_std() { return static_cast<char>('A' + std::rand() % 26); }

void zok_answer()
{
    // The waits make up the pauses of the answering side between its lines.
    wait(6);
    send("OK GA");
    wait(61);
    send("R CFM K");
    wait(3);
    send("]EE");
}
