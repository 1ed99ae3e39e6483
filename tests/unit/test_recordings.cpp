// The recordings the build made in the run directory's fone/: they decode, have their
// rate and length, sound throughout, and carry what their names promise.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <set>
#include <string>
#include <vector>

#include "engine/carrier.h"
#include "recordings/recordings.h"
#include "recordings/speech.h"
#include "recordings/text_fill.h"
#include "recordings/voice_texts.h"

#ifndef FONE_DIR
#error "FONE_DIR must name the run directory's fone/"
#endif

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

struct sound {
    int rate = 0, channels = 0;
    std::vector<float> x;
};

sound load(const std::string& name)
{
    sound s;
    SF_INFO info{};
    SNDFILE* f = sf_open((std::string(FONE_DIR) + "/" + name).c_str(), SFM_READ, &info);
    if (!f) return s;
    s.rate = info.samplerate;
    s.channels = info.channels;
    s.x.resize(static_cast<size_t>(info.frames * info.channels));
    s.x.resize(static_cast<size_t>(sf_readf_float(f, s.x.data(), info.frames) * info.channels));
    sf_close(f);
    return s;
}

double rms(const float* p, size_t n)
{
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<double>(p[i]) * p[i];
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

struct recording { const char* name; double seconds; };
const recording recordings[] = {
    {"noise.wav", 24.0},   {"rtt-001.wav", 30.0}, {"rtt-001.mp3", 30.0}, {"rtt-002.wav", 30.0},
    {"sitorb.wav", 30.0},  {"ssb-002.wav", 30.0}, {"fax-001.wav", 35.0}, {"othr-001.wav", 20.0},
};

TEST(Recordings, EachDecodesAtItsRateAndLengthAndSoundsThroughout)
{
    for (const recording& r : recordings) {
        SCOPED_TRACE(r.name);
        sound s = load(r.name);
        ASSERT_FALSE(s.x.empty());
        EXPECT_EQ(s.rate, rate);
        EXPECT_EQ(s.channels, 1);
        EXPECT_NEAR(static_cast<double>(s.x.size()) / rate, r.seconds, 0.1);
        EXPECT_GT(rms(s.x.data(), s.x.size()), 0.03);
        // No second of digital silence (a short render padded out, say), and no clipping.
        for (size_t at = 0; at + rate <= s.x.size(); at += rate)
            EXPECT_GT(rms(s.x.data() + at, rate), 0.005) << "second " << at / rate;
        float peak = 0.0f;
        for (float v : s.x) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 0.95f);
    }
}

// Mean power at f of Hann-windowed blocks spread over the recording (Goertzel).
double power_at(const std::vector<float>& x, double f, const std::vector<double>& window, int blocks)
{
    double k = 2.0 * std::cos(2.0 * pi * f / rate), total = 0.0;
    size_t block = window.size(), stride = (x.size() - block) / static_cast<size_t>(blocks);
    for (int b = 0; b < blocks; ++b) {
        const float* p = x.data() + static_cast<size_t>(b) * stride;
        double s1 = 0.0, s2 = 0.0;
        for (size_t n = 0; n < block; ++n) {
            double s0 = window[n] * p[n] + k * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        total += s1 * s1 + s2 * s2 - k * s1 * s2;
    }
    return total / blocks;
}

TEST(Recordings, ShiftKeyedTonesStandTheirShiftApart)
{
    // The shift each teleprinter recording stands for: 50 baud at 170 Hz (the recording
    // also serves 850 Hz), 50 baud at 425 Hz, 75 baud at 850 Hz (it also serves the rest).
    struct shifted { const char* name; double shift, baud; };
    const shifted cases[] = {{"rtt-001.wav", 170.0, 50.0}, {"rtt-001.mp3", 425.0, 50.0}, {"rtt-002.wav", 850.0, 75.0}};
    constexpr double lo = 300.0, hi = 3000.0, step = 5.0;
    std::vector<double> hann(rate / 10);
    for (size_t n = 0; n < hann.size(); ++n)
        hann[n] = 0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(n) / static_cast<double>(hann.size()));
    for (const shifted& c : cases) {
        SCOPED_TRACE(c.name);
        sound s = load(c.name);
        ASSERT_GT(s.x.size(), static_cast<size_t>(rate));
        std::vector<double> spectrum;
        for (double f = lo; f <= hi; f += step) spectrum.push_back(power_at(s.x, f, hann, 40));

        size_t first = static_cast<size_t>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
        // The other tone: the strongest peak clear of the first tone's main lobe.
        size_t second = first;
        for (size_t i = 1; i + 1 < spectrum.size(); ++i) {
            bool clear = std::fabs((static_cast<double>(i) - static_cast<double>(first)) * step) > 60.0;
            bool peak = spectrum[i] >= spectrum[i - 1] && spectrum[i] >= spectrum[i + 1];
            if (clear && peak && (second == first || spectrum[i] > spectrum[second])) second = i;
        }
        ASSERT_NE(second, first);
        EXPECT_GT(spectrum[second], 0.2 * spectrum[first]);
        double distance = std::fabs(static_cast<double>(second) - static_cast<double>(first)) * step;
        // Each keyed tone spreads over about the keying speed, and the continuous phase
        // pulls the two peaks towards each other by a part of it.
        EXPECT_NEAR(distance, c.shift, 0.4 * c.baud);
    }
}

