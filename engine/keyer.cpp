// The keyer: one character of slot text into Morse elements and samples.
#include "engine/keyer.h"

#include <array>

#include "engine/send_stack.h"
#include "engine/wave.h"
#include "schedule/schedule.h"

namespace {

// A code from its dots and dashes: the marker bit, then 1 per dash.
constexpr int mc(const char* s)
{
    // Each element shifts the code left, and a dash adds 1. "-.-." gives 1, 3, 6, 13, 26, which is
    // binary 11010.
    int code = 1;
    for (; *s; ++s) code = code * 2 + (*s == '-' ? 1 : 0);
    return code;
}

}  // namespace

// Indexed by character code 0..127. An entry of 0 keys no elements, only the letter gap. The keyer
// masks entries to 12 bits, so a code holds at most 11 elements below its marker bit.
const int cw_table[128] = {
    // 0x00..0x07
    0, 0, 0, 0, 0, mc("-------"), mc("-------"), mc(".........-"),
    // 0x08..0x0F
    mc("-...-."), mc("-...-..."), mc(".."), mc("..--."), mc("-...-.-."), mc("----..-"), mc(".-..-."), mc("-..---"),
    // 0x10..0x17
    mc("-------"), mc("-------"), mc("...---..."), mc("....-."), mc("--.--"), mc(".-..-"), mc(".-.-.."), mc(".--.-"),
    // 0x18..0x1F
    mc("....--"), mc("..-..-"), mc(".--.-."), mc("...-..-"), mc("......."), mc("...---"), mc(".-...-"), mc(".-..-..-."),
    // 0x20..0x27: blank ! " # $ % & '
    0, mc(".-.-"), mc("........"), mc("----"), mc("---."), mc("..-.."), mc("..-.-"), mc(".----."),
    // 0x28..0x2F: ( ) * + , - . /
    mc("-.--."), mc("-.--.-"), mc(".-..."), mc(".-.-."), mc("--..--"), mc("-....-"), mc(".-.-.-"), mc("-..-."),
    // 0x30..0x37: 0..7
    mc("-----"), mc(".----"), mc("..---"), mc("...--"), mc("....-"), mc("....."), mc("-...."), mc("--..."),
    // 0x38..0x3F: 8 9 : ; < = > ?
    mc("---.."), mc("----."), mc("---..."), mc("-.-.-."), mc("-.-.-"), mc("-...-"), mc("-.-.-.-"), mc("..--.."),
    // 0x40..0x47: @ A..G
    mc("..--"), mc(".-"), mc("-..."), mc("-.-."), mc("-.."), mc("."), mc("..-."), mc("--."),
    // 0x48..0x4F: H..O
    mc("...."), mc(".."), mc(".---"), mc("-.-"), mc(".-.."), mc("--"), mc("-."), mc("---"),
    // 0x50..0x57: P..W
    mc(".--."), mc("--.-"), mc(".-."), mc("..."), mc("-"), mc("..-"), mc("...-"), mc(".--"),
    // 0x58..0x5F: X Y Z [ \ ] ^ _
    mc("-..-"), mc("-.--"), mc("--.."), mc("-...-.-"), mc("..-.."), mc("...-.-"), mc("...-."), mc("..--.-"),
    // 0x60..0x67: ` and the Wabun rows a..g
    mc("..-.."), mc("--.--"), mc("-..-."), mc("-...-"), mc("..-.-"), mc("-..--"), mc("--..-"), mc("--.--"),
    // 0x68..0x6F: h..o
    mc(".-"), mc("..-"), mc("-.---"), mc(".-..."), mc(".-..-"), mc("-.-.."), mc("...-"), mc("-.--"),
    // 0x70..0x77: p..w
    mc("----"), mc("-.-.-"), mc("--.-."), mc("---.-"), mc(".---."), mc("---."), mc("-."), mc("..-."),
    // 0x78..0x7F: x y z { | } ~ DEL
    mc(".--."), mc(".-.--"), mc("..-.."), mc(".-."), mc("-.-."), mc("...."), mc("--.-"), mc("..--"),
};

// Set after a blank, so a second blank in a row gets 3 more gap units.
int last_space;
// Set while a tuning dash sounds, so dash leaves out its trailing silent gap.
int tuning_flag;

