// One holder per X display: a selection owned by a window of this program.
#include <FL/Fl.H>
#include <FL/x.H>

#include "platform/window_internal.h"

int hold_display_lock(const char* name)
{
    if (!display_is_open || !name || !*name) return 0;
    Display* d = fl_display;
    Atom selection = XInternAtom(d, name, False);
    // Never mapped; the server drops the ownership when the program ends.
    Window owner = XCreateSimpleWindow(d, RootWindow(d, fl_screen), 0, 0, 1, 1, 0, 0, 0);
    // Under the grab no other client is served between the test and the
    // taking, so of receivers started at one instant exactly one owns it.
    XGrabServer(d);
    if (XGetSelectionOwner(d, selection) == None) XSetSelectionOwner(d, selection, owner, CurrentTime);
    bool mine = XGetSelectionOwner(d, selection) == owner;
    XUngrabServer(d);
    XFlush(d);
    if (!mine) XDestroyWindow(d, owner);
    return mine ? 1 : 0;
}
