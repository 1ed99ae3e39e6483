// The current ship and the operations that pick it, greet it and key like it.
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "stations/maritime/vessels.h"
#include "traffic/procedures.h"
#include "traffic/toolkit.h"

// The current ship's call, copied whole from a vsl row by make_current. An empty first byte counts
// as no ship in find_specialistic_vsl, and the greetings and fleet_style read its first two
// characters.
char __vsl[6];
// The current ship's name, copied together with the call by make_current.
char __qra[25];
// Row of the current ship in vsl, set by get_vsl, find_fleet and restore_ship.
int vsl_nr;
// Row of the coast drawn by get_vsl. find_fleet leaves it alone, so a fleet ship is matched to the
// coast already drawn.
int coast_nr;
// vsl_tfc reads this as a sign that the current ship was handed over and must be kept, and then
// sets it back to 0.
int national_fleet_flag;
// Row found by the last successful find_qrc; a failed search leaves the old value in place.
int qrc_nr;

namespace {

// True when s begins with the two characters of px.
bool starts2(const char* s, const char* px)
{
    // Both characters of s must be non-zero, so an empty or one-character call never matches. The
    // left-to-right && leaves s[1] unread when s[0] is the terminator.
    return s[0] == px[0] && s[0] != 0 && s[1] == px[1] && s[1] != 0;
}

// True when s begins with one of the two-character prefixes in list.
bool starts_any(const char* s, const char* const* list, int n)
{
    // Scans in order and returns on the first match; n must not exceed the entries of list.
    for (int i = 0; i < n; i++)
        if (starts2(s, list[i])) return true;
    return false;
}

// True when s is c0 followed by a character from lo to hi.
bool starts_range(const char* s, char c0, char lo, char hi)
{
    // With ANY_LO and ANY_HI as bounds, only the first character is really tested, but the s[1]
    // check still rejects a one-character call. For example, "SM" passes ('S', ANY_LO, 'M') and
    // "SP" does not.
    return s[0] == c0 && s[1] != 0 && s[1] >= lo && s[1] <= hi;
}

// Fleet table: a coast call whose first character is c0 and whose second lies
// from lo to hi works ships of block (px, n); with a second block a coin decides.
struct fleet_rule {
    char c0, lo, hi;
    const char* px;
    int n;
    const char* px2;
    int n2;
};

// Open bounds for a rule's second character: ANY_LO..ANY_HI takes any second character up to 0x7f.
// A byte above 0x7f falls outside that range whether char is signed or not.
const char ANY_LO = '\x01';
const char ANY_HI = '\x7f';

// Ranges that share a first character never overlap, so at most one rule matches a call and the
// row order does not matter. Example: coast "9MG" matches the '9','M','M' rule; when cond(2) holds
// it keeps block "9M" of 6 ships, otherwise it takes "9W" of 3. The 'K' and 'W' rows point at the
// same pair of blocks.
const fleet_rule fleet_rules[] = {
    {'5', 'A', 'A', "5A", 6, nullptr, 0},
    {'7', 'T', 'T', "7T", 6, nullptr, 0},
    {'9', 'M', 'M', "9M", 6, "9W", 3},
    {'A', 'S', 'S', "AQ", 4, nullptr, 0},
    {'C', 'B', 'B', "CB", 7, nullptr, 0},
    {'C', 'L', 'L', "CL", 16, nullptr, 0},
    {'C', 'U', 'U', "CQ", 16, nullptr, 0},
    {'D', 'A', 'A', "DA", 80, nullptr, 0},
    {'D', 'U', ANY_HI, "DU", 20, nullptr, 0},
    {'E', ANY_LO, 'H', "EA", 22, nullptr, 0},
    {'E', 'Q', 'Q', "EP", 3, nullptr, 0},
    {'F', ANY_LO, ANY_HI, "FN", 60, nullptr, 0},
    {'G', ANY_LO, ANY_HI, "GB", 172, nullptr, 0},
    {'H', 'C', 'C', "HC", 5, nullptr, 0},
    {'H', 'K', 'K', "HK", 3, nullptr, 0},
    {'H', 'L', 'L', "HL", 2, "6K", 6},
    {'H', 'M', 'M', "HM", 5, "P5", 3},
    {'H', 'S', 'S', "HS", 5, nullptr, 0},
    {'H', 'Z', 'Z', "HZ", 3, nullptr, 0},
    {'I', ANY_LO, ANY_HI, "IB", 32, nullptr, 0},
    {'J', ANY_LO, 'S', "JA", 92, nullptr, 0},
    {'K', ANY_LO, ANY_HI, "KA", 114, "WA", 41},
    {'W', ANY_LO, ANY_HI, "KA", 114, "WA", 41},
    {'L', ANY_LO, 'N', "LA", 39, nullptr, 0},
    {'L', 'P', 'P', "LO", 13, nullptr, 0},
    {'L', 'Y', 'Y', "LY", 4, nullptr, 0},
    {'L', 'Z', 'Z', "LZ", 13, nullptr, 0},
    {'O', 'F', 'H', "OJ", 5, nullptr, 0},
    {'O', 'S', 'S', "ON", 11, nullptr, 0},
    {'O', 'X', 'X', "OU", 21, nullptr, 0},
    {'P', ANY_LO, 'J', "PC", 34, nullptr, 0},
    {'P', 'K', 'K', "PL", 2, "YB", 7},
    {'P', 'P', 'P', "PP", 17, nullptr, 0},
    {'S', ANY_LO, 'M', "SD", 21, nullptr, 0},
    {'S', 'P', 'P', "SP", 69, nullptr, 0},
    {'S', 'U', 'U', "SS", 5, nullptr, 0},
    {'S', 'V', 'V', "SV", 72, nullptr, 0},
    {'T', ANY_LO, 'C', "TC", 31, nullptr, 0},
    {'T', 'F', 'F', "TF", 6, nullptr, 0},
    {'U', ANY_LO, 'Q', "UA", 119, nullptr, 0},
    {'U', 'R', ANY_HI, "UR", 19, nullptr, 0},
    {'V', 'I', 'I', "VJ", 9, nullptr, 0},
    {'V', 'W', 'W', "AT", 12, "VV", 27},
    {'X', 'F', 'F', "XC", 4, nullptr, 0},
    {'X', 'S', 'S', "BA", 31, nullptr, 0},
    {'X', 'V', 'V', "XV", 5, nullptr, 0},
    {'Y', 'I', 'I', "HN", 2, nullptr, 0},
    {'Y', 'Q', 'Q', "YQ", 9, nullptr, 0},
    {'Y', 'U', 'U', "YT", 12, nullptr, 0},
    {'Y', 'V', 'V', "YV", 5, nullptr, 0},
    {'Z', 'A', 'A', "ZA", 2, nullptr, 0},
    {'Z', 'L', 'L', "ZK", 6, nullptr, 0},
    {'Z', 'S', 'S', "ZS", 6, nullptr, 0},
};

struct type_list {
    // Rows of six characters, each compared whole with __vsl. rows bounds the scan and code is
    // what a match returns.
    const char (*calls)[6];
    int rows;
    int code;
};

// Scanned in this order, so a call listed under two types gets the earlier list's code.
const type_list type_lists[] = {
    {vsl_type_motorcargo, 190, VSL_MOTORCARGO},
    {vsl_type_ore, 92, VSL_ORE},
    {vsl_type_motortanker, 51, VSL_MOTORTANKER},
    {vsl_type_steamcargo, 16, VSL_STEAMCARGO},
    {vsl_type_cc, 9, VSL_CC},
    {vsl_type_refrigatedcargo, 16, VSL_REFRIGATEDCARGO},
    {vsl_type_steamtanker, 25, VSL_STEAMTANKER},
    {vsl_type_motorpassanger, 13, VSL_MOTORPASSANGER},
    {vsl_type_steampassanger, 18, VSL_STEAMPASSANGER},
    {vsl_type_trawler, 23, VSL_TRAWLER},
};

const char* const arab_coasts[] = {"5A", "7T", "9K", "A4", "A7", "A9", "HZ", "JY", "OD", "SU"};
// The ship list has one prefix more than the coast list, HN, so a ship with that prefix can take
// SLM while a coast with it cannot.
const char* const arab_ships[] = {"5A", "7T", "9K", "A4", "A7", "A9", "HN", "HZ", "JY", "OD", "SU"};

}  // namespace

