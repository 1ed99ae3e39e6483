// The band plans, one per megahertz.
#pragma once

void band_1();
void band_2();
void band_3();
void band_4();
void band_5();
void band_6();
void band_7();
void band_8();
void band_9();
