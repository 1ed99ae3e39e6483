// Meteorological code groups on a fixed clock: the synoptic hour, the group
// layouts and widths, the coded broadcasts and the SYNOP header.
#include <regex>
#include <string>

#include "state/receiver_state.h"
#include "state/text_buffers.h"
#include "stations/maritime/meteo_codes.h"
#include "test_radiotelegram_fixture.h"
#include "traffic_test_util.h"

using traffic_test::pauses;
using traffic_test::plain;

namespace {

// Fixture for the meteorological group generators; its helper reads one generator's output from
// the open slot, and its teardown puts hist back.
class MeteoCodes : public MaritimeTest {
protected:
    void TearDown() override
    {
        // Several tests here set hist to 0; resetting it to 1 before the base teardown means no
        // test starts from a value another test left.
        hist = 1;
        MaritimeTest::TearDown();
    }
    // The open slot after one group generator.
    template <typename F>
    static std::string groups(F gen, const char* stn)
    {
        // Emptying the send stack first leaves slot(0) holding only what gen writes, so the
        // regexes below can match the whole slot.
        clear_send_stack();
        gen(stn);
        EXPECT_EQ(send_call, 0);  // the signal stays open
        return slot(0);
    }
};

// The CWA calling line with its padding; it is sent twice ahead of the control block in the FM111
// broadcast.
const std::string CQ_CWA = "CQ CQ CQ DE CWA CWA CWA METEO *            ";

}  // namespace

TEST_F(MeteoCodes, SynopticHourByUtcHour)
{
    // Each row is {UTC hour, minute, expected synoptic hour}. The result drops to the last
    // multiple of six, so 5:59 gives 0 and 6:00 gives 6, and each boundary is tried on both sides.
    const int cases[][3] = {{0, 0, 0},   {5, 59, 0},   {6, 0, 6},   {11, 59, 6},
                            {12, 0, 12}, {17, 59, 12}, {18, 0, 18}, {23, 59, 18}};
    for (const auto& c : cases) {
        fix_utc(1985, 6, 15, c[0], c[1]);
        fresh();
        EXPECT_EQ(meteo_hour(), c[2]) << c[0] << ":" << c[1];
    }
}

TEST_F(MeteoCodes, GroupLayoutsAndWidths)
{
    const std::regex f13("625(\\d{2}) \\d{2}[2-6][2-7]([0-8]) \\d{2}[3-6][0-3]([0-8]) ");
    const std::regex f11("625\\d{2} \\d{5} \\d{5} ([0-2]\\d)0([0-2]\\d) [0-8]{3}([0-2]\\d) ");
    const std::regex f111("625\\d{2}( \\d{5}){4} \\d{5} ");
    const std::regex china("KR \\d{2}[3-6]\\d{2} ([0-2]\\d)0([0-2]\\d) ");
    // Captures p, p2 and p3 from the first, second and fourth groups, and the figure pairs that
    // follow [2-8][0-3].
    const std::regex ukr("800 (\\d{3})0\\d [2-8][0-3]([0-2]\\d) (\\d{3})0\\d [2-8][0-3]([0-2]\\d) "
                         "(\\d{3})\\d{2} = ");
    std::smatch m;
    // The generators draw their figures at random, so 200 rounds let the range checks see many
    // values.
    for (int i = 0; i < 200; i++) {
        std::string s = groups(f13_code, "625");
        ASSERT_TRUE(std::regex_match(s, m, f13)) << s;
        EXPECT_EQ(m[2], m[3]) << s;  // the same figure closes the second and the third group
        EXPECT_LE(std::stoi(m[1]), 98);

        s = groups(f11_code, "625");
        ASSERT_TRUE(std::regex_match(s, m, f11)) << s;
        EXPECT_LE(std::stoi(m[1]), 29);
        EXPECT_LE(std::stoi(m[2]), 25);
        EXPECT_GE(std::stoi(m[3]), 1);
        EXPECT_LE(std::stoi(m[3]), 29);

        s = groups(f111_code, "625");
        ASSERT_TRUE(std::regex_match(s, f111)) << s;

        s = groups(china_code, "KR");
        ASSERT_TRUE(std::regex_match(s, m, china)) << s;
        EXPECT_LE(std::stoi(m[1]), 29);
        EXPECT_LE(std::stoi(m[2]), 25);

        s = groups(ukr_code, "800");
        ASSERT_TRUE(std::regex_match(s, m, ukr)) << s;
        int p = std::stoi(m[1]), p2 = std::stoi(m[3]), p3 = std::stoi(m[5]);
        EXPECT_LE(p, 199);
        EXPECT_GE(p2, p);
        EXPECT_LE(p2 - p, 49);
        // p3 is the tens of the difference, doubled: p=120 and p2=157 give 37, 37/10=3, so p3=6.
        EXPECT_EQ(p3, (p2 - p) / 10 * 2);
        EXPECT_GE(std::stoi(m[2]), 8);
        EXPECT_LE(std::stoi(m[2]), 27);
    }
}

