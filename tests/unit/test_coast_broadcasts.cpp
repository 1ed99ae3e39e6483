// Coast broadcasts on a fixed clock: CQ calls, announcements and traffic lists,
// the GKB operator, port and small coast stations and weather observations.
#include "state/receiver_state.h"
#include "test_radiotelegram_fixture.h"

#include <functional>
#include <sstream>
#include <vector>

#include "bandplan/bandplan.h"
#include "stations/maritime/coast_broadcasts.h"

namespace {

class CoastBroadcast : public MaritimeTest {
protected:
    void SetUp() override
    {
        // The flag is cleared on both sides because it outlives a tuning, as
        // AnnouncementFlagSurvivesARetune shows.
        MaritimeTest::SetUp();
        anm_sent = 0;
    }
    void TearDown() override
    {
        anm_sent = 0;
        MaritimeTest::TearDown();
    }
};

// The part of a traffic list between the last opening line and the closing line.
std::string listed(const std::string& s, const std::string& open, const std::string& close)
{
    // rfind takes the last opening, since headers can repeat before it. A missing or misordered
    // mark gives "<missing>", which no expected list equals.
    size_t a = s.rfind(open);
    size_t b = s.find(close);
    if (a == std::string::npos || b == std::string::npos || b < a) return "<missing>";
    return s.substr(a + open.size(), b - a - open.size());
}

// Calls starting with G or M count as British; the call must not be empty.
bool british(const std::string& call) { return call[0] == 'G' || call[0] == 'M'; }

}  // namespace

TEST_F(CoastBroadcast, AnnouncementAndListAreOneSignal)
{
    const char* anm = "CQ CQ CQ DE GKA GKA GKA WX *    ";
    // The announcement only raises anm_sent; nothing is queued until the list is sent.
    tfc_anmt(anm);
    EXPECT_EQ(anm_sent, 1);
    EXPECT_EQ(send_call, 0);
    tfc_list(3, 8, "GKA");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(anm_sent, 0);
    std::string s = slot(0);
    // With the flag set, the list's slot opens with the announcement twice and goes straight into
    // the list, with no TFC LIST header.
    EXPECT_EQ(s.rfind(std::string(anm) + anm + "HR TFC LIST = QTC FOR ", 0), 0u);
    EXPECT_FALSE(has(s, "TFC LIST *"));
    // The last 16 characters of the trimmed slot are the sign-off.
    EXPECT_EQ(trim(s).substr(trim(s).size() - 16), "= + DE GKA PSE K");
}

TEST_F(CoastBroadcast, AnnouncementFlagSurvivesARetune)
{
    tfc_anmt("CQ DE FFL NAVAREA II *");
    send_stack("");      // the announcement ended by something else
    clear_send_stack();  // the next tuning
    EXPECT_EQ(anm_sent, 1);
    tfc_list(1, 16, "OST");
    EXPECT_EQ(slot(0).rfind("HR TFC LIST = QTC FOR ", 0), 0u);
    EXPECT_EQ(anm_sent, 0);
    // The list after that has its own header, three times, then a pause of 2.
    clear_send_stack();
    tfc_list(1, 16, "OST");
    std::string cq = "CQ CQ CQ DE OST OST OST TFC LIST *            ";
    EXPECT_EQ(slot(0).rfind(cq + cq + cq + "        HR TFC LIST = QTC FOR ", 0), 0u);
}

TEST_F(CoastBroadcast, TrafficListStyles)
{
    const char* open = "HR TFC LIST = QTC FOR ";
    for (int style : {1, 2, 3, 7}) {
        SCOPED_TRACE(style);
        clear_send_stack();
        // These values must be copied into the first slot's tables, and the ship number must stay
        // untouched.
        std::strcpy(__vsl, "XXXX");
        vsl_nr = 77;
        spd = 19;
        ton = 777;
        qsa = 4;
        tfc_list(style, 4, "SVA");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 19);
        EXPECT_EQ(ton_table[0], 777);
        EXPECT_EQ(qsa_table[0], 4);
        EXPECT_EQ(vsl_nr, 77);  // the list sets only the call and the name
        std::string list = listed(slot(0), open, " = + DE SVA PSE K");
        // Style 7 sends an empty list between the marks.
        if (style == 7) {
            EXPECT_EQ(list, "");
            continue;
        }
        // Rebuild the list from the vessel table, row after row.
        size_t p = 0;
        int last = -1, count = 0;
        while (p < list.size()) {
            int found = -1;
            // The search resumes after the last matched row, so entries must appear in table
            // order; the table's final row is never a candidate.
            for (int r = last + 1; r < VSL_ROWS - 1 && found < 0; r++) {
                // Style 1 repeats the call, style 2 puts the name and a slash before the call, and
                // style 3 gives the call alone.
                std::string entry = style == 1   ? std::string(vsl[r]) + " " + vsl[r] + " "
                                    : style == 2 ? std::string(qra[r]) + "/" + vsl[r] + " "
                                                 : std::string(vsl[r]) + " ";
                if (list.compare(p, entry.size(), entry) == 0) {
                    found = r;
                    p += entry.size();
                }
            }
            ASSERT_GE(found, 0) << "at " << list.substr(p, 30);
            last = found;
            count++;
        }
        // The list must hold between 41 and 199 entries.
        EXPECT_GT(count, 40);
        EXPECT_LT(count, 200);
        EXPECT_STREQ(__vsl, vsl[last]);  // the last ship listed stays current
        EXPECT_STREQ(__qra, qra[last]);
    }
}

