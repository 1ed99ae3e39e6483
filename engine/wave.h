// Rendering a slot text into its wave file, 8-bit mono PCM.
#pragma once
#include <cstdint>
#include <cstdio>

// The 48-byte header: RIFF, fmt and data chunks and the first four silent
// data bytes. The fixed fields are filled once at start-up.
const int WAVE_HEADER_SIZE = 48;
extern unsigned char wavehdr[WAVE_HEADER_SIZE];
void init_wave_header();
// Sets the per-file fields of the header: channels, sample rate, block
// align, the byte rate they give, and the sizes for `data_size` data bytes
// (the four silent bytes included).
void set_wave_header(int channels, uint32_t sample_rate, int block_align, uint32_t data_size);
// Sets the two sizes of a header for `data_size` data bytes.
void set_header_sizes(unsigned char* header, uint32_t data_size);

extern FILE* wavefile;  // the file being written
extern int dot_size;    // periods of the mark waveform per Morse unit
extern int old_flt;     // the listener's filter while a spark signal forces the 1 kHz one

// The temporary wave files: "RX010.WAV".."RX016.WAV" of the slots 0..6,
// RX017 and RX018 (never written) and "RX019.WAV" of the carrier (9).
const int TEMP_FILES = 10;
const int CARRIER_FILE = 9;
const char* slot_file_name(int k);  // k 0..9; nullptr otherwise

// Renders slot k (0..6) from its `len` bytes of text for "RX01k.WAV", a
// fresh file in place of the old one, which the slot file worker
// (engine/wave_writer.h) creates and writes while the file plays. Returns
// the duration in ms, or 0 when the attenuator drops the signal (no file is
// left at the slot's name). A file that cannot be created or started is
// removed, the log says why, and the slot does not play (slot_file_lost).
int CreateWave(int k, const char* text, int len);
void load_params();
void prop();

// A speed below 1 wpm is keyed at this speed.
const int SAFE_SPEED = 18;

// The sample sink the keyer writes through: the samples are kept as runs
// until the renderer starts its file, or flush_samples writes them into
// `wavefile`. The data of one file never passes WAVE_DATA_LIMIT samples,
// the most that the 32-bit sizes of the header can hold: further samples
// are dropped.
const uint64_t WAVE_DATA_LIMIT = 0xFFFFFFFFull - (WAVE_HEADER_SIZE - 8);
extern bool write_failed;  // a write into `wavefile` fell short
void put_periods(const unsigned char* period, int period_len, long count);
void put_silence(long samples);
void flush_samples();
// Creates the file `name` afresh as `wavefile`, positioned after the header;
// 0 when it cannot be created (a symbolic link, a FIFO or a device at the
// name is refused). A file that cannot be positioned fails as a write.
int create_wave_file(const char* name);
// Writes the header (as set) and closes `wavefile`. Returns 1 when the whole
// file was written; else logs it, removes the file `name` and returns 0.
int finish_wave_file(const char* name);
extern uint64_t samples_written;  // sample bytes written after the header
