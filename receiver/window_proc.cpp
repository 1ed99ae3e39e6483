// The window procedure: the noise, the buttons, the keys and the exit.
#include "engine/playback.h"
#include "engine/wave.h"
#include "engine/wave_writer.h"
#include "platform/kernel.h"
#include "receiver/panel.h"
#include "receiver/receiver.h"
#include "receiver/tuning.h"
#include "state/debug_log.h"

namespace {

void start_noise(HWND w)
{
    unsigned error = mciSendStringA("open fone/noise.wav alias noise", nullptr, 0, nullptr);
    // A missing, unreadable or empty recording leaves the noise off.
    if (error) Log("noise", "fone/noise.wav cannot be opened: no noise", error);
    mciSendStringA("play noise repeat notify", nullptr, 0, w);
}

// Every sound stops and the temporary files go.
void end_sounds_and_files()
{
    scan = 0;  // no scan step may retune once the files are gone
    stop_all_devs();
    mciSendStringA("close fone/noise.wav", nullptr, 0, nullptr);
    close_files();
}

// OFF and the destruction of the window (also by a terminating signal).
void end_receiver()
{
    end_sounds_and_files();
    PostQuitMessage(0);
}

void button(unsigned id, HWND w)
{
    if (id >= ID_M1 && id <= ID_M12) {
        add_memory(static_cast<int>(id) - ID_M1, w);
        return;
    }
    if (tuning_button(static_cast<int>(id), w)) return;
    switch (id) {
    case ID_SCAN:
        scan = !scan;
        return;
    case ID_ATT:
        att = !att;
        break;
    case ID_FLT:
        if (filter == 1) {
            filter = 0;
            SetDlgItemTextA(w, ID_FLT, "FLT2");
        } else {
            SetDlgItemTextA(w, ID_FLT, "FLT1");
            filter = 1;
        }
        break;
    case ID_LOW:
        scan = 0;
        freq = 1000;
        break;
    case ID_MID:
        scan = 0;
        freq = 5000;
        break;
    case ID_HIGH:
        scan = 0;
        freq = 10000;
        break;
    case ID_HIST:
        hist = !hist;
        break;
    case ID_CLIP:
        clips = !clips;
        break;
    case ID_BGND:
        bkgnd = !bkgnd;
        break;
    case ID_QRN:
        if (qrn) {
            qrn = 0;
            mciSendStringA("close fone/noise.wav", nullptr, 0, nullptr);
        } else {
            qrn = 1;
            start_noise(w);
        }
        break;
    case ID_INFO:
        info(w);
        return;
    case ID_SMPL:
        sampling = sampling == 4 ? 2 : 4;
        break;
    default:
        return;
    }
    dsp_freq(w);
}

}  // namespace

LRESULT WndProc(HWND w, unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (qrn) start_noise(w);
        return 0;
    case MM_MCINOTIFY:
        // Whatever ended, the noise starts again while it is on (a repeating noise
        // that went on from its start meanwhile just plays on).
        if (qrn) {
            mciSendStringA("seek noise to start", nullptr, 0, w);
            mciSendStringA("play noise repeat notify", nullptr, 0, w);
        }
        return 0;
    case WM_DESTROY:
        end_receiver();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ID_OFF) {
            end_receiver();
            return 0;
        }
        button(LOWORD(wParam), w);
        break;
    case WM_KEYDOWN:
        tuning_key(static_cast<unsigned>(wParam), w);
        break;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

void display_lost()
{
    end_sounds_and_files();
    sound_shutdown();
}

void close_files()
{
    stop_all_devs();
    // The workers signal state that the program's end destroys: none may outlive it.
    end_slot_workers();
    end_wave_writing();
    for (int k = 0; k < TEMP_FILES; k++) delete_file(slot_file_name(k));
}