TEST(Recordings, SitorKeysInBurstsEvery450Milliseconds)
{
    sound s = load("sitorb.wav");
    ASSERT_GT(s.x.size(), static_cast<size_t>(5 * rate));
    // Envelope in 10 ms frames; its strongest repeat between 100 ms and 1 s is the cycle.
    const size_t frame = rate / 100;
    std::vector<double> env;
    for (size_t at = 0; at + frame <= s.x.size(); at += frame) env.push_back(rms(s.x.data() + at, frame));
    double mean = 0.0;
    for (double v : env) mean += v / static_cast<double>(env.size());
    for (double& v : env) v -= mean;
    size_t best = 0;
    double best_score = -1e30;
    for (size_t lag = 10; lag <= 100; ++lag) {
        double score = 0.0;
        for (size_t i = 0; i + lag < env.size(); ++i) score += env[i] * env[i + lag];
        score /= static_cast<double>(env.size() - lag);
        if (score > best_score) best_score = score, best = lag;
    }
    EXPECT_NEAR(static_cast<double>(best), 45.0, 1.0);
    // Bursts of 210 ms: on for a little under half of the time.
    size_t on = 0;
    for (double v : env) on += v > 0.0;
    EXPECT_NEAR(static_cast<double>(on) / static_cast<double>(env.size()), 210.0 / 450.0, 0.08);
}

// Coefficients of the linear predictor of the given order (autocorrelation method).
std::vector<double> predictor(const std::vector<float>& x, int order)
{
    std::vector<double> r(static_cast<size_t>(order) + 1), a(static_cast<size_t>(order) + 1, 0.0);
    for (int k = 0; k <= order; ++k)
        for (size_t i = static_cast<size_t>(k); i < x.size(); ++i) r[static_cast<size_t>(k)] += static_cast<double>(x[i]) * x[i - static_cast<size_t>(k)];
    double error = r[0];
    for (int m = 1; m <= order; ++m) {
        double acc = r[static_cast<size_t>(m)];
        for (int k = 1; k < m; ++k) acc -= a[static_cast<size_t>(k)] * r[static_cast<size_t>(m - k)];
        double reflection = acc / error;
        std::vector<double> prev = a;
        a[static_cast<size_t>(m)] = reflection;
        for (int k = 1; k < m; ++k) a[static_cast<size_t>(k)] = prev[static_cast<size_t>(k)] - reflection * prev[static_cast<size_t>(m - k)];
        error *= 1.0 - reflection * reflection;
    }
    return a;
}

