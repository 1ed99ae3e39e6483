// Ships' scientific reports and the tuning call on a fixed clock, and the
// coast and weather-service lists they are sent to.
#include "test_radiotelegram_fixture.h"

#include <regex>
#include <set>

#include "stations/maritime/ship_reports.h"

namespace {

// Fixture whose pass helper pins the clock and the random draws, so each run k of a test is one
// fixed, repeatable case.
class ShipReports : public MaritimeTest {
protected:
    static void pass(int k, int hour = 12)
    {
        // The day stays 9 August 1985 and only the hour is chosen; minute, second and millisecond
        // come from k, so k = 3 at the default hour gives 12:03:21.033.
        fix_utc(1985, 8, 9, hour, k % 60, (k * 7) % 60, (k * 11) % 1000);
        // Both the seed and the second argument change with k, so no two runs share their draws.
        fresh_draws(4242u + 104729u * static_cast<uint32_t>(k), static_cast<unsigned>(k));
    }
};

// Checks a call-sign table against its parallel address table: the first and last call signs, call
// signs of at least three characters, addresses of more than three, no call sign twice, and
// strictly rising call-sign order by strcmp.
template <size_t W, size_t A>
void expect_list(const char (*cs)[W], const char (*ads)[A], int rows, const char* first, const char* last)
{
    EXPECT_STREQ(cs[0], first);
    EXPECT_STREQ(cs[rows - 1], last);
    std::set<std::string> seen;
    for (int i = 0; i < rows; i++) {
        EXPECT_GE(std::strlen(cs[i]), 3u) << i;
        EXPECT_GT(std::strlen(ads[i]), 3u) << i;
        EXPECT_TRUE(seen.insert(cs[i]).second) << cs[i];
        if (i) {
            EXPECT_LT(std::strcmp(cs[i - 1], cs[i]), 0) << cs[i];  // in call-sign order
        }
    }
}

}  // namespace

TEST(ShipReportLists, CoastsAndServices)
{
    expect_list(bathy_cs, bathy_ads, BATHY_ROWS, "3BA", "VWZ");
    const char* bathy_first[] = {"3BA", "CNP", "CNW", "D4A", "FFD", "FJY4"};
    for (int i = 0; i < 6; i++) EXPECT_STREQ(bathy_cs[i], bathy_first[i]);
    const char* bathy_met[] = {"METEO MAURITIUS", "METEO CASABLANCA", "METEO TANGER", "METEO SAL"};
    for (int i = 0; i < 4; i++) EXPECT_STREQ(bathy_ads[i], bathy_met[i]);
    // The TESAC list is the BATHY list without its last row; the scheduler test checks TESAC
    // services against the BATHY tables on this ground.
    EXPECT_EQ(TESAC_ROWS, BATHY_ROWS - 1);

    expect_list(tempship_cs, tempship_ads, TEMPSHIP_ROWS, "5RT", "ZSQ");
    const char* temp_first[] = {"5RT", "9GA", "CNP", "D4A", "FFD"};
    for (int i = 0; i < 5; i++) EXPECT_STREQ(tempship_cs[i], temp_first[i]);
    EXPECT_STREQ(tempship_ads[0], "MET TULEAR");
    EXPECT_STREQ(tempship_ads[1], "METEO TOKORADI");
    EXPECT_STREQ(tempship_ads[2], "METEO CASABLANCA");

    // The pilot list has only three rows and they are not in call-sign order, so they are checked
    // one by one instead of through expect_list.
    const char* pilot[] = {"5RS", "VPS", "TUA"};
    const char* pilot_met[] = {"MET TAMATAVE", "OBS METEO HONG KONG", "METEO ABIDJAN AERODROME"};
    for (int i = 0; i < PILOTSHIP_ROWS; i++) {
        EXPECT_STREQ(pilotship_cs[i], pilot[i]);
        EXPECT_STREQ(pilotship_ads[i], pilot_met[i]);
    }
}

