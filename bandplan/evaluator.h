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
//   const band_plan band_1_plan = one_part_plan<rows, 1, 4>;  // rows, megahertz, marine_band
//   void band_1() { run_band_plan(band_1_plan); }
//
// A plan in several parts: each file holds `const band_rows band_4_coast_a_k = plan_part<rows, 4>;`
// (rows, megahertz), and the plan lists the parts in order:
//   const band_rows* const band_4_parts[] = {&band_4_coast_a_k, &band_4_coast_l_r, ...};
//   const band_plan band_4_plan(4, 4, band_4_parts);
// A section or an alternative never crosses from one part into the next.
//
// A table of rows becomes a part or a plan only through plan_part or
// one_part_plan, and both check its form while compiling: a row that breaks
// it stops the compiler, which names the reason, the row's index in its
// table, its kHz and its call sign:
//   In instantiation of 'struct broken_row<form_fault::orphan_alternative, at_row<37>, no_khz, fixed_text<4>{"A7D"}>'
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

// How a row breaks the form of a plan.
enum class form_fault : uint8_t {
    none,
    orphan_alternative,               // an otherwise() that follows no entry
    section_head_without_test,        // section(nullptr)
    end_without_section,              // an end_section() that closes no section
    section_left_open,                // a section head whose end_section() is missing
    entry_without_frequency_test,     // at() without a kHz
    khz_outside_the_megahertz,
    empty_range,                      // range(from, to) with to below from
    empty_list,                       // a list of no kHz
    table_loop_without_khz_in_range,  // none of the table's kHz lies in the loop's range
};

// The first fault of a table of rows: the reason, the row (its index in the
// table, from 0), the kHz the fault is about (0: the row names none) and the
// call sign the row keys.
struct row_fault {
    form_fault reason = form_fault::none;
    int row = -1;
    int khz = 0;
    const char* call = "";
};

// The first fault of rows[0..n-1] in a plan of megahertz mhz (reason none:
// the rows form a plan, or a part of one). Of a section left open, the row
// is the last head that is still open.
constexpr row_fault first_fault(const band_row* rows, int n, int mhz)
{
    const int low = mhz * 1000, high = low + 999;
    auto fault = [&](form_fault reason, int i, int khz = 0) { return row_fault{reason, i, khz, rows[i].key}; };
    auto outside = [&](int f) { return f < low || f > high; };
    int depth = 0;
    bool after_entry = false;
    for (int i = 0; i < n; i++) {
        const band_row& r = rows[i];
        const freq_test& k = r.khz;
        switch (r.kind) {
        case row_kind::entry:
            if (k.kind == khz_kind::any) return fault(form_fault::entry_without_frequency_test, i);
            if (k.kind == khz_kind::list) {
                if (k.count < 1) return fault(form_fault::empty_list, i);
                for (int j = 0; j < k.count; j++)
                    if (outside(k.values[j])) return fault(form_fault::khz_outside_the_megahertz, i, k.values[j]);
            } else {
                if (outside(k.lo)) return fault(form_fault::khz_outside_the_megahertz, i, k.lo);
                if (outside(k.hi)) return fault(form_fault::khz_outside_the_megahertz, i, k.hi);
                if (k.lo > k.hi) return fault(form_fault::empty_range, i, k.lo);
                if (k.kind == khz_kind::table) {
                    bool inside = false;
                    for (int j = 0; j < k.count; j++) inside = inside || (k.values[j] >= k.lo && k.values[j] <= k.hi);
                    if (!inside) return fault(form_fault::table_loop_without_khz_in_range, i, k.lo);
                }
            }
            after_entry = true;
            break;
        case row_kind::otherwise:
            if (!after_entry) return fault(form_fault::orphan_alternative, i);
            break;
        case row_kind::step:
        case row_kind::heading:
            after_entry = false;
            break;
        case row_kind::section:
            if (!r.when_test) return fault(form_fault::section_head_without_test, i);
            depth++;
            after_entry = false;
            break;
        case row_kind::end:
            if (--depth < 0) return fault(form_fault::end_without_section, i);
            after_entry = false;
            break;
        }
    }
    for (int i = n - 1, closed = 0; depth > 0 && i >= 0; i--) {
        if (rows[i].kind == row_kind::end) closed++;
        else if (rows[i].kind == row_kind::section && closed-- == 0) return fault(form_fault::section_left_open, i);
    }
    return row_fault{};
}

// The first of rows[0..n-1] that breaks the form of a plan of megahertz mhz,
// or -1 (n when a section is left open).
constexpr int rows_fault(const band_row* rows, int n, int mhz)
{
    const row_fault f = first_fault(rows, n, mhz);
    if (f.reason == form_fault::none) return -1;
    return f.reason == form_fault::section_left_open ? n : f.row;
}

