#include "engine/carrier.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/playback.h"
#include "engine/sample_runs.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"

#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/meter.h"
#include "state/receiver_state.h"
#include "state/text_buffers.h"

const int qsa_tab[6] = {1, 8, 16, 32, 64, 126};

namespace {

// Logs the carrier's tone, lets the attenuator take one off the strength and
// gives the period of its square wave at that strength; its sample rate.
uint32_t carrier_period(int tone, unsigned char period[2])
{
    Log("SOUND", "ton", static_cast<unsigned long>(tone));
    if (att && qsa != 0) qsa -= 1;
    // A strength outside 0..5 sounds as strength 0, as in the keyer.
    int amp = (qsa >= 0 && qsa <= 5) ? qsa_tab[qsa] : qsa_tab[0];
    period[0] = static_cast<unsigned char>(128 + amp);
    period[1] = static_cast<unsigned char>(128 - amp);
    return static_cast<uint32_t>(sampling * tone);
}

// On the slot file worker: the carrier file written whole, as emit_sound
// writes it; 0 (logged, and the file removed) when it is not.
int write_carrier_file(const unsigned char* header, const sample_runs& runs, const log_state& frame)
{
    const char* name = slot_file_name(CARRIER_FILE);
    int fd = create_fresh_file(name);
    if (fd < 0) {
        Log(frame, "ERROR!", "carrier file cannot be created: not played", 0);
        return 0;
    }
    const size_t header_size = WAVE_HEADER_SIZE;
    bool ok = write_at(fd, header, header_size, 0) == header_size;
    std::vector<unsigned char> buf(1 << 14);
    run_cursor at;
    uint64_t offset = WAVE_HEADER_SIZE;
    for (size_t n; ok && (n = expand_runs(runs, at, buf.data(), buf.size())) > 0; offset += n)
        ok = write_at(fd, buf.data(), n, offset) == n;
    if (close(fd) != 0) ok = false;
    if (ok) return 1;
    Log(frame, "ERROR!", "wave file not written whole: not played", 0);
    Log(frame, name, "removed", static_cast<unsigned long>(offset - WAVE_HEADER_SIZE));
    unlink(name);
    return 0;
}

}  // namespace

int emit_sound(int tone, int n)
{
    const char* name = slot_file_name(CARRIER_FILE);
    if (!create_wave_file(name)) Log("ERROR!", "carrier file cannot be created: not played", 0);
    unsigned char period[2];
    uint32_t rate = carrier_period(tone, period);

    int written = 0;
    if (wavefile) {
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
    // As emit_sound, but the file is written and looped on the slot file
    // worker. A carrier file that could not be rewritten whole is not
    // looped: an old one of another tone would sound instead.
    const int n = 30000;
    unsigned char period[2];
    uint32_t rate = carrier_period(tone, period);
    auto runs = std::make_shared<sample_runs>();
    add_run(*runs, wave_id(period, 2), 2 * static_cast<uint64_t>(n));
    samples_written = 2 * static_cast<uint64_t>(n);
    set_wave_header(channel, rate, 1, static_cast<uint32_t>(samples_written + 4));
    auto header = std::make_shared<std::vector<unsigned char>>(wavehdr, wavehdr + WAVE_HEADER_SIZE);
    unsigned gen = play_generation();
    log_state frame = log_state_now();
    after_wave_files([header, runs, gen, frame] {
        if (!write_carrier_file(header->data(), *runs, frame)) return;
        loop_if_current(gen, slot_file_name(CARRIER_FILE),
                        SND_FILENAME | SND_NOSTOP | SND_LOOP | SND_NODEFAULT | SND_ASYNC);
    });
    smetr(hwnd);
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
