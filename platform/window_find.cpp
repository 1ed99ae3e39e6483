// The search for a window of any program on the X display, by class and title.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>

#include <cstring>

#include "platform/window_internal.h"

namespace {

// Stands for a window of another program: good only for a test against null.
window_rec other_window;

int ignore_error(Display*, XErrorEvent*)
{
    return 0;  // a window may vanish while it is looked at
}

bool matches(Display* d, Window w, const char* class_name, const char* title)
{
    bool found = false;
    XClassHint hint{};
    if (XGetClassHint(d, w, &hint)) {
        if (hint.res_class && std::strcmp(hint.res_class, class_name) == 0) {
            char* name = nullptr;
            if (XFetchName(d, w, &name) && name) {
                found = std::strcmp(name, title) == 0;
                XFree(name);
            }
        }
        if (hint.res_name) XFree(hint.res_name);
        if (hint.res_class) XFree(hint.res_class);
    }
    return found;
}

// Depth first: window managers put the programs' windows inside frames.
bool search(Display* d, Window w, const char* class_name, const char* title, int depth)
{
    if (matches(d, w, class_name, title)) return true;
    if (depth == 4) return false;
    Window root_return, parent_return;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root_return, &parent_return, &children, &n)) return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; i++) found = search(d, children[i], class_name, title, depth + 1);
    if (children) XFree(children);
    return found;
}

}  // namespace

HWND FindWindowA(const char* class_name, const char* title)
{
    if (!display_is_open || !class_name || !title) return nullptr;
    XSync(fl_display, False);
    XErrorHandler previous = XSetErrorHandler(ignore_error);
    bool found = search(fl_display, RootWindow(fl_display, fl_screen), class_name, title, 0);
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    return found ? &other_window : nullptr;
}
