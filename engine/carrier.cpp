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


void emit_sound(int tone, int n)
{
    uint32_t rate = static_cast<uint32_t>(sampling * tone);
    FILE* f = fopen(slot_file_name(CARRIER_FILE), "wb");
    if (f) fseek(f, WAVE_HEADER_SIZE, SEEK_SET);
    Log("SOUND", "ton", static_cast<unsigned long>(tone));

    if (att && qsa != 0) qsa -= 1;
    // A strength outside 0..5 sounds as strength 0, as in the keyer.
    int amp = (qsa >= 0 && qsa <= 5) ? qsa_tab[qsa] : qsa_tab[0];
    unsigned char high = static_cast<unsigned char>(128 + amp);
    unsigned char low = static_cast<unsigned char>(128 - amp);

    uint32_t periods = n > 0 ? static_cast<uint32_t>(n) : 0;
    if (f) {
        unsigned char chunk[4096];
        for (size_t i = 0; i < sizeof chunk; i += 2) {
            chunk[i] = high;
            chunk[i + 1] = low;
        }
        uint32_t left = periods;
        while (left > 0) {
            uint32_t now = left < sizeof chunk / 2 ? left : sizeof chunk / 2;
            fwrite(chunk, 1, 2 * now, f);
            left -= now;
        }
        // The slot files' header template, prepared at start-up.
        set_wave_header(channel, rate, 1, 2 * periods + 4);
        fseek(f, 0, SEEK_SET);
        fwrite(wavehdr, 1, WAVE_HEADER_SIZE, f);
        fclose(f);
    }
    smetr(hwnd);
}

void n0n(int tone)
{
    emit_sound(tone, 30000);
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
