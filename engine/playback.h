// Playback of the slot files and their deadlines.
#pragma once

void sound(int k);
void stop_all_devs();
void timer0_start(unsigned long ms);
void timer1_start(unsigned long ms);
void timer2_start(unsigned long ms);
void timer3_start(unsigned long ms);
void timer4_start(unsigned long ms);
void timer5_start(unsigned long ms);
void timer6_start(unsigned long ms);
void timer7_start(unsigned long ms);
void timer8_start(unsigned long ms);

// The audio clip's close command, left by the clip player; sent by stop_all_devs.
extern char fbuf[256];
