// The message queue of the user-interface thread and its loop.
#include <FL/Fl.H>

#include <mutex>

#include "platform/window_internal.h"

namespace {

const int QUEUE_SIZE = 512;
MSG queue[QUEUE_SIZE];
int queue_head;
int queue_count;

bool quit_posted;
int quit_code;

// Notifications of the sound thread wait here until the loop takes them.
struct notification {
    HWND callback;
    unsigned device;
};
const int MAX_NOTIFICATIONS = 64;
std::mutex notify_lock;
notification notifications[MAX_NOTIFICATIONS];
int notification_count;

// On the user-interface thread, woken by Fl::awake.
void post_notifications(void*)
{
    notification taken[MAX_NOTIFICATIONS];
    int n;
    {
        std::lock_guard<std::mutex> hold(notify_lock);
        n = notification_count;
        for (int i = 0; i < n; i++) taken[i] = notifications[i];
        notification_count = 0;
    }
    for (int i = 0; i < n; i++)
        PostMessageA(taken[i].callback, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(taken[i].device));
}

// On the sound thread: only hands the notification over.
void notify_from_sound(HWND callback, unsigned device)
{
    if (!callback) return;  // a play with notify but no window to tell
    {
        std::lock_guard<std::mutex> hold(notify_lock);
        if (notification_count == MAX_NOTIFICATIONS) return;
        notifications[notification_count++] = notification{callback, device};
    }
    Fl::awake(post_notifications, nullptr);
}

}  // namespace

void install_notification_sink()
{
    set_notify_sink(notify_from_sound);
}

int PostMessageA(HWND w, unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (!live_window(w)) return 0;
    // Pointer moves are merged, as the input queue does it.
    if (message == WM_MOUSEMOVE && queue_count > 0) {
        MSG& last = queue[(queue_head + queue_count - 1) % QUEUE_SIZE];
        if (last.message == WM_MOUSEMOVE && last.hwnd == w) {
            last.lParam = lParam;
            return 1;
        }
    }
    if (queue_count == QUEUE_SIZE) return 0;
    queue[(queue_head + queue_count) % QUEUE_SIZE] = MSG{w, message, wParam, lParam};
    queue_count++;
    return 1;
}

void PostQuitMessage(int exit_code)
{
    quit_posted = true;
    quit_code = exit_code;
}

bool take_posted_message(MSG* msg)
{
    while (queue_count > 0) {
        *msg = queue[queue_head];
        queue_head = (queue_head + 1) % QUEUE_SIZE;
        queue_count--;
        if (live_window(msg->hwnd)) return true;  // messages of a destroyed window are dropped
    }
    return false;
}

bool quit_is_posted()
{
    return quit_posted;
}

int take_quit()
{
    quit_posted = false;
    return quit_code;
}

int GetMessageA(MSG* msg)
{
    for (;;) {
        if (display_is_open) Fl::check();
        if (take_end_request()) close_main_windows();
        if (take_posted_message(msg)) return 1;
        if (quit_posted) {
            *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(take_quit()), 0};
            return 0;
        }
        if (take_paint_message(msg)) return 1;
        if (!display_is_open) {
            *msg = MSG{nullptr, 0, 0, 0};
            return -1;
        }
        Fl::wait(1e20);
    }
}

// Keys arrive as WM_KEYDOWN already; no character messages are made.
void TranslateMessage(const MSG*) {}

LRESULT DispatchMessageA(const MSG* msg)
{
    window_rec* r = live_window(msg->hwnd);
    if (!r || !r->proc) return 0;  // controls handle their own input
    return r->proc(r, msg->message, msg->wParam, msg->lParam);
}

void dispatch_pending()
{
    MSG msg;
    while (!quit_posted && take_posted_message(&msg)) DispatchMessageA(&msg);
}
