// Window services in place of the Windows user-interface calls, over FLTK 1.3
// and Xlib: window classes, a main window with child controls ("button",
// "static"), a message queue with its loop, message boxes and the search
// for a window of another program.
//
// A HWND is a handle of this layer; every call accepts a null or unknown
// handle and then does nothing (or fails), so code that writes to the front
// panel runs without a display.
#pragma once
#include <cstdint>

#include "platform/sound.h"  // HWND

typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef LRESULT (*WNDPROC)(HWND w, unsigned message, WPARAM wParam, LPARAM lParam);

// Messages.
enum : unsigned {
    WM_CREATE = 0x0001,     // sent by CreateWindowExA before the window shows
    WM_DESTROY = 0x0002,    // sent by DestroyWindow
    WM_PAINT = 0x000F,      // paint now (only ever passed to DefWindowProcA)
    WM_CLOSE = 0x0010,      // the window's close box; the default handling destroys it
    WM_QUIT = 0x0012,       // ends GetMessageA's loop; wParam is the exit code
    WM_KEYDOWN = 0x0100,    // wParam: virtual-key code
    WM_KEYUP = 0x0101,
    WM_COMMAND = 0x0111,    // a button was clicked: low word of wParam is its id, lParam its handle
    WM_MOUSEMOVE = 0x0200,  // the pointer moved over the window
    MM_MCINOTIFY = 0x03B9   // a play with notify ended; wParam MCI_NOTIFY_SUCCESSFUL, lParam the device
};
enum : unsigned { MCI_NOTIFY_SUCCESSFUL = 0x0001 };

// Virtual-key codes.
enum : unsigned {
    VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
    VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24,
    VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
    VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70
};

// Window styles.
enum : unsigned long {
    WS_OVERLAPPEDWINDOW = 0x00CF0000, WS_VISIBLE = 0x10000000, WS_CHILD = 0x40000000,
    WS_EX_CLIENTEDGE = 0x00000200
};
const int CW_USEDEFAULT = -0x7FFFFFFF - 1;

// Class resources.
enum { IDC_ARROW = 32512, BLACK_BRUSH = 4 };

// Message boxes.
enum : unsigned { MB_OK = 0x0, MB_ICONEXCLAMATION = 0x30, MB_ICONMASK = 0xF0 };
enum { IDOK = 1 };

inline unsigned LOWORD(WPARAM v) { return static_cast<unsigned>(v & 0xFFFF); }

struct WNDCLASSEX {
    unsigned style;
    WNDPROC lpfnWndProc;
    int hCursor;          // IDC_ARROW (the only cursor)
    int hbrBackground;    // BLACK_BRUSH, or 0 for the default grey
    const char* lpszClassName;
};

struct MSG {
    HWND hwnd;
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
};

// Connects to the X display named by DISPLAY. Windows has its desktop from
// the start; here the entry calls this first. Returns 0 when there is no
// display. Installs the sound layer's notification sink.
int open_display();

// Takes the selection `name` on the X display for the rest of the run: of
// all programs on one display, one holds it at a time. Returns 1 when taken,
// 0 when another holds it (or there is no display).
int hold_display_lock(const char* name);

// After SIGTERM, SIGINT or SIGHUP every main window receives WM_CLOSE from
// the loop, as from its close box. When the X server goes away, `hook` is
// called, "Lost the connection to the X display" goes to stderr and the
// program ends with exit code 1 (the display cannot be used again).
void set_display_lost_hook(void (*hook)());

// Registers a window class; fails (0) on a name already registered.
// "button" and "static" are known without registration.
int RegisterClassExA(const WNDCLASSEX* wc);

// A main window (no parent) of a registered class, or a control of the class
// "button" or "static" (WS_CHILD, a parent and an id). Width and height of a
// main window are its outer size: the client area is smaller by a frame of
// FRAME_WIDTH x FRAME_HEIGHT. A main window receives WM_CREATE before it
// shows (a result of -1 makes the creation fail) and shows with WS_VISIBLE.
// Returns a null handle on failure.
const int FRAME_WIDTH = 16;
const int FRAME_HEIGHT = 39;
HWND CreateWindowExA(unsigned long ex_style, const char* class_name, const char* caption,
                     unsigned long style, int x, int y, int width, int height, HWND parent, int id);

// Sends WM_DESTROY to the window's procedure, then removes it and its controls.
int DestroyWindow(HWND w);

HWND GetDlgItem(HWND parent, int id);
// Sets a window's title or a control's caption. As on Windows, the change
// leaves the window to be painted: GetMessageA then returns one WM_PAINT for
// it once no posted message is waiting (a control paints itself; its
// WM_PAINT is only taken from the queue).
int SetWindowTextA(HWND w, const char* text);
int SetDlgItemTextA(HWND parent, int id, const char* text);

// A top-level window on the display (of any program) whose WM_CLASS class is
// class_name and whose WM_NAME is exactly title. The handle returned is only
// good for a test against null.
HWND FindWindowA(const char* class_name, const char* title);

// The message loop. GetMessageA waits for the next message: first a
// WM_CLOSE of each main window after a terminating signal, then those
// posted (buttons, key presses and releases, pointer moves, notifications,
// close boxes), then the quit message (result 0), then WM_PAINT of a window
// whose text changed. It returns -1 when no
// message can ever come (no display).
int GetMessageA(MSG* msg);
void TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
int PostMessageA(HWND w, unsigned message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exit_code);

// The default handling: WM_CLOSE destroys the window, WM_PAINT paints it now.
LRESULT DefWindowProcA(HWND w, unsigned message, WPARAM wParam, LPARAM lParam);

// A message box with one OK button and, with MB_ICONEXCLAMATION, the
// exclamation icon. With an owner the owner takes no input while it is open;
// its own loop dispatches the posted messages (not WM_QUIT, which ends the
// box and stays posted). Without a display the text goes to stderr.
int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned type);
