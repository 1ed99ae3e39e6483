// Tuning steps and their wraps, the keys, the memories, the switches, the
// band dispatch and the front panel texts. No display: the window handle is
// null, so the panel writes go nowhere and only the receiver state is seen.
#include <algorithm>
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "fixed_clock.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/panel.h"
#include "receiver/receiver.h"
#include "receiver/resources.h"
#include "receiver/tuning.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"
#include "temp_dir.h"

namespace {

// No valid frequency gives -1 from freq / 1000: 1000 to 10000 kHz gives bands 1 to 10. So a band
// still at -1 after a call shows that nothing retuned.
const int NOT_TUNED = -1;  // band before any retune

// Runs in a fresh temporary directory (a retune may write wave files and the
// log) with sound recorded instead of played, and the receiver at rest.
class Receiver : public ::testing::Test {
protected:
    // The receiver state is global and shared by every test, so each one starts from the same rest
    // state. That is 5000 kHz (band 5 once retuned), scan, attenuator and filter off, hist, clips,
    // background and QRN on, sampling 4, and all twelve memories empty (0).
    void SetUp() override
    {
        char here[PATH_MAX];
        // Saves the starting directory so TearDown can return to it before the temporary directory
        // is removed. An ASSERT here ends the test if the path does not fit.
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        old_dir_ = here;
        dir_ = test_tmp::make_temp_dir("zelvarin-tuning-");
        ASSERT_FALSE(dir_.empty());
        ASSERT_EQ(chdir(dir_.c_str()), 0);
        // Recording starts before any test code runs, so every sound command a test causes is in
        // the log that sound_record_log returns.
        sound_record_start();
        freq = 5000;
        band = NOT_TUNED;
        scan = att = filter = 0;
        hist = clips = bkgnd = qrn = 1;
        sampling = 4;
        for (int& m : mem) m = 0;
    }
    void TearDown() override
    {
        // Debug is cleared first so that the close_files call here, and later tests, write no log
        // records.
        debug = 0;
        close_files();
        sound_record_stop();
        sound_record_clear();
        EXPECT_EQ(chdir(old_dir_.c_str()), 0);
        test_tmp::remove_temp_dir(dir_);
    }
    // Reads RX_LOG.TXT from the current temporary directory as one string. When the file is absent
    // the stream opens nothing and the result is empty.
    static std::string read_log()
    {
        std::ifstream in("RX_LOG.TXT");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string old_dir_, dir_;
};

// One stepped_freq expectation: the start frequency in kHz, the button id and the result.
struct step_case {
    int from;
    int button;
    int to;
};

TEST(TuningSteps, WrapToTheOtherEndOutsideTheirRange)
{
    // The 1 kHz steps may reach the bounds, but the 10, 100 and 1000 kHz steps must stay strictly
    // inside or they wrap. For example, 1001 down 1 gives 1000, while 1010 down 10 wraps to 10000
    // instead of reaching 1000. Likewise 9990 up 10 wraps to 1000 instead of giving 10000. 1500
    // down 1000 wraps to 10000 rather than 500.
    const step_case cases[] = {
        // Downwards: applied above the bound, else 10000.
        {1001, ID_DOWN_1K, 1000}, {1000, ID_DOWN_1K, 10000}, {10000, ID_DOWN_1K, 9999},
        {1011, ID_DOWN_10K, 1001}, {1010, ID_DOWN_10K, 10000},
        {1101, ID_DOWN_100K, 1001}, {1100, ID_DOWN_100K, 10000},
        {2001, ID_DOWN_1M, 1001}, {2000, ID_DOWN_1M, 10000}, {1500, ID_DOWN_1M, 10000},
        {10000, ID_DOWN_1M, 9000},
        // Upwards: applied up to the bound, else 1000.
        {9999, ID_UP_1K, 10000}, {10000, ID_UP_1K, 1000},
        {9989, ID_UP_10K, 9999}, {9990, ID_UP_10K, 1000},
        {9899, ID_UP_100K, 9999}, {9900, ID_UP_100K, 1000},
        {8999, ID_UP_1M, 9999}, {9000, ID_UP_1M, 1000}, {1000, ID_UP_1M, 2000},
        // Not a tuning button.
        {5000, ID_LOW, 5000}, {5000, ID_M1, 5000},
    };
    // The message names the button and the start, so a failing row can be found.
    for (const step_case& c : cases)
        EXPECT_EQ(stepped_freq(c.from, c.button), c.to) << "button " << c.button << " from " << c.from;
}

// Each of the six arrow and page keys must give exactly what stepped_freq gives for its button,
// wraps included. The start frequencies sit at and beside the wrap points. A return of 1 means the
// key was handled.
TEST_F(Receiver, KeysStepLikeTheirButtonsAndStopTheScan)
{
    const struct { unsigned key; int button; } keys[] = {
        {VK_LEFT, ID_DOWN_1K}, {VK_RIGHT, ID_UP_1K}, {VK_DOWN, ID_DOWN_10K},
        {VK_UP, ID_UP_10K}, {VK_NEXT, ID_DOWN_100K}, {VK_PRIOR, ID_UP_100K},
    };
    for (const auto& k : keys)
        for (int from : {1000, 1010, 1100, 4321, 9899, 9989, 9999, 10000}) {
            freq = from;
            scan = 1;
            // Band is reset each round so that band == freq / 1000 afterwards proves this key
            // press retuned.
            band = NOT_TUNED;
            EXPECT_EQ(tuning_key(k.key, nullptr), 1);
            EXPECT_EQ(freq, stepped_freq(from, k.button)) << "key " << k.key << " from " << from;
            EXPECT_EQ(scan, 0);
            EXPECT_EQ(band, freq / 1000) << "retuned";
        }
}

// Unhandled keys, 0 among them, return 0 and leave freq, scan and band as SetUp set them.
TEST_F(Receiver, OtherKeysDoNothing)
{
    scan = 1;
    for (unsigned key : {unsigned(VK_HOME), unsigned(VK_END), unsigned(VK_RETURN), unsigned(VK_SPACE), unsigned('A'), 0u}) {
        EXPECT_EQ(tuning_key(key, nullptr), 0);
        EXPECT_EQ(freq, 5000);
        EXPECT_EQ(scan, 1);
        EXPECT_EQ(band, NOT_TUNED);
    }
}

TEST_F(Receiver, TuningButtonRetunesAtTheWrappedFrequency)
{
    // The 1 kHz down step from the lower bound wraps to 10000, which retunes to band 10.
    freq = 1000;
    scan = 1;
    EXPECT_EQ(tuning_button(ID_DOWN_1K, nullptr), 1);
    EXPECT_EQ(freq, 10000);
    EXPECT_EQ(scan, 0);
    EXPECT_EQ(band, 10);  // no band plan for 10000 kHz
    // Scan is not a tuning button, so tuning_button reports it unhandled with 0.
    EXPECT_EQ(tuning_button(ID_SCAN, nullptr), 0);
}

// A slot holding 0 is empty. Pressing it stores the current frequency and stops the scan without
// retuning. The loop shows that only slot 0 changed, with the slots indexed 0 to 11.
TEST_F(Receiver, EmptyMemoryStoresAndStopsTheScanWithoutRetuning)
{
    freq = 7042;
    scan = 1;
    add_memory(0, nullptr);
    EXPECT_EQ(mem[0], 7042);
    EXPECT_EQ(scan, 0);
    EXPECT_EQ(freq, 7042);
    EXPECT_EQ(band, NOT_TUNED);
    for (int i = 1; i < 12; i++) EXPECT_EQ(mem[i], 0) << "memory " << i;

    // Pressed again it recalls and retunes.
    freq = 3000;
    add_memory(0, nullptr);
    EXPECT_EQ(freq, 7042);
    EXPECT_EQ(band, 7);
}

// Once slot 11 holds 3555, each further press recalls it instead of storing. Whatever freq was
// (8000 or either bound), freq returns to 3555, the scan stops and band 3 is retuned.
TEST_F(Receiver, StoredMemoryIsNeverOverwritten)
{
    freq = 3555;
    add_memory(11, nullptr);
    for (int other : {8000, 1000, 10000}) {
        freq = other;
        scan = 1;
        band = NOT_TUNED;
        add_memory(11, nullptr);
        EXPECT_EQ(mem[11], 3555);
        EXPECT_EQ(freq, 3555);
        EXPECT_EQ(scan, 0);
        EXPECT_EQ(band, 3);
    }
    // The other memories stay independent.
    freq = 9999;
    add_memory(5, nullptr);
    EXPECT_EQ(mem[5], 9999);
    EXPECT_EQ(mem[11], 3555);
}

// Each switch is pressed twice from SetUp's state. The off switches go 1 then 0, the on switches
// go 0 then 1, and sampling goes 4, 2, 4. Every switch but scan retunes at the unchanged 5000 kHz
// (band 5). Scan leaves band at NOT_TUNED.
TEST_F(Receiver, SwitchesToggleAndRetuneExceptScan)
{
    struct switch_case {
        int id;
        int* value;
        int first, second;  // after one and after two presses
        bool retunes;
    };
    const switch_case cases[] = {
        {ID_SCAN, &scan, 1, 0, false}, {ID_ATT, &att, 1, 0, true},     {ID_FLT, &filter, 1, 0, true},
        {ID_HIST, &hist, 0, 1, true},  {ID_CLIP, &clips, 0, 1, true},  {ID_BGND, &bkgnd, 0, 1, true},
        {ID_QRN, &qrn, 0, 1, true},    {ID_SMPL, &sampling, 2, 4, true},
    };
    for (const switch_case& c : cases) {
        for (int expected : {c.first, c.second}) {
            band = NOT_TUNED;
            // The button id travels in wParam of WM_COMMAND. The window is null.
            WndProc(nullptr, WM_COMMAND, static_cast<WPARAM>(c.id), 0);
            EXPECT_EQ(*c.value, expected) << "button " << c.id;
            EXPECT_EQ(freq, 5000);
            EXPECT_EQ(band, c.retunes ? 5 : NOT_TUNED) << "button " << c.id;
        }
    }
}

// LOW, MID and HIGH jump to 1000, 5000 and 10000 kHz from any frequency, stop the scan and retune.
TEST_F(Receiver, LowMidHighTuneAndStopTheScan)
{
    const struct { int id; int to; } cases[] = {{ID_LOW, 1000}, {ID_MID, 5000}, {ID_HIGH, 10000}};
    for (const auto& c : cases) {
        freq = 4321;
        scan = 1;
        WndProc(nullptr, WM_COMMAND, static_cast<WPARAM>(c.id), 0);
        EXPECT_EQ(freq, c.to);
        EXPECT_EQ(scan, 0);
        EXPECT_EQ(band, c.to / 1000);
    }
}

// With debug on, dsp_freq logs a band start record naming the megahertz, with the frequency in the
// record. 10000 kHz has no plan, so no band start record appears for it.
TEST_F(Receiver, BandDispatchRunsThePlanOfTheMegahertz)
{
    debug = 1;
    const struct { int f; const char* record; } cases[] = {
        {1000, "band start 1 MHz"}, {4321, "band start 4 MHz"}, {5999, "band start 5 MHz"},
        {9999, "band start 9 MHz"}, {10000, nullptr},
    };
    for (const auto& c : cases) {
        // The log is deleted before each case, so the searches only see records from this dsp_freq
        // call.
        std::remove("RX_LOG.TXT");
        freq = c.f;
        dsp_freq(nullptr);
        std::string log = read_log();
        if (c.record) {
            EXPECT_NE(log.find(std::string("Function: ") + c.record), std::string::npos) << c.f;
            EXPECT_NE(log.find("freq: " + std::to_string(c.f) + " "), std::string::npos) << c.f;
        } else {
            EXPECT_EQ(log.find("band start"), std::string::npos) << "no band plan at 10000 kHz";
        }
    }
}

// close_files deletes exactly RX010.WAV to RX019.WAV. RX009 and RX020 lie just outside the range,
// and rx010.wav differs only in case, so all three must survive.
TEST_F(Receiver, CloseFilesDeletesTheTenTemporaryNamesOnly)
{
    const char* keep[] = {"RX009.WAV", "RX020.WAV", "rx010.wav"};
    // "RX0" followed by 10 to 19 gives the ten slot names RX010 to RX019.
    for (int n = 10; n <= 19; n++) std::ofstream("RX0" + std::to_string(n) + ".WAV") << "x";
    for (const char* k : keep) std::ofstream(k) << "x";
    close_files();
    for (int n = 10; n <= 19; n++)
        EXPECT_FALSE(std::filesystem::exists("RX0" + std::to_string(n) + ".WAV")) << n;
    for (const char* k : keep) EXPECT_TRUE(std::filesystem::exists(k)) << k;
    close_files();  // names that are gone are no error
}

// OFF while scanning: the loop's scan step after the click must not retune
// and write slot files again once they have been deleted.
TEST_F(Receiver, OffWhileScanningEndsTheScan)
{
    scan = 1;
    std::ofstream("RX010.WAV") << "x";
    // ID_OFF both clears scan and deletes the slot files, so RX010.WAV is gone after the click.
    WndProc(nullptr, WM_COMMAND, static_cast<WPARAM>(ID_OFF), 0);
    EXPECT_EQ(scan, 0);
    EXPECT_FALSE(std::filesystem::exists("RX010.WAV"));
}

// The noise's command strings: at creation, at each notification, by QRN
// and at the end, each only while the noise switch allows it.
TEST_F(Receiver, NoiseCommandsFollowTheSwitch)
{
    // These are the exact command strings sent for the noise loop: open under the alias noise,
    // play with notify, rewind on each notification, and close by file name.
    const std::string open = "string: open fone/noise.wav alias noise", play = "string: play noise notify",
                      seek = "string: seek noise to start", close = "string: close fone/noise.wav";
    const struct {
        int qrn_before;
        unsigned message;
        WPARAM id;
        std::vector<std::string> first;  // the first commands sent
    } cases[] = {
        {1, WM_CREATE, 0, {open, play}},
        {0, WM_CREATE, 0, {}},
        {1, MM_MCINOTIFY, 0, {seek, play}},
        {0, MM_MCINOTIFY, 0, {}},
        {1, WM_COMMAND, ID_QRN, {close}},
        {0, WM_COMMAND, ID_QRN, {open, play}},
    };
    for (const auto& c : cases) {
        qrn = c.qrn_before;
        sound_record_clear();
        // Each case sets the switch before the message. WM_CREATE and MM_MCINOTIFY only send their
        // commands with QRN on. ID_QRN toggles, so QRN on closes the noise and QRN off opens and
        // plays it.
        WndProc(nullptr, c.message, c.id, 0);
        const std::vector<std::string>& got = sound_record_log();
        std::vector<std::string> strings;
        for (const std::string& line : got)
            if (line.rfind("string: ", 0) == 0 && line.find("noise") != std::string::npos) strings.push_back(line);
        EXPECT_EQ(strings, c.first) << "message " << c.message << " with qrn " << c.qrn_before;
        if (!c.first.empty()) {
            ASSERT_GE(got.size(), c.first.size());
            // The noise commands must also be the very first entries of the whole record log,
            // before any other sound entry.
            EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + c.first.size()), c.first)
                << "sent first, message " << c.message;
        }
    }
}

