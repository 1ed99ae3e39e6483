// Number and agent stations: flash messages, cipher-style letter groups, cut
// numbers, the figure stations with their call-up tapes, an agent and its
// base, a letter and figure broadcast and kana group messages.
#pragma once

// Code words of the flash messages (rows 0..24 are drawn; row 25 never).
const int RDL_CODEWORDS = 26;
extern const char rdl_codeword[RDL_CODEWORDS][14];

// The ten letters that stand for the figures 0..9 of cuban_figures.
extern const char cuban_code[49];

// Figures keyed as letters: cut_group's 1 A, 2 U, 8 D, 9 N, 0 T applied to the
// first n characters of s (it stops at the end of the text).
void cut_figures(char* s, int n);

// A flash text twice, in F1, at minutes divisible by 5. Modes 1, 3, 4 (and
// 0x81..0x84, which add " K") compose one around text; 2 sends text as it is;
// 5 sends "UUUUU XXX XXX" and repeats str2 as it stands. One signal.
void xxx_flash(const char* text, int mode);
// A header with two letter groups, n - 4 groups and the pair again. One signal.
void enigma(int n);
// n cut-number characters and a blank in str.
char* cut_group(int n);
// As cut_group; 3, 5 and 7 are cut to V, E and B as well.
char* cut_group2(int n);
// n groups of four cut numbers appended; the signal stays open.
void qtc4f_cut(int n);
void qtc4f_cut2(int n);
// Five letters of cuban_code and a blank in str.
char* cuban_figures();
// Three indicators and 450 letter groups, at seconds divisible by 4. One signal.
void cuban_cut_numbers();

// Figure stations with call-up tapes. m12, m24, p7x and mxx keep the keying
// the caller left (they draw no fresh parameters).
void m3();   // minutes 30..59 of hours 7..12: the tape (30..34) or 54 groups
void m12();
void m24();
void m1b();
void mxx();
// An agent station `call` and its base, hand-keyed. One signal.
void soe(const char* call);
// 120 letter groups (mode 1) or figure groups. One signal.
void p7x(int mode);
// count + 1 kana groups of len % 128 characters (4..7; other lengths give 5),
// Wabun keying on; the signal stays open.
void kato_groups(int len, int count);
// A kana group message; len above 127 keeps the caller's parameters and
// leaves out the closing " K". One signal.
void katokana_qtc(int len, int count);
// Sends nothing.
void cuban_msg();
