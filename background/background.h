// The background chooser and the nine background tables: for the tuned kHz
// the first pair of the band's table decides what plays beside the stations.
#pragma once

// Pair i of a band: kHz background_tab_0N[i], kind prob_tab_0N[i]. Kinds:
//   0..59      voice recording when the UTC second is a multiple (0: always)
//   61         facsimile          62  SITOR (second % 3 == 0)
//   91         carrier at strength 5, tone 1000
//   92, 93     random carrier in odd (92) or even (93) UTC hours
//   100..519   teleprinter, seven families of 60 (50 Bd 170/425/850 Hz,
//              75 Bd 170/425/850 Hz, ARQ 96 Bd), period kind % 60 minutes
//   520        data burst, one keyed signal
//   2000..2719 teleprinter by day (even blocks of 60) or by night (odd
//              blocks), blocks 0..11 two to a family of the first six above
//   others     no action: the scan goes on
extern const int background_tab_01[128], prob_tab_01[128];
extern const int background_tab_02[336], prob_tab_02[336];
extern const int background_tab_03[240], prob_tab_03[240];
extern const int background_tab_04[400], prob_tab_04[400];
extern const int background_tab_05[480], prob_tab_05[480];
extern const int background_tab_06[336], prob_tab_06[336];
extern const int background_tab_07[304], prob_tab_07[304];
extern const int background_tab_08[336], prob_tab_08[336];
extern const int background_tab_09[240], prob_tab_09[240];

// While BGND is on: the clip of the tuned kHz, fresh parameters, then the
// kind of the first of the n pairs whose kHz is freq and whose kind acts.
void get_background(int n, const int* freqs, const int* kinds);

// Carries out one kind at the tuned kHz; 0 for a kind without action.
int background_kind(int kind);

// The filled pairs of all nine tables.
int background_pairs();
