#include "engine/playback.h"

char fbuf[256];

void sound(int) {}
void stop_all_devs() {}
void timer0_start(unsigned long) {}
void timer1_start(unsigned long) {}
void timer2_start(unsigned long) {}
void timer3_start(unsigned long) {}
void timer4_start(unsigned long) {}
void timer5_start(unsigned long) {}
void timer6_start(unsigned long) {}
void timer7_start(unsigned long) {}
void timer8_start(unsigned long) {}