TEST_F(CoastBroadcast, LongestListFitsOneSlot)
{
    // Style 2 with argument 1 must still fit below SLOT_SIZE - 1.
    tfc_list(2, 1, "PCH");
    ASSERT_EQ(send_call, 1);
    EXPECT_LT(send_len[0], SLOT_SIZE - 1);
    std::string list = listed(slot(0), "QTC FOR ", " = + DE PCH PSE K");
    size_t n = 0;
    // Each style-2 entry holds one slash, so counting slashes counts entries.
    for (char c : list) n += c == '/';
    EXPECT_GT(n, 250u);  // about a quarter of the table
    EXPECT_LT(n, 600u);
}

TEST_F(CoastBroadcast, GkbListByHour)
{
    for (int hour : {10, 11}) {
        SCOPED_TRACE(hour);
        fix_utc(1985, 6, 15, hour, 7, 14);
        fresh();
        gkb_tfc_list();
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        std::string cq = "CQ CQ CQ DE GKB GKB GKB QSX 4 6 8 12 16 AND 22 = TFC LIST =            ";
        // Two CQ headers, then a pause, then the list.
        EXPECT_EQ(s.rfind(cq + cq + "        = TFC LIST =  ", 0), 0u);
        std::string list = listed(s, "= TFC LIST =  ", " + DE GKA +");
        std::vector<std::string> calls = words(list);
        // Even hours lead with GBTT and list British ships, some marked /QRJ or /RTT. Odd hours
        // list only unmarked, non-British ships.
        if (hour % 2 == 0) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0], "GBTT");
            calls.erase(calls.begin());
        }
        ASSERT_FALSE(calls.empty());
        for (std::string c : calls) {
            size_t slash = c.find('/');
            if (slash != std::string::npos) {
                EXPECT_EQ(hour % 2, 0);
                std::string mark = c.substr(slash);
                EXPECT_TRUE(mark == "/QRJ" || mark == "/RTT") << c;
                c = c.substr(0, slash);
            }
            EXPECT_GE(vsl_row(c.c_str()), 0) << c;
            EXPECT_EQ(british(c), hour % 2 == 0) << c;
        }
    }
}

TEST_F(CoastBroadcast, GkbListWalkStopsAtTheTableEnd)
{
    // Many hours and seconds: the walk never lists past row 1855.
    for (int k = 0; k < 40; k++) {
        // k varies the hour, minute and second together, so the clock differs on each run.
        fix_utc(1985, 6, 15, k % 24, k, k % 60);
        fresh();
        gkb_tfc_list();
        std::string list = listed(slot(0), "= TFC LIST =  ", " + DE GKA +");
        for (std::string c : words(list)) {
            // Strips any /QRJ or /RTT mark before looking up the call.
            c = c.substr(0, c.find('/'));
            if (c == "GBTT") continue;
            int row = vsl_row(c.c_str());
            EXPECT_GE(row, 0) << c;
            EXPECT_LT(row, VSL_ROWS - 1) << c;
        }
    }
}

