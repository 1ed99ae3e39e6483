#include "engine_test_util.h"

namespace {

class Keyer : public TempDirTest {};

const int N = 4;

// The expected samples of a code written as dots and dashes, straight key.
Samples& code(Samples& s, const char* elements, int q = 1)
{
    for (const char* e = elements; *e; ++e) {
        s.mark(q, *e == '-' ? 3 * N : N);
        s.silent(N);
    }
    return s;
}

TEST_F(Keyer, LetterEAtSpacingTwo)
{
    plain(20, 1000, 1);
    Samples e;
    e.mark(1, N).silent(N).silent(2 * N);
    EXPECT_EQ(key("E", N), e.v);
    EXPECT_EQ(last_space, 0);
}

TEST_F(Keyer, ProsignIsOneSignWithoutLetterGaps)
{
    plain(20, 1000, 1);
    Samples e;
    code(e, "...---...").silent(2 * N);
    EXPECT_EQ(key("\x12", N), e.v);
}

TEST_F(Keyer, TableRowsAsListed)
{
    // A few rows of each kind, against their codes as numbers.
    EXPECT_EQ(cw_table['E'], 2);
    EXPECT_EQ(cw_table['T'], 3);
    EXPECT_EQ(cw_table['A'], 5);
    EXPECT_EQ(cw_table[0x12], 568);
    for (int c = 0; c <= 4; c++) EXPECT_EQ(cw_table[c], 0);
    EXPECT_EQ(cw_table[' '], 0);
    EXPECT_EQ(cw_table['0'], 0b111111);       // -----
    EXPECT_EQ(cw_table['?'], 0b1001100);      // ..--..
    EXPECT_EQ(cw_table[0x07], 0b10000000001); // .........-
    EXPECT_EQ(cw_table['a'], 0b111011);       // --.-- (Wabun)
    EXPECT_EQ(cw_table[0x7F], 0b10011);       // ..--
}

struct Case {
    const char* name;
    const char* text;
    int sz, katokana;
    const char* expect;  // letters separated by blanks
};

TEST_F(Keyer, FoldingCutZeroAndKana)
{
    const Case cases[] = {
        {"cut zero", "10", 1, 0, ".---- -"},
        {"zero without cut", "10", 0, 0, ".---- -----"},
        {"kana a", "a", 0, 1, "--.--"},
        {"lower case folds", "a", 0, 0, ".-"},
        {"brace folds to bracket", "{", 0, 0, "-...-.-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plain(20, 1000, 1);
        sz = c.sz;
        katokana = c.katokana;
        Samples e;
        std::string letters = c.expect;
        size_t at = 0;
        while (at <= letters.size()) {
            size_t end = letters.find(' ', at);
            if (end == std::string::npos) end = letters.size();
            code(e, letters.substr(at, end - at).c_str()).silent(2 * N);
            at = end + 1;
        }
        EXPECT_EQ(key(c.text, N), e.v);
    }
}

TEST_F(Keyer, BlanksAndHighBytes)
{
    plain(20, 1000, 1);
    // A run of three blanks: spacing, then spacing + 3 twice.
    Samples e;
    e.silent(2 * N).silent(5 * N).silent(5 * N);
    EXPECT_EQ(key("   ", N), e.v);
    EXPECT_EQ(last_space, 1);
    // Bytes 0x80..0xFF key only the letter gap.
    Samples h;
    h.silent(2 * N).silent(2 * N);
    EXPECT_EQ(key("\x80\xff", N), h.v);
}

TEST_F(Keyer, TuningDashesRunAsOneTone)
{
    plain(20, 1000, 1);
    Samples e;
    e.mark(1, 9 * N).mark(1, N).silent(N).silent(2 * N);
    EXPECT_EQ(key("\x04\x04\x04" "E", N), e.v);
    EXPECT_EQ(tuning_flag, 0);
    key("\x04", N);
    EXPECT_EQ(tuning_flag, 1);
}

TEST_F(Keyer, F1GapsAreAllOneBurstOfTheLowerTone)
{
    plain(20, 1000, 2);
    _f1 = 1;
    Samples e;
    e.mark(2, N).f1(2, N).f1(2, N).f1(2, N).mark(2, N).f1(2, N).f1(2, N);
    EXPECT_EQ(key("E E", N), e.v);
    qsa = 0;
    Samples z;
    z.f1(0, N);
    EXPECT_EQ(key(" ", N), z.v);
}

TEST_F(Keyer, StrengthAboveFiveKeysAsZero)
{
    plain(20, 1000, 9);
    Samples e;
    e.mark(0, N).silent(3 * N);
    EXPECT_EQ(key("E", N), e.v);
    EXPECT_EQ(qsa, 0);
}

TEST_F(Keyer, StrengthOutsideTableWritesNoMark)
{
    plain(20, 1000, -1);
    Samples e;
    e.silent(3 * N);
    EXPECT_EQ(key("E", N), e.v);
}

TEST_F(Keyer, SparkBursts)
{
    plain(20, 1000, 5);
    spark = 1;
    _f1 = 1;  // a spark element is followed by silence even under F1
    std::vector<unsigned char> out = key("T", 8);
    // (N div 2) x 3 bursts of twenty samples, then one silent unit, then the F1 letter gap.
    ASSERT_EQ(out.size(), size_t(4 * 3 * 20 + 8 * 8 + 12 * 8));
    const unsigned char burst[8] = {255, 0, 224, 32, 192, 64, 160, 96};
    for (int b = 0; b < 12; b++) {
        for (int i = 0; i < 8; i++) EXPECT_EQ(out[b * 20 + i], burst[i]);
        for (int i = 8; i < 20; i++) EXPECT_EQ(out[b * 20 + i], 128);
    }
    for (int i = 240; i < 240 + 64; i++) EXPECT_EQ(out[i], 128);
}

TEST_F(Keyer, WaveformsOfEveryStrength)
{
    // The first samples of each spark burst; the rest of its twenty are silent.
    const std::vector<int> bursts[6] = {
        {8, -8, 4, -4, 2, -2},       {16, -16, 11, -11, 6, -6},   {32, -32, 22, -22, 12, -12},
        {64, -64, 43, -43, 22, -22}, {96, -96, 64, -64, 32, -32}, {127, -128, 96, -96, 64, -64, 32, -32},
    };
    for (int q = 0; q < 6; q++) {
        SCOPED_TRACE(q);
        plain(20, 1000, q);
        Samples mark;
        mark.mark(q, N).silent(3 * N);
        EXPECT_EQ(key("E", N), mark.v);
        _f1 = 1;
        Samples f1;
        f1.mark(q, N).f1(q, N).f1(q, N);
        EXPECT_EQ(key("E", N), f1.v);
        _f1 = 0;
        spark = 1;
        std::vector<unsigned char> burst(20, 128);
        for (size_t i = 0; i < bursts[q].size(); i++) burst[i] = static_cast<unsigned char>(128 + bursts[q][i]);
        std::vector<unsigned char> out = key("E", 2);  // one burst, then the silent gaps
        ASSERT_EQ(out.size(), size_t(20 + 3 * 2 * 8));
        EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 20), burst);
    }
}

