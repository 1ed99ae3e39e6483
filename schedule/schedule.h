// The random source and the schedule predicates over the shared clock.
#pragma once
#include <cstdint>

#include "state/clock.h"

extern uint32_t rand_seed; // running sum of the random source

uint32_t myrand();
int cond(int n);
// Named draws from myrand: 0..n-1 (n <= 0 draws nothing and gives 0), and
// the bits of mask.
int rnd(int n);
int rnd_mask(unsigned mask);
int next_day();

int day();
int night();
int reg1rus_day();
int reg1rus_night();
int reg2_day();
int reg2_night();
int reg3m_day();
int reg3m_night();
int reg3f_day();
int reg3f_night();

int h(int x);
int hh(int x);
int hl(int x);
int m(int x);
int mh(int x);
int ml(int x);
int min_period(int a, int b);
int min_sked(int x);
int min_sked_10(int x);
int min_sked_20(int x);
int min_sked_30(int x);
int ms(int x);
int ms10(int x);
int ms20(int x);
int ms30(int x);
int oh();
int eh();
int od();
int ed();
int om();
int em();
int oh_sked(int x);
int eh_sked(int x);
int h_2(int x);
int h_3(int x);
int h_4(int x);
int h_5(int x);
int h_6(int x);
int sked(int x);
int ct(int from, int to);
// Days of a month (1..12; others are taken modulo 12) of the Gregorian year.
int days_in_month(int month, int year);

int spring();
int summer();
int autum();
int winter();
