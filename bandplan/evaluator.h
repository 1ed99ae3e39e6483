// The band-plan evaluator. A band plan is a static table of rows (in one
// part, or in several parts that follow one another), read in order on every
// pass; the evaluator owns the order, the short-circuit, the alternatives,
// the settings made before the schedule and the section heads, so a
// band-plan file holds nothing but its rows.
//
// One row per entry (and one per alternative), in the plan's order:
//
//   constexpr band_row rows[] = {
//       heading("coast stations"),                        // a stretch of the plan (its rows' keys are tested by it)
//       // naval tape, one kHz a day
//       at(1679).when([] { return t.wDayOfWeek == 1; }).set(27, 900, 3).act([] { send_still("vvv vvv ... "); }),
//       // settings as soon as the kHz holds, then a list at fixed hours, else the coast station
//       at(1618, "GND").pre(20, 888, 4).when([] { return in_set(t.wHour, {1, 3, 7}) && in_span(t.wMinute, 47, 52); })
//           .act([] { tfc_list(1, 10, "GND"); }),
//       otherwise("GND").when(oh).act([] { coast_station_ex(plus_blanks<"CQ CQ CQ DE GND", 11>, "GND", "STONEHAVEN"); }),
//       at(one_of<1960, 1975>, "IAR").act([] { coast_qsx("IAR"); }),
//       at(range(1811, 1829)).when([] { return in_set<"0..3,8..11,17">(t.wHour); }).act(amateur_tfc),
//       otherwise().act(contest_qso),
//       at(above_up_to(4181, 4186)).act(...),               // 4181 < freq <= 4186
//       at(2280).within([] { return ct(1600, 448); }).pre(23, 1000, 4)
//           .when([] { return ct(1800, 1830); }).act(...),
//       at(table_loop(ndb_khz, 1010, 1750)).act(beacon_loop),  // a kHz of the table in 1010-1750
//       step(stn),                                         // no frequency test
//       step().set(19, 1000, 4),                           // settings at every kHz
//       hist_section(),                                    // if (hist) { ... }
//           at(1000).when([] { return cond(3); }).set(14, 560, 1).hand(1).act([] { send_spark("..."); }),
//       end_section(),
//       hist_section([] { return cond(3); }),              // if (hist && cond(3)): the coin drawn once
//       end_section(),
//       section(night),                                    // a group: its head tested once per pass
//       end_section(),
//       bkgnd_section(),                                   // if (bkgnd) { ... }
//           step([] { get_background(116, background_tab_01, prob_tab_01); }),
//           at(range(1008, 1593).every(9)).set(KEEP, KEEP, 2).with([] { qsa += std::rand() % 4; })
//               .act([] { n0n(900 + std::rand() % 300); }),
//       end_section(),
//   };
//   static_assert(well_formed<rows, 1>());     // the form, checked by the compiler
//   const band_plan band_1_plan(1, 4, rows);   // megahertz, marine_band, rows
//   void band_1() { run_band_plan(band_1_plan); }
//
// A plan in several parts: each file holds `const band_rows band_4_coast_a_k(rows);`
// (its rows checked there), and the plan lists the parts in order:
//   const band_rows* const band_4_parts[] = {&band_4_coast_a_k, &band_4_coast_l_r, ...};
//   const band_plan band_4_plan(4, 4, band_4_parts);
// A section or an alternative never crosses from one part into the next.
//
// Every megahertz N has the same folder, bandplan/band_N/:
//   plan.cpp         the list of its parts in the plan's order, band_N_plan and band_N()
//   parts.h          the parts; brings in what rows name (plan_vocabulary.h, the
//                    plan's texts and actions), the one include of a part
//   texts.h, .cpp    its stored texts and tables
//   actions.h, .cpp  its own helpers (one used by several megahertz is in plan_actions)
//   KIND.cpp         a part: a stretch of the plan, named by its kind
// The kinds of stretch, the same in every plan:
//   coast        coast stations: the coast list (split: coast_a_k, coast_l_r, ...,
//                the first and the last call's letters)
//   navies       navies, naval stations and the ships' channels
//   military     aeronautical and military stations, air force and military markers
//   services     telecom, press, numbers, weather and time signals
//   diplomatic   diplomatic, numbers and agent stations
//   nets         military nets: call-up, cipher and army nets
//   wartime      wartime and cold-war nets
//   hist         the historical block (the HIST sections)
//   exile        the exile-government network that ends the historical block
//   amateur      the amateur band and the cipher exchanges beside it
//   background   the background block (the BGND section)
// A part that holds several stretches is named by the kind of most of its
// rows; a kind that stands in two parts of a plan takes a word after it
// (military_aero beside military, services_weather beside services_numbers).
//
// The second argument of at() and otherwise() is the call sign the row keys
// (nothing where the row names no station): it plays no part in a pass, and
// lets the tests match the rows against the table of the plan's keys.
//
// An entry: the frequency test; if it fails the entry and its alternatives
// are skipped and nothing is drawn. Then `within` (once for the whole
// entry), then the `pre` settings (they stay when the schedule fails), then
// the branches in order: the entry's own and each `otherwise()` row after it;
// the first whose `when` holds (none: always) makes its `set` settings and its
// action, and no later branch is tried. Tests are the lambdas' own C++
// expressions, left to right with short-circuit, so a coin that is not
// reached is not drawn. (Settings that stand before a `within` test: leave
// `within` out and write its test into each branch.)
//
// Settings: spd, ton, qsa (KEEP leaves one as it is), then the modes that
// follow them in the row (.hand, .qrh, .sz, .katokana, .spacing, .rto, .f1),
// then a `.with` function for random or relative values; a mode or `.with`
// belongs to the settings written just before it (`pre` or `set`). Settings
// made between two calls go into the action, in their place.
//
// Sections nest. A pass never re-enters: a band plan started while a pass
// runs does nothing.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "state/receiver_state.h"