// A row that breaks the form stops the compiler, which names it by this type:
//   broken_row<form_fault::khz_outside_the_megahertz, at_row<37>, at_khz<5231>, fixed_text<4>{"A7D"}>
// the reason, the row's index in its table (from 0), the kHz the fault is
// about (no_khz: the row names none) and the call sign the row keys.
template <int Index>
struct at_row {};
template <int Khz>
struct at_khz {};
struct no_khz {};
template <form_fault Reason, class Row, class Khz, fixed_text Call>
struct broken_row {
    static_assert(Reason == form_fault::none,
                  "a row breaks the form of the band plan: broken_row<reason, row, kHz, call> above names it");
    static constexpr bool checked = true;
};

// ---- band plans ---------------------------------------------------------

namespace detail {
struct plan_form;
// The tests' door to rows the compiler has not checked: only the test tree
// defines it, for a key of its own (tests/unit/unchecked_plan.h). The layer
// check (tools/check_layers.py) refuses its name in every other file of the
// layers.
template <class Key>
struct unchecked_door;
}  // namespace detail

// A part of a plan: rows that follow one another, their form checked by the
// compiler. Made only by plan_part<rows, mhz>.
struct band_rows {
    const band_row* const rows;
    const int count;

    // A table of rows whose form no one checked is no part.
    template <std::size_t N>
    band_rows(const band_row (&)[N]) : rows(nullptr), count(0)
    {
        static_assert(N == 0, "a table of rows becomes a part only through plan_part<rows, mhz>, which checks its form");
    }

private:
    constexpr band_rows(const band_row* r, int n) : rows(r), count(n) {}
    friend struct band_plan;
    friend struct detail::plan_form;
    template <class Key>
    friend struct detail::unchecked_door;
};

struct band_plan {
    const int mhz;     // 1..9
    const int marine;  // marine_band of the pass
    const band_rows* const* const parts;  // the parts in order (nullptr: only `own`)
    const int part_count;
    const band_rows own;

    // A plan of several parts.
    template <std::size_t N>
    constexpr band_plan(int m, int marine_digit, const band_rows* const (&p)[N])
        : mhz(m), marine(marine_digit), parts(p), part_count(static_cast<int>(N)), own(nullptr, 0) {}

    // A table of rows whose form no one checked is no plan.
    template <std::size_t N>
    band_plan(int, int, const band_row (&)[N]) : mhz(0), marine(0), parts(nullptr), part_count(0), own(nullptr, 0)
    {
        static_assert(N == 0, "a table of rows becomes a plan only through one_part_plan<rows, mhz, marine>, which checks its form");
    }

    const band_rows& part(int i) const { return parts ? *parts[i] : own; }

private:
    // A plan of one part: made by one_part_plan<rows, mhz, marine>.
    constexpr band_plan(int m, int marine_digit, const band_rows& r)
        : mhz(m), marine(marine_digit), parts(nullptr), part_count(1), own(r) {}
    friend struct detail::plan_form;
    template <class Key>
    friend struct detail::unchecked_door;
};

namespace detail {
consteval std::size_t text_size(const char* s)
{
    std::size_t n = 0;
    while (s[n]) n++;
    return n + 1;
}
template <std::size_t N>
consteval fixed_text<N> text_of(const char* s)
{
    char a[N]{};
    for (std::size_t i = 0; i + 1 < N; i++) a[i] = s[i];
    return fixed_text<N>(a);
}

struct plan_form {
    template <const auto& Rows, int Mhz>
    static consteval band_rows part()
    {
        constexpr int n = static_cast<int>(std::size(Rows));
        constexpr row_fault f = first_fault(Rows, n, Mhz);
        using khz = std::conditional_t<f.khz == 0, no_khz, at_khz<f.khz>>;
        static_assert(broken_row<f.reason, at_row<f.row>, khz, text_of<text_size(f.call)>(f.call)>::checked);
        return band_rows(Rows, n);
    }
    template <const auto& Rows, int Mhz, int Marine>
    static consteval band_plan plan()
    {
        return band_plan(Mhz, Marine, part<Rows, Mhz>());
    }
};
}  // namespace detail

// The rows of a table as a part of the plan of megahertz Mhz, their form
// checked by the compiler:
//   const band_rows band_4_coast = plan_part<rows, 4>;
template <const auto& Rows, int Mhz>
inline constexpr band_rows plan_part = detail::plan_form::part<Rows, Mhz>();

// A plan of one table of rows, checked as plan_part:
//   const band_plan band_1_plan = one_part_plan<rows, 1, 4>;  // megahertz, marine_band
template <const auto& Rows, int Mhz, int Marine>
inline constexpr band_plan one_part_plan = detail::plan_form::plan<Rows, Mhz, Marine>();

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
