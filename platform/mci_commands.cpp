// The media control devices: command strings ("open", "play", "seek",
// "close") and the slot devices opened by element and driven by id.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/sound_internal.h"

namespace {

// Non-zero results; callers never read them.
const unsigned failed_syntax = 1;     // not a command of ours
const unsigned failed_no_device = 2;  // nothing open under that name or id
const unsigned failed_in_use = 3;     // the alias is taken
const unsigned failed_file = 4;       // the file cannot be opened or decoded
const unsigned failed_params = 5;

struct mci_device {
    unsigned id;
    std::string name;  // the alias, or the path when opened without one
    std::string path;
    std::shared_ptr<voice> v;  // null while recording
};

// Under the command lock.
std::vector<mci_device> devices;
unsigned last_id = 0;

bool same_text(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits at blanks; a double-quoted word may hold blanks.
std::vector<std::string> words_of(const char* command)
{
    std::vector<std::string> words;
    const char* p = command;
    for (;;) {
        while (*p && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (!*p) break;
        std::string w;
        if (*p == '"') {
            ++p;
            while (*p && *p != '"') w += *p++;
            if (*p) ++p;
        } else {
            while (*p && !std::isspace(static_cast<unsigned char>(*p))) w += *p++;
        }
        words.push_back(w);
    }
    return words;
}

mci_device* device_by_id(unsigned id)
{
    for (auto& d : devices)
        if (d.id == id) return &d;
    return nullptr;
}

// The device a command names: by its name first, then by the path it was opened with.
mci_device* device_named(const std::string& name)
{
    for (auto& d : devices)
        if (same_text(d.name, name)) return &d;
    for (auto& d : devices)
        if (same_text(d.path, name)) return &d;
    return nullptr;
}

unsigned fresh_id()
{
    do {
        ++last_id;
    } while (last_id == 0 || device_by_id(last_id));
    return last_id;
}

// A device for the voice v of a file (null while recording), its first
// chunk decoded or not yet; returns its id.
unsigned add_device(const std::shared_ptr<voice>& v, bool fed, const std::string& path, const std::string& name)
{
    unsigned id = fresh_id();
    if (v) {
        v->device_id = id;
        mixer_add(v, fed);
    }
    devices.push_back({id, name, path, v});
    return id;
}

// Opens a device for a file, with the voice opened for it before the
// command lock was taken when there is one; returns its id, or 0 when the
// file cannot be played.
unsigned open_device(const std::string& path, const std::string& name, mci_opened* opened)
{
    if (sound_recording()) return add_device(nullptr, false, path, name);
    if (opened && opened->tried && opened->path == path) {
        opened->tried = false;
        std::shared_ptr<voice> v = std::move(opened->v);
        return v ? add_device(v, true, path, name) : 0;
    }
    std::shared_ptr<voice> v = voice_open_stream(path.c_str());
    return v ? add_device(v, false, path, name) : 0;
}

void close_device(size_t index)
{
    if (devices[index].v) mixer_remove(std::move(devices[index].v));
    devices.erase(devices.begin() + static_cast<long>(index));
}

void play_device(mci_device& d, bool notify, HWND target, int64_t asked = 0)
{
    if (d.v) mixer_play(*d.v, notify && target != nullptr, target, d.id, false, asked);
}

void rewind_device(mci_device& d)
{
    if (!d.v) return;
    // Gone on from its start at the end it told: the seek that answers it finds it there.
    if (mixer_wrapped(*d.v)) return;
    voice_rewind(*d.v, mixer_lock());
    voice_feed(*d.v, mixer_lock(), voice_feed_chunk);
}

// The name an "open" command gives its device (null: not the command's form).
const std::string* open_name(const std::vector<std::string>& w)
{
    if (w.size() == 2) return &w[1];
    if (w.size() == 4 && same_text(w[2], "alias")) return &w[3];
    return nullptr;
}

bool name_taken(const std::string& name)
{
    for (auto& d : devices)
        if (same_text(d.name, name)) return true;
    return false;
}

// "play <name|path> [notify]"
bool play_form(const std::vector<std::string>& w)
{
    return w.size() == 2 || (w.size() == 3 && same_text(w[2], "notify"));
}

unsigned string_open(const std::vector<std::string>& w, mci_opened* opened)
{
    const std::string* name = open_name(w);
    if (!name) return failed_syntax;
    if (name_taken(*name)) return failed_in_use;
    return open_device(w[1], *name, opened) ? 0 : failed_file;
}

unsigned string_play(const std::vector<std::string>& w, HWND callback, mci_opened* opened)
{
    if (!play_form(w)) return failed_syntax;
    mci_device* d = device_named(w[1]);
    if (!d) {
        if (!open_device(w[1], w[1], opened)) return failed_file;
        d = &devices.back();
    }
    play_device(*d, w.size() == 3, callback, opened ? opened->asked : 0);
    return 0;
}

unsigned string_seek(const std::vector<std::string>& w)
{
    if (w.size() != 4 || !same_text(w[2], "to") || !same_text(w[3], "start")) return failed_syntax;
    mci_device* d = device_named(w[1]);
    if (!d) return failed_no_device;
    rewind_device(*d);
    return 0;
}

// Closes every device of that name or opened from that path.
unsigned string_close(const std::vector<std::string>& w)
{
    if (w.size() != 2) return failed_syntax;
    bool found = false;
    for (size_t i = devices.size(); i-- > 0;) {
        if (same_text(devices[i].name, w[1]) || same_text(devices[i].path, w[1])) {
            close_device(i);
            found = true;
        }
    }
    return found ? 0 : failed_no_device;
}

// The element is opened through open_device, with the voice opened for it
// outside the command lock when there is one.
unsigned command_open(unsigned flags, MCI_OPEN_PARMS* p, mci_opened* opened)
{
    if (!p) return failed_params;
    p->wDeviceID = 0;
    const char* element = p->lpstrElementName;
    unsigned id = 0;
    if ((flags & MCI_OPEN_ELEMENT) && element) id = open_device(element, element, opened);
    p->wDeviceID = id;
    if (sound_recording()) sound_record_line(std::string("open: ") + (element ? element : "") + " -> " + std::to_string(id));
    return id ? 0 : failed_file;
}

unsigned command_play(unsigned device, unsigned flags, const MCI_PLAY_PARMS* p)
{
    if (sound_recording()) sound_record_line("play: " + std::to_string(device));
    mci_device* d = device_by_id(device);
    if (!d) return failed_no_device;
    if (d->v && !d->v->fresh) rewind_device(*d);
    HWND target = p ? reinterpret_cast<HWND>(p->dwCallback) : nullptr;
    play_device(*d, (flags & MCI_NOTIFY) != 0, target);
    return 0;
}

unsigned command_close(unsigned device)
{
    if (sound_recording()) sound_record_line("close: " + std::to_string(device));
    for (size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].id == device) {
            close_device(i);
            return 0;
        }
    }
    return failed_no_device;
}

}  // namespace