// ---- literals -----------------------------------------------------------

// A string literal as a template argument.
template <std::size_t N>
struct fixed_text {
    char s[N]{};
    consteval fixed_text(const char (&v)[N])
    {
        for (std::size_t i = 0; i < N; i++) s[i] = v[i];
    }
    static constexpr std::size_t length = N - 1;
};

namespace detail {
template <fixed_text S, int N>
constexpr std::array<char, S.length + N + 1> padded()
{
    static_assert(N > 0, "a count of trailing blanks");
    static_assert(S.length == 0 || S.s[S.length - 1] != ' ', "the visible text ends in a blank: count it in N");
    std::array<char, S.length + N + 1> a{};
    for (std::size_t i = 0; i < S.length; i++) a[i] = S.s[i];
    for (std::size_t i = S.length; i < S.length + N; i++) a[i] = ' ';
    return a;
}
template <fixed_text S, int N>
inline constexpr std::array<char, S.length + N + 1> padded_text = padded<S, N>();
}  // namespace detail

// "VVV  DE  FUB" + 3 blanks: the visible text and its count of trailing blanks.
template <fixed_text S, int N>
inline constexpr const char* plus_blanks = detail::padded_text<S, N>.data();

// ---- frequency tests ----------------------------------------------------

enum class khz_kind : uint8_t { any, one, span, list, table };

struct freq_test {
    khz_kind kind = khz_kind::any;
    int lo = 0, hi = 0;      // one: lo; span and table: lo..hi inclusive
    int step = 0;            // span: a raster, freq % step == 0 (when above 1)
    const int* values = nullptr;  // list and table
    int count = 0;

    constexpr freq_test() = default;
    constexpr freq_test(int khz) : kind(khz_kind::one), lo(khz), hi(khz) {}
    constexpr freq_test(khz_kind k, int a, int b, const int* v = nullptr, int n = 0)
        : kind(k), lo(a), hi(b), values(v), count(n) {}
    // "1008-1593 every 9"
    constexpr freq_test every(int n) const
    {
        freq_test f = *this;
        f.step = n;
        return f;
    }
};

// "1811-1829": from..to, both included.
constexpr freq_test range(int from, int to) { return freq_test(khz_kind::span, from, to); }
// "above 4181 up to 4186": a < freq <= b.
constexpr freq_test above_up_to(int a, int b) { return freq_test(khz_kind::span, a + 1, b); }

