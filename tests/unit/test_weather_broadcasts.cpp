// Weather broadcasts on a fixed clock: the stored bulletins at the widest
// dates, each generator's signal and parameters, the weekday names and the
// uncalled reports.
#include <functional>
#include <regex>
#include <string>

#include "stations/maritime/weather_broadcasts.h"
#include "weather_test_util.h"

using traffic_test::pauses;

namespace {

// Adds nothing to WeatherTest; each test sets its own clock and state through fix_utc, fresh or
// at_widest.
class WeatherBroadcast : public WeatherTest {};

// One stored dated bulletin, with the exact length its fill must have and the field list it must
// carry.
struct Dated {
    const char* name;
    const dated_text* text;
    size_t length;  // at the widest date values
    // The space-separated field codes that the text's own fields string must equal, compared as
    // they stand.
    const char* fields;
};

// Each length is the count fill_dated returns after at_widest, so a change in a template or a
// field width shows here.
const Dated dated[] = {
    {"nss_part_one", &nss_part_one, 418, "D h D SH h M D M D"},
    {"bmb_bulletin", &bmb_bulletin, 1197, "NR D N D D N"},
    {"japan_wx_tokyo", &japan_wx_tokyo, 576, "D D D D N N N N N"},
    {"japan_wx_nagoya", &japan_wx_nagoya, 801, "D N D D D D D N N N N"},
    {"japan_wx_kobe", &japan_wx_kobe, 659, "D D D D N D N N N N N N N"},
    {"japan_wx_sendai", &japan_wx_sendai, 663, "D D D D N N N N N"},
    {"gka_wx_txt", &gka_wx_txt, 661, "D D N N"},
    {"rlo_template", &rlo_template, 277, "D h mi D"},
    {"naa_template", &naa_template, 308, "M D S"},
    {"nph_template", &nph_template, 316, "M D S"},
    {"rcv_warning_2", &rcv_warning_2, 805, "D h mi"},
};

}  // namespace

TEST_F(WeatherBroadcast, DatedBulletinsAtTheWidestDates)
{
    at_widest();
    for (const Dated& d : dated) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(fields_match(*d.text));
        EXPECT_STREQ(d.text->fields, d.fields);
        char out[STR_SIZE];
        // The same arguments, 12 * 30 and dayname[2], are passed again in the whole-broadcast
        // test, so both tests fill each bulletin the same way.
        int n = fill_dated(out, STR_SIZE, *d.text, 12 * 30, dayname[2]);
        EXPECT_EQ(static_cast<size_t>(n), d.length);
        // A result of STR_SIZE - 1 or more would mean the fill reached the buffer's end; this
        // requires room to spare.
        EXPECT_LT(n, STR_SIZE - 1);  // nothing cut
        EXPECT_TRUE(keyable(out));
    }
}

TEST_F(WeatherBroadcast, WholeBroadcastsAtTheWidestDatesWithinTheSlot)
{
    // runs and texts are parallel: texts[k] is the dated bulletin that runs[k] must contain whole,
    // or null where no dated text is checked for that generator.
    const std::function<void()> runs[] = {nss_wx, gfa, brasil_wx, bmb_wx, japan_wx, gka_wx, rlo_wx,
                                          [] { uswb(1); }, [] { uswbsf(1); }, rcv_bcst};
    const dated_text* texts[] = {&nss_part_one, nullptr, nullptr, &bmb_bulletin, &japan_wx_kobe, &gka_wx_txt,
                                 &rlo_template, &naa_template, &nph_template, nullptr};
    for (size_t k = 0; k < std::size(runs); k++) {
        SCOPED_TRACE(k);
        at_widest();
        runs[k]();
        // Every generator queues exactly one slot, and that slot must stay below SLOT_MAX.
        ASSERT_EQ(send_call, 1);
        EXPECT_LT(send_len[0], SLOT_MAX);
        EXPECT_TRUE(keyable(text(0)));
        if (!texts[k]) continue;
        char out[STR_SIZE];
        // The bulletin is filled here independently and then searched for inside the queued slot
        // text.
        fill_dated(out, STR_SIZE, *texts[k], 12 * 30, dayname[2]);
        EXPECT_TRUE(has(text(0), out));  // nothing of it cut
    }
}

