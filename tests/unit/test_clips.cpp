// The clip table, the nine clip schedules and the player.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "background/clip.h"
#include "clips/clip_maker.h"
#include "clips/clip_texts.h"
#include "recordings/text_fill.h"
#include "fixed_clock.h"
#include "engine/playback.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"

namespace {

// The clip that the schedule names for f now (CLIP_NONE: none).
int scheduled(int f)
{
    // The schedule functions read freq. Resetting clip_ind first makes a frequency with no row
    // return CLIP_NONE instead of the previous answer.
    freq = f;
    clip_ind = CLIP_NONE;
    static void (*const schedules[9])() = {clip_01, clip_02, clip_03, clip_04, clip_05,
                                           clip_06, clip_07, clip_08, clip_09};
    // The thousands digit picks the band's schedule: 2182 kHz gives index 1, which is clip_02. f
    // must lie between 1000 and 9999, or the index falls outside the array.
    schedules[f / 1000 - 1]();
    return clip_ind;
}

class Clips : public ::testing::Test {
protected:
    void SetUp() override
    {
        // fbuf carries the pending close command between calls, so each test starts and ends with
        // it empty.
        std::memset(fbuf, 0, sizeof fbuf);
        // A fixed seed makes the random play decisions, and so the played count, the same on every
        // run.
        std::srand(5);
        sound_record_start();
        sound_record_clear();
    }
    void TearDown() override
    {
        sound_record_stop();
        fix_clock(nullptr);
        std::memset(fbuf, 0, sizeof fbuf);
    }
};

TEST(ClipTable, RowsAndNames)
{
    // Exactly these rows are blank; every other row must hold a name.
    const std::set<int> empty = {147, 148, 149, 153, 154, 321, 332, 333, 334, 335, 336, 337, 338, 339};
    int named = 0;
    std::set<std::string> names;
    for (int i = 0; i < CLIP_ROWS; i++) {
        const char* name = clip_table[i];
        size_t len = strnlen(name, 16);
        // strnlen stops at 16, so a name that fills its row without a terminator fails here.
        ASSERT_LT(len, 16u) << i;
        EXPECT_EQ(len == 0, empty.count(i) == 1) << i;
        if (len == 0) continue;
        named++;
        names.insert(name);
        std::string n = name;
        EXPECT_EQ(n.substr(n.size() - 4), ".mp3") << n;
        // The name must fit after the 11-character "close fone/" prefix in a command of at most 31
        // characters.
        EXPECT_LE(std::string("close fone/").size() + len, 31u);
    }
    // There are 326 named rows but only 325 distinct names, because rows 233 and 234 name the same
    // file.
    EXPECT_EQ(named, 326);
    EXPECT_EQ(names.size(), 325u);
    EXPECT_STREQ(clip_table[0], "tgo-43-01.mp3");
    EXPECT_STREQ(clip_table[152], "b-324-01l.mp3");
    EXPECT_STREQ(clip_table[244], "atg-21_01.mp3");
    EXPECT_STREQ(clip_table[233], "rus-8635-01.mp3");
    EXPECT_STREQ(clip_table[234], "rus-8635-01.mp3");
    EXPECT_STREQ(clip_table[331], "f-2412-04.mp3");
}

// The schedules read a fixed clock.
class ClipSchedules : public ::testing::Test {
protected:
    void TearDown() override { fix_clock(nullptr); }
};

TEST_F(ClipSchedules, RowsInTheirBandsNamingFilledRows)
{
    // Row counts per band, band 1 first.
    const int rows[9] = {20, 89, 64, 138, 169, 150, 128, 196, 133};
    std::set<int> used;
    for (int b = 0; b < 9; b++) {
        const clip_schedule& s = clip_schedules[b];
        ASSERT_EQ(s.count, rows[b]) << b + 1;
        for (int i = 0; i < s.count; i++) {
            const clip_row& r = s.rows[i];
            ASSERT_GE(r.clip, 0);
            ASSERT_LT(r.clip, CLIP_ROWS);
            EXPECT_NE(clip_table[r.clip][0], 0) << "band " << b + 1 << " row " << i;
            used.insert(r.clip);
            EXPECT_NE(r.khz[0], 0);
            // Unused kHz slots are 0. Every other slot must be in the row's own band: 1656 has
            // thousands digit 1, so it belongs to band 1.
            for (int k : r.khz) {
                if (k != 0) {
                    EXPECT_EQ(k / 1000, b + 1) << "band " << b + 1 << " row " << i;
                }
            }
        }
    }
    // Only 263 of the named clips appear in any schedule.
    EXPECT_EQ(used.size(), 263u);
    EXPECT_EQ(clip_schedules[0].rows[0].khz[0], 1656);
    EXPECT_EQ(clip_schedules[8].rows[132].clip, 302);
}

TEST_F(ClipSchedules, TheLastRowThatHoldsWins)
{
    struct Case {
        int khz, hour, minute;
        int clip;
    };
    // At 1767 kHz the clip changes every twenty minutes. At 1758 kHz nothing is scheduled from
    // minute 40. At 2980 kHz the clip depends on the hour.
    const Case cases[] = {
        {1767, 10, 0, 185},  {1767, 10, 19, 185}, {1767, 10, 20, 217}, {1767, 10, 39, 217},
        {1767, 10, 40, 187}, {1767, 10, 59, 187}, {1758, 10, 0, 165},  {1758, 10, 29, 165},
        {1758, 10, 30, 186}, {1758, 10, 39, 186}, {1758, 10, 40, CLIP_NONE},
        {1758, 10, 59, CLIP_NONE},
        {2980, 22, 22, 204}, {2980, 12, 22, 159},
        {2182, 12, 31, CLIP_NONE}, {2182, 12, 59, 179},
        {1999, 12, 0, CLIP_NONE},
    };
    for (const Case& c : cases) {
        // The last argument is the weekday, as in the rota cases below; here it is 3.
        fix_utc(2026, 4, 15, c.hour, c.minute, 0, 500, 3);
        EXPECT_EQ(scheduled(c.khz), c.clip) << c.khz << " at minute " << c.minute;
    }
    // 2182 kHz: a clip for each minute or pair of minutes, none in 0-2 and 30-32
    const int rota[60] = {
        CLIP_NONE, CLIP_NONE, CLIP_NONE, 170, 205, 188, 183, 293, 323, 206,
        171, 171, 207, 207, 190, 190, 195, 195, 208, 208,
        184, 184, 196, 196, 209, 209, 172, 172, 324, 173,
        CLIP_NONE, CLIP_NONE, CLIP_NONE, 210, 199, 174, 322, 227, 200, 200,
        175, 175, 238, 238, 176, 176, 201, 201, 177, 177,
        257, 257, 178, 178, 178, 178, 178, 178, 179, 179,
    };
    for (int minute = 0; minute < 60; minute++) {
        fix_utc(2026, 4, 15, 7, minute, 0, 500, 3);
        EXPECT_EQ(scheduled(2182), rota[minute]) << "minute " << minute;
    }
    // 5490 kHz: the row of clip 265 never holds
    for (int minute = 0; minute < 60; minute++) {
        // The hour is the minute modulo 24, so one scan passes through every minute and every
        // hour.
        fix_utc(2026, 4, 15, minute % 24, minute, 0, 500, 3);
        EXPECT_NE(scheduled(5490), 265) << minute;
    }
}

TEST_F(ClipSchedules, WeeklyAndMonthlyRotas)
{
    struct Case {
        int khz, hour, weekday, mday;
        int clip;  // -1: any clip but the rota's
        int rota;
    };
    const Case cases[] = {
        {4550, 12, 0, 15, 262, 262},  // Sunday by day
        {4010, 12, 1, 15, 262, 262},  // Monday by day
        {4585, 12, 1, 15, 262, 262},
        {4010, 12, 2, 15, -1, 262},   // Tuesday
        {4010, 22, 1, 15, -1, 262},   // Monday by night
        {4880, 9, 4, 15, 262, 262},   // Thursday
        {5078, 23, 3, 1, 300, 300},   // the first days of the month by night
        {5078, 23, 3, 3, -1, 300},
        {5946, 2, 3, 31, 301, 301},
        {5946, 12, 3, 31, -1, 301},
    };
    for (const Case& c : cases) {
        // The weekday is passed separately from the day of the month, so each case sets them
        // independently; the minute is 10 in every case.
        fix_utc(2026, 4, c.mday, c.hour, 10, 0, 500, c.weekday);
        int got = scheduled(c.khz);
        if (c.clip >= 0) {
            EXPECT_EQ(got, c.clip) << c.khz;
        } else {
            // For the -1 cases, only the absence of the rota clip is checked; any other answer,
            // including none, passes.
            EXPECT_NE(got, c.rota) << c.khz;
        }
    }
}

TEST_F(Clips, HalfTheTuningsPlayTheClipAndItsCloseWaits)
{
    bkgnd = 1;
    clips = 0;  // the CLIP switch plays no part
    freq = 1656;  // clip 129 always
    fix_utc(2026, 4, 15, 12, 0, 0, 500, 3);
    int played = 0;
    const int tunings = 400;
    // Each tuning decides afresh, so with 400 rounds the played count must fall strictly between
    // 140 and 260.
    for (int i = 0; i < tunings; i++) {
        sound_record_clear();
        clip();
        EXPECT_EQ(clip_ind, 129);
        wave_files_written();  // played on the slot file worker
        for (const std::string& line : sound_record_log()) {
            if (line == "string: play fone/yug-41-01.mp3") played++;
            else ADD_FAILURE() << line;
        }
    }
    // Restores the switch that this test turned off.
    clips = 1;
    EXPECT_GT(played, tunings * 35 / 100);
    EXPECT_LT(played, tunings * 65 / 100);
    EXPECT_STREQ(fbuf, "close fone/yug-41-01.mp3");

    // no clip scheduled: nothing sent, nothing drawn, the close command kept
    freq = 1999;
    sound_record_clear();
    // An unchanged rand_seed shows that no random draw was made when nothing was scheduled.
    uint32_t before = rand_seed;
    clip();
    EXPECT_EQ(clip_ind, CLIP_NONE);
    EXPECT_EQ(rand_seed, before);
    EXPECT_TRUE(sound_record_log().empty());
    EXPECT_STREQ(fbuf, "close fone/yug-41-01.mp3");

    // the next stop of all sound sends it
    stop_all_devs();
    bool closed = false;
    for (const std::string& line : sound_record_log()) closed |= line == "string: close fone/yug-41-01.mp3";
    EXPECT_TRUE(closed);
}

// Every clip name has its file: 15 to 40 seconds, distinct, sounding, all of
// them under 40 MB.
TEST(ClipFiles, EachNameHasItsRecording)
{
    // Blank rows are skipped, and the set checks the doubled name only once.
    std::set<std::string> names;
    for (const auto& row : clip_table)
        if (row[0]) names.insert(row);
    std::set<size_t> contents;
    uintmax_t total = 0;
    int decoded = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string path = std::string(FONE_DIR) + "/" + name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Contents are compared through their hashes; equal counts at the end mean no two files
        // share the same contents.
        contents.insert(std::hash<std::string>{}(bytes));
        total += bytes.size();
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(info.channels, 1);
        double seconds = static_cast<double>(info.frames) / info.samplerate;
        EXPECT_GE(seconds, 15.0);
        // The upper bound allows half a second beyond 40.
        EXPECT_LE(seconds, 40.5);
        // The post-increment decodes the 1st, 41st, 81st file and so on.
        if (decoded++ % 40 == 0) {  // a sample of them decoded whole: sound throughout
            std::vector<float> x(static_cast<size_t>(info.frames));
            x.resize(static_cast<size_t>(sf_readf_float(f, x.data(), info.frames)));
            size_t second = static_cast<size_t>(info.samplerate);
            // Each whole second from the second one onward is checked, stopping before the final
            // whole second and any partial tail. Each must have an RMS above 0.005.
            for (size_t at = second; at + 2 * second <= x.size(); at += second) {
                double sum = 0.0;
                for (size_t i = at; i < at + second; i++) sum += static_cast<double>(x[i]) * x[i];
                EXPECT_GT(std::sqrt(sum / static_cast<double>(second)), 0.005) << "second " << at / second;
            }
        }
        sf_close(f);
    }
    EXPECT_EQ(names.size(), 325u);
    EXPECT_EQ(contents.size(), names.size());
    // The limit is 40 MiB, counting 1024-byte kilobytes.
    EXPECT_LT(total, 40u * 1024 * 1024);
}