void make_current(int row)
{
    // Copies the full fixed widths, so the terminators come from the table rows; row must be valid
    // in both vsl and qra.
    std::memcpy(__vsl, vsl[row], sizeof __vsl);
    std::memcpy(__qra, qra[row], sizeof __qra);
}

void get_vsl()
{
    // Both bounds are one below the table sizes. coast_nr changes on every call, which is why code
    // that keeps a ship also keeps the coast row.
    coast_nr = rnd(COAST_ROWS - 1);
    vsl_nr = rnd(VSL_ROWS - 1);
    make_current(vsl_nr);
}

int find_base_vsl(const char* prefix, int n)
{
    // Raising n to at least 1 keeps the modulo below from dividing by zero.
    if (n < 1) n = 1;
    // Row 0 is skipped because 0 is the not-found result. The first row with the prefix opens a
    // block of n rows, and one row of that block is taken.
    for (int f = 1; f < VSL_ROWS; f++) {
        if (!starts2(vsl[f], prefix)) continue;
        // A run near the end of the table stops at its last row.
        if (f + n > VSL_ROWS) n = VSL_ROWS - f;
        return f + std::rand() % n;
    }
    return 0;
}

void find_fleet(const char* coast_call)
{
    // Takes the first rule whose range holds the coast call. A call with no rule, or whose block
    // prefix is absent from vsl, ends in get_vsl, which redraws both ship and coast.
    for (const fleet_rule& rule : fleet_rules) {
        if (!starts_range(coast_call, rule.c0, rule.lo, rule.hi)) continue;
        const char* px = rule.px;
        int n = rule.n;
        // When the rule has a second block, a false cond(2) switches to it.
        if (rule.px2 && !cond(2)) {
            px = rule.px2;
            n = rule.n2;
        }
        int row = find_base_vsl(px, n);
        if (row == 0) break;
        vsl_nr = row;
        make_current(row);
        return;
    }
    get_vsl();
}