TEST_F(WeatherBroadcast, StoredBulletins)
{
    // Each stored bulletin is checked against its expected length.
    EXPECT_TRUE(stored_text(nss_1, 575));
    EXPECT_TRUE(stored_text(nss_2, 1062));
    EXPECT_TRUE(stored_text(gfa_wx, 450));
    EXPECT_TRUE(stored_text(brasil_wx_4, 528));
    EXPECT_TRUE(stored_text(brasil_wx_5, 1736));
    EXPECT_TRUE(stored_text(rcv_forecast, 1052));
    EXPECT_TRUE(stored_text(rcv_warning_1, 983));
    // The coded analyses: five-figure groups in sections separated by x.
    EXPECT_TRUE(std::regex_match(nss_1, std::regex("\\d{5}( (\\d{5}|x))+")));
    // nss_2 opens with its own call, in lower case, unlike the upper-case call nss_wx puts in
    // front.
    EXPECT_TRUE(starts_with(nss_2, "cq cq cq de nss nss nss "));
    // GFA: land stations, each its index number and groups, closed by "= ".
    EXPECT_TRUE(std::regex_match(gfa_wx, std::regex("(03\\d{3}( \\d{5}| 333)+ = )+")));
}

TEST_F(WeatherBroadcast, BulletinSignals)
{
    // One generator's expected slot parameters and the exact start and end of its text.
    struct Case {
        const char* name;
        std::function<void()> run;
        int spd, ton, qsa;  // -1: the band plan's
        const char* head;
        const char* tail;
    };
    const Case cases[] = {
        {"nss_wx", nss_wx, 27, 1000, 4, "CQ CQ CQ DE NSS NSS NSS  WX *            ", "  + DE NSS QRU ]"},
        {"gfa", gfa, 18, 1200, 4, "CQ CQ CQ DE GFA GFA GFA HR WX *            NR 368 SMEU01 EGRR 050600 RRC = "
                                  "AAXX 05064 = 03005 ", "03772 12475 61823 10084 20046 30102 40185 51019 = "},
        {"brasil_wx", brasil_wx, 21, -1, -1, "= PART THREE = WEATHER FCST VALID FM 051200 TO 061200 = AREA ALFA",
         "MARINHO =             "},
        {"bmb_wx", bmb_wx, 21, 1900, 2, "VVV VVV VVV DE BMB BMB BMB QSW 3641/5909/8117/13560 KHZ HR WX *", "DE BMB QRU = "},
        {"japan_wx", japan_wx, -1, -1, -1, "        HR WX = TOKYO WX = ISSUED AT 050900 JST", " + DE JMC ]"},
        {"gka_wx", gka_wx, 19, 1000, 5, "VVV VVV VVV DE GKB GKB GKB  gka gka gka", "fog patches = poor = "},
        {"rlo_wx", rlo_wx, 18, 1300, 3, "RLO RLO RLO DE RIT RIT QTC                RLO RLO RLO DE RIT RIT = 811 40 05 0808 811",
         "41302 = "},
        {"uswb", [] { uswb(1); }, 15, 900, 4, "qst qst qst de naa naa naa = united states weather bureau washington MAR 05 =",
         "= naa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 5 March 2026 at 08:08; the last argument is the weekday counted from Sunday as 0, as
        // WeekdayNamesOverAWeek shows, so 4 is Thursday.
        fix_utc(2026, 3, 5, 8, 8, 0, 0, 4);
        fresh();
        // Values set before each run: a case with -1 expects the slot table to keep them, so
        // japan_wx must leave speed 33, tone 777 and strength 1.
        spd = 33;
        ton = 777;
        qsa = 1;
        c.run();
        ASSERT_EQ(send_call, 1);
        // spd_table, ton_table and qsa_table hold slot 0's values as queued, which may differ from
        // the globals.
        EXPECT_EQ(spd_table[0], c.spd < 0 ? 33 : c.spd);
        EXPECT_EQ(ton_table[0], c.ton < 0 ? 777 : c.ton);
        EXPECT_EQ(qsa_table[0], c.qsa < 0 ? 1 : c.qsa);
        std::string s = text(0);
        EXPECT_LT(s.size(), static_cast<size_t>(SLOT_MAX));
        EXPECT_TRUE(keyable(s));
        EXPECT_TRUE(starts_with(s, c.head)) << s.substr(0, 160);
        // Every text ends with its tail followed directly by pauses(5).
        EXPECT_TRUE(ends_with(s, std::string(c.tail) + pauses(5))) << s.substr(s.size() - 80);
    }
}

TEST_F(WeatherBroadcast, NssPartsInOrder)
{
    fix_utc(2026, 3, 5, 13, 40, 0, 0, 4);
    fresh();
    nss_wx();
    std::string s = text(0);
    std::string cq = "CQ CQ CQ DE NSS NSS NSS  WX *            ";
    std::string three = "part three ii gr 248 = asnt nss 051200z 10001 33388 00512 x  ";
    size_t one = s.find("nss nss part one gr 71 = 051300z = ");
    // Part one follows the CQ line sent twice and 8 further characters.
    ASSERT_EQ(one, 2 * cq.size() + 8);
    size_t p3 = s.find(three);
    ASSERT_NE(p3, std::string::npos);
    // The stored analysis nss_1 follows part three's heading with nothing in between.
    EXPECT_EQ(s.substr(p3 + three.size(), std::strlen(nss_1)), nss_1);
    // After the analysis come pauses(240), the second bulletin and the sign-off, in that order.
    EXPECT_TRUE(has(s, std::string(nss_1) + pauses(240) + nss_2 + "  + DE NSS QRU ]"));
    EXPECT_TRUE(has(s, "forecast valid 1300z MAR 05 = "));
}

TEST_F(WeatherBroadcast, Gates)
{
    // At 09:08 gfa queues nothing and leaves spd untouched, whereas at 08:08 in BulletinSignals it
    // sends.
    fix_utc(2026, 3, 5, 9, 8, 0, 0, 4);
    fresh();
    spd = 33;
    gfa();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    EXPECT_EQ(spd, 33);  // nothing set either
    // rlo_wx sends at 08:14 but not at 08:15, so its window closes between the two.
    fix_utc(2026, 3, 5, 8, 15, 0, 0, 4);
    fresh();
    rlo_wx();
    EXPECT_EQ(send_call, 0);
    EXPECT_EQ(send_len[0], 0);
    fix_utc(2026, 3, 5, 8, 14, 0, 0, 4);
    fresh();
    rlo_wx();
    ASSERT_EQ(send_call, 1);
    EXPECT_EQ(sz_table[0], 1);  // zeros keyed as T
}

TEST_F(WeatherBroadcast, DateFieldsAtMonthEnds)
{
    fix_utc(2026, 5, 30, 10, 0, 0, 0, 6);
    fresh();
    brasil_wx();
    // The valid-to field carries the next day's date, here 01.
    EXPECT_TRUE(starts_with(text(0), "= PART THREE = WEATHER FCST VALID FM 301200 TO 011200 = "));
    fix_utc(2026, 6, 20, 10, 0, 0, 0, 6);
    fresh();
    bmb_wx();
    EXPECT_TRUE(has(text(0), "CQ CQ CQ DE BMB BMB BMB NR 120 = GALE WARNING = VALID FROM 201200Z TO 211200Z = "));
    // On 31 December the "by" field rolls over to day 01 while the observation time keeps 31.
    fix_utc(2026, 12, 31, 10, 0, 0, 0, 4);
    fresh();
    gka_wx();
    EXPECT_TRUE(has(text(0), "at 311100 gmt"));
    EXPECT_TRUE(has(text(0), "by 010600 ="));
    fix_utc(2026, 3, 14, 10, 0, 0, 0, 6);
    fresh();
    // 14 March is used so that the next day's fields read 15.
    japan_wx();
    std::string s = text(0);
    EXPECT_TRUE(has(s, "TOKYO WX = ISSUED AT 140900 JST = OBS AT 140600 JST"));
    EXPECT_TRUE(has(s, "OUTLOOK 151200 JST TO 152400 JST WIND DECREASING"));
    EXPECT_TRUE(has(s, "NAGOYA WX = ISSUED AT 141100 JST VALID UNTIL 151100 JST = OBS AT 140900 JST"));
    EXPECT_TRUE(has(s, "KOBE WX = ISSUED AT 141000 JST"));
    EXPECT_TRUE(has(s, "FOG WARNING MAY BE ISSUED FOR 15 = "));
}

TEST_F(WeatherBroadcast, WeekdayNamesOverAWeek)
{
    // 1 to 7 March 2026: Sunday to Saturday.
    const char* names[7] = {"sunday", "monday", "tuesday", "wednsday", "thursday", "friday", "saturday"};
    // The day of month, 1 + dow, and the weekday argument advance together, so each run sees a
    // consistent date.
    for (int dow = 0; dow < 7; dow++) {
        fix_utc(2026, 3, 1 + dow, 16, 0, 0, 0, dow);
        fresh();
        uswb(1);
        std::string s = text(0);
        EXPECT_TRUE(has(s, std::string("= part ii = ") + names[dow] + " forecast = ")) << s;
        EXPECT_TRUE(has(s, "washington MAR 0" + std::to_string(1 + dow) + " = "));
    }
}

TEST_F(WeatherBroadcast, SparkEndings)
{
    // uswb in another mode and the uncalled Pacific reports end through the spark key.
    const std::function<void()> runs[] = {[] { uswb(0); }, [] { uswbsf(2); }, apia_wx, vpe_wx};
    for (const auto& run : runs) {
        fix_utc(2026, 3, 5, 8, 8, 0, 0, 4);
        fresh();
        // With hist set, the text is sent at once with the spark flag and ends in pauses(35).
        hist = 1;
        run();
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spark_table[0], 1);
        EXPECT_TRUE(ends_with(slot(0), pauses(35)));
        fix_utc(2026, 3, 5, 8, 8, 0, 0, 4);
        fresh();
        hist = 0;
        run();
        EXPECT_EQ(send_call, 0);  // the text waits in the open slot
        EXPECT_GT(send_len[0], 0);
    }
}

