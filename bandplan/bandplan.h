// The band plans, one per megahertz, and their tables of rows.
#pragma once
#include "bandplan/evaluator.h"

void band_1();
void band_2();
void band_3();
void band_4();
void band_5();
void band_6();
void band_7();
void band_8();
void band_9();

extern const band_plan band_1_plan, band_2_plan, band_3_plan, band_4_plan, band_5_plan;
extern const band_plan band_6_plan, band_7_plan, band_8_plan, band_9_plan;

// The plan of megahertz 1..9 (nullptr for any other).
const band_plan* band_plan_of(int mhz);