TEST_F(CoastBroadcast, GkbOperatorAssignsFiveShips)
{
    struct Case {
        int band, minute, digit, cq_times;
    } cases[] = {{4, 7, 2, 7}, {6, 8, 3, 5}, {8, 9, 4, 7}};
    const std::string cq = "CQ CQ CQ DE GKB QRY?  ";
    for (auto& c : cases) {
        SCOPED_TRACE(c.band);
        fix_utc(1985, 6, 15, 10, c.minute, 14);
        fresh();
        marine_band = c.band;
        gkb_opchat(cq.c_str());
        ASSERT_EQ(send_call, 1);
        std::string s = slot(0);
        size_t n = 0;
        for (size_t p = s.find(cq); p != std::string::npos; p = s.find(cq, p + 1)) n++;
        EXPECT_EQ(n, static_cast<size_t>(c.cq_times));
        std::vector<std::string> w = words(s);
        int lines = 0, first_q = -1, gm = 0;
        // An assignment reads CALL DE GKB x QRY n QSY GKxd K; the fourth word is not checked.
        for (size_t i = 0; i + 8 < w.size(); i++) {
            if (w[i + 1] != "DE" || w[i + 2] != "GKB" || w[i + 4] != "QRY") continue;
            EXPECT_GE(vsl_row(w[i].c_str()), 0) << w[i];
            gm += british(w[i]);
            int q = std::stoi(w[i + 5]);
            if (first_q < 0) {
                first_q = q;
                EXPECT_TRUE(q >= 2 && q <= 31) << q;
            }
            // Queue numbers count up by one from a first number between 2 and 31.
            EXPECT_EQ(q, first_q + lines);
            EXPECT_EQ(w[i + 6], "QSY");
            std::string tx = w[i + 7];
            ASSERT_EQ(tx.size(), 4u);
            // Transmitter calls run from GKG to GKK, followed by the band's digit; on 6 MHz, for
            // example, GKH3.
            EXPECT_TRUE(tx.substr(0, 3) >= "GKG" && tx.substr(0, 3) <= "GKK") << tx;
            EXPECT_EQ(tx[3] - '0', c.digit);
            EXPECT_EQ(w[i + 8], "K");
            lines++;
        }
        EXPECT_EQ(lines, 5);
        EXPECT_GE(gm, 3);  // mostly British ships
    }
}

TEST_F(CoastBroadcast, CallsAndAnnouncements)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string text;
    } cases[] = {
        {"send_cq", [] { send_cq("DAN"); }, "CQ CQ CQ DE DAN DAN DAN K"},
        {"send_cq_anm", [] { send_cq_anm("DAN", "QSX 8 MHZ"); }, "CQ CQ CQ DE DAN DAN DAN QSX 8 MHZ"},
        {"send_cq_anm_bug", [] { send_cq_anm_bug("OXZ", "TFC"); }, "CQ CQ CQ DE OXZ OXZ OXZ TFC"},
        {"send_cq_anm_2x2", [] { send_cq_anm_2x2("OXZ", "TFC"); }, "CQ CQ DE OXZ OXZ TFC"},
        {"nav_wng_anm", [] { nav_wng_anm("GKA"); },
         "CQ CQ CQ DE GKA GKA GKA NX *            CQ CQ CQ DE GKA GKA GKA NX *            "
         "CQ CQ CQ DE GKA GKA GKA NX *"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear_send_stack();
        // The speed set beforehand must reach the first slot's speed table.
        spd = 23;
        c.run();
        ASSERT_EQ(send_call, 1);
        // Trimming drops trailing pauses. send_cq ends in K, the announcement forms end in their
        // own text, and the 2x2 form repeats each part twice instead of three times.
        EXPECT_EQ(trim(slot(0)), c.text);
        EXPECT_EQ(spd_table[0], 23);
    }
}

TEST_F(CoastBroadcast, PchLoops)
{
    struct Case {
        void (*run)();
        const char* text;
    } cases[] = {
        {pch_blind, "CQ CQ CQ DE PCH PCH PCH = BLIND TFC QSW 4250/8622/12768/17103/22575 *            "},
        {pch_px, "CQ CQ CQ DE PCH PCH PCH = PX QSW 4250/8622/12768/17103/22575 *            "},
    };
    for (auto& c : cases) {
        clear_send_stack();
        c.run();
        ASSERT_EQ(send_call, 1);
        // These loops set their own speed (21), tone (1111) and strength (5).
        EXPECT_EQ(spd_table[0], 21);
        EXPECT_EQ(ton_table[0], 1111);
        EXPECT_EQ(qsa_table[0], 5);
        std::string s = slot(0);
        size_t n = 0;
        for (size_t p = s.find(c.text); p != std::string::npos; p = s.find(c.text, p + 1)) n++;
        // The loop text must recur at least twenty times in one slot.
        EXPECT_GE(n, 20u);
    }
}

TEST_F(CoastBroadcast, JapaneseFisheryUsesTwoSlots)
{
    fix_utc(1985, 6, 15, 7, 7, 14);
    fresh();
    jap_fishery("JFX", 6);
    ASSERT_EQ(send_call, 2);
    std::string s = slot(0);
    EXPECT_EQ(s.rfind("CQ CQ CQ DE JFX JFX  ", 0), 0u);
    EXPECT_TRUE(has(s, " QRU? HR QRU QSX 6 MHZ PSE K"));
    // The second slot holds only closing pauses: it is empty once trimmed but has non-zero length.
    EXPECT_EQ(trim(slot(1)), "");
    EXPECT_GT(send_len[1], 0);  // only the closing pauses
}

