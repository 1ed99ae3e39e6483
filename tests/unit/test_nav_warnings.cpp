// Navigational and meteorological warnings on a fixed clock: every template
// at the widest dates within its buffer and the slot, the CQ lines, pauses and
// closings, the alternating area VII, the announcement flag and the coded warning.
#include <functional>
#include <regex>
#include <string>

#include "stations/maritime/coast_broadcasts.h"
#include "stations/maritime/nav_warnings.h"
#include "weather_test_util.h"

using traffic_test::pauses;

namespace {

// anm_sent is cleared in both SetUp and TearDown so the announcement flag cannot carry over from
// one test to the next.
class NavWarning : public WeatherTest {
protected:
    void SetUp() override
    {
        WeatherTest::SetUp();
        anm_sent = 0;
    }
    void TearDown() override
    {
        anm_sent = 0;
        WeatherTest::TearDown();
    }
};

struct Template {
    const char* name;
    const dated_text* text;
    // length is the filled length in characters; fields lists the template's date codes in order,
    // and empty means none.
    size_t length;  // at the widest date values
    const char* fields;
};

const Template templates[] = {
    {"i", &navarea_i_text, 704, "YY D M Y N M Y YY D M Y YY D M Y"},
    {"ii", &navarea_ii_text, 810, "D M YY D M YY D M D M YY"},
    {"iii", &navarea_iii_text, 411, "M D Y YY M D Y YY YY M D Y YY"},
    {"iv", &navarea_iv_text, 353, "YY N M YY D N M N M"},
    {"v", &navarea_v_text, 556, ""},
    {"vii", &navarea_vii_text, 324, "D M"},
    {"vii_2", &navarea_vii_2_text, 502, "D M N M"},
    {"viii", &navarea_viii_text, 1512, "D D M Y D M N D M N N M MM Y MM D N M"},
    {"ix", &navarea_ix_text, 523, "D M D M"},
    {"x", &navarea_x_text, 0, ""},
    {"xii", &navarea_xii_text, 944, "D N M N M D N M N M D N M N M"},
    {"xiii", &navarea_xiii_text, 658, "D M M M"},
    {"xiv", &navarea_xiv_text, 894, "M M M"},
    {"metarea_xx", &metarea_xx_text, 5636, "D D D D N N N N N N N"},
    {"xsg", &xsg_nw_text, 161, "NR D h"},
};

}  // namespace

TEST_F(NavWarning, TemplatesAtTheWidestDates)
{
    at_widest();
    for (const Template& w : templates) {
        SCOPED_TRACE(w.name);
        EXPECT_TRUE(fields_match(*w.text));
        EXPECT_STREQ(w.text->fields, w.fields);
        // Static because the buffer must hold the largest bulletin, METAREA_SIZE.
        static char out[METAREA_SIZE];
        // 3 * 30, that is 90, is passed as the number argument; the NR field formats it with %03d,
        // as in DateFieldsInOrder.
        int n = fill_dated(out, METAREA_SIZE, *w.text, 3 * 30);
        EXPECT_EQ(static_cast<size_t>(n), w.length);
        // Each fits the buffer it is composed in: str, or the bulletin's own.
        EXPECT_LT(n, w.text == &metarea_xx_text ? METAREA_SIZE - 1 : STR_SIZE - 1);
        EXPECT_TRUE(keyable(out));
    }
    // 5637 is the longest template, 5636 characters, plus the terminator.
    EXPECT_GE(METAREA_SIZE, 5637);
    EXPECT_TRUE(stored_text(navarea_xi_text, 828));
    EXPECT_TRUE(has(navarea_i_text.format, " + de GKA ]"));
    EXPECT_TRUE(ends_with(navarea_xiv_text.format, "NNNN"));
    EXPECT_TRUE(has(navarea_ix_text.format, " (.) "));
}

TEST_F(NavWarning, DateFieldsInOrder)
{
    // One template carries every code; on 14 March 2026 at 13:40, D is 14, N (tomorrow) is 15, M
    // is MAR, Y is 2026, YY is 26, MM is 03, and the number 42 becomes 042.
    const dated_text all = {"%02d %02d %s %d %02d %02d %02d %02d %02d %03d %s 100%%", "D N M Y YY MM h mi SH NR S"};
    char out[STR_SIZE];
    fix_utc(2026, 3, 14, 13, 40, 0, 0, 6);
    fresh();
    fill_dated(out, STR_SIZE, all, 42, "sat");
    EXPECT_STREQ(out, "14 15 MAR 2026 26 03 13 40 12 042 sat 100%");
    // Tomorrow is the 1st after the 30th and the 31st.
    const dated_text next = {"%02d/%02d", "D N"};
    // On 30 April and 31 December the next day's field wraps to 01.
    fix_utc(2026, 4, 30, 0, 0, 0, 0, 4);
    fresh();
    fill_dated(out, STR_SIZE, next);
    EXPECT_STREQ(out, "30/01");
    fix_utc(2026, 12, 31, 0, 0, 0, 0, 4);
    fresh();
    fill_dated(out, STR_SIZE, next);
    EXPECT_STREQ(out, "31/01");
}

