// The statistics record and the resource listing of the debug log.
#include "receiver/resources.h"

#include <cstdio>

#include "background/background.h"
#include "bandplan/beacons.h"
#include "state/debug_log.h"
#include "stations/maritime/fleet_broadcasts.h"
#include "stations/maritime/naval_callups.h"
#include "stations/maritime/soviet_navy.h"
#include "stations/maritime/vessels.h"
#include "stations/services/amateur_qso.h"

// Appends one record with the version, the count from background_pairs() and NDB_ROWS. The lambda
// captures nothing, so it converts to the plain function pointer that append_debug_log takes.
void get_statistics()
{
    // append_debug_log does not test debug itself, so the check has to be made here.
    if (!debug) return;
    append_debug_log([](FILE* f) {
        std::fprintf(f, "\n RX1 Version: %d.%02d\n Resource statistics\n Background: %d\n Beacons: %d",
                     ZELVARIN_VERSION_MAJOR, ZELVARIN_VERSION_MINOR, background_pairs(), NDB_ROWS);
    });
}

namespace {
// A label and a row count, written as one line of the listing.
struct table_count {
    const char* name;
    int rows;
};
// Element count of an array whose full type is visible here: 640 bytes of 16-byte rows give 40.
// Applied to a pointer, it would not count rows.
#define ROWS_OF(table) static_cast<int>(sizeof table / sizeof table[0])

const table_count navies[] = {
    {"RN", ROWS_OF(rn_vsl_2)},          {"USN", ROWS_OF(us_navy_2)},       {"RCN", ROWS_OF(canadian_navy_2)},
    {"TCG", ROWS_OF(trk_navy2)},        {"HN", ROWS_OF(greek_navy_2)},      {"PoN", ROWS_OF(por_navy_2)},
    {"RNLN", ROWS_OF(dutch_navy_2)},    {"RDN", ROWS_OF(danish_navy_2)},    {"RDN2", ROWS_OF(danish_navy)},
    {"PoN2", ROWS_OF(por_navy)},        {"USN2", ROWS_OF(us_navy)},         {"ARA", ROWS_OF(arg_navy)},
    {"MN", ROWS_OF(french_navy)},       {"RCN2", ROWS_OF(canadian_navy)},   {"MW", ROWS_OF(pol_navy2)},
    {"DM", ROWS_OF(ger_navy)},          {"ROCN", ROWS_OF(tai_navy)},
};
const table_count russian_navy[] = {
    {"RIW", ROWS_OF(rus_navy_riw)},     {"RIT", ROWS_OF(rus_navy_rit)},     {"RCV", ROWS_OF(rus_navy_rcv)},
    {"RMP", ROWS_OF(rus_navy_rmp)},     {"RJS", ROWS_OF(rus_navy_rjs)},     {"RCC", ROWS_OF(rus_navy_rcc)},
    {"RJD69", ROWS_OF(rus_navy_rjd69)}, {"RJD99", ROWS_OF(rus_navy_rjd99)}, {"RJE65", ROWS_OF(rus_navy_rje65)},
    {"RJD93", ROWS_OF(rus_navy_rjd93)}, {"RJD52", ROWS_OF(rus_navy_rjd52)}, {"ACFT", ROWS_OF(rusnaval_air_acft)},
    {"FIGS", ROWS_OF(russian_figs)},
};
#undef ROWS_OF

// Writes the heading, then one line per entry with the label padded to six columns: {"RN", 40}
// gives " RN     40".
void list_counts(FILE* f, const char* heading, const table_count* rows, int n)
{
    std::fputs(heading, f);
    for (int i = 0; i < n; i++) std::fprintf(f, "\n %-6s %d", rows[i].name, rows[i].rows);
}

// Rows are numbered with four zero-padded digits, so row 7 is "0007". Each string is capped by its
// precision, so an over-long entry is cut rather than widening its line.
void list_resources(FILE* f)
{
    std::fputs("\n Main Vessel Database\n", f);
    for (int row = 0; row < VSL_ROWS; row++) std::fprintf(f, "\n %04d  %.24s/%.5s ", row, qra[row], vsl[row]);
    std::fputs("\n Amateur Database\n", f);
    for (int row = 0; row < AMATEUR_ROWS; row++)
        std::fprintf(f, "\n %04d  %.9s / %.15s / %.24s", row, amateur[row], amateur_op[row], amateur_qth[row]);
    list_counts(f, "\n Navies\n", navies, sizeof navies / sizeof navies[0]);
    list_counts(f, "\n Russian Navy\n", russian_navy, sizeof russian_navy / sizeof russian_navy[0]);
}

}  // namespace

// The whole listing is written as one append while the log lock is held, so records from other
// threads cannot land inside it.
void List_Resources()
{
    if (debug) append_debug_log(list_resources);
}