namespace {

const int strengths = 6;
const int mark_len = 8;
const int f1_len = 12;
const int burst_len = 20;

// Turns a signed amplitude into an unsigned 8-bit sample centred on 128; s(-32) is 96.
constexpr unsigned char s(int v) { return static_cast<unsigned char>(128 + v); }

// One eight-sample period: zero, half, peak, half, then the same negated.
constexpr std::array<unsigned char, mark_len> mark_period(int a)
{
    return {s(0), s(a / 2), s(a), s(a / 2), s(0), s(-a / 2), s(-a), s(-a / 2)};
}

constexpr std::array<unsigned char, f1_len> f1_period(int a)
{
    return {s(0), s(a / 2), s(3 * a / 4), s(a), s(3 * a / 4), s(a / 2),
            s(0), s(-a / 2), s(-3 * a / 4), s(-a), s(-3 * a / 4), s(-a / 2)};
}

// The peak amplitude rises with the strength index 0..5: 2, 8, 16, 32, 64 and 96.
const std::array<unsigned char, mark_len> mark_wave[strengths] = {
    mark_period(2), mark_period(8), mark_period(16), mark_period(32), mark_period(64), mark_period(96),
};

// Row 0 is written out by hand; the other rows come from f1_period.
const std::array<unsigned char, f1_len> f1_wave[strengths] = {
    {s(0), s(0), s(1), s(2), s(1), s(0), s(0), s(0), s(-1), s(-2), s(-1), s(-1)},
    f1_period(8), f1_period(16), f1_period(32), f1_period(64), f1_period(96),
};

// Each 20-sample burst is a decaying alternation followed by silence.
const std::array<unsigned char, burst_len> spark_wave[strengths] = {
    {s(8), s(-8), s(4), s(-4), s(2), s(-2), s(0), s(0), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
    {s(16), s(-16), s(11), s(-11), s(6), s(-6), s(0), s(0), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
    {s(32), s(-32), s(22), s(-22), s(12), s(-12), s(0), s(0), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
    {s(64), s(-64), s(43), s(-43), s(22), s(-22), s(0), s(0), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
    {s(96), s(-96), s(64), s(-64), s(32), s(-32), s(0), s(0), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
    {s(127), s(-128), s(96), s(-96), s(64), s(-64), s(32), s(-32), s(0), s(0),
     s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0), s(0)},
};

// An out-of-range strength makes the set functions write nothing.
bool valid_strength(int q) { return q >= 0 && q < strengths; }

void mark_set(int q, int k, int extra)
{
    // The length in periods is k dots plus extra. With a dot_size of 10, k 3 and extra 2, that is
    // 32 periods of 8 samples, or 256 samples.
    if (valid_strength(q)) put_periods(mark_wave[q].data(), mark_len, static_cast<long>(k) * dot_size + extra);
}

void f1_set(int q, int extra)
{
    if (valid_strength(q)) put_periods(f1_wave[q].data(), f1_len, static_cast<long>(dot_size) + extra);
}

void spark_set(int q, int k, int extra)
{
    // dot_size is halved before multiplying; odd sizes lose a half burst per dot.
    if (valid_strength(q))
        put_periods(spark_wave[q].data(), burst_len, static_cast<long>(dot_size / 2) * k + extra);
}

// The random extra length of a hand-keyed element or gap of n periods.
int hand_extra(int n)
{
    return hand ? rnd(n / 2) : 0;
}

// A gap of n periods as the keying mode sounds it.
void gap(int n)
{
    // F1 keying takes precedence over inverted keying.
    if (_f1)
        space_f1(n);
    else if (bw)
        space_inv(n);
    else
        space(n);
}

}  // namespace

void qsa0_set(int k, int extra) { mark_set(0, k, extra); }
void qsa1_set(int k, int extra) { mark_set(1, k, extra); }
void qsa2_set(int k, int extra) { mark_set(2, k, extra); }
void qsa3_set(int k, int extra) { mark_set(3, k, extra); }
void qsa4_set(int k, int extra) { mark_set(4, k, extra); }
void qsa5_set(int k, int extra) { mark_set(5, k, extra); }
void qsa0_set_f1(int extra) { f1_set(0, extra); }
void qsa1_set_f1(int extra) { f1_set(1, extra); }
void qsa2_set_f1(int extra) { f1_set(2, extra); }
void qsa3_set_f1(int extra) { f1_set(3, extra); }
void qsa4_set_f1(int extra) { f1_set(4, extra); }
void qsa5_set_f1(int extra) { f1_set(5, extra); }
void qsa0_spark_set(int k, int extra) { spark_set(0, k, extra); }
void qsa1_spark_set(int k, int extra) { spark_set(1, k, extra); }
void qsa2_spark_set(int k, int extra) { spark_set(2, k, extra); }
void qsa3_spark_set(int k, int extra) { spark_set(3, k, extra); }
void qsa4_spark_set(int k, int extra) { spark_set(4, k, extra); }
void qsa5_spark_set(int k, int extra) { spark_set(5, k, extra); }

void space(int n)
{
    int extra = hand_extra(n);
    // Each period is counted as mark_len samples, so a gap of n lasts as long as n mark periods.
    put_silence(static_cast<long>(mark_len) * (n + extra));
}

// Every F1 gap is one burst of the lower tone; n only sets the hand range.
void space_f1(int n)
{
    f1_set(qsa, hand_extra(n));
}

void space_inv(int n)
{
    mark_set(qsa, 1, hand_extra(n));
}

// Inverted keying: silence stands where the mark would be, then the tone fills the gap.
void dot_inv(int n)
{
    put_silence(n);
    space_inv(n);
}

void dash_inv(int n)
{
    put_silence(3L * n);
    space_inv(n);
}

void spark_dot(int extra) { spark_set(qsa, 1, extra); }
void spark_dash(int extra) { spark_set(qsa, 3, extra); }

void dot(int n)
{
    int extra = hand_extra(n);
    // Spark keying always ends with a silent gap, even under _f1.
    if (spark) {
        spark_dot(extra);
        space(n);
        return;
    }
    mark_set(qsa, 1, extra);
    if (_f1)
        space_f1(n);
    else
        space(n);
}

void dash(int n)
{
    int extra = hand_extra(n);
    // The rto ranges replace the hand extra. With rto 10 and n 4, the extra is 4 + rnd(2); with n
    // 1, it is 0.
    if (rto >= 1 && rto <= 20)
        extra = n / 2 > 0 ? n + rnd(n / 2) : 0;
    else if (rto > 20)
        extra = n > 0 ? n + rnd(n) : 0;
    if (spark) {
        spark_dash(extra);
        space(n);
        return;
    }
    mark_set(qsa, 3, extra);
    if (_f1)
        space_f1(n);
    else if (!tuning_flag)
        space(n);
}

// Gives how many value bytes follow a speed, tone or strength code; any other byte gives 0.
int value_bytes(unsigned char c)
{
    switch (c) {
    case speed_code: return 1;
    case tone_code: return 2;
    case strength_code: return 1;
    default: return 0;
    }
}

void letter(char c, int n)
{
    // Only strengths above 5 are reset; a negative one reaches valid_strength and keys no marks.
    if (qsa > 5) qsa = 0;
    unsigned u = static_cast<unsigned char>(c);
    // A tuning dash is 80 dots long and skips the letter gap.
    if (u == static_cast<unsigned>(tuning_dash)) {
        tuning_flag = 1;
        dash(80 * n);
        return;
    }
    tuning_flag = 0;
    if (u == ' ') {
        int g = last_space == 1 ? spacing + 3 : spacing;
        gap(g * n);
        last_space = 1;
        return;
    }
    last_space = 0;
    // Without katokana, 0x61..0x7F fold onto 0x41..0x5F, so 'a' keys as A; with katokana, the
    // Wabun rows are used.
    if (!katokana && u >= 0x61 && u <= 0x7F) u -= 0x20;
    if (sz && u == '0') u = 'T';
    // Bytes of 128 and above key nothing but the gap.
    int code = u < 128 ? cw_table[u] & 0xFFF : 0;
    if (code != 0) {
        // Scanning down from bit 11 finds the marker; the bits below it are read from the highest,
        // 1 for a dash. For C (26, binary 11010) the marker is bit 4, and bits 3..0 give dash,
        // dot, dash, dot.
        int top = 11;
        while (!(code & (1 << top))) top--;
        for (int b = top - 1; b >= 0; b--) {
            bool is_dash = (code >> b) & 1;
            if (bw)
                is_dash ? dash_inv(n) : dot_inv(n);
            else
                is_dash ? dash(n) : dot(n);
        }
    }
    // Each element already ended with its own gap; this adds the letter gap.
    gap(spacing * n);
}