TEST_F(ShipReports, EachReportInTheFormOfTheObservation)
{
    struct Case {
        void (*report)(const char*, const char*);
        const char* kind;
        const char* body;  // the report with its fields as a pattern, S for the ship
    } cases[] = {
        {bathy_tfc, "BATHY", "JJXX 09083 1200/ 14042/ 05334/ 88888 05111 00107 10082 20078 30072 40068 50065 "
                             "60061 70057 80050 S \\+ NIL K"},
        {tesac_tfc, "TESAC", "KKXX 09083 1200/ 14519/ 03254/ 88881 20001 30756 41852 14596 20005 30742 41856 "
                             "14595 20010 30737 41858 14596 20019 30732 41860 14597 S \\+ NIL K"},
        {tempship_tfc, "TEMP SHIP", "UUAA S 09123 99404 70505  \\+ NIL K"},
        {pilotship_tfc, "PILOT SHIP", "QQAA S 09120 99404 70505  \\+ NIL K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Records whether a signal opened with the coast's call sign; across the 30 runs both
        // forms must come up.
        std::set<bool> with_coast;
        for (int k = 0; k < 30; k++) {
            pass(k);
            c.report("ZSC", "METEO CAPE TOWN");
            ASSERT_EQ(send_call, 1);
            std::string s = slot(0), v = __vsl, n = __qra;
            // Every S in the body pattern becomes the current ship's call sign; the patterns hold
            // no other S.
            std::string body = std::regex_replace(std::string(c.body), std::regex("S"), v);
            // An optional ZSC, then DE with the ship and kind, 16 to 24 spaces, the preamble with
            // name, NR 1 to 3 and a filing time 12mm (the clock is fixed at noon), the service,
            // the body, then 16 to 24 spaces and a closing sign.
            std::regex re("^(ZSC)? DE " + v + " " + c.kind + " K {16,24}< " + n + "/" + v +
                          " NR [123] >NO 9 12\\d\\d = METEO CAPE TOWN = " + body + " {16,24}\\S");
            std::smatch m;
            ASSERT_TRUE(std::regex_search(s, m, re)) << s;
            with_coast.insert(m[1].matched);
        }
        EXPECT_EQ(with_coast.size(), 2u);
    }
}

TEST_F(ShipReports, SchedulerSendsBathyOrTesacAtTheObservationHours)
{
    std::set<std::string> kinds;
    for (int hour = 0; hour < 24; hour++) {
        int sent = 0;
        for (int k = 0; k < 30; k++) {
            pass(k, hour);
            obs_special_tfc_mf();
            if (send_call == 0) continue;
            ASSERT_EQ(send_call, 1);
            sent++;
            std::string s = slot(0);
            // A signal counts as BATHY only with both its heading and its JJXX group, as TESAC
            // only with KKXX; exactly one must hold.
            bool bathy = has(s, " BATHY K") && has(s, "JJXX ");
            bool tesac = has(s, " TESAC K") && has(s, "KKXX ");
            ASSERT_TRUE(bathy != tesac) << s;
            kinds.insert(bathy ? "BATHY" : "TESAC");
            // The service is the coast's row of the list; TESAC never takes its last row.
            int rows = bathy ? BATHY_ROWS : TESAC_ROWS;
            bool listed = false;
            // A row matches when its service sits between " = " marks and the signal starts either
            // with " DE " (no coast called) or with that same row's call sign.
            for (int i = 0; i < rows; i++)
                listed |= has(s, std::string(" = ") + bathy_ads[i] + " = ") &&
                          (s.rfind(" DE ", 0) == 0 || s.rfind(std::string(bathy_cs[i]) + " DE ", 0) == 0);
            EXPECT_TRUE(listed) << s;
            if (tesac) {
                EXPECT_FALSE(has(s, bathy_ads[BATHY_ROWS - 1]));
            }
        }
        // Hours 2, 5, 8 and so on send nothing; hours 0, 1, 6, 7, 12, 13, 18 and 19 send on every
        // run; the rest (3, 4, 9, 10, ...) send on some runs only.
        if (hour % 3 == 2) EXPECT_EQ(sent, 0) << hour;
        else if (hour % 6 == 0 || hour % 6 == 1) EXPECT_EQ(sent, 30) << hour;
        else EXPECT_LT(sent, 30) << hour;
    }
    // Over all hours both kinds must have been sent.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(ShipReports, TuningCall)
{
    pass(3);
    marine_tuning();
    ASSERT_EQ(send_call, 1);
    std::string s = slot(0);
    // The call sits after 4 to 40 spaces and ends in exactly 20 spaces.
    EXPECT_TRUE(std::regex_search(s, std::regex("^ {4,40}vvv vvv vvv de " + std::string(__vsl) + " \\+ {20}$")))
        << s;
    // After the call the current ship's call sign is still the table row at vsl_nr.
    EXPECT_STREQ(__vsl, vsl[vsl_nr]);
}