TEST_F(WeatherBroadcast, AnnouncementsAndCollectionCalls)
{
    wx_anm("VFF");
    std::string cq = "CQ CQ CQ DE VFF VFF VFF WX *            ";
    // An announcement is its CQ line three times, then pauses(5), keyed without the hand flag.
    EXPECT_EQ(text(0), cq + cq + cq + pauses(5));
    EXPECT_EQ(hand_table[0], 0);
    meteo_anm("IMA");
    cq = "CQ CQ CQ DE IMA IMA IMA METEO *            ";
    EXPECT_EQ(text(1), cq + cq + cq + pauses(5));
    wx_anm_hand("HCQ");
    EXPECT_EQ(hand_table[2], 1);
    EXPECT_TRUE(starts_with(text(2), "CQ CQ CQ DE HCQ HCQ HCQ WX *"));
    // 3 * cq.size() - 9 is three WX lines, each three characters shorter than the METEO line now
    // held in cq; each of the 45 closing pauses counts 4 characters.
    EXPECT_EQ(text(2).size(), 3 * cq.size() - 9 + 45 * 4u);  // hand keying closes with 45 pauses
    meteo_anm_hand("IMB");
    EXPECT_EQ(hand_table[3], 1);

    // Cleared first, so the two calls land in slots 0 and 1.
    clear_send_stack();
    wx_collect("ZIT25", "VSZ", 0);
    wx_transmit("VSZ", "ZJU26", 0);
    ASSERT_EQ(send_call, 2);
    EXPECT_EQ(text(0), "^^  ZIT25 ZIT25 ZIT25 de VSZ k" + pauses(8) + "qrv k" + pauses(5));
    EXPECT_EQ(text(1), "^^  VSZ VSZ VSZ de ZJU26 wx k" + pauses(8) + "qrv? k" + pauses(5));
    for (int k = 0; k < 2; k++) {
        // Both calls are keyed at 15 wpm, tone 900 and strength 4.
        EXPECT_EQ(spd_table[k], 15);
        EXPECT_EQ(ton_table[k], 900);
        EXPECT_EQ(qsa_table[k], 4);
    }
}

