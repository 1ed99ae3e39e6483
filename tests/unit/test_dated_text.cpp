// Stored formats against their field codes: the check the compiler makes on
// every dated_text, its faults, and the fields of the 3 MHz plan's texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "bandplan/band_3/texts.h"
#include "bandplan/band_4/texts.h"
#include "bandplan/band_6/texts.h"
#include "bandplan/band_7/texts.h"
#include "fixed_clock.h"
#include "state/text_buffers.h"
#include "stations/maritime/dated_text.h"
#include "stations/maritime/nav_warnings.h"
#include "stations/maritime/naval_numbered.h"
#include "stations/services/diplomatic_nets.h"
#include "stations/services/military_broadcasts.h"
#include "stations/maritime/weather_broadcasts.h"

namespace {

static_assert(dated_fault("%u %02u%02u 100%%", "D h mi") == -1);
static_assert(dated_fault("no fields", "") == -1);
static_assert(dated_fault("%03d-%d0", "R900+700 R5") == -1);
// A field wider than two figures would have the formatter pad it for
// seconds: the compiler refuses such a stored text.
static_assert(dated_fault("%944444444d", "D") == 0);
static_assert(first_field_fault("%944444444d", "D").fault == field_fault::too_many_figures);
static_assert(dated_fault("%-99d|%.99s", "D S") == -1);

TEST(DatedText, FaultsOfAFormatAgainstItsCodes)
{
    using enum field_fault;
    struct Case {
        const char* format;
        const char* fields;
        int offset;
        field_fault fault;
    };
    const Case cases[] = {
        {"%02u %s", "D M", -1, none},
        {"  %d  ", "  h  ", -1, none},
        {"%-4s|%+d", "S NR", -1, none},
        {"%d %d", "D", 3, conversion_without_code},
        {"%d", "D h", 2, codes_left_over},
        {"5% off %d", "D", 1, not_a_conversion},  // a stray percent sign
        {"%x", "D", 0, not_a_conversion},         // a conversion the filler does not make
        {"%d", "day", 0, code_not_of_the_dialect},
        {"%d", "R", 0, code_not_of_the_dialect},  // a random code without its range
        {"%d", "R10+", 0, code_not_of_the_dialect},
        {"%d", "m7+3", -1, none},
        {"%d %d", "a3 R10+40", -1, none},
        {"ends in %", "", 8, not_a_conversion},
        {"%c%s %d", "NR S9 NR9", -1, none},  // further given slots, a character
        {"%s", "S1", 0, code_not_of_the_dialect},  // the first name is S
        {"%d", "NR10", 0, code_not_of_the_dialect},
        {"%d %d", "h+3 h+4", 3, code_not_of_the_dialect},
        {"%05d %.3s %-4s", "D S S2", -1, none},  // the widths the stored texts use
        {"at %100u", "h", 3, too_many_figures},  // a width or a precision of three figures
        {"%.100s", "S", 0, too_many_figures},
        {"%05.100d", "D", 0, too_many_figures},
        {"%1.2.3d", "D", 0, not_a_conversion},  // one precision only
        {"%3-d", "D", 0, not_a_conversion},     // flags before the width
        // K and B of a random code: nine figures at most, so the draw stays an int
        {"%d %d", "m999999999+999999999 a999999999", -1, none},
        {"%d", "m4294967296", 0, code_not_of_the_dialect},
        {"%d %d", "D R9+1234567890", 3, code_not_of_the_dialect},
        {"%d", "a0000000001", 0, code_not_of_the_dialect},
        // A K of 0: a0+B is B; m and R would divide by it
        {"%d %d %d", "a0+7 a0 a000+3", -1, none},
        {"%d", "m0", 0, code_not_of_the_dialect},
        {"%d", "R0", 0, code_not_of_the_dialect},
        {"%d", "m0+3", 0, code_not_of_the_dialect},
        {"%d %d", "D R000+3", 3, code_not_of_the_dialect},
    };
    for (const Case& c : cases) {
        const field_fault_at f = first_field_fault(c.format, c.fields);
        EXPECT_EQ(f.offset, c.offset) << c.format << " / " << c.fields;
        EXPECT_EQ(f.fault, c.fault) << c.format << " / " << c.fields;
        EXPECT_EQ(dated_fault(c.format, c.fields), c.offset) << c.format << " / " << c.fields;
    }
}

TEST(DatedText, StoredFormatsMatchTheirCodes)
{
    const dated_text* texts[] = {&qtc_899,      &qtc_983,       &rjp99_report, &rji39_report,  &rel5_report,
                                 &tah_bulletin, &artillery_met, &vmow_message, &nss_part_one,  &bmb_bulletin,
                                 &gka_wx_txt,   &rlo_template,  &naa_template, &rcv_warning_2, &navarea_i_text,
                                 &metarea_xx_text, &rfe75_report, &rjq56_report, &rbe99_report, &artillery_report,
                                 &lotto_ofj,       &rmp_warning,  &rmp_navip_171,    &rcv_nawip,     &rhv42_weather,
                                 &fm46_template,   &morrocan_diplo_001, &mkl_taf};
    for (const dated_text* d : texts) EXPECT_EQ(dated_fault(d->format, d->fields), -1) << d->format;
}

TEST(DatedText, HourThreeHoursOnWrapsPastMidnight)
{
    const dated_text moscow = {"%02u%02u", "h h3"};
    char out[STR_SIZE];
    for (int h : {0, 20, 21, 23}) {
        fix_utc(2026, 6, 9, h, 0);
        fill_dated(out, STR_SIZE, moscow);
        char want[8];
        std::snprintf(want, sizeof want, "%02d%02d", h, (h + 3) % 24);
        EXPECT_STREQ(out, want);
    }
}

TEST(DatedText, HourPlusThreeAsItStands)
{
    char out[STR_SIZE];
    const std::pair<int, const char*> cases[] = {{0, "0300"}, {20, "2300"}, {21, "2400"}, {23, "2600"}};
    for (const auto& [h, want] : cases) {
        fix_utc(2026, 6, 9, h, 0);
        fill_dated(out, STR_SIZE, {"%02u00", "h+3"});
        EXPECT_STREQ(out, want) << h;
    }
}

TEST(DatedText, GivenNamesAndNumbersFillTheirSlots)
{
    char out[STR_SIZE];
    fill_dated(out, STR_SIZE, {"%s %s %s|%s|%d %03u %c|%d", "S2 S S2 S3 NR2 NR NR3 NR4"},
               {{"RIT", "RCV"}, {7, 42, '%'}});
    EXPECT_STREQ(out, "RCV RIT RCV||42 007 %|0");  // slots not given fill as "" and 0
    fill_dated(out, STR_SIZE, {"DE %s %s K", "S S"}, 0, "UAT");
    EXPECT_STREQ(out, "DE UAT UAT K");
    fill_dated(out, STR_SIZE, {"%s|%d", "S NR"}, {{nullptr}, {}});
    EXPECT_STREQ(out, "|0");
}

TEST(DatedText, RandomFieldsDrawInTheirOrder)
{
    std::srand(7);
    int a = 700 + std::rand() % 900, b = std::rand() % 5;
    std::srand(7);
    char out[STR_SIZE];
    fill_dated(out, STR_SIZE, {"%03d/%d", "R900+700 R5"});
    EXPECT_EQ(std::string(out), std::to_string(a) + "/" + std::to_string(b));
}

}  // namespace