TEST(Recordings, NoiseLoopsWithoutASeam)
{
    sound s = load("noise.wav");
    ASSERT_GT(s.x.size(), static_cast<size_t>(rate));
    const std::vector<float>& x = s.x;
    const size_t n = x.size();
    std::vector<float> steps;
    for (size_t i = 0; i + 1 < n; ++i) steps.push_back(std::fabs(x[i + 1] - x[i]));
    std::sort(steps.begin(), steps.end());
    EXPECT_LE(std::fabs(x.front() - x.back()), steps[steps.size() * 95 / 100]);

    // One sample may match by chance: the head must also go on from the tail the way the
    // noise goes on from itself. Predict each sample from the ones before it, across the
    // loop point too; a seam leaves a burst of prediction error there.
    constexpr int order = 12;
    constexpr size_t span = 32;
    const std::vector<double> a = predictor(x, order);
    auto error = [&](size_t i) {
        double e = x[i];
        for (int k = 1; k <= order; ++k) e -= a[static_cast<size_t>(k)] * x[(i + n - static_cast<size_t>(k)) % n];
        return e * e;
    };
    std::vector<double> windows;
    for (size_t at = order; at + span <= n; at += span) {
        double sum = 0.0;
        for (size_t i = at; i < at + span; ++i) sum += error(i);
        windows.push_back(sum);
    }
    double seam = 0.0;
    for (size_t i = 0; i < span; ++i) seam += error(i);
    std::nth_element(windows.begin(), windows.begin() + static_cast<long>(windows.size() / 2), windows.end());
    EXPECT_LE(seam, 4.0 * windows[windows.size() / 2]);

    // Nor does the level dip at the loop point (a fade out and in would not jump either).
    double whole = rms(x.data(), n);
    size_t edge = rate / 5;
    EXPECT_GT(rms(x.data(), edge), 0.4 * whole);
    EXPECT_GT(rms(x.data() + n - edge, edge), 0.4 * whole);
    // Hiss at a level that leaves room for the signals mixed over it.
    EXPECT_LT(whole, 0.12);
}

// RMS of each 10 ms frame.
std::vector<double> frame_levels(const std::vector<float>& x)
{
    const size_t frame = rate / 100;
    std::vector<double> levels;
    for (size_t at = 0; at + frame <= x.size(); at += frame) levels.push_back(rms(x.data() + at, frame));
    return levels;
}

double median(std::vector<double> v)
{
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The band noise keeps its hiss and its static crashes, but no crash is louder than a
// strength-2 signal: a decoder's or a listener's gain that follows the loudest sound
// then still hears the signals of strength 3 and up over it. The crashes keep their
// shape: nothing above them squares their tops.
TEST(Recordings, NoiseCrashesStayUnderAStrengthTwoSignal)
{
    sound s = load("noise.wav");
    ASSERT_GT(s.x.size(), static_cast<size_t>(rate));
    const double seconds = static_cast<double>(s.x.size()) / rate;
    const rec::noise_parts parts = rec::make_noise_parts(seconds);
    // The file is these parts' sum (at 16 bits).
    const rec::samples made = rec::make_noise(seconds);
    ASSERT_EQ(made.size(), s.x.size());
    float worst = 0.0f;
    for (size_t i = 0; i < made.size(); ++i) worst = std::max(worst, std::fabs(made[i] - s.x[i]));
    EXPECT_LE(worst, 1.0f / 32767.0f);

    float peak = 0.0f;
    for (float v : parts.crashes) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, qsa_tab[2] / 128.0f);
    peak = 0.0f;
    for (float v : s.x) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, qsa_tab[3] / 128.0f);

    // The level as a whole, crashes included, and the hiss between the crashes.
    EXPECT_NEAR(rms(s.x.data(), s.x.size()), 0.058, 0.006);
    EXPECT_NEAR(median(frame_levels(s.x)), 0.057, 0.004);

    // Crashes: runs of the crash part, parts less than 100 ms apart counted as one. In
    // the file each has a single top: few samples within 2 % of its loudest, no plateau.
    int crashes = 0;
    const size_t n = parts.crashes.size(), gap = rate / 10;
    for (size_t i = 0; i < n;) {
        if (std::fabs(parts.crashes[i]) < 1e-3f) {
            ++i;
            continue;
        }
        size_t first = i, last = i;
        for (; i < n && i - last < gap; ++i)
            if (std::fabs(parts.crashes[i]) >= 1e-3f) last = i;
        ++crashes;
        float top = 0.0f;
        for (size_t k = first; k <= last; ++k) top = std::max(top, std::fabs(s.x[k]));
        int near_top = 0;
        for (size_t k = first; k <= last; ++k) near_top += std::fabs(s.x[k]) >= 0.98f * top;
        EXPECT_LE(near_top, 8) << "crash at " << static_cast<double>(first) / rate << " s";
    }
    EXPECT_GE(crashes, static_cast<int>(0.25 * seconds)) << crashes << " crashes";
    EXPECT_LE(crashes, static_cast<int>(1.0 * seconds)) << crashes << " crashes";
}

