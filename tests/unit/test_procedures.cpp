/*
 * Tests the traffic procedures by fixing the UTC clock, calling a procedure and reading back the
 * send stack: send_call counts closed signals, send_len and slot/plain give each slot's text, and
 * the per-signal tables (spd_table, ton_table, qsa_table, rto_table, hand_table, f1_table,
 * spark_table) hold the keying each signal was queued with. Many procedures choose their branch
 * from the parity of the second or the millisecond, so each case picks clock values that force one
 * branch. Random outputs are checked over many draws by counting outcomes against fixed bounds.
 * The parse_qsk helper reads back qtc_qsk's output as the point where the error begins and the
 * text sent again after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "platform/sound.h"
#include "receiver/receiver.h"
#include "schedule/schedule.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"
#include "traffic_test_util.h"

namespace {

using namespace traffic_test;

// Each test starts from the same state: hist on, the clock fixed at 09:30:14.501, an empty send
// stack, and stn() already called. TearDown releases the fixed clock so later suites see real
// time.
class Procedures : public ::testing::Test {
protected:
    void SetUp() override
    {
        hist = 1;
        fix_utc(2026, 12, 7, 9, 30, 14, 501);
        clear_send_stack();
        stn();
    }
    void TearDown() override
    {
        fix_clock(nullptr);
        hist = 1;
        // A carrier is written in the working directory: it goes once written.
        wave_files_written();
        delete_file(slot_file_name(CARRIER_FILE));
    }

};

// The cases sit on each side of every switch: GN up to 05:59 and again from 22:00, including
// midnight; GM from 06:00; GA from 12:00; GE from 18:00. The greeting is read from str2.
// french_hello switches from BJR to BSR at 18:00.
TEST_F(Procedures, HelloAtTheHourBoundaries)
{
    struct Case { int hour, minute; const char* greeting; };
    const Case cases[] = {
        {5, 59, "GN"}, {6, 0, "GM"}, {11, 59, "GM"}, {12, 0, "GA"},
        {17, 59, "GA"}, {18, 0, "GE"}, {21, 59, "GE"}, {22, 0, "GN"}, {0, 0, "GN"},
    };
    for (const Case& c : cases) {
        fix_utc(2026, 12, 7, c.hour, c.minute);
        hello();
        EXPECT_STREQ(str2, c.greeting) << c.hour << ":" << c.minute;
    }
    fix_utc(2026, 12, 7, 17, 59);
    french_hello();
    EXPECT_STREQ(str2, "BJR");
    fix_utc(2026, 12, 7, 18, 0);
    french_hello();
    EXPECT_STREQ(str2, "BSR");
}

// qsa_exchange picks its form from the second. On an odd second (13) it adds nothing, not even
// open text. On a multiple of ten (20) it writes only the call and does not close it. On another
// even second (14) it sends the whole exchange as one closed signal and leaves slot 1 empty.
TEST_F(Procedures, QsaExchangeBySecond)
{
    fix_utc(2026, 12, 7, 9, 0, 13, 501);  // odd second: nothing at all
    qsa_exchange("ABC", "XYZ", 2);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);

    fix_utc(2026, 12, 7, 9, 0, 20, 501);  // multiple of 10: the call stays open
    qsa_exchange("ABC", "XYZ", 2);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(plain(slot(0)), "ABC ABC DE XYZ XYZ K   ");

    clear_send_stack();
    fix_utc(2026, 12, 7, 9, 0, 14, 501);
    qsa_exchange("ABC", "XYZ", 2);
    ASSERT_EQ(send_call, 1);
    std::string text = plain(slot(0));
    EXPECT_EQ(text.rfind("ABC ABC DE XYZ XYZ K   ", 0), 0u) << text;
    EXPECT_NE(text.find("XYZ DE ABC GM K   "), std::string::npos) << text;
    // The strength is drawn as 3 or 4, and it must appear both in the first answer (after GM) and
    // in the later one (after a pause).
    bool first = text.find("GM QSA3 K   ") != std::string::npos || text.find("GM QSA4 K   ") != std::string::npos;
    bool second = text.find("   QSA3 K   ") != std::string::npos || text.find("   QSA4 K   ") != std::string::npos;
    EXPECT_TRUE(first && second) << text;
    EXPECT_NE(text.find("OK HR QRU 73 ]   OK NIL 73 ] ee   ee   "), std::string::npos) << text;
    EXPECT_EQ(send_len[1], 0);
}

TEST_F(Procedures, QsaExchangeCallByMode)
{
    struct Case { int mode; const char* call; };
    // Mode 0 says each call once; 2 says both twice; 3 says the called station three times and the
    // caller twice; 4 says both three times; 200 is the three-and-three form with V in place of
    // DE.
    const Case cases[] = {
        {0, "ABC DE XYZ K   "},
        {2, "ABC ABC DE XYZ XYZ K   "},
        {3, "ABC ABC ABC DE XYZ XYZ K   "},
        {4, "ABC ABC ABC DE XYZ XYZ XYZ K   "},
        {200, "ABC ABC ABC V XYZ XYZ XYZ K   "},
    };
    fix_utc(2026, 12, 7, 9, 0, 40, 501);  // multiple of 10: only the call, left open
    for (const Case& c : cases) {
        clear_send_stack();
        qsa_exchange("ABC", "XYZ", c.mode);
        EXPECT_EQ(send_call, 0) << c.mode;
        EXPECT_EQ(plain(slot(0)), c.call) << c.mode;
    }
}

TEST_F(Procedures, QsaExchangeVForm)
{
    fix_utc(2026, 12, 7, 9, 0, 14, 501);
    qsa_exchange("ABC", "XYZ", 200);
    ASSERT_EQ(send_call, 1);
    std::string text = plain(slot(0));
    EXPECT_EQ(text.rfind("ABC ABC ABC V XYZ XYZ XYZ K   ", 0), 0u) << text;
    EXPECT_NE(text.find("XYZ V ABC K   ABC V XYZ X257 K   XYZ V ABC OK X257 K   OK ] EE   ] EE   ee   "),
              std::string::npos)
        << text;
}

// The arguments are str and str2 themselves, so the call must be read before hello() overwrites
// str2. The blank in "DHJ " carries through, giving the double blank after DHJ.
TEST_F(Procedures, QsaExchangeKeepsACallHeldInTheSharedBuffers)
{
    fix_utc(2026, 12, 7, 9, 0, 20, 501);
    std::strcpy(str, "DHJ ");
    std::strcpy(str2, "K7W");  // as nato_call3 leaves it; hello() rewrites str2
    qsa_exchange(str, str2, 0);
    EXPECT_EQ(plain(slot(0)), "DHJ  DE K7W K   ");
}

// clg_cond writes its text into str. For modes up to 4, the mode sets the repetitions; 102 to 104
// repeat like 2 to 4 with doubled blanks; 200 uses V and ends with "+" instead of K. Every case is
// hand keyed and queued as one signal.
TEST_F(Procedures, ClgCondModes)
{
    struct Case { int mode; const char* text; };
    const Case cases[] = {
        {0, "AB DE CD K"},
        {1, "AB AB DE CD K"},
        {2, "AB AB DE CD CD K"},
        {3, "AB AB AB DE CD CD K"},
        {4, "AB AB AB DE CD CD CD K"},
        {102, "AB  AB  DE  CD  CD K"},
        {103, "AB  AB  AB  DE  CD  CD K"},
        {104, "AB  AB  AB  DE  CD  CD  CD K"},
        {200, "AB AB V CD CD +"},
    };
    fix_utc(2026, 12, 7, 9, 0, 14, 501);  // odd milliseconds: the text is carried
    for (const Case& c : cases) {
        clear_send_stack();
        clg_cond("AB", "CD", c.mode);
        EXPECT_STREQ(str, c.text) << c.mode;
        ASSERT_EQ(send_call, 1) << c.mode;
        EXPECT_NE(slot(0).find(c.text), std::string::npos) << c.mode;
        EXPECT_EQ(hand_table[0], 1);
    }
    // At an even millisecond the signal is still queued but carries none of the call text.
    fix_utc(2026, 12, 7, 9, 0, 14, 500);  // even: the text is dropped, the signal still queued
    clear_send_stack();
    clg_cond("AB", "CD", 2);
    EXPECT_EQ(send_call, 1);
    EXPECT_EQ(slot(0).find("AB"), std::string::npos);
}

// clg_cond_par should add nothing in 21 of 32 runs: 3200 × 21 / 32 = 2100, and the bounds accept
// 1941 to 2259. That is about six standard deviations either way, since sqrt(3200 × 21/32 × 11/32)
// ≈ 27.
TEST_F(Procedures, ClgCondParRate)
{
    const int runs = 3200;
    int nothing = 0;
    for (int i = 0; i < runs; i++) {
        clear_send_stack();
        clg_cond_par("AB", "CD", 3, 3);
        if (send_call == 0) {
            nothing++;
            EXPECT_EQ(send_len[0], 0);
        }
    }
    // 21 of 32.
    EXPECT_GT(nothing, runs * 21 / 32 - 160);
    EXPECT_LT(nothing, runs * 21 / 32 + 160);
}

TEST_F(Procedures, SendSparkOnlyWithHist)
{
    // The text already open in the slot is taken into the spark signal, followed by a pause of 30,
    // when hist is set. With hist 0, send_spark changes nothing.
    send("QRV ");
    hist = 0;
    send_spark("VVV");
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(slot(0), "QRV ");

    hist = 1;
    send_spark("VVV");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spark_table[0], 1);
    EXPECT_EQ(slot(0).rfind("QRV " + pauses(30) + "VVV", 0), 0u);
}

// At second 7 send_vvv adds nothing. At second 9 it sends a run of 3 to 12 V's, the doubled call
// and QSA?. An odd millisecond adds a second run starting with VVV before " K"; an even one puts "
// K" right after. The closing pause is 45 when the signal was bug keyed (rto nonzero), otherwise
// 5.
TEST_F(Procedures, SendVvvBySecond)
{
    fix_utc(2026, 12, 7, 9, 0, 7, 501);
    send_vvv("ABC");
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);

    for (int ms : {500, 501}) {
        clear_send_stack();
        fix_utc(2026, 12, 7, 9, 0, 9, ms);
        send_vvv("ABC");
        ASSERT_EQ(send_call, 1);
        std::string text = slot(0);
        size_t v = text.find_first_not_of('V');
        EXPECT_GE(v, 3u);
        EXPECT_LE(v, 12u);
        EXPECT_EQ(text.substr(v, 14), " ABC ABC QSA? ");
        std::string after = text.substr(v + 14);
        size_t k = after.find(" K");
        ASSERT_NE(k, std::string::npos);
        if (ms & 1) {
            EXPECT_GE(k, 4u) << "a second V run";
            EXPECT_EQ(after.substr(0, 3), "VVV");
        } else {
            EXPECT_EQ(k, 0u);
        }
        int closing = (rto_table[0] != 0) ? 45 : 5;
        EXPECT_EQ(after.substr(k + 2), pauses(closing));
    }
}

TEST_F(Procedures, VvvRunLengths)
{
    size_t shortest = 99, longest = 0;
    // Over 2000 draws, vvv always leaves only V's plus one trailing blank in str, and both ends of
    // the 3 to 12 range must turn up.
    for (int i = 0; i < 2000; i++) {
        vvv();
        size_t n = std::strlen(str);
        ASSERT_EQ(str[n - 1], ' ');
        ASSERT_EQ(std::string(str, n - 1).find_first_not_of('V'), std::string::npos);
        shortest = std::min(shortest, n - 1);
        longest = std::max(longest, n - 1);
    }
    EXPECT_EQ(shortest, 3u);
    EXPECT_EQ(longest, 12u);
}

// ts keeps the caller's qsa but fixes speed 24 and tone 1000. ts2 also keeps the caller's tone
// (900 here) and adds a station and "TIME" header. ts3 uses speed 12 and tone 1400, with five
// blocks of 50 E's, each followed by the station twice.
TEST_F(Procedures, TimeSignals)
{
    qsa = 4;
    ts();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 24);
    EXPECT_EQ(ton_table[0], 1000);
    EXPECT_EQ(qsa_table[0], 4);
    std::string e100;
    for (int i = 0; i < 100; i++) e100 += "E    ";
    EXPECT_EQ(slot(0), e100 + pauses(5));

    qsa = 2;
    ton = 900;
    ts2("DCF");
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(spd_table[1], 24);
    EXPECT_EQ(ton_table[1], 900);
    EXPECT_EQ(slot(1), "DCF  TIME  " + e100 + pauses(5));

    ts3("MSF");
    ASSERT_EQ(send_call, 3);
    EXPECT_EQ(spd_table[2], 12);
    EXPECT_EQ(ton_table[2], 1400);
    std::string block;
    for (int i = 0; i < 50; i++) block += "E  ";
    block += "      MSF MSF  ";
    std::string expected;
    for (int i = 0; i < 5; i++) expected += block;
    EXPECT_EQ(slot(2), expected + pauses(5));
}

// The open slot grows only by count copies. A count of 0 or a negative count adds nothing, and no
// signal is closed.
TEST_F(Procedures, SendTimesAppendsOnly)
{
    send_times("CQ ", 3);
    send_times("X", 0);
    send_times("X", -2);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(slot(0), "CQ CQ CQ ");
}

// With ton 1000, f1 sets _f1 and gives ton2 = 1500. ss and hs set spacing to 1 and 3. Over 500
// draws bug keeps rto within 0..39, and bug_off resets it to 0.
TEST_F(Procedures, KeyingSwitches)
{
    ton = 1000;
    f1();
    EXPECT_EQ(_f1, 1);
    EXPECT_EQ(ton2, 1500);
    ss();
    EXPECT_EQ(spacing, 1);
    hs();
    EXPECT_EQ(spacing, 3);
    for (int i = 0; i < 500; i++) {
        bug();
        ASSERT_GE(rto, 0);
        ASSERT_LT(rto, 40);
    }
    bug_off();
    EXPECT_EQ(rto, 0);
}

TEST_F(Procedures, ConditionalSignalsEndOneSignal)
{
    fix_utc(2026, 12, 7, 9, 0, 14, 501);
    struct Case { void (*fn)(const char*); bool f1; };
    const Case cases[] = {
        {send_cond_bug, false}, {send_cond_f1, true}, {send_cond_bug_f1, true},
        {send_stack_f1, true}, {send_still_f1, true},
    };
    // Each conditional sender closes exactly one signal containing the text. f1_table is 0 only
    // for send_cond_bug. send_cond_bug_vvv closes two signals.
    for (const Case& c : cases) {
        clear_send_stack();
        c.fn("TEST");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(f1_table[0], c.f1 ? 1 : 0);
        EXPECT_NE(slot(0).find("TEST"), std::string::npos);
    }
    clear_send_stack();
    random_vvv_bug();
    EXPECT_EQ(send_call, 1);
    clear_send_stack();
    send_cond_bug_vvv("TEST");
    EXPECT_EQ(send_call, 2);
}

// Over 200 draws rto is drawn in 0..39, so a zero bug setting should come up about once in 40.
// More than 180 draws must be bug keyed. The text may start with blanks, but the first other sign
// is the V run.
TEST_F(Procedures, RandomVvvBugIsBugKeyed)
{
    fix_utc(2026, 12, 7, 9, 0, 14, 501);  // odd milliseconds: the V run is carried
    int bugged = 0;
    for (int i = 0; i < 200; i++) {
        clear_send_stack();
        random_vvv_bug();
        ASSERT_EQ(send_call, 1);
        ASSERT_LT(rto_table[0], 40);
        bugged += rto_table[0] != 0;
        EXPECT_EQ(hand_table[0], 1);
        std::string text = slot(0);
        size_t v = text.find('V');
        ASSERT_NE(v, std::string::npos);
        EXPECT_EQ(text.find_first_not_of(' '), v);
    }
    EXPECT_GT(bugged, 180) << "rto 0 only once in 40";
}

// Ten words, with no "II" and no '"' in them.
const std::string ten_words = "ALFA BRAVO CHARLY DELTA ECHO FOXTROT GOLF HOTEL JULY KEY";

// Where the error begins and what is resent after it.
struct Qsk {
    size_t cut;
    std::string resent;
};

// The error marker is either "II II    " (9 chars) or a quote mark and four blanks (5 chars),
// whichever comes first. The cut lies 5 chars before the marker: one wrong sign, then four blanks.
// For example, a marker at 25 gives cut 20, with the wrong sign at 20 and blanks at 21 to 24. If
// there is no marker, or it sits below 5, npos is returned.
Qsk parse_qsk(const std::string& out)
{
    size_t m = out.find("II II    ");
    size_t mlen = 9;
    size_t q = out.find("\"    ");
    if (q != std::string::npos && (m == std::string::npos || q < m)) {
        m = q;
        mlen = 5;
    }
    if (m == std::string::npos || m < 5) return {std::string::npos, ""};
    return {m - 5, out.substr(m + mlen)};
}

// The text before the cut is sent unchanged. After the marker, sending resumes at the blank before
// the word preceding the cut word. A cut inside FOXTROT therefore resends from " ECHO". A cut
// before CHARLY has fewer than two blanks before it, so the whole text is resent. The loop ends
// early once both cases are seen.
TEST_F(Procedures, QtcQskResumesAtTheBlankBeforeTheWordBeforeTheCut)
{
    const size_t sixth = ten_words.find("FOXTROT");
    const size_t fifth_blank = ten_words.find(" ECHO");
    const size_t third = ten_words.find("CHARLY");
    bool inside_sixth = false, early = false;
    for (int i = 0; i < 3000 && !(inside_sixth && early); i++) {
        clear_send_stack();
        qtc_qsk(ten_words.c_str());
        ASSERT_EQ(send_call, 0);
        std::string out = slot(0);
        Qsk q = parse_qsk(out);
        ASSERT_NE(q.cut, std::string::npos) << out;
        ASSERT_EQ(out.substr(0, q.cut), ten_words.substr(0, q.cut));
        EXPECT_GE(out[q.cut], 'A');
        EXPECT_LE(out[q.cut], 'Z');
        EXPECT_EQ(out.substr(q.cut + 1, 4), "    ");
        if (q.cut > sixth && q.cut <= sixth + 7) {
            inside_sixth = true;
            EXPECT_EQ(q.resent, ten_words.substr(fifth_blank)) << q.cut;
        }
        if (q.cut < third) {
            early = true;  // fewer than two blanks before the cut
            EXPECT_EQ(q.resent, ten_words) << q.cut;
        }
        // The cut never lands in the last two characters, so some text always follows the error.
        ASSERT_LT(q.cut, ten_words.size() - 2);
    }
    EXPECT_TRUE(inside_sixth);
    EXPECT_TRUE(early);
    // qtc_qsk leaves the text it was given in str2.
    EXPECT_EQ(std::string(str2), ten_words);
}

TEST_F(Procedures, QtcQskStaysInsideShortTexts)
{
    // For these short texts, including the empty one, the cut stays within the text and the whole
    // text is resent after the marker.
    for (const char* text : {"", "A", "AB", "ABC", "AB D"}) {
        clear_send_stack();
        qtc_qsk(text);
        std::string out = slot(0);
        Qsk q = parse_qsk(out);
        ASSERT_NE(q.cut, std::string::npos) << text;
        EXPECT_LE(q.cut, std::strlen(text));
        EXPECT_EQ(q.resent, std::string(text)) << text;
    }
}

TEST_F(Procedures, QtcQskOfTheSharedBuffer)
{
    // The input is str2, which qtc_qsk also writes, so the copy up to the cut must still match the
    // original words. The resent part must also be a tail of them.
    std::strcpy(str2, ten_words.c_str());
    qtc_qsk(str2);
    Qsk q = parse_qsk(slot(0));
    ASSERT_NE(q.cut, std::string::npos);
    EXPECT_EQ(slot(0).substr(0, q.cut), ten_words.substr(0, q.cut));
    EXPECT_EQ(ten_words.substr(ten_words.size() - q.resent.size()), q.resent);
}

// tuning2 only appends to the open slot. Each call adds a parameter block with its own tone, five
// 0x04 bytes, a block restoring the caller's voice, then pauses(n). It closes no signal and leaves
// ton, spd and qsa as they were.
TEST_F(Procedures, Tuning2StaysInThePass)
{
    sound_record_start();
    fix_utc(2026, 12, 7, 9, 0, 14, 501);
    // A carrier and a recording that earlier entries of the pass started.
    n0n(1000);
    fax(120, 576);
    wave_files_written();  // the carrier is looped on the slot file worker
    sound_record_clear();
    send("AB DE CD ");
    int keep_ton = ton, keep_spd = spd, keep_qsa = qsa;
    tuning2(keep_ton, 5);
    for (int tone : {550, 600, 650, 700}) tuning2(tone, 1);
    send("K");
    sound_record_stop();

    // No retune: the stack, the open slot and the voice are as they were.
    EXPECT_EQ(send_call, 0);
    std::string text = slot(0);
    EXPECT_EQ(text.rfind("AB DE CD ", 0), 0u);
    EXPECT_EQ(ton, keep_ton);
    EXPECT_EQ(spd, keep_spd);
    EXPECT_EQ(qsa, keep_qsa);

    // Each carrier: a tone block at its tone, dashes, the voice again, the pause.
    std::string voice = {0x01, static_cast<char>(keep_spd), 0x02, static_cast<char>(keep_ton & 0xFF),
                         static_cast<char>(keep_ton >> 8), 0x03, static_cast<char>(keep_qsa)};
    // 9 is the length of "AB DE CD ", the open text written before the first tuning2.
    size_t pos = 9;
    struct Step { int tone, n; };
    for (Step s : {Step{keep_ton, 5}, Step{550, 1}, Step{600, 1}, Step{650, 1}, Step{700, 1}}) {
        std::string carrier = {0x01, static_cast<char>(keep_spd), 0x02, static_cast<char>(s.tone & 0xFF),
                               static_cast<char>(s.tone >> 8), 0x03, static_cast<char>(keep_qsa)};
        std::string expected = carrier + "\x04\x04\x04\x04\x04" + voice + pauses(s.n);
        ASSERT_EQ(text.substr(pos, expected.size()), expected) << s.tone;
        pos += expected.size();
    }
    EXPECT_EQ(text.substr(pos), "K");

    // Nothing is stopped, closed or started: the carrier and the recording play on.
    EXPECT_TRUE(sound_record_log().empty());
}

TEST_F(Procedures, StationLists)
{
    // With three entries and with zero entries, none of the list procedures adds text, closes a
    // signal or alters str.
    static const char table[3][5] = {"ABCD", "EFGH", "IJKL"};
    std::strcpy(str, "KEEP");
    stn_list(table[0], 3);
    stn_list_cond(table[0], 3);
    stn_list_cond_par(table[0], 3);
    stn_list_cond_par(table[0], 0);
    EXPECT_STREQ(str, "KEEP");
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
}

TEST_F(Procedures, QsaQraQsoIsOneSignal)
{
    // The whole question-and-answer exchange, including both operator names, is queued as a single
    // closed signal.
    qsa_qra_qso("ABC", "XYZ", "JAN", "PIET");
    ASSERT_EQ(send_call, 1);
    std::string text = plain(slot(0));
    EXPECT_EQ(text.rfind("ABC DE XYZ QSA? K", 0), 0u) << text;
    EXPECT_NE(text.find("OP PIET"), std::string::npos);
    EXPECT_NE(text.find("OP JAN"), std::string::npos);
}

}  // namespace
