/*
 * Chooses and starts one background signal for the tuned kHz from a band's pair table. While bkgnd
 * is set, get_background runs the clip schedule and stn(), then walks the pairs in order. It hands
 * each kind whose kHz equals freq to background_kind and stops at the first kind that returns 1.
 * background_kind maps kind ranges onto the voice, facsimile, SITOR, carrier and teleprinter
 * players. background_pairs counts the nonzero kHz entries of all nine tables.
 */
#include "background/background.h"

#include <cstdlib>

#include "background/clip.h"
#include "engine/backgrounds.h"
#include "engine/carrier.h"
#include "engine/send_stack.h"
#include "schedule/schedule.h"
#include "state/receiver_state.h"
#include "state/signal_params.h"

namespace {

typedef void (*teleprinter_player)(const char*, int);

// The teleprinter families of kinds 100..519, sixty kinds each.
const teleprinter_player families[7] = {
    rtlx_cond_50_170, rtlx_cond_50_425, rtlx_cond_50_850, rtlx_cond_75_170,
    rtlx_cond_75_425, rtlx_cond_75_850, rtlx_cond_arqe_96,
};

const char teleprinter_text[] = "RYRYRY";

void random_carrier()
{
    qsa = 1 + rnd_mask(3);
    n0n(800 + std::rand() % 700);
}

struct table_ref {
    const int* khz;
    int size;
    template <int N>
    constexpr table_ref(const int (&t)[N]) : khz(t), size(N) {}
};
const table_ref tables[9] = {
    background_tab_01, background_tab_02, background_tab_03, background_tab_04, background_tab_05,
    background_tab_06, background_tab_07, background_tab_08, background_tab_09,
};

}  // namespace

int background_kind(int kind)
{
    if (kind >= 0 && kind <= 59) {
        fone_cond(kind);
    } else if (kind == 61) {
        fax(120, 576);
    } else if (kind == 62) {
        sitor();
    } else if (kind == 91) {
        qsa = 5;
        n0n(1000);
    } else if (kind == 92) {
        if (oh()) random_carrier();
    } else if (kind == 93) {
        if (eh()) random_carrier();
    } else if (kind >= 100 && kind <= 519) {
        // Example: kind 245 gives family (245 - 100) / 60 = 2, which is rtlx_cond_50_850, and 145
        // % 60 = 25 as its second argument.
        families[(kind - 100) / 60](teleprinter_text, (kind - 100) % 60);
    } else if (kind == 520) {
        data(200, 3);
    } else if (kind >= 2000 && kind <= 2719) {
        int block = (kind - 2000) / 60;
        // Example: kind 2150 gives block 2, which is even, so day() gates it, with family 1 and
        // argument 30. Block 11 (kind 2719) reaches only family 5, so the ARQ player is never used
        // from here.
        if (block % 2 ? night() : day()) families[block / 2](teleprinter_text, (kind - 2000) % 60);
    } else {
        return 0;
    }
    // Kinds 92, 93 and 2000..2719 return 1 even when their hour or day test fails and nothing
    // plays, which still ends the scan in get_background.
    return 1;
}

void get_background(int n, const int* freqs, const int* kinds)
{
    if (!bkgnd) return;
    clip();
    stn();
    for (int i = 0; i < n; i++)
        if (freqs[i] == freq && background_kind(kinds[i])) return;
}

int background_pairs()
{
    int n = 0;
    for (const table_ref& t : tables)
        for (int i = 0; i < t.size; i++)
            if (t.khz[i] != 0) n++;
    return n;
}
