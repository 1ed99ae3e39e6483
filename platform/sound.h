// Sound services in place of the multimedia library's four calls: media
// control command strings, slot devices opened by element, the looping
// sound call and the count of output devices. Every open source is mixed
// together and streamed from its file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef void* HWND;  // the notification target of a play with notify

// Command strings: "open <path> alias <name>", "play <name|path> [notify]",
// "seek <name> to start", "close <name|path>". A play of a path that is not
// open opens it implicitly. Returns 0 on success, non-zero on failure; a
// failing command has no effect.
unsigned mciSendStringA(const char* command, char* ret, unsigned ret_len, HWND callback);

// Slot devices.
enum : unsigned { MCI_OPEN = 0x0803, MCI_CLOSE = 0x0804, MCI_PLAY = 0x0806 };
enum : unsigned { MCI_NOTIFY = 0x1, MCI_WAIT = 0x2, MCI_OPEN_ELEMENT = 0x200 };
struct MCI_OPEN_PARMS {
    uintptr_t dwCallback;
    unsigned wDeviceID;
    const char* lpstrDeviceType;
    const char* lpstrElementName;
    const char* lpstrAlias;
};
struct MCI_PLAY_PARMS {
    uintptr_t dwCallback;
    unsigned dwFrom;
    unsigned dwTo;
};
// MCI_OPEN with MCI_OPEN_ELEMENT writes the new device id into the
// MCI_OPEN_PARMS; MCI_PLAY plays the device once from its start; MCI_CLOSE
// stops and forgets it. Returns 0 on success.
unsigned mciSendCommandA(unsigned device, unsigned message, unsigned flags, void* params);

// The looping sound call.
enum : unsigned {
    SND_ASYNC = 0x0001, SND_NODEFAULT = 0x0002, SND_LOOP = 0x0008,
    SND_NOSTOP = 0x0010, SND_FILENAME = 0x20000
};
// Plays a file (looping with SND_LOOP); with SND_NOSTOP a request made while
// a sound of this call plays is not started. A null name stops it.
// Returns 1 when started (or stopped), 0 otherwise.
int sndPlaySoundA(const char* name, unsigned flags);

// Number of output devices (0 when no audio device could be opened).
unsigned waveOutGetNumDevs();

// The end of a play with notify is reported to the user-interface thread
// through this sink (set by the window layer): it is called from the
// sound thread with the callback window and must only post a message.
typedef void (*notify_sink)(HWND callback, unsigned device_id);
void set_notify_sink(notify_sink sink);

// Test seam: while recording, every call above is appended to the log as a
// text line instead of being played ("string: play noise notify",
// "open: RX010.WAV -> 1", "play: 1", "close: 1", "loop: RX019.WAV flags",
// "loop: stop"), and devices are simulated.
void sound_record_start();
void sound_record_stop();
const std::vector<std::string>& sound_record_log();
void sound_record_clear();

// Releases the audio device and every source (at exit).
void sound_shutdown();