TEST_F(MeteoCodes, TypeOneElevenForOneStation)
{
    fix_utc(1985, 6, 7, 14, 20);
    fresh();
    // spd is set to 25 while the table must record 19, so the FM111 broadcast sends at its own
    // speed.
    spd = 25;
    wx_code("CWA", "CERRITO", WX_FM111, urug_obs_stn, 1);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    std::string s = slot(0);
    // The two bytes after the doubled call line and its pause: 0x01, then the speed 19.
    const char block[] = {0x01, 19};
    std::string head = CQ_CWA + CQ_CWA + pauses(1);
    ASSERT_EQ(s.compare(0, head.size(), head), 0);
    ASSERT_EQ(s.compare(head.size(), 2, std::string(block, 2)), 0);  // the control block follows
    // At 14:20 on the 7th the stamp reads 071400, the hour with the minutes zeroed. The first
    // station group starts with 300, the first row of urug_obs_stn.
    std::regex form("CERRITO 071400 = 300\\d{2}( \\d{5}){5} = {2}\\+ de CWA \\]( {4}){5}");
    // Only the part after head goes through plain(), because head and the control block are
    // compared byte for byte above.
    std::string text = plain(s.substr(head.size()));
    EXPECT_TRUE(std::regex_match(text, form)) << text;
}

