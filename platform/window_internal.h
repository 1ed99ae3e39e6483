// Shared state of the window layer's files.
#pragma once
#include "platform/window.h"

class Fl_Widget;

// One window or control. A HWND points at one of these.
struct window_rec {
    bool in_use;
    Fl_Widget* widget;   // null once destroyed
    WNDPROC proc;        // main windows; controls have none
    window_rec* parent;  // null for a main window
    int id;              // control id
    char caption[256];   // the title or caption shown (labels point here)
    bool needs_paint;    // its text changed since its last WM_PAINT
};

extern bool display_is_open;

// The record behind a live handle, or null.
window_rec* live_window(HWND w);

// A WM_PAINT for a window whose text changed, which is then painted; false
// when none is waiting.
bool take_paint_message(MSG* msg);

// The queue of posted messages.
bool take_posted_message(MSG* msg);
bool quit_is_posted();
// Takes the quit message (its exit code).
int take_quit();
// Dispatches every posted message until the queue is empty or the quit
// message is posted (the loop of a message box).
void dispatch_pending();

// Set up by open_display: SIGTERM, SIGINT and SIGHUP only set a flag that
// wakes the loop, and the loss of the display calls the hook of
// set_display_lost_hook.
void watch_termination();
// True once after such a signal came.
bool take_end_request();
// Every main window gets WM_CLOSE (the end that a signal asks for).
void close_main_windows();

// Set up by open_display: the sound thread's notifications reach the queue.
void install_notification_sink();
