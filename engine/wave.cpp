// The slot wave file: header, the unit-length arithmetic, propagation and
// the walk over a slot text. The keyer's samples are kept as runs, which
// the slot file worker writes into the file while it plays.
#include "engine/wave.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "engine/keyer.h"
#include "engine/playback.h"
#include "engine/sample_runs.h"
#include "engine/send_stack.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "state/meter.h"
#include "state/receiver_state.h"

unsigned char wavehdr[WAVE_HEADER_SIZE];
FILE* wavefile;
int dot_size;
int old_flt;
uint64_t samples_written;
bool write_failed;

namespace {

// The samples put since the last flush.
sample_runs pending;

// The buffer of the samples flushed into `wavefile`.
const size_t flush_block = 1 << 14;
unsigned char out_buf[flush_block];

bool file_starting;  // load_params runs for the start of a file

void put16(unsigned char* header, int at, uint32_t v)
{
    header[at] = static_cast<unsigned char>(v);
    header[at + 1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char* header, int at, uint32_t v)
{
    put16(header, at, v);
    put16(header, at + 2, v >> 16);
}

void restore_spark_filter()
{
    if (spark) filter = old_flt;
}

// The samples of a run that still fit below WAVE_DATA_LIMIT, counted as written.
uint64_t take_samples(uint64_t samples)
{
    uint64_t room = samples_written < WAVE_DATA_LIMIT ? WAVE_DATA_LIMIT - samples_written : 0;
    if (samples > room) samples = room;
    samples_written += samples;
    return samples;
}

// A dropped slot leaves no file at its name: given up on the slot file worker.
void give_up_slot_file(const char* name)
{
    after_wave_files([name] {
        int fd = open(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        delete_file(name);
        close_later(fd);
    });
}

}  // namespace

void put_periods(const unsigned char* period, int period_len, long count)
{
    if (count <= 0 || period_len <= 0) return;
    uint64_t n = take_samples(static_cast<uint64_t>(count) * static_cast<uint64_t>(period_len));
    add_run(pending, wave_id(period, period_len), n);
}

void put_silence(long samples)
{
    if (samples <= 0) return;
    add_run(pending, 0, take_samples(static_cast<uint64_t>(samples)));
}

void flush_samples()
{
    // After a short write the rest is not written: the file is lost anyway.
    run_cursor at;
    for (size_t n; wavefile && !write_failed && (n = expand_runs(pending, at, out_buf, flush_block)) > 0;)
        if (std::fwrite(out_buf, 1, n, wavefile) != n) write_failed = true;
    pending.clear();
}

int create_wave_file(const char* name)
{
    wavefile = nullptr;
    write_failed = false;
    pending.clear();
    int fd = create_fresh_file(name);
    if (fd < 0) return 0;
    wavefile = fdopen(fd, "wb");
    if (!wavefile) {
        close(fd);
        return 0;
    }
    if (std::fseek(wavefile, WAVE_HEADER_SIZE, SEEK_SET) != 0) write_failed = true;
    return 1;
}

int finish_wave_file(const char* name)
{
    if (!wavefile) return 0;
    flush_samples();
    if (std::fseek(wavefile, 0, SEEK_SET) != 0 || std::fwrite(wavehdr, 1, WAVE_HEADER_SIZE, wavefile) != WAVE_HEADER_SIZE)
        write_failed = true;
    if (std::fclose(wavefile) != 0) write_failed = true;
    wavefile = nullptr;
    if (!write_failed) return 1;
    Log("ERROR!", "wave file not written whole: not played", 0);
    Log(name, "removed", static_cast<unsigned long>(samples_written));
    delete_file(name);
    return 0;
}

const char* slot_file_name(int k)
{
    static const char names[TEMP_FILES][10] = {"RX010.WAV", "RX011.WAV", "RX012.WAV", "RX013.WAV", "RX014.WAV",
                                               "RX015.WAV", "RX016.WAV", "RX017.WAV", "RX018.WAV", "RX019.WAV"};
    return k >= 0 && k < TEMP_FILES ? names[k] : nullptr;
}

void init_wave_header()
{
    std::memset(wavehdr, 0, sizeof wavehdr);
    std::memcpy(wavehdr + 0, "RIFF", 4);
    std::memcpy(wavehdr + 8, "WAVE", 4);
    std::memcpy(wavehdr + 12, "fmt ", 4);
    put32(wavehdr, 16, 16);
    put16(wavehdr, 20, 1);
    put16(wavehdr, 34, 8);
    std::memcpy(wavehdr + 36, "data", 4);
    std::memset(wavehdr + 44, 0x80, 4);
}

void set_header_sizes(unsigned char* header, uint32_t data_size)
{
    put32(header, 4, data_size + 36);
    put32(header, 40, data_size);
}

void set_wave_header(int channels, uint32_t sample_rate, int block_align, uint32_t data_size)
{
    set_header_sizes(wavehdr, data_size);
    put16(wavehdr, 22, static_cast<uint32_t>(channels));
    put32(wavehdr, 24, sample_rate);
    put32(wavehdr, 28, sample_rate * static_cast<uint32_t>(block_align));
    put16(wavehdr, 32, static_cast<uint32_t>(block_align));
}

void prop()
{
    if (freq > 1000 && freq < 4000 && day() && qsa > 0) qsa -= 1;
}

void load_params()
{
    if (spd < 1) spd = SAFE_SPEED;
    if (rto != 0) spd += 1;
    if (spark) {
        if (file_starting) old_flt = filter;
        filter = 1;
    }
    dot_size = sampling * 150 / spd;
    int T;
    if (filter == 0) {
        T = 2 * ton;
        if (T < 500) T = 500;
        if (T > 4000) T = 4000;
        if (T > 1999)
            dot_size = dot_size * T / 1000;
        else
            dot_size = dot_size * 200 / (200000 / T);
    } else {
        T = ton;
        if (T < 500) T = 500;
        if (T > 2000) T = 2000;
        if (T > 999)
            dot_size = dot_size * T / 1000;
        else
            dot_size = dot_size * 100 / (100000 / T);
    }
    ton = T;
}

int CreateWave(int k, const char* text, int len)
{
    // The signal's own speed and tone; every code derives the working values
    // afresh from them.
    int signal_spd = spd;
    int signal_ton = ton;

    prop();
    file_starting = true;
    load_params();
    file_starting = false;

    int block_align = 8 / 8 * channel;
    uint32_t rate = static_cast<uint32_t>(sampling * ton);
    uint32_t byte_rate = rate * static_cast<uint32_t>(block_align);

    const char* name = slot_file_name(k);
    if (att) {
        // A dropped signal leaves no file of its own, nor an older one.
        if (qsa == 0) {
            give_up_slot_file(name);
            restore_spark_filter();
            return 0;
        }
        qsa -= 1;
    }
    write_failed = false;
    pending.clear();
    samples_written = 0;
    letter(' ', dot_size);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    for (int i = 0; i < len; i++) {
        unsigned char c = p[i];
        int values = value_bytes(c);
        if (values == 0) {
            letter(static_cast<char>(c), dot_size);
            continue;
        }
        if (i + values >= len) break;  // a code cut from its value bytes ends the text
        if (c == speed_code) signal_spd = p[i + 1];
        if (c == tone_code) signal_ton = p[i + 1] + 256 * p[i + 2];
        if (c == strength_code) qsa = p[i + 1];
        i += values;
        spd = signal_spd;
        ton = signal_ton;
        load_params();
    }
    uint32_t data_size = static_cast<uint32_t>(4 + samples_written);
    set_wave_header(channel, rate, block_align, data_size);
    // The file is created and written on the slot file worker.
    auto rest = std::make_unique<wave_rest>();
    rest->name = name;
    rest->k = k;
    rest->ticket = slot_rendered(k);
    rest->lost = slot_file_lost;
    rest->frame = log_state_now();
    std::memcpy(rest->header, wavehdr, WAVE_HEADER_SIZE);
    rest->runs.swap(pending);
    start_wave_file(std::move(rest));

    smetr(hwnd);
    restore_spark_filter();
    if (byte_rate == 0) return 0;
    return static_cast<int>(static_cast<uint64_t>(data_size) * 1000 / byte_rate);
}
