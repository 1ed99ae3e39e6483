// Sound services in place of the multimedia library's four calls: media
// control command strings, slot devices opened by element, the looping
// sound call and the count of output devices. Every open source is mixed
// together and streamed from its file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef void* HWND;  // the notification target of a play with notify

// Command strings (keywords in any case; a quoted word may hold blanks):
//   "open <path> alias <name>"  fails when the name is taken or the file
//                               cannot be decoded; "open <path>" names it by its path
//   "play <name|path> [notify]" plays once, asynchronously, from where the
//                               device stands (at its end: nothing, and a
//                               notify is told at once); a path that is not
//                               open is opened under its path first. A told
//                               end is followed by the start without a break
//                               until the window answers with a seek and a
//                               play (unanswered, it stops at the next end)
//   "seek <name|path> to start" stops it and goes back to the start; a
//                               device that went on from its start at a told
//                               end, with no play since, is there already
//                               and plays on
//   "close <name|path>"         closes every device of that name or opened
//                               from that path, at once
// Names and paths compare without case. With notify and a callback window
// the end of the play is told through the notify sink; a close, a seek or a
// new play before the end cancels that. Returns 0 on success, non-zero on
// failure; a failing command has no effect.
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
// MCI_OPEN with MCI_OPEN_ELEMENT writes the new device id (never 0) into the
// MCI_OPEN_PARMS, or 0 when the file cannot be opened; MCI_PLAY plays the
// device once from its start (with MCI_NOTIFY and a dwCallback window its
// end is told through the notify sink); MCI_CLOSE stops and forgets it at
// once. Returns 0 on success.
unsigned mciSendCommandA(unsigned device, unsigned message, unsigned flags, void* params);

// The looping sound call.
enum : unsigned {
    SND_ASYNC = 0x0001, SND_NODEFAULT = 0x0002, SND_LOOP = 0x0008,
    SND_NOSTOP = 0x0010, SND_FILENAME = 0x20000
};
// Plays a file, always asynchronously (looping without end with SND_LOOP);
// the file is read whole at the start, so it may be rewritten meanwhile.
// With SND_NOSTOP a request made while a sound of this call plays is not
// started; otherwise it replaces that sound. A null name stops it.
// Returns 1 when started (or stopped), 0 otherwise.
int sndPlaySoundA(const char* name, unsigned flags);

// Number of output devices (0 when no audio device could be opened). The
// device is opened on first need; without one every call still works and
// nothing is heard (plays then never end).
unsigned waveOutGetNumDevs();

// The end of a play with notify is reported to the user-interface thread
// through this sink (set by the window layer): it is called from the
// sound layer's feeder thread (never the audio callback) with the callback
// window and the device id, never for a device closed meanwhile, and must
// only post a message.
typedef void (*notify_sink)(HWND callback, unsigned device_id);
void set_notify_sink(notify_sink sink);

// Test seam: while recording, every call above is appended to the log as one
// text line instead of being played, and devices are simulated: ids are handed
// out and the open/closed state is kept (so closing by id, by alias or by path
// and the no-stop rule behave as for real), but no file is read and nothing
// plays, so a play never ends and nothing is notified. The lines:
//   "string: <command>"       mciSendStringA, the command text as passed
//   "open: <element> -> <id>"  mciSendCommandA MCI_OPEN (id 0: failed)
//   "play: <id>"               mciSendCommandA MCI_PLAY
//   "close: <id>"              mciSendCommandA MCI_CLOSE
//   "command: <message> <id>"  mciSendCommandA, any other message (decimal)
//   "loop: <name>"             sndPlaySoundA, started
//   "loop: <name> busy"        sndPlaySoundA, not started: a sound of it plays
//                              and SND_NOSTOP was given
//   "loop: stop"               sndPlaySoundA with a null name
//   "devices: <n>"             waveOutGetNumDevs and its result
// Starting and stopping the recording closes every device and the loop and
// restarts the device ids at 1; the log is kept until cleared.
void sound_record_start();
void sound_record_stop();
std::vector<std::string> sound_record_log();  // a copy, taken under the lock
void sound_record_clear();

// Test seam: the mixer runs without an audio device at the given rate and its
// output advances only through sound_test_pull (which first tops up every
// stream). Ends with sound_shutdown.
void sound_test_output(unsigned rate);
// Mixes the next frames of mono output, -1..1, as the audio device would get them.
void sound_test_pull(float* out, unsigned frames);
// Decoded frames a device holds buffered now. A streamed source never holds
// more than SOUND_STREAM_FRAMES frames, whatever the length of its file.
enum : unsigned { SOUND_STREAM_FRAMES = 32768 };
unsigned sound_test_buffered(unsigned device_id);

// Releases the audio device and every source (at exit).
void sound_shutdown();