// One record: every field in its place, the clock read afresh into the
// record alone (the clock record `t` stays as the window thread left it).
TEST_F(Receiver, DebugRecordLayout)
{
    debug = 1;
    // The clock is fixed at 13:07:05.42 and t is zeroed. Checking t afterwards shows that Log
    // reads the clock into its own record without writing t.
    fix_utc(2026, 3, 4, 13, 7, 5, 42, 3);
    t = system_time{};
    freq = 7042;
    spd = 20, ton = 1234, qsa = 3, qrh = 1, rto = 0, _f1 = 1, sz = 0, hand = 1, spacing = 2;
    Log("Fn", "Some info", 77);
    fix_clock(nullptr);
    EXPECT_EQ(t.wHour, 0);
    EXPECT_EQ(t.wMilliseconds, 0);

    std::string log = read_log();
    size_t at = log.find("Ticks:");
    ASSERT_NE(at, std::string::npos);
    // Ticks is the only value not fixed by the test. It is cut out between "Ticks:" (six
    // characters) and the next space and spliced into the expected text. Every other byte must
    // match, including the double spaces and the final newline.
    std::string ticks = log.substr(at + 6, log.find(' ', at) - at - 6);
    EXPECT_EQ(log, "\n Function: Fn \n Info: Some info \n Time: 13:07:05:42  Ticks:" + ticks +
                       " \n freq: 7042  \n spd: 20  \n ton: 1234 \n qsa: 3 \n qrh: 1 \n rto: 0 \n f1: 1 \n"
                       " sz: 0 \n hand: 1 \n  spacing: 2 \n additional param: 77\n");
}