// The announcement's language: the prefix's own where the synthesiser and our
// texts have it, else its fallback; and the kHz that the name stands for.
TEST(ClipVoices, LanguageOfThePrefixOrItsFallbackAndTheKhzOfTheName)
{
    struct named { const char* name; const char* language; int khz; };
    // The kHz comes from the digits after the prefix, scaled to four digits: 3049 stays 3049, 324
    // becomes 3240 and 29 becomes 2900.
    const named cases[] = {
        {"d-3049-01.mp3", "de", 3049},   {"b-324-01l.mp3", "pt-BR", 3240}, {"rus-8635-01.mp3", "ru", 8635},
        {"cti-29-01.mp3", "fr", 2900},   {"npl-44-01.mp3", "ne", 4400},    {"atg-21_01.mp3", "en", 2100},
        {"cbg-26-01.mp3", "fr", 2600},   // no Khmer voice
        {"fro-29-01.mp3", "en", 2900},   // no Faroese voice
        {"tha-251-01.mp3", "en", 2510},  // a Thai voice, but no texts for it
        {"bdi-24-01.mp3", "fr", 2400},   // no Kirundi voice
    };
    for (const named& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rec::clip_language(c.name), c.language);
        EXPECT_EQ(rec::clip_khz(c.name), c.khz);
    }
    EXPECT_FALSE(rec::speech_has("km"));
    EXPECT_TRUE(rec::speech_has("th"));
}