// Each generator at the widest dates: its whole warning in one signal within the slot.
TEST_F(NavWarning, Signals)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        int spd;
        std::string head;  // the CQ line and the pause
        const dated_text* text;
        std::string tail;
    };
    std::string gka = "CQ CQ CQ DE GKA GKA GKA WX AND NAVAREA I *            ";
    std::string ffl = "CQ CQ CQ DE FFL FFL FFL NAVAREA II SVP *          ";
    const Case cases[] = {
        {"i", navarea_i, 18, gka + gka, &navarea_i_text, ""},
        {"ii", navarea_ii, 21, ffl + ffl, &navarea_ii_text, "+ DE FFL ]"},
        {"iii", navarea_iii, 20, "CQ CQ CQ DE EBA EBA = = NAVAREA THREE" + pauses(3), &navarea_iii_text,
         " + NIL DE EBA ]"},
        {"iv", [] { navarea_iv("NAM"); }, 18, "CQ CQ CQ DE NAM NAM NAM NAVAREA iv =" + pauses(2), &navarea_iv_text,
         " DE NAM QRU ]"},
        {"v", [] { navarea_v("PWZ33"); }, 18, "CQ CQ CQ DE PWZ33 PWZ33 PWZ33 NAVAREA V" + pauses(2),
         &navarea_v_text, " + DE PWZ33 QRU +"},
        {"vii", [] { navarea_vii("ZSC"); }, 18, "CQ CQ CQ DE ZSC ZSC ZSC HR NAVAREA SEVEN" + pauses(2),
         &navarea_vii_text, " + DE ZSC QRU ]"},
        {"viii", [] { navarea_viii("VTG"); }, 17, "CQ CQ CQ DE VTG VTG VTG NAVAREA EIGHT" + pauses(2),
         &navarea_viii_text, " + DE VTG QRU ]"},
        {"ix", [] { navarea_ix("AQP"); }, 18, "CQ CQ CQ DE AQP AQP AQP NAVAREA NINE" + pauses(2), &navarea_ix_text,
         " + DE AQP NIL ]"},
        {"x", [] { navarea_x("XXX"); }, 18, "CQ CQ CQ DE XXX XXX XXX NAVAREA X" + pauses(2), &navarea_x_text,
         " + DE XXX NIL ]"},
        {"xii", [] { navarea_xii("NMC"); }, 19, "CQ CQ CQ DE NMC NMC NMC NAVAREA XII =" + pauses(2),
         &navarea_xii_text, " DE NMC NIL ]"},
        {"xiii", [] { navarea_xiii("UPB/UCZ"); }, 24,
         "CQ CQ CQ DE UPB/UCZ UPB/UCZ UPB/UCZ NAVAREA XIII =" + pauses(2), &navarea_xiii_text, " DE UPB/UCZ NIL ]"},
        {"xiv", [] { navarea_xiv("ZLW"); }, 18, "CQ CQ CQ DE ZLW ZLW ZLW NAVAREA XIV = " + pauses(2),
         &navarea_xiv_text, "+ DE ZLW ]"},
        {"metarea_xx", metarea_xx, 33, "", &metarea_xx_text, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at_widest();
        anm_sent = 0;
        // Speed, tone and strength are preset so the results show which of them each generator
        // overrides.
        spd = 33;
        ton = 777;
        qsa = 2;
        c.run();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], c.spd);
        EXPECT_EQ(ton_table[0], 777);  // tone and strength stay the band plan's
        EXPECT_EQ(qsa_table[0], 2);
        static char body[METAREA_SIZE];
        // The expected body is filled from the same template at the same clock.
        fill_dated(body, METAREA_SIZE, *c.text);
        // The whole slot must be head, body, tail and a five-unit closing pause, with nothing
        // else.
        EXPECT_EQ(slot(0), c.head + body + c.tail + pauses(5));
        EXPECT_LT(send_len[0], SLOT_MAX);
    }
}

TEST_F(NavWarning, MetareaKeysItsWholeBulletinInOneSignal)
{
    at_widest();
    metarea_xx();
    ASSERT_EQ(send_call, 1);
    // 5636 characters of bulletin plus pauses(5), which is 5 units of 4 characters each.
    EXPECT_EQ(send_len[0], 5636 + 5 * 4);
    EXPECT_TRUE(starts_with(slot(0), "METAREA XX = SECURITE = HIGH SEAS WEATHER BULLETIN"));
    EXPECT_TRUE(has(slot(0), "NEXT BULLETIN AT 2100 UTC = "));
    EXPECT_TRUE(has(slot(0), "ISSUED BY ROSHYDROMET MURMANSK AT 300900 UTC"));
    EXPECT_TRUE(has(slot(0), "OUTLOOK FOR FURTHER 24 HOURS FROM 011200 UTC"));
}