TEST_F(WeatherBroadcast, ReportsOfRandomValues)
{
    fix_utc(2026, 3, 5, 8, 8, 0, 0, 4);
    fresh();
    // The count 3 asks for three place reports, matched by the {3} below.
    wx_plain("XYZ", apia_obs_stn, 3);
    // One place report: pressure 05xx or 06xx, a direction from the first seven of wind_dir, wind
    // 1 to 10 m/s, temperature 15 to 29 °C.
    std::string place = "= [A-Z ]+ PRE 0[5-6]\\d{2} WIND (N|S|E|W|NE|NW|SE) ([1-9]|10) M/S TEMP (1[5-9]|2\\d) C  ";
    EXPECT_TRUE(std::regex_match(text(0), std::regex(pauses(2) + "HR WX 050800 (" + place + "){3} \\+ DE XYZ \\]" +
                                                     pauses(5))))
        << text(0);
    // The values are drawn at random, so the pattern is checked over 50 runs.
    for (int i = 0; i < 50; i++) {
        clear_send_stack();
        apia_wx();
        std::string s = text(0);
        std::string row = "[A-Z ]+ (29|30|31) \\d{2} (7[5-9]|8[0-5]) (7[4-9]|8[0-4]) [A-Z]{1,3} [1-3] (BC|OCR) =  ";
        ASSERT_TRUE(std::regex_search(s, std::regex("^QST QST QST DE ZMA ZMA ZMA  WX  (" + row + "){8} \\] de zma")))
            << s;
        // Every station of apia_obs_stn appears in each run.
        for (const char* p : apia_obs_stn) EXPECT_TRUE(has(s, std::string(p) + " "));
        EXPECT_FALSE(has(s, " WNW "));  // the last direction is never drawn
    }
    clear_send_stack();
    vpe_wx();
    EXPECT_TRUE(std::regex_search(text(0), std::regex("WEATHER    (29|30|31)\\d{3} [A-Z]{1,3} 5 gusty and heavy rain "
                                                      "=  \\] de VPE")));
    clear_send_stack();
    jap_code_A("JMC");
    std::smatch m;
    std::string s = text(0);
    // The group is captured once and \1\1 requires two identical repeats, so the report is sent
    // three times unchanged.
    ASSERT_TRUE(std::regex_match(s, m, std::regex(" TTT TTT TTT DE JMC JMC JMC" + pauses(2) +
                                                   "( 2 05 08 135 32 (2[6-8]\\d\\d) (0\\d|1[0-6]) )\\1\\1" + pauses(5))))
        << s;
}