const rec::announcement_texts* texts_of(const std::string& language)
{
    // A linear search by language code; it returns nullptr when no table speaks that language.
    for (int i = 0; i < rec::announcement_table_count; i++)
        if (language == rec::announcement_tables[i].language) return &rec::announcement_tables[i];
    return nullptr;
}

// Each announcement table speaks a language the synthesiser has; its
// identifications name the broadcaster and the kHz, and no other text holds a field.
TEST(ClipVoices, AnnouncementTablesSpeakAndHoldOnlyTheirFields)
{
    for (int i = 0; i < rec::announcement_table_count; i++) {
        const rec::announcement_texts& t = rec::announcement_tables[i];
        SCOPED_TRACE(t.language);
        EXPECT_TRUE(rec::speech_has(t.language));
        for (const char* ident : t.idents) {
            std::string s = ident;
            // Each identification carries both fields. Blanking both must leave no brace, which
            // rules out any other field.
            EXPECT_NE(s.find("{s}"), std::string::npos) << s;
            EXPECT_NE(s.find("{k}"), std::string::npos) << s;
            EXPECT_EQ(rec::fill_in(rec::fill_in(s, "{s}", ""), "{k}", "").find_first_of("{}"), std::string::npos) << s;
        }
        for (const char* text : t.stations) EXPECT_EQ(std::string(text).find_first_of("{}"), std::string::npos);
        for (const char* text : t.lines) EXPECT_EQ(std::string(text).find_first_of("{}"), std::string::npos);
    }
    for (int i = 0; i < rec::nationality_count; i++) {
        const rec::nationality& n = rec::nationalities[i];
        SCOPED_TRACE(n.prefix);
        // Every fallback must have both texts and a voice, so each prefix can be spoken somehow.
        EXPECT_TRUE(texts_of(n.fallback) && rec::speech_has(n.fallback));
    }
}

