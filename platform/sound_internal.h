// Shared state of the sound layer's own files (not for callers).
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/sound.h"

struct voice;

// Held by every public call: commands come from several threads.
std::recursive_mutex& sound_command_lock();
bool sound_recording();
void sound_record_line(const std::string& line);
notify_sink sound_current_sink();

// The media control devices (command strings and slot devices).
unsigned mci_string(const char* command, HWND callback);
unsigned mci_command(unsigned device, unsigned message, unsigned flags, void* params);
// MCI_OPEN, taking the command lock itself (not held by the caller).
unsigned mci_open_element(unsigned flags, MCI_OPEN_PARMS* p);
void mci_close_all();  // also restarts the ids at 1
// A play with notify of v on device id has ended: tells the sink when the
// device is still open with that voice. Command lock held.
void mci_play_ended(const voice* v, unsigned id, HWND target);
unsigned mci_buffered(unsigned id);
int64_t mci_first_heard(unsigned id);