TEST_F(WeatherBroadcast, RussianNoticesByTime)
{
    struct Case {
        int hour, minute;
        const char* head;  // empty: nothing queued
    };
    // Between 12:15 and 12:34 the forecast is queued, at 12:35 nothing; from 09:00 to 14:14 notice
    // 214, at 14:15 notice 219, at 14:35 nothing.
    const Case cases[] = {{12, 15, "WSEM WSEM WSEM = PROGNOZ POGODY"}, {12, 34, "WSEM WSEM WSEM = PROGNOZ POGODY"},
                          {12, 35, ""},   {9, 0, "WSEM WSEM WSEM = NAWIP $ERNOE MORE 214"},
                          {14, 14, "WSEM WSEM WSEM = NAWIP $ERNOE MORE 214"},
                          {14, 15, "WSEM WSEM WSEM = NAWIP $ERNOE MORE 219 = S 05 1415 MSK"}, {14, 35, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        fix_utc(2026, 3, 5, c.hour, c.minute, 0, 0, 4);
        fresh();
        rcv_bcst();
        if (!*c.head) {
            EXPECT_EQ(send_call, 0);
            EXPECT_EQ(send_len[0], 0);
            continue;
        }
        ASSERT_EQ(send_call, 1);
        EXPECT_EQ(spd_table[0], 18);
        EXPECT_EQ(ton_table[0], 1000);
        EXPECT_EQ(qsa_table[0], 3);
        std::string s = text(0);
        EXPECT_TRUE(starts_with(s, c.head));
        // Removing the final " +" (2 characters), pauses(20) and pauses(5) leaves two equal
        // copies; half is the length of one.
        size_t half = (s.size() - 2 - pauses(20).size() - pauses(5).size()) / 2;
        EXPECT_EQ(s.substr(half + pauses(20).size(), half), s.substr(0, half));  // the notice twice, a pause between
        EXPECT_TRUE(ends_with(s, " +" + pauses(5)));
        EXPECT_LT(s.size(), static_cast<size_t>(SLOT_MAX));
    }
}

TEST_F(WeatherBroadcast, Tables)
{
    EXPECT_STREQ(wind_dir[0], "N");
    EXPECT_STREQ(wind_dir[14], "WSW");
    // Index 15 is the direction that ReportsOfRandomValues requires never to be drawn.
    EXPECT_STREQ(wind_dir[15], "WNW");
    EXPECT_STREQ(clouds[1], "OCR");
    EXPECT_STREQ(apia_obs_stn[3], "NORFOLK ISLAND");
    // dayname starts at Monday, so index 6 is Sunday, unlike the Sunday-first weekday of fix_utc.
    EXPECT_STREQ(dayname[0], "monday");
    EXPECT_STREQ(dayname[6], "sunday");
}
