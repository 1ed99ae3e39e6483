// DX and pile-ups, contests, special events, the club contest, CQ DX and QRP
// calls, the propagation bulletin, the beacon network and the expedition.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/send_stack.h"
#include "platform/kernel.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "stations/services/amateur_dx.h"
#include "stations/services/amateur_qso.h"
#include "station_test_util.h"
#include "traffic_test_util.h"

using namespace station_test;
using namespace traffic_test;

namespace {

// The tone blocks of a slot text, in order.
std::vector<int> tones(const std::string& s)
{
    std::vector<int> out;
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Bytes 0x01 and 0x03 each carry one argument byte, which is skipped. Byte 0x02 carries a
        // two-byte tone, low byte first. For example, 0x02 0x00 0x06 gives 0x0600 = 1536.
        if (c == 0x01 || c == 0x03) i += 1;
        else if (c == 0x02) {
            out.push_back(static_cast<unsigned char>(s[i + 1]) | static_cast<unsigned char>(s[i + 2]) << 8);
            i += 2;
        }
    }
    return out;
}

// Searches only the first AMATEUR_DRAWN rows of amateur and returns the first matching index. A
// call outside the drawn rows gives -1, the same as an unknown call.
int amateur_row(const std::string& call)
{
    for (int i = 0; i < AMATEUR_DRAWN; i++)
        if (call == amateur[i]) return i;
    return -1;
}



class AmateurDx : public ::testing::Test {
protected:
    // Every test starts from the same frequency, pinned clock and fresh draws, so drawn calls and
    // lengths repeat from run to run.
    void SetUp() override
    {
        freq = 3510;
        fix_utc(2026, 12, 7, 14, 22, 16, 4);
        fresh_draws(52183, 11);
    }
    void TearDown() override { fix_clock(nullptr); }
};

// ---- data ------------------------------------------------------------------

TEST(AmateurDxTables, FormsAndCounts)
{
    // One set is shared by all five tables, so a call that appears in two different tables fails
    // just like a repeat within one table.
    std::set<std::string> seen;
    for (int i = 0; i < DX_ROWS; i++) {
        EXPECT_GT(std::strlen(dx[i]), 2u);
        EXPECT_LE(std::strlen(dx[i]), 9u);
        EXPECT_TRUE(seen.insert(dx[i]).second) << dx[i];
    }
    for (int i = 0; i < CONTEST_ROWS; i++) {
        size_t n = std::strlen(contest[i]);
        EXPECT_TRUE(n >= 3 && n <= 5) << contest[i];
        EXPECT_TRUE(seen.insert(contest[i]).second) << contest[i];
    }
    for (int i = 0; i < QRP_ROWS; i++) EXPECT_TRUE(seen.insert(amateur_qrp[i]).second) << amateur_qrp[i];
    for (int i = 0; i < EVENT_ROWS; i++) {
        size_t n = std::strlen(spe_evnt[i]);
        EXPECT_TRUE(n >= 3 && n <= 8) << spe_evnt[i];
        // Each event must have a non-empty QSL manager, because the event CQ prints it after "QSL
        // VIA".
        EXPECT_TRUE(spe_qsl[i][0]);
        EXPECT_TRUE(seen.insert(spe_evnt[i]).second) << spe_evnt[i];
    }
    // Club calls are SP, then a call-area digit from 1 to 9, then exactly three letters.
    const std::regex club("^SP[1-9][A-Z]{3}$");
    for (int i = 0; i < SPK_ROWS; i++) {
        EXPECT_TRUE(std::regex_match(std::string(spk_cs[i]), club)) << spk_cs[i];
        EXPECT_EQ(std::strlen(spk_wj[i]), 2u);
        EXPECT_TRUE(seen.insert(spk_cs[i]).second) << spk_cs[i];
        // Index 2 is the call-area digit, so the table must be grouped by area in rising order.
        if (i > 0) {
            EXPECT_LE(spk_cs[i - 1][2], spk_cs[i][2]) << "call-area order at " << i;
        }
    }
}

