// Synthesis of the recordings of fone/: shared helpers and the makers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rec {

constexpr int rate = 22050;              // every recording: mono at this rate
using samples = std::vector<float>;

inline int seconds_to_frames(double s) { return static_cast<int>(s * rate + 0.5); }

// Random source with a fixed sequence on every machine (no library distributions).
struct rng { uint64_t state; };
rng make_rng(uint64_t seed);
uint64_t next(rng& r);
double uniform(rng& r);                   // [0, 1)
double uniform(rng& r, double lo, double hi);
double gauss(rng& r);                     // zero mean, unit variance
int below(rng& r, int n);                 // 0 .. n-1

// Second-order sections (direct form II transposed).
struct biquad { double b0, b1, b2, a1, a2, z1, z2; };
biquad lowpass(double f, double q);
biquad highpass(double f, double q);
double run(biquad& f, double x);

// A receiver's audio passband: fourth-order high-pass and low-pass edges.
struct passband { biquad s[4]; };
passband make_passband(double lo, double hi);
double run(passband& p, double x);
void filter(samples& s, double lo, double hi);

// A linear-phase band-pass with steep skirts (a Blackman-windowed sinc of 801 taps):
// 6 dB down at lo and hi, flat from 55 Hz inside them, 60 dB down 70 Hz outside.
void sharp_filter(samples& s, double lo, double hi);

// Gaussian noise through a passband, at the given RMS.
samples band_noise(rng& r, int frames, double lo, double hi, double rms);

// Slow fading: a gain between 1 - depth and 1 that wanders with periods of a few seconds.
samples fading(rng& r, int frames, double depth);

// A tone whose frequency (Hz) and amplitude follow the tracks, with continuous phase.
samples fm_tone(const samples& freq, const samples& amp);

// One-pole smoothing of a control track (time constant in seconds).
void smooth(samples& s, double tau);

void mix(samples& dst, const samples& src, double gain = 1.0);
void fade_ends(samples& s, double seconds);
void scale_peak(samples& s, double peak);

// A shift-keyed tone from its frequency and amplitude tracks: the keying
// filter, the tone over a soft band noise, faded ends, peak 0.5.
samples keyed_fsk(samples& freq, const samples& amp, rng& r, double baud);
double rms(const samples& s);

// The band noise's parts, each through the passband and loopable at `seconds`: the
// hiss, the static crashes (their loudest at a strength-2 signal's peak) and the clicks.
struct noise_parts { samples hiss, crashes, clicks; };
noise_parts make_noise_parts(double seconds);

// The makers of the eight recordings; the band noise is its parts' sum under a soft top.
samples make_noise(double seconds);
samples make_teleprinter(uint64_t seed, double shift, double baud, double seconds);
samples make_sitor(double seconds);
// Sideband voice traffic; empty when the synthesiser fails.
samples make_voice(double seconds, uint64_t seed = 303);
samples make_fax(int phasing_lines, int image_lines);
samples make_radar(double seconds);

// 16-bit PCM wave and MP3 writers; each writes a temporary file and renames it.
bool write_wav(const std::string& path, const samples& s);
bool write_mp3(const std::string& path, const samples& s);
// At another sample rate, with a compression level of 0 (best) to 1.
bool write_mp3(const std::string& path, const samples& s, int sample_rate, double level);

} // namespace rec
