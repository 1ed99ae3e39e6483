// The band-plan evaluator. A band plan is one static table of rows, read in
// order on every pass; the evaluator owns the order, the short-circuit, the
// alternatives, the settings made before the schedule and the section heads,
// so a band-plan file holds nothing but its rows.
//
// One row per entry (and one per alternative), in the plan's order:
//
//   static constexpr band_row rows[] = {
//       // naval tape, one kHz a day
//       at(1679).when([] { return t.wDayOfWeek == 1; }).set(27, 900, 3).act([] { send_still("vvv vvv ... "); }),
//       // settings as soon as the kHz holds, then a list at fixed hours, else the coast station
//       at(1618).pre(20, 888, 4).when([] { return in_set(t.wHour, {1, 3, 7}) && in_span(t.wMinute, 47, 52); })
//           .act([] { tfc_list(1, 10, "GND"); }),
//       otherwise().when(oh).act([] { coast_station_ex("CQ CQ CQ DE GND ... ", "GND", "STONEHAVEN"); }),
//       at(one_of<1960, 1975>).act([] { coast_qsx("IAR"); }),
//       at(range(1811, 1829)).when([] { return t.wDayOfWeek <= 5; }).act(amateur_tfc),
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
//   const band_plan band_1_plan(1, 4, rows);   // megahertz, marine_band, rows
//   void band_1() { run_band_plan(band_1_plan); }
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
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "state/receiver_state.h"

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
bool names_khz(const freq_test& test, int f);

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

enum class row_kind : uint8_t { entry, otherwise, step, section, end };

struct band_row {
    row_kind kind = row_kind::entry;
    bool editing_pre = false;  // where the next mode or .with goes (building only)
    freq_test khz;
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

// An entry at the kHz of the test.
constexpr band_row at(freq_test khz)
{
    band_row r;
    r.khz = khz;
    return r;
}
// A further branch of the entry above it, tried when no earlier branch ran.
constexpr band_row otherwise()
{
    band_row r;
    r.kind = row_kind::otherwise;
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

// ---- band plans ---------------------------------------------------------

struct band_plan {
    int mhz;     // 1..9
    int marine;  // marine_band of the pass
    const band_row* rows;
    int count;
    template <std::size_t N>
    constexpr band_plan(int m, int marine_digit, const band_row (&r)[N])
        : mhz(m), marine(marine_digit), rows(r), count(static_cast<int>(N)) {}
    constexpr band_plan(int m, int marine_digit, const band_row* r, int n)
        : mhz(m), marine(marine_digit), rows(r), count(n) {}
};

// One pass: the start record, marine_band, every row, the end record.
void run_band_plan(const band_plan& plan);

// The rows whose frequency test names kHz f (entries, with the rows of their
// alternatives): their indices in order, at most max; returns how many there
// are in all.
int rows_naming(const band_plan& plan, int f, int* out, int max);

// The first row that breaks the form (an alternative that follows no entry,
// an unbalanced section, a kHz outside the plan's megahertz), or -1.
int plan_fault(const band_plan& plan);
