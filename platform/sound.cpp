// Placeholder until the mixer lands.
#include "platform/sound.h"

unsigned mciSendStringA(const char*, char*, unsigned, HWND) { return 1; }
unsigned mciSendCommandA(unsigned, unsigned, unsigned, void*) { return 1; }
int sndPlaySoundA(const char*, unsigned) { return 0; }
unsigned waveOutGetNumDevs() { return 0; }
void set_notify_sink(notify_sink) {}
namespace { std::vector<std::string> record_log; }
void sound_record_start() {}
void sound_record_stop() {}
const std::vector<std::string>& sound_record_log() { return record_log; }
void sound_record_clear() {}
void sound_shutdown() {}
