#include "engine_test_util.h"

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/wave_writer.h"

namespace {

class Wave : public TempDirTest {
protected:
    // Renders a text as slot k and reads the file back.
    std::vector<unsigned char> render(const std::string& text, int k = 0)
    {
        duration = CreateWave(k, text.data(), static_cast<int>(text.size()));
        wave_files_written();
        char name[16];
        std::snprintf(name, sizeof name, "RX01%d.WAV", k);
        return read_file(name);
    }
    static std::vector<unsigned char> data(const std::vector<unsigned char>& f)
    {
        return std::vector<unsigned char>(f.begin() + 48, f.end());
    }
    int duration = -1;
};

// At 20 wpm and tone 1000 under the 2 kHz filter: rate 8000, N = 60 periods (60 ms).
const int N20 = 60;

TEST_F(Wave, LetterEFileByteForByte)
{
    plain(20, 1000, 1);
    std::vector<unsigned char> f = render("E");
    Samples e;
    e.silent(2 * N20).mark(1, N20).silent(N20).silent(2 * N20);
    ASSERT_EQ(f.size(), 48 + e.v.size());
    expect_wave_header(f, 8000);
    EXPECT_EQ(data(f), e.v);
    EXPECT_EQ(duration, static_cast<int>((f.size() - 44) * 1000 / 8000));
    EXPECT_EQ(qsa, 1);
}

TEST_F(Wave, RatesAndClamps)
{
    struct Rate {
        int flt, tone;
        uint32_t rate;
        int n;  // unit in periods at 20 wpm
    };
    const Rate cases[] = {
        {0, 1000, 8000, 60}, {1, 1000, 4000, 30}, {0, 200, 2000, 15},  {0, 3000, 16000, 120},
        {1, 3000, 8000, 60}, {1, 200, 2000, 15},  {0, 800, 6400, 30 * 200 / 125}, {1, 700, 2800, 30 * 100 / 142},
    };
    for (const Rate& c : cases) {
        SCOPED_TRACE(testing::Message() << "filter " << c.flt << " tone " << c.tone);
        filter = c.flt;
        plain(20, c.tone, 1);
        std::vector<unsigned char> f = render("");
        EXPECT_EQ(le32(f, 24), c.rate);
        EXPECT_EQ(dot_size, c.n);
        EXPECT_EQ(le32(f, 40), f.size() - 44);
    }
}

TEST_F(Wave, PropAndAttenuator)
{
    struct Prop {
        int khz, attenuator, strength;
        int meter;       // strength the file ends with; -1 dropped
    };
    const Prop cases[] = {
        {2000, 0, 1, 0}, {2000, 1, 1, -1}, {2000, 1, 2, 0}, {1000, 0, 1, 1}, {4000, 0, 1, 1}, {3999, 0, 3, 2},
        {5000, 1, 1, 0}, {5000, 1, 0, -1}, {2000, 0, 0, 0}, {1001, 0, 2, 1},
    };
    for (const Prop& c : cases) {
        SCOPED_TRACE(testing::Message() << c.khz << " kHz att " << c.attenuator << " qsa " << c.strength);
        freq = c.khz;
        att = c.attenuator;
        plain(20, 1000, c.strength);
        std::vector<unsigned char> f = render("E");
        if (c.meter < 0) {
            EXPECT_EQ(duration, 0);
            EXPECT_TRUE(f.empty());
            continue;
        }
        Samples e;
        e.silent(2 * N20).mark(c.meter, N20).silent(3 * N20);
        EXPECT_EQ(data(f), e.v);
        EXPECT_EQ(qsa, c.meter);
    }
}

// A dropped signal leaves no file at its slot's name, not even the one an
// earlier tuning wrote there.
TEST_F(Wave, DroppedSignalLeavesNoFile)
{
    freq = 5000;
    plain(20, 1000, 2);
    render("E", 3);
    ASSERT_TRUE(std::filesystem::exists("RX013.WAV"));
    att = 1;
    plain(20, 1000, 0);
    EXPECT_TRUE(render("E", 3).empty());
    EXPECT_EQ(duration, 0);
    EXPECT_FALSE(std::filesystem::exists("RX013.WAV"));
    render("E", 4);
    EXPECT_FALSE(std::filesystem::exists("RX014.WAV"));
}

// What stands at a dropped signal's slot name and is not a file of its own
// (a FIFO, a hard link to another file) stays.
TEST_F(Wave, DroppedSignalLeavesWhatIsPlanted)
{
    freq = 5000;
    att = 1;
    plain(20, 1000, 0);
    ASSERT_EQ(mkfifo("RX013.WAV", 0600), 0);
    std::ofstream("elsewhere") << "keep";
    ASSERT_EQ(link("elsewhere", "RX014.WAV"), 0);
    EXPECT_EQ(CreateWave(3, "E", 1), 0);
    EXPECT_EQ(CreateWave(4, "E", 1), 0);
    wave_files_written();
    struct stat st;
    ASSERT_EQ(lstat("RX013.WAV", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(lstat("RX014.WAV", &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    std::filesystem::remove("RX013.WAV");
    std::filesystem::remove("RX014.WAV");
    std::filesystem::remove("elsewhere");
}

TEST_F(Wave, NightLeavesTheLowBandsAlone)
{
    fix_utc(2026, 6, 17, 22, 0, 0, 0, 3);
    freq = 2000;
    plain(20, 1000, 1);
    render("E");
    EXPECT_EQ(qsa, 1);
}

TEST_F(Wave, OnlyTheDayHoursWeakenTheLowBands)
{
    struct Hour {
        uint16_t hour, minute;
        int meter;
    };
    const Hour cases[] = {{5, 59, 2}, {6, 0, 1}, {17, 59, 1}, {18, 0, 2}};
    for (const Hour& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        fix_utc(2026, 6, 17, c.hour, c.minute, 0, 0, 3);
        freq = 2000;
        plain(20, 1000, 2);
        render("E");
        EXPECT_EQ(qsa, c.meter);
    }
}

TEST_F(Wave, PausesOnlyAfterASlotThatEndedInBlanks)
{
    plain(20, 1000, 1);
    last_space = 1;
    std::vector<unsigned char> f = render("        ");
    Samples e;
    e.silent(5 * N20);                             // leading gap of spacing + 3
    for (int i = 0; i < 8; i++) e.silent(5 * N20); // every blank follows a blank
    EXPECT_EQ(data(f), e.v);
    EXPECT_EQ(le32(f, 4), f.size() - 8);
}

TEST_F(Wave, StrengthCodeNineKeysAtZero)
{
    plain(20, 1000, 3);
    std::vector<unsigned char> f = render(std::string("E\x03\x09" "E", 4));
    Samples e;
    e.silent(2 * N20).mark(3, N20).silent(3 * N20).mark(0, N20).silent(3 * N20);
    EXPECT_EQ(data(f), e.v);
}

TEST_F(Wave, ParamBlocksWithZeroBytes)
{
    // A voice of speed 10, tone 512 (low byte 0) and strength 0, then back.
    plain(20, 1000, 2);
    clear_send_stack();
    send("E");
    spd = 10;
    ton = 512;
    qsa = 0;
    create_params();
    send("E");
    spd = 20;
    ton = 1000;
    qsa = 2;
    create_params();
    send("E");
    ASSERT_EQ(send_len[0], 17);
    const unsigned char block[7] = {1, 10, 2, 0, 2, 3, 0};
    EXPECT_EQ(std::memcmp(send_buf[0] + 1, block, 7), 0);
    plain(20, 1000, 2);
    std::vector<unsigned char> f = render(std::string(send_buf[0], send_len[0]));
    // The voice keys at its own speed, its unit scaled by its working tone
    // (1024) over the file's; back at the signal's values the unit is 60 again.
    int voice_n = (4 * 150 / 10) * 200 / (200000 / 1024);
    Samples e;
    e.silent(2 * N20).mark(2, N20).silent(3 * N20);
    e.mark(0, voice_n).silent(3 * voice_n);
    e.mark(2, N20).silent(3 * N20);
    EXPECT_EQ(data(f), e.v);
    EXPECT_EQ(le32(f, 24), 8000u);  // the pitch stays that of the start
}

TEST_F(Wave, CodesDeriveTheUnitAfresh)
{
    // Repeated strength and speed codes of the signal's own values leave the
    // unit as it was, also for a bug-keyed signal: no compounding.
    for (int bug : {0, 10}) {
        SCOPED_TRACE(bug);
        plain(20, 1000, 1);
        rto = bug;
        std::string text = "S";
        for (int i = 0; i < 5; i++) text += std::string("\x03\x01\x01\x14", 4);
        text += "S";
        std::vector<unsigned char> f = render(text);
        int n = bug ? 4 * 150 / 21 * 2 : N20;
        Samples e;
        e.silent(2 * n);
        for (int l = 0; l < 2; l++) {
            for (int d = 0; d < 3; d++) e.mark(1, n).silent(n);
            e.silent(2 * n);
        }
        EXPECT_EQ(data(f), e.v);
    }
}

TEST_F(Wave, SpeedZeroKeysAtTheSafeSpeed)
{
    plain(0, 1000, 1);
    render("E");
    EXPECT_EQ(spd, SAFE_SPEED);
    EXPECT_EQ(dot_size, 4 * 150 / SAFE_SPEED * 2);
    plain(20, 1000, 1);
    std::vector<unsigned char> f = render(std::string("\x01\x00" "E", 3));
    EXPECT_EQ(dot_size, 4 * 150 / SAFE_SPEED * 2);
    EXPECT_GT(f.size(), 48u);
}

TEST_F(Wave, SparkSignalRestoresTheFilter)
{
    for (int attenuator : {0, 1}) {
        SCOPED_TRACE(attenuator);
        filter = 0;
        att = attenuator;
        plain(20, 1000, attenuator ? 0 : 1);
        spark = 1;
        std::vector<unsigned char> f = render("E");
        EXPECT_EQ(filter, 0);
        if (attenuator) {
            EXPECT_EQ(duration, 0);
            continue;
        }
        EXPECT_EQ(le32(f, 24), 4000u);  // the 1 kHz arithmetic
        EXPECT_EQ(dot_size, 30);
        // Leading gap, 15 bursts, one silent unit, the letter gap.
        ASSERT_EQ(data(f).size(), size_t(2 * 30 * 8 + 15 * 20 + 3 * 30 * 8));
    }
    filter = 1;
    plain(20, 1000, 1);
    spark = 1;
    render("E");
    EXPECT_EQ(filter, 1);
}

TEST_F(Wave, CodeCutFromItsValuesEndsTheText)
{
    plain(20, 1000, 1);
    std::vector<unsigned char> f = render(std::string("E\x02\x10", 3));
    Samples e;
    e.silent(2 * N20).mark(1, N20).silent(3 * N20);
    EXPECT_EQ(data(f), e.v);
}

TEST_F(Wave, HeaderTemplateFixedFields)
{
    std::memset(wavehdr, 0xAA, sizeof wavehdr);
    init_wave_header();
    set_wave_header(1, 8000, 1, 4);
    const unsigned char expect[48] = {
        'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
        16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0,
        1, 0, 8, 0, 'd', 'a', 't', 'a', 4, 0, 0, 0, 0x80, 0x80, 0x80, 0x80,
    };
    EXPECT_EQ(std::memcmp(wavehdr, expect, 48), 0);
}

}  // namespace