template <int... K> inline constexpr int khz_values[] = {K...};
// "1960, 1975" or "4071/4096/4552".
template <int... K>
inline constexpr freq_test one_of = freq_test(khz_kind::list, 0, 0, khz_values<K...>, sizeof...(K));

// A loop over a table of kHz: freq in from..to and equal to a row of the table.
template <std::size_t N>
constexpr freq_test table_loop(const int (&khz)[N], int from, int to)
{
    return freq_test(khz_kind::table, from, to, khz, static_cast<int>(N));
}

// Whether the test holds at kHz f (reads nothing else).
constexpr bool names_khz(const freq_test& test, int f)
{
    auto listed = [&] {
        for (int i = 0; i < test.count; i++)
            if (test.values[i] == f) return true;
        return false;
    };
    switch (test.kind) {
    case khz_kind::any: return true;
    case khz_kind::one: return f == test.lo;
    case khz_kind::span: return f >= test.lo && f <= test.hi && (test.step <= 1 || f % test.step == 0);
    case khz_kind::list: return listed();
    case khz_kind::table: return f >= test.lo && f <= test.hi && listed();
    }
    return false;
}

// ---- schedule helpers ---------------------------------------------------

// v is one of the values ("wHour in {0, 14, 19}").
inline bool in_set(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x) return true;
    return false;
}
// lo <= v <= hi ("minutes 47-52").
inline bool in_span(int v, int lo, int hi) { return v >= lo && v <= hi; }

namespace detail {
struct span_set {
    int n = 0;
    int lo[32]{}, hi[32]{};
};
void malformed_span_set();  // never defined: a call stops the compiler
// "0..3,8..11,17": values and spans of values, ascending, parsed by the compiler.
consteval span_set parse_spans(const char* s)
{
    span_set set;
    int last = -1;
    while (true) {
        auto number = [&] {
            if (*s < '0' || *s > '9') malformed_span_set();
            int v = 0;
            while (*s >= '0' && *s <= '9') v = v * 10 + (*s++ - '0');
            return v;
        };
        int a = number(), b = a;
        if (s[0] == '.' && s[1] == '.') {
            s += 2;
            b = number();
        }
        if (a <= last || b < a || set.n == 32) malformed_span_set();
        set.lo[set.n] = a;
        set.hi[set.n] = b;
        set.n++;
        last = b;
        if (*s == 0) return set;
        if (*s++ != ',') malformed_span_set();
    }
}
template <fixed_text S>
inline constexpr span_set spans_of = parse_spans(S.s);
}  // namespace detail

// v lies in one of the spans: in_set<"0..3,8..11,17">(t.wHour).
template <fixed_text S>
constexpr bool in_set(int v)
{
    const detail::span_set& set = detail::spans_of<S>;
    for (int i = 0; i < set.n; i++)
        if (v >= set.lo[i] && v <= set.hi[i]) return true;
    return false;
}

// ---- settings -----------------------------------------------------------

typedef int (*band_test)();
typedef void (*band_action)();

const int16_t KEEP = INT16_MIN;  // a setting that is not made
const int8_t KEEP_MODE = INT8_MIN;

struct params {
    int16_t spd = KEEP, ton = KEEP, qsa = KEEP;
    int8_t hand = KEEP_MODE, qrh = KEEP_MODE, sz = KEEP_MODE, katokana = KEEP_MODE;
    int8_t spacing = KEEP_MODE, rto = KEEP_MODE, f1 = KEEP_MODE;
    band_action with = nullptr;
};

// Function pointers from captureless lambdas of any result type.
template <class F>
concept closure = std::is_empty_v<F> && std::is_default_constructible_v<F>;

template <closure F>
constexpr band_test as_test(F)
{
    return []() -> int { return F{}() ? 1 : 0; };
}
template <closure F>
constexpr band_action as_action(F)
{
    return [] { (void)F{}(); };
}

// ---- rows ---------------------------------------------------------------

enum class row_kind : uint8_t { entry, otherwise, step, section, end, heading };