TEST_F(MeteoCodes, BroadcastsOverTheStationLists)
{
    struct Case {
        const char* call;
        const char* head;
        int type;
        obs_station_list list;
        // n is how many rows of list the broadcast is asked to send, so it is also how many
        // station blocks the loop must find.
        int n;
        const char* group;  // one station's groups and "= "
    };
    const Case cases[] = {
        {"SXA", "METEO ATHENES", WX_FM11, sxa_obs_stn, 15, "\\d{5}( \\d{5}){4} = "},
        {"RAZ/RKE", "MSK", WX_FM11, rus_obs_stn, 39, "\\d{5}( \\d{5}){4} = "},
        {"ZPO", "ASUNCION", WX_FM11, parag_obs_stn, 9, "\\d{5}( \\d{5}){4} = "},
        {"CWA", "CERRITO", WX_FM111, urug_obs_stn, 17, "\\d{5}( \\d{5}){5} = "},
        {"E3C", "METEO AREA DOG", WX_FM111, test_obs_stn, 4, "\\d{5}( \\d{5}){5} = "},
        {"XQM", "HR WX", WX_CHINA, china_obs_stn, 60, "[A-Z]{2} \\d{5} \\d{5} = "},
        {"SXA", "METEO ATHENES", WX_FM13, sxa_obs_stn, 15, "\\d{5}( \\d{5}){2} = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        fix_utc(1985, 6, 23, 8, 30);
        fresh();
        wx_code(c.call, c.head, c.type, c.list, c.n);
        ASSERT_EQ(send_call, 1);
        std::string s = plain(slot(0));
        // Even the 60-station Chinese list must fit below SLOT_MAX.
        EXPECT_LT(s.size(), static_cast<size_t>(SLOT_MAX));
        // At 08:30 on the 23rd the stamp is 230800.
        std::string body = std::string(c.head) + " 230800 = ";
        size_t at_body = s.find(body);
        ASSERT_NE(at_body, std::string::npos);
        std::string rest = s.substr(at_body + body.size());
        std::regex one(c.group);
        for (int i = 0; i < c.n; i++) {
            std::smatch m;
            // match_continuous anchors each search at the start of rest, so any gap or stray text
            // between stations fails here instead of being skipped.
            ASSERT_TRUE(std::regex_search(rest, m, one, std::regex_constants::match_continuous)) << i;
            // Each station's first group begins with that station's row from the list, in list
            // order.
            EXPECT_EQ(m.str().compare(0, std::strlen(c.list[i]), c.list[i]), 0) << i;
            rest = m.suffix();
        }
        EXPECT_EQ(rest, std::string(" + de ") + c.call + " ]" + pauses(5));
    }
}

TEST_F(MeteoCodes, UnknownTypeSendsNoGroups)
{
    fix_utc(1985, 6, 23, 8, 30);
    fresh();
    // With type 12 the body runs straight from "=" to the trailer, leaving two spaces between
    // them.
    wx_code("SXA", "METEO ATHENES", 12, sxa_obs_stn, 15);
    ASSERT_EQ(send_call, 1);
    std::string s = plain(slot(0));
    EXPECT_TRUE(has(s, "METEO ATHENES 230800 =  + de SXA ]")) << s;
}

TEST_F(MeteoCodes, UkrainianTypeGoesOutAsSpark)
{
    fix_utc(1985, 6, 23, 8, 30);
    fresh();
    hist = 1;
    wx_code("UTQ", "UKR", WX_UKR, rus_obs_stn, 3);
    ASSERT_EQ(send_call, 1);
    // The Ukrainian type fixes spark keying, tone 900 and strength 4.
    EXPECT_EQ(spark_table[0], 1);
    EXPECT_EQ(ton_table[0], 900);
    EXPECT_EQ(qsa_table[0], 4);
    std::string s = plain(slot(0));
    // The three stations appear as the parts headed 800, 802 and 804, followed by 30 pauses before
    // the trailer.
    EXPECT_TRUE(std::regex_search(s, std::regex("UKR 230800 =  PART I =  800 \\d{5}.* = 802 .* = 804 .* = " +
                                                pauses(30) + " \\+ de UTQ \\]")))
        << s;
    // Without HIST nothing is closed: the text waits in the open slot.
    clear_send_stack();
    hist = 0;
    wx_code("UTQ", "UKR", WX_UKR, rus_obs_stn, 3);
    EXPECT_EQ(send_call, 0);
    EXPECT_TRUE(has(slot(0), " PART I =  800 "));
    EXPECT_FALSE(has(slot(0), "de UTQ"));
}

TEST_F(MeteoCodes, ItalianNavalBulletin)
{
    fix_utc(1985, 6, 9, 16, 4);
    fresh();
    // Unlike wx_code with hist 0, this bulletin writes nothing: the slot length stays 0.
    hist = 0;
    italian_naval_code("IDM", rhodes_obs_stn, 4);
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);

    hist = 1;
    // spd 28 is ignored, and the bulletin goes out at 19.
    spd = 28;
    italian_naval_code("ICO", derna_obs_stn, 7);
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    std::string cq = "CQ CQ CQ V ICO ICO ICO METEO MARINA BULLETIN *            ";
    std::string s = plain(slot(0));
    // rfind at position 0 returns 0 only when s begins with both CQ lines, one pause and the
    // heading stamped 091600 for 16:04.
    ASSERT_EQ(s.rfind(cq + cq + pauses(1) + "METEO MARINA BULLETIN 091600 = ", 0), 0u) << s;
    std::string rows;
    // Each Derna row is followed by one ten-figure group whose middle five figures have the upper
    // bounds 9, 8, 7, 6, 6.
    for (const auto& row : derna_obs_stn) rows += std::string(row) + "  \\d{2}[0-9][0-8][0-7][0-6][0-6]\\d{2}\\d  =  ";
    EXPECT_TRUE(std::regex_search(s, std::regex(rows + " \\+ V ICO \\]" + pauses(5) + "$"))) << s;
}

