// The four multimedia calls, the looping sound call's state, the notify
// sink and the test seams. Every call holds the command lock.
#include "platform/sound.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/mixer.h"
#include "platform/sound_output.h"
#include "platform/sound_internal.h"

namespace {

std::recursive_mutex command_lock;
std::atomic<notify_sink> sink{nullptr};

// Under the command lock.
bool recording = false;
std::vector<std::string> record_log;
std::shared_ptr<voice> loop_voice;  // the sound of sndPlaySoundA
bool loop_simulated = false;        // its stand-in while recording

using guard = std::lock_guard<std::recursive_mutex>;

bool loop_playing()
{
    if (recording) return loop_simulated;
    return loop_voice && mixer_playing(*loop_voice);
}

void stop_loop()
{
    if (loop_voice) mixer_remove(std::move(loop_voice));
    loop_voice.reset();
    loop_simulated = false;
}

// Closes every device and the loop (the recording switches over).
void reset_devices()
{
    mci_close_all();
    stop_loop();
}

}  // namespace

std::recursive_mutex& sound_command_lock() { return command_lock; }
bool sound_recording() { return recording; }
void sound_record_line(const std::string& line) { record_log.push_back(line); }
notify_sink sound_current_sink() { return sink.load(); }

unsigned mciSendStringA(const char* command, char* ret, unsigned ret_len, HWND callback)
{
    mci_opened opened;
    opened.asked = mixer_now_ns();
    {
        guard g(command_lock);
        if (ret && ret_len > 0) ret[0] = '\0';
        if (recording) sound_record_line(std::string("string: ") + (command ? command : ""));
        opened.path = mci_string_file(command);
        if (opened.path.empty()) return mci_string(command, callback, nullptr);
    }
    // The file is opened and its first chunk decoded outside the command
    // lock: a command of another thread never waits for this file work.
    mci_open_file(opened);
    guard g(command_lock);
    unsigned result = mci_string(command, callback, &opened);
    if (opened.v) mixer_remove(std::move(opened.v));  // not taken after all
    return result;
}

unsigned mciSendCommandA(unsigned device, unsigned message, unsigned flags, void* params)
{
    if (message == MCI_OPEN) return mci_open_element(flags, static_cast<MCI_OPEN_PARMS*>(params));
    guard g(command_lock);
    return mci_command(device, message, flags, params);
}

int sndPlaySoundA(const char* name, unsigned flags)
{
    int64_t asked = mixer_now_ns();
    {
        guard g(command_lock);
        if (!name) {
            if (recording) sound_record_line("loop: stop");
            stop_loop();
            return 1;
        }
        if ((flags & SND_NOSTOP) && loop_playing()) {
            if (recording) sound_record_line(std::string("loop: ") + name + " busy");
            return 0;
        }
        if (recording) {
            stop_loop();
            sound_record_line(std::string("loop: ") + name);
            loop_simulated = true;
            return 1;
        }
    }
    // Read whole at the start (a later request rewrites the file while this
    // plays), outside the command lock: no other command waits for the file.
    std::shared_ptr<voice> v = voice_load_whole(name);
    guard g(command_lock);
    if (recording || ((flags & SND_NOSTOP) && loop_playing())) return 0;  // changed meanwhile
    stop_loop();
    if (!v) return 0;
    mixer_add(v);
    mixer_play(*v, false, nullptr, 0, (flags & SND_LOOP) != 0, asked);
    loop_voice = v;
    return 1;
}

unsigned waveOutGetNumDevs()
{
    guard g(command_lock);
    unsigned n = mixer_device_count();
    if (recording) sound_record_line("devices: " + std::to_string(n));
    return n;
}

void set_notify_sink(notify_sink s) { sink = s; }

void sound_record_start()
{
    guard g(command_lock);
    reset_devices();
    recording = true;
}

void sound_record_stop()
{
    guard g(command_lock);
    reset_devices();
    recording = false;
}

std::vector<std::string> sound_record_log()
{
    guard g(command_lock);
    return record_log;
}

void sound_record_clear()
{
    guard g(command_lock);
    record_log.clear();
}

void sound_test_output(unsigned rate)
{
    guard g(command_lock);
    mixer_test_output(rate);
}

void sound_test_pull(float* out, unsigned frames)
{
    guard g(command_lock);
    mixer_test_pull(out, frames);
}

unsigned sound_test_buffered(unsigned device_id)
{
    guard g(command_lock);
    return mci_buffered(device_id);
}

void sound_shutdown()
{
    guard g(command_lock);
    reset_devices();
    mixer_shutdown();
}

unsigned long sound_underruns()
{
    return mixer_underruns();
}

int64_t sound_first_heard(unsigned device_id)
{
    guard g(command_lock);
    return mci_first_heard(device_id);
}

first_sound sound_first_sound(int64_t since)
{
    return mixer_first_sound(since);
}

unsigned sound_device_period()
{
    return mixer_device_period();
}

void sound_arm_exit()
{
    mixer_arm_exit();
}