TEST(AmateurDxTables, Bulletins)
{
    EXPECT_EQ(std::strlen(bulletin_a), 327u);
    EXPECT_EQ(std::strlen(bulletin_b), 335u);
    for (const char* b : {bulletin_a, bulletin_b}) {
        // The conversion letters must match, in order, the eight arguments given to snprintf in
        // PropagationBulletinAndBeacon: day, month, hour, minute, day, month, day, month.
        EXPECT_EQ(conversions(b), "dsdddsds");
        // rfind with start 0 returns 0 only when the bulletin begins with this header.
        EXPECT_EQ(std::string(b).rfind("INFO CONDS %02d %s %02d%02d UT =", 0), 0u);
        EXPECT_NE(std::string(b).find("= = FORECAST %02d %s  ="), std::string::npos);
        EXPECT_NE(std::string(b).find("INDEX %02d %s  ="), std::string::npos);
        EXPECT_EQ(b[std::strlen(b) - 1], '+');
    }
}

// ---- the DX station and its pile-up -------------------------------------------

TEST_F(AmateurDx, DxStationWorksTwentyFiveCallers)
{
    amateur_dx();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(qsa_table[0], 1);
    // The DX speed is drawn from 30 to 37 inclusive.
    EXPECT_GE(spd_table[0], 30);
    EXPECT_LE(spd_table[0], 37);
    std::string s = plain(slot(0));
    std::smatch m;
    // The backreference \1 forces the same call all three times, and m[0] keeps the whole CQ so
    // the caller scan can begin after it.
    ASSERT_TRUE(std::regex_search(s, m, std::regex("^CQ CQ CQ DE (\\S+) \\1 \\1 UP 5 K")));
    std::string cq = m[0];
    EXPECT_GE(row_of(dx, DX_ROWS - 1, m[1]), 0);
    // The callers in order: the CQ again before the 15th, a partial call
    // before the 7th, 14th and 21st.
    const std::regex turn("(CQ CQ CQ DE \\S+ \\S+ \\S+ UP 5 K *)?(([A-Z0-9/]{3})\\? *)?([A-Z0-9/]+) 5NN *TU");
    int i = 0;
    // The scan starts just past the opening CQ. A repeat CQ before a caller is then caught by
    // group 1 of turn, instead of being matched as the opening.
    for (auto it = std::sregex_iterator(s.begin() + static_cast<long>(cq.size()), s.end(), turn);
         it != std::sregex_iterator(); ++it) {
        i++;
        const std::smatch& t = *it;
        EXPECT_EQ(t[1].matched, i == 15) << i;
        // Group 2 is the partial "xxx?" query. It should appear only before callers 7, 14 and 21.
        EXPECT_EQ(t[2].matched, i % 7 == 0) << i;
        if (t[2].matched) {
            // The partial query is the first three characters of the full call that follows it.
            EXPECT_EQ(t[3].str(), t[4].str().substr(0, 3));
        }
        EXPECT_GE(amateur_row(t[4]), 0) << t[4];
    }
    EXPECT_EQ(i, 25);
    // After the run, am_2 holds one of the drawn caller calls.
    EXPECT_STREQ(am_2, amateur[amateur_row(am_2)]);
}

TEST_F(AmateurDx, PileUpTakesFiveSlots)
{
    dx_pileup();
    ASSERT_EQ(send_call, 5);
    // Some forms have three %s and some have four. snprintf is always given four copies of the
    // call, and any extra argument is unused.
    const char* forms[5] = {" %s  %s  %s  K", "%s %s %s %s K", "%s   %s   %s   ", " DE   %s   %s   %s   K",
                            "    %s    %s    %s"};
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        std::string s = plain(slot(k));
        std::smatch m;
        // The {3,} bound skips the two-letter "DE" in the fourth form, so the first match is the
        // caller.
        ASSERT_TRUE(std::regex_search(s, m, std::regex("[A-Z0-9/]{3,}")));
        std::string c = m[0];
        EXPECT_GE(amateur_row(c), 0);
        char text[96];
        std::snprintf(text, sizeof text, forms[k], c.c_str(), c.c_str(), c.c_str(), c.c_str());
        // The text five times, each followed by a pause of 4 or 5, then the close.
        EXPECT_EQ(count(s, text), 5u);
        std::string rest;
        // All copies of the text are cut out. Whatever remains must be spaces only.
        for (size_t p = 0; p < s.size();) {
            if (s.compare(p, std::strlen(text), text) == 0) p += std::strlen(text);
            else rest += s[p++];
        }
        EXPECT_EQ(rest.find_first_not_of(' '), std::string::npos);
        // The bounds use four characters per pause unit, which fits pauses(5) being 20 characters
        // in LongRunsFitTheSlot. Five pauses of 4 units plus a close of 5 units gives 4*(20+5) =
        // 100. Five pauses of 5 units gives 4*(25+5) = 120.
        EXPECT_GE(rest.size(), 4u * (5 * 4 + 5));
        EXPECT_LE(rest.size(), 4u * (5 * 5 + 5));
    }
    EXPECT_EQ(qsa_table[0], 0);
    EXPECT_EQ(qsa_table[1], 1);
    // Room for two more signals; an eighth close is dropped.
    for (int k = 0; k < 3; k++) send_stack("X");
    EXPECT_EQ(send_call, SEND_SLOTS);
}

