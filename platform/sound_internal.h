// Shared state of the sound layer's own files (not for callers).
#pragma once
#include <cstdint>
#include <memory>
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
// A file opened for a command string before the command lock is taken.
struct mci_opened {
    std::string path;
    std::shared_ptr<voice> v;  // null when it cannot be played
    bool tried = false;        // opened (or tried); taken by the command
    int64_t asked = 0;         // when the command was given (steady clock, ns)
};
// The file a command string opens ("" when none): an "open" of a free name
// or a "play" of a path not open. Command lock held.
std::string mci_string_file(const char* command);
// Opens opened.path and decodes its first chunk; no lock needed.
void mci_open_file(mci_opened& opened);
// Runs a command string; a file it opens is taken from `opened` when that
// one was opened for it (may be null).
unsigned mci_string(const char* command, HWND callback, mci_opened* opened);
unsigned mci_command(unsigned device, unsigned message, unsigned flags, void* params);
// MCI_OPEN, taking the command lock itself (not held by the caller).
unsigned mci_open_element(unsigned flags, MCI_OPEN_PARMS* p);
void mci_close_all();  // also restarts the ids at 1
// A play with notify of v on device id has ended: tells the sink when the
// device is still open with that voice. Command lock held.
void mci_play_ended(const voice* v, unsigned id, HWND target);
unsigned mci_buffered(unsigned id);
int64_t mci_first_heard(unsigned id);
