// The audio output's figures and its end, beside the sound calls of
// platform/sound.h.
#pragma once
#include <cstdint>

// Underruns: mixes (one per source and device pull) that found a source
// playing with no frame ready, its decoder or the writer of its file
// behind; counted since the start.
unsigned long sound_underruns();
// When the first frame of the current play of device id was mixed into the
// output handed to the device (steady clock, ns since its epoch); 0 while
// none was, or when no such device is open.
int64_t sound_first_heard(unsigned device_id);
// Of the plays asked for at `since` or later (steady clock, ns), slot
// devices, command strings and the looping sound call alike, still open:
// the one whose first frame was mixed first, or else the one asked first.
struct first_sound {
    int64_t asked = 0;  // when it was asked for; 0: none was
    int64_t heard = 0;  // when its first frame was mixed; 0: not yet
};
first_sound sound_first_sound(int64_t since);
// Frames of each pull of the audio device.
unsigned sound_device_period();

// Registers sound_shutdown to run at the program's end now, if not yet done:
// an end hook registered after this call runs before it, so a worker that
// plays sounds and is ended by such a hook never outlives the sound layer.
void sound_arm_exit();
