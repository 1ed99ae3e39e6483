#include "engine/carrier.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/send_stack.h"
#include "platform/sound.h"
#include "receiver/debug_log.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

const int qsa_tab[6] = {1, 8, 16, 32, 64, 126};

static const char carrier_file[] = "RX019.WAV";

static void put16(unsigned char* p, unsigned v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

static void put32(unsigned char* p, uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

// The 48-byte header of the slot files: 8-bit PCM, block align 1, four
// silent data bytes at offset 44.
static void carrier_header(unsigned char* h, uint32_t rate, uint32_t data_size)
{
    memcpy(h, "RIFF", 4);
    put32(h + 4, data_size + 36);
    memcpy(h + 8, "WAVEfmt ", 8);
    put32(h + 16, 16);
    put16(h + 20, 1);
    put16(h + 22, static_cast<unsigned>(channel));
    put32(h + 24, rate);
    put32(h + 28, rate);  // byte rate = rate x block align 1
    put16(h + 32, 1);
    put16(h + 34, 8);
    memcpy(h + 36, "data", 4);
    put32(h + 40, data_size);
    memset(h + 44, 0x80, 4);
}

void emit_sound(int tone, int n)
{
    uint32_t rate = static_cast<uint32_t>(sampling * tone);
    FILE* f = fopen(carrier_file, "wb");
    if (f) fseek(f, 48, SEEK_SET);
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
        unsigned char h[48];
        carrier_header(h, rate, 2 * periods + 4);
        fseek(f, 0, SEEK_SET);
        fwrite(h, 1, sizeof h, f);
        fclose(f);
    }
    smetr(hwnd);
}

void n0n(int tone)
{
    emit_sound(tone, 30000);
    sndPlaySoundA(carrier_file, SND_FILENAME | SND_NOSTOP | SND_LOOP | SND_NODEFAULT | SND_ASYNC);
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
    send_times(str, 3 + static_cast<int>(myrand() % 10));
    wait(1 + static_cast<int>(myrand() % 3));
    str[0] = 0x04;
    str[1] = 0;
    send_times(str, 5 + static_cast<int>(myrand() % 10));
    send_stack("");
}