struct band_row {
    row_kind kind = row_kind::entry;
    bool editing_pre = false;  // where the next mode or .with goes (building only)
    freq_test khz;
    const char* key = "";  // the call sign the row keys, or a heading's title
    band_test within_test = nullptr;
    band_test when_test = nullptr;  // a section's head, or a branch's schedule
    params pre_set, branch_set;
    band_action action = nullptr;

    constexpr band_row within(band_test f) const { band_row r = *this; r.within_test = f; return r; }
    template <closure F> constexpr band_row within(F f) const { return within(as_test(f)); }
    constexpr band_row when(band_test f) const { band_row r = *this; r.when_test = f; return r; }
    template <closure F> constexpr band_row when(F f) const { return when(as_test(f)); }
    constexpr band_row act(band_action f) const { band_row r = *this; r.action = f; return r; }
    template <closure F> constexpr band_row act(F f) const { return act(as_action(f)); }

    constexpr band_row pre(int s, int tone = KEEP, int strength = KEEP) const { return literal(true, s, tone, strength); }
    constexpr band_row set(int s, int tone = KEEP, int strength = KEEP) const { return literal(false, s, tone, strength); }
    constexpr band_row hand(int v) const { return mode(&params::hand, v); }
    constexpr band_row qrh(int v) const { return mode(&params::qrh, v); }
    constexpr band_row sz(int v) const { return mode(&params::sz, v); }
    constexpr band_row katokana(int v) const { return mode(&params::katokana, v); }
    constexpr band_row spacing(int v) const { return mode(&params::spacing, v); }
    constexpr band_row rto(int v) const { return mode(&params::rto, v); }
    constexpr band_row f1(int v) const { return mode(&params::f1, v); }
    constexpr band_row with(band_action f) const
    {
        band_row r = *this;
        (r.editing_pre ? r.pre_set : r.branch_set).with = f;
        return r;
    }
    template <closure F> constexpr band_row with(F f) const { return with(as_action(f)); }

private:
    constexpr band_row literal(bool before, int s, int tone, int strength) const
    {
        band_row r = *this;
        params& p = before ? r.pre_set : r.branch_set;
        p.spd = static_cast<int16_t>(s);
        p.ton = static_cast<int16_t>(tone);
        p.qsa = static_cast<int16_t>(strength);
        r.editing_pre = before;
        return r;
    }
    constexpr band_row mode(int8_t params::*field, int v) const
    {
        band_row r = *this;
        (r.editing_pre ? r.pre_set : r.branch_set).*field = static_cast<int8_t>(v);
        return r;
    }
};

// An entry at the kHz of the test, keying `call`.
constexpr band_row at(freq_test khz, const char* call = "")
{
    band_row r;
    r.khz = khz;
    r.key = call;
    return r;
}
// A further branch of the entry above it, tried when no earlier branch ran.
constexpr band_row otherwise(const char* call = "")
{
    band_row r;
    r.kind = row_kind::otherwise;
    r.key = call;
    return r;
}
// A statement with no frequency test: its settings, then its action.
constexpr band_row step()
{
    band_row r;
    r.kind = row_kind::step;
    return r;
}
constexpr band_row step(band_action f) { return step().act(f); }
template <closure F> constexpr band_row step(F f) { return step().act(f); }

// Sections: the head is tested once, where it stands; end_section() closes
// the innermost one.
constexpr band_row section(band_test head)
{
    band_row r;
    r.kind = row_kind::section;
    r.when_test = head;
    return r;
}
template <closure F> constexpr band_row section(F f) { return section(as_test(f)); }
constexpr band_row hist_section() { return section([] { return hist; }); }    // if (hist)
constexpr band_row bkgnd_section() { return section([] { return bkgnd; }); }  // if (bkgnd)
// if (hist && coin): the coin is drawn only while HIST is on.
template <closure F>
constexpr band_row hist_section(F)
{
    return section([] { return hist && F{}(); });
}
constexpr band_row end_section()
{
    band_row r;
    r.kind = row_kind::end;
    return r;
}

// A stretch of the plan under its title; a pass passes over it.
constexpr band_row heading(const char* title)
{
    band_row r;
    r.kind = row_kind::heading;
    r.key = title;
    return r;
}

// ---- the form -----------------------------------------------------------