// In-place radix-2 FFT; the size is a power of two.
void fft(std::vector<std::complex<double>>& a)
{
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * pi / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1.0;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Ratio in dB of the power inside lo..hi to the power outside it, from Hann-windowed
// blocks overlapping by half over the whole recording.
double in_band_db(const std::vector<float>& x, double lo, double hi)
{
    constexpr size_t block = 4096;
    double inside = 0.0, outside = 0.0;
    std::vector<std::complex<double>> b(block);
    for (size_t at = 0; at + block <= x.size(); at += block / 2) {
        for (size_t n = 0; n < block; ++n)
            b[n] = x[at + n] * (0.5 - 0.5 * std::cos(2.0 * pi * static_cast<double>(n) / block));
        fft(b);
        for (size_t k = 0; k <= block / 2; ++k) {
            double f = static_cast<double>(k) * rate / block;
            (f >= lo && f <= hi ? inside : outside) += std::norm(b[k]);
        }
    }
    return outside > 0.0 ? 10.0 * std::log10(inside / outside) : 1e9;
}

// The sideband voice traffic keeps to its channel: the speech processor's clipper spreads
// the spectrum, and the sideband filter after it takes what lies outside well down.
TEST(Recordings, SidebandVoiceKeepsToItsChannel)
{
    for (const char* name : {"ssb-002.wav"}) {
        SCOPED_TRACE(name);
        sound s = load(name);
        ASSERT_GT(s.x.size(), static_cast<size_t>(rate));
        EXPECT_GE(in_band_db(s.x, 300.0, 2700.0), 25.0);
    }
}

// The text holds no braces but those of the given fields.
bool only_fields(std::string text, const std::set<std::string>& fields)
{
    for (const std::string& f : fields) text = rec::fill_in(text, f, "");
    return text.find_first_of("{}") == std::string::npos;
}

// Each table of the voice traffic speaks a language the synthesiser has; each
// turn names a speaker and holds only the table's fields.
TEST(VoiceTraffic, TablesSpeakAndHoldOnlyTheirFields)
{
    const std::set<std::string> fields = {"{S}", "{M}", "{N}", "{F}", "{L}", "{d}"};
    std::set<std::string> languages, services;
    for (int i = 0; i < rec::traffic_table_count; ++i) {
        const rec::traffic_table& t = rec::traffic_tables[i];
        SCOPED_TRACE(std::string(t.service) + " " + t.language);
        EXPECT_TRUE(rec::speech_has(t.language));
        languages.insert(t.language);
        services.insert(t.service);
        for (const char* m : t.mobiles) EXPECT_TRUE(only_fields(m, {"{L}", "{d}"})) << m;
        EXPECT_GT(t.letter_count, 0);
        ASSERT_NE(t.exchanges[0][0], nullptr);
        for (const auto& exchange : t.exchanges)
            for (const char* turn : exchange) {
                if (!turn) break;
                std::string s = turn;
                ASSERT_GE(s.size(), 3u);
                EXPECT_TRUE(s[0] >= '0' && s[0] <= '2' && s[1] == '|') << s;
                EXPECT_TRUE(only_fields(s.substr(2), fields)) << s;
            }
    }
    EXPECT_EQ(services, (std::set<std::string>{"aeronautical", "maritime", "military"}));
    EXPECT_TRUE(languages.count("en"));
    EXPECT_GE(languages.size(), 3u);
}

} // namespace