int find_specialistic_vsl()
{
    // Case-insensitive match of the current call against each type list, skipping empty rows.
    // Returns VSL_NO_TYPE when there is no current call or no list holds it.
    if (__vsl[0] == 0) return VSL_NO_TYPE;
    for (const type_list& list : type_lists)
        for (int i = 0; i < list.rows; i++)
            if (list.calls[i][0] != 0 && strcasecmp(list.calls[i], __vsl) == 0) return list.code;
    return VSL_NO_TYPE;
}

int find_qrc(const char* call)
{
    // Row 0 is skipped since 0 means no match. The first row whose prefix opens the call wins and
    // is kept in qrc_nr, which vsl_opchat then uses to index vsl_qrc_px_2.
    for (int i = 1; i < VSL_QRC_ROWS; i++) {
        if (starts2(call, vsl_qrc_px_1[i])) {
            qrc_nr = i;
            return i;
        }
    }
    return 0;
}

void international_hello(const char* coast_call, const char* ship)
{
    // A call starting with F on either side picks french_hello. The cases below then overwrite
    // str2 for some call pairs; otherwise str2 keeps whatever it held after that call.
    if (coast_call[0] == 'F' || ship[0] == 'F') french_hello();
    else hello();

    // The three pairs cannot overlap: the first needs U on both calls, the second needs S with a
    // second letter up to M, and the lists hold no prefix starting with U or with S followed by A
    // to M.
    if (coast_call[0] == 'U' && ship[0] == 'U') {
        std::strcpy(str2, "ZDR");
    } else if (starts_range(coast_call, 'S', ANY_LO, 'M') && starts_range(ship, 'S', ANY_LO, 'M')) {
        std::strcpy(str2, "HEJ");
    } else if (starts_any(coast_call, arab_coasts, sizeof arab_coasts / sizeof arab_coasts[0]) &&
               starts_any(ship, arab_ships, sizeof arab_ships / sizeof arab_ships[0])) {
        std::strcpy(str2, "SLM");
    }
}

void coast_greeting(const char* coast)
{
    // A French ship takes french_hello alone, with no str2 override; any other ship goes through
    // international_hello.
    if (__vsl[0] == 'F') french_hello();
    else international_hello(coast, __vsl);
}

void fleet_style(const char* call)
{
    // Refreshes t, whose seconds drive several choices below.
    read_clock();
    if (cond(3)) hand = 1;
    // qrh follows exact clock seconds (13 gives 2, 26 gives 1), and the south_asia branch may set
    // it again.
    if (t.wSecond == 13) qrh = 2;
    if (t.wSecond == 26) qrh = 1;

    // Only the first matching branch runs. It reads the current ship __vsl; call only decides the
    // R/U branch. Some branches add to spd, so callers set spd beforehand.
    const char* s = __vsl;
    static const char* const korea_6[] = {"6K", "6L", "6M", "6N"};
    static const char* const korea_d[] = {"DS", "DT"};
    static const char* const south_asia[] = {"AQ", "AT", "VV", "VW"};
    static const char* const iran[] = {"EP", "EQ"};
    static const char* const poland[] = {"SP", "SQ"};
    static const char* const egypt[] = {"SS", "SU"};

    if (starts2(s, "3E") || starts2(s, "3F")) {
        spd = 21 + rnd(6);
    } else if (starts2(s, "4J")) {
        spd += 4;
    } else if (starts2(s, "5A")) {
        spd -= 4;
        ton = 500 + rnd(300);
    } else if (starts2(s, "9H")) {
        spd = 21 + rnd(6);
    } else if (starts_any(s, korea_6, 4) || starts_any(s, korea_d, 2) || starts2(s, "HL")) {
        bug();
    } else if (s[0] == 'I') {
        spd = 16 + rnd(7);
    } else if (starts_any(s, south_asia, 4)) {
        spd = 15 + rnd(6);
        ton = 500 + rnd(200);
        hand = 1;
        qrh = 2;
    } else if (starts_any(s, iran, 2)) {
        spd = 16 + rnd(6);
        ton = 500 + rnd(300);
    } else if (s[0] != 0 && std::strchr("FGMKWZ", s[0]) && t.wSecond % 3 != 0) {
        bug();
    } else if (s[0] == 'G' || s[0] == 'M') {
        spd = 16 + rnd_mask(7);
    } else if (starts2(s, "HN") || starts2(s, "HZ")) {
        spd = 18 + rnd(6);
    } else if ((call[0] == 'R' || call[0] == 'U') && s[0] == 'U') {
        spd += 5;
    } else if (starts_any(s, poland, 2)) {
        spd = 20 + rnd(5);
    } else if (starts_any(s, egypt, 2)) {
        spd -= 4;
        ton = 500 + rnd(200);
    } else if (starts_range(s, 'S', 'V', 'Z')) {
        spd = 20 + rnd(9);
    }
}