// ---- contests ----------------------------------------------------------------

// The serial counts up from its drawn start in three digits, up to 275.
TEST_F(AmateurDx, ContestSerialsFromTheHighestStart)
{
    std::string s;
    // Seeds are tried in turn until the first exchange of the run carries serial 256.
    for (unsigned seed = 1; seed < 20000; seed++) {
        std::srand(seed);
        clear_send_stack();
        contest_qso();
        s = plain(slot(0));
        if (s.find(" 5NN256 K   ") == s.find(" 5NN")) break;  // the first serial
    }
    ASSERT_EQ(s.find(" 5NN256 K   "), s.find(" 5NN"));
    size_t at = 0;
    for (int serial = 256; serial <= 275; serial++) {
        // Each search starts where the last serial was found, so serials 256 through 275 must
        // appear in rising order. That makes 20 exchanges.
        at = s.find(" 5NN" + std::to_string(serial) + " K   ", at);
        ASSERT_NE(at, std::string::npos) << serial;
    }
    EXPECT_EQ(s.find(" 5NN276"), std::string::npos);
}

// A caller's tone whose low byte is 0 travels in the slot, and nothing after
// it is lost.
TEST_F(AmateurDx, ContestToneWithZeroLowByte)
{
    std::string raw;
    // Seeds are tried until some caller tone has a zero low byte. In the 500 to 1999 range these
    // are 512, 768, 1024, 1280, 1536 and 1792.
    for (unsigned seed = 1; seed < 2000 && raw.empty(); seed++) {
        std::srand(seed);
        clear_send_stack();
        contest_qso();
        for (int tone : tones(slot(0)))
            if ((tone & 0xFF) == 0) raw = slot(0);
    }
    ASSERT_FALSE(raw.empty());
    // strlen stops at the zero byte, so it is shorter than the real slot. slot(0) is read by its
    // length and keeps everything after that byte.
    EXPECT_LT(std::strlen(send_buf[0]), raw.size());
    std::string s = plain(raw);
    // All 20 CQs and 20 exchanges are still present after the zero byte.
    EXPECT_EQ(count(s, "CQ TEST "), 20u);
    EXPECT_EQ(count(s, "TU 5NN"), 20u);
    for (int tone : tones(raw)) {
        EXPECT_GE(tone, 500);
        EXPECT_LE(tone, 1999);
    }
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s, m, std::regex("^CQ TEST (\\S+) \\1 TEST")));
    EXPECT_GE(row_of(contest, CONTEST_ROWS - 1, m[1]), 0);
}

TEST_F(AmateurDx, SpecialEventWithItsManager)
{
    spe_event();
    ASSERT_EQ(send_call, 1);
    std::string s = plain(slot(0));
    int e = am1_nr;
    // The event index comes from am1_nr and must be below EVENT_ROWS - 1.
    ASSERT_LT(e, EVENT_ROWS - 1);
    std::string call = spe_evnt[e];
    // Four of the CQs name the QSL manager and sixteen do not. That makes twenty, matching the
    // twenty exchanges counted below.
    EXPECT_EQ(count(s, "CQ CQ CQ DE " + call + " " + call + " " + call + " QSL VIA " + spe_qsl[e] + " K"), 4u);
    EXPECT_EQ(count(s, "CQ CQ CQ DE " + call + " " + call + " K"), 16u);
    EXPECT_EQ(count(s, "  5NN   "), 20u);
    EXPECT_EQ(count(s, "5NN TU"), 20u);
}

