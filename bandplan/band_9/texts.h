// The stored texts of the 9 MHz band plan, all sent as they stand.
#pragma once

// A Vietnamese press item on products against sweating, with its runs of A and K.
extern const char vietnamese_press[];
// The numbers message of 554/32: 32 figure groups between 77777 pairs.
extern const char numbers_554[];
// The body of the 275/30 numbers message: 30 figure groups.
extern const char numbers_275[];
// The numbers message of 555 654: 22 figure groups, each sent twice.
extern const char numbers_555[];
// CLA's news broadcast for the merchant and fishing fleet, in Spanish.
extern const char cuban_press_001[];
// A radiotelegram to the coast guard: the ships' transmitters for an aircraft's
// homing device.
extern const char qtc_203[];
