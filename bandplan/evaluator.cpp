/*
 * Runs a band plan against the current frequency, applying its rows' settings and actions to the
 * receiver state. It also numbers a plan's rows across its parts. run_band_plan takes the parts in
 * order through run_rows. run_rows remembers whether the entry above opened and whether a branch
 * ran, to pick among its alternatives, and it skips a section whose head fails. plan_row,
 * rows_naming and plan_fault share one row numbering.
 */
#include "bandplan/evaluator.h"

#include <cstdio>

#include "engine/send_stack.h"
#include "state/debug_log.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

namespace {

// A field left at KEEP or KEEP_MODE keeps its global; with runs last, so it can shift a value just
// set, as in qsa += rand.
void apply(const params& p)
{
    if (p.spd != KEEP) spd = p.spd;
    if (p.ton != KEEP) ton = p.ton;
    if (p.qsa != KEEP) qsa = p.qsa;
    if (p.hand != KEEP_MODE) hand = p.hand;
    if (p.qrh != KEEP_MODE) qrh = p.qrh;
    if (p.sz != KEEP_MODE) sz = p.sz;
    if (p.katokana != KEEP_MODE) katokana = p.katokana;
    if (p.spacing != KEEP_MODE) spacing = p.spacing;
    if (p.rto != KEEP_MODE) rto = p.rto;
    if (p.f1 != KEEP_MODE) _f1 = p.f1;
    if (p.with) p.with();
}

// A branch: its schedule, then its settings and its action. True when it ran.
bool branch(const band_row& r)
{
    if (r.when_test && !r.when_test()) return false;
    apply(r.branch_set);
    if (r.action) r.action();
    return true;
}

// The index of the row that closes the section opened at i (or n).
int section_end(const band_row* rows, int n, int i)
{
    // i is the section head, so depth reaches 1 there; for section, section, end, end from 0 it
    // returns 3. With no closing end it returns n.
    int depth = 0;
    for (; i < n; i++) {
        if (rows[i].kind == row_kind::section) depth++;
        if (rows[i].kind == row_kind::end && --depth == 0) return i;
    }
    return n;
}

void run_rows(const band_row* rows, int n)
{
    bool open = false;   // the entry above held its frequency and within tests
    bool taken = false;  // and one of its branches has run
    for (int i = 0; i < n; i++) {
        const band_row& r = rows[i];
        switch (r.kind) {
        case row_kind::entry:
            // A failed frequency test skips within and pre, so nothing in them is drawn, and
            // leaves open false so the alternatives below are skipped.
            open = names_khz(r.khz, freq) && (!r.within_test || r.within_test());
            if (!open) break;
            apply(r.pre_set);
            taken = branch(r);
            break;
        case row_kind::otherwise:
            if (open && !taken) taken = branch(r);
            break;
        case row_kind::step:
            open = false;
            apply(r.branch_set);
            if (r.action) r.action();
            break;
        case row_kind::section:
            open = false;
            // i lands on the closing end; the loop's i++ resumes after it.
            if (!r.when_test()) i = section_end(rows, n, i);
            break;
        case row_kind::end:
        case row_kind::heading:
            open = false;
            break;
        }
    }
}

void log_frame(const char* what, int mhz, const char* info, unsigned long number)
{
    char text[32];
    std::snprintf(text, sizeof text, "band %s %d MHz", what, mhz);
    Log(text, info, number);
}

bool pass_running = false;

}  // namespace

void run_band_plan(const band_plan& plan)
{
    // A call made from an action during a pass returns at once.
    if (pass_running) return;
    pass_running = true;
    log_frame("start", plan.mhz, "", 0);
    marine_band = plan.marine;
    for (int p = 0; p < plan.part_count; p++) run_rows(plan.part(p).rows, plan.part(p).count);
    log_frame("end", plan.mhz, "send_call", static_cast<unsigned long>(send_call));
    pass_running = false;
}

int plan_size(const band_plan& plan)
{
    int n = 0;
    for (int p = 0; p < plan.part_count; p++) n += plan.part(p).count;
    return n;
}

const band_row& plan_row(const band_plan& plan, int index)
{
    int p = 0;
    while (index >= plan.part(p).count) index -= plan.part(p++).count;
    return plan.part(p).rows[index];
}

int rows_naming(const band_plan& plan, int f, int* out, int max)
{
    int found = 0, index = 0;
    for (int p = 0; p < plan.part_count; p++) {
        bool naming = false;
        const band_rows& part = plan.part(p);
        for (int i = 0; i < part.count; i++, index++) {
            const band_row& r = part.rows[i];
            // otherwise rows keep the entry's result, so a matching entry's alternatives count;
            // every other kind clears it.
            if (r.kind == row_kind::entry) naming = names_khz(r.khz, f);
            else if (r.kind != row_kind::otherwise) naming = false;
            if (!naming) continue;
            // found keeps counting past max.
            if (found < max) out[found] = index;
            found++;
        }
    }
    return found;
}

int plan_fault(const band_plan& plan)
{
    int index = 0;
    for (int p = 0; p < plan.part_count; p++) {
        const band_rows& part = plan.part(p);
        int fault = rows_fault(part.rows, part.count, plan.mhz);
        // A section left open gives index + count, the first row after this part.
        if (fault >= 0) return index + fault;
        index += part.count;
    }
    return -1;
}