// The first of rows[0..n-1] that breaks the form of a plan of megahertz mhz,
// or -1: an alternative that follows no entry, a section head without its
// test, an unbalanced section (n when one is left open), an entry without a
// frequency test, a kHz outside the megahertz, an empty range, or a table
// loop none of whose kHz lies in its range.
constexpr int rows_fault(const band_row* rows, int n, int mhz)
{
    const int low = mhz * 1000, high = low + 999;
    int depth = 0;
    bool after_entry = false;
    for (int i = 0; i < n; i++) {
        const band_row& r = rows[i];
        const freq_test& k = r.khz;
        switch (r.kind) {
        case row_kind::entry:
            if (k.kind == khz_kind::any) return i;
            if (k.kind == khz_kind::list) {
                if (k.count < 1) return i;
                for (int j = 0; j < k.count; j++)
                    if (k.values[j] < low || k.values[j] > high) return i;
            } else {
                if (k.lo < low || k.hi > high || k.lo > k.hi) return i;
                if (k.kind == khz_kind::table) {
                    bool inside = false;
                    for (int j = 0; j < k.count; j++) inside = inside || (k.values[j] >= k.lo && k.values[j] <= k.hi);
                    if (!inside) return i;
                }
            }
            after_entry = true;
            break;
        case row_kind::otherwise:
            if (!after_entry) return i;
            break;
        case row_kind::step:
        case row_kind::heading:
            after_entry = false;
            break;
        case row_kind::section:
            if (!r.when_test) return i;
            depth++;
            after_entry = false;
            break;
        case row_kind::end:
            if (--depth < 0) return i;
            after_entry = false;
            break;
        }
    }
    return depth == 0 ? -1 : n;
}

namespace detail {
// The compiler names the row in its message: "no_fault_at_row<37>".
template <int Row>
constexpr bool no_fault_at_row()
{
    static_assert(Row < 0, "this row breaks the form of the band plan");
    return true;
}
}  // namespace detail

// static_assert(well_formed<rows, 4>()): the rows form a plan (or a part of
// one) of megahertz 4.
template <const auto& Rows, int Mhz>
constexpr bool well_formed()
{
    return detail::no_fault_at_row<rows_fault(Rows, static_cast<int>(std::size(Rows)), Mhz)>();
}

// ---- band plans ---------------------------------------------------------

// A part of a plan: rows that follow one another.
struct band_rows {
    const band_row* rows;
    int count;
    template <std::size_t N>
    constexpr band_rows(const band_row (&r)[N]) : rows(r), count(static_cast<int>(N)) {}
    constexpr band_rows(const band_row* r, int n) : rows(r), count(n) {}
};

struct band_plan {
    int mhz;     // 1..9
    int marine;  // marine_band of the pass
    const band_rows* const* parts;  // the parts in order (nullptr: only `own`)
    int part_count;
    band_rows own;

    // A plan of one part.
    template <std::size_t N>
    constexpr band_plan(int m, int marine_digit, const band_row (&r)[N])
        : mhz(m), marine(marine_digit), parts(nullptr), part_count(1), own(r) {}
    constexpr band_plan(int m, int marine_digit, const band_row* r, int n)
        : mhz(m), marine(marine_digit), parts(nullptr), part_count(1), own(r, n) {}
    // A plan of several parts.
    template <std::size_t N>
    constexpr band_plan(int m, int marine_digit, const band_rows* const (&p)[N])
        : mhz(m), marine(marine_digit), parts(p), part_count(static_cast<int>(N)), own(nullptr, 0) {}

    const band_rows& part(int i) const { return parts ? *parts[i] : own; }
};

// One pass: the start record, marine_band, every row, the end record.
void run_band_plan(const band_plan& plan);

// The rows of a plan, numbered across its parts.
int plan_size(const band_plan& plan);
const band_row& plan_row(const band_plan& plan, int index);

// The rows whose frequency test names kHz f (entries, with the rows of their
// alternatives): their indices in order, at most max; returns how many there
// are in all.
int rows_naming(const band_plan& plan, int f, int* out, int max);

// The first row that breaks the form of the plan (rows_fault over each part;
// a part must also stand on its own), or -1.
int plan_fault(const band_plan& plan);
