// The entry: options, start-up, the message loop with the scan step, the end.
#include "receiver/entry.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/playback.h"
#include "engine/send_stack.h"
#include "engine/wave.h"
#include "platform/kernel.h"
#include "platform/window.h"
#include "receiver/panel.h"
#include "receiver/receiver.h"
#include "receiver/resources.h"
#include "receiver/tuning.h"
#include "schedule/schedule.h"
#include "state/debug_log.h"

const char rx_class[] = "RX1";
const char rx_title[] =
    " RX 1               1000 - 10000 kHz                               ZELVARIN                    Q7QQQQ/Q9QQ";

namespace {

// The lock that one receiver per working directory holds.
const char rx_lock_file[] = "RX1.LCK";
// The selection that one receiver per X display owns.
const char rx_display_lock[] = "ZELVARIN_RECEIVER";

const int WINDOW_WIDTH = 810;
const int WINDOW_HEIGHT = 295;

// Only --debug is known; it turns the log RX_LOG.TXT on.
int read_options(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--debug") == 0) {
            debug = 1;
            continue;
        }
        std::fprintf(stderr, "usage: %s [--debug]\n", argc > 0 ? argv[0] : "zelvarin");
        return 0;
    }
    return 1;
}

void error_box(const char* text)
{
    MessageBoxA(nullptr, text, "Error!", MB_ICONEXCLAMATION | MB_OK);
}

// One kHz up after every message while scanning.
void scan_step()
{
    freq += 1;
    sleep_ms(200);
    if (freq > 10000) freq = 1000;
    dsp_freq(hwnd);
}

}  // namespace

int WinMain(int argc, char** argv)
{
    fill_closed_standard_streams();
    // A write past the file-size limit fails (EFBIG) as on a full disk, and
    // one into a pipe without a reader (EPIPE), instead of ending the
    // program with its files left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (!read_options(argc, argv)) return 2;
    if (!open_display()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open the X display \"%s\"\n", argc > 0 ? argv[0] : "zelvarin",
                     name ? name : "");
        return 1;
    }
    // Receivers started at one instant would all pass the window test: the
    // lock in the working directory and the one on the display let one of
    // them through.
    const char* found = nullptr;
    instance_lock lock = hold_instance_lock(rx_lock_file, &found);
    if (lock == LOCK_NOT_REGULAR)
        std::fprintf(stderr, "%s is %s: the receiver runs without its lock\n", rx_lock_file, found);
    if (lock == LOCK_HELD_ELSEWHERE || !hold_display_lock(rx_display_lock) || FindWindowA(rx_class, rx_title))
        return 0;
    // The signals are played from files made here.
    if (!directory_writable("."))
        std::fprintf(stderr, "The working directory cannot be written: no signal will play\n");
    set_display_lost_hook(display_lost);

    WNDCLASSEX wc{};
    wc.style = 0;
    wc.lpfnWndProc = WndProc;
    wc.hCursor = IDC_ARROW;
    wc.hbrBackground = BLACK_BRUSH;
    wc.lpszClassName = rx_class;
    if (!RegisterClassExA(&wc)) {
        error_box("Window Registration Failed!");
        return 0;
    }

    init_wave_header();

    hwnd = CreateWindowExA(WS_EX_CLIENTEDGE, rx_class, rx_title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                           CW_USEDEFAULT, WINDOW_WIDTH, WINDOW_HEIGHT, nullptr, 0);
    if (!hwnd) {
        error_box("Window Creation Failed!");
        return 0;
    }
    create_controls(hwnd);
    read_clock();
    get_statistics();
    freq = first_frequency();
    show_freq(hwnd);
    clr_smetr(hwnd);
    DefWindowProcA(hwnd, WM_PAINT, 0, 0);
    stop_all_devs();
    stn();
    noise_generation();
    if (waveOutGetNumDevs() == 0) error_box("Cannot Find Device Driver!");

    MSG msg;
    while (GetMessageA(&msg) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (scan) scan_step();
    }
    sound_shutdown();
    return static_cast<int>(msg.wParam);
}