TEST_F(Receiver, DiagnosticRecordsAndTheEmptyRecordingFile)
{
    // With the switch off nothing reaches the log.
    Log("Fn", "", 0);
    // With debug 0, none of the four diagnostics creates RX_LOG.TXT.
    get_statistics();
    List_Resources();
    Error_Code(110);
    EXPECT_FALSE(std::filesystem::exists("RX_LOG.TXT"));

    debug = 1;
    get_statistics();
    char statistics[128];
    // The expected statistics record is built from the version macros, and the resource counts are
    // fixed at 2717 and 76.
    std::snprintf(statistics, sizeof statistics,
                  "\n RX1 Version: %d.%02d\n Resource statistics\n Background: 2717\n Beacons: 76",
                  ZELVARIN_VERSION_MAJOR, ZELVARIN_VERSION_MINOR);
    EXPECT_EQ(read_log(), statistics);

    std::remove("RX_LOG.TXT");
    List_Resources();
    std::string list = read_log();
    // rfind with position 0 tests that the list starts with this text. Vessel rows are numbered
    // with four digits from 0000, and 1856 is the last, so there are 1857 rows.
    EXPECT_EQ(list.rfind("\n Main Vessel Database\n\n 0000  PIXY MARZO/2ETI8 \n 0001  ", 0), 0u);
    EXPECT_NE(list.find("\n 1856  "), std::string::npos);
    EXPECT_EQ(list.find("\n 1857  "), std::string::npos);
    // Then the amateur rows and the two blocks of navy table counts.
    size_t amateur_at = list.find("\n Amateur Database\n");
    ASSERT_NE(amateur_at, std::string::npos);
    EXPECT_NE(list.find("\n 0591  ", amateur_at), std::string::npos);
    size_t navies = list.find("\n Navies\n"), russian = list.find("\n Russian Navy\n");
    ASSERT_NE(navies, std::string::npos);
    ASSERT_NE(russian, std::string::npos);
    // Each block counts its newlines: two for its heading and one for each table row, since every
    // row starts with a newline. That gives 17 navy rows and 13 Russian navy rows.
    auto lines = [](const std::string& block) { return std::count(block.begin(), block.end(), '\n'); };
    EXPECT_EQ(lines(list.substr(navies, russian - navies)), 2 + 17);
    EXPECT_EQ(lines(list.substr(russian)), 2 + 13);
    EXPECT_NE(list.find("\n RIW    25"), std::string::npos);

    // Named by the frequency and the UTC minute; written whatever the switch.
    debug = 0;
    fix_utc(2026, 3, 4, 5, 6, 7, 8, 3);
    t = system_time{};
    freq = 700;
    // save_file writes even with debug off. The name is the frequency padded to five digits,
    // "kHz_", and the fixed UTC minute as year, month, day, hour and minute digits. The file is
    // empty here, size 0.
    save_file();
    fix_clock(nullptr);
    EXPECT_TRUE(std::filesystem::exists("00700kHz_202603040506.wav"));
    EXPECT_EQ(std::filesystem::file_size("00700kHz_202603040506.wav"), 0u);
}

