// Window classes, main windows and their controls over FLTK.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdint>
#include <cstring>
#include <strings.h>

#include "platform/window_internal.h"

// Provides the window calls over FLTK. Classes registered by name hold a window procedure and a
// background. CreateWindowExA makes either a main window of such a class or a "button" or "static"
// control inside one, and each handle points into a fixed table of records. Keys, pointer moves,
// the close box and button clicks become posted messages, while WM_CREATE and WM_DESTROY call the
// procedure directly. open_display must succeed first, because create_main_window returns null
// while display_is_open is false. Paints are queued as needs_paint flags and handed out by
// take_paint_message one window at a time.
bool display_is_open = false;

namespace {

// RegisterClassExA fails once eight classes exist.
const int MAX_CLASSES = 8;
// Records are never freed, so after 64 windows and controls in all, every create call returns
// null.
const int MAX_WINDOWS = 64;

struct class_rec {
    char name[64];
    WNDPROC proc;
    int background;
};
class_rec classes[MAX_CLASSES];
int class_count;

// Records are never reused, so a stale handle stays harmless.
window_rec windows[MAX_WINDOWS];
int window_count;

const Fl_Font CONTROL_FONT = FL_HELVETICA_BOLD;
const Fl_Fontsize CONTROL_FONT_SIZE = 12;
const int EDGE = 2;  // width of the sunken client edge

// Compares without case, so "Main" and "MAIN" are one class; RegisterClassExA relies on this to
// refuse a duplicate.
const class_rec* find_class(const char* name)
{
    for (int i = 0; i < class_count; i++)
        if (strcasecmp(classes[i].name, name) == 0) return &classes[i];
    return nullptr;
}

window_rec* new_record()
{
    // The index only grows, so a handle never points at a newer window.
    if (window_count == MAX_WINDOWS) return nullptr;
    window_rec* r = &windows[window_count++];
    *r = window_rec{};
    r->in_use = true;
    return r;
}

// Captions of controls: FLTK would read '@' as the start of a symbol.
void store_caption(window_rec* r, const char* text)
{
    // Only controls double each '@' so FLTK shows it literally. The n + 2 bound leaves room for an
    // escaped pair plus the terminator, and a longer text is cut short; null text gives an empty
    // caption.
    size_t n = 0;
    bool control = r->parent != nullptr;
    for (const char* p = text ? text : ""; *p && n + 2 < sizeof r->caption; p++) {
        if (control && *p == '@') r->caption[n++] = '@';
        r->caption[n++] = *p;
    }
    r->caption[n] = 0;
}

// The main window: keys, pointer moves and the close box become messages.
class main_window : public Fl_Window {
public:
    window_rec* rec;
    main_window(int w, int h, window_rec* r) : Fl_Window(w, h), rec(r) {}
    int handle(int event) override;
};

// Maps FLTK keys to virtual-key codes. Letters become upper case ('q' gives 'Q'), digits stay as
// they are, and F5 gives VK_F1 + 4. Any other key gives 0, which is still posted.
unsigned virtual_key(int key)
{
    struct key_row { int fltk; unsigned vk; };
    static const key_row keys[] = {
        {FL_Left, VK_LEFT}, {FL_Right, VK_RIGHT}, {FL_Up, VK_UP}, {FL_Down, VK_DOWN},
        {FL_Page_Up, VK_PRIOR}, {FL_Page_Down, VK_NEXT}, {FL_Home, VK_HOME}, {FL_End, VK_END},
        {FL_Insert, VK_INSERT}, {FL_Delete, VK_DELETE}, {FL_BackSpace, VK_BACK}, {FL_Tab, VK_TAB},
        {FL_Enter, VK_RETURN}, {FL_KP_Enter, VK_RETURN}, {FL_Escape, VK_ESCAPE}, {' ', VK_SPACE},
    };
    for (const key_row& k : keys)
        if (k.fltk == key) return k.vk;
    if (key >= 'a' && key <= 'z') return static_cast<unsigned>(key - 'a' + 'A');
    if (key >= '0' && key <= '9') return static_cast<unsigned>(key);
    if (key >= FL_F + 1 && key <= FL_F + 12) return VK_F1 + static_cast<unsigned>(key - FL_F - 1);
    return 0;
}

int main_window::handle(int event)
{
    switch (event) {
    // FLTK offers a key no widget used as a shortcut. When the focus is in this window or nowhere,
    // that key counts as a key press here.
    case FL_SHORTCUT:
        // Not the keys of another window (a message box) that it left unused.
        if (Fl::focus() && Fl::focus() != this && Fl::focus()->window() != this) return 0;
        [[fallthrough]];
    case FL_KEYBOARD:
        // Every key is the window's: none moves the focus between buttons.
        PostMessageA(rec, WM_KEYDOWN, virtual_key(Fl::event_key()), 0);
        return 1;
    case FL_KEYUP:
        PostMessageA(rec, WM_KEYUP, virtual_key(Fl::event_key()), 0);
        return 1;
    case FL_ENTER:
    case FL_MOVE:
        Fl_Window::handle(event);
        PostMessageA(rec, WM_MOUSEMOVE, 0,
                     static_cast<LPARAM>((Fl::event_y() & 0xFFFF) << 16 | (Fl::event_x() & 0xFFFF)));
        return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
        Fl_Window::handle(event);
        return 1;
    default:
        return Fl_Window::handle(event);
    }
}

// Closing does not hide the window; WM_CLOSE lets the procedure decide, and DefWindowProcA then
// destroys it.
void close_box(Fl_Widget*, void* data)
{
    PostMessageA(static_cast<window_rec*>(data), WM_CLOSE, 0, 0);
}

// A push button inside a sunken client edge.
class edged_button : public Fl_Button {
public:
    edged_button(int x, int y, int w, int h) : Fl_Button(x, y, w, h) {}
    void draw() override
    {
        // The sunken frame fills the whole area, and the button is drawn EDGE pixels inside it on
        // every side.
        fl_draw_box(FL_DOWN_FRAME, x(), y(), w(), h(), FL_BACKGROUND_COLOR);
        // value() is set while the button is held down, so it draws its pressed box.
        Fl_Boxtype b = value() ? fl_down(box()) : box();
        draw_box(b, x() + EDGE, y() + EDGE, w() - 2 * EDGE, h() - 2 * EDGE, color());
        draw_label(x() + EDGE, y() + EDGE, w() - 2 * EDGE, h() - 2 * EDGE);
    }
};

void button_clicked(Fl_Widget*, void* data)
{
    window_rec* r = static_cast<window_rec*>(data);
    // BN_CLICKED (0) in the high word.
    PostMessageA(r->parent, WM_COMMAND, static_cast<WPARAM>(r->id & 0xFFFF), reinterpret_cast<LPARAM>(r));
}

HWND create_main_window(const class_rec* cls, const char* caption, unsigned long style, int x, int y,
                        int width, int height)
{
    if (!display_is_open) return nullptr;
    window_rec* r = new_record();
    if (!r) return nullptr;
    // The requested size includes the frame, so the client area is smaller, with at least 1 pixel
    // each way.
    int cw = width > FRAME_WIDTH ? width - FRAME_WIDTH : 1;
    int ch = height > FRAME_HEIGHT ? height - FRAME_HEIGHT : 1;
    main_window* win = new main_window(cw, ch, r);
    win->end();
    if (x != CW_USEDEFAULT && y != CW_USEDEFAULT) win->position(x, y);
    win->xclass(cls->name);
    win->color(cls->background == BLACK_BRUSH ? FL_BLACK : FL_BACKGROUND_COLOR);
    win->callback(close_box, r);
    // Resizing moves no control: only this corner box takes up the change.
    Fl_Box* corner = new Fl_Box(cw - 1, ch - 1, 1, 1);
    win->add(corner);
    win->resizable(corner);
    r->widget = win;
    r->proc = cls->proc;
    store_caption(r, caption);
    win->label(r->caption, r->caption);
    // A -1 from WM_CREATE deletes the window, but the record stays used. Its widget is null, so
    // live_window rejects the handle.
    if (cls->proc && cls->proc(r, WM_CREATE, 0, 0) == -1) {
        r->widget = nullptr;
        delete win;
        return nullptr;
    }
    if (style & WS_VISIBLE) win->show();
    return r;
}

HWND create_control(const char* class_name, const char* caption, unsigned long ex_style, int x, int y,
                    int width, int height, HWND parent, int id)
{
    window_rec* p = live_window(parent);
    // Controls go only into a live main window, never into another control.
    if (!p || p->parent) return nullptr;
    bool button = strcasecmp(class_name, "button") == 0;
    if (!button && strcasecmp(class_name, "static") != 0) return nullptr;
    window_rec* r = new_record();
    if (!r) return nullptr;
    r->parent = p;
    r->id = id;
    // r->parent is already set, so the '@' escaping of controls applies here.
    store_caption(r, caption);
    Fl_Widget* widget;
    if (button) {
        Fl_Button* b = (ex_style & WS_EX_CLIENTEDGE) ? new edged_button(x, y, width, height)
                                                     : new Fl_Button(x, y, width, height);
        b->callback(button_clicked, r);
        b->clear_visible_focus();
        widget = b;
    } else {
        Fl_Box* s = new Fl_Box(x, y, width, height);
        s->box((ex_style & WS_EX_CLIENTEDGE) ? FL_DOWN_BOX : FL_FLAT_BOX);
        s->color(FL_BACKGROUND_COLOR);
        s->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        widget = s;
    }
    widget->labelfont(CONTROL_FONT);
    widget->labelsize(CONTROL_FONT_SIZE);
    widget->labelcolor(FL_BLACK);
    widget->label(r->caption);
    static_cast<Fl_Window*>(p->widget)->add(widget);
    widget->redraw();
    r->widget = widget;
    return r;
}

}  // namespace