// Every named clip identifies one of its language's broadcasters on its kHz,
// then has each of the programme lines to say.
TEST(ClipVoices, EachClipIdentifiesItsStationOnItsKhz)
{
    std::set<std::string> names;
    for (const auto& row : clip_table)
        if (row[0]) names.insert(row);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string language = rec::clip_language(name);
        ASSERT_TRUE(rec::speech_has(language));
        const rec::announcement_texts* t = texts_of(language);
        ASSERT_NE(t, nullptr);
        std::vector<std::string> said = rec::announcement_sentences(name);
        // Six sentences: the identification, four programme lines, and a closing identification.
        ASSERT_EQ(said.size(), 6u);
        std::string khz = rec::khz_in(language, rec::clip_khz(name));
        bool station = false;
        // The first sentence must contain one of the table's station names.
        for (const char* s : t->stations) station |= said[0].find(s) != std::string::npos;
        EXPECT_TRUE(station) << said[0];
        for (const std::string& ident : {said.front(), said.back()}) EXPECT_NE(ident.find(khz), std::string::npos) << ident;
        // std::is_permutation over the four middle sentences compares them, in any order, with the
        // first four entries of lines.
        EXPECT_TRUE(std::is_permutation(said.begin() + 1, said.end() - 1, std::begin(t->lines)));
    }
    // Nepali writes the kHz in Devanagari digits, and French in ASCII digits.
    EXPECT_EQ(rec::khz_in("ne", 4400), "४४००");
    EXPECT_EQ(rec::khz_in("fr", 2900), "2900");
}

