#include "engine/carrier.h"

#include <cstdint>
#include <cstdio>

#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/meter.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"

const int qsa_tab[6] = {1, 8, 16, 32, 64, 126};


int emit_sound(int tone, int n)
{
    uint32_t rate = static_cast<uint32_t>(sampling * tone);
    const char* name = slot_file_name(CARRIER_FILE);
    if (!create_wave_file(name)) Log("ERROR!", "carrier file cannot be created: not played", 0);
    Log("SOUND", "ton", static_cast<unsigned long>(tone));

    if (att && qsa != 0) qsa -= 1;
    // A strength outside 0..5 sounds as strength 0, as in the keyer.
    int amp = (qsa >= 0 && qsa <= 5) ? qsa_tab[qsa] : qsa_tab[0];
    unsigned char high = static_cast<unsigned char>(128 + amp);
    unsigned char low = static_cast<unsigned char>(128 - amp);

    int written = 0;
    if (wavefile) {
        const unsigned char period[2] = {high, low};
        samples_written = 0;
        put_periods(period, 2, n);
        // The slot files' header template, prepared at start-up.
        set_wave_header(channel, rate, 1, static_cast<uint32_t>(samples_written + 4));
        written = finish_wave_file(name);
    }
    smetr(hwnd);
    return written;
}

void n0n(int tone)
{
    // A carrier file that could not be rewritten whole is not looped: an old
    // one of another tone would sound instead.
    if (!emit_sound(tone, 30000)) return;
    sndPlaySoundA(slot_file_name(CARRIER_FILE), SND_FILENAME | SND_NOSTOP | SND_LOOP | SND_NODEFAULT | SND_ASYNC);
}

void n0n_cond(int tone, int n)
{
    if (n == 0 || t.wSecond % n == 0) n0n(tone);
}

void tuning()
{
    stn();
    str[0] = 0x04;
    str[1] = 0;
    send_times(str, 3 + rnd(10));
    wait(1 + rnd(3));
    str[0] = 0x04;
    str[1] = 0;
    send_times(str, 5 + rnd(10));
    send_stack("");
}