TEST_F(NavWarning, AreaElevenKeepsItsOwnParameters)
{
    navarea_xi("JNA");
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 19);
    EXPECT_EQ(ton_table[0], 1500);
    EXPECT_EQ(qsa_table[0], 3);
    EXPECT_EQ(slot(0), std::string("CQ CQ CQ DE JNA JNA JNA NAVAREA XI NR 430 429 428 427 = ") + navarea_xi_text +
                           pauses(5));
}

TEST_F(NavWarning, AreaSevenByTheParityOfTheDay)
{
    // Even day 14 selects warning 214/89 and odd day 15 selects 221/89.
    fix_utc(2026, 3, 14, 8, 0, 0, 0, 6);
    fresh();
    navarea_vii("ZSC");
    EXPECT_TRUE(has(slot(0), "NAVAREA VII 214/89 ="));
    EXPECT_TRUE(has(slot(0), "SINCE 14 MAR ="));
    fix_utc(2026, 3, 15, 8, 0);
    fresh();
    navarea_vii("ZSC");
    EXPECT_TRUE(has(slot(0), "NAVAREA VII 221/89 ="));
    EXPECT_TRUE(has(slot(0), "SIGHTED ADRIFT 15 MAR 0915 UTC"));
    EXPECT_TRUE(has(slot(0), "POSITION AT 16 MAR 0600 UTC"));
    fix_utc(2026, 3, 31, 8, 0, 0, 0, 2);
    fresh();
    navarea_vii("ZSC");
    // On 31 March the next-day field wraps to 01 while the month stays MAR.
    EXPECT_TRUE(has(slot(0), "POSITION AT 01 MAR 0600 UTC"));
}

TEST_F(NavWarning, AreaOneYearAndMonthFields)
{
    fix_utc(2026, 3, 5, 8, 0, 0, 0, 4);
    fresh();
    navarea_i();
    std::string s = slot(0);
    EXPECT_TRUE(has(s, "NAVAREA I 118/26 = "));
    EXPECT_TRUE(has(s, "UNRELIABLE FROM 05 MAR 2026 UNTIL 06 MAR 2026 = "));
    EXPECT_TRUE(has(s, "NAVAREA I 121/26 = "));
    EXPECT_TRUE(has(s, "REPORTED 05 MAR 2026 IN "));
    EXPECT_FALSE(has(s, "%"));
}

TEST_F(NavWarning, AnnouncementFlagReachesTheNextTrafficList)
{
    // Both generators set anm_sent; the following tfc_list uses the flag to skip its CQ header and
    // then clears it.
    for (const auto& run : {navarea_i, navarea_ii}) {
        clear_send_stack();
        anm_sent = 0;
        run();
        EXPECT_EQ(anm_sent, 1);
        tfc_list(3, 8, "GKA");
        ASSERT_EQ(send_call, 2);
        EXPECT_TRUE(starts_with(slot(1), "HR TFC LIST = QTC FOR "));  // no CQ header of its own
        EXPECT_EQ(anm_sent, 0);
    }
}

TEST_F(NavWarning, CodedWarning)
{
    fix_utc(2026, 3, 20, 7, 45, 0, 0, 5);
    fresh();
    xsg_nw();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(spd_table[0], 24);
    std::string s = slot(0);
    // Twenty-four four-character groups from the listed characters, any of which may be wrapped in
    // parentheses; the counts below allow exactly one parenthesised group.
    std::string groups = "(\\(?[3-7ADNTU]{4}\\)? ){24}";
    // The number follows the day: day 20 gives NR60 and day 3 gives NR9.
    EXPECT_TRUE(std::regex_match(s, std::regex("CQ CQ CQ DE XSG XSG N/W \\*" + pauses(4) +
                                               "N/W XSG NR60 >24/23 20 0700 = " + groups + "\\+ XSG \\]" +
                                               pauses(5))))
        << s;
    EXPECT_EQ(traffic_test::count(s, "("), 2u);
    EXPECT_EQ(traffic_test::count(s, ")"), 2u);
    fix_utc(2026, 3, 3, 7, 45, 0, 0, 2);
    fresh();
    xsg_nw();
    EXPECT_TRUE(has(slot(0), "N/W XSG NR9 >24/23 03 0700 = "));
    // The 25-character CQ line, pauses(4) of 16 characters, 160 characters of warning, and
    // pauses(5) of 20.
    EXPECT_EQ(slot(0).size(), 25 + 16 + 160 + 20u);  // 160 characters at a one-figure number
}