// With little room only the identification is said, whole; with more, the
// lines follow in their order.
TEST(ClipVoices, TheAnnouncementFillsItsRoom)
{
    const std::string name = "d-3049-01.mp3";
    std::vector<std::string> said = rec::announcement_sentences(name);
    // A one-second room still yields the whole identification, never a cut one.
    EXPECT_EQ(rec::announce(name, 1.0).text, said[0]);
    rec::announcement whole = rec::announce(name, 120.0);
    std::string all = said[0];
    for (size_t i = 1; i < said.size(); i++) all += " " + said[i];
    EXPECT_EQ(whole.text, all);
    // Half the full spoken length, in seconds, is the room for a partial announcement.
    double seconds = static_cast<double>(whole.spoken.size()) / rec::rate;
    rec::announcement part = rec::announce(name, seconds / 2);
    EXPECT_GT(part.text.size(), said[0].size());
    EXPECT_LT(part.text.size(), all.size());
    // The partial text must be a prefix of the full text.
    EXPECT_EQ(all.rfind(part.text, 0), 0u);
    EXPECT_LE(static_cast<double>(part.spoken.size()) / rec::rate, seconds / 2);
}

// What a clip speaks, before its radio path, is the synthesiser's rendering of
// its text in its voice; and the clip keeps its length.
TEST(ClipVoices, TheSpokenPartIsTheSynthesisersRenderingOfTheText)
{
    for (const char* name : {"d-3049-01.mp3", "cbg-26-01.mp3", "alg-327-01.mp3", "b-324-01l.mp3", "j-244-01.mp3"}) {
        SCOPED_TRACE(name);
        rec::clip c = rec::make_clip(name);
        EXPECT_EQ(c.said.speaker.language, rec::clip_language(name));
        ASSERT_FALSE(c.said.text.empty());
        rec::samples again = rec::speak(c.said.text, c.said.speaker);
        ASSERT_GT(again.size(), static_cast<size_t>(2 * rec::rate));
        // Speaking is repeatable: the same text and voice give identical samples.
        EXPECT_TRUE(again == c.said.spoken);
        // Another voice says the same text otherwise.
        rec::voice other = c.said.speaker;
        // Moving the pitch across 50, to 20 or 80, always gives a pitch different from the
        // original.
        other.pitch = other.pitch > 50 ? 20 : 80;
        EXPECT_FALSE(rec::speak(c.said.text, other) == c.said.spoken);
        double seconds = static_cast<double>(c.sound.size()) / rec::rate;
        EXPECT_GE(seconds, 15.0);
        EXPECT_LE(seconds, 40.0);
        // The spoken part is shorter than the clip that contains it.
        EXPECT_LT(static_cast<double>(c.said.spoken.size()) / rec::rate, seconds);
    }
}

}  // namespace