window_rec* live_window(HWND w)
{
    auto* r = static_cast<window_rec*>(w);
    auto a = reinterpret_cast<uintptr_t>(r);
    auto first = reinterpret_cast<uintptr_t>(&windows[0]);
    // The handle must point exactly at the start of one record in the table; any other pointer,
    // null included, gives null.
    if (a < first || a >= first + sizeof windows || (a - first) % sizeof(window_rec)) return nullptr;
    return r->in_use && r->widget ? r : nullptr;
}

int open_display()
{
    if (display_is_open) return 1;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 0;
    fl_open_display(d);
    Fl::lock();  // lets the sound thread wake the loop
    Fl::visible_focus(0);
    display_is_open = true;
    // The notify sink and the termination watch are installed once, on the first successful open.
    install_notification_sink();
    watch_termination();
    return 1;
}

int RegisterClassExA(const WNDCLASSEX* wc)
{
    if (!wc || !wc->lpszClassName || !*wc->lpszClassName) return 0;
    if (strlen(wc->lpszClassName) >= sizeof classes[0].name) return 0;
    // The built-in control class names cannot be taken by a registered class.
    if (strcasecmp(wc->lpszClassName, "button") == 0 || strcasecmp(wc->lpszClassName, "static") == 0) return 0;
    if (find_class(wc->lpszClassName) || class_count == MAX_CLASSES) return 0;
    class_rec& c = classes[class_count++];
    std::strcpy(c.name, wc->lpszClassName);
    c.proc = wc->lpfnWndProc;
    c.background = wc->hbrBackground;
    // Returns the 1-based count, so success is never 0.
    return class_count;
}

