// The mixer: every playing voice summed into the one audio output, and the
// feeder thread that keeps the streams decoded ahead. Private to the sound layer.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/sound_output.h"
#include "platform/sound_source.h"

// Guards the shared fields of every voice and the mixer's lists.
std::mutex& mixer_lock();
// The steady clock of the mixer's stamps, in ns.
int64_t mixer_now_ns();

// Opens the audio output on first need; false when there is none (the
// voices are then kept but nothing is heard). Command lock held.
bool mixer_output();
// Output devices: 0 when the output cannot be opened.
unsigned mixer_device_count();

// Adds a voice (stopped); a streamed one is decoded ahead from now on. Its
// first chunk is decoded at once unless `fed` (decoded already).
void mixer_add(const std::shared_ptr<voice>& v, bool fed = false);
// Stops a voice at once and forgets it; its end is never reported. The
// reference given up here and the mixer's own are dropped on the feeder
// thread, so the voice's file is closed there, not by the caller.
void mixer_remove(std::shared_ptr<voice> v);
// Starts the voice playing from where it stands; with notify its end is
// reported to the device layer, and its start follows on until the next play
// answers it (unanswered, it ends at the next end). With repeat it goes on
// from its start at each end. `asked`: when the play was asked for (0: now).
void mixer_play(voice& v, bool notify, HWND target, unsigned device_id, bool repeat = false, int64_t asked = 0);
// True while the voice plays.
bool mixer_playing(const voice& v);
// True while a voice plays on from its start past an end that was reported,
// with no play since.
bool mixer_wrapped(const voice& v);

// Mixes so far that found a playing source without a frame ready.
unsigned long mixer_underruns();
// When the first frame of v's current play was mixed (steady clock, ns); 0: not yet.
int64_t mixer_heard(const voice& v);
first_sound mixer_first_sound(int64_t since);

unsigned mixer_device_period();

// Test output without a device (see sound_test_output).
void mixer_test_output(unsigned rate);
void mixer_test_pull(float* out, unsigned frames);

// Registers sound_shutdown as an end-of-program hook once.
void mixer_arm_exit();

// Closes the output, ends the feeder and drops every voice. Command lock held.
void mixer_shutdown();
