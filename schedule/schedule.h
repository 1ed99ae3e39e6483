// The shared UTC clock, the random source and the schedule predicates.
#pragma once
#include <cstdint>
#include "platform/kernel.h"

extern system_time t;      // the clock as last refreshed
extern uint32_t rand_seed; // running sum of the random source

void read_clock();         // refreshes t from the system time

uint32_t myrand();
int cond(int n);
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
int spring();
int summer();
int autum();
int winter();
