// The rows of a band plan against the table of its keys, stretch by
// stretch: every key names one row (its kHz and the call sign it keys) under
// its heading, and every entry or alternative is named by one key.
//
// A stretch's keys are written as a list: "4231 A7D, 4256/4284/4302 A9M,
// 4182-4186, 4577 (jsdf_net_1)". An item is the row's kHz (one, a list joined
// by '/', a range lo-hi with both ends included, lo-hi:n for a raster, or
// "table lo-hi" for a loop over a table of kHz), then the call sign where the
// row keys one; a part in brackets is a note. A row keyed twice is listed
// twice; an alternative has a key of its own.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bandplan/evaluator.h"
#include "traffic_test_util.h"

namespace band_keys {

using traffic_test::trim;

struct stretch_keys {
    const char* heading;
    const char* keys;
};

// The kHz of a frequency test in megahertz mhz, as a key writes them.
inline std::string khz_of(const freq_test& k, int mhz)
{
    std::ostringstream out;
    if (k.kind == khz_kind::table) {
        out << "table " << k.lo << "-" << k.hi;
        return out.str();
    }
    std::vector<int> v;
    for (int f = mhz * 1000; f < mhz * 1000 + 1000; f++)
        if (names_khz(k, f)) v.push_back(f);
    for (size_t i = 0; i < v.size(); i++) out << (i ? "/" : "") << v[i];
    return out.str();
}

// The kHz of a key's item in the same form; "" when it cannot be read.
inline std::string khz_of(const std::string& key_khz)
{
    if (key_khz.rfind("table ", 0) == 0) return key_khz;
    // a whole number of digits only, or -1
    auto number = [](const std::string& d) {
        if (d.empty() || d.size() > 5 || d.find_first_not_of("0123456789") != std::string::npos) return -1;
        return std::atoi(d.c_str());
    };
    std::vector<int> v;
    std::stringstream parts(key_khz);
    std::string part;
    while (std::getline(parts, part, '/')) {
        int step = 1;
        size_t colon = part.find(':');
        if (colon != std::string::npos) {
            step = number(part.substr(colon + 1));
            part.resize(colon);
        }
        size_t dash = part.find('-');
        int lo = number(part.substr(0, dash));
        int hi = dash == std::string::npos ? lo : number(part.substr(dash + 1));
        if (lo <= 0 || hi < lo || step < 1) return "";
        for (int f = lo; f <= hi; f++)
            if (step == 1 || f % step == 0) v.push_back(f);
    }
    std::sort(v.begin(), v.end());
    std::ostringstream out;
    for (size_t i = 0; i < v.size(); i++) out << (i ? "/" : "") << v[i];
    return out.str();
}

// (heading, kHz, call) -> how often
typedef std::map<std::pair<std::string, std::pair<std::string, std::string>>, int> key_count;

// The keys of the table, counted; unreadable items go to `bad`.
inline key_count keys_of(const stretch_keys* keys, int n, std::vector<std::string>& bad)
{
    key_count out;
    for (int s = 0; s < n; s++) {
        std::string list = keys[s].keys;
        // notes in brackets are dropped first: they may hold commas
        std::string plain;
        int depth = 0;
        for (char c : list) {
            if (c == '(') depth++;
            else if (c == ')') depth--;
            else if (depth == 0) plain += c;
        }
        std::stringstream items(plain);
        std::string item;
        while (std::getline(items, item, ',')) {
            item = trim(item);
            if (item.empty()) continue;
            std::string key_khz = item, call;
            size_t blank = item.rfind(' ');
            bool table = item.rfind("table ", 0) == 0;
            if (blank != std::string::npos && !(table && item.find(' ', 6) == std::string::npos)) {
                key_khz = trim(item.substr(0, blank));
                call = item.substr(blank + 1);
            }
            std::string khz = khz_of(key_khz);
            if (khz.empty()) {
                bad.push_back(std::string(keys[s].heading) + ": cannot read the key \"" + item + "\"");
                continue;
            }
            out[{keys[s].heading, {khz, call}}]++;
        }
    }
    return out;
}

// The plan's rows, counted in the same way: the heading that stands last
// before each entry or alternative, its kHz and its call.
inline key_count rows_of(const band_plan& plan)
{
    key_count out;
    std::string heading, khz;
    for (int i = 0; i < plan_size(plan); i++) {
        const band_row& r = plan_row(plan, i);
        if (r.kind == row_kind::heading) heading = r.key;
        if (r.kind == row_kind::entry) khz = khz_of(r.khz, plan.mhz);
        if (r.kind == row_kind::entry || r.kind == row_kind::otherwise) out[{heading, {khz, r.key}}]++;
    }
    return out;
}

// Every difference between the plan's rows and its keys, one line each.
inline std::vector<std::string> mismatches(const band_plan& plan, const stretch_keys* keys, int n)
{
    std::vector<std::string> out;
    key_count want = keys_of(keys, n, out), have = rows_of(plan);
    auto name = [](const key_count::key_type& k) {
        return k.first + ": " + k.second.first + (k.second.second.empty() ? "" : " " + k.second.second);
    };
    for (const auto& [k, count] : want) {
        auto it = have.find(k);
        int rows = it == have.end() ? 0 : it->second;
        if (rows != count)
            out.push_back(name(k) + ": " + std::to_string(count) + " key(s), " + std::to_string(rows) + " row(s)");
    }
    for (const auto& [k, count] : have)
        if (!want.count(k)) out.push_back(name(k) + ": " + std::to_string(count) + " row(s) without a key");
    return out;
}

template <std::size_t N>
std::vector<std::string> mismatches(const band_plan& plan, const stretch_keys (&keys)[N])
{
    return mismatches(plan, keys, static_cast<int>(N));
}

// The headings of the plan, in order.
inline std::vector<std::string> headings_of(const band_plan& plan)
{
    std::vector<std::string> out;
    for (int i = 0; i < plan_size(plan); i++)
        if (plan_row(plan, i).kind == row_kind::heading) out.push_back(plan_row(plan, i).key);
    return out;
}

// The headings of the plan that head no stretch of the keys.
template <std::size_t N>
std::vector<std::string> unlisted_headings(const band_plan& plan, const stretch_keys (&keys)[N])
{
    std::vector<std::string> out;
    for (const std::string& h : headings_of(plan)) {
        bool listed = false;
        for (const stretch_keys& k : keys) listed = listed || h == k.heading;
        if (!listed) out.push_back(h);
    }
    return out;
}

// The mismatches as one message for a test's failure.
inline std::string report(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace band_keys