TEST_F(AmateurDx, ClubContestNeverWorksItsOwnStation)
{
    // Groups 1 and 2 are the two club calls. Groups 3 and 6 are the numbers sent with each report.
    // Groups 4 and 7 are each station's two-character spk_wj entry. Group 5 is the report form the
    // answering station uses.
    const std::regex contact("TEST SPK DE (SP\\w+) K   (SP\\w+) K   \\2 599([0-9]+)(\\w\\w) K   "
                             "R (599|5NN)([0-9]+)(\\w\\w) K");
    // The run is repeated 100 times because the pairing is drawn anew each time. A single run
    // could miss a case where a station is paired with itself.
    for (int k = 0; k < 100; k++) {
        clear_send_stack();
        spk();
        ASSERT_EQ(send_call, 1);
        std::string s = plain(slot(0));
        int n = 0;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), contact); it != std::sregex_iterator(); ++it) {
            const std::smatch& c = *it;
            int own = row_of(spk_cs, SPK_ROWS, c[1]), other = row_of(spk_cs, SPK_ROWS, c[2]);
            ASSERT_GE(own, 0);
            ASSERT_GE(other, 0);
            EXPECT_NE(own, other);
            EXPECT_EQ(c[4].str(), spk_wj[own]);
            EXPECT_EQ(c[7].str(), spk_wj[other]);
            for (int f : {3, 6}) {
                int v = std::stoi(c[f]);
                // Both sent numbers must lie from 16 to 33 inclusive.
                EXPECT_GE(v, 16);
                EXPECT_LE(v, 33);
            }
            n++;
        }
        EXPECT_EQ(n, 7);
    }
}

// ---- CQ DX and QRP -----------------------------------------------------------

TEST_F(AmateurDx, CqDxAndQrp)
{
    freq = 7004;
    cq_dx();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(qsa_table[0], 4);  // at 7004 kHz no propagation loss
    std::string c = am_1;
    // The CQ DX text uses doubled spaces and ends with 22 spaces. The slot holds five copies of it
    // followed by pauses(5).
    std::string cq = "CQ  CQ  CQ  DX  DE  " + c + "  " + c + "  " + c + "  K" + std::string(22, ' ');
    EXPECT_EQ(plain(slot(0)), cq + cq + cq + cq + cq + pauses(5));

    fix_utc(2026, 12, 7, 14, 23, 16, 4);
    qrp_qso();
    EXPECT_EQ(send_call, 1);  // odd minute: nothing
    fix_utc(2026, 12, 7, 14, 24, 16, 4);
    qrp_qso();
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(qsa_table[1], 0);
    std::smatch m;
    std::string s = plain(slot(1));
    // The call carries /QRP all three times, followed by two spaces, K and 22 spaces.
    ASSERT_TRUE(std::regex_search(s, m, std::regex("^CQ CQ CQ DE (\\S+)/QRP \\1/QRP \\1/QRP  K {22}")));
    EXPECT_GE(row_of(amateur_qrp, QRP_ROWS - 1, m[1]), 0);
    EXPECT_EQ(count(s, m[0]), 5u);
}

// ---- propagation -------------------------------------------------------------