TEST_F(CoastBroadcast, PortRadioCallsAShip)
{
    // Eight runs, because the ship and the speed are drawn on each call.
    for (int i = 0; i < 8; i++) {
        clear_send_stack();
        port_radio("PORT");
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(qsa_table[0], 1);
        EXPECT_GE(spd_table[0], 17);
        EXPECT_LE(spd_table[0], 26);
        std::string s = slot(0);
        EXPECT_EQ(s.rfind(std::string(__vsl) + " DE PORT K", 0), 0u);
        std::vector<std::string> w = words(s);
        // The closing ten words; this assumes the slot holds at least ten words.
        std::vector<std::string> tail(w.end() - 10, w.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"ok", "ur", "qth", "nw", "?", "k", "ok", "qsl", "k", "ee"}));
    }
}

TEST_F(CoastBroadcast, SmallCoastStationBySecond)
{
    struct Case {
        int hour, minute, second, mode, signals;
        const char* has_text;
        const char* ends;
    } cases[] = {
        {10, 7, 7, 0, 0, nullptr, nullptr},
        {10, 7, 6, 0, 1, " DE OXZ QRJ OK QSS? K", "= ee"},
        {10, 7, 9, 0, 1, "?? DE OXZ K", "gb tu ee"},
        {10, 8, 9, 0, 1, " nil K", "73 tu ee"},
        {10, 7, 6, 5, 0, nullptr, nullptr},
        {6, 7, 6, 1, 1, "QRV K", "tu ee"},
        {5, 7, 6, 129, 0, nullptr, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.hour * 10000 + c.minute * 100 + c.second);
        fix_utc(1985, 6, 15, c.hour, c.minute, c.second);
        fresh();
        std::strcpy(__vsl, "KEEP");
        hand = 0;
        small_coast_station("OXZ", c.mode);
        ASSERT_EQ(send_call, c.signals);
        // Seconds not divisible by three send nothing and leave the current ship unchanged.
        if (c.second % 3 != 0) {
            EXPECT_STREQ(__vsl, "KEEP");  // no ship drawn
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        // Mode 5 at second 6 and mode 129 at hour 5 send nothing but still set hand to 1.
        if (!c.signals) {
            EXPECT_EQ(hand, 1);  // the keying stays set for the next signal of the pass
            continue;
        }
        // Mode 0 marks its signal as hand-keyed.
        if (c.mode == 0) {
            EXPECT_EQ(hand_table[0], 1);
        }
        std::string s = trim(slot(0));
        EXPECT_TRUE(has(s, c.has_text)) << s;
        EXPECT_EQ(s.substr(s.size() - std::strlen(c.ends)), c.ends);
    }
}

TEST_F(CoastBroadcast, WeatherObservationByHourMinuteAndSecond)
{
    struct Case {
        int hour, minute, second, signals;
        bool qra_q, bbxx;
        const char* ends;
    } cases[] = {
        {4, 9, 8, 0, false, false, nullptr},
        {3, 9, 8, 1, true, true, "de XYZ rrr k            73 gb tu ee"},
        {21, 10, 15, 1, false, false, " de XYZ qsl k            73 tu ee"},
        {0, 0, 12, 1, true, true, "73 gb tu ee"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.hour);
        fix_utc(1985, 6, 15, c.hour, c.minute, c.second);
        fresh();
        rcvg_obs_msg("XYZ");
        ASSERT_EQ(send_call, c.signals);
        if (!c.signals) continue;
        std::string s = trim(slot(0));
        EXPECT_EQ(has(s, "ii QRA? K"), c.qra_q);
        EXPECT_EQ(has(s, "\" RPT AA BBXX K"), c.bbxx);
        // Either the confirmation or the ship's own call to XYZ appears.
        EXPECT_TRUE(has(s, "CFM HR QSP OBS K") || has(s, std::string(__vsl) + " DE XYZ "));
        EXPECT_EQ(s.substr(s.size() - std::strlen(c.ends)), c.ends);
    }
}

TEST_F(CoastBroadcast, CoastGuardSchedule)
{
    struct Case {
        int hour, minute, second, signals;
        std::vector<std::string> any;
    } cases[] = {
        {10, 15, 0, 0, {}},
        {10, 47, 0, 0, {}},
        {10, 11, 0, 1, {" pls call us again after sp +"}},
        {3, 30, 0, 1, {"QRV K"}},
        {4, 30, 0, 1, {"cq cq cq de NMN NMN NMN ", " DE NMN QRJ OK QSS? K"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        fix_utc(1985, 6, 15, c.hour, c.minute, c.second);
        fresh();
        uscg("NMN");
        // At hour 10, minutes 15 and 47 send nothing.
        ASSERT_EQ(send_call, c.signals);
        if (!c.signals) continue;
        std::string s = slot(0);
        bool found = false;
        // A case passes when any one of its listed texts appears.
        for (const std::string& a : c.any) found |= has(s, a);
        EXPECT_TRUE(found) << s;
    }
}