HWND CreateWindowExA(unsigned long ex_style, const char* class_name, const char* caption, unsigned long style,
                     int x, int y, int width, int height, HWND parent, int id)
{
    if (!class_name) return nullptr;
    // WS_CHILD always takes the control path, whatever classes are registered; a main window must
    // have no parent.
    if (style & WS_CHILD) return create_control(class_name, caption, ex_style, x, y, width, height, parent, id);
    const class_rec* cls = find_class(class_name);
    if (!cls || parent) return nullptr;
    return create_main_window(cls, caption, style, x, y, width, height);
}

int DestroyWindow(HWND w)
{
    window_rec* r = live_window(w);
    if (!r) return 0;
    if (r->proc) r->proc(r, WM_DESTROY, 0, 0);
    if (!r->widget) return 1;  // destroyed by its own WM_DESTROY
    if (!r->parent) {
        for (int i = 0; i < window_count; i++)
            if (windows[i].parent == r) windows[i].widget = nullptr;  // deleted with their window
        r->widget->hide();
    } else {
        static_cast<Fl_Window*>(r->parent->widget)->remove(r->widget);
        r->parent->widget->redraw();
    }
    // Deletion is deferred to the event loop, so a window may be destroyed from its own callback.
    Fl::delete_widget(r->widget);
    r->widget = nullptr;
    return 1;
}

HWND GetDlgItem(HWND parent, int id)
{
    window_rec* p = live_window(parent);
    if (!p) return nullptr;
    for (int i = 0; i < window_count; i++)
        if (windows[i].parent == p && windows[i].id == id && windows[i].widget) return &windows[i];
    return nullptr;
}

int SetWindowTextA(HWND w, const char* text)
{
    window_rec* r = live_window(w);
    if (!r) return 0;
    store_caption(r, text);
    // Queues a WM_PAINT for take_paint_message, apart from the redraw FLTK does itself.
    r->needs_paint = true;
    if (r->parent)
        r->widget->label(r->caption);
    else
        static_cast<Fl_Window*>(r->widget)->label(r->caption, r->caption);
    r->widget->redraw();
    return 1;
}

int SetDlgItemTextA(HWND parent, int id, const char* text)
{
    return SetWindowTextA(GetDlgItem(parent, id), text);
}

void close_main_windows()
{
    for (int i = 0; i < window_count; i++)
        if (!windows[i].parent && live_window(&windows[i])) PostMessageA(&windows[i], WM_CLOSE, 0, 0);
}

bool take_paint_message(MSG* msg)
{
    for (int i = 0; i < window_count; i++) {
        window_rec* r = &windows[i];
        if (!r->needs_paint) continue;
        // The flag is cleared even for a dead window so it is not checked again. The first flagged
        // record in table order is returned.
        r->needs_paint = false;
        if (!live_window(r)) continue;
        *msg = MSG{r, WM_PAINT, 0, 0};
        return true;
    }
    return false;
}

LRESULT DefWindowProcA(HWND w, unsigned message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(w);
        return 0;
    case WM_PAINT:
        // Flushes the drawing pending for every FLTK window, not only w.
        if (live_window(w) && display_is_open) Fl::flush();
        return 0;
    default:
        return 0;
    }
}