// first_frequency is random, so 400 draws per hour must stay inside the range for that hour. They
// must also spread over more than half of it, which shows the draws really vary. Hours 6 to 17
// give 6000 to 9999, all other hours 2000 to 6999. The cases sit on both sides of the 5/6 and
// 17/18 changes.
TEST(FirstFrequency, DayAndNightRanges)
{
    const struct { int hour; int low, high; } cases[] = {
        {0, 2000, 6999}, {5, 2000, 6999}, {6, 6000, 9999}, {12, 6000, 9999},
        {17, 6000, 9999}, {18, 2000, 6999}, {23, 2000, 6999},
    };
    for (const auto& c : cases) {
        fix_utc(2026, 12, 15, c.hour, 30, 0, 0, 2);
        int lowest = 100000, highest = 0;
        for (int i = 0; i < 400; i++) {
            int f = first_frequency();
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
        }
        EXPECT_GE(lowest, c.low) << "hour " << c.hour;
        EXPECT_LE(highest, c.high) << "hour " << c.hour;
        EXPECT_GT(highest - lowest, (c.high - c.low) / 2) << "spread at hour " << c.hour;
    }
    fix_clock(nullptr);
}

TEST(FrontPanel, FrequencyAndMeterTexts)
{
    char text[32];
    // The text is three spaces, the frequency, ".0" and " kHz". The five-digit 10000 simply makes
    // it one character longer.
    freq_text(7042, text, sizeof text);
    EXPECT_STREQ(text, "   7042.0 kHz");
    freq_text(10000, text, sizeof text);
    EXPECT_STREQ(text, "   10000.0 kHz");

    const struct { int strength; const char* field; } meters[] = {
        {0, "     "}, {1, ">    "}, {3, ">>>  "}, {5, ">>>>>"}, {6, ">>>>>"}, {-1, "     "},
    };
    // The meter is five characters plus the terminator. Strength gives one '>' per unit, is capped
    // at five, and blanks the field at zero or below.
    char field[6];
    for (const auto& m : meters) {
        meter_text(m.strength, field);
        EXPECT_STREQ(field, m.field) << m.strength;
    }
    qsa = 4;
    // Clearing the S-meter also resets the global qsa to 0.
    clr_smetr(nullptr);
    EXPECT_EQ(qsa, 0);
}

}  // namespace