TEST_F(MeteoCodes, SynopHeaderFromACaller)
{
    fix_utc(1985, 6, 7, 14, 20);
    fresh();
    // Each synop call numbers its bulletin from nr and then adds one, so 5 gives NR 005 and NR 006
    // and leaves nr at 7.
    nr = 5;
    // The caller leaves its station groups in str2, then ends the signal itself.
    send("VVV DE SOWR ");
    format_text(str2, "12205 11470 60000 = ");
    // Mode 1 inserts RRA after the stamp, and mode 0 below leaves it out. Both stamp 071200 and
    // AAXX 07121 at 14:20, because the synoptic hour is 12.
    synop("SMPL20", "SOWR", 1);
    // synop leaves the signal open. Only send_stack below closes it, so both bulletins land in one
    // slot.
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(nr, 6);
    synop("SMPL30", "SOWR", 0);
    EXPECT_EQ(nr, 7);
    send_stack("+ SOWR ]");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 1);  // zeros keyed as T for the whole signal
    std::string want = "VVV DE SOWR NR 005 SMPL20 SOWR 071200 RRA AAXX 07121 = 12205 11470 60000 = " + pauses(5) +
                       "NR 006 SMPL30 SOWR 071200 AAXX 07121 = 12205 11470 60000 = " + pauses(5) + "+ SOWR ]";
    EXPECT_EQ(slot(0).substr(0, want.size()), want);
}

TEST_F(MeteoCodes, SynopOtherModeSendsStrAsItStands)
{
    nr = 40;
    format_text(str, "LEFT OVER ");
    format_text(str2, "12375 = ");
    // Mode 2 numbers nothing: it appends str2 to whatever str already holds and sends that with
    // five pauses.
    synop("SMPL01", "SOWR", 2);
    EXPECT_EQ(nr, 40);
    EXPECT_EQ(slot(0), "LEFT OVER 12375 = " + pauses(5));
    EXPECT_EQ(sz, 1);
}

TEST_F(MeteoCodes, StationLists)
{
    struct List {
        obs_station_list rows;
        int n;
        const char* first;
        const char* last;
    };
    const List lists[] = {
        {sxa_obs_stn, 15, "625", "739"},  {rus_obs_stn, 39, "800", "000"},  {parag_obs_stn, 9, "320", "339"},
        {urug_obs_stn, 17, "300", "318"}, {test_obs_stn, 4, "101", "104"},  {china_obs_stn, 60, "ZZ", "SM"},
        {derna_obs_stn, 7, "DRN", "BAR"}, {rhodes_obs_stn, 4, "ROP", "CTR"},
    };
    for (const List& l : lists) {
        EXPECT_STREQ(l.rows[0], l.first);
        EXPECT_STREQ(l.rows[l.n - 1], l.last);
        for (int i = 0; i < l.n; i++) {
            size_t len = std::strlen(l.rows[i]);
            EXPECT_TRUE(len == 2 || len == 3) << l.first << " row " << i;
        }
    }
    // Dividing the array size by OBS_ROW counts rows, and that count must agree with the n used
    // for these lists.
    EXPECT_EQ(sizeof rus_obs_stn / OBS_ROW, 39u);
    EXPECT_EQ(sizeof china_obs_stn / OBS_ROW, 60u);
    // The Chinese list holds "WU" twice, at rows 22 and 41, so a repeated row is expected.
    EXPECT_STREQ(china_obs_stn[22], "WU");
    EXPECT_STREQ(china_obs_stn[41], "WU");
}