TEST_F(Keyer, InvertedKeying)
{
    plain(20, 1000, 3);
    bw = 1;
    Samples e;
    // dot: n silent samples and a mark gap; then the letter gap as mark.
    e.silent_samples(N).mark(3, N).mark(3, N);
    EXPECT_EQ(key("E", N), e.v);
}

// The length of the first mark of a keyed text, in periods.
long first_mark_periods(const std::vector<unsigned char>& s)
{
    size_t i = 0;
    while (i + 8 <= s.size() && !(s[i] == 128 && s[i + 4] == 128 && s[i + 2] != 128)) i++;
    long periods = 0;
    while (i + 8 <= s.size() && s[i + 2] != 128) {
        periods++;
        i += 8;
    }
    return periods;
}

TEST_F(Keyer, HandAndBugLengthening)
{
    struct Bug {
        int hand, rto;
        long min, max;  // mark periods of a dash at N = 40
    };
    const Bug cases[] = {
        {0, 0, 120, 120}, {1, 0, 120, 139}, {0, 10, 160, 179}, {0, 30, 160, 199}, {1, 30, 160, 199},
    };
    for (const Bug& c : cases) {
        SCOPED_TRACE(testing::Message() << "hand " << c.hand << " rto " << c.rto);
        for (int round = 0; round < 20; round++) {
            plain(20, 1000, 1);
            hand = c.hand;
            rto = c.rto;
            long p = first_mark_periods(key("T", 40));
            EXPECT_GE(p, c.min);
            EXPECT_LE(p, c.max);
        }
    }
}

TEST_F(Keyer, HandKeyingWithAOnePeriodUnitAddsNothing)
{
    // n div 2 = 0: no extra, for hand and for the moderate bug alike.
    plain(20, 1000, 1);
    hand = 1;
    rto = 10;
    Samples e;
    e.mark(1, 3).silent(1).silent(2);
    EXPECT_EQ(key("T", 1), e.v);
    // A unit of no periods keys nothing at all, also with the strong bug.
    rto = 30;
    EXPECT_TRUE(key("T E", 0).empty());
}

TEST_F(Keyer, DotsStayUnderTheBug)
{
    plain(20, 1000, 1);
    rto = 35;
    Samples e;
    code(e, "...").silent(2 * N);
    EXPECT_EQ(key("S", N), e.v);
}

}  // namespace