std::string mci_string_file(const char* command)
{
    if (!command || sound_recording()) return "";
    std::vector<std::string> w = words_of(command);
    if (w.size() < 2) return "";
    if (same_text(w[0], "open")) {
        const std::string* name = open_name(w);
        return name && !name_taken(*name) ? w[1] : "";
    }
    if (same_text(w[0], "play") && play_form(w)) return device_named(w[1]) ? "" : w[1];
    return "";
}

void mci_open_file(mci_opened& opened)
{
    opened.v = voice_open_stream(opened.path.c_str());
    if (opened.v) voice_feed(*opened.v, mixer_lock(), voice_feed_chunk);
    opened.tried = true;
}

unsigned mci_string(const char* command, HWND callback, mci_opened* opened)
{
    if (!command) return failed_syntax;
    std::vector<std::string> w = words_of(command);
    if (w.size() < 2) return failed_syntax;
    if (same_text(w[0], "open")) return string_open(w, opened);
    if (same_text(w[0], "play")) return string_play(w, callback, opened);
    if (same_text(w[0], "seek")) return string_seek(w);
    if (same_text(w[0], "close")) return string_close(w);
    return failed_syntax;
}

unsigned mci_command(unsigned device, unsigned message, unsigned flags, void* params)
{
    switch (message) {
    case MCI_OPEN: return command_open(flags, static_cast<MCI_OPEN_PARMS*>(params), nullptr);
    case MCI_PLAY: return command_play(device, flags, static_cast<const MCI_PLAY_PARMS*>(params));
    case MCI_CLOSE: return command_close(device);
    default:
        if (sound_recording())
            sound_record_line("command: " + std::to_string(message) + " " + std::to_string(device));
        return failed_syntax;
    }
}

unsigned mci_open_element(unsigned flags, MCI_OPEN_PARMS* p)
{
    mci_opened opened;
    {
        std::lock_guard<std::recursive_mutex> g(sound_command_lock());
        if (!sound_recording() && p && (flags & MCI_OPEN_ELEMENT) && p->lpstrElementName)
            opened.path = p->lpstrElementName;
    }
    // The file is opened and its first chunk decoded outside the command
    // lock: a command of another thread never waits for this file work.
    if (!opened.path.empty()) mci_open_file(opened);
    std::lock_guard<std::recursive_mutex> g(sound_command_lock());
    unsigned result = command_open(flags, p, &opened);
    if (opened.v) mixer_remove(std::move(opened.v));  // not taken after all
    return result;
}

void mci_close_all()
{
    while (!devices.empty()) close_device(devices.size() - 1);
    last_id = 0;
}

void mci_play_ended(const voice* v, unsigned id, HWND target)
{
    mci_device* d = device_by_id(id);
    if (!d || d->v.get() != v) return;  // closed meanwhile
    notify_sink sink = sound_current_sink();
    if (sink) sink(target, id);
}

unsigned mci_buffered(unsigned id)
{
    mci_device* d = device_by_id(id);
    if (!d || !d->v) return 0;
    std::lock_guard<std::mutex> guard(mixer_lock());
    return static_cast<unsigned>(d->v->count);
}

int64_t mci_first_heard(unsigned id)
{
    mci_device* d = device_by_id(id);
    if (!d || !d->v) return 0;
    return mixer_heard(*d->v);
}