TEST_F(AmateurDx, PropagationBulletinAndBeacon)
{
    const std::string dashes(20, '\x04');
    struct Case {
        int khz, day, minute;
        const char* bulletin;
        const char* beacon;
    };
    // The bulletin is sent only on some day and minute pairs. The beacon text depends on the
    // frequency: one beacon at 3579 kHz and another at 5195 kHz. Cases with bulletin_b expect 1/20
    // in the beacon and all others expect 2/15.
    const Case cases[] = {
        {3579, 7, 10, nullptr, "DK0WCY BEACON 2/15/N/N   "}, {3579, 8, 22, bulletin_b, "DK0WCY BEACON 1/20/N/N   "},
        {3579, 7, 44, bulletin_a, "DK0WCY BEACON 2/15/N/N   "}, {5195, 9, 45, nullptr, "VVV DE DRA5 2/15/N/N   "},
        {5195, 10, 0, bulletin_b, "VVV DE DRA5 1/20/N/N   "},   {3579, 7, 19, nullptr, "DK0WCY BEACON 2/15/N/N   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.khz) + " day " + std::to_string(c.day) + " minute " + std::to_string(c.minute));
        freq = c.khz;
        fix_utc(2026, 12, c.day, 9, c.minute, 5);
        clear_send_stack();
        spd = 25;
        propagation_info();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(ton_table[0], 1500);
        EXPECT_EQ(qsa_table[0], 3);
        // With a bulletin the speed becomes 19. Without one it stays at the 25 set just above.
        EXPECT_EQ(spd_table[0], c.bulletin ? 19 : 25);
        std::string want;
        if (c.bulletin) {
            char b[512];
            // The arguments follow the conversion order checked in Bulletins: day, month, hour 9,
            // minute, then day and month twice more.
            std::snprintf(b, sizeof b, c.bulletin, c.day, "DEC", 9, c.minute, c.day, "DEC", c.day, "DEC");
            want = b;
        }
        std::string beacon = std::string(c.beacon) + dashes + "    ";
        for (int k = 0; k < 20; k++) want += beacon;
        // The slot is compared directly rather than through plain, so the 0x04 bytes in dashes
        // must match exactly.
        EXPECT_EQ(slot(0), want + pauses(5));
    }
}

TEST_F(AmateurDx, BeaconNetworkSequence)
{
    struct Case {
        int minute, second;
        const char* first;
        const char* second_turn;
    };
    // The first two beacons heard depend on the minute and second when the run starts. For
    // example, 2:59 starts at YV5B and moves on to 4U1UN.
    const Case cases[] = {
        {0, 0, "4U1UN", "VE8AT"}, {3, 59, "VK6RBP", "JA2IGY"}, {1, 25, "VR2B", "4S7B"},
        {2, 59, "YV5B", "4U1UN"}, {4, 10, "RR9O", "VR2B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minute) + ":" + std::to_string(c.second));
        fix_utc(2026, 12, 7, 12, c.minute, c.second);
        clear_send_stack();
        world_beacon_net();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 22);
        EXPECT_EQ(ton_table[0], 1000);
        EXPECT_EQ(qsa_table[0], 2);
        std::string s = slot(0);
        // The slot must begin with the first call, four single pauses, the second call, and four
        // more pauses.
        EXPECT_EQ(s.rfind(std::string(c.first) + pauses(4) + c.second_turn + pauses(4), 0), 0u) << s;
        EXPECT_EQ(count(s, pauses(1)), 20u * 4u + 5u);  // four pauses a turn, and the close
    }
}

TEST_F(AmateurDx, Expedition)
{
    struct Case {
        int n;
        bool report;
    };
    for (const Case& c : {Case{14, true}, Case{27, true}, Case{5, false}}) {
        SCOPED_TRACE(c.n);
        int queued = 0, silent = 0;
        // li2b queues a slot only some of the time, so 60 runs must produce both queued and silent
        // outcomes.
        for (int k = 0; k < 60; k++) {
            clear_send_stack();
            li2b(c.n);
            if (send_call == 0) {
                silent++;
                // A silent run must leave the first slot empty.
                EXPECT_EQ(send_len[0], 0);
                continue;
            }
            queued++;
            EXPECT_EQ(spd_table[0], 23);
            EXPECT_EQ(ton_table[0], 1950);
            EXPECT_EQ(qsa_table[0], 1);
            std::string s = plain(slot(0));
            std::string cq = "CQ CQ CQ DE LI2B LI2B LI2B K" + pauses(6);
            ASSERT_EQ(s.rfind(cq, 0), 0u);
            // The signal report appears only for the n values expected to give one: here 14 and
            // 27, not 5.
            EXPECT_EQ(s.find(" DE LI2B UR RST 559 559 QTH ") != std::string::npos, c.report);
        }
        EXPECT_GT(queued, 0);
        EXPECT_GT(silent, 0);
    }
}

// The longest runs stay within the slot, closing pauses included.
TEST_F(AmateurDx, LongRunsFitTheSlot)
{
    struct Case {
        void (*run)();
        const char* name;
    };
    const Case cases[] = {{amateur_dx, "dx"}, {contest_qso, "contest"}, {spe_event, "event"},
                          {spk, "club"},      {propagation_info, "bulletin"}, {cq_dx, "cq dx"}};
    for (const Case& c : cases) {
        clear_send_stack();
        // Each run restarts from the same clock so the slot length is reproducible.
        fix_utc(2026, 12, 7, 14, 20, 16, 4);
        c.run();
        ASSERT_EQ(send_call, 1) << c.name;
        // The run must stay at least 1000 below SLOT_MAX.
        EXPECT_LT(send_len[0], SLOT_MAX - 1000) << c.name;
        // The last 20 characters must be the closing pauses(5), which shows the close was not cut
        // off.
        EXPECT_EQ(slot(0).substr(static_cast<size_t>(send_len[0]) - 20), pauses(5)) << c.name;
    }
}

}  // namespace
